/*
 * Builds one modeless property sheet from the holder's page windows. Create points each page at
 * the holder and copies its dialog template out of the resources into its own block. It scales
 * each copy by the sheet rates and makes a page handle from it, then creates the sheet with the
 * handle array. The copies and the array stay allocated until the next Create or the destructor,
 * because the sheet builds pages from them later. Any failure during creation shows an error box,
 * sets g_bFatal and posts WM_CLOSE to the parent.
 */
#include "common/wnd/TabHolder.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/DlgTemplate.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/WorkArea.h"
#include <cstdlib>
#include <cstring>

// At 1.0 the templates keep their resource sizes.
double g_dSheetRateX = 1.0;
double g_dSheetRateY = 1.0;

cTabHolder::cTabHolder(int bModeless, cWnd* pParent, cWndManager* pManager)
    : m_bModeless(bModeless), m_hWndParent(pParent ? pParent->m_hWnd : nullptr), m_pParent(pParent),
      m_pRegKey(nullptr), m_pWndManager(pManager), m_phPages(nullptr), m_hSheet(nullptr)
{
}

cTabHolder::~cTabHolder()
{
    // A sheet still open would build its next page from a freed template.
    if (m_hSheet && IsWindow(m_hSheet)) DestroyWindow(m_hSheet);
    m_hSheet = nullptr;
    free(m_phPages);
    m_phPages = nullptr;
    FreeTemplates();
    // Removal is keyed by m_pRegKey, which RegisterHolder sets; with no manager, or when
    // RemoveHolder returns false, an error box is shown.
    if (!m_pWndManager || !m_pWndManager->RemoveHolder((cTabHolder*)m_pRegKey)) ErrorBoxF("ウインドウの破棄に失敗！");
}

void cTabHolder::FreeTemplates()
{
    // Slots left null after a failed Create are passed to free, which ignores null.
    for (int i = 0; i < (int)m_vpTemplate.size(); i++) {
        free(VecAt(m_vpTemplate, i));
        VecAt(m_vpTemplate, i) = nullptr;
    }
    m_vpTemplate.clear();
}

void cTabHolder::ScaleDialogTemplate(HINSTANCE, WORD, void* pTemplate, DWORD nSize)
{
    ScaleTemplateSize((BYTE*)pTemplate, nSize, g_dSheetRateX, g_dSheetRateY);
}

int CALLBACK cTabHolder::SheetCallback(HWND hWnd, UINT uMsg, LPARAM)
{
    // No help button in the title bar, whatever the pages' styles ask for.
    if (uMsg == PSCB_INITIALIZED)
        SetWindowLongPtrA(hWnd, GWL_EXSTYLE, GetWindowLongPtrA(hWnd, GWL_EXSTYLE) & ~(LONG_PTR)WS_EX_CONTEXTHELP);
    return 0;
}

void cTabHolder::CreateFailed()
{
    ErrorBox("ウインドウの生成に失敗！");
    g_bFatal = 1;
    PostMessageA(m_hWndParent, WM_CLOSE, 0, 0);
}

bool cTabHolder::Create()
{
    // Create always makes the holder modeless, whatever the constructor was given.
    m_bModeless = 1;
    for (cDlgWnd* pPage : m_vpPage) {
        pPage->m_bModeless = 1;
        pPage->m_pTabHolder = this;
        pPage->m_lpParentClass = m_pParent;
    }
    HINSTANCE hInst = m_hWndParent ? (HINSTANCE)GetWindowLongPtrA(m_hWndParent, GWLP_HINSTANCE) : nullptr;
    // With no parent, or none found through it, the executable's module supplies the templates.
    if (!hInst) hInst = GetModuleHandleA(nullptr);
    size_t nPages = m_vpPage.size();
    free(m_phPages);
    // At least one entry is allocated so that zero pages still gives a non-null block; calloc
    // zeroes it, so the cleanup loop can test each handle.
    m_phPages = (HPROPSHEETPAGE*)calloc(nPages ? nPages : 1, sizeof(HPROPSHEETPAGE));
    if (!m_phPages) {
        OutOfMemoryQuit();
        return false;
    }
    FreeTemplates();
    // All slots start null so that FreeTemplates can free every one, whichever page failed.
    m_vpTemplate.assign(nPages, nullptr);
    for (size_t i = 0; i < nPages; i++) {
        cDlgWnd* pPage = m_vpPage[i];
        HRSRC hRes = FindResourceA(hInst, MAKEINTRESOURCEA(pPage->m_wTemplate), (LPCSTR)RT_DIALOG);
        HGLOBAL hData = hRes ? LoadResource(hInst, hRes) : nullptr;
        const void* pSrc = hData ? LockResource(hData) : nullptr;
        DWORD nSize = hRes ? SizeofResource(hInst, hRes) : 0;
        // The copy is null when the resource is missing, cannot be locked or has size 0.
        BYTE* pCopy = pSrc && nSize ? (BYTE*)malloc(nSize) : nullptr;
        if (!pCopy) {
            // A page without its template would leave the sheet without a page to show.
            for (size_t k = 0; k < i; k++)
                if (m_phPages[k]) DestroyPropertySheetPage(m_phPages[k]);
            CreateFailed();
            return false;
        }
        m_vpTemplate[i] = pCopy;
        memcpy(pCopy, pSrc, nSize);
        // Scaling works on the copy, since the locked resource is not written to.
        ScaleDialogTemplate(hInst, pPage->m_wTemplate, pCopy, nSize);
        PROPSHEETPAGEA psp;
        memset(&psp, 0, sizeof(psp));
        psp.dwSize = PROPSHEETPAGEA_V2_SIZE;
        // PSP_DLGINDIRECT makes the page use pResource, the scaled copy, instead of a resource id.
        psp.dwFlags = PSP_DLGINDIRECT;
        psp.hInstance = hInst;
        psp.pResource = (LPCDLGTEMPLATE)pCopy;
        psp.pfnDlgProc = pPage->m_lpfnDlgProc;
        m_phPages[i] = CreatePropertySheetPageA(&psp);
    }
    PROPSHEETHEADERA psh;
    memset(&psh, 0, sizeof(psh));
    psh.dwSize = CCSIZEOF_STRUCT(PROPSHEETHEADERA, hbmHeader);  // the header size every comctl32 takes
    // With PSH_MODELESS, PropertySheetA returns the sheet window at once, or -1 on failure.
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hWndParent;
    psh.hInstance = hInst;
    psh.nPages = (UINT)nPages;
    psh.nStartPage = 0;
    psh.phpage = m_phPages;
    psh.pfnCallback = SheetCallback;
    INT_PTR nSheet = PropertySheetA(&psh);
    m_hSheet = (nSheet == -1) ? nullptr : (HWND)nSheet;
    // Pages get the handle even when it is null, so none keeps a stale sheet.
    for (cDlgWnd* pPage : m_vpPage) pPage->m_hSheet = m_hSheet;
    if (!m_hSheet) {
        CreateFailed();
        return false;
    }
    // The system puts a sheet beside its owner, which may be a window near the screen's edge.
    PlaceInWorkArea(m_hSheet);
    return true;
}

void cTabHolder::SelectPage(int nIndex) { SendMessageA(m_hSheet, PSM_SETCURSEL, (WPARAM)nIndex, (LPARAM)-1); }

int cTabHolder::GetCurPage()
{
    HWND hTab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    // TCM_GETCURSEL gives -1 when no tab is selected.
    return (int)SendMessageA(hTab, TCM_GETCURSEL, 0, 0);
}

void cTabHolder::CallPageHook() { VecAt(m_vpPage, GetCurPage())->Paint(); }

void cTabHolder::DestroySheet()
{
    // Clearing the handle keeps the destructor from destroying the sheet a second time.
    if (!m_bModeless || !m_hSheet) return;
    DestroyWindow(m_hSheet);
    m_hSheet = nullptr;
}

void cTabHolder::AddSheetStyle(DWORD dwBits)
{
    if (!m_hSheet) return;
    // Reads the current style and ORs in the new bits, so existing bits are kept.
    SetWindowLongA(m_hSheet, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hSheet, GWL_STYLE) | dwBits));
}

void cTabHolder::RemoveSheetStyle(DWORD dwBits)
{
    if (!m_hSheet) return;
    SetWindowLongA(m_hSheet, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hSheet, GWL_STYLE) & ~dwBits));
}

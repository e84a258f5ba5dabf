/*
 * Keeps the sheet scale record and measures the scale when needed. SettleDialogScale either takes
 * the stored factors, when the record matches this computer's Windows version and icon-title font,
 * or it creates a one-page measuring sheet. It then reads the sheet's client size into
 * g_dSheetRateX and g_dSheetRateY, destroys the sheet and saves the new record.
 */
#include "editor/app/SheetSize.h"
#include "common/log/Log.h"
#include "common/log/SystemInfo.h"
#include "common/util/ProjectPaths.h"
#include "resources/editor/EditorIds.h"

cSheetSizeRecord g_SheetSize;

namespace {
// The measuring window while it exists (it lives only during the measurement).
cSheetMeasure* s_pMeasure = nullptr;
}

void cSheetSizeRecord::RegisterFields(int)
{
    // These calls decide which members the stored record's values are read into and written from.
    ClearFields();
    AddFieldInt(&m_nWinMajor);
    AddFieldInt(&m_nWinMinor);
    AddFieldString(m_strFontFace);
    AddFieldInt(&m_nFontWidth);
    AddFieldInt(&m_nFontHeight);
    AddFieldDouble(&m_dRateX);
    AddFieldDouble(&m_dRateY);
}


// --- the measuring page and sheet ---------------------------------------------------------------

cSheetMeasurePage::cSheetMeasurePage(cWnd* pParent, cWndManager* pManager)
    : cDlgWnd(IDD_SHEETMEASURE, pParent, WNDKIND_PAGE, pManager)
{
    UseLiveProc<cSheetMeasurePage>();
}

cSheetMeasurePage::~cSheetMeasurePage() { m_vpCtrl.clear(); }

void cSheetMeasurePage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    m_bReady = 1;
}

LRESULT cSheetMeasurePage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first; for the two messages below, its result is replaced by 1.
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_COMMAND:
        // Any command marks the page as changed in its sheet.
        if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, (WPARAM)hWnd, 0);
        return 1;
    case WM_CLOSE:
        End(0);
        return 1;
    }
    return r;
}

cSheetMeasure::cSheetMeasure(cWnd* pOwner, cWndManager* pManager, cSheetMeasure** ppOwnerVar)
    : cTabHolder(1, pOwner, pManager)
{
    RegisterHolder(ppOwnerVar);
    m_pPage = new cSheetMeasurePage(pOwner, pManager);
    m_vpPage.push_back(m_pPage);
}

cSheetMeasure::~cSheetMeasure()
{
    // The sheet is destroyed before the page it shows is deleted.
    DestroySheet();
    delete m_pPage;
}

// Example: a width of 393 gives 1.0, a width of 524 gives 0.75, and 0 gives 1.0 instead of
// dividing by zero.
double SheetRateOf(double dBase, int nMeasured) { return nMeasured > 0 ? dBase / nMeasured : 1.0; }

bool cSheetMeasure::Measure()
{
    if (!Create()) return false;
    RECT rc = {0, 0, 0, 0};
    GetClientRect(m_hSheet, &rc);
    g_dSheetRateX = SheetRateOf(393.0, rc.right - rc.left);
    g_dSheetRateY = SheetRateOf(235.0, rc.bottom - rc.top);
    return true;
}

// --- the start-up check -------------------------------------------------------------------------

LOGFONTA IconTitleFont()
{
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof(lf));
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
    return lf;
}

bool IsSheetSizeCurrent(const cSheetSizeRecord& rec, int nFileVersion, const LOGFONTA& font)
{
    // All five must hold; a file version of 873 or older is always measured again.
    return nFileVersion > 873 && IsWindowsVersion(rec.m_nWinMajor, rec.m_nWinMinor) &&
           rec.m_strFontFace == font.lfFaceName && rec.m_nFontWidth == font.lfWidth &&
           rec.m_nFontHeight == font.lfHeight;
}

bool SettleDialogScale(cWnd* pOwner, cWndManager* pManager)
{
    const LOGFONTA font = IconTitleFont();
    if (g_SheetSize.LoadFromFile(g_PathNames[PATH_SHEETSIZE]) && IsSheetSizeCurrent(g_SheetSize, g_nFileVersion, font)) {
        g_dSheetRateX = g_SheetSize.m_dRateX;
        g_dSheetRateY = g_SheetSize.m_dRateY;
        LogMessage("Sheet Rate : OK");
        return true;
    }

    // Deletes any measuring window left from before.
    delete s_pMeasure;
    s_pMeasure = new cSheetMeasure(pOwner, pManager, &s_pMeasure);
    const bool bMeasured = s_pMeasure->Measure();
    // Closes the sheet window before its object is deleted.
    if (s_pMeasure && s_pMeasure->m_hSheet) SendMessageA(s_pMeasure->m_hSheet, WM_CLOSE, 0, 0);
    delete s_pMeasure;
    s_pMeasure = nullptr;
    // A failed measurement returns before the rates or the record change, and nothing is saved.
    if (!bMeasured) return false;

    g_SheetSize.m_dRateX = g_dSheetRateX;
    g_SheetSize.m_dRateY = g_dSheetRateY;
    GetWindowsVersionName(nullptr, &g_SheetSize.m_nWinMajor, &g_SheetSize.m_nWinMinor);
    g_SheetSize.m_strFontFace = font.lfFaceName;
    g_SheetSize.m_nFontWidth = font.lfWidth;
    g_SheetSize.m_nFontHeight = font.lfHeight;
    if (!g_SheetSize.SaveToFile(g_PathNames[PATH_SHEETSIZE])) LogMessage("%s の保存に失敗…", g_PathNames[PATH_SHEETSIZE]);
    // False here even after a good measurement, since true means only that the scale came from the
    // file; a failed save is only logged.
    return false;
}

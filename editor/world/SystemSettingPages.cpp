/*
 * Builds the system settings pages from tables: each cSysPage binds the controls listed by
 * SysTabBinds for its tab. It also enables or clears them by the SysTabEnables rules, which read
 * the controls' current states. Subclasses add buttons: the general tab draws a font sample, and
 * the stock sound tab previews music and sounds and browses for wave files. The display menu tab
 * opens a modal help text editor. Only the page for which SysTabHandlesApply holds answers the
 * sheet's Apply, by calling ApplyAll, and when it closes it stops the preview music and refreshes
 * the stage editor.
 */
#include "editor/world/SystemSettingPages.h"
#include "common/log/MessageBox.h"
#include "common/music/BgmManager.h"
#include "common/util/Container.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/SystemSettingWnd.h"
#include "model/database/Database.h"
#include "model/database/SoundPreview.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemLabels.h"
#include "resources/editor/SystemSettingIds.h"
#include <new>

// --- the page scheme ----------------------------------------------------------------------------

cSysPage::cSysPage(int nTab, WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, nKind, pManager), m_nTab(nTab)
{
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
}

cSysPage::~cSysPage()
{
    // The window is destroyed before the control list is emptied.
    Destroy();
    m_vpCtrl.clear();
}

void cSysPage::BindTable(const std::vector<std::string>* pvMusicLabels)
{
    // Each entry is added to the vector for its kind. The field pointer is cast to the type that
    // kind implies, so a table entry whose kind does not match its field would bind the wrong
    // width.
    for (const sSysBind& b : SysTabBinds(m_nTab, g_System, pvMusicLabels)) {
        switch (b.nKind) {
        case SYSBIND_CHECK:
            m_vCheck.emplace_back();
            m_vCheck.back().SetBind(b.nId, (int*)b.pField);
            break;
        case SYSBIND_CHECK_BYTE:
            m_vCheckByte.emplace_back();
            m_vCheckByte.back().SetBind(b.nId, (unsigned char*)b.pField);
            break;
        case SYSBIND_VALUE:
            m_vValue.emplace_back();
            m_vValue.back().SetBind(b.nId, (int*)b.pField, b.nMin, b.nMax, b.nSpinId, 1);
            break;
        case SYSBIND_VALUE_BYTE:
            m_vValueByte.emplace_back();
            m_vValueByte.back().SetBind(b.nId, (unsigned char*)b.pField, b.nMin, b.nMax, b.nSpinId, 1);
            break;
        case SYSBIND_TEXT:
            m_vText.emplace_back();
            m_vText.back().SetBind(b.nId, (std::string*)b.pField, b.nLimit, b.bCount);
            break;
        case SYSBIND_COMBO:
            m_vCombo.emplace_back();
            // Combos take their labels either from a vector (the music labels) or from a fixed
            // label array.
            if (b.pvLabels) m_vCombo.back().SetBind(b.nId, (int*)b.pField, b.pvLabels, 0);
            else m_vCombo.back().SetBind(b.nId, (int*)b.pField, b.pLabels, 0);
            break;
        case SYSBIND_BUTTON:
            m_vButton.emplace_back();
            m_vButton.back().SetBind(b.nId);
            break;
        }
    }
}

void cSysPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCheckByte);
    AddCtrls(m_vValue);
    AddCtrls(m_vValueByte);
    AddCtrls(m_vText);
    AddCtrls(m_vCombo);
    AddCtrls(m_vButton);
    // This first pass reads controls that are not loaded yet. The call after DataToCtrls computes
    // the enablings from the loaded values.
    OnSetActive();
    DataToCtrls();
    UpdateCtrls();
    m_bReady = 1;
}

void cSysPage::OnSetActive() { UpdateCtrls(); }

cCtrl* cSysPage::FindBound(WORD nId)
{
    // A linear search over registered controls. It returns null for any id that AddCtrls has not
    // registered yet.
    for (cCtrl* p : m_vpCtrl)
        if (p->m_nId == nId) return p;
    return nullptr;
}

void cSysPage::UpdateCtrls()
{
    if (!m_hWnd) return;
    auto state = [this](WORD nId) -> int {
        cCtrl* p = FindBound(nId);
        // An unbound id reads as 0.
        if (!p) return 0;
        // A combo's state is its selected position, or -1 when nothing is selected. Any other
        // control gives its check state.
        if (p->m_nKind == CTRL_COMBO) return (int)SendMessageA(p->m_hWnd, CB_GETCURSEL, 0, 0);
        return p->GetCheck();
    };
    for (const sSysEnable& e : SysTabEnables(m_nTab, state)) {
        cCtrl* p = FindBound(e.nId);
        if (!p) continue;
        // A cleared control is unchecked before its enabling is set.
        if (e.bClear) p->SetCheck(0);
        p->Enable(e.bEnable);
    }
}

void cSysPage::Apply() { CtrlsToData(); }

void cSysPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    // A notification code of 0 is BN_CLICKED, so a click reaches the subclass's OnButton. Its
    // return value is not used here.
    if (HIWORD(wParam) == 0) OnButton(LOWORD(wParam));
    // Only commands from bound controls re-evaluate the enablings.
    if (m_bReady && FindCtrlByCommand(wParam)) UpdateCtrls();
    // Every command, changed or not, makes the sheet's Apply available.
    if (m_hWnd) SendMessageA(GetParent(m_hWnd), PSM_CHANGED, (WPARAM)m_hWnd, 0);
}

LRESULT cSysPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // Only one tab's page handles Apply and the closing work, so both run once per sheet.
    const bool bMain = SysTabHandlesApply(m_nTab);
    switch (uMsg) {
    case WM_DESTROY:
        if (bMain) {
            g_BgmManager.Stop();
            if (g_lpStageEditWnd) g_lpStageEditWnd->RefreshAfterSettings();
        }
        break;
    case WM_CLOSE:
        // WM_CLOSE ends the page with result 0.
        End(0);
        break;
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        if (!pHdr) break;
        if (pHdr->code == (UINT)PSN_APPLY && bMain) {
            cSystemSettingWnd* pSheet = static_cast<cSystemSettingWnd*>(m_pTabHolder);
            // A failed save keeps the sheet open, and the sheet asks no further page to apply,
            // so the failure is reported once.
            const bool bOk = !pSheet || pSheet->ApplyAll();
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bOk ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
        } else if (pHdr->code == (UINT)PSN_SETACTIVE) {
            // Enablings are re-evaluated each time the tab is shown.
            OnSetActive();
        }
        break;
    }
    default:
        // Messages not listed here that the base procedure did not handle return 0. All the others
        // fall through to Paint and return 1.
        if (!r) return 0;
    }
    Paint();
    return 1;
}

// --- tab "1" --------------------------------------------------------------------------------------

cSysGeneralPage::cSysGeneralPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cSysPage(SYSTAB_GENERAL, wTemplate, pParent, nKind, pManager)
{
    UseLiveProc<cSysGeneralPage>();
    // This tab has no music combos, so no label vector is passed.
    BindTable(nullptr);
    m_Sample.SetBind(IDC_SYS_FONT_SAMPLE, SYS_FONT_SAMPLE_W, SYS_FONT_SAMPLE_H, -1, -1);
}

void cSysGeneralPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cSysPage::OnInit(wParam, lParam);
    // The sample control is attached after the base OnInit, which has already set m_bReady, so the
    // Paint below draws at once.
    AttachCtrl(m_Sample);
    Paint();
}

void cSysGeneralPage::Paint()
{
    cGdiBmp& back = m_Sample.m_Ctrl.m_Back;
    // Paint runs after every handled message, so it stops until the page is ready and the back
    // buffer has a device context.
    if (!m_bReady || !m_hWnd || !back.GetDC()) return;
    cCtrl* pCombo = FindBound(IDC_SYS_FONT);
    // With no font combo bound, position -1 is passed to SysSampleFontFace.
    const int nPos = pCombo ? (int)SendMessageA(pCombo->m_hWnd, CB_GETCURSEL, 0, 0) : -1;
    back.Fill(RGB(0, 0, 0));
    back.CreateFont(SysSampleFontFace(nPos), 16, 0);
    back.DrawText(0, 1, SYS_FONT_SAMPLE_TEXT, RGB(255, 255, 255), TRANSPARENT);
    m_Sample.m_Ctrl.m_Screen.Blt(0, 0, SYS_FONT_SAMPLE_W, SYS_FONT_SAMPLE_H, back, 0, 0);
}

// --- tab "3" --------------------------------------------------------------------------------------

cSysStockSoundPage::cSysStockSoundPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cSysPage(SYSTAB_STOCKSOUND, wTemplate, pParent, nKind, pManager)
{
    UseLiveProc<cSysStockSoundPage>();
    // The labels are built into a member before BindTable, so the combos bind to a vector that
    // lives as long as the page.
    MakeSysMusicLabels(m_vstrMusicLabels);
    BindTable(&m_vstrMusicLabels);
}

bool cSysStockSoundPage::OnButton(WORD nId)
{
    // The id is tried as a music play button, then a sound browse button, then a sound play
    // button. Each lookup gives a row number, or a negative value when there is no match.
    int nRow = SysMusicRowOfPlay(nId);
    if (nRow >= 0) {
        PlayBgm(nRow);
        return true;
    }
    if ((nRow = SysSoundRowOfBrowse(nId)) >= 0) {
        BrowseSound(nRow);
        return true;
    }
    if ((nRow = SysSoundRowOfPlay(nId)) >= 0) {
        PlaySound(nRow);
        return true;
    }
    return false;
}

void cSysStockSoundPage::PlayBgm(int nRow)
{
    cCtrl* pCombo = FindBound(SysMusicRows[nRow].nCombo);
    if (!pCombo) return;
    const int nPos = (int)SendMessageA(pCombo->m_hWnd, CB_GETCURSEL, 0, 0);
    // The combo's position is turned into an index into g_Database.m_vBgm, and 0 means there is
    // nothing to play.
    const int nMusic = SysMusicToPlay(nPos, (int)g_Database.m_vBgm.size());
    if (!nMusic) return;
    const cEdBgm& bgm = g_Database.m_vBgm[(size_t)nMusic];
    // The preview always loops; the row's "ループ再生" is the game's setting.
    if (!g_BgmManager.SetFile(0, bgm.m_strPath.c_str(), bgm.m_nVolume) || !g_BgmManager.Play(0, 0, 1, 0, 1))
        ErrorBoxF("読み込み失敗！");
}

void cSysStockSoundPage::BrowseSound(int nRow)
{
    char szPath[MAX_PATH] = "";
    // The filter string ends with a double null, as the file dialog needs.
    if (!OpenFileDialog(m_hWnd, szPath, MAX_PATH, "wave\\", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0\0", "wav",
                        FALSE, nullptr))
        return;
    // A file on another drive has no path relative to the project and is not taken.
    if (!MakeRelativePath(szPath, FALSE)) return;
    // Only the row's edit control changes; the record takes the path at the sheet's Apply.
    if (cCtrl* p = FindBound(SysSoundRows[nRow].nEdit)) static_cast<cCtrlText*>(p)->SetString(szPath);
}

void cSysStockSoundPage::PlaySound(int nRow)
{
    // Plays the path in the edit control rather than the record, so a choice that is not yet
    // applied can be heard. An empty path plays nothing.
    cCtrl* p = FindBound(SysSoundRows[nRow].nEdit);
    if (!p) return;
    std::string strPath;
    static_cast<cCtrlText*>(p)->GetString(strPath);
    if (strPath.empty()) return;
    if (!g_MciSound.Load(m_hWnd, 0, strPath.c_str(), 0)) ErrorBoxF("読み込み失敗！");
}

// --- tab "4" --------------------------------------------------------------------------------------

cSysDisplayMenuPage::cSysDisplayMenuPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cSysPage(SYSTAB_DISPLAYMENU, wTemplate, pParent, nKind, pManager), m_pHelpWnd(nullptr)
{
    UseLiveProc<cSysDisplayMenuPage>();
    BindTable(nullptr);
}

cSysDisplayMenuPage::~cSysDisplayMenuPage() { SafeDelete(m_pHelpWnd); }

bool cSysDisplayMenuPage::OnButton(WORD nId)
{
    if (nId != IDC_SYS_EDIT_HELP) return false;
    OpenOptionHelp();
    return true;
}

void cSysDisplayMenuPage::OpenOptionHelp()
{
    // Any earlier help window is deleted first. The new one is run modally and deleted when it
    // returns.
    SafeDelete(m_pHelpWnd);
    m_pHelpWnd = new (std::nothrow)
        cSysOptionHelpWnd(IDD_SYS_OPTION_HELP, this, WNDKIND_DIALOG, m_pWndManager, FindBound(IDC_SYS_EDIT_HELP), 1);
    if (!m_pHelpWnd) {
        OutOfMemoryQuit();
        return;
    }
    m_pHelpWnd->DoModal(0);
    SafeDelete(m_pHelpWnd);
}

cSysOptionHelpWnd::cSysOptionHelpWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor,
                                     int bCenter)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter)
{
    UseLiveProc<cSysOptionHelpWnd>();
    // All-zero layout values, unlike the pages' 100 / 640 × 480 layout.
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_vText.emplace_back();
    m_vText.back().SetBindLines(IDC_SYS_HELP_TEXT, &g_System.m_strHelp, 1, 38, 12);
    m_vButton.emplace_back();
    m_vButton.back().SetBind(IDC_SYS_HELP_DEFAULT);
}

cSysOptionHelpWnd::~cSysOptionHelpWnd()
{
    Destroy();
    m_vpCtrl.clear();
}

void cSysOptionHelpWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vText);
    AddCtrls(m_vButton);
    DataToCtrls();
    m_bReady = 1;
}

void cSysOptionHelpWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_SYS_HELP_OK:
        // The record takes the text now; the file gets it at the sheet's next Apply or OK.
        CtrlsToData();
        End(IDOK);
        break;
    case IDC_SYS_HELP_CANCEL:
    // Cancel ends without CtrlsToData, so the record keeps its text.
    case IDCANCEL:
        End(0);
        break;
    case IDC_SYS_HELP_DEFAULT:
        // Only the edit control is reset to the default text; the record takes it only on OK.
        if (HIWORD(wParam) == 0) m_vText[0].m_Ctrl.SetString(SysDefaultReplayHelp);
        break;
    }
}

LRESULT cSysOptionHelpWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // WM_CLOSE ends the window like Cancel. Every other message returns the base procedure's
    // result.
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return r;
}

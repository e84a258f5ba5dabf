// Pages 2 and 3 of the character data window: display and state, abilities and rewards.
#include "common/ctrl/DataLabels.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "model/database/Database.h"
#include "model/palette/PaletteLabels.h"
#include "resources/editor/DataWndIds.h"

namespace {
// Side in pixels of the preview images, and of the area copied from back buffer to screen.
const int PREVIEW_SIZE = 32;

// The table ends with an empty mark, which is no choice of the combo.
const std::vector<std::string>& InvincibleEffectLabels()
{
    // Built once, on the first call. Entries are copied up to the one whose first character is
    // zero, which is left out. The combo binder keeps a pointer to this static vector, so the
    // vector has to stay alive.
    static const std::vector<std::string> s_v = [] {
        std::vector<std::string> v;
        for (const char* const* p = g_strEffectColorLabels; **p; p++) v.push_back(*p);
        return v;
    }();
    return s_v;
}

void DrawCharaPreview(cCtrlImage* pImage, const cEdChara& c)
{
    // A missing image, or one without a window, is skipped. Otherwise the image is filled black,
    // the character is drawn at 0,0, and a PREVIEW_SIZE square is copied to the screen.
    if (!pImage || !pImage->m_hWnd) return;
    pImage->m_Back.Fill(RGB(0, 0, 0));
    DrawEntryGraphic(pImage->m_Back, 0, 0, c, 0);
    pImage->m_Screen.Blt(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, pImage->m_Back, 0, 0, 1);
}
} // namespace

// --- page 2 -------------------------------------------------------------------------------------

cCharaDataPage2::cCharaDataPage2(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cCharaPage(wTemplate, pParent, pManager, 1)
{
    UseLiveProc<cCharaDataPage2>();
    m_vGroups = CharaPage2Groups();
    typedef cCharaDataPage2 P;
    // One record for each control that takes commands, indexes 0 to 12.
    m_vBind.resize(13);
    // The next entry may answer IsComputer differently, so the controls that depend on it are
    // re-enabled after every step.
    m_vBind[0].Init(CTRL_BUTTON, IDC_DATA_PREV, [](P& p) {
        p.StepEntry(-1);
        p.UpdateOperationDependents();
    });
    m_vBind[1].Init(CTRL_BUTTON, IDC_DATA_NEXT, [](P& p) {
        p.StepEntry(+1);
        p.UpdateOperationDependents();
    });
    m_vBind[2].Init(CTRL_COMBO, IDC_CD2_GRAPHIC_KIND, [](P& p) {
        // Passes 1024 and CharaShiftRange where the block page passes 0 and BlockCellRange.
        p.UpdateGraphicCtrls(1024, CharaShiftRange);
        p.DrawPreview();
    });
    m_vBind[3].Init(CTRL_EDITVAL, IDC_CD2_GRAPHIC_NO, [](P& p) { p.DrawPreview(); });
    m_vBind[4].Init(CTRL_BUTTON, IDC_CD2_GRAPHIC_PICK, [](P& p) { p.PickGraphicNumber(); });
    m_vBind[5].Init(CTRL_EDITVAL, IDC_CD2_SHIFT, [](P& p) { p.DrawPreview(); });
    m_vBind[6].Init(CTRL_COMBO, IDC_CD2_MARK_SHOW, [](P& p) {
        p.UpdateMarkCtrls();
        p.DrawPreview();
    });
    m_vBind[7].Init(CTRL_EDITVAL, IDC_CD2_MARK_NO, [](P& p) { p.DrawPreview(); });
    m_vBind[8].Init(CTRL_BUTTON, IDC_CD2_MARK_PICK, [](P& p) { p.PickMarkNumber(); });
    m_vBind[9].Init(CTRL_COMBO, IDC_CD2_FLY, [](P& p) { p.DrawPreview(); });
    m_vBind[10].Init(CTRL_COMBO, IDC_CD2_INVINCIBLE, [](P& p) { p.DrawPreview(); });
    m_vBind[11].Init(CTRL_COMBO, IDC_CD2_BLOCK, [](P& p) { p.DrawPreview(); });
    m_vBind[12].Init(CTRL_COMBO, IDC_CD2_SIGHT, [](P& p) { p.OnSight(); });
    // These sizes must cover the highest index InitCtrls uses for each binder type, for example 11
    // 8-bit combos at indexes 0 to 10.
    m_vCombo8.resize(11);
    m_vCombo16.resize(3);
    m_vEdit8.resize(2);
    m_vEdit16.resize(3);
    m_vCheck.resize(3);
    m_vImage.resize(2);
    m_vButton.resize(4);
    m_vLabel.resize(1);
    // Does nothing while no character is being edited.
    InitCtrls(g_lpEditChara);
}

cCharaDataPage2::~cCharaDataPage2() { Destroy(); }

void cCharaDataPage2::InitCtrls(cEdChara* pRec)
{
    if (!pRec) return;
    TakeEntryCopy(m_Copy, *pRec, CHARA_INHERIT_COUNT);
    cEdChara& c = m_Copy;
    BindInheritChecks(*this, c.m_bbInherit);
    // The labels are rebuilt from the database on every InitCtrls, so stepping picks up the
    // current lists. The start and death effect combos share m_vEffectLabels.
    FillDataCombo(m_vAnimeLabels, g_Database.m_vAnimeSet, nullptr, 0, 2, 1);
    FillDataCombo(m_vEffectLabels, g_Database.m_vCharaEffect, "なし", 0, 3, 0);
    m_vCombo8[0].SetBind(IDC_CD2_GRAPHIC_KIND, &c.m_cGraphicKind, GraphicKindLabels, 0);
    m_vCombo8[1].SetBind(IDC_CD2_TRANSPARENT, &c.m_cTransparent, OnOffLabels, 0);
    m_vCombo8[2].SetBind(IDC_CD2_START_RUN, &c.m_cStartEffectRun, EffectRunLabels, 0);
    m_vCombo8[3].SetBind(IDC_CD2_DEATH_RUN, &c.m_cDeathEffectRun, EffectRunLabels, 0);
    m_vCombo8[4].SetBind(IDC_CD2_MARK_SHOW, &c.m_cMarkShow, MarkDisplayLabels, 0);
    m_vCombo8[5].SetBind(IDC_CD2_FLY, &c.m_cFly, FlyingLabels, 0);
    m_vCombo8[6].SetBind(IDC_CD2_INVINCIBLE, &c.m_cInvincible, InvincibleLabels, 0);
    // Points at the function's static vector, which lives as long as the program.
    m_vCombo8[7].SetBind(IDC_CD2_INV_EFFECT, &c.m_cInvincibleEffect, &InvincibleEffectLabels(), 0);
    m_vCombo8[8].SetBind(IDC_CD2_BLOCK, &c.m_cBlockChara, OnOffLabels, 0);
    m_vCombo8[9].SetBind(IDC_CD2_SIZE, &c.m_cSize, GiantSizeLabels, 1);
    m_vCombo8[10].SetBind(IDC_CD2_SIGHT, &c.m_cSightType, SightAreaLabels, 0);
    m_vCombo16[0].SetBind(IDC_CD2_ANIME_SET, &c.m_sAnimeSet, &m_vAnimeLabels, 0);
    m_vCombo16[1].SetBind(IDC_CD2_START_EFFECT, &c.m_sStartEffect, &m_vEffectLabels, 0);
    m_vCombo16[2].SetBind(IDC_CD2_DEATH_EFFECT, &c.m_sDeathEffect, &m_vEffectLabels, 0);
    // Z is limited to 0 to 7, sight range to 0 to 40, and graphic shift to -999 to 999, so
    // negative shifts are allowed.
    m_vEdit8[0].SetBind(IDC_CD2_Z, &c.m_cZ, 0, 7, IDC_CD2_Z_SPIN, 1);
    m_vEdit8[1].SetBind(IDC_CD2_SIGHT_RANGE, &c.m_cSightRange, 0, 40, IDC_CD2_SIGHT_RANGE_SPIN, 1);
    m_vEdit16[0].SetBind(IDC_CD2_GRAPHIC_NO, &c.m_sGraphicNo, 1, 999, IDC_CD2_GRAPHIC_NO_SPIN, 1);
    m_vEdit16[1].SetBind(IDC_CD2_SHIFT, &c.m_sGraphicShift, -999, 999, IDC_CD2_SHIFT_SPIN, 1);
    m_vEdit16[2].SetBind(IDC_CD2_MARK_NO, &c.m_sMarkNo, 0, 119, IDC_CD2_MARK_NO_SPIN, 1);
    m_vCheck[0].SetBind(IDC_CD2_START_LOOP, &c.m_cStartEffectLoop);
    m_vCheck[1].SetBind(IDC_CD2_FIX_DIR, &c.m_cFixDir);
    m_vCheck[2].SetBind(IDC_CD2_SCROLL_SYNC, &c.m_cScrollSync);
    m_vImage[0].SetBind(IDC_DATA_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vImage[1].SetBind(IDC_DATA_PREVIEW2, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_DATA_PREV);
    m_vButton[1].SetBind(IDC_DATA_NEXT);
    m_vButton[2].SetBind(IDC_CD2_GRAPHIC_PICK);
    m_vButton[3].SetBind(IDC_CD2_MARK_PICK);
    m_vLabel[0].SetBind(IDC_DATA_NUMBER);
    // The new binders are attached only once the page is initialized.
    if (m_bInit) AttachAllCtrls();
}

void cCharaDataPage2::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnInit(wParam, lParam);
    AddAllCtrls();
    ShowEntryNumber();
    ShowCopy();
    // The flags are set last. OnCommand ignores its binders until m_bInit is set, so commands
    // raised while the controls are being filled do not reach the handlers.
    m_bInit = 1;
    m_bReady = 1;
}

void cCharaDataPage2::RunChangeHandlers() { RunHandlers(m_vBind, *this); }

// The block-character combo is enabled according to whether the entry is computer-operated.
void cCharaDataPage2::UpdateOperationDependents() { EnableForComputer({IDC_CD2_BLOCK}, 1034, IsComputer()); }

void cCharaDataPage2::OnSetActive()
{
    ShowCopy();
    // The entry number is shown only for sources that have a list to step through.
    if (SourceHasList(g_nEditSource)) SetNumberText(Ctrl(IDC_DATA_NUMBER), g_nEditIndex);
}

void cCharaDataPage2::OnSight()
{
    // An inherited sight is left as the parent set it.
    if (IsChecked(IDC_CD2_INHERIT_SIGHT)) return;
    // Only the player's view reaches past the screen.
    const bool bPlayer = !IsComputer();
    EnableItem(IDC_CD2_SIGHT, bPlayer);
    // Example: for a computer entry both controls are disabled. For a player entry with sight type
    // 0 the type is enabled and the range stays disabled.
    EnableItem(IDC_CD2_SIGHT_RANGE, bPlayer && ComboData(IDC_CD2_SIGHT) != 0);
}

void cCharaDataPage2::DrawPreview()
{
    if (!m_hWnd) return;
    // The character as the controls show it now. Fields without a control on this page keep
    // m_Copy's values.
    cEdChara c = m_Copy;
    c.m_cGraphicKind = (signed char)ComboData(IDC_CD2_GRAPHIC_KIND);
    c.m_sGraphicNo = FindCtrl(m_vEdit16, IDC_CD2_GRAPHIC_NO)->ReadValue();
    c.m_sGraphicShift = FindCtrl(m_vEdit16, IDC_CD2_SHIFT)->ReadValue();
    c.m_sAnimeSet = (short)ComboData(IDC_CD2_ANIME_SET);
    c.m_cFly = (signed char)ComboData(IDC_CD2_FLY);
    c.m_cInvincible = (signed char)ComboData(IDC_CD2_INVINCIBLE);
    c.m_cBlockChara = (signed char)ComboData(IDC_CD2_BLOCK);
    c.m_cMarkShow = (signed char)ComboData(IDC_CD2_MARK_SHOW);
    c.m_sMarkNo = FindCtrl(m_vEdit16, IDC_CD2_MARK_NO)->ReadValue();
    // The same picture goes to both preview images. Unlike the block page, hidden pages are not
    // skipped.
    DrawCharaPreview(FindCtrl(m_vImage, IDC_DATA_PREVIEW), c);
    DrawCharaPreview(FindCtrl(m_vImage, IDC_DATA_PREVIEW2), c);
}

void cCharaDataPage2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnCommand(wParam, lParam);
    // Before initialization only the base handles the command, and EndCommand is not called.
    if (!m_bInit) return;
    CommandToBinders(*this, m_vBind, wParam);
    EndCommand();
}

LRESULT cCharaDataPage2::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure's result passes through PageNotify.
    return PageNotify(hWnd, uMsg, wParam, lParam, BaseWndProc(hWnd, uMsg, wParam, lParam));
}

// --- page 3 -------------------------------------------------------------------------------------

cCharaDataPage3::cCharaDataPage3(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cCharaPage(wTemplate, pParent, pManager, 2)
{
    UseLiveProc<cCharaDataPage3>();
    m_vGroups = CharaPage3Groups();
    typedef cCharaDataPage3 P;
    // Records 2 and 4 have null handlers, so handler loops pass over them.
    m_vBind.resize(5);
    // Besides re-enabling the operation-dependent controls, stepping re-enables the inherit checks
    // for the new entry.
    m_vBind[0].Init(CTRL_BUTTON, IDC_DATA_PREV, [](P& p) {
        p.StepEntry(-1);
        p.UpdateOperationDependents();
        p.EnableInheritChecks();
    });
    m_vBind[1].Init(CTRL_BUTTON, IDC_DATA_NEXT, [](P& p) {
        p.StepEntry(+1);
        p.UpdateOperationDependents();
        p.EnableInheritChecks();
    });
    m_vBind[2].Init(CTRL_COMBO, IDC_CD3_ACT_RANGE, nullptr);
    m_vBind[3].Init(CTRL_CHECK, IDC_CD3_GROUP, [](P& p) { p.OnGroup(); });
    m_vBind[4].Init(CTRL_CHECK, IDC_CD3_TAKE_ITEM, nullptr);
    // These sizes must cover the indexes InitCtrls uses, for example five 32-bit edits at 0 to 4.
    m_vEdit32.resize(5);
    m_vEdit8.resize(2);
    m_vEdit16.resize(2);
    m_vCombo8.resize(3);
    m_vCombo16.resize(1);
    m_vCheck.resize(2);
    m_vImage.resize(1);
    m_vButton.resize(2);
    m_vLabel.resize(1);
    InitCtrls(g_lpEditChara);
}

cCharaDataPage3::~cCharaDataPage3() { Destroy(); }

void cCharaDataPage3::InitCtrls(cEdChara* pRec)
{
    if (!pRec) return;
    TakeEntryCopy(m_Copy, *pRec, CHARA_INHERIT_COUNT);
    cEdChara& c = m_Copy;
    BindInheritChecks(*this, c.m_bbInherit);
    // Body effect labels come from g_Database.m_vEffect, a different table from page 2's character
    // effects.
    FillDataCombo(m_vEffectLabels, g_Database.m_vEffect, "なし", 0, 2, 0);
    // HP starts at 1, while SP and defense may be 0. Body power and score may go down to -999999.
    m_vEdit32[0].SetBind(IDC_CD3_HP, &c.m_nHp, 1, 999999, IDC_CD3_HP_SPIN, 1);
    m_vEdit32[1].SetBind(IDC_CD3_SP, &c.m_nSp, 0, 999999, IDC_CD3_SP_SPIN, 1);
    m_vEdit32[2].SetBind(IDC_CD3_BODY_POWER, &c.m_nBodyPower, -999999, 999999, IDC_CD3_BODY_POWER_SPIN, 1);
    m_vEdit32[3].SetBind(IDC_CD3_DEFENSE, &c.m_nDefense, 0, 999999, IDC_CD3_DEFENSE_SPIN, 1);
    m_vEdit32[4].SetBind(IDC_CD3_SCORE, &c.m_nScore, -999999, 999999, IDC_CD3_SCORE_SPIN, 1);
    m_vEdit8[0].SetBind(IDC_CD3_BODY_IMPACT, &c.m_cBodyImpact, -20, 20, IDC_CD3_BODY_IMPACT_SPIN, 1);
    m_vEdit8[1].SetBind(IDC_CD3_IMPACT_RESIST, &c.m_cImpactResist, 0, 20, IDC_CD3_IMPACT_RESIST_SPIN, 1);
    m_vEdit16[0].SetBind(IDC_CD3_STOP_EASE, &c.m_sStopEase, 0, 200, IDC_CD3_STOP_EASE_SPIN, 1);
    // Group numbers run from 0 to 59. OnGroup enables this edit only while the group check is set.
    m_vEdit16[1].SetBind(IDC_CD3_GROUP_NO, &c.m_sGroupNo, 0, 59, IDC_CD3_GROUP_NO_SPIN, 1);
    m_vCombo8[0].SetBind(IDC_CD3_BODY_RANGE, &c.m_cBodyHitRange, BodyHitRangeLabels, 0);
    m_vCombo8[1].SetBind(IDC_CD3_ACT_RANGE, &c.m_cActRange, ActionAreaLabels, 0);
    m_vCombo8[2].SetBind(IDC_CD3_ACT_JUDGE, &c.m_cActJudge, ActionModeLabels, 0);
    m_vCombo16[0].SetBind(IDC_CD3_BODY_EFFECT, &c.m_sBodyEffect, &m_vEffectLabels, 0);
    m_vCheck[0].SetBind(IDC_CD3_GROUP, &c.m_cGroup);
    m_vCheck[1].SetBind(IDC_CD3_TAKE_ITEM, &c.m_cTakeItemHere);
    m_vImage[0].SetBind(IDC_DATA_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_DATA_PREV);
    m_vButton[1].SetBind(IDC_DATA_NEXT);
    m_vLabel[0].SetBind(IDC_DATA_NUMBER);
    if (m_bInit) AttachAllCtrls();
}

void cCharaDataPage3::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnInit(wParam, lParam);
    AddAllCtrls();
    ShowEntryNumber();
    ShowCopy();
    // The flags are set last, so commands raised while the controls are filled skip the binders.
    m_bInit = 1;
    m_bReady = 1;
}

void cCharaDataPage3::RunChangeHandlers() { RunHandlers(m_vBind, *this); }

// Each call enables or disables a set of computer-only controls according to IsComputer. Each set
// comes with its own ID, the last set with IDC_CD3_INHERIT_TAKE.
void cCharaDataPage3::UpdateOperationDependents()
{
    const bool bComputer = IsComputer();
    EnableForComputer({IDC_CD3_ACT_RANGE, IDC_CD3_ACT_JUDGE}, 1033, bComputer);
    EnableForComputer({IDC_CD3_GROUP, IDC_CD3_GROUP_NO}, 1034, bComputer);
    EnableForComputer({IDC_CD3_SCORE}, 1035, bComputer);
    EnableForComputer({IDC_CD3_TAKE_ITEM}, IDC_CD3_INHERIT_TAKE, bComputer);
}

void cCharaDataPage3::OnSetActive()
{
    ShowCopy();
    // The number is shown only when the source has a list.
    if (SourceHasList(g_nEditSource)) SetNumberText(Ctrl(IDC_DATA_NUMBER), g_nEditIndex);
}

void cCharaDataPage3::OnGroup()
{
    // Does nothing while the group check is disabled or while control 1034 is checked. Otherwise
    // the group number follows the group check.
    if (!IsItemEnabled(IDC_CD3_GROUP) || IsChecked(1034)) return;
    EnableItem(IDC_CD3_GROUP_NO, IsChecked(IDC_CD3_GROUP));
}

// Draws the stored copy rather than the controls' values, into the one preview this page has.
// Without a window the helper gets null and draws nothing.
void cCharaDataPage3::DrawPreview() { DrawCharaPreview(m_hWnd ? FindCtrl(m_vImage, IDC_DATA_PREVIEW) : nullptr, m_Copy); }

void cCharaDataPage3::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnCommand(wParam, lParam);
    if (!m_bInit) return;
    // The page's binders see commands only after OnInit has set m_bInit.
    CommandToBinders(*this, m_vBind, wParam);
    EndCommand();
}

LRESULT cCharaDataPage3::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Same message path as page 2: the base procedure's result passes through PageNotify.
    return PageNotify(hWnd, uMsg, wParam, lParam, BaseWndProc(hWnd, uMsg, wParam, lParam));
}

/*
 * Runs the options menu scene. Init requests music, loads the pictures, collects the shown items
 * and builds the picture. The OptionMenu state then moves m_nSubStep between choosing an item and
 * editing its value. An edit writes straight into the option record through m_pValue and keeps
 * m_nOldValue so that cancel can put it back; colour and sound-effect volume take effect through
 * ApplyValue as they change. The cursor stack is pushed when an edit starts and popped when it
 * ends. Leaving fades out, then applies the music switch and saves the option record unless the
 * fatal flag is set.
 */
#include "game/shell/OptionScene.h"
#include "common/log/Log.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/graphics/Sound.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/SceneLists.h"
#include "game/shell/TitleScene.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"

namespace {
// Loaded in Init and released by the destructor; the count 2 passed to both must match this array.
const int s_anSlots[] = {SLOT_ACCESSORY, SLOT_WINDOW};
// Seven slots of each kind go to the music manager's Init; ApplyMusicOption fills only entry 0 of
// each.
sBgmSlot s_aOggSlot[7];
sBgmSlot s_aMidiSlot[7];

const std::string& ItemText(int nItem)
{
    // An item number outside the System's option menu gives the static empty text.
    static const std::string s_strNone;
    return nItem >= 0 && (size_t)nItem < g_System.m_vOptionMenu.size() ? g_System.m_vOptionMenu[(size_t)nItem].m_strText
                                                                       : s_strNone;
}
}  // namespace

void ApplySeVolume(int nSetting)
{
    const int nVolume = SeVolumeFromSetting(nSetting);
    // Every sound entry gets the same volume, derived once from the setting.
    for (DSSOUNDDATA& s : g_vSound) DSSetVolume(&s, 0, nVolume, 0);
}

void ApplyMusicOption()
{
    // There are three cases. Music switched off while the manager runs releases it. Music switched
    // on while the manager is not running releases it, then starts it with the title files. In
    // every other case the function returns before the remembered music is reset.
    if (g_BgmManager.m_bInit && !g_OptionData.m_bBgm) {
        g_BgmManager.Release();
    } else if (!g_BgmManager.m_bInit && g_OptionData.m_bBgm) {
        g_BgmManager.Release();
        lstrcpynA(s_aOggSlot[0].szPath, "bgm\\Title.ogg", MAX_PATH);
        lstrcpynA(s_aMidiSlot[0].szPath, "bgm\\Title.mid", MAX_PATH);
        s_aOggSlot[0].nVolume = s_aMidiSlot[0].nVolume = 100;
        g_BgmManager.Init(1, s_aOggSlot, s_aMidiSlot, 7, g_IniSettings.Midi_DirectMusic);
    } else {
        return;
    }
    // The remembered music number and flag are cleared only after a change, so the next music
    // request is not matched against music that was stopped or never started here.
    g_SceneManager.m_nLastBgm = 0;
    g_SceneManager.m_nLastBgmFlag = 0;
}

cOptionScene::cOptionScene()
    : cMenuScene(SCENE_OPTION, MENU_DECIDE | MENU_CANCEL), m_nSubStep(OPTION_STEP_ENTER), m_nEditItem(0),
      m_nOldValue(0), m_pValue(nullptr), m_nMin(0), m_nMax(0)
{
    // OptionMenu is added to the base scene's state handlers; SetState(OPTION_MENU) selects it.
    m_vState.push_back([this] { OptionMenu(); });
}

cOptionScene::~cOptionScene() { ReleasePictures(s_anSlots, 2); }

void cOptionScene::Init()
{
    // Music entry 5 of the System's lists; a missing entry gives music 0 with looping 1.
    RequestMusic(g_System.m_vBgmNo.size() > 5 ? g_System.m_vBgmNo[5] : 0,
                 g_System.m_bbBgmLoop.size() > 5 ? g_System.m_bbBgmLoop[5] : 1, 5);
    // A failed load returns before the items are collected or the picture is built.
    if (!LoadPictures(s_anSlots, 2)) return;
    g_Cursor.Reset();
    m_vItems = ShownItems(g_System.m_vOptionMenu);
    std::vector<std::string> vTexts;
    for (int nItem : m_vItems) vTexts.push_back(ItemText(nItem));
    // The value column is computed from the texts of the shown items only.
    m_nValueX = OptionValueColumn(vTexts);
    if (!BuildPicture(640, 480, FALSE)) return;
    m_nSubStep = OPTION_STEP_ENTER;
}


void cOptionScene::DrawPicture(DDSURFACEDATA* lpTarget)
{
    DDFillSurface(lpTarget, 0);
    DrawFontFrame(2, lpTarget, 1, 1, 638, 478);
    const std::string& strHead = g_System.m_vTitleMenu.size() > TITLE_OPTION
                                     ? g_System.m_vTitleMenu[TITLE_OPTION].m_strText
                                     : std::string();
    // Font 2 is centred on x 320 by 16 pixels per counted character; a 4-character head starts at
    // 256.
    DrawFontText(2, lpTarget, 320 - CountChars(strHead.c_str()) * 16, 32, strHead);
    Font& font = g_Font[1];
    for (size_t i = 0; i < m_vItems.size(); i++) {
        const int nItem = m_vItems[i];
        // Rows are 16 pixels apart from OPTION_LIST_Y, so the third shown item is at 112.
        const int y = OPTION_LIST_Y + 16 * (int)i;
        DrawFontText(1, lpTarget, OPTION_TEXT_X, y, ItemText(nItem));
        const std::string strValue = OptionValueText(g_OptionData, nItem, g_System.m_vRankingKind,
                                                     g_System.m_vReplaySaveKind, g_System.m_vReplayOrderKind);
        // Items that have no value text show only their name.
        if (strValue.empty()) continue;
        // The name shows as typed: lower-case letters are no icons here. The text is drawn at
        // once, so the switch holds for it alone.
        const bool bPlain = nItem == OPTION_RANK_NAME && g_System.m_bSymbolText;
        if (bPlain) font.m_bIcon = FALSE;
        DrawFontText(1, lpTarget, m_nValueX, y, strValue);
        if (bPlain) font.m_bIcon = TRUE;
    }
    if (g_System.m_bShowHelp && !g_System.m_strHelp.empty()) {
        int w = 0, h = 0;
        font.GetTextSize(g_System.m_strHelp.c_str(), &w, &h);
        // The help line is centred on x 320 from its measured width, at y 264.
        DrawFontText(1, lpTarget, 320 - w / 2, 264, g_System.m_strHelp);
    }
}

void cOptionScene::FadeIn()
{
    if (nDDBpp == 8) RedrawPicture();
    ShowScreen();
    // The scene stays in the fade-in state until FadeStep reports the fade complete.
    if (FadeStep(true)) SetState(OPTION_MENU);
}

void cOptionScene::OptionMenu()
{
    switch (m_nSubStep) {
    case OPTION_STEP_ENTER:
        *g_Cursor.Cur() = sRecEntry{0, 0, OPTION_LIST_X, OPTION_LIST_Y};
        m_nSubStep = OPTION_STEP_ITEMS;
        // fall through
    case OPTION_STEP_ITEMS:
        ChooseItem();
        break;
    default:
        EditValue();
        break;
    }
}

void cOptionScene::ChooseItem()
{
    cPadRecord& pad = Pad();
    // The grid is one column of m_vItems.size() rows, 16 pixels apart.
    g_Cursor.MoveGrid(&pad.m_wDir, OPTION_LIST_X, OPTION_LIST_Y, 0, 16, 1, (int)m_vItems.size());
    if (pad.m_wDir & (KEY_UP | KEY_DOWN)) MenuSound(MENU_SE_CURSOR);
    if (pad.m_wButton & MENU_CANCEL) {
        MenuSound(MENU_SE_CANCEL);
        g_SceneManager.m_nNext = SCENE_TITLE;
        m_nSubStep = OPTION_STEP_ENTER;
        SetState(OPTION_FADEOUT);
        return;
    }
    if (pad.m_wButton & MENU_DECIDE) {
        MenuSound(MENU_SE_DECIDE);
        const int nRow = g_Cursor.Cur()->nRow;
        // A row outside the shown items falls back to the first item.
        m_nEditItem = nRow >= 0 && (size_t)nRow < m_vItems.size() ? m_vItems[(size_t)nRow] : m_vItems[0];
        if (m_nEditItem == OPTION_RANK_NAME) {
            // The flag is cleared before the message is sent, so WaitForFlag holds this thread
            // until the main window's dialog sets it; the redraw then shows the new name.
            g_bRankNameDone = 0;
            SendToMain(WM_GAME_RANKNAME, 0, 0);
            WaitForFlag(g_bRankNameDone);
            RedrawPicture();
        } else if (m_nEditItem == OPTION_BACK) {
            g_SceneManager.m_nNext = SCENE_TITLE;
            m_nSubStep = OPTION_STEP_ENTER;
            SetState(OPTION_FADEOUT);
        } else if ((m_pValue = OptionField(g_OptionData, m_nEditItem)) != nullptr) {
            m_nMin = 0;
            m_nMax = OptionMax(m_nEditItem);
            m_nOldValue = *m_pValue;
            // The item's cursor entry is pushed, so EditValue can still reach it through Prev and
            // Pop(1) brings it back.
            g_Cursor.Push(0);
            m_nSubStep = OPTION_STEP_EDIT;
        }
        return;
    }
    // Without a decisive button the frame is shown and the 64-pixel highlight is drawn on the
    // current row.
    ShowScreen();
    StepPaletteAnimation();
    const sRecEntry& e = *g_Cursor.Cur();
    DrawCursorCell(e.nX, e.nY, 64, 0);
}

void cOptionScene::ApplyValue(int nItem)
{
    // Only colour and sound-effect volume act at once; every item is redrawn so that its new value
    // text shows.
    if (nItem == OPTION_COLOR) LoadHbtPalette(g_OptionData.m_nColor);
    if (nItem == OPTION_SE) ApplySeVolume(g_OptionData.m_nSeVolume);
    RedrawPicture();
}

void cOptionScene::EditValue()
{
    cPadRecord& pad = Pad();
    int nStep = 0;
    // Up adds one and down subtracts one; with both held, up wins.
    if (pad.m_wDir & KEY_UP) nStep = 1;
    else if (pad.m_wDir & KEY_DOWN) nStep = -1;
    if (nStep && m_pValue) {
        *m_pValue = WrapValue(*m_pValue, nStep, m_nMin, m_nMax);
        ApplyValue(m_nEditItem);
        MenuSound(MENU_SE_CURSOR);
    }
    // Decide keeps the value that is already written into the option record.
    if (pad.m_wButton & MENU_DECIDE) {
        MenuSound(MENU_SE_DECIDE);
        g_Cursor.Pop(1);
        m_nSubStep = OPTION_STEP_ITEMS;
        return;
    }
    if (pad.m_wButton & MENU_CANCEL) {
        MenuSound(MENU_SE_CANCEL);
        // Cancel writes back the value from the start of the edit and applies it again, so palette
        // and volume return as well.
        if (m_pValue) *m_pValue = m_nOldValue;
        ApplyValue(m_nEditItem);
        g_Cursor.Pop(1);
        m_nSubStep = OPTION_STEP_ITEMS;
        return;
    }
    ShowScreen();
    // The item row saved by the push gets an 80-pixel highlight, and the value column gets a
    // 64-pixel one that starts 16 pixels left of the values, on the same y.
    const sRecEntry* pItem = g_Cursor.Prev();
    const int y = pItem ? pItem->nY : OPTION_LIST_Y;
    if (pItem) DrawCursorCell(pItem->nX, y, 80, 0);
    DrawCursorCell(m_nValueX - 16, y, 64, 0);
}

void cOptionScene::FadeOut()
{
    // Music and saving wait until the fade-out is complete.
    if (!FadeStep(false)) return;
    ApplyMusicOption();
    // When the fatal flag is set nothing is saved; a failed save is only logged, and the scene
    // still ends.
    if (!g_bFatal && !g_OptionData.SaveToFile(g_PathNames[PATH_USER_OPTION]))
        LogErrorF("%s が保存できません", g_PathNames[PATH_USER_OPTION]);
    EndScene();
}

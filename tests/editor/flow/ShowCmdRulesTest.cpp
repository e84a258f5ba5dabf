// The rules of the dialogs from "消滅" to "ループ" without a window: what a new command holds in
// either command set, and which controls each dialog's choices enable.
#include "editor/app/EditSession.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/flow/ParamTable.h"
#include "resources/editor/ShowCmdIds.h"
#include <gtest/gtest.h>
#include <map>

namespace {
typedef std::vector<int> Params;

// What a new command of each kind holds once its dialog has set it up.
const std::map<int, Params> NEW_PARAMS = {
    {FlowCmd::Vanish, {0, 0, 0, 0}},
    {FlowCmd::GetItem, {0, 1}},
    {FlowCmd::Graphic, {1, 1, 0}},
    {FlowCmd::AnimeSet, {0}},
    {FlowCmd::Anime, {1, 0}},
    {FlowCmd::Effect, {1, 0, 0, 0, 0, 0, 1, 100, 0, 0}},
    {FlowCmd::CharaEffect, {1, 0, 0}},
    {FlowCmd::ScreenEffect, {1, 0, 0}},
    {FlowCmd::Picture, {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 0, 0, 0, 0, 0, 0}},
    {FlowCmd::ScreenColor, {0, 0, 0, 50, 0, 0, 0, 0}},
    {FlowCmd::Back, {1, 0}},
    {FlowCmd::Sound, {1}},
    {FlowCmd::Bgm, {1, 0}},
    {FlowCmd::Code, {}},
    {FlowCmd::Arrange, {FlowCmd::LineMove, 0, 0, 0, 1}},
    {FlowCmd::Loop, {2, 1}},
};

// Only the set and kind are filled in. FitCmdParams sizes the vector, and SetNewShowCmdDefaults
// writes the kind's starting values, which must match NEW_PARAMS.
cEdCmd NewCmd(int nSet, int nKind)
{
    cEdCmd cmd;
    cmd.m_cSet = (signed char)nSet;
    cmd.m_cKind = (signed char)nKind;
    // What the dialog base does before the kind's values: the vector sized to the kind's count.
    FitCmdParams(cmd);
    SetNewShowCmdDefaults(cmd);
    return cmd;
}

typedef std::map<WORD, bool> Enables;
Enables AsMap(const CtrlEnables& v)
{
    Enables m;
    for (const auto& e : v) m[e.first] = e.second;
    return m;
}
} // namespace

TEST(ShowCmdRules, ANewCommandOfEachKindStartsWithItsValuesInBothSets)
{
    // All sixteen kinds from Vanish to Loop are listed.
    ASSERT_EQ(16u, NEW_PARAMS.size());
    for (const auto& e : NEW_PARAMS) {
        const int nFlowKind = e.first;
        // Item-effect kinds 9 to 24 stand for flow kinds 24 to 39 and open the same dialogs.
        const int nItemKind = nFlowKind - ItemCmd::FLOW_KIND_OFFSET;
        ASSERT_EQ(nFlowKind, ItemKindToFlowKind(nItemKind));
        for (int nSet : {CMDSET_FLOW, CMDSET_ITEM}) {
            // Each kind is built in both sets, the item set with the item kind. Both must give the
            // same values, time 0, parallel 1 and sound-only-on-screen 1.
            const cEdCmd cmd = NewCmd(nSet, nSet == CMDSET_FLOW ? nFlowKind : nItemKind);
            const std::string strWhere = "set " + std::to_string(nSet) + " flow kind " + std::to_string(nFlowKind);
            EXPECT_EQ(e.second, cmd.m_vParam) << strWhere;
            EXPECT_EQ(0, cmd.m_sTime) << strWhere;
            EXPECT_EQ(1, cmd.m_cParallel) << strWhere;
            EXPECT_EQ(1, cmd.m_cSoundOnlyOnScreen) << strWhere;
        }
    }
    // Kinds of other dialogs are left alone.
    cEdCmd wait;
    // A wait is not a show kind, so its time of 7 stays. StatusOp2 is also outside, while Vanish
    // and Loop are inside.
    wait.m_cKind = FlowCmd::Wait;
    wait.m_sTime = 7;
    SetNewShowCmdDefaults(wait);
    EXPECT_EQ(7, wait.m_sTime);
    EXPECT_FALSE(IsShowCmdKind(FlowCmd::StatusOp2));
    EXPECT_TRUE(IsShowCmdKind(FlowCmd::Vanish));
    EXPECT_TRUE(IsShowCmdKind(FlowCmd::Loop));
}

TEST(ShowCmdRules, VanishForceAndRangeOnlyForCharactersAndShots)
{
    // Vanish choices 0 and 1 enable force and range, and each later choice disables them. The list
    // names only these two controls.
    for (int nWhat = 0; nWhat < LabelCount(VanishWhatLabels); nWhat++) {
        const bool b = nWhat <= 1;
        EXPECT_EQ((Enables{{IDC_VANISH_FORCE, b}, {IDC_VANISH_RANGE, b}}), AsMap(VanishEnables(nWhat))) << nWhat;
    }
}

TEST(ShowCmdRules, GetItemPaletteAndNote)
{
    // The labels are CommonPaletteLabels only for EDITSRC_COMMON and PaletteLabels for each other
    // source. The note shows when the first flag is set, or when the second and third both are.
    EXPECT_EQ(CommonPaletteLabels, GetItemPaletteLabels(EDITSRC_COMMON));
    for (int nSource : {EDITSRC_CELL, EDITSRC_STAGE, EDITSRC_DEFAULT})
        EXPECT_EQ(PaletteLabels, GetItemPaletteLabels(nSource)) << nSource;
    EXPECT_TRUE(GetItemNoteShown(true, false, false));
    EXPECT_TRUE(GetItemNoteShown(false, true, true));
    EXPECT_FALSE(GetItemNoteShown(false, true, false)) << "an item effect";
    EXPECT_FALSE(GetItemNoteShown(false, false, true));
}

TEST(ShowCmdRules, GraphicRangesByKindWithAtLeastOneSpecialBitmap)
{
    struct {
        int nKind, nSpecial;
        int nNoMax;
        bool bShift;
        int nShiftMax;
        bool bPick;
    } aCases[] = {
        {0, 5, 119, false, 0, true},   {1, 5, 119, true, 19, true},  {2, 5, 119, false, 0, true},
        {3, 5, 119, false, 0, true},   {4, 5, 4, true, 239, false},  {4, 2, 1, true, 239, false},
        // Fewer than two special bitmaps still leave 1..1, not an empty range.
        {4, 1, 1, true, 239, false},   {4, 0, 1, true, 239, false},
    };
    // Kinds 0 to 3 take numbers 1 to 119 and a pick. Kind 4 takes one fewer than the special
    // bitmaps but at least 1 (5 gives 4; 2, 1 and 0 give 1) and no pick. Kind 1 shifts by ±19,
    // kind 4 by ±239, and the rest do not shift.
    for (const auto& c : aCases) {
        const sGraphicCmdRules r = GraphicCmdRules(c.nKind, c.nSpecial);
        EXPECT_EQ(1, r.nNoMin) << c.nKind << "/" << c.nSpecial;
        EXPECT_EQ(c.nNoMax, r.nNoMax) << c.nKind << "/" << c.nSpecial;
        EXPECT_EQ(c.bShift, r.bShift) << c.nKind;
        if (c.bShift) {
            EXPECT_EQ(-c.nShiftMax, r.nShiftMin) << c.nKind;
            EXPECT_EQ(c.nShiftMax, r.nShiftMax) << c.nKind;
        }
        EXPECT_EQ(c.bPick, r.bPick) << c.nKind;
    }
}

TEST(ShowCmdRules, EffectEraseTakesEverythingOutAndCoordinatePositionsTakeTheCoordinates)
{
    // EffectEnables(0, …) disables all nine controls. With 1, positions from 3 on enable X, Y and
    // the unit, and the six others stay on at every position. ParallelUnlessPaused gives 1 without
    // a pause and 0 with one.
    for (const auto& e : AsMap(EffectEnables(0, 3))) EXPECT_FALSE(e.second) << e.first;
    EXPECT_EQ(9u, AsMap(EffectEnables(0, 3)).size());
    for (int nPos = 0; nPos < LabelCount(DisplayPosLabels); nPos++) {
        Enables m = AsMap(EffectEnables(1, nPos));
        const bool bCoord = nPos >= 3;
        for (WORD nId : {IDC_EFFECT_X, IDC_EFFECT_Y, IDC_EFFECT_UNIT}) EXPECT_EQ(bCoord, m[nId]) << nPos;
        for (WORD nId : {IDC_EFFECT_POS, IDC_EFFECT_DX, IDC_EFFECT_DY, IDC_EFFECT_SCALE, IDC_EFFECT_FRONT,
                         IDC_EFFECT_PAUSE})
            EXPECT_TRUE(m[nId]) << nPos;
    }
    EXPECT_EQ(1, ParallelUnlessPaused(0));
    EXPECT_EQ(0, ParallelUnlessPaused(1));
}

TEST(ShowCmdRules, PictureByDisplayTimeAndErase)
{
    // Erase: only the id inputs stay.
    sPictureRules r = PictureRules(0, 3, 2, 0, 1);
    // In erase (first value 0) only IDC_PICTURE_ID is enabled, and only when the last value is 1;
    // nPause comes back −1.
    Enables m = AsMap(r.vEnable);
    for (const auto& e : m) EXPECT_EQ(e.first == IDC_PICTURE_ID, e.second) << e.first;
    EXPECT_EQ(-1, r.nPause);
    EXPECT_FALSE(AsMap(PictureRules(0, 0, 0, 0, 0).vEnable)[IDC_PICTURE_ID]);

    struct {
        int nTime, bFlash;
        bool bFollow, bTime, bFlashBox, bPause;
        int nPause;
        bool bTimeOne;
    } aCases[] = {
        {0, 0, false, false, false, false, 1, false},
        {1, 0, true, false, false, false, 0, false},
        {2, 0, true, true, true, true, -1, false},
        {2, 1, true, false, true, true, -1, true},
    };
    // Time 0 disables following and forces pause 1, and time 1 allows following and forces pause
    // 0. Time 2 leaves nPause at −1, enables the flash and pause boxes, and enables the time edit
    // unless flash is set, which sets bTimeOne instead. Position 0 keeps X out and position 6
    // enables it.
    for (const auto& c : aCases) {
        r = PictureRules(1, 0, c.nTime, c.bFlash, 0);
        m = AsMap(r.vEnable);
        EXPECT_EQ(c.bFollow, m[IDC_PICTURE_FOLLOW]) << c.nTime << c.bFlash;
        EXPECT_EQ(c.bTime, m[IDC_PICTURE_TIME]) << c.nTime << c.bFlash;
        EXPECT_EQ(c.bFlashBox, m[IDC_PICTURE_FLASH]) << c.nTime << c.bFlash;
        EXPECT_EQ(c.bPause, m[IDC_EFFECT_PAUSE]) << c.nTime << c.bFlash;
        EXPECT_EQ(c.nPause, r.nPause) << c.nTime << c.bFlash;
        EXPECT_EQ(c.bTimeOne, r.bTimeOne) << c.nTime << c.bFlash;
        EXPECT_FALSE(m[IDC_EFFECT_X]) << "the screen centre";
        EXPECT_TRUE(m[IDC_EFFECT_SCALE]);
    }
    EXPECT_TRUE(AsMap(PictureRules(1, 6, 0, 0, 0).vEnable)[IDC_EFFECT_X]);
}

TEST(ShowCmdRules, ScreenColourRestoreTakesTheColourAndTheFlashesOut)
{
    // Restore with flash set asks to uncheck flash and disables every control. Without restore,
    // colour, percentage and flash are enabled, the flash count follows the flash check, and
    // nothing is unchecked.
    const sScreenColorRules r = ScreenColorRules(1, 1);
    EXPECT_TRUE(r.bUncheckFlash);
    for (const auto& e : AsMap(r.vEnable)) EXPECT_FALSE(e.second) << e.first;
    Enables m = AsMap(ScreenColorRules(0, 0).vEnable);
    EXPECT_TRUE(m[IDC_COLOR_R]);
    EXPECT_TRUE(m[IDC_COLOR_PCT]);
    EXPECT_TRUE(m[IDC_COLOR_FLASH]);
    EXPECT_FALSE(m[IDC_COLOR_FLASHCOUNT]);
    EXPECT_TRUE(AsMap(ScreenColorRules(0, 1).vEnable)[IDC_COLOR_FLASHCOUNT]);
    EXPECT_FALSE(ScreenColorRules(0, 1).bUncheckFlash);
}

TEST(ShowCmdRules, ArrangementNamesTheSettingsOfTheKindOrRefuses)
{
    // InitParamTable fills g_ParamTable, which the setting names read. There are 39 kind labels
    // from wait to loop. Code, Arrange, Loop and the out-of-range kinds 0 and 99 each give the
    // single refusal, and LineMove gives one name per entry of its group.
    InitParamTable();
    std::vector<std::string> v;
    ArrangeKindLabels(v);
    ASSERT_EQ(39u, v.size());
    EXPECT_EQ("ウエイト", v.front());
    EXPECT_EQ("ループ", v.back());
    for (int nKind : {(int)FlowCmd::Code, (int)FlowCmd::Arrange, (int)FlowCmd::Loop, 0, 99}) {
        ArrangeParamNames(v, nKind);
        EXPECT_EQ(std::vector<std::string>{"×　非対応"}, v) << nKind;
    }
    ArrangeParamNames(v, FlowCmd::LineMove);
    ASSERT_EQ(g_ParamTable.m_vGroup[FlowCmd::LineMove].size(), v.size());
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(g_ParamTable.m_vGroup[FlowCmd::LineMove][0].m_strName, v[0]);

    // Without a variable every control is off. With one, the variable and operator are on, and
    // renaming is allowed for every variable kind but 2.
    for (const auto& e : AsMap(ArrangeEnables(false, 0))) EXPECT_FALSE(e.second) << e.first;
    for (int nVarKind = 0; nVarKind < 3; nVarKind++) {
        Enables m = AsMap(ArrangeEnables(true, nVarKind));
        EXPECT_TRUE(m[IDC_ARRANGE_VAR]);
        EXPECT_TRUE(m[IDC_ARRANGE_OP]);
        EXPECT_EQ(nVarKind != 2, m[IDC_ARRANGE_RENAME]) << "character variables have fixed names";
    }
}

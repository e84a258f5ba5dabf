// The rules of the effect, character effect, screen effect and sword type pages without a
// window: the inner lists' row texts, the kind views from the model's tables, and when a kind
// view puts its defaults in.
#include "editor/database/EffectPageRules.h"
#include <gtest/gtest.h>

namespace {
// Builds a sword position from its six fields in argument order (direction, offset x, offset y,
// width, height, time); every other field keeps its default.
cEdSwordPos Pos(int nDir, int x, int y, int w, int h, int t)
{
    cEdSwordPos pos;
    pos.m_nDir = nDir;
    pos.m_nOffsetX = x;
    pos.m_nOffsetY = y;
    pos.m_nWidth = w;
    pos.m_nHeight = h;
    pos.m_nTime = t;
    return pos;
}

// A frame row is the cell, a dash, then the time, so a default frame gives "0-1" and cell 640 with
// time 999 gives "640-999".
TEST(EffectRowsTest, FrameAndPositionRows)
{
    cEdEffectFrame frame;
    EXPECT_EQ("0-1", FormatEffectFrameRow(frame));
    frame.m_nCell = 640;
    frame.m_nTime = 999;
    EXPECT_EQ("640-999", FormatEffectFrameRow(frame));

    struct sCase {
        cEdSwordPos pos;
        const char* pszRow;
    } aCases[] = {
        {Pos(0, 16, -8, 32, 16, 3), "前(16,-8) 横32 縦16 時間3"},
        {Pos(3, -320, 240, 640, 480, 999), "下(-320,240) 横640 縦480 時間999"},
        // A direction no name stands for (a damaged file): shown as "?", the record untouched.
        {Pos(4, 1, 2, 3, 4, 5), "?(1,2) 横3 縦4 時間5"},
        {Pos(-1, 0, 0, 0, 0, 0), "?(0,0) 横0 縦0 時間0"},
    };
    // A position row is the direction's name, the offset in parentheses, then width, height and
    // time. Directions 0 and 3 give 前 and 下, while 4 and -1 both give "?".
    for (const sCase& c : aCases) EXPECT_EQ(c.pszRow, FormatSwordPosRow(c.pos));
    // A default sword type's one position.
    cEdSwordType type;
    // A fresh sword type holds exactly one position: direction 前, zero offset and size, and time
    // 1.
    ASSERT_EQ(1u, type.m_vPos.size());
    EXPECT_EQ("前(0,0) 横0 縦0 時間1", FormatSwordPosRow(type.m_vPos[0]));
}

TEST(EffectKindViewTest, KindsGiveNotesLabelsRangesAndDefaults)
{
    // Each row gives, for one family and kind, the expected note, the five parameter labels, and
    // each parameter's min, max and default.
    struct sCase {
        eEffectFamily family;
        int nKind;
        const char* pszNote;
        const char* apszLabel[5];
        int anMin[5];
        int anMax[5];
        int anDefault[5];
    } aCases[] = {
        {EFFECT_FAMILY_CHARA, 12, "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅い",
         {"実行時間(1/10s)", "開始距離", "終了距離", "ズレX(dot)", "ズレY(dot)"},
         {1, 0, 0, -16, -16}, {9999, 100, 100, 16, 16}, {10, 100, 5, 0, 0}},
        {EFFECT_FAMILY_CHARA, 1, "Direct3D有効時：\nDirect3D無効時：",
         {"実行時間(1/10s)", "開始位置(dot)", "終了位置(dot)", "", ""},
         {1, 0, 0, 0, 0}, {9999, 999, 999, 0, 0}, {5, 0, 32, 0, 0}},
        {EFFECT_FAMILY_CHARA, 6, "Direct3D有効時：速い\nDirect3D無効時：速い",
         {"実行時間(1/10s)", "点滅間隔(1/60s)", "", "", ""},
         {1, 1, 0, 0, 0}, {9999, 9999, 0, 0, 0}, {10, 2, 0, 0, 0}},
        {EFFECT_FAMILY_SCREEN, 8, "Direct3D有効時：速い\nDirect3D無効時：速い",
         {"実行時間(1/10s)", "点滅間隔(1/60s)", "", "", ""},
         {1, 1, 0, 0, 0}, {9999, 9999, 0, 0, 0}, {10, 10, 0, 0, 0}},
        {EFFECT_FAMILY_SCREEN, 1, "Direct3D有効時：\nDirect3D無効時：",
         {"実行時間(1/10s)", "開始座標X(dot)", "開始座標Y(dot)", "終了座標X(dot)", "終了座標Y(dot)"},
         {1, -640, -480, -640, -480}, {9999, 640, 480, 640, 480}, {10, 0, 0, 640, 0}},
        // No selection in the combo box (a stored kind outside the table): no note, nothing
        // enabled, nothing read from outside the tables.
        {EFFECT_FAMILY_CHARA, 0, "", {"", "", "", "", ""}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {EFFECT_FAMILY_CHARA, 17, "", {"", "", "", "", ""}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {EFFECT_FAMILY_SCREEN, 14, "", {"", "", "", "", ""}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {EFFECT_FAMILY_SCREEN, -1, "", {"", "", "", "", ""}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const sCase& c : aCases) {
        const sEffectKindView v = MakeEffectKindView(c.family, c.nKind);
        // Tags every failure in the loop with the family and kind, so the failing table row can be
        // found.
        SCOPED_TRACE(testing::Message() << c.family << " kind " << c.nKind);
        EXPECT_EQ(c.pszNote, v.strNote);
        for (int p = 0; p < 5; p++) {
            EXPECT_EQ(c.apszLabel[p], v.astrLabel[p]) << p;
            // A parameter counts as enabled exactly when its label is non-empty. In the character
            // kind 6 row, only the first two parameters are enabled.
            EXPECT_EQ(c.apszLabel[p][0] != 0, v.abEnabled[p]) << p;
            EXPECT_EQ(c.anMin[p], v.anMin[p]) << p;
            EXPECT_EQ(c.anMax[p], v.anMax[p]) << p;
            EXPECT_EQ(c.anDefault[p], v.anDefault[p]) << p;
        }
    }
    // The name lists are read by index: a named entry and an empty one are checked for each
    // family.
    EXPECT_EQ("破裂", EffectKindNames(EFFECT_FAMILY_CHARA)[0]);
    EXPECT_EQ("", EffectKindNames(EFFECT_FAMILY_CHARA)[16]);
    EXPECT_EQ("モザイク", EffectKindNames(EFFECT_FAMILY_SCREEN)[12]);
    EXPECT_EQ("", EffectKindNames(EFFECT_FAMILY_SCREEN)[13]);
}

// Defaults go in only when a kind was already shown and a different kind is chosen. With nShown -1
// nothing has been shown, so {-1,12} gives false, {1,12} gives true and {1,1} gives false.
TEST(EffectKindViewTest, DefaultsOnlyWhenAnotherKindIsChosen)
{
    struct sCase {
        int nShown;
        int nKind;
        bool bDefaults;
    } aCases[] = {{-1, 1, false}, {-1, 12, false}, {1, 1, false}, {1, 12, true}, {12, 1, true}, {13, 0, true}};
    for (const sCase& c : aCases)
        EXPECT_EQ(c.bDefaults, KindViewPutsDefaults(c.nShown, c.nKind)) << c.nShown << " " << c.nKind;
}
} // namespace

// Numbered labels from the project's lists: variable names, palette lists, database lists.
#include "common/ctrl/DataLabels.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/ValInfo.h"
#include <gtest/gtest.h>

namespace {
typedef std::vector<std::string> Labels;

TEST(DataLabels, EntryZeroStandsForNone)
{
    std::vector<cValInfo> vVars(4);
    vVars[1].m_strName = "所持金";
    vVars[3].m_strName = "カウンタ";
    Labels v;
    MakeDataLabels(v, vVars);
    EXPECT_EQ((Labels{"001 所持金", "002 ", "003 カウンタ"}), v);
    MakeDataLabels(v, std::vector<cValInfo>(1));
    EXPECT_TRUE(v.empty());
    MakeDataLabels(v, std::vector<cValInfo>());
    EXPECT_TRUE(v.empty());

    // The common variables, and a palette list, as the pages label them.
    std::vector<cValInfo> vCommon(1000);
    vCommon[999].m_strName = "最後";
    MakeDataLabels(v, vCommon);
    ASSERT_EQ(999u, v.size());
    EXPECT_EQ("999 最後", v.back());
    cPaletteLists palette;
    palette.ResetLists();
    palette.m_vChara.resize(3);
    palette.m_vChara[1].m_strName = "主人公";
    palette.m_vChara[2].m_strName = "敵";
    MakeDataLabels(v, palette.m_vChara);
    EXPECT_EQ((Labels{"001 主人公", "002 敵"}), v);
}

TEST(DataLabels, DatabaseListsWithAFirstText)
{
    cEdDatabase db;
    db.m_vAnime.resize(3);
    db.m_vAnime[0].m_strName = "zero";
    db.m_vAnime[1].m_strName = "歩き";
    db.m_vAnime[2].m_strName = "走り";
    Labels v;
    FillDataCombo(v, db.m_vAnime, "なし", 0, 2, 0);
    EXPECT_EQ((Labels{"なし", "01 歩き", "02 走り"}), v);
    FillDataCombo(v, db.m_vAnime, nullptr, 1, 3, 0);
    EXPECT_EQ((Labels{"001 歩き", "002 走り"}), v) << "no first text, from index 1";

    db.m_vAnimeSet.resize(2);
    db.m_vAnimeSet[0].m_strName = "基本";
    db.m_vAnimeSet[1].m_strName = "追加";
    FillDataCombo(v, db.m_vAnimeSet, nullptr, 0, 3, 1);
    EXPECT_EQ((Labels{"001 基本", "002 追加"}), v) << "numbers shifted by the offset";

    db.m_vBgm.resize(2);
    db.m_vBgm[1].m_strName = "タイトル";
    FillDataCombo(v, db.m_vBgm, "BGMの停止", 0, 3, 0);
    EXPECT_EQ((Labels{"BGMの停止", "001 タイトル"}), v);
    // The first text is no format: a percent sign stays as it is.
    FillDataCombo(v, db.m_vBgm, "100%s", 0, 3, 0);
    EXPECT_EQ("100%s", v[0]);
    // A first index past the list gives no labels.
    FillDataCombo(v, db.m_vBgm, "x", 5, 3, 0);
    EXPECT_TRUE(v.empty());
}
}

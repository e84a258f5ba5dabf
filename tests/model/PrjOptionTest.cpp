// The project options: a fresh file's layout, files of older versions, the start-up backup.
#include "tests/model/PaletteTestUtil.h"

namespace {

class PrjOptions : public ModelState {
protected:
    cTempDir m_Dir;
};

cBytes& Flags(cBytes& b, const cFlagVector& v)
{
    b.I32((long long)v.size());
    for (unsigned char c : v) b.I8(c);
    return b;
}

cFlagVector AllBut(int nCount, std::initializer_list<int> vClear)
{
    cFlagVector v((size_t)nCount, 1);
    for (int i : vClear) v[(size_t)i] = 0;
    return v;
}

// A default entry as the options hold it: the class defaults with graphic number 1.
template <class T>
T DefaultEntry()
{
    T e;
    e.m_sGraphicNo = 1;
    return e;
}

} // namespace

TEST_F(PrjOptions, AFreshFile)
{
    const std::string strPath = m_Dir / "PrjOption.dat";
    cPrjOption opt;
    ASSERT_EQ(1, opt.SaveToFile(strPath.c_str()));

    cBytes b;
    b.I32(980).I32(14);
    for (int n : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 2, 1, 0, 0}) b.I32(n);
    b.I32(1).Str("");
    b.Raw(Enc(DefaultEntry<cEdBlock>())).Raw(Enc(DefaultEntry<cEdChara>())).Raw(Enc(DefaultEntry<cEdItem>()));
    Flags(b, cFlagVector(11, 0));
    Flags(b, cFlagVector(37, 0));
    Flags(b, cFlagVector(13, 0));
    for (int i = 0; i < 2; i++) {
        Flags(b, AllBut(11, {1}));
        Flags(b, AllBut(37, {4, 5, 33, 35}));
        Flags(b, AllBut(13, {1}));
    }
    EXPECT_EQ(b.Get(), ReadFileBytes(strPath));

    cPrjOption back;
    back.m_nBackupHours = 9;
    ASSERT_EQ(1, back.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(0, back.m_nBackupHours);
    EXPECT_EQ(1, back.m_DefChara.m_sGraphicNo);
    EXPECT_EQ(b.Get(), cBytes().I32(980).Raw(Enc(back)).Get());
}

TEST_F(PrjOptions, TheDefaultEntriesInheritNothingAfterAnyRead)
{
    const std::string strPath = m_Dir / "PrjOption.dat";
    cPrjOption opt;
    opt.m_DefChara.m_bbInherit[3] = 1;
    opt.m_DefItem.m_bbInherit[0] = 1;
    opt.m_strGamePath = "game\\Korvane_Game.exe";
    ASSERT_EQ(1, opt.SaveToFile(strPath.c_str()));
    cPrjOption back;
    ASSERT_EQ(1, back.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(cFlagVector(37, 0), back.m_DefChara.m_bbInherit);
    EXPECT_EQ(cFlagVector(13, 0), back.m_DefItem.m_bbInherit);
    EXPECT_EQ("game\\Korvane_Game.exe", back.m_strGamePath);
}

TEST_F(PrjOptions, Version100)
{
    // Four placeholders, fields 2 to 11 and the path; no default entries; eleven obsolete
    // records of five values; all nine flag vectors (blocks 11, characters 33, items 13).
    cBytes b;
    b.I32(100).I32(11).I32(77);
    for (int n : {1, 0, 1, 0, 0, 0, 0, 2, 2, 0}) b.I32(n);
    b.I32(4).Str("a").Str("b").Str("c").Str("game.exe");
    for (int i = 0; i < 11; i++) b.I32(5).I32(1).I32(2).I32(3).I32(4).I32(5).I32(0);
    Flags(b, FlagsAt(11, {2}));
    Flags(b, cFlagVector(33, 0));
    Flags(b, FlagsAt(13, {12}));
    Flags(b, cFlagVector(11, 1));
    Flags(b, cFlagVector(33, 1));
    Flags(b, cFlagVector(13, 1));
    Flags(b, FlagsAt(11, {10}));
    Flags(b, FlagsAt(33, {0, 32}));
    Flags(b, FlagsAt(13, {0}));
    const std::string strPath = m_Dir / "PrjOption.dat";
    ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));

    cPrjOption opt;
    opt.m_DefBlock.m_strName = "before";
    opt.m_DefBlock.m_bbInherit[0] = 1;
    opt.m_nOldStageFile = 2;
    ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(1, opt.m_nDefInheritKind[SIT_STAGE][LIST_BLOCK]);
    EXPECT_EQ(1, opt.m_nDefInheritKind[SIT_STAGE][LIST_ITEM]);
    EXPECT_EQ(0, opt.m_nDefInheritKind[SIT_COMMON_PLACE][LIST_BLOCK]);
    EXPECT_EQ(2, opt.m_nDefInheritKind[SIT_STAGE_PLACE][LIST_CHARA]);
    EXPECT_EQ(0, opt.m_nAutoFindGame);
    EXPECT_EQ("game.exe", opt.m_strGamePath);
    EXPECT_EQ(0, opt.m_nOldStageFile) << "not stored before 142: 0";
    EXPECT_EQ("before", opt.m_DefBlock.m_strName) << "no default entries before 120";
    EXPECT_EQ(cFlagVector(11, 0), opt.m_DefBlock.m_bbInherit);

    // Blocks and items were complete; characters gained groups 3, 27, 24 and 21, unset for a
    // new stage palette entry and set for placed ones.
    EXPECT_EQ(FlagsAt(11, {2}), opt.DefInheritCheck[SIT_STAGE][LIST_BLOCK]);
    EXPECT_EQ(FlagsAt(13, {12}), opt.DefInheritCheck[SIT_STAGE][LIST_ITEM]);
    EXPECT_EQ(cFlagVector(37, 0), opt.DefInheritCheck[SIT_STAGE][LIST_CHARA]);
    EXPECT_EQ(cFlagVector(37, 1), opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_CHARA]);
    EXPECT_EQ((std::vector<int>{0, 3, 21, 25, 29, 36}), SetFlagIndices(opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_CHARA]));
    EXPECT_EQ(FlagsAt(11, {10}), opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_BLOCK]);
}

TEST_F(PrjOptions, Version60KeepsTheVectorsItLacks)
{
    // No "コモン→配置" kinds or vectors yet: they keep what they held, then the upgrades widen
    // them with the rest.
    cBytes b;
    b.I32(60).I32(8).I32(0);
    for (int n : {1, 1, 1, 0, 2, 2, 1}) b.I32(n);
    b.I32(4).I32(1).I32(1).I32(1).Str("old.exe");
    Flags(b, cFlagVector(10, 0));
    Flags(b, cFlagVector(32, 0));
    Flags(b, cFlagVector(12, 0));
    Flags(b, cFlagVector(10, 1));
    Flags(b, cFlagVector(32, 1));
    Flags(b, cFlagVector(12, 1));
    const std::string strPath = m_Dir / "PrjOption.dat";
    ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));

    cPrjOption opt;
    opt.m_nDefInheritKind[SIT_COMMON_PLACE][LIST_CHARA] = 0;
    opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK] = FlagsAt(11, {10});
    ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(0, opt.m_nDefInheritKind[SIT_COMMON_PLACE][LIST_CHARA]);
    EXPECT_EQ(0, opt.m_nDefInheritKind[SIT_STAGE_PLACE][LIST_BLOCK]);
    EXPECT_EQ(2, opt.m_nDefInheritKind[SIT_STAGE_PLACE][LIST_CHARA]);
    EXPECT_EQ(1, opt.m_nAutoFindGame);
    // The group inserted at 5 pushed the last one out.
    EXPECT_EQ(FlagsAt(11, {5}), opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK]);
    EXPECT_EQ(cFlagVector(11, 0), opt.DefInheritCheck[SIT_STAGE][LIST_BLOCK]);
    EXPECT_EQ(cFlagVector(11, 1), opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_BLOCK]);
    EXPECT_EQ(cFlagVector(37, 1), opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_CHARA]);
    EXPECT_EQ(cFlagVector(13, 0), opt.DefInheritCheck[SIT_STAGE][LIST_ITEM]);
    EXPECT_EQ(cFlagVector(13, 1), opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_ITEM]);
}

TEST_F(PrjOptions, TheCharacterInsertionAt24IsFor200AndBelow)
{
    struct sCase {
        int nVersion, nCount;
        std::vector<int> vOut;
    };
    const sCase aCases[] = {{200, 35, {21, 25, 36}}, {201, 36, {21, 36}}};
    for (const sCase& c : aCases) {
        SCOPED_TRACE(c.nVersion);
        cBytes b;
        b.I32(c.nVersion).I32(11);
        for (int n : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 1}) b.I32(n);
        b.I32(1).Str("");
        b.Raw(EncodeAt(DefaultEntry<cEdBlock>(), c.nVersion));
        b.Raw(EncodeAt(DefaultEntry<cEdChara>(), c.nVersion));
        b.Raw(EncodeAt(DefaultEntry<cEdItem>(), c.nVersion));
        for (int s = 0; s < 3; s++) {
            Flags(b, cFlagVector(11, 0));
            Flags(b, s == 2 ? FlagsAt(c.nCount, {c.nCount - 1}) : cFlagVector((size_t)c.nCount, 0));
            Flags(b, cFlagVector(13, 0));
        }
        const std::string strPath = m_Dir / "PrjOption.dat";
        ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));
        cPrjOption opt;
        ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
        EXPECT_EQ(c.vOut, SetFlagIndices(opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_CHARA]));
        EXPECT_EQ(cFlagVector(37, 0), opt.DefInheritCheck[SIT_STAGE][LIST_CHARA]);
        EXPECT_EQ(1, opt.m_nOldStageFile);
        EXPECT_EQ(1, opt.m_DefChara.m_sGraphicNo);
    }
}

TEST_F(PrjOptions, StartupBackupRule)
{
    struct sCase {
        int nOn, nHours, nLast;
        unsigned nNow;
        bool bDue;
        int nLastOut;
    };
    const sCase aCases[] = {
        {1, 2, 1000, 1100, false, 1000},
        {1, 2, 1000, 1119, false, 1000},
        {1, 2, 1000, 1120, true, 1120},
        {1, 2, 1000, 500, true, 500},  // the system was started again since
        {1, 0, 1000, 1000, true, 1000},
        {0, 0, 1000, 500, false, 1000},
        {1, 999, 0, 59939, false, 0},
        {1, 999, 0, 59940, true, 59940},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nHours << " " << c.nLast << " " << c.nNow);
        cPrjOption opt;
        opt.m_nBackupOnStart = c.nOn;
        opt.m_nBackupHours = c.nHours;
        opt.m_nLastBackup = c.nLast;
        EXPECT_EQ(c.bDue, opt.IsBackupDue(c.nNow));
        EXPECT_EQ(c.bDue, opt.TakeStartupBackupTurn(c.nNow));
        EXPECT_EQ(c.nLastOut, opt.m_nLastBackup);
    }
}

// The project options: a fresh file's layout, files of older versions, the start-up backup.
#include "model/system/WndPlaceRecord.h"
#include "tests/model/PaletteTestUtil.h"

namespace {

class PrjOptions : public ModelState {
protected:
    // Scratch directory; m_Dir / "name" gives a file path inside it.
    cTempDir m_Dir;
};

// A flag vector's file form: a 32-bit count, then one byte per flag.
cBytes& Flags(cBytes& b, const cFlagVector& v)
{
    b.I32((long long)v.size());
    for (unsigned char c : v) b.I8(c);
    return b;
}

// The opposite of FlagsAt: every flag set except at the listed indices, which must be below
// nCount.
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
    // Graphic number 1 is the one field the options' default entries hold differently from a
    // default-constructed entry.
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
    // Version 980, followed by a count of 14 32-bit fields.
    b.I32(980).I32(14);
    for (int n : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 2, 1, 0, 0}) b.I32(n);
    // A 32-bit 1 and an empty string, written before the three default entries.
    b.I32(1).Str("");
    b.Raw(Enc(DefaultEntry<cEdBlock>())).Raw(Enc(DefaultEntry<cEdChara>())).Raw(Enc(DefaultEntry<cEdItem>()));
    // The stage set: all zeros for blocks (11), characters (37) and items (13).
    Flags(b, cFlagVector(11, 0));
    Flags(b, cFlagVector(37, 0));
    Flags(b, cFlagVector(13, 0));
    // The two placed sets (common place, then stage place): all set except the listed groups.
    for (int i = 0; i < 2; i++) {
        Flags(b, AllBut(11, {1}));
        Flags(b, AllBut(37, {4, 5, 33, 35}));
        Flags(b, AllBut(13, {1}));
    }
    EXPECT_EQ(b.Get(), ReadFileBytes(strPath));

    cPrjOption back;
    back.m_nBackupHours = 9;
    ASSERT_EQ(1, back.LoadFromFile(strPath.c_str()));
    // The 9 set before loading is replaced by the file's 0, so the backup hours are read from the
    // file.
    EXPECT_EQ(0, back.m_nBackupHours);
    EXPECT_EQ(1, back.m_DefChara.m_sGraphicNo);
    // Re-encoding the loaded record after the version gives the file byte for byte, so Enc and the
    // saved layout agree.
    EXPECT_EQ(b.Get(), cBytes().I32(980).Raw(Enc(back)).Get());
}

TEST_F(PrjOptions, TheDefaultEntriesInheritNothingAfterAnyRead)
{
    const std::string strPath = m_Dir / "PrjOption.dat";
    cPrjOption opt;
    // Set before saving, but they must come back cleared after loading.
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
    // Version 100 with 11 integers, the first a placeholder (77).
    b.I32(100).I32(11).I32(77);
    for (int n : {1, 0, 1, 0, 0, 0, 0, 2, 2, 0}) b.I32(n);
    b.I32(4).Str("a").Str("b").Str("c").Str("game.exe");
    // Eleven records: a count of 5, five values and a trailing 0. They are read and discarded.
    for (int i = 0; i < 11; i++) b.I32(5).I32(1).I32(2).I32(3).I32(4).I32(5).I32(0);
    // Three sets of block/character/item vectors at their version-100 lengths (11, 33, 13): stage,
    // common place, stage place.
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
    // Preset values show what loading leaves alone and what it resets.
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
    // The load forces the old stage-file mode to 0, overwriting the preset 2.
    EXPECT_EQ(0, opt.m_nOldStageFile) << "not stored before 142: 0";
    EXPECT_EQ("before", opt.m_DefBlock.m_strName) << "no default entries before 120";
    // The name survives, but the inheritance flags are still cleared.
    EXPECT_EQ(cFlagVector(11, 0), opt.m_DefBlock.m_bbInherit);

    // Blocks and items were complete; characters gained groups 3, 27, 24 and 21, unset for a
    // new stage palette entry and set for placed ones.
    EXPECT_EQ(FlagsAt(11, {2}), opt.DefInheritCheck[SIT_STAGE][LIST_BLOCK]);
    EXPECT_EQ(FlagsAt(13, {12}), opt.DefInheritCheck[SIT_STAGE][LIST_ITEM]);
    // 33 zeros widen to 37, with the new groups unset for a new stage entry.
    EXPECT_EQ(cFlagVector(37, 0), opt.DefInheritCheck[SIT_STAGE][LIST_CHARA]);
    EXPECT_EQ(cFlagVector(37, 1), opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_CHARA]);
    // The two set flags were 0 and 32. Four groups are inserted below 32, so that flag ends at 36,
    // and the four new groups are set.
    EXPECT_EQ((std::vector<int>{0, 3, 21, 25, 29, 36}), SetFlagIndices(opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_CHARA]));
    EXPECT_EQ(FlagsAt(11, {10}), opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_BLOCK]);
}

TEST_F(PrjOptions, Version60KeepsTheVectorsItLacks)
{
    // No "コモン→配置" kinds or vectors yet: they keep what they held, then the upgrades widen
    // them with the rest.
    cBytes b;
    // Version 60 with 8 integers, the first 0.
    b.I32(60).I32(8).I32(0);
    for (int n : {1, 1, 1, 0, 2, 2, 1}) b.I32(n);
    b.I32(4).I32(1).I32(1).I32(1).Str("old.exe");
    // Only two sets, stage and stage place, at their older lengths 10, 32 and 12.
    Flags(b, cFlagVector(10, 0));
    Flags(b, cFlagVector(32, 0));
    Flags(b, cFlagVector(12, 0));
    Flags(b, cFlagVector(10, 1));
    Flags(b, cFlagVector(32, 1));
    Flags(b, cFlagVector(12, 1));
    const std::string strPath = m_Dir / "PrjOption.dat";
    ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));

    cPrjOption opt;
    // Preset common-place values: the file has none for them, so they must survive the load.
    opt.m_nDefInheritKind[SIT_COMMON_PLACE][LIST_CHARA] = 0;
    opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK] = FlagsAt(11, {10});
    ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(0, opt.m_nDefInheritKind[SIT_COMMON_PLACE][LIST_CHARA]);
    EXPECT_EQ(0, opt.m_nDefInheritKind[SIT_STAGE_PLACE][LIST_BLOCK]);
    EXPECT_EQ(2, opt.m_nDefInheritKind[SIT_STAGE_PLACE][LIST_CHARA]);
    EXPECT_EQ(1, opt.m_nAutoFindGame);
    // The group inserted at 5 pushed the last one out.
    EXPECT_EQ(FlagsAt(11, {5}), opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK]);
    // Ten zeros widen to 11 unset, and ten ones widen to 11 set, following the stage/placed rule.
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
    // Version 200 stores 35 character groups and 201 stores 36. With the insertion at 24 and then
    // at 21 applied, flag 34 at version 200 goes to 35 and then 36, giving {21, 25, 36}; at
    // version 201, 35 goes only to 36.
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
            // Only the stage-place character vector (s == 2) has a flag set, its last one.
            Flags(b, s == 2 ? FlagsAt(c.nCount, {c.nCount - 1}) : cFlagVector((size_t)c.nCount, 0));
            Flags(b, cFlagVector(13, 0));
        }
        const std::string strPath = m_Dir / "PrjOption.dat";
        ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));
        cPrjOption opt;
        ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
        EXPECT_EQ(c.vOut, SetFlagIndices(opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_CHARA]));
        EXPECT_EQ(cFlagVector(37, 0), opt.DefInheritCheck[SIT_STAGE][LIST_CHARA]);
        // The eleventh integer, 1, is the old stage-file mode, which is stored from version 142.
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
        // Take must agree with IsBackupDue called just before it, so the query leaves the stamp as
        // it was. Take records now only when the backup is due.
        EXPECT_EQ(c.bDue, opt.IsBackupDue(c.nNow));
        EXPECT_EQ(c.bDue, opt.TakeStartupBackupTurn(c.nNow));
        EXPECT_EQ(c.nLastOut, opt.m_nLastBackup);
    }
}

TEST_F(PrjOptions, Version87InsertsBlockGroup5)
{
    // Placeholders, the kinds and the path; eleven window places of five values; the nine
    // vectors of the time (blocks 10, characters 33, items 12).
    cBytes b;
    // Version 87: 11 integers with placeholder 0, four strings and eleven window records, as in
    // the version 100 file.
    b.I32(87).I32(11).I32(0);
    for (int n : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1}) b.I32(n);
    b.I32(4).Str("").Str("").Str("").Str("");
    for (int i = 0; i < 11; i++) b.I32(5).I32(1).I32(2).I32(3).I32(4).I32(5).I32(0);
    for (int s = 0; s < 3; s++) {
        // Ten block flags with 4, 5 and 9 set. The upgrade moves 5 to 9 up one place, making 6 and
        // 10, and inserts group 5, which is unset for stage and set for placed entries.
        Flags(b, FlagsAt(10, {4, 5, 9}));
        Flags(b, cFlagVector(33, 0));
        Flags(b, cFlagVector(12, 0));
    }
    const std::string strPath = m_Dir / "PrjOption.dat";
    ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));
    cPrjOption opt;
    ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
    // 5..9 moved up one place; the new group 5 is unset for a new entry, set for placed ones.
    EXPECT_EQ((std::vector<int>{4, 6, 10}), SetFlagIndices(opt.DefInheritCheck[SIT_STAGE][LIST_BLOCK]));
    EXPECT_EQ((std::vector<int>{4, 5, 6, 10}), SetFlagIndices(opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK]));
    EXPECT_EQ((std::vector<int>{4, 5, 6, 10}), SetFlagIndices(opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_BLOCK]));
    for (int s = 0; s < 3; s++) {
        EXPECT_EQ(37u, opt.DefInheritCheck[s][LIST_CHARA].size());
        EXPECT_EQ(13u, opt.DefInheritCheck[s][LIST_ITEM].size());
        // Character and item vectors are widened too, and item flag 7 follows the same rule: 0 for
        // stage, 1 for placed entries.
        EXPECT_EQ(s == 0 ? 0 : 1, opt.DefInheritCheck[s][LIST_ITEM][7]);
    }
}

TEST_F(PrjOptions, OldFileModeAndBackupFieldsByVersion)
{
    struct sCase {
        int nVersion;
        int nOldMode, bBackup, nHours, nStamp;
    };
    // Fields are version, expected old-file mode, backup on, hours and stamp.
    const sCase aCases[] = {{141, 0, 1, 0, 0}, {142, 1, 1, 0, 0}, {916, 1, 1, 0, 0}, {917, 1, 0, 12, 345}};
    for (const sCase& c : aCases) {
        SCOPED_TRACE(c.nVersion);
        cBytes b;
        // The old-file mode is stored after 141 and the three backup fields from 917, so at 917
        // the count is 14, as in a fresh file.
        const bool bOldMode = c.nVersion > 141, bBackup = c.nVersion >= 917;
        b.I32(c.nVersion).I32(10 + (bOldMode ? 1 : 0) + (bBackup ? 3 : 0));
        for (int n : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1}) b.I32(n);
        if (bOldMode) b.I32(1);
        // Backup off, 12 hours, stamp 345. Before 917 the defaults (on, 0, 0) stay.
        if (bBackup) b.I32(0).I32(12).I32(345);
        b.I32(1).Str("");
        b.Raw(EncodeAt(DefaultEntry<cEdBlock>(), c.nVersion));
        b.Raw(EncodeAt(DefaultEntry<cEdChara>(), c.nVersion));
        b.Raw(EncodeAt(DefaultEntry<cEdItem>(), c.nVersion));
        for (int s = 0; s < 3; s++) {
            Flags(b, cFlagVector(11, 0));
            Flags(b, cFlagVector(37, 0));
            Flags(b, cFlagVector(13, 0));
        }
        const std::string strPath = m_Dir / "PrjOption.dat";
        ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));
        cPrjOption opt;
        // 2 is overwritten by 0 at 141 and by the file's 1 from 142.
        opt.m_nOldStageFile = 2;
        ASSERT_EQ(1, opt.LoadFromFile(strPath.c_str()));
        EXPECT_EQ(c.nOldMode, opt.m_nOldStageFile);
        EXPECT_EQ(c.bBackup, opt.m_nBackupOnStart);
        EXPECT_EQ(c.nHours, opt.m_nBackupHours);
        EXPECT_EQ(c.nStamp, opt.m_nLastBackup);
    }
}

TEST_F(PrjOptions, FlagVectorsOfAnotherLengthAreMadeExact)
{
    // A current file whose vectors were cut or padded: every reader binds exactly one flag per
    // group, so the record holds 11, 37 and 13 whatever the file said.
    cPrjOption opt;
    // Twelve flags are cut to 11, three are padded with zeros to 37, and fourteen are cut to 13.
    opt.DefInheritCheck[SIT_STAGE][LIST_BLOCK] = cFlagVector(12, 1);
    opt.DefInheritCheck[SIT_COMMON_PLACE][LIST_CHARA] = cFlagVector(3, 1);
    opt.DefInheritCheck[SIT_STAGE_PLACE][LIST_ITEM] = cFlagVector(14, 0);
    const std::string strPath = m_Dir / "PrjOption.dat";
    ASSERT_EQ(1, opt.SaveToFile(strPath.c_str()));
    cPrjOption back;
    ASSERT_EQ(1, back.LoadFromFile(strPath.c_str()));
    for (int s = 0; s < 3; s++)
        for (int t = 0; t < 3; t++) EXPECT_EQ((size_t)InheritFlagCount(t), back.DefInheritCheck[s][t].size());
    EXPECT_EQ(cFlagVector(11, 1), back.DefInheritCheck[SIT_STAGE][LIST_BLOCK]);
    EXPECT_EQ(FlagsAt(37, {0, 1, 2}), back.DefInheritCheck[SIT_COMMON_PLACE][LIST_CHARA]);
    EXPECT_EQ(cFlagVector(13, 0), back.DefInheritCheck[SIT_STAGE_PLACE][LIST_ITEM]);

    // Written again, the file is the current layout byte for byte.
    const std::string strAgain = m_Dir / "Again.dat";
    ASSERT_EQ(1, back.SaveToFile(strAgain.c_str()));
    cPrjOption third;
    ASSERT_EQ(1, third.LoadFromFile(strAgain.c_str()));
    const std::string strThird = m_Dir / "Third.dat";
    ASSERT_EQ(1, third.SaveToFile(strThird.c_str()));
    // The second save of a reloaded record equals the first, so the layout is stable after one
    // round trip.
    EXPECT_EQ(ReadFileBytes(strAgain), ReadFileBytes(strThird));
}

TEST_F(PrjOptions, WindowPlacesByVersionAndOnScreen)
{
    struct sCase {
        int nVersion;
        std::vector<int> vInts;
        int bValid, x, y, bShown;
    };
    // The full-screen size is the upper bound for a stored position.
    const int cx = GetSystemMetrics(SM_CXFULLSCREEN), cy = GetSystemMetrics(SM_CYFULLSCREEN);
    // Before 72 there is no valid flag, so the place reads as invalid and the shown flag defaults
    // to 1. From 122 the shown flag is stored. Negative coordinates clamp to 0, and 100000 clamps
    // to the screen size.
    const sCase aCases[] = {
        {71, {10, 20, 30, 40}, 0, 10, 20, 1},
        {72, {1, 10, 20, 30, 40}, 1, 10, 20, 1},
        {121, {1, -5, 20, 30, 40}, 1, 0, 20, 1},
        {122, {1, 100000, -3, 30, 40, 0}, 1, cx, 0, 0},
        {980, {1, 10, 100000, 30, 40, 1}, 1, 10, cy, 1},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(c.nVersion);
        cBytes b;
        b.I32(c.nVersion).I32((long long)c.vInts.size());
        for (int n : c.vInts) b.I32(n);
        // Trailing 0 after the integers.
        b.I32(0);
        const std::string strPath = m_Dir / "Place.dat";
        ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));
        cWndPlaceRecord place;
        ASSERT_EQ(1, place.LoadFromFile(strPath.c_str()));
        EXPECT_EQ(c.bValid, place.m_bValid);
        EXPECT_EQ(c.x, place.m_nX);
        EXPECT_EQ(c.y, place.m_nY);
        // Width and height are not clamped.
        EXPECT_EQ(30, place.m_nWidth);
        EXPECT_EQ(40, place.m_nHeight);
        EXPECT_EQ(c.bShown, place.m_bShown);
    }
}

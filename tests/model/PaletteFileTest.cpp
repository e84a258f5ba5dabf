// The common palette file and the stage palette files: layouts, normalisation, import and
// export.
#include "model/flow/CmdKinds.h"
#include "tests/model/PaletteTestUtil.h"
#include <cstring>

namespace {

int s_nImportPasses = 0;
void CountImportPass() { s_nImportPasses++; }

class PaletteFiles : public ModelState {
protected:
    void SetUp() override
    {
        ModelState::SetUp();
        m_Stage.ResetLists();
        SetStagePalette(&m_Stage, CountImportPass);
        s_nImportPasses = 0;
    }
    cTempDir m_Dir;
    cPaletteLists m_Stage;
};

// A palette with something in every list: a character with a flow of commands, an item with
// its effects, an appearance condition.
void FillPalette(cPaletteLists& p)
{
    p.m_vBlock.resize(3);
    p.m_vBlock[1].m_sGraphicNo = 4;
    p.m_vBlock[1].m_strName = "岩";
    p.m_vBlock[2].m_sGraphicNo = 5;
    p.m_vBlock[2].m_vAppearCond.resize(1);
    p.m_vBlock[2].m_vAppearCond[0].m_cKind = COND_STAGE_VAR;
    p.m_vChara.resize(2);
    p.m_vChara[1].m_sGraphicNo = 7;
    p.m_vChara[1].m_vFlow.resize(1);
    p.m_vChara[1].m_vFlow[0].m_cTiming = 2;
    p.m_vChara[1].m_vFlow[0].m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::Jump, {1, 2, 3, 4, 5}));
    cEdCmd move = MakeCmd(CMDSET_FLOW, FlowCmd::LineMove);
    move.NewMove();
    p.m_vChara[1].m_vFlow[0].m_vCmd.push_back(move);
    p.m_vItem.resize(3);
    p.m_vItem[2].m_sGraphicNo = 9;
    p.m_vItem[2].m_vCmd.push_back(MakeCmd(CMDSET_ITEM, FlowCmd::Sound - ItemCmd::FLOW_KIND_OFFSET, {1}));
}

template <class T>
void ExpectSameList(std::vector<T>& a, std::vector<T>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_TRUE(a[i] == b[i]) << "entry " << i;
        EXPECT_EQ(a[i].m_sGraphicNo, b[i].m_sGraphicNo) << "entry " << i;
    }
}

void ExpectSamePalette(cPaletteLists& a, cPaletteLists& b)
{
    ExpectSameList(a.m_vBlock, b.m_vBlock);
    ExpectSameList(a.m_vChara, b.m_vChara);
    ExpectSameList(a.m_vItem, b.m_vItem);
}

} // namespace

TEST_F(PaletteFiles, AFreshCommonPaletteHoldsTwoEntriesOfEachKind)
{
    const std::string strPath = m_Dir / "CommonPalette.cpltk";
    cEdPalette palette;
    ASSERT_EQ(1, palette.SaveToFile(strPath.c_str()));
    cBytes b;
    b.I32(980).I32(0).I32(0);
    b.I32(2).Raw(Enc(cEdBlock())).Raw(Enc(g_PrjOption.m_DefBlock));
    b.I32(2).Raw(Enc(cEdChara())).Raw(Enc(g_PrjOption.m_DefChara));
    b.I32(2).Raw(Enc(cEdItem())).Raw(Enc(g_PrjOption.m_DefItem));
    EXPECT_EQ(b.Get(), ReadFileBytes(strPath));
    EXPECT_EQ(1, g_PrjOption.m_DefChara.m_sGraphicNo);
}

TEST_F(PaletteFiles, AListOfOneEntryGainsTheProjectDefault)
{
    const std::string strPath = m_Dir / "CommonPalette.cpltk";
    cEdBlock stored;
    stored.m_sGraphicNo = 5;
    stored.m_strName = "stored";
    g_PrjOption.m_DefBlock.m_strName = "project default";
    ASSERT_TRUE(WriteFileBytes(strPath, cBytes().I32(980).I32(0).I32(0).I32(1).Raw(Enc(stored)).I32(0).I32(0).Get()));
    ASSERT_EQ(1, g_CommonPalette.LoadFromFile(strPath.c_str()));
    ASSERT_EQ(2u, g_CommonPalette.m_vBlock.size());
    EXPECT_EQ(0, g_CommonPalette.m_vBlock[0].m_sGraphicNo) << "entry 0 is the empty entry";
    EXPECT_EQ("", g_CommonPalette.m_vBlock[0].m_strName);
    EXPECT_EQ("project default", g_CommonPalette.m_vBlock[1].m_strName);
    EXPECT_EQ(1, g_CommonPalette.m_vBlock[1].m_sGraphicNo);
    EXPECT_EQ(2u, g_CommonPalette.m_vChara.size());
    EXPECT_EQ(2u, g_CommonPalette.m_vItem.size());
}

TEST_F(PaletteFiles, CommonEntriesInheritWhileReadAndNeverAfter)
{
    const std::string strPath = m_Dir / "CommonPalette.cpltk";
    std::vector<cEdBlock>& v = g_CommonPalette.m_vBlock;
    v.resize(6);
    for (int i = 1; i < 6; i++) v[i].m_sGraphicNo = (short)(i * 11);
    v[3].m_strName = "three";
    v[3].m_cInheritKind = INHERIT_COMMON;
    v[3].m_sInheritNo = 5;
    v[3].m_bbInherit = FlagsAt(11, {0});
    v[5].m_strName = "five";
    v[5].m_cInheritKind = INHERIT_COMMON;
    v[5].m_sInheritNo = 3;
    v[5].m_bbInherit = FlagsAt(11, {2});
    ASSERT_EQ(1, g_CommonPalette.SaveToFile(strPath.c_str()));

    g_CommonPalette.SetDefault();
    ASSERT_EQ(1, g_CommonPalette.LoadFromFile(strPath.c_str()));
    ASSERT_EQ(6u, v.size());
    // Entry 3 took the name of entry 5 before entry 5 was read; entry 5 the graphic of entry 3
    // as read.
    EXPECT_EQ("", v[3].m_strName);
    EXPECT_EQ(33, v[5].m_sGraphicNo);
    EXPECT_EQ("five", v[5].m_strName);
    for (const cEdBlock& e : v) EXPECT_EQ(cFlagVector(11, 0), e.m_bbInherit);
    EXPECT_EQ(INHERIT_COMMON, v[5].m_cInheritKind);
}

TEST_F(PaletteFiles, CommonPaletteRoundTrip)
{
    const std::string strPath = m_Dir / "CommonPalette.cpltk";
    FillPalette(g_CommonPalette);
    ASSERT_EQ(1, g_CommonPalette.SaveToFile(strPath.c_str()));
    const std::vector<unsigned char> vFirst = ReadFileBytes(strPath);
    cPaletteLists saved = g_CommonPalette;

    g_CommonPalette.SetDefault();
    ASSERT_EQ(1, g_CommonPalette.LoadFromFile(strPath.c_str()));
    ExpectSamePalette(saved, g_CommonPalette);
    ASSERT_EQ(1, g_CommonPalette.SaveToFile(strPath.c_str()));
    EXPECT_EQ(vFirst, ReadFileBytes(strPath));

    // A file cut short is refused and leaves the palette as it was.
    std::vector<unsigned char> vCut(vFirst.begin(), vFirst.begin() + (long)vFirst.size() / 2);
    ASSERT_TRUE(WriteFileBytes(strPath, vCut));
    EXPECT_EQ(0, g_CommonPalette.LoadFromFile(strPath.c_str()));
    ExpectSamePalette(saved, g_CommonPalette);
}

TEST_F(PaletteFiles, StagePaletteExportAndImport)
{
    const std::string strPath = m_Dir / "stage.pltk";
    FillPalette(m_Stage);
    ASSERT_EQ(1, SaveStagePalette(strPath.c_str()));
    const std::vector<unsigned char> v = ReadFileBytes(strPath);
    // The version, then the block list at once: no base part.
    cBytes head;
    head.I32(980).I32(3).Raw(Enc(m_Stage.m_vBlock[0]));
    ASSERT_GT(v.size(), head.Get().size());
    EXPECT_EQ(head.Get(), std::vector<unsigned char>(v.begin(), v.begin() + (long)head.Get().size()));

    cPaletteLists exported = m_Stage;
    m_Stage.ResetLists();
    ASSERT_EQ(1, LoadStagePalette(strPath.c_str(), 0));
    ExpectSamePalette(exported, m_Stage);
    EXPECT_EQ(1, s_nImportPasses) << "the placed cells are brought up to date";
    ASSERT_EQ(1, SaveStagePalette(strPath.c_str()));
    EXPECT_EQ(v, ReadFileBytes(strPath));
}

TEST_F(PaletteFiles, ImportedEntriesInheritFromTheImportedPalette)
{
    const std::string strPath = m_Dir / "stage.pltk";
    m_Stage.m_vChara.resize(3);
    m_Stage.m_vChara[1].m_sGraphicNo = 1;
    m_Stage.m_vChara[1].m_strName = "imported parent";
    m_Stage.m_vChara[2].m_sGraphicNo = 2;
    m_Stage.m_vChara[2].m_cInheritKind = INHERIT_STAGE;
    m_Stage.m_vChara[2].m_sInheritNo = 1;
    m_Stage.m_vChara[2].m_bbInherit = FlagsAt(37, {0});
    ASSERT_EQ(1, SaveStagePalette(strPath.c_str()));

    m_Stage.m_vChara[1].m_strName = "old parent";
    ASSERT_EQ(1, LoadStagePalette(strPath.c_str(), 0));
    EXPECT_EQ("imported parent", m_Stage.m_vChara[2].m_strName);
    EXPECT_EQ(INHERIT_STAGE, m_Stage.m_vChara[2].m_cInheritKind);
}

TEST_F(PaletteFiles, ImportStripsCarriageReturnsWhenAsked)
{
    const std::string strPath = m_Dir / "stage.pltk";
    m_Stage.m_vItem.resize(2);
    m_Stage.m_vItem[1].m_sGraphicNo = 1;
    m_Stage.m_vItem[1].m_strName = "a\r\nb";
    ASSERT_EQ(1, SaveStagePalette(strPath.c_str()));
    ASSERT_EQ(1, LoadStagePalette(strPath.c_str(), 0));
    EXPECT_EQ("a\r\nb", m_Stage.m_vItem[1].m_strName);
    ASSERT_EQ(1, LoadStagePalette(strPath.c_str(), 1));
    EXPECT_EQ("a\nb", m_Stage.m_vItem[1].m_strName);
}

namespace {
// A stage palette file of nBytes: no blocks, one character whose flows hold commands whose
// flows hold commands, nDepth levels of flows, each count the largest the bytes after it
// could hold at 8 bytes an element; zeros after the deepest count.
std::vector<unsigned char> NestedCountsAtTheBound(size_t nBytes, int nDepth)
{
    cBytes b;
    b.I32(980).I32(0);                     // version, no blocks
    b.I32(1).I32(0).I32(0);                // one character: no value fields, no strings
    b.I16(0).I16(0).I32(-1).I32(0).I32(0); // cell, carried item, flags, conditions
    std::vector<size_t> vCounts;
    for (int d = 0; d < nDepth; d++) {
        vCounts.push_back(b.Get().size());
        b.I32(0);                          // flows: patched below
        b.I32(0).I32(0).I32(0).I32(0);     // flow: fields, strings, conditions, key conditions
        vCounts.push_back(b.Get().size());
        b.I32(0);                          // commands: patched below
        b.I32(0).I32(0).I32(0).I32(0).I32(0);  // command: fields, strings, move, shot, list
    }
    vCounts.push_back(b.Get().size());
    b.I32(0);                              // the deepest flows
    std::vector<unsigned char> v = b.Get();
    v.resize(nBytes, 0);
    for (size_t at : vCounts) {
        const uint32_t n = (uint32_t)((nBytes - at - 4) / 8);
        memcpy(&v[at], &n, 4);
    }
    return v;
}
} // namespace

TEST_F(PaletteFiles, AFailedImportLeavesThePaletteAndSaysSo)
{
    const std::string strPath = m_Dir / "stage.pltk";
    FillPalette(m_Stage);
    ASSERT_EQ(1, SaveStagePalette(strPath.c_str()));
    const std::vector<unsigned char> v = ReadFileBytes(strPath);
    m_Stage.m_vBlock[1].m_strName = "open stage";
    cPaletteLists before = m_Stage;

    // Cut short: the first lists were read whole before the damage showed.
    ASSERT_TRUE(WriteFileBytes(strPath, std::vector<unsigned char>(v.begin(), v.end() - 30)));
    EXPECT_EQ(0, LoadStagePalette(strPath.c_str(), 0));
    ExpectSamePalette(before, m_Stage);
    EXPECT_EQ("open stage", m_Stage.m_vBlock[1].m_strName);

    // An impossible count.
    std::vector<unsigned char> vBad = v;
    vBad[4] = 0xFF;
    vBad[5] = 0xFF;
    ASSERT_TRUE(WriteFileBytes(strPath, vBad));
    EXPECT_EQ(0, LoadStagePalette(strPath.c_str(), 0));
    ExpectSamePalette(before, m_Stage);

    // Flows and commands nested 30 deep, every count as large as the bytes after it allow,
    // in 4 MB: the counts are backed by no entries, and reading them builds what was read.
    ASSERT_TRUE(WriteFileBytes(strPath, NestedCountsAtTheBound(4 << 20, 30)));
    EXPECT_EQ(0, LoadStagePalette(strPath.c_str(), 0));
    ExpectSamePalette(before, m_Stage);
    EXPECT_EQ(0, g_bFatal);
    EXPECT_LT(PeakCommittedBytes(), HOSTILE_FILE_MEMORY_BOUND);

    EXPECT_EQ(0, LoadStagePalette((m_Dir / "missing.pltk").c_str(), 0));
    std::vector<unsigned char> vNewer = v;
    vNewer[0] = 981 & 0xFF;
    vNewer[1] = 981 >> 8;
    ASSERT_TRUE(WriteFileBytes(strPath, vNewer));
    EXPECT_EQ(0, LoadStagePalette(strPath.c_str(), 0));
    EXPECT_EQ(1, g_bNewerFile);
    ExpectSamePalette(before, m_Stage);
    EXPECT_EQ(0, s_nImportPasses);
}

TEST_F(PaletteFiles, NothingIsExportedWhileTheFatalFlagIsSet)
{
    const std::string strPath = m_Dir / "stage.pltk";
    g_bFatal = 1;
    EXPECT_EQ(0, SaveStagePalette(strPath.c_str()));
    EXPECT_FALSE(FileExistsT(strPath));
    g_bFatal = 0;
}

TEST_F(PaletteFiles, ValidateAllAndTheSecondPass)
{
    FillPalette(g_CommonPalette);
    g_CommonPalette.m_vBlock[2].m_cGetItemSrc = 1;
    g_CommonPalette.m_vBlock[2].m_sGetItemNo = 7;
    g_CommonPalette.m_vChara[1].m_cControl = 0;
    g_CommonPalette.m_vChara[1].m_cCloneNum = 3;
    g_CommonPalette.ValidateAll(0);
    EXPECT_EQ(0, g_CommonPalette.m_vChara[1].m_cCloneNum);
    EXPECT_EQ(7, g_CommonPalette.m_vBlock[2].m_sGetItemNo);
    g_CommonPalette.ValidateAll(1);
    EXPECT_EQ(0, g_CommonPalette.m_vBlock[2].m_sGetItemNo);
    EXPECT_EQ(0, g_CommonPalette.m_vBlock[2].m_cGetItemSrc);
}

TEST_F(PaletteFiles, ApplyingTheInheritanceOfTheWholePalette)
{
    // Entry 1 follows entry 2, which follows entry 3: one pass hands entry 1 the name entry 2
    // had; the second pass the name it took.
    std::vector<cEdItem>& v = g_CommonPalette.m_vItem;
    v.resize(4);
    v[1].m_cInheritKind = INHERIT_COMMON;
    v[1].m_sInheritNo = 2;
    v[1].m_bbInherit = FlagsAt(13, {0});
    v[2].m_strName = "two";
    v[2].m_cInheritKind = INHERIT_COMMON;
    v[2].m_sInheritNo = 3;
    v[2].m_bbInherit = FlagsAt(13, {0});
    v[3].m_strName = "three";
    g_CommonPalette.ApplyInheritanceAll(0);
    EXPECT_EQ("two", v[1].m_strName);
    EXPECT_EQ("three", v[2].m_strName);
    v[2].m_strName = "two";
    g_CommonPalette.ApplyInheritanceAll(1);
    EXPECT_EQ("three", v[1].m_strName);
}

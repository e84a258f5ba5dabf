#include "UndoFixture.h"

namespace {
class UndoHistoryTest : public UndoFixture {
protected:
    // Runs a script over the block layer: 'b' records a snapshot of all three layers and
    // places the next block (graphic 1, 2, ... in cells (0, 0), (1, 0), ...), 'u' undoes,
    // 'r' redoes.
    void Run(const std::string& strScript)
    {
        int nNext = 1;
        for (char c : strScript) {
            if (c == 'b') {
                Snapshot(UNDO_LAYER_ALL);
                g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(nNext - 1, 0), Entry<cEdBlock>(nNext));
                nNext++;
            } else if (c == 'u') {
                Undo();
            } else if (c == 'r') {
                Redo();
            }
        }
    }
};

TEST_F(UndoHistoryTest, SnapshotsWithinTheStagesUndoCount)
{
    struct sCase {
        int nCount;
        const char* pszScript;
        const char* pszBlocks;  // the block layer afterwards
        int nUndo, nRedo;       // the depths afterwards
    } cases[] = {
        // Count 0: undo is off; nothing is recorded, undo and redo change nothing.
        {0, "bbb", "1 2 3", 0, 0},
        {0, "bbbuu", "1 2 3", 0, 0},
        {0, "bbbur", "1 2 3", 0, 0},
        // Count 1: each push replaces the only slot; one undo, then one redo.
        {1, "bb", "1 2", 1, 0},
        {1, "bbu", "1", 0, 1},
        {1, "bbuu", "1", 0, 1},
        {1, "bbur", "1 2", 1, 0},
        {1, "bburr", "1 2", 1, 0},
        // Count 3.
        {3, "bbb", "1 2 3", 3, 0},
        {3, "bbbuuu", "-", 0, 3},
        {3, "bbbuuur", "1", 1, 2},
        {3, "bbbuuurrr", "1 2 3", 3, 0},
        // A full stack drops the oldest snapshot: five changes, three of them undoable.
        {3, "bbbbb", "1 2 3 4 5", 3, 0},
        {3, "bbbbbuuuu", "1 2", 0, 3},
        {3, "bbbbbuuurrrr", "1 2 3 4 5", 3, 0},
        // A change after an undo empties the redo side.
        {3, "bbbuub", "1 4", 2, 0},
        {3, "bbbuubr", "1 4", 2, 0},
        {3, "bbbuubuu", "-", 0, 2},
    };
    for (const sCase& c : cases) {
        g_Stage.Reset();
        Alloc(c.nCount);
        Run(c.pszScript);
        EXPECT_EQ(c.pszBlocks, Layer(g_Stage.m_vCellBlock)) << c.nCount << " " << c.pszScript;
        EXPECT_EQ(c.nUndo, History().UndoDepth()) << c.nCount << " " << c.pszScript;
        EXPECT_EQ(c.nRedo, History().RedoDepth()) << c.nCount << " " << c.pszScript;
        EXPECT_EQ(0, (int)g_bFatal) << c.nCount << " " << c.pszScript;
    }
}

TEST_F(UndoHistoryTest, ACharacterStepRestoresTheCharacterLayerOnly)
{
    Alloc(3);
    const int n = g_Stage.CellIndex(4, 2);
    g_Stage.m_vCellBlock.Set(n, Entry<cEdBlock>(5));
    g_Stage.m_vCellChara.Set(n, Entry<cEdChara>(6));
    g_Stage.m_vCellItem.Set(n, Entry<cEdItem>(7));
    Snapshot(UNDO_LAYER_CHARA);
    g_Stage.m_vCellBlock.Set(n, Entry<cEdBlock>(15));
    g_Stage.m_vCellChara.Set(n, Entry<cEdChara>(16));
    g_Stage.m_vCellChara.Set(g_Stage.CellIndex(0, 0), Entry<cEdChara>(26));
    g_Stage.m_vCellItem.Erase((size_t)n);
    Undo();
    EXPECT_EQ("15", Layer(g_Stage.m_vCellBlock));
    EXPECT_EQ("6", Layer(g_Stage.m_vCellChara));
    EXPECT_EQ("-", Layer(g_Stage.m_vCellItem));
    // Redo gives back the characters as they were before the undo, the rest untouched.
    Redo();
    EXPECT_EQ("15", Layer(g_Stage.m_vCellBlock));
    EXPECT_EQ("26 16", Layer(g_Stage.m_vCellChara));
    EXPECT_EQ("-", Layer(g_Stage.m_vCellItem));
}

TEST_F(UndoHistoryTest, RestoredCellsTakeTheirInheritedFieldsFromThePalettesAsTheyAreNow)
{
    Alloc(1);
    g_CommonPalette.m_vBlock.resize(2);
    g_CommonPalette.m_vBlock[1].m_sGraphicNo = 3;
    g_CommonPalette.m_vBlock[1].m_strName = "old name";
    cEdBlock cell = Entry<cEdBlock>(3);
    cell.m_cInheritKind = INHERIT_COMMON;
    cell.m_sInheritNo = 1;
    SetAllFlags(cell.m_bbInherit, 0);
    cell.m_bbInherit[0] = 1;  // the name follows the parent
    cell.ApplyInheritance();
    const int n = g_Stage.CellIndex(2, 1);
    g_Stage.m_vCellBlock.Set(n, cell);
    ASSERT_EQ("old name", g_Stage.m_vCellBlock[(size_t)n].m_strName);
    Snapshot(UNDO_LAYER_BLOCK);
    g_Stage.m_vCellBlock.Erase((size_t)n);
    g_CommonPalette.m_vBlock[1].m_strName = "new name";
    Undo();
    ASSERT_EQ("3", Layer(g_Stage.m_vCellBlock));
    EXPECT_EQ("new name", g_Stage.m_vCellBlock[(size_t)n].m_strName);
}

TEST_F(UndoHistoryTest, AnUndoThatBringsBackTwoPlayersKeepsTheLastInRowOrder)
{
    Alloc(2);
    cEdChara player = Entry<cEdChara>(9);
    player.m_cControl = 0;
    cEdChara other = player;
    other.m_sGraphicNo = 8;
    g_Stage.m_vCellChara.Set(g_Stage.CellIndex(5, 3), player);
    g_Stage.m_vCellChara.Set(g_Stage.CellIndex(1, 7), other);
    Snapshot(UNDO_LAYER_CHARA);
    g_Stage.m_vCellChara.AssignEmpty(g_Stage.m_vCellChara.size());
    Undo();
    int x, y;
    ASSERT_TRUE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(1, x);
    EXPECT_EQ(7, y);
    EXPECT_EQ("8", Layer(g_Stage.m_vCellChara));
}

TEST_F(UndoHistoryTest, SnapshotBytesFollowThePitch)
{
    EXPECT_EQ(1116000ull, cUndoHistory::SnapshotBytes(20, 15));
    EXPECT_EQ(1116000ull, cUndoHistory::SnapshotBytes(32, 15));
    EXPECT_EQ(2325ull, cUndoHistory::SnapshotBytes(1, 1));
    // The largest stage times the largest count does not wrap.
    EXPECT_EQ(512ull * 512 * 2325 * 19, cUndoHistory::SnapshotBytes(512, 512) * 19);
}

unsigned long long s_nFreeMemory = 0;
unsigned long long InjectedMemory() { return s_nFreeMemory; }

TEST_F(UndoHistoryTest, LowFreeMemoryLowersTheCountIntoTheStage)
{
    cUndoHistory::SetFreeMemoryQuery(InjectedMemory);
    const unsigned long long S = cUndoHistory::SnapshotBytes(g_Stage.m_nPitch, g_Stage.m_nHeight);
    struct sCase {
        unsigned long long nFree;
        int nAsked, nKept;
    } cases[] = {
        {S + 2 * S * 3, 3, 3},      // exactly enough
        {S + 2 * S * 3 - 1, 3, 2},  // one byte short
        {S * 4, 5, 1},
        {S, 3, 0},
        {S - 1, 3, 0},              // below one snapshot
        {0, 9, 0},
    };
    for (const sCase& c : cases) {
        s_nFreeMemory = c.nFree;
        g_Stage.Reset();
        Alloc(c.nAsked);
        EXPECT_EQ(c.nKept, g_Stage.m_nUndoCount) << c.nFree;
        // The lowered count is what works: that many steps can be undone.
        std::string strScript(10, 'b');
        g_Stage.m_vCellBlock.AssignEmpty(g_Stage.m_vCellBlock.size());
        for (int i = 0; i < 10; i++) {
            Snapshot(UNDO_LAYER_ALL);
            g_Stage.m_vCellBlock.Set(i, Entry<cEdBlock>(i + 1));
        }
        EXPECT_EQ(c.nKept, History().UndoDepth()) << c.nFree;
    }
    // The lowered count is a field of the stage, saved with it.
    s_nFreeMemory = S * 4;
    g_Stage.Reset();
    Alloc(5);
    cEdStage copy;
    ASSERT_EQ(1, g_Stage.SaveToFile("undo.stgk_980"));
    ASSERT_EQ(1, copy.LoadFromFile("undo.stgk_980"));
    EXPECT_EQ(1, copy.m_nUndoCount);
}

// Cleared stacks (a stage being opened, a test play launched whose start failed) stay cleared
// until the next allocation: pushes, undos and redos do nothing and touch no missing slot.
TEST_F(UndoHistoryTest, ClearedStacksDoNothingUntilTheNextAlloc)
{
    Alloc(3);
    g_Stage.m_vCellBlock.Set(0, Entry<cEdBlock>(1));
    Snapshot(UNDO_LAYER_ALL);
    g_Stage.m_vCellBlock.Set(1, Entry<cEdBlock>(2));
    History().Clear();
    ASSERT_EQ(0, g_bTestPlayRunning);
    Snapshot(UNDO_LAYER_ALL);
    Snapshot(UNDO_LAYER_CHARA);
    Undo();
    Redo();
    EXPECT_EQ("1 2", Layer(g_Stage.m_vCellBlock));
    EXPECT_EQ(0, History().UndoDepth());
    EXPECT_EQ(0, History().RedoDepth());
    EXPECT_EQ(0, (int)g_bFatal);
    // A stage whose count was raised without a new allocation is treated the same way.
    Alloc(1);
    g_Stage.m_nUndoCount = 4;
    Snapshot(UNDO_LAYER_ALL);
    EXPECT_EQ(0, History().UndoDepth());
    EXPECT_EQ(0, (int)g_bFatal);
    // The next allocation brings undo back.
    Alloc(2);
    Snapshot(UNDO_LAYER_ALL);
    g_Stage.m_vCellBlock.Erase(1);
    Undo();
    EXPECT_EQ("1 2", Layer(g_Stage.m_vCellBlock));
}

TEST_F(UndoHistoryTest, NoSnapshotWhileATestPlayRuns)
{
    Alloc(3);
    g_bTestPlayRunning = 1;
    Snapshot(UNDO_LAYER_ALL);
    EXPECT_EQ(0, History().UndoDepth());
    g_bTestPlayRunning = 0;
    Snapshot(UNDO_LAYER_ALL);
    EXPECT_EQ(1, History().UndoDepth());
}
}

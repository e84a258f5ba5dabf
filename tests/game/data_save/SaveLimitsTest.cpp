// Save files at the limits of their lists, and reads that run out of memory: what the player
// cannot read is refused whole, the record it was read for stays as it was and the slot list
// shows the slot unused; what it can read loads.
#include "tests/game/data_save/AllocFailure.h"
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/PlayGlobals.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace {

const size_t FILE_BYTES = 8u << 20;

std::string SlotPath(int nSlot)
{
    char sz[MAX_PATH];
    MakeSaveFileName(sz, nSlot);
    return sz;
}

// The lists of a save file that hold records, in file order.
enum eList { LIST_STOCK, LIST_RESULTS, LIST_WORLDS };

// The smallest stored element of a list: no values and no strings in every record part; a
// stock character adds its character's cell, item cell and empty flag, condition and flow lists.
std::vector<unsigned char> SmallestElement(eList nList)
{
    cBytes b;
    b.I32(0).I32(0);
    if (nList == LIST_STOCK) b.I32(0).I32(0).I16(0).I16(0).I32(0).I32(0).I32(0).I32(0);
    return b.Get();
}

// How the chosen list's count stands to the elements its file holds.
enum eStated { STATED_LARGEST, STATED_ONE_MORE, STATED_EXACT };

// A save file of about 8 MB: the session's record part, time and stock marks, then the lists
// in order, the chosen one holding as many of its smallest elements as fit (nHeld), the others
// empty. With STATED_EXACT the world flags and both variable lists follow; otherwise the file
// ends after the elements.
std::vector<unsigned char> LongSave(eList nList, eStated nStated, size_t& nHeld)
{
    cSaveData s;
    s.m_nScore = 777;
    cRecFile* fp = cRecFile::CreateMemory();
    fp->WriteInt32(DATA_VERSION);
    s.cEdRecord::WriteFields(fp);
    fp->Write(&s.m_stSaved, sizeof(s.m_stSaved));
    WriteIntVector(s.m_vStockMark, fp);
    cBytes b;
    b.Raw(std::vector<unsigned char>(fp->Bytes().begin(), fp->Bytes().end()));
    delete fp;

    const bool bWhole = nStated == STATED_EXACT;
    const std::vector<unsigned char> vElement = SmallestElement(nList);
    const size_t nBefore = b.Get().size() + 4 * 3;  // the three list counts
    nHeld = (FILE_BYTES - nBefore - (bWhole ? 4 * 3 : 0)) / vElement.size();
    for (int n = LIST_STOCK; n <= LIST_WORLDS; n++) {
        if (n != nList) {
            b.I32(0);
            continue;
        }
        b.I32(nStated == STATED_LARGEST ? 0x7FFFFFFF : (long long)nHeld + (nStated == STATED_ONE_MORE ? 1 : 0));
        std::vector<unsigned char> vAll;
        vAll.reserve(nHeld * vElement.size());
        for (size_t i = 0; i < nHeld; i++) vAll.insert(vAll.end(), vElement.begin(), vElement.end());
        b.Raw(vAll);
    }
    if (bWhole) b.I32(0).I32(0).I32(0);
    return b.Get();
}

size_t ListSize(const cSaveData& s, eList nList)
{
    return nList == LIST_STOCK ? s.m_vStockChara.size()
                               : nList == LIST_RESULTS ? s.m_vStageResult.size() : s.m_vWorldRecord.size();
}

}  // namespace

class SaveLimits : public cSaveTest {};

// Every list stated at its largest count, one element more than the file holds, or exactly as
// many as it holds: the first two are refused whole, the last loads.
TEST_F(SaveLimits, ListsAtTheirLimits)
{
    struct {
        const char* pszName;
        eList nList;
    } lists[] = {{"stock characters", LIST_STOCK}, {"stage results", LIST_RESULTS}, {"world records", LIST_WORLDS}};
    for (auto& l : lists) {
        for (eStated nStated : {STATED_LARGEST, STATED_ONE_MORE, STATED_EXACT}) {
            size_t nHeld = 0;
            const std::vector<unsigned char> v = LongSave(l.nList, nStated, nHeld);
            SCOPED_TRACE(std::string(l.pszName) + ", " + std::to_string(nHeld) + " held, count " +
                         (nStated == STATED_LARGEST ? "largest" : nStated == STATED_ONE_MORE ? "one more" : "exact"));
            ASSERT_GE(v.size(), FILE_BYTES - 64);
            ASSERT_TRUE(WriteFileBytes(SlotPath(0), v));
            ASSERT_TRUE(WriteFileBytes("user_data\\challenge\\Challenge.dat", v));

            const bool bLoads = nStated == STATED_EXACT;
            std::vector<cSaveSlot> vSlots(SAVE_SLOT_COUNT);
            ScanSaveSlots(vSlots);
            EXPECT_EQ(bLoads ? 1 : 0, vSlots[0].m_bUsed);

            cSaveData live;
            live.m_nScore = 5;
            live.m_strRankName = "ZZZ";
            cSaveData before = live;
            EXPECT_EQ(bLoads ? 1 : 0, live.LoadFromSlot(0));
            if (!bLoads) {
                EXPECT_EQ(1, CompareRecords(live, before));
                EXPECT_EQ(1u, live.m_vStockChara.size());
                EXPECT_TRUE(live.m_vStageResult.empty());
                continue;
            }
            EXPECT_EQ(777, live.m_nScore);
            // The world records follow the project's challenge worlds whatever the file held.
            EXPECT_EQ(l.nList == LIST_WORLDS ? 40u : nHeld, ListSize(live, l.nList));
            cSaveData challenge;
            EXPECT_EQ(1, challenge.LoadFromPath());
            EXPECT_EQ(777, challenge.m_nScore);
        }
    }
}

// A save that asks for more memory than there is (its ranking name of 2 MB, with every
// allocation of 1 MB refused) is damaged for the slot list and the continue choice; so is any
// save when not even the record to read it into can be made.
TEST_F(SaveLimits, ReadsThatRunOutOfMemoryAreRefused)
{
    cSaveData s;
    s.m_nScore = 10;
    ASSERT_EQ(1, s.Capture(0));
    ASSERT_EQ(1, s.SaveToFile("user_data\\challenge\\Challenge.dat"));
    s.m_strRankName.assign(2u << 20, 'N');
    ASSERT_EQ(1, s.Capture(1));

    struct {
        const char* pszName;
        size_t nFailFrom;
        bool bSmallLoads;
    } cases[] = {{"a 2 MB name", 1u << 20, true}, {"no memory for the record", 1024, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<cSaveSlot> vSlots(SAVE_SLOT_COUNT);
        vSlots[1].m_bUsed = 1;
        cSaveData live;
        live.m_nScore = 5;
        int nSlot1 = -1, nChallenge = -1, nSlot0 = -1, nRefused = 0;
        {
            cAllocFailure fail(c.nFailFrom);
            ScanSaveSlots(vSlots);
            nSlot1 = live.LoadFromSlot(1);
            nChallenge = c.bSmallLoads ? -1 : live.LoadFromPath();
            nSlot0 = c.bSmallLoads ? -1 : live.LoadFromSlot(0);
            nRefused = fail.Refused();
        }
        EXPECT_GT(nRefused, 0);
        EXPECT_EQ(c.bSmallLoads ? 1 : 0, vSlots[0].m_bUsed);
        EXPECT_EQ(0, vSlots[1].m_bUsed);
        EXPECT_EQ(0, nSlot1);
        if (!c.bSmallLoads) {
            EXPECT_EQ(0, nChallenge);
            EXPECT_EQ(0, nSlot0);
        }
        EXPECT_EQ(5, live.m_nScore);
        EXPECT_EQ("aaa", live.m_strRankName);
    }
    // With memory again both load.
    cSaveData live;
    EXPECT_EQ(1, live.LoadFromSlot(1));
    EXPECT_EQ(2u << 20, live.m_strRankName.size());
    EXPECT_EQ(1, live.LoadFromPath());
    EXPECT_EQ(10, live.m_nScore);
}

// Loading a stage on the worker thread, the recovery of damaged files from data\work\, and
// the failures that leave the open stage and the program as they were.
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "model/stage/StageFile.h"
#include "model/stage/StageLoad.h"
#include "tests/model/stage/StageTestUtil.h"

namespace {

const char* const STAGE = "data\\stgk\\field.stgk_980";
const char* const WORK_COPY = "data\\work\\field.stgk_980";

class StageLoad : public StageFolderTest {
protected:
    // A whole stage file whose block at (2, 3) carries the name.
    std::vector<unsigned char> StageBytes(const std::string& strName)
    {
        cEdStage stage;
        stage.m_strName = strName;
        stage.m_vCellBlock[(size_t)stage.CellIndex(2, 3)] = Block(4, strName);
        const std::string strPath = m_Dir / "make.stgk";
        // The stage is saved to a scratch file, read back as bytes, and the scratch file deleted,
        // so only the returned bytes remain.
        stage.SaveToFile(strPath.c_str());
        std::vector<unsigned char> v = ReadFileBytes(strPath);
        DeleteFileA(strPath.c_str());
        return v;
    }
    // The open stage holds unsaved work.
    void OpenSomething()
    {
        g_Stage.m_strName = "open work";
        // Cell 7 is checked both ways later: a refused load keeps it, and a successful load leaves
        // the empty entry there.
        g_Stage.m_vCellBlock[7] = Block(2, "open work");
    }
    void ExpectOpenStageKept()
    {
        EXPECT_EQ("open work", g_Stage.m_strName);
        EXPECT_EQ("open work", g_Stage.m_vCellBlock[7].m_strName);
    }
    std::string RecoveryText(const char* pszPath)
    {
        return std::string("破損ファイル ") + pszPath +
               " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…";
    }
};

// Removes what is in this thread's queue; true when a WM_QUIT with the code was among it.
bool TakeQuit(WPARAM nCode)
{
    // The queue is emptied completely, so no leftover message reaches the next test; the quit is
    // recognised by its exit code.
    bool bQuit = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == WM_QUIT && msg.wParam == nCode) bQuit = true;
    return bQuit;
}

unsigned __stdcall FailCheckedAccess(void*)
{
    std::vector<int> v(3);
    // Index 7 of a three-element vector is past its end, so VecAt's check fails, here on the
    // worker thread that Start runs it on.
    VecAt(v, 7) = 1;
    return 0;
}

} // namespace

TEST_F(StageLoad, ReadsOnTheWorkerWhileTheMessagesAreDropped)
{
    ASSERT_TRUE(WriteFileBytes(STAGE, StageBytes("loaded")));
    OpenSomething();
    cCloseCounter wnd;
    // One message for a window and one for the thread are queued before the load; both must be
    // gone afterwards.
    PostMessageA(wnd.Wnd(), WM_APP + 3, 0, 0);
    PostThreadMessageA(GetCurrentThreadId(), WM_APP + 4, 0, 0);
    cBoxCapture boxes;
    // Second argument 0: the named file is loaded as it is, without the search for a newer version
    // that FindsTheNewestVersionOrNothing uses.
    ASSERT_EQ(1, LoadStageInThread(STAGE, 0));
    EXPECT_EQ("loaded", g_Stage.m_strName);
    EXPECT_EQ("loaded", g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(2, 3)].m_strName);
    EXPECT_TRUE(g_Stage.m_vCellBlock[7].IsEmptyEntry()) << "nothing of the stage before stays";
    EXPECT_EQ(STAGE, g_Stage.m_strFile);
    EXPECT_EQ(1, g_Stage.m_bLoaded);
    EXPECT_TRUE(boxes.Boxes().empty());
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "the messages that arrived were dropped";
    // The worker's handle is cleared once the load has waited for it to end.
    EXPECT_EQ(nullptr, thStageLoad.m_hThread);
}

TEST_F(StageLoad, AWindowWaitingForItsPaintDoesNotHoldTheLoadUp)
{
    ASSERT_TRUE(WriteFileBytes(STAGE, StageBytes("loaded")));
    // Shown and not painted yet, as the wait box is when the load begins.
    HWND hWait = CreateWindowExA(0, "STATIC", "wait", WS_POPUP | WS_VISIBLE, 0, 0, 120, 40, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hWait != nullptr);
    // InvalidateRect marks the whole window for painting, so the window still has an update region
    // when the load starts.
    InvalidateRect(hWait, nullptr, TRUE);
    PostMessageA(hWait, WM_APP + 5, 0, 0);
    cBoxCapture boxes;
    EXPECT_EQ(1, LoadStageInThread(STAGE, 0));
    EXPECT_EQ("loaded", g_Stage.m_strName);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_APP + 5, WM_APP + 5, PM_REMOVE)) << "the posted message was dropped";
    // The load dropped the posted message but did not validate the window, so its update region
    // remains.
    EXPECT_TRUE(GetUpdateRect(hWait, nullptr, FALSE)) << "the window is painted by the loop after the load";
    DestroyWindow(hWait);
}

TEST_F(StageLoad, CellsFollowTheirOwnStagePaletteNotTheOpenOne)
{
    cEdStage stage;
    // Normalize gives the palette lists an entry 1 for the cell to follow.
    stage.Normalize();
    stage.m_Palette.m_vBlock[1] = Block(5, "file parent");
    cEdBlock cell = Block(6, "cell");
    cell.m_cInheritKind = INHERIT_STAGE;
    cell.m_sInheritNo = 1;
    cell.m_bbInherit.assign(BLOCK_INHERIT_COUNT, 0);
    cell.m_bbInherit[0] = 1;
    stage.m_vCellBlock[9] = cell;
    ASSERT_EQ(1, stage.SaveToFile(STAGE));
    // The open stage has a different entry 1; after the load the cell must carry the file's parent
    // name, not this one.
    g_Stage.Normalize();
    g_Stage.m_Palette.m_vBlock[1] = Block(5, "open parent");
    ASSERT_EQ(1, LoadStageInThread(STAGE, 0));
    EXPECT_EQ("file parent", g_Stage.m_vCellBlock[9].m_strName);
    // The open stage's palette is the stage palette again, now holding the file's lists.
    EXPECT_EQ(&g_Stage.m_Palette, &StagePalette());
    EXPECT_EQ("file parent", StagePalette().m_vBlock[1].m_strName);
}

TEST_F(StageLoad, AQuitDuringTheLoadAbandonsItAndStillQuits)
{
    ASSERT_TRUE(WriteFileBytes(STAGE, StageBytes("never")));
    OpenSomething();
    cBoxCapture boxes;
    // The quit with code 7 is already in the queue when the load begins.
    PostQuitMessage(7);
    EXPECT_EQ(0, LoadStageInThread(STAGE, 0));
    ExpectOpenStageKept();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(nullptr, thStageLoad.m_hThread) << "the worker has ended";
    EXPECT_TRUE(TakeQuit(7)) << "the quit reaches the caller's loop";
    // StagePalette() is g_Stage's palette again even though the load was abandoned.
    EXPECT_EQ(&g_Stage.m_Palette, &StagePalette());
}

TEST_F(StageLoad, AFailedLoadKeepsTheOpenStageAndTheProgram)
{
    cCloseCounter main(true);
    std::vector<unsigned char> vNewer = StageBytes("newer");
    vNewer[0] = 0xD5;  // version 981
    vNewer[1] = 0x03;
    sStageFile old;
    old.nVersion = 172;
    const std::vector<unsigned char> vOld = old.Bytes();
    // The cases are a newer version, the first 600 bytes of an old-version file, and a path that
    // is never written because its byte list is empty.
    const struct {
        const char* pszPath;
        std::vector<unsigned char> v;
    } cases[] = {
        {"data\\stgk\\newer.stgk_981", vNewer},
        {"data\\stgk\\cut.stgk_172", std::vector<unsigned char>(vOld.begin(), vOld.begin() + 600)},
        {"data\\stgk\\missing.stgk_980", {}},
    };
    for (const auto& c : cases) {
        // Version 172 has no end mark: the damage is found by the read.
        if (!c.v.empty()) {
            ASSERT_TRUE(WriteFileBytes(c.pszPath, c.v));
        }
        OpenSomething();
        cBoxCapture boxes;
        EXPECT_EQ(0, LoadStageInThread(c.pszPath, 0)) << c.pszPath;
        ExpectOpenStageKept();
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.pszPath;
        EXPECT_EQ(std::string("ステージファイル ") + c.pszPath + " の読み込みに失敗しました！", boxes.Boxes()[0].strText);
        EXPECT_EQ(0, g_bFatal);
        // No WM_CLOSE reached the main window: a failed load is reported, not treated as fatal.
        EXPECT_EQ(0, main.Closes());
    }
}

TEST_F(StageLoad, FindsTheNewestVersionOrNothing)
{
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\field.stgk_975", StageBytes("older")));
    cBoxCapture boxes;
    // Second argument 1 looks for the newest version of the named stage; with no file of that name
    // at any version, it returns 0 and shows no box.
    EXPECT_EQ(0, LoadStageInThread("data\\stgk\\nothing.stgk_975", 1));
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\field.stgk_980", StageBytes("newest")));
    // With field at 975 and at 980 on disk, a request for 975 loads 980 and records that file as
    // the stage's path.
    ASSERT_EQ(1, LoadStageInThread("data\\stgk\\field.stgk_975", 1));
    EXPECT_EQ("newest", g_Stage.m_strName);
    EXPECT_EQ("data\\stgk\\field.stgk_980", g_Stage.m_strFile);
    EXPECT_EQ(1, g_Stage.m_bFindNewest);
}

TEST_F(StageLoad, ACheckedAccessFailureOnTheLoaderThreadIsPostedAndSurvivesTheWait)
{
    cCloseCounter main(true);
    ASSERT_TRUE(WriteFileBytes(STAGE, StageBytes("after the failure")));
    OpenSomething();
    // Start runs FailCheckedAccess on the loader thread in place of a load; WaitEnd returns once
    // it has ended.
    ASSERT_EQ(1, thStageLoad.Start(FailCheckedAccess, nullptr));
    thStageLoad.WaitEnd();
    // The failure sets g_bFatal while the main window still exists.
    EXPECT_EQ(1, g_bFatal);
    EXPECT_TRUE(IsWindow(main.Wnd())) << "no window is destroyed from the worker";
    // The next load drops the posted WM_CLOSE with the other messages, then posts it again;
    // nothing of the file is taken while the program closes.
    EXPECT_EQ(0, LoadStageInThread(STAGE, 0));
    ExpectOpenStageKept();
    EXPECT_EQ(1, main.Closes());
}

TEST_F(StageLoad, AWholeFileIsNotRecovered)
{
    const std::vector<unsigned char> v = StageBytes("whole");
    // The file ends in the end mark, so the check finds it whole.
    ASSERT_EQ((std::vector<unsigned char>{0x15, 0xCD, 0x5B, 0x07}), std::vector<unsigned char>(v.end() - 4, v.end()));
    ASSERT_TRUE(WriteFileBytes(STAGE, v));
    ASSERT_TRUE(WriteFileBytes(WORK_COPY, StageBytes("copy")));
    cBoxCapture boxes;
    ASSERT_EQ(1, LoadStageInThread(STAGE, 0));
    EXPECT_EQ("whole", g_Stage.m_strName);
    EXPECT_TRUE(boxes.Boxes().empty());
    // When the stage file is whole, the work copy is neither read nor removed.
    EXPECT_TRUE(FileExistsT(WORK_COPY));
}

TEST_F(StageLoad, ACutFileIsReplacedByItsWorkCopy)
{
    const std::vector<unsigned char> v = StageBytes("cut");
    // Cutting 100 bytes removes the end mark along with part of the body.
    ASSERT_TRUE(WriteFileBytes(STAGE, std::vector<unsigned char>(v.begin(), v.end() - 100)));
    const std::vector<unsigned char> vCopy = StageBytes("previous save");
    ASSERT_TRUE(WriteFileBytes(WORK_COPY, vCopy));
    cBoxCapture boxes;
    ASSERT_EQ(1, LoadStageInThread(STAGE, 0));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(RecoveryText(STAGE), boxes.Boxes()[0].strText);
    EXPECT_EQ("ファイルの復旧", boxes.Boxes()[0].strCaption);
    EXPECT_EQ((UINT)MB_OK, boxes.Boxes()[0].uType);
    EXPECT_EQ("previous save", g_Stage.m_strName) << "the load read the copy";
    // The copy's bytes replace the damaged file on disk, and the copy itself is removed.
    EXPECT_EQ(vCopy, ReadFileBytes(STAGE));
    EXPECT_FALSE(FileExistsT(WORK_COPY));
}

TEST_F(StageLoad, WithoutAWholeCopyTheDamagedFileStaysAndIsReported)
{
    const std::vector<unsigned char> v = StageBytes("cut");
    const std::vector<unsigned char> vCut(v.begin(), v.end() - 100);
    for (bool bCopy : {false, true}) {
        ASSERT_TRUE(WriteFileBytes(STAGE, vCut));
        DeleteFileA(WORK_COPY);
        if (bCopy) {
            // A copy cut by 50 bytes has lost its end mark too, so it is no more whole than the
            // file and is not used.
            ASSERT_TRUE(WriteFileBytes(WORK_COPY, std::vector<unsigned char>(v.begin(), v.end() - 50)));
        }
        OpenSomething();
        cBoxCapture boxes;
        EXPECT_EQ(0, LoadStageInThread(STAGE, 0));
        ExpectOpenStageKept();
        EXPECT_EQ(vCut, ReadFileBytes(STAGE)) << "the damaged file is kept";
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(std::string("ステージファイル ") + STAGE + " が破損しています！", boxes.Boxes()[0].strText);
        EXPECT_EQ(0, g_bFatal);
    }
}

TEST_F(StageLoad, TheEndMarkIsCheckedFromVersion174)
{
    cBoxCapture boxes;
    sStageFile f;
    f.bEndMark = false;
    f.strName = "no mark";
    f.nVersion = 173;
    ASSERT_TRUE(WriteFileBytes(STAGE, f.Bytes()));
    // 173 is below 174, so CheckStageEndMark reports 1 even without the mark.
    EXPECT_EQ(1, CheckStageEndMark(STAGE)) << "173 is not checked";
    ASSERT_EQ(1, LoadStageInThread(STAGE, 0)) << "and is read as it is";
    EXPECT_EQ("no mark", g_Stage.m_strName);
    EXPECT_TRUE(boxes.Boxes().empty());

    f.nVersion = 174;
    ASSERT_TRUE(WriteFileBytes(STAGE, f.Bytes()));
    EXPECT_EQ(0, CheckStageEndMark(STAGE));
    // For a version-174 file without its mark and with no work copy, RecoverBrokenFile returns 0
    // and shows the one box counted below.
    EXPECT_EQ(0, RecoverBrokenFile(STAGE));
    EXPECT_EQ(1u, boxes.Boxes().size());
    f.bEndMark = true;
    ASSERT_TRUE(WriteFileBytes(STAGE, f.Bytes()));
    EXPECT_EQ(1, CheckStageEndMark(STAGE));

    // -1 from the check marks a file that cannot be opened; RecoverBrokenFile lets it through with
    // 1 and no box.
    EXPECT_EQ(-1, CheckStageEndMark("data\\stgk\\none.stgk_980"));
    EXPECT_EQ(1, RecoverBrokenFile("data\\stgk\\none.stgk_980")) << "a missing file is the read's to refuse";
    EXPECT_EQ(1u, boxes.Boxes().size());
}

// The largest stage the editor makes, with nothing placed, opens without storage for its
// cells: three grids of 512 x 512 empty cells cost a pointer a cell (a full record each took
// well over 100 MB).
TEST_F(StageLoad, TheLargestEmptyStageOpensWithinAFewMegabytes)
{
    {
        cEdStage stage;
        ASSERT_EQ(1, stage.SetSize(STAGE_MAX_SIZE, STAGE_MAX_SIZE, 0, 0));
        ASSERT_EQ(1, stage.SaveToFile(STAGE));
    }
    // Committed memory is measured around the load only; the stage was saved and destroyed inside
    // the block above.
    const sCommitted before = CommittedMemory();
    ASSERT_EQ(1, LoadStageInThread(STAGE, 0));
    const sCommitted after = CommittedMemory();
    EXPECT_EQ(STAGE_MAX_SIZE, g_Stage.m_nWidth);
    EXPECT_EQ((size_t)STAGE_MAX_SIZE * STAGE_MAX_SIZE, g_Stage.m_vCellChara.size());
    // HeldCount is 0 across the three grids: empty cells hold no entry of their own, though each
    // grid still spans the full size. The growth limit 24LL << 20 is 24 MB.
    EXPECT_EQ(0u, g_Stage.m_vCellBlock.HeldCount() + g_Stage.m_vCellChara.HeldCount() + g_Stage.m_vCellItem.HeldCount());
    EXPECT_LT((long long)after.nNow - (long long)before.nNow, 24LL << 20);
}

// Loading the stage to play: the read on the loader thread while the calling thread services
// its messages, the newest version of a name, the refusals (damaged file, no player, missing
// or newer file) and the quit that arrives during a load.
#include "common/log/Log.h"
#include "common/record/RecordFile.h"
#include "tests/game/data_stage/PlayStageUtil.h"
#include <process.h>

namespace {

// These are two versions of one stage name; with the newest flag set, a load asked for the 975
// file reads the 980 one.
const char* const STAGE_975 = "data\\stgk\\field.stgk_975";
const char* const STAGE_980 = "data\\stgk\\field.stgk_980";
// The damaged-file and no-player tests write their own bytes under these names.
const char* const DAMAGED = "data\\stgk\\cut.stgk_980";
const char* const NO_PLAYER = "data\\stgk\\enemies.stgk_980";

class StageLoading : public PlayStageFolder {
protected:
    // The working stage holds an earlier stage that a failed load must leave alone.
    void LoadEarlier()
    {
        cEdStage s = MakePlayStage("earlier");
        ASSERT_TRUE(WritePlayStage("data\\stgk\\earlier.stgk_980", s));
        // This load runs straight from the test thread without the newest flag, and it fills
        // g_StageStart and g_PlayerChara as well.
        ASSERT_EQ(1, LoadStageFile("data\\stgk\\earlier.stgk_980", 0, &g_StageStart, &g_PlayerChara));
    }
    void ExpectEarlierKept()
    {
        EXPECT_EQ("earlier", g_Stage.m_strName);
        // MakePlayStage places three characters and one block, so 4 means all of the earlier
        // stage's placements are still there.
        EXPECT_EQ(4u, g_Stage.m_vCellChara.size() + g_Stage.m_vCellBlock.size());
        EXPECT_EQ("earlier", g_StageStart.m_strName);
        EXPECT_EQ("hero", g_PlayerChara.m_strName);
    }
};

// A thread with its own message queue and a window, as the game thread has, that loads a stage
// while messages for its window wait in its queue.
struct sLoaderThread {
    // The name and the newest flag are passed unchanged to LoadStageFile on the loader thread.
    std::string strName;
    int bNewest;
    // This stays -1 until the thread stores the load's result.
    int nResult = -1;
    // CountingProc raises this once for each WM_APP + 1 dispatched to the window.
    int nDispatched = 0;
    // The window is message-only and is created on the loader thread, so messages posted to it
    // wait in that thread's queue and only that thread can dispatch them.
    HWND hWnd = nullptr;
};

LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_APP + 1) {
        // The job pointer comes from GWLP_USERDATA, which LoadOnThread sets right after creating
        // the window. Messages arriving earlier are not WM_APP + 1, so they fall through to
        // DefWindowProcA.
        ++reinterpret_cast<sLoaderThread*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA))->nDispatched;
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The three messages are queued before LoadStageFile is called, so any dispatch of them has to
// happen inside the load.
unsigned __stdcall LoadOnThread(void* pArg)
{
    sLoaderThread* p = static_cast<sLoaderThread*>(pArg);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "StageLoadingTestWnd";
    RegisterClassA(&wc);
    p->hWnd = CreateWindowA("StageLoadingTestWnd", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(p->hWnd, GWLP_USERDATA, (LONG_PTR)p);
    for (int i = 0; i < 3; i++) PostMessageA(p->hWnd, WM_APP + 1, 0, 0);
    // The count in nDispatched can reach 3 only if LoadStageFile pumps this thread's queue while
    // it waits for its loader.
    p->nResult = LoadStageFile(p->strName.c_str(), p->bNewest, &g_StageStart, &g_PlayerChara);
    DestroyWindow(p->hWnd);
    // The class is unregistered on the same thread that registered it, so a later run can register
    // the name again.
    UnregisterClassA("StageLoadingTestWnd", wc.hInstance);
    return 0;
}

// This thread waits without pumping, so only the load's own message handling can dispatch the
// window's messages. The result is -2 when the thread cannot start; otherwise it is the load's
// result.
int LoadFromThread(sLoaderThread& job)
{
    HANDLE h = (HANDLE)_beginthreadex(nullptr, 0, LoadOnThread, &job, 0, nullptr);
    if (!h) return -2;
    WaitForSingleObject(h, INFINITE);
    CloseHandle(h);
    return job.nResult;
}

// A window whose message, dispatched while a load waits, tries to start a second load.
int s_nNestedResult = -1;
LRESULT CALLBACK NestingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_APP + 2) {
        // This runs while the outer load waits. The inner call passes null targets, and its result
        // is kept for the test to check.
        s_nNestedResult = LoadStageFile("data\\stgk\\field.stgk_980", 0, nullptr, nullptr);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// Removes what is in this thread's queue; true when a WM_QUIT with the code was among it.
bool TakeQuit(WPARAM nCode)
{
    // Every message is drained, not just WM_QUIT, so nothing posted during a test stays in the
    // queue for the next one.
    bool bQuit = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == WM_QUIT && msg.wParam == nCode) bQuit = true;
    return bQuit;
}

} // namespace

TEST_F(StageLoading, TheNewestVersionIsReadOnTheLoaderWhileTheCallersMessagesAreDispatched)
{
    cEdStage old = MakePlayStage("version 975");
    cEdStage cur = MakePlayStage("version 980");
    ASSERT_TRUE(WritePlayStage(STAGE_975, old));
    ASSERT_TRUE(WritePlayStage(STAGE_980, cur));
    cBoxCapture boxes;
    // The newest flag is 1 while the name given is the 975 file; the 980 file is the one expected
    // to be read.
    sLoaderThread job{STAGE_975, 1};
    ASSERT_EQ(1, LoadFromThread(job));
    EXPECT_EQ(3, job.nDispatched) << "the caller's window kept getting its messages";
    EXPECT_TRUE(boxes.Boxes().empty());
    // After a successful load, the loader thread's handle is cleared and neither a box nor the
    // fatal flag is left.
    EXPECT_EQ(nullptr, thLoad.m_hThread);
    EXPECT_EQ(0, g_bFatal);

    EXPECT_EQ("version 980", g_Stage.m_strName);
    EXPECT_EQ(STAGE_980, g_Stage.m_strFile);
    EXPECT_EQ(1, g_Stage.m_bLoaded);
    // The placed cells come back as lists in file order, each with its own cell.
    ASSERT_EQ(3u, g_Stage.m_vCellChara.size());
    const char* const apszCharas[] = {"enemy", "hero", "second"};
    for (size_t i = 0; i < 3; i++) EXPECT_EQ(apszCharas[i], g_Stage.m_vCellChara[i].m_strName) << i;
    EXPECT_EQ(5, g_Stage.m_vCellChara[1].m_sCellX);
    EXPECT_EQ(9, g_Stage.m_vCellChara[1].m_sCellY);
    ASSERT_EQ(1u, g_Stage.m_vCellBlock.size());
    EXPECT_EQ("wall", g_Stage.m_vCellBlock[0].m_strName);
    ASSERT_EQ(1u, g_Stage.m_vCellItem.size());
    EXPECT_EQ(2u, g_Stage.m_Palette.m_vChara.size());
    // Index 1 is hero: enemy comes first in file order, and second, the other player, comes after
    // hero.
    EXPECT_EQ(1, FindPlayerEntry(g_Stage)) << "of two players the first in the list plays";

    // The starting settings: every setting, no palette and no cells.
    EXPECT_EQ(1, CompareRecords(g_StageStart, g_Stage));
    EXPECT_EQ("version 980", g_StageStart.m_strName);
    EXPECT_EQ(321, g_StageStart.m_nTimeLimit);
    EXPECT_EQ(std::vector<int>({1, 0, 1, 0, 1}), g_StageStart.m_vRankItem);
    EXPECT_EQ(3, g_StageStart.m_aVanish[VANISH_ITEM].m_nMarginLeft);
    ASSERT_EQ(2u, g_StageStart.m_vBack.size());
    EXPECT_EQ("bmp\\back\\sky.bmp", g_StageStart.m_vBack[1].m_strImage);
    // The variable list holds 1000 entries, and entry 1 is the one MakePlayStage named.
    ASSERT_EQ(1000u, g_StageStart.m_vVarInfo.size());
    EXPECT_EQ("coins", g_StageStart.m_vVarInfo[1].m_strName);
    EXPECT_TRUE(g_StageStart.m_Palette.m_vBlock.empty());
    EXPECT_TRUE(g_StageStart.m_Palette.m_vChara.empty());
    EXPECT_TRUE(g_StageStart.m_Palette.m_vItem.empty());
    EXPECT_TRUE(g_StageStart.m_vCellBlock.empty());
    EXPECT_TRUE(g_StageStart.m_vCellChara.empty());
    EXPECT_TRUE(g_StageStart.m_vCellItem.empty());

    EXPECT_EQ("hero", g_PlayerChara.m_strName);
    ASSERT_EQ(1u, g_PlayerChara.m_vFlow.size());
    EXPECT_EQ("walk", g_PlayerChara.m_vFlow[0].m_strMemo);
}

TEST_F(StageLoading, AMessageDispatchedDuringALoadCannotStartAnother)
{
    cEdStage s = MakePlayStage("outer");
    ASSERT_TRUE(WritePlayStage(STAGE_980, s));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = NestingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "NestedLoadTestWnd";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA("NestedLoadTestWnd", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hWnd);
    s_nNestedResult = -1;
    PostMessageA(hWnd, WM_APP + 2, 0, 0);
    EXPECT_EQ(1, LoadStageFile(STAGE_980, 0, &g_StageStart, &g_PlayerChara));
    // The inner load returns 0 and leaves the outer stage in place. The outer load still returns
    // 1, and its thread is gone afterwards.
    EXPECT_EQ(0, s_nNestedResult);
    EXPECT_EQ("outer", g_Stage.m_strName);
    EXPECT_EQ(nullptr, thLoad.m_hThread);
    DestroyWindow(hWnd);
    UnregisterClassA("NestedLoadTestWnd", wc.hInstance);
}

TEST_F(StageLoading, AnAbsoluteNameIsKeptRelativeToTheProjectFolder)
{
    cEdStage s = MakePlayStage("absolute");
    ASSERT_TRUE(WritePlayStage(STAGE_980, s));
    char szFull[MAX_PATH];
    GetFullPathNameA(STAGE_980, MAX_PATH, szFull, nullptr);
    ASSERT_EQ(1, LoadStageFile(szFull, 0, nullptr, nullptr));
    EXPECT_EQ(std::string(".\\") + STAGE_980, g_Stage.m_strFile);
    EXPECT_EQ("absolute", g_Stage.m_strName);
}

TEST_F(StageLoading, ADamagedFileIsRefusedBeforeTheReadAndClosesTheProgram)
{
    LoadEarlier();
    cEdStage s = MakePlayStage("damaged");
    ASSERT_TRUE(WritePlayStage(STAGE_980, s));
    const std::vector<unsigned char> vWhole = ReadFileBytes(STAGE_980);
    // One damaged copy loses its last byte.
    std::vector<unsigned char> vShort(vWhole.begin(), vWhole.end() - 1);
    std::vector<unsigned char> vMarkOverwritten = vWhole;
    // The other damaged copy flips the second-to-last byte and keeps the length.
    vMarkOverwritten[vWhole.size() - 2] ^= 0xFF;
    // The editor's work copy of the file is whole; the player never uses it to repair the file.
    ASSERT_TRUE(WriteFileBytes("data\\work\\cut.stgk_980", vWhole));
    for (const auto* pBytes : {&vShort, &vMarkOverwritten}) {
        // Each case starts from cleared globals and a fresh close counter, so the fatal flag and
        // the close count belong to that case alone.
        ResetGlobalsForTest();
        cCloseCounter main(true);
        ASSERT_TRUE(WriteFileBytes(DAMAGED, *pBytes));
        cBoxCapture boxes;
        // Both damaged forms are refused with 0, one error box, the fatal flag and one counted
        // close, while the damaged file and the work copy stay as they are.
        EXPECT_EQ(0, LoadStageFile(DAMAGED, 0, &g_StageStart, &g_PlayerChara));
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(std::string("ステージファイル ") + DAMAGED + " が破損しています！", boxes.Boxes()[0].strText);
        EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption);
        EXPECT_EQ(1, g_bFatal);
        EXPECT_EQ(1, main.Closes());
        EXPECT_EQ(DAMAGED, g_Stage.m_strFile) << "the path is kept even when the load fails";
        EXPECT_EQ(*pBytes, ReadFileBytes(DAMAGED)) << "not repaired";
        EXPECT_TRUE(FileExistsT("data\\work\\cut.stgk_980"));
        ExpectEarlierKept();
    }
}

TEST_F(StageLoading, AFileOfVersion173IsReadWithoutTheCheckOfItsEnd)
{
    sStageFile f;
    f.nVersion = 173;
    // This version-173 file is written without its end mark, yet the load succeeds with no box and
    // no fatal flag and takes the character as the player.
    f.bEndMark = false;
    f.vCharas = {{7, EncodeAt(At(Chara(2, 0, "old hero"), 7, 0), 173)}};
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\old.stgk_173", f.Bytes()));
    cBoxCapture boxes;
    ASSERT_EQ(1, LoadStageFile("data\\stgk\\old.stgk_173", 0, &g_StageStart, &g_PlayerChara));
    EXPECT_EQ("old hero", g_PlayerChara.m_strName);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(0, g_bFatal);
}

TEST_F(StageLoading, AStageWithoutAPlayerIsRefusedAndClosesTheProgram)
{
    LoadEarlier();
    cEdStage s = MakePlayStage("no player");
    // The placements are replaced by an enemy and a character of id 0, which leaves the stage with
    // no player placed.
    s.m_vCellChara = {At(Chara(7, 1, "enemy"), 1, 1), At(Chara(0, 0, "empty cell"), 2, 2)};
    ASSERT_TRUE(WritePlayStage(NO_PLAYER, s));
    cCloseCounter main(true);
    cBoxCapture boxes;
    // This refusal is also fatal: one box, g_bFatal set and one close, while the earlier stage
    // stays loaded.
    EXPECT_EQ(0, LoadStageFile(NO_PLAYER, 0, &g_StageStart, &g_PlayerChara));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("主人公が配置されていないのでプレイできません！", boxes.Boxes()[0].strText);
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(1, main.Closes());
    ExpectEarlierKept();
}

TEST_F(StageLoading, AMissingNewerOrCutFileIsReportedWithoutClosing)
{
    LoadEarlier();
    std::vector<unsigned char> vNewer = ReadFileBytes("data\\stgk\\earlier.stgk_980");
    vNewer[0] = 0xD5;  // version 981
    vNewer[1] = 0x03;
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\newer.stgk_981", vNewer));
    // A file of 173 is not checked for its end: cut short, the read itself refuses it.
    sStageFile old;
    old.nVersion = 173;
    old.vCharas = {{0, EncodeAt(At(Chara(2, 0, "old hero"), 0, 0), 173)}};
    std::vector<unsigned char> vCut = old.Bytes();
    vCut.resize(vCut.size() / 2);
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\cut.stgk_173", vCut));
    for (const char* pszPath :
         {"data\\stgk\\missing.stgk_980", "data\\stgk\\newer.stgk_981", "data\\stgk\\cut.stgk_173"}) {
        cBoxCapture boxes;
        // Each of the three fails with one read-failure box but no fatal flag, so nothing closes
        // and the earlier stage stays loaded.
        EXPECT_EQ(0, LoadStageFile(pszPath, 0, &g_StageStart, &g_PlayerChara)) << pszPath;
        ASSERT_EQ(1u, boxes.Boxes().size()) << pszPath;
        EXPECT_EQ(std::string("ステージファイル ") + pszPath + " の読み込みに失敗しました！", boxes.Boxes()[0].strText);
        EXPECT_EQ(0, g_bFatal);
        ExpectEarlierKept();
    }
    // No version of the name at all: nothing said, nothing changed.
    cBoxCapture boxes;
    // With the newest flag set and no file of this name in any version, the load returns 0 and
    // shows no box.
    EXPECT_EQ(0, LoadStageFile("data\\stgk\\nowhere.stgk_980", 1, &g_StageStart, &g_PlayerChara));
    EXPECT_TRUE(boxes.Boxes().empty());
    // m_strFile still holds the last path tried in the loop above, so this lookup stored no name
    // of its own.
    EXPECT_EQ("data\\stgk\\cut.stgk_173", g_Stage.m_strFile);
}

TEST_F(StageLoading, AQuitDuringTheLoadAbandonsItAndReachesTheCallersLoop)
{
    LoadEarlier();
    cEdStage s = MakePlayStage("never");
    ASSERT_TRUE(WritePlayStage(STAGE_980, s));
    cBoxCapture boxes;
    // The quit is already queued before the load starts, so the load meets it as soon as it pumps
    // messages.
    PostQuitMessage(7);
    // The load returns 0 without a box, yet the quit with code 7 is expected back in this thread's
    // queue afterwards.
    EXPECT_EQ(0, LoadStageFile(STAGE_980, 0, &g_StageStart, &g_PlayerChara));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(nullptr, thLoad.m_hThread) << "the loader has ended by itself";
    EXPECT_TRUE(TakeQuit(7));
    EXPECT_EQ(0, g_bFatal);
    ExpectEarlierKept();
}

// The loader's stop: a read whose cancel flag is set fails at its next placed cell instead of
// reading on; without the flag the same file reads whole.
TEST_F(StageLoading, ACancelledReadStops)
{
    cEdStage s = MakePlayStage("long");
    // These are 200 filler blocks on a grid 20 cells wide, in rows 0 to 9; together with the
    // stage's wall they make the 201 blocks counted below.
    for (int i = 0; i < 200; i++) s.m_vCellBlock.push_back(At(Block(1, "filler"), i % 20, i / 20));
    ASSERT_TRUE(WritePlayStage(STAGE_980, s));
    cEdStage rec;
    UsePlacedLists(rec);
    // With the flag set before the read, LoadFromFile returns 0; once the flag is cleared, the
    // same record reads the whole file.
    rec.m_bCancelRead = 1;
    EXPECT_EQ(0, rec.LoadFromFile(STAGE_980));
    rec.m_bCancelRead = 0;
    ASSERT_EQ(1, rec.LoadFromFile(STAGE_980));
    EXPECT_EQ(201u, rec.m_vCellBlock.size());
    EXPECT_EQ("long", rec.m_strName);
}

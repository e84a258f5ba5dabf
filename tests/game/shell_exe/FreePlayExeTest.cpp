// Korvane_Game.exe under Wine, played as a user plays it: free play from the title, the sample
// stage chosen from the stage list and cleared twice with the keys held down, each clear
// entered into the stage's ranking file and saved as a replay; then the player started again
// and a third clear, which keeps the two entries of the first start.
#include "PlayerProcess.h"
#include "game/data/Ranking.h"
#include "game/data/UserRecords.h"
#include "model/system/EdSystem.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

const DWORD START_MS = 60000;
const DWORD END_MS = 30000;
// How long a clear may take: the loading picture, the fade, two banners and the run itself
// on a machine that may be slow.
const DWORD CLEAR_MS = 120000;

// A key as the keyboard sends it: the player reads the keys' held state every frame.
void Key(WORD wVk, bool bDown)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = wVk;
    in.ki.wScan = (WORD)MapVirtualKeyA(wVk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    if (wVk == VK_DOWN || wVk == VK_RIGHT || wVk == VK_UP || wVk == VK_LEFT) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &in, sizeof(in));
}

// A press long enough for a few frames to see it, then a release as long.
void Press(WORD wVk)
{
    Key(wVk, true);
    Pump(80);
    Key(wVk, false);
    Pump(150);
}

std::vector<std::string> ClearReplays(const std::string& strDir)
{
    std::vector<std::string> v;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((strDir + "user_data\\rplk\\*_CLEAR_*.rplk_980").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return v;
    do v.push_back(fd.cFileName);
    while (FindNextFileA(h, &fd));
    FindClose(h);
    std::sort(v.begin(), v.end());
    return v;
}

// The names in one ranking of the file, best first, of the places that are used.
std::vector<std::string> RankNames(const cRankingFile& rf, int nKind)
{
    std::vector<std::string> v;
    for (const cRankEntry& e : rf.m_vRanking[(size_t)nKind].m_vEntry)
        if (e.m_bUsed) v.push_back(e.m_strName);
    return v;
}

class FreePlayExe : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeProject(m_dir.Path()));
        ASSERT_TRUE(SetIniValue(m_dir.Path(), "FreeStage", ""));
        // Every try recorded, and saved by itself whatever the stage says.
        ASSERT_TRUE(SetIniValue(m_dir.Path(), "Replay_On", "2"));
        ASSERT_TRUE(SetIniValue(m_dir.Path(), "Replay_AutomaticSave", "2"));
        // A clear is entered at decide under a fixed name; no music device is needed.
        CreateDirectoryA((m_dir / "user_data").c_str(), nullptr);
        // Lives without end in free play: a try that misses the jump over the pit starts again
        // instead of ending the game.
        cEdSystem sys;
        const std::string strSystem = m_dir / "data\\System.dat";
        ASSERT_TRUE(sys.LoadFromFile(strSystem.c_str()));
        ASSERT_GT(sys.m_vLivesInfinite.size(), (size_t)PLAY_FREE);
        sys.m_vLivesInfinite[PLAY_FREE] = 1;
        ASSERT_TRUE(sys.SaveToFile(strSystem.c_str()));
        cOptionData opt;
        opt.m_nRankingMode = 3;
        opt.m_strRankingName = "EXE";
        opt.m_bBgm = 0;
        ASSERT_TRUE(opt.SaveToFile((m_dir / "user_data\\Option.dat").c_str()));
    }
    void TearDown() override
    {
        for (WORD w : {VK_RIGHT, (WORD)'Z'}) Key(w, false);
    }
    // From the title to the first frame of the sample stage: free play, the stage list, the
    // sample.
    void OpenSampleFromTheList()
    {
        Pump(4000);  // the loading picture and the title's fade-in
        for (int i = 0; i < 3; i++) Press(VK_DOWN);
        Press('Z');
        Pump(2000);
        Press('Z');
    }
    // Runs right, jumping about three times a second (most tries clear the pit so), until the
    // clear has saved its replay; then decide enters the ranking, decide ends its display, and
    // the stage starts again.
    void ClearOnce(size_t nReplaysBefore)
    {
        Key(VK_RIGHT, true);
        DWORD dwStart = GetTickCount();
        bool bCleared = false;
        for (int nTick = 0; GetTickCount() - dwStart < CLEAR_MS; nTick++) {
            Key('Z', nTick % 7 < 3);
            Pump(50);
            if (ClearReplays(m_dir.Path()).size() > nReplaysBefore) {
                bCleared = true;
                break;
            }
        }
        Key('Z', false);
        Key(VK_RIGHT, false);
        ASSERT_TRUE(bCleared) << "no clear within the time";
        Pump(1500);  // the clear word comes in; decide counts from then on
        Press('Z');
        Pump(1500);
        Press('Z');  // the ranking display ends
        Pump(3000);  // the fade-out, the stage opened again, its banners
    }
    cRankingFile Ranking()
    {
        cRankingFile rf;
        EXPECT_TRUE(rf.LoadFromFile((m_dir / "user_data\\free\\Sample.rkg").c_str()));
        rf.Normalize();
        return rf;
    }
    // Escape in the stage asks whether to end; yes.
    void Quit(cPlayerProcess& player, HWND hGame)
    {
        PostMessageA(hGame, WM_KEYDOWN, VK_ESCAPE, 0);
        HWND hBox = player.WaitDialog("*", END_MS);
        ASSERT_TRUE(hBox != nullptr);
        PressButton(hBox, IDYES);
        DWORD dwCode = 99;
        ASSERT_TRUE(player.WaitExit(END_MS, &dwCode));
        EXPECT_EQ(0u, dwCode);
    }
    cTempDir m_dir;
};

}  // namespace

TEST_F(FreePlayExe, TwoClearsFromTheListThenAThirdAfterARestartKeepTheirRankingsAndReplays)
{
    {
        cPlayerProcess player;
        ASSERT_TRUE(player.Start(m_dir.Path(), SW_SHOWNORMAL));
        HWND hGame = player.WaitMainWindow(START_MS);
        ASSERT_TRUE(hGame != nullptr);
        SetForegroundWindow(hGame);
        OpenSampleFromTheList();
        Pump(3000);
        ClearOnce(0);
        ASSERT_EQ(1u, ClearReplays(m_dir.Path()).size());
        EXPECT_EQ((std::vector<std::string>{"EXE"}), RankNames(Ranking(), RANK_SCORE));
        ClearOnce(1);
        ASSERT_EQ(2u, ClearReplays(m_dir.Path()).size());
        EXPECT_EQ((std::vector<std::string>{"EXE", "EXE"}), RankNames(Ranking(), RANK_SCORE));
        Quit(player, hGame);
    }
    const cRankingFile rfBefore = Ranking();
    const std::vector<cRankEntry> vTimes = rfBefore.m_vRanking[RANK_CLEAR_TIME].m_vEntry;
    ASSERT_TRUE(vTimes[0].m_bUsed && vTimes[1].m_bUsed);
    // Each round's clear time is its own: the second is no sum of both.
    EXPECT_LT(vTimes[1].m_nValue, vTimes[0].m_nValue * 3 / 2);
    // The replays of both clears are whole record files of this version.
    for (const std::string& s : ClearReplays(m_dir.Path())) {
        std::vector<unsigned char> v = ReadFileBytes(m_dir / ("user_data\\rplk\\" + s));
        ASSERT_GT(v.size(), 8u) << s;
        EXPECT_EQ(980, v[0] | v[1] << 8) << s;
    }

    // The program started again: the third clear ranks beside the first two.
    cPlayerProcess player;
    ASSERT_TRUE(player.Start(m_dir.Path(), SW_SHOWNORMAL));
    HWND hGame = player.WaitMainWindow(START_MS);
    ASSERT_TRUE(hGame != nullptr);
    SetForegroundWindow(hGame);
    OpenSampleFromTheList();
    Pump(3000);
    ClearOnce(2);
    EXPECT_EQ(3u, ClearReplays(m_dir.Path()).size());
    EXPECT_EQ((std::vector<std::string>{"EXE", "EXE", "EXE"}), RankNames(Ranking(), RANK_SCORE));
    EXPECT_EQ(3u, RankNames(Ranking(), RANK_CLEAR_TIME).size());
    Quit(player, hGame);
}

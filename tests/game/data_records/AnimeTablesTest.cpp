// The motions built from the database's animations and effects, and the prepared effect
// states.
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "tests/game/data_records/PlayerDataTest.h"

namespace {

// One step of a built motion as plain numbers: the cell, how many frames it lasts and the
// no-interrupt flag. The equality and the stream operator below let gtest compare whole step
// vectors and print the one that differs.
struct sStep {
    int nCell, nFrames, bNoInterrupt;
    bool operator==(const sStep& o) const
    {
        return nCell == o.nCell && nFrames == o.nFrames && bNoInterrupt == o.bNoInterrupt;
    }
};

std::ostream& operator<<(std::ostream& os, const sStep& s)
{
    return os << "{" << s.nCell << ", " << s.nFrames << ", " << s.bNoInterrupt << "}";
}

// Flattens a built motion into sSteps, so a whole motion can be checked against a braced list in
// one EXPECT_EQ.
std::vector<sStep> Steps(const tAnimePattern& motion)
{
    std::vector<sStep> v;
    for (const cAnimeStep& s : motion) v.push_back({s.m_nCell, s.m_nFrames, s.m_bNoInterrupt});
    return v;
}

// Builds a database animation from sSteps. nCell goes to m_nFrame, nFrames to m_nTime, and the
// flag to m_nExecCmd, so the expectations below can be read as the input after the build's
// conversions.
cEdAnime Anime(std::initializer_list<sStep> patterns)
{
    cEdAnime a;
    // Clearing first makes the animation hold exactly the given patterns, whatever a default
    // cEdAnime starts with. It also lets Anime({}) stand for an animation with no patterns.
    a.m_vPattern.clear();
    for (const sStep& p : patterns) {
        cEdAnimePattern pat;
        pat.m_nFrame = p.nCell;
        pat.m_nTime = p.nFrames;
        pat.m_nExecCmd = p.bNoInterrupt;
        a.m_vPattern.push_back(pat);
    }
    return a;
}

} // namespace

using AnimeTables = PlayerData;

TEST_F(AnimeTables, AnimationMotions)
{
    // Patterns as {cell, time, command mark}.
    g_Database.m_vAnime = {
        Anime({{1, 3, 0}, {2, 5, 1}}),
        Anime({}),
        Anime({{0, 1, 0}}),
        Anime({{5, 2, 0}, {6, 1, 1}}),
        Anime({{5, 2, 1}, {6, 1, 0}, {7, 9999, 0}}),
    };
    // The table is filled with 9 dummy motions first. The size check after the build shows the
    // builder replaces the table with one motion per animation (5), rather than appending to it or
    // keeping stale entries.
    AnimePatternTable.assign(9, tAnimePattern(3));
    BuildAnimeFrameTables(AnimePatternTable);
    ASSERT_EQ(5u, AnimePatternTable.size());
    // Entry 0 is built differently from the others: every step gets 0 frames and the flag 1, and
    // the motion ends in -2 instead of -4.
    EXPECT_EQ((std::vector<sStep>{{1, 0, 1}, {2, 0, 1}, {-2, 0, 1}}), Steps(AnimePatternTable[0]));
    // An animation with no patterns still gets the -4 end step, so the player always finds an end.
    EXPECT_EQ((std::vector<sStep>{{-4, 0, 0}}), Steps(AnimePatternTable[1]));
    // Times become frames at six per unit: a time of 1 gives 6 frames, and below 2 gives 12 and
    // 9999 gives 59994.
    EXPECT_EQ((std::vector<sStep>{{0, 6, 0}, {-4, 0, 0}}), Steps(AnimePatternTable[2]));
    EXPECT_EQ((std::vector<sStep>{{5, 12, 0}, {6, 6, 1}, {-4, 0, 0}}), Steps(AnimePatternTable[3]));
    // The mark holds for every later pattern of the animation.
    EXPECT_EQ((std::vector<sStep>{{5, 12, 1}, {6, 6, 1}, {7, 59994, 1}, {-4, 0, 0}}), Steps(AnimePatternTable[4]));

    // Entry 0 keeps its special form even when its animation is empty: only the -2 end step, with
    // the flag set.
    g_Database.m_vAnime = {Anime({})};
    BuildAnimeFrameTables(AnimePatternTable);
    ASSERT_EQ(1u, AnimePatternTable.size());
    EXPECT_EQ((std::vector<sStep>{{-2, 0, 1}}), Steps(AnimePatternTable[0]));
}

// Effects are built by the same rules as animations. Effect 0 keeps its cells with 0 frames, the
// flag 1 and a -2 end. An effect with no frames gets only -4. Effect 2 turns times 1 and 4 into 6
// and 24 frames.
TEST_F(AnimeTables, EffectMotions)
{
    cEdEffect e0, e1, e2;
    e0.m_vFrame.resize(2);
    e0.m_vFrame[1].m_nCell = 3;
    e1.m_vFrame.clear();
    e2.m_vFrame.resize(2);
    e2.m_vFrame[0].m_nCell = 0;
    e2.m_vFrame[0].m_nTime = 1;
    e2.m_vFrame[1].m_nCell = 1;
    e2.m_vFrame[1].m_nTime = 4;
    g_Database.m_vEffect = {e0, e1, e2};
    BuildEffectFrameTables(EffectPatternTable);
    ASSERT_EQ(3u, EffectPatternTable.size());
    EXPECT_EQ((std::vector<sStep>{{0, 0, 1}, {3, 0, 1}, {-2, 0, 1}}), Steps(EffectPatternTable[0]));
    EXPECT_EQ((std::vector<sStep>{{-4, 0, 0}}), Steps(EffectPatternTable[1]));
    EXPECT_EQ((std::vector<sStep>{{0, 6, 0}, {1, 24, 0}, {-4, 0, 0}}), Steps(EffectPatternTable[2]));
}

// The motion as the animation player runs it: every step for its frames, then the end.
TEST_F(AnimeTables, PlayerRunsABuiltMotion)
{
    // Animation 1 builds to {5,6,0},{6,6,1},{-4,0,0}. In the expectation below, Step returns cell
    // 5 five times and cell 6 six times, and after that it keeps returning the end value -4.
    g_Database.m_vAnime = {Anime({{1, 1, 0}}), Anime({{5, 1, 0}, {6, 1, 1}})};
    BuildAnimeFrameTables(AnimePatternTable);
    cAnimePlayer player;
    player.SetPatterns(AnimePatternTable);
    ASSERT_TRUE(player.Start(1, true));
    std::vector<int> vCells;
    for (int i = 0; i < 14; i++) vCells.push_back(player.Step());
    std::vector<int> vExpect(5, 5);
    vExpect.insert(vExpect.end(), 6, 6);
    vExpect.insert(vExpect.end(), 3, -4);
    EXPECT_EQ(vExpect, vCells);
}

TEST_F(AnimeTables, EffectStatesForwardAndReverse)
{
    // Character effects: kinds with a start and an end value exchange parameters 1 and 2.
    struct sChara {
        int nKind;
        bool bSwaps;
    };
    const sChara aChara[] = {{0, false}, {1, true},  {5, true},  {6, false}, {7, true},  {13, true},
                             {14, false}, {15, true}, {16, true}, {17, false}, {-1, false}};
    g_Database.m_vCharaEffect.clear();
    for (const sChara& c : aChara) {
        cEdCharaEffect e;
        e.m_nKind = c.nKind;
        for (int i = 0; i < 5; i++) e.m_anParam[i] = i + 1;
        g_Database.m_vCharaEffect.push_back(e);
    }
    // Screen effects: kind 1 exchanges 1 with 3 and 2 with 4.
    struct sScreen {
        int nKind;
        std::vector<int> vReverse;
    };
    const sScreen aScreen[] = {{1, {1, 4, 5, 2, 3}}, {2, {1, 2, 3, 4, 5}}, {3, {1, 2, 3, 4, 5}},
                               {4, {1, 3, 2, 4, 5}}, {8, {1, 2, 3, 4, 5}}, {13, {1, 3, 2, 4, 5}},
                               {14, {1, 2, 3, 4, 5}}};
    g_Database.m_vScreenEffect.clear();
    for (const sScreen& c : aScreen) {
        cEdScreenEffect e;
        e.m_nKind = c.nKind;
        for (int i = 0; i < 5; i++) e.m_anParam[i] = i + 1;
        g_Database.m_vScreenEffect.push_back(e);
    }
    // The work lists must be filled before the states are prepared, because the reverse states
    // point into them. The asserts below show the work copies hold the exchanged parameters while
    // the database entries keep 1..5.
    CopyEffectWorkLists();
    // vFwd starts with 40 entries so that the size check shows PrepareCharaEffectStates resizes it
    // to the 11 effects.
    std::vector<cCharaEffectState> vFwd(40), vRev;
    PrepareCharaEffectStates(vFwd, vRev);
    std::vector<cScreenEffectState> vsFwd, vsRev;
    PrepareScreenEffectStates(vsFwd, vsRev);

    // Each state carries its index as m_nNumber. Forward states have m_bReverse 0 and point at
    // database entries; reverse states have 1 and point at the work copies.
    ASSERT_EQ(11u, vFwd.size());
    ASSERT_EQ(11u, vRev.size());
    for (size_t i = 0; i < 11; i++) {
        const std::vector<int> vPlain = {1, 2, 3, 4, 5};
        const std::vector<int> vSwapped = aChara[i].bSwaps ? std::vector<int>{1, 3, 2, 4, 5} : vPlain;
        EXPECT_EQ((int)i, vFwd[i].m_nNumber);
        EXPECT_EQ(0, vFwd[i].m_bReverse);
        EXPECT_EQ(1, vRev[i].m_bReverse);
        EXPECT_EQ(vPlain, std::vector<int>(vFwd[i].m_anParam, vFwd[i].m_anParam + 5)) << i;
        EXPECT_EQ(vSwapped, std::vector<int>(vRev[i].m_anParam, vRev[i].m_anParam + 5)) << i;
        EXPECT_EQ(vSwapped, std::vector<int>(g_vCharaEffectWork[i].m_anParam, g_vCharaEffectWork[i].m_anParam + 5));
        EXPECT_EQ(vPlain, std::vector<int>(g_Database.m_vCharaEffect[i].m_anParam,
                                           g_Database.m_vCharaEffect[i].m_anParam + 5));
        EXPECT_EQ(&g_Database.m_vCharaEffect[i], vFwd[i].m_pEffect);
        EXPECT_EQ(&g_vCharaEffectWork[i], vRev[i].m_pEffect);
    }
    // For screen kind 1 the reverse order is {1,4,5,2,3}: index 1 trades with 3 and index 2 with
    // 4. Kinds 4 and 13 trade only 1 and 2. The other kinds listed keep 1..5.
    ASSERT_EQ(7u, vsRev.size());
    for (size_t i = 0; i < 7; i++) {
        EXPECT_EQ(aScreen[i].vReverse, std::vector<int>(vsRev[i].m_anParam, vsRev[i].m_anParam + 5))
            << "kind " << aScreen[i].nKind;
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), std::vector<int>(vsFwd[i].m_anParam, vsFwd[i].m_anParam + 5));
    }
    // None of the kinds listed, including -1, sets the fatal flag.
    EXPECT_FALSE(g_bFatal);
}

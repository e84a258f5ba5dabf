// The presentation commands on a harness stage: where effects and pictures are placed, the
// effect's shown size, pictures with their size from the file (a hand-built bitmap), their
// surfaces kept, replaced and released by ID and a missing file's message, messages by ID with
// their erase and replacement, a paused message's choice, and the requests of sound, music,
// screen colour, character and screen effects and background layers; the animation command's
// layers on the actor and the character effect it starts.
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "game/engine/PresentCmds.h"
#include "model/database/Database.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A bottom-up 24-bit bitmap of w x h pixels, all black: the 54 bytes of the two headers, then
// the rows padded to 4 bytes.
void WriteBmp(const std::string& strPath, int w, int h)
{
    int nStride = (w * 3 + 3) & ~3;
    int nData = nStride * h;
    std::vector<unsigned char> v(54 + (size_t)nData, 0);
    auto put16 = [&](size_t at, int n) {
        v[at] = (unsigned char)n;
        v[at + 1] = (unsigned char)(n >> 8);
    };
    auto put32 = [&](size_t at, int n) {
        put16(at, n & 0xffff);
        put16(at + 2, (n >> 16) & 0xffff);
    };
    v[0] = 'B';
    v[1] = 'M';
    put32(2, 54 + nData);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    put16(26, 1);
    put16(28, 24);
    put32(34, nData);
    FILE* fp = fopen(strPath.c_str(), "wb");
    ASSERT_NE(nullptr, fp);
    fwrite(v.data(), 1, v.size(), fp);
    fclose(fp);
}

class Present : public testing::Test {
protected:
    Present() { fx.PlaceChara(3, 5, cPlayFixture::MakeHero()); }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        d.Rec().Clear();
        PlayField().m_pCurFlow = &flow;
    }
    void TearDown() override { PlayField().m_pCurFlow = nullptr; }
    // Runs a command of the kind once on the actor (the hero by default).
    void Exec(int nKind, std::vector<int> vParam, const std::string& strText = std::string(),
              cGameActor* pActor = nullptr)
    {
        cmd = MakeCmd(nKind, vParam);
        cmd.m_strText = strText;
        cCmdRun e;
        e.m_pCmd = &cmd;
        ExecFlowCommand(pActor ? *pActor : d.Hero(), e);
    }
    int AddPicture(const std::string& strFile)
    {
        cEdPicture p;
        p.SetDefault();
        p.m_strPath = strFile;
        g_Database.m_vPicture.push_back(p);
        return (int)g_Database.m_vPicture.size() - 1;
    }
    // Picture parameters: number, position kind, X, Y, size, display time kind, pause, ID.
    static std::vector<int> PictureParams(int nPicture, int nPos, int x, int y, int nSize, int nTimeKind, int bPause,
                                          int nId)
    {
        std::vector<int> p(16, 0);
        p[0] = nPicture;
        p[1] = nPos;
        p[2] = x;
        p[3] = y;
        p[7] = nSize;
        p[8] = nTimeKind;
        p[9] = 2;
        p[10] = bPause;
        p[12] = nId >= 0;
        p[13] = nId >= 0 ? nId : 0;
        p[15] = 1;  // dots
        return p;
    }
    // Message parameters: position kind, display time kind, pause, ID (-1 none), erase.
    static std::vector<int> MessageParams(int nPos, int nTimeKind, int bPause, int nId, int bErase)
    {
        std::vector<int> p(21, 0);
        p[0] = nPos;
        p[6] = nTimeKind;
        p[7] = 3;
        p[8] = bPause;
        p[12] = nId >= 0;
        p[13] = nId >= 0 ? nId : 0;
        p[15] = bErase;
        return p;
    }
    cPresentState& Ps() { return d.Scene().m_Present; }

    cPlayFixture fx;
    cPlayDriver d;
    cFlowState flow;
    cEdCmd cmd;
};

TEST_F(Present, EffectPositionKinds)
{
    cStageScene& sc = d.Scene();
    sc.m_AxisX.m_dPos = 400;
    sc.m_AxisY.m_dPos = 100;
    cGamePlayer& hero = d.Hero();
    hero.UpdateScreenRect();
    int cx = 400 + (int)hero.CenterX(), cy = 100 + (int)hero.CenterY();
    struct {
        int nKind, nUnit, x, y, nX, nY;
    } cases[] = {
        {0, 0, 0, 0, 400 + 320 - 30 + 5, 100 + 240 - 10 - 3},  // screen centre
        {1, 0, 0, 0, cx - 30 + 5, cy - 10 - 3},                // the actor's centre
        {2, 0, 0, 0, cx - 30 + 5, cy - 10 - 3},                // the first player's
        {3, 0, 2, 1, 400 + 64 + 5, 100 + 32 - 3},              // screen, blocks
        {3, 1, 2, 1, 400 + 2 + 5, 100 + 1 - 3},                // screen, dots
        {4, 0, 2, 1, 400 + 64 + 16 - 30 + 5, 100 + 32 + 16 - 10 - 3},
        {4, 1, 2, 1, 400 + 2 - 30 + 5, 100 + 1 - 10 - 3},
        {5, 0, 2, 1, 320 + 64 + 5, 320 + 32 - 3},              // stage, from its first cell
        {6, 0, 2, 1, 320 + 64 + 16 - 30 + 5, 320 + 32 + 16 - 10 - 3},
        {6, 1, 2, 1, 320 + 2 - 30 + 5, 320 + 1 - 10 - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " unit " << c.nUnit);
        int x = 0, y = 0;
        EffectPosition(c.nKind, c.nUnit, c.x, c.y, 5, -3, 60, 20, c.nKind == 1 || c.nKind == 2 ? &hero : nullptr, x, y);
        EXPECT_EQ(c.nX, x);
        EXPECT_EQ(c.nY, y);
    }
}

TEST_F(Present, EffectsSizeEraseAndPause)
{
    cEdEffect e;
    e.SetDefault();
    e.m_nWidth = 64;
    e.m_nHeight = 48;
    e.m_vFrame.resize(3);
    for (size_t i = 0; i < e.m_vFrame.size(); i++) e.m_vFrame[i].m_nTime = (int)i + 1;
    g_Database.m_vEffect.push_back(e);
    int n = (int)g_Database.m_vEffect.size() - 1;

    // 50 percent of 64 x 48; 33 percent rounds 21.12 and 15.84 to 21 and 16; 5 percent of a
    // 64-pixel width is 3.2, and of 48 it is 2.4.
    struct {
        int nPercent, w, h;
    } sizes[] = {{50, 32, 24}, {33, 21, 16}, {5, 3, 2}, {100, 64, 48}};
    for (const auto& s : sizes) {
        Exec(FlowCmd::Effect, {n, 0, 0, 0, 0, 0, 1, s.nPercent, 0, 0});
        const cEffectRun& run = Ps().m_lEffect.back();
        EXPECT_EQ(s.w, run.m_nW);
        EXPECT_EQ(s.h, run.m_nH);
        EXPECT_EQ(1, run.m_bFront);
    }
    EXPECT_EQ(4u, Ps().m_lEffect.size());
    ASSERT_EQ(4u, d.Rec().Present(FlowCmd::Effect).size());
    EXPECT_EQ((std::vector<int>{n, (int)d.Scene().m_AxisX.m_dPos + 320 - 16,
                                (int)d.Scene().m_AxisY.m_dPos + 240 - 12, 32, 24, 1, 0}),
              d.Rec().Present(FlowCmd::Effect)[0].vValue);
    EXPECT_EQ(0, d.Rec().m_nEventLoops);

    // Paused: the nested loop waits for the effect's length, 6 frames a tenth.
    Exec(FlowCmd::Effect, {n, 0, 0, 0, 0, 0, 0, 100, 1, 0});
    ASSERT_EQ(1u, d.Rec().m_vWait.size());
    EXPECT_EQ(WAIT_EFFECT, d.Rec().m_vWait[0].m_nMode);
    EXPECT_EQ((1 + 2 + 3) * 6, d.Rec().m_vWait[0].m_nFrames);
    EXPECT_EQ(WAIT_GAME, Ps().m_Wait.m_nMode);

    // Effect 0 erases them all; while events are skipped nothing happens.
    Exec(FlowCmd::Effect, {0, 0, 0, 0, 0, 0, 0, 100, 0, 0});
    EXPECT_TRUE(Ps().m_lEffect.empty());
    d.Scene().m_bEventSkip = 1;
    Exec(FlowCmd::Effect, {n, 0, 0, 0, 0, 0, 0, 100, 0, 0});
    EXPECT_TRUE(Ps().m_lEffect.empty());
    d.Scene().m_bEventSkip = 0;
}

TEST_F(Present, PicturesTakeTheirSizeFromTheFileAndKeepTheirSurfaceById)
{
    std::string a = fx.m_Dir / "a.bmp", b = fx.m_Dir / "b.bmp";
    WriteBmp(a, 40, 30);
    WriteBmp(b, 8, 6);
    int na = AddPicture(a), nb = AddPicture(b), nMissing = AddPicture(fx.m_Dir / "none.bmp");
    cPlayRecorder& rec = d.Rec();

    // Shown at stage coordinates (dots), at the size of its file.
    Exec(FlowCmd::Picture, PictureParams(na, 5, 10, 20, 100, 1, 0, 7));
    ASSERT_EQ(1u, Ps().m_lPicture.size());
    const cPictureRun& p = Ps().m_lPicture.front();
    EXPECT_EQ(40, p.m_nW);
    EXPECT_EQ(30, p.m_nH);
    EXPECT_EQ(330, p.m_nStageX);
    EXPECT_EQ(340, p.m_nStageY);
    EXPECT_EQ(12, p.m_nFrames);
    EXPECT_EQ(0, p.m_bSysMem);  // the null drawing mode is neither Direct3D nor DirectDraw
    ASSERT_EQ(1u, rec.Present(FlowCmd::Picture).size());
    EXPECT_EQ((std::vector<int>{na, 330, 340, 40, 30, 7, 0}), rec.Present(FlowCmd::Picture)[0].vValue);
    EXPECT_EQ(a, rec.Present(FlowCmd::Picture)[0].strText);

    // The same ID and file again: one surface. Another file under that ID: the old surface
    // goes, the new one is made, still one picture.
    Exec(FlowCmd::Picture, PictureParams(na, 5, 0, 0, 100, 1, 0, 7));
    EXPECT_EQ(std::vector<std::string>{a}, rec.m_vPictureLoad);
    EXPECT_TRUE(rec.m_vPictureRelease.empty());
    Exec(FlowCmd::Picture, PictureParams(nb, 5, 0, 0, 100, 1, 0, 7));
    EXPECT_EQ((std::vector<std::string>{a, b}), rec.m_vPictureLoad);
    EXPECT_EQ(std::vector<std::string>{a}, rec.m_vPictureRelease);
    ASSERT_EQ(1u, Ps().m_lPicture.size());
    EXPECT_EQ(8, Ps().m_lPicture.front().m_nW);

    // Without an ID each show is a picture of its own; erase by ID takes one, erase without
    // an ID all, each surface released.
    Exec(FlowCmd::Picture, PictureParams(na, 0, 0, 0, 100, 1, 0, -1));
    EXPECT_EQ(2u, Ps().m_lPicture.size());
    Exec(FlowCmd::Picture, PictureParams(0, 0, 0, 0, 100, 1, 0, 7));
    EXPECT_EQ(1u, Ps().m_lPicture.size());
    EXPECT_EQ(na, Ps().m_lPicture.front().m_nPicture);
    rec.m_vPictureRelease.clear();
    Exec(FlowCmd::Picture, PictureParams(0, 0, 0, 0, 100, 1, 0, -1));
    EXPECT_TRUE(Ps().m_lPicture.empty());
    EXPECT_EQ(std::vector<std::string>{a}, rec.m_vPictureRelease);

    // A missing file, or a surface the shell cannot make: the message, nothing shown.
    std::string strMissing = fx.m_Dir / "none.bmp";
    Exec(FlowCmd::Picture, PictureParams(nMissing, 0, 0, 0, 100, 1, 0, -1));
    rec.m_bPictureLoadFails = true;
    Exec(FlowCmd::Picture, PictureParams(na, 0, 0, 0, 100, 1, 0, -1));
    rec.m_bPictureLoadFails = false;
    EXPECT_TRUE(Ps().m_lPicture.empty());
    ASSERT_EQ(2u, d.Boxes().size());
    EXPECT_EQ(strMissing + " 読み込み失敗！", d.Boxes()[0].strText);
    EXPECT_EQ(a + " 読み込み失敗！", d.Boxes()[1].strText);

    // Paused until the key, then erased with its surface.
    rec.m_vPictureRelease.clear();
    Exec(FlowCmd::Picture, PictureParams(nb, 0, 0, 0, 100, 0, 1, 2));
    ASSERT_EQ(1u, rec.m_vWait.size());
    EXPECT_EQ(WAIT_PICTURE, rec.m_vWait[0].m_nMode);
    EXPECT_EQ(1, rec.m_vWait[0].m_bKey);
    EXPECT_TRUE(Ps().m_lPicture.empty());
    EXPECT_EQ(std::vector<std::string>{b}, rec.m_vPictureRelease);
    // Paused for its time (display time kind 2): the wait counts its frames.
    Exec(FlowCmd::Picture, PictureParams(nb, 0, 0, 0, 100, 2, 1, -1));
    ASSERT_EQ(2u, rec.m_vWait.size());
    EXPECT_EQ(0, rec.m_vWait[1].m_bKey);
    EXPECT_EQ(12, rec.m_vWait[1].m_nFrames);
}

TEST_F(Present, PictureFollowsItsCharacterOnlyUnderTheOldRule)
{
    std::string a = fx.m_Dir / "a.bmp";
    WriteBmp(a, 20, 10);
    int na = AddPicture(a);
    for (int bCompat : {0, 1}) {
        g_System.m_bCompat832PictureFollow = bCompat;
        Exec(FlowCmd::Picture, PictureParams(na, 1, 0, 0, 100, 1, 0, -1));
        const cPictureRun& p = Ps().m_lPicture.back();
        EXPECT_EQ(d.Hero().m_nObjId, p.m_nBaseId);
        EXPECT_EQ(bCompat, p.m_bFollowBase);
    }
    g_System.m_bCompat832PictureFollow = 0;
}

TEST_F(Present, PictureMemoryChoice)
{
    struct {
        bool bD3D, bDD;
        int nSize, bStretch, nFree, nTotal;
        bool bSysMem;
    } cases[] = {
        {true, false, 50, 0, 0, 100, false},   // Direct3D never
        {false, true, 50, 0, 90, 100, true},   // DirectDraw stretching without video stretch
        {false, true, 50, 1, 90, 100, false},
        {false, true, 100, 0, 19, 100, true},  // under a fifth free
        {false, true, 100, 0, 20, 100, false},
        {false, true, 100, 0, 0, 0, false},    // no total known
        {false, false, 50, 0, 0, 100, false},  // no device
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bSysMem, PictureInSysMem(c.bD3D, c.bDD, c.nSize, c.bStretch, c.nFree, c.nTotal));
}

TEST_F(Present, MessagesByIdEraseAndReplace)
{
    std::list<cMessage>& list = Ps().m_lMessage;
    Exec(FlowCmd::Message, MessageParams(0, 1, 0, 3, 0), "abc");
    Exec(FlowCmd::Message, MessageParams(1, 1, 0, -1, 0), "other");
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(3, list.front().m_nId);
    EXPECT_EQ(18, list.front().m_nFrames);
    EXPECT_EQ(-1, list.front().m_nSpeakerId);
    EXPECT_EQ(d.Hero().m_nObjId, list.back().m_nSpeakerId);

    // The same laid-out size keeps its place; another size goes to the end.
    Exec(FlowCmd::Message, MessageParams(0, 1, 0, 3, 0), "xyz");
    EXPECT_EQ("xyz", list.front().m_strText);
    Exec(FlowCmd::Message, MessageParams(0, 1, 0, 3, 0), "longer\ntext");
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ("longer\ntext", list.back().m_strText);
    EXPECT_EQ(6, list.back().m_nCols);
    EXPECT_EQ(2, list.back().m_nRows);

    // Erase: message 3 goes, nothing is shown; erasing an ID that is not there shows nothing.
    size_t nReq = d.Rec().Present(FlowCmd::Message).size();
    Exec(FlowCmd::Message, MessageParams(0, 1, 0, 3, 1), "ignored");
    Exec(FlowCmd::Message, MessageParams(0, 1, 0, 4, 1), "ignored");
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ("other", list.front().m_strText);
    auto reqs = d.Rec().Present(FlowCmd::Message);
    ASSERT_EQ(nReq + 1, reqs.size());
    EXPECT_EQ((std::vector<int>{1, 3}), reqs.back().vValue);

    // Instant display lasts one frame; skipped events show nothing.
    std::vector<int> p = MessageParams(0, 2, 0, -1, 0);
    p[17] = 1;
    Exec(FlowCmd::Message, p, "now");
    EXPECT_EQ(1, list.back().m_nFrames);
    d.Scene().m_bEventSkip = 1;
    Exec(FlowCmd::Message, MessageParams(0, 1, 0, -1, 0), "skipped");
    EXPECT_EQ("now", list.back().m_strText);
    d.Scene().m_bEventSkip = 0;
}

TEST_F(Present, PausedMessagesWaitAndReturnTheChoice)
{
    cPlayRecorder& rec = d.Rec();
    rec.m_nChoice = 42;
    std::vector<int> p = MessageParams(0, 0, 1, -1, 0);
    p[19] = 1;
    p[20] = 1;
    flow.m_nRetA = flow.m_nRetB = 9;
    Exec(FlowCmd::Message, p, "#R1.yes#R2.no");
    ASSERT_EQ(1u, rec.m_vWait.size());
    EXPECT_EQ(WAIT_MESSAGE, rec.m_vWait[0].m_nMode);
    EXPECT_EQ(1, rec.m_vWait[0].m_bKey);
    EXPECT_EQ(&flow, rec.m_vWait[0].m_pFlow);
    EXPECT_EQ(42, flow.m_nRetA);
    EXPECT_EQ(0, flow.m_nRetB);
    EXPECT_TRUE(Ps().m_lMessage.empty());
    EXPECT_EQ(std::vector<int>{SE_MESSAGE}, rec.m_vSE);

    // Right after a message shown until the key, no sound; without 戻り値を返す, A stays.
    flow.m_bMsgDone = 1;
    p[20] = 0;
    flow.m_nRetA = 9;
    Exec(FlowCmd::Message, p, "#R1.yes#R2.no");
    EXPECT_EQ(9, flow.m_nRetA);
    EXPECT_EQ(std::vector<int>{SE_MESSAGE}, rec.m_vSE);
    // A timed pause waits its frames and plays nothing.
    flow.m_bMsgDone = 0;
    Exec(FlowCmd::Message, MessageParams(0, 2, 1, -1, 0), "timed");
    ASSERT_EQ(3u, rec.m_vWait.size());
    EXPECT_EQ(0, rec.m_vWait[2].m_bKey);
    EXPECT_EQ(18, rec.m_vWait[2].m_nFrames);
    EXPECT_EQ(1u, rec.m_vSE.size());
}

TEST_F(Present, SoundMusicAndRequests)
{
    cPlayRecorder& rec = d.Rec();
    cGamePlayer& hero = d.Hero();
    Exec(FlowCmd::Sound, {5});
    Exec(FlowCmd::Bgm, {3, 1});
    EXPECT_EQ(std::vector<int>{5}, rec.m_vUserSE);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 1}}), rec.m_vMusic);
    // Kept to the screen: an actor off it plays nothing.
    cmd = MakeCmd(FlowCmd::Sound, {6});
    cmd.m_cSoundOnlyOnScreen = 1;
    cCmdRun e;
    e.m_pCmd = &cmd;
    hero.m_bOnScreen = 0;
    ExecFlowCommand(hero, e);
    hero.m_bOnScreen = 1;
    ExecFlowCommand(hero, e);
    EXPECT_EQ((std::vector<int>{5, 6}), rec.m_vUserSE);

    Exec(FlowCmd::CharaEffect, {4, 2, 1});
    Exec(FlowCmd::ScreenEffect, {7, 1, 0});
    Exec(FlowCmd::ScreenColor, {255, 0, 0, 50, 0, 10, 0, 1});
    Exec(FlowCmd::Anime, {2, 0});
    ASSERT_EQ(1u, rec.Present(FlowCmd::CharaEffect).size());
    EXPECT_EQ((std::vector<int>{4, 2, 1}), rec.Present(FlowCmd::CharaEffect)[0].vValue);
    EXPECT_EQ(hero.m_nObjId, rec.Present(FlowCmd::CharaEffect)[0].nObjId);
    EXPECT_EQ(7, Ps().m_nScreenEffect);
    EXPECT_EQ(1u, rec.Present(FlowCmd::ScreenColor).size());
    ASSERT_EQ(1u, rec.Present(FlowCmd::Anime).size());
    EXPECT_EQ((std::vector<int>{2, 0, (int)flow.m_nAnimKey}), rec.Present(FlowCmd::Anime)[0].vValue);
}

TEST_F(Present, BackgroundLayers)
{
    g_Stage.m_vBack.resize(2);
    g_Stage.m_vBack[0].m_bShown = 0;
    g_Stage.m_vBack[1].m_bShown = 1;
    struct {
        int nLayer, nOp, bShown0, bShown1;
    } cases[] = {
        {1, 0, 1, 1}, {2, 1, 1, 0}, {2, 2, 1, 1}, {1, 2, 0, 1},
        {0, 0, 0, 1}, {3, 0, 0, 1}, {-1, 1, 0, 1},  // outside the layers: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.nLayer << " op " << c.nOp);
        Exec(FlowCmd::Back, {c.nLayer, c.nOp});
        EXPECT_EQ(c.bShown0, g_Stage.m_vBack[0].m_bShown);
        EXPECT_EQ(c.bShown1, g_Stage.m_vBack[1].m_bShown);
    }
}

TEST_F(Present, GraphicAndAnimationSet)
{
    cGamePlayer& hero = d.Hero();
    Exec(FlowCmd::Graphic, {2, 17, 3});
    EXPECT_EQ(2, hero.m_Chara.m_cGraphicKind);
    EXPECT_EQ(17, hero.m_Chara.m_sGraphicNo);
    EXPECT_EQ(3, hero.m_Chara.m_sGraphicShift);
    EXPECT_EQ(17, hero.m_nGraphic);
    cEdAnimeSet set;
    set.SetDefault();
    g_Database.m_vAnimeSet.push_back(set);
    int n = (int)g_Database.m_vAnimeSet.size() - 1;
    Exec(FlowCmd::AnimeSet, {n});
    EXPECT_EQ(n, hero.m_Chara.m_sAnimeSet);
}

// Animations 1..3 of one step each, showing cells 1..3 for half a second (30 frames); character effect 1 of
// kind 1 from 10 to 40 over 1 tenth.
class PresentLayers : public Present {
protected:
    void SetUp() override
    {
        Present::SetUp();
        g_Database.m_vAnime.resize(4);
        for (int n = 1; n <= 3; n++) {
            cEdAnimePattern p;
            p.m_nFrame = n;
            p.m_nTime = 5;
            p.m_nExecCmd = 0;
            g_Database.m_vAnime[(size_t)n].m_vPattern = {p};
        }
        BuildAnimeFrameTables(AnimePatternTable);
        g_Database.m_vCharaEffect.resize(2);
        cEdCharaEffect& e = g_Database.m_vCharaEffect[1];
        e.m_nKind = 1;
        e.m_anParam[0] = 1;
        e.m_anParam[1] = 10;
        e.m_anParam[2] = 40;
        CopyEffectWorkLists();
        PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
    }
    void TearDown() override
    {
        Present::TearDown();
        AnimePatternTable.clear();
        g_vCharaEffectState.clear();
        g_vCharaEffectStateRev.clear();
    }
    // The animations of the actor's layers, front first.
    static std::vector<int> Layers(const cGameActor& a)
    {
        std::vector<int> v;
        for (const cAnimLayer& l : a.m_lAnimLayer) v.push_back(l.m_nAnime);
        return v;
    }
};

TEST_F(PresentLayers, AnimationCommandStartsAndEndsLayers)
{
    cGamePlayer& hero = d.Hero();
    hero.m_lAnimLayer.clear();
    flow.m_nAnimKey = 7;
    Exec(FlowCmd::Anime, {2, 0});
    Exec(FlowCmd::Anime, {3, 0});
    ASSERT_EQ((std::vector<int>{3, 2}), Layers(hero));
    const cAnimLayer& l = hero.m_lAnimLayer.front();
    EXPECT_EQ(0, l.m_bTimed);
    EXPECT_EQ(0, l.m_nLeadLeft);
    EXPECT_EQ(0, l.m_nCmdFrames);
    EXPECT_EQ(7, l.m_nAnimKey);
    // The newest layer shows, from its first step.
    EXPECT_EQ(AnimePatternTable[3][0].m_nCell, StepAnimLayers(hero.m_Anime, hero.m_lAnimLayer, true));

    // Without a flow the layer belongs to none; ending an animation removes each of its layers
    // and leaves the others; ending one that does not play changes nothing.
    PlayField().m_pCurFlow = nullptr;
    Exec(FlowCmd::Anime, {2, 0});
    EXPECT_EQ(-1, hero.m_lAnimLayer.front().m_nAnimKey);
    Exec(FlowCmd::Anime, {2, 1});
    EXPECT_EQ(std::vector<int>{3}, Layers(hero));
    Exec(FlowCmd::Anime, {1, 1});
    EXPECT_EQ(std::vector<int>{3}, Layers(hero));
    EXPECT_EQ(AnimePatternTable[3][0].m_nCell, StepAnimLayers(hero.m_Anime, hero.m_lAnimLayer, true));

    // The layer plays its 30 frames and goes.
    int nSteps = 0;
    while (!hero.m_lAnimLayer.empty() && nSteps < 100) {
        StepAnimLayers(hero.m_Anime, hero.m_lAnimLayer, false);
        nSteps++;
    }
    EXPECT_EQ(30, nSteps);
}

TEST_F(PresentLayers, CharacterEffectCommandStartsTheActorsEffect)
{
    cGamePlayer& hero = d.Hero();
    struct {
        int nPlayType, bLoop;
        double dStart;
    } cases[] = {{EFFECT_PLAY_NORMAL, 0, 10}, {EFFECT_PLAY_REVERSE, 1, 40}, {EFFECT_PLAY_BACK_AND_FORTH, 0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "play type " << c.nPlayType);
        Exec(FlowCmd::CharaEffect, {1, c.nPlayType, c.bLoop});
        EXPECT_EQ(1, hero.m_Effect.m_nNumber);
        EXPECT_EQ(c.nPlayType, hero.m_Effect.m_nPlayType);
        EXPECT_EQ(c.bLoop, hero.m_Effect.m_bLoop);
        EXPECT_EQ(1, hero.m_Effect.Kind());
        EXPECT_DOUBLE_EQ(c.dStart, hero.m_Effect.m_dValue);
    }
    // Effect 0 stops it.
    Exec(FlowCmd::CharaEffect, {0, 0, 0});
    EXPECT_EQ(0, hero.m_Effect.m_nNumber);
}

}  // namespace

// The message window on a harness stage: the eleven position modes and the keep-inside limits,
// the time of a timed message in play and frozen frames, the opening of a window, the choice
// cursor, a message whose character is gone, and the rising extra-life icon.
#include "game/engine/FlowRunner.h"
#include "game/engine/Present.h"
#include "game/shell/stage/EventWait.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/StageResources.h"
#include "model/flow/CmdKinds.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

TEST(MessagePosition, ElevenModes)
{
    sMessageView v;
    v.vx = 100.7;
    v.vy = 50.2;
    sMessageAnchor a;
    a.x = 400.5;
    a.y = 300.5;
    a.dx = 4;
    a.dy = 2;
    a.w = 32;
    a.h = 48;
    const int W = 100, H = 40, ox = 3, oy = 5, x = 2, y = 3;
    struct {
        int nMode, nUnit, px, py;
    } cases[] = {
        {0, 0, 273, 225},   // screen centre
        {1, 0, 265, 213},   // above its character: 3 + 300 + 16 - 50 - 4, 250 + 5 - 2 - 40
        {2, 0, 265, 302},   // below: + 48 + 1
        {3, 0, 265, 257},   // centre: + 24 - 20
        {4, 0, 265, 213},   // the same at the hero
        {5, 0, 265, 302},
        {6, 0, 265, 257},
        {7, 0, 67, 101},    // screen, top left, cells
        {7, 1, 5, 8},       // pixels
        {8, 0, 33, 97},     // screen, centre
        {8, 1, -45, -12},
        {9, 0, 286, 370},   // stage, top left: (10 + 2) x 32 + 3 - 100.7
        {9, 1, 224, 277},   // 320 + 3 + 2 - 100.7
        {10, 0, 252, 366},  // stage, centre
        {10, 1, 174, 257},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " unit " << c.nUnit);
        POINT pt = MessagePosition(c.nMode, c.nUnit, x, y, ox, oy, W, H, v, &a);
        EXPECT_EQ(c.px, pt.x);
        EXPECT_EQ(c.py, pt.y);
    }
}

TEST(MessagePosition, KeepInside)
{
    struct {
        int px, py, w, h, nX, nY;
    } cases[] = {
        {560, 100, 100, 40, 540, 100},  // past the right edge (638)
        {538, 100, 100, 40, 538, 100},  // just inside
        {-5, 19, 100, 40, 0, 20},       // clear of the status bar
        {0, 20, 100, 40, 0, 20},
        {0, 450, 100, 40, 0, 440},      // past the bottom (478)
        {0, 438, 100, 40, 0, 438},
    };
    for (const auto& c : cases) {
        int px = c.px, py = c.py;
        KeepMessageInside(px, py, c.w, c.h);
        EXPECT_EQ(c.nX, px) << c.px;
        EXPECT_EQ(c.nY, py) << c.py;
    }
}

namespace {

class MessageWindow : public testing::Test {
protected:
    MessageWindow()
    {
        fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
        fx.PlaceChara(8, 5, cPlayFixture::MakeChara(1));
    }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        d.Rec().Clear();
        PlayField().m_pCurFlow = &flow;
    }
    void TearDown() override
    {
        PlayField().m_pCurFlow = nullptr;
        d.Scene().m_Present.Clear();
        ClearMessageSurfaces();
    }
    // Parameters of a message: position mode, display mode, time in tenths, pause.
    static std::vector<int> Params(int nPos, int nDisplay, int nTime, int bPause)
    {
        std::vector<int> p(21, 0);
        p[0] = nPos;
        p[6] = nDisplay;
        p[7] = nTime;
        p[8] = bPause;
        return p;
    }
    void Show(const std::vector<int>& p, const std::string& strText, cGameActor* pActor = nullptr)
    {
        cmd = MakeCmd(FlowCmd::Message, p);
        cmd.m_strText = strText;
        cCmdRun e;
        e.m_pCmd = &cmd;
        ExecFlowCommand(pActor ? *pActor : d.Hero(), e);
    }
    std::list<cMessage>& Messages() { return d.Scene().m_Present.m_lMessage; }
    cMessageWindow& Window() { return MessageWindowOf(Messages().front(), cPlayMessageVars()); }
    void DrawFrame(bool bFrozen) { DrawMessages(d.Scene(), &sdBackBuffer, bFrozen); }
    // Blits of the first message's surface so far.
    std::vector<sDrawOp> Blits(const cMessageWindow& w) { return draws.From(DOP_BLT, w.m_lpSD); }

    cNullScreen screen;
    cDrawRecorder draws;
    cPlayFixture fx;
    cPlayDriver d;
    cFlowState flow;
    cEdCmd cmd;
};

}  // namespace

TEST_F(MessageWindow, ATimedMessageShowsItsFramesInPlay)
{
    Show(Params(0, MESSAGE_TIMED, 10, 0), "hello");
    ASSERT_EQ(1u, Messages().size());
    cMessageWindow& w = Window();
    ASSERT_NE(nullptr, w.m_lpSD);
    EXPECT_EQ(5 * 16 + 2, w.m_nW);
    EXPECT_EQ(18, w.m_nH);
    EXPECT_EQ(1u, g_lMessageSD.size());
    for (int i = 0; i < 60; i++) {
        DrawFrame(false);
        // Frozen frames (the menu, a wait) do not count for a message that does not pause.
        if (i == 30)
            for (int k = 0; k < 10; k++) DrawFrame(true);
        ASSERT_EQ(1u, Messages().size()) << i;
    }
    EXPECT_EQ(70u, Blits(w).size());
    EXPECT_EQ(320 - 41, Blits(w)[0].x);
    EXPECT_EQ(240 - 9, Blits(w)[0].y);
    DrawFrame(false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(g_lMessageSD.empty());
    EXPECT_TRUE(g_lMessageDef.empty());
}

TEST_F(MessageWindow, APausingMessageCountsFrozenFrames)
{
    Show(Params(0, MESSAGE_TIMED, 1, 0), "x");
    Messages().front().m_vParam[8] = 1;  // pause, without running the wait here
    Messages().front().m_pWindow.reset();
    for (int i = 0; i < 6; i++) DrawFrame(true);
    EXPECT_EQ(1u, Messages().size());
    DrawFrame(true);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MessageWindow, AWindowOpensOverNineteenFrames)
{
    std::vector<int> p = Params(0, MESSAGE_UNTIL_KEY, 0, 0);
    p[14] = 1;
    Show(p, "open");
    cMessageWindow& w = Window();
    for (int i = 1; i <= 19; i++) DrawFrame(true);
    EXPECT_TRUE(Blits(w).empty());
    DrawFrame(true);
    EXPECT_EQ(1u, Blits(w).size());
    // Right after a message that waited for the key, the next one shows at once. (The draws
    // so far go: the new window's surface may take the old one's place.)
    Messages().clear();
    draws.Clear();
    flow.m_bMsgDone = 1;
    Show(p, "next");
    DrawFrame(true);
    EXPECT_EQ(1u, Blits(Window()).size());
}

TEST_F(MessageWindow, StagePinnedAndScreenKept)
{
    cStageScene& s = d.Scene();
    s.m_AxisX.m_dPos = 200;
    s.m_AxisY.m_dPos = 100;
    Show(Params(0, MESSAGE_UNTIL_END, 0, 0), "pin");
    std::vector<int> p = Params(7, MESSAGE_UNTIL_END, 0, 0);
    p[1] = 2;
    p[2] = 3;
    p[10] = 1;  // follows the screen
    Show(p, "kept");
    cMessageWindow& a = MessageWindowOf(Messages().front(), cPlayMessageVars());
    cMessageWindow& b = MessageWindowOf(Messages().back(), cPlayMessageVars());
    DrawFrame(false);
    s.m_AxisX.m_dPos = 240.25;
    s.m_AxisY.m_dPos = 90;
    DrawFrame(false);
    std::vector<sDrawOp> va = Blits(a), vb = Blits(b);
    ASSERT_EQ(2u, va.size());
    ASSERT_EQ(2u, vb.size());
    // The stage-pinned one moves against the view; the other stays on the screen.
    EXPECT_EQ(va[0].x - 40, va[1].x);
    EXPECT_EQ(va[0].y + 10, va[1].y);
    EXPECT_EQ(64, vb[0].x);
    EXPECT_EQ(96, vb[0].y);
    EXPECT_EQ(64, vb[1].x);
    EXPECT_EQ(96, vb[1].y);
}

TEST_F(MessageWindow, AMessageAtAGoneCharacterEnds)
{
    cGameChara& c = d.FirstChara();
    Show(Params(1, MESSAGE_UNTIL_END, 0, 0), "over me", &c);
    DrawFrame(false);
    EXPECT_EQ(1u, Messages().size());
    d.Scene().m_lChara.clear();
    DrawFrame(false);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(g_lMessageSD.empty());
}

TEST_F(MessageWindow, TheChoiceCursor)
{
    std::vector<int> p = Params(7, MESSAGE_UNTIL_END, 0, 0);
    p[1] = 2;
    p[2] = 3;
    p[19] = 1;
    Show(p, "#R1.yes\n#R2.no");
    cMessageWindow& w = Window();
    ASSERT_EQ(2u, w.m_vChoice.size());
    w.m_nChosen = 1;
    DrawFrame(false);
    std::vector<sDrawOp> v = draws.From(DOP_BLT, SlotSD(50));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(64, v[0].sx);
    EXPECT_EQ(0, v[0].sy);
    EXPECT_EQ(64 + 0, v[0].x);
    EXPECT_EQ(96 + 16, v[0].y);
    // An index outside the choices draws no cursor.
    w.m_nChosen = 2;
    draws.Clear();
    DrawFrame(false);
    EXPECT_TRUE(draws.From(DOP_BLT, SlotSD(50)).empty());
}

TEST_F(MessageWindow, TheExtraLifeIconRises)
{
    cGamePlayer& hero = d.Hero();
    AddLifeIcon(d.Scene(), hero.m_nObjId);
    std::vector<int> vy;
    for (int i = 0; i < 30; i++) {
        DrawFrame(true);  // frozen: the event wait's frames
        if (i == 0) hero.m_dX += 100;  // where the hero goes later does not move it
        if (i == 5) d.Scene().m_vPlayer.clear();  // nor does the hero's going
    }
    std::vector<sDrawOp> v = draws.From(DOP_BLT, SlotSD(50));
    ASSERT_EQ(30u, v.size());
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_EQ(v[0].x, v[i].x);
        EXPECT_EQ(v[0].y - (int)(i + 1) / 4, v[i].y) << i;
        EXPECT_EQ(0, v[i].sx);
        EXPECT_EQ(48, v[i].sy);
    }
    EXPECT_EQ(1u, Messages().size());
    DrawFrame(true);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MessageWindow, AnIconWhoseObjectIsGoneEnds)
{
    AddLifeIcon(d.Scene(), 12345);
    DrawFrame(true);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(draws.From(DOP_BLT, SlotSD(50)).empty());
}

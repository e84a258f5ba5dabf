// The effect page (tab 4) and its frame window "アニメ" in the running editor: the frame list
// is the current record's own, the frame window's insert, edit, cancel and placement, the two
// lists' clipboards and keys, and Apply writing the frames.
#include "editor/database/EffectFrameWnd.h"
#include "editor/database/EffectPage.h"
#include "resources/editor/DbEffectIds.h"
#include "tests/editor/database/DbWndFixture.h"
#include "tests/editor/harness/DialogScript.h"

namespace {
const std::string SEP(64, '-');

cEdEffectFrame Frame(int nCell, int nTime)
{
    cEdEffectFrame f;
    f.m_nCell = nCell;
    f.m_nTime = nTime;
    return f;
}

class EffectPageTest : public DbWndTest {
protected:
    // Effects "e1" (one frame 3-5) and "e2" (4-2, 1-1) after the hidden entry 0; fnMore may
    // change them before they are written.
    template <class F>
    void StartWithEffects(F fnMore)
    {
        Start([&] {
            std::vector<cEdEffect> v(3);
            v[1].m_strName = "e1";
            v[1].m_vFrame = {Frame(3, 5)};
            v[2].m_strName = "e2";
            v[2].m_vFrame = {Frame(4, 2), Frame(1, 1)};
            fnMore(v);
            ASSERT_EQ(1, SaveListFile(v, "data\\database\\Effect.dat"));
        });
        Open();
        m_hPage = Page(DBTAB_EFFECT);
        ASSERT_TRUE(m_hPage != nullptr);
    }
    void StartWithEffects()
    {
        StartWithEffects([](std::vector<cEdEffect>&) {});
    }
    cDbEffectPage& P() { return *Db()->m_pEffectPage; }
    std::vector<std::string> Frames() { return Rows(m_hPage, IDC_EF_FRAMES); }
    // The frames that the working list holds for effect n (1-based, as the rows number them).
    std::vector<std::string> WorkFrames(int n)
    {
        std::vector<std::string> v;
        for (const cEdEffectFrame& f : P().m_vWork[(size_t)n].m_vFrame)
            v.push_back(std::to_string(f.m_nCell) + "-" + std::to_string(f.m_nTime));
        return v;
    }
    void SelectEffect(int nRow) { SelectRows(m_hPage, IDC_DB_LIST_EFFECT, nRow, nRow, nRow); }
    void SelectFrames(int nFirst, int nLast, int nCaret) { SelectRows(m_hPage, IDC_EF_FRAMES, nFirst, nLast, nCaret); }
    // The frame window answered by typing a cell and a time and pressing a button.
    static cWindowScript::sStep FrameStep(const char* pszCell, const char* pszTime, int nButton)
    {
        return {"アニメ", [=](HWND h) {
                    if (pszCell) TypeInto(h, IDC_EFF_CELL, pszCell);
                    if (pszTime) TypeInto(h, IDC_EFF_TIME, pszTime);
                    if (nButton == 0) SendMessageA(h, WM_CLOSE, 0, 0);
                    else ClickButton(h, nButton);
                }};
    }

    HWND m_hPage = nullptr;
};

TEST_F(EffectPageTest, TheFrameListIsTheCurrentRecordsOwn)
{
    StartWithEffects();
    EXPECT_EQ((std::vector<std::string>{"3-5", SEP}), Frames());
    SelectEffect(1);
    EXPECT_EQ((std::vector<std::string>{"4-2", "1-1", SEP}), Frames());
    // "削除" reaches the working list through the record list's store.
    SelectFrames(0, 0, 0);
    Click(m_hPage, IDC_EF_DELETE);
    EXPECT_EQ((std::vector<std::string>{"1-1", SEP}), Frames());
    EXPECT_EQ((std::vector<std::string>{"1-1"}), WorkFrames(2));
    // The last frame stays.
    Click(m_hPage, IDC_EF_DELETE);
    EXPECT_EQ((std::vector<std::string>{"1-1"}), WorkFrames(2));
    // With the record list's separator selected the frames shown are a default effect's, and
    // editing them stores nothing.
    SelectEffect(2);
    EXPECT_EQ((std::vector<std::string>{"0-1", SEP}), Frames());
    SelectFrames(0, 0, 0);
    ListKey(m_hPage, IDC_EF_FRAMES, 'I', KEYMOD_CTRL);
    EXPECT_EQ((std::vector<std::string>{"0-1", "0-1", SEP}), Frames());
    EXPECT_EQ((std::vector<std::string>{"3-5"}), WorkFrames(1));
    EXPECT_EQ((std::vector<std::string>{"1-1"}), WorkFrames(2));
    ASSERT_EQ(3u, P().m_vWork.size());
    // Selecting an effect again refills the frames from it.
    SelectEffect(0);
    EXPECT_EQ((std::vector<std::string>{"3-5", SEP}), Frames());
    // A new effect: 32 x 32 with the one frame 0-1.
    Click(m_hPage, IDC_DB_NEW);
    ASSERT_EQ(4u, P().m_vWork.size());
    EXPECT_EQ("32", cEditorHarness::ItemText(m_hPage, IDC_EF_WIDTH));
    EXPECT_EQ("32", cEditorHarness::ItemText(m_hPage, IDC_EF_HEIGHT));
    EXPECT_EQ((std::vector<std::string>{"0-1", SEP}), Frames());
    // Apply writes the frames as the list has them.
    Press(PSBTN_APPLYNOW);
    std::vector<cEdEffect> vSaved;
    ASSERT_EQ(1, LoadListFile(vSaved, "data\\database\\Effect.dat"));
    ASSERT_EQ(4u, vSaved.size());
    ASSERT_EQ(1u, vSaved[2].m_vFrame.size());
    EXPECT_EQ(1, vSaved[2].m_vFrame[0].m_nCell);
    EXPECT_EQ(32, vSaved[3].m_nWidth);
    Press(PSBTN_CANCEL);
}

TEST_F(EffectPageTest, TheFrameWindowInsertsEditsAndCancels)
{
    StartWithEffects([](std::vector<cEdEffect>& v) { v[2].m_vFrame.assign(99, Frame(7, 7)); });
    HWND hList = GetDlgItem(m_hPage, IDC_EF_FRAMES);
    // "ｷｬﾝｾﾙ" and the close box take the inserted frame back.
    for (int nButton : {IDC_EFF_CANCEL, 0}) {
        cWindowScript script({FrameStep("5", "6", nButton)});
        Click(m_hPage, IDC_EF_INSERT);
        EXPECT_EQ(1u, script.Ran().size());
        EXPECT_EQ((std::vector<std::string>{"3-5", SEP}), Frames()) << nButton;
        EXPECT_EQ((std::vector<std::string>{"3-5"}), WorkFrames(1)) << nButton;
    }
    // OK: the typed numbers are clamped (700 to 640, 1500 to 999), the frame goes before the
    // current row and the row after it becomes current, so a second insert follows the first.
    RECT rcWnd = {};
    std::string strCell, strTime;
    {
        cWindowScript script({{"アニメ", [&](HWND h) {
                                   TypeInto(h, IDC_EFF_CELL, "700");
                                   TypeInto(h, IDC_EFF_TIME, "1500");
                                   strCell = cEditorHarness::ItemText(h, IDC_EFF_CELL);
                                   strTime = cEditorHarness::ItemText(h, IDC_EFF_TIME);
                                   GetWindowRect(h, &rcWnd);
                                   ClickButton(h, IDC_EFF_OK);
                               }},
                              FrameStep("2", "3", IDC_EFF_OK)});
        Click(m_hPage, IDC_EF_INSERT);
        EXPECT_EQ("640", strCell);
        EXPECT_EQ("999", strTime);
        Click(m_hPage, IDC_EF_INSERT);
        EXPECT_EQ(2u, script.Ran().size());
    }
    EXPECT_EQ((std::vector<std::string>{"640-999", "2-3", "3-5", SEP}), Frames());
    EXPECT_EQ((std::vector<std::string>{"640-999", "2-3", "3-5"}), WorkFrames(1));
    // Centred over the frame list, inside the work area.
    RECT rcList, rcWork;
    GetWindowRect(hList, &rcList);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    EXPECT_GE(rcWnd.left, rcWork.left);
    EXPECT_GE(rcWnd.top, rcWork.top);
    EXPECT_LE(rcWnd.right, rcWork.right);
    EXPECT_LE(rcWnd.bottom, rcWork.bottom);
    // (The client area is what is centred: the caption moves the frame up by half its height.)
    EXPECT_NEAR((rcList.left + rcList.right) / 2, (rcWnd.left + rcWnd.right) / 2, 6);
    EXPECT_NEAR((rcList.top + rcList.bottom) / 2, (rcWnd.top + rcWnd.bottom) / 2, 16);
    // A double click edits the frame under the caret; OK rewrites its row.
    SelectFrames(1, 1, 1);
    {
        cWindowScript script({FrameStep("3", "5", IDC_EFF_OK)});
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_EF_FRAMES, LBN_DBLCLK), (LPARAM)hList);
        Ed().Pump(50);
        EXPECT_EQ(1u, script.Ran().size());
    }
    EXPECT_EQ((std::vector<std::string>{"640-999", "3-5", "3-5"}), WorkFrames(1));
    // "編集" with a changed value and "ｷｬﾝｾﾙ" changes nothing.
    {
        cWindowScript script({FrameStep("9", "9", IDC_EFF_CANCEL)});
        Click(m_hPage, IDC_EF_EDIT);
        EXPECT_EQ(1u, script.Ran().size());
    }
    EXPECT_EQ((std::vector<std::string>{"640-999", "3-5", "3-5"}), WorkFrames(1));
    // "編集" on the separator opens nothing.
    SelectFrames(3, 3, 3);
    {
        cWindowScript script({FrameStep(nullptr, nullptr, IDC_EFF_OK)});
        Click(m_hPage, IDC_EF_EDIT);
        Ed().Pump(100);
        EXPECT_TRUE(script.Ran().empty());
    }
    // "削除" with every frame selected leaves the last one.
    SelectFrames(0, 3, 0);
    Click(m_hPage, IDC_EF_DELETE);
    EXPECT_EQ((std::vector<std::string>{"3-5", SEP}), Frames());
    EXPECT_EQ((std::vector<std::string>{"3-5"}), WorkFrames(1));
    // At 99 frames "挿入" opens nothing and inserts nothing.
    SelectEffect(1);
    SelectFrames(0, 0, 0);
    {
        cWindowScript script({FrameStep(nullptr, nullptr, IDC_EFF_OK)});
        Click(m_hPage, IDC_EF_INSERT);
        Ed().Pump(100);
        EXPECT_TRUE(script.Ran().empty());
    }
    EXPECT_EQ(99u, P().m_vWork[2].m_vFrame.size());
    EXPECT_EQ(100u, Frames().size());
    Press(PSBTN_CANCEL);
}

TEST_F(EffectPageTest, EachListKeepsItsClipboardAndTakesTheKeysWhenFocused)
{
    StartWithEffects();
    // Frames copied on one effect paste into another.
    SelectFrames(0, 0, 0);
    ListKey(m_hPage, IDC_EF_FRAMES, 'C', KEYMOD_CTRL);
    SelectEffect(1);
    SelectFrames(0, 0, 0);
    ListKey(m_hPage, IDC_EF_FRAMES, 'V', KEYMOD_CTRL);
    EXPECT_EQ((std::vector<std::string>{"3-5", "4-2", "1-1", SEP}), Frames());
    EXPECT_EQ((std::vector<std::string>{"3-5", "4-2", "1-1"}), WorkFrames(2));
    // The record list's clipboard is empty: its paste adds no effect.
    ListKey(m_hPage, IDC_DB_LIST_EFFECT, 'V', KEYMOD_CTRL);
    EXPECT_EQ(3u, P().m_vWork.size());
    // An effect copied on the record list never reaches the frames.
    ListKey(m_hPage, IDC_DB_LIST_EFFECT, 'C', KEYMOD_CTRL);
    SelectFrames(3, 3, 3);
    ListKey(m_hPage, IDC_EF_FRAMES, 'V', KEYMOD_CTRL);
    EXPECT_EQ((std::vector<std::string>{"3-5", "4-2", "1-1", "3-5"}), WorkFrames(2));
    ListKey(m_hPage, IDC_DB_LIST_EFFECT, 'V', KEYMOD_CTRL);
    ASSERT_EQ(4u, P().m_vWork.size());
    EXPECT_EQ((std::vector<std::string>{"3-5", "4-2", "1-1"}), WorkFrames(2));
    EXPECT_EQ((std::vector<std::string>{"3-5", "4-2", "1-1", "3-5"}), WorkFrames(3));
    // Delete on the frame list deletes frames; on the record list it resets effects.
    SelectEffect(2);
    SelectFrames(0, 1, 0);
    ListKey(m_hPage, IDC_EF_FRAMES, VK_DELETE, 0);
    EXPECT_EQ((std::vector<std::string>{"1-1", "3-5"}), WorkFrames(3));
    SelectEffect(0);
    ListKey(m_hPage, IDC_DB_LIST_EFFECT, VK_DELETE, 0);
    ASSERT_EQ(4u, P().m_vWork.size());
    EXPECT_EQ("", P().m_vWork[1].m_strName);
    EXPECT_EQ((std::vector<std::string>{"0-1"}), WorkFrames(1));
    EXPECT_EQ((std::vector<std::string>{"0-1", SEP}), Frames());
    Press(PSBTN_CANCEL);
}
} // namespace

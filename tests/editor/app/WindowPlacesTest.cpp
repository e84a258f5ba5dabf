// Every window that the editor's menus open lies inside the work area of its monitor, with the
// places the editor chooses itself and with places stored on a larger monitor; the tool windows'
// own first places leave each other and the main windows' close boxes uncovered. The program
// runs once on each screen size its ctest entries give it (KORVANE_SCREEN), and leaves
// screenshots of the tool windows and of the character data window beside the test.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/support/Watchdog.h"
#include <commctrl.h>
#include <cstdlib>
#include <functional>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";

// The folder the program started in (its ctest working folder): the screenshots stay there.
std::string StartFolder()
{
    char sz[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, sz);
    return sz;
}
const std::string s_strStartFolder = StartFolder();

// The screen size the test's display was started with, as "WIDTHxHEIGHT".
std::string ScreenName()
{
    const char* psz = getenv("KORVANE_SCREEN");
    return psz && *psz ? psz : "1024x768";
}

std::string RectText(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom) + ")";
}
bool Inside(const RECT& rc, const RECT& rcArea)
{
    return rc.left >= rcArea.left && rc.top >= rcArea.top && rc.right <= rcArea.right && rc.bottom <= rcArea.bottom;
}
// Inside the work area; on an axis where the window is larger than the area (a tall sheet on a
// small screen), starting at the area's near edge, so that its caption stays reachable.
bool OnScreen(const RECT& rc, const RECT& rcArea)
{
    const auto axis = [](LONG a0, LONG a1, LONG w0, LONG w1) {
        return a1 - a0 > w1 - w0 ? a0 == w0 : a0 >= w0 && a1 <= w1;
    };
    return axis(rc.left, rc.right, rcArea.left, rcArea.right) && axis(rc.top, rc.bottom, rcArea.top, rcArea.bottom);
}
bool Overlap(const RECT& a, const RECT& b)
{
    RECT rc;
    return IntersectRect(&rc, &a, &b) != 0;
}
RECT RectOf(HWND hWnd)
{
    RECT rc = {0, 0, 0, 0};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// Every window on the screen lies inside the work area of its monitor (OnScreen); returns the captions
// seen, so that a row can tell that its window was among them.
std::vector<std::string> ExpectAllInside(const std::string& strWhen)
{
    std::vector<std::string> vSeen;
    for (const cEditorHarness::sShownWnd& w : cEditorHarness::ShownWindows()) {
        const RECT rcWork = cEditorHarness::WorkAreaOf(w.hWnd);
        EXPECT_TRUE(OnScreen(w.rc, rcWork)) << strWhen << ": \"" << w.strCaption << "\" at " << RectText(w.rc)
                                          << ", work area " << RectText(rcWork);
        vSeen.push_back(w.strCaption);
    }
    return vSeen;
}
bool Has(const std::vector<std::string>& v, const std::string& str)
{
    for (const std::string& s : v)
        if (s == str) return true;
    return false;
}

class WindowPlacesTest : public EditorAppTest {
public:
    // The configuration stored before the start: with bFar, every window's place comes from a
    // monitor far larger than this screen (its record pulls it only to the screen's far edge).
    void StartOnSample(bool bFar)
    {
        MakeProject();
        cEditConfig cfg;
        cfg.m_strLastStage = SAMPLE;
        if (bFar)
            for (cWndPlaceRecord& r : cfg.m_aPlace) {
                r.m_bValid = 1;
                r.m_nX = 2300;
                r.m_nY = 1500;
                r.m_nWidth = 640;
                r.m_nHeight = 480;
                r.m_bShown = 1;
            }
        CreateDirectoryA("e_data", nullptr);
        ASSERT_TRUE(cfg.SaveToFile(g_PathNames[PATH_EDITCONFIG]));
        ASSERT_TRUE(Ed().Start());
        Ed().Pump(100);
        ASSERT_EQ(1, g_EditSession.m_bStageOpen);
    }
    HWND Tool(int nTool) const { return g_lpStageEditWnd->m_apToolWnd[nTool]->m_hWnd; }
    HWND World() const { return cEditorHarness::FindWnd(nullptr, "ワールドマップ"); }
    // The data window of entry 1 of a common palette, opened by a right click on it.
    void OpenData(WORD nKindCmd, int nTool)
    {
        Ed().Command(Ed().StageEditor(), nKindCmd);
        cPaletteWnd& p = *static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[nTool]);
        Ed().Click(p.m_hWnd, p.m_nViewX + 32 + 5, p.m_nViewY + 5, MOUSE_RIGHT);
        Ed().Pump(100);
    }
    void Restart()
    {
        TearDown();
        SetUp();
    }
};

// One window the menus open: how it is opened, and the caption it shows. A modal one is
// looked at while it runs and then closed by its close box.
struct sOpenRow {
    const char* pszCaption;
    bool bModal;
    std::function<void(WindowPlacesTest&, cEditorHarness&)> fnOpen;
};
} // namespace

TEST_F(WindowPlacesTest, TheScreenIsTheSizeAsked)
{
    const std::string str = ScreenName();
    const size_t x = str.find('x');
    ASSERT_NE(std::string::npos, x);
    EXPECT_EQ(atoi(str.substr(0, x).c_str()), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(atoi(str.substr(x + 1).c_str()), GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(WindowPlacesTest, EveryWindowTheMenusOpenLiesInsideTheWorkArea)
{
    SetTestBound(10 * 60, "every window the menus open, one after another: a minute and a half beside other window tests, "
                          "some four times that on a loaded machine");
    const auto stage = [](WORD nId) {
        return [nId](WindowPlacesTest&, cEditorHarness& ed) { ed.Command(ed.StageEditor(), nId); };
    };
    const auto world = [](WORD nId) {
        return [nId](WindowPlacesTest& t, cEditorHarness& ed) {
            ed.Command(ed.StageEditor(), ID_WORLD_MAP);
            ASSERT_TRUE(t.World());
            if (nId) ed.Command(t.World(), nId);
        };
    };
    const auto palette = [](WORD nKindCmd, int nTool, WORD nId) {
        return [=](WindowPlacesTest& t, cEditorHarness& ed) {
            ed.Command(ed.StageEditor(), nKindCmd);
            ed.Command(t.Tool(nTool), nId);
        };
    };
    const auto data = [](WORD nKindCmd, int nTool) {
        return [=](WindowPlacesTest& t, cEditorHarness&) { t.OpenData(nKindCmd, nTool); };
    };
    const auto nothing = [](WindowPlacesTest&, cEditorHarness&) {};
    const std::vector<sOpenRow> vRows = {
        {"[コモン]ブロックパレット", false, nothing},
        {"キャラのグループ情報", false, stage(ID_KIND_CHARA)},
        {"[ステージ]アイテムパレット", false, stage(ID_KIND_ITEM)},
        {"ステージの新規作成", true, stage(ID_FILE_NEW)},
        {"ステージの設定", false, stage(ID_STAGE_SETTINGS)},
        {"ステージオプション", true, stage(ID_STAGE_OPTION)},
        {"データベース", false, stage(ID_DATABASE)},
        {"システムの設定", false, stage(ID_SYSTEM)},
        {"プロジェクトオプション", false, stage(ID_PRJ_OPTION)},
        {"ビットマップ変換ツール", true, stage(ID_BMP_CONVERT)},
        {"マップチップパレット", false, world(0)},
        {"イベントパレット", false, world(CMD_WORLD_LAYER_EVENT)},
        {"ワールドマップの設定", true, world(CMD_WORLD_SETTINGS)},
        {"ブロックデータ", false, data(ID_KIND_BLOCK, TOOLWND_COMMON_BLOCK)},
        {"キャラデータ", false, data(ID_KIND_CHARA, TOOLWND_COMMON_CHARA)},
        {"アイテムデータ", false, data(ID_KIND_ITEM, TOOLWND_COMMON_ITEM)},
        {"データ数", true, palette(ID_KIND_BLOCK, TOOLWND_COMMON_BLOCK, CMD_PLT_COUNT)},
        {"データの移動", true, palette(ID_KIND_CHARA, TOOLWND_STAGE_CHARA, CMD_PLT_MOVE)},
    };
    bool bFirst = true;
    for (bool bFar : {false, true})
        for (const sOpenRow& r : vRows) {
            const std::string strWhen = std::string(r.pszCaption) + (bFar ? ", places of a larger monitor" : "") +
                                        " on " + ScreenName();
            SCOPED_TRACE(strWhen);
            if (!bFirst) Restart();
            bFirst = false;
            StartOnSample(bFar);
            std::vector<std::string> vSeen;
            std::unique_ptr<cWindowScript> pScript;
            if (r.bModal)
                pScript.reset(new cWindowScript({{r.pszCaption, [&](HWND h) {
                                                      vSeen = ExpectAllInside(strWhen);
                                                      SendMessageA(h, WM_CLOSE, 0, 0);
                                                  }}}));
            r.fnOpen(*this, Ed());
            Ed().Pump(100);
            if (!r.bModal) vSeen = ExpectAllInside(strWhen);
            EXPECT_TRUE(Has(vSeen, r.pszCaption)) << "the window was not on the screen";
            EXPECT_TRUE(Ed().Running());
        }
}

// Started with no stored places, the windows shown together cover neither each other nor the
// main window beside them (nor so its close box); the group window stays under a program that
// comes in front later, as the player of a test play does.
TEST_F(WindowPlacesTest, FirstPlacesLeaveEachOtherUncovered)
{
    StartOnSample(false);
    const RECT rcStage = RectOf(Ed().StageEditor());
    const RECT rcWork = cEditorHarness::WorkAreaOf(Ed().StageEditor());
    struct sSet {
        WORD nKindCmd;
        std::vector<int> vTools;
    } aSets[] = {
        {ID_KIND_BLOCK, {TOOLWND_COMMON_BLOCK, TOOLWND_STAGE_BLOCK}},
        {ID_KIND_CHARA, {TOOLWND_COMMON_CHARA, TOOLWND_STAGE_CHARA, TOOLWND_GROUP}},
        {ID_KIND_ITEM, {TOOLWND_COMMON_ITEM, TOOLWND_STAGE_ITEM}},
    };
    for (const sSet& s : aSets) {
        Ed().Command(Ed().StageEditor(), s.nKindCmd);
        std::vector<std::pair<std::string, RECT>> vShown = {{"stage editor", rcStage}};
        for (int nTool : s.vTools) {
            EXPECT_TRUE(IsWindowVisible(Tool(nTool))) << cEditorHarness::Caption(Tool(nTool));
            vShown.push_back({cEditorHarness::Caption(Tool(nTool)), RectOf(Tool(nTool))});
        }
        for (size_t i = 0; i < vShown.size(); i++) {
            EXPECT_TRUE(Inside(vShown[i].second, rcWork)) << vShown[i].first << " " << RectText(vShown[i].second);
            for (size_t j = i + 1; j < vShown.size(); j++)
                EXPECT_FALSE(Overlap(vShown[i].second, vShown[j].second))
                    << vShown[i].first << " " << RectText(vShown[i].second) << " covers " << vShown[j].first << " "
                    << RectText(vShown[j].second);
        }
    }

    // A window of another program brought to the front stays above the group window.
    Ed().Command(Ed().StageEditor(), ID_KIND_CHARA);
    HWND hGroup = Tool(TOOLWND_GROUP);
    ASSERT_TRUE(IsWindowVisible(hGroup));
    const RECT rcGroup = RectOf(hGroup);
    HWND hOther = CreateWindowExA(0, "STATIC", "player", WS_POPUP | WS_VISIBLE, rcGroup.left, rcGroup.top,
                                  rcGroup.right - rcGroup.left, rcGroup.bottom - rcGroup.top, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hOther);
    SetWindowPos(hOther, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Ed().Pump(100);
    bool bGroupBelow = false;
    for (HWND h = GetWindow(hOther, GW_HWNDNEXT); h && !bGroupBelow; h = GetWindow(h, GW_HWNDNEXT)) bGroupBelow = h == hGroup;
    EXPECT_TRUE(bGroupBelow) << "the group window stays above a later program's window";
    EXPECT_FALSE(GetWindowLongA(hGroup, GWL_EXSTYLE) & WS_EX_TOPMOST);
    DestroyWindow(hOther);
    Ed().Pump(50);

    // The world map and each of its palettes.
    Ed().Command(Ed().StageEditor(), ID_WORLD_MAP);
    ASSERT_TRUE(World());
    const RECT rcWorld = RectOf(World());
    for (WORD nLayer : {(WORD)0, (WORD)CMD_WORLD_LAYER_EVENT}) {
        if (nLayer) Ed().Command(World(), nLayer);
        const char* pszPalette = nLayer ? "イベントパレット" : "マップチップパレット";
        HWND hPalette = cEditorHarness::FindWnd(nullptr, pszPalette);
        ASSERT_TRUE(hPalette) << pszPalette;
        const RECT rc = RectOf(hPalette);
        EXPECT_TRUE(Inside(rcWorld, rcWork)) << RectText(rcWorld);
        EXPECT_TRUE(Inside(rc, rcWork)) << pszPalette << " " << RectText(rc);
        EXPECT_FALSE(Overlap(rc, rcWorld)) << pszPalette << " " << RectText(rc) << " covers the world map "
                                           << RectText(rcWorld);
    }
}

// What the user sees, kept for a look by eye: the stage editor with its item palettes, with its
// character palettes and the group window, then with the character data window open.
TEST_F(WindowPlacesTest, ScreenshotsOfTheToolsAndTheCharacterData)
{
    StartOnSample(false);
    const std::string strBase = s_strStartFolder + "\\places_" + ScreenName();
    Ed().Command(Ed().StageEditor(), ID_KIND_ITEM);
    Ed().Pump(200);
    EXPECT_TRUE(cEditorHarness::SaveScreenShot(strBase + "_items.png"));
    Ed().Command(Ed().StageEditor(), ID_KIND_CHARA);
    Ed().Pump(200);
    EXPECT_TRUE(cEditorHarness::SaveScreenShot(strBase + "_tools.png"));
    OpenData(ID_KIND_CHARA, TOOLWND_COMMON_CHARA);
    HWND hData = cEditorHarness::FindWnd(nullptr, "キャラデータ");
    ASSERT_TRUE(hData);
    Ed().Pump(200);
    EXPECT_TRUE(cEditorHarness::SaveScreenShot(strBase + "_chara_data.png"));
    EXPECT_TRUE(OnScreen(RectOf(hData), cEditorHarness::WorkAreaOf(hData))) << RectText(RectOf(hData));
}

// What the editor remembers between runs is on disk as soon as it changes, not only when the
// editor ends: the page a data window was left on, and the place of a palette window the user
// has moved. The configuration file is read back while the editor still runs, as a start after
// an editor that was killed would find it.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "resources/editor/StageEditIds.h"
#include <commctrl.h>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";

cEditConfig ConfigOnDisk()
{
    cEditConfig cfg;
    EXPECT_TRUE(cfg.LoadFromFile(g_PathNames[PATH_EDITCONFIG]));
    return cfg;
}

class ConfigAtOnceTest : public EditorAppTest {
protected:
    cDlgWnd* Tool(int nTool) { return g_lpStageEditWnd->m_apToolWnd[nTool]; }
};
} // namespace

TEST_F(ConfigAtOnceTest, TheDataWindowsPageIsWrittenWhenTheWindowCloses)
{
    const struct {
        const char* pszCaption;
        WORD nKind;
        int nTool;
        int nPage;
        int nButton;
        int cEditConfig::*pnPageLast;
    } aCase[] = {
        {"キャラデータ", ID_KIND_CHARA, TOOLWND_COMMON_CHARA, 3, PSBTN_CANCEL, &cEditConfig::m_nCharaPageLast},
        {"キャラデータ", ID_KIND_CHARA, TOOLWND_STAGE_CHARA, 2, PSBTN_OK, &cEditConfig::m_nCharaPageLast},
        {"アイテムデータ", ID_KIND_ITEM, TOOLWND_COMMON_ITEM, 1, PSBTN_OK, &cEditConfig::m_nItemPageLast},
    };
    StartOnStage(SAMPLE);
    for (const auto& c : aCase) {
        SCOPED_TRACE(std::string(c.pszCaption) + " page " + std::to_string(c.nPage));
        Ed().Command(Ed().StageEditor(), c.nKind);
        cPaletteWnd& palette = *static_cast<cPaletteWnd*>(Tool(c.nTool));
        ASSERT_GT(palette.GetCount(), 1);
        Ed().Click(palette.m_hWnd, palette.m_nViewX + 32 + 5, palette.m_nViewY + 5, MOUSE_RIGHT);
        HWND hSheet = cEditorHarness::FindWnd(nullptr, c.pszCaption);
        ASSERT_TRUE(hSheet != nullptr);
        SendMessageA(hSheet, PSM_SETCURSEL, (WPARAM)c.nPage, 0);
        Ed().Pump(50);
        EXPECT_NE(c.nPage, ConfigOnDisk().*c.pnPageLast) << "not before the window closes";
        Ed().PressSheetButton(hSheet, c.nButton);
        ASSERT_FALSE(IsWindow(hSheet));
        EXPECT_EQ(c.nPage, ConfigOnDisk().*c.pnPageLast);
    }
}

TEST_F(ConfigAtOnceTest, AMovedPaletteWindowsPlaceIsWrittenWhenTheMoveEnds)
{
    const struct {
        const char* pszName;
        WORD nKind;
        int nTool;
        int nPlace;
        int x, y;
    } aCase[] = {
        {"[コモン]ブロックパレット", ID_KIND_BLOCK, TOOLWND_COMMON_BLOCK, PLACE_COMMON_BLOCK, 101, 61},
        {"[ステージ]ブロックパレット", ID_KIND_BLOCK, TOOLWND_STAGE_BLOCK, PLACE_STAGE_BLOCK, 123, 234},
        {"[ステージ]キャラパレット", ID_KIND_CHARA, TOOLWND_STAGE_CHARA, PLACE_STAGE_CHARA, 140, 180},
        {"キャラのグループ情報", ID_KIND_CHARA, TOOLWND_GROUP, PLACE_GROUP_INFO, 345, 156},
    };
    StartOnStage(SAMPLE);
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.pszName);
        Ed().Command(Ed().StageEditor(), c.nKind);
        HWND hWnd = Tool(c.nTool)->m_hWnd;
        ASSERT_TRUE(IsWindowVisible(hWnd));
        // The user's drag: the window moves, then the move loop ends.
        SetWindowPos(hWnd, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Ed().Pump(30);
        EXPECT_FALSE(ConfigOnDisk().m_aPlace[c.nPlace].m_nX == c.x && ConfigOnDisk().m_aPlace[c.nPlace].m_nY == c.y)
            << "not while it moves";
        SendMessageA(hWnd, WM_EXITSIZEMOVE, 0, 0);
        Ed().Pump(30);
        RECT rc;
        GetWindowRect(hWnd, &rc);
        const cWndPlaceRecord place = ConfigOnDisk().m_aPlace[c.nPlace];
        EXPECT_EQ(1, place.m_bValid);
        EXPECT_EQ(c.x, place.m_nX);
        EXPECT_EQ(c.y, place.m_nY);
        EXPECT_EQ(rc.right - rc.left, place.m_nWidth);
        EXPECT_EQ(rc.bottom - rc.top, place.m_nHeight);
    }
    // The places are taken by the windows of the next start.
    Ed().Stop();
    ASSERT_TRUE(Ed().Start());
    Ed().Pump(100);
    for (const auto& c : aCase) {
        RECT rc;
        GetWindowRect(Tool(c.nTool)->m_hWnd, &rc);
        EXPECT_EQ(c.x, rc.left) << c.pszName;
        EXPECT_EQ(c.y, rc.top) << c.pszName;
    }
}

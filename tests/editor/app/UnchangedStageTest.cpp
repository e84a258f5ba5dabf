// A settings window opened and closed without an edit leaves the open stage unchanged: Ctrl+O
// afterwards goes straight to the file dialog, with no question about saving the stage.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/wnd/GenericDlgIds.h"
#include "editor/app/EditSession.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldIds.h"
#include "tests/editor/harness/DialogScript.h"
#include <commctrl.h>
#include <functional>
#include <memory>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";

// How the window is left: a sheet's button, or a modal dialog's button (0: its close box).
struct sLeave {
    int nSheetButton;
    int nDlgButton;
};
const sLeave SHEET_OK = {PSBTN_OK, 0}, SHEET_CANCEL = {PSBTN_CANCEL, 0};

struct sSettingsRow {
    const char* pszName;
    WORD nCommand;
    const char* pszCaption;
    sLeave leave;
};

class UnchangedStageTest : public EditorAppTest {
protected:
    void StartOnSample()
    {
        StartOnStage(SAMPLE);
        ASSERT_EQ(0, g_EditSession.m_bStageModified);
    }
    // The window opened by its command and left without an edit.
    void OpenAndLeave(HWND hFrom, WORD nCommand, const char* pszCaption, sLeave leave)
    {
        std::unique_ptr<cWindowScript> pScript;
        if (!leave.nSheetButton) {
            const int nButton = leave.nDlgButton;
            pScript.reset(new cWindowScript({{pszCaption, [nButton](HWND h) {
                                                 if (nButton) ClickButton(h, nButton);
                                                 else SendMessageA(h, WM_CLOSE, 0, 0);
                                             }}}));
        }
        Ed().Command(hFrom, nCommand);
        Ed().Pump(50);
        if (pScript) {
            EXPECT_EQ(std::vector<std::string>{pszCaption}, pScript->Ran());
            return;
        }
        HWND hSheet = cEditorHarness::FindWnd(nullptr, pszCaption);
        ASSERT_TRUE(hSheet != nullptr);
        Ed().PressSheetButton(hSheet, leave.nSheetButton);
        EXPECT_FALSE(IsWindow(hSheet));
    }
    // Ctrl+O on the stage editor: the open dialog (cancelled) and no box before it.
    void ExpectOpenWithoutQuestion()
    {
        Ed().ClearBoxes();
        Ed().QueueFile("");
        const size_t nDialogs = Ed().FileDialogs().size();
        Ed().PressKey(Ed().StageEditor(), 'O', KEYMOD_CTRL);
        std::vector<std::string> vBoxes;
        for (const sCapturedBox& b : Ed().Boxes()) vBoxes.push_back(b.strCaption + ": " + b.strText);
        EXPECT_EQ(std::vector<std::string>{}, vBoxes);
        EXPECT_EQ(nDialogs + 1, Ed().FileDialogs().size()) << "Ctrl+O reached the open dialog";
        EXPECT_EQ(1, g_EditSession.m_bStageOpen);
    }
};
} // namespace

TEST_F(UnchangedStageTest, OpeningAndClosingASettingsWindowWithoutAnEditAsksNothing)
{
    // The stage settings and the stage options mark the stage on OK (their values are the
    // stage's); without an edit they are left by Cancel.
    const std::vector<sSettingsRow> vRows = {
        {"ステージの設定 Cancel", ID_STAGE_SETTINGS, "ステージの設定", SHEET_CANCEL},
        {"ステージオプション Cancel", ID_STAGE_OPTION, "ステージオプション", {0, IDC_INPUT_CANCEL}},
        {"ステージオプション close box", ID_STAGE_OPTION, "ステージオプション", {0, 0}},
        {"エディットオプション OK", ID_EDIT_OPTION, "エディットオプション", {0, IDC_INPUT_OK}},
        {"エディットオプション Cancel", ID_EDIT_OPTION, "エディットオプション", {0, IDC_INPUT_CANCEL}},
        {"データベース OK", ID_DATABASE, "データベース", SHEET_OK},
        {"データベース Cancel", ID_DATABASE, "データベース", SHEET_CANCEL},
        {"システムの設定 OK", ID_SYSTEM, "システムの設定", SHEET_OK},
        {"システムの設定 Cancel", ID_SYSTEM, "システムの設定", SHEET_CANCEL},
        {"プロジェクトオプション OK", ID_PRJ_OPTION, "プロジェクトオプション", SHEET_OK},
        {"プロジェクトオプション Cancel", ID_PRJ_OPTION, "プロジェクトオプション", SHEET_CANCEL},
        {"ビットマップ変換ツール close box", ID_BMP_CONVERT, "ビットマップ変換ツール", {0, 0}},
    };
    for (const sSettingsRow& r : vRows) {
        SCOPED_TRACE(r.pszName);
        if (&r != &vRows.front()) {
            TearDown();
            SetUp();
        }
        StartOnSample();
        OpenAndLeave(Ed().StageEditor(), r.nCommand, r.pszCaption, r.leave);
        ExpectOpenWithoutQuestion();
    }

    // The world map with its settings dialog, both left without an edit.
    TearDown();
    SetUp();
    StartOnSample();
    Ed().Command(Ed().StageEditor(), ID_WORLD_MAP);
    HWND hWorld = cEditorHarness::FindWnd(nullptr, "ワールドマップ");
    ASSERT_TRUE(hWorld != nullptr);
    OpenAndLeave(hWorld, CMD_WORLD_SETTINGS, "ワールドマップの設定", {0, IDCANCEL});
    Ed().Command(hWorld, CMD_WORLD_EXIT);
    EXPECT_FALSE(IsWindow(hWorld));
    ExpectOpenWithoutQuestion();

    // All of them in one run, as a user goes through them, each window cancelled, then the
    // system settings left with OK.
    TearDown();
    SetUp();
    StartOnSample();
    for (const sSettingsRow& r : vRows)
        if (r.leave.nSheetButton != PSBTN_OK && r.leave.nDlgButton != IDC_INPUT_OK)
            OpenAndLeave(Ed().StageEditor(), r.nCommand, r.pszCaption, r.leave);
    OpenAndLeave(Ed().StageEditor(), ID_SYSTEM, "システムの設定", SHEET_OK);
    ExpectOpenWithoutQuestion();
}

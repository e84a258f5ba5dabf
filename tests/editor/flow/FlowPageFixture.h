// The flow editors' window tests: the editor running on a new project, with the flow page
// shown on a sheet of its own as the character data window shows it, over common character 1
// (the character window itself stands open as far as the editors ask).
#pragma once
#include "common/wnd/TabHolder.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/flow/FlowDataPage.h"
#include "model/palette/Palette.h"
#include "model/system/PrjOption.h"
#include "resources/editor/FlowIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <memory>

typedef std::vector<std::string> Texts;
typedef cEditorHarness H;

class FlowPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        MakeProject();
        if (HasFatalFailure()) return;
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        ASSERT_TRUE(m_Ed.Start());
        m_Ed.Pump(50);
        // The editors are tried on a plain character: common character 1 as a project's default
        // entry makes it, without the default project hero's key flows.
        if (g_CommonPalette.m_vChara.size() > 1) g_CommonPalette.m_vChara[1] = g_PrjOption.m_DefChara;
        g_vFlowClipboard.clear();
        g_vStartCondClipboard.clear();
        g_vKeyCondClipboard.clear();
        g_vCmdClipboard.clear();
    }
    void TearDown() override
    {
        ClearScripts();
        ClosePage();
        m_Ed.Stop();
        m_pCwd.reset();
    }
    // The project the editor starts on: with no stage open, unless a test needs one.
    virtual void MakeProject() { ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true)); }
    // The page over common character nEntry, as the character window opens it from the common
    // character palette.
    void OpenPage(int nEntry = 1)
    {
        ClosePage();
        static char s_aWnd[1];
        g_lpCharaEditWnd = reinterpret_cast<cCharaDataWnd*>(s_aWnd);
        g_EditSession.m_nKind = LIST_CHARA;
        g_nEditSource = EDITSRC_COMMON;
        g_nEditIndex = nEntry;
        g_lpEditChara = &g_CommonPalette.m_vChara[(size_t)nEntry];
        m_pHolder.reset(new cTabHolder(1, nullptr, &g_WndManager));
        m_pPage = new cFlowDataPage(IDD_FLOW_PAGE, nullptr, WNDKIND_PAGE, &g_WndManager);
        m_pHolder->m_vpPage.push_back(m_pPage);
        ASSERT_TRUE(m_pHolder->Create());
        m_Ed.Pump(50);
        ASSERT_TRUE(m_pPage->m_hWnd);
    }
    void ClosePage()
    {
        if (m_pHolder) m_pHolder->DestroySheet();
        m_pHolder.reset();
        delete m_pPage;
        m_pPage = nullptr;
        g_lpCharaEditWnd = nullptr;
    }
    HWND Page() const { return m_pPage->m_hWnd; }
    // A button of the page, or a notification of one of its controls.
    void Command(WORD nId, WORD nCode = 0)
    {
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nId, nCode), (LPARAM)GetDlgItem(Page(), nId));
    }
    void Select(WORD nList, std::vector<int> vRows)
    {
        HWND hList = GetDlgItem(Page(), nList);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        for (int r : vRows) SendMessageA(hList, LB_SETSEL, TRUE, r);
        if (!vRows.empty()) {
            SendMessageA(hList, LB_SETANCHORINDEX, (WPARAM)vRows.front(), 0);
            SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)vRows.back(), FALSE);
        }
        Command(nList, LBN_SELCHANGE);
    }
    // Scripted windows: each step runs once, in order, on the next shown window of its caption.
    void ScriptWindow(const std::string& strCaption, std::function<void(HWND)> fn)
    {
        TakeRan();
        m_vSteps.push_back(cWindowScript::sStep{strCaption, std::move(fn)});
        // Only one script lives at a time: the old one goes before another is made.
        m_pScript.reset();
        m_pScript.reset(new cWindowScript(std::vector<cWindowScript::sStep>(m_vSteps.begin() + (long)m_vRan.size(),
                                                                          m_vSteps.end())));
    }
    Texts ScriptsRan()
    {
        TakeRan();
        return m_vRan;
    }
    bool ScriptsDone() { return ScriptsRan().size() == m_vSteps.size(); }
    void ClearScripts()
    {
        m_pScript.reset();
        m_vSteps.clear();
        m_vRan.clear();
    }
    void TakeRan()
    {
        if (!m_pScript) return;
        for (const std::string& s : m_pScript->Ran()) m_vRan.push_back(s);
        // Only one script lives at a time: the old one goes before another is made.
        m_pScript.reset();
        if (m_vRan.size() < m_vSteps.size())
            m_pScript.reset(new cWindowScript(
                std::vector<cWindowScript::sStep>(m_vSteps.begin() + (long)m_vRan.size(), m_vSteps.end())));
    }
    Texts Rows(WORD nList) const { return H::ListRows(Page(), nList); }
    cEdFlow& Cur() { return m_pPage->m_CurFlow; }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    cEditorHarness m_Ed;
    std::unique_ptr<cTabHolder> m_pHolder;
    cFlowDataPage* m_pPage = nullptr;
    std::vector<cWindowScript::sStep> m_vSteps;
    Texts m_vRan;
    std::unique_ptr<cWindowScript> m_pScript;
};

const std::string SEPARATOR(64, '-');

// The database window in the running editor: the editor started on a copy of the default
// project with the sample stage open, the window opened by the stage editor's command 40063
// and its sheet and pages driven by the messages the user's clicks and keys send.
#pragma once
#include "common/ctrl/CtrlListBase.h"
#include "common/wnd/DlgWnd.h"
#include "editor/app/EditConfig.h"
#include "editor/app/StageEditWnd.h"
#include "editor/database/DatabaseWnd.h"
#include "editor/database/DbMediaPages.h"
#include "model/database/Database.h"
#include "model/world/World.h"
#include "resources/editor/DatabaseIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

// The folder beside the current one (a canonical absolute path, as a file dialog gives).
inline std::string BesideCurrentDir(const std::string& strName)
{
    char szFull[MAX_PATH];
    GetFullPathNameA(("..\\" + strName).c_str(), MAX_PATH, szFull, nullptr);
    return szFull;
}

// Names "n1".."nN" as records 1..N after the hidden entry 0.
template <class T>
void NamedList(std::vector<T>& v, int nShown)
{
    v.assign((size_t)nShown + 1, T());
    for (int i = 1; i <= nShown; i++) v[(size_t)i].m_strName = "n" + std::to_string(i);
}

class DbWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        char szCur[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szCur);
        m_strTestDir = szCur;
    }
    void TearDown() override
    {
        m_pEd.reset();
        m_pCwd.reset();
    }
    // The editor on the project, with the sample stage open. fnEdit changes the project's
    // files before the start (the current folder is the project).
    template <class F>
    void Start(F fnEdit)
    {
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        CreateDirectoryA("e_data", nullptr);
        cEditConfig config;
        config.m_strLastStage = "data\\stgk\\Sample.stgk_980";
        ASSERT_EQ(1, config.SaveToFile("e_data\\EditConfig.dat"));
        fnEdit();
        m_pEd.reset(new cEditorHarness());
        ASSERT_TRUE(m_pEd->Start());
        m_pEd->Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd != nullptr);
    }
    void Start()
    {
        Start([] {});
    }
    // The editor on a project whose list file pszFile holds nShown named records ("n1"..).
    template <class T>
    void StartWithList(const char* pszFile, int nShown)
    {
        Start([&] {
            std::vector<T> v;
            NamedList(v, nShown);
            ASSERT_EQ(1, SaveListFile(v, pszFile));
        });
    }
    cEditorHarness& Ed() { return *m_pEd; }
    // Opens the window by the stage editor's menu command.
    void Open()
    {
        Ed().Command(g_lpStageEditWnd->m_hWnd, 40063);
        m_hSheet = cEditorHarness::FindWnd("#32770", "データベース");
        ASSERT_TRUE(m_hSheet != nullptr);
        ASSERT_TRUE(Db() != nullptr);
    }
    cDatabaseWnd* Db() { return static_cast<cDatabaseWnd*>(g_lpStageEditWnd->m_pDatabaseWnd); }
    // Shows tab nTab; its page window.
    HWND Page(int nTab)
    {
        SendMessageA(m_hSheet, PSM_SETCURSEL, (WPARAM)nTab, 0);
        Ed().Pump(30);
        return (HWND)SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    }
    // The record list of a page object.
    static cCtrlListBase* ListOf(cDlgWnd* pPage)
    {
        for (cCtrl* p : pPage->m_vpCtrl)
            if (p->m_nKind == CTRL_LIST) return static_cast<cCtrlListBase*>(p);
        return nullptr;
    }
    void Press(int nButton)
    {
        SendMessageA(m_hSheet, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
        Ed().Pump(80);
        // The loop removes an ended sheet when its next message comes, as the user's next
        // mouse move brings one.
        PostMessageA(g_lpStageEditWnd->m_hWnd, WM_NULL, 0, 0);
        Ed().Pump(80);
    }
    bool ApplyEnabled() { return IsWindowEnabled(GetDlgItem(m_hSheet, 0x3021)) != 0; }
    // No page has a change to tell: the Apply button off.
    void ForgetChanges()
    {
        for (cDlgWnd* p : Db()->m_vpPage)
            if (p->m_hWnd) SendMessageA(m_hSheet, PSM_UNCHANGED, (WPARAM)p->m_hWnd, 0);
    }
    // A click of a page's button.
    void Click(HWND hPage, int nId) { Ed().Command(hPage, (WORD)nId); }
    // Selects rows nFirst..nLast alone (the caret on nCaret) as a user's click does.
    void SelectRows(HWND hPage, int nList, int nFirst, int nLast, int nCaret)
    {
        HWND hList = GetDlgItem(hPage, nList);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        SendMessageA(hList, LB_SELITEMRANGEEX, (WPARAM)nFirst, (LPARAM)nLast);
        SendMessageA(hList, LB_SETANCHORINDEX, (WPARAM)nFirst, 0);
        SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nCaret, FALSE);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), (LPARAM)hList);
        Ed().Pump(20);
    }
    // A key on the record list, which has the focus in the active sheet.
    void ListKey(HWND hPage, int nList, UINT nKey, int nMods)
    {
        SetForegroundWindow(m_hSheet);
        SetActiveWindow(m_hSheet);
        SetFocus(GetDlgItem(hPage, nList));
        Ed().PressKey(GetDlgItem(hPage, nList), nKey, nMods);
    }
    void SetText(HWND hPage, int nId, const char* pszText)
    {
        SetDlgItemTextA(hPage, nId, pszText);
        Ed().Pump(20);
    }
    void Check(HWND hPage, int nId, int bOn)
    {
        SendDlgItemMessageA(hPage, nId, BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hPage, nId));
        Ed().Pump(20);
    }
    std::vector<std::string> Rows(HWND hPage, int nList) { return cEditorHarness::ListRows(hPage, nList); }

    cTempDir m_Dir;
    std::string m_strTestDir;  // the test's working folder, where its fixtures are
    std::unique_ptr<cChangeDir> m_pCwd;
    std::unique_ptr<cEditorHarness> m_pEd;
    HWND m_hSheet = nullptr;
};


// The condition editors' window tests: a project's variable names, a data window standing
// open, a test page on a list of conditions, and every box captured.
#pragma once
#include "editor/app/EditSession.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/CondText.h"
#include "model/flow/FlowLabels.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "tests/editor/flow/CondTestPage.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

typedef std::vector<std::string> Texts;
typedef cWindowScript::sStep Step;

class CondWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        InitCommonControls();
        InitScrollStateTable();
        g_EditSession.Reset();
        g_vCondClipboard.clear();
        g_CommonVarList.assign(VAR_COUNT, cValInfo());
        g_CommonVarList[3].m_strName = "所持金";
        g_CommonVarList[5].m_strName = "残機";
        g_Stage.m_vVarInfo.assign(VAR_COUNT, cValInfo());
        CreateDirectoryA("data", nullptr);
        DeleteFileA("data\\GValInfo.dat");
        OpenDataWindow(CONDHOST_BLOCK);
        m_pBoxes.reset(new cBoxCapture(IDOK));
    }
    void TearDown() override
    {
        ClosePage();
        m_pBoxes.reset();
        g_EditSession.Reset();
        g_vCondClipboard.clear();
    }
    // Any non-null address stands for the open data window: the condition editors only ask
    // whether one is open.
    void OpenDataWindow(int nWnd)
    {
        static char s_aWnd[1];
        g_lpBlockEditWnd = nWnd == CONDHOST_BLOCK ? reinterpret_cast<cBlockDataWnd*>(s_aWnd) : nullptr;
        g_lpCharaEditWnd = nWnd == CONDHOST_CHARA ? reinterpret_cast<cCharaDataWnd*>(s_aWnd) : nullptr;
        g_lpItemEditWnd = nWnd == CONDHOST_ITEM ? reinterpret_cast<cItemDataWnd*>(s_aWnd) : nullptr;
    }
    void OpenPage(int bRefuseDistance = 1)
    {
        ClosePage();
        m_pPage = new cCondTestPage(&m_Manager, &m_vConds, bRefuseDistance);
        m_pPage->Create(0, 1);
    }
    void ClosePage()
    {
        delete m_pPage;
        m_pPage = nullptr;
    }
    HWND Page() { return m_pPage->m_hWnd; }
    HWND Box() { return GetDlgItem(Page(), 1044); }
    // The host's command, as its button, key or menu sends it.
    void Command(WORD nId, WORD nCode = 0)
    {
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nId, nCode), nCode ? (LPARAM)Box() : 0);
    }
    // A list key: the list has the focus when its accelerator fires.
    void Key(WORD nId)
    {
        SetFocus(Box());
        Command(nId);
    }
    void Select(std::vector<int> vRows)
    {
        SendMessageA(Box(), LB_SETSEL, FALSE, -1);
        for (int r : vRows) SendMessageA(Box(), LB_SETSEL, TRUE, r);
        if (!vRows.empty()) {
            SendMessageA(Box(), LB_SETANCHORINDEX, (WPARAM)vRows.front(), 0);
            SendMessageA(Box(), LB_SETCARETINDEX, (WPARAM)vRows.back(), FALSE);
        }
        Command(1044, LBN_SELCHANGE);
    }
    Texts Rows()
    {
        Texts v;
        const int n = (int)SendMessageA(Box(), LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            char sz[512] = "";
            SendMessageA(Box(), LB_GETTEXT, (WPARAM)i, (LPARAM)sz);
            v.push_back(sz);
        }
        return v;
    }
    // The rows the vector's conditions make, with the separator row.
    Texts RowsOf(const std::vector<cCond>& v)
    {
        Texts vRows;
        for (const cCond& c : v) {
            std::string s;
            CondToText(s, 0, &c);
            vRows.push_back(s);
        }
        vRows.push_back(std::string(64, '-'));
        return vRows;
    }
    static std::vector<cCond> Numbered(int n)
    {
        std::vector<cCond> v((size_t)n);
        for (int i = 0; i < n; i++) {
            v[(size_t)i].m_cKind = COND_CHARA_VAR;
            v[(size_t)i].m_sVarNo = 1;
            v[(size_t)i].m_nValue = i;
        }
        return v;
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> v;
        for (const sCapturedBox& b : m_pBoxes->Boxes()) v.push_back(b.strText);
        return v;
    }

    cWndManager m_Manager;
    std::vector<cCond> m_vConds;
    cCondTestPage* m_pPage = nullptr;
    std::unique_ptr<cBoxCapture> m_pBoxes;
};

// The action command dialogs' window tests: the flow page of FlowPageTest, with commands
// inserted from the chooser and opened again from the command list.
#pragma once
#include "common/ctrl/DataLabels.h"
#include "common/util/FileExtras.h"
#include "common/wnd/GenericDlgIds.h"
#include "editor/flow/CmdKindWnd.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include "model/stage/StageLoad.h"
#include "model/stage/ValInfo.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/ConditionIds.h"
#include "tests/editor/flow/FlowPageFixture.h"

namespace {
inline std::string CmdLine(const cEdCmd& cmd)
{
    std::string s;
    CmdToText(s, cmd);
    return s;
}

inline std::string Caption(int nKind) { return GetCmdKind(CMDSET_FLOW, nKind).m_strLabel; }

class ActionCmdTest : public FlowPageTest {
protected:
    // A new command of the kind: the chooser's button, then fn on its dialog.
    void Insert(int nKind, std::function<void(HWND)> fn)
    {
        ClearScripts();
        // The row after the last command: the new one goes to the end.
        Select(IDC_FLOW_CMDLIST, {(int)Cur().m_vCmd.size()});
        ScriptWindow("コマンド", [nKind](HWND h) { ClickButton(h, CmdKindButtonId(nKind)); });
        ScriptWindow(Caption(nKind), std::move(fn));
        Command(IDC_FLOW_CMDINSERT);
        EXPECT_TRUE(ScriptsDone()) << Caption(nKind);
    }
    // The command at row nRow opened again (its dialog at once).
    void Reopen(int nRow, const std::string& strCaption, std::function<void(HWND)> fn)
    {
        ClearScripts();
        Select(IDC_FLOW_CMDLIST, {nRow});
        ScriptWindow(strCaption, std::move(fn));
        Command(IDC_FLOW_CMDLIST, LBN_DBLCLK);
        EXPECT_TRUE(ScriptsDone()) << strCaption;
    }
    // Appends a character at the end of an edit as typing does.
    static void TypeAtEnd(HWND h, int nId, const char* pszText)
    {
        HWND hEdit = GetDlgItem(h, nId);
        const int n = GetWindowTextLengthA(hEdit);
        SendMessageA(hEdit, EM_SETSEL, (WPARAM)n, (LPARAM)n);
        SendMessageA(hEdit, EM_REPLACESEL, TRUE, (LPARAM)pszText);
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(nId, EN_CHANGE), (LPARAM)hEdit);
    }
    static void Choose(HWND h, int nId, int nPos)
    {
        ChooseCombo(h, nId, nPos);
    }
    static void Press(HWND h, int nId) { ClickButton(h, nId); }
};
} // namespace

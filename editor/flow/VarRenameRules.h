// Renaming a common or stage variable from a condition or command dialog. The names are
// edited in place with the text input dialog; a common name is written to data\GValInfo.dat
// at once (the stage's names travel with the stage file), and a failed write says which file.
#pragma once
#include "common/ctrl/Ctrl.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/GenericDlg.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageEditState.h"
#include "model/stage/ValInfo.h"
#include <string>
#include <vector>

// Renames variable nNo of a variable list in place with the text input dialog ("変数名の
// 入力", at most 12 characters, a double-byte one counted as one), centred at the rename
// button. A number that names no variable (0: nothing selected) beeps. True after OK.
// A stage variable's new name is part of the stage, so the stage counts as changed: closing it
// or the editor asks to save it.
template <class R>
bool RenameVariable(cDlgWnd* pDlg, std::vector<R>& vList, int nNo, cCtrl* pButton)
{
    if (nNo <= 0 || nNo >= (int)vList.size()) {
        MessageBeep(MB_OK);
        return false;
    }
    std::string& strName = vList[(size_t)nNo].m_strName;
    const std::string strBefore = strName;
    if (InputTextByCtrl(pDlg, pDlg->m_pWndManager, &strName, 12, 1, "変数名の入力", pButton, 1) != IDOK) return false;
    if ((const void*)&vList == (const void*)&g_Stage.m_vVarInfo && strName != strBefore)
        g_StageEditState.m_bStageModified = 1;
    return true;
}

// Writes the common variable names to data\GValInfo.dat; a failed write is reported with the
// file's name. True when written.
bool SaveCommonVarNames();

// RenameVariable, then, when the list is the common one, its names written at once
// (SaveCommonVarNames). True when the name changed, whether or not the write succeeded.
bool RenameVarAndSave(cDlgWnd* pDlg, std::vector<cValInfo>& vList, int nNo, cCtrl* pButton);

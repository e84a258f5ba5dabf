/*
 * Writes the common variable names to their list file and renames a variable, saving at once only
 * when the list being renamed is the common one.
 */
#include "editor/flow/VarRenameRules.h"
#include "common/log/MessageBox.h"
#include "common/util/ProjectPaths.h"

bool SaveCommonVarNames()
{
    const char* pszPath = g_PathNames[PATH_GVALINFO];
    if (SaveListFile(g_CommonVarList, pszPath)) return true;
    ErrorBoxF("「%s」の保存に失敗しました！", pszPath);
    return false;
}

bool RenameVarAndSave(cDlgWnd* pDlg, std::vector<cValInfo>& vList, int nNo, cCtrl* pButton)
{
    if (!RenameVariable(pDlg, vList, nNo, pButton)) return false;
    if (&vList == &g_CommonVarList) SaveCommonVarNames();
    return true;
}

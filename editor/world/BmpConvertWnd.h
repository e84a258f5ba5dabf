// The bitmap conversion tool (template 188, "ビットマップ変換ツール"), run modally from the
// stage editor: a list of input bitmaps gathered with the chooser or dropped on the list, the
// transparent and line colour choices and the output folder (the editor configuration's,
// saved as each changes), and "変換！！".
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlList.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/GenericDlg.h"
#include <string>
#include <vector>

// The input list: the paths themselves, one row each, then the extra row; no keys or menu.
class cBmpFileList : public cCtrlList<std::string> {
public:
    typedef cCtrlElem<cBmpFileList> Elem;
    static void FormatPathRow(std::string& strOut, int nIndex, const std::string* pPath);

    bool Contains(const std::string& strPath) const;
    // With bUnique a path already listed is not added again.
    void AddItem(const std::string& strPath, int bUnique);
    void AddItems(const std::vector<std::string>& vPaths, int bUnique);
    // Empties the list.
    bool Clear() override;
    // The user moved the selection.
    void OnChange() override;

private:
    void Refresh();
};

class cBmpConvertWnd : public cGenericDlg {
public:
    cBmpConvertWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // Adds the files of dropped paths (folders give their bitmaps).
    void OnDropFiles(HDROP hDrop);
    void AddChosenFiles();
    void ChooseOutDir();
    void ConvertAll();

    std::vector<std::string> m_vPaths;
    int m_bBusy;

private:
    void UpdateCtrls();
    // A setting's control stores its value, and the configuration is saved when it changed.
    void StoreSetting(WPARAM wParam);

    cBmpFileList::Elem m_List;
    std::vector<cCtrlEditVal<int>::Elem> m_vEdit;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
};

// What the pages of the block and character data windows share: their bound controls, the
// inherit check groups that disable what follows the parent, the entry number and arrows, and
// the notice to the sheet that Apply has something to write.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlLabel.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include "editor/app/data/DataWndRules.h"
#include <vector>

class cDataPage : public cDlgWnd {
public:
    cDataPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager);

    // Every control vector registered with the page (once, at WM_INITDIALOG) or bound again
    // to the fields of a new copy (after each InitCtrls once the page exists).
    void AddAllCtrls();
    void AttachAllCtrls();
    // The bound control of that id, or null.
    cCtrl* Ctrl(WORD nId);
    // Through the bound control where there is one, so that an edit takes its up-down along.
    void EnableItem(WORD nId, bool bEnable);
    bool IsChecked(WORD nId) const;
    bool IsItemEnabled(WORD nId) const;
    // Group i's controls enabled exactly when its inherit check is clear.
    void UpdateInheritGroup(int i);
    void UpdateAllInheritGroups();
    // The inherit check of group i, and the group that a check box id belongs to (-1 none).
    int GroupOfCheck(WORD nId) const;
    // Sources 1 and 2 show "No.%d" and the arrows; a placed cell or a default entry hides them.
    void ShowEntryNumber();
    // The sheet's Apply becomes available.
    void NotifyChanged();
    // The value edit of that id shows its value within a new range.
    template <class T>
    void SetEditRange(std::vector<typename cCtrlEditVal<T>::Elem>& v, WORD nId, int nMin, int nMax)
    {
        cCtrlEditVal<T>* p = FindCtrl(v, nId);
        if (!p) return;
        p->SetRange((T)nMin, (T)nMax);
        const int n = (int)p->ReadValue();
        p->SetValue((T)(n < nMin ? nMin : n > nMax ? nMax : n));
    }
    int ComboData(WORD nId);

    // The graphic group that the block page, character page 2 and item page 1 share: the
    // graphic kind (1254) narrows the number (1036) and the frame or shift (1038, by
    // pfnCellRange; disabled for a kind without one) and offers "一覧" (1446) for every kind but
    // a special bitmap; nothing changes while the combo is disabled or the inherit check
    // nInheritCheck (0: none) is set.
    void UpdateGraphicCtrls(WORD nInheritCheck, sRange (*pfnCellRange)(int));
    // The mark number (11040) and its "一覧" (1445) are offered while the mark shows (1260).
    void UpdateMarkCtrls();
    // "一覧" of the graphic number and of the mark number.
    void PickGraphicNumber();
    void PickMarkNumber();

    std::vector<cBindCheck<unsigned char>::Elem> m_vInherit;
    std::vector<cCtrlEditVal<signed char>::Elem> m_vEdit8;
    std::vector<cCtrlEditVal<short>::Elem> m_vEdit16;
    std::vector<cCtrlEditVal<int>::Elem> m_vEdit32;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<signed char>::Elem> m_vCheck;
    std::vector<cBindCombo<signed char>::Elem> m_vCombo8;
    std::vector<cBindCombo<short>::Elem> m_vCombo16;
    std::vector<cCtrlImage::Elem> m_vImage;
    std::vector<cCtrlButton::Elem> m_vButton;
    std::vector<cCtrlLabel::Elem> m_vLabel;
    // The inherit groups of the page, in flag order.
    std::vector<sInheritGroup> m_vGroups;
    int m_bInit;  // set as the last step of the page's set-up; commands wait for it
};

// Binds the page's inherit check boxes to the copy's flags, one per group.
void BindInheritChecks(cDataPage& page, cFlagVector& vFlags);

// "No.%d" with n.
void SetNumberText(cCtrl* pLabel, int n);

class cEdStage;

// The palette list a data window of the source steps through (stage or common palette), or
// null for a placed cell and a default entry.
template <class T>
std::vector<T>* SourceList(int nSource);

// OK or Apply of a data window: the working copy to where the entry came from. A placed cell
// is first snapshotted for undo (nUndoLayer); a palette entry goes in with the list copy, so
// that every entry visited with the arrows is written together, and the palette's inheritance
// is applied again (pfnStageInherit for the stage palette, pfnCommonInherit for the common).
template <class T>
void WriteBackEntry(const T& work, std::vector<T>& vListCopy, T*& pEdited, int nUndoLayer,
                    void (cEdStage::*pfnStageInherit)(), void (cEdStage::*pfnCommonInherit)());

// When a data window goes its list copy goes with it: the edited pointer goes back to the
// palette's own entry, which the pen then takes.
template <class T>
void PointAtPaletteEntry(T*& pEdited);

// The "%s %s" labels of the entries of kind T of the palette a source names (1 common, 2 stage;
// none otherwise), shown by the combo once it exists.
template <class T>
void FillPaletteLabels(std::vector<std::string>& vLabels, int nSource, cBindCombo<short>& combo);

class cCondListPanel;
class cStageEditWnd;
// The end of a page with a condition list: the list's buffer back to the editor's, the edited
// pointer back to the palette's entry, and the stage editor told (pfnClosed) unless the window
// goes with its owner (bQuiet).
template <class T>
void EndCondPage(cCondListPanel& panel, T*& pEdited, bool bQuiet, void (cStageEditWnd::*pfnClosed)());
// A right click over the page's condition list shows the list's menu; true when it did.
bool ShowCondListMenu(cCondListPanel& panel, LPARAM lParam);

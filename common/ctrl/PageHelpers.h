// Small tools of the editor's data pages: change handlers attached to single controls, the
// entries of sub-dialogs that a chooser opens, and stepping an entry number with wrap-around.
#pragma once
#include <windows.h>

// True when a WM_COMMAND's wParam is a change of control nId of kind nKind: a click of a
// button or check box, a change of an edit's text, a new selection of a combo box or list.
bool IsCtrlChange(int nKind, WORD nId, WPARAM wParam);

// A page's reaction to a change of one of its controls (P: the page class).
template <class P>
struct cBindRec {
    int m_nKind;
    WORD m_nId;
    void (*m_pfnHandler)(P& page);

    void Init(int nKind, WORD nId, void (*pfnHandler)(P& page))
    {
        m_nKind = nKind;
        m_nId = nId;
        m_pfnHandler = pfnHandler;
    }
    bool IsChange(WPARAM wParam) const { return IsCtrlChange(m_nKind, m_nId, wParam); }
};

// Runs the handler of the first record that the command is a change of; at most one runs.
template <class P, int N>
bool RunChangeHandler(const cBindRec<P> (&aRecs)[N], P& page, WPARAM wParam)
{
    for (const cBindRec<P>& rec : aRecs) {
        if (!rec.IsChange(wParam)) continue;
        if (rec.m_pfnHandler) rec.m_pfnHandler(page);
        return true;
    }
    return false;
}

// A sub-dialog that a chooser opens from a button: W is the class that the slot holds.
template <class W>
struct cSubDlgEntry {
    WORD m_nId;
    int m_nTemplate;
    W** m_ppSlot;  // the owner's member that holds the dialog while it runs, or none
    int m_nValue;

    // Clears the slot's window object pointer.
    void Init(WORD nId, int nTemplate, W** ppSlot, int nValue)
    {
        m_nId = nId;
        m_nTemplate = nTemplate;
        m_ppSlot = ppSlot;
        m_nValue = nValue;
        if (ppSlot) *ppSlot = nullptr;
    }
};

// Adds nStep to *pnValue; below nMin it becomes nMax, above nMax nMin. The new value.
int StepWrap(int* pnValue, int nStep, int nMin, int nMax);

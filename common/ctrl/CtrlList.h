// A list box of records: one row per record of a vector (text from the page's row formatter,
// optionally numbered, optionally followed by an extra row for appending), single or multiple
// selection kept in step with the page's current-record object, and cut, copy, paste, add,
// insert, clear and delete with a clipboard of records of its own.
#pragma once
#include "common/ctrl/CtrlListBase.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/WndManager.h"
#include <new>
#include <vector>

template <class T>
class cCtrlList : public cCtrlListBase {
public:
    // Writes the row text of record nIndex.
    typedef void (*RowFormatter)(std::string& strOut, int nIndex, const T* pRec);

    struct Binder {
        WORD nId;
        std::vector<T>* pvSource;  // the record's own vector, or none
        std::vector<T>* pvWork;    // the vector shown and edited
        T* pCurrent;               // receives the current row's record, or none
        int bMulti;
        RowFormatter pfnFormat;
        int bNumber;
        int nMin;
        int nMax;
        int nFirst;  // index of the record shown in row 0
        int bExtraRow;
        int bAllowNoSel;
        void Set(WORD id, std::vector<T>* src, std::vector<T>* work, T* cur, int multi, RowFormatter fmt, int number,
                 int min, int max, int first, int extra, int allowNoSel)
        {
            nId = id;
            pvSource = src;
            pvWork = work;
            pCurrent = cur;
            bMulti = multi;
            pfnFormat = fmt;
            bNumber = number;
            nMin = min;
            nMax = max;
            nFirst = first;
            bExtraRow = extra;
            bAllowNoSel = allowNoSel;
        }
    };
    typedef cCtrlElem<cCtrlList> Elem;

    cCtrlList() : m_pvSource(nullptr), m_pvWork(nullptr), m_pCurrent(nullptr), m_Default(), m_pfnFormat(nullptr) {}

    void Bind(cDlgWnd* pOwner, const Binder& bind)
    {
        Attach(pOwner, bind.nId);
        m_pvSource = bind.pvSource;
        m_pvWork = bind.pvWork;
        if (m_pvSource && m_pvWork) *m_pvWork = *m_pvSource;
        m_pCurrent = bind.pCurrent;
        RemoveStyle(LBS_SORT);
        Subclass();
        m_pfnFormat = bind.pfnFormat;
        BindShape(bind.bMulti, bind.bNumber, bind.nMin, bind.nMax, bind.nFirst, bind.bExtraRow, bind.bAllowNoSel);
        m_Sel.vFlags.clear();
        m_Sel.vSaved.clear();
        if (m_pvWork && m_bMulti) m_Sel.SizeFlags(ListRowCount(DataSize(), Shape()));
        if (m_pvWork && !m_pvWork->empty()) SelectItem(0, 1);
        FillLines();
        Redraw();
    }

    int DataSize() const override { return m_pvWork ? (int)m_pvWork->size() : 0; }

    void DataToCtrl() override
    {
        if (m_pvSource && m_pvWork) {
            *m_pvWork = *m_pvSource;
            if (m_bMulti) m_Sel.SizeFlags(ListRowCount(DataSize(), Shape()));
            if (m_pCurrent) {
                int nIndex = GetCurDataIndex();
                if (nIndex == -1 || nIndex >= DataSize()) {
                    int nLast = DataSize() - 1 - m_nFirst;
                    if (m_bMulti) ResetSel(nLast, 1);
                    else SelectItem(nLast, 1);
                }
                SyncCurrent();
            }
        }
        FillLines();
    }
    void CtrlToData() override
    {
        if (m_pvSource && m_pvWork && MayStore()) *m_pvSource = *m_pvWork;
    }

    void SyncCurrent() override
    {
        if (m_pCurrent && IsRecordRow(m_Sel.nCur)) *m_pCurrent = (*m_pvWork)[(size_t)(m_nFirst + m_Sel.nCur)];
    }
    bool StoreCurrent() override
    {
        if (!IsRecordRow(m_Sel.nCur)) return false;
        if (m_pCurrent) (*m_pvWork)[(size_t)(m_nFirst + m_Sel.nCur)] = *m_pCurrent;
        FillLines();
        Redraw();
        return true;
    }
    // The clipboard holds exactly this record.
    void SetClipboard(const T& rec) { m_vClip.assign(1, rec); }

    bool Copy() override
    {
        m_nOpCode = LISTCODE_COPY;
        if (!m_pvWork) return RefuseOp();
        if (!m_bMulti) {
            int nRow = GetCurSel();
            if (!IsRecordRow(nRow)) return RefuseOp();
            m_vClip.assign(1, (*m_pvWork)[(size_t)(m_nFirst + nRow)]);
            return true;
        }
        std::vector<T> vClip;
        for (int i = 0; i < (int)m_Sel.vFlags.size(); i++)
            if (m_Sel.vFlags[(size_t)i] && IsRecordRow(i)) vClip.push_back((*m_pvWork)[(size_t)(m_nFirst + i)]);
        m_vClip.swap(vClip);
        return true;
    }
    bool Cut() override
    {
        if (!Copy() || !Delete(-1, 0)) return false;
        m_nOpCode = LISTCODE_CUT;
        return true;
    }
    bool Paste() override
    {
        m_nOpCode = LISTCODE_PASTE;
        int nRow = GetCurSel();
        if (!m_pvWork || nRow == -1 || ListIsFull(DataSize(), Shape())) return RefuseOp();
        bool bFull = false;
        int nCount = ListPasteCount((int)m_vClip.size(), DataSize(), Shape(), &bFull);
        // A copy: pasting the list's own rows must not read records that move meanwhile.
        std::vector<T> vClip(m_vClip.begin(), m_vClip.begin() + nCount);
        for (int k = 0; k < nCount; k++) VecInsertAt(*m_pvWork, m_nFirst + nRow + k, vClip[(size_t)k]);
        if (m_bMulti) GrowFlags(nCount);
        if (bFull) MessageBeep(MB_OK);
        m_Sel.nCur = nRow;
        SyncCurrent();
        FillLines();
        Redraw();
        return true;
    }
    bool Add() override
    {
        m_nOpCode = LISTCODE_ADD;
        if (!m_pvWork || ListIsFull(DataSize(), Shape())) return RefuseOp();
        int nRow = DataSize() - m_nFirst;
        m_pvWork->push_back(T());
        if (m_bMulti) GrowFlags(1);
        m_Sel.nCur = nRow;
        SyncCurrent();
        ResetSel(nRow, 0);
        FillLines();
        Redraw();
        return true;
    }
    bool Insert() override
    {
        m_nOpCode = LISTCODE_INSERT;
        int nRow = GetCurSel();
        if (nRow == -1) nRow = 0;
        if (!m_pvWork || ListIsFull(DataSize(), Shape())) return RefuseOp();
        VecInsertAt(*m_pvWork, m_nFirst + nRow, T());
        if (m_bMulti) {
            GrowFlags(1);
            // The new row is the current one, so that a page edits it and can take it back.
            if (!m_Sel.IsSelected(nRow)) m_Sel.SelectOnly(nRow);
            m_Sel.nAnchor = nRow;
        }
        m_Sel.nCur = nRow;
        SyncCurrent();
        FillLines();
        Redraw();
        return true;
    }
    bool Clear() override
    {
        m_nOpCode = LISTCODE_CLEAR;
        if (!m_pvWork) return RefuseOp();
        if (!m_bMulti) {
            int nRow = GetCurSel();
            if (IsRecordRow(nRow)) {
                (*m_pvWork)[(size_t)(m_nFirst + nRow)] = T();
                if (m_pCurrent) *m_pCurrent = (*m_pvWork)[(size_t)(m_nFirst + nRow)];
            }
        } else {
            for (int i = 0; i < (int)m_Sel.vFlags.size(); i++)
                if (m_Sel.vFlags[(size_t)i] && IsRecordRow(i)) (*m_pvWork)[(size_t)(m_nFirst + i)] = T();
            SyncCurrent();
        }
        FillLines();
        Redraw();
        return true;
    }
    bool Delete(int nRow, int bOnly) override
    {
        m_nOpCode = LISTCODE_DELETE;
        if (!m_pvWork) return RefuseOp();
        if (!m_bMulti) {
            int r = nRow == -1 ? GetCurSel() : nRow;
            if (!IsRecordRow(r) || ListAtMinimum(DataSize(), Shape())) return RefuseOp();
            VecEraseAt(*m_pvWork, m_nFirst + r);
            m_Sel.nCur = ListRowAfterDelete(r, DataSize(), Shape());
            if (m_Sel.nCur == -1) ResetCurrent();
            else SyncCurrent();
        } else {
            if (ListAtMinimum(DataSize(), Shape())) return RefuseOp();
            std::vector<int> vErased = ListPlanMultiDelete(m_Sel, DataSize(), Shape(), bOnly);
            if (vErased.empty()) return RefuseOp();
            for (int r : vErased) VecEraseAt(*m_pvWork, m_nFirst + r);
            if (IsRecordRow(m_Sel.nCur)) SyncCurrent();
            else ResetCurrent();
        }
        FillLines();
        Redraw();
        return true;
    }
    bool SetCount(int nCount) override
    {
        if (!m_pvWork || nCount < m_nMin || nCount > m_nMax) return RefuseOp();
        m_pvWork->resize((size_t)(m_nFirst + nCount));
        int nCur = ListRowAfterSetCount(m_Sel.nCur, DataSize(), Shape());
        if (m_bMulti) {
            m_Sel.SizeFlags(ListRowCount(DataSize(), Shape()));
            if (nCur != m_Sel.nCur) {
                m_Sel.SelectOnly(nCur);
                m_Sel.nAnchor = nCur;
            }
        }
        m_Sel.nCur = nCur;
        if (DataSize() - m_nFirst <= 0) ResetCurrent();
        else SyncCurrent();
        FillLines();
        Redraw();
        return true;
    }

    // Runs an edit window on the current record: fnMake creates it (null: out of memory) and
    // pSlot holds it while it runs modally; nShowMode 1 hides, 2 disables the window manager's
    // windows meanwhile. The window's end code; 0 when no record row is current. On a nonzero
    // end code the rows are refilled.
    template <class W, class F>
    INT_PTR OpenEditWindow(W*& pSlot, cWndManager* pManager, int nShowMode, F fnMake)
    {
        if (GetCurDataIndex() == -1) return 0;
        if (pManager && nShowMode == 1) pManager->ShowAll(FALSE);
        if (pManager && nShowMode == 2) pManager->EnableAll(FALSE);
        INT_PTR nResult = 0;
        pSlot = fnMake();
        if (!pSlot) {
            OutOfMemoryQuit();
        } else {
            nResult = pSlot->DoModal(0);
            SafeDelete(pSlot);
            if (nResult) {
                FillLines();
                Redraw();
            }
        }
        if (pManager && nShowMode == 1) pManager->ShowAll(TRUE);
        if (pManager && nShowMode == 2) pManager->EnableAll(TRUE);
        return nResult;
    }
    template <class W, class F>
    INT_PTR EditByWindow(W*& pSlot, cWndManager* pManager, int nShowMode, F fnMake)
    {
        m_nOpCode = LISTCODE_EDIT;
        return OpenEditWindow(pSlot, pManager, nShowMode, fnMake);
    }
    // Inserts a default record and edits it; a cancelled window takes it back (false). A full
    // list opens nothing and gives true.
    template <class W, class F>
    bool InsertByWindow(W*& pSlot, cWndManager* pManager, int nShowMode, F fnMake)
    {
        if (!Insert()) return true;
        if (!OpenEditWindow(pSlot, pManager, nShowMode, fnMake)) {
            Delete(-1, 1);
            return false;
        }
        SelectNext(1);
        return true;
    }

    std::vector<T>* m_pvSource;
    std::vector<T>* m_pvWork;
    T* m_pCurrent;
    std::vector<T> m_vClip;
    T m_Default;
    RowFormatter m_pfnFormat;

protected:
    void FormatRow(std::string& strOut, int nIndex) override
    {
        if (m_pfnFormat && m_pvWork) m_pfnFormat(strOut, nIndex, &VecAt(*m_pvWork, nIndex));
    }
    void ResetCurrent() override
    {
        if (m_pCurrent) *m_pCurrent = m_Default;
    }
    bool HasCurrent() const override { return m_pCurrent != nullptr; }

private:
    bool IsRecordRow(int nRow) const { return m_pvWork && ListIsRecordRow(nRow, DataSize(), Shape()); }
    bool RefuseOp()
    {
        Refuse();
        return false;
    }
    // New rows come unselected; the rows already there keep their flags.
    void GrowFlags(int n)
    {
        m_Sel.vFlags.resize(m_Sel.vFlags.size() + (size_t)n, 0);
        m_Sel.vSaved.resize(m_Sel.vSaved.size() + (size_t)n, 0);
    }
};

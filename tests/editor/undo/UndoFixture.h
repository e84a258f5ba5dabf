// The open stage (20 x 15, its palette registered), a fresh editing state and plenty of free
// memory for the undo history.
#pragma once
#include "common/log/Log.h"
#include "editor/app/EditSession.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <string>

// 2^34 bytes, large enough that Alloc never lowers the undo count for a test stage.
inline unsigned long long PlentyOfMemory() { return 1ull << 34; }

class UndoFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
        g_PrjOption.SetDefault();
        RegisterOpenStage();
        g_Stage.Reset();
        g_EditSession.Reset();
        g_EditSession.m_Undo.Clear();
        g_bTestPlayRunning = 0;
        // Keeps the previous query so TearDown can put it back.
        m_pfnOldMemory = cUndoHistory::SetFreeMemoryQuery(PlentyOfMemory);
    }
    void TearDown() override
    {
        // Restored first, so later tests do not inherit the injected query.
        cUndoHistory::SetFreeMemoryQuery(m_pfnOldMemory);
        g_EditSession.m_Undo.Clear();
        g_bTestPlayRunning = 0;
        g_Stage.Reset();
        ResetGlobalsForTest();
    }
    cUndoHistory& History() { return g_EditSession.m_Undo; }
    // The stage's count is set before the history allocates, because the allocation may lower it
    // to what free memory allows.
    void Alloc(int nCount)
    {
        g_Stage.m_nUndoCount = nCount;
        History().Alloc(nCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    }
    void Snapshot(int nFlags)
    {
        // All three layers are always passed; the flags choose which of them the snapshot records.
        History().Snapshot(nFlags, g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem);
    }
    void Undo() { History().Undo(g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem); }
    void Redo() { History().Redo(g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem); }

    template <class T>
    static T Entry(int nGraphic)
    {
        T e;
        e.m_sGraphicNo = (short)nGraphic;
        return e;
    }
    // The graphic numbers of a layer's occupied cells, row by row ("-" for none).
    template <class T>
    static std::string Layer(const cCellGrid<T>& grid)
    {
        std::string s;
        for (int y = 0; y < g_Stage.m_nHeight; y++)
            for (int x = 0; x < g_Stage.m_nWidth; x++) {
                // Find gives null for cells never set, and cells holding an empty entry are
                // skipped as well. For example, blocks 1 at (0, 0) and 2 at (1, 0) give "1 2".
                const T* p = grid.Find((size_t)g_Stage.CellIndex(x, y));
                if (p && !p->IsEmptyEntry()) s += (s.empty() ? "" : " ") + std::to_string(p->m_sGraphicNo);
            }
        return s.empty() ? "-" : s;
    }

private:
    cUndoHistory::FreeMemoryQuery m_pfnOldMemory = nullptr;
};

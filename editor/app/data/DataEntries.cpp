// Where the data windows' entries come from and go back to: the palette list of a source, the
// write-back of OK and Apply, the palette labels of the inherit and item combos, and the end of
// a page with a condition list.
#include "common/ctrl/DataLabels.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/data/DataPage.h"
#include "editor/flow/CondListPanel.h"
#include "model/palette/PaletteLists.h"
#include "model/stage/OpenStage.h"

// Only the stage and common sources have a list. A placed cell or default entry gets null, which
// sends WriteBackEntry down its direct-write branch.
template <class T>
std::vector<T>* SourceList(int nSource)
{
    if (nSource == EDITSRC_STAGE) return &StagePalette().List<T>();
    if (nSource == EDITSRC_COMMON) return &CommonPalette().List<T>();
    return nullptr;
}

template <class T>
void WriteBackEntry(const T& work, std::vector<T>& vListCopy, T*& pEdited, int nUndoLayer,
                    void (cEdStage::*pfnStageInherit)(), void (cEdStage::*pfnCommonInherit)())
{
    std::vector<T>* pList = SourceList<T>(g_nEditSource);
    if (pList) {
        // The working copy goes into the list copy first, then the whole list replaces the
        // palette's, so edits made on other entries with the arrows are written at the same time.
        VecAt(vListCopy, g_nEditIndex) = work;
        *pList = vListCopy;
        // Re-aimed at the palette's own storage, because assigning the list may have reallocated
        // it.
        pEdited = &VecAt(*pList, g_nEditIndex);
        // The inheritance is re-applied and the modified flag set for whichever palette was
        // written.
        if (g_nEditSource == EDITSRC_STAGE) {
            (g_Stage.*pfnStageInherit)();
            g_EditSession.m_bStageModified = 1;
        } else {
            (g_Stage.*pfnCommonInherit)();
            g_EditSession.m_bCommonModified = 1;
        }
    } else {
        // Only a placed cell is snapshotted for undo; a default entry is written with no undo and
        // without marking the stage modified.
        if (g_nEditSource == EDITSRC_CELL && g_lpStageEditWnd) g_lpStageEditWnd->SaveUndo(nUndoLayer);
        if (pEdited) *pEdited = work;
        if (g_nEditSource == EDITSRC_CELL) g_EditSession.m_bStageModified = 1;
    }
    // The palettes are redrawn in both branches.
    if (g_lpStageEditWnd) g_lpStageEditWnd->RedrawPalettes();
}

template <class T>
void PointAtPaletteEntry(T*& pEdited)
{
    std::vector<T>* pList = SourceList<T>(g_nEditSource);
    // With no list or an index out of range, the pointer is left as it was.
    if (pList && g_nEditIndex >= 0 && g_nEditIndex < (int)pList->size()) pEdited = &(*pList)[(size_t)g_nEditIndex];
}

template <class T>
void EndCondPage(cCondListPanel& panel, T*& pEdited, bool bQuiet, void (cStageEditWnd::*pfnClosed)())
{
    panel.GiveClipboard(g_vCondClipboard);
    PointAtPaletteEntry(pEdited);
    // bQuiet suppresses only the stage editor's notice; the clipboard and pointer steps still run.
    if (!bQuiet && g_lpStageEditWnd) (g_lpStageEditWnd->*pfnClosed)();
}

template <class T>
void FillPaletteLabels(std::vector<std::string>& vLabels, int nSource, cBindCombo<short>& combo)
{
    // nSource here names a palette; when PaletteBySource finds none, the labels are cleared.
    if (cPaletteLists* pPalette = PaletteBySource(nSource)) MakeDataLabels(vLabels, pPalette->List<T>());
    else vLabels.clear();
    // The labels are handed to the combo only once its window exists.
    if (combo.m_hWnd) combo.SetLabels(&vLabels);
}

bool ShowCondListMenu(cCondListPanel& panel, LPARAM lParam)
{
    // The coordinates are cast to short so that negative screen positions keep their sign.
    POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    return panel.OnHostContextMenu(pt);
}

// The templates are defined in this file, so other files can use them only for the types
// instantiated here.
template std::vector<cEdBlock>* SourceList<cEdBlock>(int);
template std::vector<cEdChara>* SourceList<cEdChara>(int);
template std::vector<cEdItem>* SourceList<cEdItem>(int);
template void WriteBackEntry<cEdBlock>(const cEdBlock&, std::vector<cEdBlock>&, cEdBlock*&, int,
                                       void (cEdStage::*)(), void (cEdStage::*)());
template void WriteBackEntry<cEdChara>(const cEdChara&, std::vector<cEdChara>&, cEdChara*&, int,
                                       void (cEdStage::*)(), void (cEdStage::*)());
template void WriteBackEntry<cEdItem>(const cEdItem&, std::vector<cEdItem>&, cEdItem*&, int, void (cEdStage::*)(),
                                      void (cEdStage::*)());
template void PointAtPaletteEntry<cEdBlock>(cEdBlock*&);
template void PointAtPaletteEntry<cEdChara>(cEdChara*&);
template void EndCondPage<cEdBlock>(cCondListPanel&, cEdBlock*&, bool, void (cStageEditWnd::*)());
template void EndCondPage<cEdChara>(cCondListPanel&, cEdChara*&, bool, void (cStageEditWnd::*)());
template void EndCondPage<cEdItem>(cCondListPanel&, cEdItem*&, bool, void (cStageEditWnd::*)());
template void FillPaletteLabels<cEdBlock>(std::vector<std::string>&, int, cBindCombo<short>&);
template void FillPaletteLabels<cEdChara>(std::vector<std::string>&, int, cBindCombo<short>&);
template void FillPaletteLabels<cEdItem>(std::vector<std::string>&, int, cBindCombo<short>&);

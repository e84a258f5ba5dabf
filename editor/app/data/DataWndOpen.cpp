// The openers' side of the data windows: the palette windows and the stage view open the data
// window of an entry through here; the palette window of the kind keeps it.
#include "editor/app/EditSession.h"
#include "editor/app/data/BlockDataWnd.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/app/data/ItemDataWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include <new>

namespace {
template <class W>
void OpenDataWnd(cPaletteWnd* pOwner, int nKind)
{
    cTabHolder*& pSlot = pOwner->m_apDataWnd[nKind];
    SafeDelete(pSlot);
    W* pWnd = new (std::nothrow) W(1, pOwner, pOwner->m_pWndManager, &pSlot);
    if (!pWnd) {
        OutOfMemoryQuit();
        return;
    }
    pSlot = pWnd;
    pWnd->OnInit();
}
} // namespace

void OpenEntryDataWindow(cPaletteWnd* pOwner, int nKind)
{
    if (!pOwner) return;
    switch (nKind) {
    case LIST_BLOCK: OpenDataWnd<cBlockDataWnd>(pOwner, nKind); break;
    case LIST_CHARA: OpenDataWnd<cCharaDataWnd>(pOwner, nKind); break;
    case LIST_ITEM: OpenDataWnd<cItemDataWnd>(pOwner, nKind); break;
    default: break;
    }
}

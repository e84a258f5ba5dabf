// What an opener hands to a kind chooser and its edit dialog: the record being edited (a
// command or a condition in the opener's working list; not owned), whether the opener has
// just added it, and for conditions the list it belongs to. The chooser and the dialog keep
// copies of their own.
#pragma once
#include <windows.h>

// The list a condition belongs to (m_nListKind).
enum eCondListKind { CONDLIST_PAGE = 0, CONDLIST_FLOWSTART = 1, CONDLIST_FLOWOP = 2 };

struct cEditContext {
    void* m_lpRecord;
    int m_bNew;
    int m_nListKind;

    cEditContext() : m_lpRecord(nullptr), m_bNew(0), m_nListKind(0) {}
    cEditContext(void* lpRecord, int bNew, int nListKind) : m_lpRecord(lpRecord), m_bNew(bNew), m_nListKind(nListKind)
    {
    }
    // The record as the kind that the opener put there.
    template <class R>
    R* Record() const
    {
        return static_cast<R*>(m_lpRecord);
    }
};

// One button of a kind chooser: its control id, the template of the dialog it opens, the
// chooser's member that holds that dialog while it runs, and whether the button is offered.
// Setting an entry clears the slot.
template <class W>
struct cKindEntry {
    WORD m_nId;
    WORD m_nTemplate;
    W** m_ppSlot;
    int m_bShown;

    cKindEntry() : m_nId(0), m_nTemplate(0), m_ppSlot(nullptr), m_bShown(0) {}
    void Set(WORD nId, WORD nTemplate, W** ppSlot, int bShown)
    {
        m_nId = nId;
        m_nTemplate = nTemplate;
        m_ppSlot = ppSlot;
        m_bShown = bShown;
        if (ppSlot) *ppSlot = nullptr;
    }
};

/*
 * Loads, saves and edits the world map. The base fields come first, then the chips, the cells, the
 * placed events and the template events. A load keeps cells the file lacks, checks the cells
 * against the stored grid size and gives old files the default chips. Normalize keeps the start
 * and the events on the map and the cells within the chip list; it runs after every read and
 * before every write. Helpers find, remove and place events by cell and hand out free world
 * numbers to world pages.
 */
#include "model/world/World.h"
#include "common/log/Log.h"
#include <algorithm>

cEdWorld::cEdWorld()
{
    SetDefault();
}

void cEdWorld::RegisterFields(int)
{
    ClearFields();
    // The grid's own fields (size, pitch and shift) come before the world's fields, matching the
    // order of the file's base part.
    AddGridFields();
    AddFieldInt(&m_nStartX);
    AddFieldInt(&m_nStartY);
    AddFieldInt(&m_nBackColor);
    AddFieldInt(&m_bUseBackBmp);
    AddFieldString(m_strName);
    AddFieldString(m_strBackBmp);
}

void cEdWorld::SetDefault()
{
    Reset();
    m_strName = "ワールド";
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBackColor = 16;
    m_bUseBackBmp = 0;
    // The name and start position are set before SetSize.
    SetSize(20, 15);
    m_vEvents.clear();
    m_vTemplates.assign(1, cEdWorldEvent());
    m_vTemplates[0].m_strName = "デフォルト";
}

void cEdWorld::SetOldChips()
{
    m_vChips.assign(WORLD_DEFAULT_CHIP_COUNT, cEdWorldChip());
    for (int k = 0; k < WORLD_DEFAULT_CHIP_COUNT; k++) {
        cEdWorldChip& c = m_vChips[(size_t)k];
        c.m_nGraphic = k;
        // Chips 0..4 block movement and chips 5..9 let the hero pass. Each chip's graphic is its
        // own index.
        c.m_bNoPass = k < 5 ? 1 : 0;
        c.m_strName = k < 5 ? "移動不可" : "移動可";
        c.m_strText2.clear();
    }
}

void cEdWorld::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Each later part is read only while the file is still good, so a broken file stops at the
    // first failing part.
    if (!fp->IsBad()) ReadRecordVector(m_vChips, fp);
    // A file that stores no cells keeps the map's cells as they were.
    std::vector<int> vKept;
    // The present cells are moved aside, so an empty read can be told apart from a read that
    // filled them.
    vKept.swap(m_vCells);
    if (!fp->IsBad()) ReadIntVector(m_vCells, fp);
    const bool bCellsRead = !m_vCells.empty();
    if (!bCellsRead) m_vCells.swap(vKept);
    if (!fp->IsBad()) ReadRecordVector(m_vEvents, fp);
    if (!fp->IsBad()) ReadRecordVector(m_vTemplates, fp);
    if (fp->IsBad()) return;
    // The stored count is not trusted: the cells must be exactly those of the stored size.
    if (!FitCellsToSize(bCellsRead)) {
        LogErrorF("world map of %d x %d (pitch %d) with %u cells refused", m_nWidth, m_nHeight, m_nPitch,
                  (unsigned)m_vCells.size());
        fp->SetBad();
        return;
    }
    // The version is compared as unsigned, so a negative version counts as new and keeps the chips
    // the file holds.
    if ((unsigned)g_nFileVersion < (unsigned)WORLD_CHIP_VERSION) SetOldChips();
    Normalize();
}

void cEdWorld::WriteFields(cRecFile* fp)
{
    // The map is normalized first, so the file always holds a start inside the map and only valid
    // chip numbers.
    Normalize();
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vChips, fp);
    WriteIntVector(m_vCells, fp);
    WriteRecordVector(m_vEvents, fp);
    WriteRecordVector(m_vTemplates, fp);
}

void cEdWorld::Normalize()
{
    // Positions are clamped below as well: a negative start or event position names no cell,
    // and the player would index the map with it.
    m_nStartX = std::max(0, std::min(m_nStartX, m_nWidth - 1));
    m_nStartY = std::max(0, std::min(m_nStartY, m_nHeight - 1));
    for (int y = 0; y < m_nHeight; y++)
        for (int x = 0; x < m_nWidth; x++) {
            const size_t n = (size_t)CellIndex(x, y);
            // The unsigned cast also catches negative chip numbers: -1 becomes huge and so is set
            // to chip 0. The size check skips cells beyond the vector.
            if (n < m_vCells.size() && (unsigned)m_vCells[n] >= m_vChips.size()) m_vCells[n] = 0;
        }
    for (auto& e : m_vEvents) {
        e.m_nX = std::max(0, e.m_nX);
        e.m_nY = std::max(0, e.m_nY);
    }
    // One pass that keeps the order: erasing one event at a time moves the rest each time.
    const int nWidth = m_nWidth, nHeight = m_nHeight;
    m_vEvents.erase(std::remove_if(m_vEvents.begin(), m_vEvents.end(),
                                   [=](const cEdWorldEvent& e) { return e.m_nX >= nWidth || e.m_nY >= nHeight; }),
                    m_vEvents.end());
}

bool cEdWorld::HasEventAt(int x, int y) const { return FindEventAt(x, y) != nullptr; }

cEdWorldEvent* cEdWorld::FindEventAt(int x, int y)
{
    // The non-const form reuses the const search and casts the result back, so both forms return
    // the first match in list order.
    return const_cast<cEdWorldEvent*>(static_cast<const cEdWorld*>(this)->FindEventAt(x, y));
}

const cEdWorldEvent* cEdWorld::FindEventAt(int x, int y) const
{
    for (const cEdWorldEvent& e : m_vEvents)
        if (e.m_nX == x && e.m_nY == y) return &e;
    return nullptr;
}

bool cEdWorld::RemoveEventsAt(int x, int y)
{
    const size_t nBefore = m_vEvents.size();
    m_vEvents.erase(std::remove_if(m_vEvents.begin(), m_vEvents.end(),
                                   [=](const cEdWorldEvent& e) { return e.m_nX == x && e.m_nY == y; }),
                    m_vEvents.end());
    // A changed size means at least one event was erased.
    return m_vEvents.size() != nBefore;
}

bool cEdWorld::RemoveEvent(const cEdWorldEvent* pEvent)
{
    for (auto it = m_vEvents.begin(); it != m_vEvents.end(); ++it)
        if (&*it == pEvent) {
            m_vEvents.erase(it);
            return true;
        }
    return false;
}

void cEdWorld::PlaceEvent(cEdWorldEvent& ev, int x, int y)
{
    ev.m_nX = x;
    ev.m_nY = y;
    // The copy is taken before the cell is emptied: the event given may be one of the list's.
    cEdWorldEvent placed = ev;
    RemoveEventsAt(x, y);
    // The placed event goes to the end of the list, so a pointer from FindEventAt may no longer be
    // valid.
    m_vEvents.push_back(placed);
}

int cEdWorld::FindFreeWorldNo(const cEdWorldEvent* pIgnore) const
{
    // There is one slot per number from 0 to 999; slot 0 is never read.
    std::vector<bool> vUsed(WORLD_NO_MAX + 1, false);
    for (const cEdWorldEvent& e : m_vEvents) {
        if (&e == pIgnore) continue;
        for (const cEdWorldPage& p : e.m_vPages)
            if (p.m_nType == 0 && p.m_nWorldNo >= 1 && p.m_nWorldNo <= WORLD_NO_MAX) vUsed[(size_t)p.m_nWorldNo] = true;
    }
    for (int n = 1; n <= WORLD_NO_MAX; n++)
        if (!vUsed[(size_t)n]) return n;
    return 0;
}

void cEdWorld::AssignWorldNo(cEdWorldEvent& ev, const cEdWorldEvent* pIgnore) const
{
    // Passing the event itself as pIgnore keeps its own present numbers from blocking it. The
    // result may be 0 when every number is taken.
    const int n = FindFreeWorldNo(pIgnore);
    for (cEdWorldPage& p : ev.m_vPages)
        if (p.m_nType == 0) p.m_nWorldNo = n;
}

void cEdWorld::ClearCells() { std::fill(m_vCells.begin(), m_vCells.end(), 0); }

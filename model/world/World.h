// The world map: a grid of map chips over which the player moves, with the events (stage
// entrances and other points) placed on it. Stored in data\WorldMap.dat; the player reads the
// same file.
//
// WorldMap.dat (little-endian, after the data version):
//   1. the base part: int32 8, width height pitch shift startX startY backColor useBackBmp,
//      int32 2, the name, the background picture file;
//   2. chips (cEdWorldChip): uint32 count, the records;
//   3. cells: uint32 count (pitch x height), int32 chip numbers row after row;
//   4. placed events and 5. the event palette (cEdWorldEvent): uint32 count, the records.
// There is no end mark.
#pragma once
#include "model/database/WorldChip.h"
#include "model/stage/Grid.h"
#include "model/world/WorldEvent.h"
#include <string>
#include <vector>

// Files before this version held no chip list of their own.
const int WORLD_CHIP_VERSION = 812;
const int WORLD_DEFAULT_CHIP_COUNT = 10;
// World numbers run 1..999; 0 is no number.
const int WORLD_NO_MAX = 999;

class cEdWorld : public cGrid {
public:
    cEdWorld();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;

protected:
    // A load reads into a copy, which replaces this record only when the file was whole.
    cEdRecord* NewForLoad() const override { return new cEdWorld(*this); }
    void TakeLoaded(cEdRecord& read) override { *this = static_cast<cEdWorld&>(read); }

public:
    // A 20 x 15 map of chip 0, start (9, 7), no placed events, one template "デフォルト". The
    // chips stay as they are.
    void SetDefault();
    // After every read, before every write and after the size changed: the start inside the
    // map, cells naming no chip set to chip 0, events off the map removed. Negative start and
    // event positions, which name no cell, are taken as 0 first (the player reads through the
    // same record). The templates are left as they are.
    void Normalize();

    // Placed events (elements of m_vEvents) at a cell. A pointer stays valid only until
    // m_vEvents changes.
    bool HasEventAt(int x, int y) const;
    cEdWorldEvent* FindEventAt(int x, int y);
    const cEdWorldEvent* FindEventAt(int x, int y) const;
    // Every placed event at the cell erased; true when there was one.
    bool RemoveEventsAt(int x, int y);
    // The placed event at that address erased; true when it was one of them.
    bool RemoveEvent(const cEdWorldEvent* pEvent);
    // The cell emptied of events, then a copy of the event (given the cell) placed there.
    void PlaceEvent(cEdWorldEvent& ev, int x, int y);
    // The smallest world number 1..999 that no world page of a placed event other than
    // pIgnore uses; 0 when all are taken.
    int FindFreeWorldNo(const cEdWorldEvent* pIgnore) const;
    // Every world page of the event gets that same free number.
    void AssignWorldNo(cEdWorldEvent& ev, const cEdWorldEvent* pIgnore) const;
    // Every cell becomes chip 0.
    void ClearCells();

    int m_nStartX;      // "初期位置"
    int m_nStartY;
    int m_nBackColor;   // palette index 16..207
    int m_bUseBackBmp;  // "背景画像を使用する"
    std::string m_strName;
    std::string m_strBackBmp;  // "背景画像"
    std::vector<cEdWorldChip> m_vChips;
    std::vector<cEdWorldEvent> m_vEvents;
    std::vector<cEdWorldEvent> m_vTemplates;  // the event palette

    // The ten chips of a file older than WORLD_CHIP_VERSION, which held none of its own; the
    // default project's world map holds them too. Chips 0..4 are impassable, graphic k.
    void SetOldChips();
};

extern cEdWorld g_World;

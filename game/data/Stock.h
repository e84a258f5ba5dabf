// The stock: chosen parts of the hero's state carried from the end of one stage into the
// next. What is carried is chosen by the System record's 25 stock flags; its reset flags say
// which stored items a death forgets. The stock lives in the save record, so it is saved and
// loaded with the game.
#pragma once
#include "common/record/EdRecord.h"
#include "model/palette/PaletteEntry.h"
#include <vector>

const int STOCK_ITEM_COUNT = 25;

enum eStockItem {
    STOCK_GRAPHIC = 0,
    STOCK_ANIME_SET = 1,
    STOCK_Z = 2,
    STOCK_TRANSPARENT = 3,
    STOCK_EFFECT = 4,
    STOCK_FIX_DIR = 5,
    STOCK_FLY = 6,
    STOCK_INVINCIBLE = 7,
    STOCK_SIZE = 8,
    STOCK_SCROLL_SYNC = 9,
    STOCK_SIGHT = 10,
    STOCK_HP = 11,
    STOCK_SP = 12,
    STOCK_MAX_HP = 13,
    STOCK_MAX_SP = 14,
    STOCK_BODY_HIT_RANGE = 15,
    STOCK_BODY_POWER = 16,
    STOCK_BODY_IMPACT = 17,
    STOCK_DEFENSE = 18,
    STOCK_IMPACT_RESIST = 19,
    STOCK_STOP_EASE = 20,
    STOCK_FLOWS = 21,
    STOCK_TIME = 22,
    STOCK_LIVES = 23,
    STOCK_BGM = 24,
};

// One hero's stored state: the character record and the values that do not live in it.
// Stored as its five values followed by the whole character record.
class cSaveChara : public cEdRecord {
public:
    cSaveChara();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;

    cEdChara m_Chara;
    int m_nStockHp;
    int m_nStockSp;
    int m_nStockTime;
    int m_nStockLives;
    int m_nStockBgm;
};

// The stock part of the save record.
class cCarryOver : public cEdRecord {
public:
    // Stores the enabled items of one hero; the stock list grows to hold its player number.
    void Store(int nPlayer, const cEdChara& chara, int nHp, int nSp, int nEffectNo, int nEffectRun, int nEffectLoop,
               int nTime, int nLives, int nBgm);
    // Puts the stored items that are enabled and marked back into a new hero's record, the
    // working stage (time limit, music) and the session (lives).
    void Apply(int nPlayer, cEdChara& chara);
    // The stored current HP and SP; an output whose item is not enabled and marked is left.
    void GetExtra(int nPlayer, int& nHp, int& nSp) const;
    // Forgets the items that the System record resets after a death.
    void ResetAfterDeath();
    // Empties the stock: nothing stored, no item marked, one default entry for player 0.
    void ResetStock();

    int m_bStockSaved = 0;
    std::vector<int> m_vStockMark;          // 25 entries: item i has been stored
    std::vector<cSaveChara> m_vStockChara;  // by player number

protected:
    virtual int& SessionLives() = 0;

private:
    // The stored entry of a player, or null when there is none (nothing stored for it).
    const cSaveChara* StoredEntry(int nPlayer) const;
    bool IsMarked(int nItem) const;
};

// Whether stock item i is carried (the System record's flag; a missing flag is off).
bool IsStockEnabled(int nItem);

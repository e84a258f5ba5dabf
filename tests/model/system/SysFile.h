// Hand-built System files of any data version, written from the file layout alone (field and
// member gates, encodings), to compare with what the record writes and to feed its reader.
#pragma once
#include "tests/support/TestSupport.h"
#include <string>
#include <vector>

// Value fields by their number 1..95 (39 is the int32 of versions 221 to 259 only).
const int SYS_FIELD_COUNT = 95;
// The version from which a file stores field n; the three colour bytes are 35 to 37.
extern const int kSysFieldFrom[SYS_FIELD_COUNT + 1];
bool SysFieldStored(int nField, int nVersion);
bool SysFieldIsByte(int nField);

struct sOldItem {
    int bShow, bSymbol, nDigits, bShowNumber, nWarnValue, bWarnPercent;
    std::string strLabel;
};
struct sOldRank {
    int bOn;
    std::vector<int> vColumns;
};
struct sOldText {
    int bShown;
    std::string strText;
};
struct sOldIni {
    int nKind, nDefault;
    std::string strKey, strDefault;
};

// The contents of one file. Members a version does not store are left out whatever they hold.
struct cSysFile {
    int nVersion = 980;
    std::vector<int> vValues = std::vector<int>(SYS_FIELD_COUNT + 1, 0);  // by field number
    std::string strTitle, strHelp;
    std::vector<int> vStock, vStockReset;
    std::vector<sOldItem> vItems;
    std::vector<int> vLives, vLivesInfinite;
    std::vector<sOldRank> vRanking;
    std::vector<std::string> vWords, vSounds;
    std::vector<int> vBgm, vBgmLoop;
    std::vector<sOldText> vTitleMenu, vMapMenu, vOptionMenu;
    std::vector<std::string> vRankingKinds, vReplaySaveKinds, vReplayOrderKinds;
    std::vector<sOldIni> vIni;

    // The record encoding (no version word).
    std::vector<unsigned char> Record() const;
    // The whole file: the version word and the record.
    std::vector<unsigned char> File() const;
};

// A new project's System record as the file layout gives it, at version 980.
cSysFile DefaultSysFile();

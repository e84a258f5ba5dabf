// The small records inside the System record: a status window line, a menu entry, the
// ranking setting of one play mode and one System.ini option. All copy by value.
//
// cEdSysItem: show(4) symbol(4) digits(4) showNumber(4, from 204) warnValue(4, from 587)
//             warnPercent(4, from 587); label
// cEdSysText: shown(4); text
// cEdSysValue: on(4); then the ranked columns as a flag vector
// cEdIniOption: valueKind(4) default(4); key, default text
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

class cEdSysItem : public cEdRecord {
public:
    cEdSysItem();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    // Shown, with its symbol, the label and the digit count.
    void Set(const char* pszLabel, int nDigits);

    int m_bShow;
    int m_bSymbol;       // a symbol picture before the label
    int m_nDigits;       // maximum digits of the number
    int m_bShowNumber;   // HP and SP: the number beside the bar
    int m_nWarnValue;    // HP and SP: the bar changes colour at or below this
    int m_bWarnPercent;  // m_nWarnValue is a percentage of the maximum
    std::string m_strLabel;
};

class cEdSysText : public cEdRecord {
public:
    cEdSysText();
    cEdSysText(int bShown, const char* pszText);
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_bShown;  // offered in its menu
    std::string m_strText;
};

// Ranked columns, by index.
enum eRankingColumn { RANK_SCORE, RANK_TIME_LEFT, RANK_CLEAR_TIME, RANK_HP_LEFT, RANK_SP_LEFT, RANK_COLUMN_COUNT };

class cEdSysValue : public cEdRecord {
public:
    cEdSysValue();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // Ranking on or off with every column ranked or none.
    void SetAll(int bOn);

    int m_bOn;
    std::vector<unsigned char> m_bbColumn;
};

enum eIniValueKind { INI_NUMBER = 0, INI_TEXT = 1 };

class cEdIniOption : public cEdRecord {
public:
    cEdIniOption();
    void RegisterFields(int nVersion) override;
    void SetNumber(const char* pszKey, int nDefault);
    void SetText(const char* pszKey, const char* pszDefault);

    int m_nValueKind;
    int m_nDefault;
    std::string m_strKey;      // the key System.ini uses: the project's own
    std::string m_strDefault;
};

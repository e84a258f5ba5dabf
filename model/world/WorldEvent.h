// An event of the world map (a stage entrance, a road, a wall) and its pages; the same record
// serves as a template of the editor's event palette.
//
// cEdWorldEvent: column(4) row(4), the name; then its pages (uint32 count, each page).
// cEdWorldPage: 14 int32 value fields at 980, then the world name and the start stage:
//   type graphic worldNo passable replayable gameClear needWorld condVar condValue condCmp
//   needScore(from 209) variation(from 758) varVar(from 758) varValue(from 758)
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

class cEdWorldPage : public cEdRecord {
public:
    cEdWorldPage();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void SetDefault();

    int m_nType;         // 0 "ワールド", 1 "道", 2 "壁"
    int m_nGraphic;      // row of the event picture
    int m_nWorldNo;      // 0..999; 0 no number
    int m_bPassable;     // "クリアしなくても通行可能"
    int m_bReplayable;   // "クリア後でもプレイ可能"
    int m_nGameClear;    // 0 "しない", 1 "2周目へ突入", 2 "タイトルへ戻る（※非推奨）"
    int m_nNeedWorld;    // shown once this world is cleared; 0 always
    int m_nCondVar;      // common variable of the appearance condition; 0 none
    int m_nCondValue;
    int m_nCondCmp;      // the comparison words
    int m_nNeedScore;    // total score needed
    int m_bVariation;    // "バリエーション": a common variable set before the world starts
    int m_nVarVar;
    int m_nVarValue;
    std::string m_strWorldName;   // "ワールド名"
    std::string m_strStartStage;  // "開始ステージ"
};

class cEdWorldEvent : public cEdRecord {
public:
    cEdWorldEvent();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // Every field cleared, one default page.
    void SetDefault();

    int m_nX;  // cell on the map (a template does not use it)
    int m_nY;
    std::string m_strName;
    std::vector<cEdWorldPage> m_vPages;
};

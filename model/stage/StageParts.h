// The stage's sub-records: the automatic vanishing area of one kind of object and one
// background layer.
//
// cEdStagePart, 8 int32 fields: left on, right on (from 125), top on (from 125), bottom on
// (from 125), then the left, right, top and bottom distances in blocks. No strings.
//
// cEdStageBack, 12 value fields at 980, then the picture file as its only string:
//   shown(4, from 62) byColor(4) colorNo(4) frontOfChara(4) scrollX(8, from 61)
//   scrollY(8, from 61) autoScrollX(4, from 61) autoScrollY(4, from 61)
//   autoSpeedX(8, from 876) autoSpeedY(8, from 876) spare1(8, from 62) spare2(8, from 62)
// Below 61 two int32 placeholders stand where the scroll speeds are; at 61 exactly two more
// stand where the spare doubles are; both are dropped.
#pragma once
#include "common/record/EdRecord.h"
#include <string>

// The five kinds of object, in the order the stage stores their areas.
enum eVanishKind {
    VANISH_ENEMY = 0,        // "敵(非ブロック)"
    VANISH_ENEMY_BLOCK = 1,  // "敵(ブロック)"
    VANISH_ITEM = 2,         // "アイテム"
    VANISH_HERO_SHOT = 3,    // "主人公のショット"
    VANISH_ENEMY_SHOT = 4,   // "敵のショット"
    VANISH_KIND_COUNT = 5
};

class cEdStagePart : public cEdRecord {
public:
    cEdStagePart();
    void RegisterFields(int nVersion) override;
    void SetValues(int nLeft, int nRight, int nTop, int nBottom, int nMarginLeft, int nMarginRight,
                   int nMarginTop, int nMarginBottom);

    // 1: an object further out than that screen edge plus the distance vanishes.
    int m_nVanishLeft;
    int m_nVanishRight;
    int m_nVanishTop;
    int m_nVanishBottom;
    int m_nMarginLeft;  // blocks, 0..99
    int m_nMarginRight;
    int m_nMarginTop;
    int m_nMarginBottom;
};

class cEdStageBack : public cEdRecord {
public:
    cEdStageBack();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_bShown;          // "最初から表示"
    int m_bByColor;        // "色で指定": a plain colour layer
    int m_nColorNo;        // palette index 16..207
    int m_bFrontOfChara;   // "キャラより手前に表示"
    double m_dScrollX;     // ratio to the player's speed
    double m_dScrollY;
    int m_bAutoScrollX;    // "横オートスクロール"
    int m_bAutoScrollY;
    double m_dAutoScrollX;
    double m_dAutoScrollY;
    double m_dSpare1;      // stored, never edited
    double m_dSpare2;
    std::string m_strImage;  // "画像"
};

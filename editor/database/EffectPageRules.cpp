/*
 * Turns the model's effect tables into what the effect pages show: the row texts of the frame and
 * position lists, a kind's view, a family's combo labels and the rule for putting defaults in,
 * plus the two bitmap choosers.
 */
#include "editor/database/EffectPageRules.h"
#include <cstdio>
#include "model/database/EffectTables.h"

std::string FormatEffectFrameRow(const cEdEffectFrame& frame)
{
    // A frame of cell 3 shown for 10 gives "3-10".
    return std::to_string(frame.m_nCell) + "-" + std::to_string(frame.m_nTime);
}

std::string FormatSwordPosRow(const cEdSwordPos& pos)
{
    // Only directions 0 to 3 index SwordDirLabels; any other value shows "?".
    const char* pszDir = pos.m_nDir >= 0 && pos.m_nDir < 4 ? SwordDirLabels[pos.m_nDir].c_str() : "?";
    char sz[160];
    snprintf(sz, sizeof(sz), "%s(%d,%d) 横%d 縦%d 時間%d", pszDir, pos.m_nOffsetX, pos.m_nOffsetY, pos.m_nWidth,
             pos.m_nHeight, pos.m_nTime);
    return sz;
}

sEffectKindView MakeEffectKindView(eEffectFamily family, int nKind)
{
    const bool bChara = family == EFFECT_FAMILY_CHARA;
    sEffectKindView view;
    // The tables' lookups give an empty note and unused descriptors for a kind outside them.
    view.strNote = bChara ? CharaEffectNote(nKind) : ScreenEffectNote(nKind);
    for (int p = 0; p < EFFECT_PARAM_COUNT; p++) {
        // The tables number parameters from 1, so edit p asks for parameter p + 1.
        const cParamInfo& info = bChara ? CharaEffectParam(nKind, p + 1) : ScreenEffectParam(nKind, p + 1);
        view.astrLabel[p] = info.m_strLabel;
        view.abEnabled[p] = info.IsUsed();
        view.anMin[p] = info.m_sMin;
        view.anMax[p] = info.m_sMax;
        view.anDefault[p] = info.m_sDefault;
    }
    return view;
}

const std::string* EffectKindNames(eEffectFamily family)
{
    return family == EFFECT_FAMILY_CHARA ? CharaEffectKindLabels : ScreenEffectKindLabels;
}

// (-1, 2) gives false for the first view, (2, 2) false for the shown kind again, and (2, 3) true.
bool KindViewPutsDefaults(int nShownKind, int nKind) { return nShownKind != -1 && nShownKind != nKind; }

const sDbChooser DBCHOOSER_EFFECT = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const sDbChooser DBCHOOSER_SWORD = {"bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};

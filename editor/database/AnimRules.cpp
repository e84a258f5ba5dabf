/*
 * Implements the animation rules that need no window: the preview step list, the preview's
 * character entry, the sample ranges per graphic kind and the row texts.
 */
#include "editor/database/AnimRules.h"
#include "common/util/StrUtil.h"
#include "editor/app/data/DataWndRules.h"

tAnimePatternList AnimePreviewPatterns(const cEdAnime& anime)
{
    tAnimePattern vSteps;
    vSteps.reserve(anime.m_vPattern.size() + 1);
    for (const cEdAnimePattern& p : anime.m_vPattern)
        vSteps.push_back(cAnimeStep{p.m_nFrame, p.m_nTime * ANIME_TICKS_PER_TENTH, 0});
    // One animation results: its steps followed by the loop step.
    vSteps.push_back(cAnimeStep{ANIME_LOOP, 0, 0});
    return tAnimePatternList(1, vSteps);
}

cEdChara PreviewEntry(int nGraphicKind, int nGraphicNo, int nCell)
{
    cEdChara e;
    e.m_cGraphicKind = (signed char)nGraphicKind;
    e.m_sGraphicNo = (short)nGraphicNo;
    e.m_sGraphicShift = (short)nCell;
    e.m_cFly = 0;
    e.m_cInvincible = 0;
    e.m_cBlockChara = 0;
    e.m_cFaceRight = 0;
    e.m_cMarkShow = 0;
    return e;
}

sSampleRanges SampleRanges(int nGraphicKind, int nSpecialCount)
{
    const sRange no = GraphicNumberRange(nGraphicKind, nSpecialCount);
    // Any kind other than 1 and special: the start cell is disabled at 0 to 0, the number range
    // comes from GraphicNumberRange, and the picker is on.
    sSampleRanges r = {0, 0, 0, no.nMin, no.nMax, 1};
    if (nGraphicKind == 1) {
        r.bStartEnabled = 1;
        r.nStartMax = 19;
    } else if (nGraphicKind == GRAPHIC_SPECIAL) {
        r.bStartEnabled = 1;
        r.nStartMax = 239;
        r.bPickEnabled = 0;
    }
    return r;
}

std::string PatternRowText(const cEdAnimePattern& pattern)
{
    std::string s;
    FormatString(s, pattern.m_nExecCmd ? "実行 %d-%d" : "%d-%d", pattern.m_nFrame, pattern.m_nTime);
    return s;
}

std::string MotionRowText(const cEdAnime& motion)
{
    std::string s;
    FormatString(s, "%s ×%d", motion.m_strName.c_str(), (int)motion.m_vPattern.size());
    return s;
}

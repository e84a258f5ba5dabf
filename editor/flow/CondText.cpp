/*
 * Builds the row text of a condition: the kind's label followed by a description of its own kind.
 * Every table lookup goes through CondLabel, CondVarName, StatusLabel, StateLabel or
 * StateValueLabel, each of which returns a reference to one static placeholder string when the
 * number falls outside its table, so formatting never reads past a table. A status comparison is
 * put together from two StatusSide calls, one per side, which share the target names
 * ListCondTargets fills.
 */
#include "editor/flow/CondText.h"
#include "common/util/StrUtil.h"
#include "editor/flow/CondHost.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"

const char* const COND_PLACEHOLDER = "？";

static const std::string& Placeholder()
{
    // A function-local static lives as long as the program, so the lookups can hand back a
    // reference to it as they do for real labels.
    static const std::string s_str(COND_PLACEHOLDER);
    return s_str;
}

const std::string& CondLabel(const std::string* pLabels, int nIndex)
{
    return IsLabelIndex(pLabels, nIndex) ? pLabels[nIndex] : Placeholder();
}

const std::string& CondLabel(const std::vector<std::string>& vLabels, int nIndex)
{
    // Size is cast to int so a negative nIndex is compared as negative, not turned into a huge
    // unsigned value.
    return nIndex >= 0 && nIndex < (int)vLabels.size() ? vLabels[(size_t)nIndex] : Placeholder();
}

const std::string& CondVarName(int nKind, int nNo)
{
    // Kind 0 takes the common variables, 1 the open stage's; any other kind has no list and shows
    // the placeholder.
    const std::vector<cValInfo>* pList = nKind == 0 ? &g_CommonVarList : nKind == 1 ? &g_Stage.m_vVarInfo : nullptr;
    if (!pList || nNo < 0 || nNo >= (int)pList->size()) return Placeholder();
    // A reference into the list, valid until that list changes; the callers copy it into the row
    // at once through FormatString.
    return (*pList)[(size_t)nNo].m_strName;
}

namespace {
const std::string& StatusLabel(int nTarget, int nIndex)
{
    const cStatusInfo* p = GetStatusInfo(nTarget, nIndex);
    // A null info, for a target or index GetStatusInfo does not know, shows the placeholder.
    return p ? p->m_strLabel : Placeholder();
}

const std::string& StateLabel(int nTarget, int nIndex)
{
    const cStateInfo* p = GetStateInfo(nTarget, nIndex);
    return p ? p->m_strLabel : Placeholder();
}

const std::string& StateValueLabel(int nTarget, int nIndex, int nValue)
{
    const cStateInfo* p = GetStateInfo(nTarget, nIndex);
    if (!p) return Placeholder();
    const std::string& str = p->ValueLabel(nValue);
    // A value with an empty label also shows the placeholder, so a state value never prints as
    // nothing.
    return str.empty() ? Placeholder() : str;
}

void Append(std::string& strOut, const std::string& strPiece) { strOut += strPiece; }

std::string VarNumber(int nNo)
{
    std::string str;
    // The variable number padded to 3 places by PadNumber.
    PadNumber(str, nNo, 3);
    return str;
}

// One side of a status comparison: a character's status (its character variable, or a
// coordinate with its kind), a system status, a variable or a return value. bLeft adds the
// " が" that ends the left side.
std::string StatusSide(const std::vector<std::string>& vTargets, int nSource, int nTarget, int nIndex, int nScope,
                       int nVarNo, int nRetVal, int nCoord, bool bLeft)
{
    // Only the left side ends with the particle; the right side gets nothing.
    const char* pszEnd = bLeft ? " が" : "";
    if (nSource == 0) {
        // Targets below TARGET_SYSTEM are characters, TARGET_SYSTEM itself is the system status,
        // and any other target prints nothing.
        if (nTarget >= 0 && nTarget < TARGET_SYSTEM) {
            const std::string& strTarget = CondLabel(vTargets, nTarget);
            // Status index 0 is the character variable: the stored number is 1-based against a
            // 0-based label table, so variable 1 shows label 0.
            if (nIndex == 0)
                return FormatString(" %s の 「%s」%s", strTarget.c_str(), CondLabel(CharaVarLabels, nVarNo - 1).c_str(),
                                    pszEnd);
            // Indices 6 and 7 add the coordinate kind in parentheses, taken from nCoord.
            if (nIndex == 6 || nIndex == 7)
                return FormatString(" %s の %s (%s)%s", strTarget.c_str(), StatusLabel(nTarget, nIndex).c_str(),
                                    CondLabel(CoordKindLabels, nCoord).c_str(), pszEnd);
            return FormatString(" %s の %s%s", strTarget.c_str(), StatusLabel(nTarget, nIndex).c_str(), pszEnd);
        }
        if (nTarget == TARGET_SYSTEM) return FormatString(" %s%s", StatusLabel(nTarget, nIndex).c_str(), pszEnd);
        return "";
    }
    if (nSource == 1) {
        // Only scopes 0 (common) and 1 (stage) name a variable; any other scope prints nothing.
        if (nScope != 0 && nScope != 1) return "";
        // The left side ends "」が", the right side "」".
        return FormatString(" 「%s %s」%s", VarNumber(nVarNo).c_str(), CondVarName(nScope, nVarNo).c_str(),
                            bLeft ? "が" : "");
    }
    // Source 2 is a return value, shown by its label; any source above 2 prints nothing.
    if (nSource == 2) return FormatString(" %s%s", CondLabel(RetValLabels, nRetVal).c_str(), pszEnd);
    return "";
}

void AppendStatus(std::string& strOut, const cCond& c)
{
    std::vector<std::string> vTargets;
    // Filled once per call; both sides index the same list.
    ListCondTargets(vTargets, 1);
    strOut += " ：";
    Append(strOut, StatusSide(vTargets, c.m_cLeftSrc, c.m_cTarget, c.m_cIndex, c.m_cVarScope, c.m_sVarNo, c.m_cRetVal,
                              c.m_cLeftCoord, true));
    // Right source 0 is a constant, 1 a random range (min 3 and max 8 add " 3～8"), 2 a status, 3 a
    // variable, 4 a return value; any other value adds nothing before the percent sign and the
    // comparison.
    switch (c.m_cRightSrc) {
    case 0:
        strOut += FormatString(" %d", c.m_nValue);
        break;
    case 1:
        strOut += FormatString(" %d～%d", c.m_nRandMin, c.m_nRandMax);
        break;
    case 2:
        // The right status has no scope or return value of its own, so those are passed as 0 and
        // its character variable number comes from m_sRightVarNo.
        Append(strOut, StatusSide(vTargets, 0, c.m_cRightTarget, c.m_cRightIndex, 0, c.m_sRightVarNo, 0,
                                  c.m_cRightCoord, false));
        break;
    case 3:
        Append(strOut, StatusSide(vTargets, 1, 0, 0, c.m_cRightVarScope, c.m_sRightVarNo, 0, 0, false));
        break;
    case 4:
        Append(strOut, StatusSide(vTargets, 2, 0, 0, 0, 0, c.m_cRightRetVal, 0, false));
        break;
    }
    // The percent sign sits right after the right side, e.g. " 50%".
    if (c.m_cPercent) strOut += "%";
    strOut += FormatString(" %s", CondLabel(CompareLabels, c.m_cCompare).c_str());
}

void AppendState(std::string& strOut, const cCond& c)
{
    std::vector<std::string> vTargets;
    ListCondTargets(vTargets, 1);
    strOut += " ：";
    // m_sVarNo holds the state's value here, looked up in that state's value labels.
    if (c.m_cTarget >= 0 && c.m_cTarget < TARGET_SYSTEM) {
        strOut += FormatString(" %s の %s が %s", CondLabel(vTargets, c.m_cTarget).c_str(),
                               StateLabel(c.m_cTarget, c.m_cIndex).c_str(),
                               StateValueLabel(c.m_cTarget, c.m_cIndex, c.m_sVarNo).c_str());
    } else if (c.m_cTarget == TARGET_SYSTEM) {
        strOut += FormatString(" %s が %s", StateLabel(c.m_cTarget, c.m_cIndex).c_str(),
                               StateValueLabel(c.m_cTarget, c.m_cIndex, c.m_sVarNo).c_str());
    }
    strOut += FormatString(" %s", CondLabel(CompareLabels, c.m_cCompare).c_str());
}
} // namespace

void CondToText(std::string& strOut, int, const cCond* pCond)
{
    // pCond must not be null.
    const cCond& c = *pCond;
    // Assigning the kind label replaces whatever strOut held; a kind with no case below shows only
    // this label.
    strOut = CondKindLabel(c.m_cKind);
    switch (c.m_cKind) {
    case COND_COMMON_VAR:
    case COND_STAGE_VAR:
        // Common and stage variables share one format and differ only in the name table, e.g.
        // stage variable 12 compared with 5 reads " ： 「", the padded 12 and its name, "」 が 5" and
        // the comparison label.
        strOut += FormatString(" ： 「%s %s」 が %d %s", VarNumber(c.m_sVarNo).c_str(),
                               CondVarName(c.m_cKind == COND_COMMON_VAR ? 0 : 1, c.m_sVarNo).c_str(), c.m_nValue,
                               CondLabel(CompareLabels, c.m_cCompare).c_str());
        break;
    case COND_CHARA_VAR:
        // The same 1-based number as StatusSide's character variable.
        strOut += FormatString(" ： キャラ変数 「%s」が %d %s", CondLabel(CharaVarLabels, c.m_sVarNo - 1).c_str(),
                               c.m_nValue, CondLabel(CompareLabels, c.m_cCompare).c_str());
        break;
    case COND_STATUS:
        AppendStatus(strOut, c);
        break;
    case COND_STATE:
        AppendState(strOut, c);
        break;
    case COND_STATE_WORD: {
        std::vector<std::string> vTargets;
        ListCondTargets(vTargets, 1);
        strOut += " ：";
        strOut += FormatString(" %s が %s", CondLabel(vTargets, c.m_cTarget).c_str(),
                               CondLabel(StateWordLabels, c.m_cIndex).c_str());
        // m_cCompare picks a negation label here instead of a comparison.
        strOut += FormatString(" %s", CondLabel(NegationLabels, c.m_cCompare).c_str());
        break;
    }
    case COND_DISTANCE:
        // The distance kind reads its own tables: m_cTarget for who, m_cDirection for the axis,
        // m_cCompare for the range.
        strOut += FormatString(" ： %s が %s %d %s", CondLabel(DistTargetLabels, c.m_cTarget).c_str(),
                               CondLabel(DistDirectionLabels, c.m_cDirection).c_str(), c.m_nValue,
                               CondLabel(DistRangeLabels, c.m_cCompare).c_str());
        break;
    }
}

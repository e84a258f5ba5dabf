/*
 * Builds the one-line command-list description of a command. The line is a time field, the kind's
 * name between ◆ marks, and kind-specific details drawn from the parameters, the move or shot
 * record, the text, and the database and palette names those point at. CmdToText picks a formatter
 * by the flow kind the command stands for, wraps the output string in a cLine, and lets the
 * formatter append to it. cLine supplies the time forms, the head and the shared fragments. Stale
 * numbers give empty names and missing parameters read as 0, so every command still produces a
 * line.
 */
#include "model/flow/CmdText.h"
#include "common/util/StrUtil.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CondLabels.h"
#include "model/flow/EdCmd.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/flow/MoveShotLabels.h"
#include "model/flow/ParamTable.h"
#include "model/palette/PaletteLists.h"
#include "model/stage/ValInfo.h"
#include "model/stage/OpenStage.h"
#include "common/log/Log.h"
#include <cstdarg>

namespace {

// Gives name and label lookups a reference to return whenever they miss.
const std::string s_strEmpty;

// Names looked up by stored numbers: empty for a number its list no longer has.
template <class T>
const std::string& NameAt(const std::vector<T>& v, int n)
{
    return (n >= 0 && (size_t)n < v.size()) ? v[(size_t)n].m_strName : s_strEmpty;
}

template <class T>
const T* EntryAt(const std::vector<T>& v, int n)
{
    // Null for a stale index; the time code then counts the entry's time as 0.
    return (n >= 0 && (size_t)n < v.size()) ? &v[(size_t)n] : nullptr;
}

const std::string& VarName(int nScope, int n)
{
    // Scope 0 is the common variable list and scope 1 the open stage's list; any other scope has
    // no names here.
    if (nScope == 0) return NameAt(g_CommonVarList, n);
    if (nScope == 1) return NameAt(g_Stage.m_vVarInfo, n);
    return s_strEmpty;
}

// Character variables are stored from 1 but their labels are indexed from 0, so a stored 1 shows
// label 0.
const std::string& CharaVarLabel(int n) { return LabelAt(CharaVarLabels, n - 1); }

// One line under construction.
class cLine {
public:
    // Only references are kept, so the output string, the command and the kind label must outlive
    // the line; the parallel flag is read once, here.
    cLine(std::string& strOut, const cEdCmd& cmd, const std::string& strKind)
        : m_str(strOut), m_cmd(cmd), m_strKind(strKind), m_bParallel(cmd.m_cParallel == 1)
    {
    }

    const cEdCmd& Cmd() const { return m_cmd; }
    // Parameter k; 0 for a position the command does not have.
    int P(size_t k) const { return k < m_cmd.m_vParam.size() ? m_cmd.m_vParam[k] : 0; }

    // Each fragment is formatted into a fixed 5120-byte buffer, which passes through
    // TrimBrokenDbcsTail before it is appended to the output.
    void Add(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)))
    {
        char szBuf[5120];
        va_list args;
        va_start(args, pszFormat);
        FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
        va_end(args);
        TrimBrokenDbcsTail(szBuf);
        m_str += szBuf;
    }
    void Add(const std::string& s) { m_str += s; }
    void Label(const std::string* pLabels, int n) { Add(" %s", LabelAt(pLabels, n).c_str()); }

    // --- time fields (tenths of a second) ---
    void T(int v) { Add(m_bParallel ? "P-%d" : "%d", v); }
    // An estimated time has one decimal and a trailing "?"; for example, 13.33 shows as "13.3?".
    void E(double x)
    {
        if (m_bParallel) Add("P-");
        Add("%0.1lf?", x);
    }
    // The time of what the command starts, as the 16-bit value the command list has always shown.
    void D(long long t) { Add(m_bParallel ? "P-%d(%d)" : "%d(%d)", 0, (int)(short)(unsigned short)(t & 0xFFFF)); }

    void Head() { Add(" ◆ %s ◆", m_strKind.c_str()); }

    // --- shared fragments ---
    void Direction(int nDirection, int nAngle)
    {
        // The angle is written straight after the label, and only when it is nonzero.
        Label(DirectionLabels, nDirection);
        if (nAngle != 0) Add("%d", nAngle);
    }
    void Speed(const cEdMove& m)
    {
        // Distance unit 1 adds "dot". The speed spec chooses which two of time, speed and distance
        // appear, and any other spec adds nothing.
        const char* pszDot = m.m_cDistanceUnit == 1 ? "dot" : "";
        switch (m.m_cSpeedSpec) {
        case 0: Add(" 時%d 速%d", m_cmd.m_sTime, m.m_sSpeed); break;
        case 1: Add(" 時%d 距%d%s", m_cmd.m_sTime, m.m_sDistance, pszDot); break;
        case 2: Add(" 速%d 距%d%s", m.m_sSpeed, m.m_sDistance, pszDot); break;
        }
    }
    // " 目標(x,y)" with "-" for an axis that is not used.
    void Target(const char* pszPrefix, const cEdMove& m)
    {
        // An axis that is not used shows "-"; for example, only X used at 5 gives "(5,-)".
        std::string x = m.m_cUseTargetX ? FormatString("%d", m.m_sTargetX) : "-";
        std::string y = m.m_cUseTargetY ? FormatString("%d", m.m_sTargetY) : "-";
        Add("%s(%s,%s)", pszPrefix, x.c_str(), y.c_str());
    }
    // Only choices 0 and 1 resolve to a palette; any other choice or list type keeps the empty
    // name, but the number is still shown.
    void PaletteEntry(int nChoice, int nListType, int n)
    {
        const std::string* pName = &s_strEmpty;
        if (cPaletteLists* pPal = (nChoice == 0 || nChoice == 1) ? PaletteByChoice(nChoice) : nullptr) {
            switch (nListType) {
            case LIST_BLOCK: pName = &NameAt(pPal->m_vBlock, n); break;
            case LIST_CHARA: pName = &NameAt(pPal->m_vChara, n); break;
            case LIST_ITEM: pName = &NameAt(pPal->m_vItem, n); break;
            }
        }
        Numbered(n, *pName, "」");
    }
    // " 「nnn name」" of a common (0) or stage (1) variable; nothing for another scope.
    void Variable(int nScope, int n, const char* pszEnd = "」")
    {
        if (nScope == 0 || nScope == 1) Numbered(n, VarName(nScope, n), pszEnd);
    }
    // PadNumber pads the number to width 3, and pszEnd closes the bracket, so callers can follow
    // it with "を".
    void Numbered(int n, const std::string& strName, const char* pszEnd)
    {
        std::string strNum;
        PadNumber(strNum, n, 3);
        Add(" 「%s %s%s", strNum.c_str(), strName.c_str(), pszEnd);
    }

private:
    std::string& m_str;
    const cEdCmd& m_cmd;
    const std::string& m_strKind;
    bool m_bParallel;
};

// --- move estimates ---

double LineEstimate(const cEdMove& m)
{
    // Speed 0 gives an estimate of 0 instead of dividing by it.
    if (m.m_sSpeed == 0) return 0.0;
    // Block distances are converted at 16 dots a block.
    double d = m.m_cDistanceUnit == 1 ? m.m_sDistance : m.m_sDistance * 16.0;
    // Speed is in tenths of a dot per step before the final division by 6; for example, 10 blocks
    // at speed 20 give 160 / 2 / 6 ≈ 13.3.
    return d / (m.m_sSpeed / 10.0) / 6.0;
}

double CircleEstimate(const cEdMove& m)
{
    if (m.m_sSpeed == 0) return 0.0;
    // The angle span is divided by the speed, multiplied by 10 and divided by 6; for example, 0 to
    // 360 at speed 50 gives 72 / 6 = 12.0.
    return (double)(m.m_sDistance - m.m_sAngle) / m.m_sSpeed * 10.0 / 6.0;
}

// --- formatters by flow kind ---

void TimeAndHead(cLine& l)
{
    l.T(l.Cmd().m_sTime);
    l.Head();
}

void ZeroAndHead(cLine& l)
{
    // Shows time 0 whatever m_sTime holds.
    l.T(0);
    l.Head();
}

// The move kinds that give their time or an estimate from speed and distance. False when the
// command has no move record: then only the time and the head are shown.
const cEdMove* MoveHead(cLine& l, bool bEstimate)
{
    const cEdMove* m = l.Cmd().m_pMove.get();
    // Speed spec 2 (speed and distance) fixes no time, so the line estimate takes its place.
    if (m && bEstimate && m->m_cSpeedSpec == 2) l.E(LineEstimate(*m));
    else l.T(l.Cmd().m_sTime);
    l.Head();
    return m;
}

void FmtLineMove(cLine& l)
{
    const cEdMove* m = MoveHead(l, true);
    if (!m) return;
    // Spec type 0 gives a direction and 1 a target; any other type shows only the speed.
    if (m->m_cSpecType == 0) l.Direction(m->m_cDirection, m->m_sAngle);
    else if (m->m_cSpecType == 1) l.Target(" 目標", *m);
    l.Speed(*m);
}

void FmtGroundTurnMove(cLine& l)
{
    if (const cEdMove* m = MoveHead(l, true)) l.Speed(*m);
}

void FmtCircleMove(cLine& l)
{
    const cEdMove* m = l.Cmd().m_pMove.get();
    // Circle moves estimate on speed spec 1, where the other moves estimate on spec 2.
    if (m && m->m_cSpeedSpec == 1) l.E(CircleEstimate(*m));
    else l.T(l.Cmd().m_sTime);
    l.Head();
    if (!m) return;
    if (m->m_cSpeedSpec == 0) l.Add(" 時%d", l.Cmd().m_sTime);
    else if (m->m_cSpeedSpec == 1) l.Add(" 速%d", m->m_sSpeed);
    // The end angle is stored in m_sDistance, and the angle range is shown for every spec.
    l.Add(" 角%d～%d", m->m_sAngle, m->m_sDistance);
}

// Rush and homing moves.
void FmtTargetedMove(cLine& l)
{
    const cEdMove* m = MoveHead(l, true);
    if (!m) return;
    // Names the target slot the move heads for.
    l.Label(TargetNoLabels, m->m_cTargetNo);
    l.Speed(*m);
}

void FmtOffscreenMove(cLine& l)
{
    const cEdMove* m = MoveHead(l, true);
    if (!m) return;
    if (m->m_cSpecType == 0) l.Direction(m->m_cDirection, m->m_sAngle);
    else if (m->m_cSpecType == 1) l.Add(" 目標(%d,%d)", m->m_sTargetX, m->m_sTargetY);
    l.Speed(*m);
}

void FmtTurn(cLine& l)
{
    TimeAndHead(l);
    l.Label(TurnLabels, l.P(0));
}

void FmtJump(cLine& l)
{
    // A jump's duration is not known in advance, so "?" replaces the time.
    l.Add(l.Cmd().m_cParallel == 1 ? "P-?" : "?");
    l.Head();
    // Types 0 and 1 show the maximum height at index 2; type 2 shows the minimum at index 4 up to
    // the maximum at index 2.
    if (l.P(0) == 0 || l.P(0) == 1) l.Add(" 高さ%d", l.P(2));
    else if (l.P(0) == 2) l.Add(" 高さ%d～%d", l.P(4), l.P(2));
}

void FmtShot(cLine& l)
{
    TimeAndHead(l);
    const cEdShot* s = l.Cmd().m_pShot.get();
    if (!s) return;
    // Formation, then the count, then the number of clones in brackets.
    l.Add(" %s 数%d(%d)", LabelAt(FormationLabels, s->m_cFormation).c_str(), s->m_cCount, s->m_cClones);
    l.Direction(s->m_cDirection, s->m_sAngle);
    l.Add(" 速%d 威%d %s", s->m_sSpeed, s->m_nPower, LabelAt(MoveTypeLabels, s->m_cMoveType).c_str());
}

void FmtSword(cLine& l)
{
    TimeAndHead(l);
    const cEdShot* s = l.Cmd().m_pShot.get();
    // The sword type index is held in the shot's m_cMoveType.
    if (s) l.Add(" %s 威%d", NameAt(g_Database.m_vSwordType, s->m_cMoveType).c_str(), s->m_nPower);
}

void FmtSummonBlock(cLine& l)
{
    TimeAndHead(l);
    const cEdShot* s = l.Cmd().m_pShot.get();
    if (!s) return;
    // Modes 0 and 2 place a palette block and mode 1 erases blocks; any other mode adds nothing
    // after the head.
    if (s->m_cSummonMode == 0 || s->m_cSummonMode == 2) l.PaletteEntry(s->m_cPalette, LIST_BLOCK, s->m_sEntry);
    else if (s->m_cSummonMode == 1) l.Add(" ブロックを消す");
}

template <int LIST>
void FmtSummon(cLine& l)
{
    TimeAndHead(l);
    if (const cEdShot* s = l.Cmd().m_pShot.get()) l.PaletteEntry(s->m_cPalette, LIST, s->m_sEntry);
}

void FmtFlowOp(cLine& l)
{
    ZeroAndHead(l);
    // Reads as target, then scope, then operation, which are parameters 3, 1 and 0.
    l.Add(" %s の %s を %s", LabelAt(FlowOpTargetLabels, l.P(3)).c_str(), LabelAt(FlowOpScopeLabels, l.P(1)).c_str(),
          LabelAt(FlowOpLabels, l.P(0)).c_str());
    // Scope 2 acts on the flows of one ID, so that ID (parameter 2) is added.
    if (l.P(1) == 2) l.Add(" (ID:%s)", LabelAt(FlowIdLabels, l.P(2)).c_str());
    const cCondList* pCond = l.Cmd().m_pCondList.get();
    // Only an enabled condition list is flagged.
    if (pCond && pCond->m_cEnabled) l.Add("  ★条件あり★");
}

void FmtGameWait(cLine& l)
{
    // A game wait's time is its parameter 0, not m_sTime.
    l.T(l.P(0));
    l.Head();
}

void FmtMessage(cLine& l)
{
    // The erase flag (15) overrides the rest. Otherwise, how long (6) gives "?" for 0, an infinite
    // time for 1 and the time at 7 for 2; any other value shows no time.
    const bool bErase = l.P(15) != 0;
    if (bErase) l.Add("P-0");
    else if (l.P(6) == 0) l.Add("?");
    else if (l.P(6) == 1) l.Add("P-0(∞)");
    else if (l.P(6) == 2) l.D(l.P(7));
    l.Head();
    if (bErase) {
        l.Add(" メッセージの消去");
        return;
    }
    // Choices are noted only for a message that waits, that is, how long 0.
    if (l.P(6) == 0 && l.P(19) != 0) l.Add(" 選択肢");
    l.Add(" %s", l.Cmd().m_strText.c_str());
}

void FmtWarp(cLine& l)
{
    ZeroAndHead(l);
    const cEdMove* m = l.Cmd().m_pMove.get();
    if (!m) return;
    l.Label(WarpSpecLabels, m->m_cSpecType);
    // Spec types 0..4 give a direction and a distance; 5 gives a target type and a point; any
    // other type shows only its label.
    if (m->m_cSpecType >= 0 && m->m_cSpecType <= 4) {
        l.Add(" %s 距%d", LabelAt(DirectionLabels, m->m_cDirection).c_str(), m->m_sDistance);
    } else if (m->m_cSpecType == 5) {
        l.Label(WarpTargetTypeLabels, m->m_cTargetType);
        l.Target(" ", *m);
    }
}

void FmtTarget(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" %s を %s にする", LabelAt(TargetNoLabels, l.P(0)).c_str(), LabelAt(TargetChoiceLabels, l.P(1)).c_str());
}

const std::string& StatusLabel(int nTarget, int nIndex)
{
    const cStatusInfo* p = GetStatusInfo(nTarget, nIndex);
    return p ? p->m_strLabel : s_strEmpty;
}

// A coordinate status (X or Y) names its coordinate kind.
bool IsCoordStatus(int nStatus) { return nStatus == 6 || nStatus == 7; }

void FmtStatusOp(cLine& l)
{
    ZeroAndHead(l);
    // The left operand.
    switch (l.P(0)) {
    // Left source 0 is a status: for targets 0..4 it names the target's status, or the character
    // variable when the status is 0; the system target names a system status.
    case 0:
        if (l.P(3) >= 0 && l.P(3) <= 4) {
            const char* pszTarget = LabelAt(SelfTargetLabels, l.P(3)).c_str();
            if (l.P(4) != 0) {
                l.Add(" %s の %s", pszTarget, StatusLabel(l.P(3), l.P(4)).c_str());
                if (IsCoordStatus(l.P(4))) l.Add(" (%s) を", LabelAt(CoordKindLabels, l.P(20)).c_str());
                else l.Add(" を");
            } else {
                l.Add(" %s の 「%s」を", pszTarget, CharaVarLabel(l.P(2)).c_str());
            }
        } else if (l.P(3) == TARGET_SYSTEM) {
            l.Add(" %s を", StatusLabel(TARGET_SYSTEM, l.P(4)).c_str());
        }
        break;
    // Left source 1 is a variable of scope P(1) and number P(2); source 2 is a return value.
    case 1: l.Variable(l.P(1), l.P(2), "」を"); break;
    case 2: l.Add(" %s を", LabelAt(RetValLabels, l.P(5)).c_str()); break;
    }
    l.Label(OperationLabels, l.P(6));
    // The right operand.
    switch (l.P(7)) {
    // Right source 0 is a constant, 1 a random range, 2 a status, 3 a variable and 4 a return
    // value; any other source adds nothing.
    case 0: l.Add(" %d", l.P(8)); break;
    case 1: l.Add(" %d～%d", l.P(9), l.P(10)); break;
    case 2:
        if (l.P(13) >= 0 && l.P(13) <= 4) {
            if (l.P(14) != 0) {
                l.Add(" %s の %s", LabelAt(SelfTargetSysLabels, l.P(13)).c_str(), StatusLabel(l.P(13), l.P(14)).c_str());
                if (IsCoordStatus(l.P(14))) l.Add(" (%s)", LabelAt(CoordKindLabels, l.P(21)).c_str());
            } else {
                l.Add(" %s の 「%s」", LabelAt(SelfTargetLabels, l.P(13)).c_str(), CharaVarLabel(l.P(12)).c_str());
            }
        } else if (l.P(13) == TARGET_SYSTEM) {
            l.Add(" %s", StatusLabel(TARGET_SYSTEM, l.P(14)).c_str());
        }
        break;
    case 3: l.Variable(l.P(11), l.P(12)); break;
    case 4: l.Label(RetValLabels, l.P(15)); break;
    }
    // The percent flag appends a "%"; it is written "%%" because Add formats its argument.
    if (l.P(16) != 0) l.Add("%%");
}

void FmtStatusOp2(cLine& l)
{
    ZeroAndHead(l);
    const int nTarget = l.P(0);
    // A target outside 0..TARGET_SYSTEM adds nothing after the head.
    if (nTarget < 0 || nTarget > TARGET_SYSTEM) return;
    const cStateInfo* pState = GetStateInfo(nTarget, l.P(1));
    const std::string& strState = pState ? pState->m_strLabel : s_strEmpty;
    // An unknown state leaves both the state name and the value label empty.
    const std::string& strChoice = pState ? pState->ValueLabel(l.P(2)) : s_strEmpty;
    if (nTarget == TARGET_SYSTEM) {
        l.Add(" %s を %s にする", strState.c_str(), strChoice.c_str());
    } else {
        l.Add(" %s の %s を", LabelAt(SelfTargetSysLabels, nTarget).c_str(), strState.c_str());
        l.Add(" %s にする", strChoice.c_str());
    }
}

void FmtVanish(cLine& l)
{
    ZeroAndHead(l);
    // Faction and range are shown only when what vanishes is 0 or 1.
    if (l.P(0) == 0 || l.P(0) == 1)
        l.Add(" %s %s 対象勢力%d", LabelAt(VanishWhatLabels, l.P(0)).c_str(), LabelAt(VanishRangeLabels, l.P(2)).c_str(),
              l.P(1));
    else
        l.Label(VanishWhatLabels, l.P(0));
}

void FmtGetItem(cLine& l)
{
    TimeAndHead(l);
    // The palette choice is parameter 0 and the item number parameter 1.
    l.PaletteEntry(l.P(0), LIST_ITEM, l.P(1));
}

void FmtAnimeSet(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" %s", NameAt(g_Database.m_vAnimeSet, l.P(0)).c_str());
}

void FmtAnime(cLine& l)
{
    const bool bEnd = l.P(1) != 0;
    const cEdAnime* pAnime = EntryAt(g_Database.m_vAnime, l.P(0));
    if (bEnd) {
        // Ending an animation shows a time of 0.
        l.Add("P-0");
    } else {
        long long nSum = 0;
        if (pAnime)
            for (const cEdAnimePattern& p : pAnime->m_vPattern) {
                nSum += p.m_nTime;
                // The sum is capped as it grows; for example, three patterns of 5000 stop at 9999.
                if (nSum > 9999) nSum = 9999;
            }
        l.D(nSum);
    }
    l.Head();
    l.Add(bEnd ? " %s を 終了" : " %s", NameAt(g_Database.m_vAnime, l.P(0)).c_str());
}

void FmtEffect(cLine& l)
{
    // Effect 0 is the erase form and skips the frame sum.
    if (l.P(0) == 0) {
        l.Add("P-0 ◆");
        l.Head();
        l.Add(" エフェクトの消去");
        return;
    }
    long long nSum = 0;
    if (const cEdEffect* pEffect = EntryAt(g_Database.m_vEffect, l.P(0)))
        for (const cEdEffectFrame& f : pEffect->m_vFrame) nSum += f.m_nTime;
    l.D(nSum);
    l.Head();
    l.Add(" %s", NameAt(g_Database.m_vEffect, l.P(0)).c_str());
}

// Character and screen effects: parameter 1 of the effect is its run time, twice that for a
// run there and back.
template <class T>
void EffectRun(cLine& l, const std::vector<T>& v)
{
    const T* pEffect = EntryAt(v, l.P(0));
    // The effect's parameter 1 is its run time, and run type 2 doubles it, so 30 becomes 60.
    long long t = pEffect ? pEffect->m_anParam[1] : 0;
    if (l.P(1) == 2) t *= 2;
    l.D(t);
    l.Head();
    // Number 0 shows " なし" in place of a name, after the time and the head.
    if (l.P(0) == 0) {
        l.Add(" なし");
        return;
    }
    l.Add(" %s", NameAt(v, l.P(0)).c_str());
    // Run type 0 and a loop flag of 0 add nothing.
    if (l.P(1) != 0) l.Label(PlayModeLabels, l.P(1));
    if (l.P(2) != 0) l.Add(" ループ実行");
}

void FmtCharaEffect(cLine& l) { EffectRun(l, g_Database.m_vCharaEffect); }
void FmtScreenEffect(cLine& l) { EffectRun(l, g_Database.m_vScreenEffect); }

void FmtPicture(cLine& l)
{
    // Picture 0 erases; otherwise how long (8) and the time (9) choose the time field, as they do
    // for messages.
    const bool bErase = l.P(0) == 0;
    if (bErase) l.Add("P-0");
    else if (l.P(8) == 0) l.Add("?");
    else if (l.P(8) == 1) l.Add("P-0(∞)");
    else if (l.P(8) == 2) l.D(l.P(9));
    l.Head();
    if (bErase) l.Add(" ピクチャーの消去");
    else l.Add(" %s", NameAt(g_Database.m_vPicture, l.P(0)).c_str());
}

void FmtScreenColor(cLine& l)
{
    const bool bFlash = l.P(6) != 0;
    // A flash multiplies the change time by the number of flashes; for example, 5 and 3 give 15.
    l.D(bFlash ? (long long)l.P(5) * l.P(7) : l.P(5));
    l.Head();
    // Returning to normal hides the colour values.
    if (l.P(4) != 0) {
        l.Add(" 元に戻す");
        return;
    }
    l.Add(" R%d G%d B%d %d%%", l.P(0), l.P(1), l.P(2), l.P(3));
    if (bFlash) l.Add(" 瞬間表示 × %d", l.P(7));
}

void FmtBack(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" %d番 を %s", l.P(0), LabelAt(ShowHideLabels, l.P(1)).c_str());
}

void FmtSound(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" %s", NameAt(g_Database.m_vSound, l.P(0)).c_str());
}

void FmtBgm(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" %s", NameAt(g_Database.m_vBgm, l.P(0)).c_str());
}

void FmtCode(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" %s", l.Cmd().m_strText.c_str());
}

void FmtArrange(cLine& l)
{
    ZeroAndHead(l);
    // A kind that the parameter table cannot arrange gets a warning instead of details.
    if (!g_ParamTable.CanArrange(l.P(0))) {
        l.Add(" ※不正です。設定を見直して下さい。");
        return;
    }
    const cParamDesc* pDesc = g_ParamTable.Find(l.P(0), l.P(1));
    // The target kind, the parameter's name from the table (empty when it is not found) and the
    // operation, followed by the variable.
    l.Add(" 次の 「%s」 の %s %s", GetCmdKind(CMDSET_FLOW, l.P(0)).m_strLabel.c_str(),
          pDesc ? pDesc->m_strName.c_str() : "", LabelAt(OperationLabels, l.P(2)).c_str());
    // Scope 2 is a character variable, named from its labels with its number kept.
    if (l.P(3) == 0 || l.P(3) == 1) l.Variable(l.P(3), l.P(4));
    else if (l.P(3) == 2) l.Numbered(l.P(4), CharaVarLabel(l.P(4)), "」");
}

void FmtLoop(cLine& l)
{
    ZeroAndHead(l);
    l.Add(" 後続 %d 個のコマンドを %d 回繰り返す", l.P(1), l.P(0));
}

typedef void (*Formatter)(cLine& l);

// Indexed by flow kind, so it must follow FlowCmd order; StageClear and Graphic show only time 0
// and the head.
const Formatter s_aFormatters[FlowCmd::Count] = {
    nullptr,
    TimeAndHead,                // Wait
    FmtLineMove,
    FmtGroundTurnMove,
    FmtCircleMove,
    FmtTargetedMove,            // RushMove
    FmtTargetedMove,            // HomingMove
    FmtOffscreenMove,
    TimeAndHead,                // DisableMove
    FmtTurn,
    FmtJump,
    FmtShot,
    FmtSword,
    FmtSummonBlock,
    FmtSummon<LIST_CHARA>,
    FmtSummon<LIST_ITEM>,
    FmtFlowOp,
    ZeroAndHead,                // StageClear
    FmtGameWait,
    FmtMessage,
    FmtWarp,
    FmtTarget,
    FmtStatusOp,
    FmtStatusOp2,
    FmtVanish,
    FmtGetItem,
    ZeroAndHead,                // Graphic
    FmtAnimeSet,
    FmtAnime,
    FmtEffect,
    FmtCharaEffect,
    FmtScreenEffect,
    FmtPicture,
    FmtScreenColor,
    FmtBack,
    FmtSound,
    FmtBgm,
    FmtCode,
    FmtArrange,
    FmtLoop,
};

}  // namespace

void CmdToText(std::string& strOut, const cEdCmd& cmd)
{
    Formatter f = nullptr;
    // Item kind 1 has no flow kind, so it gets the plain head with time 0.
    if (cmd.m_cSet == CMDSET_ITEM && cmd.m_cKind == ItemCmd::FlowChange) f = ZeroAndHead;
    else if (int nKind = EffectiveFlowKind(cmd.m_cSet, cmd.m_cKind)) f = s_aFormatters[nKind];
    if (!f) return;
    // The label comes from the command's own set, so item-effect kinds show their own entry, such
    // as the item warp's.
    cLine line(strOut, cmd, GetCmdKind(cmd.m_cSet, cmd.m_cKind).m_strLabel);
    f(line);
}

// The upgrade of commands stored by older data versions: each step inserts, appends or
// renumbers parameters, or fixes a field of the move, shot or condition record, for one kind
// in the numbering of its time. Data version 734 inserted kind 24 ("消滅"), so the steps
// below it number the kinds 25..39 of today as 24..38. A step that fixes a record the
// command does not hold leaves the command as it is.
#include "model/flow/CmdKinds.h"
#include "model/flow/EdCmd.h"
#include "model/flow/RecordHelpers.h"

namespace {

// The parameters of a command being upgraded. Some steps test parameters without sizing the
// vector first, and a damaged or unusual command may hold fewer: a missing parameter reads
// as 0 (the vector grows to reach it; the kind's count is restored after the chain).
class cOldParams {
public:
    explicit cOldParams(std::vector<int>& v) : m_v(v) {}
    int& operator[](int i)
    {
        if ((size_t)i >= m_v.size()) m_v.resize((size_t)i + 1, 0);
        return m_v[(size_t)i];
    }
    void Resize(int n) { m_v.resize((size_t)n, 0); }
    std::vector<int>& Vec() { return m_v; }

private:
    std::vector<int>& m_v;
};

struct sOldCmd {
    cEdCmd& cmd;
    cOldParams p;
    int nKind;  // in the flow numbering; an item-effect kind k stands for k + 15
};

enum eStepSets { BOTH_SETS, FLOW_ONLY, ITEM_ONLY };

struct sUpgradeStep {
    unsigned nGate;  // applies to data below this version
    int nKind;       // the kind it applies to, -1 any
    int nKind2;      // a second kind it applies to, or 0
    eStepSets nSets;
    void (*pfnApply)(sOldCmd& c);
};

// The status operation gained status entries twice (168: past 9, 203: past 4).
void ShiftStatusOp(sOldCmd& c, int nAbove)
{
    if (c.p[0] == 0 && c.p[3] != 2 && c.p[4] > nAbove) c.p[4]++;
    if (c.p[6] == 2 && c.p[12] != 2 && c.p[13] > nAbove) c.p[13]++;
}

const sUpgradeStep s_aSteps[] = {
    {145, 17, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(11); }},
    {166, 35, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(2); c.p[1] = 1; }},
    {168, 22, 0, BOTH_SETS, [](sOldCmd& c) { ShiftStatusOp(c, 9); }},
    {189, 21, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(17); InsertParamSlot(c.p.Vec(), 2); c.p[2] = 0; }},
    {194, 31, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(16); InsertParamSlot(c.p.Vec(), 6); c.p[6] = 1; }},
    {195, 29, 30, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(3); InsertParamSlot(c.p.Vec(), 1); c.p[1] = 0; }},
    {203, 14, 15, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(0); }},
    {203, 16, 0, FLOW_ONLY, [](sOldCmd& c) { c.p.Resize(5); }},
    {203, 22, 0, BOTH_SETS, [](sOldCmd& c) { ShiftStatusOp(c, 4); }},
    {210, 23, 0, BOTH_SETS, [](sOldCmd& c) { if (c.p[0] != 2 && c.p[1] > 5) c.p[1]++; }},
    {219, 25, 0, BOTH_SETS, [](sOldCmd& c) {
         if (c.p[0] != 3) return;
         c.p[1]++;
         if (c.p[1] > 119) c.p[1] = 119;
     }},
    {220, 11, 0, BOTH_SETS, [](sOldCmd& c) {
         if (!c.cmd.m_pShot) return;
         short& sGraphic = c.cmd.m_pShot->m_sGraphic;
         sGraphic++;
         if (sGraphic > 119) sGraphic = 119;
     }},
    {514, 5, 0, BOTH_SETS, [](sOldCmd& c) {
         if (!c.cmd.m_pMove) return;
         c.cmd.m_pMove->m_sAngle = 0;
         c.cmd.m_pMove->m_sAngleClone = 0;
         c.cmd.m_pMove->m_cMirrorAngle = 1;
     }},
    {545, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(21); c.p[10] = 1; }},
    {545, 31, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(16); c.p[11] = 0; }},
    {546, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p[10] = (c.p[0] == 0 || c.p[0] == 7) ? 1 : 0; }},
    {547, 19, 0, BOTH_SETS, [](sOldCmd& c) {
         c.p.Resize(21);
         c.p[11] = 0;
         c.p[12] = 0;
         c.p[13] = 0;
         c.p[14] = 1;
         c.p[15] = 0;
     }},
    {547, 31, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(16); c.p[12] = 0; c.p[13] = 0; }},
    {556, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(21); c.p[16] = 1; }},
    {722, 17, 0, BOTH_SETS, [](sOldCmd& c) { if (c.p[0] > 1) c.p[0]++; }},
    {723, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(21); c.p[17] = 0; }},
    {723, 31, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(16); c.p[14] = 0; }},
    {726, 37, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(5); c.p[0] = 11; }},
    // The arrangement's parameter list of the status operation gained entries.
    {727, 37, 0, BOTH_SETS, [](sOldCmd& c) {
         if (c.p[0] != 11) return;
         for (int nAbove : {1, 2, 3, 13, 14, 15, 16})
             if (c.p[1] > nAbove) c.p[1]++;
     }},
    // Kind 24 "消滅" came in; the arrangement names its target kind by number too.
    {734, -1, 0, BOTH_SETS, [](sOldCmd& c) {
         if (c.nKind > 23) c.nKind++;
         if (c.nKind == 38 && c.p[0] > 23) c.p[0]++;
     }},
    {747, 21, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(17); c.p[10] = 0; c.p[11] = 1; c.p[14] = 0; }},
    {760, 16, 0, FLOW_ONLY, [](sOldCmd& c) { c.p.Resize(5); c.p[3] = 0; }},
    {764, 16, 0, FLOW_ONLY, [](sOldCmd& c) {
         c.cmd.NewCondList();
         c.cmd.m_pCondList->m_cEnabled = 0;
     }},
    // Four target slots came in before the later choices.
    {767, 9, 0, BOTH_SETS, [](sOldCmd& c) { if (c.p[0] > 3) c.p[0] += 6; }},
    {767, 20, 0, BOTH_SETS, [](sOldCmd& c) {
         if (c.cmd.m_pMove && c.cmd.m_pMove->m_cSpecType > 1) c.cmd.m_pMove->m_cSpecType += 3;
     }},
    {767, 21, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(17); InsertParamSlot(c.p.Vec(), 0); c.p[0] = 0; }},
    {767, 22, 0, BOTH_SETS, [](sOldCmd& c) {
         if (c.p[0] == 0 && c.p[3] > 1) c.p[3] += 3;
         if (c.p[6] == 2 && c.p[12] > 1) c.p[12] += 3;
     }},
    {767, 23, 0, BOTH_SETS, [](sOldCmd& c) { if (c.p[0] > 1) c.p[0] += 3; }},
    {820, 23, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(6); }},
    {879, 28, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(2); c.p[1] = 0; }},
    {882, 20, 0, BOTH_SETS, [](sOldCmd& c) {
         if (!c.cmd.m_pMove) return;
         c.cmd.m_pMove->m_cUseTargetX = 1;
         c.cmd.m_pMove->m_cUseTargetY = 1;
     }},
    {882, 22, 0, BOTH_SETS, [](sOldCmd& c) {
         c.p.Resize(25);
         c.p[18] = 0;
         c.p[19] = 0;
         if (c.p[0] == 0 && c.p[3] != 5 && c.p[4] > 5) c.p[4] += 2;
         if (c.p[6] == 2 && c.p[12] != 5 && c.p[13] > 5) c.p[13] += 2;
     }},
    {891, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(21); if (c.p[0] == 8) c.p[0] = 9; }},
    {891, 29, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(10); if (c.p[1] == 4) c.p[1] = 5; }},
    {891, 32, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(16); if (c.p[1] == 4) c.p[1] = 5; }},
    {892, 20, 0, BOTH_SETS, [](sOldCmd& c) { if (c.cmd.m_pMove) c.cmd.m_pMove->m_cAnchor = 2; }},
    {892, 22, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(25); c.p[20] = 2; c.p[21] = 0; }},
    {898, 38, 0, BOTH_SETS, [](sOldCmd& c) { if (c.p[0] == 32 && c.p[1] >= 0) c.p[1]++; }},
    {899, 38, 0, BOTH_SETS, [](sOldCmd& c) {
         switch (c.p[0]) {
         case 11:
             if (c.p[1] > 13) c.p[1]++;
             break;
         case 13:
         case 14:
         case 15:
         case 29:
             if (c.p[1] >= 0) c.p[1]++;
             break;
         case 22:
             if (c.p[1] >= 0) c.p[1]++;
             if (c.p[1] > 0) c.p[1]++;
             break;
         default:
             break;
         }
     }},
    {915, 17, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(11); }},
    {944, 17, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(11); c.p[10] = 1; }},
    {965, 29, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(10); InsertParamSlot(c.p.Vec(), 6); c.p[6] = 1; }},
    {969, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(21); c.p[19] = 0; }},
    {969, 22, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(25); InsertParamSlot(c.p.Vec(), 14); c.p[14] = 0; }},
    {971, 16, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(5); c.p[4] = 0; }},
    {971, 19, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(21); c.p[20] = 0; }},
    {971, 20, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(1); c.p[0] = 0; }},
    {971, 21, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(17); c.p[16] = 0; }},
    {971, 22, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(25); c.p[23] = 0; }},
    {971, 23, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(6); c.p[5] = 0; }},
    {971, 24, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(4); c.p[3] = 0; }},
    // The item-effect "フローの変更" kept only its operation and ID.
    {972, 16, 0, ITEM_ONLY, [](sOldCmd& c) { c.p.Resize(2); }},
    // p[5] keeps its value, which now also stands in p[6].
    {973, 22, 0, BOTH_SETS, [](sOldCmd& c) { c.p.Resize(25); InsertParamSlot(c.p.Vec(), 5); }},
};

bool StepApplies(const sUpgradeStep& s, unsigned nVersion, bool bItem, int nKind)
{
    if (nVersion >= s.nGate) return false;
    if (s.nSets == (bItem ? FLOW_ONLY : ITEM_ONLY)) return false;
    // Item-effect commands stand only for the flow kinds from 16 on.
    if (bItem && s.nKind != -1 && s.nKind < 16) return false;
    return s.nKind == -1 || nKind == s.nKind || (s.nKind2 != 0 && nKind == s.nKind2);
}

} // namespace

void cEdCmd::Upgrade(unsigned nVersion)
{
    const bool bItem = m_cSet == CMDSET_ITEM;
    sOldCmd c{*this, cOldParams(m_vParam), bItem ? m_cKind + ItemCmd::FLOW_KIND_OFFSET : m_cKind};
    for (const sUpgradeStep& s : s_aSteps)
        if (StepApplies(s, nVersion, bItem, c.nKind)) s.pfnApply(c);
    m_cKind = (signed char)(bItem ? c.nKind - ItemCmd::FLOW_KIND_OFFSET : c.nKind);
}

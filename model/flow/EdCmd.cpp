/*
 * Reads, writes, copies, compares and repairs one flow command together with the records it may
 * own: a move, a shot and a condition list, plus nested flows. Copies give the copy its own move,
 * shot and condition-list records, so editing a copy never changes the source's records. Reading
 * takes the registered value fields first, then the three optional records, then the nested flows,
 * then the parameters. It stops at the first bad read, upgrades older data and drops test-play
 * flows when the hook asks, then normalizes. Writing normalizes first and emits the same parts in
 * the same order. Normalize and ValidateRefs repair this command, then recurse into its nested
 * flows and their commands.
 */
#include "model/flow/EdCmd.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdParams.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/PaletteLists.h"

namespace {
// Commands nest through the flows they carry: an item effect hands over flows whose commands
// carry none. A file that nests deeper than this is damaged, and following it would run the
// reader out of stack.
const int MAX_CMD_NESTING = 32;
// The depth of nested flow reads on this thread. Each ReadFields raises it around the read of
// m_vFlow, and commands inside those flows raise it again. Being thread-local, reads on other
// threads do not add to it.
thread_local int t_nCmdNesting = 0;
}

cEdCmd::cEdCmd()
{
    SetDefault();
}

// The base part is default-constructed, then operator= copies every member, including the base
// part.
cEdCmd::cEdCmd(const cEdCmd& src) : cEdRecord()
{
    *this = src;
}

cEdCmd::~cEdCmd() {}

cEdCmd& cEdCmd::operator=(const cEdCmd& src)
{
    // Without this guard, CopyMove, CopyShot and CopyCondList would reset this object's record
    // before reading the source's record, which is the same record, and the record would be lost.
    if (this == &src) return *this;
    cEdRecord::operator=(src);
    m_cSet = src.m_cSet;
    m_cKind = src.m_cKind;
    m_vParam = src.m_vParam;
    m_strText = src.m_strText;
    // The record is allocated anew and copied by value, so the two commands never share a move
    // record.
    CopyMove(src);
    CopyShot(src);
    m_sTime = src.m_sTime;
    m_sTimeClone = src.m_sTimeClone;
    m_cParallel = src.m_cParallel;
    m_sSound = src.m_sSound;
    m_cSoundOnlyOnScreen = src.m_cSoundOnlyOnScreen;
    m_sAnime = src.m_sAnime;
    CopyCondList(src);
    m_vFlow = src.m_vFlow;
    return *this;
}

void cEdCmd::SetDefault()
{
    Reset();
    m_pMove.reset();
    m_pShot.reset();
    m_pCondList.reset();
    // Every other member is left to Reset; this flag defaults to 1, and the three records start
    // absent.
    m_cSoundOnlyOnScreen = 1;
}

// The version is ignored because no value field of the command depends on it. The parameters, the
// three records and the flows are not registered; ReadFields and WriteFields handle them after the
// base part.
void cEdCmd::RegisterFields(int)
{
    ClearFields();
    AddFieldChar(&m_cSet);
    AddFieldChar(&m_cKind);
    AddFieldShort(&m_sTime);
    AddFieldShort(&m_sTimeClone);
    AddFieldChar(&m_cParallel);
    AddFieldShort(&m_sSound);
    AddFieldChar(&m_cSoundOnlyOnScreen);
    AddFieldShort(&m_sAnime);
    AddFieldString(m_strText);
}

void cEdCmd::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Each later part is read only while the file is still good, so one failure stops all the
    // reads after it.
    if (!fp->IsBad()) ReadSharedRecord(m_pMove, fp);
    if (!fp->IsBad()) ReadSharedRecord(m_pShot, fp);
    // Data from before version 764 has no condition list, so m_pCondList is not touched when such
    // data is read.
    if (!fp->IsBad() && (unsigned)g_nFileVersion >= 764) ReadSharedRecord(m_pCondList, fp);
    if (!fp->IsBad()) {
        // At the limit the file is marked bad and the parameters are skipped. Every enclosing
        // reader checks IsBad, so the whole read fails rather than going deeper.
        if (t_nCmdNesting >= MAX_CMD_NESTING) {
            fp->SetBad();
            return;
        }
        // The raise and the drop bracket only the flow read. The counter therefore measures
        // nesting, not the number of flows read.
        t_nCmdNesting++;
        ReadRecordVector(m_vFlow, fp);
        t_nCmdNesting--;
    }
    if (!fp->IsBad()) ReadIntVector(m_vParam, fp);
    // A failed read leaves the command partly filled, and it is neither upgraded nor normalized.
    if (fp->IsBad()) return;
    if (ReadingOlderData()) Upgrade((unsigned)g_nFileVersion);
    // This applies only to the flows this command carries. The hook must be set and return 0 for
    // them to be dropped.
    if (DropTestPlayFlowsOnRead()) RemoveTestPlayFlows(m_vFlow);
    // Normalizing after the upgrade lets the parameter count and the database references follow
    // the kind in its current numbering.
    Normalize();
}

void cEdCmd::WriteFields(cRecFile* fp)
{
    // Writing changes the command itself: it is normalized before anything is emitted, so the
    // written parts agree with its kind.
    Normalize();
    cEdRecord::WriteFields(fp);
    // The order matches ReadFields: move, shot, condition list, flows, parameters.
    WriteSharedRecord(m_pMove, fp);
    WriteSharedRecord(m_pShot, fp);
    WriteSharedRecord(m_pCondList, fp);
    WriteRecordVector(m_vFlow, fp);
    WriteIntVector(m_vParam, fp);
}

bool cEdCmd::operator==(const cEdCmd& o) const
{
    // SameFields covers only the registered value fields. The three records, the parameters and
    // the nested flows are compared separately.
    return SameFields(*this, o) && SameSharedRecord(m_pMove, o.m_pMove) && SameSharedRecord(m_pShot, o.m_pShot) &&
           SameSharedRecord(m_pCondList, o.m_pCondList) && m_vParam == o.m_vParam && m_vFlow == o.m_vFlow;
}

void cEdCmd::NewMove()
{
    // Any other holder of the previous record keeps it; this command alone moves to the new
    // default record.
    m_pMove.reset(new cEdMove());
}

void cEdCmd::NewShot()
{
    m_pShot.reset(new cEdShot());
}

void cEdCmd::NewCondList()
{
    m_pCondList.reset(new cCondList());
}

void cEdCmd::CopyMove(const cEdCmd& src)
{
    // The reset comes first, so a source with no record leaves this command with none. Otherwise a
    // fresh default record receives the source's values.
    m_pMove.reset();
    if (!src.m_pMove) return;
    NewMove();
    *m_pMove = *src.m_pMove;
}

void cEdCmd::CopyShot(const cEdCmd& src)
{
    m_pShot.reset();
    if (!src.m_pShot) return;
    NewShot();
    *m_pShot = *src.m_pShot;
}

void cEdCmd::CopyCondList(const cEdCmd& src)
{
    m_pCondList.reset();
    if (!src.m_pCondList) return;
    NewCondList();
    *m_pCondList = *src.m_pCondList;
}

namespace {

// Where a database reference past its list falls back to: the animation sets count from 0,
// the other lists start with their "none" entry and fall back to their first real entry.
int DbFallback(int nList)
{
    return nList == DBL_ANIMESET ? 0 : FallbackIndex(g_Database.ListCount(nList));
}

bool DbRefOutside(int nIndex, int nList)
{
    return IndexOutside(nIndex, g_Database.ListCount(nList));
}

} // namespace

void cEdCmd::Normalize()
{
    if (DbRefOutside(m_sAnime, DBL_ANIME)) m_sAnime = 0;
    if (DbRefOutside(m_sSound, DBL_SOUND)) m_sSound = 0;
    // The count comes from the set and kind. Surplus parameters are dropped and missing ones are
    // added as 0; for example, five stored values for a kind with three keep the first three.
    m_vParam.resize((size_t)CmdParamCount(m_cSet, m_cKind), 0);

    // For a sword, m_cMoveType is a database sword-type index. An index outside the list becomes
    // 0, and the time is always taken from the database for that type, so any stored time is
    // replaced.
    if (m_cSet == CMDSET_FLOW && m_cKind == FlowCmd::Sword && m_pShot) {
        if (DbRefOutside(m_pShot->m_cMoveType, DBL_SWORDTYPE)) m_pShot->m_cMoveType = 0;
        m_sTime = g_Database.GetSwordTime(m_pShot->m_cMoveType);
    }

    // The database references among the parameters, as the kind's layout names them.
    const sCmdLayout& layout = GetCmdLayout(m_cSet, m_cKind);
    // The loop is bounded by both the layout count and the vector size, since the layout and the
    // resized vector can differ in length.
    for (int i = 0; i < layout.nCount && (size_t)i < m_vParam.size(); i++) {
        const sCmdParam& p = layout.pParams[i];
        int& nValue = m_vParam[(size_t)i];
        if (p.nType == CPT_DATABASE) {
            // A reference outside its list is replaced by the list's fallback, not by 0, so the
            // parameter still names a real entry.
            if (DbRefOutside(nValue, p.nList)) nValue = DbFallback(p.nList);
        } else if (p.nType == CPT_GRAPHIC && p.nRef >= 0 && (size_t)p.nRef < m_vParam.size()) {
            // Source 4 ("専用bmp") numbers a character special bitmap.
            if (m_vParam[(size_t)p.nRef] == 4 && DbRefOutside(nValue, DBL_CHARASP)) nValue = DbFallback(DBL_CHARASP);
        }
    }

    // Normalize has no nesting limit of its own; ReadFields' limit bounds the depth of anything
    // that was read.
    for (auto& f : m_vFlow) f.Normalize();
}

void cEdCmd::ValidateRefs()
{
    // The kind is resolved through EffectiveFlowKind before any branch is chosen. Only the GetItem
    // branch does not also require the flow set.
    const int nKind = EffectiveFlowKind(m_cSet, m_cKind);
    const bool bFlowSet = m_cSet == CMDSET_FLOW;
    if (bFlowSet && (nKind == FlowCmd::Shot || nKind == FlowCmd::Sword) && m_pShot) {
        // The item a shot or sword leaves: source 1 the common palette, 2 the stage palette.
        cPaletteLists* pPal = PaletteBySource(m_pShot->m_cDropSrc);
        // PaletteBySource returns null for a source that has no palette, and then the drop is left
        // unchanged. An item outside the palette clears both the source and the item to 0.
        if (pPal && IndexOutside(m_pShot->m_sDropItem, pPal->m_vItem.size())) {
            m_pShot->m_cDropSrc = 0;
            m_pShot->m_sDropItem = 0;
        }
    } else if (bFlowSet && nKind >= FlowCmd::SummonBlock && nKind <= FlowCmd::SummonItem && m_pShot) {
        // The summoned entry: palette 0 the common palette, 1 the stage palette.
        cPaletteLists* pPal = PaletteByChoice(m_pShot->m_cPalette);
        if (pPal) {
            // The summon kinds from SummonBlock to SummonItem map in order onto the palette's
            // lists 0, 1, …. An entry outside its list moves to that list's fallback index.
            size_t nCount = pPal->ListCount(nKind - FlowCmd::SummonBlock);
            if (IndexOutside(m_pShot->m_sEntry, nCount)) m_pShot->m_sEntry = (short)FallbackIndex(nCount);
        }
    } else if (nKind == FlowCmd::GetItem && m_vParam.size() >= 2) {
        // Parameter 0 chooses the palette and parameter 1 is the item index; the size check makes
        // sure both exist before they are read.
        cPaletteLists* pPal = PaletteByChoice(m_vParam[0]);
        if (pPal && IndexOutside(m_vParam[1], pPal->m_vItem.size())) m_vParam[1] = FallbackIndex(pPal->m_vItem.size());
    }
    for (auto& f : m_vFlow) f.ValidateCommands();
}

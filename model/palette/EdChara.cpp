/*
 * Character palette entry: defaults, version-gated field registration, reading and writing with
 * its flows, and validation. Reading stops early on a bad file. Otherwise it drops test-play flows
 * if asked, runs the version upgrades, applies inheritance, rejects files whose inherited copies
 * pass the limit, and then validates. Writing validates before storing the base fields, the
 * on-item cell, the flags and conditions, and the flows.
 */
#include "common/log/Log.h"
#include "model/database/Database.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/Inherit.h"
#include "model/palette/PaletteLists.h"
#include <algorithm>

cEdChara::cEdChara()
{
    SetDefault();
}

void cEdChara::SetDefault()
{
    SetCommonDefault(CHARA_INHERIT_COUNT);
    m_vFlow.clear();
    m_nOnItemCell = 0;
    m_cControl = 1;
    m_cFaction = 1;
    m_cZ = 3;
    m_cStartEffectLoop = 1;
    m_nHp = 10;
    m_nDefense = 0;
    m_cGraphicKind = 1;
    m_sGraphicNo = 0;
    m_cSize = 1;
    m_sStopEase = 10;
    m_cFixDir = 1;
    m_cTakeItemHere = 1;
}

void cEdChara::Clear()
{
    SetDefault();
    m_sGraphicNo = 0;
}

// Fields gated on a version are registered only from that version on. A version 195 file, for
// example, is read without the start and death effect-run fields, the body-hit range or the scroll
// sync.
void cEdChara::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    cEdPaletteEntry::RegisterFields(nVersion);
    AddFieldChar(&m_cFaceRight);
    AddFieldChar(&m_cCloneNum);
    AddFieldShort(&m_sOffsetX);
    AddFieldShort(&m_sOffsetXClone);
    AddFieldShort(&m_sOffsetY);
    AddFieldShort(&m_sOffsetYClone);
    AddFieldChar(&m_cMirrorOffsetX);
    AddFieldChar(&m_cMirrorOffsetY);
    AddFieldShort(&m_sGraphicNo);
    AddFieldChar(&m_cGraphicKind);
    AddFieldShort(&m_sGraphicShift);
    AddFieldShort(&m_sAnimeSet);
    AddFieldChar(&m_cZ);
    AddFieldChar(&m_cTransparent);
    AddFieldShort(&m_sStartEffect);
    if (v >= 196) AddFieldChar(&m_cStartEffectRun);
    AddFieldChar(&m_cStartEffectLoop);
    AddFieldShort(&m_sDeathEffect);
    if (v >= 196) AddFieldChar(&m_cDeathEffectRun);
    AddFieldChar(&m_cMarkShow);
    AddFieldShort(&m_sMarkNo);
    AddFieldChar(&m_cControl);
    AddFieldChar(&m_cPlayerNo);
    AddFieldChar(&m_cFaction);
    AddFieldChar(&m_cCharaId);
    AddFieldChar(&m_cFly);
    AddFieldChar(&m_cFixDir);
    AddFieldChar(&m_cInvincible);
    if (v >= 285) AddFieldChar(&m_cInvincibleEffect);
    AddFieldChar(&m_cBlockChara);
    AddFieldChar(&m_cSize);
    if (v >= 210) AddFieldChar(&m_cScrollSync);
    AddFieldChar(&m_cSightType);
    AddFieldChar(&m_cSightRange);
    AddFieldInt(&m_nHp);
    AddFieldInt(&m_nSp);
    AddFieldShort(&m_sStopEase);
    if (v >= 201) AddFieldChar(&m_cBodyHitRange);
    AddFieldInt(&m_nBodyPower);
    AddFieldChar(&m_cBodyImpact);
    AddFieldShort(&m_sBodyEffect);
    if (v >= 168) AddFieldInt(&m_nDefense);
    AddFieldChar(&m_cImpactResist);
    AddFieldInt(&m_nScore);
    AddFieldChar(&m_cTakeItemHere);
    AddFieldChar(&m_cGroup);
    AddFieldShort(&m_sGroupNo);
    AddFieldChar(&m_cActRange);
    AddFieldChar(&m_cActJudge);
}

void cEdChara::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadCell(fp);
    if (!fp->IsBad()) m_nOnItemCell = fp->ReadInt32();
    ReadFlagsAndConds(fp);
    if (!fp->IsBad()) ReadRecordVector(m_vFlow, fp);
    if (fp->IsBad()) return;
    // The upgrade runs before ApplyInheritance, so the inherit flags it inserts are already at
    // their current positions when inheritance uses them.
    if (DropTestPlayFlowsOnRead()) RemoveTestPlayFlows(m_vFlow);
    if (ReadingOlderData()) Upgrade((unsigned)g_nFileVersion);
    ApplyInheritance();
    // The file is marked bad and Validate is skipped, so the entry is left as read.
    if (InheritCopyLimitExceeded()) {
        LogError("inherited flows beyond the limit of one file");
        fp->SetBad();
        return;
    }
    Validate();
}

// Groups that came in later are inherited by older data; each insertion moves the flags of
// the earlier ones, so the three end at 29 (defence), 25 (body-hit range) and 21.
void cEdChara::Upgrade(unsigned v)
{
    if (v < 168) {
        m_nDefense = 0;
        InsertInheritFlag(m_bbInherit, CHARA_INHERIT_COUNT, 27, 1);
    }
    if (v < 196) {
        m_cStartEffectRun = 0;
        m_cDeathEffectRun = 0;
    }
    // Files of version 200 or older get the range reset to 0 here, so the increment below only
    // changes files 201 to 205. For example, a value of 2 from version 203 becomes 3.
    if (v <= 200) {
        m_cBodyHitRange = 0;
        InsertInheritFlag(m_bbInherit, CHARA_INHERIT_COUNT, 24, 1);
    }
    // The body-hit range table gained its third row.
    if (v < 206 && m_cBodyHitRange > 1) m_cBodyHitRange++;
    if (v < 210) {
        m_cScrollSync = 0;
        InsertInheritFlag(m_bbInherit, CHARA_INHERIT_COUNT, 21, 1);
    }
    if (v < 219) UpgradeShotGraphic(m_cGraphicKind, m_sGraphicNo);
    // Files before 285 predate the invincibility effect field and get 1.
    if (v < 285) m_cInvincibleEffect = 1;
}

void cEdChara::WriteFields(cRecFile* fp)
{
    Validate();
    cEdRecord::WriteFields(fp);
    WriteCell(fp);
    fp->WriteInt32(m_nOnItemCell);
    WriteFlagsAndConds(fp);
    WriteRecordVector(m_vFlow, fp);
}

bool cEdChara::operator==(const cEdChara& o) const
{
    if (IsEmptyEntry() && o.IsEmptyEntry()) return true;
    return SameFields(*this, o) && SameCommon(o) && m_vFlow == o.m_vFlow;
}

// Requires a common or stage parent with a non-zero number and the flows flag set. The size test
// keeps a short flag vector from being read past its end.
bool cEdChara::InheritsFlows() const
{
    return (m_cInheritKind == INHERIT_COMMON || m_cInheritKind == INHERIT_STAGE) && m_sInheritNo != 0 &&
           m_bbInherit.size() > (size_t)CHARA_INHERIT_FLOWS && m_bbInherit[CHARA_INHERIT_FLOWS];
}

void cEdChara::Validate()
{
    ValidateParent(LIST_CHARA);
    if (m_cGraphicKind == GRAPHIC_SPECIAL && IndexOutside(m_sGraphicNo, g_Database.m_vCharaSp.size())) {
        // Entry 1 is the first special bitmap. Without it no number can stand here, and 0
        // would empty the entry: the character shows a character picture instead.
        if (g_Database.m_vCharaSp.size() > 1) m_sGraphicNo = 1;
        else m_cGraphicKind = 1;
    }
    // A size of zero or less becomes 1.
    if (m_cSize <= 0) m_cSize = 1;
    // References past their database lists fall back to 0 rather than to FallbackIndex.
    if (IndexOutside(m_sAnimeSet, g_Database.m_vAnimeSet.size())) m_sAnimeSet = 0;
    if (IndexOutside(m_sStartEffect, g_Database.m_vCharaEffect.size())) m_sStartEffect = 0;
    if (IndexOutside(m_sDeathEffect, g_Database.m_vCharaEffect.size())) m_sDeathEffect = 0;
    if (IndexOutside(m_sBodyEffect, g_Database.m_vEffect.size())) m_sBodyEffect = 0;
    // A character with control 0 keeps no block-character flag and no clones.
    if (m_cControl == 0) {
        m_cBlockChara = 0;
        m_cCloneNum = 0;
    }
    // Flows are normalized before the empty ones are removed, so IsEmpty judges the normalized
    // flow.
    for (auto& f : m_vFlow) f.Normalize();
    m_vFlow.erase(std::remove_if(m_vFlow.begin(), m_vFlow.end(), [](const cEdFlow& f) { return f.IsEmpty(); }),
                  m_vFlow.end());
    // The flows taken from a parent are never fewer than the one flow the inheritance gives.
    if (m_vFlow.empty() && InheritsFlows()) m_vFlow.resize(1);
}

void cEdChara::CheckCommandRefs()
{
    for (auto& f : m_vFlow) f.ValidateCommands();
}

void cEdChara::ApplyInheritance()
{
    ApplyEntryInheritance(*this);
}

void cEdChara::SetInheritParent(cEdChara& e, int nListType, int nKind, int nParent, cFlagVector vFlags)
{
    SetEntryInheritParent(e, nListType, nKind, nParent, vFlags);
}

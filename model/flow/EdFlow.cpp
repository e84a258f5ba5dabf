/*
 * Reads, writes, compares and upgrades one flow: the version-gated value fields, then the basic
 * conditions, the key conditions and the commands, each read only while the file is good. Reading
 * older data renumbers the timing, the player's hook clears the memo, and everything is then
 * normalized. Writing normalizes before emitting the same parts in the same order.
 * RemoveTestPlayFlows and DropTestPlayFlowsOnRead give command and character readers one shared
 * test-play filter.
 */
#include "model/flow/EdFlow.h"
#include "model/flow/RecordHelpers.h"
#include <algorithm>

int (*g_pfnKeepTestPlayFlows)() = nullptr;

bool DropTestPlayFlowsOnRead()
{
    // The result is false whenever the hook is null, so flows are dropped only when a hook is set
    // and it returns 0.
    return g_pfnKeepTestPlayFlows && !g_pfnKeepTestPlayFlows();
}

cEdFlow::cEdFlow()
{
    SetDefault();
}

void cEdFlow::SetDefault()
{
    Reset();
    // Input ease is the only field whose default is not left to Reset.
    m_cInputEase = 3;
}

void cEdFlow::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    // From version 676 the memo is registered ahead of every value field, so the field order
    // depends on the version.
    if (v >= 676) AddFieldString(m_strMemo);
    AddFieldChar(&m_cId);
    AddFieldChar(&m_cGroup);
    AddFieldChar(&m_cTestPlayOnly);
    AddFieldChar(&m_cCondMode);
    AddFieldChar(&m_cCondSticky);
    AddFieldChar(&m_cTiming);
    if (v >= 762) AddFieldChar(&m_cSetTarget);
    if (v >= 767) AddFieldChar(&m_cTargetNo);
    AddFieldChar(&m_cInputEase);
    AddFieldChar(&m_cHoldRepeat);
}

void cEdFlow::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadCondVector(m_vCond, fp);
    if (!fp->IsBad()) ReadRecordVector(m_vKeyCond, fp);
    if (!fp->IsBad()) ReadRecordVector(m_vCmd, fp);
    if (fp->IsBad()) return;
    if (ReadingOlderData()) UpgradeTiming((unsigned)g_nFileVersion);
    // The player shows no memo.
    if (g_pfnKeepTestPlayFlows) m_strMemo.clear();
    Normalize();
}

void cEdFlow::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
    WriteCondVector(m_vCond, fp);
    WriteRecordVector(m_vKeyCond, fp);
    WriteRecordVector(m_vCmd, fp);
}

// Timings were inserted into the trigger table over the versions; each step renumbers in the
// table of its time.
void cEdFlow::UpgradeTiming(unsigned v)
{
    // Each step uses the value left by the steps before it. For example, timing 20 at version 150
    // becomes 22, then 25, and the final loop raises it past 2, 4, 21 and 23 to 29; the group is
    // also cleared, because the timing is not 0.
    if (v < 132 && m_cTiming >= 11) m_cTiming++;
    if (v < 163 && m_cTiming != 0) m_cGroup = 0;
    if (v < 164 && m_cTiming >= 5) m_cTiming += 2;
    if (v < 762 && m_cTiming >= 18) m_cTiming += 3;
    if (v < 900) {
        // The thresholds go in rising order, so a value raised past one threshold is then tested
        // against the next.
        for (int nFrom : {2, 4, 21, 23})
            if (m_cTiming >= nFrom) m_cTiming++;
    }
}

bool cEdFlow::operator==(const cEdFlow& o) const
{
    return SameFields(*this, o) && m_vCond == o.m_vCond && m_vKeyCond == o.m_vKeyCond && m_vCmd == o.m_vCmd;
}

void cEdFlow::Normalize()
{
    for (auto& c : m_vCond) c.Normalize();
    for (auto& k : m_vKeyCond) k.Normalize();
    for (auto& c : m_vCmd) c.Normalize();
}

void cEdFlow::ValidateCommands()
{
    for (auto& c : m_vCmd) c.ValidateRefs();
}

bool cEdFlow::IsEmpty() const
{
    // The test-play flag, the condition mode and stickiness, the target settings and the input
    // settings are not considered.
    return m_strMemo.empty() && m_cId == 0 && m_cGroup == 0 && m_cTiming == 0 && m_vCond.empty() &&
           m_vKeyCond.empty() && m_vCmd.empty();
}

void RemoveTestPlayFlows(std::vector<cEdFlow>& vFlow)
{
    // The erase-remove idiom keeps the survivors in their original order.
    vFlow.erase(std::remove_if(vFlow.begin(), vFlow.end(), [](const cEdFlow& f) { return f.m_cTestPlayOnly != 0; }),
                vFlow.end());
}

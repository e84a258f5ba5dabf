// A flow: a unit of a character's behaviour that starts on its timing, runs while its basic
// and key conditions hold and executes its commands in order.
//
// 10 value fields, 10 bytes, 1 string at 980: id(1) group(1) testPlayOnly(1) condMode(1)
// condSticky(1) timing(1) setTarget(1, from 762) targetNo(1, from 767) inputEase(1)
// holdRepeat(1); memo (from 676). After the base part: the basic conditions, the key
// conditions and the commands, each a uint32 count and the records.
#pragma once
#include "model/flow/EdCmd.h"
#include "model/flow/EdKeyCond.h"
#include <string>
#include <vector>

class cEdFlow : public cEdRecord {
public:
    cEdFlow();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    bool operator==(const cEdFlow& o) const;
    bool operator!=(const cEdFlow& o) const { return !(*this == o); }

    void Normalize();
    // cEdCmd::ValidateRefs on every command.
    void ValidateCommands();
    // A flow that says nothing: no memo, ID, group or timing and no conditions, key
    // conditions or commands.
    bool IsEmpty() const;

    std::string m_strMemo;
    signed char m_cId;            // FlowIdLabels
    signed char m_cGroup;         // FlowGroupLabels
    signed char m_cTestPlayOnly;
    std::vector<cCond> m_vCond;
    signed char m_cCondMode;      // 0 all true, 1 one or more true
    signed char m_cCondSticky;    // once true, true from then on
    signed char m_cTiming;        // FlowTimingLabels
    signed char m_cSetTarget;     // the character of the timing becomes target m_cTargetNo
    signed char m_cTargetNo;      // TargetNoLabels
    signed char m_cInputEase;     // 0..15
    signed char m_cHoldRepeat;
    std::vector<cEdKeyCond> m_vKeyCond;
    std::vector<cEdCmd> m_vCmd;

private:
    void UpgradeTiming(unsigned nVersion);
};

// Erases the flows that exist only in a test play, keeping the order of the others.
void RemoveTestPlayFlows(std::vector<cEdFlow>& vFlow);

// Set by the player, which reads flows for play: while it is set, flows lose their memos as
// they are read and, unless it returns 1, the flows marked for test play only are dropped by
// the readers of characters and commands. The editor leaves it null and keeps both.
extern int (*g_pfnKeepTestPlayFlows)();
// True while the readers drop the flows marked for test play only.
bool DropTestPlayFlowsOnRead();

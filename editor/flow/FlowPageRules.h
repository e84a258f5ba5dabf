// The flow page's rules that need no window: the row texts of its flow and key condition
// lists, the command row through the page's formatter table, what the chosen timing allows,
// and the controls that the inherit check locks.
#pragma once
#include "model/flow/EdFlow.h"
#include <windows.h>
#include <string>
#include <vector>

// "×%d %s %s": command count, group and ID labels (the list puts the row number in front).
void FlowRowText(std::string& strOut, int nIndex, const cEdFlow* pFlow);
// The hold part ("1～∞ ： " or "min～max ： "), then the keys held down joined by the judge
// type's symbol ("+", "･", "/").
void KeyCondRowText(std::string& strOut, int nIndex, const cEdKeyCond* pKey);

// One formatter per command kind; entry 0 and kinds without a formatter leave the row empty.
typedef void (*CmdTextFn)(std::string& strOut, const cEdCmd& cmd);
const int CMD_TEXT_TABLE_SIZE = 40;
void FillCmdTextTable(CmdTextFn aTable[CMD_TEXT_TABLE_SIZE]);
// The same for the item-effect commands: kinds 1 to 24 of their own set.
void FillItemCmdTextTable(CmdTextFn aTable[CMD_TEXT_TABLE_SIZE]);
// The row of a command through a table (none: the row stays empty).
void CmdRowTextBy(const CmdTextFn* pTable, std::string& strOut, const cEdCmd& cmd);

// The note under the timing combo: the P-0 note for 5, the P- note for 25, a blank otherwise.
const char* TimingNote(int nTiming);
// What a timing allows while the flows are not inherited.
struct sTimingRules {
    bool bGroupEnabled;   // timing 0 ("常時") sets the group to "-" and locks it
    bool bTargetEnabled;  // 1418 is offered for timings that involve another character
};
sTimingRules TimingRules(int nTiming);

// The 26 controls the inherit check locks while it is set.
extern const WORD FLOW_INHERIT_GROUP[26];

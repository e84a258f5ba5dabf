// Label arrays and descriptor tables of flows, key conditions, commands and conditions.
// Every array ends with the empty end marker; a stored value is a position in its array.
#pragma once
#include <string>
#include <vector>

// --- flows -----------------------------------------------------------------------------------
extern const std::string FlowIdLabels[28];        // "-", "A".."Z"
extern const std::string FlowIdAllLabels[28];     // "全て", "A".."Z"
extern const std::string FlowGroupLabels[28];     // "-", "a".."z"
extern const std::string FlowTimingLabels[28];    // the 27 triggers of a flow
const int FLOW_TIMING_COUNT = 27;

// --- flow operation command ------------------------------------------------------------------
extern const std::string FlowOpTargetLabels[6];
extern const std::string FlowOpLabels[7];
extern const std::string FlowOpScopeLabels[4];

// --- targets and operands ----------------------------------------------------------------------
const int TARGET_SYSTEM = 5;  // the target value that stands for the system
extern const std::string SelfTargetLabels[6];
extern const std::string SelfTargetSysLabels[7];
extern const std::string HeroTargetLabels[6];
extern const std::string HeroTargetSysLabels[7];
extern const std::string LeftSourceLabels[4];
extern const std::string LeftSourceNoRetLabels[3];
extern const std::string RightSourceLabels[6];
extern const std::string RightSourceNoRetLabels[5];
extern const std::string VarScopeLabels[3];
extern const std::string RetValLabels[3];
extern const std::string CalcModeLabels[4];
extern const std::string CoordKindLabels[4];
extern const std::string AnchorLabels[4];
extern const std::string TargetNoLabels[5];
extern const std::string StateWordLabels[6];

// --- key conditions ----------------------------------------------------------------------------
extern const std::string KeyJudgeLabels[4];
extern const std::string KeyStateLabels[4];

// --- commands ----------------------------------------------------------------------------------
extern const std::string ClearDestLabels[5];
extern const std::string ClearFacingLabels[4];
extern const std::string MessagePosLabels[12];
extern const std::string MessageTimeLabels[4];
extern const std::string TargetChoiceLabels[12];
extern const std::string TargetRangeLabels[4];
extern const std::string TargetNoneLabels[3];
extern const std::string VanishWhatLabels[7];
extern const std::string VanishRangeLabels[3];
extern const std::string PaletteLabels[3];
extern const std::string CommonPaletteLabels[2];
extern const std::string DisplayPosLabels[8];
extern const std::string DisplayTimeLabels[4];
extern const std::string PlayModeLabels[4];
extern const std::string ShowHideLabels[4];
extern const std::string VarScope3Labels[4];
extern const std::string VanishStateLabels[2];
extern const std::string ScrollModeLabels[3];  // choices of the two scroll states

// --- status and state descriptors --------------------------------------------------------------

// A status that conditions compare and the status operation changes.
struct cStatusInfo {
    cStatusInfo(const char* pszLabel, int nMin, int nMax, int nOpMin, int nOpMax, int nFlagA, int nFlagB, int nFlagC);
    std::string m_strLabel;
    int m_nMin;    // range of the value
    int m_nMax;
    int m_nOpMin;  // range the editor allows for a constant or random bound operating on it
    int m_nOpMax;
    int m_nFlagA;  // 0 in every entry; kept for the player
    int m_nFlagB;  // a percentage operand is allowed in a status condition (HP, SP)
    int m_nFlagC;  // "％で指定" is allowed in the status operation
};

// A state of a character or of the scrolling, with one choice label per value from m_nMin.
struct cStateInfo {
    cStateInfo();
    cStateInfo(const char* pszLabel, int nMin, int nMax, const std::string* pLabels, int nDefault);
    std::string m_strLabel;
    int m_nMin;
    int m_nMax;
    std::vector<std::string> m_vLabels;  // the first stands for m_nMin
    int m_nDefault;
    // The choice label of a stored value: empty when the value has none.
    const std::string& ValueLabel(int nValue) const;
};

const int CHARA_STATUS_COUNT = 17;
const int SYSTEM_STATUS_COUNT = 5;
const int CHARA_STATE_COUNT = 7;
const int SCROLL_STATE_COUNT = 2;
extern const cStatusInfo CharaStatusTable[CHARA_STATUS_COUNT];  // no end marker
extern const cStatusInfo SystemStatusTable[SYSTEM_STATUS_COUNT];
extern const cStateInfo CharaStateTable[CHARA_STATE_COUNT];
extern cStateInfo ScrollStateTable[SCROLL_STATE_COUNT];  // filled by InitScrollStateTable

// Fills the two scroll states; the start-up of each program calls it once.
void InitScrollStateTable();

// Status nIndex of a target (the system table for TARGET_SYSTEM): null when the stored
// numbers name no entry.
const cStatusInfo* GetStatusInfo(int nTarget, int nIndex);
// State nIndex of a target (the scroll states for TARGET_SYSTEM), or null.
const cStateInfo* GetStateInfo(int nTarget, int nIndex);

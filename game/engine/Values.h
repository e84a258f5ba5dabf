// Values of play and the operations on them: the operands of value conditions and status
// operations (constants, random numbers, statuses, system values, variables, return values),
// the coordinate reads and writes, and the 8- and 16-bit members of the arithmetic family
// (the 32-bit ones are ApplyIntOp and CompareByOp of IntOp.h, and PercentOf here).
#pragma once
#include "game/engine/IntOp.h"

class cCond;
class cEdCmd;
class cFlowState;
class cGameActor;
class cGameObj;

// Status numbers of a character.
enum eStatusNo {
    ST_CHARA_VAR = 0, ST_HP, ST_SP, ST_MAX_HP, ST_MAX_SP, ST_CHARA_ID, ST_X, ST_Y, ST_Z, ST_MARK, ST_SIGHT,
    ST_BODY_POWER, ST_BODY_IMPACT, ST_DEFENSE, ST_IMPACT_RESIST, ST_STOP_EASE, ST_SCORE, ST_COUNT
};
// System values (subject 5).
enum eSysValueNo { SV_TIME = 0, SV_SCROLL_X, SV_SCROLL_Y, SV_SCORE, SV_LIVES, SV_COUNT };
const int SUBJECT_SYSTEM = 5;

// Percentage a x b / 100 rounded half away from zero; the product is taken in 64 bits and the
// result held within the 32-bit range.
int PercentOf(int a, int b);
int PercentOfShort(int a, int b);  // a taken at 16 bits
int PercentOfChar(int a, int b);   // a taken at 8 bits
bool CompareByOpShort(int v, int c, int nOp);
bool CompareByOpChar(int v, int c, int nOp);
// The operation on a narrow target, computed wide and clamped before it is stored (so 16 x 16
// on an 8-bit target with a range up to 20 gives 20, not the wrapped 0); the result before
// the clamp.
int ApplyOpShort(short& nTarget, int nValue, int nOp, int nMin, int nMax);
int ApplyOpChar(signed char& nTarget, int nValue, int nOp, int nMin, int nMax);

// The width (8, 16 or 32) and the clamp of a character status; false for an unknown number.
bool StatusLimits(int nStatus, int& nBits, int& nMin, int& nMax);
bool SysValueLimits(int nValue, int& nMin, int& nMax);

// One operand of a status: the subject (0 self, 1..4 its target slots, 5 the system), the
// status or system value, the character-variable number of status 0 and the coordinate type
// and foot mode of statuses 6 and 7. bRight selects the right side's readings of the time
// (0 without a time limit) and of unlimited lives (100, or 0 under the old lives rule).
// false when the subject is missing, a coordinate cannot be read, or the sight rule fails.
bool ReadStatus(int& nOut, cGameActor* pSelf, int nSubject, int nStatus, int nVarNo, int nCoord, int nFoot,
                bool bRight);
// The common (scope 0) or stage (1) variable through the checked access; null for any other
// scope.
int* VariableSlot(int nScope, int nNo);
// Return value A (0) or B (1) of a flow; null without a flow or for another selector.
int* ReturnSlot(cFlowState* pFlow, int nWhich);

// The truth of a value condition (kind 4) for the actor; pFlow is the flow whose conditions are
// evaluated, or null.
bool ResolveValue(const cCond& c, cGameActor* pActor, cFlowState* pFlow);
// One status operation ("ステータスの操作") for the acting object; pFlow is the running flow, or
// null for an item effect.
void ExecStatusOp(cGameActor& self, const cEdCmd& cmd, cFlowState* pFlow);
// With the command's report switch on and a current flow: A = 2, B = 0.
void MarkStatusOpFailed(const cEdCmd& cmd);

// Centre X (or Y; centre or foot by the foot mode) of an object in a coordinate type: 0
// relative to pSelf, 1 the stage, 2 the screen. false without the object, or without pSelf for
// type 0; another type leaves nOut and returns true.
bool GetCoordX(int& nOut, cGameObj* pObj, int nType, cGameObj* pSelf);
bool GetCoordY(int& nOut, cGameObj* pObj, int nType, int nFoot, cGameObj* pSelf);
// Moves the object so that the coordinate reads the value; false without the object, or when
// the new place lies outside the stage or in a block (the object then stays).
bool SetCoordX(int x, cGameObj* pObj, int nType, cGameObj* pSelf);
bool SetCoordY(int y, cGameObj* pObj, int nType, int nFoot, cGameObj* pSelf);

// The automatic scroll speeds of the play, tenths of a pixel per frame (system values 1, 2).
extern int g_anScrollSpeed[2];

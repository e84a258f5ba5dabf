/*
 * Matches a flow's sequence of key conditions against the recorded input. Each history (10
 * direction states, then the action keys) is a list of runs, newest first, and each run has a
 * pressed state and a length in frames. A cursor marks a moment as run index p plus r, the frames
 * of that run already elapsed at that moment. MatchKeyConds checks the last condition at the
 * present moment, then walks the cursors back to test each earlier condition, allowing nEase
 * frames of slack. CheckKeyConds feeds it the first player's record and keeps each flow's held and
 * matched flags.
 */
#include "game/engine/KeyConds.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayField.h"
#include "model/flow/EdFlow.h"
#include "model/system/EdSystem.h"

// The history a key state reads: direction states 0..9, then action keys 0..8. Front/back
// swaps the left and right directions for an actor that faces left.
static int HistoryOf(int nState, bool bMirror)
{
    static const int s_aMirror[KEY_DIR_RUNS] = {0, 2, 1, 3, 4, 7, 8, 5, 6, 9};
    return (bMirror && nState < KEY_DIR_RUNS) ? s_aMirror[nState] : nState;
}

static const sKeyRun* HistoryRuns(const cPadRecord& pad, int nHistory)
{
    // Direction histories come first, so history 10 is action key 0.
    return nHistory < KEY_DIR_RUNS ? pad.m_aDirRuns[nHistory] : pad.m_aButtonRuns[nHistory - KEY_DIR_RUNS];
}

cKeyCursors::cKeyCursors(const cPadRecord& pad) : m_Pad(pad)
{
    for (int h = 0; h < KEY_CURSOR_COUNT; h++) {
        m_a[h].p = 0;
        // Each cursor starts at the present moment: the newest run, with its full length elapsed.
        m_a[h].r = HistoryRuns(pad, h)[0].nFrames;
    }
}

const sKeyRun* cKeyCursors::Run(int nHistory) const { return &HistoryRuns(m_Pad, nHistory)[m_a[nHistory].p]; }

int MatchKeyState(const sKeyRun& run, int nFrames, const cEdKeyCond& kc, int nState)
{
    // State 1 needs a pressed run held for a time within m_sTimeMin..m_sTimeMax, or any time when
    // the time is open. State 2 needs a released run.
    if (nState == 1) {
        if (!run.nState) return 0;
        if (kc.m_cTimeOpen) return nFrames >= 1;
        return kc.m_sTimeMin <= nFrames && nFrames <= kc.m_sTimeMax;
    }
    if (nState == 2) return !run.nState && nFrames >= 1;
    return 0;
}

int MatchKeyCondAt(const cEdKeyCond& kc, const cKeyCursors& cur, int& nRunLength, bool bFacingLeft)
{
    nRunLength = 0;
    bool bMirror = kc.m_cFrontBack && bFacingLeft;
    int nTrue = 0, nFalse = 0;
    for (int k = 0; k < KEY_CURSOR_COUNT && k < (int)kc.m_vKey.size(); k++) {
        int nState = kc.m_vKey[(size_t)k];
        if (nState == 0) continue;
        int h = HistoryOf(k, bMirror);
        int f = cur.m_a[h].r;
        // A moment before the recorded history matches nothing.
        bool b = f >= 0 && MatchKeyState(*cur.Run(h), f, kc, nState);
        if (!b) {
            nFalse++;
            continue;
        }
        nTrue++;
        // The run length reported is the shortest matched r for judge 0, the longest for judge 1,
        // and the last matched r otherwise.
        switch (kc.m_cJudge) {
        case 0:
            if (nRunLength == 0 || f < nRunLength) nRunLength = f;
            break;
        case 1:
            if (f > nRunLength) nRunLength = f;
            break;
        default: nRunLength = f; break;
        }
    }
    switch (kc.m_cJudge) {
    case 0: return nFalse == 0;
    case 1: return nTrue >= 1;
    case 2: return nTrue == 1;
    default: return 0;
    }
}

void MoveHistoryCursors(cKeyCursors& cur, int nDelta)
{
    for (int h = 0; h < KEY_CURSOR_COUNT; h++) {
        const sKeyRun* runs = HistoryRuns(cur.m_Pad, h);
        sHistCursor& c = cur.m_a[h];
        c.r += nDelta;
        // Example: runs of 5 and 3 frames with r at 5; moving back by 7 gives r -2, so p becomes 1
        // and r becomes 1. Past the oldest run, r stays negative and matches nothing.
        if (nDelta <= 0) {
            bool bBeyond = false;
            while (c.r < 0) {
                if (c.p + 1 >= KEY_RUN_COUNT) {
                    c.p = KEY_RUN_COUNT - 1;
                    bBeyond = true;
                    break;
                }
                c.p++;
                c.r += runs[c.p].nFrames;
            }
            // A moment exactly on a run boundary is moved into the older run at its full length.
            if (!bBeyond && c.r == 0 && c.p + 1 < KEY_RUN_COUNT) {
                c.p++;
                c.r = runs[c.p].nFrames;
            }
        } else {
            // Moving forward walks toward newer runs while r exceeds the current run's length.
            while (c.p > 0 && c.r > runs[c.p].nFrames) {
                c.r -= runs[c.p].nFrames;
                c.p--;
            }
        }
    }
}

int MatchKeyConds(const cPadRecord& pad, const std::vector<const cEdKeyCond*>& vCond, int nEase, bool bRepeat,
                  bool bMatchedBefore, bool bFacingLeft)
{
    int n = (int)vCond.size();
    if (n == 0) return 0;
    cKeyCursors cur(pad);
    int L = 0;
    if (!MatchKeyCondAt(*vCond[(size_t)n - 1], cur, L, bFacingLeft)) return 0;
    // A hold-repeat flow that matched before only needs the last condition to hold.
    if (bRepeat && bMatchedBefore) return 1;
    for (int i = n - 1;;) {
        if (i == 0) return 1;
        // Each earlier condition is tested at the moment where the later one's matched run began.
        MoveHistoryCursors(cur, -L);
        i--;
        const cEdKeyCond& kc = *vCond[(size_t)i];
        if (MatchKeyCondAt(kc, cur, L, bFacingLeft)) continue;
        if (nEase <= 0) return 0;
        bool bFound = false;
        int nMoved = 0;
        // Slack: the condition may have ended up to nEase frames earlier.
        while (nMoved < nEase) {
            MoveHistoryCursors(cur, -1);
            nMoved++;
            if (MatchKeyCondAt(kc, cur, L, bFacingLeft)) {
                bFound = true;
                break;
            }
        }
        if (bFound) continue;
        // Last chance: the two inputs overlapping by one frame.
        MoveHistoryCursors(cur, nMoved);
        MoveHistoryCursors(cur, 1);
        if (!MatchKeyCondAt(kc, cur, L, bFacingLeft)) return 0;
        int L2 = 0;
        if (!g_System.m_bCompat668KeyCond && !MatchKeyCondAt(*vCond[(size_t)i + 1], cur, L2, bFacingLeft)) return 0;
    }
}

const cPadRecord& KeyConditionInput()
{
    // Falls back to player 0's input when the first player is missing or has no record.
    cGamePlayer* p = dynamic_cast<cGamePlayer*>(PlayField().FirstPlayer());
    if (p && p->m_pInput) return *p->m_pInput;
    return PlayerInput(0);
}

int CheckKeyConds(cGameActor& owner, cFlowState& s)
{
    // A flow without key conditions always passes.
    if (s.m_vpKeyCond.empty() || !s.m_pFlow) return 1;
    const cEdFlow& fl = *s.m_pFlow;
    cGameActor* pCur = PlayField().m_pCurActor ? PlayField().m_pCurActor : &owner;
    bool bFacingLeft = pCur->m_nDir == 0;
    std::vector<const cEdKeyCond*> vCond(s.m_vpKeyCond.begin(), s.m_vpKeyCond.end());
    const cPadRecord& pad = KeyConditionInput();
    if (fl.m_cHoldRepeat) {
        int r = MatchKeyConds(pad, vCond, fl.m_cInputEase, true, s.m_bKeyMatched != 0, bFacingLeft);
        s.m_bKeyMatched = r ? 1 : 0;
        return r;
    }
    // A flow that is not hold-repeat starts only on the first frame the sequence matches. Its held
    // flag clears as soon as the sequence stops matching.
    s.m_bKeyMatched = 0;
    int r = MatchKeyConds(pad, vCond, fl.m_cInputEase, false, false, bFacingLeft);
    if (!r) {
        s.m_bKeyHeld = 0;
        return 0;
    }
    if (s.m_bKeyHeld) {
        // Still held from an earlier start: no new start, and a timing-0 group stays taken.
        r = 0;
        int g = s.Group();
        if (s.Timing() == 0 && g) {
            pCur->m_vGroupBusy[(size_t)g] = 1;
            owner.m_vGroupRelease[(size_t)g] = 1;
            owner.m_bGroupReleasePending = 1;
        }
    }
    s.m_bKeyHeld = 1;
    return r;
}

// Reads only the present pressed state; the time limits are ignored.
int IsKeyCondHeld(const cPadRecord& pad, const cEdKeyCond& kc)
{
    int nTrue = 0, nFalse = 0;
    for (int k = 0; k < KEY_CURSOR_COUNT && k < (int)kc.m_vKey.size(); k++) {
        int nState = kc.m_vKey[(size_t)k];
        if (nState == 0) continue;
        bool bPressed = HistoryRuns(pad, k)[0].nState != 0;
        bool b = (nState == 1 && bPressed) || (nState == 2 && !bPressed);
        if (b) {
            nTrue++;
            if (kc.m_cJudge == 1) break;
        } else {
            nFalse++;
        }
    }
    switch (kc.m_cJudge) {
    case 0: return nFalse == 0;
    case 1: return nTrue >= 1;
    case 2: return nTrue == 1;
    default: return 0;
    }
}

int FirstHeldDirection(const cPadRecord& pad)
{
    for (int j = 0; j < KEY_DIR_RUNS; j++)
        if (pad.m_aDirRuns[j][0].nState) return j;
    // The result is 0 both when no direction is held and when direction 0 is held.
    return 0;
}

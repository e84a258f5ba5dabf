/*
 * Shares one thread keyboard hook among all windows marked with a cHook. Attach tags a window with
 * the "cHook" property and installs the hook once. On each removed key event, HookProc finds the
 * active window's cHook, asks the IME query for composition state only when the decision needs it,
 * and passes a plain sHookInput to DecideHookAction. It then applies the result: the Ctrl flag is
 * kept across events, a key message may be posted to the hooked window, and the event may be
 * swallowed.
 */
#include "common/wnd/Hook.h"
#include "common/log/MessageBox.h"
#include <imm.h>

namespace {
HHOOK s_hHook = nullptr;
// Kept between events because Ctrl press and release arrive as separate hook calls.
int s_bCtrlHeld = 0;
const char* const HOOK_PROP = "cHook";

int ImeCompState(HWND hWnd)
{
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) return -1;
    // A null buffer with size 0 asks only for the length of the current composition string.
    LONG nLen = ImmGetCompositionStringA(hImc, GCS_COMPSTR, nullptr, 0);
    ImmReleaseContext(hWnd, hImc);
    return nLen > 0 ? 1 : 0;
}
HookImeQuery s_pfnImeQuery = ImeCompState;

// Bit 31 of the key data is the transition state, set when the key is being released.
bool IsRelease(LPARAM lKeyData) { return ((DWORD)lKeyData & 0x80000000u) != 0; }
}

cHook::cHook() : m_hWnd(nullptr), m_nValue(0) {}

bool cHook::Attach(HWND hWnd, int nValue)
{
    m_hWnd = hWnd;
    m_nValue = nValue;
    // The property is set before the hook exists, so the first key the hook sees can already find
    // this object.
    SetPropA(hWnd, HOOK_PROP, this);
    // Later Attach calls reuse the installed hook, so the result is true whenever any hook is
    // present.
    if (!s_hHook) s_hHook = SetWindowsHookExA(WH_KEYBOARD, HookProc, nullptr, GetCurrentThreadId());
    return s_hHook != nullptr;
}

bool cHook::IsPassKey(WPARAM wKey)
{
    switch (wKey) {
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE:
        return true;
    default:
        return wKey >= VK_F1 && wKey <= VK_F8;
    }
}

bool cHook::Exists() { return s_hHook != nullptr; }
int cHook::IsCtrlHeld() { return s_bCtrlHeld; }

void UnhookKeyboard()
{
    if (!s_hHook) return;
    UnhookWindowsHookEx(s_hHook);
    // Cleared so that the next Attach installs a fresh hook.
    s_hHook = nullptr;
}

HookImeQuery SetHookImeQuery(HookImeQuery pfnQuery)
{
    HookImeQuery pfnOld = s_pfnImeQuery;
    // A null argument restores ImeCompState, so s_pfnImeQuery is never null.
    s_pfnImeQuery = pfnQuery ? pfnQuery : ImeCompState;
    return pfnOld;
}

sHookAction DecideHookAction(const sHookInput& in)
{
    sHookAction a = {0, 0, in.bCtrlHeld};
    if (!in.bHasHook) {
        // A window of the system (a sheet frame, a message box): Escape would close it.
        if (in.nComp == 0 && in.wKey == VK_ESCAPE) a.bSwallow = 1;
        return a;
    }
    // A window that carries a cHook but is not its registered window gets nothing posted and
    // nothing swallowed.
    if (!in.bHookActive) return a;
    // A modeless window's Ctrl accelerators come through the main loop's filter instead.
    bool bPost = true;
    if (IsRelease(in.lKeyData)) {
        if (in.wKey == VK_CONTROL) a.bCtrlHeld = 0;
        // With a nonzero hook value and Ctrl still held, the release is not posted. For example,
        // releasing S while Ctrl is down posts nothing, but releasing Ctrl itself clears the flag
        // first and is posted.
        if (!(in.nHookValue && a.bCtrlHeld)) a.uPost = WM_KEYUP;
        return a;
    }
    if (in.wKey == VK_RETURN) {
        bPost = in.nComp <= 0;  // Return confirms an open composition: it is the IME's
    } else if (in.wKey == VK_TAB) {
        bPost = false;
    } else if (in.nComp == 0 && cHook::IsPassKey(in.wKey)) {
        // Pass keys return before the Ctrl test, so Ctrl+Left still reaches the window as
        // WM_HOOKKEY.
        a.uPost = WM_HOOKKEY;
        return a;
    } else if (in.wKey == VK_CONTROL) {
        a.bCtrlHeld = 1;
    }
    // For a window with value 1, Ctrl down sets the flag and is not posted, and neither is a
    // following S. With value 0, both are posted as WM_KEYDOWN.
    if (bPost && !(in.nHookValue && a.bCtrlHeld)) a.uPost = WM_KEYDOWN;
    return a;
}

LRESULT CALLBACK cHook::HookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // HC_NOREMOVE means the event was only peeked; it is handled when it is actually removed, so
    // it is not handled twice.
    if (nCode < 0 || nCode == HC_NOREMOVE) return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    HWND hActive = GetActiveWindow();
    cHook* pHook = hActive ? (cHook*)GetPropA(hActive, HOOK_PROP) : nullptr;
    sHookInput in = {wParam, lParam, pHook != nullptr, pHook && pHook->m_hWnd == hActive,
                     pHook ? pHook->m_nValue : 0, 0, s_bCtrlHeld};
    // The query is skipped for releases and Tab, whose decision does not depend on composition.
    bool bQuery = !in.bHasHook || (in.bHookActive && !IsRelease(lParam) && wParam != VK_TAB);
    if (bQuery) {
        in.nComp = s_pfnImeQuery(hActive);
        if (in.nComp < 0) ErrorBoxLogF("Err ImmGetContext");
    }
    sHookAction a = DecideHookAction(in);
    s_bCtrlHeld = a.bCtrlHeld;
    // uPost is set only on paths past the bHookActive test, so pHook is non-null here.
    if (a.uPost) PostMessageA(pHook->m_hWnd, a.uPost, wParam, lParam);
    if (a.bSwallow) return 1;
    return CallNextHookEx(s_hHook, nCode, wParam, lParam);
}

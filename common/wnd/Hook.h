// The keyboard hook: copies key presses to the active editor window, so that a dialog sees
// keys that the dialog manager would otherwise keep for its controls.
#pragma once
#include <windows.h>

// Posted by the hook for a pass key; the window's base procedure turns it into WM_KEYDOWN.
enum { WM_HOOKKEY = 2024 };

class cHook {
public:
    cHook();
    // Stores the window and value (the window's modeless flag), marks the window with the
    // property "cHook" and installs the thread's hook when there is none; true when a hook exists.
    bool Attach(HWND hWnd, int nValue);

    static bool IsPassKey(WPARAM wKey);
    static bool Exists();
    // 1 from a Ctrl press until its release, as the hook saw them.
    static int IsCtrlHeld();
    static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    int m_nValue;
};

// Removes the thread's hook when there is one.
void UnhookKeyboard();

// What the hook sees of one key event.
struct sHookInput {
    WPARAM wKey;
    LPARAM lKeyData;
    int bHasHook;     // the active window carries a cHook
    int bHookActive;  // ... whose window is the active window
    int nHookValue;
    int nComp;        // -1 no input context, 0 no composition text, >0 composition text present
    int bCtrlHeld;
};
struct sHookAction {
    int bSwallow;   // return 1 without calling the next hook
    UINT uPost;     // 0, WM_KEYDOWN, WM_KEYUP or WM_HOOKKEY: posted to the hook's window
    int bCtrlHeld;  // the control-held flag afterwards
};
sHookAction DecideHookAction(const sHookInput& in);

// Composition state of a window's input context, as nComp above. Tests replace it.
typedef int (*HookImeQuery)(HWND hWnd);
HookImeQuery SetHookImeQuery(HookImeQuery pfnQuery);

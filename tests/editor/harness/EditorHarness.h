// The editor in the test's own process: a project folder written by the default project's
// writer, the editor started on it as WinMain starts it, its loop run by the test, and every
// box, dialog and file dialog it shows answered from the test's script. Windows are found by
// class and caption and driven by the messages a user's keys and mouse send.
#pragma once
#include "tests/support/TestSupport.h"
#include <windows.h>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Writes the default project into the folder (default\, bmp\, e_bmp\, wave\, System.ini), as
// the build's generator writes it; with bWithData, data\ is made from default\ as a user has it
// after the first start.
bool MakeEditorProject(const std::string& strDir, bool bWithData);
// MakeEditorProject with data\, and an editor configuration that names the sample stage
// (data\stgk\Sample.stgk_980) as the stage last edited, so that the editor opens it.
void MakeEditorProjectOnSample(const std::string& strDir);
extern const char* const SAMPLE_STAGE;
// The editor's own class and caption of the frame window.
extern const char* const FRAME_CLASS;
extern const char* const FRAME_TITLE;

// Key states held while a key or click is sent.
enum { KEYMOD_CTRL = 1, KEYMOD_SHIFT = 2, KEYMOD_ALT = 4 };
enum { MOUSE_LEFT = 0, MOUSE_RIGHT = 1 };

struct sFileDialogCall {
    int nKind;  // eFileDialogKind
    std::string strTitle;
    std::string strInitDir;
    std::string strFilter;    // the filter's texts and patterns, joined by '|'
    std::string strProposed;  // the name a save dialog proposes
};

class cEditorHarness {
public:
    cEditorHarness();
    ~cEditorHarness();

    // --- the run ----------------------------------------------------------------------------
    // WinMain up to its loop, in the current folder. True when the editor runs; otherwise it
    // has ended already (ExitCode).
    bool Start();
    bool Running() const { return m_bRunning; }
    int ExitCode() const { return m_nExitCode; }
    // Runs the editor's loop (messages and idle steps) for at least nMs, and on while messages
    // posted or sent to it are still waiting; false once it has ended.
    bool Pump(int nMs = 50);
    // Runs the loop on the messages posted already and nothing else: what the editor does
    // when the user does nothing more (no input, no paint, no timer).
    void PumpPosted();
    // Runs the loop until the editor ends, at most nMs; true when it ended.
    bool RunUntilEnd(int nMs = 5000);
    // Ends a running editor as a destroyed frame window does (no questions).
    void Stop();

    // --- message boxes: answered by caption, in the order scripted (the last answer stays for
    // later boxes of the caption), and recorded -----------------------------------------------
    void AnswerBox(const std::string& strCaption, int nAnswer);
    // The answer of a box that no script entry names (IDCANCEL unless set).
    void SetDefaultBoxAnswer(int nAnswer) { m_nDefaultAnswer = nAnswer; }
    const std::vector<sCapturedBox>& Boxes() const { return m_vBoxes; }
    // The boxes whose caption is the given one.
    std::vector<sCapturedBox> BoxesTitled(const std::string& strCaption) const;
    void ClearBoxes() { m_vBoxes.clear(); }

    // --- dialogs: when a window of the caption is activated, its button is pressed (a dialog
    // to be driven step by step before it ends is scripted by cWindowScript) --------------
    void AnswerDialog(const std::string& strCaption, int nButtonId);
    // The same with several buttons pressed in turn (the last one closes the dialog).
    void AnswerDialogSteps(const std::string& strCaption, const std::vector<int>& vButtonIds);
    // Captions of the dialogs answered so far.
    const std::vector<std::string>& DialogsAnswered() const { return m_vDialogs; }

    // --- file dialogs: answered from a queue (an empty path cancels), and recorded. As the
    // system's dialogs do, each answers with a full path (a relative one queued is taken from
    // the current folder), reads its filter as pairs of a text and a pattern up to a second
    // zero (a filter it cannot read fails the test and lists nothing: the dialog cancels), and
    // an open dialog lists only files that match a pattern (another fails the test) ---------
    void QueueFile(const std::string& strPath);
    const std::vector<sFileDialogCall>& FileDialogs() const { return m_vFileDialogs; }
    // The system's own file dialogs and/or message boxes, shown and answered on the screen as a
    // user answers them (cDialogAnswerer), instead of the script; false goes back to the script.
    void UseSystemDialogs(bool bFileDialogs, bool bMessageBoxes);

    // --- popup menus: each one tracked is recorded (item id -> MF_GRAYED/MF_CHECKED bits) and
    // closed at once, choosing the next queued command (0: none) -----------------------------
    void AnswerPopup(UINT nCommand) { m_qPopupAnswers.push_back(nCommand); }
    const std::vector<std::map<UINT, UINT>>& PopupsSeen() const { return m_vPopups; }
    // The real button pressed and released where the real cursor is (for windows that read the
    // button's state rather than the message): each change is seen by one idle step, as one made
    // while the loop waits is, then the loop runs.
    void RealClick(int nButton);
    // The real key pressed and released, as the keyboard sends it to whichever window has the
    // focus, then the loop runs (the keyboard hook and the accelerators see it as a user's).
    void RealKey(UINT nVirtKey);

    // --- the player's notices: dwData of every WM_COPYDATA the frame window received ----------
    const std::vector<ULONG_PTR>& CopyDataSeen() const { return m_vCopyData; }

    // --- injected clock and memory ----------------------------------------------------------
    void SetClock(DWORD dwMs);
    void SetFreeMemory(unsigned long long nBytes);

    // --- windows ----------------------------------------------------------------------------
    // A top-level window of this thread by class (null: any) and caption (null: any).
    static HWND FindWnd(const char* pszClass, const char* pszCaption);
    HWND Frame() const { return FindWnd(FRAME_CLASS, FRAME_TITLE); }
    // The stage editor window (the editor's dialog whose caption starts "コルヴァン").
    HWND StageEditor() const;
    static std::string Caption(HWND hWnd);
    // Sent the way the user's action delivers them; the loop runs after each.
    void Command(HWND hWnd, WORD nId);
    // Posted WM_KEYDOWN and WM_KEYUP with the modifiers held, so that accelerators and
    // dialog navigation see them as the loop does.
    void PressKey(HWND hWnd, UINT nVirtKey, int nMods = 0);
    void Click(HWND hWnd, int x, int y, int nButton = MOUSE_LEFT, int nMods = 0);
    // A property sheet's OK, Apply or Cancel (PSBTN_*), then the loop's turn; one more message
    // follows, as the user's mouse sends, so that the loop's filter sees a sheet that closed.
    void PressSheetButton(HWND hSheet, int nButton);
    // A click, then the second press that the system turns into a double click.
    void DoubleClick(HWND hWnd, int x, int y, int nButton = MOUSE_LEFT);
    // For windows that read the cursor rather than the message: the real cursor is moved onto
    // the client point (x, y), then the mouse message is sent with the key bits, and the loop
    // runs briefly.
    void MouseAt(HWND hWnd, UINT uMsg, int x, int y, WPARAM wKeys = 0);

    // --- where the windows are on the screen ---------------------------------------------------
    struct sShownWnd {
        HWND hWnd;
        std::string strCaption;
        RECT rc;  // the window's rectangle on the screen
    };
    // The visible top-level windows of this thread (the editor's windows, its dialogs and sheets),
    // without the frame window, which stands off the screen.
    static std::vector<sShownWnd> ShownWindows();
    // The work area of the monitor that shows most of the window, as the system reports it.
    static RECT WorkAreaOf(HWND hWnd);
    // The screen as it is, written as a PNG file; false when it could not be written.
    static bool SaveScreenShot(const std::string& strFile);

    // --- controls read back -----------------------------------------------------------------
    static std::string ItemText(HWND hDlg, int nId);
    static int ItemChecked(HWND hDlg, int nId);
    static int ComboSel(HWND hDlg, int nId);
    static std::vector<std::string> ListRows(HWND hDlg, int nId);
    // A menu item's state (MF_GRAYED, MF_CHECKED bits) in the window's menu; -1 when absent.
    static int MenuState(HWND hWnd, UINT nId);

private:
    static int BoxSink(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);
    static int FileSink(const struct sFileDialogRequest& req, char* pszBuf, int nBufSize);
    static LRESULT CALLBACK CbtHook(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CallWndHook(int nCode, WPARAM wParam, LPARAM lParam);
    static DWORD FakeClock();
    static void FakeMemory(MEMORYSTATUS* pStatus);
    static void SetModifiers(int nMods, BYTE* pSaved);

    bool m_bRunning = false;
    int m_nExitCode = 0;
    int m_nDefaultAnswer = IDCANCEL;
    std::map<std::string, std::deque<int>> m_mBoxAnswers;
    std::map<std::string, int> m_mLastAnswer;
    std::vector<sCapturedBox> m_vBoxes;
    std::map<std::string, std::vector<int>> m_mDialogAnswers;
    std::vector<std::string> m_vDialogs;
    std::deque<std::string> m_qFiles;
    std::vector<sFileDialogCall> m_vFileDialogs;
    DWORD m_dwClock = 0;
    bool m_bClock = false;
    unsigned long long m_nFreeMemory = 0;
    HHOOK m_hCbt = nullptr;
    HHOOK m_hCallWnd = nullptr;
    std::vector<ULONG_PTR> m_vCopyData;
    std::deque<UINT> m_qPopupAnswers;
    std::vector<std::map<UINT, UINT>> m_vPopups;
    HWND m_hPopupOwner = nullptr;
    UINT m_nPopupChoice = 0;
    void OnPopupShown(HWND hOwner, HMENU hMenu);
    static void CALLBACK EndPopupTimer(HWND hWnd, UINT uMsg, UINT_PTR nId, DWORD dwTime);
    void* m_pfnOldBox = nullptr;
    void* m_pfnOldFile = nullptr;

    static cEditorHarness* s_pActive;
};

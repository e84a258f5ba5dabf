/*
 * Runs the whole editor inside the test process. The constructor installs sinks for message boxes
 * and file dialogs, thread hooks for dialog activation, copy-data and popup menus, fixed system
 * readings and a short wait; the destructor puts each back. Start resets the editor's globals and
 * starts it, and Pump and PumpPosted then turn the editor's own loop one pass at a time. The input
 * helpers post or send messages and pump afterwards. Answers are scripted per caption for boxes
 * and dialogs and in queue order for popup choices and file paths. Every box, dialog, file dialog,
 * popup and copy-data code is recorded, and the static callbacks find the harness only through
 * s_pActive.
 */
#include "tests/editor/harness/EditorHarness.h"
#include "tests/editor/harness/WindowShot.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/util/FileDialog.h"
#include "common/util/Folder.h"
#include "common/util/Timing.h"
#include "common/wnd/TabHolder.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditorApp.h"
#include "editor/app/MainFrame.h"
#include "editor/app/SheetSize.h"
#include "model/stage/OpenStage.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "tools/defaultproject/DefaultProject.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <cstdio>
#include <cstring>

// ShownWindows skips the frame by this class name, and StageEditor finds the stage editor by the
// title's prefix.
const char* const FRAME_CLASS = "Korvane_Editor";
const char* const FRAME_TITLE = "コルヴァン";

cEditorHarness* cEditorHarness::s_pActive = nullptr;

namespace {
// The system report's slow and machine-bound readings, made fixed and quick.
BOOL ProbeVersion(OSVERSIONINFOA* pInfo) { return GetDefaultSystemProbe().pfnGetVersion(pInfo); }
// CPU reading zeroed, then given fixed texts; with the clock fixed at 1e9, the report is the same
// on every machine and needs no measuring.
void ProbeCpu(sCpuInfo* pInfo)
{
    memset(pInfo, 0, sizeof(*pInfo));
    strcpy(pInfo->szBrand, "Test CPU");
    strcpy(pInfo->szVendor, "Test");
}
double ProbeClock() { return 1.0e9; }

void HarnessWait() { Sleep(1); }

// The filter as the system's file dialog reads it: a text and a pattern, each ended by a zero,
// pair after pair up to a second zero. False, with the reason, for anything else: a filter
// written as one text ("Text|*.ext|") shows as a type with no pattern and lists only folders.
bool ReadFilterPairs(const char* pszFilter, std::vector<std::string>& vOut, std::string& strWhy)
{
    vOut.clear();
    if (!pszFilter) {
        strWhy = "no filter";
        return false;
    }
    // No filter of the editor comes near this: past it the reading has run off the filter's end.
    const size_t MAX_FILTER = 2048;
    size_t nRead = 0;
    // Each string is stepped over along with its zero, and the walk stops at an empty string,
    // which is the second zero. For example "Text\0*.txt\0\0" reads as ["Text", "*.txt"].
    for (const char* p = pszFilter; *p; p += strlen(p) + 1) {
        vOut.push_back(p);
        nRead += vOut.back().size() + 1;
        if (nRead > MAX_FILTER) {
            strWhy = "no second zero ends it";
            return false;
        }
        if (vOut.back().find('|') != std::string::npos) {
            strWhy = "'" + vOut.back() + "' is not one text or pattern";
            return false;
        }
    }
    // An empty filter, or an odd number of strings, cannot be read as text-and-pattern pairs.
    if (vOut.empty() || vOut.size() % 2 != 0) {
        strWhy = "its strings are not pairs of a text and a pattern";
        return false;
    }
    // Every second string is a pattern, so an empty one or one holding a space fails.
    for (size_t i = 1; i < vOut.size(); i += 2)
        if (vOut[i].empty() || vOut[i].find(' ') != std::string::npos) {
            strWhy = "'" + vOut[i] + "' is no pattern";
            return false;
        }
    return true;
}

// Whether a name is one the dialog lists under one of the filter's patterns ("*.a;*.b").
bool MatchesFilter(const std::string& strName, const std::vector<std::string>& vPairs)
{
    for (size_t i = 1; i < vPairs.size(); i += 2) {
        size_t nStart = 0;
        // The `<=` lets the piece after the last ';' be read. Given "*.a;*.b", "*.a" is tried,
        // then "*.b", and nStart then passes the end. Empty pieces from ";;" or a trailing ';' are
        // skipped.
        while (nStart <= vPairs[i].size()) {
            size_t nEnd = vPairs[i].find(';', nStart);
            if (nEnd == std::string::npos) nEnd = vPairs[i].size();
            const std::string strPattern = vPairs[i].substr(nStart, nEnd - nStart);
            if (!strPattern.empty() && PathMatchSpecA(strName.c_str(), strPattern.c_str())) return true;
            nStart = nEnd + 1;
        }
    }
    return false;
}

// The answer as the system's dialogs give it: the chosen path full, from the folder the dialog
// was opened in (a multiple selection: its folder full, then its names).
std::string FullAnswer(const std::string& strAnswer)
{
    // A multiple selection is a folder, then names, each ended by a zero; only that head is made
    // full. For example, "a.stgk" with current folder C:\p becomes "C:\p\a.stgk". An absolute
    // head, a failed call or a path too long keeps the answer as given.
    const size_t nFirst = strAnswer.find('\0');
    const std::string strHead = strAnswer.substr(0, nFirst);
    char szFull[MAX_PATH] = "";
    if (!PathIsRelativeA(strHead.c_str())) return strAnswer;
    const DWORD n = GetFullPathNameA(strHead.c_str(), MAX_PATH, szFull, nullptr);
    if (n == 0 || n >= MAX_PATH) return strAnswer;
    return std::string(szFull) + (nFirst == std::string::npos ? std::string() : strAnswer.substr(nFirst));
}

// The names an answer chooses: the path's own, or those after the folder of a multiple selection.
std::vector<std::string> ChosenNames(const std::string& strAnswer)
{
    std::vector<std::string> v;
    size_t nPos = strAnswer.find('\0');
    // No zero means a single path, whose name is what follows the last backslash. Otherwise each
    // non-empty piece after the first zero is a name: "C:\d\0x.a\0y.b" gives x.a and y.b.
    if (nPos == std::string::npos) {
        const size_t nSep = strAnswer.find_last_of('\\');
        v.push_back(nSep == std::string::npos ? strAnswer : strAnswer.substr(nSep + 1));
        return v;
    }
    while (nPos != std::string::npos && nPos + 1 < strAnswer.size()) {
        const size_t nEnd = strAnswer.find('\0', nPos + 1);
        const std::string strName = strAnswer.substr(nPos + 1, nEnd == std::string::npos ? std::string::npos : nEnd - nPos - 1);
        if (!strName.empty()) v.push_back(strName);
        nPos = nEnd;
    }
    return v;
}

// The records the editor keeps in global objects, as a fresh program has them.
void ResetEditorGlobals()
{
    g_EditConfig.SetDefault();
    g_SheetSize = cSheetSizeRecord();
    g_EditSession.Reset();
    g_EditSession.m_Undo.Clear();
    g_dSheetRateX = g_dSheetRateY = 1.0;
    g_bActive = 0;
    g_bRestoreFocus = 0;
    g_bTestPlayRunning = 0;
    g_MainFrame.m_nFrontWnd = 0;
}
} // namespace

const char* const SAMPLE_STAGE = "data\\stgk\\Sample.stgk_980";

// strDir is joined directly with "e_data", so it must end with a separator. The config is saved
// while cwd keeps strDir current, which lasts to the end of the function.
void MakeEditorProjectOnSample(const std::string& strDir)
{
    ASSERT_TRUE(MakeEditorProject(strDir, true));
    CreateDirectoryA((strDir + "e_data").c_str(), nullptr);
    g_EditConfig.SetDefault();
    g_EditConfig.m_strLastStage = SAMPLE_STAGE;
    cChangeDir cwd(strDir);
    ASSERT_TRUE(SaveEditConfig());
}

bool MakeEditorProject(const std::string& strDir, bool bWithData)
{
    cChangeDir cwd(strDir);
    cDefaultProject project;
    if (!project.Write()) return false;
    // False when the default project cannot be written. The data folder is copied only when
    // bWithData is set, and its copy's result is returned.
    return !bWithData || CopyFolder(nullptr, "data", "default");
}

cEditorHarness::cEditorHarness()
{
    // Set first, because every sink and hook reaches the harness only through s_pActive. The old
    // sinks are kept for the destructor to put back.
    s_pActive = this;
    m_pfnOldBox = (void*)SetMessageBoxSink(BoxSink);
    m_pfnOldFile = (void*)SetFileDialogSink(FileSink);
    m_hCbt = SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
    m_hCallWnd = SetWindowsHookExA(WH_CALLWNDPROC, CallWndHook, nullptr, GetCurrentThreadId());
    sSystemProbe probe = GetDefaultSystemProbe();
    probe.pfnGetVersion = ProbeVersion;
    probe.pfnGetCpuIds = ProbeCpu;
    probe.pfnMeasureCpuClock = ProbeClock;
    SetSystemProbe(probe);
    SetEditorWait(HarnessWait);
}

cEditorHarness::~cEditorHarness()
{
    // The editor is stopped before anything is restored, so boxes and dialogs raised while it ends
    // still meet the harness's sinks and hooks.
    Stop();
    SetEditorWait(nullptr);
    SetSystemProbe(GetDefaultSystemProbe());
    // The time source is handed back only if SetClock replaced it.
    if (m_bClock) SetTimeSource(nullptr);
    if (m_hCbt) UnhookWindowsHookEx(m_hCbt);
    if (m_hCallWnd) UnhookWindowsHookEx(m_hCallWnd);
    SetFileDialogSink((FileDialogSink)m_pfnOldFile);
    SetMessageBoxSink((MessageBoxSink)m_pfnOldBox);
    s_pActive = nullptr;
}

bool cEditorHarness::Start()
{
    ResetEditorGlobals();
    m_nExitCode = 0;
    // m_nExitCode gets the editor's code whether the start runs on or ends at once.
    m_bRunning = StartEditor(GetModuleHandleA(nullptr), &m_nExitCode);
    // A start that ended is often the test's point; what it said is on the console for the one
    // that was not.
    if (!m_bRunning)
        for (const sCapturedBox& b : m_vBoxes) fprintf(stderr, "start ended after box [%s] %s\n", b.strCaption.c_str(), b.strText.c_str());
    return m_bRunning;
}

bool cEditorHarness::Pump(int nMs)
{
    // The time is the least the loop runs; it goes on while what the test posted or sent is
    // still waiting (on a busy machine a pass can take longer than the whole time), up to a
    // minute more.
    const DWORD dwStart = GetTickCount();
    // For example, with nMs = 50 and a posted message still queued at 70 ms, passes go on. The
    // loop stops once no posted, sent, input or hotkey message waits, or once 60 s past nMs have
    // gone, or when the editor ends.
    for (;;) {
        if (!m_bRunning) break;
        // A false pass means the editor ended; the loop breaks on its next turn, and m_nExitCode
        // holds the code.
        if (!EditorLoopPass(&m_nExitCode)) m_bRunning = false;
        const DWORD dwSpent = GetTickCount() - dwStart;
        if (dwSpent < (DWORD)nMs) continue;
        const DWORD dwWaiting = HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE | QS_INPUT | QS_HOTKEY));
        if (!dwWaiting || dwSpent >= (DWORD)nMs + 60000) break;
    }
    return m_bRunning;
}

void cEditorHarness::PumpPosted()
{
    MSG msg;
    // PM_NOREMOVE only looks; the loop pass takes the message itself. Passes run while the next
    // posted message is neither a timer nor a quit.
    while (m_bRunning && PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE)) {
        // A timer is not the user's: the loop would wait for it, and so does this.
        if (msg.message == WM_TIMER || msg.message == WM_QUIT) break;
        if (!EditorLoopPass(&m_nExitCode)) m_bRunning = false;
    }
}

bool cEditorHarness::RunUntilEnd(int nMs)
{
    Pump(nMs);
    // True when the editor ended within the time Pump allowed.
    return !m_bRunning;
}

void cEditorHarness::Stop()
{
    if (!m_bRunning) return;
    // Destroying the frame ends the editor the way closing it would. With no frame, a quit message
    // ends the loop instead.
    if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
    else PostQuitMessage(0);
    RunUntilEnd(5000);
}

// --- boxes, dialogs, file dialogs ---------------------------------------------------------

void cEditorHarness::AnswerBox(const std::string& strCaption, int nAnswer) { m_mBoxAnswers[strCaption].push_back(nAnswer); }

// Every box recorded under that caption, in the order shown.
std::vector<sCapturedBox> cEditorHarness::BoxesTitled(const std::string& strCaption) const
{
    std::vector<sCapturedBox> v;
    for (const sCapturedBox& b : m_vBoxes)
        if (b.strCaption == strCaption) v.push_back(b);
    return v;
}

// Each box is recorded. Its answer is the next one queued for its caption, else the last one given
// for that caption, else m_nDefaultAnswer. After AnswerBox("X", IDYES), two boxes captioned "X"
// both get IDYES.
int cEditorHarness::BoxSink(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    cEditorHarness* p = s_pActive;
    const std::string strCaption = pszCaption ? pszCaption : "";
    p->m_vBoxes.push_back(sCapturedBox{hOwner, pszText ? pszText : "", strCaption, uType});
    auto it = p->m_mBoxAnswers.find(strCaption);
    if (it != p->m_mBoxAnswers.end() && !it->second.empty()) {
        // The last answer of a caption stays for its later boxes until another is scripted.
        p->m_mLastAnswer[strCaption] = it->second.front();
        it->second.pop_front();
    }
    auto itLast = p->m_mLastAnswer.find(strCaption);
    return itLast != p->m_mLastAnswer.end() ? itLast->second : p->m_nDefaultAnswer;
}

// The answer replaces any earlier one for the caption and stays, so every activation of a window
// with that caption gets the clicks again. AnswerDialogSteps gives several ids, clicked in order.
void cEditorHarness::AnswerDialog(const std::string& strCaption, int nButtonId) { m_mDialogAnswers[strCaption] = {nButtonId}; }

void cEditorHarness::AnswerDialogSteps(const std::string& strCaption, const std::vector<int>& vButtonIds)
{
    m_mDialogAnswers[strCaption] = vButtonIds;
}

LRESULT CALLBACK cEditorHarness::CbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    cEditorHarness* p = s_pActive;
    // HCBT_ACTIVATE arrives before the window is active. The clicks are posted rather than sent,
    // so the dialog takes them from its own loop once that loop runs.
    if (p && nCode == HCBT_ACTIVATE) {
        HWND hWnd = (HWND)wParam;
        auto it = p->m_mDialogAnswers.find(Caption(hWnd));
        if (it != p->m_mDialogAnswers.end()) {
            p->m_vDialogs.push_back(it->first);
            for (int nId : it->second)
                PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hWnd, nId));
        }
    }
    return CallNextHookEx(p ? p->m_hCbt : nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK cEditorHarness::CallWndHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    cEditorHarness* p = s_pActive;
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Only copy-data sent to the frame is recorded, and only its dwData code.
    if (p && nCode == HC_ACTION && pMsg && pMsg->message == WM_COPYDATA && pMsg->lParam && pMsg->hwnd == p->Frame())
        p->m_vCopyData.push_back(reinterpret_cast<const COPYDATASTRUCT*>(pMsg->lParam)->dwData);
    // A nonzero high word of lParam marks the window menu; only other popups are recorded and
    // answered.
    if (p && nCode == HC_ACTION && pMsg && pMsg->message == WM_INITMENUPOPUP && !HIWORD(pMsg->lParam))
        p->OnPopupShown(pMsg->hwnd, (HMENU)pMsg->wParam);
    return CallNextHookEx(p ? p->m_hCallWnd : nullptr, nCode, wParam, lParam);
}

void cEditorHarness::OnPopupShown(HWND hOwner, HMENU hMenu)
{
    std::map<UINT, UINT> mItems;
    for (int i = 0; i < GetMenuItemCount(hMenu); i++) {
        const UINT nId = GetMenuItemID(hMenu, i);
        // Each item with a command id is kept with just its grayed and checked bits. Separators
        // (id 0) and submenus (-1) are left out.
        if (nId != 0 && nId != (UINT)-1) mItems[nId] = GetMenuState(hMenu, nId, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    }
    m_vPopups.push_back(mItems);
    // With no queued choice the menu is still ended, with no command.
    UINT nChoice = 0;
    if (!m_qPopupAnswers.empty()) {
        nChoice = m_qPopupAnswers.front();
        m_qPopupAnswers.pop_front();
    }
    // The menu is not on screen yet while it is being initialised, so that ending it now would
    // be lost: it is ended from its own loop, by a thread timer, and the choice arrives after
    // it as the menu's command does.
    m_hPopupOwner = hOwner;
    m_nPopupChoice = nChoice;
    SetTimer(nullptr, 0, 10, EndPopupTimer);
}

void CALLBACK cEditorHarness::EndPopupTimer(HWND, UINT, UINT_PTR nId, DWORD)
{
    // Killed by the id it fired with, so it ends the menu once.
    KillTimer(nullptr, nId);
    cEditorHarness* p = s_pActive;
    EndMenu();
    // A zero choice posts nothing. The choice is cleared so a later timer cannot post it again.
    if (p && p->m_nPopupChoice) PostMessageA(p->m_hPopupOwner, WM_COMMAND, MAKEWPARAM(p->m_nPopupChoice, 0), 0);
    if (p) p->m_nPopupChoice = 0;
}

void cEditorHarness::RealClick(int nButton)
{
    // Mouse input without a move flag or position lands wherever the cursor is.
    INPUT in = {};
    in.type = INPUT_MOUSE;
    // A user's button changes while the loop sleeps in its idle step, which then sees the change
    // before the loop takes the button's messages (whose handling reads the buttons again).
    for (DWORD dwFlags : {nButton == MOUSE_RIGHT ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN,
                          nButton == MOUSE_RIGHT ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP}) {
        in.mi.dwFlags = dwFlags;
        SendInput(1, &in, sizeof(in));
        // The idle step runs after each button change, but only while the editor runs and is
        // active.
        if (m_bRunning && g_bActive) IdleProc();
        Pump(30);
    }
}

void cEditorHarness::RealKey(UINT nVirtKey)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = (WORD)nVirtKey;
    // Type 0 maps the virtual key to its scan code, which the key message carries.
    in.ki.wScan = (WORD)MapVirtualKeyA(nVirtKey, 0);
    for (DWORD dwFlags : {(DWORD)0, (DWORD)KEYEVENTF_KEYUP}) {
        in.ki.dwFlags = dwFlags;
        SendInput(1, &in, sizeof(in));
        Pump(30);
    }
}

void cEditorHarness::QueueFile(const std::string& strPath) { m_qFiles.push_back(strPath); }

void cEditorHarness::UseSystemDialogs(bool bFileDialogs, bool bMessageBoxes)
{
    // Passing true for either puts a null sink in its place; false keeps the harness's sink.
    SetFileDialogSink(bFileDialogs ? nullptr : FileSink);
    SetMessageBoxSink(bMessageBoxes ? nullptr : BoxSink);
}

int cEditorHarness::FileSink(const sFileDialogRequest& req, char* pszBuf, int nBufSize)
{
    cEditorHarness* p = s_pActive;
    const std::string strTitle = req.pszTitle ? req.pszTitle : "";
    std::vector<std::string> vPairs;
    std::string strWhy;
    bool bFilterOk = true;
    std::string strFilter;
    // Folder dialogs have no filter to read. For the others, the pairs are joined with '|' only
    // for the record and the failure messages.
    if (req.nKind != FILEDLG_FOLDER) {
        bFilterOk = ReadFilterPairs(req.pszFilter, vPairs, strWhy);
        for (const std::string& f : vPairs) strFilter += (strFilter.empty() ? "" : "|") + f;
        if (!bFilterOk) ADD_FAILURE() << "the file dialog \"" << strTitle << "\" cannot read its filter: " << strWhy;
    }
    // The buffer's starting text is recorded only for a save dialog.
    p->m_vFileDialogs.push_back(sFileDialogCall{req.nKind, strTitle, req.pszInitDir ? req.pszInitDir : "", strFilter,
                                                req.nKind == FILEDLG_SAVE ? pszBuf : ""});
    // With no queued path the dialog answers 0, like a cancel, though the call stays recorded.
    if (p->m_qFiles.empty()) return 0;
    const std::string strPath = FullAnswer(p->m_qFiles.front());
    p->m_qFiles.pop_front();
    // A dialog that cannot read its filter lists no file to choose.
    if (!bFilterOk || strPath.empty() || (int)strPath.size() >= nBufSize) return 0;
    // Only an open dialog checks the chosen names against its patterns. A mismatch fails the test
    // but the path is still given.
    if (req.nKind == FILEDLG_OPEN)
        for (const std::string& strName : ChosenNames(strPath))
            if (!MatchesFilter(strName, vPairs))
                ADD_FAILURE() << "the file dialog \"" << strTitle << "\" does not list " << strName << " (filter "
                              << strFilter << ")";
    // Zeroing the whole buffer first keeps the zeros inside a multiple selection and adds the zero
    // that ends it.
    memset(pszBuf, 0, (size_t)nBufSize);
    memcpy(pszBuf, strPath.c_str(), strPath.size());
    return 1;
}

// --- clock and memory ---------------------------------------------------------------------

DWORD cEditorHarness::FakeClock() { return s_pActive ? s_pActive->m_dwClock : 0; }

// From here the editor's time is m_dwClock, standing still until set again.
void cEditorHarness::SetClock(DWORD dwMs)
{
    m_dwClock = dwMs;
    m_bClock = true;
    SetTimeSource(FakeClock);
}

// The real memory readings with only the available physical memory replaced; it reads 0 when no
// harness is active.
void cEditorHarness::FakeMemory(MEMORYSTATUS* pStatus)
{
    GetDefaultSystemProbe().pfnGetMemory(pStatus);
    const unsigned long long n = s_pActive ? s_pActive->m_nFreeMemory : 0;
    pStatus->dwAvailPhys = (SIZE_T)n;
}

// The whole probe is rebuilt from the default, so the fixed version, CPU and clock set by the
// constructor are given again along with the memory reading.
void cEditorHarness::SetFreeMemory(unsigned long long nBytes)
{
    m_nFreeMemory = nBytes;
    sSystemProbe probe = GetDefaultSystemProbe();
    probe.pfnGetVersion = ProbeVersion;
    probe.pfnGetCpuIds = ProbeCpu;
    probe.pfnMeasureCpuClock = ProbeClock;
    probe.pfnGetMemory = FakeMemory;
    SetSystemProbe(probe);
}

// --- windows and input ----------------------------------------------------------------------

std::string cEditorHarness::Caption(HWND hWnd)
{
    char sz[512] = "";
    GetWindowTextA(hWnd, sz, sizeof(sz));
    return sz;
}

// A null class or caption matches any. The result is the first top-level window of this thread
// that matches, or null when none does.
HWND cEditorHarness::FindWnd(const char* pszClass, const char* pszCaption)
{
    struct sFind {
        const char* pszClass;
        const char* pszCaption;
        HWND hFound;
    } find = {pszClass, pszCaption, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            sFind* f = reinterpret_cast<sFind*>(lParam);
            char szClass[256] = "";
            GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (f->pszClass && strcmp(szClass, f->pszClass) != 0) return TRUE;
            if (f->pszCaption && Caption(hWnd) != f->pszCaption) return TRUE;
            f->hFound = hWnd;
            return FALSE;
        },
        (LPARAM)&find);
    return find.hFound;
}

// Visible top-level windows of this thread except the frame, each with its screen rectangle.
std::vector<cEditorHarness::sShownWnd> cEditorHarness::ShownWindows()
{
    std::vector<sShownWnd> v;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            // The frame window stands off the screen on purpose and is never seen.
            char szClass[64] = "";
            GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (strcmp(szClass, FRAME_CLASS) == 0) return TRUE;
            sShownWnd w = {hWnd, Caption(hWnd), RECT()};
            if (IsWindowVisible(hWnd) && GetWindowRect(hWnd, &w.rc))
                reinterpret_cast<std::vector<sShownWnd>*>(lParam)->push_back(w);
            return TRUE;
        },
        (LPARAM)&v);
    return v;
}

RECT cEditorHarness::WorkAreaOf(HWND hWnd)
{
    MONITORINFO mi;
    mi.cbSize = sizeof(mi);
    RECT rc = {0, 0, 0, 0};
    // All zeros when the monitor's information cannot be read.
    if (GetMonitorInfoA(MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &mi)) rc = mi.rcWork;
    return rc;
}

bool cEditorHarness::SaveScreenShot(const std::string& strFile) { return SaveShotPng(ShootScreen(), strFile); }

// The first dialog-class window (#32770) whose caption begins with FRAME_TITLE; null when none is
// open.
HWND cEditorHarness::StageEditor() const
{
    HWND hFound = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            char szClass[64] = "";
            GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (strcmp(szClass, "#32770") != 0 || Caption(hWnd).compare(0, strlen(FRAME_TITLE), FRAME_TITLE) != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        },
        (LPARAM)&hFound);
    return hFound;
}

// Posted, so it runs from the editor's loop as a menu command would.
void cEditorHarness::Command(HWND hWnd, WORD nId)
{
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, 0), 0);
    Pump(50);
}

// The whole keyboard state is saved into pSaved (256 bytes). Both the generic and the left key are
// marked down (0x80), so reading either sees the modifier. Only this thread's state changes.
void cEditorHarness::SetModifiers(int nMods, BYTE* pSaved)
{
    BYTE aState[256];
    GetKeyboardState(aState);
    memcpy(pSaved, aState, 256);
    if (nMods & KEYMOD_CTRL) aState[VK_CONTROL] = aState[VK_LCONTROL] = 0x80;
    if (nMods & KEYMOD_SHIFT) aState[VK_SHIFT] = aState[VK_LSHIFT] = 0x80;
    if (nMods & KEYMOD_ALT) aState[VK_MENU] = aState[VK_LMENU] = 0x80;
    SetKeyboardState(aState);
}

void cEditorHarness::PressKey(HWND hWnd, UINT nVirtKey, int nMods)
{
    BYTE aSaved[256];
    SetModifiers(nMods, aSaved);
    const UINT nScan = MapVirtualKeyA(nVirtKey, 0);
    // Repeat count 1 with the scan code in bits 16–23. The key-up adds bit 30 (previously down)
    // and bit 31 (released).
    PostMessageA(hWnd, WM_KEYDOWN, nVirtKey, (LPARAM)(1 | (nScan << 16)));
    PostMessageA(hWnd, WM_KEYUP, nVirtKey, (LPARAM)(1 | (nScan << 16) | (1u << 30) | (1u << 31)));
    Pump(50);
    // Restored only after the pump, so the handlers see the modifiers while they run.
    SetKeyboardState(aSaved);
}

void cEditorHarness::Click(HWND hWnd, int x, int y, int nButton, int nMods)
{
    BYTE aSaved[256];
    SetModifiers(nMods, aSaved);
    WPARAM wKeys = 0;
    // Ctrl and Shift also go into the mouse flags; Alt has no such flag and shows only in the
    // keyboard state.
    if (nMods & KEYMOD_CTRL) wKeys |= MK_CONTROL;
    if (nMods & KEYMOD_SHIFT) wKeys |= MK_SHIFT;
    const LPARAM lPos = MAKELPARAM(x, y);
    const UINT uDown = nButton == MOUSE_RIGHT ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    const UINT uUp = nButton == MOUSE_RIGHT ? WM_RBUTTONUP : WM_LBUTTONUP;
    // Sent rather than posted, so the handlers run before the pump. The down message carries the
    // button's flag and the up message does not, as the system does it.
    SendMessageA(hWnd, WM_MOUSEMOVE, wKeys, lPos);
    SendMessageA(hWnd, uDown, wKeys | (nButton == MOUSE_RIGHT ? MK_RBUTTON : MK_LBUTTON), lPos);
    SendMessageA(hWnd, uUp, wKeys, lPos);
    Pump(50);
    SetKeyboardState(aSaved);
}

void cEditorHarness::PressSheetButton(HWND hSheet, int nButton)
{
    SendMessageA(hSheet, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
    Pump(50);
    // A second turn of the loop after the press's own messages have been handled.
    PostMessageA(Frame(), WM_NULL, 0, 0);
    Pump(50);
}

void cEditorHarness::DoubleClick(HWND hWnd, int x, int y, int nButton)
{
    // Down, up, double-click, up: the order the system gives a double click.
    Click(hWnd, x, y, nButton);
    const LPARAM lPos = MAKELPARAM(x, y);
    const bool bRight = nButton == MOUSE_RIGHT;
    SendMessageA(hWnd, bRight ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK, bRight ? MK_RBUTTON : MK_LBUTTON, lPos);
    SendMessageA(hWnd, bRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, lPos);
    Pump(50);
}

void cEditorHarness::MouseAt(HWND hWnd, UINT uMsg, int x, int y, WPARAM wKeys)
{
    POINT pt = {x, y};
    // The cursor is moved to the point in screen coordinates, so a handler reading the cursor
    // finds the same place as lParam.
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(hWnd, uMsg, wKeys, MAKELPARAM(x, y));
    Pump(10);
}

// --- controls -------------------------------------------------------------------------------

std::string cEditorHarness::ItemText(HWND hDlg, int nId)
{
    char sz[4096] = "";
    GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
    return sz;
}

int cEditorHarness::ItemChecked(HWND hDlg, int nId) { return (int)SendDlgItemMessageA(hDlg, nId, BM_GETCHECK, 0, 0); }

int cEditorHarness::ComboSel(HWND hDlg, int nId) { return (int)SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0); }

std::vector<std::string> cEditorHarness::ListRows(HWND hDlg, int nId)
{
    std::vector<std::string> v;
    const int n = (int)SendDlgItemMessageA(hDlg, nId, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        const int nLen = (int)SendDlgItemMessageA(hDlg, nId, LB_GETTEXTLEN, (WPARAM)i, 0);
        // Each row is sized from its own length; an error length of -1 gives an empty row, and the
        // resize trims at the first zero.
        std::string s((size_t)(nLen > 0 ? nLen : 0) + 1, '\0');
        SendDlgItemMessageA(hDlg, nId, LB_GETTEXT, (WPARAM)i, (LPARAM)&s[0]);
        s.resize(strlen(s.c_str()));
        v.push_back(s);
    }
    return v;
}

int cEditorHarness::MenuState(HWND hWnd, UINT nId)
{
    HMENU hMenu = GetMenu(hWnd);
    if (!hMenu) return -1;
    const UINT n = GetMenuState(hMenu, nId, MF_BYCOMMAND);
    // -1 for a window with no menu or no such item; otherwise the item's state flags.
    return n == (UINT)-1 ? -1 : (int)n;
}


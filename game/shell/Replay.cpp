/*
 * Records a play as two run-length coded streams (the direction and button words, each with a
 * parallel list of run lengths) plus a list of event choices, and plays it back through cursors
 * kept in the record's counter array. BeginReplayRecording moves the current record and session
 * snapshot into the previous slots before starting fresh, so F2 can still save the play before the
 * current one. Replay files are named from the stage, the time and the clear flag. They are
 * written as the stage, the record and the snapshot in that order, and read back into copies that
 * replace the live targets only after a whole read. Saves happen automatically at the end of a
 * try, or by hand with F1 or F2, which hand the dialog to the main window.
 */
#include "game/shell/Replay.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/FileExtras.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/PlayWords.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/StageScene.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

// Cleared by BeginReplayRecording and BeginReplayPlayback; set by AutoSaveReplay before its
// free-space and name checks, so a try that fails them is not tried again.
int g_bReplayAutoSaved = 0;
int g_bReplayLoadRequest = 0;

namespace {
template <class W>
void AddRun(std::vector<W>& vWords, std::vector<int32_t>& vCounts, W wWord)
{
    // The size check means a repeated word opens a new run whenever the two lists disagree in
    // length. Example: words 5, 5, 7 give words {5, 7} and counts {2, 1}.
    if (!vWords.empty() && vCounts.size() == vWords.size() && vWords.back() == wWord) {
        vCounts.back()++;
        return;
    }
    vWords.push_back(wWord);
    vCounts.push_back(1);
}

// The run the stream's cursor stands on, skipping used-up runs; -1 when none is left. Runs of
// a length below 1 hold no frame.
int CurrentRun(const std::vector<int32_t>& vCounts, size_t nWords, int& nRun, int& nFrame)
{
    // Only runs present in both lists can be played, so the tail of the longer list is ignored.
    const size_t nRuns = std::min(nWords, vCounts.size());
    // A negative cursor reports no run instead of indexing before the start.
    if (nRun < 0 || nFrame < 0) return -1;
    // Steps past each run whose frames are used up and resets the frame count; a run of 0 or less
    // is skipped at once. Example: counts {2, 1}, run 0 at frame 2, moves to run 1 at frame 0.
    while ((size_t)nRun < nRuns && nFrame >= vCounts[(size_t)nRun]) {
        nRun++;
        nFrame = 0;
    }
    return (size_t)nRun < nRuns ? nRun : -1;
}
}  // namespace

void AddReplayFrame(cReplayRecord& rec, const cPadRecord& pad)
{
    // The two streams are coded independently, so a button change never splits a direction run.
    AddRun(rec.m_vWordsA, rec.m_vIntsA, (int16_t)pad.m_wDir);
    AddRun(rec.m_vWordsB, rec.m_vIntsB, (int16_t)pad.m_wButton);
}

int GetReplayFrame(cReplayRecord& rec, cPadRecord& pad)
{
    int* c = rec.m_anCounter;
    const int nDir = CurrentRun(rec.m_vIntsA, rec.m_vWordsA.size(), c[REPLAY_DIR_RUN], c[REPLAY_DIR_FRAME]);
    const int nButton =
        CurrentRun(rec.m_vIntsB, rec.m_vWordsB.size(), c[REPLAY_BUTTON_RUN], c[REPLAY_BUTTON_FRAME]);
    // Both streams are checked before either word is written, so an exhausted stream leaves the
    // pad as it was.
    if (nDir < 0 || nButton < 0) return 1;
    pad.m_wDir = (WORD)rec.m_vWordsA[(size_t)nDir];
    pad.m_wButton = (WORD)rec.m_vWordsB[(size_t)nButton];
    // Only the frame counts advance here; the next call's CurrentRun moves to the next run once a
    // count is reached.
    c[REPLAY_DIR_FRAME]++;
    c[REPLAY_BUTTON_FRAME]++;
    return 0;
}

// Choices are kept one per entry, without run coding.
void AddReplayChoice(cReplayRecord& rec, int nValue) { rec.m_vIntsC.push_back(nValue); }

int GetReplayChoice(cReplayRecord& rec)
{
    // A reference, so the post-increment below advances the stored cursor.
    int& n = rec.m_anCounter[REPLAY_CHOICE];
    if (n < 0 || (size_t)n >= rec.m_vIntsC.size()) return 0;
    return rec.m_vIntsC[(size_t)n++];
}

void ClearReplayCursors(cReplayRecord& rec) { std::fill(rec.m_anCounter, rec.m_anCounter + REPLAY_COUNTER_COUNT, 0); }

void BeginReplayRecording(uint32_t nSeed)
{
    // The order matters: the previous snapshot must take the old start before the start is
    // overwritten by the live session.
    g_SessionPrev = g_SessionStart;
    g_SessionStart = g_Session;
    // A field-by-field copy; the cursors and the file version of the previous record are left as
    // they were.
    g_ReplayRecordPrev.m_vWordsA = g_ReplayRecord.m_vWordsA;
    g_ReplayRecordPrev.m_vWordsB = g_ReplayRecord.m_vWordsB;
    g_ReplayRecordPrev.m_vIntsA = g_ReplayRecord.m_vIntsA;
    g_ReplayRecordPrev.m_vIntsB = g_ReplayRecord.m_vIntsB;
    g_ReplayRecordPrev.m_vIntsC = g_ReplayRecord.m_vIntsC;
    g_ReplayRecordPrev.m_nSeed = g_ReplayRecord.m_nSeed;
    g_ReplayRecordPrev.m_bClear = g_ReplayRecord.m_bClear;
    g_ReplayRecord.Clear();
    // Stored as int, and read back as uint32_t by BeginReplayPlayback.
    g_ReplayRecord.m_nSeed = (int)nSeed;
    g_bReplayAutoSaved = 0;
}

uint32_t BeginReplayPlayback()
{
    ClearReplayCursors(g_ReplayRecord);
    g_bReplayAutoSaved = 0;
    return (uint32_t)g_ReplayRecord.m_nSeed;
}

std::string ReplayExtension()
{
    return std::string(g_FormatNames[FORMAT_RPLK]) + "_" + std::to_string(DATA_VERSION);
}

namespace {
// A title may hold what no file name can: each such character becomes "_", so that a title
// never names another folder. Double-byte characters are kept whole.
std::string FileNameSafe(const std::string& str)
{
    std::string strOut;
    for (size_t i = 0; i < str.size(); i++) {
        // A double-byte pair is copied as a unit, so its second byte is never tested against the
        // reserved characters below.
        if (IsDbcsPair(str.c_str() + i)) {
            strOut.append(str, i, 2);
            i++;
            continue;
        }
        const unsigned char c = (unsigned char)str[i];
        // Control characters below 0x20 and the characters reserved in Windows file names become
        // '_'.
        strOut += (c < 0x20 || strchr("\\/:*?\"<>|", c)) ? '_' : (char)c;
    }
    return strOut;
}
}  // namespace

bool MakeReplayFileNameFrom(std::string& strOut, const sReplayNameParts& parts, int bCleared)
{
    strOut.clear();
    if (parts.strStage.empty()) return false;
    std::string strBase = parts.strStage;
    StripFolderStr(strBase);
    StripExtensionStr(strBase);
    // Naming mode 1 uses the title only when there is one; an empty title keeps the file name.
    if (parts.nNameForm == 1 && !parts.strTitle.empty()) strBase = parts.strTitle;
    strBase = FileNameSafe(strBase);
    MakeStageNameTag(strBase, parts.nTagFlag, parts.nTagA, parts.nTagB);

    const SYSTEMTIME& t = parts.stTime;
    char szPrefix[64];
    // A prefix of year, month and day, and time, each zero-padded and ending in "_".
    snprintf(szPrefix, sizeof(szPrefix), "%04d_%02d%02d_%02d%02d%02d_", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
             t.wSecond);
    const std::string strName =
        std::string(g_PathNames[PATH_USER_RPLK]) + szPrefix + strBase + (bCleared ? "_CLEAR_." : ".") + ReplayExtension();
    // A name of MAX_PATH or longer is refused before any numbering is tried.
    if (strName.size() >= MAX_PATH) return false;

    std::string strPath = strName;
    // Numbered names from 2 up are tried while the candidate exists. Past 999 the function gives
    // up, so an existing file is never returned.
    for (int n = 2; FileExists(strPath.c_str()); n++) {
        if (n > 999) return false;
        char szNumbered[MAX_PATH];
        MakeNumberedName(szNumbered, sizeof(szNumbered), strName.c_str(), n);
        strPath = szNumbered;
    }
    // The existence checks use the name as built; only the chosen name is made absolute.
    if (!MakeAbsolutePathStr(strPath)) return false;
    strOut = strPath;
    return true;
}

bool MakeReplayFileName(std::string& strOut, const std::string& strStage, int bCleared)
{
    sReplayNameParts parts;
    parts.strStage = strStage;
    parts.strTitle = g_Stage.m_strName;
    parts.nNameForm = g_System.m_nReplayNameForm;
    parts.nTagFlag = g_Session.m_nPageFlag;
    parts.nTagA = g_Session.m_nPageKeyA;
    parts.nTagB = g_Session.m_nPageKeyB;
    GetLocalTime(&parts.stTime);
    if (MakeReplayFileNameFrom(strOut, parts, bCleared)) return true;
    // An empty stage name fails without a log entry.
    if (!strStage.empty()) LogMessage("リプレイファイル名を作れません（%s）。", strStage.c_str());
    return false;
}

bool WriteReplayFile(cReplayRecord& rec, const char* pszPath, cEdStage& stage, cEdStage& backup, cSaveData& snapshot)
{
    cRecFile* fp = CreateRecordFile(pszPath);
    if (!fp) {
        LogMessage("リプレイファイル %s を作れません。", pszPath ? pszPath : "");
        return false;
    }
    // The sections go in the order LoadReplay reads them: stage, record, snapshot.
    WriteForReplay(stage, fp, backup);
    rec.WriteFields(fp);
    snapshot.WriteFields(fp);
    // A file that was not written whole never replaces anything: its temporary is removed.
    if (!CloseFile(fp)) {
        LogMessage("リプレイファイル %s の書き込みに失敗しました。", pszPath);
        return false;
    }
    // A failure to set the read-only mark is only logged; the write still counts as done.
    const DWORD dwAttr = GetFileAttributesA(pszPath);
    if (dwAttr == INVALID_FILE_ATTRIBUTES || !SetFileAttributesA(pszPath, dwAttr | FILE_ATTRIBUTE_READONLY))
        LogMessage("リプレイファイル %s を読み取り専用にできません。", pszPath);
    return true;
}

bool LoadReplay(cReplayRecord& rec, const char* pszPath, cEdStage& stage, cEdStage& backup, cSaveData& snapshot)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return false;
    // Read once after the open; only a version after 172 makes the reads below expect a snapshot
    // section.
    const int nVersion = g_nFileVersion;
    std::unique_ptr<cEdStage> pStage;
    std::unique_ptr<cReplayRecord> pRec;
    std::unique_ptr<cSaveData> pSnap;
    // Allocation and length errors during the reads mark the stream bad, so they show up as a
    // failed close below instead of escaping.
    try {
        pStage.reset(new cEdStage());
        pRec.reset(new cReplayRecord());
        UsePlacedLists(*pStage);
        pStage->ReadFields(fp);
        // Each later section is read only while the stream is still good.
        if (!fp->IsBad()) pRec->ReadFields(fp);
        if (!fp->IsBad() && nVersion > 172) {
            pSnap.reset(new cSaveData());
            pSnap->ReadFields(fp);
        }
    } catch (const std::bad_alloc&) {
        fp->SetBad();
    } catch (const std::length_error&) {
        fp->SetBad();
    }
    // On a damaged file the live stage, backup, record and snapshot are left untouched.
    if (!CloseFile(fp)) {
        LogMessage("リプレイファイル %s は壊れています。", pszPath);
        return false;
    }
    if (!HasPlayerEntry(*pStage)) {
        LogMessage("リプレイファイル %s のステージに主人公がいません。", pszPath);
        return false;
    }
    // The loaded stage takes over the target's file name, and the swap leaves the old contents in
    // pStage, which is freed on return.
    pStage->m_strFile = stage.m_strFile;
    stage.SwapContents(*pStage);
    stage.m_bLoaded = 1;
    CopyStageSettings(backup, stage);
    rec = *pRec;
    rec.m_nFileVersion = nVersion;
    ClearReplayCursors(rec);
    // A file without a snapshot section leaves snapshot as it was.
    if (pSnap) snapshot = *pSnap;
    return true;
}

namespace {
// 0 picks the current play; any other value picks the previous one.
cReplayRecord& ChosenRecord(int nPlay) { return nPlay ? g_ReplayRecordPrev : g_ReplayRecord; }
cSaveData& ChosenSnapshot(int nPlay) { return nPlay ? g_SessionPrev : g_SessionStart; }

void ReportReplayWriteFailure(HWND hOwner, const std::string& strPath)
{
    // One format string serves both the log and the error box.
    const char* pszFormat = g_IniSettings.English ? "Failed to save the replay file.\n%s"
                                                  : "リプレイファイルの保存に失敗しました！\n%s";
    LogMessage(pszFormat, strPath.c_str());
    ErrorBoxOwnerF(hOwner, pszFormat, strPath.c_str());
}
}  // namespace

bool SaveChosenReplay(const std::string& strPath, int nPlay, int bAsk, HWND hOwner)
{
    if (strPath.empty()) return false;
    const DWORD dwOld = GetFileAttributesA(strPath.c_str());
    const bool bExists = dwOld != INVALID_FILE_ATTRIBUTES;
    if (bExists) {
        // A folder at that path cannot be replaced, so it is reported as a failed write.
        if (dwOld & FILE_ATTRIBUTE_DIRECTORY) {
            ReportReplayWriteFailure(hOwner, strPath);
            return false;
        }
        if (bAsk) {
            char szText[MAX_PATH + 128];
            snprintf(szText, sizeof(szText),
                     g_IniSettings.English ? "%s already exists.\nDo you want to replace it?"
                                           : "%s は既に存在します。\n上書きしますか？",
                     strPath.c_str());
            // Any answer but Yes leaves the file untouched and returns false without a report.
            if (ShowMessageBox(hOwner, szText, g_IniSettings.English ? "Confirm" : "確認",
                               MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
        }
        // The read-only mark is cleared so the write can replace the file.
        if (dwOld & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(strPath.c_str(), dwOld & ~FILE_ATTRIBUTE_READONLY);
    }
    if (WriteReplayFile(ChosenRecord(nPlay), strPath.c_str(), g_Stage, g_StageStart, ChosenSnapshot(nPlay)))
        return true;
    // The old replay is still there, whole: it gets its mark back.
    if (bExists) SetFileAttributesA(strPath.c_str(), dwOld);
    ReportReplayWriteFailure(hOwner, strPath);
    return false;
}

bool ReplayAllowedForStage(const cEdStage& stage)
{
    // Replay_On counts only when it was found in the ini file and equals 2.
    return stage.m_bReplaySave || (g_IniSettings.Replay_On.bFound && g_IniSettings.Replay_On.nValue == 2);
}

long long ReplayFreeSpace()
{
    ULARGE_INTEGER nFree;
    // A null root means the current directory's drive. A failed query reports 0 bytes, which stops
    // the automatic save.
    if (!GetDiskFreeSpaceExA(nullptr, &nFree, nullptr, nullptr)) return 0;
    return (long long)std::min<unsigned long long>(nFree.QuadPart, 0x7FFFFFFFull);
}

int AutoSaveReplay(int bDirectStart)
{
    if (g_nPlayMode == 4 || !g_System.m_bReplaySave || bDirectStart || g_bTestPlay || g_bReplayAutoSaved ||
        !ReplayAllowedForStage(g_Stage))
        return 0;
    const int nSetting = g_OptionData.m_nReplayAutoSave;
    // Setting 0 never saves, 1 saves only a cleared try, and any other value saves every try.
    if (nSetting == 0 || (nSetting == 1 && !g_ReplayRecord.m_bClear)) return 0;
    g_bReplayAutoSaved = 1;
    if (ReplayFreeSpace() < REPLAY_MIN_FREE_BYTES) {
        const char* pszText = "リプレイファイルの保存に失敗しました...ストレージを100MB以上空けてください。";
        ErrorBox(pszText);
        LogMessage("%s", pszText);
        return 0;
    }
    // An empty direction stream means nothing was recorded: the save counts as tried, but nothing
    // is written.
    if (g_ReplayRecord.m_vWordsA.empty()) return 1;
    std::string strPath;
    if (!MakeReplayFileName(strPath, g_Stage.m_strFile, g_ReplayRecord.m_bClear)) {
        ReportReplayWriteFailure(nullptr, g_Stage.m_strFile);
        return 1;
    }
    // The current play, with no replace question (the name is always free) and no owner window.
    SaveChosenReplay(strPath, 0, FALSE, nullptr);
    return 1;
}

int DecideReplayKey(int& nCooldown, int bF1, int bF2, int bAllowed, int& nPlay)
{
    // The cooldown falls on every call, even without a key, so the wait runs in frames.
    if (nCooldown > 0) nCooldown--;
    if (!bF1 && !bF2) return REPLAY_KEY_NONE;
    // F1 wins when both keys are down.
    nPlay = bF1 ? 0 : 1;
    if (bAllowed && !ChosenRecord(nPlay).m_vWordsA.empty()) return REPLAY_KEY_SAVE;
    if (nCooldown != 0) return REPLAY_KEY_NONE;
    // Example: an error at cooldown 0 sets 60; the 60 calls that follow bring it back to 0, and
    // only then can the error sound play again.
    nCooldown = 60;
    return REPLAY_KEY_ERROR;
}

namespace {
const int SOUND_DECIDE = 1;
const int SOUND_ERROR = 3;
}  // namespace

bool RequestReplaySave(int nPlay, int bFileDialog)
{
    // Without a main window (nothing answers) there is nothing to wait for.
    if (!g_hMainWnd) return false;
    if (bFileDialog) {
        // The chosen play is passed to the dialog through a global, and RequestFileDialog does the
        // waiting.
        g_nSaveReplayWhich = nPlay ? 1 : 0;
        return RequestFileDialog(g_bRequestSaveReplay);
    }
    // Cleared before sending, so a completion left from an earlier save is not taken as this one.
    g_bReplaySaveDone = 0;
    SendToMain(WM_GAME_REPLAYSAVE, (WPARAM)(nPlay ? 1 : 0), 0);
    return WaitForFlag(g_bReplaySaveDone);
}

int CheckReplayKeysWith(int& nCooldown, int bF1, int bF2)
{
    // While saving is off the cooldown is not counted down.
    if (!g_System.m_bReplaySave || !g_System.m_bReplayKeySave || g_nPlayMode == 4) return 0;
    int nPlay = 0;
    switch (DecideReplayKey(nCooldown, bF1, bF2, ReplayAllowedForStage(g_Stage), nPlay)) {
    case REPLAY_KEY_ERROR:
        PlaySE(SOUND_ERROR);
        return 0;
    case REPLAY_KEY_SAVE:
        PlaySE(SOUND_DECIDE);
        // 1 is returned even when the request fails.
        RequestReplaySave(nPlay, g_System.m_bOldFileDialog);
        return 1;
    default:
        return 0;
    }
}

int CheckReplayKeys(int& nCooldown)
{
    return CheckReplayKeysWith(nCooldown, PlayKeyDown(VK_F1), PlayKeyDown(VK_F2));
}

// Replays: the recording of a play (the key words of input device 0 run-length coded, the
// event-menu choices, the random seed), its playback, the replay file and its name, and the
// saves at the end of a try and on request.
//
// Replay file (little-endian): uint32 data version; the stage section (the stage as loaded
// and its palette and placements, ended by the stage end mark); the replay record (see
// ShellRecords.h); from 173 the session as it was when the stage started (cSaveData).
// Written files are given the read-only attribute.
#pragma once
#include "game/data/SaveData.h"
#include "game/data/ShellRecords.h"
#include "game/data/PadRecord.h"
#include "model/stage/Stage.h"
#include <windows.h>
#include <cstdint>
#include <string>

// --- recording and playback -----------------------------------------------------------------

// Appends this frame's direction and button words of the device.
void AddReplayFrame(cReplayRecord& rec, const cPadRecord& pad);
// Plays one frame back into the device's two words and advances; 1 (nothing changed) when
// either stream is exhausted, which ends the playback.
int GetReplayFrame(cReplayRecord& rec, cPadRecord& pad);
void AddReplayChoice(cReplayRecord& rec, int nValue);
// The next recorded choice, 0 once they are used up.
int GetReplayChoice(cReplayRecord& rec);
void ClearReplayCursors(cReplayRecord& rec);

// At a stage set-up outside playback while recording is on: the current play and its session
// snapshot become the previous ones, the live session becomes the current snapshot, and the
// current record starts empty with the seed.
void BeginReplayRecording(uint32_t nSeed);
// At a stage set-up in playback: the cursors back to the start; the seed to play with.
uint32_t BeginReplayPlayback();

// --- files ------------------------------------------------------------------------------------

// "rplk_980": the extension of replay files of this data version.
std::string ReplayExtension();

// The parts of a replay file name that come from the play.
struct sReplayNameParts {
    std::string strStage;  // the stage file (or its key); its name without folder and extension
    std::string strTitle;  // the stage's title, used instead with the naming mode 1
    int nNameForm;         // the System record's replay naming mode
    int nTagFlag, nTagA, nTagB;  // the session's world-map page tag
    SYSTEMTIME stTime;
};
// "user_data\rplk\YYYY_MMDD_hhmmss_<name>[_CLEAR_].rplk_980", made absolute; when that file
// exists, the first free of "<...> (2).rplk_980" to "(999)". false with an empty name when the
// stage name is empty or all 999 names are taken (nothing is ever written over).
bool MakeReplayFileNameFrom(std::string& strOut, const sReplayNameParts& parts, int bCleared);
// The same for the current stage with the local time, the title of g_Stage, the naming mode of
// g_System and the page tag of g_Session. An exhausted name is logged.
bool MakeReplayFileName(std::string& strOut, const std::string& strStage, int bCleared);

// Writes the replay file: every write and the close are checked, and a file that was not
// written whole is removed and logged; an existing file is replaced only when it is not
// read-only. The new file is made read-only. true when written.
bool WriteReplayFile(cReplayRecord& rec, const char* pszPath, cEdStage& stage, cEdStage& backup,
                     cSaveData& snapshot);
// Reads a replay file. Everything is read into copies, which replace the targets only when the
// file was read whole: the stage into stage (its file name kept), its starting settings into
// backup, the record with its cursors at the start, and the snapshot for files after 172.
// false for a missing, newer, damaged or truncated file, or a stage without a player.
bool LoadReplay(cReplayRecord& rec, const char* pszPath, cEdStage& stage, cEdStage& backup, cSaveData& snapshot);

// --- saves ------------------------------------------------------------------------------------

// Below this much free space on the current drive no replay is saved automatically.
const long long REPLAY_MIN_FREE_BYTES = 123289600;

// Writes the chosen play (0 the current, 1 the previous) under the path the player chose.
// An existing file is replaced only when the player agrees (asked here when bAsk, else the
// caller's own dialog asked): its read-only mark is cleared for the write and put back when
// the write fails. A failure is shown and logged, and play goes on. true when written.
bool SaveChosenReplay(const std::string& strPath, int nPlay, int bAsk, HWND hOwner);

// The automatic save at the end of a try (a clear, a lost life, quitting from the menu): by the
// option's automatic-save setting, at most once a try, never in playback, a test play or a
// direct start, and only for stages that keep replays. A failed write is shown and logged and
// play goes on. 1 when the save was due and tried.
int AutoSaveReplay(int bDirectStart);
// Free bytes of the current drive, capped at 2^31 - 1.
long long ReplayFreeSpace();
// The stage allows saving its replays: its own flag, or Replay_On 2 in System.ini.
bool ReplayAllowedForStage(const cEdStage& stage);

// F1 / F2 during play: what the key asks for this frame. The cooldown counts down each call;
// a key that asks for a play with nothing recorded, or a stage that keeps no replays, gives the
// error sound at most once every 60 frames.
enum eReplayKeyAction { REPLAY_KEY_NONE = 0, REPLAY_KEY_ERROR = 1, REPLAY_KEY_SAVE = 2 };
int DecideReplayKey(int& nCooldown, int bF1, int bF2, int bAllowed, int& nPlay);

// Saving by hand during play (the play, menu, clear, retry and game-over states and the event
// loop): only while recording and saving by hand are on and no replay plays. A key that may
// save plays the decide sound and hands the save to the main window (RequestReplaySave),
// which returns once the dialog is done; the error sound otherwise (DecideReplayKey). 1 after
// a save request. CheckReplayKeys reads F1 and F2 as they are now.
int CheckReplayKeysWith(int& nCooldown, int bF1, int bF2);
int CheckReplayKeys(int& nCooldown);
// Frame threads: asks the main window to save the play (nPlay 0 the current play, 1 the
// previous): with bFileDialog through the system's save dialog (the save-replay request),
// else through the replay-save dialog (its message), and waits until it is done. false
// without a main window or when the player closes meanwhile.
bool RequestReplaySave(int nPlay, int bFileDialog);

// Set once the current try was saved automatically; cleared at every stage set-up.
extern int g_bReplayAutoSaved;
// Set when the next replay was chosen: the next first set-up reads g_Stage's play file as a
// replay and clears it.
extern int g_bReplayLoadRequest;

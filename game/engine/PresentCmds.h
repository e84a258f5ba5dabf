// The executors of the commands that change what is seen and heard: messages, graphic and
// animation changes, effects, character and screen effects, pictures, the screen colour,
// background layers, sound effects and music (kinds 19 and 26 to 36). They keep the stage
// scene's presentation lists and ask the shell, through the play hooks, for what only it can
// do (surfaces, sounds, music, effect runs, the nested frame loop).
#pragma once
#include <string>

class cCmdRun;
class cGameActor;
class cStageScene;
struct cWaitState;

void ExecMessageCmd(cGameActor& actor, cCmdRun& entry);
void ExecGraphicCmd(cGameActor& actor, cCmdRun& entry);
void ExecAnimeSetCmd(cGameActor& actor, cCmdRun& entry);
void ExecAnimeCmd(cGameActor& actor, cCmdRun& entry);
void ExecEffectCmd(cGameActor& actor, cCmdRun& entry);
void ExecCharaEffectCmd(cGameActor& actor, cCmdRun& entry);
void ExecScreenEffectCmd(cGameActor& actor, cCmdRun& entry);
void ExecPictureCmd(cGameActor& actor, cCmdRun& entry);
void ExecScreenColorCmd(cGameActor& actor, cCmdRun& entry);
void ExecBackCmd(cGameActor& actor, cCmdRun& entry);
void ExecSoundCmd(cGameActor& actor, cCmdRun& entry);
void ExecBgmCmd(cGameActor& actor, cCmdRun& entry);

// Runs the nested frame loop for a paused command (or a game wait); the wait state is
// cleared when it returns.
void RunPause(cStageScene& scene, const cWaitState& wait);

// The text shown when a picture's file cannot be loaded (the file name is inserted).
extern const char* const PICTURE_LOAD_FAILED_MSG;

// The size of a picture file from its headers; false when it is missing or no picture this
// player reads.
bool ReadPictureSize(const std::string& strFile, int& nWidth, int& nHeight);
// Whether a picture's surface goes into system memory: never with Direct3D; with DirectDraw
// when it is shown at another size than 100 percent and the video stretch is off, else only
// when less than a fifth of the video memory is free (a total of 0 keeps video memory).
bool PictureInSysMem(bool bDirect3D, bool bDirectDraw, int nSize, int bVideoStretch, int nFreeMB, int nTotalMB);
// Shown width of an effect at a size in percent: rounded half away from zero.
int EffectShownWidth(int nWidth, int nPercent);

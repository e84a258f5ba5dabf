// The System record: the settings of the whole game that belong to no stage, stored in
// data\System.dat. The player reads the same layout, so every field and member below is part
// of the file format.
//
// Value fields in file order (int32 unless noted; the version from which a field is stored):
//   ClearOneUp(185) OneUpScore SpacePause(838) PauseHide SymbolText Font(205) TextShadow(966)
//   EvenPitch(170) TestFlowAlways(113) CharaDrawType(855) ReplaySave(184) ReplayKeySave(943)
//   ReplayNameForm(933) OldFileDialog(943) TitlePicture(157) StartChooseFile(821) ShowHelp(932)
//   ShareLives DeathToMap(191) MapShowLives(191) StageAutoSave(915) WorldCount AllWorlds
//   StoryHighScore(167) StoryTotalScore(167) StoryResetVars(188) StoryRetry(224)
//   ChallengeHighScore(167) ChallengeTotalScore(167) ChallengeResetVars(188) ChallengeRetry(224)
//   FreeResetVars(188) TestResetVars(192) BitmapColors(187) TransR TransG TransB(1 byte each, 187)
//   Compat212ScrollRush(214) [a dropped int32 in versions 221 to 259 only]
//   Compat260FlyGiantPos(261) OpDeathEffect(272) InvincibleEffect(287) EffectSpeed(515)
//   ColorAnime(289) StoryToMap(757) the switches 525 .. 913, FullBppD3D(670) FullBppDD(670)
//   FreeStageToTitle(880); strings Title, Help(932).
// Then the 17 members of the member list in EdSystem.cpp.
#pragma once
#include "common/record/EdRecord.h"
#include "model/system/SysRecords.h"
#include <string>
#include <vector>

// Play modes: the index of the per-mode members.
enum ePlayMode { PLAY_STORY = 0, PLAY_CHALLENGE = 1, PLAY_FREE = 2, PLAY_FOURTH = 3 };

class cEdSystem : public cEdRecord {
public:
    cEdSystem();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;

protected:
    // A load reads into a copy, which replaces this record only when the file was whole.
    cEdRecord* NewForLoad() const override { return new cEdSystem(*this); }
    void TakeLoaded(cEdRecord& read) override { *this = static_cast<cEdSystem&>(read); }

public:

    // Every default of a new project; each list sized to exactly its default length.
    void SetDefault();
    // Music numbers past the database's music list become 0.
    void ValidateRefs();
    // Writes data\System.dat; with bOnlyIfOld only when the file on disk is of an older data
    // version. 0 when a write that was due failed (or the fatal flag is set).
    int SaveFile(bool bOnlyIfOld);

    // Brings what a file of version nVersion (below the current one) stored to the current
    // layout; ReadFields runs it.
    void UpgradeFrom(int nVersion);
    // Gives each list the scenes index by fixed numbers at least its default length, the
    // missing entries taking their defaults.
    void PadLists();

    // --- value fields, in file order ---
    int m_bClearOneUp;            // extra lives at stage clear, one per m_nOneUpScore
    int m_nOneUpScore;
    int m_bSpacePause;            // Space pauses and opens the pause menu
    int m_bPauseHide;             // placed objects hidden while paused
    int m_bSymbolText;            // "a" to "z" in texts show bmp\Symbol.bmp pictures
    int m_nFont;                  // FontNameLabels
    int m_bTextShadow;            // Direct3D only
    int m_bEvenPitch;
    int m_bTestFlowAlways;        // test-play flows run outside test play too
    int m_nCharaDrawType;         // CharaDrawTypeLabels
    int m_bReplaySave;
    int m_bReplayKeySave;         // by hand with F1 and F2
    int m_nReplayNameForm;        // ReplayFileNameLabels
    int m_bOldFileDialog;
    int m_bTitlePicture;
    int m_bStartChooseFile;       // "はじめから" asks for the save file, automatic saving on
    int m_bShowHelp;              // m_strHelp shown under the option menu
    int m_bShareLives;            // story: one count of lives for the whole mode
    int m_bDeathToMap;
    int m_bMapShowLives;
    int m_bStageAutoSave;
    int m_nWorldCount;            // challenge: 1 to 99
    int m_bAllWorlds;
    int m_bStoryHighScore;
    int m_bStoryTotalScore;
    int m_bStoryResetVars;
    int m_bStoryRetry;
    int m_bChallengeHighScore;
    int m_bChallengeTotalScore;
    int m_bChallengeResetVars;
    int m_bChallengeRetry;
    int m_bFreeResetVars;
    int m_bTestResetVars;
    int m_nBitmapColors;          // BitmapFormatLabels
    unsigned char m_byTransR;     // transparent colour of 24-bit bitmaps
    unsigned char m_byTransG;
    unsigned char m_byTransB;
    // Compatibility switches: 1 keeps the behaviour of the version in the name.
    int m_bCompat212ScrollRush;
    int m_bCompat260FlyGiantPos;
    int m_bOpDeathEffect;         // death effect and sound when killed by a status or code command
    int m_bInvincibleEffect;
    int m_nEffectSpeed;           // 1 to 32
    int m_bColorAnime;            // invincibility colour animation on 8-bit screens
    int m_bStoryToMap;
    int m_bCompat523FlowCheck;
    int m_bCompat554Thunder;
    int m_bCompat616BlockSummon;
    int m_bCompat668KeyCond;
    int m_bCompat676BlockRide;
    int m_bCompat694MoveSpeed;
    int m_bFlag696;               // stored, consulted by nobody
    int m_bCompat696PreStageFlow;
    int m_bCompat720WarpInput;
    int m_bCompat722RushAngle;
    int m_bCompat732DistY;
    int m_bCompat734FlowRepeat;
    int m_bCompat747ComJump;
    int m_bCompat751CodeExec;     // the leftmost operator other than "=" decides the code's result
    int m_bCompat759DamageTiming;
    int m_bCompat759NoEffectShot;
    int m_bCompat759RelMove;
    int m_bCompat772NoMoveAxis;
    int m_bCompat780CeilImpact;
    int m_bCompat781ScrollWarp;
    int m_bCompat782TurnReverse;
    int m_bCompat792LeaveFall;
    int m_bCompat804GroundTurn;
    int m_bCompat807BlockCharaCeil;
    int m_bCompat816BlockCharaFix;
    int m_bCompat817OnBlock;
    int m_bCompat818Lives;
    int m_bCompat821WarpCoord;
    int m_bCompat825StockReset;
    int m_bCompat829FlyGiantChange;
    int m_bCompat832PictureFollow;
    int m_bCompat836SummonBlocked;
    int m_bCompat837BlockCharaTouch;
    int m_bCompat840MultiImpact;
    int m_bCompat844HeroShortJump;
    int m_bCompat844EnemyShortJump;
    int m_bCompat844JumpHeight;
    int m_bCompat656RideFall;
    int m_bCompat860CondCheck;
    int m_bCompat873KeyHold;
    int m_bCompat890WarpScreen;
    int m_bCompat890BigCoord;
    int m_bCompat890WalkBigCodeY;
    int m_bCompat896WalkVertImpact;
    int m_bCompat903FlowPause;
    int m_bCompat911Crush;
    int m_bCompat912WarpTarget;
    int m_nFullBppD3D;            // full-screen depth when Bpp is 0: D3DBppLabels
    int m_nFullBppDD;             // DDBppLabels
    int m_bFreeStageToTitle;      // after the FreeStage stage is cleared, to the title

    std::string m_strTitle;
    std::string m_strHelp;        // the replay description

    // --- members, in file order ---
    std::vector<unsigned char> m_bbStock;       // carried into the next stage
    std::vector<unsigned char> m_bbStockReset;  // from 501: reset after a death
    std::vector<cEdSysItem> m_vStatusItem;      // world score, score, HP, SP, lives
    std::vector<int> m_vLives;                  // initial lives per play mode, 1 to 99
    std::vector<int> m_vLivesInfinite;          // from 191
    std::vector<cEdSysValue> m_vRanking;        // from 186, per play mode
    std::vector<std::string> m_vText;           // the 39 words of the player's screens
    std::vector<std::string> m_vSoundFile;      // the 17 sound-effect files
    std::vector<int> m_vBgmNo;                  // title, story, challenge, free, replay, options
    std::vector<unsigned char> m_bbBgmLoop;     // from 202
    std::vector<cEdSysText> m_vTitleMenu;
    std::vector<cEdSysText> m_vMapMenu;
    std::vector<cEdSysText> m_vOptionMenu;
    std::vector<std::string> m_vRankingKind;    // from 674
    std::vector<std::string> m_vReplaySaveKind; // from 961
    std::vector<std::string> m_vReplayOrderKind;// from 961
    std::vector<cEdIniOption> m_vIniOption;     // the System.ini option table
};

extern cEdSystem g_System;

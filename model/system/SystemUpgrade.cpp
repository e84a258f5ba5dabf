// The upgrade of System files of older data versions. Each step fills in what files before its
// version did not store: a compatibility switch set so that the old project keeps playing as
// before, an option as the older program behaved, or entries added to a list at a fixed place.
// The steps run in this order, each once; later steps see the results of earlier ones.
#include "model/system/EdSystem.h"
#include "model/system/ListOps.h"
#include "model/system/SystemLabels.h"

namespace {
// InsertParamSlot opens a slot at index k, and the entry at k then gets the key and the default as
// a number.
void InsertOption(std::vector<cEdIniOption>& v, int k, const char* pszKey, int nDefault)
{
    InsertParamSlot(v, k);
    VecAt(v, k).SetNumber(pszKey, nDefault);
}
}

// The version is compared as unsigned, so a negative version becomes very large and no step runs,
// not even the ranged ones such as 817..832. Files from the newest version on also skip every
// step.
void cEdSystem::UpgradeFrom(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    if (v < 113) m_bTestFlowAlways = 0;
    if (v < 157) m_bTitlePicture = 0;
    if (v < 167) m_bStoryHighScore = m_bStoryTotalScore = m_bChallengeHighScore = m_bChallengeTotalScore = 1;
    // The list is sized to its default length first, so the insertion at 16 lands in a list of
    // known length whatever the file stored.
    if (v < 168) {
        ResizeList(m_bbStock, SYS_STOCK_COUNT);
        InsertEntry(m_bbStock, 16, 1);
    }
    if (v < 169) {
        ResizeList(m_vMapMenu, SYS_MAP_MENU_COUNT);
        // The three texts are inserted at 12 newest-first, so each pushes the one before it down.
        // The result is "オートセーブＯＮ" at 12, "オートセーブＯＦＦ" at 13 and the message at 14.
        InsertEntry(m_vMapMenu, 1, cEdSysText(1, "オートセーブ"));
        ResizeList(m_vText, SYS_WORD_COUNT);
        InsertEntry(m_vText, 12, "保存先が不明です！一度は「セーブ」して下さい！");
        InsertEntry(m_vText, 12, "オートセーブＯＦＦ");
        InsertEntry(m_vText, 12, "オートセーブＯＮ");
    }
    if (v < 170) m_bEvenPitch = 0;
    if (v < 181) {
        // The file may not store the ranking settings at all: size them before setting them.
        ResizeList(m_vRanking, SYS_PLAY_MODE_COUNT);
        for (cEdSysValue& r : m_vRanking) {
            ResizeList(r.m_bbColumn, RANK_COLUMN_COUNT);
            // The two columns this version added are not ranked in upgraded files.
            r.m_bbColumn[RANK_HP_LEFT] = 0;
            r.m_bbColumn[RANK_SP_LEFT] = 0;
        }
        ResizeList(m_vText, SYS_WORD_COUNT);
        // HP is inserted first, so "残りHP" ends at 8 and "残りSP" at 9.
        InsertEntry(m_vText, 8, "残りHP");
        InsertEntry(m_vText, 9, "残りSP");
    }
    if (v < 184) m_bReplaySave = 1;
    if (v < 185) m_bClearOneUp = 1;
    if (v < 187) {
        m_nBitmapColors = 0;
        m_byTransR = 0;
        m_byTransG = 177;
        m_byTransB = 0;
    }
    if (v < 188) m_bStoryResetVars = m_bChallengeResetVars = m_bFreeResetVars = 1;
    if (v < 191) {
        // There is one value per play mode, and only the fourth mode has infinite lives.
        m_vLivesInfinite = {0, 0, 0, 1};
        m_bDeathToMap = 0;
        m_bMapShowLives = 0;
    }
    if (v < 192) m_bTestResetVars = 1;
    if (v < 193) {
        ResizeList(m_vText, SYS_WORD_COUNT);
        InsertEntry(m_vText, 22, "リトライ");
        InsertEntry(m_vText, 23, "マップへ戻る");
    }
    if (v < 201) {
        ResizeList(m_bbStock, SYS_STOCK_COUNT);
        // Later steps move entries that earlier steps placed. For a file below 168, the stock
        // entry put at 16 moves to 17 here and to 18 at the step for 210.
        InsertEntry(m_bbStock, 14, 0);
    }
    if (v < 202) m_bbBgmLoop.assign(SYS_BGM_COUNT, 1);
    if (v < 205) m_nFont = DEFAULT_FONT;
    if (v < 210) {
        ResizeList(m_bbStock, SYS_STOCK_COUNT);
        // This insertion also moves the entry the step for 201 put at 14 to 15.
        InsertEntry(m_bbStock, 9, 0);
    }
    if (v < 214) m_bCompat212ScrollRush = 1;
    if (v < 224) m_bStoryRetry = m_bChallengeRetry = 0;
    if (v < 261) m_bCompat260FlyGiantPos = 1;
    if (v < 272) m_bOpDeathEffect = 0;
    if (v < 286) {
        ResizeList(m_vIniOption, SYS_INI_OPTION_COUNT);
        InsertOption(m_vIniOption, 0, "Direct3D", 1);
        // This is read after the insertion at 0, so index 3 is the option the file held at index
        // 2. Its default is clamped to at most 2.
        if (m_vIniOption[3].m_nDefault >= 3) m_vIniOption[3].m_nDefault = 2;
    }
    if (v < 287) m_bInvincibleEffect = 0;
    // This depends on the step for 187. Every file below 187 has m_nBitmapColors 0 by now and so
    // gets 1. Only files from 187 to 288 go by their stored format.
    if (v < 289) m_bColorAnime = m_nBitmapColors == 0 ? 1 : 0;
    if (v < 501) m_bbStockReset.assign(SYS_STOCK_COUNT, 0);
    if (v < 515) m_nEffectSpeed = 16;
    if (v < 525) m_bCompat523FlowCheck = 1;
    if (v < 555) m_bCompat554Thunder = 1;
    if (v < 567) {
        ResizeList(m_vIniOption, SYS_INI_OPTION_COUNT);
        // For a file below 567, the step for 568 then inserts at 4 and 5, which moves
        // "DD_VideoStretch" on to 6.
        InsertOption(m_vIniOption, 4, "DD_VideoStretch", 0);
    }
    if (v < 568) {
        ResizeList(m_vIniOption, SYS_INI_OPTION_COUNT);
        InsertOption(m_vIniOption, 4, "D3D_FontCache", 0);
        InsertOption(m_vIniOption, 5, "DD_FontCache", 1);
    }
    if (v < 587) {
        ResizeList(m_vStatusItem, SYS_STATUS_ITEM_COUNT);
        for (int i = 2; i <= 3; i++) {  // HP and SP
            m_vStatusItem[(size_t)i].m_nWarnValue = 33;
            m_vStatusItem[(size_t)i].m_bWarnPercent = 1;
        }
    }
    // Files up to 616 get 1, and files from 617 to 636 get 0. For example, 616 gives 1 and 620
    // gives 0.
    if (v < 637) m_bCompat616BlockSummon = v <= 616 ? 1 : 0;
    if (v < 669) m_bCompat668KeyCond = 1;
    if (v < 670) {
        m_nFullBppD3D = 0;
        m_nFullBppDD = 2;
    }
    if (v < 672) {
        ResizeList(m_vIniOption, SYS_INI_OPTION_COUNT);
        // Entry 9 is overwritten here, not inserted, so the list keeps its length and order.
        m_vIniOption[9].SetNumber("English", 0);
    }
    if (v < 677) m_bCompat676BlockRide = 1;
    if (v < 695) m_bCompat694MoveSpeed = 1;
    if (v < 696) m_bFlag696 = 1;
    if (v < 697) m_bCompat696PreStageFlow = 1;
    if (v < 721) m_bCompat720WarpInput = 1;
    if (v < 728) m_bCompat722RushAngle = 1;
    if (v < 733) m_bCompat732DistY = 1;
    if (v < 744) m_bCompat734FlowRepeat = 1;
    if (v < 749) m_bCompat747ComJump = 1;
    if (v < 752) m_bCompat751CodeExec = 1;
    if (v < 756) {
        ResizeList(m_vText, SYS_WORD_COUNT);
        InsertEntry(m_vText, 22, "マップへ戻る");
    }
    if (v < 757) m_bStoryToMap = 0;
    if (v < 763) m_bCompat759DamageTiming = m_bCompat759NoEffectShot = 1;
    if (v < 768) m_bCompat759RelMove = 1;
    if (v < 773) m_bCompat772NoMoveAxis = 1;
    if (v < 781) m_bCompat780CeilImpact = 1;
    if (v < 782) m_bCompat781ScrollWarp = 1;
    if (v < 783) m_bCompat782TurnReverse = 1;
    if (v < 793) m_bCompat792LeaveFall = 1;
    if (v < 805) m_bCompat804GroundTurn = 1;
    if (v < 808) m_bCompat807BlockCharaCeil = 1;
    if (v < 818) m_bCompat816BlockCharaFix = 1;
    if (v < 818) m_bCompat817OnBlock = 1;
    if (v < 819) m_bCompat818Lives = 1;
    if (v < 821) m_bStartChooseFile = 0;
    if (v < 822) m_bCompat821WarpCoord = 1;
    if (v < 827) m_bCompat825StockReset = 1;
    if (v < 831) m_bCompat829FlyGiantChange = 1;
    // Only files from 817 through 832 get this switch. Older and newer files keep what they hold.
    if (v >= 817 && v <= 832) m_bCompat832PictureFollow = 1;
    if (v < 837) m_bCompat836SummonBlocked = 1;
    if (v < 838) m_bSpacePause = 1;
    if (v < 839) m_bCompat837BlockCharaTouch = 1;
    if (v < 841) m_bCompat840MultiImpact = 1;
    if (v < 842) {
        ResizeList(m_vIniOption, SYS_INI_OPTION_COUNT);
        // Like entry 9 above, entry 10 is set in place.
        m_vIniOption[10].SetNumber("Midi_DirectMusic", 1);
    }
    if (v < 845) {
        m_bCompat844HeroShortJump = m_bCompat844EnemyShortJump = m_bCompat844JumpHeight = 1;
        // This is 1 only for files from 656 to 844. Files below 656 get 0.
        m_bCompat656RideFall = v >= 656 ? 1 : 0;
    }
    if (v < 855) m_nCharaDrawType = 1;
    if (v < 861) m_bCompat860CondCheck = 1;
    if (v < 875) m_bCompat873KeyHold = 1;
    // Only files from 822 through 893 get this switch.
    if (v >= 822 && v <= 893) m_bCompat890WarpScreen = 1;
    if (v < 895) m_bCompat890BigCoord = 1;
    // Only files from 890 through 895 get this switch.
    if (v >= 890 && v <= 895) m_bCompat890WalkBigCodeY = 1;
    if (v < 897) m_bCompat896WalkVertImpact = 1;
    if (v < 904) m_bCompat903FlowPause = 1;
    if (v < 912) m_bCompat911Crush = 1;
    if (v < 913) m_bCompat912WarpTarget = 1;
    if (v < 932) {
        ResizeList(m_vOptionMenu, SYS_OPTION_MENU_COUNT);
        InsertEntry(m_vOptionMenu, 5, cEdSysText(0, "リプレイ自動保存"));
        InsertEntry(m_vOptionMenu, 6, cEdSysText(0, "リプレイ再生順"));
        ResizeList(m_vText, SYS_WORD_COUNT);
        InsertEntry(m_vText, 23, "次のリプレイへ");
        InsertEntry(m_vText, 24, "前のリプレイへ");
        m_bShowHelp = 0;
        m_strHelp = SysDefaultReplayHelp;
    }
    if (v < 934) {
        ResizeList(m_vOptionMenu, SYS_OPTION_MENU_COUNT);
        InsertEntry(m_vOptionMenu, 7, cEdSysText(0, "リプレイのメッセージ自動進行秒数"));
    }
    if (v < 942) {
        // These files held the music of title, story, challenge and free mode: replay and
        // options take the free mode's.
        ResizeList(m_vBgmNo, SYS_BGM_COUNT);
        // Entry 3 (the free mode's music) is copied into 4 twice, so replay and options start with
        // the same music as free mode. The loop flags below follow the same pattern.
        InsertEntry(m_vBgmNo, 4, m_vBgmNo[3]);
        InsertEntry(m_vBgmNo, 4, m_vBgmNo[3]);
        ResizeList(m_bbBgmLoop, SYS_BGM_COUNT);
        InsertEntry(m_bbBgmLoop, 4, m_bbBgmLoop[3]);
        InsertEntry(m_bbBgmLoop, 4, m_bbBgmLoop[3]);
    }
    if (v < 943) {
        // For files below 184 the step for 184 has already set m_bReplaySave to 1, so this copies
        // 1 for them.
        m_bReplayKeySave = m_bReplaySave;
        m_bOldFileDialog = 1;
        ResizeList(m_vText, SYS_WORD_COUNT);
        InsertEntry(m_vText, 25, "リプレイの選択へ");
        // The inserts of earlier steps have moved these texts. Entries 32..38 are set back to the
        // defaults; 38 is the last of the SYS_WORD_COUNT (39) words.
        for (int i = 32; i <= 38; i++) m_vText[(size_t)i] = SysDefaultWords[i];
    }
    if (v < 952) {
        ResizeList(m_vOptionMenu, SYS_OPTION_MENU_COUNT);
        // The entry is inserted at 1, so every later option menu entry moves down one.
        InsertEntry(m_vOptionMenu, 1, cEdSysText(1, "ゲームパッド"));
    }
    if (v < 966) m_bTextShadow = 0;
}

void cEdSystem::PadLists()
{
    // A default-constructed record supplies the reference lists. Each stored list is passed to
    // PadList with the matching list of this record.
    const cEdSystem def;
    PadList(m_bbStock, def.m_bbStock);
    PadList(m_bbStockReset, def.m_bbStockReset);
    PadList(m_vStatusItem, def.m_vStatusItem);
    PadList(m_vLives, def.m_vLives);
    PadList(m_vLivesInfinite, def.m_vLivesInfinite);
    PadList(m_vRanking, def.m_vRanking);
    // A ranked column the file lacks is not ranked.
    for (cEdSysValue& r : m_vRanking)
        if (r.m_bbColumn.size() < RANK_COLUMN_COUNT) r.m_bbColumn.resize(RANK_COLUMN_COUNT, 0);
    PadList(m_vText, def.m_vText);
    PadList(m_vSoundFile, def.m_vSoundFile);
    PadList(m_vBgmNo, def.m_vBgmNo);
    PadList(m_bbBgmLoop, def.m_bbBgmLoop);
    PadList(m_vTitleMenu, def.m_vTitleMenu);
    PadList(m_vMapMenu, def.m_vMapMenu);
    PadList(m_vOptionMenu, def.m_vOptionMenu);
    PadList(m_vRankingKind, def.m_vRankingKind);
    PadList(m_vReplaySaveKind, def.m_vReplaySaveKind);
    PadList(m_vReplayOrderKind, def.m_vReplayOrderKind);
    PadList(m_vIniOption, def.m_vIniOption);
}

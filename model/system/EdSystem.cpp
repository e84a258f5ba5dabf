/*
 * Reads and writes the System record in two parts. First comes a table of version-ranged value
 * fields that RegisterFields turns into the field list; then come 17 list members that
 * ForEachMember visits in file order, for reading and for writing alike. ReadFields reads the
 * fields through the base record, then each member whose starting version the file reaches. Only
 * when the file stayed good does it upgrade older data, pad the lists and clamp music numbers.
 * SetDefault fills every value and list for a new project, and SaveFile clamps the music numbers
 * before writing.
 */
#include "model/system/EdSystem.h"
#include "common/util/Container.h"
#include "common/util/ProjectPaths.h"
#include "model/database/Database.h"
#include "model/system/SystemLabels.h"
#include <climits>
#include "model/PlayDataOrder.h"

cEdSystem g_System GLOBAL_ORDER(ORDER_SYSTEM);

namespace {
// Used as nTo: no unsigned version lies above it, so the field has no upper bound.
const unsigned ALL = UINT_MAX;

// One value field: stored by files of versions nFrom to nTo; a field without a member is read
// into g_nDummy and dropped.
struct sSysField {
    // Both bounds are inclusive; a file of version v stores the field when nFrom <= v <= nTo.
    unsigned nFrom;
    unsigned nTo;
    // pInt is checked first; with both pointers null, the slot is read into g_nDummy.
    int cEdSystem::*pInt;
    unsigned char cEdSystem::*pByte;
};

// File order; the comment is the field's number.
const sSysField s_aFields[] = {
    {185, ALL, &cEdSystem::m_bClearOneUp, nullptr},  // 1
    {0, ALL, &cEdSystem::m_nOneUpScore, nullptr},  // 2
    {838, ALL, &cEdSystem::m_bSpacePause, nullptr},  // 3
    {0, ALL, &cEdSystem::m_bPauseHide, nullptr},  // 4
    {0, ALL, &cEdSystem::m_bSymbolText, nullptr},  // 5
    {205, ALL, &cEdSystem::m_nFont, nullptr},  // 6
    {966, ALL, &cEdSystem::m_bTextShadow, nullptr},  // 7
    {170, ALL, &cEdSystem::m_bEvenPitch, nullptr},  // 8
    {113, ALL, &cEdSystem::m_bTestFlowAlways, nullptr},  // 9
    {855, ALL, &cEdSystem::m_nCharaDrawType, nullptr},  // 10
    {184, ALL, &cEdSystem::m_bReplaySave, nullptr},  // 11
    {943, ALL, &cEdSystem::m_bReplayKeySave, nullptr},  // 12
    {933, ALL, &cEdSystem::m_nReplayNameForm, nullptr},  // 13
    {943, ALL, &cEdSystem::m_bOldFileDialog, nullptr},  // 14
    {157, ALL, &cEdSystem::m_bTitlePicture, nullptr},  // 15
    {821, ALL, &cEdSystem::m_bStartChooseFile, nullptr},  // 16
    {932, ALL, &cEdSystem::m_bShowHelp, nullptr},  // 17
    {0, ALL, &cEdSystem::m_bShareLives, nullptr},  // 18
    {191, ALL, &cEdSystem::m_bDeathToMap, nullptr},  // 19
    {191, ALL, &cEdSystem::m_bMapShowLives, nullptr},  // 20
    {915, ALL, &cEdSystem::m_bStageAutoSave, nullptr},  // 21
    {0, ALL, &cEdSystem::m_nWorldCount, nullptr},  // 22
    {0, ALL, &cEdSystem::m_bAllWorlds, nullptr},  // 23
    {167, ALL, &cEdSystem::m_bStoryHighScore, nullptr},  // 24
    {167, ALL, &cEdSystem::m_bStoryTotalScore, nullptr},  // 25
    {188, ALL, &cEdSystem::m_bStoryResetVars, nullptr},  // 26
    {224, ALL, &cEdSystem::m_bStoryRetry, nullptr},  // 27
    {167, ALL, &cEdSystem::m_bChallengeHighScore, nullptr},  // 28
    {167, ALL, &cEdSystem::m_bChallengeTotalScore, nullptr},  // 29
    {188, ALL, &cEdSystem::m_bChallengeResetVars, nullptr},  // 30
    {224, ALL, &cEdSystem::m_bChallengeRetry, nullptr},  // 31
    {188, ALL, &cEdSystem::m_bFreeResetVars, nullptr},  // 32
    {192, ALL, &cEdSystem::m_bTestResetVars, nullptr},  // 33
    {187, ALL, &cEdSystem::m_nBitmapColors, nullptr},  // 34
    {187, ALL, nullptr, &cEdSystem::m_byTransR},  // 35
    {187, ALL, nullptr, &cEdSystem::m_byTransG},  // 36
    {187, ALL, nullptr, &cEdSystem::m_byTransB},  // 37
    {214, ALL, &cEdSystem::m_bCompat212ScrollRush, nullptr},  // 38
    {221, 259, nullptr, nullptr},  // 39: an int32 that was dropped
    {261, ALL, &cEdSystem::m_bCompat260FlyGiantPos, nullptr},  // 40
    {272, ALL, &cEdSystem::m_bOpDeathEffect, nullptr},  // 41
    {287, ALL, &cEdSystem::m_bInvincibleEffect, nullptr},  // 42
    {515, ALL, &cEdSystem::m_nEffectSpeed, nullptr},  // 43
    {289, ALL, &cEdSystem::m_bColorAnime, nullptr},  // 44
    {757, ALL, &cEdSystem::m_bStoryToMap, nullptr},  // 45
    {525, ALL, &cEdSystem::m_bCompat523FlowCheck, nullptr},  // 46
    {555, ALL, &cEdSystem::m_bCompat554Thunder, nullptr},  // 47
    {637, ALL, &cEdSystem::m_bCompat616BlockSummon, nullptr},  // 48
    {669, ALL, &cEdSystem::m_bCompat668KeyCond, nullptr},  // 49
    {677, ALL, &cEdSystem::m_bCompat676BlockRide, nullptr},  // 50
    {695, ALL, &cEdSystem::m_bCompat694MoveSpeed, nullptr},  // 51
    {696, ALL, &cEdSystem::m_bFlag696, nullptr},  // 52
    {697, ALL, &cEdSystem::m_bCompat696PreStageFlow, nullptr},  // 53
    {721, ALL, &cEdSystem::m_bCompat720WarpInput, nullptr},  // 54
    {728, ALL, &cEdSystem::m_bCompat722RushAngle, nullptr},  // 55
    {733, ALL, &cEdSystem::m_bCompat732DistY, nullptr},  // 56
    {744, ALL, &cEdSystem::m_bCompat734FlowRepeat, nullptr},  // 57
    {749, ALL, &cEdSystem::m_bCompat747ComJump, nullptr},  // 58
    {752, ALL, &cEdSystem::m_bCompat751CodeExec, nullptr},  // 59
    {763, ALL, &cEdSystem::m_bCompat759DamageTiming, nullptr},  // 60
    {763, ALL, &cEdSystem::m_bCompat759NoEffectShot, nullptr},  // 61
    {768, ALL, &cEdSystem::m_bCompat759RelMove, nullptr},  // 62
    {773, ALL, &cEdSystem::m_bCompat772NoMoveAxis, nullptr},  // 63
    {781, ALL, &cEdSystem::m_bCompat780CeilImpact, nullptr},  // 64
    {782, ALL, &cEdSystem::m_bCompat781ScrollWarp, nullptr},  // 65
    {783, ALL, &cEdSystem::m_bCompat782TurnReverse, nullptr},  // 66
    {793, ALL, &cEdSystem::m_bCompat792LeaveFall, nullptr},  // 67
    {805, ALL, &cEdSystem::m_bCompat804GroundTurn, nullptr},  // 68
    {808, ALL, &cEdSystem::m_bCompat807BlockCharaCeil, nullptr},  // 69
    {818, ALL, &cEdSystem::m_bCompat816BlockCharaFix, nullptr},  // 70
    {818, ALL, &cEdSystem::m_bCompat817OnBlock, nullptr},  // 71
    {819, ALL, &cEdSystem::m_bCompat818Lives, nullptr},  // 72
    {822, ALL, &cEdSystem::m_bCompat821WarpCoord, nullptr},  // 73
    {827, ALL, &cEdSystem::m_bCompat825StockReset, nullptr},  // 74
    {831, ALL, &cEdSystem::m_bCompat829FlyGiantChange, nullptr},  // 75
    {833, ALL, &cEdSystem::m_bCompat832PictureFollow, nullptr},  // 76
    {837, ALL, &cEdSystem::m_bCompat836SummonBlocked, nullptr},  // 77
    {839, ALL, &cEdSystem::m_bCompat837BlockCharaTouch, nullptr},  // 78
    {841, ALL, &cEdSystem::m_bCompat840MultiImpact, nullptr},  // 79
    {845, ALL, &cEdSystem::m_bCompat844HeroShortJump, nullptr},  // 80
    {845, ALL, &cEdSystem::m_bCompat844EnemyShortJump, nullptr},  // 81
    {845, ALL, &cEdSystem::m_bCompat844JumpHeight, nullptr},  // 82
    {845, ALL, &cEdSystem::m_bCompat656RideFall, nullptr},  // 83
    {861, ALL, &cEdSystem::m_bCompat860CondCheck, nullptr},  // 84
    {875, ALL, &cEdSystem::m_bCompat873KeyHold, nullptr},  // 85
    {894, ALL, &cEdSystem::m_bCompat890WarpScreen, nullptr},  // 86
    {895, ALL, &cEdSystem::m_bCompat890BigCoord, nullptr},  // 87
    {896, ALL, &cEdSystem::m_bCompat890WalkBigCodeY, nullptr},  // 88
    {897, ALL, &cEdSystem::m_bCompat896WalkVertImpact, nullptr},  // 89
    {904, ALL, &cEdSystem::m_bCompat903FlowPause, nullptr},  // 90
    {912, ALL, &cEdSystem::m_bCompat911Crush, nullptr},  // 91
    {913, ALL, &cEdSystem::m_bCompat912WarpTarget, nullptr},  // 92
    {670, ALL, &cEdSystem::m_nFullBppD3D, nullptr},  // 93
    {670, ALL, &cEdSystem::m_nFullBppDD, nullptr},  // 94
    {880, ALL, &cEdSystem::m_bFreeStageToTitle, nullptr},  // 95
};

// Flag and integer vectors: a stored count of 0 or less keeps the vector as it was.
void ReadMember(std::vector<unsigned char>& v, cRecFile* fp) { ReadFlagVector(v, fp); }
void ReadMember(std::vector<int>& v, cRecFile* fp) { ReadIntVector(v, fp); }

void ReadMember(std::vector<std::string>& v, cRecFile* fp) { ReadStringVector(v, fp); }

// The non-template overloads win for the three plain element types, so this catches only lists of
// records such as cEdSysText or cEdIniOption.
template <class T>
void ReadMember(std::vector<T>& v, cRecFile* fp)
{
    ReadRecordVector(v, fp);
}

void WriteMember(std::vector<unsigned char>& v, cRecFile* fp) { WriteFlagVector(v, fp); }
void WriteMember(std::vector<int>& v, cRecFile* fp) { WriteIntVector(v, fp); }
void WriteMember(std::vector<std::string>& v, cRecFile* fp) { WriteStringVector(v, fp); }

template <class T>
void WriteMember(std::vector<T>& v, cRecFile* fp)
{
    WriteRecordVector(v, fp);
}

// The members in file order: f(member, the version from which a file stores it).
template <class F>
void ForEachMember(cEdSystem& s, F f)
{
    // Each call pairs a member with its first version; ReadFields skips a member that a file
    // predates, while WriteFields writes every one, so moving a line changes the file layout.
    f(s.m_bbStock, 0);
    f(s.m_bbStockReset, 501);
    f(s.m_vStatusItem, 0);
    f(s.m_vLives, 0);
    f(s.m_vLivesInfinite, 191);
    f(s.m_vRanking, 186);
    f(s.m_vText, 0);
    f(s.m_vSoundFile, 0);
    f(s.m_vBgmNo, 0);
    f(s.m_bbBgmLoop, 202);
    f(s.m_vTitleMenu, 0);
    f(s.m_vMapMenu, 0);
    f(s.m_vOptionMenu, 0);
    f(s.m_vRankingKind, 674);
    f(s.m_vReplaySaveKind, 961);
    f(s.m_vReplayOrderKind, 961);
    f(s.m_vIniOption, 0);
}

// Every entry of a record list set by index from a text table.
void SetMenu(std::vector<cEdSysText>& v, const char* const* ppszTexts, int nCount)
{
    // Replaces the whole list with nCount fresh entries before setting the texts, so no older
    // entry survives; ppszTexts needs nCount strings.
    v.assign((size_t)nCount, cEdSysText());
    for (int i = 0; i < nCount; i++) v[(size_t)i].m_strText = ppszTexts[i];
}

void SetTexts(std::vector<std::string>& v, const char* const* ppszTexts, int nCount)
{
    // Builds one string from each of the nCount pointers, so each pointer must point to a string.
    v.assign(ppszTexts, ppszTexts + nCount);
}
}

cEdSystem::cEdSystem()
{
    SetDefault();
}

// Example: a version-250 file gets field 39 as a dropped int32 after field 38, and no field from
// 40 on, since each of those starts at 261 or later; at 260 field 39 is left out.
void cEdSystem::RegisterFields(int nVersion)
{
    ClearFields();
    // Being unsigned, a negative version counts as very large: it passes every nFrom and is past
    // the nTo of field 39.
    const unsigned nVer = (unsigned)nVersion;
    for (const sSysField& f : s_aFields) {
        if (nVer < f.nFrom || nVer > f.nTo) continue;
        if (f.pInt) AddFieldInt(&(this->*f.pInt));
        else if (f.pByte) AddFieldChar(&(this->*f.pByte));
        else AddFieldInt(&g_nDummy);
    }
    AddFieldString(m_strTitle);
    // Both strings follow every value field; the help string is stored from 932.
    if (nVer >= 932) AddFieldString(m_strHelp);
}

void cEdSystem::ReadFields(cRecFile* fp)
{
    // Value fields come first, then the members, matching the order in WriteFields.
    cEdRecord::ReadFields(fp);
    // The version comes from g_nFileVersion, not from the field list, so it must hold the version
    // of the file being read.
    const unsigned nVer = (unsigned)g_nFileVersion;
    ForEachMember(*this, [&](auto& v, int nFrom) {
        // Once the file goes bad, the remaining members are not read; a member the file predates
        // is skipped and keeps what the record held. Example: a version-190 file has m_vRanking
        // (186) read but leaves m_vLivesInfinite (191) as it was.
        if (!fp->IsBad() && nVer >= (unsigned)nFrom) ReadMember(v, fp);
    });
    // A bad file stops here, so no upgrade, padding or clamping runs on partly read data.
    if (fp->IsBad()) return;
    // The upgrade comes first, so the padding and clamping see the current layout.
    if (nVer < (unsigned)DATA_VERSION) UpgradeFrom(g_nFileVersion);
    PadLists();
    // Clamped last, against the database's music list as it stands at load time.
    ValidateRefs();
}

void cEdSystem::WriteFields(cRecFile* fp)
{
    // Clamped before the fields are written, so no music number past the list reaches the file.
    ValidateRefs();
    cEdRecord::WriteFields(fp);
    // There is no version check on writing: all 17 members are written every time.
    ForEachMember(*this, [&](auto& v, int) { WriteMember(v, fp); });
}

void cEdSystem::SetDefault()
{
    // Reset runs first; each value not set below keeps what Reset gives it.
    Reset();
    m_nOneUpScore = 100;
    m_bPauseHide = 1;
    m_nFont = DEFAULT_FONT;
    m_bTextShadow = 1;
    m_bReplaySave = 1;
    m_bTitlePicture = 1;
    m_bStartChooseFile = 1;
    m_bShowHelp = 1;
    m_strHelp = SysDefaultReplayHelp;
    m_bShareLives = 1;
    m_bDeathToMap = 1;
    m_bMapShowLives = 1;
    m_nWorldCount = 40;
    m_bAllWorlds = 1;
    // Story and challenge get the same switches on, except m_bStoryToMap, which only story has.
    m_bStoryHighScore = m_bStoryTotalScore = m_bStoryResetVars = m_bStoryRetry = m_bStoryToMap = 1;
    m_bChallengeHighScore = m_bChallengeTotalScore = m_bChallengeResetVars = m_bChallengeRetry = 1;
    m_bFreeResetVars = 1;
    m_nEffectSpeed = 16;
    m_nFullBppDD = 2;

    // Both stock lists take SYS_STOCK_COUNT defaults from their tables, so they start at equal
    // length.
    m_bbStock.assign(SysDefaultStock, SysDefaultStock + SYS_STOCK_COUNT);
    m_bbStockReset.assign(SysDefaultStockReset, SysDefaultStockReset + SYS_STOCK_COUNT);

    static const char* const s_apszItemLabels[SYS_STATUS_ITEM_COUNT] = {"スコア", "スコア", "HP", "SP", "人"};
    static const int s_anItemDigits[SYS_STATUS_ITEM_COUNT] = {4, 3, 0, 0, 2};
    m_vStatusItem.assign(SYS_STATUS_ITEM_COUNT, cEdSysItem());
    for (int i = 0; i < SYS_STATUS_ITEM_COUNT; i++) m_vStatusItem[(size_t)i].Set(s_apszItemLabels[i], s_anItemDigits[i]);

    m_vLives.assign(SysDefaultLives, SysDefaultLives + SYS_PLAY_MODE_COUNT);
    m_vLivesInfinite.assign(SYS_PLAY_MODE_COUNT, 1);
    m_vRanking.assign(SYS_PLAY_MODE_COUNT, cEdSysValue());
    // Only modes 0 to 2, story to free, get SetAll(1); any later entry keeps a default-built
    // cEdSysValue.
    for (int i = PLAY_STORY; i <= PLAY_FREE; i++) m_vRanking[(size_t)i].SetAll(1);

    SetTexts(m_vText, SysDefaultWords, SYS_WORD_COUNT);
    m_vSoundFile.assign(SYS_SOUND_COUNT, std::string());
    m_vBgmNo.assign(SYS_BGM_COUNT, 0);
    m_bbBgmLoop.assign(SYS_BGM_COUNT, 1);
    SetMenu(m_vTitleMenu, SysDefaultTitleMenu, SYS_TITLE_MENU_COUNT);
    SetMenu(m_vMapMenu, SysDefaultMapMenu, SYS_MAP_MENU_COUNT);
    SetMenu(m_vOptionMenu, SysDefaultOptionMenu, SYS_OPTION_MENU_COUNT);
    SetTexts(m_vRankingKind, SysDefaultRankingKinds, SYS_RANKING_KIND_COUNT);
    SetTexts(m_vReplaySaveKind, SysDefaultReplaySaveKinds, SYS_REPLAY_SAVE_KIND_COUNT);
    SetTexts(m_vReplayOrderKind, SysDefaultReplayOrderKinds, SYS_REPLAY_ORDER_KIND_COUNT);

    // Each option takes its key from SysDefaultIniOptions at the same index; a text option starts
    // empty, and any other kind starts at its number default.
    m_vIniOption.assign(SYS_INI_OPTION_COUNT, cEdIniOption());
    for (int i = 0; i < SYS_INI_OPTION_COUNT; i++) {
        const sIniOptionDefault& d = SysDefaultIniOptions[i];
        if (d.nKind == INI_TEXT) m_vIniOption[(size_t)i].SetText(d.pszKey, "");
        else m_vIniOption[(size_t)i].SetNumber(d.pszKey, d.nDefault);
    }
}

// Example: with 10 music entries, -1 becomes 4294967295 and 10 stays 10; both are at or past 10,
// so both become 0, while 9 stays. With an empty music list, every number becomes 0.
void cEdSystem::ValidateRefs()
{
    // Unsigned, so a negative number is past the list too.
    const size_t nMusic = g_Database.m_vBgm.size();
    for (int& n : m_vBgmNo)
        if ((size_t)(unsigned)n >= nMusic) n = 0;
}

int cEdSystem::SaveFile(bool bOnlyIfOld)
{
    // Clamps even when the write below is skipped.
    ValidateRefs();
    const char* pszPath = g_PathNames[PATH_SYSTEM];
    // When IsFileVersionOlder reports the file as not older than g_nDataVersion, nothing is
    // written and the result is 1, as for a good save.
    if (bOnlyIfOld && !IsFileVersionOlder(pszPath, g_nDataVersion)) return 1;
    return SaveToFile(pszPath);
}

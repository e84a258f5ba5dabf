/*
 * Turns each settings tab into a list of binds from control number to a field of the System
 * record, and each tab's enable rules into a list of enable-or-clear requests worked out from
 * control states. Fixed tables of control numbers (sound, music, stock, status, menu, term, ini
 * and compatibility rows) feed small builder functions. SysTabBinds first pads the record's lists
 * and then picks the tab's builder, while SysTabEnables reads states through a function the caller
 * supplies. The row lookups and music helpers serve the sound page's own buttons. No window is
 * touched, so tables and rules can be run on their own.
 */
#include "editor/world/SystemSettingRules.h"
#include "common/ctrl/DataLabels.h"
#include "model/database/Database.h"
#include "model/system/SystemLabels.h"
#include "resources/editor/SystemSettingIds.h"

// Indexed by eSysTab, so its order must follow the enum's; the window's page makers look up each
// page's dialog here by tab index.
const WORD SysTabDialogs[SYSTAB_COUNT] = {IDD_SYS_GENERAL, IDD_SYS_PLAYMODE, IDD_SYS_STOCKSOUND, IDD_SYS_DISPLAYMENU,
                                          IDD_SYS_TERM,    IDD_SYS_INI,      IDD_SYS_COMPAT1,    IDD_SYS_COMPAT2,
                                          IDD_SYS_COMPAT3, IDD_SYS_COMPAT4};

bool SysTabHandlesApply(int nTab)
{
    // Relies on the four compatibility tabs being consecutive in eSysTab: SYSTAB_INI (5) fails
    // both tests and gives false, while SYSTAB_COMPAT3 (8) lies in the range and gives true.
    return nTab == SYSTAB_GENERAL || nTab == SYSTAB_PLAYMODE || (nTab >= SYSTAB_COMPAT1 && nTab <= SYSTAB_COMPAT4);
}

// Members follow sSysSoundRow's order of edit, browse and play. Row i's edit binds entry i of the
// record's sound file list, so the rows must stay in that list's order.
const sSysSoundRow SysSoundRows[SYS_SOUND_ROWS] = {
    {1355, 1356, 1357}, {1358, 1359, 1360}, {1361, 1362, 1363}, {1364, 1365, 1366}, {1367, 1368, 1369},
    {1370, 1371, 1372}, {1373, 1374, 1375}, {1376, 1377, 1378}, {1379, 1380, 1381}, {1382, 1383, 1384},
    {1385, 1386, 1387}, {1388, 1389, 1390}, {1391, 1392, 1393}, {1394, 1395, 1396}, {1397, 1398, 1399},
    {1400, 1401, 1402}, {1405, 1406, 1407},
};

// Members follow sSysMusicRow's order of combo, play and loop, so the second number of each row is
// its play button and the third its loop check box. Row i binds the record's music number and loop
// flag i.
const sSysMusicRow SysMusicRows[SYS_MUSIC_ROWS] = {
    {1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455},
    {1404, 1403, 1456}, {1418, 1419, 1482}, {1420, 1421, 1483},
};

// Each row is a stock check box and its reset check box. The reset box is enabled only while its
// row's stock box is checked.
const sSysStockRow SysStockRows[SYS_STOCK_ROWS] = {
    {1327, 1457}, {1328, 1458}, {1329, 1459}, {1330, 1460}, {1331, 1461}, {1332, 1462}, {1333, 1463},
    {1334, 1464}, {1335, 1465}, {1336, 1466}, {1337, 1467}, {1338, 1468}, {1339, 1469}, {1340, 1470},
    {1341, 1471}, {1342, 1472}, {1343, 1473}, {1344, 1474}, {1345, 1475}, {1346, 1476}, {1347, 1477},
    {1348, 1478}, {1408, 1479}, {1416, 1480}, {1417, 1481},
};

const char* const SYS_FONT_SAMPLE_TEXT = "abc ABC あいう 剣弾魔龍";

namespace {
// The unit of the HP and SP thresholds: a value or a percentage.
const std::string ThresholdUnitLabels[3] = {"  ", "％", ""};

// The status window's items: show, symbol, label edit, and the digit edit or "数値を表示".
struct sStatusRow {
    WORD nShow, nSymbol, nLabel, nDigits;
    int nMaxDigits;  // 0: nDigits is the "数値を表示" check box
    WORD nSpin;
};
// Rows 2 and 3 have nMaxDigits 0 and no up-down, so their fourth number is a check box. Rows 0, 1
// and 4 take a digit count of at most 9, 9 and 2.
const sStatusRow StatusRows[SYS_STATUS_ITEM_COUNT] = {
    {1358, 1359, 1002, 1360, 9, 1373}, {1361, 1362, 1003, 1363, 9, 1323}, {1364, 1365, 1004, 1369, 0, 0},
    {1367, 1368, 1005, 1391, 0, 0},    {1370, 1371, 1006, 1372, 2, 1326},
};

struct sMenuRow {
    WORD nCheck, nEdit;
};
// Each row pairs a shown check box with its text edit. Row i binds entry i of the matching menu
// list in the record, and the edit is enabled only while its check box is checked.
const sMenuRow TitleMenuRows[SYS_TITLE_MENU_COUNT] = {{1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010},
                                                      {1378, 1011}, {1379, 1012}, {1383, 1016}};
const sMenuRow MapMenuRows[SYS_MAP_MENU_COUNT] = {{1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}};
const sMenuRow OptionMenuRows[SYS_OPTION_MENU_COUNT] = {{1384, 1017}, {1385, 1018}, {1386, 1019}, {1387, 1020},
                                                        {1388, 1021}, {1389, 1022}, {1394, 1031}, {1395, 1032},
                                                        {1397, 1036}, {1398, 1037}};
// Text edits for the ranking, replay save and replay order kind names, each limited to 15
// characters by KindBinds. The ranking ones also follow RANKING_MENU_CHECK.
const WORD RankingKindEdits[SYS_RANKING_KIND_COUNT] = {1024, 1025, 1026, 1027};
const WORD ReplaySaveKindEdits[SYS_REPLAY_SAVE_KIND_COUNT] = {1028, 1029, 1030};
const WORD ReplayOrderKindEdits[SYS_REPLAY_ORDER_KIND_COUNT] = {1033, 1034, 1035};
const WORD RANKING_MENU_CHECK = 1388;  // the option menu's "ランキング登録 → "

// The terms' edits are 1375 onward in entry order; their limits in characters.
const WORD TERM_FIRST_EDIT = 1375;
// One limit per term, in the order of the record's term list. TermBinds binds entry i to control
// TERM_FIRST_EDIT + i with limit TermLimits[i].
const int TermLimits[SYS_WORD_COUNT] = {8,  8,  8,  8,  12, 8,  8,  8,  8,  8,  16, 16, 16, 16, 16, 16, 30, 16, 16, 16,
                                        16, 16, 16, 16, 16, 16, 16, 16, 20, 20, 20, 20, 20, 20, 20, 12, 12, 12, 12};

// The System.ini table: key edit, value edit and up-down of each entry.
struct sIniRow {
    WORD nKey, nValue, nSpin;
};
// The ninth entry's up-down is 0, meaning none, so a number value there gets an edit without an
// up-down.
const sIniRow IniRows[SYS_INI_OPTION_COUNT] = {
    {1418, 1423, 1424}, {1419, 1426, 1427}, {1420, 1428, 1429}, {1421, 1430, 1431},
    {1422, 1425, 1434}, {1432, 1433, 1437}, {1435, 1436, 1440}, {1438, 1439, 1443},
    {1441, 1442, 0},    {1444, 1445, 1446}, {1447, 1448, 1449},
};
// A byte limit, since the ini keys are bound with bCount 0.
const int INI_KEY_BYTES = 64;
// The byte limit for sound file paths and for text ini values.
const int PATH_BYTES = 260;

// The 48 compatibility switches in their order on the tabs "7" to "10".
struct sCompatRow {
    int nTab;
    WORD nId;
    // A member of the record rather than an address, so the same table serves any cEdSystem passed
    // to CompatBinds.
    int cEdSystem::*pField;
};
// Filtered by nTab, so the same control number can serve on two tabs, each with its own dialog.
// For example, 1495 to 1499 are bound on both the second and the third compatibility tab, to
// different fields.
const sCompatRow CompatRows[48] = {
    {SYSTAB_COMPAT1, 1358, &cEdSystem::m_bCompat212ScrollRush},
    {SYSTAB_COMPAT1, 1359, &cEdSystem::m_bCompat260FlyGiantPos},
    {SYSTAB_COMPAT1, 1364, &cEdSystem::m_bCompat523FlowCheck},
    {SYSTAB_COMPAT1, 1365, &cEdSystem::m_bCompat554Thunder},
    {SYSTAB_COMPAT1, 1366, &cEdSystem::m_bCompat616BlockSummon},
    {SYSTAB_COMPAT1, 1367, &cEdSystem::m_bCompat668KeyCond},
    {SYSTAB_COMPAT1, 1368, &cEdSystem::m_bCompat676BlockRide},
    {SYSTAB_COMPAT1, 1369, &cEdSystem::m_bCompat694MoveSpeed},
    {SYSTAB_COMPAT1, 1370, &cEdSystem::m_bCompat696PreStageFlow},
    {SYSTAB_COMPAT1, 1371, &cEdSystem::m_bCompat720WarpInput},
    {SYSTAB_COMPAT1, 1372, &cEdSystem::m_bCompat722RushAngle},
    {SYSTAB_COMPAT1, 1373, &cEdSystem::m_bCompat732DistY},
    {SYSTAB_COMPAT1, 1374, &cEdSystem::m_bCompat734FlowRepeat},
    {SYSTAB_COMPAT1, 1375, &cEdSystem::m_bCompat747ComJump},
    {SYSTAB_COMPAT1, 1376, &cEdSystem::m_bCompat751CodeExec},
    {SYSTAB_COMPAT1, 1377, &cEdSystem::m_bCompat759DamageTiming},
    {SYSTAB_COMPAT1, 1378, &cEdSystem::m_bCompat759NoEffectShot},
    {SYSTAB_COMPAT2, 1485, &cEdSystem::m_bCompat759RelMove},
    {SYSTAB_COMPAT2, 1486, &cEdSystem::m_bCompat772NoMoveAxis},
    {SYSTAB_COMPAT2, 1487, &cEdSystem::m_bCompat780CeilImpact},
    {SYSTAB_COMPAT2, 1488, &cEdSystem::m_bCompat781ScrollWarp},
    {SYSTAB_COMPAT2, 1489, &cEdSystem::m_bCompat782TurnReverse},
    {SYSTAB_COMPAT2, 1490, &cEdSystem::m_bCompat792LeaveFall},
    {SYSTAB_COMPAT2, 1491, &cEdSystem::m_bCompat804GroundTurn},
    {SYSTAB_COMPAT2, 1492, &cEdSystem::m_bCompat807BlockCharaCeil},
    {SYSTAB_COMPAT2, 1493, &cEdSystem::m_bCompat816BlockCharaFix},
    {SYSTAB_COMPAT2, 1494, &cEdSystem::m_bCompat817OnBlock},
    {SYSTAB_COMPAT2, 1495, &cEdSystem::m_bCompat818Lives},
    {SYSTAB_COMPAT2, 1496, &cEdSystem::m_bCompat821WarpCoord},
    {SYSTAB_COMPAT2, 1497, &cEdSystem::m_bCompat825StockReset},
    {SYSTAB_COMPAT2, 1498, &cEdSystem::m_bCompat829FlyGiantChange},
    {SYSTAB_COMPAT2, 1499, &cEdSystem::m_bCompat832PictureFollow},
    {SYSTAB_COMPAT3, 1495, &cEdSystem::m_bCompat836SummonBlocked},
    {SYSTAB_COMPAT3, 1496, &cEdSystem::m_bCompat837BlockCharaTouch},
    {SYSTAB_COMPAT3, 1497, &cEdSystem::m_bCompat840MultiImpact},
    {SYSTAB_COMPAT3, 1498, &cEdSystem::m_bCompat844HeroShortJump},
    {SYSTAB_COMPAT3, 1499, &cEdSystem::m_bCompat844EnemyShortJump},
    {SYSTAB_COMPAT3, 1500, &cEdSystem::m_bCompat844JumpHeight},
    {SYSTAB_COMPAT3, 1501, &cEdSystem::m_bCompat656RideFall},
    {SYSTAB_COMPAT3, 1502, &cEdSystem::m_bCompat860CondCheck},
    {SYSTAB_COMPAT3, 1503, &cEdSystem::m_bCompat873KeyHold},
    {SYSTAB_COMPAT3, 1504, &cEdSystem::m_bCompat890WarpScreen},
    {SYSTAB_COMPAT3, 1505, &cEdSystem::m_bCompat890BigCoord},
    {SYSTAB_COMPAT3, 1506, &cEdSystem::m_bCompat890WalkBigCodeY},
    {SYSTAB_COMPAT3, 1507, &cEdSystem::m_bCompat896WalkVertImpact},
    {SYSTAB_COMPAT3, 1508, &cEdSystem::m_bCompat903FlowPause},
    {SYSTAB_COMPAT3, 1509, &cEdSystem::m_bCompat911Crush},
    {SYSTAB_COMPAT4, 1501, &cEdSystem::m_bCompat912WarpTarget},
};

// Builders of one bind each.
sSysBind Blank(int nKind, WORD nId, void* pField)
{
    // Value-initialized, so every field that a kind does not use stays zero or null: no limits, no
    // up-down and no labels. nLines starts as a single-line edit.
    sSysBind b = {};
    b.nKind = nKind;
    b.nId = nId;
    b.pField = pField;
    b.nLines = 1;
    return b;
}
sSysBind Check(WORD nId, int* pField) { return Blank(SYSBIND_CHECK, nId, pField); }
sSysBind CheckByte(WORD nId, unsigned char* pField) { return Blank(SYSBIND_CHECK_BYTE, nId, pField); }
// nMin and nMax bound the value edit, and an nSpin of 0 means no up-down.
sSysBind Value(WORD nId, int* pField, int nMin, int nMax, WORD nSpin)
{
    sSysBind b = Blank(SYSBIND_VALUE, nId, pField);
    b.nMin = nMin;
    b.nMax = nMax;
    b.nSpinId = nSpin;
    return b;
}
sSysBind ValueByte(WORD nId, unsigned char* pField, WORD nSpin)
{
    // A byte field always gets the full 0 to 255 range.
    sSysBind b = Blank(SYSBIND_VALUE_BYTE, nId, pField);
    b.nMin = 0;
    b.nMax = 255;
    b.nSpinId = nSpin;
    return b;
}
// nLimit counts characters when bCount is set and bytes otherwise.
sSysBind Text(WORD nId, std::string* pField, int nLimit, int bCount)
{
    sSysBind b = Blank(SYSBIND_TEXT, nId, pField);
    b.nLimit = nLimit;
    b.bCount = bCount;
    return b;
}
// Takes labels ended by an empty string; ComboVec takes a vector instead. Only one of pLabels and
// pvLabels is ever set in a bind.
sSysBind Combo(WORD nId, int* pField, const std::string* pLabels)
{
    sSysBind b = Blank(SYSBIND_COMBO, nId, pField);
    b.pLabels = pLabels;
    return b;
}
sSysBind ComboVec(WORD nId, int* pField, const std::vector<std::string>* pvLabels)
{
    sSysBind b = Blank(SYSBIND_COMBO, nId, pField);
    b.pvLabels = pvLabels;
    return b;
}
// Buttons carry no field; the page handles their clicks itself.
sSysBind Button(WORD nId) { return Blank(SYSBIND_BUTTON, nId, nullptr); }

// The enable rules of this tab in SysTabEnables name controls bound here. For example, the one-up
// score edit 1327 follows check box 1357, which is bound to m_bClearOneUp.
void GeneralBinds(std::vector<sSysBind>& v, cEdSystem& s)
{
    v.push_back(Text(1317, &s.m_strTitle, 30, 1));
    v.push_back(Check(1320, &s.m_bSpacePause));
    v.push_back(Check(1318, &s.m_bPauseHide));
    v.push_back(Check(1319, &s.m_bSymbolText));
    v.push_back(Combo(1454, &s.m_nFont, FontNameLabels));
    v.push_back(Check(1350, &s.m_bTextShadow));
    v.push_back(Check(1349, &s.m_bEvenPitch));
    v.push_back(Check(1360, &s.m_bOpDeathEffect));
    v.push_back(Check(1357, &s.m_bClearOneUp));
    v.push_back(Value(1327, &s.m_nOneUpScore, 1, 999999, 1328));
    v.push_back(Check(1344, &s.m_bTestFlowAlways));
    v.push_back(Check(1356, &s.m_bReplaySave));
    v.push_back(Check(1358, &s.m_bReplayKeySave));
    v.push_back(Combo(1456, &s.m_nReplayNameForm, ReplayFileNameLabels));
    v.push_back(Check(1359, &s.m_bOldFileDialog));
    v.push_back(Check(1361, &s.m_bInvincibleEffect));
    v.push_back(Value(1329, &s.m_nEffectSpeed, 1, 32, 1330));
    v.push_back(Check(1362, &s.m_bColorAnime));
    v.push_back(Combo(1455, &s.m_nCharaDrawType, CharaDrawTypeLabels));
}

// Per play mode: lives edit, its up-down, "∞", "ランキングON" and the five criteria.
struct sModeRow {
    WORD nLives, nSpin, nInfinite, nRanking;
    WORD anCriteria[RANK_COLUMN_COUNT];
};
// One row per play mode; index m selects the record's lives, infinite and ranking entries. The
// five criteria are byte flags in that ranking entry's column list.
const sModeRow ModeRows[3] = {
    {1321, 1322, 1327, 1325, {1326, 1323, 1324, 1350, 1351}},
    {1330, 1331, 1328, 1335, {1332, 1333, 1334, 1352, 1353}},
    {1337, 1338, 1344, 1342, {1339, 1340, 1341, 1354, 1355}},
};
const WORD SHARE_LIVES = 1320;
// These are the check boxes bound to m_bDeathToMap and m_bMapShowLives. The enable rule disables
// and clears them while SHARE_LIVES is unchecked.
const WORD SharedLivesDependents[2] = {1356, 1358};

void PlayModeBinds(std::vector<sSysBind>& v, cEdSystem& s)
{
    // Each mode adds a lives value from 1 to 99, the infinite and ranking-on checks, and
    // RANK_COLUMN_COUNT criterion byte checks, so 3 + RANK_COLUMN_COUNT binds per mode.
    for (int m = 0; m < 3; m++) {
        const sModeRow& r = ModeRows[m];
        v.push_back(Value(r.nLives, &s.m_vLives[(size_t)m], 1, 99, r.nSpin));
        v.push_back(Check(r.nInfinite, &s.m_vLivesInfinite[(size_t)m]));
        v.push_back(Check(r.nRanking, &s.m_vRanking[(size_t)m].m_bOn));
        for (int k = 0; k < RANK_COLUMN_COUNT; k++)
            v.push_back(CheckByte(r.anCriteria[k], &s.m_vRanking[(size_t)m].m_bbColumn[(size_t)k]));
    }
    v.push_back(Check(SHARE_LIVES, &s.m_bShareLives));
    v.push_back(Check(1356, &s.m_bDeathToMap));
    v.push_back(Check(1358, &s.m_bMapShowLives));
    v.push_back(Check(1345, &s.m_bStoryHighScore));
    v.push_back(Check(1346, &s.m_bStoryTotalScore));
    v.push_back(Check(1349, &s.m_bStoryResetVars));
    v.push_back(Check(1361, &s.m_bStoryRetry));
    v.push_back(Check(1363, &s.m_bStoryToMap));
    v.push_back(Check(1364, &s.m_bStartChooseFile));
    v.push_back(Check(1365, &s.m_bStageAutoSave));
    v.push_back(Value(1336, &s.m_nWorldCount, 1, 99, 1343));
    v.push_back(Check(1329, &s.m_bAllWorlds));
    v.push_back(Check(1347, &s.m_bChallengeHighScore));
    v.push_back(Check(1348, &s.m_bChallengeTotalScore));
    v.push_back(Check(1357, &s.m_bChallengeResetVars));
    v.push_back(Check(1362, &s.m_bChallengeRetry));
    v.push_back(Check(1359, &s.m_bFreeResetVars));
    v.push_back(Check(1360, &s.m_bTestResetVars));
}

const WORD BMP_FORMAT_COMBO = 1409;
// These edits are enabled only while BMP_FORMAT_COMBO shows position 1.
const WORD TransColourEdits[3] = {1410, 1412, 1414};

// ComboVec stores the pvMusic pointer itself, so the label vector must live at least as long as
// the binds built here.
void StockSoundBinds(std::vector<sSysBind>& v, cEdSystem& s, const std::vector<std::string>* pvMusic)
{
    for (int i = 0; i < SYS_STOCK_ROWS; i++) {
        v.push_back(CheckByte(SysStockRows[i].nStock, &s.m_bbStock[(size_t)i]));
        v.push_back(CheckByte(SysStockRows[i].nReset, &s.m_bbStockReset[(size_t)i]));
    }
    // Paths are limited in bytes, since bCount is 0.
    for (int i = 0; i < SYS_SOUND_ROWS; i++) v.push_back(Text(SysSoundRows[i].nEdit, &s.m_vSoundFile[(size_t)i], PATH_BYTES, 0));
    for (int i = 0; i < SYS_MUSIC_ROWS; i++) {
        v.push_back(ComboVec(SysMusicRows[i].nCombo, &s.m_vBgmNo[(size_t)i], pvMusic));
        v.push_back(CheckByte(SysMusicRows[i].nLoop, &s.m_bbBgmLoop[(size_t)i]));
    }
    v.push_back(Combo(BMP_FORMAT_COMBO, &s.m_nBitmapColors, BitmapFormatLabels));
    // Each RGB edit has its own up-down (1411, 1413, 1415) and the full byte range.
    v.push_back(ValueByte(TransColourEdits[0], &s.m_byTransR, 1411));
    v.push_back(ValueByte(TransColourEdits[1], &s.m_byTransG, 1413));
    v.push_back(ValueByte(TransColourEdits[2], &s.m_byTransB, 1415));
    // Buttons come last. The page finds their rows again by number through SysMusicRowOfPlay,
    // SysSoundRowOfBrowse and SysSoundRowOfPlay.
    for (int i = 0; i < SYS_MUSIC_ROWS; i++) v.push_back(Button(SysMusicRows[i].nPlay));
    for (int i = 0; i < SYS_SOUND_ROWS; i++) {
        v.push_back(Button(SysSoundRows[i].nBrowse));
        v.push_back(Button(SysSoundRows[i].nPlay));
    }
}

// Row i binds to entry i of vMenu, so vMenu needs at least nRows entries. SysTabBinds pads the
// lists before calling here.
void MenuBinds(std::vector<sSysBind>& v, std::vector<cEdSysText>& vMenu, const sMenuRow* pRows, int nRows, int nLimit)
{
    for (int i = 0; i < nRows; i++) {
        v.push_back(Check(pRows[i].nCheck, &vMenu[(size_t)i].m_bShown));
        v.push_back(Text(pRows[i].nEdit, &vMenu[(size_t)i].m_strText, nLimit, 1));
    }
}

// Entry i of vKinds gets edit pEdits[i], each limited to 15 characters counted as characters.
void KindBinds(std::vector<sSysBind>& v, std::vector<std::string>& vKinds, const WORD* pEdits, int nCount)
{
    for (int i = 0; i < nCount; i++) v.push_back(Text(pEdits[i], &vKinds[(size_t)i], 15, 1));
}

void DisplayMenuBinds(std::vector<sSysBind>& v, cEdSystem& s)
{
    for (int i = 0; i < SYS_STATUS_ITEM_COUNT; i++) {
        const sStatusRow& r = StatusRows[i];
        cEdSysItem& item = s.m_vStatusItem[(size_t)i];
        v.push_back(Check(r.nShow, &item.m_bShow));
        v.push_back(Check(r.nSymbol, &item.m_bSymbol));
        v.push_back(Text(r.nLabel, &item.m_strLabel, 5, 1));
        // A nonzero nMaxDigits makes nDigits a value edit from 1 to nMaxDigits. Zero makes it a
        // check box on m_bShowNumber; row 2, for example, binds control 1369 as a check box.
        if (r.nMaxDigits) v.push_back(Value(r.nDigits, &item.m_nDigits, 1, r.nMaxDigits, r.nSpin));
        else v.push_back(Check(r.nDigits, &item.m_bShowNumber));
    }
    // Only status items 2 and 3 have thresholds, from 0 to 999999. The unit combo stores its
    // position into m_bWarnPercent, and ThresholdUnitLabels offers two positions before its empty
    // terminator.
    v.push_back(Value(1392, &s.m_vStatusItem[2].m_nWarnValue, 0, 999999, 1327));
    v.push_back(Combo(1463, &s.m_vStatusItem[2].m_bWarnPercent, ThresholdUnitLabels));
    v.push_back(Value(1393, &s.m_vStatusItem[3].m_nWarnValue, 0, 999999, 1328));
    v.push_back(Combo(1464, &s.m_vStatusItem[3].m_bWarnPercent, ThresholdUnitLabels));
    // Title and map menu texts are limited to 10 characters, option menu texts to 19.
    MenuBinds(v, s.m_vTitleMenu, TitleMenuRows, SYS_TITLE_MENU_COUNT, 10);
    MenuBinds(v, s.m_vMapMenu, MapMenuRows, SYS_MAP_MENU_COUNT, 10);
    MenuBinds(v, s.m_vOptionMenu, OptionMenuRows, SYS_OPTION_MENU_COUNT, 19);
    KindBinds(v, s.m_vRankingKind, RankingKindEdits, SYS_RANKING_KIND_COUNT);
    KindBinds(v, s.m_vReplaySaveKind, ReplaySaveKindEdits, SYS_REPLAY_SAVE_KIND_COUNT);
    KindBinds(v, s.m_vReplayOrderKind, ReplayOrderKindEdits, SYS_REPLAY_ORDER_KIND_COUNT);
    v.push_back(Check(1366, &s.m_bTitlePicture));
    v.push_back(Check(IDC_SYS_SHOW_HELP, &s.m_bShowHelp));
    // The page handles this button's click itself; the button is enabled only while
    // IDC_SYS_SHOW_HELP is checked.
    v.push_back(Button(IDC_SYS_EDIT_HELP));
}

void TermBinds(std::vector<sSysBind>& v, cEdSystem& s)
{
    for (int i = 0; i < SYS_WORD_COUNT; i++)
        v.push_back(Text((WORD)(TERM_FIRST_EDIT + i), &s.m_vText[(size_t)i], TermLimits[i], 1));
}

void IniBinds(std::vector<sSysBind>& v, cEdSystem& s)
{
    // A row's value edit is bound as a number (m_nDefault, 0 to 99) or as text (m_strDefault, up
    // to PATH_BYTES bytes) according to its m_nValueKind. The kind is read when the binds are
    // built, so a change of kind needs a fresh bind list.
    for (int i = 0; i < SYS_INI_OPTION_COUNT; i++)
        if (s.m_vIniOption[(size_t)i].m_nValueKind == INI_NUMBER)
            v.push_back(Value(IniRows[i].nValue, &s.m_vIniOption[(size_t)i].m_nDefault, 0, 99, IniRows[i].nSpin));
    for (int i = 0; i < SYS_INI_OPTION_COUNT; i++)
        v.push_back(Text(IniRows[i].nKey, &s.m_vIniOption[(size_t)i].m_strKey, INI_KEY_BYTES, 0));
    for (int i = 0; i < SYS_INI_OPTION_COUNT; i++)
        if (s.m_vIniOption[(size_t)i].m_nValueKind == INI_TEXT)
            v.push_back(Text(IniRows[i].nValue, &s.m_vIniOption[(size_t)i].m_strDefault, PATH_BYTES, 0));
    v.push_back(Combo(1466, &s.m_nFullBppD3D, D3DBppLabels));
    v.push_back(Combo(1467, &s.m_nFullBppDD, DDBppLabels));
    v.push_back(Check(1497, &s.m_bFreeStageToTitle));
}

void CompatBinds(std::vector<sSysBind>& v, cEdSystem& s, int nTab)
{
    // Rows of other tabs are skipped, and s.*r.pField yields the address of that member in this
    // record.
    for (const sCompatRow& r : CompatRows)
        if (r.nTab == nTab) v.push_back(Check(r.nId, &(s.*r.pField)));
}

// Turns any nonzero bEnable into 1 and never asks for a clear.
void Enable(std::vector<sSysEnable>& v, WORD nId, int bEnable) { v.push_back(sSysEnable{nId, bEnable ? 1 : 0, 0}); }
}  // namespace

std::vector<sSysBind> SysTabBinds(int nTab, cEdSystem& sys, const std::vector<std::string>* pvMusicLabels)
{
    // Rows are bound by index: a list the file kept short is first given its defaults.
    sys.PadLists();
    std::vector<sSysBind> v;
    switch (nTab) {
    case SYSTAB_GENERAL: GeneralBinds(v, sys); break;
    case SYSTAB_PLAYMODE: PlayModeBinds(v, sys); break;
    case SYSTAB_STOCKSOUND: StockSoundBinds(v, sys, pvMusicLabels); break;
    case SYSTAB_DISPLAYMENU: DisplayMenuBinds(v, sys); break;
    case SYSTAB_TERM: TermBinds(v, sys); break;
    case SYSTAB_INI: IniBinds(v, sys); break;
    // A tab outside the enum gets an empty list.
    default:
        if (nTab >= SYSTAB_COMPAT1 && nTab <= SYSTAB_COMPAT4) CompatBinds(v, sys, nTab);
        break;
    }
    return v;
}

const sSysBind* FindSysBind(const std::vector<sSysBind>& vBinds, WORD nId)
{
    // A linear search that returns the first match. The pointer refers into vBinds and stays valid
    // only while that vector is unchanged.
    for (const sSysBind& b : vBinds)
        if (b.nId == nId) return &b;
    return nullptr;
}

namespace {
// The index of the row whose member is nId, or -1.
template <class R, size_t N>
int RowOf(const R (&aRows)[N], WORD R::*pMember, WORD nId)
{
    // pMember picks the column searched, so one table answers both browse and play lookups. For
    // example, SysSoundRowOfPlay(1360) is 1, while SysSoundRowOfBrowse(1360) is -1.
    for (size_t i = 0; i < N; i++)
        if (aRows[i].*pMember == nId) return (int)i;
    return -1;
}
}  // namespace

int SysSoundRowOfBrowse(WORD nId) { return RowOf(SysSoundRows, &sSysSoundRow::nBrowse, nId); }
int SysSoundRowOfPlay(WORD nId) { return RowOf(SysSoundRows, &sSysSoundRow::nPlay, nId); }
int SysMusicRowOfPlay(WORD nId) { return RowOf(SysMusicRows, &sSysMusicRow::nPlay, nId); }

void MakeSysMusicLabels(std::vector<std::string>& vLabels) { FillDataCombo(vLabels, g_Database.m_vBgm, "なし", 0, 3, 0); }

// Position 0 and negative positions, such as -1 for no selection, give 0, and so does a position
// at or past nMusicCount. With 5 music entries, position 3 plays 3 and position 5 plays 0.
int SysMusicToPlay(int nPos, int nMusicCount) { return nPos > 0 && nPos < nMusicCount ? nPos : 0; }

std::vector<sSysEnable> SysTabEnables(int nTab, const SysCtrlState& st)
{
    // Tabs without a case (terms, ini and the compatibility tabs) get an empty list, so nothing
    // there is enabled, disabled or cleared by rule.
    std::vector<sSysEnable> v;
    switch (nTab) {
    case SYSTAB_GENERAL:
        // By GeneralBinds' numbers: the one-up score follows the clear one-up check, the replay
        // key check and the file-name combo follow the replay save check, and the effect speed
        // follows the invincible effect check.
        Enable(v, 1327, st(1357));
        Enable(v, 1358, st(1356));
        Enable(v, 1456, st(1356));
        Enable(v, 1329, st(1361));
        break;
    case SYSTAB_PLAYMODE: {
        // A mode's lives edit is disabled while its infinite box is checked.
        for (const sModeRow& r : ModeRows) Enable(v, r.nLives, !st(r.nInfinite));
        // Without shared lives there are no lives to show on the map or to go back with.
        const int bShared = st(SHARE_LIVES) != 0;
        // With shared lives off, both dependents are disabled and cleared; with it on, they are
        // enabled and keep their state.
        for (WORD nId : SharedLivesDependents) v.push_back(sSysEnable{nId, bShared, !bShared});
        for (const sModeRow& r : ModeRows)
            for (WORD nId : r.anCriteria) Enable(v, nId, st(r.nRanking));
        break;
    }
    case SYSTAB_STOCKSOUND:
        // Only combo position 1 enables the colour edits; any other position, including none,
        // disables them.
        for (WORD nId : TransColourEdits) Enable(v, nId, st(BMP_FORMAT_COMBO) == 1);
        for (const sSysStockRow& r : SysStockRows) Enable(v, r.nReset, st(r.nStock));
        break;
    case SYSTAB_DISPLAYMENU:
        for (const sStatusRow& r : StatusRows) {
            // Symbol needs show, and label needs show without symbol. A digit value edit needs
            // show, while a digit check box (nMaxDigits 0) gets no rule. For row 0, label 1002 is
            // disabled whenever 1359 is checked.
            const int bShow = st(r.nShow) != 0;
            Enable(v, r.nSymbol, bShow);
            Enable(v, r.nLabel, bShow && !st(r.nSymbol));
            if (r.nMaxDigits) Enable(v, r.nDigits, bShow);
        }
        for (const sMenuRow& r : TitleMenuRows) Enable(v, r.nEdit, st(r.nCheck));
        for (const sMenuRow& r : MapMenuRows) Enable(v, r.nEdit, st(r.nCheck));
        for (const sMenuRow& r : OptionMenuRows) Enable(v, r.nEdit, st(r.nCheck));
        // RANKING_MENU_CHECK is also the shown box of option menu row 4, so the kind edits follow
        // that menu entry.
        for (WORD nId : RankingKindEdits) Enable(v, nId, st(RANKING_MENU_CHECK));
        Enable(v, IDC_SYS_EDIT_HELP, st(IDC_SYS_SHOW_HELP));
        break;
    }
    return v;
}

const char* SysSampleFontFace(int nPos)
{
    // FontNameLabels ends with an empty string, hence the -1. A position equal to the count would
    // pick that terminator, so it falls to DEFAULT_FONT's face, as -1 does.
    const int nCount = (int)(sizeof(FontNameLabels) / sizeof(FontNameLabels[0])) - 1;
    return (nPos >= 0 && nPos < nCount ? FontNameLabels[nPos] : FontNameLabels[DEFAULT_FONT]).c_str();
}

// The system settings pages' binding tables and enable rules, without a window: which field of
// the System record each control number stores into, with its limits, and which controls the
// states of the others enable.
#include "editor/world/SystemSettingRules.h"
#include "model/system/SystemLabels.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// Each test gets a record reset by SetUp, and Binds builds the tab's table over that record and
// this fixture's music list, so every field pointer the tests check is an address inside this sys
// object and not a value.
struct cSysFixture : ::testing::Test {
    cEdSystem sys;
    void SetUp() override { sys.SetDefault(); }
    // Each call builds the table again from the current record; a later test calls it just for its
    // effect on short lists.
    std::vector<sSysBind> Binds(int nTab) { return SysTabBinds(nTab, sys, &m_vMusic); }
    std::vector<std::string> m_vMusic{"なし"};
};

// The bind of nId on the tab, failing the test when it is missing.
const sSysBind& Get(const std::vector<sSysBind>& v, WORD nId)
{
    // A zeroed bind handed back when the lookup fails, so the caller reads zeros instead of
    // dereferencing null; the EXPECT_TRUE has already recorded the failure.
    static const sSysBind s_none = {};
    const sSysBind* p = FindSysBind(v, nId);
    EXPECT_TRUE(p) << "control " << nId;
    return p ? *p : s_none;
}

// Checks that the bind is a text bind aimed at that exact string, with the given length limit and
// count flag (1 for titles and menu texts, 0 for file names and ini keys).
void ExpectText(const std::vector<sSysBind>& v, WORD nId, const std::string* pField, int nLimit, int bCount)
{
    const sSysBind& b = Get(v, nId);
    EXPECT_EQ(SYSBIND_TEXT, b.nKind) << nId;
    EXPECT_EQ((const void*)pField, b.pField) << nId;
    EXPECT_EQ(nLimit, b.nLimit) << nId;
    EXPECT_EQ(bCount, b.bCount) << nId;
}

// Accepts either value kind so the same helper serves int fields and byte fields such as
// m_byTransR; nSpin is the id of the spin control paired with the edit.
void ExpectValue(const std::vector<sSysBind>& v, WORD nId, const void* pField, int nMin, int nMax, WORD nSpin)
{
    const sSysBind& b = Get(v, nId);
    EXPECT_TRUE(b.nKind == SYSBIND_VALUE || b.nKind == SYSBIND_VALUE_BYTE) << nId;
    EXPECT_EQ(pField, b.pField) << nId;
    EXPECT_EQ(nMin, b.nMin) << nId;
    EXPECT_EQ(nMax, b.nMax) << nId;
    EXPECT_EQ(nSpin, b.nSpinId) << nId;
}

// Checks only the target address, for check boxes, combos and other binds whose kind is not
// asserted.
void ExpectField(const std::vector<sSysBind>& v, WORD nId, const void* pField)
{
    EXPECT_EQ(pField, Get(v, nId).pField) << "control " << nId;
}

// No control number is bound twice on one page.
void ExpectUnique(const std::vector<sSysBind>& v)
{
    // insert's second is false when the id was already seen, so each repeat fails once and names
    // its id.
    std::set<WORD> seen;
    for (const sSysBind& b : v) EXPECT_TRUE(seen.insert(b.nId).second) << "control " << b.nId << " twice";
}
}  // namespace

TEST_F(cSysFixture, EveryTabBindsEachControlOnce)
{
    // SCOPED_TRACE adds the tab index to any failure, since ExpectUnique itself knows only control
    // ids.
    for (int t = 0; t < SYSTAB_COUNT; t++) {
        SCOPED_TRACE(t);
        ExpectUnique(Binds(t));
    }
}

TEST_F(cSysFixture, GeneralTabBindsTitleFontAndTheClampedNumbers)
{
    auto v = Binds(SYSTAB_GENERAL);
    ExpectText(v, 1317, &sys.m_strTitle, 30, 1);
    ExpectValue(v, 1327, &sys.m_nOneUpScore, 1, 999999, 1328);
    ExpectValue(v, 1329, &sys.m_nEffectSpeed, 1, 32, 1330);
    EXPECT_EQ(FontNameLabels, Get(v, 1454).pLabels);
    ExpectField(v, 1454, &sys.m_nFont);
    ExpectField(v, 1456, &sys.m_nReplayNameForm);
    ExpectField(v, 1455, &sys.m_nCharaDrawType);
    // Each pair ties a check box id to the int field it stores into; the loop below checks only
    // the addresses.
    const std::pair<WORD, int*> checks[] = {
        {1320, &sys.m_bSpacePause},     {1318, &sys.m_bPauseHide},        {1319, &sys.m_bSymbolText},
        {1350, &sys.m_bTextShadow},     {1349, &sys.m_bEvenPitch},        {1360, &sys.m_bOpDeathEffect},
        {1357, &sys.m_bClearOneUp},     {1344, &sys.m_bTestFlowAlways},   {1356, &sys.m_bReplaySave},
        {1358, &sys.m_bReplayKeySave},  {1359, &sys.m_bOldFileDialog},    {1361, &sys.m_bInvincibleEffect},
        {1362, &sys.m_bColorAnime},
    };
    for (auto& c : checks) ExpectField(v, c.first, c.second);
}

TEST_F(cSysFixture, PlayModeTabBindsTheFirstThreeModesOnly)
{
    auto v = Binds(SYSTAB_PLAYMODE);
    // Index m is the play mode, and each array holds that mode's controls. Ids are looked up per
    // tab, so 1327 here is mode 0's infinite-lives box, not the score edit of tab "1".
    const WORD lives[3] = {1321, 1330, 1337}, spins[3] = {1322, 1331, 1338}, inf[3] = {1327, 1328, 1344};
    const WORD on[3] = {1325, 1335, 1342};
    const WORD crit[3][5] = {{1326, 1323, 1324, 1350, 1351}, {1332, 1333, 1334, 1352, 1353}, {1339, 1340, 1341, 1354, 1355}};
    for (int m = 0; m < 3; m++) {
        ExpectValue(v, lives[m], &sys.m_vLives[(size_t)m], 1, 99, spins[m]);
        ExpectField(v, inf[m], &sys.m_vLivesInfinite[(size_t)m]);
        ExpectField(v, on[m], &sys.m_vRanking[(size_t)m].m_bOn);
        // The five criterion boxes of mode m map in order to m_bbColumn[0..4].
        for (int k = 0; k < 5; k++) ExpectField(v, crit[m][k], &sys.m_vRanking[(size_t)m].m_bbColumn[(size_t)k]);
    }
    ExpectValue(v, 1336, &sys.m_nWorldCount, 1, 99, 1343);
    // The fourth entry of every per-mode list is nobody's.
    for (const sSysBind& b : v) {
        EXPECT_NE((void*)&sys.m_vLives[3], b.pField);
        EXPECT_NE((void*)&sys.m_vLivesInfinite[3], b.pField);
        EXPECT_NE((void*)&sys.m_vRanking[3].m_bOn, b.pField);
    }
}

TEST_F(cSysFixture, TwentyFiveStockRowsWithTheirResets)
{
    auto v = Binds(SYSTAB_STOCKSOUND);
    for (int i = 0; i < 25; i++) {
        // Ids are not contiguous. Rows 0 to 21 take 1327 to 1348, then row 22 is 1408, row 23 is
        // 1416 and row 24 is 1417. The reset boxes run straight from 1457 to 1481.
        const WORD nStock = (WORD)(i < 22 ? 1327 + i : i == 22 ? 1408 : i == 23 ? 1416 : 1417);
        ExpectField(v, nStock, &sys.m_bbStock[(size_t)i]);
        EXPECT_EQ(SYSBIND_CHECK_BYTE, Get(v, nStock).nKind);
        ExpectField(v, (WORD)(1457 + i), &sys.m_bbStockReset[(size_t)i]);
    }
}

TEST_F(cSysFixture, SeventeenSoundRowsWithTheirButtons)
{
    auto v = Binds(SYSTAB_STOCKSOUND);
    for (int i = 0; i < 17; i++) {
        // Row i's edit is 1355+3i, its browse button is the next id and its play button the one
        // after. For example, row 15 uses 1400, 1401 and 1402, and row 16 jumps to 1405, 1406 and
        // 1407.
        const WORD nEdit = (WORD)(i < 16 ? 1355 + 3 * i : 1405);
        ExpectText(v, nEdit, &sys.m_vSoundFile[(size_t)i], 260, 0);
        EXPECT_EQ(i, SysSoundRowOfBrowse((WORD)(nEdit + 1)));
        EXPECT_EQ(i, SysSoundRowOfPlay((WORD)(nEdit + 2)));
        EXPECT_EQ(SYSBIND_BUTTON, Get(v, (WORD)(nEdit + 1)).nKind);
        EXPECT_EQ(SYSBIND_BUTTON, Get(v, (WORD)(nEdit + 2)).nKind);
    }
    // 1403 is music row 3's play button, so the sound-row lookup answers -1 for it: the two
    // lookups do not share ids.
    EXPECT_EQ(-1, SysSoundRowOfPlay(1403));
}

TEST_F(cSysFixture, SixMusicRowsComboPlayAndLoop)
{
    auto v = Binds(SYSTAB_STOCKSOUND);
    const WORD combo[6] = {1349, 1352, 1354, 1404, 1418, 1420}, play[6] = {1350, 1351, 1353, 1403, 1419, 1421};
    const WORD loop[6] = {1453, 1454, 1455, 1456, 1482, 1483};
    for (int i = 0; i < 6; i++) {
        ExpectField(v, combo[i], &sys.m_vBgmNo[(size_t)i]);
        // The combo's label list is the same vector Binds was given, not a copy, so the address
        // matches.
        EXPECT_EQ(&m_vMusic, Get(v, combo[i]).pvLabels);
        EXPECT_EQ(i, SysMusicRowOfPlay(play[i]));
        ExpectField(v, loop[i], &sys.m_bbBgmLoop[(size_t)i]);
    }
    ExpectField(v, 1409, &sys.m_nBitmapColors);
    // Each colour component is bound with the range 0 to 255 and has its own spin.
    ExpectValue(v, 1410, &sys.m_byTransR, 0, 255, 1411);
    ExpectValue(v, 1412, &sys.m_byTransG, 0, 255, 1413);
    ExpectValue(v, 1414, &sys.m_byTransB, 0, 255, 1415);
}

TEST_F(cSysFixture, StatusAndMenuTextsWithTheirLimits)
{
    auto v = Binds(SYSTAB_DISPLAYMENU);
    const WORD labels[5] = {1002, 1003, 1004, 1005, 1006};
    for (int i = 0; i < 5; i++) ExpectText(v, labels[i], &sys.m_vStatusItem[(size_t)i].m_strLabel, 5, 1);
    // The digit limits differ per item: items 0 and 1 allow 1 to 9, item 4 only 1 to 2.
    ExpectValue(v, 1360, &sys.m_vStatusItem[0].m_nDigits, 1, 9, 1373);
    ExpectValue(v, 1363, &sys.m_vStatusItem[1].m_nDigits, 1, 9, 1323);
    ExpectValue(v, 1372, &sys.m_vStatusItem[4].m_nDigits, 1, 2, 1326);
    ExpectField(v, 1369, &sys.m_vStatusItem[2].m_bShowNumber);
    ExpectField(v, 1391, &sys.m_vStatusItem[3].m_bShowNumber);
    ExpectValue(v, 1392, &sys.m_vStatusItem[2].m_nWarnValue, 0, 999999, 1327);
    ExpectValue(v, 1393, &sys.m_vStatusItem[3].m_nWarnValue, 0, 999999, 1328);
    ExpectField(v, 1463, &sys.m_vStatusItem[2].m_bWarnPercent);
    ExpectField(v, 1464, &sys.m_vStatusItem[3].m_bWarnPercent);
    const WORD title[7] = {1007, 1008, 1009, 1010, 1011, 1012, 1016};
    for (int i = 0; i < 7; i++) ExpectText(v, title[i], &sys.m_vTitleMenu[(size_t)i].m_strText, 10, 1);
    ExpectField(v, 1383, &sys.m_vTitleMenu[6].m_bShown);
    const WORD map[4] = {1013, 1014, 1015, 1023};
    for (int i = 0; i < 4; i++) ExpectText(v, map[i], &sys.m_vMapMenu[(size_t)i].m_strText, 10, 1);
    const WORD opt[10] = {1017, 1018, 1019, 1020, 1021, 1022, 1031, 1032, 1036, 1037};
    for (int i = 0; i < 10; i++) ExpectText(v, opt[i], &sys.m_vOptionMenu[(size_t)i].m_strText, 19, 1);
    ExpectField(v, 1388, &sys.m_vOptionMenu[4].m_bShown);
    for (int i = 0; i < 4; i++) ExpectText(v, (WORD)(1024 + i), &sys.m_vRankingKind[(size_t)i], 15, 1);
    for (int i = 0; i < 3; i++) ExpectText(v, (WORD)(1028 + i), &sys.m_vReplaySaveKind[(size_t)i], 15, 1);
    for (int i = 0; i < 3; i++) ExpectText(v, (WORD)(1033 + i), &sys.m_vReplayOrderKind[(size_t)i], 15, 1);
    ExpectField(v, 1366, &sys.m_bTitlePicture);
    ExpectField(v, 1396, &sys.m_bShowHelp);
    // 1507 is a button with no field, so only its kind is checked.
    EXPECT_EQ(SYSBIND_BUTTON, Get(v, 1507).nKind);
}

TEST_F(cSysFixture, ThirtyNineTermsWithTheirLimits)
{
    auto v = Binds(SYSTAB_TERM);
    // limits[i] belongs to term i, control 1375+i. For example, term 16 (control 1391) allows 30
    // and term 4 (control 1379) allows 12.
    const int limits[39] = {8,  8,  8,  8,  12, 8,  8,  8,  8,  8,  16, 16, 16, 16, 16, 16, 30, 16, 16, 16,
                            16, 16, 16, 16, 16, 16, 16, 16, 20, 20, 20, 20, 20, 20, 20, 12, 12, 12, 12};
    // The size check shows that this tab binds the 39 terms and nothing else.
    ASSERT_EQ(39u, v.size());
    for (int i = 0; i < 39; i++) ExpectText(v, (WORD)(1375 + i), &sys.m_vText[(size_t)i], limits[i], 1);
}

TEST_F(cSysFixture, ElevenIniEntriesKeysAndDefaults)
{
    auto v = Binds(SYSTAB_INI);
    const WORD key[11] = {1418, 1419, 1420, 1421, 1422, 1432, 1435, 1438, 1441, 1444, 1447};
    const WORD val[11] = {1423, 1426, 1428, 1430, 1425, 1433, 1436, 1439, 1442, 1445, 1448};
    // Entry 8 has spin 0 because its default is a text (m_strDefault, 260 bytes) and not a number,
    // so the branch below never passes spin[8].
    const WORD spin[11] = {1424, 1427, 1429, 1431, 1434, 1437, 1440, 1443, 0, 1446, 1449};
    for (int i = 0; i < 11; i++) {
        const cEdIniOption& o = sys.m_vIniOption[(size_t)i];
        ExpectText(v, key[i], &o.m_strKey, 64, 0);
        if (i == 8) ExpectText(v, val[i], &o.m_strDefault, 260, 0);
        else ExpectValue(v, val[i], &o.m_nDefault, 0, 99, spin[i]);
    }
    ExpectField(v, 1466, &sys.m_nFullBppD3D);
    ExpectField(v, 1467, &sys.m_nFullBppDD);
    ExpectField(v, 1497, &sys.m_bFreeStageToTitle);
}

TEST_F(cSysFixture, FortyEightSwitchesInTheRecordsOrder)
{
    std::vector<const char*> fields;
    // The counts sum to 48 across the four tabs, read in tab order from SYSTAB_COMPAT1, and the
    // loop relies on those four constants being consecutive.
    const int counts[4] = {17, 15, 15, 1};
    for (int t = SYSTAB_COMPAT1; t <= SYSTAB_COMPAT4; t++) {
        auto v = Binds(t);
        EXPECT_EQ((size_t)counts[t - SYSTAB_COMPAT1], v.size());
        for (const sSysBind& b : v) {
            EXPECT_EQ(SYSBIND_CHECK, b.nKind);
            // Addresses are kept as char pointers so they can be ordered byte-wise below.
            fields.push_back((const char*)b.pField);
        }
    }
    ASSERT_EQ(48u, fields.size());
    // Each a field of its own, in the order the record keeps (and stores) them.
    for (size_t i = 1; i < fields.size(); i++) EXPECT_LT(fields[i - 1], fields[i]) << "flag " << i + 1;
    EXPECT_EQ((const char*)&sys.m_bCompat212ScrollRush, fields[0]);
    EXPECT_EQ((const char*)&sys.m_bCompat260FlyGiantPos, fields[1]);
    EXPECT_EQ((const char*)&sys.m_bCompat523FlowCheck, fields[2]);
    EXPECT_EQ((const char*)&sys.m_bCompat696PreStageFlow, fields[8]);  // the unused flag before it is skipped
    EXPECT_EQ((const char*)&sys.m_bCompat912WarpTarget, fields[47]);
    // m_bFlag696 is bound on none of the four tabs.
    for (const char* p : fields) EXPECT_NE((const char*)&sys.m_bFlag696, p);
    // One number, two switches: item 1495 is flag 28 on tab "8" and flag 33 on tab "9".
    ExpectField(Binds(SYSTAB_COMPAT2), 1495, &sys.m_bCompat818Lives);
    // The same id resolves to different fields because each tab's table is searched on its own.
    ExpectField(Binds(SYSTAB_COMPAT3), 1495, &sys.m_bCompat836SummonBlocked);
    ExpectField(Binds(SYSTAB_COMPAT4), 1501, &sys.m_bCompat912WarpTarget);
}

TEST_F(cSysFixture, ShortListsArePaddedBeforeTheyAreBound)
{
    // The lists are shortened first, so the checks below can show that building a tab's table pads
    // them: the terms back to 39, with SysDefaultWords filling the new entries, and the criteria
    // back to 5.
    sys.m_vText.resize(3);
    sys.m_vRanking[1].m_bbColumn.clear();
    auto v = Binds(SYSTAB_TERM);
    ASSERT_EQ(39u, sys.m_vText.size());
    EXPECT_EQ(SysDefaultWords[38], sys.m_vText[38]);
    // The table is thrown away; the call is made only for its padding of m_vRanking.
    Binds(SYSTAB_PLAYMODE);
    EXPECT_EQ(5u, sys.m_vRanking[1].m_bbColumn.size());
}

// --- enable rules ---------------------------------------------------------------------------------

namespace {
// states sets the state of each control named, and want pairs each id with the expected {enabled,
// cleared} result of the rules.
struct sEnableCase {
    const char* pszName;
    int nTab;
    std::map<WORD, int> states;          // controls not named show 0
    std::map<WORD, std::pair<int, int>> want;  // id → {enabled, cleared}
};

// Gives SysTabEnables a lookup that reports 0 for any control not in states, and gathers the rules
// into a map by id, so a later rule for an id replaces an earlier one.
std::map<WORD, std::pair<int, int>> EnablesOf(int nTab, const std::map<WORD, int>& states)
{
    auto fn = [&](WORD nId) {
        auto it = states.find(nId);
        return it == states.end() ? 0 : it->second;
    };
    std::map<WORD, std::pair<int, int>> out;
    for (const sSysEnable& e : SysTabEnables(nTab, fn)) out[e.nId] = {e.bEnable, e.bClear};
    return out;
}
}  // namespace

TEST(SysEnableRules, EachPagesDependentControls)
{
    // The first case is traced like this: only 1356 is on, so 1357 is off and 1327 is disabled,
    // 1358 and 1456 are enabled, and 1361 off leaves 1329 disabled. A pair such as {0, 1} means
    // disabled and cleared.
    const sEnableCase cases[] = {
        {"1: extra life off, replays on, effect off", SYSTAB_GENERAL, {{1356, 1}},
         {{1327, {0, 0}}, {1358, {1, 0}}, {1456, {1, 0}}, {1329, {0, 0}}}},
        {"1: extra life on, replays off, effect on", SYSTAB_GENERAL, {{1357, 1}, {1361, 1}},
         {{1327, {1, 0}}, {1358, {0, 0}}, {1456, {0, 0}}, {1329, {1, 0}}}},
        {"2: infinite challenge lives, shared lives off", SYSTAB_PLAYMODE, {{1328, 1}, {1325, 1}},
         {{1321, {1, 0}}, {1330, {0, 0}}, {1337, {1, 0}}, {1356, {0, 1}}, {1358, {0, 1}}, {1326, {1, 0}},
          {1351, {1, 0}}, {1332, {0, 0}}, {1353, {0, 0}}, {1339, {0, 0}}, {1355, {0, 0}}}},
        {"2: shared lives on, free ranking on", SYSTAB_PLAYMODE, {{1320, 1}, {1342, 1}, {1327, 1}, {1344, 1}},
         {{1321, {0, 0}}, {1337, {0, 0}}, {1356, {1, 0}}, {1358, {1, 0}}, {1339, {1, 0}}, {1355, {1, 0}},
          {1326, {0, 0}}}},
        {"3: 256 colours, first stock on", SYSTAB_STOCKSOUND, {{1327, 1}},
         {{1410, {0, 0}}, {1412, {0, 0}}, {1414, {0, 0}}, {1457, {1, 0}}, {1458, {0, 0}}, {1481, {0, 0}}}},
        {"3: 24-bit, last stock on", SYSTAB_STOCKSOUND, {{1409, 1}, {1417, 1}},
         {{1410, {1, 0}}, {1412, {1, 0}}, {1414, {1, 0}}, {1457, {0, 0}}, {1481, {1, 0}}}},
        {"4: score shown with symbol, ranking menu on, description off", SYSTAB_DISPLAYMENU,
         {{1361, 1}, {1362, 1}, {1388, 1}, {1374, 1}},
         {{1362, {1, 0}}, {1003, {0, 0}}, {1363, {1, 0}}, {1359, {0, 0}}, {1002, {0, 0}}, {1360, {0, 0}},
          {1007, {1, 0}}, {1008, {0, 0}}, {1024, {1, 0}}, {1027, {1, 0}}, {1507, {0, 0}}}},
        {"4: lives shown without symbol, description on", SYSTAB_DISPLAYMENU, {{1370, 1}, {1396, 1}, {1398, 1}},
         {{1371, {1, 0}}, {1006, {1, 0}}, {1372, {1, 0}}, {1024, {0, 0}}, {1037, {1, 0}}, {1507, {1, 0}}}},
    };
    for (const sEnableCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        auto got = EnablesOf(c.nTab, c.states);
        for (auto& w : c.want) {
            // Only the ids listed in want are checked; any other rule the tab produces is ignored,
            // and a listed id with no rule stops the case.
            ASSERT_TRUE(got.count(w.first)) << w.first;
            EXPECT_EQ(w.second, got[w.first]) << "control " << w.first;
        }
    }
    // The pages without dependent controls.
    for (int t : {SYSTAB_TERM, SYSTAB_INI, SYSTAB_COMPAT1, SYSTAB_COMPAT4}) EXPECT_TRUE(EnablesOf(t, {}).empty()) << t;
}

TEST(SysSampleAndMusic, FontFaceAndMusicToPlay)
{
    EXPECT_STREQ("System", SysSampleFontFace(0));
    EXPECT_STREQ("ＭＳ Ｐゴシック", SysSampleFontFace(60));
    EXPECT_STREQ("Sydnie", SysSampleFontFace(121));
    // A font number outside the list draws the sample in the default face.
    for (int n : {-1, 122, 1000}) EXPECT_STREQ("ＭＳ Ｐゴシック", SysSampleFontFace(n)) << n;
    // Each row is {music number, list size, result}. A number plays only when 0 < n < size, so
    // (4,5) gives 4 while (5,5), (1,1), (0,5) and (-1,5) give 0.
    const int cases[][3] = {{-1, 5, 0}, {0, 5, 0}, {1, 5, 1}, {4, 5, 4}, {5, 5, 0}, {1, 1, 0}};
    for (auto& c : cases) EXPECT_EQ(c[2], SysMusicToPlay(c[0], c[1])) << c[0] << "/" << c[1];
}

TEST(SysTabs, TheSixThatApplyAndTheirDialogs)
{
    // dlg[t] is the dialog resource number of tab index t.
    const WORD dlg[10] = {248, 277, 249, 250, 251, 272, 278, 282, 284, 286};
    for (int t = 0; t < SYSTAB_COUNT; t++) {
        EXPECT_EQ(dlg[t], SysTabDialogs[t]);
        // Only tab indexes 0, 1 and 6 to 9 handle Apply; for example t=3 must answer false.
        EXPECT_EQ(t <= 1 || t >= 6, SysTabHandlesApply(t)) << t;
    }
}

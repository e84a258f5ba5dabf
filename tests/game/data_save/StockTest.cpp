// The stock: what a stage end stores and the next stage start applies, item by item.
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/PlayGlobals.h"
#include "common/log/Log.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <gtest/gtest.h>
#include <functional>

namespace {
// A hero at the end of a stage, every carried value different from the defaults.
cEdChara EndOfStageHero()
{
    cEdChara c;
    c.m_sGraphicNo = 0;  // restored as 1
    c.m_cGraphicKind = 4;
    c.m_sGraphicShift = -3;
    c.m_sAnimeSet = 5;
    c.m_cZ = 6;
    c.m_cTransparent = 1;
    c.m_sStartEffect = 99;  // the running effect comes from the arguments instead
    // 1 minus the default always differs from the default, so this value stands out whatever the
    // default direction is.
    c.m_cFixDir = (signed char)(1 - cEdChara().m_cFixDir);
    c.m_cFly = 2;
    c.m_cInvincible = 1;
    c.m_cSize = 3;
    c.m_cScrollSync = 1;
    c.m_cSightType = 4;
    c.m_cSightRange = 12;
    c.m_nHp = 700;
    c.m_nSp = 80;
    c.m_cBodyHitRange = 2;
    c.m_nBodyPower = 45;
    c.m_cBodyImpact = -7;
    c.m_nDefense = 30;
    c.m_cImpactResist = 9;
    c.m_sStopEase = 150;
    c.m_vFlow.resize(2);
    c.m_vFlow[1].m_strMemo = "ジャンプ";
    c.m_nScore = 1234;  // never carried
    return c;
}

void StoreHero(cSaveData& s, int nPlayer = 0)
{
    // The trailing arguments are the values the item cases look for: current HP 321, SP 21, start
    // effect 7 with run 2 and loop 1, time limit 450, lives 6 and BGM 11.
    s.Store(nPlayer, EndOfStageHero(), 321, 21, 7, 2, 1, 450, 6, 11);
}

// A stock item and a check that is true only when that item's stored value reached the next hero,
// the save data or the stage globals.
struct sItemCase {
    int nItem;
    std::function<bool(const cEdChara& c, const cSaveData& s)> fnCarried;
};
}

class Stock : public cSaveTest {
protected:
    // Turns every stock item off before turning on the listed ones, so no flag survives from an
    // earlier case; each index must be below STOCK_ITEM_COUNT.
    void EnableOnly(std::initializer_list<int> items)
    {
        g_System.m_bbStock.assign(STOCK_ITEM_COUNT, 0);
        for (int i : items) g_System.m_bbStock[(size_t)i] = 1;
    }
};

// Each item alone: stored at a stage end, applied to a default hero of the next stage, and
// nothing else comes along.
TEST_F(Stock, EachItemCarriesItsOwnValues)
{
    const cEdChara fresh;
    const sItemCase cases[] = {
        {STOCK_GRAPHIC, [](const cEdChara& c, const cSaveData&) {
             return c.m_sGraphicNo == 1 && c.m_cGraphicKind == 4 && c.m_sGraphicShift == -3;
         }},
        {STOCK_ANIME_SET, [](const cEdChara& c, const cSaveData&) { return c.m_sAnimeSet == 5; }},
        {STOCK_Z, [](const cEdChara& c, const cSaveData&) { return c.m_cZ == 6; }},
        {STOCK_TRANSPARENT, [](const cEdChara& c, const cSaveData&) { return c.m_cTransparent == 1; }},
        {STOCK_EFFECT, [](const cEdChara& c, const cSaveData&) {
             return c.m_sStartEffect == 7 && c.m_cStartEffectRun == 2 && c.m_cStartEffectLoop == 1;
         }},
        {STOCK_FIX_DIR, [](const cEdChara& c, const cSaveData&) { return c.m_cFixDir != cEdChara().m_cFixDir; }},
        {STOCK_FLY, [](const cEdChara& c, const cSaveData&) { return c.m_cFly == 2; }},
        {STOCK_INVINCIBLE, [](const cEdChara& c, const cSaveData&) { return c.m_cInvincible == 1; }},
        {STOCK_SIZE, [](const cEdChara& c, const cSaveData&) { return c.m_cSize == 3; }},
        {STOCK_SCROLL_SYNC, [](const cEdChara& c, const cSaveData&) { return c.m_cScrollSync == 1; }},
        {STOCK_SIGHT, [](const cEdChara& c, const cSaveData&) { return c.m_cSightType == 4 && c.m_cSightRange == 12; }},
        {STOCK_HP, [](const cEdChara&, const cSaveData& s) {
             int hp = -1, sp = -1;
             // GetExtra writes only the values that were carried, so the -1 left in sp shows that
             // SP did not come along with HP.
             s.GetExtra(0, hp, sp);
             return hp == 321 && sp == -1;
         }},
        {STOCK_SP, [](const cEdChara&, const cSaveData& s) {
             int hp = -1, sp = -1;
             s.GetExtra(0, hp, sp);
             return hp == -1 && sp == 21;
         }},
        {STOCK_MAX_HP, [](const cEdChara& c, const cSaveData&) { return c.m_nHp == 700; }},
        {STOCK_MAX_SP, [](const cEdChara& c, const cSaveData&) { return c.m_nSp == 80; }},
        {STOCK_BODY_HIT_RANGE, [](const cEdChara& c, const cSaveData&) { return c.m_cBodyHitRange == 2; }},
        {STOCK_BODY_POWER, [](const cEdChara& c, const cSaveData&) { return c.m_nBodyPower == 45; }},
        {STOCK_BODY_IMPACT, [](const cEdChara& c, const cSaveData&) { return c.m_cBodyImpact == -7; }},
        {STOCK_DEFENSE, [](const cEdChara& c, const cSaveData&) { return c.m_nDefense == 30; }},
        {STOCK_IMPACT_RESIST, [](const cEdChara& c, const cSaveData&) { return c.m_cImpactResist == 9; }},
        {STOCK_STOP_EASE, [](const cEdChara& c, const cSaveData&) { return c.m_sStopEase == 150; }},
        {STOCK_FLOWS, [](const cEdChara& c, const cSaveData&) {
             return c.m_vFlow.size() == 2 && c.m_vFlow[1].m_strMemo == "ジャンプ";
         }},
        {STOCK_TIME, [](const cEdChara&, const cSaveData&) { return g_Stage.m_nTimeLimit == 450; }},
        {STOCK_LIVES, [](const cEdChara&, const cSaveData& s) { return s.m_nLives == 6; }},
        {STOCK_BGM, [](const cEdChara&, const cSaveData&) { return g_Stage.m_nBgm == 11; }},
    };
    // One case per stock item; a new item added without a case stops the test here.
    ASSERT_EQ((size_t)STOCK_ITEM_COUNT, sizeof(cases) / sizeof(cases[0]));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nItem);
        EnableOnly({c.nItem});
        // Apply writes the time limit and BGM into g_Stage, so they are reset each round;
        // otherwise the previous item's 450 or 11 would make the time or BGM check pass in the
        // cross check.
        g_Stage.m_nTimeLimit = 0;
        g_Stage.m_nBgm = 0;
        cSaveData s;
        // Lives start at 2, so the lives check, which wants 6, passes only when lives are carried.
        s.m_nLives = 2;
        StoreHero(s);
        EXPECT_EQ(1, s.m_bStockSaved);
        // Storing marks exactly the enabled item: with only STOCK_Z on, the marks are all 0 except
        // a 1 at STOCK_Z.
        std::vector<int> vMarks(STOCK_ITEM_COUNT, 0);
        vMarks[(size_t)c.nItem] = 1;
        EXPECT_EQ(vMarks, s.m_vStockMark);

        cEdChara next;
        s.Apply(0, next);
        EXPECT_TRUE(c.fnCarried(next, s));
        // Nothing else of the hero came along.
        for (const auto& other : cases) {
            // HP and SP are left out of the cross check, both as the other item and, on the next
            // line, as the item under test.
            if (other.nItem == c.nItem || other.nItem == STOCK_HP || other.nItem == STOCK_SP) continue;
            if (c.nItem == STOCK_HP || c.nItem == STOCK_SP) continue;
            EXPECT_FALSE(other.fnCarried(next, s)) << "item " << other.nItem;
        }
        // The hero's score never comes along, whichever item is enabled.
        EXPECT_EQ(fresh.m_nScore, next.m_nScore);
    }
}

TEST_F(Stock, OnlyMaximumHpIsCarried)
{
    EnableOnly({STOCK_MAX_HP});
    cSaveData s;
    StoreHero(s);
    cEdChara next;
    s.Apply(0, next);
    // Maximum HP lands in the hero's m_nHp field, while GetExtra leaves the current-HP and SP
    // outputs at their sentinels 10 and 20.
    EXPECT_EQ(700, next.m_nHp);
    int hp = 10, sp = 20;
    s.GetExtra(0, hp, sp);
    EXPECT_EQ(10, hp);  // the current HP is not carried
    EXPECT_EQ(20, sp);
}

TEST_F(Stock, AnItemDisabledAfterStoringIsNotApplied)
{
    EnableOnly({STOCK_Z, STOCK_HP});
    cSaveData s;
    StoreHero(s);
    // Apply also checks the project's flags at the time it runs, not only the marks made when
    // storing.
    EnableOnly({STOCK_HP});
    cEdChara next;
    s.Apply(0, next);
    EXPECT_EQ(cEdChara().m_cZ, next.m_cZ);
    EXPECT_EQ(1, s.m_vStockMark[STOCK_Z]);  // still marked
    // Turning the item back on applies the stored 6 without storing again, because the value and
    // its mark were kept.
    EnableOnly({STOCK_Z, STOCK_HP});
    s.Apply(0, next);
    EXPECT_EQ(6, next.m_cZ);
}

TEST_F(Stock, DeathForgetsTheResetItems)
{
    // The project's defaults: everything carried, current HP and SP reset after a death.
    const std::vector<unsigned char> vReset = g_System.m_bbStockReset;
    // Of all items only current HP and SP are flagged to reset after a death.
    for (size_t i = 0; i < vReset.size(); i++) EXPECT_EQ(i == STOCK_HP || i == STOCK_SP ? 1 : 0, vReset[i]) << i;
    EnableOnly({STOCK_HP, STOCK_SP, STOCK_MAX_HP, STOCK_SIZE});
    cSaveData s;
    StoreHero(s);
    // ResetAfterDeath clears the marks of the reset items only, so maximum HP 700 and size 3 still
    // apply while GetExtra leaves hp and sp at -1.
    s.ResetAfterDeath();
    EXPECT_EQ(0, s.m_vStockMark[STOCK_HP]);
    EXPECT_EQ(0, s.m_vStockMark[STOCK_SP]);
    cEdChara next;
    s.Apply(0, next);
    EXPECT_EQ(700, next.m_nHp);
    EXPECT_EQ(3, next.m_cSize);
    int hp = -1, sp = -1;
    s.GetExtra(0, hp, sp);
    EXPECT_EQ(-1, hp);
    EXPECT_EQ(-1, sp);
}

TEST_F(Stock, NothingStoredAppliesNothing)
{
    cSaveData s;
    s.m_nLives = 3;
    cEdChara next;
    next.m_nHp = 55;
    // With nothing stored, Apply and GetExtra leave the hero, the lives and the output values as
    // they were.
    s.Apply(0, next);
    int hp = 1, sp = 2;
    s.GetExtra(0, hp, sp);
    EXPECT_EQ(55, next.m_nHp);
    EXPECT_EQ(3, s.m_nLives);
    EXPECT_EQ(1, hp);
    EXPECT_EQ(2, sp);
}

// A second hero gets its own entry; a hero without an entry gets nothing.
TEST_F(Stock, EachHeroHasItsOwnEntry)
{
    cCloseCounter closes(true);
    EnableOnly({STOCK_MAX_HP, STOCK_HP});
    cSaveData s;
    StoreHero(s, 0);
    cEdChara second = EndOfStageHero();
    second.m_nHp = 900;
    // The second hero carries current HP 5 and zeros for the other trailing values; its maximum HP
    // is 900.
    s.Store(1, second, 5, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(2u, s.m_vStockChara.size());
    // Storing a second hero, and asking below for heroes without entries, must leave g_bFatal at 0
    // and the counter at zero closes.
    EXPECT_EQ(0, g_bFatal);

    cEdChara a, b, c;
    s.Apply(0, a);
    s.Apply(1, b);
    // Hero 2 has no entry, so c keeps the default maximum HP.
    s.Apply(2, c);
    EXPECT_EQ(700, a.m_nHp);
    EXPECT_EQ(900, b.m_nHp);
    EXPECT_EQ(cEdChara().m_nHp, c.m_nHp);
    int hp = -1, sp = -1;
    s.GetExtra(1, hp, sp);
    EXPECT_EQ(5, hp);
    hp = -1;
    // Hero 3 has no entry, so hp keeps its -1.
    s.GetExtra(3, hp, sp);
    EXPECT_EQ(-1, hp);
    EXPECT_EQ(0, g_bFatal);
    EXPECT_EQ(0, closes.Closes());

    // The stock of both heroes survives a save.
    ASSERT_EQ(1, s.SaveToFile("stock.dat"));
    cSaveData back;
    ASSERT_EQ(1, back.LoadFromFile("stock.dat"));
    ASSERT_EQ(2u, back.m_vStockChara.size());
    EXPECT_EQ(900, back.m_vStockChara[1].m_Chara.m_nHp);
}

#include "tools/defaultproject/CommonPalette.h"
#include "model/flow/CmdKinds.h"
#include "model/system/PrjOption.h"
#include "tools/defaultproject/DefaultPictures.h"
#include "tools/defaultproject/StageBuild.h"

namespace {

// Block kinds and actions as the editor lists them.
const int BLOCK_SOLID = 1, BLOCK_DEADLY = 2, ACTION_SPRING = 1;
// The spring throws the hero up by 10.
const int SPRING_POWER = 10;
// The item inherit group of the effect commands ("効果").
const int ITEM_GROUP_EFFECT = 12;

cEdBlock Block(const char* pszName, int nType, int nChip, int nAction = 0, int nActionX = 0)
{
    cEdBlock b;
    b.SetDefault();
    b.m_strName = pszName;
    b.m_sGraphicNo = (short)nChip;
    b.m_cBlockType = (signed char)nType;
    b.m_cAction = (signed char)nAction;
    b.m_nActionX = nActionX;
    return b;
}

// A status operation: left operand kind, its scope or subject and number, the operation and a
// constant right operand.
cEdCmd StatusOp(int nLeftKind, int nA, int nB, int nOp, int nValue)
{
    std::vector<int> v(25, 0);
    v[0] = nLeftKind;
    if (nLeftKind == 0) {
        v[3] = nA;  // subject: 0 the one who takes the item, 5 the system values
        v[4] = nB;
    } else {
        v[1] = nA;  // scope: 1 the stage variables
        v[2] = nB;
    }
    v[6] = nOp;
    v[7] = 0;  // a constant
    v[8] = nValue;
    return ItemCmdOf(FlowCmd::StatusOp, v);
}

// The score item's effect: the system value 3 (the score) grows by nScore.
cEdCmd ScoreCmd(int nScore) { return StatusOp(0, 5, 3, 1, nScore); }

cEdItem Item(const char* pszName, int nGraphic, std::vector<cEdCmd> vCmd)
{
    cEdItem i;
    i.SetDefault();
    i.m_strName = pszName;
    i.m_sGraphicNo = (short)nGraphic;
    i.m_cSize = 1;
    i.m_vCmd = vCmd;
    return i;
}

cEdChara Named(cEdChara c, const char* pszName)
{
    c.m_strName = pszName;
    return c;
}

cEdChara JumperChara()
{
    cEdChara c = EnemyChara(GRAPHIC_SLIME, 3);
    c.m_vFlow = {Flow({Cmd(FlowCmd::Jump, 0, {0, 0, 6, 0, 0}), Cmd(FlowCmd::Wait, 15)})};
    return c;
}

// Hovers at the height it was placed and fires now and then.
cEdChara BatChara()
{
    cEdChara c = EnemyChara(GRAPHIC_BAT, 3);
    c.m_cFly = 2;
    c.m_vFlow = {Flow({Cmd(FlowCmd::Wait, 25), ShotCmd(SHOT_FIREBALL, 2, 40)})};
    return c;
}

// A floating block character that carries the hero to and fro.
cEdChara LiftChara()
{
    cEdChara c;
    c.SetDefault();
    c.m_sGraphicNo = GRAPHIC_LIFT;
    c.m_cSize = 1;
    c.m_nHp = 1;
    c.m_cFaction = FACTION_HERO;
    c.m_cFly = 2;
    c.m_cBlockChara = 1;
    c.m_cInvincible = 2;  // the bat's fireballs pass through it
    c.m_vFlow = {Flow({MoveCmd(FlowCmd::LineMove, 20, 3, 10), MoveCmd(FlowCmd::LineMove, 20, 2, 10)})};
    return c;
}

// A copy of entry n of the common palette's list made to inherit as the editor's placement
// does.
template <class T>
T Placed(int nListType, int n)
{
    cPaletteLists* pPal = PaletteBySource(INHERIT_COMMON);
    T e = VecAt(pPal->template List<T>(), n);
    T::SetInheritParent(e, nListType, g_PrjOption.m_nDefInheritKind[SIT_COMMON_PLACE][nListType], n,
                        g_PrjOption.DefInheritCheck[SIT_COMMON_PLACE][nListType]);
    return e;
}

}  // namespace

void BuildCommonPalette(cEdPalette& plt)
{
    plt.SetDefault();
    plt.m_vBlock = {cEdBlock(),
                    Block("地面", BLOCK_SOLID, CHIP_GROUND),
                    Block("レンガ", BLOCK_SOLID, CHIP_BRICK),
                    Block("トゲ", BLOCK_DEADLY, CHIP_SPIKES),
                    Block("バネ", BLOCK_SOLID, CHIP_SPRING, ACTION_SPRING, SPRING_POWER)};
    plt.m_vChara = {cEdChara(),
                    Named(HeroChara(), "主人公"),
                    Named(WalkerChara(), "スライム"),
                    Named(JumperChara(), "はねるスライム"),
                    Named(BatChara(), "コウモリ"),
                    Named(LiftChara(), "リフト")};
    std::vector<int> vClear(11, 0);
    vClear[10] = 1;  // the goal counts as a clear of the stage (its replay is marked cleared)
    plt.m_vItem = {cEdItem(),
                   Item("コイン", ITEM_COIN, {ScoreCmd(COMMON_SCORE)}),
                   Item("回復", ITEM_POTION, {StatusOp(0, 0, 1, 1, 5)}),
                   Item("カギ", ITEM_KEY, {StatusOp(1, 1, 1, 0, 1)}),
                   Item("ゴール", ITEM_STAR, {ItemCmdOf(FlowCmd::StageClear, vClear)})};
    plt.Normalize();
}

cEdBlock PlacedBlock(int n) { return Placed<cEdBlock>(LIST_BLOCK, n); }
cEdChara PlacedChara(int n) { return Placed<cEdChara>(LIST_CHARA, n); }
cEdItem PlacedItem(int n) { return Placed<cEdItem>(LIST_ITEM, n); }

cEdItem PlacedScoreItem(int nScore)
{
    cEdItem i = PlacedItem(COMMON_ITEM_SCORE);
    if ((size_t)ITEM_GROUP_EFFECT < i.m_bbInherit.size()) i.m_bbInherit[(size_t)ITEM_GROUP_EFFECT] = 0;
    i.m_vCmd = {ScoreCmd(nScore)};
    return i;
}

void UseDefaultCommonPalette() { BuildCommonPalette(g_CommonPalette); }

/*
 * Builds two things from one spec array per flow command kind: the descriptor table the editor
 * shows, and the accessors that read and write the same values in a command. Each spec gives a
 * label, a range and a place: the command's sound, a slot of m_vParam, a move or shot record
 * member reached by member pointer, or an element of the formation or movement-type parameter
 * arrays. InitParamTable copies names and ranges into g_ParamTable. GetParam and SetParam,
 * instantiated per kind, find the spec by index and resolve its storage through Locate. Both paths
 * index the same arrays, so a spec's position in its array is its descriptor number.
 */
#include "model/flow/ParamTable.h"
#include "common/util/Container.h"
#include "model/flow/EdCmd.h"
#include "model/flow/LabelArray.h"

// Holds no groups until InitParamTable runs; until then Group reports a failure for every kind and
// Find returns null.
cParamTable g_ParamTable;

namespace {

// Where a descriptor's value lives in the command.
enum ePlace {
    PL_SOUND,      // the command's sound
    PL_PARAM,      // m_vParam[nSlot]
    PL_MOVE,       // a 16-bit field of the move record
    PL_SHOT8,      // fields of the shot record by width
    PL_SHOT16,
    PL_SHOT32,
    PL_FORM,       // m_sFormParam[nSlot]
    PL_MOVEPARAM   // m_sMoveParam[nSlot]
};

// Only the member pointer that matches nPlace is set. nSlot is read only for PL_PARAM, PL_FORM and
// PL_MOVEPARAM.
struct sParamSpec {
    const char* pszName;
    int nMin;
    int nMax;
    ePlace nPlace;
    int nSlot;
    short cEdMove::*pMove;
    signed char cEdShot::*pShot8;
    short cEdShot::*pShot16;
    int cEdShot::*pShot32;
};

const int FORM_MAX = 2147483647;  // the formation's or movement type's own range applies

// Each builder fills exactly the fields its place needs and leaves the other pointers null. A
// sound spec always has the range 1 to 9999.
constexpr sParamSpec Sound(const char* psz)
{
    return {psz, 1, 9999, PL_SOUND, 0, nullptr, nullptr, nullptr, nullptr};
}
constexpr sParamSpec Slot(const char* psz, int nMin, int nMax, int nSlot)
{
    return {psz, nMin, nMax, PL_PARAM, nSlot, nullptr, nullptr, nullptr, nullptr};
}
constexpr sParamSpec Move(const char* psz, int nMin, int nMax, short cEdMove::*p)
{
    return {psz, nMin, nMax, PL_MOVE, 0, p, nullptr, nullptr, nullptr};
}
// The overload is chosen by the member's type: a signed char member such as m_cZ gives PL_SHOT8, a
// short gives PL_SHOT16, and an int such as m_nPower gives PL_SHOT32. Locate later uses this to
// pick the right pointer width.
constexpr sParamSpec Shot(const char* psz, int nMin, int nMax, signed char cEdShot::*p)
{
    return {psz, nMin, nMax, PL_SHOT8, 0, nullptr, p, nullptr, nullptr};
}
constexpr sParamSpec Shot(const char* psz, int nMin, int nMax, short cEdShot::*p)
{
    return {psz, nMin, nMax, PL_SHOT16, 0, nullptr, nullptr, p, nullptr};
}
constexpr sParamSpec Shot(const char* psz, int nMin, int nMax, int cEdShot::*p)
{
    return {psz, nMin, nMax, PL_SHOT32, 0, nullptr, nullptr, nullptr, p};
}
constexpr sParamSpec Form(const char* psz, int nElem)
{
    return {psz, 0, FORM_MAX, PL_FORM, nElem, nullptr, nullptr, nullptr, nullptr};
}
constexpr sParamSpec MoveParam(const char* psz, int nElem)
{
    return {psz, 0, FORM_MAX, PL_MOVEPARAM, nElem, nullptr, nullptr, nullptr, nullptr};
}

// Array order is descriptor order. For example, arrangement parameter 4 of a line move is
// m_sAngle.
const sParamSpec s_LineMove[] = {
    Move("目標X", -16383, 16383, &cEdMove::m_sTargetX),
    Move("目標X(dot)", -640, 640, &cEdMove::m_sTargetDotX),
    Move("目標Y", -16383, 16383, &cEdMove::m_sTargetY),
    Move("目標Y(dot)", -640, 640, &cEdMove::m_sTargetDotY),
    Move("角度", -7200, 7200, &cEdMove::m_sAngle),
    Move("分身値による増加角度", -7200, 7200, &cEdMove::m_sAngleClone),
};

const sParamSpec s_RushMove[] = {
    Move("目標のズレX(bl)", -640, 640, &cEdMove::m_sTargetX),
    Move("目標Xのズレ(dot)", -640, 640, &cEdMove::m_sTargetDotX),
    Move("目標Yのズレ(bl)", -640, 640, &cEdMove::m_sTargetY),
    Move("目標Yのズレ(dot)", -640, 640, &cEdMove::m_sTargetDotY),
    Move("角度", -7200, 7200, &cEdMove::m_sAngle),
    Move("分身値による増加角度", -7200, 7200, &cEdMove::m_sAngleClone),
};

const sParamSpec s_HomingMove[] = {
    Move("誘導性能の悪さ", 0, 10, &cEdMove::m_sAccuracy),
    Move("分身値による増加誘導性能の悪さ", 0, 10, &cEdMove::m_sAccuracyClone),
    Move("目標Xのズレ(bl)", -640, 640, &cEdMove::m_sTargetX),
    Move("目標Xのズレ(dot)", -640, 640, &cEdMove::m_sTargetDotX),
    Move("目標Yのズレ(bl)", -640, 640, &cEdMove::m_sTargetY),
    Move("目標Yのズレ(dot)", -640, 640, &cEdMove::m_sTargetDotY),
};

// Turn and Jump expose only the command's sound.
const sParamSpec s_SoundOnly[] = {
    Sound("効果音"),
};

// Every field of the shot record that a shot uses, and the command's sound at 14.
const sParamSpec s_Shot[] = {
    Shot("グラフィック", 1, 120, &cEdShot::m_sGraphic),
    Shot("Z座標", 0, 7, &cEdShot::m_cZ),
    Form("フォーメーション固有1", 0),
    Form("フォーメーション固有2", 1),
    Form("フォーメーション固有3", 2),
    Shot("発射数", 1, 127, &cEdShot::m_cCount),
    Shot("発射数に対する分身数", 0, 20, &cEdShot::m_cClones),
    Shot("角度のズレ", -7200, 7200, &cEdShot::m_sAngle),
    Shot("分身値による角度のズレ", -7200, 7200, &cEdShot::m_sAngleClone),
    Shot("分散角度", 0, 180, &cEdShot::m_sSpread),
    Shot("発射位置のズレX(dot)", -640, 640, &cEdShot::m_sOffsetX),
    Shot("分身値による発射位置のズレX(dot)", -640, 640, &cEdShot::m_sOffsetXClone),
    Shot("発射位置のズレY(dot)", -640, 640, &cEdShot::m_sOffsetY),
    Shot("分身値による発射位置のズレY(dot)", -640, 640, &cEdShot::m_sOffsetYClone),
    Sound("効果音"),
    Shot("勢力", 0, 7, &cEdShot::m_cFaction),
    MoveParam("移動タイプ固有1", 0),
    MoveParam("移動タイプ固有2", 1),
    MoveParam("移動タイプ固有3", 2),
    Shot("速度", -200, 200, &cEdShot::m_sSpeed),
    Shot("分身値による増加速度", -200, 200, &cEdShot::m_sSpeedClone),
    Shot("加速度", -200, 200, &cEdShot::m_sAccel),
    Shot("分身値による増加加速度", -200, 200, &cEdShot::m_sAccelClone),
    Shot("飛距離(hbl)", 0, 64, &cEdShot::m_sRange),
    Shot("分身値による増加飛距離", -40, 40, &cEdShot::m_sRangeClone),
    Shot("存在時間(1/10s)", 1, 999, &cEdShot::m_sLife),
    Shot("分身値よる増加存在時間", -99, 99, &cEdShot::m_sLifeClone),
    Shot("消滅値", 1, 9, &cEdShot::m_cVanishValue),
    Shot("威力", -999999, 999999, &cEdShot::m_nPower),
    Shot("衝撃", -20, 20, &cEdShot::m_cImpact),
    Shot("エフェクト", 1, 999, &cEdShot::m_sEffect),
    Shot("取得アイテム", 1, 9999, &cEdShot::m_sDropItem),
};

// A subset of the shot record, reordered; here the sound is descriptor 6, not 14.
const sParamSpec s_Sword[] = {
    Shot("勢力", 0, 7, &cEdShot::m_cFaction),
    Shot("Z座標", 0, 7, &cEdShot::m_cZ),
    Shot("威力", -999999, 999999, &cEdShot::m_nPower),
    Shot("衝撃", -20, 20, &cEdShot::m_cImpact),
    Shot("エフェクト", 1, 999, &cEdShot::m_sEffect),
    Shot("取得アイテム", 1, 9999, &cEdShot::m_sDropItem),
    Sound("効果音"),
};

// m_sEntry carries the summoned block's number, and m_cCount the number summoned.
const sParamSpec s_SummonBlock[] = {
    Shot("ブロック", 1, 9999, &cEdShot::m_sEntry),
    Form("フォーメーション固有1", 0),
    Form("フォーメーション固有2", 1),
    Form("フォーメーション固有3", 2),
    Shot("数", 1, 127, &cEdShot::m_cCount),
    Shot("召喚位置のズレX(dot)", -640, 640, &cEdShot::m_sOffsetX),
    Shot("召喚位置のズレY(dot)", -640, 640, &cEdShot::m_sOffsetY),
    Sound("効果音"),
};

// The summoned character's lifetime is kept in the shot's range.
const sParamSpec s_SummonChara[] = {
    Shot("キャラ", 1, 9999, &cEdShot::m_sEntry),
    Shot("存在時間(1/10s)", 1, 9999, &cEdShot::m_sRange),
    Shot("勢力", 0, 7, &cEdShot::m_cFaction),
    Form("フォーメーション固有1", 0),
    Form("フォーメーション固有2", 1),
    Form("フォーメーション固有3", 2),
    Shot("数", 1, 127, &cEdShot::m_cCount),
    Shot("召喚位置のズレX(dot)", -640, 640, &cEdShot::m_sOffsetX),
    Shot("召喚位置のズレY(dot)", -640, 640, &cEdShot::m_sOffsetY),
    Sound("効果音"),
};

// Same layout as the character summon minus the faction. The lifetime again sits in m_sRange.
const sParamSpec s_SummonItem[] = {
    Shot("アイテム", 1, 9999, &cEdShot::m_sEntry),
    Shot("存在時間(1/10s)", 1, 9999, &cEdShot::m_sRange),
    Form("フォーメーション固有1", 0),
    Form("フォーメーション固有2", 1),
    Form("フォーメーション固有3", 2),
    Shot("数", 1, 127, &cEdShot::m_cCount),
    Shot("召喚位置のズレX(dot)", -640, 640, &cEdShot::m_sOffsetX),
    Shot("召喚位置のズレY(dot)", -640, 640, &cEdShot::m_sOffsetY),
    Sound("効果音"),
};

// Descriptor index and m_vParam slot differ: descriptor 0 writes slot 1, descriptor 1 slot 6,
// descriptor 2 slot 7. Slots 2 and 5 are not exposed.
const sParamSpec s_StageClear[] = {
    Slot("次のステージの番号", 1, 99, 1),
    Slot("次のステージの初期位置X(bl)", 0, 999, 6),
    Slot("次のステージの初期位置Y(bl)", 0, 999, 7),
    Slot("クリア後のワールドマップの位置X", 0, 999, 3),
    Slot("クリア後のワールドマップの位置Y", 0, 999, 4),
};

// Descriptor 0 lives in m_vParam[13], past the coordinate slots 1 to 4.
const sParamSpec s_Message[] = {
    Slot("メッセージID", 0, 999, 13),
    Slot("座標X", 0, 16383, 1),
    Slot("座標Y", 0, 16383, 2),
    Slot("表示位置のズレX(dot)", -999, 999, 3),
    Slot("表示位置のズレY(dot)", -999, 999, 4),
};

const sParamSpec s_Warp[] = {
    Move("距離(hbl)", 0, 64, &cEdMove::m_sDistance),
    Move("分身値による増加距離(hbl)", -40, 40, &cEdMove::m_sDistanceClone),
    Move("目標X", -16383, 16383, &cEdMove::m_sTargetX),
    Move("目標Y", -16383, 16383, &cEdMove::m_sTargetY),
    Move("目標Xのズレ(dot)", -640, 640, &cEdMove::m_sTargetDotX),
    Move("目標Yのズレ(dot)", -640, 640, &cEdMove::m_sTargetDotY),
};

// The slots are 2, 10 and 13. A command with fewer than 14 parameters loses the comparison value:
// Locate finds no storage for it.
const sParamSpec s_Target[] = {
    Slot("対象勢力", 0, 7, 2),
    Slot("対象キャラID", 0, 99, 10),
    Slot("キャラ変数と比較する数値", -999999, 999999, 13),
};

const sParamSpec s_StatusOp[] = {
    Slot("変数（左辺）", 1, 999, 2),
    Slot("定数", -999999, 999999, 8),
    Slot("乱数の最小値", -999999, 999999, 9),
    Slot("乱数の最大値", -999999, 999999, 10),
    Slot("変数（右辺）", 1, 999, 12),
};

const sParamSpec s_Vanish[] = {
    Slot("対象勢力", 0, 7, 1),
};

const sParamSpec s_GetItem[] = {
    Slot("アイテム", 1, 9999, 1),
};

const sParamSpec s_Graphic[] = {
    Slot("グラフィック", 1, 999, 1),
    Slot("ズレ", -999, 999, 2),
};

// Slots 1 and 6 are skipped, so descriptor 5 maps to slot 7.
const sParamSpec s_Effect[] = {
    Slot("エフェクト", 1, 999, 0),
    Slot("座標X", 0, 16383, 2),
    Slot("座標Y", 0, 16383, 3),
    Slot("表示位置のズレX(dot)", -999, 999, 4),
    Slot("表示位置のズレY(dot)", -999, 999, 5),
    Slot("拡大率(%)", 1, 1000, 7),
};

const sParamSpec s_CharaEffect[] = {
    Slot("キャラエフェクト", 1, 999, 0),
};

const sParamSpec s_ScreenEffect[] = {
    Slot("画面エフェクト", 1, 999, 0),
};

const sParamSpec s_Picture[] = {
    Slot("ピクチャー", 1, 9999, 0),
    Slot("ピクチャーID", 0, 999, 13),
    Slot("座標X", 0, 16383, 2),
    Slot("座標Y", 0, 16383, 3),
    Slot("表示位置のズレX(dot)", -999, 999, 4),
    Slot("表示位置のズレY(dot)", -999, 999, 5),
    Slot("拡大率(%)", 1, 1000, 7),
};

// Three colour channels of 0 to 255 and a percentage of 0 to 100, in slots 0 to 3.
const sParamSpec s_ScreenColor[] = {
    Slot("R", 0, 255, 0),
    Slot("G", 0, 255, 1),
    Slot("B", 0, 255, 2),
    Slot("%", 0, 100, 3),
};

const sParamSpec s_Back[] = {
    Slot("背景番号", 1, 8, 0),
};

const sParamSpec s_Sound[] = {
    Slot("効果音", 1, 9999, 0),
};

const sParamSpec s_Bgm[] = {
    Slot("BGM", 1, 999, 0),
};

// A kind's specs and their count. Kinds built with EMPTY have count 0, so FindSpec returns null
// for every index.
struct sSpecGroup {
    int nCount;
    const sParamSpec* pSpecs;
};

// The count comes from TableSize of the array itself, so adding a spec to an array grows its group
// without other edits.
#define GROUP(a) {TableSize(a), a}
#define EMPTY {0, nullptr}

// Indexed by FlowCmd kind, so the position of each entry must match the kind numbering. s_Shot
// sits at 11, which is why F<11> reaches it. The comments name the kinds whose group is empty.
const sSpecGroup s_aGroups[FlowCmd::Count] = {
    EMPTY,                  // 0
    EMPTY,                  // Wait
    GROUP(s_LineMove),
    EMPTY,                  // GroundTurnMove
    EMPTY,                  // CircleMove
    GROUP(s_RushMove),
    GROUP(s_HomingMove),
    EMPTY,                  // OffscreenMove
    EMPTY,                  // DisableMove
    GROUP(s_SoundOnly),     // Turn
    GROUP(s_SoundOnly),     // Jump
    GROUP(s_Shot),
    GROUP(s_Sword),
    GROUP(s_SummonBlock),
    GROUP(s_SummonChara),
    GROUP(s_SummonItem),
    EMPTY,                  // FlowOp
    GROUP(s_StageClear),
    EMPTY,                  // GameWait
    GROUP(s_Message),
    GROUP(s_Warp),
    GROUP(s_Target),
    GROUP(s_StatusOp),
    EMPTY,                  // StatusOp2
    GROUP(s_Vanish),
    GROUP(s_GetItem),
    GROUP(s_Graphic),
    EMPTY,                  // AnimeSet
    EMPTY,                  // Anime
    GROUP(s_Effect),
    GROUP(s_CharaEffect),
    GROUP(s_ScreenEffect),
    GROUP(s_Picture),
    GROUP(s_ScreenColor),
    GROUP(s_Back),
    GROUP(s_Sound),
    GROUP(s_Bgm),
    EMPTY,                  // Code
    EMPTY,                  // Arrange
    EMPTY,                  // Loop
};

// nKind is not range-checked. Its only callers pass a compile-time K from the accessor list, all
// below FlowCmd::Count. A negative index, or one at or past the count, yields null.
const sParamSpec* FindSpec(int nKind, int nIndex)
{
    const sSpecGroup& g = s_aGroups[nKind];
    return (nIndex >= 0 && nIndex < g.nCount) ? &g.pSpecs[nIndex] : nullptr;
}

// The value's storage in the command, or null when the command lacks the record or the
// parameter that holds it. Exactly one of the three pointers is set on success.
struct sField {
    short* p16;
    signed char* p8;
    int* p32;
};

// Resolves a spec to storage in this command. It fails when the move or shot record is absent, or
// when a PL_PARAM slot is at or past m_vParam's size. For example, slot 13 on a command with 10
// parameters gives nothing. The form and move-type slots are not bounds-checked here; the tables
// only use 0 to 2.
bool Locate(const sParamSpec& s, cEdCmd& cmd, sField& f)
{
    // Cleared first so the final test sees only what this call set.
    f = {nullptr, nullptr, nullptr};
    cEdMove* pMove = cmd.m_pMove.get();
    cEdShot* pShot = cmd.m_pShot.get();
    switch (s.nPlace) {
    case PL_SOUND: f.p16 = &cmd.m_sSound; break;
    case PL_PARAM:
        if (s.nSlot < (int)cmd.m_vParam.size()) f.p32 = &cmd.m_vParam[(size_t)s.nSlot];
        break;
    case PL_MOVE:
        if (pMove) f.p16 = &(pMove->*s.pMove);
        break;
    case PL_SHOT8:
        if (pShot) f.p8 = &(pShot->*s.pShot8);
        break;
    case PL_SHOT16:
        if (pShot) f.p16 = &(pShot->*s.pShot16);
        break;
    case PL_SHOT32:
        if (pShot) f.p32 = &(pShot->*s.pShot32);
        break;
    case PL_FORM:
        if (pShot) f.p16 = &pShot->m_sFormParam[s.nSlot];
        break;
    case PL_MOVEPARAM:
        if (pShot) f.p16 = &pShot->m_sMoveParam[s.nSlot];
        break;
    }
    return f.p16 || f.p8 || f.p32;
}

// Leaves nValue untouched on any failure, so the caller's prior value survives. The const_cast
// only serves Locate's signature; nothing is written.
template <int K>
void GetParam(int& nValue, int nIndex, const cEdCmd& cmd)
{
    const sParamSpec* s = FindSpec(K, nIndex);
    sField f;
    if (!s || !Locate(*s, const_cast<cEdCmd&>(cmd), f)) return;
    // Conversion to int sign-extends the narrow fields: an 8-bit field holding -1 reads as -1, not
    // 255.
    nValue = f.p16 ? *f.p16 : f.p8 ? *f.p8 : *f.p32;
}

// No check against the spec's nMin or nMax happens here. For example, 70000 stored in a 16-bit
// field becomes 70000 - 65536 = 4464, and 200 in an 8-bit field becomes 200 - 256 = -56.
template <int K>
void SetParam(int nValue, int nIndex, cEdCmd& cmd)
{
    const sParamSpec* s = FindSpec(K, nIndex);
    sField f;
    if (!s || !Locate(*s, cmd, f)) return;
    // Cut to the field's width, as a store into it wraps.
    if (f.p16) *f.p16 = (short)(unsigned short)(unsigned)nValue;
    else if (f.p8) *f.p8 = (signed char)(unsigned char)(unsigned)nValue;
    else *f.p32 = nValue;
}

}  // namespace

// Positions match FlowCmd kinds. Null sits at 0, 1, 8, 16, 18, 23, 27, 28 and 37 to 39. Kinds 3, 4
// and 7 get real instantiations, but their groups are empty, so those accessors always do nothing.
#define ACCESSORS(F)                                                                                           \
    {                                                                                                          \
        nullptr, nullptr, F<2>, F<3>, F<4>, F<5>, F<6>, F<7>, nullptr, F<9>, F<10>, F<11>, F<12>, F<13>,        \
            F<14>, F<15>, nullptr, F<17>, nullptr, F<19>, F<20>, F<21>, F<22>, nullptr, F<24>, F<25>, F<26>,    \
            nullptr, nullptr, F<29>, F<30>, F<31>, F<32>, F<33>, F<34>, F<35>, F<36>, nullptr, nullptr, nullptr \
    }

// Built from the same macro as the setters, so a kind has a getter exactly when it has a setter.
const ParamGetter ParamGetters[FlowCmd::Count] = ACCESSORS(GetParam);
const ParamSetter ParamSetters[FlowCmd::Count] = ACCESSORS(SetParam);

// assign discards any earlier groups, so a second call rebuilds rather than appends. Form and
// movement-type specs enter with the range 0 to FORM_MAX.
void InitParamTable()
{
    g_ParamTable.m_vGroup.assign(FlowCmd::Count, cParamGroup());
    for (int k = 0; k < FlowCmd::Count; k++) {
        cParamGroup& g = g_ParamTable.m_vGroup[(size_t)k];
        g.resize((size_t)s_aGroups[k].nCount);
        for (int i = 0; i < s_aGroups[k].nCount; i++) {
            const sParamSpec& s = s_aGroups[k].pSpecs[i];
            g[(size_t)i] = cParamDesc(s.pszName, s.nMin, s.nMax);
        }
    }
}

const cParamGroup& cParamTable::Group(int nKind) const
{
    // Group 0 is empty: the caller winds down with it when the access fails. Before the table is
    // built every kind is out of range; an empty table still yields an empty group.
    static const cParamGroup s_Empty;
    if (m_vGroup.empty()) {
        // Reports the requested kind with a table size of 0 and the element size.
        ReportAccessFailure("err V[%d] ( %d , %d )", nKind, 0, (int)sizeof(cParamGroup));
        return s_Empty;
    }
    return VecAt(m_vGroup, nKind);
}

// Checks both bounds and returns null without any report, unlike Group. Kind 3 with index 0 gives
// null because that group is empty.
const cParamDesc* cParamTable::Find(int nKind, int nIndex) const
{
    if (nKind < 0 || (size_t)nKind >= m_vGroup.size()) return nullptr;
    const cParamGroup& g = m_vGroup[(size_t)nKind];
    return (nIndex >= 0 && (size_t)nIndex < g.size()) ? &g[(size_t)nIndex] : nullptr;
}

// False for kinds 3, 4 and 7 even though they have accessors, and false for every kind before
// InitParamTable runs.
bool cParamTable::CanArrange(int nKind) const
{
    return nKind >= 0 && (size_t)nKind < m_vGroup.size() && !m_vGroup[(size_t)nKind].empty();
}

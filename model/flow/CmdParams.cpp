/*
 * Describes, kind by kind, what each stored integer parameter of a command means: its type, its
 * range or label list, the database list it indexes, and the parameter it depends on. Small
 * constexpr builders fill the nine fields of sCmdParam, so each table reads as a list of meanings.
 * LAYOUT pairs a table with its size, and s_aFlowLayouts is indexed by flow kind. GetCmdLayout
 * resolves item-effect kinds through the flow kind they stand for, GetCmdParam bounds the index,
 * and CmdParamLabel turns a stored value into its label. Each table's length has to equal the
 * kind's count in the kind tables.
 */
#include "model/flow/CmdParams.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/flow/MoveShotLabels.h"
#include "model/palette/PaletteLabels.h"

namespace {

// A plain ranged number with no labels, no dependency (nRef -1), list 0, and not a return value.
constexpr sCmdParam Num(const char* pszMeaning, int nMin, int nMax)
{
    return {pszMeaning, CPT_NUMBER, nMin, nMax, nullptr, nullptr, -1, 0, false};
}

// A 0/1 switch, stored as a number range of 0..1.
constexpr sCmdParam Flag(const char* pszMeaning) { return {pszMeaning, CPT_FLAG, 0, 1, nullptr, nullptr, -1, 0, false}; }

// A return-value flag: the command reports its result in the flow's return values.
constexpr sCmdParam Ret(const char* pszMeaning) { return {pszMeaning, CPT_FLAG, 0, 1, nullptr, nullptr, -1, 0, true}; }

// nFirst goes into nMin and is the stored value of the first label, so CmdParamLabel subtracts it
// before indexing the labels.
constexpr sCmdParam Labels(const char* pszMeaning, const std::string* pLabels, const std::string* pAlt = nullptr,
                           int nFirst = 0)
{
    return {pszMeaning, CPT_LABELS, nFirst, 0, pLabels, pAlt, -1, 0, false};
}

// nFirst is the first list index the editor offers: 1 for animations and sound effects, 0 for the
// other lists.
constexpr sCmdParam Db(const char* pszMeaning, eDbList nList, int nFirst)
{
    return {pszMeaning, CPT_DATABASE, nFirst, 0, nullptr, nullptr, -1, nList, false};
}

// A value whose meaning follows another parameter.
constexpr sCmdParam Dep(const char* pszMeaning, eCmdParamType nType, int nRef, int nMin = 0, int nMax = 0)
{
    return {pszMeaning, nType, nMin, nMax, nullptr, nullptr, nRef, 0, false};
}

const sCmdParam s_Turn[] = {
    Labels("the new facing", TurnLabels),
};

// The description shows index 2 as the height for types 0 and 1, and indexes 4 and 2 as the range
// for type 2.
const sCmdParam s_Jump[] = {
    Labels("jump type", JumpHeightLabels),
    Num("maximum jump: inertia speed at or above which the maximum height applies", 0, 200),
    Num("maximum height (hbl)", 1, 20),
    Num("minimum jump: inertia speed at or below which the minimum height applies", 0, 200),
    Num("minimum height (hbl)", 1, 20),
};

// Its execution conditions are the command's condition list.
const sCmdParam s_FlowOp[] = {
    Labels("operation", FlowOpLabels),
    Labels("which flows", FlowOpScopeLabels),
    Labels("flow ID (for the flows of a given ID)", FlowIdLabels),
    Labels("whose flows", FlowOpTargetLabels),
    Ret("return value: A = 1 when the operation succeeded, 2 when it failed"),
};

// The path of "パスで指定" is the command's text.
const sCmdParam s_StageClear[] = {
    Labels("where to go", ClearDestLabels),
    Num("stage number", 1, 99),
    Flag("change the position on the world map"),
    Num("world map X", 0, 999),
    Num("world map Y", 0, 999),
    Flag("force the start position in the next stage"),
    Num("start X in the next stage (bl)", 0, 999),
    Num("start Y in the next stage (bl)", 0, 999),
    Labels("the hero's facing", ClearFacingLabels),
    Flag("save automatically before the next stage starts"),
    Flag("the automatically saved replay counts as a cleared stage (\"_CLEAR_\" in its name)"),
};

const sCmdParam s_GameWait[] = {
    Num("time in tenths of a second", 0, 999),
};

// The message is the command's text.
const sCmdParam s_Message[] = {
    Labels("position", MessagePosLabels),
    Num("X for the coordinate positions", 0, 16383),
    Num("Y for the coordinate positions", 0, 16383),
    Num("offset X (dot)", -999, 999),
    Num("offset Y (dot)", -999, 999),
    Flag("keep the window on the screen"),
    Labels("how long", MessageTimeLabels),
    Num("time in tenths of a second", 1, 9999),
    Flag("pause"),
    Flag("show the variables #C1..999. and #S1..999. of the text"),
    Flag("follow the screen (stays in place while scrolling)"),
    Flag("update automatically when the variables change"),
    Flag("has a message ID"),
    Num("message ID (a message of the same ID is replaced)", 0, 999),
    Flag("show the window"),
    Flag("erase the message of the message ID"),
    Num("update interval (1/60 s)", 1, 9999),
    Flag("instant display (1/60 s)"),
    Labels("unit of X and Y", UnitBlDotLabels),
    Flag("choices written as #R*. in the text"),
    Ret("return value: A = the choice the player picked"),
};

// Besides its move record.
const sCmdParam s_Warp[] = {
    Ret("return value: A = 1 when the warp succeeded, 2 when it failed"),
};

// Index 12 passes nFirst 1, so a stored 1 is the first character-variable label, matching
// CharaVarLabel in the description code.
const sCmdParam s_Target[] = {
    Labels("the target slot that is set", TargetNoLabels),
    Labels("who becomes the target", TargetChoiceLabels),
    Num("faction searched", 0, 7),
    Flag("any faction"),
    Labels("search range", TargetRangeLabels),
    Flag("not oneself"),
    Flag("not invincible characters that shots hit"),
    Flag("not invincible characters that shots pass through"),
    Flag("not block characters"),
    Flag("only a character ID"),
    Num("that character ID", 0, 99),
    Flag("only by a character variable"),
    Labels("the character variable", CharaVarLabels, nullptr, 1),
    Num("the value compared", -999999, 999999),
    Labels("the comparison", CompareLabels),
    Labels("when nobody is found", TargetNoneLabels),
    Ret("return value: A = 1 when a target exists, 2 when not; B = 1 when the target changed"),
};

// The left side is the value operated on, the right side the operand.
const sCmdParam s_StatusOp[] = {
    Labels("left source", LeftSourceLabels, LeftSourceNoRetLabels),
    Labels("left variable scope", VarScopeLabels),
    Dep("left variable number, from 1 (the character variable when the left status is one)", CPT_VARIABLE, 1),
    Labels("left target", SelfTargetSysLabels),
    Dep("left status", CPT_STATUS, 3),
    Labels("left return value", RetValLabels),
    Labels("operation", OperationLabels),
    Labels("right source", RightSourceLabels, RightSourceNoRetLabels),
    Num("constant (narrowed to the status's operand range)", -999999, 999999),
    Num("random minimum", -999999, 999999),
    Num("random maximum", -999999, 999999),
    Labels("right variable scope", VarScopeLabels),
    Dep("right variable number, from 1", CPT_VARIABLE, 11),
    Labels("right target", SelfTargetSysLabels),
    Dep("right status", CPT_STATUS, 13),
    Labels("right return value", RetValLabels),
    Flag("given in percent"),
    Labels("calculation mode", CalcModeLabels),
    Flag("show a bar above the character"),
    Flag("no effect while the left character is invincible"),
    Labels("left coordinate kind", CoordKindLabels),
    Labels("right coordinate kind", CoordKindLabels),
    Labels("left enlarged-character position", AnchorLabels),
    Labels("right enlarged-character position", AnchorLabels),
    Ret("return value: A = 1 on success, 2 on failure; B = the change of the value"),
};

// A chain of dependencies: the state at index 1 depends on the target at 0, and its value at 2
// depends on the state; FmtStatusOp2 resolves them in that order.
const sCmdParam s_StatusOp2[] = {
    Labels("target", SelfTargetSysLabels),
    Dep("state", CPT_STATE, 0),
    Dep("the state's value", CPT_STATE_VALUE, 1),
    Flag("remember the position as the return point of the crush avoidance"),
    Flag("crush avoidance: back to the remembered position when stuck in blocks"),
    Ret("return value: A = 1 on success, 2 on failure"),
};

// The description shows the faction (1) and the range (2) only when what vanishes is 0 or 1.
const sCmdParam s_Vanish[] = {
    Labels("what vanishes", VanishWhatLabels),
    Num("faction", 0, 7),
    Labels("range", VanishRangeLabels),
    Ret("return value: A = characters that vanished, B = shots"),
};

// The palette label list falls back to CommonPaletteLabels where the editor offers fewer choices,
// and the item number is read against the palette chosen at index 0.
const sCmdParam s_GetItem[] = {
    Labels("palette", PaletteLabels, CommonPaletteLabels),
    Dep("item number in that palette, from 1", CPT_PALETTE_ITEM, 0),
};

// The graphic number's range of 1..999 is passed through Dep's nMin and nMax; it becomes a special
// bitmap index when index 0 is 4.
const sCmdParam s_Graphic[] = {
    Labels("graphic source", GraphicKindLabels),
    Dep("graphic number (a special bitmap for source 4)", CPT_GRAPHIC, 0, 1, 999),
    Num("offset", -999, 999),
};

// Animation sets are offered from index 0, unlike animations, which start at 1.
const sCmdParam s_AnimeSet[] = {
    Db("basic animation set", DBL_ANIMESET, 0),
};

const sCmdParam s_Anime[] = {
    Db("animation", DBL_ANIME, 1),
    Flag("end this animation instead of starting it"),
};

// Effect 0 is offered because the description treats it as erasing effects rather than playing
// one.
const sCmdParam s_Effect[] = {
    Db("effect", DBL_EFFECT, 0),
    Labels("position", DisplayPosLabels),
    Num("X", 0, 16383),
    Num("Y", 0, 16383),
    Num("offset X", -999, 999),
    Num("offset Y", -999, 999),
    Flag("in front of the characters"),
    Num("scale in percent", 1, 1000),
    Flag("pause"),
    Labels("unit of X and Y", UnitBlDotLabels),
};

// Run type 2 makes the description double the effect's run time.
const sCmdParam s_CharaEffect[] = {
    Db("character effect", DBL_CHARAEFFECT, 0),
    Labels("run type", PlayModeLabels),
    Flag("loop"),
};

// Same layout as the character effect, and read the same way by the shared EffectRun.
const sCmdParam s_ScreenEffect[] = {
    Db("screen effect", DBL_SCREENEFFECT, 0),
    Labels("run type", PlayModeLabels),
    Flag("loop"),
};

// Picture 0 means erasing; index 8 chooses how the time at index 9 is shown, in the same way as a
// message.
const sCmdParam s_Picture[] = {
    Db("picture", DBL_PICTURE, 0),
    Labels("position", DisplayPosLabels),
    Num("X", 0, 16383),
    Num("Y", 0, 16383),
    Num("offset X", -999, 999),
    Num("offset Y", -999, 999),
    Flag("in front of the characters"),
    Num("scale in percent", 1, 1000),
    Labels("how long", DisplayTimeLabels),
    Num("time in tenths of a second", 1, 9999),
    Flag("pause"),
    Flag("follow the screen (stays in place while scrolling)"),
    Flag("has a picture ID"),
    Num("picture ID (a picture of the same ID is replaced)", 0, 999),
    Flag("instant display (1/60 s)"),
    Labels("unit of X and Y", UnitBlDotLabels),
};

// Acts only with Direct3D or in 256-colour mode.
const sCmdParam s_ScreenColor[] = {
    Num("red", 0, 255),
    Num("green", 0, 255),
    Num("blue", 0, 255),
    Num("strength in percent", 0, 100),
    Flag("return to the normal colour"),
    Num("time of the change in tenths of a second", 0, 999),
    Flag("flash"),
    Num("number of flashes", 1, 99),
};

// The layer number is shown in the description as it is stored.
const sCmdParam s_Back[] = {
    Num("background layer", 1, 8),
    Labels("what to do with it", ShowHideLabels),
};

// Offered from 1, which matches PlaySoundRecord, since that rejects number 0.
const sCmdParam s_Sound[] = {
    Db("sound effect", DBL_SOUND, 1),
};

// Music is offered from 0, unlike sound effects.
const sCmdParam s_Bgm[] = {
    Db("music", DBL_BGM, 0),
    Flag("loop"),
};

// Changes one parameter of the next command that is not an arrangement, from a variable.
const sCmdParam s_Arrange[] = {
    Dep("the target command kind, from 1", CPT_CMD_KIND, -1, 1, FlowCmd::Count - 1),
    Dep("the parameter of that kind", CPT_ARRANGE_PARAM, 0),
    Labels("operation", OperationLabels),
    Labels("variable scope", VarScope3Labels),
    Dep("variable number, from 1", CPT_VARIABLE, 3),
};

// Its description names p[1] before p[0]: "後続 %d 個のコマンドを %d 回繰り返す".
const sCmdParam s_Loop[] = {
    Num("how many times", 1, 99),
    Num("how many of the following commands", 1, 999),
};

// Item-effect "フローの変更": the flows it hands over are the command's flows.
const sCmdParam s_FlowChange[] = {
    Labels("operation on the flows of the character that takes the item", ItemFlowOpLabels),
    Labels("the ID deleted", ItemFlowIdLabels),
};

// nCount comes from TableSize of the array itself, so it follows the table's length when
// parameters are added or removed.
#define LAYOUT(a) {TableSize(a), a}
// An empty layout: a count of 0 and no table, so GetCmdParam yields null for every index.
#define NO_PARAMS {0, nullptr}

// Indexed directly by flow kind, 0..39, so the entries must stay in FlowCmd order; one entry out
// of place shifts every later kind onto the wrong layout.
const sCmdLayout s_aFlowLayouts[FlowCmd::Count] = {
    NO_PARAMS,                 // 0
    NO_PARAMS,                 // Wait
    NO_PARAMS,                 // LineMove .. DisableMove: the move record
    NO_PARAMS,
    NO_PARAMS,
    NO_PARAMS,
    NO_PARAMS,
    NO_PARAMS,
    NO_PARAMS,
    LAYOUT(s_Turn),
    LAYOUT(s_Jump),
    NO_PARAMS,                 // Shot .. SummonItem: the shot record
    NO_PARAMS,
    NO_PARAMS,
    NO_PARAMS,
    NO_PARAMS,
    LAYOUT(s_FlowOp),
    LAYOUT(s_StageClear),
    LAYOUT(s_GameWait),
    LAYOUT(s_Message),
    LAYOUT(s_Warp),
    LAYOUT(s_Target),
    LAYOUT(s_StatusOp),
    LAYOUT(s_StatusOp2),
    LAYOUT(s_Vanish),
    LAYOUT(s_GetItem),
    LAYOUT(s_Graphic),
    LAYOUT(s_AnimeSet),
    LAYOUT(s_Anime),
    LAYOUT(s_Effect),
    LAYOUT(s_CharaEffect),
    LAYOUT(s_ScreenEffect),
    LAYOUT(s_Picture),
    LAYOUT(s_ScreenColor),
    LAYOUT(s_Back),
    LAYOUT(s_Sound),
    LAYOUT(s_Bgm),
    NO_PARAMS,                 // Code: the command's text
    LAYOUT(s_Arrange),
    LAYOUT(s_Loop),
};

// Item-effect kind 1 has no flow counterpart, so its layout stands outside the flow table.
const sCmdLayout s_FlowChangeLayout = LAYOUT(s_FlowChange);
// Returned for kinds without parameters and for numbers outside the tables, so a caller always
// receives a reference.
const sCmdLayout s_NoLayout = NO_PARAMS;

}  // namespace

const sCmdLayout& GetCmdLayout(int nSet, int nKind)
{
    // The item-only cases are checked first, because kind 1 maps to no flow kind and kind 5 would
    // otherwise take the flow warp's one-parameter layout.
    if (nSet == CMDSET_ITEM) {
        if (nKind == ItemCmd::FlowChange) return s_FlowChangeLayout;
        // The item-effect warp has no return-value parameter.
        if (ItemKindToFlowKind(nKind) == FlowCmd::Warp) return s_NoLayout;
    }
    // Example: set 1 with kind 7 gives flow kind 22 (StatusOp), so that item effect uses
    // s_StatusOp.
    int nFlowKind = EffectiveFlowKind(nSet, nKind);
    // Flow kind 0 covers an unknown set or an out-of-range kind.
    return nFlowKind ? s_aFlowLayouts[nFlowKind] : s_NoLayout;
}

const sCmdParam* GetCmdParam(int nSet, int nKind, int nIndex)
{
    const sCmdLayout& layout = GetCmdLayout(nSet, nKind);
    // A negative index or one at or past nCount gives null, and so does every index of an empty
    // layout.
    return (nIndex >= 0 && nIndex < layout.nCount) ? &layout.pParams[nIndex] : nullptr;
}

const std::string& CmdParamLabel(int nSet, int nKind, int nIndex, int nValue)
{
    const sCmdParam* p = GetCmdParam(nSet, nKind, nIndex);
    // Only labelled parameters carry labels; any other type, or a missing parameter, passes null
    // on.
    const std::string* pLabels = (p && p->nType == CPT_LABELS) ? p->pLabels : nullptr;
    // The value is made relative to the first label's value in 64 bits, so extreme values cannot
    // wrap; for example, nMin 1 and value 3 give position 2.
    long long nPos = p ? (long long)nValue - p->nMin : -1;
    // Positions below 0 or above INT_MAX, and a missing parameter, all become -1, which LabelAt
    // treats as outside the labels.
    return LabelAt(pLabels, (nPos >= 0 && nPos <= 0x7FFFFFFF) ? (int)nPos : -1);
}

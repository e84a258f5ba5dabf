// The command kinds of the two command sets and the parameter count each kind fixes.
// Set 0 (flow commands) is indexed by FlowCmd::eKind; set 1 (item-effect commands) by the
// item-effect kind, whose entries 2..24 stand for the flow kinds 17..39.
#pragma once
#include <string>

struct cLabelNum {
    cLabelNum(const char* pszLabel, int nNum) : m_strLabel(pszLabel), m_nNum(nNum) {}
    std::string m_strLabel;
    int m_nNum;
};

namespace FlowCmd {
enum eKind : int {
    Wait = 1,
    LineMove,
    GroundTurnMove,
    CircleMove,
    RushMove,
    HomingMove,
    OffscreenMove,
    DisableMove,
    Turn,
    Jump,
    Shot,
    Sword,
    SummonBlock,
    SummonChara,
    SummonItem,
    FlowOp,
    StageClear,
    GameWait,
    Message,
    Warp,
    Target,
    StatusOp,
    StatusOp2,
    Vanish,
    GetItem,
    Graphic,
    AnimeSet,
    Anime,
    Effect,
    CharaEffect,
    ScreenEffect,
    Picture,
    ScreenColor,
    Back,
    Sound,
    Bgm,
    Code,
    Arrange,
    Loop,
    Count  // size of the table (entry 0 is no kind)
};
}

namespace ItemCmd {
enum eKind : int {
    FlowChange = 1,  // "フローの変更": hands the command's flows to the character
    Message = 4,     // "メッセージ"
    Count = 25
};
const int FLOW_KIND_OFFSET = 15;  // item-effect kind k (2..24) stands for flow kind k + 15
}

enum eCmdSet { CMDSET_FLOW = 0, CMDSET_ITEM = 1 };

extern const cLabelNum FlowCmdKinds[FlowCmd::Count];
extern const cLabelNum cCmdKindTable[ItemCmd::Count];

// Labels of the two parameters of the item-effect "フローの変更".
extern const std::string ItemFlowOpLabels[4];   // "追加", "変更", "削除"
extern const std::string ItemFlowIdLabels[28];  // "全て削除", "A".."Z"

// The entry of a stored set and kind: the empty entry 0 for numbers outside the tables.
const cLabelNum& GetCmdKind(int nSet, int nKind);
// Parameter count of a kind (0 for an unknown kind).
int CmdParamCount(int nSet, int nKind);
// The flow kind that an item-effect kind stands for (kind 1 and unknown kinds: 0).
int ItemKindToFlowKind(int nItemKind);
// The flow kind whose rules a command follows: its own kind in set 0, the kind it stands for in set 1.
int EffectiveFlowKind(int nSet, int nKind);

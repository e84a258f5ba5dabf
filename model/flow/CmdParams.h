// What each integer parameter of a command holds, kind by kind: the contract between the
// command editors, the one-line descriptions, the upgrade of old commands and the player,
// which all read the same positions. Kinds 2..8 and 11..15 keep their settings in the move
// and shot records, and the code command its text, so they have no parameters here.
#pragma once
#include <string>

// How a parameter's value is to be read.
enum eCmdParamType {
    CPT_NUMBER,       // a number within nMin..nMax
    CPT_FLAG,         // 0 or 1
    CPT_LABELS,       // a position in pLabels (pAltLabels where the editor offers fewer choices)
    CPT_DATABASE,     // an index of database list nList, offered from nMin
    CPT_PALETTE_ITEM, // an item number, from 1, in the palette that parameter nRef chooses
    CPT_GRAPHIC,      // a graphic number 1..999; a special bitmap index when parameter nRef is 4
    CPT_STATUS,       // CharaStatusTable; SystemStatusTable when parameter nRef is the system target
    CPT_STATE,        // CharaStateTable; ScrollStateTable when parameter nRef is the system target
    CPT_STATE_VALUE,  // a value of the state that parameter nRef chooses, from the state's minimum
    CPT_VARIABLE,     // a variable number from 1, of the scope that parameter nRef chooses
    CPT_CMD_KIND,     // a flow command kind, from 1 (FlowCmdKinds)
    CPT_ARRANGE_PARAM // a position in the parameter-table group of the kind in parameter nRef
};

// The database lists, in the order of the database files.
enum eDbList {
    DBL_ANIMESET,
    DBL_ANIME,
    DBL_CHARASP,
    DBL_SWORDTYPE,
    DBL_EFFECT,
    DBL_CHARAEFFECT,
    DBL_SCREENEFFECT,
    DBL_PICTURE,
    DBL_SOUND,
    DBL_BGM,
    DBL_COUNT
};

struct sCmdParam {
    const char* pszMeaning;         // what the position holds
    eCmdParamType nType;
    int nMin;                       // CPT_NUMBER: range; CPT_DATABASE: first index offered;
    int nMax;                       // CPT_LABELS: the value of the first label (nMax unused)
    const std::string* pLabels;     // CPT_LABELS
    const std::string* pAltLabels;  // the shorter choice the editor offers in some places, or null
    int nRef;                       // the parameter this one depends on, or -1
    int nList;                      // CPT_DATABASE: an eDbList
    bool bReturnValue;              // a return-value flag (the flow's return values A and B)
};

struct sCmdLayout {
    int nCount;                // equals the kind's parameter count in its kind table
    const sCmdParam* pParams;  // nCount entries
};

// Layout of a stored set and kind: 0 parameters for kinds without them and for numbers
// outside the tables. Item-effect kinds 2..24 share the layout of the flow kind they stand
// for, except the warp, which has none there; item-effect kind 1 has its own.
const sCmdLayout& GetCmdLayout(int nSet, int nKind);
// Parameter nIndex of a stored set and kind, or null outside the layout.
const sCmdParam* GetCmdParam(int nSet, int nKind, int nIndex);
// The label of a stored parameter value of a labelled parameter: empty for any other type or
// a value outside its labels.
const std::string& CmdParamLabel(int nSet, int nKind, int nIndex, int nValue);

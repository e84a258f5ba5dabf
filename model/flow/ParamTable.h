// The parameters an arrangement command ("アレンジ") can change on the next command of a kind:
// per flow command kind a group of descriptors (name and range), the descriptor's position in
// its group being the arrangement's parameter 1. The editor offers and describes them; the
// player reads and writes them through the accessor tables.
#pragma once
#include "model/flow/CmdKinds.h"
#include <string>
#include <vector>

class cEdCmd;

struct cParamDesc {
    cParamDesc() : m_nMin(0), m_nMax(0) {}
    cParamDesc(const char* pszName, int nMin, int nMax) : m_strName(pszName), m_nMin(nMin), m_nMax(nMax) {}
    std::string m_strName;
    int m_nMin;
    int m_nMax;
};

typedef std::vector<cParamDesc> cParamGroup;

class cParamTable {
public:
    // The group of a stored kind through the checked access: a kind outside the table is an
    // access failure (the caller winds down with group 0, which is empty).
    const cParamGroup& Group(int nKind) const;
    // The descriptor of a stored kind and index, or null when either is outside the table.
    const cParamDesc* Find(int nKind, int nIndex) const;
    // The kind has descriptors.
    bool CanArrange(int nKind) const;

    std::vector<cParamGroup> m_vGroup;  // FlowCmd::Count groups once built
};

extern cParamTable g_ParamTable;

// Builds g_ParamTable; the start-up of each program calls it once, before any window exists.
void InitParamTable();

// The value of descriptor nIndex of a command of the table's kind, sign-extended, into nValue;
// nValue is left as it was when the index is outside the group or the command lacks the move
// or shot record, or the parameter, that holds it.
typedef void (*ParamGetter)(int& nValue, int nIndex, const cEdCmd& cmd);
// Stores the value, cut to the width of its field (8, 16 or 32 bits); does nothing where the
// getter leaves the value.
typedef void (*ParamSetter)(int nValue, int nIndex, cEdCmd& cmd);

// Indexed by flow command kind: null for kinds that cannot be arranged at all; kinds 3, 4 and
// 7 have accessors that do nothing.
extern const ParamGetter ParamGetters[FlowCmd::Count];
extern const ParamSetter ParamSetters[FlowCmd::Count];

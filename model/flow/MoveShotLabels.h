// Label arrays of the move and shot records' fields and of the turn and jump parameters, and
// the descriptor tables of the shot formations and movement types.
#pragma once
#include <string>

extern const std::string MoveSpecLabels[3];
extern const std::string WarpSpecLabels[7];
extern const std::string DirectionLabels[14];
extern const std::string MoveTargetTypeLabels[5];
extern const std::string UnitBlDotLabels[3];
extern const std::string WarpTargetTypeLabels[4];
extern const std::string RotationLabels[5];
extern const std::string MoveAnimeLabels[4];
extern const std::string TurnLabels[13];
extern const std::string SpeedSpecLabels[4];
extern const std::string CircleSpecLabels[3];
extern const std::string JumpHeightLabels[4];
extern const std::string UnitHblDotLabels[3];
extern const std::string FormationLabels[7];
extern const std::string AimTargetLabels[4];
extern const std::string MoveTypeLabels[11];
extern const std::string BlockSummonLabels[4];
extern const std::string SummonPaletteLabels[3];
extern const std::string SummonCommonLabels[2];
extern const std::string FactionModeLabels[4];

// A numbered parameter of a choice: its label (empty: the choice does not use it), its range
// and the value it takes when the choice is picked.
struct cParamInfo {
    cParamInfo() : m_sMin(0), m_sMax(0), m_sDefault(0) {}
    cParamInfo(const char* pszLabel, short sMin, short sMax, short sDefault)
        : m_strLabel(pszLabel), m_sMin(sMin), m_sMax(sMax), m_sDefault(sDefault)
    {
    }
    bool IsUsed() const { return !m_strLabel.empty(); }
    std::string m_strLabel;
    short m_sMin;
    short m_sMax;
    short m_sDefault;
};

const int FORMATION_COUNT = 6;
const int MOVETYPE_COUNT = 10;
// Three descriptors per choice, at choice * 3 + parameter.
extern const cParamInfo FormationParams[FORMATION_COUNT * 3];
extern const cParamInfo MoveTypeParams[MOVETYPE_COUNT * 3];

// Parameter nParam (0..2) of a stored formation or movement type; an unused empty descriptor
// for numbers outside the tables.
const cParamInfo& GetFormationParam(int nFormation, int nParam);
const cParamInfo& GetMoveTypeParam(int nMoveType, int nParam);

// The text of a message window as it is shown: control sequences expanded ("#C" and "#S"
// variables, "#R" choices, each ended by an optional "."), every character, single- or
// double-byte, counted as one 16-pixel cell, and the choices collected with the places of their
// marks. Measuring the laid-out text gives the window's size.
#pragma once
#include <string>
#include <vector>

// One choice of a message: where its mark goes within the text (pixels), the value it returns,
// whether the cursor starts on it, and the variable whose value selects it as the start.
struct sChoiceEntry {
    int x = 0, y = 0;
    int nValue = 0;
    int bDefault = 0;
    int bCommon = 0, nCommonNo = 0;
    int bStage = 0, nStageNo = 0;
};

// Texts never grow past this many bytes (the layout's buffer less its terminator).
const size_t MESSAGE_TEXT_MAX = 5119;
const int MESSAGE_CELL = 16;
// Valid variable numbers: common variables 1..1000, stage variables 1..999.
const int MESSAGE_COMMON_MAX = 1000;
const int MESSAGE_STAGE_MAX = 999;

// Where the layout reads the variables (a number the source does not hold leaves the sequence
// as it stands).
class cMessageVars {
public:
    virtual ~cMessageVars() {}
    virtual bool Common(int nNo, int& nValue) const = 0;
    virtual bool Stage(int nNo, int& nValue) const = 0;
};
// The session's common variables and the current stage's variables.
class cPlayMessageVars : public cMessageVars {
public:
    bool Common(int nNo, int& nValue) const override;
    bool Stage(int nNo, int& nValue) const override;
};

// Expands the sequences of strText in place. With pChoices the choice list is emptied first and
// gets one entry per "#R" sequence (only with bChoices). A text longer than MESSAGE_TEXT_MAX,
// before or after expansion, is cut on a character boundary.
void LayoutMessageText(std::string& strText, bool bVars, bool bChoices, std::vector<sChoiceEntry>* pChoices,
                       const cMessageVars& vars);
// The expansion of a variable's value: its digits to at least nWidth places (at most 10),
// leading zeros kept with bZero and otherwise blanks but the last, then "-" for a negative
// value or, with bPlus, "+" for any other.
std::string FormatMessageValue(int nValue, int nWidth, bool bZero, bool bPlus);
// Cuts a text to at most nMax bytes without splitting a double-byte character.
void CutOnCharBoundary(std::string& s, size_t nMax);
// The size of a laid-out text in cells of nCellW x nCellH (the widest line in characters, the
// lines), plus 2 each way for the window's edge.
void MeasureMessageCells(const std::string& strText, int nCellW, int nCellH, int& nW, int& nH);
// The same with the main font: its cells, or, for a proportional face, the widest line as GDI
// measures it; a font that is not made yet counts 16 x 16 cells.
void MeasureMessageText(int& nW, int& nH, const std::string& strText);

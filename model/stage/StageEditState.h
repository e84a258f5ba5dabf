// What the stage editor keeps beside the open stage between commands: the stage file that
// the open and save commands use, the entries the pen places, the records a command dialog
// holds on to, and the selection and brush of the stage view. Nothing of it is stored.
#pragma once
#include "model/flow/Cond.h"
#include "model/flow/EdMove.h"
#include "model/flow/EdShot.h"
#include "model/palette/PaletteEntry.h"
#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

class cStageEditState {
public:
    cStageEditState();
    // The state of a fresh editor.
    void Reset();

    std::string m_strStagePath;  // the open stage's file, relative to the project folder
    int m_bStageOpen;
    int m_bStageModified;
    int m_bCommonModified;       // the common palette
    int m_bWorldModified;
    int m_nKind;                 // eListType of the palettes shown
    int m_nReturnKind;
    int m_nPenTool;
    int m_nStageTool;
    int m_nRightClickMode;
    int m_nSelPalette;           // 0 common, 1 stage
    int m_nEditIndex;
    int m_bDragging;
    // The entries the pen places, brush width x brush height of them, row by row.
    std::vector<cEdBlock> m_vPenBlock;
    std::vector<cEdChara> m_vPenChara;
    std::vector<cEdItem> m_vPenItem;
    // The optional records of the command being edited.
    boost::shared_ptr<cEdMove> m_pMove;
    boost::shared_ptr<cEdShot> m_pShot;
    boost::shared_ptr<cCondList> m_pCondList;
    int m_nRangeX;  // the cell where a brush range starts; -1 none
    int m_nRangeY;
    int m_nBrushW;  // cells
    int m_nBrushH;
};

// The stage editor's state. The editor's own editing state (which carries this one) is the
// object; the program that edits stages supplies it.
extern cStageEditState& g_StageEditState;

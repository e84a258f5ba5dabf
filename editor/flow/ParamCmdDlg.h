// What the dialogs from "消滅" to "ループ" add to the shared command dialog base: a new
// command's starting values, sliders, images, the placement of effects and pictures, the
// pause rule of their OK, and value edits whose range follows a choice.
#pragma once
#include "editor/flow/ActionCmdDlg.h"

class cParamCmdDlg : public cActionCmdDlg {
public:
    // A new command gets its kind's starting values before anything is bound.
    cParamCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);

protected:
    // A combo box on a variable of the dialog (never the command's).
    void Combo32(WORD nId, int* pVal, const std::vector<std::string>* pvLabels, int nFirst);
    void SliderP(WORD nId, int k, int nMin, int nMax, int nPage, WORD nEditId);
    // A 32 x 32 preview placed at dialog units (nX, nY).
    void Image(WORD nId, int nX, int nY);
    // Where an effect or a picture shows: parameters 1 to 7 (position, coordinates, offsets, in
    // front of the characters, scale) and the coordinate unit in parameter nUnitParam.
    void BindPlacement(int nUnitParam);
    // OK stores the controls; then the command runs beside the flow unless parameter
    // nPauseParam pauses it. True when the command ended the dialog.
    bool CommandWithPause(WPARAM wParam, LPARAM lParam, int nPauseParam);
    // New limits for a value edit and its up-down button; a value outside them is brought in.
    void KeepEditInRange(WORD nId, int nMin, int nMax);
    // Parameter k as stored, 0 when the command lacks it.
    int ParamValue(int k) const;
    bool IsClick(WPARAM wParam, WORD nId) const { return LOWORD(wParam) == nId && HIWORD(wParam) == BN_CLICKED; }
};

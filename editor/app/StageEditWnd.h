// The stage editor window: the window the user works in, with menu 128, the tool bar, the
// status bar, both scroll bars and the stage view filling the client area. It owns the
// palette windows, the group info window and every window it opens; other windows call it
// back when they close.
#pragma once
#include "common/util/Misc.h"
#include "common/wnd/DlgWnd.h"

class cStageEditWnd;
class cTabHolder;
class cWndPlaceRecord;
// The stage editor window while it exists (the frame makes it anew on every rebuild).
extern cStageEditWnd* g_lpStageEditWnd;

// The tool windows in their fixed order: the six palettes, then the group info window.
enum eToolWnd {
    TOOLWND_COMMON_BLOCK = 0,
    TOOLWND_COMMON_CHARA = 1,
    TOOLWND_COMMON_ITEM = 2,
    TOOLWND_STAGE_BLOCK = 3,
    TOOLWND_STAGE_CHARA = 4,
    TOOLWND_STAGE_ITEM = 5,
    TOOLWND_GROUP = 6,
    TOOLWND_COUNT = 7
};

class cStageEditWnd : public cDlgWnd {
public:
    cStageEditWnd(WORD wTemplate, cWnd* pParent, int bModeless, cWndManager* pManager);
    ~cStageEditWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The tool windows: made at start and by every rebuild.
    void CreateToolWindows();
    void ShowToolWindows();
    void HideToolWindows();
    void MinimizeEditor();
    void ShowBlockWindows();
    void ShowCharaWindows();
    void ShowItemWindows();
    void RedrawPalettes();

    // Menu and tool bar states.
    void EnableMenus();
    void EnableToolButtons();
    void CheckViewMenu();
    void UpdateKindMenu();
    void UpdateKindButtons();
    void UpdateUndoMenu();
    void UpdateUndoButtons();
    void UpdateTitle();
    // data\CommonPalette.cpltk; a failure is shown with the file's name and the changes stay
    // marked.
    bool SaveCommonPalette();

    // A snapshot of the layers in nFlags (UNDO_LAYER_*) before they change.
    void SaveUndo(int nFlags);
    void SaveUndoKind(int nKind);

    // The save questions of the stage and of the common palette; false when the user cancels
    // or a save the user asked for failed (nothing may be lost by going on).
    bool ConfirmSave();

    // Called by the windows this one opened when they close.
    void OnBlockDataClosed();
    void OnCharaDataClosed();
    void OnItemDataClosed();
    void OnStageSettingsClosed();
    void RestoreToolWindows();
    void RefreshAllPalettes();
    void RefreshAfterSettings();
    void RefreshStagePalette();

    // The stage view (its drawing, the mouse, the five pen tools and the range picked with the
    // right button).
    void OnIdle() override;
    void UpdateMouseCell(int px, int py);
    void OnViewMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void PenNormal(UINT uMsg);
    void PenLine(UINT uMsg);
    void PenRect(UINT uMsg);
    void PenFill(UINT uMsg);
    void PenEditParams(UINT uMsg);
    void RangeTool(UINT uMsg);
    void PlacePenEntry(int nCell, int nPenIndex);
    void SaveUndoForAction();
    void TakeRangeIntoPen();
    void ClearRange();
    void TurnRangeCharacters();
    void CopyCellToClipboard(int x, int y);
    void OpenCellData();
    // D, Q and R while a range is being picked; true when the key was one of them.
    bool OnRangeKey(WPARAM wKey);
    void PaintView();

    // The tool windows in eToolWnd order (null until made) and the windows opened from here.
    cDlgWnd* m_apToolWnd[TOOLWND_COUNT];
    cDlgWnd* m_pNewStageDlg;
    cDlgWnd* m_pWorldMapWnd;
    cTabHolder* m_pStageSettingWnd;  // the stage settings sheet
    cDlgWnd* m_pStageOptionDlg;
    cTabHolder* m_pDatabaseWnd;  // the database sheet; the window manager clears it when the sheet ends
    cTabHolder* m_pSystemSettingWnd;  // the system settings sheet
    cTabHolder* m_pPrjOptionWnd;  // the project options sheet
    cDlgWnd* m_pBmpConvertWnd;
    // The view's first column and row (cells), mirrored by the bars.
    int m_nLeft;
    int m_nTop;
    int m_bMinimized;
    int m_bInitDone;  // set at the end of OnInit
    // The cell under the mouse: its column and row, and its corner in the view.
    cRecStack m_MouseCell;
    // The handlers of the five pen tools, by the pen tool.
    void (cStageEditWnd::*m_apfnTool[5])(UINT uMsg);
    // The left button as the last mouse message had it (the line's preview follows it).
    int m_bLeftDown;

private:
    void OnDataWindowClosed();
    void AfterStageReplaced(int bModified);
    void HideOthers();
    void RunStageCommand(int nCmd);
    void ClearLayers(const char* pszText, int nFlags);
    void ToggleToolWindows(int nMenuId, int nFirst, int nLast, int nStep);
    void OnWheel(WPARAM wParam);
    void OnSizeView();
    void ScrollToPlayer();
    void CommandUndo(bool bRedo);
    void SetMenuItemEnabled(int nId, bool bEnable);
    void SetButtonState(int nId, bool bEnable, bool bChecked = false);
    void DeleteOwnedWindows();
    static bool IsToolShown(int nTool);
    static void SetToolShown(int nTool, bool bShown);
    void ShowKindWindows(int nKind);
    HMENU m_hMenu;

public:
    // The window-place record of a tool window (eToolWnd) in the editor configuration; null for
    // another number.
    static cWndPlaceRecord* ToolPlace(int nTool);
};

// The world map editor window: a scrolling view of the world map in 32 x 32 cells, painted
// with map chips by the left button, a rectangle of it taken as the brush by the right button,
// events placed in the event layer; a menu, a tool bar, a status bar with the cell under the
// cursor, three steps of undo and redo, and the save of data\WorldMap.dat. One palette window
// at a time stands beside it, by layer.
#pragma once
#include "common/util/Misc.h"
#include "common/wnd/DlgWnd.h"
#include "model/world/WorldEvent.h"

class cChipPaletteWnd;

class cWorldMapWnd : public cDlgWnd {
public:
    cWorldMapWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cWorldMapWnd() override;

    void OnIdle() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    void ShowAll();
    void HideAll();
    void EnableAll(int bEnable);
    void OpenChipPalette();
    void OpenEventPalette();
    // An undo step of the map before it changes; the redo history ends.
    void RecordUndo();
    void UpdateUndoButtons();
    void UpdateUndoMenu();
    void CheckLayerButtons();
    void CheckLayerMenu();
    void RefreshPalette();
    // data\WorldMap.dat written whole; false (after the box) when it was not.
    bool Save();
    // The save question on closing; false: the window stays.
    bool AskSave();
    void UpdateCursorCell();
    // The pen (the only tool) and the right-button range of the chip layer.
    void OnPen(UINT uMsg);
    void OnRange(UINT uMsg);

    cChipPaletteWnd* m_pChipPalette;
    cDlgWnd* m_pEventPalette;
    cDlgWnd* m_pSettingDlg;
    cDlgWnd* m_pEventDlg;
    void (cWorldMapWnd::*m_apfnTool[1])(UINT uMsg);
    int m_nScrollX;  // the cell at the view's top-left corner
    int m_nScrollY;
    cEdWorldEvent m_evWork;
    // The cell under the cursor: column, row and the cell's corner in the view; the record
    // before it keeps the cell the event popup opened on.
    cRecStack m_Cursor;
    int m_bInitDone;
    WPARAM m_wMouseKeys;  // the buttons and keys of the last mouse message

private:
    void OnMouse(UINT uMsg);
    void OnSizeView();
    void CommandUndo(bool bRedo);
    void ClearAsked(const char* pszText, bool bEvents);
    void SetButtonState(int nId, bool bEnable, bool bChecked);
    void EventPopupCommand(int nCmd);
    HMENU m_hMenu;
    HMENU m_hPopupMenu;  // menu 163; its first submenu is shown
};

// The open world map window, or null.
extern cWorldMapWnd* g_lpWorldMapWnd;

// The six palette windows (template 103): the common and the stage palette of blocks,
// characters and items, eight chips to a row. A click picks the pen; the right button opens
// an entry's data window or the palette menu; the menu bar changes the number of entries and
// moves ranges; the tool bar chooses the pen tool and the right-click mode.
#pragma once
#include "common/wnd/DlgWnd.h"
#include "editor/app/palette/CharaGroupWnd.h"
#include "editor/app/palette/PaletteRules.h"

class cStageEditWnd;

class cPaletteWnd : public cDlgWnd {
public:
    cPaletteWnd(cStageEditWnd* pParent, cWndManager* pManager, int bStage, int nKind);
    ~cPaletteWnd() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;

    int GetCount() const;
    // The height fits the list, the scroll range follows it.
    void UpdateScroll();
    void FitHeight();
    // The check state of the twin window's buttons (the other palette of the same kind).
    void SetPenButtons(int nTool);
    void SetRightClickButtons(int nMode);
    void RefreshPen();
    void OpenDataWindow(int n);
    // The entry under a view position, or -1 past the list.
    int EntryAt(int px, int py) const;
    void PickEntry(int px, int py);
    // The popup menu with the items this entry and the clipboard allow; null when the entry
    // lies past the list. The menu belongs to the window.
    HMENU PreparePopup(int nEntry);

    // Entry operations of the popup and of the menu bar.
    void CopyEntry(bool bCut);
    void PasteEntry(int n);
    void InsertNew(int n);
    void InsertCopied(int n);
    void DeleteEntry(int n);
    void ChangeCount();
    void RunDataMove();

    // The other palette window of the same kind.
    cPaletteWnd* Twin() const;
    // The data window last opened from this palette (deleted with the palette).
    cTabHolder*& DataWnd() { return m_apDataWnd[m_nKind]; }

    int m_bStage;  // 0 common palette, 1 stage palette
    int m_nKind;   // eListType
    int m_nTopRow; // first visible row
    cTabHolder* m_apDataWnd[LIST_TYPE_COUNT];
    HMENU m_hMenuBar;
    HMENU m_hPopup;
    cStageEditWnd* m_pStageEdit;

private:
    // The window's number among the stage editor's tool windows, and its place record.
    int ToolIndex() const;
    void OnPaletteCommand(int nCmd);
    void AfterEntriesChanged(bool bRefreshPen);
    void SetButton(HWND hToolBar, int nCmd, bool bChecked);
    void ReapplyInheritance();
};

// The six windows in the stage editor's tool window order, and the group info window.
void CreatePaletteWindows(cStageEditWnd* pOwner);
void UpdatePaletteScrolls(cStageEditWnd* pOwner);
// The pen and right-click buttons of both palette windows of the current kind.
void ShowPaletteButtons();
// The data window of an entry of kind nKind that g_lpEditBlock, g_lpEditChara or g_lpEditItem
// names, owned by the palette window (its earlier one of the kind deleted first).
void OpenEntryDataWindow(cPaletteWnd* pOwner, int nKind);

// The keys of the stage editor's accelerator table that a tool window passes on to it as the
// same command (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+T, Ctrl+Y, Ctrl+Z, Ctrl+G); true for those.
bool PassStageKey(cStageEditWnd* pStageEdit, int nCmd);
// A tool window's place (its window rectangle) into its place record, marked valid.
bool StoreToolPlace(int nTool, HWND hWnd);
// StoreToolPlace, and the editor configuration written at once when the place differs from the
// one kept, so that it outlives an editor that does not end normally. Called when the user has
// moved or sized the window and when it is destroyed.
void KeepToolPlace(int nTool, HWND hWnd);

// The window's caption: "[コモン]ブロックパレット" .. "[ステージ]アイテムパレット".
const char* PaletteCaption(int bStage, int nKind);

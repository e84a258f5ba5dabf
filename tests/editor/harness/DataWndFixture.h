// The block and character data windows standing open on their own, without the stage editor:
// opened as a palette window or the stage view opens them (the source, the record and its
// number set first, the other windows disabled), their sheet buttons pressed and the closed
// sheet taken away as the editor's loop does, and their condition list driven as the user
// drives it. The project's variable names are set and every box is captured.
#pragma once
#include "common/wnd/WndManager.h"
#include "editor/app/EditSession.h"
#include "editor/app/data/BlockDataWnd.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/app/data/ItemDataWnd.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/CondText.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

typedef std::vector<std::string> Texts;
typedef cWindowScript::sStep Step;

class DataWndTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- the windows ------------------------------------------------------------------------
    void OpenBlock(int nSource, cEdBlock* pRec, int nIndex = -1);
    void OpenChara(int nSource, cEdChara* pRec, int nIndex = -1);
    void OpenItem(int nSource, cEdItem* pRec, int nIndex = -1);
    void CloseWnd();
    cBlockDataPage* BlockPage();
    cCharaDataWnd* CharaWnd();
    cItemDataWnd* ItemWnd();
    HWND Sheet() const;
    // The page the sheet shows.
    HWND Page() const;
    void SelectPage(int nIndex);
    // PSBTN_OK, PSBTN_APPLYNOW or PSBTN_CANCEL, then the loop's turn.
    void Press(int nButton);
    // Messages dispatched, then the window manager's filter (which removes a closed sheet).
    void Pump();
    bool IsOpen() const { return m_pWnd != nullptr; }

    // --- the condition list of the page -----------------------------------------------------
    // Which window the condition editors see: CONDHOST_BLOCK (default), CONDHOST_CHARA, or
    // CONDHOST_NONE for a page whose window is not known to them.
    void OpenDataWindow(int nWnd) { m_nHost = nWnd; }
    // A block page (bRefuseDistance) or character page 1 on the default entry, its conditions
    // m_vSeed.
    void OpenPage(int bRefuseDistance = 1);
    void ClosePage() { CloseWnd(); }
    // The conditions the open page edits.
    std::vector<cCond>& Conds();
    cCondListPanel& Panel();
    cCondKindWnd*& KindSlot();
    HWND Box() { return GetDlgItem(Page(), 1044); }
    // The page's command, as its button, key or menu sends it.
    void Command(WORD nId, WORD nCode = 0);
    // A list key: the list has the focus when its accelerator fires.
    void Key(WORD nId);
    void Select(std::vector<int> vRows);
    Texts Rows();
    // The rows the vector's conditions make, with the separator row.
    static Texts RowsOf(const std::vector<cCond>& v);
    static std::vector<cCond> Numbered(int n);
    std::vector<std::string> BoxTexts() const;

    cWndManager m_Manager;
    cTabHolder* m_pWnd = nullptr;  // the opener's slot; cleared when the manager removes the window
    cEdBlock m_Block;
    cEdChara m_Chara;
    std::vector<cCond> m_vSeed;
    int m_nHost = CONDHOST_BLOCK;
    std::unique_ptr<cBoxCapture> m_pBoxes;
};

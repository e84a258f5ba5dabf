/*
 * Opens the block, character and item data windows for tests and drives them as the editor and its
 * user would. SetUp clears the editor's globals, clipboards and remembered pages, names two common
 * variables, removes the saved variable file and starts capturing boxes. OpenOn creates a window
 * the way the editor opens one, always into the single slot m_pWnd, so opening a window deletes
 * the one before it. The page accessors reach through whichever window is open to its condition
 * list. Commands and selections are sent to the sheet's current page, and Pump then dispatches
 * what is queued and lets the window manager's filter run.
 */
#include "tests/editor/harness/DataWndFixture.h"
#include "common/util/Container.h"
#include "editor/app/EditConfig.h"
#include "model/flow/FlowLabels.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include <commctrl.h>

void DataWndTest::SetUp()
{
    ResetGlobalsForTest();
    InitCommonControls();
    InitScrollStateTable();
    g_EditSession.Reset();
    g_vCondClipboard.clear();
    g_nBlockPageLast = 0;
    g_nCharaPageLast = 0;
    g_nItemPageLast = 0;
    g_vItemCmdClipboard.clear();
    g_vFlowClipboard.clear();
    // Every variable starts unnamed except positions 3 and 5, so tests can tell named variables
    // from unnamed ones.
    g_CommonVarList.assign(VAR_COUNT, cValInfo());
    g_CommonVarList[3].m_strName = "所持金";
    g_CommonVarList[5].m_strName = "残機";
    g_Stage.m_vVarInfo.assign(VAR_COUNT, cValInfo());
    // The folder is made and any saved variable file removed, so no test starts with a file left
    // by an earlier one.
    CreateDirectoryA("data", nullptr);
    DeleteFileA("data\\GValInfo.dat");
    // Boxes are captured from here on, with IDOK given to the capture; BoxTexts reads what it
    // caught.
    m_pBoxes.reset(new cBoxCapture(IDOK));
}

void DataWndTest::TearDown()
{
    // The window is closed before the capture is dropped, so a box raised while closing still
    // reaches the capture.
    CloseWnd();
    m_pBoxes.reset();
    g_EditSession.Reset();
    g_vCondClipboard.clear();
}

namespace {
// Sets the globals the window reads on init: the source, the edited record, and the index only
// when nIndex is not negative, so -1 keeps the last one. It then disables the manager's windows
// and deletes whatever the slot held. The window gets the slot's address so it can clear it when
// removed. OnInit runs only after the slot already holds the window.
template <class W, class T>
void OpenOn(cTabHolder*& pSlot, cWndManager& manager, int nSource, T* pRec, T*& pEdited, int nIndex)
{
    g_nEditSource = nSource;
    pEdited = pRec;
    if (nIndex >= 0) g_nEditIndex = nIndex;
    manager.EnableAll(FALSE);
    SafeDelete(pSlot);
    W* pWnd = new W(1, nullptr, &manager, &pSlot);
    pSlot = pWnd;
    pWnd->OnInit();
}
} // namespace

void DataWndTest::OpenBlock(int nSource, cEdBlock* pRec, int nIndex)
{
    OpenOn<cBlockDataWnd>(m_pWnd, m_Manager, nSource, pRec, g_lpEditBlock, nIndex);
}

void DataWndTest::OpenChara(int nSource, cEdChara* pRec, int nIndex)
{
    OpenOn<cCharaDataWnd>(m_pWnd, m_Manager, nSource, pRec, g_lpEditChara, nIndex);
}

void DataWndTest::OpenItem(int nSource, cEdItem* pRec, int nIndex)
{
    OpenOn<cItemDataWnd>(m_pWnd, m_Manager, nSource, pRec, g_lpEditItem, nIndex);
}

void DataWndTest::CloseWnd() { SafeDelete(m_pWnd); }

// Null when the open window is not a block window; Conds, Panel and KindSlot then fall back to the
// character window's first page.
cBlockDataPage* DataWndTest::BlockPage()
{
    cBlockDataWnd* p = dynamic_cast<cBlockDataWnd*>(m_pWnd);
    return p ? p->m_pPage : nullptr;
}

cCharaDataWnd* DataWndTest::CharaWnd() { return dynamic_cast<cCharaDataWnd*>(m_pWnd); }

cItemDataWnd* DataWndTest::ItemWnd() { return dynamic_cast<cItemDataWnd*>(m_pWnd); }

HWND DataWndTest::Sheet() const { return m_pWnd ? m_pWnd->m_hSheet : nullptr; }

HWND DataWndTest::Page() const { return (HWND)SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0); }

void DataWndTest::SelectPage(int nIndex)
{
    SendMessageA(Sheet(), PSM_SETCURSEL, (WPARAM)nIndex, 0);
    Pump();
}

void DataWndTest::Press(int nButton)
{
    SendMessageA(Sheet(), PSM_PRESSBUTTON, (WPARAM)nButton, 0);
    Pump();
}

void DataWndTest::Pump()
{
    MSG msg = {};
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The filter gets the last message peeked, or the zeroed one when none came; this is the turn
    // where the manager removes a closed sheet.
    m_Manager.PreTranslate(&msg);
}

void DataWndTest::OpenPage(int bRefuseDistance)
{
    // The earlier window goes first, so the member record is not replaced while a window still
    // edits it.
    CloseWnd();
    if (bRefuseDistance) {
        m_Block = cEdBlock();
        m_Block.m_vAppearCond = m_vSeed;
        OpenBlock(EDITSRC_DEFAULT, &m_Block);
    } else {
        m_Chara = cEdChara();
        m_Chara.m_cControl = 1;  // a computer character: its conditions apply
        m_Chara.m_vAppearCond = m_vSeed;
        OpenChara(EDITSRC_DEFAULT, &m_Chara);
    }
    // Cleared after opening, so with CONDHOST_NONE the condition editors find none of the three
    // windows known.
    if (m_nHost == CONDHOST_NONE) {
        g_lpBlockEditWnd = nullptr;
        g_lpCharaEditWnd = nullptr;
        g_lpItemEditWnd = nullptr;
    }
}

std::vector<cCond>& DataWndTest::Conds()
{
    if (cBlockDataPage* p = BlockPage()) return p->m_Copy.m_vAppearCond;
    return CharaWnd()->m_pPage1->m_Copy.m_vAppearCond;
}

cCondListPanel& DataWndTest::Panel()
{
    if (cBlockDataPage* p = BlockPage()) return p->Panel();
    return CharaWnd()->m_pPage1->Panel();
}

cCondKindWnd*& DataWndTest::KindSlot()
{
    if (cBlockDataPage* p = BlockPage()) return p->m_pKindWnd;
    return CharaWnd()->m_pPage1->m_pKindWnd;
}

void DataWndTest::Command(WORD nId, WORD nCode)
{
    // lParam carries the list's handle only with a notification code. A plain command (code 0)
    // carries 0, as a menu or accelerator command does.
    SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nId, nCode), nCode ? (LPARAM)Box() : 0);
}

void DataWndTest::Key(WORD nId)
{
    // The list takes the focus first, so the page sees it focused when the command arrives, as
    // with a real key.
    SetFocus(Box());
    Command(nId);
}

void DataWndTest::Select(std::vector<int> vRows)
{
    // Index -1 clears every row. Each chosen row is then set, with the anchor at the first and the
    // caret at the last as a range selection leaves them. Finally the page hears LBN_SELCHANGE as
    // the list would send it.
    SendMessageA(Box(), LB_SETSEL, FALSE, -1);
    for (int r : vRows) SendMessageA(Box(), LB_SETSEL, TRUE, r);
    if (!vRows.empty()) {
        SendMessageA(Box(), LB_SETANCHORINDEX, (WPARAM)vRows.front(), 0);
        SendMessageA(Box(), LB_SETCARETINDEX, (WPARAM)vRows.back(), FALSE);
    }
    Command(1044, LBN_SELCHANGE);
}

Texts DataWndTest::Rows()
{
    Texts v;
    const int n = (int)SendMessageA(Box(), LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char sz[512] = "";
        SendMessageA(Box(), LB_GETTEXT, (WPARAM)i, (LPARAM)sz);
        v.push_back(sz);
    }
    return v;
}

Texts DataWndTest::RowsOf(const std::vector<cCond>& v)
{
    Texts vRows;
    for (const cCond& c : v) {
        std::string s;
        CondToText(s, 0, &c);
        vRows.push_back(s);
    }
    // The list always ends in a separator row of 64 dashes, so expected rows end with it too.
    vRows.push_back(std::string(64, '-'));
    return vRows;
}

// n conditions on character variable 1 whose values run 0 to n-1, which makes each row's text
// distinct; Numbered(3) gives values 0, 1 and 2.
std::vector<cCond> DataWndTest::Numbered(int n)
{
    std::vector<cCond> v((size_t)n);
    for (int i = 0; i < n; i++) {
        v[(size_t)i].m_cKind = COND_CHARA_VAR;
        v[(size_t)i].m_sVarNo = 1;
        v[(size_t)i].m_nValue = i;
    }
    return v;
}

std::vector<std::string> DataWndTest::BoxTexts() const
{
    std::vector<std::string> v;
    for (const sCapturedBox& b : m_pBoxes->Boxes()) v.push_back(b.strText);
    return v;
}

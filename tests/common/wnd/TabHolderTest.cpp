// Tab holders on real property sheets: scaled page templates, no help button, a page's
// accelerators only while it is current, and the removal of a sheet the user closed.
#include "common/wnd/TabHolder.h"
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"
#include <algorithm>

namespace {
// The two pages are distinct types, so each has its own command and paint counters.
typedef cScriptDlg<10> cPageA;
typedef cScriptDlg<11> cPageB;

// A holder that allocates two pages, registers the caller's pointer to itself, and counts its
// deletions so tests can see when the manager deletes it.
class cTestHolder : public cTabHolder {
public:
    // T may be any holder pointer type; the closed-sheet test shows that the registered pointer is
    // set to nullptr when the manager deletes the holder.
    template <class T>
    cTestHolder(cWnd* pParent, cWndManager* pManager, T** ppOwner) : cTabHolder(1, pParent, pManager)
    {
        RegisterHolder(ppOwner);
        m_pPageA = new cPageA(IDD_TEST_PAGE, pParent, WNDKIND_PAGE, pManager);
        m_pPageB = new cPageB(IDD_TEST_PAGE_EX, pParent, WNDKIND_PAGE, pManager);
        // The push order fixes the page indexes: page A is 0 and page B is 1, matching
        // m_vpTemplate[0]/[1], GetCurPage and SelectPage.
        m_vpPage.push_back(m_pPageA);
        m_vpPage.push_back(m_pPageB);
    }
    // The holder owns both pages it allocated; s_nDeleted is static so a test can still read it
    // after the holder is gone.
    ~cTestHolder() override
    {
        delete m_pPageA;
        delete m_pPageB;
        s_nDeleted++;
    }
    cPageA* m_pPageA;
    cPageB* m_pPageB;
    static int s_nDeleted;
};
int cTestHolder::s_nDeleted = 0;

// An opener that keeps its holder under the holder's own class.
struct sOpener {
    cTestHolder* m_pHolder = nullptr;
};

class TabHolderTest : public WndTest {
protected:
    // The sheet rates are globals, so they are reset after each test; otherwise one test's 1.25
    // would scale the next test's pages.
    void TearDown() override
    {
        g_dSheetRateX = g_dSheetRateY = 1.0;
        WndTest::TearDown();
    }
    // Reads a little-endian 16-bit word at a byte offset in a template.
    static WORD TemplateWord(const BYTE* p, int nOffset) { return (WORD)(p[nOffset] | (p[nOffset + 1] << 8)); }
    // Copies the dialog template from this program's own resources (a null module handle) so it
    // can be compared byte for byte with the holder's copies.
    static std::vector<BYTE> Resource(WORD wTemplate)
    {
        HRSRC hRes = FindResourceA(nullptr, MAKEINTRESOURCEA(wTemplate), (LPCSTR)RT_DIALOG);
        const BYTE* p = (const BYTE*)LockResource(LoadResource(nullptr, hRes));
        return std::vector<BYTE>(p, p + SizeofResource(nullptr, hRes));
    }
};

TEST_F(TabHolderTest, PagesAreScaledByTheMeasuredRates)
{
    cTempDir dir;
    std::string strLog = dir / "EC_Scale.txt";
    SetErrorLogFile(1, strLog.c_str());
    // Only the horizontal rate changes; the vertical rate stays 1.0, so the heights must come
    // through unchanged.
    g_dSheetRateX = 1.25;
    sOpener opener;
    opener.m_pHolder = new cTestHolder(m_pFrame, &m_Manager, &opener.m_pHolder);
    ASSERT_TRUE(opener.m_pHolder->Create());
    SetErrorLogFile(0, "");
    cTestHolder* pHolder = opener.m_pHolder;
    const BYTE* pPage = pHolder->m_vpTemplate[0];
    const BYTE* pPageEx = pHolder->m_vpTemplate[1];
    // The product 401.25 is stored as 401, so the fraction is dropped.
    EXPECT_EQ(401, TemplateWord(pPage, 14)) << "321 x 1.25 = 401.25";
    EXPECT_EQ(PAGE_CY, TemplateWord(pPage, 16));
    // The extended template keeps cx at offset 22 and cy at 24, not at 14 and 16.
    EXPECT_EQ(250, TemplateWord(pPageEx, 22)) << "the extended template has its size further on";
    EXPECT_EQ(PAGE_EX_CY, TemplateWord(pPageEx, 24));
    // Only the size changed: the rest of the copy is the resource as it stands.
    std::vector<BYTE> vRes = Resource(IDD_TEST_PAGE);
    // The cx bytes are put back from the resource before comparing, so any other change, including
    // to cy, would fail the comparison.
    std::vector<BYTE> vCopy(pPage, pPage + vRes.size());
    vCopy[14] = vRes[14];
    vCopy[15] = vRes[15];
    EXPECT_EQ(vRes, vCopy);

    std::string strText = ReadFileText(strLog);
    // Each page's template logs 20 words, one line each; word 7 of the plain template is cx at
    // byte offset 14.
    EXPECT_EQ(40, (int)std::count(strText.begin(), strText.end(), '\n')) << "20 words of each page";
    EXPECT_NE(std::string::npos, strText.find("pNext_t[7] = ")) << strText;
    EXPECT_NE(std::string::npos, strText.find(", (short)401, (WORD)401")) << strText;

    // The pages run in the sheet; the first page's window is as wide as the scaled template.
    ASSERT_TRUE(IsWindow(pHolder->m_hSheet));
    // The page windows are inspected only after Pump(20).
    Pump(20);
    cPageA* pA = pHolder->m_pPageA;
    ASSERT_TRUE(IsWindow(pA->m_hWnd));
    EXPECT_EQ(pHolder->m_hSheet, pA->m_hSheet);
    EXPECT_EQ(pHolder, pA->m_pTabHolder);
    // A page inside the sheet is modeless and is on the manager's window list.
    EXPECT_EQ(1, pA->m_bModeless);
    EXPECT_TRUE(m_Manager.IsListed(pA));
    // The scaled width of 401 dialog units is turned into pixels for this page's font; a slack of
    // 2 pixels allows for rounding.
    RECT rcUnits = {0, 0, 401, PAGE_CY};
    MapDialogRect(pA->m_hWnd, &rcUnits);
    RECT rcPage;
    GetClientRect(pA->m_hWnd, &rcPage);
    EXPECT_GE(rcPage.right, rcUnits.right - 2);

    // Deleting the holder also takes its pages off the manager's list.
    delete opener.m_pHolder;
    opener.m_pHolder = nullptr;
    EXPECT_TRUE(m_Manager.m_lWnd.empty());
}

TEST_F(TabHolderTest, RatesOfOneLeaveTheTemplatesAsTheyAre)
{
    cTempDir dir;
    std::string strLog = dir / "EC_NoScale.txt";
    SetErrorLogFile(1, strLog.c_str());
    sOpener opener;
    opener.m_pHolder = new cTestHolder(m_pFrame, &m_Manager, &opener.m_pHolder);
    ASSERT_TRUE(opener.m_pHolder->Create());
    SetErrorLogFile(0, "");
    std::vector<BYTE> vRes = Resource(IDD_TEST_PAGE_EX);
    const BYTE* pCopy = opener.m_pHolder->m_vpTemplate[1];
    EXPECT_EQ(vRes, std::vector<BYTE>(pCopy, pCopy + vRes.size()));
    // With both rates at 1.0 the copy matches the resource and nothing is logged.
    EXPECT_EQ("", ReadFileText(strLog));
    // Whatever the pages ask for, the sheet has no help button.
    LONG_PTR nExStyle = GetWindowLongPtrA(opener.m_pHolder->m_hSheet, GWL_EXSTYLE);
    EXPECT_EQ(0, nExStyle & WS_EX_CONTEXTHELP);
    delete opener.m_pHolder;
}

TEST_F(TabHolderTest, APagesAcceleratorsWorkWhileItIsTheCurrentPage)
{
    sOpener opener;
    opener.m_pHolder = new cTestHolder(m_pFrame, &m_Manager, &opener.m_pHolder);
    cTestHolder* pHolder = opener.m_pHolder;
    // The table is added when page A initializes, so it is bound to the page window, not to the
    // sheet.
    pHolder->m_pPageA->m_fnInit = [](cScriptDlgBase& d) { d.AddAccelerator(d.m_hWnd, IDR_ACCEL_WND); };
    ASSERT_TRUE(pHolder->Create());
    Pump(20);
    cPageA* pA = pHolder->m_pPageA;
    SetForegroundWindow(pHolder->m_hSheet);
    ASSERT_EQ(pHolder->m_hSheet, GetActiveWindow());
    EXPECT_EQ(0, pHolder->GetCurPage());
    auto F5 = [&]() {
        // The fields are hwnd, message, wParam and lParam in that order; with no focused window
        // the key is addressed to the sheet.
        MSG msg = {GetFocus() ? GetFocus() : pHolder->m_hSheet, WM_KEYDOWN, VK_F5, 1};
        m_Manager.PreTranslate(&msg);
        // Only exact wParams of MAKEWPARAM(ID_ACCEL_WND, 1) are counted, the form a WM_COMMAND
        // from an accelerator takes.
        return (int)std::count(pA->m_vCommands.begin(), pA->m_vCommands.end(), (WPARAM)MAKEWPARAM(ID_ACCEL_WND, 1));
    };
    EXPECT_EQ(1, F5());

    pHolder->SelectPage(1);
    Pump(20);
    EXPECT_EQ(1, pHolder->GetCurPage());
    EXPECT_EQ(1, F5()) << "not the current page";

    pHolder->SelectPage(0);
    Pump(20);
    SetForegroundWindow(m_pFrame->m_hWnd);
    // The page is current again, but the count stays at 1 because the sheet is not the active
    // window.
    EXPECT_EQ(1, F5()) << "the sheet is not active";
    SetForegroundWindow(pHolder->m_hSheet);
    EXPECT_EQ(2, F5());

    // The idle hook paints the current page.
    int nPaint = pA->m_nPaint;
    // Calling the page hook paints the current page once.
    pHolder->CallPageHook();
    EXPECT_EQ(nPaint + 1, pA->m_nPaint);
    delete opener.m_pHolder;
}

TEST_F(TabHolderTest, AClosedSheetIsDeletedByTheNextMessage)
{
    sOpener opener;
    opener.m_pHolder = new cTestHolder(m_pFrame, &m_Manager, &opener.m_pHolder);
    ASSERT_TRUE(opener.m_pHolder->Create());
    Pump(20);
    HWND hSheet = opener.m_pHolder->m_hSheet;
    cTestHolder::s_nDeleted = 0;
    // The holder's sheet is reached by EnableAll just as a registered dialog is.
    m_Manager.EnableAll(FALSE);
    EXPECT_FALSE(IsWindowEnabled(hSheet));
    m_Manager.EnableAll(TRUE);
    EXPECT_TRUE(IsWindowEnabled(hSheet));

    // Closing the sheet does not delete the holder at once; the sheet stays a window but no longer
    // has a current page.
    SendMessageA(hSheet, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(opener.m_pHolder != nullptr) << "alive until a message passes the filter";
    EXPECT_EQ(0, SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    MSG msg = {m_pFrame->m_hWnd, WM_NULL, 0, 0};
    // Any message through PreTranslate, even WM_NULL to the frame, triggers the deletion; that
    // call returns true and sets the owner's pointer to nullptr.
    EXPECT_TRUE(m_Manager.PreTranslate(&msg)) << "the message itself is consumed";
    EXPECT_EQ(nullptr, opener.m_pHolder);
    EXPECT_EQ(1, cTestHolder::s_nDeleted);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_TRUE(m_Manager.m_lHolder.empty());
    EXPECT_TRUE(m_Manager.m_lWnd.empty());
    // With no holder left to remove, the same message now passes through and PreTranslate returns
    // false.
    EXPECT_FALSE(m_Manager.PreTranslate(&msg));
}

TEST_F(TabHolderTest, AHolderMissingFromTheListIsReported)
{
    cTabHolder* pHolder = nullptr;
    // pHolder is a cTabHolder*, so the template constructor registers a pointer of the base type.
    cTestHolder* pTest = new cTestHolder(m_pFrame, &m_Manager, &pHolder);
    pHolder = pTest;
    // Removing the holder first means the destructor finds it missing from the list, which leads
    // to exactly one message box, captured by cBoxCapture and compared as text.
    ASSERT_TRUE(m_Manager.RemoveHolder(pHolder));
    cBoxCapture boxes;
    delete pHolder;
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(std::string("ウインドウの破棄に失敗！"), boxes.Boxes()[0].strText);
}
}

// Combo boxes bound to values on real windows: position = value - minimum, refills that keep
// the value, SetMin, 8-bit variables, labels from the project's lists and the sound preview.
#include "common/ctrl/DataLabels.h"
#include "model/database/SoundPreview.h"
#include "model/palette/Palette.h"
#include "tests/common/pages/PageTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
// Item texts of a combo box, in list order.
typedef std::vector<std::string> Texts;

const std::string s_CharaVarLabels[] = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4",
                                        "5 キャラ変数-5", "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8", ""};

class ComboTest : public PageTest {
protected:
    // Tests change the global database and the sound player's enable flag, so both are restored
    // before the page fixture ends.
    void TearDown() override
    {
        delete m_pDlg;
        m_pDlg = nullptr;
        g_Database.SetDefault();
        g_MciSound.m_bEnabled = 1;
        PageTest::TearDown();
    }
    // Opens the page with the combos bound and shown.
    template <class E>
    void OpenWith(std::vector<E>& vCombo)
    {
        m_pDlg = new cPageDlg(IDD_PAGE, m_pFrame, WNDKIND_DIALOG, &m_Manager);
        // Controls are added and filled inside Open's callback, so the combos hold their items by
        // the time the page shows.
        Open(*m_pDlg, [&](cScriptDlgBase& d) {
            d.AddCtrls(vCombo);
            d.DataToCtrls();
        });
    }
    // The user picks position nPos; the combo box tells the page.
    void Pick(HWND hCombo, int nPos)
    {
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a user's pick would cause is
        // sent by hand.
        SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
        SendMessageA(m_pDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hCombo), CBN_SELCHANGE), (LPARAM)hCombo);
    }
    // -1 means no selection.
    int Cur(HWND hCombo) { return (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0); }

    cPageDlg* m_pDlg = nullptr;
};

TEST_F(ComboTest, ValueIsPositionPlusMinimum)
{
    short nVar = 3;
    std::vector<cBindCombo<short>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_A, &nVar, s_CharaVarLabels, 1);
    OpenWith(vCombo);
    cBindCombo<short>& combo = vCombo[0].m_Ctrl;
    EXPECT_EQ(CTRL_COMBO, combo.m_nKind);
    // Eight items: the label array ends at its empty string.
    EXPECT_EQ(8u, ComboItems(combo.m_hWnd).size());
    EXPECT_EQ("1 キャラ変数-1", ComboItems(combo.m_hWnd)[0]);
    // Value 3 minus minimum 1 gives position 2.
    EXPECT_EQ(2, Cur(combo.m_hWnd)) << "3 is the third label";
    EXPECT_EQ(3, combo.GetSelData());
    Pick(combo.m_hWnd, 0);
    EXPECT_EQ(3, nVar) << "written only when stored";
    m_pDlg->CtrlsToData();
    EXPECT_EQ(1, nVar);
    combo.SetSelData(8);
    EXPECT_EQ(7, Cur(combo.m_hWnd));
    EXPECT_EQ(7, combo.DataToPos(8));
    // No selection, -1, plus minimum 1 gives 0.
    EXPECT_EQ(0, combo.PosToData(-1));
}

TEST_F(ComboTest, AValueWithoutAPositionShowsNoSelection)
{
    int nVar = 0;
    std::vector<cBindCombo<int>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_A, &nVar, s_CharaVarLabels, 1);
    OpenWith(vCombo);
    cBindCombo<int>& combo = vCombo[0].m_Ctrl;
    // Value 0 with minimum 1 gives position -1.
    EXPECT_EQ(-1, Cur(combo.m_hWnd));
    m_pDlg->CtrlsToData();
    EXPECT_EQ(0, nVar) << "minimum - 1 again";
    nVar = 9;  // past the eighth label
    m_pDlg->DataToCtrls();
    // 9 - 1 = 8 lies past the last position, 7.
    EXPECT_EQ(-1, Cur(combo.m_hWnd));
    // While the owner fills its controls nothing is stored.
    Pick(combo.m_hWnd, 4);
    // With the owner marked as updating, CtrlToData leaves the variable alone, so the pick of
    // position 4 is not stored.
    m_pDlg->m_bUpdating = 1;
    combo.CtrlToData();
    m_pDlg->m_bUpdating = 0;
    EXPECT_EQ(9, nVar);
}

TEST_F(ComboTest, AnEmptyLabelVector)
{
    int nVar = 4;
    std::vector<std::string> vLabels;
    std::vector<cBindCombo<int>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_A, &nVar, &vLabels, 1);
    OpenWith(vCombo);
    cBindCombo<int>& combo = vCombo[0].m_Ctrl;
    EXPECT_TRUE(ComboItems(combo.m_hWnd).empty());
    // An empty list means position -1, which plus minimum 1 gives 0.
    EXPECT_EQ(0, combo.GetSelData());
    EXPECT_EQ(0, combo.LabelCount());
    // Filled later by the page: the first entry is selected.
    vLabels = {"a", "b"};
    combo.SetLabels(&vLabels);
    // Value 4 would be position 3, which two labels lack, so the first entry is chosen.
    EXPECT_EQ(0, Cur(combo.m_hWnd));
}

TEST_F(ComboTest, RefillKeepsTheSelectedValue)
{
    int nVar = 3;
    std::vector<std::string> vLabels = {"v0", "v1", "v2", "v3", "v4"};
    std::vector<cBindCombo<int>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_A, &nVar, &vLabels, 0);
    OpenWith(vCombo);
    cBindCombo<int>& combo = vCombo[0].m_Ctrl;
    EXPECT_EQ(3, combo.GetSelData());
    std::vector<std::string> vMore = {"w0", "w1", "w2", "w3", "w4", "w5"};
    combo.SetLabels(&vMore);
    // Value 3 is still position 3 among six labels.
    EXPECT_EQ(3, combo.GetSelData());
    EXPECT_EQ("w0", ComboItems(combo.m_hWnd)[0]);
    EXPECT_EQ(&vMore, combo.m_pvLabels);
    EXPECT_EQ(nullptr, combo.m_pLabels);
    // A value the new labels do not have: nothing selected, then the first entry.
    std::vector<std::string> vFew = {"x0", "x1"};
    combo.SetLabels(&vFew);
    EXPECT_EQ(0, Cur(combo.m_hWnd));
    // The array form clears the vector.
    combo.SetLabels(s_CharaVarLabels);
    EXPECT_EQ(nullptr, combo.m_pvLabels);
    // The array form counts labels up to the empty string: 8.
    EXPECT_EQ(8, combo.LabelCount());
    EXPECT_EQ(3, nVar) << "refills never write the variable";
}

TEST_F(ComboTest, SetMinRaisesTheVariableAndSelectsIt)
{
    short nVar = 2, nOther = 7;
    std::vector<std::string> vLabels(10, "x");
    std::vector<cBindCombo<short>::Elem> vCombo(2);
    vCombo[0].SetBind(IDC_COMBO_A, &nVar, &vLabels, 0);
    vCombo[1].SetBind(IDC_COMBO_B, &nOther, &vLabels, 0);
    OpenWith(vCombo);
    cBindCombo<short>& combo = vCombo[0].m_Ctrl;
    combo.SetMin(5);
    // 2 lies below the new minimum, so the variable itself is raised to 5, which is position 0.
    EXPECT_EQ(5, nVar);
    EXPECT_EQ(0, Cur(combo.m_hWnd));
    EXPECT_EQ(5, combo.GetSelData());
    // A value at or above the new minimum stays selected at its shifted position.
    cBindCombo<short>& other = vCombo[1].m_Ctrl;
    other.SetMin(5);
    EXPECT_EQ(7, nOther);
    EXPECT_EQ(7, other.GetSelData());
    // 7 - 5 = 2.
    EXPECT_EQ(2, Cur(other.m_hWnd));
}

TEST_F(ComboTest, EightBitPositionsPassThroughTheVariable)
{
    signed char nVar = 0;
    std::vector<std::string> vLabels(200, "x");
    std::vector<cBindCombo<signed char>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_A, &nVar, &vLabels, 0);
    OpenWith(vCombo);
    cBindCombo<signed char>& combo = vCombo[0].m_Ctrl;
    Pick(combo.m_hWnd, 127);
    m_pDlg->CtrlsToData();
    EXPECT_EQ(127, nVar);
    Pick(combo.m_hWnd, 130);
    m_pDlg->CtrlsToData();
    // Position 130 does not fit a signed char: 130 - 256 = -126.
    EXPECT_EQ(-126, nVar) << "the position comes back negative";
    m_pDlg->DataToCtrls();
    // -126 maps to no valid position, so nothing is shown selected.
    EXPECT_EQ(-1, Cur(combo.m_hWnd));
    EXPECT_EQ(-126, combo.DataToPos(130)) << "a value is taken in the variable's type";
}

TEST_F(ComboTest, ASortingComboKeepsTheLabelOrder)
{
    int nVar = 1;
    std::vector<std::string> vLabels = {"c", "a", "b"};
    std::vector<cBindCombo<int>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_B, &nVar, &vLabels, 0);
    OpenWith(vCombo);
    EXPECT_EQ((Texts{"c", "a", "b"}), ComboItems(vCombo[0].m_Ctrl.m_hWnd));
    // The items stay in the order given rather than alphabetical, so positions still match values.
    EXPECT_EQ(1, Cur(vCombo[0].m_Ctrl.m_hWnd)) << "value 1 is the label at position 1";
}

TEST_F(ComboTest, LabelsFromThePaletteAndTheDatabase)
{
    cPaletteLists palette;
    palette.ResetLists();
    palette.m_vItem.resize(3);
    palette.m_vItem[1].m_strName = "薬";
    palette.m_vItem[2].m_strName = "鍵";
    g_Database.m_vAnime.resize(3);
    g_Database.m_vAnime[1].m_strName = "歩き";
    g_Database.m_vAnime[2].m_strName = "走り";
    short nItem = 2;
    int nAnime = 0;
    std::vector<std::string> vItemLabels, vAnimeLabels;
    // The "none" text becomes entry 0, and records from 1 to 2 follow as numbered labels.
    FillDataCombo(vAnimeLabels, g_Database.m_vAnime, "なし（変更しない）", 0, 3, 0);
    std::vector<cBindCombo<short>::Elem> vShort(1);
    std::vector<cBindCombo<int>::Elem> vInt(1);
    vShort[0].SetBind(IDC_COMBO_A, &nItem, &vItemLabels, 1);
    vInt[0].SetBind(IDC_COMBO_B, &nAnime, &vAnimeLabels, 0);
    m_pDlg = new cPageDlg(IDD_PAGE, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(*m_pDlg, [&](cScriptDlgBase& d) {
        d.AddCtrls(vShort);
        d.AddCtrls(vInt);
        // Item labels come from the palette list, starting at record 1. Record 0 gets no label,
        // which matches the combo's minimum of 1.
        SetDataCombo(vShort, IDC_COMBO_A, vItemLabels, palette.m_vItem);
        d.DataToCtrls();
    });
    EXPECT_EQ((Texts{"001 薬", "002 鍵"}), ComboItems(vShort[0].m_Ctrl.m_hWnd));
    // Value 2 minus minimum 1 gives position 1.
    EXPECT_EQ(1, Cur(vShort[0].m_Ctrl.m_hWnd)) << "entry 2 with minimum 1";
    EXPECT_EQ((Texts{"なし（変更しない）", "001 歩き", "002 走り"}), ComboItems(vInt[0].m_Ctrl.m_hWnd));
    EXPECT_EQ(0, Cur(vInt[0].m_Ctrl.m_hWnd));
    // The element operations reach the combos by id.
    EXPECT_EQ(&vInt[0].m_Ctrl, FindCtrl(vInt, IDC_COMBO_B));
    EnableCtrl(vShort, IDC_COMBO_A, FALSE);
    EXPECT_FALSE(IsWindowEnabled(vShort[0].m_Ctrl.m_hWnd));
}

TEST_F(ComboTest, TheChosenSoundIsPlayedOrReported)
{
    g_Database.m_vSound.resize(3);
    g_Database.m_vSound[1].m_strPath = "wave\\missing.wav";
    g_Database.m_vSound[2].m_strPath = "wave\\notes.txt";
    std::vector<std::string> vLabels;
    // Positions: 0 is "none", 1 the missing wave, 2 the text file, and 3 an entry with no sound
    // record behind it.
    FillDataCombo(vLabels, g_Database.m_vSound, "なし", 0, 3, 0);
    vLabels.push_back("past the list");
    int nSound = 0;
    std::vector<cBindCombo<int>::Elem> vCombo(1);
    vCombo[0].SetBind(IDC_COMBO_A, &nSound, &vLabels, 0);
    OpenWith(vCombo);
    HWND hCombo = vCombo[0].m_Ctrl.m_hWnd;
    cBoxCapture boxes;
    EXPECT_FALSE(PlaySelectedSound(m_pDlg->m_hWnd, vCombo, IDC_COMBO_A)) << "なし";
    Pick(hCombo, 3);
    EXPECT_FALSE(PlaySelectedSound(m_pDlg->m_hWnd, vCombo, IDC_COMBO_A)) << "no such record";
    EXPECT_TRUE(boxes.Boxes().empty()) << "an unset or unknown choice is silent";
    Pick(hCombo, 1);
    EXPECT_FALSE(PlaySelectedSound(m_pDlg->m_hWnd, vCombo, IDC_COMBO_A));
    Pick(hCombo, 2);
    EXPECT_FALSE(PlaySelectedSound(m_pDlg->m_hWnd, vCombo, IDC_COMBO_A));
    // Each of the two files that cannot be played shows a box.
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("読み込み失敗！", boxes.Boxes()[0].strText);
    EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption);
    // A switched-off player plays nothing and fails nothing.
    g_MciSound.m_bEnabled = 0;
    Pick(hCombo, 1);
    // With the player switched off the call succeeds and shows no further box.
    EXPECT_TRUE(PlaySelectedSound(m_pDlg->m_hWnd, vCombo, IDC_COMBO_A));
    EXPECT_EQ(2u, boxes.Boxes().size());
}
}

// The character effect page (tab 5) and the screen effect page (tab 6) in the running editor:
// the kind view (note, labels, enabled edits, ranges) and its defaults, the widening of the
// ranges before a record is shown, the swatch of "色変化", and records whose stored kind or
// parameters lie outside the tables.
#include "editor/database/EffectKindPages.h"
#include "editor/database/EffectPageRules.h"
#include "resources/editor/DbEffectIds.h"
#include "tests/editor/database/DbWndFixture.h"
#include "tests/editor/harness/DialogScript.h"
#include <fstream>

namespace {
const int PARAM_IDS[5] = {IDC_KE_PARAM1, IDC_KE_PARAM2, IDC_KE_PARAM3, IDC_KE_PARAM4, IDC_KE_PARAM5};
const int SPIN_IDS[5] = {IDC_KE_SPIN1, IDC_KE_SPIN2, IDC_KE_SPIN3, IDC_KE_SPIN4, IDC_KE_SPIN5};
const int LABEL_IDS[5] = {IDC_KE_LABEL1, IDC_KE_LABEL2, IDC_KE_LABEL3, IDC_KE_LABEL4, IDC_KE_LABEL5};
typedef std::vector<std::string> Texts;

template <class T>
T Effect(const char* pszName, int nKind, std::vector<int> vParams)
{
    T e;
    e.m_strName = pszName;
    e.m_nKind = nKind;
    for (int p = 0; p < 5; p++) e.m_anParam[p] = vParams[(size_t)p];
    return e;
}

// Entry n of a BMP file's colour table, as a GDI colour.
COLORREF PaletteEntry(const char* pszPath, int n)
{
    std::ifstream f(pszPath, std::ios::binary);
    unsigned char head[18] = {};
    f.read((char*)head, sizeof(head));
    const unsigned nInfo = head[14] | head[15] << 8 | head[16] << 16 | (unsigned)head[17] << 24;
    f.seekg(14 + nInfo + 4 * n);
    unsigned char bgr[4] = {};
    f.read((char*)bgr, 4);
    return RGB(bgr[2], bgr[1], bgr[0]);
}

class EffectKindPageTest : public DbWndTest {
protected:
    template <class T>
    void StartWith(const char* pszFile, const std::vector<T>& vShown, int nTab)
    {
        Start([&] {
            std::vector<T> v(1);
            v.insert(v.end(), vShown.begin(), vShown.end());
            ASSERT_EQ(1, SaveListFile(v, pszFile));
        });
        Open();
        m_nList = nTab == DBTAB_CHARAEFFECT ? IDC_DB_LIST_CHARAEFFECT : IDC_DB_LIST_SCREFFECT;
        m_hPage = Page(nTab);
        ASSERT_TRUE(m_hPage != nullptr);
    }
    Texts Params()
    {
        Texts v;
        for (int id : PARAM_IDS) v.push_back(cEditorHarness::ItemText(m_hPage, id));
        return v;
    }
    Texts Labels()
    {
        Texts v;
        for (int id : LABEL_IDS) v.push_back(cEditorHarness::ItemText(m_hPage, id));
        return v;
    }
    std::vector<bool> Enabled()
    {
        std::vector<bool> v;
        for (int id : PARAM_IDS) v.push_back(IsItemEnabled(m_hPage, id));
        return v;
    }
    // The up-down's range of parameter p (0-based).
    std::pair<int, int> SpinRange(int p)
    {
        int nMin = 0, nMax = 0;
        SendDlgItemMessageA(m_hPage, SPIN_IDS[p], UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
        return {nMin, nMax};
    }
    void Choose(int nPos)
    {
        ChooseCombo(m_hPage, IDC_KE_KIND, nPos);
        Ed().Pump(20);
    }
    void Select(int nRow) { SelectRows(m_hPage, m_nList, nRow, nRow, nRow); }
    // The kind combo box tells of a notice other than a choice (the focus, its list opening).
    void ComboNotice(WORD nCode)
    {
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_KE_KIND, nCode), (LPARAM)GetDlgItem(m_hPage, IDC_KE_KIND));
        Ed().Pump(20);
    }
    template <class T>
    static std::vector<int> WorkParams(cDlgWnd* pPage, int n)
    {
        const T& e = static_cast<cDbPage<T>*>(pPage)->m_vWork[(size_t)n];
        return std::vector<int>(e.m_anParam, e.m_anParam + 5);
    }
    COLORREF SwatchPixel()
    {
        HWND hSwatch = GetDlgItem(m_hPage, IDC_KE_SWATCH);
        Ed().Pump(30);
        GdiFlush();
        HDC hDC = GetDC(hSwatch);
        const COLORREF c = GetPixel(hDC, 16, 16);
        ReleaseDC(hSwatch, hDC);
        return c;
    }

    HWND m_hPage = nullptr;
    int m_nList = 0;
};

TEST_F(EffectKindPageTest, CharaEffectKindsPutTheirDefaultsOnlyWhenChosen)
{
    StartWith<cEdCharaEffect>("data\\database\\CharaEffect.dat",
                              {Effect<cEdCharaEffect>("c1", 1, {7, 1, 2, 0, 0}),
                               Effect<cEdCharaEffect>("c2", 13, {10, 1, 1, 40, 0}),
                               Effect<cEdCharaEffect>("c3", 99, {1, 2, 3, 4, 5})},
                              DBTAB_CHARAEFFECT);
    cDlgWnd* pPage = Db()->m_vpPage[DBTAB_CHARAEFFECT];
    auto Work = [&](int n) { return WorkParams<cEdCharaEffect>(pPage, n); };
    // Opening shows the stored values.
    EXPECT_EQ((Texts{"7", "1", "2", "0", "0"}), Params());
    EXPECT_FALSE(IsItemVisible(m_hPage, IDC_KE_SWATCH));
    // "レンズ" on a "破裂" record.
    Choose(11);
    EXPECT_EQ((Texts{"10", "100", "5", "0", "0"}), Params());
    EXPECT_EQ((std::vector<int>{10, 100, 5, 0, 0}), Work(1));
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true}), Enabled());
    EXPECT_EQ("ズレX(dot)", Labels()[3]);
    EXPECT_EQ(std::make_pair(-16, 16), SpinRange(3));
    SetText(m_hPage, IDC_KE_PARAM4, "-40");
    EXPECT_EQ("-16", cEditorHarness::ItemText(m_hPage, IDC_KE_PARAM4));
    EXPECT_EQ(-16, Work(1)[3]);
    // "破裂" again.
    Choose(0);
    EXPECT_EQ((Texts{"5", "0", "32", "0", "0"}), Params());
    EXPECT_EQ((std::vector<int>{5, 0, 32, 0, 0}), Work(1));
    // "点滅": parameters 3 to 5 disabled, shown and stored as 0.
    Choose(5);
    EXPECT_EQ((Texts{"10", "2", "0", "0", "0"}), Params());
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false}), Enabled());
    EXPECT_EQ((std::vector<int>{10, 2, 0, 0, 0}), Work(1));
    EXPECT_EQ("Direct3D有効時：速い\nDirect3D無効時：速い", cEditorHarness::ItemText(m_hPage, IDC_KE_NOTE));
    EXPECT_FALSE(IsItemVisible(m_hPage, IDC_KE_SWATCH));

    // A record of another kind: the combo box taking the focus or opening its list keeps its
    // parameters, also through the next store.
    Select(1);
    EXPECT_EQ((Texts{"10", "1", "1", "40", "0"}), Params());
    ComboNotice(CBN_SETFOCUS);
    ComboNotice(CBN_DROPDOWN);
    EXPECT_EQ((Texts{"10", "1", "1", "40", "0"}), Params());
    SetText(m_hPage, IDC_DB_NAME, "c2x");
    EXPECT_EQ((std::vector<int>{10, 1, 1, 40, 0}), Work(2));
    // "色変化" shows the palette colour of parameter 4.
    EXPECT_TRUE(IsItemVisible(m_hPage, IDC_KE_SWATCH));
    EXPECT_EQ(PaletteEntry("bmp\\plt\\Palette.bmp", 40), SwatchPixel());
    SetText(m_hPage, IDC_KE_PARAM4, "100");
    EXPECT_EQ(PaletteEntry("bmp\\plt\\Palette.bmp", 100), SwatchPixel());

    // A stored kind outside the table: no kind chosen, an empty note, five disabled edits.
    Select(2);
    EXPECT_EQ(-1, cEditorHarness::ComboSel(m_hPage, IDC_KE_KIND));
    EXPECT_EQ("", cEditorHarness::ItemText(m_hPage, IDC_KE_NOTE));
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false}), Enabled());
    EXPECT_EQ((Texts{"", "", "", "", ""}), Labels());
    EXPECT_FALSE(IsItemVisible(m_hPage, IDC_KE_SWATCH));
    Press(PSBTN_CANCEL);
}

TEST_F(EffectKindPageTest, ScreenEffectRangesWidenBeforeAShowAndFollowTheRecord)
{
    StartWith<cEdScreenEffect>("data\\database\\ScrEffect.dat",
                               {Effect<cEdScreenEffect>("s1", 1, {10, 700, 0, 0, 0}),
                                Effect<cEdScreenEffect>("s2", 2, {10, 4, 9999, 0, 0}),
                                Effect<cEdScreenEffect>("s3", 1, {10, 0, -300, 0, 0})},
                               DBTAB_SCREFFECT);
    cDlgWnd* pPage = Db()->m_vpPage[DBTAB_SCREFFECT];
    auto Work = [&](int n) { return WorkParams<cEdScreenEffect>(pPage, n); };
    // 700 is shown clamped to the kind's 640 and stored so only with the next edit.
    EXPECT_EQ((Texts{"10", "640", "0", "0", "0"}), Params());
    EXPECT_EQ(700, Work(1)[1]);
    SetText(m_hPage, IDC_DB_NAME, "s1x");
    EXPECT_EQ(640, Work(1)[1]);
    // "移動" to "点滅".
    Choose(7);
    EXPECT_EQ((Texts{"10", "10", "0", "0", "0"}), Params());
    EXPECT_EQ((Texts{"実行時間(1/10s)", "点滅間隔(1/60s)", "", "", ""}), Labels());
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false}), Enabled());
    EXPECT_EQ((std::vector<int>{10, 10, 0, 0, 0}), Work(1));
    EXPECT_EQ("Direct3D有効時：速い\nDirect3D無効時：速い", cEditorHarness::ItemText(m_hPage, IDC_KE_NOTE));
    // The same kind chosen again puts in no defaults.
    SetText(m_hPage, IDC_KE_PARAM1, "50");
    Choose(7);
    EXPECT_EQ("50", cEditorHarness::ItemText(m_hPage, IDC_KE_PARAM1));
    EXPECT_EQ(50, Work(1)[0]);

    // Showing s3 after s2, whose third parameter runs 1..9999, keeps its -300.
    Select(1);
    EXPECT_EQ((Texts{"10", "4", "9999", "0", "0"}), Params());
    EXPECT_EQ(std::make_pair(1, 9999), SpinRange(2));
    Select(2);
    EXPECT_EQ((Texts{"10", "0", "-300", "0", "0"}), Params());
    EXPECT_EQ(std::make_pair(-480, 480), SpinRange(2));

    // "新規": kind 1 with zeros, shown with the kind's view (the run time shown as its
    // minimum, stored as 0 until an edit).
    Click(m_hPage, IDC_DB_NEW);
    ASSERT_EQ(5u, static_cast<cDbPage<cEdScreenEffect>*>(pPage)->m_vWork.size());
    EXPECT_EQ(1, static_cast<cDbPage<cEdScreenEffect>*>(pPage)->m_vWork[4].m_nKind);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0}), Work(4));
    EXPECT_EQ("移動", ComboText(m_hPage, IDC_KE_KIND));
    EXPECT_EQ("開始座標X(dot)", Labels()[1]);
    EXPECT_EQ("1", cEditorHarness::ItemText(m_hPage, IDC_KE_PARAM1));

    // Cut of s2 shows the record that takes its row; a paste shows the pasted one.
    Select(1);
    EXPECT_EQ("振動幅(dot)", Labels()[1]);
    ListKey(m_hPage, m_nList, 'X', KEYMOD_CTRL);
    EXPECT_EQ("s3", cEditorHarness::ItemText(m_hPage, IDC_DB_NAME));
    EXPECT_EQ("開始座標X(dot)", Labels()[1]);
    EXPECT_EQ(std::make_pair(-640, 640), SpinRange(1));
    Select(0);
    ListKey(m_hPage, m_nList, 'V', KEYMOD_CTRL);
    EXPECT_EQ("s2", cEditorHarness::ItemText(m_hPage, IDC_DB_NAME));
    EXPECT_EQ("振動幅(dot)", Labels()[1]);
    EXPECT_EQ(std::make_pair(1, 640), SpinRange(1));
    EXPECT_EQ("9999", cEditorHarness::ItemText(m_hPage, IDC_KE_PARAM3));

    // The edits reach the file with Apply.
    Press(PSBTN_APPLYNOW);
    std::vector<cEdScreenEffect> vSaved;
    ASSERT_EQ(1, LoadListFile(vSaved, "data\\database\\ScrEffect.dat"));
    ASSERT_EQ(5u, vSaved.size());
    EXPECT_EQ("s1x", vSaved[2].m_strName);
    EXPECT_EQ(8, vSaved[2].m_nKind);
    EXPECT_EQ(50, vSaved[2].m_anParam[0]);
    EXPECT_EQ("s2", vSaved[1].m_strName);
    Press(PSBTN_CANCEL);
}

// The four pages' edits reach the files that the player reads (through the database's reader).
TEST_F(DbWndTest, ApplyWritesTheFourListsForThePlayer)
{
    Start();
    Open();
    HWND hSword = Page(DBTAB_SWORDTYPE);
    SetText(hSword, IDC_DB_NAME, "剣");
    HWND hEffect = Page(DBTAB_EFFECT);
    SetText(hEffect, IDC_DB_NAME, "炎");
    SetText(hEffect, IDC_EF_WIDTH, "48");
    // Another kind than the one each first record has, so that its defaults go in.
    int anKind[2] = {};
    const int anTab[2] = {DBTAB_CHARAEFFECT, DBTAB_SCREFFECT};
    for (int i = 0; i < 2; i++) {
        HWND hPage = Page(anTab[i]);
        const int nPos = cEditorHarness::ComboSel(hPage, IDC_KE_KIND) == 5 ? 6 : 5;
        ChooseCombo(hPage, IDC_KE_KIND, nPos);
        Ed().Pump(20);
        anKind[i] = nPos + 1;
    }
    Press(PSBTN_APPLYNOW);
    cEdDatabase db;
    ASSERT_TRUE(db.LoadAll());
    EXPECT_EQ("剣", db.m_vSwordType[0].m_strName);
    EXPECT_EQ("炎", db.m_vEffect[1].m_strName);
    EXPECT_EQ(48, db.m_vEffect[1].m_nWidth);
    const cEdEffectParams* apRead[2] = {&db.m_vCharaEffect[1], &db.m_vScreenEffect[1]};
    const eEffectFamily aFamily[2] = {EFFECT_FAMILY_CHARA, EFFECT_FAMILY_SCREEN};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(anKind[i], apRead[i]->m_nKind) << i;
        const sEffectKindView view = MakeEffectKindView(aFamily[i], anKind[i]);
        for (int p = 0; p < 5; p++) EXPECT_EQ(view.anDefault[p], apRead[i]->m_anParam[p]) << i << " " << p;
    }
    Press(PSBTN_CANCEL);
}
} // namespace

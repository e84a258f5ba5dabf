// The character special bitmap tab in the running editor: the huge size chosen as its area,
// the combo that follows "巨大キャラ", and the rebuild of the special bitmaps on Apply (mirrored
// columns, huge pictures shrunk, the boxes of a file that cannot be read, and a tab never shown).
#include "tests/editor/database/AnimFixture.h"
#include <fstream>

namespace {
// An 8-bit picture of w x h whose pixel (x, y) takes colour index f(x, y) of a grey ramp.
template <class F>
void WriteBmp8(const std::string& strPath, int w, int h, F f)
{
    const int nStride = (w + 3) / 4 * 4;
    std::vector<unsigned char> v(54 + 1024 + (size_t)nStride * (size_t)h, 0);
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfSize = (DWORD)v.size();
    fh.bfOffBits = 54 + 1024;
    BITMAPINFOHEADER ih = {};
    ih.biSize = 40;
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 8;
    memcpy(v.data(), &fh, 14);
    memcpy(v.data() + 14, &ih, 40);
    for (int i = 0; i < 256; i++) {
        RGBQUAD q = {(BYTE)i, (BYTE)i, (BYTE)i, 0};
        memcpy(v.data() + 54 + 4 * i, &q, 4);
    }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) v[54 + 1024 + (size_t)(h - 1 - y) * (size_t)nStride + (size_t)x] = (BYTE)f(x, y);
    std::ofstream(strPath, std::ios::binary).write((const char*)v.data(), (std::streamsize)v.size());
}

cEdCharaSp Sp(const char* pszName, const char* pszPath, int bHuge, int nSize)
{
    cEdCharaSp e;
    e.m_strName = pszName;
    e.m_strPath = pszPath;
    e.m_nGiant = bHuge;
    e.m_nGiantSize = nSize;
    return e;
}

class SpecialBmpTest : public AnimTest {
protected:
    void StartWithSp(std::vector<cEdCharaSp> vSp)
    {
        Start([&] {
            CreateDirectoryA("bmp\\chara_sp", nullptr);
            // Dark on the left of each 32-pixel column, light on the right.
            auto fnShade = [](int x, int y) { return 40 + (x % 32) * 6 + (y % 4); };
            WriteBmp8("bmp\\chara_sp\\a.bmp", 64, 32, fnShade);
            WriteBmp8("bmp\\chara_sp\\c.bmp", 64, 32, fnShade);
            WriteBmp8("bmp\\chara_sp\\huge.bmp", 100, 70, fnShade);
            ASSERT_EQ(1, SaveListFile(vSp, "data\\database\\Bmp_CharaExc.dat"));
        });
    }
};
}

TEST_F(SpecialBmpTest, TheSizeIsChosenAsItsAreaAndFollowsTheHugeBox)
{
    StartWithSp({Sp("", "", 0, 2), Sp("big", "", 1, 5)});
    Open();
    HWND hPage = Page(2);
    EXPECT_EQ((std::vector<std::string>{"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"}),
              ComboLabels(hPage, IDC_DB_HUGESIZE));
    EXPECT_EQ("×25", ComboText(hPage, IDC_DB_HUGESIZE));
    EXPECT_TRUE(IsItemEnabled(hPage, IDC_DB_HUGESIZE));
    struct {
        int nPos, nSize;
    } aCases[] = {{0, 2}, {8, 10}, {4, 6}};
    for (const auto& c : aCases) {
        ChooseCombo(hPage, IDC_DB_HUGESIZE, c.nPos);
        Ed().Pump(20);
        EXPECT_EQ(c.nSize, Db()->m_pCharaSpPage->m_vWork[1].m_nGiantSize) << c.nPos;
    }
    // Off: the size can no longer be chosen, and stays what it was.
    Check(hPage, IDC_DB_HUGE, 0);
    EXPECT_FALSE(IsItemEnabled(hPage, IDC_DB_HUGESIZE));
    EXPECT_EQ(0, Db()->m_pCharaSpPage->m_vWork[1].m_nGiant);
    EXPECT_EQ(6, Db()->m_pCharaSpPage->m_vWork[1].m_nGiantSize);
    Check(hPage, IDC_DB_HUGE, 1);
    EXPECT_TRUE(IsItemEnabled(hPage, IDC_DB_HUGESIZE));
}

TEST_F(SpecialBmpTest, ApplyRebuildsTheBitmapsEvenWhenTheTabWasNeverShown)
{
    StartWithSp({Sp("", ".\\bmp\\chara_sp\\a.bmp", 0, 2), Sp("a", ".\\bmp\\chara_sp\\a.bmp", 0, 4),
                 Sp("none", "", 0, 2), Sp("huge", ".\\bmp\\chara_sp\\huge.bmp", 1, 2),
                 Sp("gone", ".\\bmp\\chara_sp\\c.bmp", 0, 2), Sp("later", ".\\bmp\\chara_sp\\a.bmp", 0, 2)});
    ASSERT_EQ(12u, g_vbmpCharaExc.size());
    // The bitmaps built at the start are dropped and a file goes away: only a rebuild brings
    // the first ones back, and it stops at the missing file.
    for (cGdiBmp& b : g_vbmpCharaExc) b.Release();
    ASSERT_TRUE(DeleteFileA("bmp\\chara_sp\\c.bmp"));
    Open();
    Page(1);
    Ed().ClearBoxes();
    Press(PSBTN_APPLYNOW);

    ASSERT_EQ(12u, g_vbmpCharaExc.size());
    // Record 0 and an empty path get none.
    for (size_t i : {0u, 1u, 4u, 5u}) EXPECT_EQ(nullptr, g_vbmpCharaExc[i].GetDC()) << i;
    const cGdiBmp& left = g_vbmpCharaExc[2];
    const cGdiBmp& right = g_vbmpCharaExc[3];
    ASSERT_EQ(64, left.GetWidth());
    ASSERT_EQ(32, left.GetHeight());
    ASSERT_EQ(64, right.GetWidth());
    // Every 32-pixel column mirrored on its own.
    bool bMirrored = true;
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 64; x += 5)
            if (GetPixel(right.GetDC(), (x / 32) * 32 + 31 - x % 32, y) != GetPixel(left.GetDC(), x, y)) bMirrored = false;
    EXPECT_TRUE(bMirrored);
    EXPECT_NE(GetPixel(left.GetDC(), 0, 0), GetPixel(left.GetDC(), 31, 0));
    // 100 x 70 at n = 2: cut to 64 x 64, then halved.
    EXPECT_EQ(32, g_vbmpCharaExc[6].GetWidth());
    EXPECT_EQ(32, g_vbmpCharaExc[6].GetHeight());
    // The missing file stops the rebuild: it and the later records have none.
    for (size_t i : {8u, 9u, 10u, 11u}) EXPECT_EQ(nullptr, g_vbmpCharaExc[i].GetDC()) << i;
    // Its boxes, once each and in this order.
    std::vector<std::string> vTexts;
    for (const sCapturedBox& b : Ed().Boxes()) vTexts.push_back(b.strText);
    const std::vector<std::string> vWant = {".\\bmp\\chara_sp\\c.bmp が読み込めません！",
                                            ".\\bmp\\chara_sp\\c.bmp の読み込みに失敗！",
                                            "キャラの専用bmpの生成に失敗しました！"};
    EXPECT_EQ(vWant, vTexts);
    // The records stay as applied, and the files were written.
    EXPECT_EQ(6u, g_Database.m_vCharaSp.size());
    std::vector<cEdCharaSp> vSaved;
    ASSERT_EQ(1, LoadListFile(vSaved, "data\\database\\Bmp_CharaExc.dat"));
    EXPECT_EQ(6u, vSaved.size());
}

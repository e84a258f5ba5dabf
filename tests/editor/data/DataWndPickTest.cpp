// The graphic chip picker from the block data window's "一覧" buttons: the graphic number takes
// the chip under the cursor from the sheet of the graphic kind, the mark number from the mark
// sheet, and closing the picker leaves the number.
#include "editor/database/GraphicPickWnd.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "resources/editor/DataWndIds.h"
#include "tests/editor/harness/DataWndFixture.h"

namespace {
class DataWndPickTest : public DataWndTest {
protected:
    void SetUp() override
    {
        DataWndTest::SetUp();
        CommonPalette().m_vBlock.assign(3, cEdBlock());
        for (cEdBlock& b : CommonPalette().m_vBlock) b.m_sGraphicNo = 1;
        g_Database.m_vCharaSp.assign(3, cEdCharaSp());
    }
    // Presses the button; the picker, when one opens, takes a left press at (x, y) of its sheet
    // or is closed (x < 0). The sheet it showed, -1 when none opened.
    int PickAt(int nButton, int x, int y)
    {
        int nSheet = -1;
        cWindowScript script({{"グラフィック", [&](HWND h) {
                                   nSheet = static_cast<cGraphicPickDlg*>(cLiveWnd<cGraphicPickDlg>::s_pLive)->m_nSheet;
                                   if (x < 0) {
                                       PostMessageA(h, WM_CLOSE, 0, 0);
                                       return;
                                   }
                                   POINT pt = {x, y};
                                   ClientToScreen(h, &pt);
                                   SetCursorPos(pt.x, pt.y);
                                   SendMessageA(h, WM_MOUSEMOVE, 0, 0);
                                   SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
                               }}});
        ClickButton(Page(), nButton);
        Pump();
        return nSheet;
    }
    std::string Text(int nId)
    {
        char sz[64] = "";
        GetDlgItemTextA(Page(), nId, sz, sizeof(sz));
        return sz;
    }
};
}

TEST_F(DataWndPickTest, BlockWindowPicksItsGraphicAndMarkFromTheirSheets)
{
    OpenBlock(EDITSRC_COMMON, &CommonPalette().m_vBlock[1], 1);
    struct {
        int nKind, x, y;
        const char* pszShown;
    } aCases[] = {{0, 32, 0, "15"}, {2, 64, 40, "31"}, {3, 255, 479, "119"}};
    for (const auto& c : aCases) {
        ChooseCombo(Page(), IDC_BD_GRAPHIC_KIND, c.nKind);
        EXPECT_EQ(c.nKind, PickAt(IDC_BD_GRAPHIC_PICK, c.x, c.y));
        EXPECT_EQ(c.pszShown, Text(IDC_BD_GRAPHIC_NO)) << c.nKind;
    }
    EXPECT_EQ(3, PickAt(IDC_BD_GRAPHIC_PICK, -1, -1));
    EXPECT_EQ("119", Text(IDC_BD_GRAPHIC_NO));
    // The mark comes from the mark sheet whatever the graphic kind.
    ChooseCombo(Page(), IDC_BD_MARK_SHOW, 1);
    EXPECT_EQ(4, PickAt(IDC_BD_MARK_PICK, 32, 64));
    EXPECT_EQ("17", Text(IDC_BD_MARK_NO));
    Press(PSBTN_OK);
    EXPECT_EQ(119, CommonPalette().m_vBlock[1].m_sGraphicNo);
    EXPECT_EQ(17, CommonPalette().m_vBlock[1].m_sMarkNo);
}

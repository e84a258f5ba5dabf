// The bitmap conversion tool in the running editor, opened by the stage editor's command: its
// controls over the editor configuration (saved at each change), the chooser's and dropped
// files in the list, and conversion runs with their boxes and written files.
#include "common/util/FileDialog.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditConfig.h"
#include "editor/app/StageEditWnd.h"
#include "resources/editor/BmpConvertIds.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <shlobj.h>
#include <cstring>
#include <functional>
#include <memory>

namespace {
const char* const TOOL_CAPTION = "ビットマップ変換ツール";
const std::string EXTRA_ROW(64, '-');

// The script run inside the tool's modal loop once its window is up; the window is closed
// after it.
std::function<void(HWND)> s_fnStep;
HWND s_hTool = nullptr;
void CALLBACK RunStep(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND h = cEditorHarness::FindWnd(nullptr, TOOL_CAPTION);
    if (!h || !IsWindowVisible(h)) return;
    KillTimer(nullptr, nTimer);
    s_hTool = h;
    s_fnStep(h);
    PostMessageA(h, WM_CLOSE, 0, 0);
}

// A picture of one row: 8 bits over a colour table, or 24 bits without one.
std::vector<unsigned char> BmpRow(int nBits, const RGBQUAD* pTable, const std::vector<BYTE>& vRow)
{
    const int nTable = pTable ? 1024 : 0;
    const int nStride = ((int)vRow.size() + 3) / 4 * 4;
    std::vector<unsigned char> v(54 + (size_t)nTable + (size_t)nStride, 0);
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfSize = (DWORD)v.size();
    fh.bfOffBits = (DWORD)(54 + nTable);
    BITMAPINFOHEADER ih = {};
    ih.biSize = 40;
    ih.biWidth = (LONG)vRow.size() * 8 / nBits;
    ih.biHeight = 1;
    ih.biPlanes = 1;
    ih.biBitCount = (WORD)nBits;
    memcpy(v.data(), &fh, 14);
    memcpy(v.data() + 14, &ih, 40);
    if (pTable) memcpy(v.data() + 54, pTable, 1024);
    memcpy(v.data() + 54 + nTable, vRow.data(), vRow.size());
    return v;
}
std::vector<unsigned char> Bmp8(const RGBQUAD (&aTable)[256], const std::vector<BYTE>& vRow) { return BmpRow(8, aTable, vRow); }

class BmpConvertWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        Start();
    }
    void TearDown() override
    {
        m_pEd.reset();
        m_pCwd.reset();
    }
    void Start()
    {
        m_pEd.reset();
        m_pEd.reset(new cEditorHarness());
        ASSERT_TRUE(m_pEd->Start());
        m_pEd->Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd != nullptr);
    }
    // Opens the tool from the stage editor's menu command and runs the step in it.
    void RunTool(std::function<void(HWND)> fnStep)
    {
        s_fnStep = std::move(fnStep);
        s_hTool = nullptr;
        SetTimer(nullptr, 0, 20, RunStep);
        m_pEd->Command(g_lpStageEditWnd->m_hWnd, ID_BMP_CONVERT);
        ASSERT_TRUE(s_hTool != nullptr);
        EXPECT_FALSE(IsWindow(s_hTool));
        EXPECT_EQ(nullptr, g_lpStageEditWnd->m_pBmpConvertWnd);
    }
    static void Click(HWND hDlg, int nId) { SendMessageA(GetDlgItem(hDlg, nId), BM_CLICK, 0, 0); }
    static void Type(HWND hDlg, int nId, const char* pszText) { SetDlgItemTextA(hDlg, nId, pszText); }
    static bool Enabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)) != 0; }
    // The configuration as the file on disk has it now.
    static cEditConfig Saved()
    {
        cEditConfig c;
        EXPECT_EQ(1, c.LoadFromFile("e_data\\EditConfig.dat"));
        return c;
    }
    std::string Abs(const std::string& strRel) const { return m_Dir.Path() + strRel; }
    // Files and folders dropped on the list, in a drop handle made as the shell makes it.
    static void Drop(HWND hDlg, const std::vector<std::string>& vPaths)
    {
        size_t nBytes = sizeof(DROPFILES) + 1;
        for (const std::string& s : vPaths) nBytes += s.size() + 1;
        HGLOBAL hMem = GlobalAlloc(GHND, nBytes);
        DROPFILES* pDrop = (DROPFILES*)GlobalLock(hMem);
        pDrop->pFiles = sizeof(DROPFILES);
        char* p = (char*)(pDrop + 1);
        for (const std::string& s : vPaths) {
            memcpy(p, s.c_str(), s.size() + 1);
            p += s.size() + 1;
        }
        GlobalUnlock(hMem);
        SendMessageA(GetDlgItem(hDlg, IDC_BMPCONV_LIST), WM_DROPFILES, (WPARAM)hMem, 0);
    }
    static std::vector<std::string> Rows(HWND hDlg) { return cEditorHarness::ListRows(hDlg, IDC_BMPCONV_LIST); }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    std::unique_ptr<cEditorHarness> m_pEd;
};

// A fresh project shows the configuration's defaults and an empty list; each change is in
// e_data\EditConfig.dat at once, and the next opening (and the next start) shows it.
TEST_F(BmpConvertWndTest, SettingsAreTheConfigurationsAndSavedAtEachChange)
{
    struct sShown {
        std::string strCaption;
        int aCheck[3];
        std::string aText[4];
        bool aEnabled[4];
        std::vector<std::string> vRows;
    } shown = {};
    cEditConfig afterLine, afterEdit;
    RunTool([&](HWND h) {
        shown.strCaption = cEditorHarness::Caption(h);
        shown.aCheck[0] = cEditorHarness::ItemChecked(h, IDC_BMPCONV_USE_TRANS);
        shown.aCheck[1] = cEditorHarness::ItemChecked(h, IDC_BMPCONV_REPLACE_LINE);
        shown.aCheck[2] = cEditorHarness::ItemChecked(h, IDC_BMPCONV_SAME);
        const int aText[4] = {IDC_BMPCONV_TRANS_INDEX, IDC_BMPCONV_LINE_IN, IDC_BMPCONV_LINE_OUT, IDC_BMPCONV_OUTDIR};
        for (int i = 0; i < 4; i++) {
            shown.aText[i] = cEditorHarness::ItemText(h, aText[i]);
            shown.aEnabled[i] = Enabled(h, aText[i]);
        }
        shown.vRows = Rows(h);
        Click(h, IDC_BMPCONV_REPLACE_LINE);
        afterLine = Saved();
        EXPECT_TRUE(Enabled(h, IDC_BMPCONV_LINE_IN));
        EXPECT_TRUE(Enabled(h, IDC_BMPCONV_LINE_OUT));
        Type(h, IDC_BMPCONV_LINE_IN, "7");
        Type(h, IDC_BMPCONV_LINE_OUT, "300");  // shown and kept as 255
        Type(h, IDC_BMPCONV_TRANS_INDEX, "9");
        Click(h, IDC_BMPCONV_USE_TRANS);
        EXPECT_FALSE(Enabled(h, IDC_BMPCONV_TRANS_INDEX));
        Type(h, IDC_BMPCONV_OUTDIR, "bmp\\out");
        Click(h, IDC_BMPCONV_SAME);
        EXPECT_FALSE(Enabled(h, IDC_BMPCONV_OUTDIR));
        afterEdit = Saved();
    });
    EXPECT_EQ(TOOL_CAPTION, shown.strCaption);
    EXPECT_EQ(1, shown.aCheck[0]);
    EXPECT_EQ(0, shown.aCheck[1]);
    EXPECT_EQ(0, shown.aCheck[2]);
    EXPECT_EQ("0", shown.aText[0]);
    EXPECT_EQ("1", shown.aText[1]);
    EXPECT_EQ("15", shown.aText[2]);
    EXPECT_EQ("bmp\\convert", shown.aText[3]);
    EXPECT_TRUE(shown.aEnabled[0]);
    EXPECT_FALSE(shown.aEnabled[1]);
    EXPECT_FALSE(shown.aEnabled[2]);
    EXPECT_TRUE(shown.aEnabled[3]);
    EXPECT_EQ(std::vector<std::string>{EXTRA_ROW}, shown.vRows);
    EXPECT_EQ(1, afterLine.m_bReplaceLine);
    EXPECT_EQ(0, afterEdit.m_bTransUsed);
    EXPECT_EQ(9, afterEdit.m_nTransColor);
    EXPECT_EQ(1, afterEdit.m_bReplaceLine);
    EXPECT_EQ(7, afterEdit.m_nLineColorIn);
    EXPECT_EQ(255, afterEdit.m_nLineColorOut);
    EXPECT_EQ(1, afterEdit.m_bOutSameAsIn);
    EXPECT_EQ("bmp\\out", afterEdit.m_strConvertFolder);

    for (int nRun = 0; nRun < 2; nRun++) {
        if (nRun == 1) Start();  // read back from the file at start
        RunTool([&](HWND h) {
            EXPECT_EQ(0, cEditorHarness::ItemChecked(h, IDC_BMPCONV_USE_TRANS));
            EXPECT_EQ("9", cEditorHarness::ItemText(h, IDC_BMPCONV_TRANS_INDEX));
            EXPECT_EQ("7", cEditorHarness::ItemText(h, IDC_BMPCONV_LINE_IN));
            EXPECT_EQ("255", cEditorHarness::ItemText(h, IDC_BMPCONV_LINE_OUT));
            EXPECT_EQ(1, cEditorHarness::ItemChecked(h, IDC_BMPCONV_SAME));
            EXPECT_EQ("bmp\\out", cEditorHarness::ItemText(h, IDC_BMPCONV_OUTDIR));
            EXPECT_FALSE(Enabled(h, IDC_BMPCONV_OUTDIR));
        });
    }
}

// The chooser's files (a multiple selection, twice) are listed once each, relative to the
// project; dropped files count only with the extension "bmp", a dropped folder gives its
// bitmaps of any case; the clear button empties the list, and the next opening starts empty.
TEST_F(BmpConvertWndTest, ChooserAndDroppedFilesFillTheListOnce)
{
    CreateDirectoryA("bmp\\in", nullptr);
    CreateDirectoryA("bmp\\in\\sub", nullptr);
    for (const char* psz : {"bmp\\in\\a.bmp", "bmp\\in\\b.bmp", "bmp\\in\\X.BMP", "bmp\\in\\sub\\c.bmp",
                            "bmp\\in\\sub\\D.Bmp", "bmp\\in\\sub\\e.txt"})
        ASSERT_TRUE(WriteFileBytes(psz, {1}));
    const std::string strChosen = Abs("bmp\\in") + std::string(1, '\0') + "a.bmp" + std::string(1, '\0') + "b.bmp";
    m_pEd->QueueFile(strChosen);
    m_pEd->QueueFile(strChosen);
    std::vector<std::string> vChosen, vDropped, vCleared;
    RunTool([&](HWND h) {
        Click(h, IDC_BMPCONV_ADD);
        Click(h, IDC_BMPCONV_ADD);
        vChosen = Rows(h);
        Drop(h, {Abs("bmp\\in\\X.BMP"), Abs("bmp\\in\\sub"), Abs("bmp\\in\\a.bmp")});
        vDropped = Rows(h);
        Click(h, IDC_BMPCONV_CLEAR);
        vCleared = Rows(h);
        Drop(h, {Abs("bmp\\in\\b.bmp")});
    });
    ASSERT_EQ(2u, m_pEd->FileDialogs().size());
    EXPECT_EQ("bmpの選択", m_pEd->FileDialogs()[0].strTitle);
    EXPECT_EQ("bmp\\", m_pEd->FileDialogs()[0].strInitDir);
    EXPECT_EQ((std::vector<std::string>{".\\bmp\\in\\a.bmp", ".\\bmp\\in\\b.bmp", EXTRA_ROW}), vChosen);
    ASSERT_EQ(5u, vDropped.size());
    EXPECT_EQ(".\\bmp\\in\\a.bmp", vDropped[0]);
    EXPECT_EQ(".\\bmp\\in\\b.bmp", vDropped[1]);
    // The folder's files in the file system's order.
    std::vector<std::string> vFolder(vDropped.begin() + 2, vDropped.begin() + 4);
    std::sort(vFolder.begin(), vFolder.end());
    EXPECT_EQ((std::vector<std::string>{".\\bmp\\in\\sub\\D.Bmp", ".\\bmp\\in\\sub\\c.bmp"}), vFolder);
    EXPECT_EQ(EXTRA_ROW, vDropped[4]);
    EXPECT_EQ(std::vector<std::string>{EXTRA_ROW}, vCleared);
    RunTool([&](HWND h) { EXPECT_EQ(std::vector<std::string>{EXTRA_ROW}, Rows(h)); });
}

// "変換！！" with nothing listed does nothing; a 24-bit and a compressed file among the inputs
// show their boxes and the others are written into the folder chosen with "参照", with the project's colour table.
TEST_F(BmpConvertWndTest, ConvertRunsOverTheListIntoTheChosenFolder)
{
    RGBQUAD aDrawing[256], aSystem[256];
    ASSERT_TRUE(ReadBmpInfo(aDrawing, "bmp\\plt\\Palette2.bmp"));
    ASSERT_TRUE(ReadBmpInfo(aSystem, "bmp\\plt\\Palette.bmp"));
    CreateDirectoryA("bmp\\in", nullptr);
    CreateDirectoryA("bmp\\done", nullptr);
    ASSERT_TRUE(WriteFileBytes("bmp\\in\\a.bmp", Bmp8(aDrawing, {100, 0, 120})));
    ASSERT_TRUE(WriteFileBytes("bmp\\in\\deep.bmp", BmpRow(24, nullptr, {0x40, 0x40, 0x40})));
    ASSERT_TRUE(WriteFileBytes("bmp\\in\\b.bmp", Bmp8(aDrawing, {0, 0, 0, 0, 150})));
    std::vector<unsigned char> vRle = Bmp8(aDrawing, {1, 2});
    vRle[30] = BI_RLE8;
    ASSERT_TRUE(WriteFileBytes("bmp\\in\\rle.bmp", vRle));
    m_pEd->QueueFile(Abs("bmp\\done"));
    m_pEd->QueueFile(Abs("bmp\\in") + std::string(1, '\0') + "a.bmp" + std::string(1, '\0') + "deep.bmp" +
                     std::string(1, '\0') + "b.bmp" + std::string(1, '\0') + "rle.bmp");
    size_t nBoxesOnEmpty = 99;
    std::string strFolder;
    RunTool([&](HWND h) {
        Click(h, IDC_BMPCONV_CONVERT);
        nBoxesOnEmpty = m_pEd->Boxes().size();
        Click(h, IDC_BMPCONV_BROWSE);
        strFolder = cEditorHarness::ItemText(h, IDC_BMPCONV_OUTDIR);
        Click(h, IDC_BMPCONV_ADD);
        Click(h, IDC_BMPCONV_CONVERT);
    });
    EXPECT_EQ(0u, nBoxesOnEmpty);
    EXPECT_EQ(".\\bmp\\done", strFolder);
    EXPECT_EQ(".\\bmp\\done", Saved().m_strConvertFolder);
    EXPECT_EQ(FILEDLG_FOLDER, m_pEd->FileDialogs()[0].nKind);
    EXPECT_EQ("出力先のパス指定", m_pEd->FileDialogs()[0].strTitle);
    EXPECT_EQ("bmp\\convert\\", m_pEd->FileDialogs()[0].strInitDir);
    ASSERT_EQ(3u, m_pEd->Boxes().size());
    EXPECT_EQ(".\\bmp\\in\\deep.bmp は256色ではありません！", m_pEd->Boxes()[0].strText);
    EXPECT_EQ(".\\bmp\\in\\rle.bmp は対応していない形式です！", m_pEd->Boxes()[1].strText);
    EXPECT_EQ("変換完了", m_pEd->Boxes()[2].strText);
    EXPECT_EQ("変換完了！", m_pEd->Boxes()[2].strCaption);
    EXPECT_EQ(s_hTool, m_pEd->Boxes()[2].hOwner);
    EXPECT_FALSE(FileExistsT("bmp\\done\\deep.bmp"));
    EXPECT_FALSE(FileExistsT("bmp\\done\\rle.bmp"));
    // The colour table: the drawing palette with 10..15 and 208..239 from the system palette;
    // the transparent index 0 (the configuration's default) gives 0, the cube entries stay.
    RGBQUAD aTable[256];
    for (int i = 0; i < 256; i++) aTable[i] = ((i >= 10 && i <= 15) || (i >= 208 && i <= 239)) ? aSystem[i] : aDrawing[i];
    std::vector<unsigned char> vExpect = Bmp8(aTable, {100, 0, 120});
    EXPECT_EQ(vExpect, ReadFileBytes("bmp\\done\\a.bmp"));
    vExpect = Bmp8(aTable, {0, 0, 0, 0, 150});
    EXPECT_EQ(vExpect, ReadFileBytes("bmp\\done\\b.bmp"));
}

// Without "入力と同じ" an empty output folder is refused before anything is written; with it,
// the inputs are converted in place.
TEST_F(BmpConvertWndTest, EmptyOutputFolderIsRefusedAndSameAsInputOverwrites)
{
    RGBQUAD aDrawing[256];
    ASSERT_TRUE(ReadBmpInfo(aDrawing, "bmp\\plt\\Palette2.bmp"));
    RGBQUAD aOther[256];
    for (int i = 0; i < 256; i++) aOther[i] = aDrawing[100];  // every index looks like entry 100
    const std::vector<unsigned char> vInput = Bmp8(aOther, {5, 6});
    ASSERT_TRUE(WriteFileBytes("bmp\\x.bmp", vInput));
    m_pEd->QueueFile(Abs("bmp\\x.bmp"));
    std::vector<unsigned char> vAfterRefusal;
    RunTool([&](HWND h) {
        Click(h, IDC_BMPCONV_ADD);
        Type(h, IDC_BMPCONV_OUTDIR, "");
        Click(h, IDC_BMPCONV_CONVERT);
        vAfterRefusal = ReadFileBytes("bmp\\x.bmp");
        Click(h, IDC_BMPCONV_SAME);
        Click(h, IDC_BMPCONV_CONVERT);
    });
    ASSERT_EQ(2u, m_pEd->Boxes().size());
    EXPECT_EQ("出力先フォルダが指定されていません！", m_pEd->Boxes()[0].strText);
    EXPECT_EQ("変換完了", m_pEd->Boxes()[1].strText);
    EXPECT_EQ(vInput, vAfterRefusal);
    const std::vector<unsigned char> vOut = ReadFileBytes("bmp\\x.bmp");
    ASSERT_EQ(vInput.size(), vOut.size());
    EXPECT_EQ(100, vOut[1078]);
    EXPECT_EQ(100, vOut[1079]);
}
} // namespace

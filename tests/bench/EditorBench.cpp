// The benchmark of the editor's stage work on the largest stage, 512 x 512, empty and with
// 50 000 placed blocks: opening its file as the editor opens a stage, allocating its undo
// history, painting the view at 20 scroll positions, one undo snapshot with its undo, and a
// fill of the empty block layer. One line per case:
//     bench <case> <placed cells> <median ms> <max ms>
// Run from the build folder, whose bmp\ holds the default project's sheets.
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorPictures.h"
#include "editor/app/view/ViewPaint.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
const int STAGE_SIZE = 512;
const int FULL_CELLS = 50000;
const int RUNS = 5;

int MsBox(HWND, const char*, const char*, UINT) { return IDOK; }

double NowMs()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)f.QuadPart;
}

// fnPrepare runs untimed before each timed fnRun.
void Measure(const char* pszCase, int nCells, int nRuns, const std::function<void()>& fnPrepare,
             const std::function<void()>& fnRun)
{
    std::vector<double> v;
    for (int i = 0; i < nRuns; i++) {
        if (fnPrepare) fnPrepare();
        const double t0 = NowMs();
        fnRun();
        v.push_back(NowMs() - t0);
    }
    std::sort(v.begin(), v.end());
    printf("bench %s %d %.3f %.3f\n", pszCase, nCells, v[v.size() / 2], v.back());
    fflush(stdout);
}

// The stage file of a 512 x 512 stage with nCells blocks that follow common palette entry 1.
bool WriteStage(const char* pszPath, int nCells)
{
    g_Stage.Reset();
    g_Stage.SetSize(STAGE_SIZE, STAGE_SIZE, 0, 0);
    cEdBlock b = VecAt(g_CommonPalette.m_vBlock, 1);
    cEdBlock::SetInheritParent(b, LIST_BLOCK, INHERIT_COMMON, 1, g_PrjOption.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK]);
    int n = 0;
    for (int y = 0; y < STAGE_SIZE && n < nCells; y++)
        for (int x = y % 5; x < STAGE_SIZE && n < nCells; x += 5, n++) g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(x, y), b);
    return g_Stage.SaveToFile(pszPath);
}

void LoadSheets()
{
    LoadPaletteFromBmp("bmp\\plt\\Palette.bmp");
    g_bmpEditor[EBMP_BLOCK].Load("bmp\\Block.bmp", 8, 1, 0, 0, 1, 1, 1);
    g_bmpEditor[EBMP_CHARA].Load("bmp\\Character1.bmp", 8, 1, 0, 0, 1, 1, 1);
    g_bmpEditor[EBMP_ITEM_MINI].Load("bmp\\Item_Mini.bmp", 8, 1, 0, 0, 1, 1, 1);
    g_bmpEditor[EBMP_MARK].Load("bmp\\Mark.bmp", 8, 1, 0, 0, 1, 1, 1);
}

void RunStageCases(const char* pszName, int nCells)
{
    char szPath[64], szCase[64];
    snprintf(szPath, sizeof(szPath), "EditorBench_%s.stgk_980", pszName);
    if (!WriteStage(szPath, nCells)) {
        fprintf(stderr, "cannot write %s\n", szPath);
        return;
    }
    cEditSession& es = g_EditSession;
    snprintf(szCase, sizeof(szCase), "open_%s", pszName);
    Measure(szCase, nCells, RUNS, [] { g_Stage.Reset(); }, [&] { g_Stage.LoadFromFile(szPath); });
    snprintf(szCase, sizeof(szCase), "undo_alloc_%s", pszName);
    Measure(szCase, nCells, RUNS, [&] { es.m_Undo.Clear(); },
            [&] { es.m_Undo.Alloc(std::max(1, g_Stage.m_nUndoCount), g_Stage.m_nPitch, g_Stage.m_nHeight); });

    cGdiBmp view;
    view.Create(640, 480, 32, 0);
    snprintf(szCase, sizeof(szCase), "paint20_%s", pszName);
    Measure(szCase, nCells, RUNS, nullptr, [&] {
        for (int i = 0; i < 20; i++)
            PaintStageView(view, g_Stage, 640, 480, (i * 97) % (STAGE_SIZE - 20), (i * 61) % (STAGE_SIZE - 15), nullptr);
    });
    snprintf(szCase, sizeof(szCase), "push_undo_%s", pszName);
    Measure(szCase, nCells, RUNS, nullptr, [&] {
        es.m_Undo.Snapshot(UNDO_LAYER_ALL, g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem);
        es.m_Undo.Undo(g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem);
    });
    es.m_Undo.Clear();
    DeleteFileA(szPath);
}
} // namespace

int main()
{
    SetDataVersion(DATA_VERSION, 0);
    SetMessageBoxSink(MsBox);
    RegisterOpenStage();
    // The common palette of a new project: the empty entry and the project's default block.
    g_CommonPalette.Normalize();
    LoadSheets();
    RunStageCases("empty", 0);
    RunStageCases("full", FULL_CELLS);

    // A fill of the empty block layer: every cell of the stage, tiled with a 2 x 2 pen.
    g_Stage.Reset();
    g_Stage.SetSize(STAGE_SIZE, STAGE_SIZE, 0, 0);
    std::vector<cEdBlock> vBlock(4, VecAt(g_CommonPalette.m_vBlock, 1));
    std::vector<cEdChara> vChara;
    std::vector<cEdItem> vItem;
    int w = 2, h = 2;
    const sPenRef pen{vBlock, vChara, vItem, w, h};
    Measure("fill_empty", 0, RUNS, [] { g_Stage.m_vCellBlock.AssignEmpty((size_t)g_Stage.m_nPitch * (size_t)g_Stage.m_nHeight); },
            [&] { FillRegion(g_Stage, pen, LIST_BLOCK, sCellPos{STAGE_SIZE / 2, STAGE_SIZE / 2}); });
    return 0;
}

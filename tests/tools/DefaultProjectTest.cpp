// The default project: the folder the build wrote, loaded as a project load reads it, equals
// the records it was made from; its palette picture and its System.ini.
#include "common/log/Log.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/wnd/BmpFile.h"
#include "common/wnd/BmpSettings.h"
#include "model/database/ListFile.h"
#include "model/stage/StageFile.h"
#include "model/system/SystemIni.h"
#include "tests/model/ModelTestUtil.h"
#include "game/data/SurfaceDefs.h"
#include "game/data/UserRecords.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/TitleScene.h"
#include "tools/defaultproject/BlendTables.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/DefaultPictures.h"
#include "tools/defaultproject/DefaultProject.h"
#include "tools/defaultproject/SampleStage.h"
#include "tools/defaultproject/StoryStages.h"
#include "tools/defaultproject/StoryWorld.h"
#include "tools/defaultproject/DefaultSounds.h"
#include "tools/defaultproject/PaletteBmp.h"
#include "tools/defaultproject/SampleIni.h"
#include "tools/defaultproject/StageBuild.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>

namespace {

// The build's output folder, in which it wrote the default project.
std::string GeneratedRoot()
{
    const char* psz = getenv("KORVANE_DEFAULT_PROJECT");
    std::string str = psz ? psz : "";
    if (!str.empty()) MakeAbsolutePathStr(str);
    if (!str.empty() && str.back() != '\\' && str.back() != '/') str += '\\';
    return str;
}

template <class T>
std::vector<unsigned char> EncodeList(std::vector<T>& v)
{
    cRecFile* fp = cRecFile::CreateMemory();
    WriteDbList(v, fp);
    std::vector<unsigned char> vOut(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return vOut;
}

// The files of the project, relative to the project folder.
std::vector<std::string> ProjectFiles()
{
    std::vector<std::string> v;
    for (int n : {PATH_DEF_PRJOPTION, PATH_DEF_COMMONPALETTE, PATH_DEF_GVALINFO, PATH_DEF_WORLDMAP,
                  PATH_DEF_DB_ANIMESET, PATH_DEF_DB_ANIME, PATH_DEF_DB_CHARAEXC, PATH_DEF_DB_SWORDTYPE,
                  PATH_DEF_DB_EFFECT, PATH_DEF_DB_CHARAEFFECT, PATH_DEF_DB_SCREFFECT, PATH_DEF_DB_PICTURE,
                  PATH_DEF_DB_SOUND, PATH_DEF_DB_BGM, PATH_DEF_SYSTEM})
        v.push_back(g_PathNames[n]);
    v.push_back(DefaultStageTemplatePath());
    v.push_back(SampleStagePath());
    v.push_back(HillStagePath());
    v.push_back(ChallengeStagePath());
    v.push_back(PALETTE_BMP_PATH);
    v.push_back(PALETTE2_BMP_PATH);
    for (int n = 0; n < HBT_VARIANT_COUNT; n++) v.push_back(HbtFilePath(n));
    v.push_back(SYSTEM_INI_PATH);
    for (int i = 0; i < DEFAULT_PICTURE_COUNT; i++) v.push_back(g_DefaultPictures[i].pszPath);
    for (const char* psz : g_apszDefaultSoundFiles) v.push_back(psz);
    return v;
}

bool CopyFileTo(const std::string& strFrom, const std::string& strTo) { return CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE) != 0; }

class DefaultProject : public testing::Test {
protected:
    void SetUp() override
    {
        m_strRoot = GeneratedRoot();
        ASSERT_FALSE(m_strRoot.empty()) << "KORVANE_DEFAULT_PROJECT is not set";
    }
    void TearDown() override
    {
        // The globals back to their start-up state for the next test.
        g_CommonVarList.assign((size_t)VAR_COUNT, cValInfo());
        g_Database.SetDefault();
        g_System.SetDefault();
        g_CommonPalette.SetDefault();
        g_PrjOption.SetDefault();
        g_World.SetDefault();
        g_World.m_vChips.clear();
    }
    std::string m_strRoot;
};

} // namespace

TEST_F(DefaultProject, BuildWroteEveryFile)
{
    for (const std::string& s : ProjectFiles()) EXPECT_TRUE(FileExistsT(m_strRoot + s)) << s;
    EXPECT_EQ("default\\stgk\\Default.stgk_980", DefaultStageTemplatePath());
}

TEST_F(DefaultProject, BuildOutputIsWhatTheGeneratorWritesNow)
{
    // The generator's code writes the same bytes into a fresh folder.
    cTempDir tmp;
    {
        cChangeDir cd(tmp.Path());
        cDefaultProject project;
        ASSERT_EQ(1, project.Write());
    }
    for (const std::string& s : ProjectFiles()) {
        std::vector<unsigned char> vBuilt = ReadFileBytes(m_strRoot + s);
        EXPECT_FALSE(vBuilt.empty()) << s;
        EXPECT_TRUE(vBuilt == ReadFileBytes(tmp / s)) << s;
    }
}

TEST_F(DefaultProject, LoadsInProjectOrderAsSaved)
{
    // A project folder as a program finds it on its first start: default\ copied to data\,
    // the palette picture and System.ini beside it.
    cTempDir tmp;
    ASSERT_EQ(1, CopyFolder(nullptr, (tmp / "data").c_str(), (m_strRoot + "default").c_str()));
    ASSERT_TRUE(CreateDirectoryA((tmp / "bmp").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((tmp / "bmp\\plt").c_str(), nullptr));
    ASSERT_TRUE(CopyFileTo(m_strRoot + PALETTE_BMP_PATH, tmp / PALETTE_BMP_PATH));
    ASSERT_TRUE(CopyFileTo(m_strRoot + SYSTEM_INI_PATH, tmp / SYSTEM_INI_PATH));
    cChangeDir cd(tmp.Path());
    cBoxCapture boxes;

    // Loaded over globals that hold something else, so that nothing passes by staying as it was.
    g_CommonVarList.assign(3, cValInfo());
    g_Database.m_vSound.resize(7);
    g_System.m_nOneUpScore = 5;
    g_CommonPalette.m_vBlock.resize(9);
    g_PrjOption.m_nBackupHours = 77;
    g_World.m_nStartX = 1;

    // The order of the project load: variable names, database, System, common palette, project
    // options, world map; then the stage template.
    ASSERT_EQ(1, LoadCommonVarList(g_PathNames[PATH_GVALINFO]));
    ASSERT_TRUE(g_Database.LoadAll());
    ASSERT_EQ(1, g_System.LoadFromFile(g_PathNames[PATH_SYSTEM]));
    ASSERT_EQ(1, g_CommonPalette.LoadFromFile(g_PathNames[PATH_COMMONPALETTE]));
    ASSERT_EQ(1, g_PrjOption.LoadFromFile(g_PathNames[PATH_PRJOPTION]));
    ASSERT_EQ(1, g_World.LoadFromFile(g_PathNames[PATH_WORLDMAP]));
    cEdStage stage;
    stage.m_vVarInfo.clear();
    ASSERT_EQ(1, stage.LoadFromFile(StageFilePath(g_PathNames[PATH_STAGE_TEMPLATE]).c_str()));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(0, g_bFatal);
    // Every file is of this data version: nothing is due to be saved again.
    for (int n : {PATH_GVALINFO, PATH_SYSTEM, PATH_COMMONPALETTE, PATH_PRJOPTION, PATH_WORLDMAP, PATH_DB_BGM})
        EXPECT_FALSE(IsFileVersionOlder(g_PathNames[n], DATA_VERSION)) << g_PathNames[n];

    // Equal to the records the generator saved.
    cDefaultProject saved;
    EXPECT_EQ(EncodeList(saved.m_vCommonVars), EncodeList(g_CommonVarList));
    EXPECT_EQ((size_t)VAR_COUNT, g_CommonVarList.size());
    EXPECT_EQ(EncodeList(saved.m_Database.m_vAnimeSet), EncodeList(g_Database.m_vAnimeSet));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vAnime), EncodeList(g_Database.m_vAnime));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vCharaSp), EncodeList(g_Database.m_vCharaSp));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vSwordType), EncodeList(g_Database.m_vSwordType));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vEffect), EncodeList(g_Database.m_vEffect));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vCharaEffect), EncodeList(g_Database.m_vCharaEffect));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vScreenEffect), EncodeList(g_Database.m_vScreenEffect));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vPicture), EncodeList(g_Database.m_vPicture));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vSound), EncodeList(g_Database.m_vSound));
    EXPECT_EQ(EncodeList(saved.m_Database.m_vBgm), EncodeList(g_Database.m_vBgm));
    EXPECT_EQ(EncodeRecord(saved.m_System), EncodeRecord(g_System));
    EXPECT_EQ(EncodeRecord(saved.m_CommonPalette), EncodeRecord(g_CommonPalette));
    EXPECT_EQ(EncodeRecord(saved.m_PrjOption), EncodeRecord(g_PrjOption));
    EXPECT_EQ(EncodeRecord(saved.m_World), EncodeRecord(g_World));
    EXPECT_EQ(EncodeRecord(saved.m_StageTemplate), EncodeRecord(stage));

    // What a new project starts with.
    EXPECT_EQ(100, g_System.m_nOneUpScore);
    EXPECT_EQ(0, g_PrjOption.m_nBackupHours);
    EXPECT_EQ(2u, g_Database.m_vSound.size());
    // The story's world: the start on its road, the hill, the gate and the sample stage.
    EXPECT_EQ(STORY_START_X, g_World.m_nStartX);
    EXPECT_EQ(3u, g_World.m_vEvents.size());
    EXPECT_EQ((size_t)VAR_COUNT, stage.m_vVarInfo.size());
    ASSERT_EQ((size_t)WORLD_DEFAULT_CHIP_COUNT, g_World.m_vChips.size());
    for (int k = 0; k < WORLD_DEFAULT_CHIP_COUNT; k++) {
        const cEdWorldChip& c = g_World.m_vChips[(size_t)k];
        EXPECT_EQ(k, c.m_nGraphic);
        EXPECT_EQ(k < 5 ? 1 : 0, c.m_bNoPass);
        EXPECT_EQ(k < 5 ? "移動不可" : "移動可", c.m_strName);
        EXPECT_EQ("", c.m_strText2);
    }

    // The palette of the project's pictures, with its transparent and mask indexes.
    ASSERT_TRUE(LoadPaletteFromBmp(PALETTE_BMP_PATH));
    SetTransIndexByColor(g_BmpSettings.aPalette[0]);
    SetMaskIndexByColor(g_BmpSettings.aPalette[15]);
    EXPECT_EQ(0, g_BmpSettings.nTransIndex);
    EXPECT_EQ(15, g_BmpSettings.nMaskIndex);

    // System.ini is read to its end and gives every option the default project's value: the
    // System record's defaults but a Direct3D window without VSync.
    SystemIniSettings expected, read;
    memset(&expected, 0, sizeof(expected));
    memset(&read, 0x55, sizeof(read));
    SetSystemIniDefaults(expected, DefaultIniOptions(g_System.m_vIniOption));
    EXPECT_EQ(1, LoadSystemIni(SYSTEM_INI_PATH, read, g_System.m_vIniOption));
    for (int i = 0; i < 11; i++)
        if (IniOptionTargets[i]) {
            EXPECT_EQ(expected.*IniOptionTargets[i], read.*IniOptionTargets[i]) << i;
        }
    EXPECT_STREQ("", read.FreeStage);
    for (const sIniReplay* p : {&read.Replay_On, &read.Replay_AutomaticSave, &read.Replay_PlaybackOrder,
                                &read.Replay_AutomaticMessageProgress})
        EXPECT_EQ(0, p->bFound);
}

TEST(DefaultPalette, PictureLayout)
{
    std::vector<unsigned char> v = DefaultPaletteBmp();
    sBmpLayout layout;
    ASSERT_EQ(BMP_OK, CheckBmpHeaders(v.data(), v.size(), (long long)v.size(), layout));
    EXPECT_EQ(8, layout.nBitCount);
    EXPECT_EQ(128, layout.nWidth);
    EXPECT_EQ(128, layout.nHeight);
    EXPECT_EQ(128, layout.nFileStride);
    ASSERT_EQ(14 + 40 + 1024 + 128 * 128, (int)v.size());
    sBmpHeaders head;
    ASSERT_TRUE(ParseBmpHeaders(v.data(), v.size(), head));
    EXPECT_EQ(256u, head.nColorsUsed);
    EXPECT_EQ(1078, head.nDataOffset);

    // The colour table holds the palette; entry i is the swatch at column i % 16, row i / 16.
    for (int i = 0; i < 256; i++) {
        RGBQUAD q = DefaultPaletteColor(i);
        const unsigned char* p = &v[(size_t)(54 + i * 4)];
        EXPECT_TRUE(p[0] == q.rgbBlue && p[1] == q.rgbGreen && p[2] == q.rgbRed && p[3] == 0) << i;
    }
    auto Pixel = [&](int x, int y) { return v[(size_t)(1078 + (127 - y) * 128 + x)]; };
    EXPECT_EQ(0, Pixel(0, 0));  // the top-left pixel is the transparent colour
    EXPECT_EQ(0, Pixel(7, 7));
    EXPECT_EQ(1, Pixel(8, 0));
    EXPECT_EQ(16, Pixel(0, 8));
    EXPECT_EQ(255, Pixel(127, 127));
    EXPECT_EQ(15 * 16 + 3, Pixel(3 * 8 + 5, 15 * 8 + 2));
}

TEST(DefaultPalette, Colours)
{
    auto Same = [](RGBQUAD a, RGBQUAD b) {
        return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
    };
    const RGBQUAD trans = DefaultPaletteColor(0);
    EXPECT_TRUE(trans.rgbRed == 0 && trans.rgbGreen == 177 && trans.rgbBlue == 0);
    const RGBQUAD black = DefaultPaletteColor(15);
    EXPECT_TRUE(black.rgbRed == 0 && black.rgbGreen == 0 && black.rgbBlue == 0);
    // The transparent colour is no other entry's, and black comes first at 15, so the indexes
    // looked up by colour are 0 and 15.
    for (int i = 1; i < 256; i++) EXPECT_FALSE(Same(trans, DefaultPaletteColor(i))) << i;
    for (int i = 0; i < 15; i++) EXPECT_FALSE(Same(black, DefaultPaletteColor(i))) << i;
    // The colours offered for backgrounds (16..207) are all different.
    for (int i = 16; i < 208; i++)
        for (int j = i + 1; j < 208; j++) EXPECT_FALSE(Same(DefaultPaletteColor(i), DefaultPaletteColor(j))) << i << " " << j;
    EXPECT_TRUE(Same(DefaultPaletteColor(207), DefaultPaletteColor(255)));  // the cube ends in white
    RGBQUAD grey = DefaultPaletteColor(230);
    EXPECT_TRUE(grey.rgbRed == grey.rgbGreen && grey.rgbGreen == grey.rgbBlue);
}

TEST_F(DefaultProject, BlendTablesForEveryColourChoice)
{
    // One table for each value of the option "カラー".
    ASSERT_EQ(OPTION_COLOR_MAX + 1, HBT_VARIANT_COUNT);
    for (int n = 0; n < HBT_VARIANT_COUNT; n++) {
        SCOPED_TRACE(n);
        const std::vector<unsigned char> v = ReadFileBytes(m_strRoot + HbtFilePath(n));
        ASSERT_EQ((size_t)BLEND_TABLE_SIZE, v.size());
        PALETTEENTRY pal[256];
        DefaultVariantPalette(n, pal);
        int nBad = 0;
        for (int a = 0; a < 256; a++) {
            if (v[(size_t)(a * 256 + a)] != a) nBad++;
            for (int b = 0; b < 256; b++) {
                const unsigned char c = v[(size_t)(a * 256 + b)];
                if (c != v[(size_t)(b * 256 + a)]) nBad++;
                if (a != b && c == 0) nBad++;  // a mix never turns transparent
            }
        }
        EXPECT_EQ(0, nBad);
    }
    // Red (9) and blue (12) of the basic colours, which no variant moves, mix to purple (5:
    // 128, 0, 128, two steps from 127, 0, 127); black (15) and white (255) to the grey of 8
    // (128, 128, 128), the first of its equals (231 has the same colour).
    const std::vector<unsigned char> v0 = ReadFileBytes(m_strRoot + HbtFilePath(0));
    const std::vector<unsigned char> v7 = ReadFileBytes(m_strRoot + HbtFilePath(7));
    ASSERT_EQ((size_t)BLEND_TABLE_SIZE, v7.size());
    for (const std::vector<unsigned char>* p : {&v0, &v7}) {
        EXPECT_EQ(5, (*p)[9 * 256 + 12]);
        EXPECT_EQ(8, (*p)[15 * 256 + 255]);
    }
    RGBQUAD q = DefaultPaletteColor(231);
    EXPECT_TRUE(q.rgbRed == 128 && q.rgbGreen == 128 && q.rgbBlue == 128);
}

TEST(BlendTables, TheLookUpCubeFindsWhatTheFullSearchFinds)
{
    // The repeated-block variant has many equal colours, which tests the lowest-number rule.
    for (int n : {0, 5, 20}) {
        PALETTEENTRY pal[256];
        DefaultVariantPalette(n, pal);
        const std::vector<unsigned char> v = MakeBlendTable(pal);
        int nBad = 0;
        for (int a = 0; a < 256; a++)
            for (int b = a + 1; b < 256; b++) {
                const int r = (pal[a].peRed + pal[b].peRed) >> 1, g = (pal[a].peGreen + pal[b].peGreen) >> 1,
                          bl = (pal[a].peBlue + pal[b].peBlue) >> 1;
                if (v[(size_t)(a * 256 + b)] != NearestBlendEntry(pal, r, g, bl)) nBad++;
            }
        EXPECT_EQ(0, nBad) << n;
    }
}

TEST(SampleSystemIni, EveryKeyWithItsDefault)
{
    cEdSystem sys;
    std::string s = SampleSystemIni(sys.m_vIniOption);
    for (const cEdIniOption& o : sys.m_vIniOption)
        EXPECT_NE(std::string::npos, s.find("\r\n" + o.m_strKey + "=")) << o.m_strKey;
    for (int i = 0; ReplayIniKeys[i][0]; i++) EXPECT_NE(std::string::npos, s.find(std::string("\r\n") + ReplayIniKeys[i] + "=-1\t"));
    EXPECT_NE(std::string::npos, s.find("\r\nDirect3D=2\t"));
    EXPECT_NE(std::string::npos, s.find("\r\nFreeStage=\t"));
    ASSERT_GE(s.size(), 6u);
    EXPECT_EQ("\r\nExit\r\n", s.substr(s.size() - 8));

    // A project that renamed a key and changed a default gets its own in the sample, and the
    // reader takes the values from it.
    sys.m_vIniOption[2].SetNumber("ColorBits", 32);
    sys.m_vIniOption[8].SetText("FreeStage", "data\\stgk\\first.stgk_980");
    s = SampleSystemIni(sys.m_vIniOption);
    EXPECT_NE(std::string::npos, s.find("\r\nColorBits=32\t"));
    EXPECT_EQ(std::string::npos, s.find("\r\nBpp="));
    cTempDir tmp;
    ASSERT_EQ(1, WriteSampleSystemIni((tmp / "System.ini").c_str(), sys.m_vIniOption));
    SystemIniSettings settings;
    memset(&settings, 0, sizeof(settings));
    EXPECT_EQ(1, ReadSystemIni((tmp / "System.ini").c_str(), settings, sys.m_vIniOption));
    EXPECT_EQ(32, settings.Bpp);
    EXPECT_EQ(2, settings.VSync);
    EXPECT_STREQ("data\\stgk\\first.stgk_980", settings.FreeStage);
    EXPECT_EQ(0, settings.Replay_On.bFound);
    EXPECT_EQ(0, settings.Replay_AutomaticMessageProgress.bFound);
}

namespace {

unsigned Le16(const std::vector<unsigned char>& v, size_t n) { return v[n] | (unsigned)v[n + 1] << 8; }
unsigned Le32(const std::vector<unsigned char>& v, size_t n) { return Le16(v, n) | Le16(v, n + 2) << 16; }

// The picture of a BMP file the build wrote, top-down, with its colour table.
struct sPicture {
    sBmpLayout layout;
    std::vector<unsigned char> vTable;   // 1024 bytes
    std::vector<unsigned char> vPixels;  // width x height
};

bool ReadPicture(const std::string& strPath, sPicture& pic)
{
    std::vector<unsigned char> v = ReadFileBytes(strPath);
    if (v.size() < 14 + 40 + 1024) return false;
    if (CheckBmpHeaders(v.data(), v.size(), (long long)v.size(), pic.layout) != BMP_OK) return false;
    if (pic.layout.nBitCount != 8) return false;
    pic.vTable.assign(v.begin() + 54, v.begin() + 54 + 1024);
    pic.vPixels.clear();
    for (int y = 0; y < pic.layout.nHeight; y++) {
        size_t nRow = (size_t)pic.layout.nDataOffset + (size_t)(pic.layout.nHeight - 1 - y) * (size_t)pic.layout.nFileStride;
        pic.vPixels.insert(pic.vPixels.end(), v.begin() + (long)nRow, v.begin() + (long)nRow + pic.layout.nWidth);
    }
    return true;
}

const sDefaultPicture* FindPicture(const char* pszPath)
{
    for (int i = 0; i < DEFAULT_PICTURE_COUNT; i++)
        if (strcmp(g_DefaultPictures[i].pszPath, pszPath) == 0) return &g_DefaultPictures[i];
    return nullptr;
}

}  // namespace

TEST_F(DefaultProject, EveryRequiredPictureSlotHasItsFile)
{
    InitSurfaceDefs();
    for (int i = 1; i < SURFACE_SLOTS; i++) {
        const DDSURFACEDEF& def = g_SurfaceDef[i];
        if (def.nOptional || strcmp(def.szFileName, SURFACE_EMPTY_NAME) == 0) continue;
        EXPECT_TRUE(FindPicture(def.szFileName)) << "slot " << i << " " << def.szFileName;
        EXPECT_TRUE(FileExistsT(m_strRoot + def.szFileName)) << def.szFileName;
    }
    // The optional pictures the title menu and the start-up show.
    EXPECT_TRUE(FindPicture(g_SurfaceDef[45].szFileName));  // loading
    EXPECT_TRUE(FindPicture(g_SurfaceDef[49].szFileName));  // title menu
}

TEST_F(DefaultProject, PicturesAreWholeSheetsOnThePalette)
{
    sPicture palette;
    ASSERT_TRUE(ReadPicture(m_strRoot + PALETTE_BMP_PATH, palette));
    // The extent the player reads of each sheet, where it reads more than one cell.
    struct sReach {
        const char* pszPath;
        int nWidth, nHeight;
    };
    const sReach aReach[] = {
        {"bmp\\Title.bmp", 640, 480},          {"bmp\\Loading.bmp", 640, 480},
        {"bmp\\Window.bmp", 640, 480},         {"bmp\\StatusWindow.bmp", 640, 20},
        {"bmp\\Word.bmp", 320, 192},           {"bmp\\Accessory.bmp", 128, 218},
        {"bmp\\Symbol.bmp", 26 * 16, 16},      {"bmp\\WorldMapChip.bmp", 160, 64},
        {"bmp\\Block.bmp", 256, 480},          {"bmp\\Character1.bmp", 640, 480},
        {"bmp\\Shot.bmp", 128, 480},           {"bmp\\Item.bmp", 512, 480},
        {"bmp\\Mark.bmp", 256, 480},           {"bmp\\GameMode.bmp", 32, 7 * 32},
    };
    for (int i = 0; i < DEFAULT_PICTURE_COUNT; i++) {
        const sDefaultPicture& p = g_DefaultPictures[i];
        sPicture pic;
        ASSERT_TRUE(ReadPicture(m_strRoot + p.pszPath, pic)) << p.pszPath;
        EXPECT_EQ(0, pic.layout.nWidth % p.nCellWidth) << p.pszPath;
        EXPECT_EQ(0, pic.layout.nHeight % p.nCellHeight) << p.pszPath;
        EXPECT_TRUE(pic.vTable == palette.vTable) << p.pszPath;
        for (const sReach& r : aReach)
            if (strcmp(r.pszPath, p.pszPath) == 0) {
                EXPECT_GE(pic.layout.nWidth, r.nWidth) << p.pszPath;
                EXPECT_GE(pic.layout.nHeight, r.nHeight) << p.pszPath;
            }
        // Something is drawn: no sheet is all transparent or all one colour.
        size_t nDrawn = 0;
        for (unsigned char c : pic.vPixels) nDrawn += c != 0;
        EXPECT_GT(nDrawn, pic.vPixels.size() / 100) << p.pszPath;
    }
    // Pictures drawn without the transparent colour cover their whole area.
    for (const char* psz : {"bmp\\Title.bmp", "bmp\\Window.bmp", "bmp\\StatusWindow.bmp"}) {
        sPicture pic;
        ASSERT_TRUE(ReadPicture(m_strRoot + psz, pic));
        for (unsigned char c : pic.vPixels) ASSERT_NE(0, c) << psz;
    }
    // The cells the player reads by position hold a picture: the cursors, the cleared mark, the
    // scroll bar, the status and lives icons, the ranking marker and the gauges, the banners
    // and digits, the first block, hero frame, item, mark and chip.
    struct sCell {
        const char* pszPath;
        int x, y, w, h;
    };
    const sCell aCells[] = {
        {"bmp\\Accessory.bmp", 0, 0, 32, 32},   {"bmp\\Accessory.bmp", 80, 0, 16, 16},
        {"bmp\\Accessory.bmp", 96, 0, 32, 32},  {"bmp\\Accessory.bmp", 64, 16, 16, 16},
        {"bmp\\Accessory.bmp", 80, 16, 16, 16}, {"bmp\\Accessory.bmp", 0, 48, 16, 16},
        {"bmp\\Accessory.bmp", 16, 48, 16, 16},
        {"bmp\\Accessory.bmp", 64, 0, 16, 16},  {"bmp\\Accessory.bmp", 0, 32, 16, 16},
        {"bmp\\Accessory.bmp", 64, 32, 16, 16}, {"bmp\\Accessory.bmp", 0, 128, 50, 16},
        {"bmp\\Accessory.bmp", 64, 144, 50, 16}, {"bmp\\Accessory.bmp", 0, 160, 50, 16},
        {"bmp\\Word.bmp", 0, 0, 128, 32},       {"bmp\\Word.bmp", 160, 0, 80, 32},
        {"bmp\\Word.bmp", 0, 96, 144, 32},      {"bmp\\Word.bmp", 288, 128, 32, 32},
        {"bmp\\Word.bmp", 0, 160, 32, 32},      {"bmp\\Block.bmp", 0, 0, 32, 32},
        {"bmp\\Character1.bmp", 0, 32, 32, 32}, {"bmp\\Character1.bmp", 0, 64, 32, 32},
        {"bmp\\Item.bmp", 32, ITEM_COIN * 32, 32, 32}, {"bmp\\Item_Mini.bmp", 0, ITEM_COIN * 16, 16, 16},
        {"bmp\\Shot.bmp", 16, 0, 16, 16},       {"bmp\\Mark.bmp", 0, 0, 32, 32},
        {"bmp\\Symbol.bmp", 25 * 16, 0, 16, 16}, {"bmp\\WorldMapChip.bmp", 128, 32, 32, 32},
        {"bmp\\WorldEvent.bmp", 32, 0, 32, 32},
    };
    for (const sCell& cell : aCells) {
        sPicture pic;
        ASSERT_TRUE(ReadPicture(m_strRoot + cell.pszPath, pic)) << cell.pszPath;
        int nDrawn = 0;
        for (int y = cell.y; y < cell.y + cell.h; y++)
            for (int x = cell.x; x < cell.x + cell.w; x++) nDrawn += pic.vPixels[(size_t)y * (size_t)pic.layout.nWidth + (size_t)x] != 0;
        EXPECT_GT(nDrawn, cell.w * cell.h / 8) << cell.pszPath << " " << cell.x << "," << cell.y;
    }
}

TEST_F(DefaultProject, SystemSoundsArePcmWaves)
{
    cEdSystem sys;
    sys.SetDefault();
    cDefaultProject project;
    ASSERT_EQ((size_t)DEFAULT_SOUND_COUNT, project.m_System.m_vSoundFile.size());
    for (int n = 0; n < DEFAULT_SOUND_COUNT; n++) {
        const std::string& strFile = project.m_System.m_vSoundFile[(size_t)n];
        EXPECT_EQ(g_apszDefaultSoundFiles[n], strFile);
        std::vector<unsigned char> v = ReadFileBytes(m_strRoot + strFile);
        ASSERT_GE(v.size(), 46u) << strFile;
        // The layout the sound loader reads: a RIFF WAVE, a 16-byte PCM format, then the data.
        EXPECT_EQ(0, memcmp(v.data(), "RIFF", 4)) << strFile;
        EXPECT_EQ(v.size() - 8, Le32(v, 4)) << strFile;
        EXPECT_EQ(0, memcmp(v.data() + 8, "WAVEfmt ", 8)) << strFile;
        EXPECT_EQ(16u, Le32(v, 16));
        EXPECT_EQ(1u, Le16(v, 20));                               // PCM
        EXPECT_EQ(1u, Le16(v, 22));                               // mono
        EXPECT_EQ((unsigned)DEFAULT_SOUND_RATE, Le32(v, 24));
        EXPECT_EQ((unsigned)DEFAULT_SOUND_RATE * 2, Le32(v, 28));
        EXPECT_EQ(2u, Le16(v, 32));
        EXPECT_EQ(16u, Le16(v, 34));
        EXPECT_EQ(0, memcmp(v.data() + 36, "data", 4)) << strFile;
        EXPECT_EQ(v.size() - 44, Le32(v, 40)) << strFile;
        // Short, audible, and starting and ending quietly (no click).
        size_t nSamples = (v.size() - 44) / 2;
        EXPECT_GT(nSamples, (size_t)DEFAULT_SOUND_RATE / 100) << strFile;
        EXPECT_LT(nSamples, (size_t)DEFAULT_SOUND_RATE * 2) << strFile;
        int nPeak = 0;
        for (size_t i = 0; i < nSamples; i++) nPeak = std::max(nPeak, abs((int)(short)Le16(v, 44 + 2 * i)));
        EXPECT_GT(nPeak, 3000) << strFile;
        EXPECT_LT(nPeak, 32767) << strFile;
        EXPECT_LT(abs((int)(short)Le16(v, 44)), 100) << strFile;
        EXPECT_LT(abs((int)(short)Le16(v, v.size() - 2)), 1000) << strFile;
    }
    // A new project's own System record names no sound; the default project's names them all.
    for (const std::string& s : sys.m_vSoundFile) EXPECT_TRUE(s.empty());
}

TEST_F(DefaultProject, SystemIniStartsWindowedDirect3DWithoutVSync)
{
    cDefaultProject project;
    SystemIniSettings settings;
    memset(&settings, 0, sizeof(settings));
    ASSERT_EQ(1, LoadSystemIni((m_strRoot + SYSTEM_INI_PATH).c_str(), settings, project.m_System.m_vIniOption));
    EXPECT_EQ(1, settings.Direct3D);
    EXPECT_EQ(1, settings.WindowMode);
    EXPECT_EQ(0, settings.VSync);
    // The other options keep the System record's defaults.
    SystemIniSettings defaults;
    memset(&defaults, 0, sizeof(defaults));
    SetSystemIniDefaults(defaults, project.m_System.m_vIniOption);
    EXPECT_EQ(defaults.Bpp, settings.Bpp);
    EXPECT_EQ(defaults.ShowFps, settings.ShowFps);
    EXPECT_EQ(defaults.Midi_DirectMusic, settings.Midi_DirectMusic);
    EXPECT_STREQ("", settings.FreeStage);
}

namespace {

// How many pixels of a cell of a sheet are drawn (not the transparent colour 0).
int DrawnInCell(const sPicture& pic, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = y; j < y + h && j < pic.layout.nHeight; j++)
        for (int i = x; i < x + w && i < pic.layout.nWidth; i++)
            n += pic.vPixels[(size_t)j * (size_t)pic.layout.nWidth + (size_t)i] != 0;
    return n;
}

// The colours drawn in a cell of a sheet.
std::set<unsigned char> ColoursInCell(const sPicture& pic, int x, int y, int w, int h)
{
    std::set<unsigned char> set;
    for (int j = y; j < y + h && j < pic.layout.nHeight; j++)
        for (int i = x; i < x + w && i < pic.layout.nWidth; i++) {
            unsigned char c = pic.vPixels[(size_t)j * (size_t)pic.layout.nWidth + (size_t)i];
            if (c) set.insert(c);
        }
    return set;
}

// Where the player, the shot cell sheets and the editor cut frame k of shot s from the shot
// sheet: four columns of 30 shots, each a pair of 16 x 16 frames side by side.
int ShotFrameX(int s, int k) { return s / 30 * 32 + k * 16; }
int ShotFrameY(int s) { return s % 30 * 16; }

}  // namespace

// Everything placed on the project's stages shows on the screen: the cell the player cuts for
// each block, character and shot holds a picture (a character graphic past the sheet's rows
// draws nothing, and the hero would seem to stand in the air on an invisible lift), and what
// a block does is what its picture shows.
TEST_F(DefaultProject, EveryPlacedThingIsDrawnAndLooksLikeWhatItDoes)
{
    sPicture block, chara, shot;
    ASSERT_TRUE(ReadPicture(m_strRoot + "bmp\\Block.bmp", block));
    ASSERT_TRUE(ReadPicture(m_strRoot + "bmp\\Character1.bmp", chara));
    ASSERT_TRUE(ReadPicture(m_strRoot + "bmp\\Shot.bmp", shot));
    cDefaultProject project;
    for (cEdStage* pStage : {&project.m_StageTemplate, &project.m_SampleStage, &project.m_HillStage, &project.m_ChallengeStage}) {
        const std::string& strStage = pStage->m_strName;
        int nHeroes = 0;
        for (const cEdBlock& b : pStage->m_vCellBlock) {
            if (b.IsEmptyEntry()) continue;
            const int g = b.m_sGraphicNo;
            EXPECT_GT(DrawnInCell(block, g / 15 * 32, g % 15 * 32, 32, 32), 32 * 32 / 8) << strStage << " block " << g;
            if (b.m_cBlockType == 2) {
                EXPECT_EQ(CHIP_SPIKES, g) << strStage << ": a deadly block shows spikes";
            }
            if (b.m_cAction == 1) {
                EXPECT_EQ(CHIP_SPRING, g) << strStage << ": a jump block shows a spring";
            }
        }
        for (const cEdChara& c : pStage->m_vCellChara) {
            if (c.IsEmptyEntry()) continue;
            const int g = c.m_sGraphicNo;
            EXPECT_EQ(1, c.m_cGraphicKind);
            EXPECT_GT(DrawnInCell(chara, 0, g % 15 * 32, 32, 32), 32 * 32 / 8) << strStage << " character " << g;
            for (const cEdFlow& f : c.m_vFlow)
                for (const cEdCmd& cmd : f.m_vCmd)
                    if (cmd.m_pShot) {
                        const int s = cmd.m_pShot->m_sGraphic;
                        EXPECT_GE(cmd.m_pShot->m_cCount, 1) << strStage;
                        EXPECT_GT(cmd.m_pShot->m_nPower, 0) << strStage;
                        EXPECT_GT(cmd.m_pShot->m_sSpeed, 0) << strStage;
                        for (int k = 0; k < 2; k++)
                            EXPECT_GT(DrawnInCell(shot, ShotFrameX(s, k), ShotFrameY(s), 16, 16), 16 * 16 / 8)
                                << strStage << " shot " << s << " frame " << k;
                        // Both frames show the same shot: the colours of the one are those of
                        // the other (a frame of a neighbour would bring its own).
                        EXPECT_EQ(ColoursInCell(shot, ShotFrameX(s, 0), ShotFrameY(s), 16, 16),
                                  ColoursInCell(shot, ShotFrameX(s, 1), ShotFrameY(s), 16, 16))
                            << strStage << " shot " << s;
                    }
            if (c.m_cControl == 0) {
                nHeroes++;
                EXPECT_EQ(FACTION_HERO, c.m_cFaction) << strStage;
                continue;
            }
            if (c.m_cBlockChara) continue;
            // An enemy: of the other side, hurts on touch, can be defeated and bursts.
            EXPECT_NE(FACTION_HERO, c.m_cFaction) << strStage;
            EXPECT_GT(c.m_nBodyPower, 0) << strStage;
            EXPECT_EQ(0, c.m_cInvincible) << strStage;
            ASSERT_LT((size_t)c.m_sDeathEffect, project.m_Database.m_vCharaEffect.size());
            EXPECT_NE(0, project.m_Database.m_vCharaEffect[(size_t)c.m_sDeathEffect].m_nKind) << strStage;
        }
        // Every stage of the play folder plays: it has its hero (the template too).
        EXPECT_EQ(1, nHeroes) << strStage;
    }
}

// Every item shows the picture its name says, in the palette and wherever a stage places it: the
// row of the item sheets that the picture is drawn on (an item on row 0 would be no item at
// all, and one on a neighbour's row would show a heart for a coin).
TEST_F(DefaultProject, EveryItemShowsThePictureItsNameSays)
{
    struct sNamed {
        const char* pszName;
        int nGraphic;
    };
    const sNamed aNamed[] = {{"コイン", ITEM_COIN}, {"回復", ITEM_POTION}, {"カギ", ITEM_KEY}, {"ゴール", ITEM_STAR}};
    auto Expected = [&](const std::string& strName) {
        for (const sNamed& n : aNamed)
            if (strName == n.pszName) return n.nGraphic;
        return -1;
    };
    sPicture item, mini;
    ASSERT_TRUE(ReadPicture(m_strRoot + "bmp\\Item.bmp", item));
    ASSERT_TRUE(ReadPicture(m_strRoot + "bmp\\Item_Mini.bmp", mini));
    cDefaultProject project;
    // Where the player and the editor cut item graphic g: both frames on the large sheet, the
    // one picture on the small one.
    auto Check = [&](const cEdItem& e, const std::string& strWhere) {
        const int g = e.m_sGraphicNo;
        EXPECT_EQ(2, e.m_cGraphicKind) << strWhere;
        EXPECT_EQ(Expected(e.m_strName), g) << strWhere << " " << e.m_strName;
        for (int k = 0; k < 2; k++)
            EXPECT_GT(DrawnInCell(item, g / 15 * 64 + k * 32, g % 15 * 32, 32, 32), 32 * 32 / 8) << strWhere << " " << g;
        EXPECT_GT(DrawnInCell(mini, g / 15 * 32, g % 15 * 16, 16, 16), 16 * 16 / 8) << strWhere << " " << g;
    };
    const std::vector<cEdItem>& vPalette = project.m_CommonPalette.m_vItem;
    ASSERT_EQ((size_t)COMMON_ITEM_COUNT, vPalette.size());
    for (size_t n = 1; n < vPalette.size(); n++) Check(vPalette[n], "palette entry " + std::to_string(n));
    int nPlaced = 0;
    for (cEdStage* pStage : {&project.m_StageTemplate, &project.m_SampleStage, &project.m_HillStage, &project.m_ChallengeStage})
        for (const cEdItem& e : pStage->m_vCellItem) {
            if (e.IsEmptyEntry()) continue;
            nPlaced++;
            Check(e, pStage->m_strName);
        }
    EXPECT_GT(nPlaced, 0);
    // The four show four different pictures.
    std::set<std::vector<unsigned char>> setCells;
    for (const sNamed& n : aNamed) {
        std::vector<unsigned char> v;
        for (int j = 0; j < 32; j++) {
            auto it = item.vPixels.begin() + (long)((size_t)(n.nGraphic % 15 * 32 + j) * (size_t)item.layout.nWidth);
            v.insert(v.end(), it, it + 32);
        }
        setCells.insert(v);
    }
    EXPECT_EQ(std::size(aNamed), setCells.size());
}

// What the System record of a new game turns on: three lives a run in story, challenge and free
// play, replays saved by hand with F1 and F2, and the in-stage menu on Space.
TEST_F(DefaultProject, TheSystemRecordGivesLivesReplayKeysAndThePause)
{
    cDefaultProject project;
    const cEdSystem& s = project.m_System;
    for (int m : {PLAY_STORY, PLAY_CHALLENGE, PLAY_FREE}) {
        EXPECT_EQ(START_LIVES, s.m_vLives[(size_t)m]) << m;
        EXPECT_EQ(0, s.m_vLivesInfinite[(size_t)m]) << m;
    }
    EXPECT_EQ(1, s.m_bReplayKeySave);
    EXPECT_EQ(1, s.m_bSpacePause);
    // Every stage keeps its replays (automatically and by F1 / F2), and so does a stage made
    // from the template, as the README promises.
    cEdStage* apStage[] = {&project.m_StageTemplate, &project.m_SampleStage, &project.m_HillStage,
                           &project.m_ChallengeStage};
    for (cEdStage* pStage : apStage) EXPECT_EQ(1, pStage->m_bReplaySave) << pStage->m_strName;
}

// The title picture's figures stand clear of the title menu that the player draws over the
// picture where the System record places it: of each entry's row and of the cursor's column
// before it.
TEST_F(DefaultProject, TheTitleFiguresStandClearOfTheTitleMenu)
{
    cDefaultProject project;
    sPicture menu;
    ASSERT_TRUE(ReadPicture(m_strRoot + "bmp\\GameMode.bmp", menu));
    const cEdSystem& s = project.m_System;
    const std::vector<RECT> vEntries = TitleMenuEntries(s, menu.layout.nWidth);
    ASSERT_EQ(7u, vEntries.size());
    const int nCursorX = TitleMenuX(s, menu.layout.nWidth);
    const sTitleFigures fig = TitleFigures();
    for (const sTitleFigure& f : {fig.hero, fig.slime}) {
        const RECT rcFigure = {f.x, f.y, f.x + f.w, f.y + f.h};
        for (RECT rc : vEntries) {
            rc.left = nCursorX;
            RECT rcMeet;
            EXPECT_FALSE(IntersectRect(&rcMeet, &rcFigure, &rc))
                << "the figure at " << f.x << "," << f.y << " under the entry at " << rc.left << "," << rc.top;
        }
        // On the screen, standing on the ground's first row of blocks.
        EXPECT_GE(f.x, 0);
        EXPECT_LE(f.x + f.w, 640);
        EXPECT_EQ(384, f.y + f.h);
    }
}

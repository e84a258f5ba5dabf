#include "tools/defaultproject/DefaultProject.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "model/stage/StageFile.h"
#include "tools/defaultproject/BlendTables.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/DefaultPictures.h"
#include "tools/defaultproject/DefaultSounds.h"
#include "tools/defaultproject/PaletteBmp.h"
#include "tools/defaultproject/SampleIni.h"
#include "tools/defaultproject/SampleStage.h"
#include "tools/defaultproject/StoryStages.h"
#include "tools/defaultproject/StageBuild.h"
#include "tools/defaultproject/StoryWorld.h"
#include <windows.h>

namespace {

// The folders the files go to, parents first.
const char* const s_apszFolders[] = {"default", "default\\database", "default\\stgk", "bmp", "bmp\\plt", "bmp\\hbt", "wave", "wave\\system", "e_bmp"};

bool MakeFolders()
{
    for (const char* psz : s_apszFolders)
        if (!FolderExists(psz) && !CreateDirectoryA(psz, nullptr)) return false;
    return true;
}

}  // namespace

void SetPlaySystem(cEdSystem& sys)
{
    // Three lives in story, challenge and free play, so that a run can be lost; the fourth
    // mode's entry keeps its defaults.
    for (int m : {PLAY_STORY, PLAY_CHALLENGE, PLAY_FREE}) {
        if ((size_t)m < sys.m_vLives.size()) sys.m_vLives[(size_t)m] = START_LIVES;
        if ((size_t)m < sys.m_vLivesInfinite.size()) sys.m_vLivesInfinite[(size_t)m] = 0;
    }
    sys.m_bReplayKeySave = 1;  // F1 and F2 save the replay of the try by hand
    sys.m_bSpacePause = 1;     // Space opens the in-stage menu
}

void SetBasicAnimations(cEdAnimeSet& set)
{
    // The cells of the character sheets' rows (Character1.bmp): standing on cell 0, walking
    // through the strides 1, 2, 3 and back to 2 (the hero's steps, the slime's squash), flying
    // between the two wing beats 0 and 1 (the bat). A tenth of a second a picture.
    const std::vector<int> avCells[MOTION_COUNT] = {{0}, {1, 2, 3, 2}, {0, 1}, {0, 1}};
    set.m_vMotion.resize(MOTION_COUNT);
    for (int m = 0; m < MOTION_COUNT; m++) {
        std::vector<cEdAnimePattern>& v = set.m_vMotion[(size_t)m].m_vPattern;
        v.clear();
        for (int nCell : avCells[m]) {
            cEdAnimePattern p;
            p.m_nFrame = nCell;
            p.m_nTime = 1;
            v.push_back(p);
        }
    }
}

std::string DefaultStageTemplatePath()
{
    return StageFilePath(g_PathNames[PATH_DEF_STAGE_TEMPLATE]);
}

cDefaultProject::cDefaultProject() : m_vCommonVars((size_t)VAR_COUNT)
{
    // As the database saves itself: the first character and screen effects are "no effect".
    m_Database.FixFirstEntries();
    m_World.SetOldChips();
    m_System.m_vSoundFile.assign(g_apszDefaultSoundFiles, g_apszDefaultSoundFiles + DEFAULT_SOUND_COUNT);
    // A defeated enemy bursts (the first entry is "no effect").
    if (m_Database.m_vCharaEffect.size() > (size_t)DEATH_EFFECT) {
        cEdCharaEffect& e = m_Database.m_vCharaEffect[(size_t)DEATH_EFFECT];
        e.m_strName = "破裂";
        e.m_nKind = 1;
        const int anParam[5] = {5, 0, 32, 0, 0};
        for (int i = 0; i < 5; i++) e.m_anParam[i] = anParam[i];
    }
    // Every character of the default project walks and flies with the one basic animation set.
    if (!m_Database.m_vAnimeSet.empty()) SetBasicAnimations(m_Database.m_vAnimeSet[0]);
    SetPlaySystem(m_System);
    // The stages place the common palette's entries, as the editor would.
    BuildCommonPalette(m_CommonPalette);
    cCommonPaletteOverride over(m_CommonPalette);
    BuildTemplateStage(m_StageTemplate);
    BuildSampleStage(m_SampleStage);
    BuildStoryWorld(m_World);
    SetStorySystem(m_System);
    BuildHillStage(m_HillStage);
    BuildChallengeStage(m_ChallengeStage);
}

std::vector<cEdIniOption> DefaultIniOptions(const std::vector<cEdIniOption>& vOptions)
{
    // A new game starts in a window through Direct3D without the start dialog's question,
    // and without waiting for the display's refresh.
    // The entries are in the table's fixed order (0 Direct3D, 1 WindowMode, 3 VSync).
    std::vector<cEdIniOption> v = vOptions;
    const int anEntry[3][2] = {{0, 1}, {1, 1}, {3, 0}};
    for (const auto& e : anEntry)
        if ((size_t)e[0] < v.size()) v[(size_t)e[0]].m_nDefault = e[1];
    return v;
}

int cDefaultProject::Write()
{
    if (!MakeFolders()) return 0;
    // The stages' placed copies are checked against the palette they follow as they are written.
    cCommonPaletteOverride over(m_CommonPalette);
    return SaveListFile(m_vCommonVars, g_PathNames[PATH_DEF_GVALINFO]) && m_Database.SaveAll(false, true) &&
           m_System.SaveToFile(g_PathNames[PATH_DEF_SYSTEM]) &&
           m_CommonPalette.SaveToFile(g_PathNames[PATH_DEF_COMMONPALETTE]) &&
           m_PrjOption.SaveToFile(g_PathNames[PATH_DEF_PRJOPTION]) &&
           m_World.SaveToFile(g_PathNames[PATH_DEF_WORLDMAP]) &&
           m_StageTemplate.SaveToFile(DefaultStageTemplatePath().c_str()) &&
           m_SampleStage.SaveToFile(SampleStagePath().c_str()) &&
           m_HillStage.SaveToFile(HillStagePath().c_str()) &&
           m_ChallengeStage.SaveToFile(ChallengeStagePath().c_str()) &&
           WriteDefaultPaletteBmp(PALETTE_BMP_PATH) && WriteDefaultPaletteBmp(PALETTE2_BMP_PATH) && WriteDefaultBlendTables() && WriteSampleSystemIni(SYSTEM_INI_PATH, DefaultIniOptions(m_System.m_vIniOption)) &&
           WriteDefaultPictures() && WriteDefaultSounds();
}

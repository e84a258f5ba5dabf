#include "tools/defaultproject/DefaultProject.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "model/stage/StageFile.h"
#include "tools/defaultproject/DefaultPictures.h"
#include "tools/defaultproject/DefaultSounds.h"
#include "tools/defaultproject/PaletteBmp.h"
#include "tools/defaultproject/SampleIni.h"
#include <windows.h>

namespace {

// The folders the files go to, parents first.
const char* const s_apszFolders[] = {"default", "default\\database", "default\\stgk", "bmp", "bmp\\plt", "wave", "wave\\system"};

bool MakeFolders()
{
    for (const char* psz : s_apszFolders)
        if (!FolderExists(psz) && !CreateDirectoryA(psz, nullptr)) return false;
    return true;
}

}  // namespace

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
}

std::vector<cEdIniOption> DefaultIniOptions(const std::vector<cEdIniOption>& vOptions)
{
    // A new game starts in a window through Direct3D without the start dialog's question,
    // and without waiting for the display's refresh.
    std::vector<cEdIniOption> v = vOptions;
    for (cEdIniOption& o : v) {
        if (o.m_strKey == "Direct3D") o.m_nDefault = 1;
        if (o.m_strKey == "WindowMode") o.m_nDefault = 1;
        if (o.m_strKey == "VSync") o.m_nDefault = 0;
    }
    return v;
}

int cDefaultProject::Write()
{
    if (!MakeFolders()) return 0;
    return SaveListFile(m_vCommonVars, g_PathNames[PATH_DEF_GVALINFO]) && m_Database.SaveAll(false, true) &&
           m_System.SaveToFile(g_PathNames[PATH_DEF_SYSTEM]) &&
           m_CommonPalette.SaveToFile(g_PathNames[PATH_DEF_COMMONPALETTE]) &&
           m_PrjOption.SaveToFile(g_PathNames[PATH_DEF_PRJOPTION]) &&
           m_World.SaveToFile(g_PathNames[PATH_DEF_WORLDMAP]) &&
           m_StageTemplate.SaveToFile(DefaultStageTemplatePath().c_str()) &&
           WriteDefaultPaletteBmp(PALETTE_BMP_PATH) && WriteSampleSystemIni(SYSTEM_INI_PATH, DefaultIniOptions(m_System.m_vIniOption)) &&
           WriteDefaultPictures() && WriteDefaultSounds();
}

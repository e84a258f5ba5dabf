// The project a new game starts from: the folder default\ that both programs copy to data\ when
// that is missing, with every project file, the stage template and the records as their
// constructors and defaults make them; beside it bmp\plt\Palette.bmp and Palette2.bmp, the
// blend tables of bmp\hbt\, System.ini and the editor's tool bar pictures in e_bmp\.
#pragma once
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/Stage.h"
#include "model/stage/ValInfo.h"
#include "model/system/EdSystem.h"
#include "model/system/PrjOption.h"
#include "model/world/World.h"
#include <vector>

class cDefaultProject {
public:
    // Every record as a new project holds it; the world map with the ten chips that a world
    // file without chips of its own is given.
    cDefaultProject();
    // Writes the files into the project folder that is the current folder: the folders they
    // need are created, each file replaces its old copy only once it is whole. 1 when every
    // file was written.
    int Write();

    std::vector<cValInfo> m_vCommonVars;
    cEdDatabase m_Database;
    cEdSystem m_System;
    cEdPalette m_CommonPalette;
    cPrjOption m_PrjOption;
    cEdWorld m_World;
    cEdStage m_StageTemplate;
    cEdStage m_SampleStage;
    cEdStage m_HillStage;
    cEdStage m_ChallengeStage;
};

// Beside default\, in the project folder.
const char* const PALETTE_BMP_PATH = "bmp\\plt\\Palette.bmp";
// The editor reads a second palette beside it; a new project's is the same.
const char* const PALETTE2_BMP_PATH = "bmp\\plt\\Palette2.bmp";
const char* const SYSTEM_INI_PATH = "System.ini";

// The System.ini options of a new project: the System record's, with a window, Direct3D and
// no VSync.
std::vector<cEdIniOption> DefaultIniOptions(const std::vector<cEdIniOption>& vOptions);

// The lives a run starts with in story, challenge and free play.
const int START_LIVES = 3;
// What the System record of a new game turns on beyond the record's defaults: finite lives,
// replays saved by hand and the in-stage menu on Space.
void SetPlaySystem(cEdSystem& sys);

// The motions of the default basic animation set: the characters' standing, walking and flying
// cells of the default character sheets.
void SetBasicAnimations(cEdAnimeSet& set);

// default\stgk\Default.stgk_980: the stage template path of this data version.
std::string DefaultStageTemplatePath();

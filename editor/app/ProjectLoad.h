// Loading the project at start: every project file through the data model, the palettes and
// the editor's pictures, the stage template and the stage last edited.
#pragma once
#include <string>

// The variable names, the database, the System record, the common palette, the project
// options, the world map and the stage template; then the palettes and pictures; files of an
// older data version are written again in this one. False after the box that names what
// failed.
bool LoadProject();
// System.dat, the database files and WorldMap.dat, where their files are of an older data
// version.
void ResaveOldProjectFiles();
// data\stgk\ receives the template of default\stgk\ under its own version when it has none of
// any version; an existing file is never overwritten. True when a copy was made.
bool CopyStageTemplate();
// Opens the stage last edited through the stage reader. An empty path, or a file that no
// longer exists, opens nothing without a word; a file that cannot be read is reported by the
// reader once. Whatever fails leaves a fresh 32 x 32 stage with none open and the undo
// history made for it. True when the stage was opened.
bool OpenLastStage(const std::string& strPath);

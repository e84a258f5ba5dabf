// The database window's rules that need no window: its eleven tabs with their lists and
// limits, the padding of a project list before a page copies it, the name that follows a file
// name, the media file choosers and the save of everything the window edits.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The tabs in their order.
enum eDbTab {
    DBTAB_ANIMESET = 0,
    DBTAB_ANIME,
    DBTAB_CHARASP,
    DBTAB_SWORDTYPE,
    DBTAB_EFFECT,
    DBTAB_CHARAEFFECT,
    DBTAB_SCREFFECT,
    DBTAB_PICTURE,
    DBTAB_SOUND,
    DBTAB_BGM,
    DBTAB_WORLDCHIP,
    DBTAB_COUNT
};

// One tab: its page template, the page's record list, the records the list hides at the top
// (the hidden "none" entry 0), the most records it shows, and the name edit's length.
struct sDbTab {
    WORD nDialog;
    WORD nList;
    int nFirst;
    int nMax;
    int nNameLen;
    const char* pszCaption;
};
extern const sDbTab g_aDbTabs[DBTAB_COUNT];

// The count a page pads its project list to before copying it: one record is always shown.
inline int DbKeptCount(const sDbTab& tab) { return tab.nFirst + 1; }
template <class T>
void PadDbList(std::vector<T>& v, const sDbTab& tab)
{
    if ((int)v.size() < DbKeptCount(tab)) v.resize((size_t)DbKeptCount(tab));
}

// The name a path gives when the name follows the file name: the file name without its
// folder and extension. False, strName untouched, when the file name has no extension.
bool NameFromFilePath(const std::string& strPath, std::string& strName);

// A media file chooser of a page: start folder, title, filter (label and pattern, each ended
// by a zero) and default extension.
struct sDbChooser {
    const char* pszStartDir;
    const char* pszTitle;
    const char* pszFilter;
    const char* pszDefExt;
};
extern const sDbChooser DBCHOOSER_PICTURE;
extern const sDbChooser DBCHOOSER_SOUND;
extern const sDbChooser DBCHOOSER_BGM;

// A chosen file as the record keeps it: relative to the project folder (the current one),
// with its leading ".\" or "..\". False for a file that has no relative form (another drive).
bool MakeRecordPath(std::string& strPath);

// Writes the ten database files and the world map file. Every file is tried; the paths that
// could not be written (their old files stay whole) go to vFailed. True when all were written.
bool SaveDatabaseAndWorld(std::vector<std::string>& vFailed);

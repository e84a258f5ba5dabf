// The dialog templates of the two built programs, read from their files and created hidden under
// the Wine set-up of ./run, each as its program creates it: the layout tests look at the
// controls of the created dialogs in the font the dialog gives them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

struct sProgram {
    const char* pszName;
    const char* pszExe;
};
extern const sProgram PROGRAMS[2];

struct sDialog {
    int nId;
    std::vector<BYTE> vTemplate;
};

// One control of a template built in memory: its class by name, as a resource script names it.
struct sTemplateItem {
    const wchar_t* pszClass;
    const wchar_t* pszText;
    int nId;
    DWORD dwStyle;  // WS_CHILD and WS_VISIBLE are added
    short x, y, cx, cy;
};
// A dialog template of the given size (dialog units) in the programs' dialog font, 9-point
// "ＭＳ Ｐゴシック", holding the controls: a small layout to show what the tests find.
sDialog BuildTemplate(short cx, short cy, const std::vector<sTemplateItem>& vItems);

// The dialog templates of a built program, read from its file as resources only.
std::vector<sDialog> ProgramDialogs(const std::string& strExe);
// The dialog created hidden, owned by hOwner, with a dialog procedure that does nothing (the
// program's own control classes stand in as classes that draw nothing); null when it cannot be
// created.
HWND CreateHiddenDialog(const sDialog& dlg, HWND hOwner);

std::string Utf8(const std::wstring& str);
std::wstring FromCp932(const char* psz);
std::wstring WindowTextW(HWND hWnd);
// The control's rectangle in its dialog's client coordinates (pixels).
RECT RectInDialog(HWND hCtl);
// True for a control that the user never sees: hidden by the template and without an id, so
// that no code can find it to show it.
bool NeverShown(HWND hCtl);

/*
 * Reads the dialog templates out of the built programs, builds small templates in memory, and
 * creates either kind as a hidden dialog. ProgramDialogs loads an executable as resources only and
 * collects a copy of each numbered dialog template through CollectDialog. CreateHiddenDialog works
 * on a copy of a template. It walks the controls with TemplateClasses, registers a do-nothing
 * class for each class name that is not already known, clears WS_VISIBLE from the dialog style and
 * creates the dialog. The dialog procedure handles nothing.
 */
#include "tests/resources/DialogTemplates.h"
#include "tests/support/TestSupport.h"
#include <set>

const sProgram PROGRAMS[2] = {{"Korvane", KORVANE_EDITOR_EXE}, {"Korvane_Game", KORVANE_GAME_EXE}};

std::string Utf8(const std::wstring& str)
{
    if (str.empty()) return std::string();
    // The first call only measures the UTF-8 byte count and the second fills the buffer. The
    // length is passed explicitly, so no terminator is written; an empty string returns early.
    int n = WideCharToMultiByte(CP_UTF8, 0, str.c_str(), (int)str.size(), nullptr, 0, nullptr, nullptr);
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, str.c_str(), (int)str.size(), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring FromCp932(const char* psz)
{
    // With a length of -1 the count includes the terminator, which the resize below drops. On
    // failure n is 0, and the one-character buffer ends up empty.
    int n = MultiByteToWideChar(932, 0, psz, -1, nullptr, 0);
    std::wstring out((size_t)(n > 0 ? n : 1), L'\0');
    MultiByteToWideChar(932, 0, psz, -1, &out[0], n);
    out.resize(out.size() - 1);
    return out;
}

std::wstring WindowTextW(HWND hWnd)
{
    int n = GetWindowTextLengthW(hWnd);
    // One more character for the terminator that GetWindowTextW writes; it is trimmed off
    // afterwards.
    std::wstring str((size_t)n + 1, L'\0');
    GetWindowTextW(hWnd, &str[0], n + 1);
    str.resize((size_t)n);
    return str;
}

RECT RectInDialog(HWND hCtl)
{
    RECT rc;
    GetWindowRect(hCtl, &rc);
    // Both corners are mapped from screen coordinates to the client coordinates of the parent.
    MapWindowPoints(nullptr, GetParent(hCtl), (POINT*)&rc, 2);
    return rc;
}

bool NeverShown(HWND hCtl)
{
    // The id is read as a short, so the 16-bit id 0xFFFF compares equal to -1.
    return (short)GetDlgCtrlID(hCtl) == -1 && !(GetWindowLongPtrW(hCtl, GWL_STYLE) & WS_VISIBLE);
}

namespace {
WORD ReadWord(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }
DWORD ReadDword(const BYTE* p) { return (DWORD)ReadWord(p) | ((DWORD)ReadWord(p + 2) << 16); }

// Steps over a name or ordinal field; a name is given back in pstr.
const BYTE* SkipSzOrOrd(const BYTE* p, std::wstring* pstr = nullptr)
{
    // An ordinal is the 0xFFFF marker followed by one word: 4 bytes.
    if (ReadWord(p) == 0xFFFF) return p + 4;
    std::wstring str;
    while (ReadWord(p) != 0) {
        str += (wchar_t)ReadWord(p);
        p += 2;
    }
    if (pstr) *pstr = str;
    return p + 2;
}

// Rounds the offset from the template start up to a multiple of 4; for example, 18 becomes 20.
const BYTE* AlignDword(const BYTE* pBase, const BYTE* p) { return pBase + ((p - pBase + 3) & ~(ptrdiff_t)3); }

bool IsExTemplate(const BYTE* pBase) { return ReadWord(pBase) == 1 && ReadWord(pBase + 2) == 0xFFFF; }

// The window class names that the template's controls name (ordinals are the system's classes).
std::set<std::wstring> TemplateClasses(const BYTE* pBase)
{
    std::set<std::wstring> classes;
    const bool bEx = IsExTemplate(pBase);
    // In the extended header the style follows the version, signature and help id (12 bytes) and
    // the count follows the extended style. The fixed part ends at 26 bytes, or 18 in the standard
    // header.
    const DWORD dwStyle = ReadDword(pBase + (bEx ? 12 : 0));
    const int nItems = ReadWord(pBase + (bEx ? 16 : 8));
    const BYTE* p = pBase + (bEx ? 26 : 18);
    p = SkipSzOrOrd(p);  // menu
    p = SkipSzOrOrd(p);  // class
    p = SkipSzOrOrd(p);  // caption
    if (dwStyle & DS_SETFONT) {
        // The point size takes 2 bytes; the extended form adds weight, italic and charset (6 bytes
        // in all). The face name follows.
        p += bEx ? 6 : 2;
        p = SkipSzOrOrd(p);
    }
    for (int i = 0; i < nItems; i++) {
        p = AlignDword(pBase, p);
        // The fixed part of an item is 18 bytes in the standard layout (id as a word) or 24 in the
        // extended one (help id, id as a dword).
        p += bEx ? 24 : 18;
        std::wstring strClass;
        p = SkipSzOrOrd(p, &strClass);
        if (!strClass.empty()) classes.insert(strClass);
        p = SkipSzOrOrd(p);
        // Skips the creation-data size word and that many bytes.
        p += 2 + ReadWord(p);
    }
    return classes;
}

BOOL CALLBACK CollectDialog(HMODULE hModule, LPCWSTR, LPWSTR pszName, LONG_PTR lParam)
{
    // Only numeric ids are collected; returning TRUE keeps the enumeration going.
    if (!IS_INTRESOURCE(pszName)) return TRUE;
    HRSRC hRes = FindResourceW(hModule, pszName, (LPCWSTR)RT_DIALOG);
    HGLOBAL hData = hRes ? LoadResource(hModule, hRes) : nullptr;
    const BYTE* p = hData ? (const BYTE*)LockResource(hData) : nullptr;
    if (!p) return TRUE;
    sDialog dlg;
    dlg.nId = (int)(ULONG_PTR)pszName;
    // The bytes are copied because ProgramDialogs frees the module after the enumeration.
    dlg.vTemplate.assign(p, p + SizeofResource(hModule, hRes));
    ((std::vector<sDialog>*)lParam)->push_back(dlg);
    return TRUE;
}

// The controls of the program's own window classes (lists, value boxes) draw no label of their
// own: a class that draws nothing stands in for each, so that the dialog can be created.
void RegisterStandIns(const std::set<std::wstring>& classes)
{
    for (const std::wstring& strClass : classes) {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        if (GetClassInfoExW(GetModuleHandleW(nullptr), strClass.c_str(), &wc)) continue;
        if (GetClassInfoExW(nullptr, strClass.c_str(), &wc)) continue;
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = strClass.c_str();
        RegisterClassExW(&wc);
    }
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
}  // namespace

std::vector<sDialog> ProgramDialogs(const std::string& strExe)
{
    std::vector<sDialog> v;
    HMODULE hModule = LoadLibraryExA(WinePath(strExe).c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!hModule) return v;
    EnumResourceNamesW(hModule, (LPCWSTR)RT_DIALOG, CollectDialog, (LONG_PTR)&v);
    FreeLibrary(hModule);
    return v;
}

namespace {
void PutWord(std::vector<BYTE>& v, WORD w)
{
    v.push_back((BYTE)(w & 0xFF));
    v.push_back((BYTE)(w >> 8));
}
void PutDword(std::vector<BYTE>& v, DWORD dw)
{
    PutWord(v, (WORD)(dw & 0xFFFF));
    PutWord(v, (WORD)(dw >> 16));
}
void PutString(std::vector<BYTE>& v, const wchar_t* psz)
{
    for (; *psz; psz++) PutWord(v, (WORD)*psz);
    PutWord(v, 0);
}
}  // namespace

sDialog BuildTemplate(short cx, short cy, const std::vector<sTemplateItem>& vItems)
{
    std::vector<BYTE> v;
    // A standard (non-extended) template: style, extended style 0, item count, then position and
    // size.
    PutDword(v, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION);
    PutDword(v, 0);
    PutWord(v, (WORD)vItems.size());
    for (short n : {short(0), short(0), cx, cy}) PutWord(v, (WORD)n);
    PutWord(v, 0);  // no menu
    PutWord(v, 0);  // the dialog class
    PutString(v, L"");
    // DS_SETFONT requires the point size and face name here.
    PutWord(v, 9);
    PutString(v, L"ＭＳ Ｐゴシック");
    for (const sTemplateItem& item : vItems) {
        while (v.size() % 4) v.push_back(0);
        PutDword(v, WS_CHILD | WS_VISIBLE | item.dwStyle);
        PutDword(v, 0);
        for (short n : {item.x, item.y, item.cx, item.cy}) PutWord(v, (WORD)n);
        PutWord(v, (WORD)item.nId);
        PutString(v, item.pszClass);
        PutString(v, item.pszText);
        PutWord(v, 0);  // no creation data
    }
    return sDialog{0, v};
}

HWND CreateHiddenDialog(const sDialog& dlg, HWND hOwner)
{
    // Works on a copy, so patching the style bytes leaves the caller's template unchanged.
    std::vector<BYTE> vCopy = dlg.vTemplate;
    RegisterStandIns(TemplateClasses(vCopy.data()));
    BYTE* pStyle = vCopy.data() + (IsExTemplate(vCopy.data()) ? 12 : 0);
    const DWORD dwStyle = ReadDword(pStyle) & ~(DWORD)WS_VISIBLE;
    // The cleared style is written back little-endian, keeping the dialog hidden when it is
    // created.
    for (int i = 0; i < 4; i++) pStyle[i] = (BYTE)(dwStyle >> (8 * i));
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), (LPCDLGTEMPLATEW)vCopy.data(), hOwner,
                                      QuietDialogProc, 0);
}

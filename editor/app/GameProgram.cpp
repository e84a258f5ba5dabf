/*
 * Finds the player program that a test play starts: either the file at the project options' path,
 * or a program in the current folder whose string resource 1 reads "GAME". Candidate programs are
 * mapped as data files, and their string table block is found and walked by StringFromBlock, which
 * returns a heap copy that the caller frees.
 */
#include "editor/app/GameProgram.h"
#include "model/system/PrjOption.h"
#include <cstring>
#include <cwchar>

wchar_t* StringFromBlock(const void* pBlock, DWORD nBytes, UINT nIndex)
{
    // The block holds 16 strings, each a WORD count of UTF-16 units and the units. A count
    // that reaches past the block (a damaged or hostile program) ends the walk.
    const WORD* p = static_cast<const WORD*>(pBlock);
    // Sizes are counted in WORDs, so an odd trailing byte is ignored.
    const size_t nWords = nBytes / sizeof(WORD);
    size_t nPos = 0;
    for (UINT i = 0; i < 16; i++) {
        if (nPos >= nWords) return nullptr;
        const size_t nLen = p[nPos++];
        // Worked case: for nIndex 1 with counts 0 then 4, i = 0 reads p[0] = 0, and i = 1 reads
        // p[1] = 4 and copies p[2..5], which needs a block of at least 6 WORDs.
        if (nLen > nWords - nPos) return nullptr;
        if (i == nIndex) {
            if (nLen == 0) return nullptr;
            wchar_t* pCopy = new wchar_t[nLen + 1];
            memcpy(pCopy, p + nPos, nLen * sizeof(WORD));
            pCopy[nLen] = 0;
            return pCopy;
        }
        nPos += nLen;
    }
    return nullptr;
}

wchar_t* LoadStringResource(HMODULE hModule, UINT nId)
{
    // Strings are stored 16 to a block, with blocks numbered from 1: nId 20 is entry 4 of block 2,
    // and nId 1 is entry 1 of block 1.
    LPCWSTR pBlockName = MAKEINTRESOURCEW(nId / 16 + 1);
    HRSRC hRes = FindResourceExW(hModule, (LPCWSTR)RT_STRING, pBlockName, LANG_USER_DEFAULT);
    // Falls back to the block in whatever language the module holds it.
    if (!hRes) hRes = FindResourceW(hModule, pBlockName, (LPCWSTR)RT_STRING);
    if (!hRes) return nullptr;
    HGLOBAL hData = LoadResource(hModule, hRes);
    const void* pBlock = hData ? LockResource(hData) : nullptr;
    if (!pBlock) return nullptr;
    return StringFromBlock(pBlock, SizeofResource(hModule, hRes), nId % 16);
}

namespace {
bool IsGameProgram(const char* pszPath)
{
    // Loaded for its resources only: none of its code runs.
    HMODULE hModule = LoadLibraryExA(pszPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!hModule) return false;
    wchar_t* pText = LoadStringResource(hModule, 1);
    const bool bGame = pText && wcscmp(pText, L"GAME") == 0;
    delete[] pText;
    FreeLibrary(hModule);
    return bGame;
}
}

bool FindGameExe(std::string& strOut)
{
    strOut.clear();
    char szCur[MAX_PATH];
    if (!GetCurrentDirectoryA(MAX_PATH, szCur)) return false;
    char szPattern[MAX_PATH + 8];
    wsprintfA(szPattern, "%s\\*.exe", szCur);
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(szPattern, &fd);
    if (hFind == INVALID_HANDLE_VALUE) return false;
    do {
        // Directories matching *.exe are skipped; the first program that answers ends the search,
        // in FindFirstFileA listing order.
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::string strPath = std::string(szCur) + "\\" + fd.cFileName;
        if (IsGameProgram(strPath.c_str())) {
            strOut = fd.cFileName;
            break;
        }
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return !strOut.empty();
}

bool FindGameProgram(std::string& strOut)
{
    strOut.clear();
    if (g_PrjOption.m_nAutoFindGame) return FindGameExe(strOut);
    WIN32_FIND_DATAA fd;
    HANDLE hFind = g_PrjOption.m_strGamePath.empty() ? INVALID_HANDLE_VALUE
                                                      : FindFirstFileA(g_PrjOption.m_strGamePath.c_str(), &fd);
    // Only the file's existence is checked; an empty configured path fails without a search.
    if (hFind == INVALID_HANDLE_VALUE) return false;
    FindClose(hFind);
    strOut = g_PrjOption.m_strGamePath;
    return true;
}

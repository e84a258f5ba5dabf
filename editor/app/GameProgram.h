// Finding the player program that a test play starts: the program path of the project
// options, or the program of the project folder whose string resource 1 is "GAME".
#pragma once
#include <windows.h>
#include <string>

// By the project options: with the automatic search the first "*.exe" of the current folder,
// in listing order, that carries "GAME"; otherwise the configured path, only when that file
// exists. False and an empty path when there is none.
bool FindGameProgram(std::string& strOut);
// The automatic search alone; the file name as listed, without a folder.
bool FindGameExe(std::string& strOut);
// String nId of a module's string table (language LANG_USER_DEFAULT, else any) as a new
// zero-terminated copy for the caller to delete[]; null when it is empty or missing, or when
// the block holding it is malformed (a length that runs past the block's end).
wchar_t* LoadStringResource(HMODULE hModule, UINT nId);
// The same walk over a block's bytes: the caller's copy of string nIndex (0..15), or null.
wchar_t* StringFromBlock(const void* pBlock, DWORD nBytes, UINT nIndex);

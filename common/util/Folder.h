// Folder listing, deletion and copying.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// Appends folder + name for each entry matching "*.ext"; 0 when none matches.
int EnumFiles(std::vector<std::string>& vOut, const char* pszFolder, const char* pszExt);
// Deletes the folder with everything in it; stops at the first entry that cannot go.
int DeleteFolderTree(const char* pszFolder);
// Makes the destination a fresh copy of the source. The copy is made beside the destination
// first, so an existing destination is replaced only once the new copy is complete.
int CopyFolder(HWND hOwner, const char* pszDest, const char* pszSrc);

// Path text helpers. Paths are relative to the project folder (the current folder) and held
// in 260-byte buffers; a double-byte character is never split, so a 0x5C trail byte is no
// folder separator. An extension is a dot in the last path component only.
#pragma once
#include <windows.h>
#include <string>

bool IsDbcsPair(const char* p);
int CountChars(const char* psz);
// Bytes up to the first '\n' or the end.
int LineLength(const char* psz);

int MakeRelativePath(char* pszPath, BOOL bDropDot);
int MakeRelativePathStr(std::string& strPath, BOOL bDropDot);
int MakeAbsolutePath(char* pszPath);
int MakeAbsolutePathStr(std::string& strPath);

void StripFolder(char* pszPath);
void StripFolderStr(std::string& strPath);
void StripFileName(char* pszPath);
void RemoveTrailingBackslash(char* pszPath);
// True when the last character is a folder separator (not the trail byte of a double-byte one).
bool EndsWithSeparator(const char* pszPath);

// Offset of the dot that starts the extension, or -1.
int FindExtensionDot(const char* pszPath);
int ReplaceExtension(char* pszOut, const char* pszPath, const char* pszExt);
int StripExtension(char* pszPath);
int StripExtensionStr(std::string& strPath);
int GetExtension(char* pszOut, const char* pszPath);
bool HasExtension(const char* pszPath, const char* pszExt);

// The newest of name.ext_999 .. name.ext_000 (the extension of the path replaced by pszExt).
int FindNewestVersionFile(char* pszOut, const char* pszPath, const char* pszExt);
int FindNewestVersionFileStr(std::string& strOut, const std::string& strPath, const char* pszExt);

BOOL FileExists(const char* pszPath);
BOOL FolderExists(const char* pszPath);

// Stage files on disk: the extension of this version, the check of the end mark, the
// recovery of a damaged file from its work copy in data\work\, and the save.
#pragma once
#include <string>

// "stgk_980": the stage format name, an underscore and the data version in three digits.
std::string StageFileExt();
// The path with its extension replaced by (or, without one, given) StageFileExt().
std::string StageFilePath(const char* pszPath);
// data\work\ followed by the file name of the path.
std::string StageWorkCopyPath(const char* pszPath);

// 1 when the file ends with the end mark (or is older than 174, when files had none),
// 0 when it lacks it, -1 when it cannot be opened as a stage file of this program.
int CheckStageEndMark(const char* pszPath);

// Called before a stage file is read. A file of version 174 or later without its end mark is
// replaced by its work copy, when that copy exists and is whole, and the user is told
// ("ファイルの復旧"). Without such a copy, or when the replace fails, the file stays as it is
// and is reported damaged; 0 then. 1 otherwise (also for a missing or newer file, which the
// read itself then refuses).
int RecoverBrokenFile(const char* pszPath);

// Saves the open stage under the path with the current extension: the players reduced to
// one; the file already there copied to data\work\ while the new one is written, the copy
// deleted once the new file is whole or the write failed (the file then is as it was). When
// pszOldPath names the same stage under another version's extension (either path may be full
// or relative), that file is moved to data\stgk\old_ver\, kept or deleted as the project
// options say. 1 when the new file was written whole; else 0, with the file on disk as it was.
int SaveStageFile(const char* pszPath, const char* pszOldPath);

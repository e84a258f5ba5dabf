// The message for a project file that failed to load.
#pragma once
#include <string>

// Logs the text (report and error logs) and shows it in an "エラー" box: the newer-version
// text when the last open refused the file for its version, else the text that tells the
// user to copy the file from the "default" folder.
void ShowLoadError(const std::string& strPath);

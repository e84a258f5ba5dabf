// The System.ini of a new project: every option key of the System record's option table with
// its default, the four replay keys, and the "Exit" line, each key with a comment that the
// reader skips (a value ends at the tab before it).
#pragma once
#include "model/system/SysRecords.h"
#include <string>
#include <vector>

std::string SampleSystemIni(const std::vector<cEdIniOption>& vOptions);
// Writes the file whole or not at all; 1 or 0.
int WriteSampleSystemIni(const char* pszPath, const std::vector<cEdIniOption>& vOptions);

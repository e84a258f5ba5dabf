// Names of the common variables (data\GValInfo.dat) and of a stage's variables: one record
// per variable, variable n at entry n. The file holds a data version, a uint32 count and each
// name as a record (int32 0 value fields, int32 1 string field, the string).
#pragma once
#include "common/record/EdRecord.h"
#include "model/database/ListFile.h"
#include <string>
#include <vector>

class cValInfo : public cEdRecord {
public:
    cValInfo() { Reset(); }
    void RegisterFields(int) override
    {
        ClearFields();
        AddFieldString(m_strName);
    }

    std::string m_strName;
};

// The project keeps exactly this many common variables, as a stage keeps its own.
const int VAR_COUNT = 1000;

extern std::vector<cValInfo> g_CommonVarList;

// 0 when the file is missing, newer or damaged: the list then stays as it was. A count of 0
// keeps the list too.
inline int LoadValInfoList(std::vector<cValInfo>& v, const char* pszPath) { return LoadListFile(v, pszPath); }
inline void ReadValInfoList(std::vector<cValInfo>& v, cRecFile* fp) { ReadDbList(v, fp); }

// Loads the common variable names and brings the list to exactly VAR_COUNT entries (new
// names empty), as the project load does. 0 when the file could not be read.
int LoadCommonVarList(const char* pszPath);

// Database entries that name a file: character special bitmaps, pictures, sound effects and
// music. Values come first in a file, then the strings name and path.
//
// cEdCharaSp: nameFromFile(4, from 152) giant(4, from 172) giantSize(4, from 172)
// cEdPicture, cEdSound: nameFromFile(4, from 151)
// cEdBgm: nameFromFile(4, from 151) volume(4, from 814)
#pragma once
#include "common/record/EdRecord.h"
#include <string>

class cEdFileEntry : public cEdRecord {
public:
    void ReadFields(cRecFile* fp) override;

    std::string m_strName;
    int m_nNameFromFile;  // "ファイル名と同じ": the name follows the path's file name
    std::string m_strPath;

protected:
    cEdFileEntry() {}
    // Name, flag (from nFlagVersion on) and path.
    void RegisterFileFields(int nVersion, int nFlagVersion);
};

class cEdCharaSp : public cEdFileEntry {
public:
    cEdCharaSp();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_nGiant;      // "巨大キャラ"
    int m_nGiantSize;  // 2..10, shown as its square (GiantSizeSpLabels from 2)
};

class cEdPicture : public cEdFileEntry {
public:
    cEdPicture();
    void RegisterFields(int nVersion) override;
    void SetDefault();
};

class cEdSound : public cEdFileEntry {
public:
    cEdSound();
    void RegisterFields(int nVersion) override;
    void SetDefault();
};

class cEdBgm : public cEdFileEntry {
public:
    cEdBgm();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_nVolume;  // percent
};

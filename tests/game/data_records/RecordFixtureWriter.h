// Fixtures of old data: writes any record of the project in the layout that the editor of a
// given data version wrote, so that tests build old files instead of checking them in.
//
// Each record is written as that version stored it: the fields registered for the version,
// then what the class stores after them (conditions of a condition list from 766, the
// condition list of a command from 764). Nothing is checked or upgraded on the way: the values
// stand in the file exactly as set, in the numbering of that version.
#pragma once
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include <string>
#include <vector>

class cFixtureWriter {
public:
    explicit cFixtureWriter(int nVersion);
    ~cFixtureWriter();
    cFixtureWriter(const cFixtureWriter&) = delete;
    cFixtureWriter& operator=(const cFixtureWriter&) = delete;

    int Version() const { return m_nVersion; }

    // Behaviour and palette records.
    cFixtureWriter& Write(cCond& r);
    cFixtureWriter& Write(cCondList& r);
    cFixtureWriter& Write(cEdKeyCond& r);
    cFixtureWriter& Write(cEdMove& r);
    cFixtureWriter& Write(cEdShot& r);
    cFixtureWriter& Write(cEdCmd& r);
    cFixtureWriter& Write(cEdFlow& r);
    cFixtureWriter& Write(cEdBlock& r);
    cFixtureWriter& Write(cEdChara& r);
    cFixtureWriter& Write(cEdItem& r);
    // The common palette file's body: no fields, then the three lists.
    cFixtureWriter& Write(cEdPalette& r);

    // Database records.
    cFixtureWriter& Write(cEdAnimePattern& r);
    cFixtureWriter& Write(cEdAnime& r);
    cFixtureWriter& Write(cEdAnimeSet& r);
    cFixtureWriter& Write(cEdCharaSp& r);
    cFixtureWriter& Write(cEdSwordPos& r);
    cFixtureWriter& Write(cEdSwordType& r);
    cFixtureWriter& Write(cEdEffectFrame& r);
    cFixtureWriter& Write(cEdEffect& r);
    cFixtureWriter& Write(cEdCharaEffect& r);
    cFixtureWriter& Write(cEdScreenEffect& r);
    cFixtureWriter& Write(cEdPicture& r);
    cFixtureWriter& Write(cEdSound& r);
    cFixtureWriter& Write(cEdBgm& r);

    // A list: a 32-bit count, then each record.
    template <class T>
    cFixtureWriter& List(std::vector<T>& v)
    {
        I32((long long)v.size());
        for (auto& e : v) Write(e);
        return *this;
    }

    // Raw values, for hand-made damage.
    cFixtureWriter& I32(long long n);
    cFixtureWriter& Bytes(const std::vector<unsigned char>& v);

    // What was written, without the version word.
    std::vector<unsigned char> Body() const;
    // The whole file: the version word, then the body.
    std::vector<unsigned char> File() const;
    bool Save(const std::string& strPath) const;

private:
    // The registered fields of the record for this writer's version.
    void Fields(cEdRecord& r);
    template <class T>
    void Optional(boost::shared_ptr<T>& p);

    int m_nVersion;
    cRecFile* m_fp;
};

// Reads the bytes as a record of a file of nVersion; true when they were read whole.
template <class T>
bool ReadFixture(T& rec, const std::vector<unsigned char>& vBytes, int nVersion)
{
    cRecFile* fp = cRecFile::OpenMemory(std::vector<char>(vBytes.begin(), vBytes.end()));
    const int nOld = g_nFileVersion;
    g_nFileVersion = nVersion;
    rec.ReadFields(fp);
    g_nFileVersion = nOld;
    const bool bOk = !fp->IsBad() && fp->Remaining() == 0;
    delete fp;
    return bOk;
}

// Writes the record at nVersion and reads it back as a file of that version would be read.
template <class T>
T ThroughVersion(T src, int nVersion)
{
    cFixtureWriter w(nVersion);
    w.Write(src);
    T out;
    ReadFixture(out, w.Body(), nVersion);
    return out;
}

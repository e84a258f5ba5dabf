/*
 * Builds record bytes in a memory record file in the layout an editor of one fixed data version
 * wrote them. Each Write overload first writes the record's registered fields through Fields.
 * Fields swaps the global data version to the writer's for that one base-class call. The overload
 * then appends what the class stores after its fields: optional sub-records as a 0/1 word and the
 * record, lists through the header's List as a count and each element, and byte blobs as a count
 * and the raw bytes. The overloads return the writer so calls chain. Body gives the bytes so far,
 * File puts the version word in front of them, and Save writes File to disk.
 */
#include "tests/game/data_records/RecordFixtureWriter.h"
#include "tests/support/TestSupport.h"

// The memory file is owned by the writer and freed in the destructor; copying is deleted in the
// header so it is freed only once.
cFixtureWriter::cFixtureWriter(int nVersion) : m_nVersion(nVersion), m_fp(cRecFile::CreateMemory()) {}

cFixtureWriter::~cFixtureWriter()
{
    delete m_fp;
}

void cFixtureWriter::Fields(cEdRecord& r)
{
    // The base writer registers for the program's data version: for this one call it is the
    // fixture's. The record's table is registered for the current version again afterwards.
    const int nOld = g_nDataVersion;
    g_nDataVersion = m_nVersion;
    // The qualified call skips any override of WriteFields in the record's own class, so only the
    // base's registered fields go out here; what a class stores after them is left to the Write
    // overloads below.
    r.cEdRecord::WriteFields(m_fp);
    // The program's version is restored before re-registering, so the table is rebuilt for it and
    // not for the fixture's version.
    g_nDataVersion = nOld;
    r.RegisterFields(g_nDataVersion);
}

template <class T>
void cFixtureWriter::Optional(boost::shared_ptr<T>& p)
{
    // A null pointer is written as a single 0 word with nothing after it; a set one is written as
    // 1 followed by its record through the matching Write overload.
    I32(p ? 1 : 0);
    if (p) Write(*p);
}

cFixtureWriter& cFixtureWriter::I32(long long n)
{
    // Takes long long so that size() counts and hand-made values need no cast at the call sites;
    // the value is narrowed to int32_t before it is written.
    m_fp->WriteInt32((int32_t)n);
    return *this;
}

cFixtureWriter& cFixtureWriter::Bytes(const std::vector<unsigned char>& v)
{
    // An empty vector writes nothing at all, so data() of an empty vector is never passed on.
    if (!v.empty()) m_fp->Write(v.data(), v.size());
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cCond& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cCondList& r)
{
    Fields(r);
    // Before version 766 a condition list stores nothing after its fields, so m_vCond is left out
    // whole, its count included.
    if (m_nVersion >= 766) List(r.m_vCond);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdKeyCond& r)
{
    Fields(r);
    // The key bytes go out after their count as one 32-bit word.
    I32((long long)r.m_vKey.size());
    return Bytes(r.m_vKey);
}

cFixtureWriter& cFixtureWriter::Write(cEdMove& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdShot& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdCmd& r)
{
    Fields(r);
    Optional(r.m_pMove);
    Optional(r.m_pShot);
    // Below 764 a command has no slot for a condition list, not even the 0 word of an empty
    // optional; the move and shot always have theirs.
    if (m_nVersion >= 764) Optional(r.m_pCondList);
    List(r.m_vFlow);
    I32((long long)r.m_vParam.size());
    // Each parameter is one 32-bit word after the count.
    for (int n : r.m_vParam) I32(n);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdFlow& r)
{
    Fields(r);
    List(r.m_vCond);
    List(r.m_vKeyCond);
    return List(r.m_vCmd);
}

namespace {
// Block, character and item records pass themselves as their palette entry. The two cell
// coordinates go out as 16-bit little-endian values, X then Y, 4 bytes in all; for example,
// m_sCellX = 0x0102 gives the bytes 02 01.
void Cell(cFixtureWriter& w, const cEdPaletteEntry& e)
{
    w.Bytes({(unsigned char)(e.m_sCellX & 0xFF), (unsigned char)((e.m_sCellX >> 8) & 0xFF),
             (unsigned char)(e.m_sCellY & 0xFF), (unsigned char)((e.m_sCellY >> 8) & 0xFF)});
}
}

cFixtureWriter& cFixtureWriter::Write(cEdBlock& r)
{
    Fields(r);
    Cell(*this, r);
    I32((long long)r.m_bbInherit.size());
    Bytes(r.m_bbInherit);
    return List(r.m_vAppearCond);
}

cFixtureWriter& cFixtureWriter::Write(cEdChara& r)
{
    Fields(r);
    Cell(*this, r);
    // Only the character record has the item-cell word between its cell and its inherit bytes.
    I32(r.m_nOnItemCell);
    I32((long long)r.m_bbInherit.size());
    Bytes(r.m_bbInherit);
    List(r.m_vAppearCond);
    return List(r.m_vFlow);
}

cFixtureWriter& cFixtureWriter::Write(cEdItem& r)
{
    Fields(r);
    Cell(*this, r);
    I32((long long)r.m_bbInherit.size());
    Bytes(r.m_bbInherit);
    List(r.m_vAppearCond);
    return List(r.m_vCmd);
}

cFixtureWriter& cFixtureWriter::Write(cEdPalette& r)
{
    Fields(r);
    List(r.m_vBlock);
    List(r.m_vChara);
    return List(r.m_vItem);
}

cFixtureWriter& cFixtureWriter::Write(cEdAnimePattern& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdAnime& r)
{
    Fields(r);
    return List(r.m_vPattern);
}

cFixtureWriter& cFixtureWriter::Write(cEdAnimeSet& r)
{
    Fields(r);
    return List(r.m_vMotion);
}

cFixtureWriter& cFixtureWriter::Write(cEdCharaSp& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdSwordPos& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdSwordType& r)
{
    Fields(r);
    return List(r.m_vPos);
}

cFixtureWriter& cFixtureWriter::Write(cEdEffectFrame& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdEffect& r)
{
    Fields(r);
    return List(r.m_vFrame);
}

cFixtureWriter& cFixtureWriter::Write(cEdCharaEffect& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdScreenEffect& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdPicture& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdSound& r)
{
    Fields(r);
    return *this;
}

cFixtureWriter& cFixtureWriter::Write(cEdBgm& r)
{
    Fields(r);
    return *this;
}

std::vector<unsigned char> cFixtureWriter::Body() const
{
    // The bytes are copied as unsigned char so they compare directly with cBytes output and can be
    // passed to ReadFixture.
    return std::vector<unsigned char>(m_fp->Bytes().begin(), m_fp->Bytes().end());
}

std::vector<unsigned char> cFixtureWriter::File() const
{
    cBytes b;
    // The 32-bit version word leads, as in the files these tests build by hand with cBytes.
    b.I32(m_nVersion);
    b.Raw(Body());
    return b.Get();
}

bool cFixtureWriter::Save(const std::string& strPath) const
{
    // Returns what WriteFileBytes returns. The writer's bytes are not changed, so File and Save
    // can be called again.
    return WriteFileBytes(strPath, File());
}

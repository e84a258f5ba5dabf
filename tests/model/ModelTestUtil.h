// Record encodings in memory for the model tests.
#pragma once
#include "common/record/EdRecord.h"
#include "tests/support/TestSupport.h"
#include <vector>

// The record's encoding at the current data version (no file version word).
template <class T>
std::vector<unsigned char> EncodeRecord(T& rec)
{
    cRecFile* fp = cRecFile::CreateMemory();
    rec.WriteFields(fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

// The encoding of a copy (for records built in place).
template <class T>
std::vector<unsigned char> Enc(T rec)
{
    return EncodeRecord(rec);
}

// The record's encoding in the layout of an older data version.
template <class T>
std::vector<unsigned char> EncodeAt(T rec, int nVersion)
{
    const int nOld = g_nDataVersion;
    g_nDataVersion = nVersion;
    std::vector<unsigned char> v = EncodeRecord(rec);
    g_nDataVersion = nOld;
    return v;
}

// Reads the bytes as a record of a file of nVersion; true when they were read whole and
// nothing was left over.
template <class T>
bool DecodeRecord(T& rec, const std::vector<unsigned char>& vBytes, int nVersion = DATA_VERSION)
{
    cRecFile* fp = cRecFile::OpenMemory(std::vector<char>(vBytes.begin(), vBytes.end()));
    const int nOld = g_nFileVersion;
    g_nFileVersion = nVersion;
    rec.ReadFields(fp);
    g_nFileVersion = nOld;
    bool bOk = !fp->IsBad() && fp->Remaining() == 0;
    delete fp;
    return bOk;
}

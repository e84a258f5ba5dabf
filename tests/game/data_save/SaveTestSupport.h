// A project folder for the save tests: the current folder is a fresh temporary folder with
// the user_data folders, and the project records the save data reads are put back afterwards.
#pragma once
#include "tests/support/TestSupport.h"
#include "common/record/EdRecord.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class cSaveTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A small project: 40 challenge worlds, a 30 x 20 world map starting at (3, 4).
    static void DefaultProject();

    std::unique_ptr<cTempDir> m_pDir;
    std::unique_ptr<cChangeDir> m_pCwd;
};

// The bytes a record writes of itself (its WriteFields, without the data version).
template <class T>
std::vector<unsigned char> RecordBytes(T& rec)
{
    cRecFile* fp = cRecFile::CreateMemory();
    rec.WriteFields(fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

// A fixture that gives each test the project's global records in their start-up state: the
// default database, a default common palette and project options, no stage palette.
#pragma once
#include "common/log/Log.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/system/PrjOption.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>

class ModelState : public testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    void TearDown() override { ResetModel(); }
    static void ResetModel()
    {
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
        g_PrjOption.SetDefault();
        SetStagePalette(nullptr);
    }
};

// A command of a kind with its parameters.
inline cEdCmd MakeCmd(int nSet, int nKind, std::vector<int> vParam = {})
{
    cEdCmd c;
    c.m_cSet = (signed char)nSet;
    c.m_cKind = (signed char)nKind;
    c.m_vParam = vParam;
    return c;
}

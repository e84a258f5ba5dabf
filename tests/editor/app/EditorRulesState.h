// The project's global records in their start-up state for the editor's rule tests: the
// default database, common palette and project options, and an open stage of a given size
// whose palette is the stage palette.
#pragma once
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <string>

class EditorRulesState : public testing::Test {
protected:
    void SetUp() override { ResetAll(20, 15); }
    void TearDown() override { ResetAll(20, 15); }
    static void ResetAll(int w, int h)
    {
        ResetGlobalsForTest();
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
        g_PrjOption.SetDefault();
        g_Stage.Reset();
        g_Stage.SetSize(w, h, 0, 0);
        RegisterOpenStage();
    }
};

// Entries told apart by their graphic number and name.
template <class T>
T Entry(int nGraphic, const std::string& strName = "")
{
    T e;
    e.SetDefault();
    e.m_sGraphicNo = (short)nGraphic;
    e.m_strName = strName.empty() ? "e" + std::to_string(nGraphic) : strName;
    return e;
}

// A palette list whose entry i is named "e<i>" (graphic i; entry 0 empty).
template <class T>
std::vector<T> NamedList(int nCount)
{
    std::vector<T> v;
    for (int i = 0; i < nCount; i++) v.push_back(Entry<T>(i, "e" + std::to_string(i)));
    return v;
}

// The names of a list, numbers only: "0,1,4,5".
template <class T>
std::string ListNames(const std::vector<T>& v)
{
    std::string s;
    for (const T& e : v) s += (s.empty() ? "" : ",") + e.m_strName.substr(1);
    return s;
}

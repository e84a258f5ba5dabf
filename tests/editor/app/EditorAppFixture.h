// A fresh project folder for each test, copied from one that the default project's writer made
// once for the program, and the editor harness on it.
#pragma once
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// e_data\EditConfig.dat naming the stage the editor opens at start.
void WriteConfigLastStage(const std::string& strPath);
// The player's WM_COPYDATA notice to the frame window.
void SendPlayerNotice(HWND hFrame, ULONG_PTR dwData, int nStatus);

class EditorAppTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // bWithData: data\ made already, as after a first start.
    void MakeProject(bool bWithData = true);
    // A project with data\\ made, and the editor started on the stage strStage (relative).
    void StartOnStage(const std::string& strStage);
    void SetUp() override;
    void TearDown() override;

    // The report log's lines.
    static std::vector<std::string> ReportLines();
    // Every file below a folder, relative to it, with its bytes.
    static std::vector<std::pair<std::string, std::vector<unsigned char>>> Tree(const std::string& strFolder);

    std::unique_ptr<cTempDir> m_pDir;
    std::unique_ptr<cChangeDir> m_pCwd;
    std::unique_ptr<cEditorHarness> m_pEd;
    cEditorHarness& Ed() { return *m_pEd; }

    static cTempDir* s_pTemplate;
};

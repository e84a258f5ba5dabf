/*
 * Builds one template project per suite and gives each test a fresh temporary folder that is made
 * the current directory. MakeProject copies the template's default, bmp, e_bmp and wave folders
 * and System.ini into that folder, then creates the editor harness, so Ed() is usable only after
 * MakeProject or StartOnStage. SetUpTestSuite must run first, because MakeProject reads
 * s_pTemplate. The helpers split the report log into lines, snapshot a folder tree as sorted
 * (path, bytes) pairs, write the start-up config, and deliver a player notice.
 */
#include "tests/editor/app/EditorAppFixture.h"
#include "common/util/Folder.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include <algorithm>

cTempDir* EditorAppTest::s_pTemplate = nullptr;

void EditorAppTest::SetUpTestSuite()
{
    s_pTemplate = new cTempDir();
    ASSERT_TRUE(MakeEditorProject(s_pTemplate->Path(), false));
}

void EditorAppTest::TearDownTestSuite()
{
    delete s_pTemplate;
    s_pTemplate = nullptr;
}

void EditorAppTest::SetUp()
{
    // The folder is created before the directory change that enters it.
    m_pDir.reset(new cTempDir());
    m_pCwd.reset(new cChangeDir(m_pDir->Path()));
}

void EditorAppTest::MakeProject(bool bWithData)
{
    for (const char* psz : {"default", "bmp", "e_bmp", "wave"})
        ASSERT_TRUE(CopyFolder(nullptr, psz, (s_pTemplate->Path() + psz).c_str())) << psz;
    ASSERT_TRUE(CopyFileA((s_pTemplate->Path() + "System.ini").c_str(), "System.ini", FALSE));
    if (bWithData) {
        // The data folder is copied from the default folder that was just copied in.
        ASSERT_TRUE(CopyFolder(nullptr, "data", "default"));
    }
    m_pEd.reset(new cEditorHarness());
}

void EditorAppTest::StartOnStage(const std::string& strStage)
{
    MakeProject();
    WriteConfigLastStage(strStage);
    ASSERT_TRUE(Ed().Start());
    Ed().Pump(100);
    ASSERT_EQ(1, g_EditSession.m_bStageOpen);
}

void EditorAppTest::TearDown()
{
    // The harness goes first while the temporary folder is still current, then the old directory
    // is restored, and only then is the folder removed.
    m_pEd.reset();
    m_pCwd.reset();
    m_pDir.reset();
}

std::vector<std::string> EditorAppTest::ReportLines()
{
    std::vector<std::string> v;
    std::string s = ReadFileText("Report_Editor.txt"), line;
    for (char c : s) {
        if (c == '\n') {
            v.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) v.push_back(line);
    return v;
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> EditorAppTest::Tree(const std::string& strFolder)
{
    std::vector<std::pair<std::string, std::vector<unsigned char>>> v;
    // A stack of relative prefixes, each ending in a backslash, walks every subfolder without
    // recursion; "" is the root.
    std::vector<std::string> vStack{""};
    while (!vStack.empty()) {
        const std::string strRel = vStack.back();
        vStack.pop_back();
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((strFolder + "\\" + strRel + "*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) continue;
        do {
            const std::string strName = fd.cFileName;
            if (strName == "." || strName == "..") continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) vStack.push_back(strRel + strName + "\\");
            else v.push_back({strRel + strName, ReadFileBytes(strFolder + "\\" + strRel + strName)});
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    // Sorting makes the result independent of the order FindNextFile returns entries in.
    std::sort(v.begin(), v.end());
    return v;
}

void WriteConfigLastStage(const std::string& strPath)
{
    cEditConfig cfg;
    cfg.m_strLastStage = strPath;
    CreateDirectoryA("e_data", nullptr);
    ASSERT_TRUE(cfg.SaveToFile(g_PathNames[PATH_EDITCONFIG]));
}

void SendPlayerNotice(HWND hFrame, ULONG_PTR dwData, int nStatus)
{
    COPYDATASTRUCT cds;
    cds.dwData = dwData;
    cds.cbData = sizeof(nStatus);
    cds.lpData = &nStatus;
    // SendMessage returns only after the frame has handled the notice, so the nStatus on this
    // stack stays valid for as long as WM_COPYDATA needs it.
    SendMessageA(hFrame, WM_COPYDATA, (WPARAM)hFrame, (LPARAM)&cds);
}


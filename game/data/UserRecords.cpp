/*
 * Holds the option record and two file-list state records. RegisterFields declares fields in the
 * file's order, each only from the version that has it. The option ReadFields then fills what
 * older files lack and clamps every value. The list states remember a cursor and a file name, and
 * RestoreCursor trusts the cursor only while its row still shows that name.
 */
#include "game/data/UserRecords.h"
#include <algorithm>

cOptionData::cOptionData()
{
    SetDefault();
}

void cOptionData::RegisterFields(int nVersion)
{
    ClearFields();
    // Registration order must follow the file's layout, so a field a version lacks is not
    // registered at all.
    if (nVersion >= 952) AddFieldInt(&m_bGamePad);
    AddFieldInt(&m_nColor);
    AddFieldInt(&m_bBgm);
    AddFieldInt(&m_nSeVolume);
    AddFieldInt(&m_nRankingMode);
    AddFieldString(m_strRankingName);
    if (nVersion >= 932) {
        AddFieldInt(&m_nReplayAutoSave);
        AddFieldInt(&m_nReplayOrder);
    }
    if (nVersion >= 934) AddFieldInt(&m_nReplayMsgSeconds);
}

void cOptionData::SetDefault()
{
    Reset();
    m_bGamePad = 1;
    m_bBgm = 1;
    m_nSeVolume = 7;
    m_strRankingName = "aaa";
    m_nReplayMsgSeconds = 21;
}

void cOptionData::ReadFields(cRecFile* fp)
{
    const int nVersion = g_nFileVersion;
    cEdRecord::ReadFields(fp);
    // Files before 932 carry no replay fields; they get autosave 0 and order 2.
    if (nVersion < 932) {
        m_nReplayAutoSave = 0;
        m_nReplayOrder = 2;
    }
    if (nVersion < 934) m_nReplayMsgSeconds = 21;
    ClampValues();
}

void cOptionData::ClampValues()
{
    // Pulls a value into 0..nMax: -3 becomes 0, and a colour of 30 becomes 23.
    auto clamp = [](int& n, int nMax) { n = std::min(std::max(n, 0), nMax); };
    clamp(m_bGamePad, 1);
    clamp(m_nColor, OPTION_COLOR_MAX);
    clamp(m_bBgm, 1);
    clamp(m_nSeVolume, OPTION_SE_VOLUME_MAX);
    clamp(m_nRankingMode, OPTION_RANKING_MODE_MAX);
    clamp(m_nReplayAutoSave, OPTION_REPLAY_AUTOSAVE_MAX);
    clamp(m_nReplayOrder, OPTION_REPLAY_ORDER_MAX);
    clamp(m_nReplayMsgSeconds, OPTION_REPLAY_MSG_MAX);
}

int cListState::RestoreCursor(const std::vector<std::string>& vRows)
{
    // Example: cursor 2 with "b.rep" remembered; rows {"a", "c", "b.rep"} keep row 2, while rows
    // {"a", "b.rep", "c"} give row 0 and clear the name.
    if (m_nCursor >= 0 && (size_t)m_nCursor < vRows.size() && vRows[(size_t)m_nCursor] == m_strFile) return m_nCursor;
    m_nCursor = 0;
    m_strFile.clear();
    return 0;
}

void cListState::Choose(int nRow, const std::string& strFile)
{
    m_nCursor = nRow;
    m_strFile = strFile;
}

cReplayListState::cReplayListState() : m_nSortOrder(0)
{
    Reset();
}

void cReplayListState::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nCursor);
    AddFieldString(m_strFile);
    AddFieldInt(&m_nSortOrder);
}

void cReplayListState::StepSortOrder()
{
    // A stored order outside 0..3 also restarts at 0.
    m_nSortOrder = (m_nSortOrder >= 0 && m_nSortOrder < 3) ? m_nSortOrder + 1 : 0;
}

cFreeListState::cFreeListState() : m_nReserved(0)
{
    Reset();
}

void cFreeListState::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nCursor);
    AddFieldInt(&m_nReserved);
    AddFieldString(m_strFile);
}

/*
 * Loads the sound effect record at a given number into slot 0 of the shared MCI player, showing an
 * error box when loading fails.
 */
#include "model/database/SoundPreview.h"
#include "common/log/MessageBox.h"

cMciSound g_MciSound;

bool PlaySoundRecord(HWND hWnd, int nNumber)
{
    if (nNumber <= 0 || (size_t)nNumber >= g_Database.m_vSound.size()) return false;
    if (!g_MciSound.Load(hWnd, 0, g_Database.m_vSound[(size_t)nNumber].m_strPath.c_str(), 0)) {
        ErrorBoxF("読み込み失敗！");
        return false;
    }
    return true;
}

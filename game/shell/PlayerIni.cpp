/*
 * Applies System.ini to the player. It reads the file through the model's loader and reports a
 * failure. It settles the draw back-end once the user has chosen, and it adjusts the stretch and
 * DirectMusic settings to the colour depth and window mode. The replay keys switch the System
 * record's flags, replace the option record's values and show the menu entries they enable.
 */
#include "game/shell/PlayerIni.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"

namespace {
// Entry numbers outside the menu are ignored, so a System record with a shorter menu does not
// fault.
void ShowEntry(std::vector<cEdSysText>& vMenu, int nEntry, int bShown)
{
    if (nEntry >= 0 && (size_t)nEntry < vMenu.size()) vMenu[(size_t)nEntry].m_bShown = bShown;
}
}  // namespace

int ReadPlayerIni(const char* pszPath, SystemIniSettings& settings, const cEdSystem& sys)
{
    // The System record's option table is passed as the defaults; a failed load is written to the
    // log and shown in a box, and 0 is returned.
    if (LoadSystemIni(pszPath, settings, sys.m_vIniOption)) return 1;
    const char* pszText = "System.ini の読み込みに失敗しました！";
    LogBoth("%s", pszText);
    ErrorBox(pszText);
    return 0;
}

bool StartDialogNeeded(const SystemIniSettings& settings, int bNoAsk)
{
    return settings.Direct3D >= 2 && !bNoAsk;
}

void ApplyDrawModeChoice(SystemIniSettings& settings, int nDrawMode)
{
    // The choice only applies while the setting still asks: choice 1 gives 1, any other gives 0,
    // so Direct3D 3 with choice 2 becomes 0.
    if (settings.Direct3D >= 2) settings.Direct3D = nDrawMode == 1 ? 1 : 0;
}

void ApplyScreenModeRules(SystemIniSettings& settings, int nBpp)
{
    if (nBpp == 8) settings.DD_VideoStretch = 0;
    // DirectMusic is switched off only when both DirectDraw and full screen hold.
    if (settings.Direct3D == 0 && settings.WindowMode == 0) settings.Midi_DirectMusic = 0;
}

void ApplyIniReplaySwitch(const SystemIniSettings& settings, cEdSystem& sys)
{
    if (settings.Replay_On.bFound) {
        const int bOn = settings.Replay_On.nValue != 0;
        sys.m_bReplaySave = bOn;
        sys.m_bReplayKeySave = bOn;
        ShowEntry(sys.m_vTitleMenu, TITLE_MENU_REPLAY, bOn);
    }
    // This also runs without the key, so a System record that already saves replays loses the old
    // file dialog.
    if (sys.m_bReplaySave) sys.m_bOldFileDialog = 0;
}

void ApplyIniReplayOptions(const SystemIniSettings& settings, cOptionData& option, cEdSystem& sys)
{
    // Each key is applied only if it was found, and the menu entry is only ever shown here, never
    // hidden.
    if (settings.Replay_AutomaticSave.bFound) {
        option.m_nReplayAutoSave = settings.Replay_AutomaticSave.nValue;
        ShowEntry(sys.m_vOptionMenu, OPTION_MENU_REPLAY_AUTOSAVE, 1);
    }
    if (settings.Replay_PlaybackOrder.bFound) {
        option.m_nReplayOrder = settings.Replay_PlaybackOrder.nValue;
        ShowEntry(sys.m_vOptionMenu, OPTION_MENU_REPLAY_ORDER, 1);
    }
    if (settings.Replay_AutomaticMessageProgress.bFound) {
        option.m_nReplayMsgSeconds = settings.Replay_AutomaticMessageProgress.nValue;
        ShowEntry(sys.m_vOptionMenu, OPTION_MENU_REPLAY_MESSAGE, 1);
    }
}

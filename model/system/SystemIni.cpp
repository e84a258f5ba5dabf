#include "model/system/SystemIni.h"
#include "common/util/Container.h"
#include "common/util/StrUtil.h"
#include "model/system/SystemLabels.h"
#include <cstdio>
#include <cstring>
#include <string>

SystemIniSettings g_IniSettings;

const char* const ReplayIniKeys[5] = {"Replay_On", "Replay_AutomaticSave", "Replay_PlaybackOrder",
                                      "Replay_AutomaticMessageProgress", ""};

int SystemIniSettings::*const IniOptionTargets[11] = {
    &SystemIniSettings::Direct3D,      &SystemIniSettings::WindowMode,   &SystemIniSettings::Bpp,
    &SystemIniSettings::VSync,         &SystemIniSettings::D3D_FontCache, &SystemIniSettings::DD_FontCache,
    &SystemIniSettings::DD_VideoStretch, &SystemIniSettings::ShowFps,    nullptr,
    &SystemIniSettings::English,       &SystemIniSettings::Midi_DirectMusic,
};

namespace {
const int INI_FREESTAGE_ENTRY = 8;
const int INI_FIELD_SIZE = 2048;  // key and value buffers
const int INI_MAX_LINES = 10000;

// A stage path that fits the buffer, else nothing (a path that long names no file).
void SetFreeStage(SystemIniSettings& s, const std::string& strText)
{
    if (strText.size() < (size_t)INI_FREESTAGE_SIZE) memcpy(s.FreeStage, strText.c_str(), strText.size() + 1);
    else s.FreeStage[0] = '\0';
}

void ApplyOption(SystemIniSettings& s, const std::vector<cEdIniOption>& vOptions, const std::string& strKey,
                 const std::string& strValue)
{
    for (size_t i = 0; i < vOptions.size(); i++) {
        if (vOptions[i].m_strKey != strKey) continue;
        if (i < (size_t)SYS_INI_OPTION_COUNT && IniOptionTargets[i]) {
            s.*IniOptionTargets[i] = StrToIntSat(strValue.c_str());
        } else if (i == (size_t)INI_FREESTAGE_ENTRY) {
            // One character names no stage; a value too long for the buffer stores nothing, so
            // the project's own default stays.
            if (strValue.size() >= 2 && strValue.size() < (size_t)INI_FREESTAGE_SIZE) SetFreeStage(s, strValue);
        }
        return;
    }
}

void ApplyReplay(SystemIniSettings& s, const std::string& strKey, const std::string& strValue)
{
    sIniReplay* const apTargets[4] = {&s.Replay_On, &s.Replay_AutomaticSave, &s.Replay_PlaybackOrder,
                                      &s.Replay_AutomaticMessageProgress};
    for (int i = 0; ReplayIniKeys[i][0]; i++) {
        if (strKey != ReplayIniKeys[i]) continue;
        const int n = StrToIntSat(strValue.c_str());
        sIniReplay& r = *apTargets[i];
        if (n < 0) {
            r.bFound = 0;
            return;
        }
        r.bFound = 1;
        if (i < 3) r.nValue = n >= 3 ? 2 : n;
        else r.nValue = n > 21 ? 20 : n;  // 21 is "off"; anything longer is the longest time
        return;
    }
}
}

void SetSystemIniDefaults(SystemIniSettings& s, const std::vector<cEdIniOption>& vOptions)
{
    for (int i = 0; i < SYS_INI_OPTION_COUNT; i++) {
        if ((size_t)i >= vOptions.size()) {
            ReportAccessFailure("err V[%d] ( %d , %d )", i, (int)vOptions.size(), (int)sizeof(cEdIniOption));
            continue;
        }
        const cEdIniOption& o = vOptions[(size_t)i];
        if (IniOptionTargets[i]) s.*IniOptionTargets[i] = o.m_nDefault;
        else SetFreeStage(s, o.m_strDefault);
    }
    s.Replay_On.bFound = 0;
    s.Replay_AutomaticSave.bFound = 0;
    s.Replay_PlaybackOrder.bFound = 0;
    s.Replay_AutomaticMessageProgress.bFound = 0;
}

int ReadSystemIni(const char* pszPath, SystemIniSettings& s, const std::vector<cEdIniOption>& vOptions)
{
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return 0;
    std::string strKey, strValue;
    for (int nLine = 0; nLine < INI_MAX_LINES; nLine++) {
        strKey.clear();
        bool bTooLong = false;  // a key cut at the buffer's end matches nothing
        bool bValue = false;
        for (;;) {
            const int c = fgetc(fp);
            if (c == EOF) {
                fclose(fp);
                return 0;
            }
            if (c == ' ' || c == '\t' || c == '\r') continue;
            if (c == '=') {
                bValue = true;
                break;
            }
            if (c == '\0') {
                fclose(fp);
                return 1;
            }
            if (c == '\n') {
                if (!bTooLong && strKey == "Exit") {
                    fclose(fp);
                    return 1;
                }
                break;
            }
            if (strKey.size() < (size_t)INI_FIELD_SIZE - 1) strKey += (char)c;
            else bTooLong = true;
        }
        if (!bValue) continue;

        // The value ends at a blank, tab, "/", LF or NUL; what follows starts the next line. A
        // value cut by the end of the file still counts; the next key then meets the end.
        strValue.clear();
        for (;;) {
            const int c = fgetc(fp);
            if (c == EOF || c == ' ' || c == '\t' || c == '/' || c == '\n' || c == '\0') break;
            if (strValue.size() < (size_t)INI_FIELD_SIZE - 1) strValue += (char)c;
        }
        // A file saved with CR LF line ends leaves the CR on the last value of a line; a stage
        // path would then name no file. Numbers stop reading at it anyway.
        if (!strValue.empty() && strValue.back() == '\r') strValue.pop_back();
        if (bTooLong) continue;
        ApplyOption(s, vOptions, strKey, strValue);
        ApplyReplay(s, strKey, strValue);
    }
    fclose(fp);
    return 1;
}

int LoadSystemIni(const char* pszPath, SystemIniSettings& s, const std::vector<cEdIniOption>& vOptions)
{
    SetSystemIniDefaults(s, vOptions);
    if (ReadSystemIni(pszPath, s, vOptions)) return 1;
    SetSystemIniDefaults(s, vOptions);
    return 0;
}

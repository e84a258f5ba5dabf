/*
 * Builds the text of a new project's System.ini from the option table and writes it to disk.
 * SampleSystemIni emits one "key=value" line per option with its default and a tab-led comment,
 * then a line for each replay key set to -1, then the Exit line, every line ending in CRLF.
 * WriteSampleSystemIni creates the file, writes that text and hands back what CloseFile returns.
 */
#include "tools/defaultproject/SampleIni.h"
#include "common/record/RecordFile.h"
#include "common/util/StrUtil.h"
#include "model/system/SystemIni.h"

namespace {

// By option table entry. A comment holds no "=", so its line never counts as a key.
const char* const s_apszOptionNotes[] = {
    "Direct3Dの使用 (0:DirectDraw 1:Direct3D 2:起動時に選択)",
    "ウィンドウモード (0:フルスクリーン 1:ウィンドウ)",
    "画面の色数 (0:システム設定の色数)",
    "垂直同期",
    "Direct3D描画のフォントキャッシュ",
    "DirectDraw描画のフォントキャッシュ",
    "DirectDrawでビデオカードによる拡大縮小を使う",
    "フレームレートを表示する",
    "直接プレイするステージのファイル (空欄ならタイトルから。例: data\\stgk\\Sample.stgk_980)",
    "英語表示",
    "MIDIをDirectMusicで再生する",
};

// By replay key; -1 leaves the player's own option as it is.
const char* const s_apszReplayNotes[] = {
    "リプレイの記録 (-1:オプションの設定のまま)",
    "リプレイ自動保存 (-1:オプションの設定のまま)",
    "リプレイ再生順 (-1:オプションの設定のまま)",
    "リプレイのメッセージ自動進行秒数 (-1:オプションの設定のまま)",
};

}  // namespace

std::string SampleSystemIni(const std::vector<cEdIniOption>& vOptions)
{
    std::string s = "// System.ini : ゲームの表示と再生の設定 (キーの後に値。Exitの行で終わり)\r\n";
    for (size_t i = 0; i < vOptions.size(); i++) {
        const cEdIniOption& o = vOptions[i];
        // Notes match options by position; an option past the end of the note table gets an empty
        // note.
        const char* pszNote = i < sizeof(s_apszOptionNotes) / sizeof(s_apszOptionNotes[0]) ? s_apszOptionNotes[i] : "";
        // INI_TEXT options print their string default, every other kind its integer default.
        if (o.m_nValueKind == INI_TEXT)
            s += FormatString("%s=%s\t// %s\r\n", o.m_strKey.c_str(), o.m_strDefault.c_str(), pszNote);
        else
            s += FormatString("%s=%d\t// %s\r\n", o.m_strKey.c_str(), o.m_nDefault, pszNote);
    }
    // The key list ends at an entry whose first character is zero; the same index picks the note
    // from s_apszReplayNotes.
    for (int i = 0; ReplayIniKeys[i][0]; i++)
        s += FormatString("%s=-1\t// %s\r\n", ReplayIniKeys[i], s_apszReplayNotes[i]);
    s += "Exit\r\n";
    return s;
}

int WriteSampleSystemIni(const char* pszPath, const std::vector<cEdIniOption>& vOptions)
{
    cRecFile* fp = cRecFile::CreateDisk(pszPath);
    if (!fp) return 0;
    std::string s = SampleSystemIni(vOptions);
    fp->Write(s.data(), s.size());
    // The 1 or 0 result is CloseFile's, returned as is.
    return CloseFile(fp);
}

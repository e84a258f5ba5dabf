/*
 * Loads the database once at start-up through LoadAll, which calls ShowDbLoadError for the file
 * that fails. On success it makes the working effect copies and builds the animation, effect and
 * effect-state tables.
 */
#include "game/data/PlayerDatabase.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/util/StrUtil.h"
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"

std::vector<cEdCharaEffect> g_vCharaEffectWork;
std::vector<cEdScreenEffect> g_vScreenEffectWork;

namespace {
// Logged and shown even when the report log cannot be written: the player ends after these,
// and the user must learn why.
void LogAndShow(const std::string& strText)
{
    LogBoth("%s", strText.c_str());
    ErrorBox(strText.c_str());
}
}

void ShowDbLoadError(const std::string& strPath)
{
    // g_bNewerFile is read after the failed open and picks the longer text.
    const char* pszFormat = g_bNewerFile
        ? "%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。"
        : "%s の読み込みに失敗しました！";
    LogAndShow(FormatString(pszFormat, strPath.c_str()));
}

void CopyEffectWorkLists()
{
    g_vCharaEffectWork = g_Database.m_vCharaEffect;
    g_vScreenEffectWork = g_Database.m_vScreenEffect;
}

int LoadPlayerDatabase()
{
    if (!g_Database.LoadAll(ShowDbLoadError)) {
        LogAndShow("データベースの読み込みに失敗…");
        return 0;
    }
    // The working copies are made first, so the tables below are built only after the copies hold
    // the freshly loaded lists.
    CopyEffectWorkLists();
    BuildAnimeFrameTables(AnimePatternTable);
    BuildEffectFrameTables(EffectPatternTable);
    PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
    PrepareScreenEffectStates(g_vScreenEffectState, g_vScreenEffectStateRev);
    return 1;
}

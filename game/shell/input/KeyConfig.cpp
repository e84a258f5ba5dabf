/*
 * Fills a key table either from a 108-byte file, whose counts are repaired, or with the built-in
 * assignment. Both paths clear the warning bits, so that each entry naming a missing device is
 * logged once per table.
 */
#include "game/shell/input/KeyConfig.h"
#include "common/log/Log.h"
#include <cstdio>
#include <cstring>

sKeyConfig g_KeyConfig;

unsigned g_nKeySourceWarned = 0;

bool LoadKeyConfig(const char* pszPath, sKeyConfig& table)
{
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return false;
    sKeyConfig read;
    memset(&read, 0, sizeof(read));
    // The whole struct is read raw in one call, so the file's layout must match sKeyConfig byte
    // for byte.
    size_t nRead = fread(&read, 1, sizeof(read), fp);
    fclose(fp);
    // A short file is refused whole, and the caller's table keeps its earlier contents.
    if (nRead != sizeof(read)) {
        LogBoth("%s の読み込みに失敗しました！（%d バイトしかありません。標準のキー設定を使います）", pszPath, (int)nRead);
        return false;
    }
    // The count drives the walk over the 12 entries: never past them, never short of the
    // four directions.
    if (read.nCount < 4 || read.nCount > KEY_TABLE_ENTRIES) {
        // Held to the nearest bound: a count of 2 becomes 4, a count of 30 becomes 12.
        int nCount = read.nCount < 4 ? 4 : KEY_TABLE_ENTRIES;
        LogBoth("%s : 項目数 %d を %d にしました。", pszPath, read.nCount, nCount);
        read.nCount = nCount;
    }
    if (read.nPlayers != 1) {
        LogBoth("%s : プレイヤー数 %d は使えません。1 人として読みます。", pszPath, read.nPlayers);
        read.nPlayers = 1;
    }
    // The caller's table is assigned only once every check has passed, so a failed load never
    // leaves it half-written.
    table = read;
    // Cleared because the entries are new; an entry naming a missing device is then logged again,
    // once.
    g_nKeySourceWarned = 0;
    return true;
}

void SetDefaultKeyConfig(sKeyConfig& table)
{
    static const WORD awCode[KEY_TABLE_ENTRIES] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
    memset(&table, 0, sizeof(table));
    for (int i = 0; i < KEY_TABLE_ENTRIES; i++) {
        table.aEntry[i].nSource = KEY_SOURCE_KEYBOARD;
        table.aEntry[i].wCode = awCode[i];
    }
    table.nCount = KEY_TABLE_ENTRIES;
    table.nPlayers = 1;
    // The table is filled but marked not in use, so the built-in keys are polled until something
    // sets bUse.
    table.bUse = 0;
    g_nKeySourceWarned = 0;
}

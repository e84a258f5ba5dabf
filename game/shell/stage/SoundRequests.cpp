/*
 * Maps sound numbers to sound entries and sends them to the main window as WM_GAME_SOUND; system
 * sounds pass through unchanged.
 */
#include "game/shell/stage/SoundRequests.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameThread.h"

const char* const SYSTEM_SOUND_NAMES[SYSTEM_SOUND_COUNT] = {
    "カーソル移動", "決定",         "キャンセル", "エラー",       "メニュー呼出し", "セーブ",
    "ページ切り替え", "ダメージ",   "主人公死亡", "敵死亡",       "ブロックジャンプ", "メッセージ通知",
    "メッセージ進行", "警告カウント", "ステージクリア", "クリア後の1UP", "ランキング登録",
};

int UserSoundEntry(int n)
{
    // 0x10005 keeps 5 and gives entry 21; 0xFFFF reads as -1 and gives none.
    const int nSound = (short)(n & 0xFFFF);
    // A negative number would name a system sound's entry.
    if (nSound <= 0) return -1;
    return nSound + SYSTEM_SOUND_COUNT - 1;
}

long ShellPlaySE(int nSound) { return (long)SendToMain(WM_GAME_SOUND, (WPARAM)nSound, 0); }

void ShellPlayUserSE(int nSound)
{
    const int nEntry = UserSoundEntry(nSound);
    // Sound 0 and negative numbers send nothing.
    if (nEntry >= 0) SendToMain(WM_GAME_SOUND, (WPARAM)nEntry, 0);
}

// The editor's MCI sound player and the preview of a sound effect chosen in a combo box.
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/music/MciSound.h"
#include "model/database/Database.h"
#include <vector>

// Opened by the editor at start-up with "wave\free.wav" on "waveaudio"; slot 0 previews.
extern cMciSound g_MciSound;

// Plays the sound effect record at nNumber on slot 0; "読み込み失敗！" when it cannot. An
// unset or unknown number (0, negative, past the list) plays nothing and is silent.
bool PlaySoundRecord(HWND hWnd, int nNumber);

// The sound chosen in the combo with id nId, played at once (the command dialogs' sound
// combo 1131 calls it on every selection change).
template <class E>
bool PlaySelectedSound(HWND hWnd, std::vector<E>& vElems, WORD nId)
{
    typename E::Ctrl* pCombo = FindCtrl(vElems, nId);
    return pCombo && PlaySoundRecord(hWnd, pCombo->GetSelData());
}

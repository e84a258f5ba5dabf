// The copies of the edit data that the editor keeps: data\ in data_backup\ and e_data\ in
// e_data_backup\, one generation each, made at start when the project options ask for it.
#pragma once
#include <windows.h>

// Each replaces its previous copy only once the new one is whole. False when the fatal flag is
// set, the folder is missing or the copy failed (the previous copy then stays).
bool BackupDataFolder(HWND hOwner);
bool BackupEditorDataFolder(HWND hOwner);

// The start-up backup: when the project options switch it on and their interval has passed
// since the last one at tick-minute nNowMinute (or the computer was started again since), the
// time is stamped and saved with the options and both folders are copied; failures go to the
// report log. True when a backup was due.
bool RunStartupBackup(HWND hOwner, unsigned nNowMinute);

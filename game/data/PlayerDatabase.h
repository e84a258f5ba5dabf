// The database as the player loads it: the ten lists of g_Database, read once at start-up,
// then the working copies of the two effect lists and the tables built from them.
#pragma once
#include "model/database/Database.h"
#include <string>
#include <vector>

// Working copies of the character and screen effects: preparing an effect for reverse play
// exchanges its start and end values here, never in the database lists.
extern std::vector<cEdCharaEffect> g_vCharaEffectWork;
extern std::vector<cEdScreenEffect> g_vScreenEffectWork;

// The box of a database file that could not be read (report log, error log and an "エラー"
// box, shown even when the report log cannot be written): the newer-version text when the
// open refused the file for its version.
void ShowDbLoadError(const std::string& strPath);

// Reads the ten files of data\database\ into g_Database; on the first failure reports that
// file and then "データベースの読み込みに失敗…" and returns 0 (the lists already read keep
// their new contents, the others their defaults). On success makes the working copies and
// builds the animation, effect and effect-state tables; returns 1.
int LoadPlayerDatabase();

// The working copies of the two effect lists, made from the database lists.
void CopyEffectWorkLists();

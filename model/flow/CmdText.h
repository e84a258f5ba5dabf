// The one-line description of a command that the editor's command lists show: its time, its
// kind and its main settings, e.g. "30 ◆ ウエイト ◆" or "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去".
#pragma once
#include <string>

class cEdCmd;

// Appends the command's line to strOut (callers clear it first). Names of database entries,
// palette entries, variables and arrangeable parameters that a stale number no longer names
// show as empty; a command that lacks the move or shot record its kind keeps its settings in
// shows its time and kind only. A set or kind outside the tables appends nothing.
void CmdToText(std::string& strOut, const cEdCmd& cmd);

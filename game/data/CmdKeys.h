// The key bit that a command's button number stands for in the input word.
#pragma once

// Button b (0..9) of a command; bCompat selects the old numbering, bAlt the alternative
// default (3 instead of 2). Replays keep the numbering of the data they were recorded with: a
// replay of data up to 777 uses the old numbering, of 778 and 779 the new one, whatever
// bCompat says. A button outside 0..9 gives the default.
int CmdButtonToKeyBit(int nButton, int bCompat, int bAlt);

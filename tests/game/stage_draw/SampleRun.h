// The run that clears the default project's sample stage, as key words of each play frame:
// right all along, X every half second (the shots clear the walker, the jumper and the bat out
// of the way) and one running jump over the spikes.
#pragma once
#include "game/data/PadRecord.h"

struct sRunKeys {
    unsigned short wDir, wButton;
};

inline sRunKeys SampleClearRunKeys(int nPlayFrame)
{
    unsigned short wButton = nPlayFrame % 30 == 5 ? KEY_B2 : 0;
    if (nPlayFrame >= 185 && nPlayFrame < 195) wButton |= KEY_B1;
    return {KEY_RIGHT, wButton};
}

/*
 * Maps a message-wait option value to its display text.
 */
#include "game/shell/OptionTables.h"

const std::string MessageProgressChoices[23] = {
    "0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5",
    "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0", "OFF", "",
};

const std::string& MessageProgressText(int nValue)
{
    // Out-of-range values, such as -1 or 22, give "OFF".
    if (nValue < 0 || nValue > MESSAGE_PROGRESS_OFF) nValue = MESSAGE_PROGRESS_OFF;
    return MessageProgressChoices[nValue];
}

// The texts the options menu shows for the option record's values.
#pragma once
#include <string>

// The message wait of replay playback by option value: "0.0" to "10.0" in half seconds, then
// "OFF", and an empty text that ends the table.
const int MESSAGE_PROGRESS_OFF = 21;
extern const std::string MessageProgressChoices[23];

// The text of a message-wait value; values past the table show "OFF", as do negative ones.
const std::string& MessageProgressText(int nValue);

// Names of the standard window messages, for the message monitor.
#pragma once
#include <windows.h>

// The message's name, or its number in decimal (in one shared buffer: use before the next call).
const char* GetMsgName(UINT uMsg);

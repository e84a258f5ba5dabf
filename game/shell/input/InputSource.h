// Where the player's input comes from: the keyboard through GetAsyncKeyState and joysticks
// through the multimedia joystick functions. Tests install a source of their own.
#pragma once
#include <windows.h>
#include <mmsystem.h>

class cInputSource {
public:
    virtual ~cInputSource() {}
    // The high bit of GetAsyncKeyState: the key is down now.
    virtual bool KeyDown(int nVirtKey) = 0;
    virtual UINT JoyCount() = 0;
    virtual MMRESULT JoyPos(UINT uId, JOYINFOEX* pInfo) = 0;
    virtual MMRESULT JoyCaps(UINT uId, JOYCAPSA* pCaps) = 0;
};

// The source in use: the system's unless a test installed another.
cInputSource& InputSource();
// Installs a source (null: the system's again). The caller keeps it alive while installed.
void SetInputSource(cInputSource* pSource);

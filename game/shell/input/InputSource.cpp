/*
 * Supplies the input source the game polls: a built-in one that passes each call straight to
 * GetAsyncKeyState and the multimedia joystick functions, or a source installed in its place.
 */
#include "game/shell/input/InputSource.h"

namespace {

class cSystemInput : public cInputSource {
public:
    bool KeyDown(int nVirtKey) override
    {
        // Codes outside 1..255 count as not down, without a call to the system.
        if (nVirtKey <= 0 || nVirtKey > 255) return false;
        return (GetAsyncKeyState(nVirtKey) & 0x8000) != 0;
    }
    UINT JoyCount() override { return joyGetNumDevs(); }
    MMRESULT JoyPos(UINT uId, JOYINFOEX* pInfo) override { return joyGetPosEx(uId, pInfo); }
    MMRESULT JoyCaps(UINT uId, JOYCAPSA* pCaps) override { return joyGetDevCapsA(uId, pCaps, sizeof(JOYCAPSA)); }
};

cSystemInput s_System;
cInputSource* s_pSource = nullptr;

}  // namespace

cInputSource& InputSource()
{
    // A null pointer means no source is installed, so the built-in one answers.
    return s_pSource ? *s_pSource : s_System;
}

void SetInputSource(cInputSource* pSource)
{
    s_pSource = pSource;
}

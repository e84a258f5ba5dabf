// An input source that the tests set: held keys and at most one joystick.
#pragma once
#include "game/shell/input/InputSource.h"
#include <set>

class cFakeInput : public cInputSource {
public:
    // Constructing the object makes it the current input source, and destroying it sets the
    // current source back to null.
    cFakeInput() { SetInputSource(this); }
    ~cFakeInput() override { SetInputSource(nullptr); }

    bool KeyDown(int nVirtKey) override { return m_Keys.count(nVirtKey) != 0; }
    UINT JoyCount() override { return m_nDevs; }
    MMRESULT JoyPos(UINT uId, JOYINFOEX* pInfo) override
    {
        // Counted before the plug check, so failed probes count too; the tests count device
        // searches this way.
        m_nPosCalls++;
        if (!m_bJoy || uId != m_uJoyId) return JOYERR_UNPLUGGED;
        // The caller's size and flags are kept so the copy of m_Info does not overwrite them; the
        // tests check the last values.
        DWORD dwSize = pInfo->dwSize, dwFlags = pInfo->dwFlags;
        *pInfo = m_Info;
        pInfo->dwSize = dwSize;
        pInfo->dwFlags = dwFlags;
        m_dwLastSize = dwSize;
        m_dwLastFlags = dwFlags;
        return JOYERR_NOERROR;
    }
    MMRESULT JoyCaps(UINT uId, JOYCAPSA* pCaps) override
    {
        if (!m_bJoy || uId != m_uJoyId) return JOYERR_UNPLUGGED;
        *pCaps = m_Caps;
        return JOYERR_NOERROR;
    }

    std::set<int> m_Keys;
    bool m_bJoy = false;
    UINT m_uJoyId = 0;
    // The device count reported to the search.
    UINT m_nDevs = 16;
    JOYINFOEX m_Info = {};
    JOYCAPSA m_Caps = {};
    int m_nPosCalls = 0;
    DWORD m_dwLastSize = 0, m_dwLastFlags = 0;
};

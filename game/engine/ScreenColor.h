// The screen colour that flows set (flow command "画面の色を変更"): a tint that changes to a
// colour, returns to normal or flashes, over a time and a number of repeats.
#pragma once

enum eScreenColorMode { SCREENCOLOR_CHANGE = 0, SCREENCOLOR_RETURN = 1 };

class cScreenColor {
public:
    cScreenColor();

    // The command's parameters: red, green, blue, strength in percent, mode, time in tenths of
    // a second, flash flag, repeat count. A return with nothing to return from is ignored.
    void Set(const int* pnParam);
    // The alpha of this frame (0..255); advances unless frozen. false when nothing is drawn.
    bool Step(bool bFrozen, int& nAlpha, int& r, int& g, int& b);

    int m_bTintOn;
    unsigned char m_cRed, m_cGreen, m_cBlue;
    int m_nStrength;
    int m_nMode;
    int m_nDuration;   // frames
    int m_bFlash;
    int m_nRepeats;
    int m_bActive;
    int m_nCounter;
    int m_nRepeatsDone;
    int m_nAlpha;
    unsigned char m_cSavedRed, m_cSavedGreen, m_cSavedBlue;
    int m_nSavedStrength;
    int m_nSavedAlpha;
};

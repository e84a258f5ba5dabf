// The Ogg Vorbis player library Vox.dll: its entry CreateVox makes a player object whose
// operations are called through its table, in this order, with the object as first argument.
#pragma once
#include <windows.h>

class iVox {
public:
    virtual BOOL __stdcall Load(const char* pszPath) = 0;  // 0: opens a file; nonzero on success
    virtual BOOL __stdcall Play() = 0;                     // 1: from where it stands
    virtual BOOL __stdcall Stop() = 0;                     // 2: stops and rewinds
    virtual BOOL __stdcall Close() = 0;                    // 3: drops the open file, full volume, no loop
    virtual BOOL __stdcall SetLoop(int nCount) = 0;        // 4: repeats after the end; VOX_LOOP_FOREVER
    virtual BOOL __stdcall Pause() = 0;                    // 5: keeps the position
    virtual BOOL __stdcall SetVolume(float fVolume) = 0;   // 6: 0.0 to 1.0
    virtual float __stdcall GetVolume() = 0;               // 7
    virtual BOOL __stdcall IsPlaying() = 0;                // 8
    virtual void __stdcall Delete() = 0;                   // 9: the object deletes itself
};

const int VOX_LOOP_FOREVER = 0x7FFFFFFF;
typedef iVox*(__stdcall* CreateVoxFunc)();

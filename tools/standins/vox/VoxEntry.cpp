// Vox.dll stand-in: CreateVox makes a player object.
#include "tools/standins/vox/VoxPlayer.h"
#include <new>

extern "C" __declspec(dllexport) iVox* __stdcall CreateVox()
{
    return new (std::nothrow) cVoxPlayer();
}

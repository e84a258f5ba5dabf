/* The Ogg Vorbis decoder of Debian's libstb-dev, compiled once for the Vox stand-in. */
#include <stb/stb_vorbis.h>

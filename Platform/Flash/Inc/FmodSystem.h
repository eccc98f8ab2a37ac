// The FMOD Ex sound system the kit plays the sound of videos through: created, asked for its
// library version, initialised. The stand-in reports the version in GFmodLibraryVersion and can
// be made to fail creation; the kit's FMOD sound renderer and video sound system sit on it.
#pragma once

#include "GFxKitBase.h"

namespace FMOD
{
enum RESULT : INT
{
    OK = 0,
    ERR_INITIALIZATION = 1,
};

class CORE_API System
{
public:
    RESULT getVersion(UINT* Version) const;
    RESULT init(INT MaxChannels, UINT Flags, void* DriverData);
    RESULT release();
    INT Channels = 0;
};

CORE_API RESULT System_Create(System** Out);
}

// The library version the stand-in reports, and whether creating a system fails.
CORE_API extern UINT GFmodLibraryVersion;
CORE_API extern UBOOL GFmodCreateFails;

namespace Scaleform::Sound
{
class CORE_API SoundRendererFMOD : public RefCountBase
{
public:
    bool Initialize(FMOD::System* InSystem, bool b3D, bool bOwnThread);
};
}

namespace Scaleform::GFx::Video
{
class CORE_API VideoSoundSystemFMOD : public RefCountBase
{
public:
    explicit VideoSoundSystemFMOD(FMOD::System*) {}
};
}

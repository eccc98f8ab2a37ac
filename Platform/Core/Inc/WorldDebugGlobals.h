// Host globals of the world display that the developer (builder) commands switch and the engine
// reads while it renders: the clicked actor's look, shadows, portals, level of detail, emitters,
// memory dumps, single-mesh rendering, the hit light, spoil and burning effects, ducking, the free
// camera, the spawned test pawns' skills, the five debug flags, the packet broadcast range and the
// outline colours. Tests set them directly; appResetHostGlobals puts them back.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"

#define HOST_WORLD_DEBUG_GLOBALS(X)                 \
    X(FLOAT, GQvClickActorColorScaleR, 1.f)         \
    X(FLOAT, GQvClickActorColorScaleG, 1.f)         \
    X(FLOAT, GQvClickActorColorScaleB, 1.f)         \
    X(FLOAT, GQvDramaticSunLightDiffuseValue, 0.5f) \
    X(INT, GQvShadowRenderSkipCnt, 1)               \
    X(INT, GQvShowPortalPoly, 0)                    \
    X(INT, GQvLODSpecularOff, 0)                    \
    X(FLOAT, GQvLODPivot, 0.f)                      \
    X(INT, GQvDrawLODLevel, 0)                      \
    X(INT, GQvUseUShaderSpecularTerm, 1)            \
    X(INT, GQvEnableMemDump, 0)                     \
    X(INT, GQvRenderEmitterMax, -1)                 \
    X(INT, GQvChangeSingleMeshForBuilder, 0)        \
    X(INT, GQvToggleSpoilEffect, 0)                 \
    X(INT, GUseBurningDespawn, 0)                   \
    X(INT, GUseDucking, 0)                          \
    X(INT, GQvUseDamageLight, 0)                    \
    X(FLOAT, GQvDamageLightDuration, 0.1f)          \
    X(BYTE, GQvDebugGlobal0, 0)                     \
    X(BYTE, GQvDebugGlobal1, 0)                     \
    X(BYTE, GQvDebugGlobal2, 0)                     \
    X(BYTE, GQvDebugGlobal3, 0)                     \
    X(BYTE, GQvDebugGlobal4, 0)                     \
    X(INT, GShowPacketBroadcastRange, 0)            \
    X(INT, GFreeCameraMode, 0)                      \
    X(INT, GQvUseAllSpawnedPawnUseSkill, 0)

#define DECLARE_WORLD_DEBUG_GLOBAL(Type, Name, Value) CORE_API extern Type Name;
HOST_WORLD_DEBUG_GLOBALS(DECLARE_WORLD_DEBUG_GLOBAL)
#undef DECLARE_WORLD_DEBUG_GLOBAL

// The hit light's colour: red, green, blue.
CORE_API extern INT GQvDamagingColor[3];
// Where the packet broadcast range is drawn around, and its size (x and y across, z up).
CORE_API extern FVector GCenterOfPacketBroadcastRange;
CORE_API extern FVector GSizeOfPacketBroadcastRange;

// The colours of the outlines drawn around the target and the clicked actor, by use.
class CORE_API QvOutlineColor
{
public:
    enum EOutline
    {
        TargetFriend = 0,
        Target,
        TargetNpc,
        TargetMe,
        ClickFriend,
        Click,
        ClickNpc,
        Count
    };

    // Every outline starts white.
    QvOutlineColor();
    static QvOutlineColor& Get();

    FColor Colors[Count];
};

// The engine's own switches that have no global of their own.
class CORE_API QvGlobalVariables
{
public:
    static QvGlobalVariables& Get();

    INT bShowEventNpc = 0;
    // NPCs that exist only on the client are drawn.
    INT bShowFakeNpc = 0;
};

CORE_API void appResetWorldDebugGlobals();

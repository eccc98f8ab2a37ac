// The host's live settings that the client options map to, and the test-server flag of the
// settings sync: plain globals of the host's Core module. Tests set them directly; appResetHostGlobals puts them back.
#pragma once

#include "CoreTypes.h"

// Type, name and start-up value of every option global.
#define HOST_OPTION_GLOBALS(X)               \
    X(INT, GQvAntialiasing, 0)               \
    X(INT, GQvHDREffectType, 0)              \
    X(INT, GQvRenderActorLimitOpt, 0)        \
    X(INT, GQvRenderActorLimit, 50)          \
    X(INT, GRefreshRate, 60)                 \
    X(INT, GQvTextureDetail, 0)              \
    X(INT, GEffectLevel, 0)                  \
    X(INT, GQvShowPawnBack, 0)               \
    X(INT, GQvCurrentShowPawnBack, 0)        \
    X(INT, GQvPartyLooting, 0)               \
    X(INT, GQvScreenShotQuality, 0)          \
    X(UBOOL, GQvUseTrilinear, 1)             \
    X(UBOOL, GQvKeepMinFrameRate, 0)         \
    X(UBOOL, GQvGPUSkinning, 0)              \
    X(UBOOL, GQvRenderDeco, 1)               \
    X(UBOOL, GIsQvProjector, 0)              \
    X(UBOOL, GQvUseLazyMode, 0)              \
    X(UBOOL, GIsQvWaterEffect, 1)            \
    X(UBOOL, GIsNative, 1)                   \
    X(UBOOL, GQvUseAutoTrackingPawn, 0)      \
    X(UBOOL, GQvMouseAutoMove, 0)            \
    X(UBOOL, GIsRejectingDuel, 0)            \
    X(UBOOL, GIgnorePartyInviting, 0)        \
    X(UBOOL, GIgnoreFriend, 0)               \
    X(UBOOL, GQvHideDropMesh, 0)             \
    X(UBOOL, GIsArrowMode, 0)                \
    X(UBOOL, GQvShowMyName, 1)               \
    X(UBOOL, GQvShowNPCName, 1)              \
    X(UBOOL, GQvShowOtherPCName, 1)          \
    X(UBOOL, GQvShowPledgeMemberName, 1)     \
    X(UBOOL, GQvShowPartyMemberName, 1)      \
    X(UBOOL, GQvShowMyServantName, 1)        \
    X(UBOOL, GQvShowOtherServantName, 1)     \
    X(UBOOL, GQvHideAPGradeMark, 0)          \
    X(UBOOL, GQvShowSkillCastingBox, 1)      \
    X(UBOOL, GQvShowStrangeStateBox, 1)      \
    X(UBOOL, GQvTodoListOption, 0)           \
    X(UBOOL, GQvShowLectureMark, 1)          \
    X(UBOOL, GIsOldChat, 0)                  \
    X(FLOAT, GQvOriginTerrainCR, 6.0f)       \
    X(FLOAT, GQvOriginPawnCR, 2.0f)          \
    X(FLOAT, GQvOriginStaticMeshCR, 3.0f)    \
    X(FLOAT, GQvOriginStaticMeshLodCR, 5.0f) \
    X(FLOAT, GQvFogStart, 1.5f)              \
    X(FLOAT, GQvFogStartOriginal, 1.5f)      \
    X(FLOAT, GQvFogEnd, 5.5f)                \
    X(FLOAT, GQvFogEndOriginal, 5.5f)        \
    X(UBOOL, GQvTestServer, 0)

#define DECLARE_OPTION_GLOBAL(Type, Name, Value) CORE_API extern Type Name;
HOST_OPTION_GLOBALS(DECLARE_OPTION_GLOBAL)
#undef DECLARE_OPTION_GLOBAL

// Restores every option global to its start-up value.
CORE_API void appResetOptionGlobals();

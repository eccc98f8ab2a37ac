// Host globals of the display and game settings that the engine reads when it renders or plays:
// model and motion detail, the water, reflection and weather effects, the shader switch, gamma,
// the fixed default camera and the world-rendering switch. Tests set them directly;
// appResetHostGlobals puts them back.
#pragma once

#include "CoreTypes.h"

#define HOST_DISPLAY_GLOBALS(X)          \
    X(INT, GQvUseReducePawnLOD, 0)       \
    X(INT, GQvUseSkipAnim, 0)            \
    X(INT, GIsQvWaterEffectType, 0)      \
    X(INT, GQvShaderWater, 0)            \
    X(INT, GQvShader, 0)                 \
    X(INT, GQvLevelOfWeather, 0)         \
    X(UBOOL, GGammaCorrection, 0)        \
    X(UBOOL, GDefaultGamma, 0)           \
    X(UBOOL, GIsFixedDefaultCamera, 0)   \
    X(INT, GQvbRenderEngine, 1)

#define DECLARE_DISPLAY_GLOBAL(Type, Name, Value) CORE_API extern Type Name;
HOST_DISPLAY_GLOBALS(DECLARE_DISPLAY_GLOBAL)
#undef DECLARE_DISPLAY_GLOBAL

CORE_API void appResetDisplayGlobals();

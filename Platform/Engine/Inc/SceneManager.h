// CSceneManager: the engine's sky model as the UI sets it: the sun (intensity, position by the
// hour of day), the atmosphere (directionality, Mie and Rayleigh factors, turbidity) and the
// blending rate of the sky rendering. The stand-in keeps the values last set.
#pragma once

#include "CoreTypes.h"
#include "Singleton.h"

class CORE_API CSun
{
public:
    void SetIntensity(FLOAT Value) { Intensity = Value; }
    void SetPosition(FLOAT Hours) { Position = Hours; }

    FLOAT Intensity = 0.f;
    FLOAT Position = 0.f;
};

class CORE_API CAtmosphere
{
public:
    void SetDirectionalityFactor(FLOAT Value) { DirectionalityFactor = Value; }
    void SetMieFactor(FLOAT Value) { MieFactor = Value; }
    void SetRayFactor(FLOAT Value) { RayFactor = Value; }
    void SetTurbidity(FLOAT Value) { Turbidity = Value; }

    FLOAT DirectionalityFactor = 0.f;
    FLOAT MieFactor = 0.f;
    FLOAT RayFactor = 0.f;
    FLOAT Turbidity = 0.f;
};

class CORE_API CSceneManager : public TSingleton<CSceneManager>
{
public:
    CSun* GetSun() { return &Sun; }
    CAtmosphere* GetAtmosphere() { return &Atmosphere; }

    FLOAT BlendingRate = 0.f;

private:
    CSun Sun;
    CAtmosphere Atmosphere;
};

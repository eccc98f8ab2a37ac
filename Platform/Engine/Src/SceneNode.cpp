#include "SceneNode.h"

#include "Viewport.h"

#include <cmath>

namespace
{
constexpr double UnitsPerTurn = 65536.0;
constexpr double Pi = 3.14159265358979323846;

double Radians(INT Angle)
{
    return static_cast<double>(Angle) * 2.0 * Pi / UnitsPerTurn;
}
}

FSceneNode::FSceneNode(UViewport* InViewport, const FVector& InLocation, const FRotator& InRotation,
                       FLOAT InFovDegrees)
    : Viewport(InViewport), Location(InLocation), Rotation(InRotation), FovDegrees(InFovDegrees)
{
}

FPlane FSceneNode::Project(const FVector& World) const
{
    const double Yaw = Radians(Rotation.Yaw), Pitch = Radians(Rotation.Pitch);
    const double DX = World.X - Location.X, DY = World.Y - Location.Y, DZ = World.Z - Location.Z;
    // The camera's forward, right and up directions.
    const double FX = std::cos(Pitch) * std::cos(Yaw), FY = std::cos(Pitch) * std::sin(Yaw), FZ = std::sin(Pitch);
    const double RX = -std::sin(Yaw), RY = std::cos(Yaw);
    const double UX = -std::sin(Pitch) * std::cos(Yaw), UY = -std::sin(Pitch) * std::sin(Yaw), UZ = std::cos(Pitch);
    const double Depth = DX * FX + DY * FY + DZ * FZ;
    const double Right = DX * RX + DY * RY;
    const double Up = DX * UX + DY * UY + DZ * UZ;
    const double Focal = 1.0 / std::tan(static_cast<double>(FovDegrees) * Pi / 360.0);
    const UCanvas* Canvas = Viewport ? Viewport->GetCanvas() : nullptr;
    const double Aspect = Canvas && Canvas->GetHeight() > 0
                              ? static_cast<double>(Canvas->GetWidth()) / static_cast<double>(Canvas->GetHeight())
                              : 1.0;
    FPlane Clip;
    Clip.W = static_cast<FLOAT>(Depth);
    if (Depth <= 0.0)
        return Clip;
    Clip.X = static_cast<FLOAT>(Right * Focal / Depth);
    Clip.Y = static_cast<FLOAT>(Up * Focal * Aspect / Depth);
    Clip.Z = static_cast<FLOAT>(1.0 / Depth);
    return Clip;
}

/*
 * Converts between world positions and view coordinates for a camera given by location, rotation
 * and field of view. Project and Deproject both build their axes anew through CameraAxes, so a
 * change in canvas size takes effect at the next call. The math runs in double and is narrowed to
 * FLOAT only in the results.
 */
#include "SceneNode.h"

#include "Viewport.h"

#include <cmath>

namespace
{
constexpr double UnitsPerTurn = 65536.0;
constexpr double Pi = 3.14159265358979323846;

// A full turn is 65536 units, so 16384 gives a quarter turn, Pi / 2.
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

namespace
{
// The camera's forward, right and up directions, its focal length and the view's aspect.
struct FCameraAxes
{
    // The right direction has no Z part because roll is not applied, which keeps it level.
    double FX, FY, FZ, RX, RY, UX, UY, UZ, Focal, Aspect;
};

// The focal length is 1 / tan of half the field of view, hence the division by 360: 90 degrees
// gives 1. Without a viewport, a canvas or a positive canvas height the aspect falls back to 1,
// which avoids a division by zero.
FCameraAxes CameraAxes(UViewport* Viewport, const FRotator& Rotation, FLOAT FovDegrees)
{
    const double Yaw = Radians(Rotation.Yaw), Pitch = Radians(Rotation.Pitch);
    const UCanvas* Canvas = Viewport ? Viewport->GetCanvas() : nullptr;
    return FCameraAxes{std::cos(Pitch) * std::cos(Yaw),
                       std::cos(Pitch) * std::sin(Yaw),
                       std::sin(Pitch),
                       -std::sin(Yaw),
                       std::cos(Yaw),
                       -std::sin(Pitch) * std::cos(Yaw),
                       -std::sin(Pitch) * std::sin(Yaw),
                       std::cos(Pitch),
                       1.0 / std::tan(static_cast<double>(FovDegrees) * Pi / 360.0),
                       Canvas && Canvas->GetHeight() > 0
                           ? static_cast<double>(Canvas->GetWidth()) / static_cast<double>(Canvas->GetHeight())
                           : 1.0};
}
}

FVector FSceneNode::Deproject(const FPlane& Clip) const
{
    const FCameraAxes A = CameraAxes(Viewport, Rotation, FovDegrees);
    // W is the distance along the forward direction, not the straight-line distance to the point.
    const double Depth = Clip.W;
    // At 90 degrees, an X of 0.5 at depth 100 lies 50 units to the right.
    const double Right = Clip.X * Depth / A.Focal;
    const double Up = -Clip.Y * Depth / (A.Focal * A.Aspect);
    return FVector{static_cast<FLOAT>(Location.X + A.FX * Depth + A.RX * Right + A.UX * Up),
                   static_cast<FLOAT>(Location.Y + A.FY * Depth + A.RY * Right + A.UY * Up),
                   static_cast<FLOAT>(Location.Z + A.FZ * Depth + A.UZ * Up)};
}

FPlane FSceneNode::Project(const FVector& World) const
{
    const FCameraAxes A = CameraAxes(Viewport, Rotation, FovDegrees);
    const double DX = World.X - Location.X, DY = World.Y - Location.Y, DZ = World.Z - Location.Z;
    const double FX = A.FX, FY = A.FY, FZ = A.FZ, RX = A.RX, RY = A.RY, UX = A.UX, UY = A.UY, UZ = A.UZ;
    const double Depth = DX * FX + DY * FY + DZ * FZ;
    const double Right = DX * RX + DY * RY;
    const double Up = DX * UX + DY * UY + DZ * UZ;
    const double Focal = A.Focal;
    const double Aspect = A.Aspect;
    FPlane Clip;
    // W is set before the early return so that a caller can recognize a point level with or behind
    // the camera by W <= 0; X, Y and Z are not computed for it.
    Clip.W = static_cast<FLOAT>(Depth);
    if (Depth <= 0.0)
        return Clip;
    Clip.X = static_cast<FLOAT>(Right * Focal / Depth);
    Clip.Y = static_cast<FLOAT>(Up * Focal * Aspect / Depth);
    // The reciprocal makes nearer points larger: depth 100 gives 0.01.
    Clip.Z = static_cast<FLOAT>(1.0 / Depth);
    return Clip;
}

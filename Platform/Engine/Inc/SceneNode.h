// The engine's camera scene node, as far as the UI projects world positions to the screen: a
// camera at a location, turned by a rotation, with a horizontal field of view, over a viewport.
// FSceneNode::Project gives the clip-space point of a world position (x and y from -1 to 1 inside
// the view, W the distance in front of the camera); UCanvas::ClipToScreen turns it into pixels.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"

class UViewport;

class CORE_API FSceneNode
{
public:
    FPlane Project(const FVector& World) const;
    // The world point of a clip-space point at the distance W in front of the camera (Y grows
    // downwards on the screen, so -1 is the top edge).
    FVector Deproject(const FPlane& Clip) const;
    const FVector& GetViewLocation() const { return Location; }
    UViewport* GetViewport() const { return Viewport; }
    // The depth of a clip-space point as the depth buffer holds it: 0 at the near plane, towards
    // 1 far away; negative for a point nearer than the near plane or behind the camera.
    static constexpr FLOAT NearPlane = 10.f;
    static FLOAT ScreenDepth(const FPlane& Clip) { return Clip.W > 0.f ? 1.f - NearPlane / Clip.W : -1.f; }

protected:
    FSceneNode(UViewport* InViewport, const FVector& InLocation, const FRotator& InRotation, FLOAT InFovDegrees);

    UViewport* Viewport;
    FVector Location;
    FRotator Rotation;
    FLOAT FovDegrees;
};

class CORE_API FCameraSceneNode : public FSceneNode
{
public:
    // World units are X forward, Y right, Z up; the rotation turns the camera by its yaw about Z
    // and its pitch up from the horizon (65536 units a turn).
    FCameraSceneNode(UViewport* InViewport, const FVector& InLocation, const FRotator& InRotation, FLOAT InFovDegrees)
        : FSceneNode(InViewport, InLocation, InRotation, InFovDegrees)
    {
    }
};

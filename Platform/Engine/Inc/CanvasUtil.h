// FCanvasUtil: the engine's screen helpers, as far as the UI uses them: the screen rectangle an
// actor's collision cylinder covers, for picking characters under the pointer, and tiles drawn at
// a scene depth.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"

class FSceneNode;
class UCanvas;
class UMaterial;

// A projected cylinder: its screen rectangle in pixels and the reciprocal depth of its centre
// (1 / its distance in front of the camera: the greater, the nearer; 0 behind the camera).
struct FScreenQuad
{
    FLOAT Left = 0.f, Top = 0.f, Right = 0.f, Bottom = 0.f;
    FLOAT Depth = 0.f;

    UBOOL Contains(FLOAT X, FLOAT Y) const { return X >= Left && X <= Right && Y >= Top && Y <= Bottom; }
};

class CORE_API FCanvasUtil
{
public:
    // Projects the upright cylinder (centre, radius, half-height) with its top and bottom circles
    // cut into Sides points each; the rectangle bounds the points in front of the camera.
    static FScreenQuad CylinderToQuad(const FSceneNode& Camera, const UCanvas& Canvas, const FVector& Center,
                                      FLOAT Radius, FLOAT HalfHeight, INT Sides);
    // One tile from (X1, Y1) to (X2, Y2) of the texture's corners (U1, V1)-(U2, V2), at depth Z.
    static void DrawTile(UCanvas& Canvas, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT U1, FLOAT V1, FLOAT U2,
                         FLOAT V2, FLOAT Z, UMaterial* Material, FColor Color);
};

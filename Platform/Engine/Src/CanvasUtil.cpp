/*
 * Turns a world-space cylinder into a screen rectangle, and draws tiles given by their corners.
 * The cylinder is sampled as points around its bottom and top rims; each point in front of the
 * camera is projected and widens one bounding rectangle.
 */
#include "CanvasUtil.h"

#include "Canvas.h"
#include "SceneNode.h"

#include <algorithm>
#include <cmath>

FScreenQuad FCanvasUtil::CylinderToQuad(const FSceneNode& Camera, const UCanvas& Canvas, const FVector& Center,
                                        FLOAT Radius, FLOAT HalfHeight, INT Sides)
{
    constexpr double Pi = 3.14159265358979323846;
    FScreenQuad Quad;
    const FLOAT CenterW = Camera.Project(Center).W;
    // The depth is 1/W of the centre, so W 4 gives 0.25. A centre at or behind the camera plane
    // gives 0, even if some rim points still form a rectangle.
    Quad.Depth = CenterW > 0.f ? 1.f / CenterW : 0.f;
    UBOOL bAny = 0;
    for (INT Side = 0; Side < Sides; ++Side)
    {
        // Sides 4 samples 0, 90, 180 and 270 degrees; with 0 or less the loop is skipped and the
        // result is the empty rectangle.
        const double Angle = 2.0 * Pi * Side / Sides;
        for (const FLOAT Z : {Center.Z - HalfHeight, Center.Z + HalfHeight})
        {
            const FVector Point{Center.X + static_cast<FLOAT>(Radius * std::cos(Angle)),
                                Center.Y + static_cast<FLOAT>(Radius * std::sin(Angle)), Z};
            const FPlane Clip = Camera.Project(Point);
            if (Clip.W <= 0.f)
                continue;
            const FVector Screen = Canvas.ClipToScreen(Clip);
            Quad.Left = bAny ? std::min(Quad.Left, Screen.X) : Screen.X;
            Quad.Right = bAny ? std::max(Quad.Right, Screen.X) : Screen.X;
            Quad.Top = bAny ? std::min(Quad.Top, Screen.Y) : Screen.Y;
            Quad.Bottom = bAny ? std::max(Quad.Bottom, Screen.Y) : Screen.Y;
            bAny = 1;
        }
    }
    if (!bAny)
        Quad.Left = Quad.Top = 1.f; // empty: contains no point
    return Quad;
}

void FCanvasUtil::DrawTile(UCanvas& Canvas, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT U1, FLOAT V1, FLOAT U2,
                           FLOAT V2, FLOAT Z, UMaterial* Material, FColor Color)
{
    // Corners become origin and extent: X1 10 and X2 30 pass a width of 20.
    Canvas.DrawDepthTile(X1, Y1, X2 - X1, Y2 - Y1, U1, V1, U2 - U1, V2 - V1, Z, Material, Color);
}

// FCanvasRasterizer: paints rectangles and lines into a picture, blending each pixel over what is
// there (straight alpha), inside a clip rectangle and, while one is set, through a rotation about
// an axis projected onto the screen.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Image.h"

#include <algorithm>
#include <cmath>

struct FCanvasClip
{
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
    bool operator==(const FCanvasClip&) const = default;
};

class CORE_API FCanvasRasterizer
{
public:
    explicit FCanvasRasterizer(FImage& InTarget);

    void SetClip(const FCanvasClip& Clip);
    // Rotates what follows by AngleDegrees about Axis through (CenterX, CenterY), seen from the front
    // (the rotated depth is dropped). A zero axis rotates nothing.
    void SetRotation(const FVector& Axis, FLOAT AngleDegrees, FLOAT CenterX, FLOAT CenterY);
    void ClearRotation() { bRotated = 0; }

    // Paints the pixels whose centres lie in the rectangle; Shade(S, T) gives the colour at the
    // fractions S, T (0 to below 1) of its width and height.
    template <typename FShade>
    void FillRect(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FShade&& Shade);
    // A one-pixel line from (X1, Y1) to (X2, Y2), both ends included.
    void DrawLine(FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FColor Color);
    // Blends Color over the pixel (X, Y) when it lies in the clip.
    void Blend(INT X, INT Y, FColor Color);

private:
    struct FBounds
    {
        INT X0, Y0, X1, Y1;
    };

    // The pixels whose centres lie between Low and High, limited to [Min, Max).
    static INT FirstCentre(double Low, INT Min, INT Max);
    void Rotate(double& X, double& Y) const;
    void Unrotate(double& X, double& Y) const;
    FBounds RotatedBounds(double X, double Y, double Width, double Height) const;

    FImage& Target;
    FBounds Clip;
    UBOOL bRotated = 0;
    double Matrix[2][2] = {{1, 0}, {0, 1}};
    double Inverse[2][2] = {{1, 0}, {0, 1}};
    double CenterX = 0, CenterY = 0;
};

template <typename FShade>
void FCanvasRasterizer::FillRect(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, FShade&& Shade)
{
    if (!(Width > 0.f) || !(Height > 0.f))
        return;
    const FBounds Area = bRotated ? RotatedBounds(X, Y, Width, Height)
                                  : FBounds{FirstCentre(X, Clip.X0, Clip.X1), FirstCentre(Y, Clip.Y0, Clip.Y1),
                                            FirstCentre(static_cast<double>(X) + Width, Clip.X0, Clip.X1),
                                            FirstCentre(static_cast<double>(Y) + Height, Clip.Y0, Clip.Y1)};
    for (INT PixelY = Area.Y0; PixelY < Area.Y1; ++PixelY)
    {
        for (INT PixelX = Area.X0; PixelX < Area.X1; ++PixelX)
        {
            double CentreX = PixelX + 0.5, CentreY = PixelY + 0.5;
            if (bRotated)
                Unrotate(CentreX, CentreY);
            const double S = (CentreX - X) / Width, T = (CentreY - Y) / Height;
            if (S >= 0.0 && S < 1.0 && T >= 0.0 && T < 1.0)
                Blend(PixelX, PixelY, Shade(static_cast<FLOAT>(S), static_cast<FLOAT>(T)));
        }
    }
}

/*
 * Walks lines pixel by pixel and blends colours into a target image, inside a clip rectangle and
 * under an optional rotation. SetClip and SetRotation store state that later drawing reads, so
 * they must come before the drawing they are to affect. The rotation is held as a 2 x 2 matrix and
 * its inverse: one carries corners and line ends to the screen, the other carries screen points
 * back. Blend tests the clip for each pixel, so its callers may pass points outside.
 */
#include "CanvasRaster.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Cuts the line to the box [X0, X1] x [Y0, Y1]; false when nothing of it is inside.
bool CutLine(double& X1, double& Y1, double& X2, double& Y2, double BoxX0, double BoxY0, double BoxX1, double BoxY1)
{
    // Enter and Leave are fractions along the line, narrowed by one edge after another. A line
    // from x -10 to 30 against a box from 0 to 20 gets Enter 0.25 and Leave 0.75.
    double Enter = 0.0, Leave = 1.0;
    const double DX = X2 - X1, DY = Y2 - Y1;
    const double Edges[4][2] = {{-DX, X1 - BoxX0}, {DX, BoxX1 - X1}, {-DY, Y1 - BoxY0}, {DY, BoxY1 - Y1}};
    for (const auto& Edge : Edges)
    {
        // A line parallel to an edge never crosses it, and dividing would fail; it is either
        // wholly outside that edge or not limited by it.
        if (Edge[0] == 0.0)
        {
            if (Edge[1] < 0.0)
                return false;
            continue;
        }
        const double Ratio = Edge[1] / Edge[0];
        if (Edge[0] < 0.0)
            Enter = std::max(Enter, Ratio);
        else
            Leave = std::min(Leave, Ratio);
    }
    if (!(Enter <= Leave))
        return false;
    // The far end is cut first, because it is measured from X1 and Y1, which the next two lines
    // move.
    X2 = X1 + DX * Leave;
    Y2 = Y1 + DY * Leave;
    X1 += DX * Enter;
    Y1 += DY * Enter;
    return true;
}
}

FCanvasRasterizer::FCanvasRasterizer(FImage& InTarget)
    : Target(InTarget), Clip{0, 0, InTarget.GetWidth(), InTarget.GetHeight()}
{
}

void FCanvasRasterizer::SetClip(const FCanvasClip& NewClip)
{
    // Takes 64-bit values, so that position plus size cannot overflow before it is limited to the
    // image.
    const auto Limit = [](SQWORD Value, INT Max) { return static_cast<INT>(std::clamp<SQWORD>(Value, 0, Max)); };
    Clip.X0 = Limit(NewClip.X, Target.GetWidth());
    Clip.Y0 = Limit(NewClip.Y, Target.GetHeight());
    // A negative size would put the end before the start. Raising it to the start gives an empty
    // clip: X 10 with width -5 yields 10 to 10.
    Clip.X1 = std::max(Clip.X0, Limit(static_cast<SQWORD>(NewClip.X) + NewClip.Width, Target.GetWidth()));
    Clip.Y1 = std::max(Clip.Y0, Limit(static_cast<SQWORD>(NewClip.Y) + NewClip.Height, Target.GetHeight()));
}

void FCanvasRasterizer::SetRotation(const FVector& Axis, FLOAT AngleDegrees, FLOAT InCenterX, FLOAT InCenterY)
{
    const double Length = std::sqrt(double(Axis.X) * Axis.X + double(Axis.Y) * Axis.Y + double(Axis.Z) * Axis.Z);
    // An axis without length has no direction, so the rotation is switched off. Written as a
    // negation, the test also catches a length that is not a number.
    if (!(Length > 0.0))
    {
        bRotated = 0;
        return;
    }
    const double X = Axis.X / Length, Y = Axis.Y / Length, Z = Axis.Z / Length;
    const double Angle = AngleDegrees * Pi / 180.0, C = std::cos(Angle), S = std::sin(Angle);
    // The upper-left quarter of the axis-angle rotation: how screen x and y move.
    Matrix[0][0] = C + X * X * (1 - C);
    Matrix[0][1] = X * Y * (1 - C) - Z * S;
    Matrix[1][0] = Y * X * (1 - C) + Z * S;
    Matrix[1][1] = C + Y * Y * (1 - C);
    const double Determinant = Matrix[0][0] * Matrix[1][1] - Matrix[0][1] * Matrix[1][0];
    // Near zero the turned plane is seen edge-on, as after a quarter turn about the x axis, and
    // cannot be inverted. The inverse then becomes all zeros, which RotatedBounds takes as its
    // sign to return nothing.
    const double Safe = std::abs(Determinant) > 1e-9 ? Determinant : 0.0;
    Inverse[0][0] = Safe != 0.0 ? Matrix[1][1] / Safe : 0.0;
    Inverse[0][1] = Safe != 0.0 ? -Matrix[0][1] / Safe : 0.0;
    Inverse[1][0] = Safe != 0.0 ? -Matrix[1][0] / Safe : 0.0;
    Inverse[1][1] = Safe != 0.0 ? Matrix[0][0] / Safe : 0.0;
    CenterX = InCenterX;
    CenterY = InCenterY;
    bRotated = 1;
}

// Finds the first pixel whose centre is not below Low: 2.5 gives 2, while 2.6 gives 3. Used for
// the upper side too, it yields an exclusive end, so rectangles that share an edge do not share
// pixels. A value that is not a number is handled first, as it cannot be converted to an INT.
INT FCanvasRasterizer::FirstCentre(double Low, INT Min, INT Max)
{
    if (std::isnan(Low))
        return Max;
    return static_cast<INT>(std::clamp(std::ceil(Low - 0.5), static_cast<double>(Min), static_cast<double>(Max)));
}

void FCanvasRasterizer::Rotate(double& X, double& Y) const
{
    const double DX = X - CenterX, DY = Y - CenterY;
    X = CenterX + Matrix[0][0] * DX + Matrix[0][1] * DY;
    Y = CenterY + Matrix[1][0] * DX + Matrix[1][1] * DY;
}

// Undoes Rotate as long as the inverse exists; with the all-zero inverse, finite points land on
// the centre.
void FCanvasRasterizer::Unrotate(double& X, double& Y) const
{
    const double DX = X - CenterX, DY = Y - CenterY;
    X = CenterX + Inverse[0][0] * DX + Inverse[0][1] * DY;
    Y = CenterY + Inverse[1][0] * DX + Inverse[1][1] * DY;
}

FCanvasRasterizer::FBounds FCanvasRasterizer::RotatedBounds(double X, double Y, double Width, double Height) const
{
    // Seen edge-on the rectangle has no area.
    if (Inverse[0][0] == 0.0 && Inverse[0][1] == 0.0 && Inverse[1][0] == 0.0 && Inverse[1][1] == 0.0)
        return {0, 0, 0, 0};
    // The box around the four turned corners also spans pixels outside the rectangle itself, so it
    // is a range to search and not the shape.
    double MinX = INFINITY, MinY = INFINITY, MaxX = -INFINITY, MaxY = -INFINITY;
    const double Corners[4][2] = {{X, Y}, {X + Width, Y}, {X, Y + Height}, {X + Width, Y + Height}};
    for (const auto& Corner : Corners)
    {
        double CornerX = Corner[0], CornerY = Corner[1];
        Rotate(CornerX, CornerY);
        MinX = std::min(MinX, CornerX);
        MinY = std::min(MinY, CornerY);
        MaxX = std::max(MaxX, CornerX);
        MaxY = std::max(MaxY, CornerY);
    }
    return {FirstCentre(MinX, Clip.X0, Clip.X1), FirstCentre(MinY, Clip.Y0, Clip.Y1), FirstCentre(MaxX, Clip.X0, Clip.X1),
            FirstCentre(MaxY, Clip.Y0, Clip.Y1)};
}

void FCanvasRasterizer::DrawLine(FLOAT InX1, FLOAT InY1, FLOAT InX2, FLOAT InY2, FColor Color)
{
    double X1 = InX1, Y1 = InY1, X2 = InX2, Y2 = InY2;
    if (bRotated)
    {
        Rotate(X1, Y1);
        Rotate(X2, Y2);
    }
    // Cutting first keeps the number of steps small and the coordinates within an INT, however far
    // the line reaches. The extra pixel on each side is left for Blend to drop.
    if (!CutLine(X1, Y1, X2, Y2, Clip.X0 - 1.0, Clip.Y0 - 1.0, Clip.X1 + 1.0, Clip.Y1 + 1.0))
        return;
    INT X = static_cast<INT>(std::floor(X1)), Y = static_cast<INT>(std::floor(Y1));
    const INT EndX = static_cast<INT>(std::floor(X2)), EndY = static_cast<INT>(std::floor(Y2));
    const INT DX = std::abs(EndX - X), DY = -std::abs(EndY - Y);
    const INT StepX = X < EndX ? 1 : -1, StepY = Y < EndY ? 1 : -1;
    // DY is negative, so one error term serves all slopes. From (0, 0) to (4, 2) it starts at 4 -
    // 2 = 2; doubled to 4 it passes both tests, and the first step goes to (1, 1).
    INT Error = DX + DY;
    for (;;)
    {
        Blend(X, Y, Color);
        // Tested after painting, so the end pixel is included and a line of no length still marks
        // one pixel.
        if (X == EndX && Y == EndY)
            return;
        const INT Twice = 2 * Error;
        if (Twice >= DY)
        {
            Error += DY;
            X += StepX;
        }
        if (Twice <= DX)
        {
            Error += DX;
            Y += StepY;
        }
    }
}

void FCanvasRasterizer::Blend(INT X, INT Y, FColor Color)
{
    // Refusing alpha 0 here also keeps Total above zero for the division further down.
    if (X < Clip.X0 || X >= Clip.X1 || Y < Clip.Y0 || Y >= Clip.Y1 || Color.A == 0)
        return;
    FColor& Pixel = Target.At(X, Y);
    if (Color.A == 255)
    {
        Pixel = Color;
        return;
    }
    // Straight-alpha "over": the colours weighted by their share of the resulting coverage.
    const INT Alpha = Color.A, Under = Pixel.A * (255 - Alpha);
    // Alpha 128 over an opaque pixel gives 32640 + 32385 = 65025, which is a full 255 after the
    // division, with the new colour weighing 128 / 255. Over an empty pixel Under is 0 and the new
    // colour is taken unchanged.
    const INT Total = Alpha * 255 + Under;
    const auto Mix = [&](BYTE Over, BYTE Below)
    { return static_cast<BYTE>((Over * Alpha * 255 + Below * Under + Total / 2) / Total); };
    Pixel = FColor(Mix(Color.R, Pixel.R), Mix(Color.G, Pixel.G), Mix(Color.B, Pixel.B),
                   static_cast<BYTE>((Total + 127) / 255));
}

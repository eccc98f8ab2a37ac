/*
 * Moves a point to the rim of a circle by comparing slopes. MakeRoundCoord samples the rim from 0
 * to 90 degrees and has to run first; without samples ConvertCoordOnRound returns the point
 * unchanged. Otherwise it takes the sample whose slope is nearest to the point's absolute slope,
 * and GetEdgeCoord mirrors that sample into the point's quadrant.
 */
#include "Overlays/RadarMapRound.h"

#include <cmath>

namespace RadarMapRound
{
namespace
{
constexpr INT RoundStepDegrees = 9;
constexpr INT RoundStepCount = 11;
}

Coord Coord::FromPolar(FLOAT Radius, FLOAT Angle)
{
    const FLOAT Radians = static_cast<FLOAT>(static_cast<DOUBLE>(Angle) * DegreesToRadians);
    Coord Point(std::cos(Radians) * Radius, std::sin(Radians) * Radius);
    Point.Angle = Angle;
    return Point;
}

void Coord::CalculateSlope()
{
    Slope = X == 0.f ? Y : Y / X;
}

UBOOL Round::MakeRoundCoord()
{
    if (Coords.Num() > 0)
        return 0;
    for (INT Step = 0; Step < RoundStepCount; ++Step)
        Coords.AddItem(Coord::FromPolar(Radius, static_cast<FLOAT>(Step * RoundStepDegrees)));
    return 1;
}

Coord Round::ConvertCoordOnRound(const Coord& Point) const
{
    if (Coords.Num() == 0)
        return Point;
    const FLOAT Wanted = std::fabs(Point.Slope);
    const Coord* Nearest = &Coords[0];
    for (const Coord& Candidate : Coords)
    {
        if (std::fabs(Candidate.Slope - Wanted) < std::fabs(Nearest->Slope - Wanted))
            Nearest = &Candidate;
    }
    return GetEdgeCoord(*Nearest, Point);
}

Coord Round::GetEdgeCoord(const Coord& Rim, const Coord& Point)
{
    Coord Edge = Rim;
    // A rim angle of 27 becomes 153 for negative X, -27 for negative Y and 207 when both are
    // negative.
    if (Point.X * Point.Y < 0.f)
        Edge.Angle = -Edge.Angle;
    if (Point.X < 0.f)
    {
        Edge.X = -Edge.X;
        Edge.Angle += 180.f;
    }
    if (Point.Y < 0.f)
        Edge.Y = -Edge.Y;
    return Edge;
}
}

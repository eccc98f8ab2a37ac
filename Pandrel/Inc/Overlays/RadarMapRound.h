// RadarMapRound: the quarter circle of the round radar map on which markers of objects beyond the
// sight area are placed. A point is matched to the stored rim coordinate of the nearest slope and
// mirrored into the point's quadrant.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

namespace RadarMapRound
{
inline constexpr DOUBLE DegreesToRadians = 3.14159265358979323846 / 180.0;

struct PANDREL_API Coord
{
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    // Degrees.
    FLOAT Angle = 0.f;
    FLOAT Slope = 0.f;

    Coord() = default;
    Coord(FLOAT InX, FLOAT InY) : X(InX), Y(InY) { CalculateSlope(); }
    // The point at Radius and Angle degrees.
    static Coord FromPolar(FLOAT Radius, FLOAT Angle);
    // Y / X, or Y when X is 0.
    void CalculateSlope();
};

class PANDREL_API Round
{
public:
    explicit Round(FLOAT InRadius) : Radius(InRadius) {}

    // Appends the coordinates at 0, 9, ..., 90 degrees; 0 when the list was not empty.
    UBOOL MakeRoundCoord();
    // The rim coordinate whose slope is nearest to |Point's slope| (the smaller angle on a tie),
    // mirrored into Point's quadrant; Point itself while the list is empty.
    Coord ConvertCoordOnRound(const Coord& Point) const;
    FLOAT GetRadius() const { return Radius; }
    const TArray<Coord>& GetCoords() const { return Coords; }

private:
    static Coord GetEdgeCoord(const Coord& Rim, const Coord& Point);

    FLOAT Radius;
    TArray<Coord> Coords;
};
}

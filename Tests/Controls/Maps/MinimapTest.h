// The fixture of the minimap tests: a zone table with the world map (map 0), a town (map 10)
// and a zone of three layers (maps 20 to 22), the pictures the minimap loads, a player pawn and
// a 300 x 200 minimap at the screen's corner.
#pragma once

#include "../ControlsTest.h"

#include "GameData.h"
#include "Level.h"
#include "Overlays/NCMinimapWnd.h"
#include "UIEventRecorder.h"

#include <cmath>

class MinimapTest : public ControlsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // World coordinates whose position on the world map of continent 0 is the map pixel.
    static INT WorldX(INT MapX) { return static_cast<INT>(std::ceil(MapX * 8192.0 / 41.0)) - 163840; }
    static INT WorldY(INT MapY) { return static_cast<INT>(std::ceil(MapY * 8192.0 / 41.0)) - 262144; }
    // Moves the pointer over the minimap (window pixels), with the left button held or not.
    void PointerAt(INT X, INT Y, UBOOL bLeftHeld = 0);
    // The texture draws of a paint as "Name X Y Width Height U V".
    TArray<FString> PaintedRegions();

    APawn Player;
    NCMinimapWnd* Minimap = nullptr;
    FUIEventRecorder Events;
};

/*
 * Builds the data the minimap tests share and offers two helpers for driving and observing the
 * window. Zone records, textures and the pawn are in place before the window is created, and event
 * recording starts last, so nothing sent during set-up enters a test's counts. Tests then feed
 * mouse messages through one helper and read texture draws back as text through the other.
 */
#include "MinimapTest.h"
#include "PlayerPawn.h"

#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/UIEventIDs.h"

namespace
{
FQvZoneMapData Zone(INT MapIndex, const TCHAR* Texture, WORD Layer = 0, WORD Layers = 0)
{
    FQvZoneMapData Record;
    Record.MapIndex = MapIndex;
    // Map 10 gets zone id 77, so a test can tell a zone id from a map index.
    Record.ZoneID = static_cast<SWORD>(MapIndex + 67);
    Record.HighestZ = 1000.f;
    Record.LowestZ = -1000.f;
    Record.OriginX = -100000;
    Record.OriginY = -100000;
    Record.MapWidth = 400;
    Record.MapHeight = 300;
    Record.Scale = 0.01f;
    Record.TownMapTexture = Texture;
    Record.TownButtonX = static_cast<SWORD>(100 + MapIndex);
    Record.TownButtonY = 50;
    Record.CurrentLayer = Layer;
    Record.TotalLayers = Layers;
    // From the origin this is 2000 and 1500 units, which the scale of 0.01 turns into map pixel
    // (20, 15).
    Record.DefaultCenterX = -98000;
    Record.DefaultCenterY = -98500;
    return Record;
}
}

void MinimapTest::SetUp()
{
    ControlsTest::SetUp();
    FQvZoneMapTable& Table = GQvGameData->GetZoneMapTable();
    FQvZoneMapData World;
    // A negative button x keeps the world map out of the town buttons, whose first id belongs to
    // map 10.
    World.TownButtonX = -1;
    Table.SetZone(World);
    Table.SetZone(Zone(10, TEXT("Town10")));
    // The layers take consecutive map indexes: layer 1 is map 20, layer 3 is map 22.
    for (WORD Layer = 1; Layer <= 3; ++Layer)
        Table.SetZone(Zone(19 + Layer, TEXT("Tower"), Layer, 3));
    for (INT Tile = 1; Tile <= 9; ++Tile)
        RegisterEngineTexture(new UTexture(FString::Printf(TEXT("QvFont.Minimap.worldmap%d"), Tile), FImage(4, 4)));
    for (const TCHAR* Name :
         {TEXT("QvFont.TownMap.Town10"), TEXT("QvFont.TownMap.Tower"), TEXT("QvUI.MinimapWnd.MinimapPos"),
          TEXT("QvUI.MinimapWnd.TargetPos"), TEXT("QvUI_CH3.Minimap.MapIcon_Mark"), TEXT("Grid.Icon"),
          TEXT("Grid.Overlap"), TEXT("QvUI_CT1.Minimap_DF_Arrow_Quest"), TEXT("QvUI_CT1.Minimap_DF_Arrow_Me"),
          TEXT("QvUI_CT1.Minimap_DF_Icon_Area_Destination_M")})
        RegisterEngineTexture(new UTexture(Name, FImage(4, 4)));
    SetPlayerPawn(Engine, &Player);
    Player.Location = FVector{static_cast<FLOAT>(WorldX(160)), static_cast<FLOAT>(WorldY(120)), 0.f};
    Minimap = new NCMinimapWnd(1, 1, 1, 1, 1, 1);
    Root()->RegisterChildWindow(Minimap, NCWS_Shown | NCWS_CustomTooltip);
    Minimap->MoveWindowAbs(0.f, 0.f, 0.f);
    Minimap->SetWindowSize(300.f, 200.f);
    Events.Listen({MinimapZoneMapShownEvent, MinimapWorldMapShownEvent, MinimapGameTimeEvent, MinimapLayerEvent,
                   MinimapNoLayerEvent, MinimapArrowClickEvent, MinimapTravelEvent, MinimapRegionClickEvent});
}

void MinimapTest::TearDown()
{
    // The pawn is a member of the fixture, so the engine must let go of it before the fixture is
    // destroyed.
    SetPlayerPawn(Engine, nullptr);
    // The table belongs to the global game data and would carry its zones into the next test.
    GQvGameData->GetZoneMapTable().Clear();
    ControlsTest::TearDown();
}

void MinimapTest::PointerAt(INT X, INT Y, UBOOL bLeftHeld)
{
    // The position is packed with y in the high 16 bits: (100, 50) gives 0x00320064. Masking x
    // stops a negative x from overwriting y.
    Minimap->OnMouseMove(bLeftHeld ? 1 : 0, static_cast<LPARAM>((Y << 16) | (X & 0xFFFF)));
}

TArray<FString> MinimapTest::PaintedRegions()
{
    Paint();
    TArray<FString> Regions;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op == COP_DrawTile && Texture)
            Regions.AddItem(FString::Printf(TEXT("%s %g %g %g %g %g %g"), *Texture->GetName(), Call.X, Call.Y,
                                            Call.Width, Call.Height, Call.U, Call.V));
    }
    return Regions;
}

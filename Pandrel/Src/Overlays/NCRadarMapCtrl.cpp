// NCRadarMapCtrl: the object types and markers, the world-to-radar transform, the rim and the
// rotation of the children, and the map tiles.
#include "Overlays/NCRadarMapCtrl.h"

#include "Console/NConsoleWnd.h"
#include "Handles/URadarMapCtrlHandle.h"
#include "Overlays/NCRadarObjectCtrl.h"
#include "PlayerController.h"
#include "Texture.h"
#include "Window/NCGDevice.h"

#include <algorithm>
#include <cmath>

// Shows a round radar centred on the player, with map tiles behind and object markers as child
// windows. Tick turns the player's position into m_Center in map pixels, places each marker from
// its world location, then rotates the children by the controller's yaw. Markers beyond the sight
// radius are moved to the rim and switched to their outside state. An object type must be added
// before AddObj can use its name. Deleted objects leave an empty marker behind, which AddObj takes
// up again.
IMPLEMENT_SCRIPT_CLASS(NCRadarMapCtrl)

namespace
{
// World units to radar-map pixels: the two axes have different scales.
constexpr FLOAT WorldOffsetX = 327680.f;
// With these offsets the world origin lands on map pixel (2460, 1964): 327680 * 123 / 16384 and
// 262144 * 491 / 65536.
constexpr FLOAT WorldOffsetY = 262144.f;
constexpr FLOAT WorldScaleX = 123.f / 16384.f;
constexpr FLOAT WorldScaleY = 491.f / 65536.f;
// The share of the inner radius inside which markers keep their map position.
constexpr FLOAT SightShare = 0.65f;
// Pixels between the window's half width and the inner radius.
constexpr FLOAT RimMargin = 8.f;
constexpr DWORD MarkerStyle = 0x22;
constexpr DWORD TopMarkerStyle = 0x400022;
constexpr BYTE TileAddressClamp = 2;
constexpr INT YawUnitsPerTurn = 65536;
constexpr INT YawQuarterTurn = 16384;

// Row-vector transform of (X, Y) by the rotation of Angle degrees about Axis, around Center.
NCPoint RotateAround(const NCPoint& Point, const NCPoint& Center, FLOAT Angle, FVector Axis)
{
    const DOUBLE Length = std::sqrt(static_cast<DOUBLE>(Axis.X) * Axis.X + static_cast<DOUBLE>(Axis.Y) * Axis.Y +
                                    static_cast<DOUBLE>(Axis.Z) * Axis.Z);
    // A zero axis has no direction to normalise, so the point is returned unturned instead of
    // dividing by zero.
    if (Length == 0.0)
        return Point;
    const DOUBLE X = Axis.X / Length, Y = Axis.Y / Length, Z = Axis.Z / Length;
    const DOUBLE Radians = static_cast<DOUBLE>(Angle) * RadarMapRound::DegreesToRadians;
    const DOUBLE C = std::cos(Radians), S = std::sin(Radians), T = 1.0 - C;
    const DOUBLE Px = Point.X - Center.X, Py = Point.Y - Center.Y;
    // The point is treated as lying at height 0, so the third column of the matrix drops out.
    // About the Z axis this is the plain plane rotation: 90 degrees turns the offset (10, 0) into
    // (0, 10).
    const DOUBLE Rx = Px * (X * X * T + C) + Py * (X * Y * T - Z * S);
    const DOUBLE Ry = Px * (X * Y * T + Z * S) + Py * (Y * Y * T + C);
    return NCPoint{static_cast<FLOAT>(Rx + Center.X), static_cast<FLOAT>(Ry + Center.Y)};
}
}

NCRadarMapCtrl::NCRadarMapCtrl()
{
    Clear();
}

NCRadarMapCtrl::NCRadarMapCtrl(const FString& MapTexture)
{
    // Clear comes first because it also empties the map texture and its tiles.
    Clear();
    SetMapTexture(MapTexture);
}

// Resets the map settings and prepares m_Round, which ConvertToRadarMapEdgePosition relies on.
// Markers and object types are left as they are.
void NCRadarMapCtrl::Clear()
{
    guard(NCRadarMapCtrl::Clear);
    SetMapTexture(FString());
    // Magnification is map pixels per window pixel, so smaller values zoom in: at 0.5 a window 200
    // wide shows 100 map pixels.
    m_fMagnification = 0.5f;
    m_bEnableRotation = 1;
    m_Center = NCPoint{0.f, 0.f};
    m_bMapInvisible = 0;
    m_vAxis = FVector{0.f, 0.f, 1.f};
    m_Round.MakeRoundCoord();
    unguard;
}

void NCRadarMapCtrl::SetMapTexture(const FString& Name)
{
    guard(NCRadarMapCtrl::SetMapTexture);
    m_strMapTexture = Name;
    for (INT Index = 0; Index < TileCount; ++Index)
    {
        // Tile names count from 1. An empty name clears every tile, and PaintWorldMap skips null
        // tiles.
        m_Tiles[Index] = Name.Len() ? LoadTexture(FString::Printf(TEXT("%s%d"), *Name, Index + 1), 1) : nullptr;
        if (m_Tiles[Index])
            m_Tiles[Index]->SetAddressMode(TileAddressClamp, TileAddressClamp);
    }
    unguard;
}

void NCRadarMapCtrl::SetEnableRotation(INT bEnable)
{
    m_bEnableRotation = bEnable;
    if (bEnable)
        m_vAxis = FVector{0.f, 0.f, 1.f};
}

// The list owns the new entry until RemoveObjectTypeData or DestroyObjTypeData deletes it. Names
// are not checked for duplicates; a lookup by name returns the earliest one.
void NCRadarMapCtrl::AddObjectTypeData(const FString& Name, const FString& Normal, const FString& Pushed,
                                       const FString& Highlight, const FString& Outside, INT Width, INT Height, INT Top)
{
    auto* Type = new RadarObjectTypeData;
    Type->Name = Name;
    Type->NormalTexture = Normal;
    Type->PushedTexture = Pushed;
    Type->HighlightTexture = Highlight;
    Type->OutsideTexture = Outside;
    Type->Width = Width;
    Type->Height = Height;
    Type->Top = Top;
    m_ObjectTypes.AddItem(Type);
}

RadarObjectTypeData* NCRadarMapCtrl::GetObjectTypeData(INT Index)
{
    return m_ObjectTypes.IsValidIndex(Index) ? m_ObjectTypes[Index] : nullptr;
}

// Later types move down by one, so indices held from before the call no longer fit.
void NCRadarMapCtrl::RemoveObjectTypeData(INT Index)
{
    if (!m_ObjectTypes.IsValidIndex(Index))
        return;
    delete m_ObjectTypes[Index];
    m_ObjectTypes.Remove(Index);
}

void NCRadarMapCtrl::DestroyObjTypeData()
{
    for (RadarObjectTypeData* Type : m_ObjectTypes)
        delete Type;
    m_ObjectTypes.Empty();
}

INT NCRadarMapCtrl::OnCreate()
{
    guard(NCRadarMapCtrl::OnCreate);
    const INT Result = NCFrameWnd::OnCreate();
    EnableTick();
    return Result;
    unguard;
}

INT NCRadarMapCtrl::OnDestroy()
{
    guard(NCRadarMapCtrl::OnDestroy);
    DestroyObjTypeData();
    // Only the pointers are dropped here; the markers themselves are registered child windows and
    // are not deleted by this line.
    m_Markers.Empty();
    return NCFrameWnd::OnDestroy();
    unguard;
}

INT NCRadarMapCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const INT Result = NCWnd::DispatchWndMsg(Msg, wParam, lParam);
    // The XML message is handled here only if the base class returned 0 for it.
    if (!Result && Msg == WM_NC_XMLLOADED)
        return OnXMLLoad();
    return Result;
}

void NCRadarMapCtrl::CreateScriptHandle()
{
    guard(NCRadarMapCtrl::CreateScriptHandle);
    if (GetWindowName().Len())
        CreateScriptHandleT<URadarMapCtrlHandle>();
    unguard;
}

NCPoint NCRadarMapCtrl::GetRadarMapPos(const FVector& World)
{
    return NCPoint{(World.X + WorldOffsetX) * WorldScaleX, (World.Y + WorldOffsetY) * WorldScaleY};
}

void NCRadarMapCtrl::GetRadarMapWindowRoundRadius(FLOAT& Outer, FLOAT& Inner) const
{
    Outer = m_fWidth * 0.5f;
    Inner = m_fWidth * 0.5f - RimMargin;
}

// Gives the top left corner that centres an object of Width by Height on its map position. In a
// window 200 wide at magnification 0.5, an object 16 wide lying 20 map pixels right of the centre
// gets 20 / 0.5 + 100 - 8 = 132.
UBOOL NCRadarMapCtrl::ConvertToRadarMapWindowPosition(const NCPoint& MapPos, FLOAT Width, FLOAT Height,
                                                      NCPoint& Out) const
{
    const FLOAT M = m_fMagnification;
    if (M == 0.f)
        return 0;
    Out.X = (MapPos.X - Width * M * 0.5f - (m_Center.X - m_fWidth * M * 0.5f)) / M;
    Out.Y = (MapPos.Y - Height * M * 0.5f - (m_Center.Y - m_fHeight * M * 0.5f)) / M;
    return 1;
}

// Compares squared distances, which avoids a square root. A width of 200 gives Outer 100, Inner 92
// and a sight radius of 59.8. Radius and centre come from the width on both axes, so the test fits
// a window as high as it is wide.
UBOOL NCRadarMapCtrl::IsRangeOverObjectOnRadarMapWindow(const NCPoint& Position) const
{
    FLOAT Outer = 0.f, Inner = 0.f;
    GetRadarMapWindowRoundRadius(Outer, Inner);
    const FLOAT Dx = Position.X - Outer;
    const FLOAT Dy = Position.Y - Outer;
    const FLOAT Sight = SightShare * Inner;
    return Dx * Dx + Dy * Dy >= Sight * Sight;
}

UBOOL NCRadarMapCtrl::ConvertToRadarMapEdgePosition(const NCPoint& Position, NCPoint& Rim, FVector& Axis,
                                                    FLOAT& Rotation) const
{
    guard(NCRadarMapCtrl::ConvertToRadarMapEdgePosition);
    // The outputs get their defaults first, so a return of 0 leaves the position unchanged with no
    // rotation.
    Rim = Position;
    Axis = FVector{};
    Rotation = 0.f;
    FLOAT Outer = 0.f, Inner = 0.f;
    GetRadarMapWindowRoundRadius(Outer, Inner);
    const FLOAT Step = Inner / static_cast<FLOAT>(m_nRoundDivisor) * SightShare;
    if (Step == 0.f)
        return 0;
    // Scales the offset from the centre so that m_nRoundDivisor units span the sight radius.
    // Position is last read here, before Rim gets its final value, which lets the caller pass the
    // same variable for both.
    const RadarMapRound::Coord Local((Position.X - Outer) / Step, (Position.Y - Outer) / Step);
    const RadarMapRound::Coord Edge = m_Round.ConvertCoordOnRound(Local);
    if (Edge.X == Local.X)
        return 0;
    Rim = NCPoint{Edge.X * Step + Inner, Edge.Y * Step + Inner};
    Axis = FVector{0.f, 0.f, 1.f};
    Rotation = Edge.Angle + 90.f;
    return 1;
    unguard;
}

// Places the marker as if the radar were not rotated; RotateEachChildWindow turns it afterwards.
// Resetting place and angle each time keeps those turns from adding up, since the rotation starts
// from the marker's current rectangle.
void NCRadarMapCtrl::UpdateRadarObjectControlPosition(NCRadarObjectCtrl* Marker)
{
    guard(NCRadarMapCtrl::UpdateRadarObjectControlPosition);
    NCPoint Position;
    const NCRect Rect = Marker->GetWindowRect();
    // Without a usable magnification the marker stays where it was.
    if (!ConvertToRadarMapWindowPosition(GetRadarMapPos(Marker->GetWorldLoc()), Rect.Width, Rect.Height, Position))
        return;
    FVector Axis;
    FLOAT Rotation = 0.f;
    if (IsRangeOverObjectOnRadarMapWindow(Position))
    {
        ConvertToRadarMapEdgePosition(Position, Position, Axis, Rotation);
        Marker->SetState(NCRadarObjectCtrl::STATE_Outside);
    }
    else
    {
        Marker->SetState(NCRadarObjectCtrl::STATE_Inside);
    }
    Marker->SetAxisVector(Axis);
    Marker->SetDirectionAngle(Rotation);
    Marker->SetRotationAngle(0.f);
    Marker->MoveWindowClient(Position.X, Position.Y);
    unguard;
}

void NCRadarMapCtrl::Tick(FLOAT Delta)
{
    guard(NCRadarMapCtrl::Tick);
    NCFrameWnd::Tick(Delta);
    // The centre must be current before any marker is placed, because all marker positions are
    // relative to it.
    m_Center = GetRadarMapPos(GConsoleWnd ? GConsoleWnd->GetPlayerPawnPosition() : FVector{});
    for (NCRadarObjectCtrl* Marker : m_Markers)
    {
        if (Marker && !Marker->IsEmpty())
            UpdateRadarObjectControlPosition(Marker);
    }
    if (m_bEnableRotation)
    {
        TickRotation();
        RotateWholeChildWindow();
    }
    unguard;
}

void NCRadarMapCtrl::TickRotation()
{
    const AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    const INT Yaw = Controller ? Controller->Rotation.Yaw : 0;
    // Turns yaw units into degrees with reversed sign and a quarter turn added. Yaw 0 gives -90
    // and yaw 16384 gives -180; without a controller the yaw counts as 0. The angle is not
    // wrapped, which sine and cosine do not need.
    m_fRotationAngle =
        static_cast<FLOAT>(Yaw + YawQuarterTurn) * -360.f * (1.f / static_cast<FLOAT>(YawUnitsPerTurn));
}

// Covers every child that is an NCWnd, not just the markers; other nodes and empty handles are
// passed over.
void NCRadarMapCtrl::RotateWholeChildWindow()
{
    for (NCChildNode* Node = GetChildHead(); Node; Node = Node->Next)
    {
        if (auto* Child = dynamic_cast<NCWnd*>(Node->Handle ? Node->Handle->Window : nullptr))
            RotateEachChildWindow(Child);
    }
}

// Moves the child's centre on a circle around the radar's centre and gives the child the same
// angle. All points are absolute, hence MoveWindowAbs, and half the size is taken off to return to
// the top left corner.
void NCRadarMapCtrl::RotateEachChildWindow(NCWnd* Child)
{
    guard(NCRadarMapCtrl::RotateEachChildWindow);
    const NCRect Rect = Child->GetWindowRect();
    const NCPoint ChildCenter{Rect.X + Rect.Width * 0.5f, Rect.Y + Rect.Height * 0.5f};
    const NCPoint OwnCenter{m_fX + m_fWidth * 0.5f, m_fY + m_fHeight * 0.5f};
    const NCPoint Turned = RotateAround(ChildCenter, OwnCenter, m_fRotationAngle, m_vAxis);
    Child->SetRotationAngle(m_fRotationAngle);
    Child->MoveWindowAbs(Turned.X - Rect.Width * 0.5f, Turned.Y - Rect.Height * 0.5f, 0.f);
    unguard;
}

INT NCRadarMapCtrl::FindObjectTypeIndex(const FString& Name) const
{
    for (INT Index = 0; Index < m_ObjectTypes.Num(); ++Index)
    {
        if (m_ObjectTypes[Index] && m_ObjectTypes[Index]->Name == Name)
            return Index;
    }
    return INDEX_NONE;
}

INT NCRadarMapCtrl::FindObjectCtrlIndex(INT ObjectID) const
{
    for (INT Index = 0; Index < m_Markers.Num(); ++Index)
    {
        const NCRadarObjectCtrl* Marker = m_Markers[Index];
        // Empty markers are skipped, so the ID of a deleted object is not found again.
        if (Marker && !Marker->IsEmpty() && Marker->GetObjectID() == ObjectID)
            return Index;
    }
    return INDEX_NONE;
}

INT NCRadarMapCtrl::FindEmptyObjectCtrlIndex() const
{
    for (INT Index = 0; Index < m_Markers.Num(); ++Index)
    {
        if (!m_Markers[Index] || m_Markers[Index]->IsEmpty())
            return Index;
    }
    return INDEX_NONE;
}

// Index is either a null slot to fill or INDEX_NONE to append. Type.Top selects the style the
// window is registered with.
NCRadarObjectCtrl* NCRadarMapCtrl::CreateObjectControl(INT Index, const RadarObjectTypeData& Type)
{
    auto* Marker = new NCRadarObjectCtrl;
    RegisterChildWindow(Marker, Type.Top ? TopMarkerStyle : MarkerStyle);
    if (Index == INDEX_NONE)
        m_Markers.AddItem(Marker);
    else
        m_Markers[Index] = Marker;
    return Marker;
}

// Returns 0 for an unknown type name. ObjectID is not checked for duplicates: a second call with
// the same ID makes a second marker, and DeleteObj and UpdateObj reach the first one in the list.
UBOOL NCRadarMapCtrl::AddObj(INT ObjectID, const FString& TypeName, const FString& Tooltip, INT X, INT Y, INT Z)
{
    guard(NCRadarMapCtrl::AddObj);
    const INT TypeIndex = FindObjectTypeIndex(TypeName);
    if (TypeIndex == INDEX_NONE)
        return 0;
    const RadarObjectTypeData& Type = *m_ObjectTypes[TypeIndex];
    const INT Free = FindEmptyObjectCtrlIndex();
    // A free slot may hold an emptied marker, which is reused with its window, or a null pointer,
    // for which a new marker is created in that slot.
    NCRadarObjectCtrl* Marker = Free != INDEX_NONE ? m_Markers[Free] : nullptr;
    if (!Marker)
        Marker = CreateObjectControl(Free, Type);
    Marker->SetControlID(ObjectID);
    Marker->SetTooltipText(Tooltip);
    Marker->CreateData(ObjectID, 0, static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z), Type);
    // The size has to be set before the next call, which reads the marker's rectangle to centre
    // it.
    Marker->SetWindowSize(static_cast<FLOAT>(Type.Width), static_cast<FLOAT>(Type.Height));
    UpdateRadarObjectControlPosition(Marker);
    // Turns the marker at once, so it does not stand at its unrotated place until the next Tick.
    RotateEachChildWindow(Marker);
    return 1;
    unguard;
}

// Empties the marker but keeps it in the list and registered, so the other positions stay the
// same. An unknown ID does nothing.
void NCRadarMapCtrl::DeleteObj(INT ObjectID)
{
    const INT Index = FindObjectCtrlIndex(ObjectID);
    if (Index != INDEX_NONE)
        m_Markers[Index]->ClearData();
}

// Stores the location only; the marker moves when Tick next runs.
void NCRadarMapCtrl::UpdateObj(INT ObjectID, INT X, INT Y, INT Z)
{
    const INT Index = FindObjectCtrlIndex(ObjectID);
    if (Index != INDEX_NONE)
        m_Markers[Index]->SetWorldLoc(FVector{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z)});
}

// Intersects one tile with the viewed stretch of map, all in map pixels. If TileSize were 512, a
// centre of 1000, a window of 200 and magnification 0.5 would view 950 to 1050: tile 1 gives
// Source 438 and Length 74, tile 2 gives Dest 74 and Length 26.
NCRadarMapCtrl::FTileSpan NCRadarMapCtrl::GetRadarMapSpan(INT Index, FLOAT Center, FLOAT WindowSize) const
{
    FTileSpan Span;
    const FLOAT Viewed = WindowSize * m_fMagnification;
    const FLOAT Start = Center - Viewed * 0.5f;
    const FLOAT TileStart = static_cast<FLOAT>(Index) * TileSize;
    if (TileStart <= Start && Start < TileStart + TileSize)
    {
        Span.Source = Start - TileStart;
        Span.Length = std::min(TileSize - Span.Source, Viewed);
    }
    else if (TileStart - TileSize <= Start && Start < TileStart)
    {
        Span.Length = Viewed + Start - TileStart;
        Span.Dest = Viewed - Span.Length;
    }
    return Span;
}

void NCRadarMapCtrl::PaintWorldMap(NCGDevice* Device)
{
    guard(NCRadarMapCtrl::PaintWorldMap);
    const FLOAT M = m_fMagnification;
    for (INT Column = 0; Column < TileColumns; ++Column)
    {
        for (INT Row = 0; Row < TileRows; ++Row)
        {
            const FTileSpan Across = GetRadarMapSpan(Column, m_Center.X, m_fWidth);
            const FTileSpan Down = GetRadarMapSpan(Row, m_Center.Y, m_fHeight);
            UTexture* Tile = m_Tiles[Row * TileColumns + Column];
            if (Across.Length <= 0.f || Down.Length <= 0.f || !Tile)
                continue;
            // Only the destination is divided by the magnification, since the source stays in map
            // pixels. Lengths of 74 and 26 at 0.5 become 148 and 52, which fill the 200 pixel
            // window without a gap.
            Device->DrawMaskedTexture(Across.Dest / M, Down.Dest / M, Across.Length / M, Down.Length / M,
                                      Across.Source, Down.Source, Across.Length, Down.Length, m_fLayer, Tile, 255);
        }
    }
    unguard;
}

INT NCRadarMapCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCRadarMapCtrl::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    Device->SetClip(Rect);
    Device->SetOrg(m_fX, m_fY);
    // The flag leaves out the tiles only; markers are child windows and do not depend on it.
    if (!m_bMapInvisible)
        PaintWorldMap(Device);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

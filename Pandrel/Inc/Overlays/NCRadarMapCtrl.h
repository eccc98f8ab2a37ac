// NCRadarMapCtrl: the round radar map. It shows the part of a 5 x 4 tiled world map around the
// player and keeps one marker (NCRadarObjectCtrl) per object the scripts put on it. Markers of
// objects beyond the round sight area go onto its rim, turned outward; with rotation on, the map
// and every child turn with the camera.
#pragma once

#include "Controls/NCFrameWnd.h"
#include "Overlays/RadarMapRound.h"

class NCRadarObjectCtrl;
class UTexture;

// One kind of marker of the radar map.
struct RadarObjectTypeData
{
    FString Name;
    FString NormalTexture;
    FString OutsideTexture;
    FString PushedTexture;
    FString HighlightTexture;
    INT Width = 0;
    INT Height = 0;
    // Markers of the type stay above the other children.
    INT Top = 0;
};

class PANDREL_API NCRadarMapCtrl : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCRadarMapCtrl, NCFrameWnd)

public:
    static constexpr INT TileColumns = 5;
    static constexpr INT TileRows = 4;
    static constexpr INT TileCount = TileColumns * TileRows;
    static constexpr FLOAT TileSize = 1024.f;

    NCRadarMapCtrl();
    explicit NCRadarMapCtrl(const FString& MapTexture);

    // Script operations. AddObj answers 0 when no object type has the name.
    UBOOL AddObj(INT ObjectID, const FString& TypeName, const FString& Tooltip, INT X, INT Y, INT Z);
    void DeleteObj(INT ObjectID);
    void UpdateObj(INT ObjectID, INT X, INT Y, INT Z);
    // Any value is stored: at 0 no marker position is computed and no tile drawn; a negative one
    // gives finite positions and draws no tile.
    void SetMagnification(FLOAT Magnification) { m_fMagnification = Magnification; }
    FLOAT GetMagnification() const { return m_fMagnification; }
    void SetEnableRotation(INT bEnable);
    void SetMapInvisible(INT bInvisible) { m_bMapInvisible = bInvisible; }

    // Set-up by the definition. Tile k is "<name><k + 1>"; an empty name clears the map.
    void SetMapTexture(const FString& Name);
    const FString& GetMapTexture() const { return m_strMapTexture; }
    UTexture* GetTile(INT Index) const { return m_Tiles[Index]; }
    void SetLayer(FLOAT Layer) { m_fLayer = Layer; }
    FLOAT GetLayer() const { return m_fLayer; }
    void AddObjectTypeData(const FString& Name, const FString& Normal, const FString& Pushed, const FString& Highlight,
                           const FString& Outside, INT Width, INT Height, INT Top);
    INT GetObjectTypeDataCnt() const { return m_ObjectTypes.Num(); }
    // Null outside 0 .. count - 1.
    RadarObjectTypeData* GetObjectTypeData(INT Index);
    void RemoveObjectTypeData(INT Index);
    void DestroyObjTypeData();
    const TArray<NCRadarObjectCtrl*>& GetMarkers() const { return m_Markers; }

    // The radar-map pixel of a world location, and the player's (refreshed every tick).
    static NCPoint GetRadarMapPos(const FVector& World);
    NCPoint GetCenter() const { return m_Center; }
    // The rim position of a marker's window position; 0 (the position kept) when it needs none.
    UBOOL ConvertToRadarMapEdgePosition(const NCPoint& Position, NCPoint& Rim, FVector& Axis, FLOAT& Rotation) const;

    void Clear() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Tick(FLOAT Delta) override;
    INT OnPaint(NCGDevice* Device) override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void CreateScriptHandle() override;

private:
    // One axis of a tile's part in view: source offset, source length and destination offset.
    struct FTileSpan
    {
        FLOAT Source = 0.f;
        FLOAT Length = 0.f;
        FLOAT Dest = 0.f;
    };
    FTileSpan GetRadarMapSpan(INT Index, FLOAT Center, FLOAT WindowSize) const;
    void PaintWorldMap(NCGDevice* Device);
    UBOOL ConvertToRadarMapWindowPosition(const NCPoint& MapPos, FLOAT Width, FLOAT Height, NCPoint& Out) const;
    UBOOL IsRangeOverObjectOnRadarMapWindow(const NCPoint& Position) const;
    void GetRadarMapWindowRoundRadius(FLOAT& Outer, FLOAT& Inner) const;
    void UpdateRadarObjectControlPosition(NCRadarObjectCtrl* Marker);
    void RotateEachChildWindow(NCWnd* Child);
    void RotateWholeChildWindow();
    void TickRotation();
    INT FindObjectTypeIndex(const FString& Name) const;
    INT FindObjectCtrlIndex(INT ObjectID) const;
    INT FindEmptyObjectCtrlIndex() const;
    NCRadarObjectCtrl* CreateObjectControl(INT Index, const RadarObjectTypeData& Type);

    FString m_strMapTexture;
    UTexture* m_Tiles[TileCount] = {};
    FLOAT m_fMagnification = 0.5f;
    NCPoint m_Center{0.f, 0.f};
    FLOAT m_fLayer = 0.f;
    TArray<RadarObjectTypeData*> m_ObjectTypes;
    TArray<NCRadarObjectCtrl*> m_Markers;
    INT m_bEnableRotation = 1;
    INT m_bMapInvisible = 0;
    INT m_nRoundDivisor = 10;
    RadarMapRound::Round m_Round{10.f};
};

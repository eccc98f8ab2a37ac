// UMinimapCtrlHandle: the script handle of a minimap (NCMinimapWnd). Its natives do nothing
// while the handle's window is not a minimap; GetContinent then answers 0, and
// GetPlayerContinent answers from the game data without the window. Vectors passed where the
// minimap takes whole coordinates are truncated toward zero.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UMinimapCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UMinimapCtrlHandle, UWindowHandle)

    // (string Param): a region marker from its parameter text.
    void execAddRegionInfo(FFrame& Stack, void* const Result);
    // (FMinimapRegionInfo)
    void execAddRegionInfoCtrl(FFrame& Stack, void* const Result);
    // (vector Location)
    void execAddTarget(FFrame& Stack, void* const Result);
    // (vector Location, optional bool bChangeMap = true, optional int bSnap = 0)
    void execAdjustMapView(FFrame& Stack, void* const Result);
    void execDeleteAllCursedWeaponIcon(FFrame& Stack, void* const Result);
    void execDeleteAllTarget(FFrame& Stack, void* const Result);
    // (vector Location)
    void execDeleteTarget(FFrame& Stack, void* const Result);
    // (int Arrow)
    void execDisableDirIcon(FFrame& Stack, void* const Result);
    // (string Texture, string OverlapTexture, out vector Location, bool bRefresh, int OffsetX,
    // int OffsetY, optional string Tooltip)
    void execDrawGridIcon(FFrame& Stack, void* const Result);
    void execEraseAllRegionInfo(FFrame& Stack, void* const Result);
    // (int QuestID)
    void execEraseQuestIcon(FFrame& Stack, void* const Result);
    // (int Index): the first marker of that index, of any type.
    void execEraseRegionInfo(FFrame& Stack, void* const Result);
    // (int RegionType)
    void execEraseRegionInfoByType(FFrame& Stack, void* const Result);
    // (int RegionType, int Index)
    void execEraseRegionInfoCtrl(FFrame& Stack, void* const Result);
    // (vector Location) -> int
    void execGetContinent(FFrame& Stack, void* const Result);
    // () -> int: the continent of the exception location at the player's place, else -1.
    void execGetPlayerContinent(FFrame& Stack, void* const Result);
    // (int X1, int Y1, int X2, int Y2) -> bool
    void execIsOverlapped(FFrame& Stack, void* const Result);
    // (int QuestID, int X, int Y, int Z, string IconType)
    void execRegisterQuestIcon(FFrame& Stack, void* const Result);
    void execRequestReduceBtn(FFrame& Stack, void* const Result);
    // (int Continent)
    void execSetContinent(FFrame& Stack, void* const Result);
    // (int Arrow, vector Destination, string Tooltip)
    void execSetDirIconDest(FFrame& Stack, void* const Result);
    // (bool)
    void execSetDrawTeleportPath(FFrame& Stack, void* const Result);
    // (int)
    void execSetSSQStatus(FFrame& Stack, void* const Result);
    // (bool)
    void execSetShowQuest(FFrame& Stack, void* const Result);
    // (int RegionType, bool bShow)
    void execSetShowRegionInfoByType(FFrame& Stack, void* const Result);
    // (int Index, string Param)
    void execUpdateRegionInfo(FFrame& Stack, void* const Result);
    // (FMinimapRegionInfo)
    void execUpdateRegionInfoCtrl(FFrame& Stack, void* const Result);
};

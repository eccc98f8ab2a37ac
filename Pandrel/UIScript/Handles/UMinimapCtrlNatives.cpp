// The minimap's natives: its script handle's and the window API's (UUIAPI_MINIMAPCTRL, which
// names the window first). Natives of the same name share their steps.
#include "Handles/UMinimapCtrlHandle.h"
#include "Handles/UUIAPI_WINDOW.h"

#include "Binding/ScriptStructsContent.h"
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Overlays/NCMinimapWnd.h"
#include "WindowNatives.h"

using namespace WindowNatives;

// Lets UI script drive the minimap: targets, region info, quest and direction icons, the map view
// and continent lookups. The handle class and the API class differ in how they find the window;
// HandleMinimap and NamedMinimap wrap that in a callable that yields an NCMinimapWnd or null, and
// the RunOnMinimap helpers take it from there. They finish the script's parameters, call the
// lookup, and run the action when a minimap was found. Natives with several parameters read them
// first and leave the finishing to RunOnMinimap, so it must happen once per call.
IMPLEMENT_SCRIPT_CLASS(UMinimapCtrlHandle)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, AddRegionInfo)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, AddRegionInfoCtrl)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, AddTarget)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, AdjustMapView)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, DeleteAllCursedWeaponIcon)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, DeleteAllTarget)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, DeleteTarget)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, DisableDirIcon)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, DrawGridIcon)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, EraseAllRegionInfo)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, EraseQuestIcon)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, EraseRegionInfo)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, EraseRegionInfoByType)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, EraseRegionInfoCtrl)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, GetContinent)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, GetPlayerContinent)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, IsOverlapped)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, RegisterQuestIcon)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, RequestReduceBtn)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, SetContinent)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, SetDirIconDest)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, SetDrawTeleportPath)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, SetSSQStatus)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, SetShowQuest)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, SetShowRegionInfoByType)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, UpdateRegionInfo)
IMPLEMENT_SCRIPT_NATIVE(UMinimapCtrlHandle, UpdateRegionInfoCtrl)

IMPLEMENT_SCRIPT_CLASS(UUIAPI_MINIMAPCTRL)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, AddTarget)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, AdjustMapView)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, DeleteAllCursedWeaponIcon)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, DeleteAllTarget)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, DeleteTarget)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, DrawGridIcon)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, IsOverlapped)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, RequestReduceBtn)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, ResetMinimapData)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, SetDailyQuest)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, SetSSQStatus)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, SetShowQuest)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MINIMAPCTRL, ShowCertainLayer)

namespace
{
// The handle's minimap, resolved once the parameters are read.
auto HandleMinimap(UMinimapCtrlHandle* Handle)
{
    // Captures the handle's raw pointer, so the callable is meant for use within the native that
    // made it. The cast gives null when the window isn't a minimap, which the helpers test for.
    return [Handle]() { return Cast<NCMinimapWnd>(Handle->ResolveTargetWnd()); };
}

// The minimap the API native names.
auto NamedMinimap(const FNamedWindow& Find)
{
    // Find is captured by reference to avoid a second read of the frame, so the FNamedWindow has
    // to outlive the callable. The natives keep it as a local for that reason.
    return [&Find]() { return Cast<NCMinimapWnd>(Find()); };
}

// A native without further parameters.
template <typename TFind, typename TAction>
void RunOnMinimap(FFrame& Stack, const TFind& Find, TAction Action)
{
    // Finishing comes before the lookup, so the frame is complete whether or not a minimap turns
    // up. Callers that read parameters themselves rely on this call and must not finish them as
    // well.
    FinishParams(Stack);
    if (NCMinimapWnd* Minimap = Find())
        Action(Minimap);
}

// A native with one parameter of type T.
template <typename T, typename TFind, typename TAction>
void RunOnMinimapWith(FFrame& Stack, const TFind& Find, TAction Action)
{
    // T decides how the parameter is read, so it has to match the type the script declares, for
    // example UBOOL for a flag and INT for a number.
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    if (NCMinimapWnd* Minimap = Find())
        Action(Minimap, Value);
}

// A native with a location whose coordinates the minimap takes whole.
template <typename TFind, typename TAction>
void RunOnMinimapAt(FFrame& Stack, const TFind& Find, TAction Action)
{
    // Adds only the conversion; reading, finishing and lookup stay in RunOnMinimapWith. Capturing
    // Action by reference is fine because the lambda runs before this call returns.
    RunOnMinimapWith<FVector>(Stack, Find, [&](NCMinimapWnd* Minimap, const FVector& Location) {
        Action(Minimap, NCMinimapWnd::ToWhole(Location.X), NCMinimapWnd::ToWhole(Location.Y), NCMinimapWnd::ToWhole(Location.Z));
    });
}

template <typename TFind>
void AdjustMapView(FFrame& Stack, const TFind& Find)
{
    const FVector Location = ReadParam<FVector>(Stack);
    // Optional, and on when the script leaves it out; bSnap below is optional too and defaults to
    // 0.
    const UBOOL bChangeMap = ReadParam<UBOOL>(Stack, 1);
    const INT bSnap = ReadParam<INT>(Stack, 0);
    FinishParams(Stack);
    // The minimap's fourth argument has the opposite sense of the script's flag, hence the
    // negation: the default of 1 is passed as false, and a script value of 0 as true.
    if (NCMinimapWnd* Minimap = Find())
        Minimap->AdjustMapView(NCMinimapWnd::ToWhole(Location.X), NCMinimapWnd::ToWhole(Location.Y), NCMinimapWnd::ToWhole(Location.Z), !bChangeMap, bSnap);
}

template <typename TFind>
void DrawGridIcon(FFrame& Stack, const TFind& Find)
{
    const FString Texture = ReadParam<FString>(Stack);
    const FString OverlapTexture = ReadParam<FString>(Stack);
    // Wraps the script's own vector, so it has to be built exactly here, between the two texture
    // names and the refresh flag, to keep the frame in step.
    TOutParam<FVector> Location(Stack);
    const UBOOL bRefresh = ReadParam<UBOOL>(Stack);
    const INT OffsetX = ReadParam<INT>(Stack);
    const INT OffsetY = ReadParam<INT>(Stack);
    // The only optional parameter of this native, so it comes last; a script that omits it gets an
    // empty tooltip.
    const FString Tooltip = ReadParam<FString>(Stack, FString());
    FinishParams(Stack);
    if (NCMinimapWnd* Minimap = Find())
        Minimap->DrawGridIcon(Texture, OverlapTexture, *Location, bRefresh, OffsetX, OffsetY, Tooltip);
}

template <typename TFind>
void IsOverlapped(FFrame& Stack, const TFind& Find, void* const Result)
{
    // The values are read in a loop because reading them as four arguments of one call would leave
    // their order open in C++. Values[0] is the script's first integer and Values[3] its last.
    INT Values[4];
    for (INT& Value : Values)
        Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCMinimapWnd* Minimap = Find())
        ReturnBool(Result, Minimap->IsOverlapped(Values[0], Values[1], Values[2], Values[3]));
}
}

void UMinimapCtrlHandle::execAddRegionInfo(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execAddRegionInfo);
    // The string goes to the minimap whole; any splitting into fields is left to AddRegionInfo.
    RunOnMinimapWith<FString>(Stack, HandleMinimap(this),
                              [](NCMinimapWnd* Minimap, const FString& Param) { Minimap->AddRegionInfo(Param); });
    unguard;
}

void UMinimapCtrlHandle::execAddRegionInfoCtrl(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execAddRegionInfoCtrl);
    // Picks the AddRegionInfo overload that takes the struct, by the type of Info, where
    // execAddRegionInfo picks the one for a string.
    RunOnMinimapWith<FMinimapRegionInfo>(
        Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, const FMinimapRegionInfo& Info) { Minimap->AddRegionInfo(Info); });
    unguard;
}

void UMinimapCtrlHandle::execAddTarget(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execAddTarget);
    // The minimap receives whole coordinates. execDeleteTarget converts in the same way, so a
    // script can pass the same vector to both and they arrive as the same three integers.
    RunOnMinimapAt(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, INT X, INT Y, INT Z) { Minimap->AddTargetLoc(X, Y, Z); });
    unguard;
}

void UMinimapCtrlHandle::execAdjustMapView(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execAdjustMapView);
    // The unqualified name means the template above and not a method of the minimap; its second
    // argument is the handle's lookup.
    AdjustMapView(Stack, HandleMinimap(this));
    unguard;
}

void UMinimapCtrlHandle::execDeleteAllCursedWeaponIcon(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execDeleteAllCursedWeaponIcon);
    RunOnMinimap(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap) { Minimap->DeleteAllCursedWeaponIcon(); });
    unguard;
}

void UMinimapCtrlHandle::execDeleteAllTarget(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execDeleteAllTarget);
    // Calls the control's general Clear, so whatever Clear is changed to do also happens when a
    // script deletes the targets.
    RunOnMinimap(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap) { Minimap->Clear(); });
    unguard;
}

void UMinimapCtrlHandle::execDeleteTarget(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execDeleteTarget);
    // Takes a location rather than an index or an ID, so a target is identified by its converted
    // coordinates.
    RunOnMinimapAt(Stack, HandleMinimap(this),
                   [](NCMinimapWnd* Minimap, INT X, INT Y, INT Z) { Minimap->DeleteTargetLoc(X, Y, Z); });
    unguard;
}

void UMinimapCtrlHandle::execDisableDirIcon(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execDisableDirIcon);
    // Arrow is the same kind of number that execSetDirIconDest reads first, and it is passed on
    // unchanged.
    RunOnMinimapWith<INT>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, INT Arrow) { Minimap->DisableDirIcon(Arrow); });
    unguard;
}

void UMinimapCtrlHandle::execDrawGridIcon(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execDrawGridIcon);
    DrawGridIcon(Stack, HandleMinimap(this));
    unguard;
}

void UMinimapCtrlHandle::execEraseAllRegionInfo(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execEraseAllRegionInfo);
    RunOnMinimap(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap) { Minimap->EraseAllRegionInfo(); });
    unguard;
}

void UMinimapCtrlHandle::execEraseQuestIcon(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execEraseQuestIcon);
    // The ID matches the first parameter of execRegisterQuestIcon; the location and type name
    // given there aren't needed to erase.
    RunOnMinimapWith<INT>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, INT QuestID) { Minimap->EraseQuestIcon(QuestID); });
    unguard;
}

void UMinimapCtrlHandle::execEraseRegionInfo(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execEraseRegionInfo);
    // Uses the overload with a single index. execEraseRegionInfoCtrl uses the one with a region
    // type in front, so the number of arguments decides which one runs.
    RunOnMinimapWith<INT>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, INT Index) { Minimap->EraseRegionInfo(Index); });
    unguard;
}

void UMinimapCtrlHandle::execEraseRegionInfoByType(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execEraseRegionInfoByType);
    RunOnMinimapWith<INT>(Stack, HandleMinimap(this),
                          [](NCMinimapWnd* Minimap, INT RegionType) { Minimap->EraseRegionInfoByType(RegionType); });
    unguard;
}

void UMinimapCtrlHandle::execEraseRegionInfoCtrl(FFrame& Stack, void* const)
{
    // Type first, then index: both are INT, so a swap of these two lines would compile and
    // silently erase by the wrong pair.
    const INT RegionType = ReadParam<INT>(Stack);
    const INT Index = ReadParam<INT>(Stack);
    guard(UMinimapCtrlHandle::execEraseRegionInfoCtrl);
    // No FinishParams stands above because RunOnMinimap makes that call. The lambda may hold the
    // two locals by reference, since it runs before this method returns.
    RunOnMinimap(Stack, HandleMinimap(this), [&](NCMinimapWnd* Minimap) { Minimap->EraseRegionInfo(RegionType, Index); });
    unguard;
}

void UMinimapCtrlHandle::execGetContinent(FFrame& Stack, void* const Result)
{
    const FVector Location = ReadParam<FVector>(Stack);
    FinishParams(Stack);
    guard(UMinimapCtrlHandle::execGetContinent);
    NCMinimapWnd* Minimap = ResolveTarget<NCMinimapWnd>();
    // Without a minimap the script gets 0, whereas execGetPlayerContinent answers -1 when it finds
    // nothing, so script can't test the two results in the same way.
    ReturnValue<INT>(Result, Minimap ? Minimap->GetContinent(NCMinimapWnd::ToWhole(Location.X), NCMinimapWnd::ToWhole(Location.Y),
                                                             NCMinimapWnd::ToWhole(Location.Z))
                                     : 0);
    unguard;
}

void UMinimapCtrlHandle::execGetPlayerContinent(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UMinimapCtrlHandle::execGetPlayerContinent);
    ResolveTargetWnd();
    // The player's position comes from the console window and not from the minimap, so the answer
    // doesn't depend on what the minimap is displaying.
    const FVector Player = GConsoleWnd ? GConsoleWnd->GetPlayerPawnPosition() : FVector{};
    // Filled in by the lookup below, which takes it as an argument and returns its own index
    // separately.
    INT Continent = -1;
    // Without game data the lookup is skipped and counts as no match.
    const INT Exception = GQvGameData ? GQvGameData->GetZoneMapTable().GetExceptLocID(
                                            NCMinimapWnd::ToWhole(Player.X), NCMinimapWnd::ToWhole(Player.Y), NCMinimapWnd::ToWhole(Player.Z), Continent, 1)
                                      : INDEX_NONE;
    // The returned index serves only as the sign of a match. If it is 3 and Continent was set to
    // 1, the script gets 1; if it is INDEX_NONE, the script gets -1 whatever Continent holds.
    ReturnValue<INT>(Result, Exception == INDEX_NONE ? -1 : Continent);
    unguard;
}

void UMinimapCtrlHandle::execIsOverlapped(FFrame& Stack, void* const Result)
{
    guard(UMinimapCtrlHandle::execIsOverlapped);
    IsOverlapped(Stack, HandleMinimap(this), Result);
    unguard;
}

void UMinimapCtrlHandle::execRegisterQuestIcon(FFrame& Stack, void* const)
{
    // The location arrives as three separate integers here, not as the FVector that execAddTarget
    // reads, so there are five parameters to take in this order.
    const INT QuestID = ReadParam<INT>(Stack);
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const INT Z = ReadParam<INT>(Stack);
    const FString TypeName = ReadParam<FString>(Stack);
    guard(UMinimapCtrlHandle::execRegisterQuestIcon);
    RunOnMinimap(Stack, HandleMinimap(this), [&](NCMinimapWnd* Minimap) {
        // The casts are required: turning an INT variable into a FLOAT inside braces is a
        // narrowing conversion, which C++ rejects.
        Minimap->RegisterQuestIcon(QuestID, FVector{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z)},
                                   TypeName);
    });
    unguard;
}

void UMinimapCtrlHandle::execRequestReduceBtn(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execRequestReduceBtn);
    // Goes through the minimap's own button handler, so a script request follows the same method
    // as ReduceBtnClick.
    RunOnMinimap(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap) { Minimap->ReduceBtnClick(); });
    unguard;
}

void UMinimapCtrlHandle::execSetContinent(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execSetContinent);
    // The number is forwarded as given. Nothing here compares it with what execGetContinent
    // returns.
    RunOnMinimapWith<INT>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, INT Continent) { Minimap->SetContinent(Continent); });
    unguard;
}

void UMinimapCtrlHandle::execSetDirIconDest(FFrame& Stack, void* const)
{
    const INT Arrow = ReadParam<INT>(Stack);
    // Kept as a vector all the way to SetDirIconDest, without the conversion to whole numbers that
    // the target natives make.
    const FVector Destination = ReadParam<FVector>(Stack);
    const FString Tooltip = ReadParam<FString>(Stack);
    guard(UMinimapCtrlHandle::execSetDirIconDest);
    // RunOnMinimap is used, not RunOnMinimapWith, because the three parameters have been read
    // already and just the finishing remains.
    RunOnMinimap(Stack, HandleMinimap(this),
                 [&](NCMinimapWnd* Minimap) { Minimap->SetDirIconDest(Arrow, Destination, Tooltip); });
    unguard;
}

void UMinimapCtrlHandle::execSetDrawTeleportPath(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execSetDrawTeleportPath);
    RunOnMinimapWith<UBOOL>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, UBOOL bDraw) { Minimap->SetDrawTeleportPath(bDraw); });
    unguard;
}

void UMinimapCtrlHandle::execSetSSQStatus(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execSetSSQStatus);
    RunOnMinimapWith<INT>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, INT Status) { Minimap->SetSSQStatus(Status); });
    unguard;
}

void UMinimapCtrlHandle::execSetShowQuest(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execSetShowQuest);
    // The script's name for this is SetShowQuest, but the switch on the control is SetQuestOn; the
    // API native ends in the same call.
    RunOnMinimapWith<UBOOL>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, UBOOL bOn) { Minimap->SetQuestOn(bOn); });
    unguard;
}

void UMinimapCtrlHandle::execSetShowRegionInfoByType(FFrame& Stack, void* const)
{
    // Type and flag have to be read in this order, before RunOnMinimap finishes the parameters.
    const INT RegionType = ReadParam<INT>(Stack);
    const UBOOL bShow = ReadParam<UBOOL>(Stack);
    guard(UMinimapCtrlHandle::execSetShowRegionInfoByType);
    RunOnMinimap(Stack, HandleMinimap(this),
                 [&](NCMinimapWnd* Minimap) { Minimap->SetShowRegionInfoByType(RegionType, bShow); });
    unguard;
}

void UMinimapCtrlHandle::execUpdateRegionInfo(FFrame& Stack, void* const)
{
    const INT Index = ReadParam<INT>(Stack);
    const FString Param = ReadParam<FString>(Stack);
    guard(UMinimapCtrlHandle::execUpdateRegionInfo);
    // The index tells which entry to change and the string carries the new contents, unlike the
    // struct overload used by execUpdateRegionInfoCtrl.
    RunOnMinimap(Stack, HandleMinimap(this), [&](NCMinimapWnd* Minimap) { Minimap->UpdateRegionInfo(Index, Param); });
    unguard;
}

void UMinimapCtrlHandle::execUpdateRegionInfoCtrl(FFrame& Stack, void* const)
{
    guard(UMinimapCtrlHandle::execUpdateRegionInfoCtrl);
    // There is no separate index parameter, so whatever selects the entry has to be inside Info.
    RunOnMinimapWith<FMinimapRegionInfo>(Stack, HandleMinimap(this), [](NCMinimapWnd* Minimap, const FMinimapRegionInfo& Info) {
        Minimap->UpdateRegionInfo(Info);
    });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execAddTarget(FFrame& Stack, void* const)
{
    // Taken off the frame before RunOnMinimapAt reads the location, since the window is the
    // script's first parameter. It is a local because NamedMinimap keeps a reference to it.
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execAddTarget);
    RunOnMinimapAt(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap, INT X, INT Y, INT Z) { Minimap->AddTargetLoc(X, Y, Z); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execAdjustMapView(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execAdjustMapView);
    // The optional flags keep the defaults set in the template, so a script gets the same
    // behaviour here as through a handle.
    AdjustMapView(Stack, NamedMinimap(Find));
    unguard;
}

void UUIAPI_MINIMAPCTRL::execDeleteAllCursedWeaponIcon(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execDeleteAllCursedWeaponIcon);
    RunOnMinimap(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap) { Minimap->DeleteAllCursedWeaponIcon(); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execDeleteAllTarget(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execDeleteAllTarget);
    // The same Clear as in the handle's native; the two have separate lambdas, so a change to one
    // has to be made in the other as well.
    RunOnMinimap(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap) { Minimap->Clear(); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execDeleteTarget(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execDeleteTarget);
    // Converts the location exactly as execAddTarget of this class does, which lets script remove
    // a target with the vector it was added with.
    RunOnMinimapAt(Stack, NamedMinimap(Find),
                   [](NCMinimapWnd* Minimap, INT X, INT Y, INT Z) { Minimap->DeleteTargetLoc(X, Y, Z); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execDrawGridIcon(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execDrawGridIcon);
    // With the window in front, the script passes up to eight parameters; the template reads the
    // remaining seven, the tooltip being optional.
    DrawGridIcon(Stack, NamedMinimap(Find));
    unguard;
}

void UUIAPI_MINIMAPCTRL::execIsOverlapped(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execIsOverlapped);
    // Five parameters in all: the window has been read above, and the template's loop takes the
    // four integers that follow it.
    IsOverlapped(Stack, NamedMinimap(Find), Result);
    unguard;
}

void UUIAPI_MINIMAPCTRL::execRequestReduceBtn(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execRequestReduceBtn);
    RunOnMinimap(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap) { Minimap->ReduceBtnClick(); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execResetMinimapData(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execResetMinimapData);
    // This operation exists on the API class alone and not on the handle class, so a script has to
    // name the window to reach it.
    RunOnMinimap(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap) { Minimap->InitializeMapData(); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execSetDailyQuest(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    // Flag and reward ID follow the window on the frame. They are read here because
    // RunOnMinimapWith handles just one parameter.
    const UBOOL bShow = ReadParam<UBOOL>(Stack);
    const INT RewardID = ReadParam<INT>(Stack);
    guard(UUIAPI_MINIMAPCTRL::execSetDailyQuest);
    // The ID is passed on even when the flag is 0, so the script supplies both in either case.
    RunOnMinimap(Stack, NamedMinimap(Find), [&](NCMinimapWnd* Minimap) { Minimap->SetDailyQuest(bShow, RewardID); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execSetSSQStatus(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execSetSSQStatus);
    // Find is a local of this method, so it is still alive when the helper calls the lookup that
    // refers to it.
    RunOnMinimapWith<INT>(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap, INT Status) { Minimap->SetSSQStatus(Status); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execSetShowQuest(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execSetShowQuest);
    RunOnMinimapWith<UBOOL>(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap, UBOOL bOn) { Minimap->SetQuestOn(bOn); });
    unguard;
}

void UUIAPI_MINIMAPCTRL::execShowCertainLayer(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MINIMAPCTRL::execShowCertainLayer);
    // The layer number goes to the minimap unchanged, and the call is skipped when the named
    // window isn't a minimap.
    RunOnMinimapWith<INT>(Stack, NamedMinimap(Find), [](NCMinimapWnd* Minimap, INT Layer) { Minimap->ShowCertainLayer(Layer); });
    unguard;
}

// The mouse cursor over the 3D world, chosen once per frame by what lies under the pointer, the
// character context menu, and the world queries they ask of the engine.
#include "CanvasUtil.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "SceneNode.h"
#include "Flash/GFxUIManager.h"
#include "ItemData.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/ConsoleInfoCache.h"

#include <cmath>

namespace
{
// Cursor indexes of the root window manager's cursor table.
enum EContextCursor : INT
{
    CURSOR_Normal = 0,
    CURSOR_Attack = 1,
    CURSOR_Talk = 2,
    CURSOR_PickUp = 3,
    CURSOR_AreaAim = 7,
};

constexpr INT AreaSkillActions[] = {6, 11};
constexpr DWORD HostileFlags = 0x4000 | 0x8000;
constexpr INT FirstDisguise = 1;
constexpr INT LastDisguise = 19;
// The collision cylinder is picked by its outline cut into this many sides.
constexpr INT CylinderSides = 12;
constexpr FLOAT AimedRegionRangeShare = 0.8f;
constexpr FLOAT AimedRegionFadedAlpha = 0.2f;

UBOOL IsDisguised(const User* Record)
{
    return Record && Record->DisguiseType >= FirstDisguise && Record->DisguiseType <= LastDisguise;
}

UBOOL IsAimingAreaSkill(const APawn* Pawn)
{
    for (INT Action : AreaSkillActions)
    {
        if (Pawn->PrimeActionIs(Action))
            return 1;
    }
    return 0;
}

// The ground region of the skill being aimed fades while it lies beyond eight tenths of its cast
// range from the pawn, and follows the aim point.
void FollowAimedRegion(UGameEngine& Engine, const APawn& Pawn)
{
    UGameEngine::FProjectedRegion* Region = Engine.GetProjectedRegionEffect();
    if (!Region)
        return;
    const INT Range = static_cast<INT>(static_cast<FLOAT>(Region->CastRange) * AimedRegionRangeShare);
    const FLOAT DX = Pawn.Location.X - Region->Location.X;
    const FLOAT DY = Pawn.Location.Y - Region->Location.Y;
    const UBOOL bBeyond = Range >= 1 && std::sqrt(DX * DX + DY * DY) > static_cast<FLOAT>(Range);
    Region->Alpha = bBeyond ? AimedRegionFadedAlpha : 1.f;
    Region->Location = Engine.AimLocation;
}

// The name of a dropped item the engine knows and shows, over the middle of the item.
void ShowDroppedItemName(const APawn& Item)
{
    if (!Item.DroppedItem || !Item.bHasMesh)
        return;
    const FVector& At = Item.Location;
    NCGDevice::Draw3DCoordItemName(FVector{At.X, At.Y, At.Z + Item.CollisionHeight * 0.5f}, *Item.DroppedItem);
}

FScreenQuad ProjectCollision(const FSceneNode& Camera, const UCanvas& Canvas, const APawn& Actor)
{
    return FCanvasUtil::CylinderToQuad(Camera, Canvas, Actor.Location, Actor.CollisionRadius, Actor.CollisionHeight,
                                       CylinderSides);
}
}

void NConsoleWnd::UpdateContextCursor()
{
    guard(NConsoleWnd::UpdateContextCursor);
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    if (!Viewport)
        return;
    const FLOAT X = Viewport->MouseX;
    const FLOAT Y = Viewport->MouseY;
    if (X < 0.f || Y < 0.f || X > Viewport->GetCanvas()->GetWidth() || Y > Viewport->GetCanvas()->GetHeight())
        return;

    INT Cursor = CURSOR_Normal;
    APawn* Self = GetPlayerSelfPawn();
    APawn* Actor = GetTargetedActor(0);
    if (m_pVirtualWndMain && m_pVirtualWndMain->IsCursorOnWindow(nullptr))
        Cursor = CURSOR_Normal;
    else if (Self && IsAimingAreaSkill(Self))
    {
        Cursor = CURSOR_AreaAim;
        FollowAimedRegion(*m_pEngine, *Self);
    }
    else if (Actor && !Actor->bItemLike)
    {
        User* Target = GetUserDataInfo(Actor->ObjectID);
        if (Target && !GQvUseColorCursor)
            return;
        Cursor = Target ? ChooseUserCursor(Actor, Target) : CURSOR_Normal;
    }
    else if (const APawn* Item = GetTargetItem())
    {
        ShowDroppedItemName(*Item);
        Cursor = CURSOR_PickUp;
    }
    else
        Cursor = IsPKMode() ? CURSOR_Attack : CURSOR_Normal;
    if (GQvUseColorCursor)
        SetQvCursor(Cursor, nullptr, nullptr);
    unguard;
}

void NConsoleWnd::OnContextMenu(UViewport* Viewport)
{
    guard(NConsoleWnd::OnContextMenu);
    const AQuorvanePlayerController* Controller = Viewport ? Viewport->Actor : nullptr;
    APawn* Picked = Controller ? Controller->PickedActor : nullptr;
    UNetworkHandler* Network = m_pEngine ? m_pEngine->GetNetworkHandler() : nullptr;
    if (!Picked || !Network)
        return;
    const User* Chosen = ChooseContextMenuUser(Viewport, Picked);
    if (!Chosen || !Chosen->CharacterRecord || Chosen->CharacterRecord->ServerFlag == 0)
        return;
    NCParam Param;
    Param.AddParam(TEXT("ID"), Network->GetUserCharacterID(Chosen->ID));
    Param.AddParam(TEXT("Name"), Chosen->Name);
    Param.AddParam(TEXT("X"), Viewport->MouseX);
    Param.AddParam(TEXT("Y"), Viewport->MouseY);
    GFxUIManager::GetObj()->ExecuteUIEvent(CharacterContextMenuEvent, Param.GetText());
    unguard;
}

// The picked actor's user when the pointer lies on its outline and it stands nearer than the
// current target (or there is none); else the target's user.
User* NConsoleWnd::ChooseContextMenuUser(UViewport* Viewport, APawn* Picked)
{
    const AQuorvanePlayerController* Controller = Viewport->Actor;
    const FCameraSceneNode Camera(Viewport, Controller->Location, Controller->Rotation, Controller->FovAngle);
    const UCanvas& Canvas = *Viewport->GetCanvas();
    const FScreenQuad PickedQuad = ProjectCollision(Camera, Canvas, *Picked);
    APawn* Target = GetTargetedActor(0);
    if (PickedQuad.Contains(Viewport->MouseX, Viewport->MouseY) &&
        (!Target || PickedQuad.Depth > ProjectCollision(Camera, Canvas, *Target).Depth))
        return GetUserDataInfo(Picked->ObjectID);
    return Target ? GetUserDataInfo(Target->ObjectID) : nullptr;
}

// A character under the pointer: disguised players and hostile or attackable targets show the
// attack cursor, talkable targets and open private shops the talk cursor.
INT NConsoleWnd::ChooseUserCursor(APawn* Actor, User* Target)
{
    if (IsDisguised(GetPlayerInfo()) && !IsPlayersServant(Target))
        return CURSOR_Attack;
    if (IsDisguised(Target))
        return CURSOR_Attack;
    if (Target != GetSelectedUser())
        return IsPKMode() ? CURSOR_Attack : CURSOR_Normal;
    if ((Target->StateFlags & HostileFlags) == HostileFlags || IsPKMode() || Actor->bFirstCursorTest)
        return CURSOR_Attack;
    if (Actor->bSecondCursorTest || Target->IsPrivateShopOpenState())
        return CURSOR_Talk;
    return CURSOR_Normal;
}

// The player's pet or one of its summoned creatures, as the console's records know them.
UBOOL NConsoleWnd::IsPlayersServant(const User* Target) const
{
    if (!m_pInfoCache || Target->ID <= 0)
        return 0;
    return Target->ID == ConsoleInfoCache::GetServerID(m_pInfoCache->Pet) || m_pInfoCache->FindSummon(Target->ID);
}

// The pawn the player's controller (the first viewport's actor) drives.
APawn* NConsoleWnd::GetPlayerSelfPawn()
{
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    return Viewport && Viewport->Actor ? Viewport->Actor->Pawn : nullptr;
}

// The actor under the pointer: a vehicle for a part of one; with bOnlyPlayers, a pawn only when
// its record is a player's.
APawn* NConsoleWnd::GetTargetedActor(INT bOnlyPlayers)
{
    APawn* Actor = m_pEngine ? m_pEngine->GetWorldView()->PointedActor : nullptr;
    if (!Actor || Actor->bPickupClass)
        return nullptr;
    if (Actor->bVehiclePartClass)
        return Actor->PartOwner && Actor->PartOwner->bVehicleClass ? Actor->PartOwner : Actor;
    if (!bOnlyPlayers)
        return Actor;
    const User* Record = GetUserDataInfo(Actor->ObjectID);
    return Record && !Record->bNPC ? Actor : nullptr;
}

// The actor under the pointer when it is an item lying on the ground.
APawn* NConsoleWnd::GetTargetItem()
{
    APawn* Actor = m_pEngine ? m_pEngine->GetWorldView()->PointedActor : nullptr;
    return Actor && Actor->bPickupClass ? Actor : nullptr;
}

User* NConsoleWnd::GetUserDataInfo(INT ObjectID)
{
    return m_pEngine ? m_pEngine->GetWorldView()->FindUser(ObjectID) : nullptr;
}

// The record of the player's pawn, or of its driver while the player's pawn is a vehicle.
User* NConsoleWnd::GetPlayerInfo()
{
    const APawn* Pawn = GetPlayerSelfPawn();
    if (!Pawn)
        return nullptr;
    if (Pawn->bVehicleClass && Pawn->Driver)
        Pawn = Pawn->Driver;
    return GetUserDataInfo(Pawn->ObjectID);
}

INT NConsoleWnd::GetBuilderAuthority()
{
    const User* Player = GetPlayerInfo();
    return Player ? Player->BuilderLevel : 0;
}

// The record of the actor the player's controller has selected, as the other selection accessors
// read it.
User* NConsoleWnd::GetSelectedUser()
{
    const APawn* Pawn = GetPlayerSelfPawn();
    const AController* Controller = Pawn ? Pawn->Controller : nullptr;
    return Controller && Controller->Target ? GetUserDataInfo(Controller->Target->ObjectID) : nullptr;
}

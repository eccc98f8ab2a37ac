// NCCharacterViewportWnd: the pawns a character viewport shows. The player's pawn is rebuilt from
// a copy of the player's appearance whenever the console passes a new one; an NPC's from the game
// data's NPC table. Both are spawned with a controller into the current level at a fixed place
// far from the play area; NPCs get effects and appear and disappear transitions.
#include "ItemWindows/NCCharacterViewportWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "MeshContainer.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>

namespace
{
constexpr const TCHAR* PlayerControllerClass = TEXT("Engine.PlayerController");
constexpr FVector PlayerSpawnPlace{-86055.f, 240921.f, -3720.f};
constexpr FVector NpcControllerPlace{0.f, 0.f, 0.f};
constexpr FVector NpcSpawnPlace{-86055.f, 240921.f, -3820.f};
constexpr FVector PreviewUp{0.f, 0.f, 1.f};
// The mesh type of a transformed character, whose look comes from the transformation's data.
constexpr INT TransformedMeshType = 18;
// The transformation kind that is shown in its base form.
constexpr INT BaseFormTransformKind = 2;
constexpr INT MeshTypeEvent = 3810;
// The mode numbers of the pawn's mode operation for a player's and an NPC's preview.
constexpr INT PlayerPreviewMode = 1;
constexpr INT NpcPreviewMode = 4;
// The equipment slots of the weapon (first and second choice), of a further item class, and the
// two weapon entries a hidden weapon clears.
constexpr INT WeaponSlot = 39;
constexpr INT SecondWeaponSlot = 7;
constexpr INT ExtraItemSlot = 33;
constexpr INT HiddenEquipment[] = {39, 40};
constexpr INT HiddenExtraSlots[] = {1, 2};
// The garbage collection a change of NPC package asks for.
constexpr DWORD NpcPackageGarbageFlags = 0x4000000;
// The preview marks set on a player's pawn after its wait animation.
constexpr DWORD PlayerPreviewMarks = 0x10 | 0x100000;
constexpr FLOAT EffectRefreshDelta = 0.000001f;

ULevel* CurrentLevel()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetLevel() : nullptr;
}

// The package of a class name: what comes before its first dot.
FString PackageOf(const FString& ClassName)
{
    const INT Dot = ClassName.InStr(TEXT("."));
    return Dot >= 0 ? ClassName.Left(Dot) : ClassName;
}

UBOOL Contains(const INT (&List)[2], INT Value)
{
    return List[0] == Value || List[1] == Value;
}
}

APawn* NCCharacterViewportWnd::GetPawn() const
{
    return m_pUser ? m_pUser->Pawn : nullptr;
}

User* NCCharacterViewportWnd::MakePreviewRecord()
{
    if (!m_pUser)
        m_pUser = new User;
    return m_pUser;
}

void NCCharacterViewportWnd::DestroyPreviewRecord()
{
    delete m_pUser;
    m_pUser = nullptr;
}

// The controller goes with its pawn: one left behind would stay in the level with no pawn, and
// every delete and respawn of the preview (each restart or return to the character screen) would
// add one more.
void NCCharacterViewportWnd::DestroyPawnAndController(APawn* Pawn)
{
    ULevel* Level = CurrentLevel();
    if (!Level || !Pawn)
        return;
    AController* Controller = Pawn->Controller;
    Level->DestroyActor(Pawn);
    Level->DestroyActor(Controller);
}

// The player.

// The look, the equipment and the values that the engine builds the pawn from. A player whose pawn
// hides its weapons passes none on.
void NCCharacterViewportWnd::CopyAppearance(User& Record, const User& Player) const
{
    Record.UserValue1 = Player.UserValue1;
    Record.bNPC = Player.bNPC;
    Record.ID = Player.ID;
    Record.TransformID = Player.TransformID;
    Record.TransformNpcID = Player.TransformNpcID;
    Record.bBaseForm = Player.bBaseForm;
    Record.Number = Player.Number;
    Record.CollisionRadius = Player.CollisionRadius;
    Record.CollisionHeight = Player.CollisionHeight;
    Record.HairAcceStyle = Player.HairAcceStyle;
    Record.HairStyle = Player.HairStyle;
    Record.FaceStyle = Player.FaceStyle;
    Record.HairColor = Player.HairColor;
    Record.HostValues[1] = Player.HostValues[1];
    Record.Race = Player.Race;
    Record.Sex = Player.Sex;
    Record.MeshType = Player.MeshType;
    Record.BaseFormMeshType = Player.BaseFormMeshType;
    Record.PawnClassName = Player.PawnClassName;
    Record.BaseFormPawnClassName = Player.BaseFormPawnClassName;
    Record.UpdateFullArmorEnchanedEffect();
    const APawn* PlayerPawn = Player.Pawn;
    const UBOOL bHidesWeapon = PlayerPawn && (PlayerPawn->WeaponFlags & APawn::HiddenWeaponFlag);
    for (INT Slot = 0; Slot < User::EquipmentCount; ++Slot)
    {
        const UBOOL bHidden = bHidesWeapon && Contains(HiddenEquipment, Slot);
        Record.ItemClassIDs[Slot] = bHidden ? 0 : Player.ItemClassIDs[Slot];
        Record.EquipmentValues[Slot] = bHidden ? 0 : Player.EquipmentValues[Slot];
    }
    if (PlayerPawn)
        Record.SetAttackItemVariationOption(PlayerPawn->VariationOptions[0], PlayerPawn->VariationOptions[1]);
    for (INT Slot = 0; Slot < User::ExtraSlotCount; ++Slot)
        Record.ExtraSlotIDs[Slot] = bHidesWeapon && Contains(HiddenExtraSlots, Slot) ? 0 : Player.ExtraSlotIDs[Slot];
}

INT NCCharacterViewportWnd::SetUserInfo(const User* Player, INT HostValueA, INT HostValueB)
{
    guard(NCCharacterViewportWnd::SetUserInfo);
    if (m_NpcID > 0)
        return 1;
    if (!Player)
        return 0;
    User* Record = MakePreviewRecord();
    const INT MeshType = Player->GetMeshType(0, 0);
    const FQvTransformData* Transform =
        GQvGameData ? GQvGameData->GetTransformData(Player->TransformID, Player->UserValue1) : nullptr;
    CopyAppearance(*Record, *Player);
    m_bBaseForm = 0;
    if (MeshType == TransformedMeshType && Transform && Transform->Scale == 0.f)
    {
        Record->TransformID = 0;
        Record->TransformNpcID = 0;
        Record->bBaseForm = 1;
        Record->HostValues[0] = HostValueA;
        Record->HostValues[1] = HostValueB;
        m_bBaseForm = 1;
    }
    else if (Transform && Transform->Kind == BaseFormTransformKind)
        m_bBaseForm = 1;
    if (APawn* Pawn = Record->Pawn)
    {
        Pawn->HostValue = Record->HostValues[1];
        Record->UpdateAttackItemVariationOption();
        RefreshWeapon(*Pawn);
        Pawn->bNumbered = Record->Number >= 1 && Record->Number <= 19;
        Pawn->Number = Record->Number;
    }
    return 1;
    unguard;
}

void NCCharacterViewportWnd::UpdateUser(const User* Player, INT HostValueA, INT HostValueB,
                                        const TArray<INT>& AbnormalEffects)
{
    guard(NCCharacterViewportWnd::UpdateUser);
    if (m_NpcID > 0 || !SetUserInfo(Player, HostValueA, HostValueB) || !m_pUser)
        return;
    const FString ClassName = Player->GetClassNameW(m_bBaseForm);
    if (!ClassName.Equals(m_SpawnedClassName) && GetPawn())
    {
        DestroyPawnAndController(GetPawn());
        m_pUser->Pawn = nullptr;
    }
    if (!GetPawn())
    {
        const INT MeshType = Player->GetMeshType(m_bBaseForm, 0);
        const FQvTransformData* Transform =
            GQvGameData ? GQvGameData->GetTransformData(Player->TransformID, Player->UserValue1) : nullptr;
        if (MeshType == TransformedMeshType)
        {
            if (Transform && Transform->Scale != 0.f)
            {
                SetCharacterScale(Transform->Scale);
                SetCharacterOffsetX(static_cast<INT>(Transform->OffsetX));
                SetCharacterOffsetY(static_cast<INT>(Transform->OffsetY));
            }
        }
        else
        {
            NCParam Param;
            Param.AddParam(TEXT("MeshType"), MeshType);
            ExecuteUIEvent(MeshTypeEvent, Param.GetText());
        }
        SpawnUserPawn();
    }
    m_pUser->SetPawnResource(0);
    APawn* Pawn = GetPawn();
    if (!Pawn)
        return;
    TArray<INT> Shown;
    for (INT Id : AbnormalEffects)
    {
        if (Id >= FirstShownAbnormalEffect && Id <= LastShownAbnormalEffect)
            Shown.AddItem(Id);
    }
    if (UMeshContainer* Container = Pawn->GetMeshContainer())
        Container->Tick(EffectRefreshDelta);
    Pawn->ChangeAbnormalVisualEffectType(Shown);
    Pawn->UpdateAllEffectState(EffectRefreshDelta);
    Pawn->ForceActiveEnchantedWeaponEffect();
    unguard;
}

// The weapon worn (the second slot's when the first holds none); a change keeps the old one as the
// previous weapon and adjusts the hero weapon.
void NCCharacterViewportWnd::RefreshWeapon(APawn& Pawn) const
{
    const INT Old = Pawn.WeaponClassID;
    INT Weapon = m_pUser->GetItemClassID(WeaponSlot, 0);
    if (Weapon == 0)
        Weapon = m_pUser->GetItemClassID(SecondWeaponSlot, 0);
    Pawn.WeaponClassID = Weapon;
    if (Weapon != Old)
    {
        Pawn.PreviousWeaponClassID = Old;
        Pawn.AdjustHeroWeapon();
    }
    Pawn.ExtraItemClassID = m_pUser->GetItemClassID(ExtraItemSlot, 0);
}

void NCCharacterViewportWnd::ApplyScale(APawn& Pawn) const
{
    Pawn.DrawScale = m_CharacterScale;
    Pawn.DrawScale3D = FVector{m_CharacterScale, m_CharacterScale, m_CharacterScale};
}

// A controller left without its pawn is destroyed with it, so that no actor stays in the level.
void NCCharacterViewportWnd::SpawnUserPawn()
{
    guard(NCCharacterViewportWnd::SpawnUserPawn);
    ULevel* Level = CurrentLevel();
    if (m_NpcID > 0 || !m_pUser || !Level)
        return;
    AController* Controller = Level->SpawnController(PlayerControllerClass);
    if (!Controller)
        return;
    if (!Controller->IsPlayerController())
    {
        Level->DestroyActor(Controller);
        return;
    }
    m_SpawnedClassName = m_pUser->GetClassNameW(0);
    Controller->PawnClassName = m_SpawnedClassName;
    APawn* Pawn = Level->SpawnPawn(m_SpawnedClassName, PlayerSpawnPlace, FRotator(), Controller);
    if (!Pawn)
    {
        Level->DestroyActor(Controller);
        return;
    }
    Controller->Pawn = Pawn;
    if (m_SpawnDuration > 0.f)
        Pawn->TransitionDuration = m_SpawnDuration;
    Pawn->SetPhysicsState(PlayerPreviewMode, 0, PreviewUp);
    Pawn->bNpc = m_pUser->bNPC;
    if (m_pUser->bNPC)
        Pawn->NpcID = m_pUser->ID;
    else if (m_pUser->TransformID >= 1)
        Pawn->NpcID = m_pUser->TransformNpcID;
    else
        Pawn->MeshType = m_pUser->GetMeshType(0, 0);
    RefreshWeapon(*Pawn);
    m_pUser->Pawn = Pawn;
    ApplyScale(*Pawn);
    const UBOOL bOwnSize = m_bBaseForm;
    const FLOAT Radius = bOwnSize ? Pawn->CollisionRadius : m_pUser->CollisionRadius;
    const FLOAT Height = bOwnSize ? Pawn->CollisionHeight : m_pUser->CollisionHeight;
    Pawn->SetCollisionSize(Radius * m_CharacterScale, Height * m_CharacterScale);
    Controller->bAutoAttack = m_bAutoAttacking;
    m_pUser->SetPawnResource(0);
    Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0, 0);
    Pawn->PreviewFlags |= PlayerPreviewMarks;
    Pawn->HostValue = m_pUser->HostValues[1];
    m_pUser->UpdateAttackItemVariationOption();
    unguard;
}

void NCCharacterViewportWnd::DeleteUserPawn()
{
    guard(NCCharacterViewportWnd::DeleteUserPawn);
    if (!GetPawn())
        return;
    DestroyPawnAndController(GetPawn());
    m_pUser->Pawn = nullptr;
    unguard;
}

// NPCs.

INT NCCharacterViewportWnd::SpawnNPC()
{
    guard(NCCharacterViewportWnd::SpawnNPC);
    ULevel* Level = CurrentLevel();
    if (m_NpcID <= 0 || GetPawn() || !Level)
        return 0;
    User* Record = MakePreviewRecord();
    // The NPC's record and class are checked before its controller is spawned: a controller spawned
    // for an NPC that cannot be built would stay in the level, one more at every try.
    const FQvNpcData* Npc = GQvGameData ? GQvGameData->GetNpcData(m_NpcID) : nullptr;
    if (!Npc || Npc->PawnClassName.Len() == 0 || !Level->IsKnownClass(Npc->PawnClassName))
        return 0;
    AController* Controller = Level->SpawnController(PlayerControllerClass);
    if (!Controller)
        return 0;
    Controller->PawnClassName = Npc->PawnClassName;
    const FString Package = PackageOf(Npc->PawnClassName);
    if (m_NpcPackage.Len() > 0 && !Package.Equals(m_NpcPackage))
        GConsoleWnd->GetEngine()->QvCollectGarbage(NpcPackageGarbageFlags);
    m_NpcPackage = Package;
    APawn* Pawn = Level->SpawnPawn(Npc->PawnClassName, NpcSpawnPlace, FRotator(), Controller);
    if (!Pawn)
    {
        Level->DestroyActor(Controller);
        return 0;
    }
    Pawn->bUISound = m_bUISound;
    if (m_SpawnDuration > 0.f)
        Pawn->TransitionDuration = m_SpawnDuration;
    Controller->Pawn = Pawn;
    Pawn->SetPhysicsState(NpcPreviewMode, 0, PreviewUp);
    Pawn->bNpc = 1;
    Pawn->NpcID = m_NpcID;
    Record->Pawn = Pawn;
    ApplyScale(*Pawn);
    if (Pawn->bAgathion)
        Pawn->AgathionFlags &= ~1u;
    Record->bNPC = 1;
    Record->ID = m_NpcID;
    for (INT Index = 0; Index < 3; ++Index)
        Record->UserValues9[Index] = Npc->PreviewValues[Index];
    Record->SetPawnResource(0);
    Controller->bAutoAttack = m_bAutoAttacking;
    Pawn->PlayAnimation(0, Pawn->GetCurWaitAnimName(), Pawn->AnimSpeed, 0.f, 1, 0, 0);
    return 1;
    unguard;
}

// A window that shows the player's pawn answers 0 and stays the player's. Its NPC id is not taken
// either: with an NPC id the window turns the player's updates away, so it would go on showing the
// player's pawn frozen as it was, a plainly wrong picture.
INT NCCharacterViewportWnd::SetNPCInfo(INT NpcID)
{
    guard(NCCharacterViewportWnd::SetNPCInfo);
    APawn* Pawn = GetPawn();
    if (Pawn && !Pawn->bNpc)
        return 0;
    m_NpcID = NpcID;
    if (Pawn)
        DestroyPawnAndController(Pawn);
    DestroyPreviewRecord();
    return 1;
    unguard;
}

void NCCharacterViewportWnd::ShowNPC(FLOAT Duration)
{
    guard(NCCharacterViewportWnd::ShowNPC);
    if (SpawnNPC())
        return;
    ShowWindow();
    APawn* Pawn = GetPawn();
    if (m_NpcID > 0 && Pawn)
    {
        Pawn->TransitionDuration = Duration;
        Pawn->StartViewTypeTransition(APawn::ViewTypeAppearing, 1, 0);
    }
    unguard;
}

// An NPC that plays UI sounds first only goes quiet; the next call fades it out, and the window
// hides itself when the fade ends (TickAlpha).
void NCCharacterViewportWnd::HideNPC(FLOAT Duration)
{
    guard(NCCharacterViewportWnd::HideNPC);
    APawn* Pawn = GetPawn();
    if (m_NpcID <= 0 || !Pawn)
        return;
    if (Pawn->bUISound)
    {
        Pawn->bUISound = 0;
        for (AEmitter* Effect : Pawn->AttachedEffects)
            Effect->bUISound = 0;
        return;
    }
    Pawn->TransitionDuration = Duration;
    Pawn->StartViewTypeTransition(APawn::ViewTypeDisappearing, 1, 0);
    unguard;
}

INT NCCharacterViewportWnd::SpawnEffect(const FString& ClassName)
{
    guard(NCCharacterViewportWnd::SpawnEffect);
    APawn* Pawn = GetPawn();
    ULevel* Level = CurrentLevel();
    if (!Pawn || m_NpcID <= 0)
        return 0;
    if (AEmitter* Effect = Level ? Level->SpawnEmitter(ClassName, Pawn->Location, Pawn->Rotation, Pawn) : nullptr)
    {
        Effect->bUISound = m_bUISound != 0;
        Pawn->AttachedEffects.AddItem(Effect);
    }
    return 1;
    unguard;
}

// Animations.

void NCCharacterViewportWnd::PlayAttackAnimation(INT Kind)
{
    guard(NCCharacterViewportWnd::PlayAttackAnimation);
    APawn* Pawn = GetPawn();
    if (!Pawn)
        return;
    FString Name;
    FLOAT Factor = 1.f;
    switch (Kind)
    {
    case 1:
        Name = Pawn->GetAtk01AnimName();
        Factor = Pawn->GetAtk02AnimRate();
        break;
    case 2:
        Name = Pawn->GetAtk02AnimName();
        Factor = Pawn->GetAtk02AnimRate();
        break;
    case 3:
        Name = Pawn->GetAtk03AnimName();
        Factor = Pawn->GetAtk02AnimRate();
        break;
    default:
        // While attacking on its own the pawn plays no separate attack wait.
        if (!m_bAutoAttacking)
            Name = Pawn->GetAtkWaitAnimName();
        break;
    }
    const FLOAT Rate = std::max(Pawn->AttackAnimSpeed * Factor, 0.1f);
    Pawn->PlayAnimation(0, Name, Rate * 1.1f, 0.1f / Rate, 0, 1, 0);
    unguard;
}

void NCCharacterViewportWnd::PlayAnimation(INT SocialActionID)
{
    guard(NCCharacterViewportWnd::PlayAnimation);
    if (APawn* Pawn = GetPawn())
        Pawn->PlayAnimation(0, Pawn->GetSocialAnimName(SocialActionID), Pawn->AnimSpeed, 0.f, 0, 1, 0);
    unguard;
}

void NCCharacterViewportWnd::SetAutoAttacking(UBOOL bOn)
{
    m_bAutoAttacking = bOn;
    APawn* Pawn = GetPawn();
    if (Pawn && Pawn->Controller)
        Pawn->Controller->bAutoAttack = bOn;
}

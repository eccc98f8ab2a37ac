// User: the engine's record of one character (the player, a target, any other user or creature)
// as the UI reads it, and APawn, the character's body in the world. The values that have no
// meaning of their own in the UI are kept in the order in which the scripts receive them.
#pragma once

#include "Actor.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Array.h"
#include "GameDataRecords.h"
#include "Malloc.h"
#include "MagicSkillData.h"
#include "Name.h"
#include "SkeletalMeshInstance.h"
#include "SkillEffect.h"
#include "String.h"

class AController;
class AQuorvanePlayerController;
class ULevel;
class USimulationCollision;
class USkeletalMesh;
class USkeletalMeshInstance;
class UMeshContainer;
class User;
class UTexture;
struct FQvItemDataBase;
struct FQvDroppedItem;

// The object over a pawn that marks its quest (the name plate hands it its screen point).
struct FQuestMarkObject
{
    FLOAT ScreenX = 0.f;
    FLOAT ScreenY = 0.f;
    // Bit 0: the screen point is current.
    DWORD Flags = 0;
};

// The server's character record of a user, as far as the UI reads it.
struct FUserCharacterRecord
{
    // The server's flag of the record; a context click offers only characters with it set.
    INT ServerFlag = 0;
};

class CORE_API APawn
{
public:
    DECLARE_GMALLOC_NEW

    FVector Location;
    // Where the pawn faces, and the field of view of its camera in degrees.
    FRotator Rotation;
    FLOAT FovAngle = 90.f;
    // The object id of the character.
    INT ObjectID = 0;
    // The level the pawn is in (null for none; not owned) and the BSP leaves it touches.
    ULevel* XLevel = nullptr;
    TArray<INT> Leaves;
    // The action the pawn is set on (6 and 11 aim an area skill).
    INT PrimeAction = 0;
    UBOOL PrimeActionIs(INT Action) const { return PrimeAction == Action; }
    // The pawn's action state (5: the pawn cannot start aiming a skill) and the skill it waits
    // to use once the player picks a spot on the ground.
    INT ActionState = 0;
    INT PendingSkillID = 0;
    // Stopping the current action and setting the prime action are kept in Calls
    // ("NActionStop", "SetPrimeActionID 6").
    void NActionStop() { Calls.AddItem(TEXT("NActionStop")); }
    void SetPrimeActionID(INT Action)
    {
        PrimeAction = Action;
        Calls.AddItem(FString::Printf(TEXT("SetPrimeActionID %d"), Action));
    }
    // The cast bar over a hostile pawn is drawn in the hostile style.
    UBOOL bHostile = 0;
    // Whether the player means to attack with this pawn (an attack ordered and not yet ended).
    UBOOL bAttackIntend = 0;
    UBOOL IsAttackIntend() const { return bAttackIntend; }
    // Set while the engine keeps the pawn facing as it does (a turn or a strike under way): the
    // training room's check leaves the pawn alone then.
    BYTE bKeepsFacing = 0;
    // Engine flags of the actor that the UI's cursor choice reads: an item-like actor, and the
    // two tests it asks of a selected target, in the order it asks them.
    UBOOL bItemLike = 0;
    UBOOL bFirstCursorTest = 0;
    UBOOL bSecondCursorTest = 0;
    // A dropped item: the engine's record of it (null while the engine does not know the item;
    // not owned) and whether it has a mesh to show.
    const FQvDroppedItem* DroppedItem = nullptr;
    UBOOL bHasMesh = 0;

    // The body as the lobby places it (spawned by the level, which owns it).
    static constexpr DWORD LobbyPawnFlag = 0x2;
    // The pawn moves without collision checks (the pawn viewer also sets it while the weapon put
    // on has a non-negative attribute).
    static constexpr DWORD NoCollisionCheckFlag = 0x4;
    static constexpr DWORD PlacedPawnFlag = 0x1;
    static constexpr DWORD WalkingActorFlag = 0x20000000;
    static constexpr DWORD SpawnedObjectFlag = 0x4000000;
    FString ClassName;
    AController* Controller = nullptr;
    FLOAT CollisionRadius = 20.f;
    FLOAT CollisionHeight = 44.f;
    // Where the pawn is (0 to 3: the engine's kinds of surroundings), how it moves (0 or 1), the
    // message of its recipe shop, and whether its class is the engine's vehicle class or one of
    // its subclasses.
    INT Environment = 0;
    BYTE MoveType = 0;
    FString RecipeShopMsg;
    UBOOL bVehicleClass = 0;
    // A vehicle: the pawn that drives it (null for none; not owned).
    APawn* Driver = nullptr;
    // Set for an actor that is a part of a vehicle rather than a pawn; the actor that owns the
    // part (null for none; not owned).
    UBOOL bVehiclePartClass = 0;
    APawn* PartOwner = nullptr;
    // Set for an actor that is an item lying on the ground (the engine's pickup class) rather
    // than a pawn.
    UBOOL bPickupClass = 0;
    // The collision size the pawn was placed with.
    FLOAT BaseRadius = 0.f;
    FLOAT BaseHeight = 0.f;
    // Pawn flags (LobbyPawnFlag, NoCollisionCheckFlag), the second pawn flag word (PlacedPawnFlag), the actor flags
    // (WalkingActorFlag) and the object flags (SpawnedObjectFlag).
    DWORD PawnFlags = 0;
    DWORD PawnFlags2 = 0;
    DWORD ActorFlags = 0;
    DWORD ObjectFlags = 0;
    BYTE Role = 0;
    INT WeaponClassID = 0;
    // Appearance values copied from the character's record.
    UBOOL bAppearanceFlag = 0;
    INT AppearanceByte = 0;
    INT AppearanceValue = 0;
    // The colour scale of the model: set (grey) or cleared.
    UBOOL bColorScaled = 0;
    FColor ColorScale;
    void SetColorScaleFactor(BYTE R, BYTE G, BYTE B)
    {
        bColorScaled = 1;
        ColorScale = FColor(R, G, B);
    }
    void ClearColorScaleFactor() { bColorScaled = 0; }
    // The rate the pawn's animations play at (its social animations too).
    FLOAT AnimRate = 1.f;
    FString GetPcSocialAnimName(INT Kind) const { return FString::Printf(TEXT("Social%02d"), Kind); }
    // Seconds that the social animation of a type lasts; 0 for a type the pawn has none of.
    static constexpr INT SocialAnimTypes = 32;
    FLOAT SocialAnimDurations[SocialAnimTypes] = {};
    FLOAT GetSocialAnimDuration(INT Type) const
    {
        return Type >= 0 && Type < SocialAnimTypes ? SocialAnimDurations[Type] : 0.f;
    }
    // The companion actor linked to the pawn (the mount it rides), and the engine's count of the
    // pawn's linked companions.
    APawn* LinkedCompanion = nullptr;
    INT LinkedCompanionCount = 0;
    // The kind of mount the pawn rides (0 on foot), whether it flies, and the engine's kind of
    // the pawn (what the context menu tells creatures from player characters by).
    INT RideType = 0;
    UBOOL bFlying = 0;
    INT PawnKind = 0;
    // The posture byte of the pawn's state record (0 standing, 1 sitting).
    BYTE Posture = 0;
    // Nonzero while the pawn's state keeps it from dropping items.
    INT DropBlockState = 0;
    // The appendix visual effects shown on the pawn, in the order they were added, and the flag
    // word the UI marks appendix states in (bit value 8: selected by the event match observer).
    TArray<INT> AppendixEffects;
    DWORD AppendixEffectFlags = 0;
    void AddAppendixEffect(INT Effect) { AppendixEffects.AddUniqueItem(Effect); }
    void DeleteAppendixEffect(INT Effect) { AppendixEffects.RemoveItem(Effect); }
    // The hair colour the pawn is drawn with instead of its own, while bUseDynamicHairColor is set.
    UBOOL bUseDynamicHairColor = 0;
    FColor DynamicHairColor;
    void SetUseDynamicHairColor(UBOOL bUse, FColor Color)
    {
        bUseDynamicHairColor = bUse;
        DynamicHairColor = Color;
    }
    FColor GetDynamicHairColor() const { return DynamicHairColor; }
    // The actor the pawn's state aims at (its own target); null for none. Not owned.
    APawn* StateTarget = nullptr;
    // Engine operations the UI asks of the pawn, each kept as a line ("AdjustHeroWeapon",
    // "PlayAnim Social03 0.3", "SetPhysicsState 1 0 (0,0,1)").
    TArray<FString> Calls;
    void AdjustHeroWeapon() { Calls.AddItem(TEXT("AdjustHeroWeapon")); }
    void PlayAnim(const FString& Name, FLOAT TweenTime)
    {
        Calls.AddItem(FString::Printf(TEXT("PlayAnim %s %.1f"), *Name, TweenTime));
    }
    // A player's social action played on the pawn, kept as "ProcessPCSocialAction <action> <arg>".
    void ProcessPCSocialAction(INT Action, INT Arg)
    {
        Calls.AddItem(FString::Printf(TEXT("ProcessPCSocialAction %d %d"), Action, Arg));
    }
    void SetPhysicsState(INT First, INT Second, const FVector& Up)
    {
        Calls.AddItem(FString::Printf(TEXT("SetPhysicsState %d %d (%g,%g,%g)"), First, Second, Up.X, Up.Y, Up.Z));
    }

    // Turning on the spot (the creation screen's sample character): the turning word's bits, the
    // continuous turn rate, the animation flag word and the rotation the pawn turns towards.
    static constexpr DWORD TurnTowardsFlag = 0x10;
    static constexpr DWORD TurnRotateFlag = 0x100;
    static constexpr DWORD TurnContinuousFlag = 0x1000;
    DWORD TurnFlags = 0;
    INT TurnRate = 0;
    DWORD AnimFlags = 0;
    FRotator DesiredRotation;
    // The chat balloon over the pawn and the count of its changes (the name plates redraw on it).
    FString ChatBalloonText;
    INT ChatBalloonChangeCount = 0;

    // What a character viewport sets and plays on the pawn it previews. The engine calls are kept
    // in Calls ("PlayAnimation 0 Wait 1.000 0.000 1 0 0", "ViewType 14 1 0 0.50").
    static constexpr INT ViewTypeAppearing = 14;
    static constexpr INT ViewTypeDisappearing = 15;
    // The pawn's opacity and its view type (the appear and disappear transitions).
    BYTE Opacity = 255;
    INT ViewType = 0;
    FLOAT TransitionDuration = 0.f;
    INT GetActorViewType() const { return ViewType; }
    void StartViewTypeTransition(INT Type, INT First, INT Second)
    {
        ViewType = Type;
        Calls.AddItem(FString::Printf(TEXT("ViewType %d %d %d %.2f"), Type, First, Second, TransitionDuration));
    }
    // An NPC's body and its NPC id; else the mesh type of a player's body.
    UBOOL bNpc = 0;
    INT NpcID = 0;
    INT MeshType = 0;
    // The pawn and its effects play their sounds as UI sounds.
    UBOOL bUISound = 0;
    // The effect actors attached to the pawn (owned by the level).
    TArray<class AEmitter*> AttachedEffects;
    // The uniform scale and the scale of each axis.
    FLOAT DrawScale = 1.f;
    FVector DrawScale3D{1.f, 1.f, 1.f};
    void SetCollisionSize(FLOAT Radius, FLOAT Height)
    {
        CollisionRadius = Radius;
        CollisionHeight = Height;
        Calls.AddItem(FString::Printf(TEXT("SetCollisionSize %g %g"), Radius, Height));
    }
    // The weapon worn before the last change, and a further item class of the body.
    INT PreviousWeaponClassID = 0;
    INT ExtraItemClassID = 0;
    // Flag bits of the body: HiddenWeaponFlag hides the weapons a preview copies.
    static constexpr BYTE HiddenWeaponFlag = 0x2;
    BYTE WeaponFlags = 0;
    // The two attack item variation values, the host value the record hands on, the body's
    // number and whether it shows it, and the marks a preview sets.
    INT VariationOptions[2] = {};
    INT HostValue = 0;
    INT Number = 0;
    UBOOL bNumbered = 0;
    DWORD PreviewFlags = 0;
    // Animation speeds and names; each play is recorded.
    FLOAT AnimSpeed = 1.f;
    FLOAT AttackAnimSpeed = 1.f;
    FLOAT Atk02AnimRate = 1.f;
    FString GetWaitAnimName() const { return TEXT("Wait"); }
    FString GetCurWaitAnimName() const { return TEXT("WaitCurrent"); }
    FString GetAtk01AnimName() const { return TEXT("Atk01"); }
    FString GetAtk02AnimName() const { return TEXT("Atk02"); }
    FString GetAtk03AnimName() const { return TEXT("Atk03"); }
    FString GetAtkWaitAnimName() const { return TEXT("AtkWait"); }
    FLOAT GetAtk02AnimRate() const { return Atk02AnimRate; }
    FString GetSocialAnimName(INT Id) const { return FString::Printf(TEXT("Social%02d"), Id); }
    void PlayAnimation(INT First, const FString& Name, FLOAT Rate, FLOAT Time, INT A, INT B, INT C)
    {
        Calls.AddItem(FString::Printf(TEXT("PlayAnimation %d %s %.3f %.3f %d %d %d"), First, *Name, Rate, Time, A, B, C));
        // The animation played becomes the current one, at that rate on its channel.
        CurAnimName = Name;
        if (MeshInstance)
            MeshInstance->SetAnimRate(First, Rate);
    }
    // An agathion's body; a preview clears the lowest bit of its flag word.
    UBOOL bAgathion = 0;
    DWORD AgathionFlags = 0x1;
    // The meshes that dress the pawn (its weapons' sheath settings, its mesh components by
    // group), as the host or a test attached them; null for none (not owned).
    UMeshContainer* GetMeshContainer() const { return MeshContainer; }
    UMeshContainer* MeshContainer = nullptr;
    // The effects that follow the character's state, each recorded.
    void ChangeAbnormalVisualEffectType(const TArray<INT>& Ids)
    {
        FString Line = TEXT("ChangeAbnormalVisualEffectType");
        for (INT Id : Ids)
            Line += FString::Printf(TEXT(" %d"), Id);
        Calls.AddItem(Line);
    }
    void UpdateAllEffectState(FLOAT Delta) { Calls.AddItem(FString::Printf(TEXT("UpdateAllEffectState %g"), Delta)); }
    void ForceActiveEnchantedWeaponEffect() { Calls.AddItem(TEXT("ForceActiveEnchantedWeaponEffect")); }
    // The chat state the balloons read: 2 while the pawn has a chat line to show, else 0.
    INT GetChatState() const { return ChatBalloonText.IsEmpty() ? 0 : 2; }

    // The cancel of the skill in hand, as the pawn viewer's crowd test orders it ("MagicCancel").
    void MagicCancel() { Calls.AddItem(TEXT("MagicCancel")); }
    // The pawn's entry into the world, raised by the developer tools on pawns they spawn
    // ("SpawnEnterEvent").
    void SpawnEnterEvent() { Calls.AddItem(TEXT("SpawnEnterEvent")); }

    // What the developer tools read and set on the pawn: its object name, the animation it
    // plays, its state word (SheathedStateFlag: the weapon is sheathed), its visibility bound
    // (while bHasVisBound), its enchant look (the weapon's enchant value and two options, the
    // full-armour effect), the enchant effects on its weapons, and its record (null for none;
    // not owned). Engine operations are kept in Calls ("ClearRenderData",
    // "ProcessPCSocialAction 19 1", "ApplyExtrudeMeshRenderType 3").
    FString ObjectName;
    FString CurAnimName;
    FString GetCurAnimName() const { return CurAnimName; }
    static constexpr DWORD SheathedStateFlag = 0x2;
    DWORD StateFlags = 0;
    UBOOL bHasVisBound = 0;
    FLOAT VisBoundHeight = 0.f;
    void ClearRenderData() { Calls.AddItem(TEXT("ClearRenderData")); }
    void ApplyExtrudeMeshRenderType(INT Type)
    {
        Calls.AddItem(FString::Printf(TEXT("ApplyExtrudeMeshRenderType %d"), Type));
    }
    INT WeaponEnchantValue = 0;
    INT WeaponEnchantOptions[2] = {};
    UBOOL bFullArmorEnchantEffect = 0;
    // One enchant effect: its effect object (none while bHasEffect is clear), the hand it shows
    // on (1 random, 2 left), offsets, scales, flow and two variation values.
    struct FEnchantEffect
    {
        UBOOL bHasEffect = 0;
        FString EffectName;
        INT Hand = 0;
        FLOAT Offset[3] = {};
        FLOAT Scale[3] = {};
        FLOAT Flow = 0.f;
        INT Variations[2] = {};
    };
    TArray<FEnchantEffect> EnchantEffects;
    User* SelfUser = nullptr;
    User* GetSelfUser() const { return SelfUser; }

    // What the name plate over the pawn reads: the suppression of the whole plate, the store
    // messages (private sale, private buy, recipe shop, package sale), the quest mark (null for
    // none; not owned) and the arena team and party number.
    static constexpr INT StoreMessageCount = 4;
    BYTE bNamePlateSuppressed = 0;
    FString StoreMessages[StoreMessageCount];
    FQuestMarkObject* QuestMark = nullptr;
    INT ColosseumTeam = 0;
    INT ColosseumPartyNum = 0;

    // Fly move: the engine animates the flight in the state given (1 jump, 4 and 7 from a start
    // to an end point, 6 after a click on a mark); each start is kept in Calls as
    // "StartJump 1", "StartJump (x,y,z) 1", "StartMove (x,y,z) 7" or "StartMove (x,y,z) (x,y,z) 4".
    void StartJump(INT State);
    void StartJump(const FVector& End, INT State);
    void StartMove(const FVector& End, INT State);
    void StartMove(const FVector& Start, const FVector& End, INT State);
    // The place of a bone of the skeleton; the root bone (0) is BoneOrigin, the others are at
    // the pawn's location.
    FVector BoneOrigin;
    FCoords GetBoneCoordsWithBoneIndex(INT Bone) const;

    // What the pawn viewer's pages read and change on the pawn.
    // The race (0 to 19 index the game data's appearance lists) and the hair style worn; an
    // NPC's pawn (NpcPawnFlag in PawnFlags) keeps its look.
    INT Race = 0;
    INT HairStyle = 0;
    // Riding (RideType not 0): the rider's body (not owned) sits on the mount at its placement
    // offset and rotation.
    UBOOL IsRide() const { return RideType != 0; }
    APawn* GetCharPawn() const { return CharPawn; }
    APawn* CharPawn = nullptr;
    FVector RidePlacementOffset;
    FRotator RidePlacementRotation;
    // The animation list's marks: ChosenAnimStateFlag (AnimStateFlags) while an animation chosen
    // by hand plays, WaitAnimFlag (WaitFlags) while the pawn returns to its wait animation.
    static constexpr DWORD ChosenAnimStateFlag = 0x40;
    static constexpr DWORD WaitAnimFlag = 0x1;
    DWORD AnimStateFlags = 0;
    DWORD WaitFlags = 0;
    // The pawn linked to this one, which carries the meshes this one is seen with (null for
    // none; not owned), and the skeletal mesh instance that animates the pawn (null for none).
    APawn* LinkedPawn = nullptr;
    USkeletalMeshInstance* MeshInstance = nullptr;
    // The pawn's own simulation collisions (not owned): the get event copies them out, the set
    // event takes a whole list back ("SetSimulationCollision <count>" in Calls).
    TArray<USimulationCollision*> SimulationCollisions;
    void eventGetSimulationCollision(TArray<USimulationCollision*>& List) { List = SimulationCollisions; }
    void eventSetSimulationCollision(TArray<USimulationCollision*> List)
    {
        SimulationCollisions = List;
        Calls.AddItem(FString::Printf(TEXT("SetSimulationCollision %d"), List.Num()));
    }

    // Casting: the magic info while the pawn has one (SetMagicInfo gives it one, active, taking
    // MagicSkillEffect as its skill effect; it fails, changing nothing, while bRefusesMagicInfo),
    // recorded as "SetMagicInfo <kind> <skill> <level> <sub-level> <hit time> <hit time> <target
    // id> <speed>". An actor with NoSkillTargetFlag in its actor flags takes no skill.
    static constexpr DWORD NoSkillTargetFlag = 0x40;
    FNMagicInfo* GetMagicInfo() { return bHasMagicInfo ? &MagicInfo : nullptr; }
    UBOOL SetMagicInfo(INT Kind, INT SkillID, INT Level, INT SubLevel, FLOAT HitTime, FLOAT SkillHitTime, APawn* Target,
                       FLOAT Speed, const FQvMagicSkillData* Record, INT First, FName FirstName, INT Second,
                       FName SecondName);
    FNMagicInfo MagicInfo;
    UBOOL bHasMagicInfo = 0;
    UBOOL bRefusesMagicInfo = 0;
    UQvSkillEffect* MagicSkillEffect = nullptr;

    // Attacking: a ranged weapon in hand, the target of the prime action, the attack pattern
    // (AttackPatternOdd, AttackPatternThird), the attacks waiting to be made and the request of
    // a plain attack set up by a tool. Orders are recorded: "Action_Attack <target id> 1 0 0 1 0 0
    // 0 1", "SetPrimeActionTarget <id>".
    static constexpr DWORD AttackPatternOdd = 0x1;
    static constexpr DWORD AttackPatternThird = 0x2;
    UBOOL bRangeAttackItem = 0;
    UBOOL IsEquipRangeAttackItem() const { return bRangeAttackItem; }
    APawn* PrimeActionTarget = nullptr;
    void SetPrimeActionTarget(APawn* Target);
    DWORD AttackPattern = 0;
    TArray<INT> PendingAttacks;
    UBOOL bAttackRequest = 0;
    void Action_Attack(APawn* Target, INT A, INT B, INT C, INT D, INT E, INT F, INT G, INT H);

    // The pawn viewer's model: the rate animations play at by default (the animated mesh is
    // MeshInstance above), and the flags of the pawn flag word it sets: blended play (with the
    // lowest bit of the animation flag word, PlainAnimFlag, always its opposite), the face turned
    // to the camera, and an NPC's body. FaceRotation is recorded ("FaceRotation (0,0,0)"), and
    // so is the engine's set-up after a spawn ("PostSpawnSetup").
    FLOAT DefaultAnimRate = 1.f;
    static constexpr DWORD BlendingAnimFlag = 0x40;
    static constexpr DWORD FaceRotationFlag = 0x80;
    static constexpr DWORD NpcPawnFlag = 0x200;
    static constexpr DWORD PlainAnimFlag = 0x1;
    void FaceRotation(const FRotator& NewRotation);
    void PostSpawnSetup() { Calls.AddItem(TEXT("PostSpawnSetup")); }
    // What the NPC viewer tunes on the pawn it drives: the speed on the ground, the state value
    // (changed through eventChangePawnState, kept in Calls as "ChangePawnState <state>"), the
    // effect scale (a factor and a vector), the second animation flag word (the first is AnimFlags),
    // the animated mesh (null for none; not owned; its playing instance is MeshInstance), and the local
    // player's controller while it drives the pawn (null otherwise; not owned).
    FLOAT GroundSpeed = 0.f;
    INT PawnState = 0;
    void eventChangePawnState(INT State) { Calls.AddItem(FString::Printf(TEXT("ChangePawnState %d"), State)); }
    FLOAT EffectScaleFactor = 1.f;
    FVector EffectScale{1.f, 1.f, 1.f};
    DWORD AnimFlags2 = 0;
    USkeletalMesh* SkeletalMesh = nullptr;
    AQuorvanePlayerController* LocalController = nullptr;

    // What the pawn viewer's main window and character selection read and set on the pawn (the
    // face-rotation flag, the animated mesh, the default rate, the magic info, the prime action
    // target and the attack are the ones above; while the weapon put on has a non-negative
    // attribute it sets NoCollisionCheckFlag): the roster index the pawn was made from, channel frames set
    // ("SetAnimFrame 0 12.0 0", also moving MeshInstance's frame), the engine's refresh of a
    // pawn made anew ("ResetPawnState"), and the skill parts: the actors of the pawn's skill
    // (emptied before a new one), its aim, and InitSkillAnimTime ("InitSkillAnimTime"), which
    // answers bSkillAnimTimeOk and gives the magic info SkillAnimEndTimes.
    INT CharacterIndex = 0;
    void SetAnimFrame(INT Channel, FLOAT Frame, INT Flag)
    {
        Calls.AddItem(FString::Printf(TEXT("SetAnimFrame %d %.1f %d"), Channel, Frame, Flag));
        if (MeshInstance && Channel >= 0 && Channel < USkeletalMeshInstance::ChannelCount)
            MeshInstance->ChannelFrames[Channel] = Frame;
    }
    void ResetPawnState() { Calls.AddItem(TEXT("ResetPawnState")); }
    TArray<INT> MagicTargetIDs;
    FVector SkillDirection;
    UBOOL bSkillAnimTimeOk = 1;
    FLOAT SkillAnimEndTimes[FNMagicInfo::MaxSequences] = {};
    UBOOL InitSkillAnimTime(FNMagicInfo& Info)
    {
        Calls.AddItem(TEXT("InitSkillAnimTime"));
        for (INT Index = 0; Index < FNMagicInfo::MaxSequences; ++Index)
            Info.SequenceEndTimes[Index] = SkillAnimEndTimes[Index];
        return bSkillAnimTimeOk;
    }
};

// The player's progress in one monster book entry.
struct FQvUserMonsterBookInfo
{
    INT BookID = 0;
    INT Level = 0;
    INT Count = 0;
    INT MaxCount = 1;
};

class CORE_API User
{
public:
    DECLARE_GMALLOC_NEW

    // The capacity of the second name, which the record keeps inline; a name that fills it has
    // no terminator.
    static constexpr INT InlineNameLength = 24;


    const TCHAR* GetName() const { return *Name; }
    // The full-armour enchant effect the character shows (0 for none).
    INT FullArmorEnchantEffectID = 0;
    // The character's own name, whatever name it is shown under.
    const TCHAR* GetRealName() const { return *Name; }
    // The name the server knows the character by (its own name in the stand-in's world).
    const FString& GetServerName() const { return Name; }
    // Over a pet or a summon: its owner's name. Null clears it.
    const TCHAR* GetNickName() const { return *NickName; }
    void SetNickName(const TCHAR* Text) { NickName = Text ? Text : TEXT(""); }
    INT GetDecoyMasterID() const { return DecoyMasterID; }
    DOUBLE GetExpPercentRate() const { return ExpPercentRate; }
    INT GetUltimateSkillPoint() const { return UltimateSkillPoint; }
    // The first status effect on the character that covers Required, into Found (zeros and false
    // when none does).
    UBOOL FindBuff(const MagicSkillUniqueKey& Required, MagicSkillUniqueKey& Found) const
    {
        for (const MagicSkillUniqueKey& Buff : Buffs)
        {
            if (Buff.Covers(Required))
            {
                Found = Buff;
                return 1;
            }
        }
        Found = MagicSkillUniqueKey();
        return 0;
    }
    // The item row of the weapon (or shield) worn in an item slot; null for none.
    const FQvItemDataBase* GetWeaponItemDataBySlot(INT Slot) const
    {
        return Slot >= 0 && Slot < ItemSlotCount ? WeaponItems[Slot] : nullptr;
    }
    // The name the character is shown under in place of its own; empty for none.
    void SetVirtualName(const FString& Text) { VirtualName = Text; }
    const FString& GetVirtualName() const { return VirtualName; }
    // The name shown: the virtual name when there is one.
    const FString& GetShownName() const { return VirtualName.IsEmpty() ? Name : VirtualName; }

    // Whether the prologue's way of growing applies to a class (the classes SetPrologueGrowClasses
    // names): 1 or 0.
    static INT IsPrologueGrowType(INT ClassID);
    static void SetPrologueGrowClasses(const TArray<INT>& ClassIDs);

    INT ID = 0;
    FString Name;
    TCHAR Name2[InlineNameLength] = {};
    // Whether the character may be attacked, its rank, its clan's type, whether it is a pet, its
    // crystallize ability and the number of items it can carry.
    UBOOL bAttackable = 0;
    INT UserRank = 0;
    INT ClanType = 0;
    UBOOL bPet = 0;
    INT CrystallizeAbility = 0;
    INT InventoryLimit = 0;
    // The builder (GM) authority level; 0 for none.
    INT BuilderLevel = 0;
    // Builder windows are granted only for the server-sent levels 1 to 6.
    UBOOL IsBuilder() const { return BuilderLevel >= 1 && BuilderLevel <= 6; }
    // With TransformID, selects the game data's transformation row.
    INT UserValue1 = 0;
    INT Race = 0;
    INT OriginalClassID = 0;
    INT Level = 0;
    INT UserValue2 = 0;
    INT CurrentClassID = 0;
    SQWORD SP = 0;
    INT HP = 0;
    INT MaxHP = 0;
    INT MP = 0;
    INT MaxMP = 0;
    INT CP = 0;
    INT MaxCP = 0;
    // What the character carries and can carry.
    INT CurrentWeight = 0;
    INT MaxWeight = 0;
    SQWORD UserValue64A = 0;
    INT UserValue5 = 0;
    INT ClanID = 0;
    // The character's standing in its clan: the clan-master value and the clan authority flags
    // (join, nick name, clan crest, war, grade, manager master, oust member, control system).
    static constexpr INT PledgeAuthorityCount = 8;
    INT PledgeMaster = 0;
    BYTE PledgeAuthority[PledgeAuthorityCount] = {};
    // Each authority flag from its bit of the power set, bit 0 the first.
    void SetPledgePower(INT PowerBits)
    {
        for (INT Index = 0; Index < PledgeAuthorityCount; ++Index)
            PledgeAuthority[Index] = (PowerBits >> Index) & 1;
    }
    INT UserValue6 = 0;
    SQWORD UserValue64B = 0;
    INT UserValues7[17] = {};
    DOUBLE UserValueDouble = 0.0;
    INT UserValues8[12] = {};
    SWORD UserValues8Short[2] = {};
    INT Nobless = 0;
    UBOOL bHero = 0;
    // Set for a creature that is not a player; the NPC type value of such a creature.
    UBOOL bNPC = 0;
    INT NpcType = 0;
    // Set on pets and summons.
    UBOOL bServant = 0;
    FString NickName;
    UBOOL bUserFlags[4] = {};
    // Null while the character has no body in the world.
    APawn* Pawn = nullptr;
    // Cleared while the engine still builds the record: targeting and assisting skip it.
    UBOOL bValid = 1;
    // The character's status effects may switch the player's alter skills on.
    UBOOL bStatusActivatesAlterSkills = 0;
    // The character shows its cast bar to the one it targets.
    UBOOL bShowsCastToTarget = 0;
    // The character's own cast: whether it casts, the cast's whole and remaining seconds.
    UBOOL bCasting = 0;
    FLOAT CastTotalTime = 0.f;
    FLOAT CastRemainingTime = 0.f;
    // The two casting slots the target window shows: the skill cast and its times in seconds.
    struct FCastingSlot
    {
        UBOOL bUsed = 0;
        FLOAT TotalTime = 0.f;
        FLOAT ElapsedTime = 0.f;
        MagicSkillUniqueKey Skill;
        // The further activity flags of the slot (the name plate's cast bar kinds) and the
        // skill's icon (null for none; not owned).
        UBOOL bActiveB = 0;
        UBOOL bActiveC = 0;
        UTexture* Icon = nullptr;
    };
    FCastingSlot CastingSlots[2];
    // The cast bar of the target window shows the hostile texture.
    UBOOL bHostileForSkillBar = 0;
    UBOOL IsHostileForSkillBarTexture() const { return bHostileForSkillBar; }
    // Not 0: the character's chat shows no balloon.
    SWORD ChatBalloonBlocked = 0;
    SWORD AttrValues[8] = {};
    // Below 1: no transformation.
    INT TransformID = 0;
    SWORD UserValue9Short = 0;
    INT UserValues9[3] = {};
    INT NickColor = 0;
    INT UserValues10[3] = {};
    INT DecoyMasterID = 0;
    INT UserValues11[7] = {};
    DOUBLE ExpPercentRate = 0.0;
    INT UltimateSkillPoint = 0;
    INT TacticalSign = 0;
    BYTE RemainAbilityPoint = 0;
    // 1 to 19 while the user is disguised under a virtual name; 0 otherwise.
    INT DisguiseType = 0;
    UBOOL IsCursedDisguise() const { return DisguiseType >= 1 && DisguiseType <= 19; }
    // The castle whose dominion war the user fights in; 0 for none.
    INT DominionCastleID = 0;
    UBOOL IsDominionWarParticipant() const { return DominionCastleID > 0; }
    // The two relation words; bit 4 (PartyLeaderRelation) marks the party's leader: the first
    // word for another user, the second for the player.
    static constexpr DWORD PartyLeaderRelation = 0x10;
    DWORD Relations[2] = {};
    // State bits of the user (0x4000 and 0x8000 together mark a hostile user).
    DWORD StateFlags = 0;
    UBOOL bPrivateShopOpen = 0;
    // Null while the user has no character record. Not owned.
    const FUserCharacterRecord* CharacterRecord = nullptr;
    UBOOL IsPrivateShopOpenState() const { return bPrivateShopOpen; }
    // The user's standing in each faction the server reported; null for a faction it did not.
    TArray<QvUserFactionInfo> FactionInfos;
    const QvUserFactionInfo* GetUserFactionInfo(INT FactionID) const
    {
        for (const QvUserFactionInfo& Info : FactionInfos)
            if (Info.FactionID == FactionID)
                return &Info;
        return nullptr;
    }

    // What the lobby reads and keeps of a character of the account.
    static constexpr INT ItemSlotCount = 64;
    // Where ItemClassIDs keeps the weapons that the viewer tools put in a character's hands,
    // apart from the slots the paperdoll numbers.
    static constexpr INT RightHandWeaponSlot = 5;
    static constexpr INT LeftHandWeaponSlot = 6;
    const TCHAR* GetClassNameW() const { return *PawnClassName; }
    // The class id of the item worn in the slot; 0 for none (and for a slot outside the record).
    INT GetItemClassID(INT Slot, INT) const
    {
        return Slot >= 0 && Slot < ItemSlotCount ? ItemClassIDs[Slot] : 0;
    }
    INT GetMeshType() const { return MeshType; }
    // The mesh type and pawn class of the record, or of its base form (a transformation shown
    // without its look).
    INT GetMeshType(UBOOL bBaseForm, INT) const { return bBaseForm ? BaseFormMeshType : MeshType; }
    const TCHAR* GetClassNameW(UBOOL bBaseForm) const { return bBaseForm ? *BaseFormPawnClassName : *PawnClassName; }
    INT BaseFormMeshType = 0;
    FString BaseFormPawnClassName;
    // What a character viewport copies of the player to build its preview: the transformation's
    // NPC, the base-form flag, the collision size, the number, the two host values, the look, the
    // equipment (EquipmentCount entries and ExtraSlotCount more) and the attack variation.
    static constexpr INT EquipmentCount = 44;
    static constexpr INT ExtraSlotCount = 9;
    INT TransformNpcID = 0;
    UBOOL bBaseForm = 0;
    FLOAT CollisionRadius = 20.f;
    FLOAT CollisionHeight = 44.f;
    INT Number = 0;
    INT HostValues[2] = {};
    INT HairAcceStyle = 0;
    INT HairStyle = 0;
    INT FaceStyle = 0;
    INT HairColor = 0;
    INT GetHairStyle() const { return HairStyle; }
    INT GetFaceStyle() const { return FaceStyle; }
    INT GetHairColor() const { return HairColor; }
    // The look previewed or bought in the beauty shop.
    INT BeautyShopHairStyle = 0;
    INT BeautyShopHairColor = 0;
    INT BeautyShopFaceStyle = 0;
    INT GetBeautyShopHairStyle() const { return BeautyShopHairStyle; }
    INT GetBeautyShopHairColor() const { return BeautyShopHairColor; }
    // The hair the character is shown with: from the extended hair list (a new hair id) or by
    // its index, and the colour value the engine switches to for dynamic hair colours.
    UBOOL bUseNewHair = 0;
    INT NewHairID = 0;
    void UseNewHair(UBOOL bUse, INT HairID)
    {
        bUseNewHair = bUse;
        NewHairID = HairID;
    }
    void SetHairColor(INT Color) { HairColor = Color; }
    void SetHairStyle(INT Style) { HairStyle = Style; }
    void SetFaceStyle(INT Style) { FaceStyle = Style; }
    // 1 when the hair accessory is worn over the hair, 0 when the hair wins.
    INT HairAccessoryPriority = 0;
    void SetHairAccessoryPriority(INT Priority) { HairAccessoryPriority = Priority; }
    // Set once the record carries a hair style of its own (the server sent one).
    UBOOL bHasHairStyle = 0;
    // Whether the character chooses its hair styles from the extended hair list.
    BYTE bUseHairExData = 0;
    INT GetBeautyShopFaceStyle() const { return BeautyShopFaceStyle; }
    SQWORD EquipmentValues[EquipmentCount] = {};
    INT ExtraSlotIDs[ExtraSlotCount] = {};
    INT AttackVariation[2] = {};
    void SetAttackItemVariationOption(INT First, INT Second)
    {
        AttackVariation[0] = First;
        AttackVariation[1] = Second;
    }
    UBOOL IsChaotic() const { return Alignment < 0; }
    // The model's resources and effects follow the record's equipment (each kept as a line).
    void SetPawnResource(INT Kind) { EngineCalls.AddItem(FString::Printf(TEXT("SetPawnResource %d"), Kind)); }
    void UpdateAttackItemVariationOption() { EngineCalls.AddItem(TEXT("UpdateAttackItemVariationOption")); }
    void UpdateFullArmorEnchanedEffect() { EngineCalls.AddItem(TEXT("UpdateFullArmorEnchanedEffect")); }
    // The character shows the face of that number (bUse) or its own again, kept as
    // "UseNewFace <use> <face>".
    void UseNewFace(UBOOL bUse, INT Face)
    {
        EngineCalls.AddItem(FString::Printf(TEXT("UseNewFace %d %d"), bUse ? 1 : 0, Face));
    }
    // The pawn's models made anew from the record's look, kept as "UpdatePawnMeshContainer <kind>".
    void UpdatePawnMeshContainer(APawn*, INT Kind)
    {
        EngineCalls.AddItem(FString::Printf(TEXT("UpdatePawnMeshContainer %d"), Kind));
    }
    // The face, beard and hair models made anew after a style change.
    void RebuildStyleMeshes()
    {
        EngineCalls.AddItem(TEXT("RebuildFaceMesh"));
        EngineCalls.AddItem(TEXT("RebuildBeardMesh"));
        EngineCalls.AddItem(TEXT("RebuildHairMesh"));
    }
    FString PawnClassName;
    INT Sex = 0;
    // The character's id on the server (the ban-information request names it).
    INT CharacterID = 0;
    // Nonzero: disciplined.
    INT Discipline = 0;
    // Seconds until the character is deleted: above 0 scheduled for deletion, 0 normal.
    SQWORD DeleteTimeLeft = 0;
    // Set while the character is held: it can neither count down nor enter the game.
    BYTE bHold = 0;
    // 1 active; 0, 2, 3 and 4 are reasons of a deactivated character.
    INT ActivateState = 1;
    // Negative values are chaotic.
    INT Alignment = 0;
    INT MeshType = 0;
    // Set on the character the lobby selects by itself.
    UBOOL bAutoSelect = 0;
    INT ItemClassIDs[ItemSlotCount] = {};
    // The server ids of the items worn, by slot; 0 for none.
    INT ItemServerIDs[ItemSlotCount] = {};
    // The server ids of the items in the jewel places 0 to 5; 0 for none.
    static constexpr INT JewelCount = 6;
    INT JewelServerIDs[JewelCount] = {};
    // The item rows of the weapons worn, by slot (not owned).
    const FQvItemDataBase* WeaponItems[ItemSlotCount] = {};
    // The server ids of the items in the accessory, agathion and decoration slots; 0 for none.
    static constexpr INT AccessorySlotCount = 4;
    static constexpr INT AgathionSlotCount = 5;
    static constexpr INT DecorationSlotCount = 6;
    INT AccessoryIDs[AccessorySlotCount] = {};
    INT AgathionIDs[AgathionSlotCount] = {};
    INT DecorationIDs[DecorationSlotCount] = {};
    // The status effects on the character.
    TArray<MagicSkillUniqueKey> Buffs;
    UBOOL bAppearanceFlag = 0;
    int8_t AppearanceByte = 0;
    INT AppearanceValue = 0;
    TArray<FString> EngineCalls;
    // The creation screen's sample character: four appearance values and the equipment worn
    // (the one-piece item, the upper and the lower item).
    INT Appearance[4] = {};
    INT OnePieceItemID = 0;
    INT UpperItemID = 0;
    INT LowerItemID = 0;
    // Back to an empty record.
    void Reset() { *this = User(); }
    // Race, sex and class; the pawn class follows the race and sex ("Pawn.Race<r>Sex<s>").
    void SetClassType(INT InRace, INT InSex, INT InClass)
    {
        Race = InRace;
        Sex = InSex;
        OriginalClassID = InClass;
        PawnClassName = FString::Printf(TEXT("Pawn.Race%dSex%d"), InRace, InSex);
    }
    FString VirtualName;

    // What the name plate over the character reads.
    // The plate shows only while the engine sets this.
    UBOOL bNamePlateVisible = 1;
    // 2: a decoy of a player (GetDecoyMasterID names the player).
    INT DecoyKind = 0;
    UBOOL IsDecoy() const { return DecoyKind != 0; }
    // An NPC that carries the NPC-kind mark shows its name only while NPC names are on.
    UBOOL bNpcKindMark = 0;
    // A servant (pet or summon) of the local player.
    UBOOL bMyServant = 0;
    UBOOL bPvPPointPenalty = 0;
    UBOOL HasPvPPointPenalty() const { return bPvPPointPenalty; }
    // Set while the character is shown under an alias; either hides its personal information.
    UBOOL bAliasMark = 0;
    UBOOL bSecondAliasMark = 0;
    // The store mode: 0, 2, 4, 6 none, 1 private sale, 3 private buy, 5 workshop, 7 observing,
    // 8 package sale.
    SWORD StoreMode = 0;
    // The mark the matched-store search leaves: 0 not judged, 1 to 4 the store kind whose
    // message matched (sale, buy, workshop, package sale), -1 nothing matched.
    INT StoreMark = 0;
    // 1 while the character seeks a party.
    SWORD PartyMatchingMark = 0;
    // 1 or 2 for a newcomer.
    INT NewbieValue = 0;
    BYTE AbilityPointGrade = 0;
    BYTE GetAbilityPointGrade() const { return AbilityPointGrade; }
    // Breath under water and a bow's charge: whole seconds and the part gone.
    FLOAT BreathDuration = 0.f;
    FLOAT BreathElapsed = 0.f;
    FLOAT BowDuration = 0.f;
    FLOAT BowElapsed = 0.f;
    // A pet's food.
    INT Food = 0;
    INT MaxFood = 0;
    // The second transformation (looked up, like TransformID, with UserValue1).
    INT SecondTransformID = 0;
    // The store kind of the store mode (1 sale, 2 buy, 3 workshop, 4 package sale); 0 for a mode
    // without a store.
    INT GetStoreKind() const;
    // Judges the store message against a keyword and keeps the result in StoreMark: the kind
    // (1 to 4) when the message of the store mode holds the keyword, -1 when not; 0 for no keyword
    // or a character that keeps no store.
    void IsMatchedStoreMsg(const TCHAR* Keyword);

    // The player's monster book progress by entry, as the server sends it; null for an entry
    // without progress.
    TArray<FQvUserMonsterBookInfo> MonsterBookInfos;
    const FQvUserMonsterBookInfo* GetUserMonsterBookInfo(INT BookID) const
    {
        for (const FQvUserMonsterBookInfo& Info : MonsterBookInfos)
        {
            if (Info.BookID == BookID)
                return &Info;
        }
        return nullptr;
    }
};

// UUIDATA_PAWNVIEWER: the pawn viewer's natives. They act on the viewed pawn (the player's own),
// the player's controller and its target, the tool's data managers (test users, hair and face
// lists, test pawns, the skill viewer, the sheath settings) and a few engine switches. Without
// the object a native acts on it does nothing and answers false, 0, -1 or an empty string.
#include "GameData/UIDataClasses.h"

#include "Binding/ScriptStructsItem.h"
#include "DataNatives.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "Level.h"
#include "Log.h"
#include "PlayerController.h"
#include "Tools/NMSViewerDataManager.h"
#include "Tools/NPawnViewerDataManager.h"
#include "Tools/NSheatheDataManager.h"
#include "Tools/ViewerSpawn.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <cmath>

using namespace DataNatives;

// Lets the pawn viewer's windows play animations, swap and dress pawns, and test skills. A native
// reads its script parameters, fetches the viewed pawn, controller, engine or tool manager afresh,
// and acts on it. Hair and face lists are built by trying object names made from the pawn's model;
// found objects are sent to the window as UI events, and the viewer data manager remembers which
// mesh number stands at which list position. Test pawns live in numbered slots of that same
// manager. Sheath settings and the skill viewer are passed on to their own managers.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_PAWNVIEWER)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddAnimationList)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddFaceTextureToComboBox)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddHairMeshToComboBox)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddSkillByID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddSkillByName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddSkillByType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AddSkillByVisualEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyLeftAttachBoneName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyLeftOffset)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyLeftRotation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyLeftSheathingHide)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyRightAttachBoneName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyRightOffset)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyRightRotation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ApplyRightSheathingHide)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, AttackTarget)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, BeginMixedAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ChangeCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ClearDummyPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, CreateTestPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, DeletePC)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, DestroyTestPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, EquipItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ExecuteCommand)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ExecuteEmitterProfiling)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ExecuteSkill)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetFrontHairTextureString)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetFrontHairUserData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetIndexFrontHairMeshUserData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetIndexRearHairMeshUserData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetItemMeshName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetItemTextureName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetMaxHairMesh)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetPawnCurrentFrame)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetPawnFrameCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetRearHairTextureString)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetRearHairUserData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetSelectedAnimationState)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetSelectedCharacterFaceStyle)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetSelectedCharacterHairColor)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetSelectedCharacterHairStyle)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, GetSkillLevelListByID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, IsNPCPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, IsPlayingAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, IsProfilingEmitter)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, IsQvSeamless)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, LoadSelectedCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, PauseAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, PlayAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, PlayBlendingAnim)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, QvTeleport)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ReCreateTestPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, RequestLoadAllItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ReserveTestPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ResumeAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, RotateFace)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, SetGroundSkillCursor)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, SetPawnResourceSelectedCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, SetSelectedCharacterFaceStyle)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, SetSimpleEmitter)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, SpawnDummyPawn)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, StopAnimation)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, StopEmitterProfiling)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, StopSkill)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, StopTime)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, SummonNewCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, ToggleAttackMode)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, UnlimitZoom)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, UpdateEmitterProfiling)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, UpdateHairMeshAndTextureInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PAWNVIEWER, UseSkill)

namespace
{
// The pawn viewer's UI events: a hair mesh row, a face texture row, the animation list started,
// and one animation of it.
constexpr INT HairMeshRowEvent = 4320;
constexpr INT FaceTextureRowEvent = 4330;
constexpr INT AnimationListEvent = 4350;
constexpr INT AnimationRowEvent = 4360;

// The package and model name of each model type a viewed pawn can have.
struct FPawnViewerModel
{
    // First part of a hair mesh path, shared by the two models of a pair.
    const TCHAR* Package;
    // Prefix of the mesh and texture names, and also the package in which face and hair textures
    // are looked for.
    const TCHAR* Model;
};
// The row number is the pawn's MeshType, so rows must not be moved: type 5 is package Dwarf with
// model FDwarf, and type 17 is the last.
constexpr FPawnViewerModel PawnViewerModels[] = {
    {TEXT("Fighter"), TEXT("MFighter")}, {TEXT("Fighter"), TEXT("FFighter")}, {TEXT("DarkElf"), TEXT("MDarkElf")},
    {TEXT("DarkElf"), TEXT("FDarkElf")}, {TEXT("Dwarf"), TEXT("MDwarf")},     {TEXT("Dwarf"), TEXT("FDwarf")},
    {TEXT("Elf"), TEXT("MElf")},         {TEXT("Elf"), TEXT("FElf")},         {TEXT("Magic"), TEXT("MMagic")},
    {TEXT("Magic"), TEXT("FMagic")},     {TEXT("Orc"), TEXT("MOrc")},         {TEXT("Orc"), TEXT("FOrc")},
    {TEXT("Shaman"), TEXT("MShaman")},   {TEXT("Shaman"), TEXT("FShaman")},   {TEXT("Vaskar"), TEXT("MVaskar")},
    {TEXT("Vaskar"), TEXT("FVaskar")},   {TEXT("Zuroded"), TEXT("MZuroded")}, {TEXT("Zuroded"), TEXT("FZuroded")},
};
// Taken from the table itself, 18 rows here, so ViewedModel's range test follows when a row is
// added.
constexpr INT PawnViewerModelCount = static_cast<INT>(sizeof(PawnViewerModels) / sizeof(PawnViewerModels[0]));

// The keywords of a grouped animation list, in the order the groups are listed.
constexpr const TCHAR* AnimationGroupKeywords[] = {TEXT("run"), TEXT("walk"), TEXT("atk"), TEXT("wait"),
                                                    TEXT("social")};

// The actions a player-class test pawn draws from (0 is a plain attack).
constexpr INT ClassTestPawnActions[] = {56, 19, 24, 101, 0, 0};
// UseSkill passes over a test pawn that is in this prime action.
constexpr INT BusyPrimeAction = 5;
// The prime action of a plain attack; UseSkill picks this one or the ranged one by asking whether
// the pawn has a ranged weapon equipped.
constexpr INT MeleeAttackAction = 1;
constexpr INT RangedAttackAction = 2;

// Not truly endless, but a maximum distance far beyond the normal 250.
constexpr FLOAT UnlimitedZoomDistance = 1000000.f;
constexpr FLOAT DefaultZoomDistance = 250.f;
// Time ratios for StopTime: 0 holds the clock still and 6 lets it run again.
constexpr FLOAT StoppedTimeRatio = 0.f;
constexpr FLOAT RunningTimeRatio = 6.f;

// Teleport grid: 32768-unit tiles, tile (20, 18) starting at the world origin.
constexpr INT GridTileSize = 32768;
constexpr INT GridOriginTileX = 20;
constexpr INT GridOriginTileY = 18;
// The same height is handed to the teleport for every tile, whatever the ground there is like.
constexpr FLOAT TeleportHeight = -1000.f;

// Added to the old pawn's height in LoadSelectedCharacter, because the old pawn still stands at
// that place when the new one is spawned.
constexpr FLOAT LoadedPawnHeight = 30.f;
// How far above the viewed pawn the drop of a summoned pawn begins.
constexpr FLOAT SummonCheckHeight = 50.f;

// Asked for anew in each native and never kept, since LoadSelectedCharacter destroys the pawn that
// was viewed before.
APawn* ViewedPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

AQuorvanePlayerController* PlayerController()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
}

// The actor the player's controller targets; null for none.
APawn* ControllerTarget()
{
    const AQuorvanePlayerController* Controller = PlayerController();
    return Controller ? Controller->Target : nullptr;
}

UGameEngine* Engine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

// Goes through the engine, so a missing console window, a missing engine and a missing level all
// end in the same null.
ULevel* Level()
{
    UGameEngine* Host = Engine();
    return Host ? Host->GetLevel() : nullptr;
}

NPawnViewerDataManager* ViewerData()
{
    return NPawnViewerDataManager::GetObjPtr();
}

// The model of the viewed pawn; null without a pawn or for a model type the tool has no tables
// for (logged).
const FPawnViewerModel* ViewedModel()
{
    const APawn* Pawn = ViewedPawn();
    if (!Pawn)
        return nullptr;
    // Tested before the table is indexed. A type of -1 or 18 is logged and gives null, which the
    // natives treat like having no pawn.
    if (Pawn->MeshType < 0 || Pawn->MeshType >= PawnViewerModelCount)
    {
        debugf(NAME_Warning, TEXT("PawnViewer: no model tables for model type %d"), Pawn->MeshType);
        return nullptr;
    }
    return &PawnViewerModels[Pawn->MeshType];
}

// A mesh or material of that path, loaded when it is not yet.
UObject* FindOrLoad(const FString& Path)
{
    // Looks among the loaded objects first, so one that is in memory is not loaded again. The hair
    // and face loops use a null result to learn that a numbered mesh or texture does not exist.
    if (UObject* Found = UObject::StaticFindObject(nullptr, nullptr, *Path))
        return Found;
    return UObject::StaticLoadObject(nullptr, nullptr, *Path, nullptr, 0, nullptr);
}

// Builds a row's text with Type before Name. A null Type leaves that entry out, as the face rows
// do, since they have no front and rear.
void RaiseNamedRow(INT EventID, const TCHAR* Type, const FString& Name)
{
    NCParam Param;
    if (Type)
        Param.AddParam(TEXT("Type"), FString(Type));
    Param.AddParam(TEXT("Name"), Name);
    ExecuteUIEvent(EventID, Param.GetText());
}

void RaiseAnimationRow(const FString& Name)
{
    NCParam Param;
    Param.AddParam(TEXT("AnimName"), Name);
    ExecuteUIEvent(AnimationRowEvent, Param.GetText());
}

// The first position whose entry is Number, or 15 (a free position); -1 for none.
INT FindHairPosition(INT Number, INT (NPawnViewerDataManager::*Entry)(INT) const)
{
    const NPawnViewerDataManager* Data = ViewerData();
    for (INT Position = 0; Position < NPawnViewerDataManager::StyleRowCount; ++Position)
    {
        const INT Value = (Data->*Entry)(Position);
        // A free position ends the search too. With entries 2, 5, 15, the number 5 gives position
        // 1 and the number 7 gives position 2, the first free one. The result is -1 only when all
        // positions hold other numbers.
        if (Value == Number || Value == NPawnViewerDataManager::StyleRowCount)
            return Position;
    }
    return INDEX_NONE;
}

FString HairTextureString(FFrame& Stack, const TCHAR* Format)
{
    // Read in three statements on purpose: each read moves the stack on, and C++ does not fix the
    // order in which the arguments of one call are evaluated. They are read before the model is
    // looked up, so the stack is finished even when there is no model.
    const INT A = ReadParam<INT>(Stack);
    const INT B = ReadParam<INT>(Stack);
    const INT C = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FPawnViewerModel* Model = ViewedModel();
    // The model name goes in twice, as package and as prefix. For FElf with 1, 2 and 3 the front
    // format gives "FElf.FElf_m001_t02_m03_ah". The zeros are part of the format and not padding,
    // so a first number of 10 gives "_m0010".
    return Model ? FString::Printf(Format, Model->Model, Model->Model, A, B, C) : FString();
}

// A number from 0 up to 1 (not reaching it), from the host's random sequence.
FLOAT PawnViewerFrand()
{
    // A value of 16384 gives 0.5. Callers multiply the result by a count and cut it to an integer,
    // which needs a result below 1 to stay inside the list.
    return static_cast<FLOAT>(appRand()) / 32768.f;
}

// Loops the pawn's wait animation at rate 1. StopAnimation uses it on channel 0, the end of a
// blend on channels 0 and 1, and a newly loaded character on channel 0.
void PlayWaitAnimation(APawn& Pawn, INT Channel)
{
    Pawn.PlayAnimation(Channel, Pawn.GetWaitAnimName(), 1.f, 0.f, 1, 0, 0);
}

// This helper and the three after it hold the whole work of the eight Apply natives, which add
// only the side. The manager gets no pawn from here.
void ApplyBone(FFrame& Stack, INT Side)
{
    const FString Bone = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NSheatheDataManager::GetObjPtr()->ApplyAttachBoneName(Side, Bone);
}

void ApplyOffset(FFrame& Stack, INT Side)
{
    // Each part is read in a statement of its own, so X, Y and Z come off the stack in the
    // script's order.
    FVector Offset;
    Offset.X = ReadParam<FLOAT>(Stack);
    Offset.Y = ReadParam<FLOAT>(Stack);
    Offset.Z = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    NSheatheDataManager::GetObjPtr()->ApplyAttachOffset(Side, Offset);
}

void ApplyRotation(FFrame& Stack, INT Side)
{
    FRotator Rotation;
    // Pitch, yaw and roll are integers in Unreal's rotation units, where 65536 is a full turn and
    // 16384 a quarter.
    Rotation.Pitch = ReadParam<INT>(Stack);
    Rotation.Yaw = ReadParam<INT>(Stack);
    Rotation.Roll = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NSheatheDataManager::GetObjPtr()->ApplyAttachRotation(Side, Rotation);
}

void ApplyHide(FFrame& Stack, INT Side)
{
    NSheatheDataManager::GetObjPtr()->ApplySheathingHide(Side, ReadIntOnly(Stack));
}

// The numbers the sheath manager gets for the two sides. Swapping them would swap the hands in all
// the Apply natives at once.
constexpr INT RightSide = 0;
constexpr INT LeftSide = 1;
}

// Animations of the viewed pawn.

void UUIDATA_PAWNVIEWER::execAddAnimationList(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execAddAnimationList);
    const UBOOL bGrouped = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    const USkeletalMeshInstance* Mesh = Pawn ? Pawn->MeshInstance : nullptr;
    // Tested before any event goes out, so a false result means that the window's list was not
    // started or changed.
    if (!Mesh || !Mesh->bHasSkeletalMesh || !Mesh->bHasAnimSet)
    {
        ReturnBool(Result, false);
        return;
    }
    // Must go out before the first row: it tells the window that a new list begins.
    ExecuteUIEvent(AnimationListEvent, FString());
    if (!bGrouped)
    {
        for (const FMeshAnimSequence& Sequence : Mesh->Sequences)
            RaiseAnimationRow(Sequence.Name);
    }
    else
    {
        // Indices of the sequences not yet listed. A sequence leaves this list as soon as it is
        // raised, so each appears once even if its name holds two keywords: "run_atk" is listed
        // with "run", the earlier keyword.
        TArray<INT> Left;
        for (INT Index = 0; Index < Mesh->Sequences.Num(); ++Index)
            Left.AddItem(Index);
        for (const TCHAR* Keyword : AnimationGroupKeywords)
        {
            // The position does not move after a removal, because the next entry has slid into its
            // place; moving on would skip that entry.
            for (INT Position = 0; Position < Left.Num();)
            {
                const FString& Name = Mesh->Sequences(Left(Position)).Name;
                // The name is brought to lower case for the comparison because the keywords are in
                // lower case. The row itself carries the name as the mesh spells it.
                if (Name.Locs().InStr(Keyword) != INDEX_NONE)
                {
                    RaiseAnimationRow(Name);
                    Left.Remove(Position);
                }
                else
                    ++Position;
            }
        }
        // Sequences without a keyword close the list, in the mesh's own order, so grouping leaves
        // none out.
        for (const INT Index : Left)
            RaiseAnimationRow(Mesh->Sequences(Index).Name);
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execPlayAnimation(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execPlayAnimation);
    const FString Name = ReadParam<FString>(Stack);
    const FLOAT Rate = ReadParam<FLOAT>(Stack);
    const INT Loop = ReadParam<INT>(Stack);
    FinishParams(Stack);
    APawn* Pawn = ViewedPawn();
    // An animation that is already current is not started again, so calling with the same name
    // does not change its rate either; a paused one needs ResumeAnimation.
    if (!Pawn || Name == Pawn->GetCurAnimName())
    {
        ReturnBool(Result, false);
        return;
    }
    // A rate of 0 stands for the pawn's default rate, so this native never starts an animation
    // frozen.
    Pawn->PlayAnimation(0, Name, Rate == 0.f ? Pawn->DefaultAnimRate : Rate, 0.f, Loop, 0, 0);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execPauseAnimation(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execPauseAnimation);
    const FString Name = ReadParam<FString>(Stack);
    // Not used, but it has to be taken off the stack, or FinishParams would meet it instead of the
    // end of the list.
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    USkeletalMeshInstance* Mesh = Pawn ? Pawn->MeshInstance : nullptr;
    // Pausing means a rate of 0 on channel 0. The answer is false for another animation or one
    // that already stands still. A Mesh that is not null proves Pawn is not null, so Pawn is used
    // without a test of its own.
    const UBOOL bPause = Mesh && Name == Pawn->GetCurAnimName() && Mesh->GetAnimRate(0) != 0.f;
    if (bPause)
        Mesh->SetAnimRate(0, 0.f);
    ReturnBool(Result, bPause);
    unguard;
}

void UUIDATA_PAWNVIEWER::execResumeAnimation(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execResumeAnimation);
    const FString Name = ReadParam<FString>(Stack);
    const FLOAT Rate = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    USkeletalMeshInstance* Mesh = Pawn ? Pawn->MeshInstance : nullptr;
    // The mirror of the pause test: only the current animation, and only at rate 0, can be
    // resumed. Just the rate changes, and a rate of 0 from the script means the pawn's default.
    const UBOOL bResume = Mesh && Name == Pawn->GetCurAnimName() && Mesh->GetAnimRate(0) == 0.f;
    if (bResume)
        Mesh->SetAnimRate(0, Rate == 0.f ? Pawn->DefaultAnimRate : Rate);
    ReturnBool(Result, bResume);
    unguard;
}

void UUIDATA_PAWNVIEWER::execStopAnimation(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execStopAnimation);
    FinishParams(Stack);
    // Stopping means going back to the wait animation on channel 0; the pawn is not left without
    // one.
    if (APawn* Pawn = ViewedPawn())
        PlayWaitAnimation(*Pawn, 0);
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetSelectedAnimationState(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetSelectedAnimationState);
    const FString Name = ReadParam<FString>(Stack);
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    const USkeletalMeshInstance* Mesh = Pawn ? Pawn->MeshInstance : nullptr;
    // 0 stands for another animation or no mesh, 1 for one that moves, 2 for one that is paused.
    INT State = 0;
    if (Mesh && Name == Pawn->GetCurAnimName())
        State = Mesh->GetAnimRate(0) != 0.f ? 1 : 2;
    ReturnValue<INT>(Result, State);
    unguard;
}

void UUIDATA_PAWNVIEWER::execIsPlayingAnimation(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execIsPlayingAnimation);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    // Looks at names and not at the rate, so a paused animation still counts as playing.
    ReturnBool(Result, Pawn && Pawn->GetCurAnimName() != Pawn->GetCurWaitAnimName());
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetPawnCurrentFrame(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetPawnCurrentFrame);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    const USkeletalMeshInstance* Mesh = Pawn ? Pawn->MeshInstance : nullptr;
    ReturnValue<FLOAT>(Result, Mesh ? Mesh->GetAnimFrame(0) : 0.f);
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetPawnFrameCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetPawnFrameCount);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    const USkeletalMeshInstance* Mesh = Pawn ? Pawn->MeshInstance : nullptr;
    // The count belongs to the animation that is current now and is found by name among the mesh's
    // sequences. A name without a sequence gives 0.
    const FMeshAnimSequence* Sequence = Mesh ? Mesh->FindAnimSequence(Pawn->GetCurAnimName()) : nullptr;
    ReturnValue<FLOAT>(Result, Sequence ? Sequence->NumFrames : 0.f);
    unguard;
}

void UUIDATA_PAWNVIEWER::execPlayBlendingAnim(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execPlayBlendingAnim);
    const FString First = ReadParam<FString>(Stack);
    const FString Second = ReadParam<FString>(Stack);
    const FString Bone = ReadParam<FString>(Stack);
    // The second argument of each read is the value used when the script leaves that optional
    // parameter out.
    const FLOAT Alpha = ReadParam<FLOAT>(Stack, 1.f);
    const FLOAT Time = ReadParam<FLOAT>(Stack, 0.f);
    const INT Flag = ReadParam<INT>(Stack, 1);
    FinishParams(Stack);
    APawn* Pawn = ViewedPawn();
    if (!Pawn)
        return;
    // The native is a switch: while a blend runs, the next call ends it, whatever names it brings,
    // and puts both channels back to the wait animation.
    if (Pawn->PawnFlags & APawn::BlendingAnimFlag)
    {
        Pawn->PawnFlags &= ~APawn::BlendingAnimFlag;
        Pawn->AnimFlags |= APawn::PlainAnimFlag;
        PlayWaitAnimation(*Pawn, 0);
        PlayWaitAnimation(*Pawn, 1);
        return;
    }
    // Set before the animations start, so channel 1 plays with its bone, weight and time from the
    // beginning. Without a mesh instance this step is skipped.
    if (Pawn->MeshInstance)
        Pawn->MeshInstance->SetBlendParams(1, Alpha, Time, 1.f, Bone, Flag);
    // The two flags are kept opposite: starting a blend clears the plain flag and sets the
    // blending one, and ending it does the reverse. Changing only one would leave the pawn in both
    // states or in neither.
    Pawn->AnimFlags &= ~APawn::PlainAnimFlag;
    Pawn->PawnFlags |= APawn::BlendingAnimFlag;
    Pawn->PlayAnimation(0, First, Pawn->DefaultAnimRate, 0.f, 1, 0, 0);
    Pawn->PlayAnimation(1, Second, Pawn->DefaultAnimRate, 0.f, 1, 0, 0);
    unguard;
}

void UUIDATA_PAWNVIEWER::execBeginMixedAnimation(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execBeginMixedAnimation);
    // The four values are not used, yet each must be read in its own type to reach the end of the
    // parameter list.
    ReadParam<FString>(Stack);
    ReadParam<FString>(Stack);
    ReadParam<FString>(Stack);
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    unguard;
}

void UUIDATA_PAWNVIEWER::execRotateFace(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execRotateFace);
    const INT Flag = ReadIntOnly(Stack);
    APawn* Pawn = ViewedPawn();
    if (!Pawn)
    {
        ReturnBool(Result, false);
        return;
    }
    // Only the lowest bit counts, so 3 switches the rotation on and 2 switches it off.
    if (Flag & 1)
        Pawn->PawnFlags |= APawn::FaceRotationFlag;
    else
    {
        // The flag goes first, then a default rotation is applied, so the face does not stay
        // turned the way it was.
        Pawn->PawnFlags &= ~APawn::FaceRotationFlag;
        Pawn->FaceRotation(FRotator());
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execAttackTarget(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execAttackTarget);
    FinishParams(Stack);
    APawn* Pawn = ViewedPawn();
    APawn* Target = ControllerTarget();
    // True means that the attack order was given, which needs both a pawn and a target; it says
    // nothing about how the attack ends.
    if (Pawn && Target)
        Pawn->Action_Attack(Target, 1, 0, 0, 1, 0, 0, 0, 1);
    ReturnBool(Result, Pawn && Target);
    unguard;
}

// Test users, hair and face lists, items.

void UUIDATA_PAWNVIEWER::execGetSelectedCharacterFaceStyle(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetSelectedCharacterFaceStyle);
    // Works on a copy of the test user's record, as do the hair style and hair color natives, so
    // reading cannot change the stored one.
    const User Record = *ViewerData()->GetCharacterData(ReadIntOnly(Stack));
    ReturnValue<INT>(Result, Record.GetFaceStyle());
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetSelectedCharacterHairStyle(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetSelectedCharacterHairStyle);
    const User Record = *ViewerData()->GetCharacterData(ReadIntOnly(Stack));
    ReturnValue<INT>(Result, Record.GetHairStyle());
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetSelectedCharacterHairColor(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetSelectedCharacterHairColor);
    const User Record = *ViewerData()->GetCharacterData(ReadIntOnly(Stack));
    ReturnValue<INT>(Result, Record.GetHairColor());
    unguard;
}

void UUIDATA_PAWNVIEWER::execSetSelectedCharacterFaceStyle(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execSetSelectedCharacterFaceStyle);
    const INT Index = ReadParam<INT>(Stack);
    const INT Style = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Writes to the stored record itself. The pawn is not redressed here; that takes a call that
    // runs SetPawnResource, such as SetPawnResourceSelectedCharacter.
    ViewerData()->GetCharacterData(Index)->SetFaceStyle(Style);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execSetPawnResourceSelectedCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execSetPawnResourceSelectedCharacter);
    User* Record = ViewerData()->GetCharacterData(ReadIntOnly(Stack));
    APawn* Pawn = ViewedPawn();
    if (Pawn)
    {
        // The pawn has to be set first, because SetPawnResource gets no pawn of its own and works
        // from the record.
        Record->Pawn = Pawn;
        Record->SetPawnResource(0);
    }
    ReturnBool(Result, Pawn != nullptr);
    unguard;
}

void UUIDATA_PAWNVIEWER::execLoadSelectedCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execLoadSelectedCharacter);
    User* Record = ViewerData()->GetCharacterData(ReadIntOnly(Stack));
    // Written in advance so that each early return below answers false; the last step overwrites
    // it with true.
    ReturnBool(Result, false);
    APawn* Old = ViewedPawn();
    AQuorvanePlayerController* Player = PlayerController();
    ULevel* World = Level();
    if (!Old || !Player || !World)
        return;
    // Spawned before the pawn because the pawn's spawn needs it. Nothing about the viewed pawn has
    // changed yet, so a failure here leaves the old pawn in place.
    AController* Controller = SpawnViewerController(*World);
    if (!Controller)
    {
        appFailAssert("pController", "UIScript\\UIDATA_PAWNVIEWER", __LINE__);
        return;
    }
    const User Copy = *Record;
    FVector Location = Old->Location;
    Location.Z += LoadedPawnHeight;
    // The old pawn is still in the world at this point and lends its place and rotation. If the
    // spawn fails, it simply remains the viewed one.
    APawn* Pawn = SpawnViewerPawn(*World, *Controller, Copy.GetClassNameW(), Location, Old->Rotation);
    if (!Pawn)
        return;
    // The new pawn is the viewed one before the old one goes; the player's controller drives it.
    Player->Pawn = Pawn;
    Pawn->LocalController = Player;
    World->DestroyActor(Old);
    Pawn->PostSpawnSetup();
    // The record is tied to the new pawn only after the old one is gone and the setup has run;
    // then SetPawnResource dresses it and the wait animation starts.
    Record->Pawn = Pawn;
    Record->SetPawnResource(0);
    PlayWaitAnimation(*Pawn, 0);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execSummonNewCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execSummonNewCharacter);
    const User* Record = ViewerData()->GetCharacterData(ReadIntOnly(Stack));
    ReturnBool(Result, true);
    const AQuorvanePlayerController* Player = PlayerController();
    const APawn* Viewed = Player ? Player->Pawn : nullptr;
    ULevel* World = Level();
    if (!Viewed || !World)
        return;
    AController* Controller = SpawnViewerController(*World);
    APawn* Pawn = Controller ? SpawnViewerPawn(*World, *Controller, Record->GetClassNameW(), Viewed->Location,
                                               Viewed->Rotation)
                             : nullptr;
    if (!Pawn)
    {
        ReturnBool(Result, false);
        return;
    }
    // Dressing goes through a copy of the record. Setting the pawn on the stored one would cut its
    // tie to the pawn it already has.
    User Copy = *Record;
    Copy.Pawn = Pawn;
    Copy.SetPawnResource(0);
    // The drop starts 50 units above the viewed pawn and aims at that pawn's own location.
    FVector Top = Viewed->Location;
    Top.Z += SummonCheckHeight;
    DropViewerPawnOnGround(*World, *Pawn, Top, Viewed->Location);
    unguard;
}

void UUIDATA_PAWNVIEWER::execChangeCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execChangeCharacter);
    FinishParams(Stack);
    AQuorvanePlayerController* Player = PlayerController();
    APawn* Target = ControllerTarget();
    // The target was read through the controller, so past this test Player is known to be not null
    // as well.
    if (!Target)
    {
        ReturnValue<INT>(Result, -1);
        return;
    }
    // The controller simply changes pawns; the one it had before is neither destroyed nor altered
    // here. The mesh type goes back so the window can tell which model it now shows.
    Player->Pawn = Target;
    ReturnValue<INT>(Result, Target->MeshType);
    unguard;
}

void UUIDATA_PAWNVIEWER::execIsNPCPawn(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execIsNPCPawn);
    FinishParams(Stack);
    const APawn* Pawn = ViewedPawn();
    ReturnBool(Result, Pawn && (Pawn->PawnFlags & APawn::NpcPawnFlag));
    unguard;
}

void UUIDATA_PAWNVIEWER::execAddHairMeshToComboBox(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execAddHairMeshToComboBox);
    const INT Style = ReadIntOnly(Stack);
    const APawn* Pawn = ViewedPawn();
    // NPC pawns are sorted out before ViewedModel is asked, so their model types do not put a
    // warning in the log.
    const FPawnViewerModel* Model = Pawn && !(Pawn->PawnFlags & APawn::NpcPawnFlag) ? ViewedModel() : nullptr;
    if (!Model)
    {
        ReturnBool(Result, false);
        return;
    }
    NPawnViewerDataManager* Data = ViewerData();
    // Front and rear are counted apart, because a mesh number may exist for only one of them. With
    // front meshes 0 and 3, position 0 maps to 0 and position 1 to 3.
    INT FrontCount = 0;
    INT RearCount = 0;
    for (INT Mesh = 0; Mesh < NPawnViewerDataManager::StyleRowCount; ++Mesh)
    {
        // For model MElf, mesh 2 and style 1 this is "MElf_m002_m01_ah", and the path tried is
        // "Elf.MElf_m002_m01_ah". Rear meshes end in "_bh".
        const FString Front = FString::Printf(TEXT("%s_m00%d_m0%d_ah"), Model->Model, Mesh, Style);
        if (FindOrLoad(FString::Printf(TEXT("%s.%s"), Model->Package, *Front)))
        {
            RaiseNamedRow(HairMeshRowEvent, TEXT("Front"), Front);
            // The row's event and this entry must stay together: the count is the row's position
            // in the window, and the entry turns that position back into a mesh number. The log
            // line then shows the raised count.
            Data->SetFrontHairUserData(FrontCount++, Mesh);
            debugf(TEXT("HAIRTEST %d - %s"), FrontCount, *Front);
        }
        const FString Rear = FString::Printf(TEXT("%s_m00%d_m0%d_bh"), Model->Model, Mesh, Style);
        if (FindOrLoad(FString::Printf(TEXT("%s.%s"), Model->Package, *Rear)))
        {
            RaiseNamedRow(HairMeshRowEvent, TEXT("Rear"), Rear);
            Data->SetRearHairUserData(RearCount++, Mesh);
        }
    }
    // The closing rows get no user data here, so they stand just after the last position that was
    // given a mesh number.
    RaiseNamedRow(HairMeshRowEvent, TEXT("Front"), TEXT("No Mesh"));
    RaiseNamedRow(HairMeshRowEvent, TEXT("Rear"), TEXT("No Mesh"));
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execAddFaceTextureToComboBox(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execAddFaceTextureToComboBox);
    FinishParams(Stack);
    const FPawnViewerModel* Model = ViewedModel();
    if (!Model)
    {
        ReturnBool(Result, false);
        return;
    }
    NPawnViewerDataManager* Data = ViewerData();
    INT Count = 0;
    // Tries each face number and keeps those that exist, with gaps closed up in the same way as
    // for the hair rows.
    for (INT Face = 0; Face < NPawnViewerDataManager::StyleRowCount; ++Face)
    {
        const FString Name = FString::Printf(TEXT("%s_m000_t0%d_f"), Model->Model, Face);
        // The model name serves as the package here, unlike for hair meshes: FOrc with face 2
        // gives "FOrc.face.FOrc_m000_t02_f".
        if (FindOrLoad(FString::Printf(TEXT("%s.face.%s"), Model->Model, *Name)))
        {
            RaiseNamedRow(FaceTextureRowEvent, nullptr, Name);
            // Position first, face number second; the count moves on only for a texture that was
            // found.
            Data->SetFaceUserData(Count++, Face);
        }
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetMaxHairMesh(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetMaxHairMesh);
    FinishParams(Stack);
    ReturnValue<INT>(Result, NPawnViewerDataManager::StyleRowCount);
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetFrontHairUserData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetFrontHairUserData);
    // Turns a position in the window's front list into the mesh number that AddHairMeshToComboBox
    // stored for it.
    ReturnValue<INT>(Result, ViewerData()->GetFrontHairUserData(ReadIntOnly(Stack)));
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetRearHairUserData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetRearHairUserData);
    ReturnValue<INT>(Result, ViewerData()->GetRearHairUserData(ReadIntOnly(Stack)));
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetIndexFrontHairMeshUserData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetIndexFrontHairMeshUserData);
    // The way back: from a mesh number to its position. A number that is not in the list gives the
    // first free position, if there is one.
    ReturnValue<INT>(Result, FindHairPosition(ReadIntOnly(Stack), &NPawnViewerDataManager::GetFrontHairUserData));
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetIndexRearHairMeshUserData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetIndexRearHairMeshUserData);
    ReturnValue<INT>(Result, FindHairPosition(ReadIntOnly(Stack), &NPawnViewerDataManager::GetRearHairUserData));
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetFrontHairTextureString(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetFrontHairTextureString);
    // Differs from the rear native only in the ending of the format, "_ah" against "_bh".
    ReturnString(Result, HairTextureString(Stack, TEXT("%s.%s_m00%d_t0%d_m0%d_ah")));
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetRearHairTextureString(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetRearHairTextureString);
    ReturnString(Result, HairTextureString(Stack, TEXT("%s.%s_m00%d_t0%d_m0%d_bh")));
    unguard;
}

void UUIDATA_PAWNVIEWER::execUpdateHairMeshAndTextureInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execUpdateHairMeshAndTextureInfo);
    // Four strings come with the call and each has to be read, used or not, before the list can be
    // finished.
    for (INT Parameter = 0; Parameter < 4; ++Parameter)
        ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetItemMeshName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetItemMeshName);
    const INT Index = ReadParam<INT>(Stack);
    const FItemID ID = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // The item table itself may be missing here, which gives an empty string just as an unknown
    // item does. Only the class id of the item id is used.
    const FQvItemDataBase* Item = GQvItemData ? GQvItemData->GetItemData(ID.ClassID) : nullptr;
    ReturnString(Result, Item ? Item->GetMeshName(Index) : FString());
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetItemTextureName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execGetItemTextureName);
    const INT Index = ReadParam<INT>(Stack);
    const FItemID ID = ReadParam<FItemID>(Stack);
    // The script passes this after the item id, while GetTexName takes it right behind the first
    // index; the reads must follow the script's order.
    const INT SubIndex = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvItemDataBase* Item = GQvItemData ? GQvItemData->GetItemData(ID.ClassID) : nullptr;
    ReturnString(Result, Item ? Item->GetTexName(Index, SubIndex) : FString());
    unguard;
}

void UUIDATA_PAWNVIEWER::execRequestLoadAllItem(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execRequestLoadAllItem);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->RequestLoadItemForPawnViewer();
    unguard;
}

void UUIDATA_PAWNVIEWER::execEquipItem(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execEquipItem);
    FinishParams(Stack);
    unguard;
}

// Weapon attachments of the viewed pawn.

void UUIDATA_PAWNVIEWER::execApplyLeftAttachBoneName(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyLeftAttachBoneName);
    ApplyBone(Stack, LeftSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyRightAttachBoneName(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyRightAttachBoneName);
    ApplyBone(Stack, RightSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyLeftOffset(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyLeftOffset);
    ApplyOffset(Stack, LeftSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyRightOffset(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyRightOffset);
    ApplyOffset(Stack, RightSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyLeftRotation(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyLeftRotation);
    ApplyRotation(Stack, LeftSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyRightRotation(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyRightRotation);
    ApplyRotation(Stack, RightSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyLeftSheathingHide(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyLeftSheathingHide);
    ApplyHide(Stack, LeftSide);
    unguard;
}

void UUIDATA_PAWNVIEWER::execApplyRightSheathingHide(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execApplyRightSheathingHide);
    ApplyHide(Stack, RightSide);
    unguard;
}

// Test pawns.

void UUIDATA_PAWNVIEWER::execReserveTestPawn(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execReserveTestPawn);
    const INT Count = ReadIntOnly(Stack);
    // Tested before the cast: -1 as an unsigned number would ask for more than four billion pawns.
    // A count of 0 or less reserves nothing.
    if (Count > 0)
        ViewerData()->ReserveTestPawn(static_cast<UINT>(Count));
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execCreateTestPawn(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execCreateTestPawn);
    const FLOAT Chance = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    ViewerData()->CreateTestPawn(Chance);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execReCreateTestPawn(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execReCreateTestPawn);
    const INT Slot = ReadParam<INT>(Stack);
    const FLOAT Chance = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    // The script gives the slot first and the chance second, and the manager wants them the other
    // way round.
    ViewerData()->ReCreateTestPawn(Chance, Slot);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execDestroyTestPawn(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execDestroyTestPawn);
    ViewerData()->DestroyTestPawn(ReadIntOnly(Stack));
    ReturnBool(Result, true);
    unguard;
}

// Lets the test pawn in one slot attack or cast at another. A draw against the chance decides
// whether it acts at all; then an action and a target slot are picked, and the pawn gets either a
// plain attack or a skill. It returns false when the draw fails, the pawn is missing or busy, no
// target is left, or the skill has no data.
void UUIDATA_PAWNVIEWER::execUseSkill(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execUseSkill);
    const INT Slot = ReadParam<INT>(Stack);
    const INT Count = ReadParam<INT>(Stack);
    const FLOAT Chance = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, false);
    NPawnViewerDataManager* Data = ViewerData();
    // The same draw decides whether the pawn acts and which action it takes; the target gets a
    // draw of its own.
    const FLOAT Draw = PawnViewerFrand();
    const INT Kind = Data->GetTestPawnType(Slot);
    APawn* Pawn = Data->GetTestPawn(Slot);
    // The chance is a percentage: a draw of 0.3 passes a chance of 50, since 30 is not above it.
    // Kind 0 is an empty slot. Pawn is tested before it is asked for its action.
    if (Draw * 100.f > Chance || Kind == 0 || !Pawn || Pawn->PrimeActionIs(BusyPrimeAction))
        return;

    INT Action = 0;
    // A skill test pawn draws from the manager's skill list, other kinds from the fixed table. A
    // draw of 0.5 gives 0.5 * 0.99 * 6 = 2.97, so entry 2, action 24. The table has six entries,
    // which the 6 must match.
    if (Kind == NPawnViewerDataManager::SkillTestPawn)
        Action = Data->GetSkill(static_cast<INT>(Draw * 0.99f * static_cast<FLOAT>(Data->GetSkillCnt())));
    else
        Action = ClassTestPawnActions[static_cast<INT>(Draw * 0.99f * 6.f)];

    // The slots the pawn may aim at, drawn from evenly; without one it does nothing.
    TArray<INT> Targets;
    // Count limits the slots looked at, so pawns in higher slots are not aimed at. The pawn's own
    // slot is left out, and so are slots without a kind or a pawn.
    for (INT Other = 0; Other < Count; ++Other)
        if (Other != Slot && Data->GetTestPawnType(Other) != 0 && Data->GetTestPawn(Other))
            Targets.AddItem(Other);
    if (Targets.Num() == 0)
        return;
    // With three targets a draw of 0.7 gives 2.1, so the third. The entry is a slot number, not
    // the pawn itself, and is needed again for the attack pattern.
    const INT TargetSlot = Targets(static_cast<INT>(PawnViewerFrand() * static_cast<FLOAT>(Targets.Num())));
    APawn* Target = Data->GetTestPawn(TargetSlot);

    // 0 is the plain attack; other numbers are skill ids looked up in the game data.
    if (Action == 0)
    {
        // The controller is halted before the new order, so that a movement in progress does not
        // go on under the attack.
        if (Pawn->Controller)
        {
            Pawn->Controller->ControllerFlags |= AController::AttackOrderFlags;
            Pawn->Controller->Stop();
        }
        // Ends the running action before the new prime action and its target are set.
        Pawn->NActionStop();
        Pawn->SetPrimeActionID(Pawn->IsEquipRangeAttackItem() ? RangedAttackAction : MeleeAttackAction);
        Pawn->SetPrimeActionTarget(Target);
        // The pattern depends on the target's slot alone: slot 3 is odd and divides by three, so
        // it sets both flags; slot 0 sets only the second, and slot 4 none.
        Pawn->AttackPattern = (TargetSlot % 2 ? APawn::AttackPatternOdd : 0) |
                              (TargetSlot % 3 == 0 ? APawn::AttackPatternThird : 0);
        // Attacks still waiting from an earlier order are dropped, so only the new one counts.
        Pawn->PendingAttacks.Empty();
    }
    else
    {
        // A skill without data ends the call with false, before anything on the pawn has changed.
        const FQvMagicSkillData* Skill = GQvGameData ? GQvGameData->GetMSData(Action, 1, 0) : nullptr;
        if (!Skill)
            return;
        // The skill's hit time fills both time arguments. When the pawn refuses the skill, its
        // prime action goes back to 0 so that it does not stay in an action that never began.
        if (!Pawn->SetMagicInfo(0, Action, 1, 0, Skill->HitTime, Skill->HitTime, Target, 1.f, Skill, 0, FName(), 0,
                                FName()))
            Pawn->SetPrimeActionID(0);
        // The info exists only if the pawn has one, hence the test. The target is added so that
        // the skill knows whom it concerns.
        if (FNMagicInfo* Info = Pawn->GetMagicInfo())
            Info->AddAssociatedActor(Target);
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execStopSkill(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execStopSkill);
    ReadIntOnly(Stack);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execDeletePC(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execDeletePC);
    ReadIntOnly(Stack);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execSpawnDummyPawn(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execSpawnDummyPawn);
    const INT Value = ReadIntOnly(Stack);
    // The read above happens in any case; without an engine the call has no other effect.
    if (UGameEngine* Host = Engine())
        Host->OnSpawnPc(Value, -1, -1);
    unguard;
}

void UUIDATA_PAWNVIEWER::execClearDummyPawn(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execClearDummyPawn);
    FinishParams(Stack);
    if (UGameEngine* Host = Engine())
        Host->OnDespawnPCs();
    unguard;
}

// The skill viewer.

void UUIDATA_PAWNVIEWER::execAddSkillByID(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execAddSkillByID);
    NMSViewerDataManager::GetObjPtr()->AddSkillByID(ReadIntOnly(Stack));
    unguard;
}

void UUIDATA_PAWNVIEWER::execAddSkillByName(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execAddSkillByName);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The text is passed on as typed, without the trimming that the item search does.
    NMSViewerDataManager::GetObjPtr()->AddSkillByName(Text);
    unguard;
}

void UUIDATA_PAWNVIEWER::execAddSkillByType(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execAddSkillByType);
    NMSViewerDataManager::GetObjPtr()->AddSkillByType(ReadIntOnly(Stack));
    unguard;
}

void UUIDATA_PAWNVIEWER::execAddSkillByVisualEffect(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execAddSkillByVisualEffect);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NMSViewerDataManager::GetObjPtr()->AddSkillByVisualEffect(Name);
    unguard;
}

void UUIDATA_PAWNVIEWER::execExecuteSkill(FFrame& Stack, void* const)
{
    // The four values follow the script's order and go on unchanged. The last one is a plain
    // integer used as a switch.
    guard(UUIDATA_PAWNVIEWER::execExecuteSkill);
    const INT SkillID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT SubLevel = ReadParam<INT>(Stack);
    const INT bAllTestPawns = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NMSViewerDataManager::GetObjPtr()->ExecuteSkill(SkillID, Level, SubLevel, bAllTestPawns);
    unguard;
}

void UUIDATA_PAWNVIEWER::execGetSkillLevelListByID(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execGetSkillLevelListByID);
    const INT SkillID = ReadParam<INT>(Stack);
    TOutParam<TArray<INT>> Levels(Stack);
    TOutParam<TArray<INT>> SubLevels(Stack);
    FinishParams(Stack);
    // Both arrays are emptied before the manager fills them, so a skill it does not know leaves
    // the script with empty lists and not with those of the skill asked for before.
    Levels->Empty();
    SubLevels->Empty();
    NMSViewerDataManager::GetObjPtr()->GetSkillLevelListByID(SkillID, *Levels, *SubLevels);
    unguard;
}

void UUIDATA_PAWNVIEWER::execSetGroundSkillCursor(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execSetGroundSkillCursor);
    NMSViewerDataManager::GetObjPtr()->SetGroundSkillCursor(ReadIntOnly(Stack));
    unguard;
}

// Starts the emitter profiling in the skill viewer's manager. UpdateEmitterProfiling moves it on,
// IsProfilingEmitter tells whether it runs, and StopEmitterProfiling breaks it off; the state
// between these calls is the manager's.
void UUIDATA_PAWNVIEWER::execExecuteEmitterProfiling(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execExecuteEmitterProfiling);
    FinishParams(Stack);
    NMSViewerDataManager::GetObjPtr()->StartEmitterProfiling();
    unguard;
}

void UUIDATA_PAWNVIEWER::execStopEmitterProfiling(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execStopEmitterProfiling);
    FinishParams(Stack);
    NMSViewerDataManager::GetObjPtr()->InterruptEmitterProfiling();
    unguard;
}

void UUIDATA_PAWNVIEWER::execUpdateEmitterProfiling(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execUpdateEmitterProfiling);
    FinishParams(Stack);
    NMSViewerDataManager::GetObjPtr()->UpdateSkillEffectCycle();
    unguard;
}

void UUIDATA_PAWNVIEWER::execIsProfilingEmitter(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execIsProfilingEmitter);
    FinishParams(Stack);
    ReturnBool(Result, NMSViewerDataManager::GetObjPtr()->IsProfilingEmitter() != 0);
    unguard;
}

void UUIDATA_PAWNVIEWER::execSetSimpleEmitter(FFrame& Stack, void* const)
{
    guard(UUIDATA_PAWNVIEWER::execSetSimpleEmitter);
    // Writes a global switch, so the setting holds for all code that reads it until the next call,
    // and no pawn or level is needed.
    GQvbSpawnSimpleEmitter = ReadIntOnly(Stack);
    unguard;
}

// The world and the engine.

void UUIDATA_PAWNVIEWER::execQvTeleport(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execQvTeleport);
    const INT GridX = ReadParam<INT>(Stack);
    const INT GridY = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const AQuorvanePlayerController* Player = PlayerController();
    // The pawn to move is the one the controller drives, so after ChangeCharacter it is the former
    // target.
    APawn* Pawn = Player ? Player->Pawn : nullptr;
    UGameEngine* Host = Engine();
    if (!Pawn || !Host || !Host->GetLevel())
    {
        ReturnBool(Result, false);
        return;
    }
    // The centre of tile (GridX, GridY).
    const INT X = (GridX - GridOriginTileX) * GridTileSize + GridTileSize / 2;
    // Tile (20, 18) gives 16384 for both coordinates. Tile (21, 17) gives X = 32768 + 16384 =
    // 49152 and Y = -32768 + 16384 = -16384. The added half tile puts the pawn in the middle and
    // not on a tile's edge.
    const INT Y = (GridY - GridOriginTileY) * GridTileSize + GridTileSize / 2;
    Host->Qv_Teleport(Pawn, FVector{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), TeleportHeight}, 0, 1, 0);
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execStopTime(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execStopTime);
    const UBOOL bStop = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    UGameEngine* Host = Engine();
    if (Host)
    {
        UGameEngine::FEnvManager* Environment = Host->GetEnvManager();
        // The time of day again, as hour, whole minutes and the seconds left over; a time on a
        // whole minute is not let slip to the minute before by the float's rounding.
        const DOUBLE Hours = static_cast<DOUBLE>(Environment->GetClock());
        // A clock of 13.5125 hours splits into hour 13 and 30.75 minutes, which is minute 30 and
        // 45 seconds.
        const DOUBLE Hour = std::floor(Hours);
        const DOUBLE Minutes = (Hours - Hour) * 60.0;
        // The small addition lifts 29.99998 to minute 30, where a plain floor would give 29.
        DOUBLE Minute = std::floor(Minutes + 1e-4);
        // The addition can also lift 59.99995 to 60, which is no valid minute. It goes back to 59,
        // and the rest becomes about 59.997 seconds.
        if (Minute > 59.0)
            Minute = 59.0;
        BYTE HourValue = static_cast<BYTE>(Hour);
        BYTE MinuteValue = static_cast<BYTE>(Minute);
        // Where the minute was lifted, Minutes lies just below it and the difference would be
        // negative, so the seconds are 0.
        FLOAT SecondValue = static_cast<FLOAT>(Minutes > Minute ? (Minutes - Minute) * 60.0 : 0.0);
        Environment->SetNTime(HourValue, MinuteValue, SecondValue);
        // Set after the time itself, so that the clock stops at, or runs on from, the moment just
        // written.
        Environment->SetNTimeRatio(bStop ? StoppedTimeRatio : RunningTimeRatio);
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execUnlimitZoom(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execUnlimitZoom);
    const UBOOL bUnlimited = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    AQuorvanePlayerController* Player = PlayerController();
    if (!Player)
    {
        ReturnBool(Result, false);
        return;
    }
    // Raises or restores the limit only; a camera that is already closer keeps its distance.
    Player->MaxZoomDistance = bUnlimited ? UnlimitedZoomDistance : DefaultZoomDistance;
    // Going back to the normal limit also pulls the camera in, but only if its second distance is
    // above its first. Both are then set to 250, so they agree again.
    if (!bUnlimited && Player->CameraDistances[1] > Player->CameraDistances[0])
    {
        Player->CameraDistances[0] = DefaultZoomDistance;
        Player->CameraDistances[1] = DefaultZoomDistance;
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIDATA_PAWNVIEWER::execToggleAttackMode(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execToggleAttackMode);
    FinishParams(Stack);
    AQuorvanePlayerController* Player = PlayerController();
    // Flips the flag, so two calls cancel out. The result tells only whether there was a
    // controller, not which mode is now on.
    if (Player)
        Player->ControlFlags ^= AQuorvanePlayerController::AttackModeFlag;
    ReturnBool(Result, Player != nullptr);
    unguard;
}

void UUIDATA_PAWNVIEWER::execExecuteCommand(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execExecuteCommand);
    const FString Command = ReadParam<FString>(Stack);
    FinishParams(Stack);
    UGameEngine* Host = Engine();
    UViewport* Viewport = Host ? Host->GetFirstViewport() : nullptr;
    // Runs the text as a console command on the engine's first viewport, with its output going to
    // the log. False means there was no viewport or the command was not taken; the && keeps a null
    // viewport from being used.
    ReturnBool(Result, Viewport && Viewport->Exec(*Command, *GLog) != 0);
    unguard;
}

void UUIDATA_PAWNVIEWER::execIsQvSeamless(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PAWNVIEWER::execIsQvSeamless);
    FinishParams(Stack);
    // Compared with 0 so that the script gets a plain yes or no, whatever value the global holds.
    ReturnBool(Result, GIsQvSeamless != 0);
    unguard;
}

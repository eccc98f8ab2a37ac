// The beauty shop's callback set: the preview in the shop's level, the camera, the shop sound, the
// render detail held low while the shop is open, and the shop's requests.
#include "GlobalDelegateSupport.h"

#include "BeautyShopCamera.h"
#include "Config.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "DisplayGlobals.h"
#include "Level.h"
#include "Log.h"
#include "OptionGlobals.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "Flash/BeautyshopWndGFxDelegate.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// Runs the beauty shop for its Flash window, from opening to exit. A table ties callback names to
// handlers, and one static session holds the preview character, zoom level, sound handle and saved
// render settings they share. Opening places the camera, spawns a copy of the player, lowers
// render detail and starts the music. Style picks, turns and zooms then act on that copy or its
// camera, while purchases and lists go to the console. Exit stops the sound, restores the
// settings, destroys the copy and detaches the level, in that order.
struct FBeautyshopCallback
{
    const char* Name;
    FxDelegateHandler::CallbackFn Function;
};

using B = BeautyshopWnd_GFxDelegate;

// Accept walks this table, so a new callback needs only a row here besides its handler.
const FBeautyshopCallback BeautyshopCallbacks[] = {
    {"OpenBeautyshop", &B::OpenBeautyshop},
    {"IsSuccessSettingBeautyItem", &B::IsSuccessSettingBeautyItem},
    {"RequestBeautyItemList", &B::RequestBeautyItemList},
    {"RequestResetShopItemList", &B::RequestResetShopItemList},
    {"RequestResetBeauty", &B::RequestResetBeauty},
    {"ExitBeautyshop", &B::ExitBeautyshop},
    {"PickedStyle", &B::PickedStyle},
    {"GetZovuzString", &B::GetZovuzString},
    {"TurnTo", &B::TurnTo},
    {"ZoomInOut", &B::ZoomInOut},
    {"UseSocialAction", &B::UseSocialAction},
};

// Taken from the camera class because the same size index picks both its spawn location and the
// sound key.
constexpr INT BeautyshopSizeTypes = ABeautyShopCamera::SizeTypeCount;
// Used when there is no player; BeautyshopSizeType maps it to 1, the middle size.
constexpr INT BeautyshopPreviewMeshType = 1;
constexpr INT BeautyshopSocialAction = 31;
constexpr FLOAT BeautyshopTurnRate = 840.f;
constexpr DWORD BeautyshopEngineFlag = 0x2;
constexpr DWORD BeautyshopLevelRemovedFlag = 0x400;
// The actor flags of a pawn that stands in the shop's level.
constexpr DWORD BeautyshopHiddenFlag = 0x10;
// Works out to 0x1010. It contains the hidden bit, so setting these flags also puts back the bit
// that BeautyshopCreatePreview clears during setup.
constexpr DWORD BeautyshopPreviewFlags = 0x1000 | BeautyshopHiddenFlag;
// Equipment slots the preview does not copy.
constexpr INT BeautyshopSkippedSlot = 7;
// Both ends are included: slots 37 to 40 are skipped, 36 and 41 are copied.
constexpr INT BeautyshopFirstSkippedRange = 37;
constexpr INT BeautyshopLastSkippedRange = 40;
constexpr INT BeautyshopHairKind = 0;
constexpr INT BeautyshopFaceKind = 1;
// Indexed by the result of BeautyshopSizeType, so the order must follow it: 0 tall, 1 middle, 2
// short. A larger size count would leave null keys at the end.
const TCHAR* const BeautyshopSoundKeys[BeautyshopSizeTypes] = {TEXT("tallsize"), TEXT("middlesize"), TEXT("shortsize")};

// The render settings the shop lowers while it is open.
struct FBeautyshopRenderSettings
{
    UBOOL bShowDamageText = 0;
    UBOOL bKeepMinFrameRate = 0;
    UBOOL bUseSkipAnim = 0;
    INT TextureDetail = 0;
    INT ReducePawnLOD = 0;
    INT EffectLevel = 0;
};

// The shop while it is open. The player's render settings are saved once, when the shop first
// forces its own, and written back once: a second open or an exit without an open keeps them.
struct FBeautyshopSession
{
    // Owned by the session: created in BeautyshopCreatePreview, deleted in
    // BeautyshopDestroyPreview, and null when there is no preview.
    User* Preview = nullptr;
    // The last level applied; ZoomInOut compares against it to ignore repeats.
    INT ZoomLevel = 0;
    // Above zero while there is a sound to stop; 0 means none.
    INT SoundHandle = 0;
    // True from the first forcing until the restore. It tells whether Saved holds the player's
    // values.
    bool bRenderForced = false;
    FBeautyshopRenderSettings Saved;
};

// The static local is built on the first call and then shared by all handlers, so there is one
// shop session per process.
FBeautyshopSession& BeautyshopSession()
{
    static FBeautyshopSession Session;
    return Session;
}

// Groups mesh types by size: 12 gives 0, 16 gives 2, and 1 falls through to 1. Unknown or negative
// types also give 1, so the result is within 0 to 2 and can index the sound keys.
INT BeautyshopSizeType(INT MeshType)
{
    if (MeshType >= 10 && MeshType <= 13)
        return 0;
    if (MeshType == 4 || MeshType == 5 || MeshType == 16 || MeshType == 17)
        return 2;
    return 1;
}

UGameEngine* BeautyshopEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

User* BeautyshopPlayer()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
}

// Null when the console, the engine or the level is missing. Handlers use it to tell whether the
// shop's level is there.
ULevel* BeautyshopLevel()
{
    UGameEngine* Engine = BeautyshopEngine();
    return Engine ? Engine->GetBeautyShopLevel() : nullptr;
}

ABeautyShopCamera* BeautyshopCamera()
{
    ULevel* Level = BeautyshopLevel();
    return Level ? Level->GetBeautyShopCamera() : nullptr;
}

// Null both without a preview and for a preview without a pawn, so one test covers both cases.
APawn* BeautyshopPreviewPawn()
{
    const User* Preview = BeautyshopSession().Preview;
    return Preview ? Preview->Pawn : nullptr;
}

void BeautyshopPrint(const FString& Trace, bool bLog)
{
    XMLUIManager::GetObj()->PrintScriptDebugMsg(Trace);
    // The trace is passed as an argument, not as the format, so a percent sign inside it is
    // printed as it is.
    if (bLog)
        debugf(TEXT("%s"), *Trace);
}

// Both callers write the detail globals first, so the render device is updated after the new
// texture value is in place.
void BeautyshopApplyRenderDetail(INT EffectLevel)
{
    UGameEngine* Engine = BeautyshopEngine();
    if (!Engine)
        return;
    Engine->SetEffectDetail(EffectLevel);
    if (UClient* Client = Engine->GetClient())
        Client->GetRenderDevice()->UpdateTextureDetail();
}

void BeautyshopForceRenderDetail()
{
    FBeautyshopSession& Session = BeautyshopSession();
    // Without this test a second open would save the forced zeros over the player's values. With a
    // texture detail of 3, the first call saves 3 and sets 0; the second skips the save, and 3 is
    // still there to restore.
    if (!Session.bRenderForced)
    {
        FBeautyshopRenderSettings& Saved = Session.Saved;
        Saved.bShowDamageText = GQvShowDamageText != 0;
        Saved.bKeepMinFrameRate = GQvKeepMinFrameRate != 0;
        Saved.bUseSkipAnim = GQvUseSkipAnim != 0;
        Saved.TextureDetail = GQvTextureDetail;
        Saved.ReducePawnLOD = GQvUseReducePawnLOD;
        Saved.EffectLevel = GEffectLevel;
        Session.bRenderForced = true;
    }
    GQvShowDamageText = 0;
    GQvKeepMinFrameRate = 0;
    GQvUseSkipAnim = 0;
    GQvTextureDetail = 0;
    GQvUseReducePawnLOD = 0;
    BeautyshopApplyRenderDetail(0);
}

void BeautyshopRestoreRenderDetail()
{
    FBeautyshopSession& Session = BeautyshopSession();
    // Makes an exit without an open, or a second exit, leave the current settings alone.
    if (!Session.bRenderForced)
        return;
    const FBeautyshopRenderSettings& Saved = Session.Saved;
    GQvShowDamageText = Saved.bShowDamageText;
    GQvKeepMinFrameRate = Saved.bKeepMinFrameRate;
    GQvUseSkipAnim = Saved.bUseSkipAnim;
    GQvTextureDetail = Saved.TextureDetail;
    GQvUseReducePawnLOD = Saved.ReducePawnLOD;
    GEffectLevel = Saved.EffectLevel;
    // With the flag cleared, the next forcing takes a fresh copy of the settings.
    Session.bRenderForced = false;
    BeautyshopApplyRenderDetail(Saved.EffectLevel);
}

// Removes the preview's controller and pawn from the shop's level, forgets the preview and frees
// the camera.
void BeautyshopDestroyPreview(ULevel& Level)
{
    FBeautyshopSession& Session = BeautyshopSession();
    // Having no preview is normal, as each new preview calls this first.
    if (!Session.Preview)
        return;
    if (APawn* Pawn = Session.Preview->Pawn)
    {
        // The controller goes before the pawn because it is reached through the pawn.
        Level.DestroyActor(Pawn->Controller);
        Level.DestroyActor(Pawn);
    }
    // The record is deleted only after its pawn has been read from it, and the pointer is cleared
    // at once so that later handlers see no preview.
    delete Session.Preview;
    Session.Preview = nullptr;
    if (ABeautyShopCamera* Camera = Level.GetBeautyShopCamera())
        Camera->ReleasePawn();
}

// The player's look on the preview: the equipment but the skipped slots, the body, and the
// styles the shop last showed.
void BeautyshopCopyAppearance(User& Preview, const User& Player)
{
    for (INT Slot = 0; Slot < User::EquipmentCount; ++Slot)
    {
        // Skipped slots keep whatever the new preview was created with.
        if (Slot == BeautyshopSkippedSlot || (Slot >= BeautyshopFirstSkippedRange && Slot <= BeautyshopLastSkippedRange))
            continue;
        Preview.ItemClassIDs[Slot] = Player.ItemClassIDs[Slot];
        Preview.EquipmentValues[Slot] = Player.EquipmentValues[Slot];
    }
    Preview.Race = Player.Race;
    Preview.Sex = Player.Sex;
    Preview.MeshType = Player.MeshType;
    Preview.BaseFormMeshType = Player.BaseFormMeshType;
    Preview.PawnClassName = Player.PawnClassName;
    Preview.BaseFormPawnClassName = Player.BaseFormPawnClassName;
    Preview.HairAcceStyle = Player.HairAcceStyle;
    Preview.CollisionRadius = Player.CollisionRadius;
    Preview.CollisionHeight = Player.CollisionHeight;
    // These come from the player's beauty shop getters, whereas PickedStyle falls back on the
    // plain style getters.
    Preview.SetHairStyle(Player.GetBeautyShopHairStyle());
    Preview.SetHairColor(Player.GetBeautyShopHairColor());
    Preview.SetFaceStyle(Player.GetBeautyShopFaceStyle());
    // The two updates run after all the fields are copied. The preview's pawn must already be set,
    // since it is passed to the second one.
    Preview.UpdateFullArmorEnchanedEffect();
    Preview.UpdatePawnMeshContainer(Preview.Pawn, 0);
}

void BeautyshopCreatePreview()
{
    User* Player = BeautyshopPlayer();
    ULevel* Level = BeautyshopLevel();
    ABeautyShopCamera* Camera = Level ? Level->GetBeautyShopCamera() : nullptr;
    // A camera can only come from a level, so Level is known to be non-null below this test. The
    // console is too, because the player was obtained through it.
    if (!Player || !Camera)
        return;
    // The old preview goes before the new one is spawned, so the level holds one at a time. If the
    // spawn then fails, the session is left with no preview.
    BeautyshopDestroyPreview(*Level);
    const INT SizeType = BeautyshopSizeType(Player->GetMeshType(1, 0));
    // Only the yaw is taken from the camera; pitch and roll stay zero, so the preview stands
    // upright.
    const FRotator Facing{0, Camera->Yaw, 0};
    AController* Controller = GConsoleWnd->SpawnCharacter(TEXT("Engine.PlayerController"), Player->GetClassNameW(1),
                                                          Camera->GetSpawnLocation(SizeType), Facing, Level);
    APawn* Pawn = Controller ? Controller->Pawn : nullptr;
    // Without a pawn the session keeps its null preview, and style picks and zooms then leave the
    // scene unchanged.
    if (!Pawn)
    {
        debugf(TEXT("spawn dummyUser failed!!"));
        return;
    }
    User* Preview = new User();
    Preview->Pawn = Pawn;
    // The hidden bit is off while physics and the pawn resource are set up, and goes back on with
    // the preview flags right after.
    Pawn->ActorFlags &= ~BeautyshopHiddenFlag;
    Pawn->SetPhysicsState(1, 0, FVector{0.f, 0.f, 1.f});
    Preview->SetPawnResource(0);
    Pawn->ActorFlags |= BeautyshopPreviewFlags;
    Pawn->Rotation = Facing;
    Camera->AttachPawn(Pawn);
    BeautyshopCopyAppearance(*Preview, *Player);
    // Stored last, so the session only ever points at a preview that has its pawn and appearance.
    BeautyshopSession().Preview = Preview;
}

// The shop sound of the size type (a missing name plays the empty one). A sound still playing
// from an earlier open is stopped first, so that it is not left without a handle.
void BeautyshopPlaySound(INT SizeType)
{
    FString Name;
    // SizeType must be within 0 to 2, as it indexes the key array unchecked.
    GConfig->GetString(TEXT("BeautyshopSound"), BeautyshopSoundKeys[SizeType], Name, TEXT("ALAudio.int"));
    UGameEngine* Engine = BeautyshopEngine();
    UAudioSubsystem* Audio = Engine ? Engine->GetAudioSubsystem() : nullptr;
    if (!Audio)
        return;
    FBeautyshopSession& Session = BeautyshopSession();
    if (Session.SoundHandle > 0)
        Audio->StopSoundHandle(Session.SoundHandle, UAudioSubsystem::STATE_CHANGE_MUSIC_FADEOUT);
    Audio->SwitchMusic(0);
    Audio->SetSoundVolume(1.f, 0);
    // The handle is kept because both the next open and the exit need it to stop this sound.
    Session.SoundHandle = Audio->PlayMusic(Name, 1.5f, 1, 0, 1.f, 0, 0);
}

void BeautyshopResetSound()
{
    UGameEngine* Engine = BeautyshopEngine();
    UAudioSubsystem* Audio = Engine ? Engine->GetAudioSubsystem() : nullptr;
    if (!Audio)
        return;
    // Undoes the SwitchMusic(0) made when the shop sound started.
    Audio->SwitchMusic(1);
    FBeautyshopSession& Session = BeautyshopSession();
    if (Session.SoundHandle > 0)
        Audio->StopSoundHandle(Session.SoundHandle, UAudioSubsystem::STATE_CHANGE_MUSIC_FADEOUT);
    // Cleared so that a later open does not try to stop a sound that has already been ended.
    Session.SoundHandle = 0;
}

// The preview's camera place of a zoom level: normal, close-up, else the zero vector.
FVector BeautyshopZoomLocation(const ABeautyShopCamera& Camera, INT Level, INT MeshType)
{
    if (Level == 0)
        return Camera.GetNormalLocation(MeshType);
    if (Level == 1)
        return Camera.GetCloseUpLocation(MeshType);
    return FVector();
}

// The console's request of one number, traced with it and logged when the argument was good.
void BeautyshopSendNumber(const FxDelegateArgs& Params, const TCHAR* Callback, INT (NConsoleWnd::*Request)(INT))
{
    if (!Params.GetMovie())
        return;
    FString Trace = CallTrace(Callback);
    INT Number = 0;
    const bool bValid = ReadArgs(Params, Number);
    if (bValid)
    {
        Trace += FString::Printf(TEXT("param1 : %d\r\n"), Number);
        if (GConsoleWnd)
            (GConsoleWnd->*Request)(Number);
    }
    BeautyshopPrint(Trace, bValid);
}
}

// The session keeps ownership. The pointer goes stale once the preview is destroyed, by an exit or
// a new open, so fetch it again instead of storing it.
const User* BeautyshopWnd_GFxDelegate::GetPreviewUser()
{
    return BeautyshopSession().Preview;
}

void BeautyshopWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    for (const FBeautyshopCallback& Callback : BeautyshopCallbacks)
        Processor.Process(Callback.Name, Callback.Function);
}

void BeautyshopWnd_GFxDelegate::OpenBeautyshop(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::OpenBeautyshop);
    if (!Params.GetMovie())
        return;
    const FString Trace = CallTrace(TEXT("OpenBeautyshop"));
    const User* Player = BeautyshopPlayer();
    const INT MeshType = Player ? Player->GetMeshType(1, 0) : BeautyshopPreviewMeshType;
    // Without the shop's level nothing is changed and only the trace is printed.
    if (BeautyshopLevel())
    {
        // Zoom level 0 matches the normal location set just below; the two must agree, or the
        // first ZoomInOut could be taken for a repeat.
        BeautyshopSession().ZoomLevel = 0;
        if (ABeautyShopCamera* Camera = BeautyshopCamera())
        {
            Camera->SetMeshType(MeshType);
            Camera->SetCameraLocation(Camera->GetNormalLocation(MeshType));
        }
        BeautyshopCreatePreview();
        INT Unused = 0;
        INT bRestoreFirst = 0;
        // A non-zero second argument writes the saved settings back first, so the forcing below
        // saves them afresh. Otherwise an open during a running session keeps the copy already
        // held.
        if (ReadExactArgs(Params, Unused, bRestoreFirst) && bRestoreFirst)
            BeautyshopRestoreRenderDetail();
        BeautyshopForceRenderDetail();
        // Mesh type 12, for example, gives size 0 and so the tallsize key.
        BeautyshopPlaySound(BeautyshopSizeType(MeshType));
    }
    BeautyshopPrint(Trace, false);
    unguard;
}

void BeautyshopWnd_GFxDelegate::ExitBeautyshop(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::ExitBeautyshop);
    if (!Params.GetMovie())
        return;
    // Done before any check on the level, so the music is reset even when the level is gone.
    BeautyshopResetSound();
    UGameEngine* Engine = BeautyshopEngine();
    if (Engine && GConsoleWnd)
    {
        Engine->GetNetworkHandler()->Request(TEXT("RequestExBeautyShopExit"));
        Engine->EngineFlags &= ~BeautyshopEngineFlag;
        GConsoleWnd->SetState(QCS_Game);
        // Server type 3 returns to the arena's game state, all others to the normal one.
        GConsoleWnd->SetUIState(GQvServerType == 3 ? TEXT("ArenaGamingState") : TEXT("GamingState"), 0);
    }
    BeautyshopRestoreRenderDetail();
    // The preview goes with the shop's level, where its pawn stands; without the level it stays.
    ULevel* Level = BeautyshopLevel();
    if (Level)
    {
        // The actors are destroyed through the level, so this has to come before it is flagged and
        // detached.
        if (BeautyshopPreviewPawn())
            BeautyshopDestroyPreview(*Level);
        Level->ObjectFlags |= BeautyshopLevelRemovedFlag;
        // Engine is not null here, because the level was found through that same engine.
        Engine->DetachLevel(Level);
    }
    BeautyshopPrint(CallTrace(TEXT("ExitBeautyshop")), true);
    unguard;
}

void BeautyshopWnd_GFxDelegate::PickedStyle(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::PickedStyle);
    if (!Params.GetMovie())
        return;
    FString Trace = CallTrace(TEXT("PickedStyle"));
    INT Hair = 0;
    INT Color = 0;
    INT Face = 0;
    const bool bValid = ReadArgs(Params, Hair, Color, Face);
    if (bValid)
    {
        Trace += FString::Printf(TEXT("param : hair : %d, color : %d, face : %d\r\n"), Hair, Color, Face);
        const User* Player = BeautyshopPlayer();
        User* Preview = BeautyshopSession().Preview;
        if (Player && Preview && Preview->Pawn)
        {
            // A value of -1 means the player's own style: a call with -1, 3, -1 shows the player's
            // hair and face with color 3. Only the preview changes; nothing is sent.
            Preview->SetHairStyle(Hair == -1 ? Player->GetHairStyle() : Hair);
            Preview->SetHairColor(Color == -1 ? Player->GetHairColor() : Color);
            Preview->SetFaceStyle(Face == -1 ? Player->GetFaceStyle() : Face);
            // The mesh is updated once, after all three styles are set.
            Preview->UpdatePawnMeshContainer(Preview->Pawn, 0);
        }
    }
    BeautyshopPrint(Trace, bValid);
    unguard;
}

void BeautyshopWnd_GFxDelegate::IsSuccessSettingBeautyItem(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::IsSuccessSettingBeautyItem);
    INT Hair = 0;
    INT Color = 0;
    INT Face = 0;
    const User* Player = BeautyshopPlayer();
    if (!Params.GetMovie() || !ReadArgs(Params, Hair, Color, Face) || !Player)
        return;
    FString Trace = CallTrace(TEXT("IsSuccessSettingBeautyItem"));
    // Arguments arrive as hair, color, face but are traced and passed on as hair, face, color: a
    // call with 5, 2, 7 prints 5, 7, 2.
    Trace += FString::Printf(TEXT("param : %d, %d, %d \r\n"), Hair, Face, Color);
    const INT MeshType = Player->GetMeshType(1, 0);
    const FQvShopTables* Tables = GQvGameData ? &GQvGameData->GetShopTables() : nullptr;
    // A missing row only adds a line to the trace; the request below is still made.
    if (!Tables || !Tables->GetExDataByMeshTypeAndId(MeshType, Hair, BeautyshopHairKind) ||
        !Tables->GetExDataByMeshTypeAndId(MeshType, Face, BeautyshopFaceKind))
        Trace += FString::Printf(TEXT("No data of hair index : %d or face index %d"), Hair, Face);
    // A color picked without a hair style is sent with the player's current one: color 3 on hair 5
    // turns -1, 3, -1 into hair 5, face -1, color 3. If the player has no hair style set, hair
    // stays -1.
    if (Color != -1 && Hair == -1)
    {
        Trace += CallTrace(TEXT("IsSuccessSettingBeautyItem"));
        if (Player->bHasHairStyle)
            Hair = Player->GetHairStyle();
    }
    if (GConsoleWnd)
        GConsoleWnd->OnRequestRegistBeautyItem(Hair, Face, Color);
    BeautyshopPrint(Trace, true);
    unguard;
}

void BeautyshopWnd_GFxDelegate::RequestBeautyItemList(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::RequestBeautyItemList);
    BeautyshopSendNumber(Params, TEXT("RequestBeautyItemList"), &NConsoleWnd::OnRequestShowBeautyList);
    unguard;
}

void BeautyshopWnd_GFxDelegate::RequestResetShopItemList(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::RequestResetShopItemList);
    if (!Params.GetMovie())
        return;
    // Takes no arguments, so unlike the other list request it does not go through
    // BeautyshopSendNumber.
    if (GConsoleWnd)
        GConsoleWnd->OnRequestShowResetShopList();
    BeautyshopPrint(CallTrace(TEXT("RequestResetShopItemList")), true);
    unguard;
}

void BeautyshopWnd_GFxDelegate::RequestResetBeauty(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::RequestResetBeauty);
    BeautyshopSendNumber(Params, TEXT("RequestResetBeauty"), &NConsoleWnd::OnRequestResetBeauty);
    unguard;
}

void BeautyshopWnd_GFxDelegate::GetZovuzString(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::GetZovuzString);
    if (!Params.GetMovie())
        return;
    FString Digits;
    // The movie gets a reply only when the first argument reads as digits; otherwise just the
    // trace is printed.
    if (Params.GetArgCount() >= 1 && ReadDigits(Params[0], Digits))
    {
        FString Text;
        NWndUtil::ConvertNumToText(Text, *Digits, 0);
        Reply(Params, Value(*Text), TEXT("BeautyshopWnd_GFxDelegate::GetZovuzString"));
    }
    BeautyshopPrint(CallTrace(TEXT("GetZovuzString")), true);
    unguard;
}

void BeautyshopWnd_GFxDelegate::TurnTo(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::TurnTo);
    if (!Params.GetMovie())
        return;
    FString Trace = CallTrace(TEXT("TurnTo"));
    INT Direction = 0;
    if (ReadArgs(Params, Direction))
    {
        Trace += FString::Printf(TEXT("param : %d\r\n"), Direction);
        ABeautyShopCamera* Camera = BeautyshopCamera();
        if (BeautyshopPlayer() && Camera)
        {
            // Direction 0 turns at 840, 1 at -840, and 2 stops. Other values are traced but leave
            // the camera as it is.
            if (Direction == 0)
                Camera->Turn(1, BeautyshopTurnRate);
            else if (Direction == 1)
                Camera->Turn(1, -BeautyshopTurnRate);
            else if (Direction == 2)
                Camera->Turn(0, 0.f);
        }
    }
    BeautyshopPrint(Trace, true);
    unguard;
}

void BeautyshopWnd_GFxDelegate::ZoomInOut(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::ZoomInOut);
    if (!Params.GetMovie())
        return;
    FString Trace = CallTrace(TEXT("ZoomInOut"));
    INT Level = 0;
    if (!ReadArgs(Params, Level))
    {
        BeautyshopPrint(Trace, true);
        return;
    }
    Trace += FString::Printf(TEXT("param : %d\r\n"), Level);
    FBeautyshopSession& Session = BeautyshopSession();
    ABeautyShopCamera* Camera = BeautyshopCamera();
    if (!BeautyshopPreviewPawn())
        debugf(TEXT("actor not found!!!!"));
    if (!Camera)
        Trace += TEXT("beautyshop camera actor not found!");
    // Both causes have been reported separately above, so this test only prints the trace and
    // leaves.
    if (!BeautyshopPreviewPawn() || !Camera)
    {
        BeautyshopPrint(Trace, true);
        return;
    }
    // A repeated level returns before the trace is printed, so it leaves no output.
    if (Level == Session.ZoomLevel)
        return;
    Session.ZoomLevel = Level;
    // The preview is non-null here because its pawn was found above. The location follows the
    // preview's mesh type, not the player's.
    Camera->SetCameraLocation(BeautyshopZoomLocation(*Camera, Level, Session.Preview->GetMeshType(1, 0)));
    BeautyshopPrint(Trace, true);
    unguard;
}

void BeautyshopWnd_GFxDelegate::UseSocialAction(const FxDelegateArgs& Params)
{
    guard(BeautyshopWnd_GFxDelegate::UseSocialAction);
    if (!Params.GetMovie())
        return;
    INT Action = 0;
    if (ReadArgs(Params, Action))
    {
        // The console receives the action the movie asked for, while the preview below plays one
        // fixed action whatever the number.
        if (GConsoleWnd)
            GConsoleWnd->UseAction(Action, 0, 0);
        FBeautyshopSession& Session = BeautyshopSession();
        APawn* Pawn = BeautyshopPreviewPawn();
        ABeautyShopCamera* Camera = BeautyshopCamera();
        if (Pawn && Camera)
        {
            Camera->SetMeshType(Session.Preview->GetMeshType(1, 0));
            // Recorded as close-up, so a following ZoomInOut with 1 counts as a repeat, while 0
            // moves the camera to the normal location.
            Session.ZoomLevel = 1;
            Pawn->Rotation = FRotator{0, Camera->Yaw, 0};
            // The desired rotation is set to match, so that the pawn does not turn back towards an
            // older one.
            Pawn->DesiredRotation = Pawn->Rotation;
            Pawn->ProcessPCSocialAction(BeautyshopSocialAction, 0);
        }
    }
    BeautyshopPrint(CallTrace(TEXT("UseSocialAction")), false);
    unguard;
}

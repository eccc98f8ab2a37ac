// The builder commands of the camera, the player's pawn, the spawned test pawns and the scenes.
#include "Chat/NCBldWorldCommands.h"

#include "ClientSpawnedPawnManager.h"
#include "Config.h"
#include "ConsoleInterface.h"
#include "DefaultCharacters.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Level.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "WorldDebugGlobals.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortcutManager.h"
#include "NCBldWorldSupport.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCWnd.h"

#include <algorithm>
#include <iterator>

namespace
{
// Activating and deactivating must name the same shortcut group, so the name is kept in one place.
const TCHAR* const SceneFreeCameraShortcuts = TEXT("FreeCameraStateShortcut");
constexpr INT SceneSheathingAction = 75;
constexpr INT SceneSheathingSocialAction = 19;
constexpr FLOAT SceneCircularSpaceRadius = 150.f;
constexpr INT SceneBuffEffect = 4;
constexpr INT SceneDebuffEffect = 5;
// The notices of the "force" command spell this number out in their text, so a change here must be
// made there as well.
constexpr INT SceneFullArmorEnchantType = 1;
constexpr DWORD SceneBeautyShopFlag = 0x2;
const TCHAR* const SceneArmorEnchantIni = TEXT("ArmorEnchantEffectConfig.ini");

// The race names of the creation screen's fade events; another race has none.
const TCHAR* const SceneRaceNames[] = {TEXT("HUMAN"), TEXT("ELF"),    TEXT("DARKELF"), TEXT("ORC"),
                                       TEXT("DWARF"), TEXT("VASKAR"), TEXT("ZURODED")};

// Joins the race name and the fade suffix: race 1 with "_FadeIn" gives "ELF_FadeIn". A race
// outside the table leaves just the suffix. The table is indexed by race number, so its order must
// not change.
FString SceneRaceEvent(INT Race, const TCHAR* Fade)
{
    const TCHAR* Name = Race >= 0 && Race < static_cast<INT>(std::size(SceneRaceNames)) ? SceneRaceNames[Race] : TEXT("");
    return FString(Name) + Fade;
}

// Whether the spawned test pawns may be told anything now.
UBOOL SceneCanOrderSpawnedPawns()
{
    // The checks run from left to right, so the manager is asked for its pawns only outside the
    // editor and once the console and engine exist.
    return !GIsEditor && GQvConsole && BldEngine() && UClientSpawnedPawnManager::GetObj()->GetSpawnedPawnNum() > 0;
}

NCPawnCreateWnd* ScenePawnCreateWnd()
{
    // Null when the console window or its root console is missing. The cast is unchecked and
    // relies on that slot holding a window of this class.
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? static_cast<NCPawnCreateWnd*>(Root->GetNativeWindows().PawnCreateWnd) : nullptr;
}

ULevel* SceneLevel()
{
    UGameEngine* Engine = BldEngine();
    return Engine ? Engine->GetLevel() : nullptr;
}

// Hands other than 1 and 2 share the "none" name.
const TCHAR* SceneHandName(INT Hand)
{
    switch (Hand)
    {
    case 1:
        return TEXT("WE_RAND");
    case 2:
        return TEXT("WE_LHAND");
    default:
        return TEXT("WE_NONE");
    }
}
}

// Switches between a camera of its own and the pawn's view. The call that enters the mode records
// in m_bEnterChatting whether the player was typing, and the call that leaves it uses that record.
INT NCBldCmd_FreeCamera::RunCmd(const TCHAR*)
{
    AQuorvanePlayerController* Controller = BldPlayerController();
    APawn* Pawn = Controller ? Controller->Pawn : nullptr;
    // Checked before the mode is flipped, so a refused call leaves the camera mode unchanged.
    if (!Pawn)
        return 0;
    GFreeCameraMode = !GFreeCameraMode;
    NCShortcutManager* Shortcuts = GConsoleWnd->GetShortcutManager();
    if (GFreeCameraMode)
    {
        Controller->SetViewTarget(Controller);
        // Remembered because typing may start or stop before the mode is left, and leaving must
        // undo just what entering did.
        m_bEnterChatting = GIsEnterChatting;
        // While typing, the keys stay with the chat line.
        if (!m_bEnterChatting)
        {
            NCOptionManager::GetObj()->SetChatFilterBool(TEXT("Global"), TEXT("EnterChatting"), 1);
            if (Shortcuts)
                Shortcuts->ActivateGroup(SceneFreeCameraShortcuts);
        }
        return 1;
    }
    Controller->SetViewTarget(Pawn);
    // Goes by the state saved on entering, not the present one. If the option and shortcut group
    // were left alone then, they are left alone now.
    if (!m_bEnterChatting)
    {
        NCOptionManager::GetObj()->SetChatFilterBool(TEXT("Global"), TEXT("EnterChatting"), 0);
        if (Shortcuts)
            Shortcuts->DeactivateGroup(SceneFreeCameraShortcuts);
    }
    return 1;
}

INT NCBldCmdLogOnCamera::RunCmd(const TCHAR*)
{
    if (GQvConsole)
    {
        // The state is cleared first, so that it agrees with the starting state given to the
        // camera move.
        GQvConsole->SetState(QCS_None);
        GQvConsole->MoveCameraByState(QCS_None, QCS_Login);
    }
    return 1;
}

void NCBldCmdLogOnCamera::OutputSystemMsg()
{
    BldDebugNotice(TEXT("Play LogOn Camera"));
}

// Adjusts the current level's beauty shop camera in place, changing only the values typed. Without
// a level, or in a level that has no such camera, it reports 0.
INT NCBldCmdCameraTiltInBeautyshop::RunCmd(const TCHAR* Args)
{
    ULevel* Level = SceneLevel();
    if (!Level || !Level->GameInfo.bHasBeautyShopCamera)
        return 0;
    FQvBeautyShopCamera& Camera = Level->GameInfo.BeautyShopCamera;
    // The step indexes the movement limits below, so it is kept inside the arrays. With three
    // steps, a current step of 5 would use index 2 and a negative one index 0.
    const INT Step = std::clamp(Camera.CurrentStep, 0, FQvBeautyShopCamera::StepCount - 1);
    INT Value = 0;
    // The angle counts only when this camera has its tilt enabled; the other keys have no such
    // condition.
    if (Parse(Args, TEXT("angle="), Value) && Camera.bTiltAngle)
        Camera.TiltAngle = Value;
    if (Parse(Args, TEXT("posz="), Value))
        Camera.PosZ = static_cast<FLOAT>(Value);
    if (Parse(Args, TEXT("posy="), Value))
        Camera.PosY = static_cast<FLOAT>(Value);
    // The limits belong to the current step alone, so each step has to be set while it is current.
    if (Parse(Args, TEXT("movemax="), Value))
        Camera.MoveMax[Step] = Value;
    if (Parse(Args, TEXT("movemin="), Value))
        Camera.MoveMin[Step] = Value;
    return 1;
}

INT NCBldCmdChangeScreenMode::RunCmd(const TCHAR* Args)
{
    if (!GQvConsole || !GConsoleWnd)
        return 1;
    INT Mode = 0;
    // A typed mode is passed on as it stands; leaving the key out is the way to see the list of
    // modes.
    if (Parse(Args, TEXT("mode="), Mode))
        GConsoleWnd->ChangeFullScreenMode(Mode);
    else
    {
        BldNotice(TEXT("FullScreenMode : mode=0"));
        BldNotice(TEXT("FakeFullScreenMode : mode=1"));
        BldNotice(TEXT("FloatingWindow : mode=2"));
    }
    return 1;
}

INT NCBldCmd_EarthQuake::RunCmd(const TCHAR* Args)
{
    const APawn* Pawn = BldPlayerSelfPawn();
    UGameEngine* Engine = BldEngine();
    if (!Pawn || !Engine)
        return 0;
    // A key that is not typed goes to the engine as 0. The quake is placed at the player's own
    // pawn.
    INT Density = 0;
    INT Time = 0;
    Parse(Args, TEXT("Density="), Density);
    Parse(Args, TEXT("Time="), Time);
    Engine->EarthQuake(Pawn->Location, Density, Time, 0);
    return 1;
}

INT NCBldModifyVisBound::RunCmd(const TCHAR* Args)
{
    FLOAT Height = 0.f;
    APawn* Pawn = BldPlayerSelfPawn();
    // The height is replaced only for a pawn that already has a visibility bound; otherwise the
    // command does nothing and still returns 1.
    if (Parse(Args, TEXT("height="), Height) && Pawn && Pawn->bHasVisBound)
    {
        Pawn->VisBoundHeight = Height;
        // Follows the change of height so that render data made for the old bound is not kept.
        Pawn->ClearRenderData();
    }
    return 1;
}

INT NCBldCmdCircularSpace::RunCmd(const TCHAR* Args)
{
    const APawn* Pawn = BldPlayerPawn();
    UGameEngine* Engine = BldEngine();
    const TCHAR* Stream = Args;
    if (Pawn && Engine)
        Engine->OnCircularEnclosedSpaceTest(Pawn->Location, SceneCircularSpaceRadius,
                                            ParseCommand(&Stream, TEXT("REMOVE")) ? 1 : 0);
    return 1;
}

INT NCBldCmdChangeBodyColor::RunCmd(const TCHAR* Args)
{
    APawn* Pawn = BldPlayerPawn();
    const TCHAR* Stream = Args;
    // The arguments must begin with this word, or the command reports 0. The stream then stands
    // behind it for "Clear" or the colour keys.
    if (!Pawn || !ParseCommand(&Stream, TEXT("ChangeBodyColor")))
        return 0;
    if (ParseCommand(&Stream, TEXT("Clear")))
    {
        Pawn->ClearColorScaleFactor();
        return 1;
    }
    // Missing components count as 0 and do not keep the old colour: "r=255" alone gives (255, 0,
    // 0). The casts below keep the low byte, so 256 also ends up as 0.
    INT Red = 0;
    INT Green = 0;
    INT Blue = 0;
    Parse(Stream, TEXT("r="), Red);
    Parse(Stream, TEXT("g="), Green);
    Parse(Stream, TEXT("b="), Blue);
    Pawn->SetColorScaleFactor(static_cast<BYTE>(Red), static_cast<BYTE>(Green), static_cast<BYTE>(Blue));
    return 1;
}

INT NCBldCmdGameSpeed::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    FString Token;
    // With no argument the speed goes back to 1. Text that is not a number reads as 0.
    const FLOAT Speed = ParseToken(Stream, Token, 0) ? appAtof(*Token) : 1.f;
    ULevel* Level = SceneLevel();
    if (!Level)
        return 0;
    Level->SpeedFactor = Speed;
    // Streamed levels hold a speed factor of their own, so each gets the same value or it would
    // run at a different pace from the main level. Empty entries in the list are skipped.
    for (ULevel* Streamed : Level->StreamedLevels)
    {
        if (Streamed)
            Streamed->SpeedFactor = Speed;
    }
    return 1;
}

INT NCBldCmdAniName::RunCmd(const TCHAR*)
{
    const AQuorvanePlayerController* Controller = BldPlayerController();
    if (!Controller || !Controller->Pawn)
        return 1;
    // Reports on the target and not on the player's own pawn, so one has to be selected first.
    if (const APawn* Target = Controller->Target)
        BldNotice(FString::Printf(TEXT("%s 's Current anim name : %s"), *Target->ObjectName, *Target->GetCurAnimName()));
    else
        BldNotice(TEXT("In first, Select your target"));
    return 1;
}

// Depending on the global flag, the animation is started as a user action through the console
// window or directly on the player's pawn. In the second case the argument is 1 while the sheathed
// bit is clear and 0 while it is set.
INT NCBldCmdPlaySheathingAnim::RunCmd(const TCHAR*)
{
    if (GIsDaDerIzive)
    {
        if (GConsoleWnd)
            GConsoleWnd->UseAction(SceneSheathingAction, 1, 1);
    }
    else if (APawn* Pawn = BldPlayerSelfPawn())
        Pawn->ProcessPCSocialAction(SceneSheathingSocialAction, (Pawn->StateFlags & APawn::SheathedStateFlag) == 0 ? 1 : 0);
    return 1;
}

INT NCBldCmdPlayScene::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    FString Token;
    // The scene is the first token and the voice option the second, so this read must stay ahead
    // of the other. "12" gives scene 12 with voice option -1, and "12 3" gives 12 and 3.
    const UBOOL bScene = ParseToken(Stream, Token, 0);
    const INT SceneID = bScene ? appAtoi(*Token) : -1;
    const INT VoiceOption = ParseToken(Stream, Token, 0) ? appAtoi(*Token) : -1;
    UGameEngine* Engine = BldEngine();
    // Without a scene number the engine is not called, though the notice below still appears with
    // -1 for both values.
    if (bScene && Engine)
        Engine->PlaySceneManager(SceneID, VoiceOption);
    BldNotice(FString::Printf(TEXT("Playing SceneID=%d VoiceOption=%d"), SceneID, VoiceOption));
    return 1;
}

INT NCBldCmdCreateCharacter::RunCmd(const TCHAR* Args)
{
    NCPawnCreateWnd* Window = ScenePawnCreateWnd();
    if (!Window)
        return 1;
    FString Name;
    INT Values[6] = {};
    // The order of the keys is the order in which the values are handed to the window below, so
    // the two must be changed together. A key that is not typed counts as 0.
    const TCHAR* const Keys[6] = {TEXT("Race="),     TEXT("Job="),       TEXT("Sex="),
                                  TEXT("HairType="), TEXT("HairColor="), TEXT("FaceType=")};
    Parse(Args, TEXT("Name="), Name);
    for (INT Index = 0; Index < 6; ++Index)
        Parse(Args, Keys[Index], Values[Index]);
    Window->OnAccountClick(Name, Values[0], Values[1], Values[2], Values[3], Values[4], Values[5]);
    return 1;
}

// Swaps the character shown on the creation screen, with fades when the race changes. The lobby
// events are chosen from the character still on show, so that index has to be read before it is
// replaced.
INT NCBldCmdCreateCharacterChange::RunCmd(const TCHAR* Args)
{
    // Without "Index=" the index is refused.
    INT Index = -1;
    Parse(Args, TEXT("Index="), Index);
    // Must come before the class table is indexed. With ten default characters the notice would
    // offer 0 to 9.
    if (Index < 0 || Index >= DefaultCharacterCount)
    {
        BldNotice(FString::Printf(TEXT("Invalid Index(%d). [0~%d]"), Index, DefaultCharacterCount - 1));
        return 0;
    }
    if (!GConsoleWnd)
        return 1;
    const INT NewRace = GPawnClassType[Index].Race;
    const INT Current = GConsoleWnd->GetShownDefaultCharacterIndex();
    // The index of the shown character can lie outside the table; there is then no race to fade
    // out and only the fade-in is played.
    const UBOOL bHasCurrent = Current >= 0 && Current < DefaultCharacterCount;
    if (!bHasCurrent || GPawnClassType[Current].Race == NewRace)
        GConsoleWnd->ExecLobbyEvent(*SceneRaceEvent(NewRace, TEXT("_FadeIn")), 0);
    else
    {
        const FString FadeOut = SceneRaceEvent(GPawnClassType[Current].Race, TEXT("_FadeOut"));
        GConsoleWnd->ExecLobbyEvent(*FadeOut, 0);
        // Names the fade-in as the event that follows the fade-out instead of starting both at
        // once. Going from race 1 to race 3 gives "ELF_FadeOut" and then "ORC_FadeIn".
        GConsoleWnd->ExecLobbyNextEvent(*FadeOut, *SceneRaceEvent(NewRace, TEXT("_FadeIn")), 0);
    }
    // The old character is stopped while it is still the one on show, before the new index takes
    // over.
    GConsoleWnd->DefaultCharacterStop();
    GConsoleWnd->ChangeShowingDefaultCharacter(Index, 0);
    // The creation window may be absent, and the character is changed all the same. When present,
    // it gets the new index with its three style values at 0.
    if (NCPawnCreateWnd* Window = ScenePawnCreateWnd())
        Window->SetCharacterStyle(Index, 0, 0, 0);
    return 1;
}

INT NCBldCmdShowEnchantEffect::RunCmd(const TCHAR*)
{
    const APawn* Pawn = BldPlayerSelfPawn();
    if (!Pawn)
        return 1;
    for (INT Index = 0; Index < Pawn->EnchantEffects.Num(); ++Index)
    {
        const APawn::FEnchantEffect& Effect = Pawn->EnchantEffects[Index];
        // Empty slots are skipped but the printed index is the slot's own, so the numbers can have
        // gaps.
        if (!Effect.bHasEffect)
            continue;
        BldDebugNotice(FString::Printf(
            TEXT("idx:%d, Name:%s, hand:%s, OffX:%d, OffY:%d, OffZ:%d, ScaleX:%d, ScaleY:%d, ScaleZ:%d, flow:%f, Vari1:%d, "
                 "Vari2:%d"),
            Index, *Effect.EffectName, SceneHandName(Effect.Hand), static_cast<INT>(Effect.Offset[0]),
            static_cast<INT>(Effect.Offset[1]), static_cast<INT>(Effect.Offset[2]), static_cast<INT>(Effect.Scale[0]),
            static_cast<INT>(Effect.Scale[1]), static_cast<INT>(Effect.Scale[2]), Effect.Flow, Effect.Variations[0],
            Effect.Variations[1]));
    }
    return 1;
}

INT NCBldWeaponEnchantConfig::RunCmd(const TCHAR* Args)
{
    // A value not typed stays as it is.
    if (APawn* Pawn = BldPlayerSelfPawn())
    {
        Parse(Args, TEXT("val="), Pawn->WeaponEnchantValue);
        Parse(Args, TEXT("op1="), Pawn->WeaponEnchantOptions[0]);
        Parse(Args, TEXT("op2="), Pawn->WeaponEnchantOptions[1]);
    }
    return 1;
}

// "apply" sets the pawn's display from the settings file, "force" puts a full armour effect on the
// player, and anything else opens the test window.
INT NCBldArmorEnchantConfig::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("apply")))
    {
        if (APawn* Pawn = BldPlayerSelfPawn())
        {
            // These values stand when the settings file lacks the key: no effect is shown, and the
            // timed appearance counts as on.
            UBOOL bShowEffect = 0;
            UBOOL bTimeAppear = 1;
            GConfig->GetBool(TEXT("DISPLAY"), TEXT("ShowEffect"), bShowEffect, SceneArmorEnchantIni);
            GConfig->GetBool(TEXT("DISPLAY"), TEXT("TimeAppear"), bTimeAppear, SceneArmorEnchantIni);
            // ShowEffect decides first: when off the type is 0, whatever TimeAppear says. When on,
            // the type is 3 with the timed appearance and 1 without it.
            Pawn->ApplyExtrudeMeshRenderType(bShowEffect ? (bTimeAppear ? 3 : 1) : 0);
        }
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("force")))
    {
        INT Enchant = 0;
        Parse(Stream, TEXT("enchant="), Enchant);
        const INT EffectID = FQvGameData::MakeFullArmorEnchantEffectID(SceneFullArmorEnchantType, Enchant);
        APawn* Pawn = BldPlayerSelfPawn();
        User* Record = Pawn ? Pawn->GetSelfUser() : nullptr;
        // Both the effect's data and the player's record must exist before anything is written, so
        // a failure leaves the pawn's flag and the record's ID as they were.
        if (GQvGameData->GetFullArmorEnchantEffectData(EffectID) && Record)
        {
            Pawn->bFullArmorEnchantEffect = 1;
            Record->FullArmorEnchantEffectID = EffectID;
            BldDebugNotice(FString::Printf(TEXT("TEST ArmorEnchantEffect type=1 enchant=%d"), Enchant));
        }
        else
            BldDebugNotice(FString::Printf(TEXT("Failed ArmorEnchantEffect to find type=1 enchant=%d (FullArmor)"), Enchant));
        return 1;
    }
    NCWnd* Window = GetXMLWindow(TEXT("ArmorEnchantEffectTestWnd"));
    if (!Window)
        return 0;
    // A window already open is left as it is, without taking the focus again, and the command
    // still returns 1. Only a missing window gives 0.
    if (!Window->IsShowWindow(0))
    {
        Window->ShowWindow();
        Window->SetFocus();
    }
    return 1;
}

INT NCBldCmdUseRandomSkill::RunCmd(const TCHAR* Args)
{
    if (!SceneCanOrderSpawnedPawns())
        return 1;
    UClientSpawnedPawnManager* Pawns = UClientSpawnedPawnManager::GetObj();
    const TCHAR* Stream = Args;
    INT SkillID = 0;
    if (ParseCommand(&Stream, TEXT("auto")))
    {
        // Switches between 0 and 1, with any positive value counting as on. A negative value is
        // left alone and no notice appears.
        if (GQvUseAllSpawnedPawnUseSkill == 0)
        {
            GQvUseAllSpawnedPawnUseSkill = 1;
            BldNotice(TEXT("\uC5F0\uC18D\uC2A4\uD0AC\uC0AC\uC6A9 \uCF2C"));
        }
        else if (GQvUseAllSpawnedPawnUseSkill > 0)
        {
            GQvUseAllSpawnedPawnUseSkill = 0;
            BldNotice(TEXT("\uC5F0\uC18D\uC2A4\uD0AC\uC0AC\uC6A9 \uB054"));
        }
    }
    else if (Parse(Stream, TEXT("Add="), SkillID))
    {
        // Only the wording depends on the number: below 2 the notice speaks of the random skill
        // set for the class, from 2 up it names the skill. The ID is passed on in both cases.
        BldNotice(SkillID < 2 ? FString(TEXT("\uD074\uB77C\uC5D0\uC11C \uC815\uD574\uC9C4 \uB79C\uB364\uC2A4\uD0AC \uC0AC\uC6A9"))
                              : FString::Printf(TEXT("\uC0AC\uC6A9 \uC2A4\uD0AC \uBC88\uD638 \uCD94\uAC00 : %d"), SkillID));
        Pawns->AddSkillId(SkillID);
    }
    else if (ParseCommand(&Stream, TEXT("clear")))
        Pawns->ClearSkillArray();
    return 1;
}

INT NCBldCmdAddAbnormalSPC::RunCmd(const TCHAR* Args)
{
    if (!SceneCanOrderSpawnedPawns())
        return 1;
    INT Type = 0;
    // The negative default means no cycle was typed. It is passed to the manager unchanged, and
    // the notice mentions a cycle only when it is above zero.
    FLOAT Cycle = -1.f;
    Parse(Args, TEXT("Type="), Type);
    Parse(Args, TEXT("Cycle="), Cycle);
    // "Type=3 Cycle=1.5" reads "Add Abnormal 3 - Cycle : 1.50 s". Type 0, which is also what a
    // missing key gives, is announced as clearing and goes through the same AddAbnormal call.
    FString Text = Type == 0 ? FString(TEXT("Clear All Abnormal")) : FString::Printf(TEXT("Add Abnormal %d"), Type);
    if (Cycle > 0.f)
        Text += FString::Printf(TEXT(" - Cycle : %.2f s"), Cycle);
    BldNotice(Text);
    UClientSpawnedPawnManager::GetObj()->AddAbnormal(Type, Cycle);
    return 1;
}

// Leaves the beauty shop and then takes the current level apart: the player's actors go first, the
// level is marked and last of all it is detached.
INT NCBldForcedChangeLevel::RunCmd(const TCHAR*)
{
    UGameEngine* Engine = BldEngine();
    if (!Engine || !GConsoleWnd)
        return 1;
    // Printed before the exit call, so it shows the beauty shop bit as it was when the command was
    // typed.
    BldNotice(FString::Printf(TEXT("\uBDF0\uD2F0\uC0F5\uC0C1\uD0DC:%d"), (Engine->EngineFlags & SceneBeautyShopFlag) ? 1 : 0));
    GConsoleWnd->OnExitBeautyshop();
    ULevel* Level = Engine->GetLevel();
    if (!Level)
        return 1;
    if (APawn* Pawn = Level->GameInfo.PlayerPawn)
    {
        // The controller is reached through the pawn, so it has to be destroyed first.
        if (Pawn->Controller)
            Level->DestroyActor(Pawn->Controller);
        Level->DestroyActor(Pawn);
        // GameInfo still points to the destroyed pawn at this point, so it is reset before the
        // level is handled any further.
        Level->GameInfo.Reset();
    }
    // The level is marked as detached before the engine is asked to detach it.
    Level->LevelFlags |= ULevel::DetachedFlag;
    Engine->DetachLevel(Level);
    return 1;
}

INT NCBldCmd_CserthEvent::RunCmd(const TCHAR* Args)
{
    UGameEngine* Engine = BldEngine();
    const TCHAR* Stream = Args;
    if (!Engine)
        return 1;
    // Only one effect is set per call, with "buff" tried first. Any other word does nothing and
    // still returns 1.
    if (ParseCommand(&Stream, TEXT("buff")))
        Engine->SetEventEffect(SceneBuffEffect);
    else if (ParseCommand(&Stream, TEXT("debuff")))
        Engine->SetEventEffect(SceneDebuffEffect);
    return 1;
}

// The character creation window: its sounds, the name check, the preview's look, the creation
// request built from the scripts' choices, and leaving creation.
#include "Tools/NCPawnCreateWnd.h"

#include "CharacterCreateRecord.h"
#include "GameEngine.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/NWndUtil.h"

// Runs the character creation screen. Showing the window stops the music, after which ticks play
// the sound names read in OnCreate one after another in a loop. Looks chosen in the scripts go
// straight to the console's default character, while the final choices are packed with stored
// recommendation data into one record and sent through the console. AddRecommandedData therefore
// has to run before OnAccountClick, which reads whatever set was stored last. Hiding the window
// resets the preview; cancelling also tears the creation scene down.
IMPLEMENT_SCRIPT_CLASS(NCPawnCreateWnd)

namespace
{
// The places of the recommendation data that the request carries, in order.
constexpr INT PawnCreateRecommendedPlaces[] = {3, 6, 9, 12, 15, 18};
// The index ties a key to the entry of m_SoundNames it fills, so this order is also the playing
// order.
const TCHAR* const PawnCreateSoundKeys[NCPawnCreateWnd::SoundCount] = {
    TEXT("CharacterCreate1"), TEXT("CharacterCreate2"), TEXT("CharacterCreate3"), TEXT("CharacterCreate4"),
};
constexpr INT PawnCreateClearEvent = 3240;
constexpr INT PawnCreateShowEvent = 3260;
constexpr FLOAT PawnCreateSoundFadeIn = 1.5f;
constexpr FLOAT PawnCreateSoundVolume = 1.f;
constexpr FLOAT PawnCreateShowMusicFade = 2.f;
constexpr INT PawnCreateCancelMusicChannel = 6;
constexpr FLOAT PawnCreateCancelMusicFade = 1.5f;
// The player controller's flag set when creation is left.
constexpr DWORD PawnCreateLeftCreationFlag = 0x400000;

// The console's default character when it stands in the scene with a model.
User* PawnCreateDefaultCharacter()
{
    // A character without a pawn counts as none, so callers test one pointer before they touch the
    // look.
    User* Character = GConsoleWnd ? GConsoleWnd->GetDefaultCharacter() : nullptr;
    return Character && Character->Pawn ? Character : nullptr;
}

UAudioSubsystem* PawnCreateAudio()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetAudioSubsystem() : nullptr;
}
}

INT NCPawnCreateWnd::OnCreate()
{
    guard(NCPawnCreateWnd::OnCreate);
    NCWnd::OnCreate();
    // A key missing from the configuration is only logged; the loop goes on and creation of the
    // window still succeeds.
    for (INT Index = 0; Index < SoundCount; ++Index)
    {
        if (!GConfig->GetString(TEXT("LobbySound"), PawnCreateSoundKeys[Index], m_SoundNames[Index],
                                TEXT("ALAudio.int")))
            GWarn->Logf(TEXT("Invalid Character Create Sound Name: %s "), PawnCreateSoundKeys[Index]);
    }
    return 1;
    unguard;
}

void NCPawnCreateWnd::ShowWindow()
{
    guard(NCPawnCreateWnd::ShowWindow);
    NCWnd::ShowWindow();
    NCParam Param;
    Param.AddParam(TEXT("Enable"), 0);
    ExecuteUIEvent(PawnCreateShowEvent, Param.GetText());
    // Each showing starts again with the first sound. Tick waits until the subsystem reports no
    // music, so the first sound follows the fade requested below.
    m_nNextSound = 0;
    EnableTick();
    if (UAudioSubsystem* Audio = PawnCreateAudio())
        Audio->StopAllMusic(PawnCreateShowMusicFade, 0);
    unguard;
}

void NCPawnCreateWnd::HideWindow()
{
    guard(NCPawnCreateWnd::HideWindow);
    NCWnd::HideWindow();
    // The look goes back to style 0 on hiding, so choices tried in the preview do not stay on the
    // default character.
    SetDefaultPawn();
    DisableTick();
    unguard;
}

void NCPawnCreateWnd::Clear()
{
    ExecuteUIEvent(PawnCreateClearEvent, FString());
}

void NCPawnCreateWnd::Tick(FLOAT Delta)
{
    guard(NCPawnCreateWnd::Tick);
    NCWnd::Tick(Delta);
    UAudioSubsystem* Audio = PawnCreateAudio();
    // Polled on each tick: as long as something plays or the window is not shown, the turn does
    // not advance.
    if (!Audio || Audio->IsMusicPlaying() || !IsShowWindow(0))
        return;
    Audio->PlayMusic(m_SoundNames[m_nNextSound], PawnCreateSoundFadeIn, 0, 0, PawnCreateSoundVolume, 0, 0);
    // Wraps to the start: with four sounds, index 3 is followed by (3 + 1) % 4 = 0.
    m_nNextSound = (m_nNextSound + 1) % SoundCount;
    unguard;
}

INT NCPawnCreateWnd::OnGameCancelClick()
{
    guard(NCPawnCreateWnd::OnGameCancelClick);
    if (UAudioSubsystem* Audio = PawnCreateAudio())
        Audio->StopMusic(PawnCreateCancelMusicChannel, PawnCreateCancelMusicFade);
    if (!GConsoleWnd)
        return 1;
    // The default characters and the viewport's pawn are cleared before the UI is sent to
    // LoadingState, the last step here. Without a console none of this runs, yet the click still
    // counts as handled.
    GConsoleWnd->SetState(QCS_MapChange);
    GConsoleWnd->ClearAllDefaultCharacters();
    if (AQuorvanePlayerController* Controller = GConsoleWnd->GetPlayerController())
        Controller->StateFlags |= PawnCreateLeftCreationFlag;
    GConsoleWnd->DeleteCharacterViewportUserPawn();
    GConsoleWnd->SetUIState(TEXT("LoadingState"), 0);
    return 1;
    unguard;
}

INT NCPawnCreateWnd::CheckNameLength(const FString& Name)
{
    // Both limits are inclusive and a count of 0 is refused. The length comes from GetNativeStrLen
    // rather than Name.Len(), so the limits are in its units, which need not equal characters.
    const INT Limit = GLanguageType == 5 ? MaxNameUnitsLanguage5 : MaxNameUnits;
    const INT Units = NWndUtil::GetNativeStrLen(*Name);
    return Units >= 1 && Units <= Limit;
}

void NCPawnCreateWnd::ClearDefaultCharacterInfo()
{
    if (!GConsoleWnd)
        return;
    User* Character = GConsoleWnd->GetDefaultCharacter();
    // Writes -1, unlike SetDefaultPawn, which writes style 0. Only the fields change; no mesh is
    // rebuilt here.
    Character->HairStyle = -1;
    Character->FaceStyle = -1;
    Character->HairColor = -1;
}

INT NCPawnCreateWnd::OnAccountClick(const FString& Name, INT Race, INT Job, INT Sex, INT HairType, INT HairColor,
                                    INT FaceType)
{
    guard(NCPawnCreateWnd::OnAccountClick);
    FCharacterCreateRecord Record;
    // A longer name is cut to NameLength - 1 characters without an error. CheckNameLength is not
    // called here, so its limit has to be applied before this call.
    const FString Kept = Name.Left(FCharacterCreateRecord::NameLength - 1);
    for (INT Index = 0; Index < Kept.Len(); ++Index)
        Record.Name[Index] = Kept[Index];
    // Next runs on through three groups, so their order fixes the layout: 0 to 2 hold race, job
    // and sex, 3 to 8 the recommended values, 9 to 11 hair type, hair color and face. Place 9 of
    // the recommended data, third in its list, lands in Values[5].
    INT Next = 0;
    for (const INT Value : {Race, Job, Sex})
        Record.Values[Next++] = Value;
    for (const INT Place : PawnCreateRecommendedPlaces)
        Record.Values[Next++] = m_RecommandedData[Place];
    for (const INT Value : {HairType, HairColor, FaceType})
        Record.Values[Next++] = Value;
    if (GConsoleWnd)
        GConsoleWnd->RequestCharacterCreate(Record);
    return 1;
    unguard;
}

INT NCPawnCreateWnd::AddRecommandedData(const FRecommendedValues& Values)
{
    // Replaces the whole earlier set; values are not merged.
    m_RecommandedData = Values;
    return 1;
}

void NCPawnCreateWnd::SetDefaultPawn()
{
    guard(NCPawnCreateWnd::SetDefaultPawn);
    User* Character = PawnCreateDefaultCharacter();
    if (!Character)
        return;
    Character->HairStyle = 0;
    Character->FaceStyle = 0;
    Character->HairColor = 0;
    Character->SetPawnResource(0);
    unguard;
}

void NCPawnCreateWnd::SetCharacterStyle(INT ClassIndex, INT HairStyle, INT HairColor, INT FaceStyle)
{
    guard(NCPawnCreateWnd::SetCharacterStyle);
    User* Character = PawnCreateDefaultCharacter();
    // ClassIndex only decides whether the call is accepted. The styles go to the current default
    // character, and an index out of range changes nothing.
    if (ClassIndex < 0 || ClassIndex >= ClassIndexCount || !Character)
        return;
    Character->SetHairStyle(HairStyle);
    Character->SetFaceStyle(FaceStyle);
    Character->SetHairColor(HairColor);
    // One rebuild after the three setters covers all of them, so it has to stay last.
    Character->RebuildStyleMeshes();
    unguard;
}

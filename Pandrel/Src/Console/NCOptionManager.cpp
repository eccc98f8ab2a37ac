/*
 * Reads and stores game options by section and key, and ties many of them to the live setting they
 * control. Tables of links, one for each kind of value, pair a section and key with functions that
 * read or apply the setting. A getter asks the INI file first and turns to the live setting only
 * when the file has no entry; a setter applies the value live and then stores it in the file. The
 * FromGlobal and ToGlobal methods work on the live side alone. Chat filter options follow the same
 * path with their own file and table.
 */
#include "Console/NCOptionManager.h"

#include "GameData.h"
#include "GameEngine.h"
#include "PlayerController.h"
#include "OptionGlobals.h"
#include "QvConfiguration.h"
#include "UserHardWareInformation.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NQuestDataManager.h"
#include "Overlays/NCTargetNameManager.h"
#include "TextControls/NCIME.h"
#include "Window/NCObject.h"
#include "Window/UIEvent.h"

#include <iterator>
#include <type_traits>

namespace
{
const TCHAR* const OptionFile = TEXT("Option.ini");
const TCHAR* const ChatFilterFile = TEXT("ChatFilter.ini");
constexpr INT OptionEnterChattingOnEvent = 5090;
constexpr INT OptionEnterChattingOffEvent = 5091;

// A section and key with its live setting: Get reads it (false when there is none to read), Set
// applies a value. Either may be null: that direction does nothing.
template <typename T>
struct FOptionLink
{
    const TCHAR* Section;
    const TCHAR* Key;
    UBOOL (*Get)(T& Value);
    void (*Set)(T Value);
};

// The global is a template argument, so each instance is an ordinary function whose address fits
// the Get pointer of a link. A read from a global cannot fail.
template <typename T, auto& Global>
UBOOL OptionReadGlobal(T& Value)
{
    Value = static_cast<T>(Global);
    return 1;
}

template <typename T, auto& Global>
void OptionWriteGlobal(T Value)
{
    // With an auto& parameter decltype gives a reference type. The reference is removed so that
    // the cast produces a plain value of the global's own type.
    Global = static_cast<std::remove_reference_t<decltype(Global)>>(Value);
}

// A value read from a field of a host object: Field gives its address, null without the object.
template <typename T, typename F, F* (*Field)()>
UBOOL OptionReadField(T& Value)
{
    // The address is fetched at each call and not stored, so the table can be built before the
    // host object exists. When it is null, Value is left as the caller set it.
    F* Where = Field();
    if (Where)
        Value = static_cast<T>(*Where);
    return Where != nullptr;
}

// Without the host object the value is dropped silently.
template <typename T, typename F, F* (*Field)()>
void OptionWriteField(T Value)
{
    if (F* Where = Field())
        *Where = static_cast<F>(Value);
}

// OPTION_BOTH and OPTION_FIELD each expand to two initialisers, filling Get and Set together. An
// entry that uses one of them must not add a further function.
#define OPTION_GET(T, Global) &OptionReadGlobal<T, Global>
#define OPTION_SET(T, Global) &OptionWriteGlobal<T, Global>
#define OPTION_BOTH(T, Global) OPTION_GET(T, Global), OPTION_SET(T, Global)
#define OPTION_FIELD(T, F, Field) &OptionReadField<T, F, Field>, &OptionWriteField<T, F, Field>

// The engine is looked up through the console at each call, so all helpers built on this one must
// accept null.
UGameEngine* OptionEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

UAudioSubsystem* OptionAudio()
{
    UGameEngine* Engine = OptionEngine();
    return Engine ? Engine->GetAudioSubsystem() : nullptr;
}

// The client is tested as well as the engine, because the device is reached through it. Null means
// that there is no device to read or change at the moment.
URenderDevice* OptionRenderDevice()
{
    UGameEngine* Engine = OptionEngine();
    return Engine && Engine->GetClient() ? Engine->GetClient()->GetRenderDevice() : nullptr;
}

void OptionUpdateFog()
{
    if (GConsoleWnd)
        GConsoleWnd->UpdateFog();
}

void OptionModifyGlobalClippingRange()
{
    if (UGameEngine* Engine = OptionEngine())
        Engine->ModifyGlobalClippingRange(0.0f);
}

using FOptionClippingLevel = NCOptionManager::FClippingLevel;
// Each row holds the terrain, actor, static mesh, static mesh LOD and pawn range, in that order.
// Level 0 has the longest ranges and level 4 the shortest. The numbers are all multiples of 0.5,
// which a float holds exactly, so the exact comparison in OptionReadClippingLevel can work.
constexpr FOptionClippingLevel OptionClippingLevels[] = {
    {8.0f, 6.0f, 4.0f, 6.0f, 3.0f}, {7.0f, 5.5f, 3.5f, 5.5f, 2.5f}, {6.0f, 5.0f, 3.0f, 5.0f, 2.0f},
    {5.0f, 4.5f, 2.5f, 4.5f, 1.5f}, {4.0f, 4.0f, 2.0f, 4.0f, 1.0f}};

// Goes through the manager because the float table is defined further down. A key without a link
// leaves the range at 0, which matches no row of the level table.
FLOAT OptionLiveRange(const TCHAR* Key)
{
    FLOAT Range = 0.f;
    NCOptionManager::GetObj()->GetOptionFloatFromGlobal(TEXT("CLIPPINGRANGE"), Key, Range);
    return Range;
}

// The level whose ranges all equal the live ones, compared exactly; found with the value left as
// preset when no level matches.
template <bool bPawn>
UBOOL OptionReadClippingLevel(INT& Value)
{
    // The initialisers must stay in the field order of the rows above, since they are matched by
    // position.
    const FOptionClippingLevel Live{OptionLiveRange(TEXT("TERRAIN")), OptionLiveRange(TEXT("ACTOR")),
                                    OptionLiveRange(TEXT("STATICMESH")), OptionLiveRange(TEXT("STATICMESHLOD")),
                                    OptionLiveRange(TEXT("PAWN"))};
    for (INT Level = 0; Level < static_cast<INT>(std::size(OptionClippingLevels)); ++Level)
    {
        const FOptionClippingLevel& Row = OptionClippingLevels[Level];
        // The pawn level looks at the pawn range alone, and the other level at the remaining four.
        // A pawn range of 2 gives level 2 whatever the terrain is, while ranges of 7, 5.5, 3.5 and
        // 5.5 give level 1 for the terrain key.
        const bool bMatch = bPawn ? Row.Pawn == Live.Pawn
                                  : Row.Terrain == Live.Terrain && Row.Actor == Live.Actor &&
                                        Row.StaticMesh == Live.StaticMesh && Row.StaticMeshLod == Live.StaticMeshLod;
        if (bMatch)
        {
            Value = Level;
            return 1;
        }
    }
    return 1;
}

// The audio channel volumes: found without a value when the engine has no audio subsystem.
template <INT Channel>
UBOOL OptionReadVolume(FLOAT& Value)
{
    if (UAudioSubsystem* Audio = OptionAudio())
        Value = Audio->GetVolume(Channel);
    return 1;
}

template <INT Channel>
void OptionWriteVolume(FLOAT Value)
{
    // Without an audio subsystem the volume is not applied, though SetOptionFloat still stores it
    // in the file.
    if (UAudioSubsystem* Audio = OptionAudio())
        Audio->SetVolume(Channel, Value);
}

NCTargetNameManager* OptionPlates()
{
    return NCTargetNameManager::GetObj();
}

// The lambdas capture nothing, so they can turn into the plain function pointers that the field
// templates take. The object is asked for at each call.
#define OPTION_PLATE_FLAG(Member) [] { return &OptionPlates()->Member; }
#define OPTION_HARDWARE_FLAG(Member) [] { return &QvUserHardWareInformation::GetObj()->Member; }

// A chat balloon option hides what the name-plate manager's flag shows.
template <UBOOL* (*Flag)()>
UBOOL OptionReadBalloonHidden(INT& Value)
{
    // The sense is turned round in both directions: a flag of 1 reads as option 0, and writing
    // option 1 sets the flag to 0. Read and write must stay opposite, or a stored option would
    // come back reversed.
    Value = *Flag() == 0;
    return 1;
}

template <UBOOL* (*Flag)()>
void OptionWriteBalloonHidden(INT Value)
{
    *Flag() = Value == 0 ? 1 : 0;
}

// The cast turns each lambda into the exact pointer type of the template parameter. The lambda is
// written out twice, once for the reader and once for the writer, and both reach the same member.
#define OPTION_BALLOON(Member)                                                        \
    &OptionReadBalloonHidden<static_cast<UBOOL* (*)()>(OPTION_PLATE_FLAG(Member))>, \
        &OptionWriteBalloonHidden<static_cast<UBOOL* (*)()>(OPTION_PLATE_FLAG(Member))>

// Where Set is null, SetOptionInt changes only the file and the running game keeps its setting.
// The two clipping range levels are of this kind: they are worked out from the live ranges, and
// those change through the CLIPPINGRANGE keys of the float table.
const FOptionLink<INT> OptionIntLinks[] = {
    {TEXT("VIDEO"), TEXT("ANTIALIASING"), OPTION_GET(INT, GQvAntialiasing), nullptr},
    {TEXT("VIDEO"), TEXT("PostProc"), OPTION_GET(INT, GQvHDREffectType), nullptr},
    {TEXT("VIDEO"), TEXT("RENDERACTORLIMITOPT"), OPTION_BOTH(INT, GQvRenderActorLimitOpt)},
    {TEXT("VIDEO"), TEXT("RENDERCHARACTERCOUNT"), OPTION_BOTH(INT, GQvRenderActorLimit)},
    {TEXT("VIDEO"), TEXT("REFRESHRATE"), OPTION_GET(INT, GRefreshRate), nullptr},
    {TEXT("VIDEO"), TEXT("TEXTUREDETAIL"), OPTION_GET(INT, GQvTextureDetail), nullptr},
    {TEXT("VIDEO"), TEXT("EFFECTDETAIL"), OPTION_GET(INT, GEffectLevel),
     [](INT Value)
     {
         // The level goes to the engine and GEffectLevel, which Get reads, is not written here.
         // Without an engine nothing is applied.
         if (UGameEngine* Engine = OptionEngine())
             Engine->SetEffectDetail(Value);
     }},
    {TEXT("VIDEO"), TEXT("TerrainClippingRange"), &OptionReadClippingLevel<false>, nullptr},
    {TEXT("VIDEO"), TEXT("PawnClippingRange"), &OptionReadClippingLevel<true>, nullptr},
    {TEXT("VIDEO"), TEXT("ShowPawnBack"), OPTION_GET(INT, GQvShowPawnBack),
     [](INT Value) { GQvShowPawnBack = GQvCurrentShowPawnBack = Value; }},
    {TEXT("COMMUNICATION"), TEXT("PARTYLOOTING"), OPTION_BOTH(INT, GQvPartyLooting)},
    {TEXT("SCREENINFO"), TEXT("SCREENSHOTQUALITY"), OPTION_BOTH(INT, GQvScreenShotQuality)},
};

// The on and off options also travel as INT, the type used by the bool methods of the manager, so
// they share the link type of the integer table.
const FOptionLink<INT> OptionBoolLinks[] = {
    {TEXT("VIDEO"), TEXT("USETRILINEAR"), OPTION_GET(INT, GQvUseTrilinear),
     [](INT Value)
     {
         URenderDevice* Device = OptionRenderDevice();
         if (!Device)
             return;
         // The global is refreshed from the device before the comparison, so the device is changed
         // only when its own state differs, even if the global was out of step with it. Without a
         // device neither of them changes.
         GQvUseTrilinear = Device->GetTrilinear();
         if (GQvUseTrilinear != static_cast<UBOOL>(Value))
         {
             GQvUseTrilinear = Value;
             Device->SetTrilinear(Value);
         }
     }},
    {TEXT("VIDEO"), TEXT("ISKEEPMINFRAMERATE"), OPTION_GET(INT, GQvKeepMinFrameRate),
     [](INT Value)
     {
         // An unchanged value ends here, which spares the fog update, the device refresh and the
         // new clipping range.
         if (GQvKeepMinFrameRate == static_cast<UBOOL>(Value))
             return;
         GQvKeepMinFrameRate = Value;
         OptionUpdateFog();
         URenderDevice* Device = OptionRenderDevice();
         // A texture detail of 2 skips the refresh of the device; the clipping range is worked out
         // again in either case.
         if (Device && GQvTextureDetail != 2)
             Device->Refresh();
         OptionModifyGlobalClippingRange();
     }},
    {TEXT("VIDEO"), TEXT("GPUANIMATION"), OPTION_BOTH(INT, GQvGPUSkinning)},
    {TEXT("VIDEO"), TEXT("RenderDeco"), OPTION_GET(INT, GQvRenderDeco), nullptr},
    {TEXT("VIDEO"), TEXT("PawnShadow"), OPTION_GET(INT, GIsQvProjector), nullptr},
    {TEXT("VIDEO"), TEXT("USELAZYMODE"), OPTION_BOTH(INT, GQvUseLazyMode)},
    {TEXT("VIDEO"), TEXT("ISUSEEFFECT"), OPTION_BOTH(INT, GIsQvWaterEffect)},
    {TEXT("VIDEO"), TEXT("STARTUPFULLSCREEN"), &OptionReadField<INT, UBOOL, OPTION_HARDWARE_FLAG(bStartUpFullScreen)>,
     nullptr},
    {TEXT("AUDIO"), TEXT("TutorialVoiceBox"),
     [](INT& Value) -> UBOOL
     {
         // Here a missing audio subsystem counts as not found, while the volume options report
         // found without touching the value.
         UAudioSubsystem* Audio = OptionAudio();
         if (Audio)
             Value = Audio->bTutorialVoice;
         return Audio != nullptr;
     },
     nullptr},
    {TEXT("AUDIO"), TEXT("AUDIOMUTEON"), nullptr,
     [](INT Value)
     {
         // There is no Get for this key, so a read is answered by the file or not at all.
         if (UAudioSubsystem* Audio = OptionAudio())
             Audio->SetMute(Value);
     }},
    {TEXT("CONTROL"), TEXT("ISNATIVE"), OPTION_GET(INT, GIsNative),
     [](INT Value)
     {
         // Reading all tables again and rebuilding the UI is heavy work, so setting the current
         // language again stops here.
         if (GIsNative == static_cast<UBOOL>(Value))
             return;
         // The language switch reads the game data again; without game data it cannot take effect.
         if (!GQvGameData)
         {
             debugf(NAME_Warning, TEXT("Option CONTROL/ISNATIVE: no game data to read again; the switch stays %d"),
                    static_cast<INT>(GIsNative));
             return;
         }
         GIsNative = Value;
         // The game data and everything shown from it change language: read the tables again
         // and rebuild the UI at the next frame.
         GQvGameData->Clear();
         GQvGameData->LoadAllScript(0);
         NQuestDataManager::GetObj()->Clear();
         // The tables are already in the new language at this point. Without a console there is
         // just no UI to rebuild.
         if (!GConsoleWnd)
             return;
         // There may be no controller yet, so this step is optional while the console steps below
         // it are not.
         if (AQuorvanePlayerController* Controller = GConsoleWnd->GetPlayerController())
             Controller->InvalidateZoneName();
         GConsoleWnd->ResetConsoleLanguage();
         GConsoleWnd->RequestReloadUIFull();
     }},
    {TEXT("CONTROL"), TEXT("USEJOYSTICK"), OPTION_GET(INT, GQvUsingJoystick),
     [](INT Value)
     {
         // The global is set before the console updates the joypad, so that an update which reads
         // it finds the new choice.
         GQvUsingJoystick = Value;
         if (GConsoleWnd)
             GConsoleWnd->UpdateJoypadStatus();
     }},
    {TEXT("CONTROL"), TEXT("AUTOTRACKINGPAWN"), OPTION_BOTH(INT, GQvUseAutoTrackingPawn)},
    {TEXT("CONTROL"), TEXT("ISWHEELREVERSED"), OPTION_FIELD(INT, UBOOL, OPTION_HARDWARE_FLAG(bWheelReversed))},
    {TEXT("CONTROL"), TEXT("MOUSEAUTOMOVE"), OPTION_BOTH(INT, GQvMouseAutoMove)},
    {TEXT("COMMUNICATION"), TEXT("ISREJECTINGDUEL"), nullptr, OPTION_SET(INT, GIsRejectingDuel)},
    {TEXT("COMMUNICATION"), TEXT("ISREJECTINGPARTY"), nullptr, OPTION_SET(INT, GIgnorePartyInviting)},
    {TEXT("COMMUNICATION"), TEXT("ISREJECTINGFRIEND"), nullptr, OPTION_SET(INT, GIgnoreFriend)},
    {TEXT("SCREENINFO"), TEXT("USECOLORCURSOR"), OPTION_GET(INT, GQvUseColorCursor),
     [](INT Value)
     {
         GQvUseColorCursor = Value;
         // Switching the colour cursor on only stores the choice. Switching it off goes on to
         // reset the cursor and set the drag cursor lock.
         if (Value)
             return;
         if (GConsoleWnd)
             GConsoleWnd->SetQvCursor(0, nullptr, nullptr);
         NCObject::SetDragCursorLock();
     }},
    {TEXT("SCREENINFO"), TEXT("HIDEDROPITEM"), OPTION_BOTH(INT, GQvHideDropMesh)},
    {TEXT("SCREENINFO"), TEXT("ARROWMODE"), OPTION_BOTH(INT, GIsArrowMode)},
    {TEXT("SCREENINFO"), TEXT("isChatBalloonBoxHide"), OPTION_BALLOON(m_bShowChatBalloon)},
    {TEXT("SCREENINFO"), TEXT("isChatBalloonPcBoxHide"), OPTION_BALLOON(m_bShowPcChatBalloon)},
    {TEXT("SCREENINFO"), TEXT("isChatBalloonNpcBoxHide"), OPTION_BALLOON(m_bShowNpcChatBalloon)},
    {TEXT("SCREENINFO"), TEXT("isChatBalloonShopBoxHide"), OPTION_BALLOON(m_bShowShopChatBalloon)},
    {TEXT("SCREENINFO"), TEXT("isChatBalloonCraftBoxHide"), OPTION_BALLOON(m_bShowCraftChatBalloon)},
    {TEXT("SCREENINFO"), TEXT("MYNAME"), OPTION_BOTH(INT, GQvShowMyName)},
    {TEXT("SCREENINFO"), TEXT("NPCNAME"), OPTION_BOTH(INT, GQvShowNPCName)},
    {TEXT("SCREENINFO"), TEXT("OTHERPCNAME"), OPTION_BOTH(INT, GQvShowOtherPCName)},
    {TEXT("SCREENINFO"), TEXT("PLEDGEMEMBERNAME"), OPTION_BOTH(INT, GQvShowPledgeMemberName)},
    {TEXT("SCREENINFO"), TEXT("PARTYMEMBERNAME"), OPTION_BOTH(INT, GQvShowPartyMemberName)},
    {TEXT("SCREENINFO"), TEXT("MYSERVANTNAME"), OPTION_BOTH(INT, GQvShowMyServantName)},
    {TEXT("SCREENINFO"), TEXT("OTHERSERVANTNAME"), OPTION_BOTH(INT, GQvShowOtherServantName)},
    {TEXT("SCREENINFO"), TEXT("bHideAPGradeMark"), OPTION_BOTH(INT, GQvHideAPGradeMark)},
    {TEXT("SCREENINFO"), TEXT("bShowMine"), OPTION_FIELD(INT, UBOOL, OPTION_PLATE_FLAG(m_bShowMine))},
    {TEXT("SCREENINFO"), TEXT("bShowParty"), OPTION_FIELD(INT, UBOOL, OPTION_PLATE_FLAG(m_bShowParty))},
    {TEXT("SCREENINFO"), TEXT("bShowMySummonPet"), OPTION_FIELD(INT, UBOOL, OPTION_PLATE_FLAG(m_bShowMySummonPet))},
    {TEXT("SCREENINFO"), TEXT("bShowPartySummonPet"),
     OPTION_FIELD(INT, UBOOL, OPTION_PLATE_FLAG(m_bShowPartySummonPet))},
    {TEXT("SCREENINFO"), TEXT("bShowNPC"), OPTION_FIELD(INT, UBOOL, OPTION_PLATE_FLAG(m_bShowNPC))},
    {TEXT("SCREENINFO"), TEXT("SKILLCASTINGBOX"), OPTION_BOTH(INT, GQvShowSkillCastingBox)},
    {TEXT("SCREENINFO"), TEXT("STRANGESTATEBOX"), OPTION_BOTH(INT, GQvShowStrangeStateBox)},
    {TEXT("SCREENINFO"), TEXT("TodoList"), OPTION_BOTH(INT, GQvTodoListOption)},
    {TEXT("GAME"), TEXT("IsQvShowLectureMark"), OPTION_BOTH(INT, GQvShowLectureMark)},
};

// The CLIPPINGRANGE entries have a second use: OptionLiveRange reads them by name to find the
// current level. Renaming or removing one makes its range read as 0, and the level that depends on
// it is no longer recognised.
const FOptionLink<FLOAT> OptionFloatLinks[] = {
    {TEXT("VIDEO"), TEXT("GAMMA"),
     [](FLOAT& Value) -> UBOOL
     {
         // Gamma has no global of its own. The device holds the live value, so without a device
         // the read reports not found.
         URenderDevice* Device = OptionRenderDevice();
         if (Device)
             Value = Device->Gamma;
         return Device != nullptr;
     },
     [](FLOAT Value)
     {
         URenderDevice* Device = OptionRenderDevice();
         // The ramp is applied again only when the value really changes.
         if (!Device || Device->Gamma == Value)
             return;
         Device->Gamma = Value;
         Device->ApplyGamma();
     }},
    {TEXT("CLIPPINGRANGE"), TEXT("PAWN"), OPTION_BOTH(FLOAT, GQvOriginPawnCR)},
    {TEXT("CLIPPINGRANGE"), TEXT("TERRAIN"), OPTION_GET(FLOAT, GQvOriginTerrainCR),
     [](FLOAT Value)
     {
         // The fog is updated only for a new range, but the global clipping range is worked out
         // again at each call, even with the same value.
         if (GQvOriginTerrainCR != Value)
         {
             GQvOriginTerrainCR = Value;
             OptionUpdateFog();
         }
         OptionModifyGlobalClippingRange();
     }},
    {TEXT("CLIPPINGRANGE"), TEXT("ACTOR"),
     [](FLOAT& Value) -> UBOOL
     {
         // The actor range is held by the configuration object, so it goes through that object's
         // methods in both directions.
         Value = QvConfiguration::GetObj()->GetActorCR();
         return 1;
     },
     [](FLOAT Value) { QvConfiguration::GetObj()->SetActorCR(Value); }},
    {TEXT("CLIPPINGRANGE"), TEXT("STATICMESH"), OPTION_BOTH(FLOAT, GQvOriginStaticMeshCR)},
    {TEXT("CLIPPINGRANGE"), TEXT("STATICMESHLOD"), OPTION_BOTH(FLOAT, GQvOriginStaticMeshLodCR)},
    {TEXT("AUDIO"), TEXT("SOUNDVOLUME"), &OptionReadVolume<5>, &OptionWriteVolume<5>},
    {TEXT("AUDIO"), TEXT("AMBIENTVOLUME"), &OptionReadVolume<0>, &OptionWriteVolume<0>},
    {TEXT("AUDIO"), TEXT("EFFECTVOLUME"), &OptionReadVolume<1>, &OptionWriteVolume<1>},
    {TEXT("AUDIO"), TEXT("MUSICVOLUME"), &OptionReadVolume<2>, &OptionWriteVolume<2>},
    {TEXT("AUDIO"), TEXT("NPCVOICEVOLUME"), &OptionReadVolume<4>, &OptionWriteVolume<4>},
    {TEXT("AUDIO"), TEXT("SYSTEMVOICEVOLUME"), &OptionReadVolume<3>, &OptionWriteVolume<3>},
};

// Each entry here needs both Get and Set. The chat filter methods call them without a null test,
// unlike the helpers used for the other tables.
const FOptionLink<INT> OptionChatFilterLinks[] = {
    {TEXT("Global"), TEXT("OldChatting"), OPTION_BOTH(INT, GIsOldChat)},
    {TEXT("Global"), TEXT("EnterChatting"), OPTION_GET(INT, GIsEnterChatting),
     [](INT Value)
     {
         // The input method and the UI event react only to a real change, so storing the same
         // value again does not raise the event a second time.
         if (GIsEnterChatting != static_cast<UBOOL>(Value))
         {
             if (Value)
             {
                 NCIME::DisableIME(1);
                 ExecuteUIEvent(OptionEnterChattingOnEvent, FString());
             }
             else
             {
                 NCIME::EnableIME();
                 ExecuteUIEvent(OptionEnterChattingOffEvent, FString());
             }
         }
         // The global is written last. Code that reads it during the calls above still gets the
         // old value.
         GIsEnterChatting = Value;
     }},
};

// Section and key compare without regard to letter case, so the keys of mixed case match too.
template <typename T, SIZE_T N>
const FOptionLink<T>* FindOptionLink(const FOptionLink<T> (&Links)[N], const FString& Section, const FString& Key)
{
    // A plain search from the top: the first match wins, so a second entry with the same section
    // and key would never be reached.
    for (const FOptionLink<T>& Link : Links)
    {
        if (Section == Link.Section && Key == Link.Key)
            return &Link;
    }
    return nullptr;
}

// Gives false and leaves Value alone when the pair is unknown or its link has no Get. Otherwise
// the answer is that of the Get function, which may also be false.
template <typename T, SIZE_T N>
UBOOL GetFromOptionLinks(const FOptionLink<T> (&Links)[N], const FString& Section, const FString& Key, T& Value)
{
    const FOptionLink<T>* Link = FindOptionLink(Links, Section.Caps(), Key.Caps());
    return Link && Link->Get && Link->Get(Value);
}

// An unknown pair or a link without Set is passed over silently, as many options live only in the
// file.
template <typename T, SIZE_T N>
void SetToOptionLinks(const FOptionLink<T> (&Links)[N], const FString& Section, const FString& Key, T Value)
{
    const FOptionLink<T>* Link = FindOptionLink(Links, Section.Caps(), Key.Caps());
    if (Link && Link->Set)
        Link->Set(Value);
}
}

// The file wins over the live setting. The result is 0 when neither has the option, so a caller
// can preset Value with its default and ignore the result.
UBOOL NCOptionManager::GetOptionBool(const FString& Section, const FString& Key, INT& Value)
{
    guard(NCOptionManager::GetOptionBool);
    // The config call needs a UBOOL while Value is an INT, hence the local variable. Value is
    // written only after a successful read.
    UBOOL bValue = 0;
    if (GConfig->GetBool(*Section, *Key, bValue, OptionFile))
    {
        Value = bValue;
        return 1;
    }
    return GetOptionBoolFromGlobal(Section, Key, Value);
    unguard;
}

UBOOL NCOptionManager::GetOptionInt(const FString& Section, const FString& Key, INT& Value)
{
    guard(NCOptionManager::GetOptionInt);
    // The live setting is asked only when the file read fails, because the second operand is not
    // evaluated after a success.
    return GConfig->GetInt(*Section, *Key, Value, OptionFile) || GetOptionIntFromGlobal(Section, Key, Value);
    unguard;
}

// The CLIPPINGRANGE keys can differ between this method and GetOptionFloatFromGlobal: this one
// prefers the stored range, the other gives the range in use.
UBOOL NCOptionManager::GetOptionFloat(const FString& Section, const FString& Key, FLOAT& Value)
{
    guard(NCOptionManager::GetOptionFloat);
    return GConfig->GetFloat(*Section, *Key, Value, OptionFile) || GetOptionFloatFromGlobal(Section, Key, Value);
    unguard;
}

// Value must point to a buffer with room for MaxStringLength characters, the size passed to the
// config.
UBOOL NCOptionManager::GetOptionString(const FString& Section, const FString& Key, TCHAR* Value)
{
    guard(NCOptionManager::GetOptionString);
    return GConfig->GetString(*Section, *Key, Value, MaxStringLength, OptionFile) ||
           GetOptionStringFromGlobal(Section, Key, Value);
    unguard;
}

// Accepts levels 0 to 4 and gives null for others, such as -1 or 5. Level 2 gives the row 6, 5, 3,
// 5, 2. The row belongs to the constant table, so the caller must not free it and may keep the
// pointer.
const NCOptionManager::FClippingLevel* NCOptionManager::GetClippingLevel(INT Level)
{
    return Level >= 0 && Level < static_cast<INT>(std::size(OptionClippingLevels)) ? &OptionClippingLevels[Level]
                                                                                   : nullptr;
}

// The live setting comes first, then the file. The file gets the value even when the live side has
// no link for the key or does not take the change.
void NCOptionManager::SetOptionBool(const FString& Section, const FString& Key, INT Value)
{
    guard(NCOptionManager::SetOptionBool);
    SetOptionBoolToGlobal(Section, Key, Value);
    GConfig->SetBool(*Section, *Key, Value, OptionFile);
    unguard;
}

void NCOptionManager::SetOptionInt(const FString& Section, const FString& Key, INT Value)
{
    guard(NCOptionManager::SetOptionInt);
    SetOptionIntToGlobal(Section, Key, Value);
    GConfig->SetInt(*Section, *Key, Value, OptionFile);
    unguard;
}

// The value goes to the file as given, whether or not the live side found it to be a change.
void NCOptionManager::SetOptionFloat(const FString& Section, const FString& Key, FLOAT Value)
{
    guard(NCOptionManager::SetOptionFloat);
    SetOptionFloatToGlobal(Section, Key, Value);
    GConfig->SetFloat(*Section, *Key, Value, OptionFile);
    unguard;
}

void NCOptionManager::SetOptionString(const FString& Section, const FString& Key, const FString& Value)
{
    guard(NCOptionManager::SetOptionString);
    SetOptionStringToGlobal(Section, Key, Value);
    GConfig->SetString(*Section, *Key, *Value, OptionFile);
    unguard;
}

// Works like GetOptionBool, but on the chat filter file and its own table. The same section and
// key in the option file has no effect here.
UBOOL NCOptionManager::GetChatFilterBool(const FString& Section, const FString& Key, INT& Value)
{
    guard(NCOptionManager::GetChatFilterBool);
    UBOOL bValue = 0;
    if (GConfig->GetBool(*Section, *Key, bValue, ChatFilterFile))
    {
        Value = bValue;
        return 1;
    }
    return GetChatFilterBoolFromGlobal(Section, Key, Value);
    unguard;
}

// For the EnterChatting key the live step may switch the input method and raise a UI event before
// the value reaches the file.
void NCOptionManager::SetChatFilterBool(const FString& Section, const FString& Key, INT Value)
{
    guard(NCOptionManager::SetChatFilterBool);
    SetChatFilterBoolToGlobal(Section, Key, Value);
    GConfig->SetBool(*Section, *Key, Value, ChatFilterFile);
    unguard;
}

// Skips the file and reports the setting in use now. Options without a Get, such as the reject
// options, give false here.
UBOOL NCOptionManager::GetOptionBoolFromGlobal(FString Section, FString Key, INT& Value)
{
    guard(NCOptionManager::GetOptionBoolFromGlobal);
    return GetFromOptionLinks(OptionBoolLinks, Section, Key, Value);
    unguard;
}

UBOOL NCOptionManager::GetOptionIntFromGlobal(FString Section, FString Key, INT& Value)
{
    guard(NCOptionManager::GetOptionIntFromGlobal);
    return GetFromOptionLinks(OptionIntLinks, Section, Key, Value);
    unguard;
}

// OptionLiveRange calls this during a read of a clipping level, so one lookup in the integer table
// can lead to five in the float table.
UBOOL NCOptionManager::GetOptionFloatFromGlobal(FString Section, FString Key, FLOAT& Value)
{
    guard(NCOptionManager::GetOptionFloatFromGlobal);
    return GetFromOptionLinks(OptionFloatLinks, Section, Key, Value);
    unguard;
}

// The names are passed on without Caps, which is enough because the comparison ignores letter
// case.
UBOOL NCOptionManager::GetChatFilterBoolFromGlobal(FString Section, FString Key, INT& Value)
{
    guard(NCOptionManager::GetChatFilterBoolFromGlobal);
    const FOptionLink<INT>* Link = FindOptionLink(OptionChatFilterLinks, Section, Key);
    return Link && Link->Get(Value);
    unguard;
}

// Changes the running game without storing anything, so the file keeps its old value and
// GetOptionBool goes on returning that one.
void NCOptionManager::SetOptionBoolToGlobal(FString Section, FString Key, INT Value)
{
    guard(NCOptionManager::SetOptionBoolToGlobal);
    SetToOptionLinks(OptionBoolLinks, Section, Key, Value);
    unguard;
}

void NCOptionManager::SetOptionIntToGlobal(FString Section, FString Key, INT Value)
{
    guard(NCOptionManager::SetOptionIntToGlobal);
    SetToOptionLinks(OptionIntLinks, Section, Key, Value);
    unguard;
}

void NCOptionManager::SetOptionFloatToGlobal(FString Section, FString Key, FLOAT Value)
{
    guard(NCOptionManager::SetOptionFloatToGlobal);
    SetToOptionLinks(OptionFloatLinks, Section, Key, Value);
    unguard;
}

// Link->Set is called directly, which relies on each chat filter entry having one. Unknown names
// are ignored.
void NCOptionManager::SetChatFilterBoolToGlobal(FString Section, FString Key, INT Value)
{
    guard(NCOptionManager::SetChatFilterBoolToGlobal);
    if (const FOptionLink<INT>* Link = FindOptionLink(OptionChatFilterLinks, Section, Key))
        Link->Set(Value);
    unguard;
}

// The options window's callback set: its registration order and the graphics and display
// callbacks.
#include "GlobalDelegateSupport.h"

#include "DisplayGlobals.h"
#include "GameEngine.h"
#include "Globals.h"
#include "OptionGlobals.h"
#include "QvConfiguration.h"
#include "UserHardWareInformation.h"
#include "WinScreen.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/OptionWndGFxDelegate.h"

#include <algorithm>

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// Registers the options window's callbacks and carries out the graphics and display ones. A setter
// reads its argument through ReadSetting, directly or by way of StoreNumber or StoreFlag, and
// leaves the setting alone if that fails. The value then goes to a global, the configuration, the
// option manager, the engine or the console window, or is noted in the shared
// QvUserHardWareInformation object with a flag marking the change. Getters ask the render device,
// engine or system and reply to the movie. This macro builds the callback name passed along with
// each reply.
#define OPTION_DELEGATE_NAME(Callback) TEXT("OptionWnd_GFxDelegate::" #Callback)

namespace
{
using OptionSet = OptionWnd_GFxDelegate;

// Each row pairs the name the movie calls with its handler, including the handlers defined in
// OptionWndSettingsDelegate.cpp. Accept registers from this table alone, so a new callback needs a
// row here as well as a definition.
const FDelegateCallback OptionCallbacks[] = {
    {"SetOptionBool", &OptionSet::SetOptionBool},
    {"SetOptionInt", &OptionSet::SetOptionInt},
    {"SetOptionFloat", &OptionSet::SetOptionFloat},
    {"SetOptionString", &OptionSet::SetOptionString},
    {"GetOptionBool", &OptionSet::GetOptionBool},
    {"GetOptionInt", &OptionSet::GetOptionInt},
    {"GetOptionFloat", &OptionSet::GetOptionFloat},
    {"GetOptionString", &OptionSet::GetOptionString},
    {"SetChatFilterBool", &OptionSet::SetChatFilterBool},
    {"GetChatFilterBool", &OptionSet::GetChatFilterBool},
    {"GetResolutionList", &OptionSet::GetResolutionList},
    {"GetRefreshRateList", &OptionSet::GetRefreshRateList},
    {"GetResolutionIndex", &OptionSet::GetResolutionIndex},
    {"GetScreenResolutionIndex", &OptionSet::GetScreenResolutionIndex},
    {"SetResolution", &OptionSet::SetResolution},
    {"SetDefaultPosition", &OptionSet::SetDefaultPosition},
    {"SetFullScreen", &OptionSet::SetFullScreen},
    {"ChangeFullScreenMode", &OptionSet::ChangeFullScreenMode},
    {"GetScreenMode", &OptionSet::GetScreenMode},
    {"IsEnableEngSelection", &OptionSet::IsEnableEngSelection},
    {"GetLanguage", &OptionSet::GetLanguage},
    {"CanUseAudio", &OptionSet::CanUseAudio},
    {"CanUseJoystick", &OptionSet::CanUseJoystick},
    {"CanUseHDR", &OptionSet::CanUseHDR},
    {"GetMultiSample", &OptionSet::GetMultiSample},
    {"GetShaderVersion", &OptionSet::GetShaderVersion},
    {"SetTextureDetail", &OptionSet::SetTextureDetail},
    {"SetModelingDetail", &OptionSet::SetModelingDetail},
    {"SetMotionDetail", &OptionSet::SetMotionDetail},
    {"SetEffectDetail", &OptionSet::SetEffectDetail},
    {"SetShadow", &OptionSet::SetShadow},
    {"SetBackgroundEffect", &OptionSet::SetBackgroundEffect},
    {"SetTerrainClippingRange", &OptionSet::SetTerrainClippingRange},
    {"SetPawnClippingRange", &OptionSet::SetPawnClippingRange},
    {"SetReflectionEffect", &OptionSet::SetReflectionEffect},
    {"SetAntialiasing", &OptionSet::SetAntialiasing},
    {"SetHDR", &OptionSet::SetHDR},
    {"SetWeatherEffect", &OptionSet::SetWeatherEffect},
    {"SetQvShader", &OptionSet::SetQvShader},
    {"SetDOF", &OptionSet::SetDOF},
    {"SetDepthBufferShadow", &OptionSet::SetDepthBufferShadow},
    {"SetShaderWaterEffect", &OptionSet::SetShaderWaterEffect},
    {"SetRenderCharacterCount", &OptionSet::SetRenderCharacterCount},
    {"SetIgnorePartyInviting", &OptionSet::SetIgnorePartyInviting},
    {"SetIgnoreFriendInviting", &OptionSet::SetIgnoreFriendInviting},
    {"SetFixedDefaultCamera", &OptionSet::SetFixedDefaultCamera},
    {"ApplyOptionToDamageText", &OptionSet::ApplyOptionToDamageText},
    {"RequestPartyLootingModifyAgreement", &OptionSet::RequestPartyLootingModifyAgreement},
};

// The option manager's section for both the pawn range and the four terrain keys.
const TCHAR* const ClippingSection = TEXT("ClippingRange");
// Levels run from 0, with the widest ranges, to 4, with the narrowest. Both tables need this many
// rows: C++ fills missing ones with zeros without an error.
constexpr INT ClippingLevelCount = 5;
// The pawn clipping range of each level.
constexpr FLOAT PawnClippingRanges[ClippingLevelCount] = {3.0f, 2.5f, 2.0f, 1.5f, 1.0f};
// The terrain, actor, static-mesh and static-mesh level-of-detail ranges of each level.
const TCHAR* const TerrainClippingKeys[] = {TEXT("Terrain"), TEXT("Actor"), TEXT("StaticMesh"), TEXT("StaticMeshLod")};
// The columns follow the order of TerrainClippingKeys, so reordering one means reordering the
// other. Level 3, for example, gives Terrain 5.0, Actor 4.5, StaticMesh 2.5 and StaticMeshLod 4.5.
constexpr FLOAT TerrainClippingRanges[ClippingLevelCount][4] = {
    {6.5f, 6.0f, 4.0f, 6.0f}, {6.25f, 5.5f, 3.5f, 5.5f}, {6.0f, 5.0f, 3.0f, 5.0f},
    {5.0f, 4.5f, 2.5f, 4.5f}, {4.0f, 4.0f, 2.0f, 4.0f},
};
// The highest level SetTextureDetail accepts, so 0, 1 and 2 pass.
constexpr INT MaxTextureDetail = 2;

// Walks from the engine to its client to the render device and gives null if the engine or client
// is missing. Callers have to test the result; the getters here then answer with an empty list, 0,
// false or -1.
URenderDevice* OptionRenderDevice()
{
    UGameEngine* Engine = ConsoleEngine();
    return Engine && Engine->GetClient() ? Engine->GetClient()->GetRenderDevice() : nullptr;
}

// The setters' argument: exactly one, of the setter's type.
template <typename T>
bool ReadSetting(const FxDelegateArgs& Params, T& Out)
{
    // Serves the numeric settings. For a bool, C++ prefers the non-template overload further down,
    // which has the stricter type check.
    return ReadExactArgs(Params, Out);
}

// A setter of one number stored as it is.
void StoreNumber(const FxDelegateArgs& Params, INT& Setting)
{
    // Reading into a local first keeps Setting unchanged when the argument is missing or of the
    // wrong kind.
    INT Number = 0;
    if (ReadSetting(Params, Number))
        Setting = Number;
}

// A bool setter's argument: exactly one, a Flash bool (a number does not do).
bool ReadSetting(const FxDelegateArgs& Params, bool& Out)
{
    // The count comes first so that Params[0] is not touched on an empty call. Comparing the type,
    // not converting, is what turns away a number such as 1.
    if (Params.GetArgCount() != 1 || Params[0].GetType() != Value::VT_Boolean)
        return false;
    Out = Params[0].GetBool();
    return true;
}

// A setter of one bool stored as 1 or 0.
template <typename T>
void StoreFlag(const FxDelegateArgs& Params, T& Setting)
{
    // T follows the destination, so globals and configuration fields can share this helper. A
    // refused argument leaves the destination as it was.
    bool bOn = false;
    if (ReadSetting(Params, bOn))
        Setting = bOn ? 1 : 0;
}

// The index of the first display mode of that size in the colour depth GColorBits; -1 for none.
INT DisplayModeIndex(INT Width, INT Height)
{
    const URenderDevice* Device = OptionRenderDevice();
    if (!Device)
        return INDEX_NONE;
    INT Widths[OptionWnd_GFxDelegate::MaxDisplayModes];
    INT Heights[OptionWnd_GFxDelegate::MaxDisplayModes];
    INT ColorBits[OptionWnd_GFxDelegate::MaxDisplayModes];
    // The limit passed in is the size of the three arrays. They are filled in parallel: the same
    // index in each describes one mode.
    const INT Count = Device->GetDisplayModeList(OptionWnd_GFxDelegate::MaxDisplayModes, Widths, Heights, ColorBits);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The depth has to match too, because one size may be listed at several depths. The index
        // still counts the modes passed over: with 800x600 at 16 bits first, 800x600 at 32 bits
        // second and GColorBits at 32, the result is 1. That is also the mode's position in
        // GetResolutionList's array.
        if (Widths[Index] == Width && Heights[Index] == Height && ColorBits[Index] == GColorBits)
            return Index;
    }
    return INDEX_NONE;
}

// Converts the window's weather level to the one kept in GQvLevelOfWeather. 0 stays 0 while 1 to 3
// are reversed: 1 becomes 3, 2 becomes 2 and 3 becomes 1. The default branch serves 2 and also any
// unexpected number, so 7 or -1 gives 2.
INT WeatherLevel(INT Level)
{
    switch (Level)
    {
    case 0: return 0;
    case 1: return 3;
    case 3: return 1;
    default: return 2;
    }
}
}

void OptionWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, OptionCallbacks);
}

void OptionWnd_GFxDelegate::GetResolutionList(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetResolutionList);
    if (!Params.GetMovie())
        return;
    Value Modes = NewArray(Params);
    // Without a device the movie still gets a reply, an empty array.
    if (const URenderDevice* Device = OptionRenderDevice())
    {
        INT Widths[MaxDisplayModes];
        INT Heights[MaxDisplayModes];
        INT ColorBits[MaxDisplayModes];
        const INT Count = Device->GetDisplayModeList(MaxDisplayModes, Widths, Heights, ColorBits);
        // Modes are copied unfiltered and at their own index, whatever their colour depth.
        // Dropping or sorting entries here would break the match with the indexes DisplayModeIndex
        // returns.
        for (INT Index = 0; Index < Count; ++Index)
            Modes.SetElement(Index, MakeObject(Params, {{"nWidth", Value(Widths[Index])},
                                                        {"nHeight", Value(Heights[Index])},
                                                        {"nColorBit", Value(ColorBits[Index])}}));
    }
    Reply(Params, Modes, OPTION_DELEGATE_NAME(GetResolutionList));
    unguard;
}

void OptionWnd_GFxDelegate::GetRefreshRateList(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetRefreshRateList);
    // These defaults stand in for arguments the movie leaves out.
    INT Width = GSEKScreenX;
    INT Height = GSEKScreenY;
    // Both arguments are optional. With none, the rates are for GSEKScreenX by GSEKScreenY; with
    // one, only the width is replaced. An argument that is present but unreadable ends the call
    // without a reply.
    if (!Params.GetMovie() || (Params.GetArgCount() >= 1 && !GFxValueToInt(Params[0], Width)) ||
        (Params.GetArgCount() >= 2 && !GFxValueToInt(Params[1], Height)))
        return;
    Value Rates = NewArray(Params);
    if (const URenderDevice* Device = OptionRenderDevice())
    {
        INT Found[MaxDisplayModes];
        // Rates are asked for at the current colour depth, the same GColorBits that
        // DisplayModeIndex matches on.
        const INT Count = Device->GetRefreshRateList(MaxDisplayModes, Width, Height, GColorBits, Found);
        for (INT Index = 0; Index < Count; ++Index)
            Rates.PushBack(Value(Found[Index]));
    }
    Reply(Params, Rates, OPTION_DELEGATE_NAME(GetRefreshRateList));
    unguard;
}

void OptionWnd_GFxDelegate::GetResolutionIndex(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetResolutionIndex);
    const URenderDevice* Device = OptionRenderDevice();
    // Looks up the size the device is using now. The result is -1 if there is no device or no
    // listed mode fits, for instance when a window has an unlisted size.
    const INT Index = Device ? DisplayModeIndex(Device->GetCurrentWidth(), Device->GetCurrentHeight()) : INDEX_NONE;
    Reply(Params, Value(Index), OPTION_DELEGATE_NAME(GetResolutionIndex));
    unguard;
}

void OptionWnd_GFxDelegate::GetScreenResolutionIndex(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetScreenResolutionIndex);
    // Uses the primary monitor's size as Windows reports it, where GetResolutionIndex uses the
    // device's current size. The two answers can differ when the game runs in a smaller window.
    Reply(Params, Value(DisplayModeIndex(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))),
          OPTION_DELEGATE_NAME(GetScreenResolutionIndex));
    unguard;
}

void OptionWnd_GFxDelegate::SetResolution(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetResolution);
    INT Width = 0;
    INT Height = 0;
    if (!ReadExactArgs(Params, Width, Height))
        return;
    // The new size is only recorded here, with the flag marking it as pending; nothing in this
    // callback touches the device. Both numbers have to be read first, so a bad call cannot leave
    // half a request behind.
    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    Hardware->RequestedWidth = Width;
    Hardware->RequestedHeight = Height;
    Hardware->bResolutionChanged = 1;
    unguard;
}

void OptionWnd_GFxDelegate::SetDefaultPosition(const FxDelegateArgs&)
{
    guard(OptionWnd_GFxDelegate::SetDefaultPosition);
    if (GConsoleWnd)
        GConsoleWnd->DefaultPosition();
    unguard;
}

void OptionWnd_GFxDelegate::SetFullScreen(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetFullScreen);
    bool bFullScreen = false;
    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    // Asking for the state already recorded does nothing, so the changed flag is not raised
    // needlessly. The stored value is compared with 0 first so that any nonzero value counts as
    // true.
    if (!ReadSetting(Params, bFullScreen) || (Hardware->bFullScreen != 0) == bFullScreen)
        return;
    Hardware->bFullScreen = bFullScreen;
    Hardware->bFullScreenChanged = 1;
    unguard;
}

void OptionWnd_GFxDelegate::ChangeFullScreenMode(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::ChangeFullScreenMode);
    INT Mode = 0;
    // Takes a mode number and hands it straight to the console window, whereas SetFullScreen takes
    // a bool and records a pending change.
    if (ReadSetting(Params, Mode) && GConsoleWnd)
        GConsoleWnd->ChangeFullScreenMode(Mode);
    unguard;
}

void OptionWnd_GFxDelegate::GetScreenMode(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetScreenMode);
    // Without a console window there is no mode to report, and no reply is sent.
    if (GConsoleWnd)
        Reply(Params, Value(GConsoleWnd->GetScreenMode()), OPTION_DELEGATE_NAME(GetScreenMode));
    unguard;
}

void OptionWnd_GFxDelegate::CanUseAudio(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::CanUseAudio);
    UGameEngine* Engine = ConsoleEngine();
    // The && turns the subsystem pointer into a plain bool, so the movie receives true or false
    // and not a pointer.
    Reply(Params, Value(Engine && Engine->GetAudioSubsystem()), OPTION_DELEGATE_NAME(CanUseAudio));
    unguard;
}

void OptionWnd_GFxDelegate::CanUseJoystick(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::CanUseJoystick);
    Reply(Params, Value(GQvCanUseJoystick != 0), OPTION_DELEGATE_NAME(CanUseJoystick));
    unguard;
}

void OptionWnd_GFxDelegate::CanUseHDR(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::CanUseHDR);
    const URenderDevice* Device = OptionRenderDevice();
    // The device is tested before it is queried; without one the answer is false.
    Reply(Params, Value(Device && Device->QueryCapability(HDRCapability) != 0), OPTION_DELEGATE_NAME(CanUseHDR));
    unguard;
}

void OptionWnd_GFxDelegate::GetMultiSample(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetMultiSample);
    const URenderDevice* Device = OptionRenderDevice();
    Reply(Params, Value(Device ? Device->GetMultiSample() : 0), OPTION_DELEGATE_NAME(GetMultiSample));
    unguard;
}

void OptionWnd_GFxDelegate::GetShaderVersion(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetShaderVersion);
    // Both halves start at 0, so without a device the movie still receives two elements, 0 and 0.
    INT First = 0;
    INT Second = 0;
    if (const URenderDevice* Device = OptionRenderDevice())
        Device->GetShaderVersion(First, Second);
    Value Versions = NewArray(Params);
    Versions.PushBack(Value(First));
    Versions.PushBack(Value(Second));
    Reply(Params, Versions, OPTION_DELEGATE_NAME(GetShaderVersion));
    unguard;
}

void OptionWnd_GFxDelegate::SetTextureDetail(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetTextureDetail);
    INT Level = 0;
    // Numbers outside 0 to 2 are refused, not clamped. A level equal to the current one also stops
    // here, which spares the device an update that would change nothing.
    if (!ReadSetting(Params, Level) || Level < 0 || Level > MaxTextureDetail || Level == GQvTextureDetail)
        return;
    // The global is stored before the device is told to update, and it keeps the new level even
    // when there is no device.
    GQvTextureDetail = Level;
    if (URenderDevice* Device = OptionRenderDevice())
        Device->UpdateTextureDetail();
    unguard;
}

void OptionWnd_GFxDelegate::SetModelingDetail(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetModelingDetail);
    StoreNumber(Params, GQvUseReducePawnLOD);
    unguard;
}

void OptionWnd_GFxDelegate::SetMotionDetail(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetMotionDetail);
    StoreNumber(Params, GQvUseSkipAnim);
    unguard;
}

void OptionWnd_GFxDelegate::SetEffectDetail(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetEffectDetail);
    INT Level = 0;
    UGameEngine* Engine = ConsoleEngine();
    // The level goes to the engine and is not kept here, so without an engine the call has no
    // effect.
    if (ReadSetting(Params, Level) && Engine)
        Engine->SetEffectDetail(Level);
    unguard;
}

void OptionWnd_GFxDelegate::SetShadow(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetShadow);
    StoreFlag(Params, GIsQvProjector);
    unguard;
}

void OptionWnd_GFxDelegate::SetBackgroundEffect(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetBackgroundEffect);
    StoreFlag(Params, GQvRenderDeco);
    unguard;
}

void OptionWnd_GFxDelegate::SetTerrainClippingRange(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetTerrainClippingRange);
    INT Level = 0;
    // Level becomes a row index below, so it has to be 0 to 4; a call with 5 changes nothing.
    if (!ReadSetting(Params, Level) || Level < 0 || Level >= ClippingLevelCount)
        return;
    // The bound 4 has to equal both the number of keys and the number of table columns. Level 0
    // writes Terrain 6.5, Actor 6.0, StaticMesh 4.0 and StaticMeshLod 6.0.
    for (INT Key = 0; Key < 4; ++Key)
        NCOptionManager::GetObj()->SetOptionFloat(ClippingSection, TerrainClippingKeys[Key], TerrainClippingRanges[Level][Key]);
    unguard;
}

void OptionWnd_GFxDelegate::SetPawnClippingRange(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetPawnClippingRange);
    INT Level = 0;
    // The range test protects the table lookup. Level 1, for example, stores 2.5 under the key
    // Pawn.
    if (ReadSetting(Params, Level) && Level >= 0 && Level < ClippingLevelCount)
        NCOptionManager::GetObj()->SetOptionFloat(ClippingSection, TEXT("Pawn"), PawnClippingRanges[Level]);
    unguard;
}

void OptionWnd_GFxDelegate::SetReflectionEffect(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetReflectionEffect);
    StoreNumber(Params, GIsQvWaterEffectType);
    unguard;
}

void OptionWnd_GFxDelegate::SetAntialiasing(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetAntialiasing);
    StoreNumber(Params, GQvAntialiasing);
    unguard;
}

void OptionWnd_GFxDelegate::SetHDR(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetHDR);
    INT Level = 0;
    QvUserHardWareInformation* Hardware = QvUserHardWareInformation::GetObj();
    // As with full screen, an unchanged level returns early, so bHDRChanged is raised only for a
    // real difference.
    if (!ReadSetting(Params, Level) || Level == Hardware->HDRLevel)
        return;
    Hardware->HDRLevel = Level;
    Hardware->bHDRChanged = 1;
    unguard;
}

void OptionWnd_GFxDelegate::SetWeatherEffect(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetWeatherEffect);
    INT Level = 0;
    // The converted level is what gets stored, so GQvLevelOfWeather cannot be compared directly
    // with the number the movie sent.
    if (ReadSetting(Params, Level))
        GQvLevelOfWeather = WeatherLevel(Level);
    unguard;
}

void OptionWnd_GFxDelegate::SetQvShader(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetQvShader);
    bool bOn = false;
    // Raises the changed flag when the wanted state differs from GQvShader. The global itself is
    // not written here.
    if (ReadSetting(Params, bOn) && (GQvShader != 0) != bOn)
        QvUserHardWareInformation::GetObj()->bShaderChanged = 1;
    unguard;
}

void OptionWnd_GFxDelegate::SetDOF(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetDOF);
    StoreFlag(Params, QvConfiguration::GetObj()->DOF);
    unguard;
}

void OptionWnd_GFxDelegate::SetDepthBufferShadow(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetDepthBufferShadow);
    StoreFlag(Params, QvConfiguration::GetObj()->DepthBufferShadow);
    unguard;
}

void OptionWnd_GFxDelegate::SetShaderWaterEffect(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetShaderWaterEffect);
    StoreFlag(Params, GQvShaderWater);
    unguard;
}

void OptionWnd_GFxDelegate::SetRenderCharacterCount(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetRenderCharacterCount);
    INT Count = 0;
    // A count outside the limits is moved to the nearer one and still stored, unlike the detail
    // and clipping levels, which are refused when out of range.
    if (ReadSetting(Params, Count))
        GQvRenderActorLimit = std::clamp(Count, MinRenderCharacters, MaxRenderCharacters);
    unguard;
}

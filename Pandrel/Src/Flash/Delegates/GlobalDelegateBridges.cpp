/*
 * Lets movies act on the rest of the client: play sounds and music, raise UI events, call window
 * scripts, read script variables and pass data to another movie. A callback reads its arguments,
 * finds its target, often by window name, and forwards the call; a few also reply to the movie.
 * The sound callbacks depend on the global console window and do nothing while it is missing.
 */
#include "GlobalDelegateSupport.h"

#include "GameEngine.h"
#include "Log.h"
#include "ScriptProperties.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCWnd.h"
#include "Window/UIEvent.h"

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
// The channel whose volume PlayMusic sets from its optional fourth argument.
constexpr INT MusicLevelChannel = 2;

UAudioSubsystem* Audio()
{
    // Null while there is no console window or no engine yet, and the subsystem itself may be
    // null, so callers test the result before use.
    return GConsoleWnd && GConsoleWnd->GetEngine() ? GConsoleWnd->GetEngine()->GetAudioSubsystem() : nullptr;
}

void SetTutorialVoice(bool bOn)
{
    if (UAudioSubsystem* Subsystem = Audio())
        Subsystem->bTutorialVoice = bOn;
}

// A failed check of "GetUCProperty": movies and window scripts are written together, so a
// movie's wrong call is reported and survived.
void WarnUCProperty(const TCHAR* Check, const FString& WindowName, const FString& PropertyName)
{
    debugf(NAME_Warning, TEXT("GameDelegateHandler: %s (GetUCProperty %s.%s)"), Check, *WindowName, *PropertyName);
}

// The script variable of the type name as a Flash value; undefined when the type name is unknown
// (Known false) or the script has no such variable.
Value ReadUCProperty(const UUIScript& Script, const FString& Name, const FString& TypeName, bool& bKnownType)
{
    // Stays true unless no type name matches. Undefined with true therefore means a missing
    // variable, and undefined with false an unknown type, which GetUCProperty reports with
    // different warnings.
    bKnownType = true;
    if (TypeName == TEXT("Boolean"))
    {
        UBOOL Flag = 0;
        // A variable that is false still gives a defined value, so it is not mistaken for a
        // missing one.
        return FindBoolProperty(&Script, *Name, Flag) ? Value(Flag != 0) : Value();
    }
    if (TypeName == TEXT("Int"))
    {
        INT Number = 0;
        return FindIntProperty(&Script, *Name, Number) ? Value(Number) : Value();
    }
    if (TypeName == TEXT("Number"))
    {
        FLOAT Number = 0.f;
        // Widening keeps the float's own rounding: a variable set to 0.1 arrives as about
        // 0.1000000015.
        return FindFloatProperty(&Script, *Name, Number) ? Value(static_cast<DOUBLE>(Number)) : Value();
    }
    if (TypeName == TEXT("String"))
    {
        FString Text;
        return FindStrProperty(&Script, *Name, Text) ? Value(*Text) : Value();
    }
    bKnownType = false;
    return Value();
}

// The array's booleans, numbers and 8-bit strings at their indices in a new array of the movie;
// other elements are left out.
Value CopySupportedElements(const Value& From, Scaleform::GFx::Movie* Into)
{
    Value Copy = Into->CreateArray();
    for (INT Index = 0; Index < From.GetArraySize(); ++Index)
    {
        Value Element;
        From.GetElement(Index, &Element);
        const Value::ValueType Type = Element.GetType();
        // Indices are kept, so skipped elements leave gaps: true, an object and 3.5 fill indices 0
        // and 2 and leave 1 unset.
        if (Type == Value::VT_Boolean || Type == Value::VT_Number || Type == Value::VT_String)
            Copy.SetElement(Index, Element);
    }
    return Copy;
}
}

void GlobalGFxDelegate::PlaySoundW(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::PlaySoundW);
    FString Name;
    bool bFlag = false;
    if (!ReadArgs(Params, Name) || !GConsoleWnd)
        return;
    // The flag is optional. If it is absent or not readable as a boolean, bFlag keeps its false.
    if (Params.GetArgCount() >= 2)
        GFxValueToBool(Params[1], bFlag);
    GConsoleWnd->PlayConsoleSound(*Name, bFlag ? 1 : 0);
    unguard;
}

void GlobalGFxDelegate::StopSound(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::StopSound);
    FString Name;
    if (ReadArgs(Params, Name) && GConsoleWnd)
        GConsoleWnd->StopConsoleSound(Name);
    unguard;
}

void GlobalGFxDelegate::PlaySoundWithFadeMusic(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::PlaySoundWithFadeMusic);
    FString Name;
    DOUBLE FadeOut = 0.0, FadeIn = 0.0;
    if (ReadArgs(Params, Name, FadeOut, FadeIn) && GConsoleWnd)
        GConsoleWnd->PlayConsoleSoundWithFadeMusic(*Name, static_cast<FLOAT>(FadeOut), static_cast<FLOAT>(FadeIn));
    unguard;
}

void GlobalGFxDelegate::PlayMusic(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::PlayMusic);
    FString Name;
    DOUBLE FadeOut = 0.0;
    bool bFadeIn = false;
    if (!ReadArgs(Params, Name, FadeOut, bFadeIn) || !GConsoleWnd)
        return;
    DOUBLE Level = 0.0;
    UAudioSubsystem* Subsystem = Audio();
    // The volume is optional and is set before the music starts. Without a readable number or an
    // audio subsystem the music still plays, at the volume already in force.
    if (Params.GetArgCount() >= 4 && GFxValueToDouble(Params[3], Level) && Subsystem)
        Subsystem->SetVolume(MusicLevelChannel, static_cast<FLOAT>(Level));
    // The movie passes fade-in as a yes or no, which becomes 1 or 0 here, while fade-out is passed
    // on as the number given.
    GConsoleWnd->PlayConsoleMusic(Name, 0, static_cast<FLOAT>(FadeOut), bFadeIn ? 1.f : 0.f);
    unguard;
}

void GlobalGFxDelegate::StopMusic(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::StopMusic);
    FString Name;
    DOUBLE FadeOut = 0.0;
    if (ReadArgs(Params, Name, FadeOut) && GConsoleWnd)
        GConsoleWnd->StopConsoleMusicByName(Name, static_cast<FLOAT>(FadeOut));
    unguard;
}

void GlobalGFxDelegate::PlayVoice(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::PlayVoice);
    FString Name;
    if (ReadArgs(Params, Name) && GConsoleWnd)
        GConsoleWnd->PlayConsoleVoice(*Name);
    unguard;
}

void GlobalGFxDelegate::PlayConsoleSound(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::PlayConsoleSound);
    INT Index = 0;
    // Picks the overload that takes a number; PlaySoundW above plays by name.
    if (ReadExactArgs(Params, Index) && GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(Index);
    unguard;
}

void GlobalGFxDelegate::TutorialVoiceOn(const FxDelegateArgs&)
{
    guard(GlobalGFxDelegate::TutorialVoiceOn);
    SetTutorialVoice(true);
    unguard;
}

void GlobalGFxDelegate::TutorialVoiceOff(const FxDelegateArgs&)
{
    guard(GlobalGFxDelegate::TutorialVoiceOff);
    SetTutorialVoice(false);
    unguard;
}

void GlobalGFxDelegate::ExecuteEvent(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ExecuteEvent);
    INT EventID = 0;
    // The count is checked first because Params[1] is read directly below.
    if (Params.GetArgCount() < 2 || !ReadArgs(Params, EventID))
        return;
    FString ParamText;
    // The result is ignored on purpose of the default: a second argument that is not text leaves
    // ParamText empty, and the event is still raised.
    GFxValueToFString(Params[1], ParamText);
    ExecuteUIEvent(EventID, ParamText);
    unguard;
}

void GlobalGFxDelegate::CallUCEvent(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::CallUCEvent);
    INT Logic = 0;
    FString Text;
    // The script is found through the calling movie, so a movie reaches its own script without
    // naming it. Cast gives null for a script of another class.
    UGFxUIScript* Script = Cast<UGFxUIScript>(GFxUIManager::GetObj()->GetGFxUIScript(Params.GetMovie()));
    const bool bSent = ReadExactArgs(Params, Logic, Text) && Script;
    if (bSent)
        Script->eventOnCallUCLogic(Logic, Text);
    // Replies in both cases; false covers unreadable arguments as well as a movie without a
    // fitting script.
    Reply(Params, Value(bSent), GLOBAL_DELEGATE_NAME(CallUCEvent));
    unguard;
}

void GlobalGFxDelegate::CallUCFunction(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::CallUCFunction);
    FString WindowName, Function, ParamText;
    if (!ReadExactArgs(Params, WindowName, Function, ParamText))
    {
        Reply(Params, Value(false), GLOBAL_DELEGATE_NAME(CallUCFunction));
        return;
    }
    NCWnd* Window = XMLWindow(WindowName);
    UUIScript* Script = Window ? Window->GetUIScript() : nullptr;
    // XML windows are tried first, then Flash windows by the same name. An XML window without a
    // script also falls through to the second lookup.
    if (!Script)
        Script = GFxUIManager::GetObj()->GetGFxUIScript(FName(*WindowName));
    if (Script)
        Script->eventOnCallUCFunction(Function, ParamText);
    // True means that a script was found and called, not that it knew the function.
    Reply(Params, Value(Script != nullptr), GLOBAL_DELEGATE_NAME(CallUCFunction));
    unguard;
}

void GlobalGFxDelegate::CallGFxFunction(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::CallGFxFunction);
    FString WindowName, Function, ParamText;
    if (!ReadExactArgs(Params, WindowName, Function, ParamText))
        return;
    if (GFxFlashWnd* Window = GFxFlashWnd::FindByName(*WindowName))
        Window->CallGFxFunction(Function, ParamText);
    unguard;
}

void GlobalGFxDelegate::DirectSendArrayToAnotherSwf(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::DirectSendArrayToAnotherSwf);
    FString WindowName, Function;
    // The count has to be tested before Params[2] is touched; the first two arguments are names
    // and the third must be an array.
    if (Params.GetArgCount() != 3 || !ReadArgs(Params, WindowName, Function) || !Params[2].IsArray())
        return;
    GFxFlashWnd* Window = GFxFlashWnd::FindByName(*WindowName);
    if (!Window)
        return;
    // A window that is not loaded yet is initialised first, so that it can have a movie to receive
    // the call.
    if (!GFxUIManager::GetObj()->IsLoaded(FName(*WindowName)))
        Window->InitFlash(WindowName, 0, FString(), FString());
    Scaleform::GFx::Movie* Target = Window->GetMovie();
    // CopySupportedElements uses the movie without a check, so this test must stay ahead of it.
    if (!Target)
        return;
    // Copied into an array of the receiving movie, since the source array belongs to the movie
    // that sent it.
    const Value Copy = CopySupportedElements(Params[2], Target);
    // The array goes over as a single argument, so the function receives one array and not its
    // elements one by one.
    Target->Invoke(Function.ToUtf8().c_str(), nullptr, &Copy, 1);
    unguard;
}

void GlobalGFxDelegate::GetUCProperty(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetUCProperty);
    FString WindowName, PropertyName, TypeName;
    if (!ReadExactArgs(Params, WindowName, PropertyName, TypeName))
    {
        WarnUCProperty(TEXT("Invalid Parameters!"), WindowName, PropertyName);
        return;
    }
    NCWindowBase* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    // The search needs the console as its root; without one the window is reported as not found.
    NCWnd* Window = Root ? XMLUIManager::GetObj()->FindControl(WindowName, Root, 0, 0, 0) : nullptr;
    if (!Window)
    {
        WarnUCProperty(TEXT("Can't find Wnd!"), WindowName, PropertyName);
        return;
    }
    const UUIScript* Script = Window->GetUIScript();
    if (!Script)
    {
        WarnUCProperty(TEXT("Can't find UIScript!"), WindowName, PropertyName);
        return;
    }
    bool bKnownType = false;
    const Value Property = ReadUCProperty(*Script, PropertyName, TypeName, bKnownType);
    // The type is tested first because an unknown type also yields undefined and would otherwise
    // be reported as a missing property. The movie gets a reply only when a value was read; the
    // other outcomes are just logged.
    if (!bKnownType)
        WarnUCProperty(TEXT("Unexpected Property Type!"), WindowName, PropertyName);
    else if (Property.IsUndefined())
        WarnUCProperty(TEXT("Can't find the property!"), WindowName, PropertyName);
    else
        Reply(Params, Property, GLOBAL_DELEGATE_NAME(GetUCProperty));
    unguard;
}

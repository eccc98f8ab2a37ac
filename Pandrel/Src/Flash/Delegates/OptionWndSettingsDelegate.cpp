// The options window's callbacks of option files, the chat filter, the language and the game
// settings.
#include "GlobalDelegateSupport.h"

#include "Config.h"
#include "DisplayGlobals.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Log.h"
#include "OptionGlobals.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/OptionWndGFxDelegate.h"
#include "TextControls/NCIME.h"
#include "Window/UIEvent.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// Handles the options window's stored settings: option values by section and key, the chat filter,
// the language and a few game switches. Option getters and setters share ReadOptionName for the
// two names and pass through the option manager, mostly by way of ReplyOption and StoreOption. The
// chat filter works on its own ini file through GConfig, with two of its keys mirrored in live
// globals. The remaining callbacks write a global or pass the call on to the engine or console
// window. This macro builds the callback name given to Reply.
#define OPTION_DELEGATE_NAME(Callback) TEXT("OptionWnd_GFxDelegate::" #Callback)

namespace
{
const TCHAR* const ChatFilterIni = TEXT("ChatFilter.ini");
// Under this section the two keys below are tied to live globals, GIsOldChat and GIsEnterChatting;
// under any other section they are ordinary filter entries.
const TCHAR* const ChatGlobalSection = TEXT("Global");
const TCHAR* const OldChattingKey = TEXT("OldChatting");
const TCHAR* const EnterChattingKey = TEXT("EnterChatting");
// Language codes run from 0 to 13; GetLanguage uses this for its warning.
constexpr INT LanguageCount = 14;

// The section and key of an option call: exactly the two strings, or, for a setter, the two
// strings followed by the value.
bool ReadOptionName(const FxDelegateArgs& Params, UINT Count, FString& Section, FString& Key)
{
    // The exact count is checked first, which makes Params[0] and Params[1] valid to read. With a
    // count of 3 the caller may then read Params[2] itself.
    return Params.GetArgCount() == Count && GFxValueToFString(Params[0], Section) && GFxValueToFString(Params[1], Key);
}

// A getter's answer: the option manager's value and whether it found one; the defaults when the
// call is not two strings.
template <typename T, typename TGet>
void ReplyOption(const FxDelegateArgs& Params, T Default, TGet&& Get, const TCHAR* Name)
{
    // The answer is an object created in the calling movie, so there has to be one.
    if (!Params.GetMovie())
        return;
    FString Section;
    FString Key;
    T Found = Default;
    // Get runs only after both names were read. Otherwise Found keeps the default and result is
    // false, which lets the movie tell a missing option from one whose value equals the default.
    const UBOOL bFound = ReadOptionName(Params, 2, Section, Key) && Get(Section, Key, Found);
    Reply(Params, MakeObject(Params, {{"value", Value(Found)}, {"result", Value(bFound != 0)}}), Name);
}

// A setter: the option manager's setter with the section, the key and the value read by Read.
template <typename T, typename TSet>
void StoreOption(const FxDelegateArgs& Params, TSet&& Set)
{
    FString Section;
    FString Key;
    T Setting{};
    // The setter runs only when both names and the value were read, so a malformed call stores
    // nothing. T decides which kind of value Read looks for.
    if (ReadOptionName(Params, 3, Section, Key) && GlobalDelegate::Read(Params[2], Setting))
        Set(Section, Key, Setting);
}

NCOptionManager& OptionManager()
{
    return *NCOptionManager::GetObj();
}

// A setter of one bool into a game setting.
void StoreGameSetting(const FxDelegateArgs& Params, UBOOL& Setting)
{
    // This reads through ReadExactArgs, not the explicit VT_Boolean test that the display flags
    // use. A failed read leaves the setting alone.
    bool bOn = false;
    if (ReadExactArgs(Params, bOn))
        Setting = bOn ? 1 : 0;
}
}

void OptionWnd_GFxDelegate::GetOptionBool(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetOptionBool);
    ReplyOption(Params, false,
                [](const FString& Section, const FString& Key, bool& Out) {
                    // The option manager fills an INT while the reply needs a bool, so the lambda
                    // converts between them: 0 gives false, anything else true.
                    INT Found = 0;
                    const UBOOL bFound = OptionManager().GetOptionBool(Section, Key, Found);
                    Out = Found != 0;
                    return bFound;
                },
                OPTION_DELEGATE_NAME(GetOptionBool));
    unguard;
}

void OptionWnd_GFxDelegate::GetOptionInt(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetOptionInt);
    // The literal 0 makes T an INT, which lets the manager fill the reply's variable directly.
    ReplyOption(Params, 0,
                [](const FString& Section, const FString& Key, INT& Out) { return OptionManager().GetOptionInt(Section, Key, Out); },
                OPTION_DELEGATE_NAME(GetOptionInt));
    unguard;
}

void OptionWnd_GFxDelegate::GetOptionFloat(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetOptionFloat);
    // The literal 0.0 makes T a DOUBLE, the type Flash numbers have. The manager works with FLOAT,
    // so the value is widened: a stored 0.1 reaches the movie as about 0.1000000015.
    ReplyOption(Params, 0.0,
                [](const FString& Section, const FString& Key, DOUBLE& Out) {
                    FLOAT Found = 0.f;
                    const UBOOL bFound = OptionManager().GetOptionFloat(Section, Key, Found);
                    Out = Found;
                    return bFound;
                },
                OPTION_DELEGATE_NAME(GetOptionFloat));
    unguard;
}

void OptionWnd_GFxDelegate::GetOptionString(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetOptionString);
    if (!Params.GetMovie())
        return;
    FString Section;
    FString Key;
    // The manager writes text into a caller's buffer of fixed size, so this getter does the work
    // of ReplyOption itself.
    TCHAR Found[NCOptionManager::MaxStringLength] = {};
    const UBOOL bFound = ReadOptionName(Params, 2, Section, Key) && OptionManager().GetOptionString(Section, Key, Found);
    Reply(Params, MakeObject(Params, {{"value", Value(bFound ? Found : TEXT(""))}, {"result", Value(bFound != 0)}}),
          OPTION_DELEGATE_NAME(GetOptionString));
    unguard;
}

void OptionWnd_GFxDelegate::SetOptionBool(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetOptionBool);
    StoreOption<bool>(Params, [](const FString& Section, const FString& Key, bool bOn) {
        OptionManager().SetOptionBool(Section, Key, bOn ? 1 : 0);
    });
    unguard;
}

void OptionWnd_GFxDelegate::SetOptionInt(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetOptionInt);
    StoreOption<INT>(Params, [](const FString& Section, const FString& Key, INT Number) {
        OptionManager().SetOptionInt(Section, Key, Number);
    });
    unguard;
}

void OptionWnd_GFxDelegate::SetOptionFloat(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetOptionFloat);
    // The value is read as a DOUBLE and narrowed to FLOAT for the manager, so digits beyond FLOAT
    // precision are lost on storing.
    StoreOption<DOUBLE>(Params, [](const FString& Section, const FString& Key, DOUBLE Number) {
        OptionManager().SetOptionFloat(Section, Key, static_cast<FLOAT>(Number));
    });
    unguard;
}

void OptionWnd_GFxDelegate::SetOptionString(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetOptionString);
    StoreOption<FString>(Params, [](const FString& Section, const FString& Key, const FString& Text) {
        OptionManager().SetOptionString(Section, Key, Text);
    });
    unguard;
}

void OptionWnd_GFxDelegate::GetChatFilterBool(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetChatFilterBool);
    if (!Params.GetMovie())
        return;
    FString Section;
    FString Key;
    UBOOL bValue = 0;
    UBOOL bFound = 0;
    if (ReadOptionName(Params, 2, Section, Key))
    {
        // The ini file is asked first, and a value found there wins over the live globals.
        bFound = GConfig->GetBool(*Section, *Key, bValue, ChatFilterIni);
        const bool bGlobal = !bFound && Section == ChatGlobalSection;
        // Picks the fallback for a key the file lacks. With Global and OldChatting absent from the
        // file and GIsOldChat at 1, the reply is Value true, Result true. For other keys Live is
        // null and Result stays false.
        const UBOOL* Live = !bGlobal                     ? nullptr
                            : Key == OldChattingKey   ? &GIsOldChat
                            : Key == EnterChattingKey ? &GIsEnterChatting
                                                      : nullptr;
        if (Live)
        {
            bValue = *Live;
            bFound = 1;
        }
    }
    // These member names begin with capitals, unlike value and result in the option getters. The
    // movie finds them by name, so the spelling has to stay.
    Reply(Params, MakeObject(Params, {{"Value", Value(bValue != 0)}, {"Result", Value(bFound != 0)}}),
          OPTION_DELEGATE_NAME(GetChatFilterBool));
    unguard;
}

void OptionWnd_GFxDelegate::SetChatFilterBool(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetChatFilterBool);
    FString Section;
    FString Key;
    bool bOn = false;
    // All three arguments are read before anything changes, so a bad call alters neither the
    // globals nor the file's settings.
    if (!ReadOptionName(Params, 3, Section, Key) || !GFxValueToBool(Params[2], bOn))
        return;
    if (Section == ChatGlobalSection && Key == OldChattingKey)
        GIsOldChat = bOn;
    else if (Section == ChatGlobalSection && Key == EnterChattingKey)
    {
        // The IME switch and the UI event belong to a real change of state. Sending the current
        // value again skips both and goes on to store it.
        if ((GIsEnterChatting != 0) != bOn)
        {
            // Turning enter-chatting on disables the IME, and turning it off enables it again.
            if (bOn)
                NCIME::DisableIME(0);
            else
                NCIME::EnableIME();
            ExecuteUIEvent(bOn ? EnterChattingOnEvent : EnterChattingOffEvent, FString());
        }
        // Assigned after the comparison above, which needs the old value to detect a change.
        GIsEnterChatting = bOn;
    }
    // Reached for every section and key, so ordinary filter entries are stored here with no live
    // global involved.
    GConfig->SetBool(*Section, *Key, bOn, ChatFilterIni);
    unguard;
}

void OptionWnd_GFxDelegate::GetLanguage(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::GetLanguage);
    INT Language = 0;
    // A missing entry leaves Language at 0 and logs nothing. A code outside the range is logged
    // but not replaced: 14 causes a warning and is still sent as 14.
    if (GConfig->GetInt(TEXT("LanguageSet"), TEXT("Language"), Language, TEXT("localization.ini")) &&
        (Language < 0 || Language >= LanguageCount))
        debugf(NAME_Warning, TEXT("localization.ini: Language %d is not a language code (0 to %d)"), Language,
               LanguageCount - 1);
    Reply(Params, Value::UInt(static_cast<UINT>(Language)), OPTION_DELEGATE_NAME(GetLanguage));
    unguard;
}

void OptionWnd_GFxDelegate::IsEnableEngSelection(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::IsEnableEngSelection);
    Reply(Params, Value(GEnableEngSelection != 0), OPTION_DELEGATE_NAME(IsEnableEngSelection));
    unguard;
}

void OptionWnd_GFxDelegate::SetIgnorePartyInviting(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetIgnorePartyInviting);
    StoreGameSetting(Params, GIgnorePartyInviting);
    unguard;
}

void OptionWnd_GFxDelegate::SetIgnoreFriendInviting(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetIgnoreFriendInviting);
    StoreGameSetting(Params, GIgnoreFriend);
    unguard;
}

void OptionWnd_GFxDelegate::SetFixedDefaultCamera(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::SetFixedDefaultCamera);
    StoreGameSetting(Params, GIsFixedDefaultCamera);
    unguard;
}

void OptionWnd_GFxDelegate::ApplyOptionToDamageText(const FxDelegateArgs&)
{
    guard(OptionWnd_GFxDelegate::ApplyOptionToDamageText);
    // The engine does the work; without one the call is ignored.
    if (UGameEngine* Engine = ConsoleEngine())
        Engine->ApplyOptionToDamageText();
    unguard;
}

void OptionWnd_GFxDelegate::RequestPartyLootingModifyAgreement(const FxDelegateArgs& Params)
{
    guard(OptionWnd_GFxDelegate::RequestPartyLootingModifyAgreement);
    INT Answer = 0;
    // The answer is passed on as the number the movie sent, provided it was the only argument and
    // a console window exists.
    if (ReadExactArgs(Params, Answer) && GConsoleWnd)
        GConsoleWnd->RequestPartyLootingModifyAgreement(Answer);
    unguard;
}

/*
 * Answers Flash script calls that build, look up and show system messages, edit and parse
 * parameter texts, open help pages and format amounts. Lookups go to the game data tables, while
 * output to the chat goes through the console window. The calls that look up or parse reply even
 * when they fail, with an empty text, a default record or a false flag; other calls simply stop. A
 * message with parameters can be made in one call, or by AddSystemMessageParam calls followed by
 * EndSystemMessageParam, with the console holding the parameters in between.
 */
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "ParamStack.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
// Sets the array size and the loop limit in MakeFullSystemMsg, which also names the five elements
// one by one, so a change here needs a change to that call too.
constexpr INT MaxMessageParams = 5;
constexpr INT LastMessageID = 9999;
constexpr INT HelpEvent = 1210;
constexpr INT ChatSystemLine = 2;

// Both ends are valid: 0 and 9999 pass, -1 and 10000 do not. The callers test this before they ask
// the game data for a record.
bool IsMessageID(INT ID)
{
    return ID >= 0 && ID <= LastMessageID;
}

// A message parameter as text: a text unchanged, a number with two decimals, an int in decimal.
FString ParamText(const Value& Param)
{
    FString Text;
    if (GFxValueToFString(Param, Text))
        return Text;
    if (Param.GetType() == Value::VT_Number)
        return FString::Printf(TEXT("%.2f"), Param.GetNumber());
    if (Param.GetType() == Value::VT_Int)
        return FString::Printf(TEXT("%d"), Param.GetInt());
    return FString();
}

// The found value and its flag as a two-element array.
Value FoundPair(const FxDelegateArgs& Params, const Value& Found, bool bFound)
{
    Value Pair = NewArray(Params);
    Pair.PushBack(Found);
    Pair.PushBack(Value(bFound));
    return Pair;
}
}

void GlobalGFxDelegate::GetSystemMessage(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetSystemMessage);
    INT ID = 0;
    FString Text;
    if (ReadArgs(Params, ID) && IsMessageID(ID) && GQvGameData)
    {
        const FString Format = GQvGameData->GetSystemMsgFormat(ID);
        // The first argument is the id, so three arguments give 2 parameters, and eight give
        // min(7, 5) = 5 with the rest ignored. The count is unsigned and would wrap around at zero
        // arguments, so the subtraction has to stay behind the successful ReadArgs.
        const UINT ParamCount = std::min<UINT>(Params.GetArgCount() - 1, MaxMessageParams);
        if (ParamCount == 0)
            Text = Format;
        else
        {
            TArray<FString> Texts;
            for (UINT Index = 1; Index <= ParamCount; ++Index)
                Texts.AddItem(ParamText(Params[Index]));
            NConsoleWnd::MakeFullSystemMsg(Text, Format, Texts, 0);
        }
    }
    Reply(Params, Value(*Text), GLOBAL_DELEGATE_NAME(GetSystemMessage));
    unguard;
}

void GlobalGFxDelegate::GetSystemString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetSystemString);
    INT ID = 0;
    const bool bValid = ReadArgs(Params, ID) && IsMessageID(ID) && GQvGameData;
    const FString Text = bValid ? GQvGameData->GetSystemString(ID) : FString();
    Reply(Params, Value(*Text), GLOBAL_DELEGATE_NAME(GetSystemString));
    unguard;
}

void GlobalGFxDelegate::GetSystemMsgInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetSystemMsgInfo);
    INT ID = 0;
    if (!ReadExactArgs(Params, ID))
        return;
    // An id that is out of range or unknown does not end the call: the reply is built from a
    // default-constructed record, so the script still finds all the members.
    const FQvSystemMsgData* Found = IsMessageID(ID) && GQvGameData ? GQvGameData->GetSystemMsgData(ID) : nullptr;
    const FQvSystemMsgData Record = Found ? *Found : FQvSystemMsgData();
    const DWORD Color = Record.FontColor;
    // Cuts one channel out of the packed color, which holds alpha in the top byte, then red, green
    // and blue. 0xFF8040C0 gives A 255, R 128, G 64 and B 192.
    const auto Byte = [Color](INT Shift) { return Value(static_cast<INT>((Color >> Shift) & 0xFF)); };
    const Value FontColor = MakeObject(Params, {{"R", Byte(16)}, {"G", Byte(8)}, {"B", Byte(0)}, {"A", Byte(24)}});
    Reply(Params,
          MakeObject(Params, {{"Group", Value(*Record.Group)},
                              {"FontColor", FontColor},
                              {"Sound", Value(*Record.SoundName)},
                              {"Voice", Value(*Record.VoiceName)},
                              {"WindowType", Value(Record.Kind)},
                              {"FontType", Value(Record.FontType)},
                              {"LifeTime", Value(Record.LifeTime)},
                              {"AnimationType", Value(Record.AnimationType)},
                              {"BackgroundType", Value(Record.BackgroundType)},
                              {"SysMsg", Value(*Record.Format)},
                              {"OnScrMsg", Value(*Record.OnScreenMsg)},
                              {"GFxScrMsg", Value(*Record.ScreenMsg)},
                              {"GFxScrParam", Value(*Record.ScreenMsgParam)}}),
          GLOBAL_DELEGATE_NAME(GetSystemMsgInfo));
    unguard;
}

void GlobalGFxDelegate::AddSystemMessage(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::AddSystemMessage);
    INT ID = 0;
    if (ReadArgs(Params, ID) && GConsoleWnd)
        GConsoleWnd->AddSystemMessage(ID);
    unguard;
}

void GlobalGFxDelegate::AddSystemMessageString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::AddSystemMessageString);
    FString Text;
    if (ReadArgs(Params, Text) && GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Text, -1, ChatSystemLine);
    unguard;
}

void GlobalGFxDelegate::AddSystemMessageParam(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::AddSystemMessageParam);
    FString ParamText;
    if (ReadArgs(Params, ParamText) && GConsoleWnd)
        GConsoleWnd->AddSystemMessageParam(ParamText);
    unguard;
}

void GlobalGFxDelegate::EndSystemMessageParam(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::EndSystemMessageParam);
    INT ID = 0;
    bool bIntoText = false;
    if (!ReadArgs(Params, ID, bIntoText) || !GConsoleWnd)
        return;
    // The console takes the message id on a parameter stack, so the id has to be pushed before the
    // call. Text is returned whatever bIntoText says, and stays empty if the console writes
    // nothing to it.
    QvParamStack Stack;
    Stack.PushBack(ID);
    FString Text;
    GConsoleWnd->EndSystemMessageParam(Stack, bIntoText, &Text, 0);
    Params.SetRetVal(Value(*Text), GLOBAL_DELEGATE_NAME(EndSystemMessageParam));
    unguard;
}

void GlobalGFxDelegate::MakeFullSystemMsg(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::MakeFullSystemMsg);
    FString Format;
    FString Texts[MaxMessageParams];
    FString Text;
    if (ReadArgs(Params, Format))
    {
        // Argument 1 fills Texts[0] and argument 5 fills Texts[4]; later ones are ignored. The
        // result of the conversion is not checked, so a bad argument does not stop the message.
        // Numbers do not pass through ParamText here, unlike in GetSystemMessage.
        for (UINT Index = 1; Index < Params.GetArgCount() && Index <= MaxMessageParams; ++Index)
            GFxValueToFString(Params[Index], Texts[Index - 1]);
        NConsoleWnd::MakeFullSystemMsg(Text, Format, Texts[0], Texts[1], Texts[2], Texts[3], Texts[4]);
    }
    Reply(Params, Value(*Text), GLOBAL_DELEGATE_NAME(MakeFullSystemMsg));
    unguard;
}

void GlobalGFxDelegate::ParamAdd(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ParamAdd);
    FString ParamText, Key, Setting;
    if (!ReadArgs(Params, ParamText, Key, Setting))
        return;
    // Works on a copy built from the caller's text, so the script has to keep the returned text to
    // see the new setting.
    NCParam Param(ParamText);
    Param.AddParam(Key, Setting);
    Reply(Params, Value(*Param.GetText()), GLOBAL_DELEGATE_NAME(ParamAdd));
    unguard;
}

void GlobalGFxDelegate::ParseString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ParseString);
    FString ParamText, Key, Found;
    // Parsing starts only once both arguments have been read. A failed read and an absent key give
    // the same pair, an empty text and false.
    const bool bFound = ReadExactArgs(Params, ParamText, Key) && NCParamParse(ParamText).GetValue(Key, Found);
    Reply(Params, FoundPair(Params, Value(*(bFound ? Found : FString())), bFound), GLOBAL_DELEGATE_NAME(ParseString));
    unguard;
}

void GlobalGFxDelegate::ParseInt(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ParseInt);
    FString ParamText, Key;
    INT Found = 0;
    const bool bFound = ReadExactArgs(Params, ParamText, Key) && NCParamParse(ParamText).GetValue(Key, Found);
    Reply(Params, FoundPair(Params, Value(bFound ? Found : 0), bFound), GLOBAL_DELEGATE_NAME(ParseInt));
    unguard;
}

void GlobalGFxDelegate::ShowHelp(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ShowHelp);
    FString Path;
    bool bHandled = false;
    if (ReadArgs(Params, Path))
    {
        NCParam Param;
        Param.AddParam(TEXT("FilePath"), Path);
        // The reply tells whether the event was handled, so an unreadable path, for which no event
        // is sent, also gives false.
        bHandled = ExecuteUIEvent(HelpEvent, Param.GetText()) != 0;
    }
    Reply(Params, Value(bHandled), GLOBAL_DELEGATE_NAME(ShowHelp));
    unguard;
}

void GlobalGFxDelegate::LinkHtml(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::LinkHtml);
    FString Link;
    if (!ReadArgs(Params, Link) || !GConsoleWnd)
        return;
    QvParamStack Stack;
    Stack.PushBack(Link);
    GConsoleWnd->RequestLinkHtml(Stack);
    unguard;
}

void GlobalGFxDelegate::MakeCostString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::MakeCostString);
    FString Digits;
    // Takes the amount through ReadDigits rather than as an int, and passes it on as text, so its
    // size is not bound by 32 bits here. An unreadable amount gets no reply.
    if (Params.GetArgCount() != 1 || !ReadDigits(Params[0], Digits))
        return;
    FString Cost;
    NWndUtil::MakeCostString(Cost, *Digits);
    Reply(Params, Value(*Cost), GLOBAL_DELEGATE_NAME(MakeCostString));
    unguard;
}

void GlobalGFxDelegate::ConvertNumberStringToZovuz(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ConvertNumberStringToZovuz);
    FString Digits;
    // The second argument is optional and counts as true when left out. If it is present but not a
    // boolean, the call stops without a reply.
    bool bWithZovuz = true;
    if (Params.GetArgCount() < 1 || Params.GetArgCount() > 2 || !ReadDigits(Params[0], Digits) ||
        (Params.GetArgCount() == 2 && !GFxValueToBool(Params[1], bWithZovuz)))
        return;
    FString Text;
    // The helper's flag has the opposite sense to the script's, hence the negation: the default
    // true is passed on as false.
    NWndUtil::ConvertNumToText(Text, *Digits, !bWithZovuz);
    Reply(Params, Value(*Text), GLOBAL_DELEGATE_NAME(ConvertNumberStringToZovuz));
    unguard;
}

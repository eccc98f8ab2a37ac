/*
 * Answers a Flash movie's calls that read and write ini settings, load XML and HTML text, send
 * debug output, drive timers and use the clipboard. Most callbacks take the same path: convert the
 * arguments with ReadArgs or ReadExactArgs, leave quietly when that fails, call an engine service,
 * and hand back a result through Reply. The ini getters share ReplyIni, so a movie sees one answer
 * shape whatever the type of the setting. The timer callbacks and the clipboard depend on
 * GConsoleWnd and do nothing while it is null.
 */
#include "GlobalDelegateSupport.h"

#include "Clipboard.h"
#include "Config.h"
#include "FileManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxXMLValue.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCTimeMeasureManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <cstring>

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
constexpr INT DebugEvent = 5580;
// Stand in for a number that was not found. A setting can really hold -1234, so a script tells the
// two cases apart by Result and not by Value.
constexpr INT PresetInt = -1234;
constexpr FLOAT PresetFloat = -12.34f;

// Setting must already hold the fallback when bFound is 0, because both members are sent either
// way. The object is made in the calling movie by MakeObject.
void ReplyIni(const FxDelegateArgs& Params, const Value& Setting, UBOOL bFound, const TCHAR* Name)
{
    Reply(Params, MakeObject(Params, {{"Value", Setting}, {"Result", Value(bFound != 0)}}), Name);
}

// The file's bytes taken as 16-bit units, ending at the first zero unit; empty when the file is
// missing or empty. The bytes go into a zero-filled buffer of whole units, so the last byte of a
// file of odd size is a unit of its own, with a high byte of 0.
FString ReadWideFile(const FString& FileName)
{
    TArray<BYTE> Bytes;
    const INT Size = GFileManager->FileSize(*FileName);
    // The size test comes first, so a missing or empty file never reaches the load.
    if (Size <= 0 || !appLoadFileToArray(Bytes, *FileName))
        return FString();
    // Rounds up to whole units: 4 bytes give 2 units, 5 bytes give 3.
    std::u16string Units((static_cast<size_t>(Bytes.Num()) + 1) / 2, u'\0');
    std::memcpy(Units.data(), Bytes.GetData(), static_cast<size_t>(Bytes.Num()));
    // The string keeps its own zero after the last unit, so c_str() ends properly even when the
    // file holds no zero unit.
    return FString(Units.c_str());
}
}

// Needs exactly section, key and file. With another count, or an argument that does not convert,
// no answer is set at all, which differs from the answer with Result false for a missing setting.
void GlobalGFxDelegate::GetINIString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetINIString);
    FString Section, Key, File;
    if (!ReadExactArgs(Params, Section, Key, File))
        return;
    FString Setting;
    const UBOOL bFound = GConfig->GetString(*Section, *Key, Setting, *File);
    // The temporary FString lives until the whole statement ends, so the pointer taken from it
    // stays valid while ReplyIni runs.
    ReplyIni(Params, Value(*(bFound ? Setting : FString())), bFound, GLOBAL_DELEGATE_NAME(GetINIString));
    unguard;
}

void GlobalGFxDelegate::GetINIInt(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetINIInt);
    FString Section, Key, File;
    if (!ReadExactArgs(Params, Section, Key, File))
        return;
    INT Setting = PresetInt;
    const UBOOL bFound = GConfig->GetInt(*Section, *Key, Setting, *File);
    // The preset is chosen again here, so the answer does not depend on what GetInt leaves in
    // Setting when it finds nothing.
    ReplyIni(Params, Value(bFound ? Setting : PresetInt), bFound, GLOBAL_DELEGATE_NAME(GetINIInt));
    unguard;
}

void GlobalGFxDelegate::GetINIFloat(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetINIFloat);
    FString Section, Key, File;
    if (!ReadExactArgs(Params, Section, Key, File))
        return;
    FLOAT Setting = PresetFloat;
    const UBOOL bFound = GConfig->GetFloat(*Section, *Key, Setting, *File);
    // Widening keeps the float's rounding: the preset reaches the script as about -12.34000015, so
    // comparing it with -12.34 for equality fails.
    ReplyIni(Params, Value(static_cast<DOUBLE>(bFound ? Setting : PresetFloat)), bFound, GLOBAL_DELEGATE_NAME(GetINIFloat));
    unguard;
}

void GlobalGFxDelegate::GetINIBool(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetINIBool);
    FString Section, Key, File;
    if (!ReadExactArgs(Params, Section, Key, File))
        return;
    UBOOL Setting = 0;
    const UBOOL bFound = GConfig->GetBool(*Section, *Key, Setting, *File);
    // A missing setting gives Value false and Result false; a setting stored as false gives Value
    // false and Result true.
    ReplyIni(Params, Value(bFound && Setting), bFound, GLOBAL_DELEGATE_NAME(GetINIBool));
    unguard;
}

// The setters take the new value third and the file last, and they send no answer, so the script
// is not told whether the write happened.
void GlobalGFxDelegate::SetINIString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetINIString);
    FString Section, Key, Setting, File;
    if (ReadExactArgs(Params, Section, Key, Setting, File))
        GConfig->SetString(*Section, *Key, *Setting, *File);
    unguard;
}

void GlobalGFxDelegate::SetINIInt(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetINIInt);
    FString Section, Key, File;
    INT Setting = 0;
    if (ReadExactArgs(Params, Section, Key, Setting, File))
        GConfig->SetInt(*Section, *Key, Setting, *File);
    unguard;
}

void GlobalGFxDelegate::SetINIFloat(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetINIFloat);
    FString Section, Key, File;
    // Read as DOUBLE because the Read overloads have none for FLOAT; the value is narrowed when it
    // is stored.
    DOUBLE Setting = 0.0;
    if (ReadExactArgs(Params, Section, Key, Setting, File))
        GConfig->SetFloat(*Section, *Key, static_cast<FLOAT>(Setting), *File);
    unguard;
}

void GlobalGFxDelegate::SetINIBool(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetINIBool);
    FString Section, Key, File;
    bool Setting = false;
    if (ReadExactArgs(Params, Section, Key, Setting, File))
        GConfig->SetBool(*Section, *Key, Setting ? 1 : 0, *File);
    unguard;
}

void GlobalGFxDelegate::LoadXMLFile(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::LoadXMLFile);
    FString FileName, RootName;
    // The movie is checked up front because the loaded value is built inside it. Arguments after
    // the second are ignored.
    if (!ReadArgs(Params, FileName, RootName) || !Params.GetMovie())
        return;
    // Starts out undefined, and is sent back as the loader leaves it.
    Value Loaded;
    XMLFileToGFxValue(Params.GetMovie(), Loaded, FileName, RootName);
    Reply(Params, Loaded, GLOBAL_DELEGATE_NAME(LoadXMLFile));
    unguard;
}

void GlobalGFxDelegate::LoadXMLString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::LoadXMLString);
    FString Text, RootName;
    if (!ReadArgs(Params, Text, RootName) || !Params.GetMovie())
        return;
    Value Loaded;
    XMLStringToGFxValue(Params.GetMovie(), Loaded, Text, RootName);
    Reply(Params, Loaded, GLOBAL_DELEGATE_NAME(LoadXMLString));
    unguard;
}

void GlobalGFxDelegate::LoadHtmlString(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::LoadHtmlString);
    FString FileName;
    // A wrong argument count, a missing file and an empty file all become an empty page, so this
    // callback goes on to reply in those cases too.
    const FString Page = ReadExactArgs(Params, FileName) ? ReadWideFile(FileName) : FString();
    // The 1 makes the search run from the end, so this is the last ">" of the page.
    const INT LastClose = Page.InStr(TEXT(">"), 1);
    // Cuts off whatever follows the last tag. For "<p>Hi</p>" and a line break, Left keeps
    // "<p>Hi</p" and the ">" is put back. A page without ">" gives just ">".
    const FString Kept = (LastClose == INDEX_NONE ? FString() : Page.Left(LastClose)) + TEXT(">");
    Reply(Params, Value(*Kept), GLOBAL_DELEGATE_NAME(LoadHtmlString));
    unguard;
}

void GlobalGFxDelegate::UIDebug(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::UIDebug);
    XMLUIManager::GetObj()->PrintScriptMsg(Params.ToString(TEXT("\r\n")));
    unguard;
}

// Packs the arguments, in call order, into one parameter text and raises a UI event with it. The
// key is the type and not the position, so two integers are both added under "Int".
void GlobalGFxDelegate::Debug(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::Debug);
    NCParam Param;
    for (UINT Index = 0; Index < Params.GetArgCount(); ++Index)
    {
        const Value& Argument = Params[Index];
        switch (Argument.GetType())
        {
        case Value::VT_Boolean:
            Param.AddParam(TEXT("Boolean"), Argument.GetBool() ? 1 : 0);
            break;
        case Value::VT_Int:
            Param.AddParam(TEXT("Int"), Argument.GetInt());
            break;
        case Value::VT_UInt:
            // Widened to 64 bits so that values above 2147483647, such as 4000000000, do not turn
            // negative.
            Param.AddParam(TEXT("UInt"), static_cast<SQWORD>(Argument.GetUInt()));
            break;
        case Value::VT_Number:
            // Narrowing to FLOAT loses digits of large numbers: 16777217 is written as 16777216.
            Param.AddParam(TEXT("Number"), static_cast<FLOAT>(Argument.GetNumber()));
            break;
        case Value::VT_String:
        case Value::VT_StringW:
        {
            FString Text;
            GFxValueToFString(Argument, Text);
            Param.AddParam(TEXT("String"), Text);
            break;
        }
        // Objects, arrays, null and undefined add nothing, and the event is still raised without
        // them.
        default:
            break;
        }
    }
    ExecuteUIEvent(DebugEvent, Param.GetText());
    unguard;
}

void GlobalGFxDelegate::SwitchSingleMeshMode(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SwitchSingleMeshMode);
    INT Mode = 0;
    if (ReadArgs(Params, Mode) && GConsoleWnd)
        GConsoleWnd->OnSwitchSingleMeshMode(Mode);
    unguard;
}

namespace
{
NCTimeMeasureManager* DelegateTimeMeasureManager()
{
    return GConsoleWnd ? GConsoleWnd->GetTimeMeasureManager() : nullptr;
}

// Reads a timer index and hands it to the operation of the console's time-measure manager.
void DelegateMeasureTime(const FxDelegateArgs& Params, void (NCTimeMeasureManager::*Operation)(INT))
{
    INT Index = 0;
    NCTimeMeasureManager* Manager = DelegateTimeMeasureManager();
    // The four timer callbacks share this test and differ just in the member function they pass.
    // An unreadable index or a missing manager makes the call do nothing.
    if (ReadArgs(Params, Index) && Manager)
        (Manager->*Operation)(Index);
}
}

void GlobalGFxDelegate::AddTimeData(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::AddTimeData);
    FString Name;
    NCTimeMeasureManager* Manager = DelegateTimeMeasureManager();
    // An answer is set only when a name was read and the manager exists; it carries whatever the
    // manager returned for that name.
    if (ReadArgs(Params, Name) && Manager)
        Reply(Params, Value(Manager->AddTimeData(Name)), GLOBAL_DELEGATE_NAME(AddTimeData));
    unguard;
}

void GlobalGFxDelegate::MeasureTimeOn(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::MeasureTimeOn);
    DelegateMeasureTime(Params, &NCTimeMeasureManager::MeasureTimeOn);
    unguard;
}

void GlobalGFxDelegate::MeasureTimeOff(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::MeasureTimeOff);
    DelegateMeasureTime(Params, &NCTimeMeasureManager::MeasureTimeOff);
    unguard;
}

void GlobalGFxDelegate::MeasureTimeStart(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::MeasureTimeStart);
    DelegateMeasureTime(Params, &NCTimeMeasureManager::MeasureTimeStart);
    unguard;
}

void GlobalGFxDelegate::MeasureTimeEnd(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::MeasureTimeEnd);
    DelegateMeasureTime(Params, &NCTimeMeasureManager::MeasureTimeEnd);
    unguard;
}

void GlobalGFxDelegate::ClipboardCopy(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ClipboardCopy);
    FString Text;
    // An empty text is refused, so copying nothing leaves the clipboard's present content in
    // place.
    if (ReadArgs(Params, Text) && GConsoleWnd && GConsoleWnd->IsEnableCopynPaste() && !Text.IsEmpty())
        appClipboardCopy(*Text);
    unguard;
}

void GlobalGFxDelegate::ClipboardPaste(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::ClipboardPaste);
    // While pasting is disabled no answer is set, which is not the same as answering with an empty
    // string.
    if (GConsoleWnd && GConsoleWnd->IsEnableCopynPaste())
        Reply(Params, Value(*appClipboardPaste()), GLOBAL_DELEGATE_NAME(ClipboardPaste));
    unguard;
}

// The text measurement and time natives of UUIScript: a text's size in a named or the default
// font, the next piece of the text being split by width, the local clock time, a point in time
// broken into its calendar parts, durations in the game data's unit words, and the console's
// time-measure timers.
#include "FontManager.h"
#include "GameEngine.h"
#include "Time.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Tools/NCTimeMeasureManager.h"

#include <ctime>

// Text sizes come from NCGDevice, either with a font looked up by name through the console's
// engine or with the device's default font. The duration natives share one helper and differ only
// in the formatting function they pass to it; the four timer natives likewise share one that takes
// a member function of the time-measure manager. Clock and calendar values use local time. Where
// the console, engine or font is absent, sizes are zero and timer calls do nothing.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTextSize)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTextSizeDefault)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, NextStringWithWidth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTimeString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTimeStruct)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeBuffTimeStr)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeTimeStr)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeToppingBuffTimeStr)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MeasureTimeOn)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MeasureTimeOff)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MeasureTimeStart)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MeasureTimeEnd)

namespace
{
// The font of that name; invalid without the console's engine or for a name no font has.
FONTID TextMeasureNamedFont(const FString& Name)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFontManager()->GetFont(*Name) : FONTID();
}

// Reads an int of seconds and returns the duration text Format makes of it.
void TextMeasureReturnDuration(FFrame& Stack, void* const Result, FString (*Format)(INT))
{
    // Format is a plain function pointer, so the lambdas passed by the callers must not capture
    // anything.
    const INT Seconds = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, Format(Seconds));
}

// Reads a timer index and hands it to the operation of the console's time-measure manager.
void TextMeasureTimer(FFrame& Stack, void (NCTimeMeasureManager::*Operation)(INT))
{
    // The parameter is read and finished before the manager is looked up, so the script stack
    // advances properly even when there is no manager to call.
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCTimeMeasureManager* Manager = GConsoleWnd ? GConsoleWnd->GetTimeMeasureManager() : nullptr)
        (Manager->*Operation)(Index);
}
}

void UUIScript::execGetTextSize(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetTextSize);
    const FString Text = ReadParam<FString>(Stack);
    const FString FontName = ReadParam<FString>(Stack);
    TOutParam<INT> Width(Stack);
    TOutParam<INT> Height(Stack);
    FinishParams(Stack);
    *Width = 0;
    *Height = 0;
    const FONTID Font = TextMeasureNamedFont(FontName);
    // Both sizes were set to 0 above, so a missing console or an unknown font name is reported as
    // 0 by 0.
    if (!Font.IsValid())
        return;
    const FontDrawInfo Info(Font, 0, 0, 0, 0.f, 0);
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, &Info, 0, 0, nullptr, 0);
    *Width = static_cast<INT>(Size.Width);
    *Height = static_cast<INT>(Size.Height);
    unguard;
}

void UUIScript::execGetTextSizeDefault(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetTextSizeDefault);
    const FString Text = ReadParam<FString>(Stack);
    TOutParam<INT> Width(Stack);
    TOutParam<INT> Height(Stack);
    FinishParams(Stack);
    // No font lookup takes place here, so this native measures without asking for the console or
    // its engine.
    FTextSize Size;
    NCGDevice::GetTextSize(*Text, Size, 0);
    *Width = static_cast<INT>(Size.Width);
    *Height = static_cast<INT>(Size.Height);
    unguard;
}

// Only the width is passed. The text being split and the position reached in it are held on the
// device's side, so the answer depends on the calls made before this one.
void UUIScript::execNextStringWithWidth(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execNextStringWithWidth);
    const INT Width = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The width is compared unsigned: a negative one never ends a piece by width.
    const TCHAR* Piece = NCGDevice::NextScriptStringWithWidth(static_cast<DWORD>(Width));
    // A null piece becomes an empty text, so the script never receives a null.
    ReturnValue<FString>(Result, Piece ? FString(Piece) : FString());
    unguard;
}

void UUIScript::execGetTimeString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetTimeString);
    FinishParams(Stack);
    INT Year = 0, Month = 0, DayOfWeek = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    appLocalTime(Year, Month, DayOfWeek, Day, Hour, Minute, Second, Millisecond);
    // Each part is padded to two digits: 9 hours, 5 minutes and 7 seconds give "09:05:07".
    ReturnValue<FString>(Result, FString::Printf(TEXT("%02d:%02d:%02d"), Hour, Minute, Second));
    unguard;
}

void UUIScript::execGetTimeStruct(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetTimeStruct);
    const INT Time = ReadParam<INT>(Stack);
    TOutParam<FQvUITime> Out(Stack);
    FinishParams(Stack);
    // Zero counts as no time given: the function returns before any field of Out is assigned. A
    // negative value is not caught here and goes on to the conversion.
    if (Time == 0)
        return;
    const std::time_t Value = Time;
    std::tm Parts{};
    // localtime_r fills the caller's own structure rather than the buffer localtime shares between
    // calls. When it fails, Out is again not assigned.
    if (!localtime_r(&Value, &Parts))
        return;
    // The C structure counts years from 1900 and months from 0, hence the two corrections. In a
    // UTC time zone, 86400 gives tm_year 70 and tm_mon 0, which become year 1970 and month 1, with
    // day 2.
    Out->Year = Parts.tm_year + 1900;
    Out->Month = Parts.tm_mon + 1;
    Out->Day = Parts.tm_mday;
    Out->Hour = Parts.tm_hour;
    Out->Min = Parts.tm_min;
    Out->Sec = Parts.tm_sec;
    // These two are passed on without correction: DayOfWeek runs from 0 for Sunday, and DayOfYear
    // is 0 on the first of January. For the 86400 example they are 5, a Friday, and 1.
    Out->DayOfWeek = Parts.tm_wday;
    Out->DayOfYear = Parts.tm_yday;
    unguard;
}

void UUIScript::execMakeBuffTimeStr(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeBuffTimeStr);
    // The same formatter as in execMakeTimeStr; only the mode differs, so a change to
    // NWndUtil::MakeTimeStr affects both natives.
    TextMeasureReturnDuration(Stack, Result, [](INT Seconds) { return NWndUtil::MakeTimeStr(Seconds, TIMETEXT_LargestUnit); });
    unguard;
}

void UUIScript::execMakeTimeStr(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeTimeStr);
    TextMeasureReturnDuration(Stack, Result,
                   [](INT Seconds) { return NWndUtil::MakeTimeStr(Seconds, TIMETEXT_DaysHoursMinutes); });
    unguard;
}

void UUIScript::execMakeToppingBuffTimeStr(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeToppingBuffTimeStr);
    TextMeasureReturnDuration(Stack, Result, [](INT Seconds) { return NWndUtil::MakeToppingBuffTimeStr(Seconds); });
    unguard;
}

void UUIScript::execMeasureTimeOn(FFrame& Stack, void* const)
{
    guard(UUIScript::execMeasureTimeOn);
    // The index reaches the manager unchecked by this file, here and in the three natives below.
    TextMeasureTimer(Stack, &NCTimeMeasureManager::MeasureTimeOn);
    unguard;
}

void UUIScript::execMeasureTimeOff(FFrame& Stack, void* const)
{
    guard(UUIScript::execMeasureTimeOff);
    TextMeasureTimer(Stack, &NCTimeMeasureManager::MeasureTimeOff);
    unguard;
}

void UUIScript::execMeasureTimeStart(FFrame& Stack, void* const)
{
    guard(UUIScript::execMeasureTimeStart);
    TextMeasureTimer(Stack, &NCTimeMeasureManager::MeasureTimeStart);
    unguard;
}

void UUIScript::execMeasureTimeEnd(FFrame& Stack, void* const)
{
    guard(UUIScript::execMeasureTimeEnd);
    TextMeasureTimer(Stack, &NCTimeMeasureManager::MeasureTimeEnd);
    unguard;
}

// The formatting natives of UUIScript: numbers in words and rounded down to zeros, durations,
// dates and clock times, the player's money, attack speeds, powers, and a text cut to a width.
// Every text is built in a growable string, so no result is cut or overruns.
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A native here reads its parameters, if it has any, in the order the script passes them, calls
// FinishParams, and only then works out its value and writes it through Result. The number words,
// the rounding, the durations, the attack speed and the width cut are left to NWndUtil,
// NConsoleWnd and NCGDevice, while the clock text, the money text and the two powers are worked
// out here. The natives that go through the console window test for it first and still return a
// value, an empty text or "0", when it is absent.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ConvertNumToText)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ConvertNumToTextNoZovuz)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CeilingNum)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ConvertTimeToString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ConvertTimetoStr)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetFormattedTimeStrMMHH)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetZovuzStr)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAttackSpeedString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExpFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExpInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, DivideStringWithWidth)

namespace
{
// Shared body of the two number-to-words natives, which differ only in the bNoZovuz they pass, 0
// or 1.
void FormatNativesNumberInWords(FFrame& Stack, void* const Result, UBOOL bNoZovuz)
{
    const FString Digits = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FString Words;
    // An empty text never reaches the converter; Words is then returned as it was built, empty.
    if (!Digits.IsEmpty())
        NWndUtil::ConvertNumToText(Words, *Digits, bNoZovuz);
    ReturnValue<FString>(Result, Words);
}

// Value truncated toward zero; NaN gives 0 and values beyond an int its nearest end.
INT FormatNativesTruncate(DOUBLE Value)
{
    // This test has to come first: comparisons with NaN are false, so std::clamp would hand NaN
    // through and the cast to INT would be undefined.
    if (std::isnan(Value))
        return 0;
    // Both ends of a 32-bit INT are exact in a DOUBLE, so a clamped value always fits the cast
    // below. For example -2.7 becomes -2 and 1e10 becomes 2147483647.
    constexpr DOUBLE Lowest = std::numeric_limits<INT>::min();
    constexpr DOUBLE Highest = std::numeric_limits<INT>::max();
    return static_cast<INT>(std::clamp(std::trunc(Value), Lowest, Highest));
}
}

void UUIScript::execConvertNumToText(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execConvertNumToText);
    FormatNativesNumberInWords(Stack, Result, 0);
    unguard;
}

void UUIScript::execConvertNumToTextNoZovuz(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execConvertNumToTextNoZovuz);
    FormatNativesNumberInWords(Stack, Result, 1);
    unguard;
}

void UUIScript::execCeilingNum(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCeilingNum);
    const FString Digits = ReadParam<FString>(Stack);
    const INT Count = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // An empty text is answered with an empty text, without asking CeilingNum.
    ReturnValue<FString>(Result, Digits.IsEmpty() ? FString() : NWndUtil::CeilingNum(Digits, Count));
    unguard;
}

void UUIScript::execConvertTimeToString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execConvertTimeToString);
    const FLOAT Seconds = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, NWndUtil::ConvertTimeToString(Seconds));
    unguard;
}

void UUIScript::execConvertTimetoStr(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execConvertTimetoStr);
    const INT Time = ReadParam<INT>(Stack);
    FinishParams(Stack);
    FString Text;
    // Without a console window Text stays empty, but it is still returned, so the script's result
    // is written either way.
    if (GConsoleWnd)
        GConsoleWnd->ConvertTimeToStr(Time, Text);
    ReturnValue<FString>(Result, Text);
    unguard;
}

void UUIScript::execGetFormattedTimeStrMMHH(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetFormattedTimeStrMMHH);
    const INT Hours = ReadParam<INT>(Stack);
    const INT Minutes = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The hours are the first parameter and stand first in the text, whatever the native's name
    // suggests. Each part wraps on its own and nothing carries over: 25 and 61 give "01:01".
    ReturnValue<FString>(Result, FString::Printf(TEXT("%02d:%02d"), Hours % 24, Minutes % 60));
    unguard;
}

void UUIScript::execGetZovuzStr(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetZovuzStr);
    FinishParams(Stack);
    // The console window and its inventory manager may each be missing; the amount then counts as
    // 0 and the script gets "0".
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    const SQWORD Zovuz = Inventory ? Inventory->GetZovuz() : 0;
    // The amount is 64 bits wide, which takes %I64d; %d would read only 32 of them.
    ReturnValue<FString>(Result, FString::Printf(TEXT("%I64d"), Zovuz));
    unguard;
}

void UUIScript::execGetAttackSpeedString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAttackSpeedString);
    const INT Speed = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, NConsoleWnd::GetAttackSpeedString(Speed));
    unguard;
}

void UUIScript::execExpFloat(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execExpFloat);
    const FLOAT Base = ReadParam<FLOAT>(Stack);
    const INT Exponent = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The power is taken in double precision and narrowed once at the end. A negative exponent
    // works: 2 to the -1 gives 0.5.
    ReturnValue<FLOAT>(Result, static_cast<FLOAT>(std::pow(static_cast<DOUBLE>(Base), static_cast<DOUBLE>(Exponent))));
    unguard;
}

void UUIScript::execExpInt(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execExpInt);
    const INT Base = ReadParam<INT>(Stack);
    const INT Exponent = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The power can leave the range of an INT or have a fraction, so it goes through
    // FormatNativesTruncate: 2 to the 31 gives 2147483647, 2 to the -1 gives 0, and 0 to the -1,
    // an infinity, gives 2147483647.
    ReturnValue<INT>(Result, FormatNativesTruncate(std::pow(static_cast<DOUBLE>(Base), static_cast<DOUBLE>(Exponent))));
    unguard;
}

void UUIScript::execDivideStringWithWidth(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execDivideStringWithWidth);
    const FString Text = ReadParam<FString>(Stack);
    const INT Width = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The width is compared unsigned, as NextStringWithWidth takes it: a negative one never ends a
    // piece by width.
    const TCHAR* Piece = NCGDevice::DivideStringWithWidth(*Text, static_cast<DWORD>(Width));
    // A null piece, which FString should not be built from, is answered with an empty text.
    ReturnValue<FString>(Result, Piece ? FString(Piece) : FString());
    unguard;
}

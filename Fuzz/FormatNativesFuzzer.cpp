// The formatting natives of the UI scripts, called as compiled script calls them: numbers in
// words and rounded down to zeros, durations, clock texts, powers, dates, days of the week and a
// text cut to a width. No input may crash them or make a text overrun what it formats.
//
// Input: the first byte picks the native; the next four and four bytes are two 32-bit values
// (little-endian; the first is also read as a float); the rest is UTF-8, the native's text.
#include "Core.h"
#include "Script.h"
#include "Binding/UIScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{
void Fail(const char* What)
{
    std::fprintf(stderr, "FormatNativesFuzzer: %s\n", What);
    std::abort();
}

struct FInput
{
    BYTE Native = 0;
    INT First = 0;
    INT Second = 0;
    FString Text;

    FLOAT FirstAsFloat() const
    {
        FLOAT Value;
        std::memcpy(&Value, &First, sizeof(Value));
        return Value;
    }
};

FInput ReadInput(const uint8_t* Data, size_t Size)
{
    FInput Input;
    if (Size < 9)
        return Input;
    Input.Native = Data[0];
    std::memcpy(&Input.First, Data + 1, sizeof(INT));
    std::memcpy(&Input.Second, Data + 5, sizeof(INT));
    // A script's string ends at its first NUL: the native is given, and is measured against, the
    // text before it.
    const FString Text = FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Data + 9), Size - 9));
    Input.Text = FString(*Text);
    return Input;
}

UUIScript* ScriptObject()
{
    static UUIScript* Script = Cast<UUIScript>(UObject::StaticConstructObject(
        UUIScript::StaticClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    return Script;
}

template <typename T>
T Run(const TCHAR* Native, FScriptCall& Call, T Result = T())
{
    if (!Call.Run(ScriptObject(), Native, &Result))
        Fail("a formatting native is not bound");
    if (Call.StoppedAt() != Call.EndOfCall())
        Fail("a native did not read its whole call");
    return Result;
}

void RunNative(const FInput& Input)
{
    FScriptCall Call;
    switch (Input.Native % 10)
    {
    case 0:
        Run<FString>(TEXT("ConvertNumToText"), Call.String(*Input.Text));
        break;
    case 1:
        Run<FString>(TEXT("ConvertNumToTextNoZovuz"), Call.String(*Input.Text));
        break;
    case 2:
        // The rounded text keeps the length of the number it rounds.
        if (Run<FString>(TEXT("CeilingNum"), Call.String(*Input.Text).Int(Input.First)).Len() != Input.Text.Len())
            Fail("a rounded number changed its length");
        break;
    case 3:
        Run<FString>(TEXT("ConvertTimeToString"), Call.Float(Input.FirstAsFloat()));
        break;
    case 4:
        // "-hh:-mm" at the most.
        if (Run<FString>(TEXT("GetFormattedTimeStrMMHH"), Call.Int(Input.First).Int(Input.Second)).Len() > 7)
            Fail("a clock text is longer than its fields");
        break;
    case 5:
        Run<INT>(TEXT("ExpInt"), Call.Int(Input.First).Int(Input.Second));
        break;
    case 6:
        Run<FLOAT>(TEXT("ExpFloat"), Call.Float(Input.FirstAsFloat()).Int(Input.Second));
        break;
    case 7:
        Run<FString>(TEXT("ZB_ConvertTimeToStr"), Call.Int(Input.First).Int(Input.Second));
        break;
    case 8:
        Run<FString>(TEXT("ConvertZBCashShopDayWeek"), Call.Int(Input.First));
        break;
    default:
        Run<FString>(TEXT("DivideStringWithWidth"), Call.String(*Input.Text).Int(Input.First));
        break;
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    RunNative(ReadInput(Data, Size));
    return 0;
}

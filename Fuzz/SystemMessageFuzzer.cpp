// Composes system messages from fuzzed formats and parameters: the client-side formatter, the
// server form with a parameter stack of fuzzed types and values, the short form with a fuzzed
// parameter count, and parameters read from fuzzed event texts.
//
// Input: UTF-8 lines. Line 1 is the format; every further line is one parameter, whose first
// character picks its type (its code modulo 32) and whose rest is its text or number.
#include "GameData.h"
#include "Window/NSystemMessageManager.h"

#include <string>

namespace
{
constexpr INT FuzzMessageID = 1;

void PushParams(QvParamStack& Stack, const TArray<FString>& Lines)
{
    for (INT Index = 1; Index < Lines.Num(); ++Index)
    {
        const FString& Line = Lines[Index];
        const INT Type = Line.Len() > 0 ? Line[0] % 32 : 0;
        const FString Rest = Line.Mid(1);
        Stack.PushBack(static_cast<SQWORD>(Type));
        if (Type == 0 || Type == 7 || Type == 12 || Type == 14)
            Stack.PushBack(Rest);
        else
            Stack.PushBack(appAtoI64(*Rest));
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    const FString Input = FString::FromUtf8(std::string(reinterpret_cast<const char*>(Data), Size));
    TArray<FString> Lines;
    Input.ParseIntoArray(TEXT("\n"), &Lines);
    if (Lines.Num() == 0)
        return 0;
    const FString& Format = Lines[0];

    TArray<FString> Params;
    for (INT Index = 1; Index < Lines.Num(); ++Index)
        Params.AddItem(Lines[Index]);
    for (const UBOOL bKorean : {0, 1})
    {
        FString Out;
        NSystemMessageManager::MakeFullSystemMsg(Out, Format, Params, bKorean);
    }

    FQvSystemMsgData Record;
    Record.Format = Format;
    GQvGameData->SetSystemMsgData(FuzzMessageID, Record);
    NSystemMessageManager* Messages = NSystemMessageManager::GetObj();

    QvParamStack Stack;
    PushParams(Stack, Lines);
    while (Stack.Remaining() > 0)
        Messages->AddSystemMessageParam(Stack);
    QvParamStack Id;
    Id.PushBack(static_cast<SQWORD>(FuzzMessageID));
    FString Composed;
    Messages->EndSystemMessageParam(Id, 1, &Composed, 0);

    QvParamStack Short;
    Short.PushBack(static_cast<SQWORD>(FuzzMessageID));
    Short.PushBack(static_cast<SQWORD>(Lines.Num() * 3));
    PushParams(Short, Lines);
    Messages->SetSystemMessageParam(Short, Composed);

    for (INT Index = 1; Index < Lines.Num(); ++Index)
        Messages->AddSystemMessageParam(Lines[Index]);
    Messages->ClearSystemMessageParam();
    return 0;
}

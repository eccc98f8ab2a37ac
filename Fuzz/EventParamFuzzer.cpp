// The reading of a UI event's parameter text: a long text whose keys are read again is read
// through an index of its pairs, which must give for every key what a scan of the text gives,
// with either delimiter, whatever the text holds (keys inside values, unclosed values, blanks,
// keys without "=", the same key twice, keys in another letter case).
//
// Input: UTF-8, the byte 0x7F as the event delimiter. Its first line is the text, made long
// enough to be indexed by pairs appended after it; every later line is a key to read, and so is
// every token of the text up to its first "=", in its own letter case and in capitals. The first
// byte's low bit picks the delimiter (0x7F, or 0x1B as text links use).
#include "Core.h"
#include "Window/NCParam.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void Fail(const std::string& What)
{
    std::fprintf(stderr, "EventParamFuzzer: %s\n", What.c_str());
    std::abort();
}

// Every token's text before its first "=" (or the whole token), and the same in capitals.
TArray<FString> KeysOf(const FString& Text, const TArray<FString>& Lines)
{
    TArray<FString> Keys = Lines;
    TArray<FString> Tokens;
    Text.ParseIntoArray(TEXT(" "), &Tokens);
    for (const FString& Token : Tokens)
    {
        const INT Equals = Token.InStr(TEXT("="));
        const FString Key = Equals == INDEX_NONE ? Token : Token.Left(Equals);
        Keys.AddItem(Key);
        Keys.AddItem(Key.Caps());
    }
    return Keys;
}

// A text read once, by a scan (a new copy each time: a text is indexed only when read again).
UBOOL ScanOnce(const FString& Text, UBOOL bTextLink, const FString& Key, FString& Out)
{
    NCParamParse Fresh(Text);
    if (bTextLink)
        Fresh.SetDelimiter();
    return Fresh.GetValue(Key, Out);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const UBOOL bTextLink = Size > 0 && (Data[0] & 1);
    TArray<FString> Lines;
    FString::FromUtf8(Input).ParseIntoArray(TEXT("\n"), &Lines);
    if (Lines.Num() == 0)
        return 0;
    FString Text = Lines[0];
    Lines.Remove(0);
    for (INT Pad = 0; Text.Len() < 1100; ++Pad)
        Text += FString::Printf(TEXT(" pad%d=%d"), Pad, Pad);
    const TArray<FString> Keys = KeysOf(Text, Lines);
    NCParamParse Read(Text);
    if (bTextLink)
        Read.SetDelimiter();
    for (INT Round = 0; Round < 2; ++Round)
    {
        for (const FString& Key : Keys)
        {
            FString Scanned(TEXT("untouched"));
            const UBOOL bScanned = ScanOnce(Text, bTextLink, Key, Scanned);
            FString Indexed(TEXT("untouched"));
            const UBOOL bIndexed = Read.GetValue(Key, Indexed);
            if (bIndexed != bScanned || !Indexed.Equals(Scanned))
                Fail("the key " + Key.ToUtf8() + " reads \"" + Indexed.ToUtf8() + "\" where a scan reads \"" +
                     Scanned.ToUtf8() + "\"");
        }
    }
    return 0;
}

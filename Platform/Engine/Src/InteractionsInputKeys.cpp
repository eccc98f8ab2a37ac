// The script enumeration EInputKey of UInteractions: one name per Windows virtual-key code, 0 to
// 254, each with the prefix "IK_". Codes without a key of their own are named "IK_Unknown" and
// the code in hexadecimal.
#include "Interactions.h"
#include "ObjectEnum.h"

namespace
{
// MakeInputKeyNames creates this many names, so Last in every range has to stay below it.
constexpr INT InputKeyCount = 255;

// A run of consecutive codes, both ends included, with its names in code order.
struct FKeyRange
{
    INT First;
    INT Last;
    const TCHAR* Names; // one name per code, separated by blanks
};

// Each row needs exactly Last - First + 1 names; 0x08 to 0x09 has two. With one too few, the later
// names would shift and the last code would read past the parsed parts.
const FKeyRange KeyRanges[] = {
    {0x00, 0x04, TEXT("None LeftMouse RightMouse Cancel MiddleMouse")},
    {0x08, 0x09, TEXT("Backspace Tab")},
    {0x0D, 0x0D, TEXT("Enter")},
    {0x10, 0x14, TEXT("Shift Ctrl Alt Pause CapsLock")},
    {0x15, 0x15, TEXT("Hangul")},
    {0x19, 0x19, TEXT("Hanja")},
    {0x1B, 0x1B, TEXT("Escape")},
    {0x20, 0x2F, TEXT("Space PageUp PageDown End Home Left Up Right Down Select Print Execute PrintScrn Insert "
                      "Delete Help")},
    {0x30, 0x39, TEXT("0 1 2 3 4 5 6 7 8 9")},
    {0x41, 0x5A, TEXT("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z")},
    {0x60, 0x6F, TEXT("NumPad0 NumPad1 NumPad2 NumPad3 NumPad4 NumPad5 NumPad6 NumPad7 NumPad8 NumPad9 "
                      "Multiply Add Separator Subtract Decimal Divide")},
    {0x70, 0x87, TEXT("F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 F13 F14 F15 F16 F17 F18 F19 F20 F21 F22 F23 F24")},
    {0x90, 0x91, TEXT("NumLock ScrollLock")},
    {0xA0, 0xA3, TEXT("LShift RShift LControl RControl")},
    {0xBA, 0xC0, TEXT("Semicolon Equals Comma Minus Period Slash Tilde")},
    {0xDB, 0xDE, TEXT("LeftBracket Backslash RightBracket Quote")},
    {0xEC, 0xED, TEXT("MouseWheelUp MouseWheelDown")},
};

TArray<FName> MakeInputKeyNames()
{
    TArray<FString> Names;
    // Every code gets its fallback name first, such as IK_Unknown07 for 7; the ranges then
    // overwrite their own codes and the gaps keep the fallback.
    for (INT Code = 0; Code < InputKeyCount; ++Code)
        Names.AddItem(FString::Printf(TEXT("IK_Unknown%02X"), Code));
    for (const FKeyRange& Range : KeyRanges)
    {
        TArray<FString> Parts;
        FString(Range.Names).ParseIntoArray(TEXT(" "), &Parts);
        // Parts counts from 0 at First: code 0x25 in the range from 0x20 takes part 5, "Left", and
        // becomes IK_Left.
        for (INT Code = Range.First; Code <= Range.Last; ++Code)
            Names[Code] = FString(TEXT("IK_")) + Parts[Code - Range.First];
    }
    TArray<FName> Result;
    // Converted only once the names are final, so replaced fallback names do not enter the global
    // name table.
    for (const FString& Name : Names)
        Result.AddItem(FName(*Name, FNAME_Add));
    return Result;
}

// A name's position in the list is its enumeration value, so the list must stay in code order
// without gaps.
UEnum GInputKeyEnum(EC_NativeConstructor, UInteractions::StaticClass(), TEXT("EInputKey"), MakeInputKeyNames());
}

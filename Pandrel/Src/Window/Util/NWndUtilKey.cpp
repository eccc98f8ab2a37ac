// NWndUtil: key names from the engine's enumeration EInputKey, and the classes of Windows
// virtual keys that the keyboard handling uses.
#include "Interactions.h"
#include "Window/NWndUtil.h"
#include "WinInput.h"

namespace
{
// Key numbers searched by name.
constexpr INT InputKeyCount = 255;
// The enumeration's names begin with "IK_".
constexpr INT InputKeyPrefixLength = 3;
// Only this action number reads as "RELEASE" in GetKeyStringFromInputAction; any other number
// gives "PRESS".
constexpr INT ReleaseAction = 3;

// Found once and kept for the process.
UEnum* FindInputKeyEnum()
{
    static UEnum* InputKeyEnum = nullptr;
    // Only a successful search is kept: while the pointer is null, each call searches again.
    if (!InputKeyEnum)
    {
        InputKeyEnum = static_cast<UEnum*>(
            UObject::StaticFindObject(UEnum::StaticClass(), UInteractions::StaticClass(), TEXT("EInputKey"), 1));
        if (!InputKeyEnum)
            GError->Logf(TEXT("Can not find the enumeration EInputKey of Interactions"));
    }
    return InputKeyEnum;
}

UBOOL IsInRanges(INT Value, std::initializer_list<std::pair<INT, INT>> Ranges)
{
    for (const auto& Range : Ranges)
    {
        if (Value >= Range.first && Value <= Range.second)
            return 1;
    }
    return 0;
}
}

FString NWndUtil::GetKeyStringFromInputKey(INT Key)
{
    guard(NWndUtil::GetKeyStringFromInputKey);
    UEnum* InputKeyEnum = FindInputKeyEnum();
    // The end of the enumeration is checked here, so GetInputKeyFromKeyString may ask for numbers
    // past it and gets an empty string.
    if (!InputKeyEnum || Key < 0 || Key >= InputKeyEnum->NumEnums())
        return FString();
    const FString Name = *InputKeyEnum->GetEnum(Key);
    if (Name.Len() <= InputKeyPrefixLength)
        return FString();
    return Name.Mid(InputKeyPrefixLength).Caps();
    unguard;
}

INT NWndUtil::GetInputKeyFromKeyString(const FString& Text)
{
    guard(NWndUtil::GetInputKeyFromKeyString);
    const FString Wanted = Text.Caps();
    // Both sides are upper case and without the prefix, so "space" finds IK_Space. The lowest
    // matching number wins, and 0 is also the answer for an unknown name.
    for (INT Key = 0; Key < InputKeyCount; ++Key)
    {
        if (GetKeyStringFromInputKey(Key).Equals(Wanted))
            return Key;
    }
    return 0;
    unguard;
}

FString NWndUtil::GetKeyStringFromInputAction(INT Action)
{
    return Action == ReleaseAction ? FString(TEXT("RELEASE")) : FString(TEXT("PRESS"));
}

INT NWndUtil::IsChattingKey(INT VirtualKey)
{
    // End, Home and the four arrow keys.
    return VirtualKey >= 35 && VirtualKey <= 40;
}

INT NWndUtil::IsTypingKey(INT VirtualKey)
{
    // Backspace, Enter, Space, digits, letters, the numeric pad, punctuation keys and 229, which
    // Windows reports while an input method handles the key.
    return IsInRanges(VirtualKey, {{8, 8}, {13, 13}, {32, 32}, {48, 57}, {65, 90}, {96, 111}, {186, 192},
                                   {219, 222}, {229, 229}});
}

INT NWndUtil::IsHookKey(INT VirtualKey)
{
    // Enter and Escape.
    return VirtualKey == 13 || VirtualKey == 27;
}

INT NWndUtil::IsKeyDown(INT VirtualKey)
{
    // GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
    // negative; the toggle bit in the low end has no effect here.
    return GetKeyState(VirtualKey) < 0;
}

// The checks of names typed by the player.
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"
#include "WinLocale.h"

namespace
{
constexpr INT MaxNameLength = 16;
constexpr INT MaxNameUnits = 16;
constexpr INT MaxNameUnitsLanguage5 = 12;
constexpr INT ObsceneNameMsg = 204;
constexpr INT NameTooLongMsg = 80;

UBOOL IsInRange(INT Value, INT Min, INT Max)
{
    return Value >= Min && Value <= Max;
}
}

INT NWndUtil::GetAnsiByteLength(const FString& Text)
{
    INT Bytes = 0;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        // A character the code page lacks is written as its default character, one byte.
        const INT Converted = WideCharToMultiByte(CP_ACP, 0, *Text + Index, 1, nullptr, 0, nullptr, nullptr);
        Bytes += Converted > 0 ? Converted : 1;
    }
    return Bytes;
}

INT NWndUtil::IsValidNickname(const FString& Name)
{
    guard(NWndUtil::IsValidNickname);
    if (Name.IsEmpty())
        return 1;
    // The filter rewrites what it checks: a copy, so the caller's text stays as typed.
    FString Filtered = Name;
    if (GConsoleWnd && GConsoleWnd->FilterObsceneString(Filtered))
    {
        GConsoleWnd->AddSystemMessage(ObsceneNameMsg);
        return 0;
    }
    if (GetNativeStrLen(*Name) > MaxNameUnits)
    {
        if (GConsoleWnd)
            GConsoleWnd->AddSystemMessage(NameTooLongMsg);
        return 0;
    }
    return 1;
    unguard;
}

INT NWndUtil::CheckCharacterName(const FString& Name)
{
    guard(NWndUtil::CheckCharacterName);
    const INT MaxUnits = GLanguageType == 5 ? MaxNameUnitsLanguage5 : MaxNameUnits;
    return IsInRange(Name.Len(), 1, MaxNameLength) && GConsoleWnd && GConsoleWnd->CheckUsableName(Name) &&
           IsInRange(GetNativeStrLen(*Name), 1, MaxUnits);
    unguard;
}

INT NWndUtil::CheckClanName(const FString& Name)
{
    return IsInRange(Name.Len(), 1, MaxNameLength) && NConsoleWnd::CheckHTMLDelimiterChar(Name) &&
           IsInRange(GetAnsiByteLength(Name), 1, MaxNameLength);
}

// The checks of names typed by the player, and the remaining time of topping buffs.
#include "Console/NConsoleWnd.h"
#include "Window/NSystemMessageManager.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr INT MaxNameLength = 16;
constexpr INT MaxNameUnits = 16;
constexpr INT MaxNameUnitsLanguage5 = 12;
constexpr INT ObsceneNameMsg = 204;
constexpr INT NameTooLongMsg = 80;
constexpr SQWORD SecondsPerMinute = 60;
constexpr SQWORD SecondsPerHour = 3600;
constexpr SQWORD SecondsPerDay = 86400;

UBOOL IsInRange(INT Value, INT Min, INT Max)
{
    return Value >= Min && Value <= Max;
}

// The length of the text in a double-byte code page.
INT DoubleByteLength(const FString& Text)
{
    // Units below 0x80 add one byte and all others two, so two Latin letters followed by two
    // Hangul syllables give 1 + 1 + 2 + 2 = 6.
    INT Bytes = 0;
    for (INT Index = 0; Index < Text.Len(); ++Index)
        Bytes += Text[Index] < 0x80 ? 1 : 2;
    return Bytes;
}

FString UnitText(SQWORD Number, EQvTimeUnit Unit, const TCHAR* After)
{
    return FString::Printf(TEXT("%I64d%s%s"), Number, *GQvGameData->GetTimeUnitWord(Unit), After);
}
}

// An empty name passes, so a caller that requires one must test for it separately. Without a
// console window the obscenity filter is skipped and only the length limit applies, with no
// message shown.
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

// Unlike IsValidNickname this rejects an empty name, fails when there is no console window, and
// adds no message itself. The tests run left to right, so CheckUsableName only sees names of 1 to
// 16 characters.
INT NWndUtil::CheckCharacterName(const FString& Name)
{
    guard(NWndUtil::CheckCharacterName);
    const INT MaxUnits = GLanguageType == 5 ? MaxNameUnitsLanguage5 : MaxNameUnits;
    return IsInRange(Name.Len(), 1, MaxNameLength) && GConsoleWnd && GConsoleWnd->CheckUsableName(Name) &&
           IsInRange(GetNativeStrLen(*Name), 1, MaxUnits);
    unguard;
}

// Both limits are 16, but the second counts bytes: 16 Latin letters pass, while 9 double-byte
// characters make 18 and fail.
INT NWndUtil::CheckClanName(const FString& Name)
{
    return IsInRange(Name.Len(), 1, MaxNameLength) && NConsoleWnd::CheckHTMLDelimiterChar(Name) &&
           IsInRange(DoubleByteLength(Name), 1, MaxNameLength);
}

FString NWndUtil::MakeToppingBuffTimeStr(SQWORD Seconds)
{
    FString Out;
    // Zero and negative times also take this branch. Everything past it is at least 60 seconds, so
    // at least one of the three parts below is above zero and the text is not empty.
    if (Seconds < SecondsPerMinute)
    {
        NSystemMessageManager::MakeFullSystemMsg(Out, GQvGameData->GetLessThanMinuteFormat(), TEXT("1"), FString(),
                                                 FString(), FString(), FString());
        return Out;
    }
    // Each remainder strips the larger units first: 93784 seconds give 1 day, then 7384 / 3600 = 2
    // hours, then 184 / 60 = 3 minutes. The last 4 seconds are dropped.
    const SQWORD Days = Seconds / SecondsPerDay;
    const SQWORD Hours = Seconds % SecondsPerDay / SecondsPerHour;
    const SQWORD Minutes = Seconds % SecondsPerHour / SecondsPerMinute;
    if (Days > 0)
        Out += UnitText(Days, QVTIME_Day, TEXT(" "));
    if (Hours > 0)
        Out += UnitText(Hours, QVTIME_Hour, TEXT(" "));
    if (Minutes > 0)
        Out += UnitText(Minutes, QVTIME_Minute, TEXT(""));
    return Out;
}

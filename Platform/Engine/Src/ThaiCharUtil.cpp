#include "ThaiCharUtil.h"

namespace
{
UBOOL IsConsonant(TCHAR Ch)
{
    return Ch >= 0x0E01 && Ch <= 0x0E2F;
}

UBOOL IsCombiningVowel(TCHAR Ch)
{
    return Ch == 0x0E31 || Ch == 0x0E33 || (Ch >= 0x0E34 && Ch <= 0x0E3A) || Ch == 0x0E47 || Ch == 0x0E4D;
}

UBOOL IsToneMark(TCHAR Ch)
{
    return Ch >= 0x0E48 && Ch <= 0x0E4C;
}
}

INT ThaiCharacter::GetLength() const
{
    if (!Base)
        return 1;
    return 1 + (Vowel ? 1 : 0) + (Mark ? 1 : 0);
}

void ThaiCharUtil::MakeThaiCharArray(const TCHAR* Text, TArray<ThaiCharacter>& Out)
{
    Out.Empty();
    for (const TCHAR* Ch = Text; Ch && *Ch; ++Ch)
    {
        ThaiCharacter* Last = Out.Num() > 0 ? &Out.Last() : nullptr;
        const UBOOL bOnBase = Last && Last->Base;
        if (IsCombiningVowel(*Ch) && bOnBase && !Last->Vowel)
        {
            Last->Vowel = *Ch;
            continue;
        }
        if (IsToneMark(*Ch) && bOnBase && !Last->Mark)
        {
            Last->Mark = *Ch;
            continue;
        }
        ThaiCharacter Cell;
        if (IsConsonant(*Ch))
            Cell.Base = *Ch;
        else if (IsCombiningVowel(*Ch))
            Cell.Vowel = *Ch;
        else if (IsToneMark(*Ch))
            Cell.Mark = *Ch;
        else
            Cell.StandAlone = *Ch;
        Out.AddItem(Cell);
    }
}

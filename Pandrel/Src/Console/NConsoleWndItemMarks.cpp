// NConsoleWnd: the grade names that show as icons in texts, and the grade icons.
#include "Console/NConsoleWnd.h"

#include "GameData.h"

namespace
{
// Maps crystal types to grade names and to icon textures. The table is positional: entry N holds
// the name for crystal type N + 1, so reordering it changes the grade of existing types. Type 1
// gives "graded" and type 11 "event"; the texture lookup goes through the same name.
const TCHAR* const GradeNames[] = {
    TEXT("graded"), TEXT("gradec"),   TEXT("gradeb"),   TEXT("gradea"),   TEXT("grades"), TEXT("grades80"),
    TEXT("grades84"), TEXT("grader"), TEXT("grader95"), TEXT("grader99"), TEXT("event"),
};
}

INT NConsoleWnd::IsGradeString(const FString& Text)
{
    const INT Length = Text.Len();
    if (Length != 6 && Length != 8 && Length != 10)
        return 0;
    const FString Inner = Text.Mid(1, Length - 2);
    for (const TCHAR* Name : GradeNames)
    {
        if (Inner == Name)
            return 1;
    }
    return 0;
}

// Types outside 1 to GradeCount give null, which the texture lookup passes on as a null texture.
const TCHAR* NConsoleWnd::GetItemGradeString(INT CrystalType)
{
    constexpr INT GradeCount = sizeof(GradeNames) / sizeof(GradeNames[0]);
    return CrystalType >= 1 && CrystalType <= GradeCount ? GradeNames[CrystalType - 1] : nullptr;
}

UTexture* NConsoleWnd::GetItemGradeTexPtrFromCrystalType(INT CrystalType)
{
    const TCHAR* Grade = GetItemGradeString(CrystalType);
    return Grade && GQvGameData ? GQvGameData->GetSymbolTextureFromAlias(Grade) : nullptr;
}

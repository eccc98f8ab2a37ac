// The character creation window: the creation request built from the scripts' choices.
#include "Tools/NCPawnCreateWnd.h"

#include "CharacterCreateRecord.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnCreateWnd)

namespace
{
// The places of the recommendation data that the request carries, in order.
constexpr INT PawnCreateRecommendedPlaces[] = {3, 6, 9, 12, 15, 18};

// The console's default character when it stands in the scene with a model.
User* PawnCreateDefaultCharacter()
{
    User* Character = GConsoleWnd ? GConsoleWnd->GetDefaultCharacter() : nullptr;
    return Character && Character->Pawn ? Character : nullptr;
}
}

INT NCPawnCreateWnd::OnAccountClick(const FString& Name, INT Race, INT Job, INT Sex, INT HairType, INT HairColor,
                                    INT FaceType)
{
    guard(NCPawnCreateWnd::OnAccountClick);
    FCharacterCreateRecord Record;
    const FString Kept = Name.Left(FCharacterCreateRecord::NameLength - 1);
    for (INT Index = 0; Index < Kept.Len(); ++Index)
        Record.Name[Index] = Kept[Index];
    INT Next = 0;
    for (const INT Value : {Race, Job, Sex})
        Record.Values[Next++] = Value;
    for (const INT Place : PawnCreateRecommendedPlaces)
        Record.Values[Next++] = Place < m_RecommandedData.Num() ? m_RecommandedData(Place) : 0;
    for (const INT Value : {HairType, HairColor, FaceType})
        Record.Values[Next++] = Value;
    if (GConsoleWnd)
        GConsoleWnd->RequestCharacterCreate(Record);
    return 1;
    unguard;
}

void NCPawnCreateWnd::SetDefaultPawn()
{
    guard(NCPawnCreateWnd::SetDefaultPawn);
    User* Character = PawnCreateDefaultCharacter();
    if (!Character)
        return;
    Character->HairStyle = 0;
    Character->FaceStyle = 0;
    Character->HairColor = 0;
    Character->SetPawnResource(0);
    unguard;
}

void NCPawnCreateWnd::SetCharacterStyle(INT ClassIndex, INT HairStyle, INT HairColor, INT FaceStyle)
{
    guard(NCPawnCreateWnd::SetCharacterStyle);
    User* Character = PawnCreateDefaultCharacter();
    if (ClassIndex < 0 || ClassIndex >= ClassIndexCount || !Character)
        return;
    Character->HairStyle = HairStyle;
    Character->FaceStyle = FaceStyle;
    Character->HairColor = HairColor;
    Character->RebuildStyleMeshes();
    unguard;
}

#include "Tools/NCPawnCreateWnd.h"

#include "UserRecord.h"
#include "Console/NConsoleWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnCreateWnd)

namespace
{
// The console's default character when it stands in the scene with a model.
User* PawnCreateDefaultCharacter()
{
    User* Character = GConsoleWnd ? GConsoleWnd->GetDefaultCharacter() : nullptr;
    return Character && Character->Pawn ? Character : nullptr;
}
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

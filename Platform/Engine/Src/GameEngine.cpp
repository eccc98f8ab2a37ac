/*
 * Engine calls that mostly leave a line of text in a call list and have little other effect.
 * Browse answers with a preset result, a teleport just sets the pawn's location, and mounting,
 * facing and placing items leave only their record. OpenViewport is different: it passes the
 * window on to a client, which it creates if there is none yet.
 */
#include "GameEngine.h"

#include "DisplayGlobals.h"
#include "Log.h"
#include "SkillEffect.h"

UViewport* UGameEngine::OpenViewport(HWND Window, INT Width, INT Height)
{
    // A client that already exists is reused, so later viewports join it and share the engine's
    // one FontManager.
    if (!Client)
        Client = new UClient;
    return Client->AddViewport(Window, Width, Height, &FontManager);
}

void UGameEngine::SetQvShader(INT bOn)
{
    GQvShader = bOn;
}

UBOOL UGameEngine::Browse(const FURL& URL, FString& Error)
{
    TravelCalls.AddItem(FString::Printf(TEXT("Browse %s %d"), *URL.String(), URL.TravelType));
    // Error is written only on failure; after a success it still holds whatever the caller had in
    // it.
    if (!BrowseResult)
        Error = BrowseError;
    return BrowseResult;
}

void UGameEngine::Qv_Teleport(APawn* Pawn, const FVector& Location, INT A, INT B, INT C)
{
    // The call is recorded even for a null pawn, and A, B and C go nowhere but into the record.
    TeleportCalls.AddItem(FString::Printf(TEXT("%.1f %.1f %.1f %d %d %d"), Location.X, Location.Y, Location.Z, A, B, C));
    if (Pawn)
        Pawn->Location = Location;
}

FString UGameEngine::GetCrestTextureName(INT Kind, INT WorldID, INT CrestID, INT Form)
{
    CrestNameCalls.AddItem(FString::Printf(TEXT("GetCrestTextureName %d %d %d %d"), Kind, WorldID, CrestID, Form));
    return CrestTextureName(Kind, WorldID, CrestID, Form);
}

FString UGameEngine::CrestTextureName(INT Kind, INT WorldID, INT CrestID, INT Form)
{
    // Form 0 selects the prefix Transient, any other value Crest: Kind 1, WorldID 2, CrestID 3 and
    // Form 0 give "Transient.Crest_1_2_3".
    return FString::Printf(TEXT("%s.Crest_%d_%d_%d"), Form ? TEXT("Crest") : TEXT("Transient"), Kind, WorldID, CrestID);
}

void UGameEngine::FaceUser(const User* Player, const User* Target)
{
    FacingCalls.AddItem(FString::Printf(TEXT("FaceUser %d %d"), Player ? Player->ID : 0, Target ? Target->ID : 0));
}

UQvSkillEffect* UGameEngine::GetSkillEffect(const FString& Name)
{
    // Null entries are skipped and the first of several effects with the same name wins. A miss is
    // logged and returns null, so callers have to check.
    for (UQvSkillEffect* Effect : SkillEffects)
        if (Effect && Effect->Name == Name)
            return Effect;
    debugf(NAME_Warning, TEXT("Engine: no skill effect \"%s\""), *Name);
    return nullptr;
}

void UGameEngine::MountPawn(User* Rider, INT A, INT B, INT C, const FVector& Location, INT D, INT E)
{
    ViewerCalls.AddItem(FString::Printf(TEXT("Mount %d %d %d %d (%g,%g,%g) %d %d"), Rider ? Rider->ID : 0, A, B, C,
                                        Location.X, Location.Y, Location.Z, D, E));
}

void UGameEngine::PlaceItem(User* Owner, const FPlacedItem& Item, const FVector& Location, const FVector& Rotation)
{
    ViewerCalls.AddItem(FString::Printf(TEXT("PlaceItem %d %d %d (%g,%g,%g) (%g,%g,%g)"), Owner ? Owner->ID : 0,
                                        Item.ClassID, Item.Count, Location.X, Location.Y, Location.Z, Rotation.X,
                                        Rotation.Y, Rotation.Z));
}

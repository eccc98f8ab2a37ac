#include "GameEngine.h"

#include "Log.h"
#include "SkillEffect.h"

UViewport* UGameEngine::OpenViewport(HWND Window, INT Width, INT Height)
{
    if (!Client)
        Client = new UClient;
    return Client->AddViewport(Window, Width, Height, &FontManager);
}

UBOOL UGameEngine::Browse(const FURL& URL, FString& Error)
{
    TravelCalls.AddItem(FString::Printf(TEXT("Browse %s %d"), *URL.String(), URL.TravelType));
    if (!BrowseResult)
        Error = BrowseError;
    return BrowseResult;
}

void UGameEngine::Qv_Teleport(APawn* Pawn, const FVector& Location, INT A, INT B, INT C)
{
    TeleportCalls.AddItem(FString::Printf(TEXT("%.1f %.1f %.1f %d %d %d"), Location.X, Location.Y, Location.Z, A, B, C));
    if (Pawn)
        Pawn->Location = Location;
}

void UGameEngine::FaceUser(const User* Player, const User* Target)
{
    FacingCalls.AddItem(FString::Printf(TEXT("FaceUser %d %d"), Player ? Player->ID : 0, Target ? Target->ID : 0));
}

UQvSkillEffect* UGameEngine::GetSkillEffect(const FString& Name)
{
    for (UQvSkillEffect* Effect : SkillEffects)
        if (Effect && Effect->Name == Name)
            return Effect;
    debugf(NAME_Warning, TEXT("Engine: no skill effect \"%s\""), *Name);
    return nullptr;
}

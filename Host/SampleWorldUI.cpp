// The game's world behind the UI in the scripted game: a figure on each character's spot, seen by
// a camera behind the player, and the name plates the engine asks the console for every frame.
// The player belongs to the clan the game script reports, whose crest the clan records hold.
#include "Core.h"
#include "Engine.h"
#include "Console/NConsoleWnd.h"
#include "Overlays/NCTargetNameManager.h"
#include "TextureRegistry.h"

namespace
{
// The camera stands behind the player, wherever the player is.
const FVector CameraOffset{-600.f, 0.f, 300.f};
const FRotator CameraRotation{-6200, 0, 0};
constexpr FLOAT CameraFov = 80.f;
constexpr FLOAT FigureHeight = 70.f;
constexpr INT SampleClanID = 301;

void PaintFigure(UCanvas* Canvas, const FCameraSceneNode& Camera, const FVector& Feet)
{
    UMaterial* White = FindEngineTexture(TEXT("Default.WhiteTexture"));
    const FPlane FeetClip = Camera.Project(Feet);
    const FPlane HeadClip = Camera.Project(FVector{Feet.X, Feet.Y, Feet.Z + FigureHeight});
    if (!White || FeetClip.W <= 0.f || HeadClip.W <= 0.f)
        return;
    const FVector Bottom = Canvas->ClipToScreen(FeetClip);
    const FVector Top = Canvas->ClipToScreen(HeadClip);
    const FLOAT Height = Bottom.Y - Top.Y;
    const FLOAT Width = Height * 0.4f;
    Canvas->DrawTile(static_cast<INT>(Top.X - Width * 0.5f), static_cast<INT>(Top.Y), static_cast<INT>(Width),
                     static_cast<INT>(Height), 0.f, 0.f, 1.f, 1.f, White, FColor(196, 160, 112), 0);
}
}

extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PaintGameWorld(UCanvas* Canvas, int bRasterize)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UViewport* Viewport = Canvas ? Canvas->GetViewport() : nullptr;
    if (!Engine || !Viewport)
        return;
    FQvWorldView* World = Engine->GetWorldView();
    const APawn* PlayerPawn = GConsoleWnd->GetPlayerSelfPawn();
    if (!PlayerPawn)
        return;
    // The engine sorts the plates far to near and draws them after the world, with the balloons.
    GIsDaDerIzive = 1;
    // The player's options show the bars over the player and NPCs.
    NCTargetNameManager::GetObj()->m_bShowMine = 1;
    NCTargetNameManager::GetObj()->m_bShowNPC = 1;
    const FVector Player = PlayerPawn->Location;
    FCameraSceneNode Camera(Viewport, FVector{Player.X + CameraOffset.X, Player.Y + CameraOffset.Y, Player.Z + CameraOffset.Z},
                            CameraRotation, CameraFov);
    GConsoleWnd->ReadyForReservedTargetName();
    for (const auto& Pair : World->Users)
    {
        User* Character = Pair.Value;
        if (!Character->Pawn)
            continue;
        if (Character->ID == World->PlayerID)
            Character->ClanID = SampleClanID;
        const FVector Feet = Character->Pawn->Location;
        if (bRasterize)
            PaintFigure(Canvas, Camera, Feet);
        DWORD NameColor = Character->bNPC ? 0xFFFFE080 : 0xFFFFFFFF;
        DWORD NickColor = 0xFFA0C8FF;
        const INT Targeted = Character->ID == GConsoleWnd->GetSelectedCreatureID() ? 1 : 0;
        GConsoleWnd->DrawTargetName(&Camera, Viewport->GetRenderInterface(),
                                    FVector{Feet.X, Feet.Y, Feet.Z + FigureHeight + 10.f}, NameColor, Character,
                                    Targeted, 0, NickColor);
    }
    GConsoleWnd->DrawReservedTargetName(&Camera, Viewport->GetRenderInterface());
}

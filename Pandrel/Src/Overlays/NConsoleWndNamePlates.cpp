// The console's name-plate entries: the engine's calls go to the name-plate manager unchanged,
// and the Flash windows that draw into textures (the chat balloons, the Flash head display).
#include "Console/NConsoleWnd.h"

#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Overlays/NCTargetNameManager.h"
#include "Stats.h"
#include "Time.h"
#include "Viewport.h"

void NConsoleWnd::ReadyForReservedTargetName()
{
    NCTargetNameManager::GetObj()->ReadyForReservedNames();
}

namespace
{
// Name plates count their drawing apart from the world's: while one is drawn the world's counter
// pauses (when it runs) and the name plates' counter runs.
template <typename TDraw>
INT DrawCountedApart(TDraw&& Draw)
{
    const UBOOL bWorldRunning = GStats.Unclock(GEngineStats.WorldDrawCycles);
    GStats.Clock(GEngineStats.NamePlateCycles);
    const INT Result = Draw();
    GStats.Unclock(GEngineStats.NamePlateCycles);
    if (bWorldRunning)
        GStats.Clock(GEngineStats.WorldDrawCycles);
    return Result;
}
}

INT NConsoleWnd::DrawTargetName(FSceneNode* Scene, FRenderInterface* RenderInterface, const FVector& Location,
                                DWORD& NameColor, User* Target, INT TargetingKind, INT Ignored, DWORD& NickNameColor)
{
    return DrawCountedApart([&] {
        return NCTargetNameManager::GetObj()->DrawTargetName(Scene, RenderInterface, Location, NameColor, Target,
                                                             TargetingKind, Ignored, NickNameColor);
    });
}

INT NConsoleWnd::DrawTargetName(FSceneNode* Scene, INT Ignored, const FVector& Location, DWORD& NameColor,
                                FQvNameable* Object, INT TargetingKind, INT IgnoredToo, DWORD& NickNameColor)
{
    return DrawCountedApart([&] {
        return NCTargetNameManager::GetObj()->DrawTargetName(Scene, Ignored, Location, NameColor, Object,
                                                             TargetingKind, IgnoredToo, NickNameColor);
    });
}

void NConsoleWnd::DrawReservedTargetName(FSceneNode* Scene, FRenderInterface* RenderInterface)
{
    NCTargetNameManager::GetObj()->RenderReservedName(Scene, RenderInterface);
}

void NConsoleWnd::NotifyChangedChatText(INT ActorID)
{
    NCTargetNameManager::GetObj()->NotifyChangedChatText(ActorID);
}

void NConsoleWnd::NotifyClearedChatBox()
{
    NCTargetNameManager::GetObj()->NotifyClearedChatBox();
}

UBOOL NConsoleWnd::IsUseGFxChatBox()
{
    return NCTargetNameManager::GetObj()->IsUseGFxChatBox();
}

INT NConsoleWnd::UpdateGFxWindowTexture(const FString& MovieName, FRenderInterface* RenderInterface)
{
    guard(NConsoleWnd::UpdateGFxWindowTexture);
    GFxFlashWnd* Window = GFxUIManager::GetObj()->GetFlashWndFromName(MovieName);
    if (!Window || !Window->IsRenderableToTexture() || !RenderInterface)
        return 0;
    RenderInterface->Begin();
    // The drawing counts among the frame's Flash drawing.
    const DWORD Start = appCycles();
    Window->RenderToTexutre(RenderInterface);
    GStats.GFxRenderCycles += appCycles() - Start;
    return RenderInterface->End();
    unguard;
}

FAuxRenderTarget* NConsoleWnd::GetGFxWindowTexture(const FString& MovieName)
{
    GFxFlashWnd* Window = GFxUIManager::GetObj()->GetFlashWndFromName(MovieName);
    return Window ? Window->GetRenderTarget() : nullptr;
}

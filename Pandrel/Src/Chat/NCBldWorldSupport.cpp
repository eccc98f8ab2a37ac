// The console's outputs and the world's objects as the world's builder commands reach them.
#include "NCBldWorldSupport.h"

#include "GameEngine.h"
#include "PlayerController.h"
#include "Chat/NCChatConsole.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"

// Gives commands access to the console global without checks of their own: with no console, output
// is dropped and lookups return null. The controller and pawn lookups walk from console to engine,
// first viewport, controller and pawn and test each link, so a caller tests just the final
// pointer. The self pawn comes straight from the console instead, without that chain.
void BldNotice(const FString& Text)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Text, ChatNoSystemMessage, ChatNoticeKind);
}

void BldOnOffNotice(const TCHAR* Label, UBOOL bOn)
{
    if (GConsoleWnd && GConsoleWnd->GetChatManager())
        GConsoleWnd->GetChatManager()->AddSimpleOnOffMessage(Label, bOn);
}

void BldDebugNotice(const FString& Text)
{
    if (GConsoleWnd)
        GConsoleWnd->DebugoutSystemMsg(*Text);
}

const TCHAR* BldOnOff(INT bOn)
{
    return bOn ? TEXT("ON") : TEXT("OFF");
}

UGameEngine* BldEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

AQuorvanePlayerController* BldPlayerController()
{
    UGameEngine* Engine = BldEngine();
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->Actor : nullptr;
}

APawn* BldPlayerPawn()
{
    AQuorvanePlayerController* Controller = BldPlayerController();
    return Controller ? Controller->Pawn : nullptr;
}

APawn* BldPlayerSelfPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

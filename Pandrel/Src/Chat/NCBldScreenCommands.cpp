// The builder commands that show something on the screen: the minimaps' quest circles and the
// screen effects spawned on the player's controller.
#include "Chat/NCBldScreenCommands.h"

#include "Actor.h"
#include "GameEngine.h"
#include "Level.h"
#include "PlayerController.h"
#include "Loader/XMLUIManager.h"
#include "NCBldWorldSupport.h"
#include "Overlays/NCMinimapWnd.h"

namespace
{
const TCHAR* const ScreenMinimapNames[] = {TEXT("MinimapWnd.Minimap"), TEXT("MinimapWnd_Expand.Minimap")};
// The load flags of a class named on the command line.
constexpr DWORD ScreenEffectLoadFlags = 0x2000;
constexpr INT ScreenEffectAttachMode = 10;
constexpr DWORD ScreenEffectActorFlag = 0x4;
const FVector ScreenEffectUp{0.f, 0.f, 1.f};

template <typename TVisit>
void ScreenForEachMinimap(TVisit Visit)
{
    for (const TCHAR* Name : ScreenMinimapNames)
    {
        if (auto* Minimap = dynamic_cast<NCMinimapWnd*>(XMLUIManager::GetObj()->GetWindowPtr(Name)))
            Visit(*Minimap);
    }
}
}

INT NCBldShowQuestCircleFixedLoc::RunCmd(const TCHAR* Args)
{
    INT Type = 0;
    if (!Parse(Args, TEXT("type="), Type))
    {
        const TCHAR* Stream = Args;
        if (ParseCommand(&Stream, TEXT("off")))
        {
            ScreenForEachMinimap([](NCMinimapWnd& Minimap) { Minimap.HideBuilderQuestCircle(); });
            return 0;
        }
        m_bShowing = 0;
    }
    // The first token is the size itself when one was given; a place follows it.
    const TCHAR* Stream = Args;
    FString Token;
    m_bShowing = ParseToken(Stream, Token, 0);
    FVector Location;
    Location.X = static_cast<FLOAT>(appAtoi(*ParseToken(Stream, 0)));
    Location.Y = static_cast<FLOAT>(appAtoi(*ParseToken(Stream, 0)));
    const UBOOL bAtPlace = ParseToken(Stream, Token, 0);
    Location.Z = static_cast<FLOAT>(appAtoi(*Token));
    if (m_bShowing)
    {
        ScreenForEachMinimap([&](NCMinimapWnd& Minimap) { Minimap.ShowBuilderQuestCircle(Type, bAtPlace, Location); });
        BldNotice(TEXT("\uD018\uC2A4\uD2B8 \uC601\uC5ED \uD45C\uC2DC"));
    }
    else
    {
        BldNotice(TEXT("\uC785\uB825 \uC608\uC2DC : showquestcircle type=\uC22B\uC790 x y z"));
        BldNotice(TEXT("\uC885\uB8CC \uC2DC : showquestcircle off"));
    }
    return 1;
}

INT NCBldCmdScreenEffect::RunCmd(const TCHAR* Args)
{
    // Without the player's controller the line is still taken: nothing is spawned.
    AQuorvanePlayerController* Controller = BldPlayerController();
    if (!Controller)
        return 1;
    const TCHAR* Stream = Args;
    const FString ClassName = ParseToken(Stream, 0);
    const FActorClass* Class = FActorResources::Get().LoadClass(ClassName, ScreenEffectLoadFlags);
    if (!Class)
    {
        BldDebugNotice(FString::Printf(TEXT("not found class'%s'!"), *ClassName));
        return 1;
    }
    UGameEngine* Engine = BldEngine();
    ULevel* Level = Engine ? Engine->GetLevel() : nullptr;
    AActor* Effect = Level ? Level->SpawnActor(*Class, Controller->Location, Controller->Rotation, 0, 0, Controller)
                           : nullptr;
    if (Effect)
    {
        Effect->SetBase(Controller, ScreenEffectUp, 1);
        Effect->SetAttachment(ScreenEffectAttachMode, 0, ScreenEffectUp);
        Effect->ActorFlags |= ScreenEffectActorFlag;
    }
    return 1;
}

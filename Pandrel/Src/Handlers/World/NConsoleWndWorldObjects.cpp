// The console's receivers of the characters and servants the engine makes, changes and removes in
// the world: they keep the names shown for them in step with the data manager's virtual names.
#include "Console/NConsoleWnd.h"
#include "Controller.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Matches the names on characters with the data manager's table of virtual names, which is looked
// up by real name. OnUserAssign adds, reapplies or drops a player's entry and tells the network
// handler of the rename, while OnUserErase removes it. For servants the nickname holds the owner's
// name, so the same table is used to swap it. The pet and summon updates correct that name before
// they raise their event, so windows read the final one.
UBOOL HasText(const TCHAR* Text)
{
    return Text && *Text;
}

// The character's controller keeps it under its virtual name.
UBOOL KeepsDisguise(const User& Target)
{
    // A character without a pawn, or a pawn without a controller, counts as not keeping its
    // disguise.
    const AController* Controller = Target.Pawn ? Target.Pawn->Controller : nullptr;
    return Controller && (Controller->ControllerFlags & AController::KeepsDisguiseFlag);
}

// A servant with an owner name shows the owner's virtual name when the owner has one; 1 when the
// servant has an owner name.
UBOOL ShowOwnerVirtualName(User& Servant, const NCDataManager* Data)
{
    if (!Servant.bServant || !HasText(Servant.GetNickName()))
        return 0;
    // An empty result means the owner has no virtual name; the nickname then stays as it was, and
    // the function still returns 1.
    const FString VirtualName = Data ? Data->VirtualNameGet(Servant.GetNickName()) : FString();
    if (!VirtualName.IsEmpty())
        Servant.SetNickName(*VirtualName);
    return 1;
}
}

void NConsoleWnd::CheckServantOwnerName(User& Servant)
{
    // The swap runs first, so the lookup uses the name now shown. If no user data is found under
    // it, the owner name is taken off the servant.
    if (ShowOwnerVirtualName(Servant, m_pDataManager) && !GetUserDataInfo(Servant.GetNickName()))
        Servant.SetNickName(nullptr);
}

void NConsoleWnd::OnNpcInfo(User* Target)
{
    guard(NConsoleWnd::OnNpcInfo);
    // Only swaps the name. Unlike CheckServantOwnerName, it keeps an owner name for which no user
    // data is found.
    if (Target)
        ShowOwnerVirtualName(*Target, m_pDataManager);
    unguard;
}

void NConsoleWnd::OnPetInfoUpdate(User* Target)
{
    guard(NConsoleWnd::OnPetInfoUpdate);
    if (!Target)
        return;
    CheckServantOwnerName(*Target);
    ExecuteUIEvent(PetStatusInfoEvent, FString());
    unguard;
}

void NConsoleWnd::OnSummonInfoUpdate(User* Target)
{
    guard(NConsoleWnd::OnSummonInfoUpdate);
    if (!Target)
        return;
    CheckServantOwnerName(*Target);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), Target->ID);
    ExecuteUIEvent(SummonStatusInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnUserErase(User* Target)
{
    guard(NConsoleWnd::OnUserErase);
    if (!Target || !HasText(Target->GetRealName()) || !m_pDataManager)
        return;
    // The entry is removed by real name, the key OnUserAssign added it under.
    if (!m_pDataManager->VirtualNameGet(Target->GetRealName()).IsEmpty())
        m_pDataManager->VirtualNameRemove(Target->GetRealName());
    unguard;
}

void NConsoleWnd::OnUserAssign(User* Target)
{
    guard(NConsoleWnd::OnUserAssign);
    if (!Target || !m_pDataManager)
        return;
    const FString RealName = Target->GetRealName();
    UNetworkHandler* Network = m_pEngine ? m_pEngine->GetNetworkHandler() : nullptr;
    // A disguised character gets its entry first, then the rename is sent from real to shown name.
    // Without a network handler the table is still updated.
    if (Target->IsCursedDisguise() || Target->IsDominionWarParticipant())
    {
        m_pDataManager->VirtualNameAdd(RealName, Target);
        if (Network)
            Network->ChangeUserName(RealName, Target->GetShownName());
        return;
    }
    const FString VirtualName = m_pDataManager->VirtualNameGet(RealName);
    if (VirtualName.IsEmpty())
        return;
    // No disguise now, but an entry is left from before. If the controller keeps the disguise, the
    // stored name is put on this user again, before GetShownName is read for the rename.
    if (KeepsDisguise(*Target))
    {
        Target->SetVirtualName(VirtualName);
        if (Network)
            Network->ChangeUserName(RealName, Target->GetShownName());
        return;
    }
    // The disguise has ended, so the rename runs backwards. If A was shown as B, the earlier call
    // sent A, B and this one sends B, A; then the entry and the user's virtual name are cleared.
    if (Network)
        Network->ChangeUserName(VirtualName, RealName);
    m_pDataManager->VirtualNameRemove(RealName);
    Target->SetVirtualName(FString());
    unguard;
}

namespace
{
const UBOOL WorldObjectReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             UserReceiver<&NConsoleWnd::OnNpcInfo>(TEXT("OnNpcInfo")),
             UserReceiver<&NConsoleWnd::OnPetInfoUpdate>(TEXT("OnPetInfoUpdate")),
             UserReceiver<&NConsoleWnd::OnSummonInfoUpdate>(TEXT("OnSummonInfoUpdate")),
             UserReceiver<&NConsoleWnd::OnUserErase>(TEXT("OnUserErase")),
             UserReceiver<&NConsoleWnd::OnUserAssign>(TEXT("OnUserAssign")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// The arena windows' callback set: the arena requests and the enchanted skill's name and icon.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "ParamStack.h"
#include "Console/ClientPackets.h"
#include "Console/NConsoleWnd.h"
#include "Flash/ArenaGFxDelegate.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
constexpr INT ArenaNotificationValues = 5;
constexpr INT ArenaEnchantInfoValues = 3;
constexpr INT ArenaEnchantValues = 4;


// A match-group packet of the call's user name (any text, the empty one included).
template <typename PacketT>
void ArenaSendName(const FxDelegateArgs& Params, const TCHAR* Operation)
{
    PacketT Packet;
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Packet.strName) && Network)
        Network->SendPacket(Operation, Packet);
}

// The call's first Count ints as 64-bit entries of a stack; false when one is missing or does
// not convert.
bool ArenaReadStack(const FxDelegateArgs& Params, INT Count, QvParamStack& Stack)
{
    if (Params.GetArgCount() < static_cast<UINT>(Count))
        return false;
    for (INT Index = 0; Index < Count; ++Index)
    {
        INT Value = 0;
        if (!GFxValueToInt(Params[Index], Value))
            return false;
        Stack.PushBack(static_cast<SQWORD>(Value));
    }
    return true;
}

// The skill row of the call's (skill id, level, sub-level) when it is an enchanted one.
const FQvMagicSkillData* ArenaEnchantedSkill(const FxDelegateArgs& Params)
{
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    if (!Params.GetMovie() || !ReadArgs(Params, SkillID, Level, SubLevel) || !GQvGameData)
        return nullptr;
    const FQvMagicSkillData* Row = GQvGameData->GetMSData(SkillID, Level, SubLevel);
    return Row && Row->EnchantSkillLevel > 0 ? Row : nullptr;
}
}

void Arena_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("RequestMatchGroup", &RequestMatchGroup);
    Processor.Process("RequestMatchGroupAsk", &RequestMatchGroupAsk);
    Processor.Process("RequestMatchGroupAnswer", &RequestMatchGroupAnswer);
    Processor.Process("RequestMatchGroupWithdraw", &RequestMatchGroupWithdraw);
    Processor.Process("RequestMatchGroupOust", &RequestMatchGroupOust);
    Processor.Process("RequestMatchGroupChangeMaster", &RequestMatchGroupChangeMaster);
    Processor.Process("RequestMatchArena", &RequestMatchArena);
    Processor.Process("ConfirmMatchArena", &ConfirmMatchArena);
    Processor.Process("CancelMatchArena", &CancelMatchArena);
    Processor.Process("ChangeClassArena", &ChangeClassArena);
    Processor.Process("ConfirmClassArena", &ConfirmClassArena);
    Processor.Process("ExitArena", &ExitArena);
    Processor.Process("RequestExEnchantSkillInfo", &RequestExEnchantSkillInfo);
    Processor.Process("RequestExEnchantSkill", &RequestExEnchantSkill);
    Processor.Process("GetEnchantIcon", &GetEnchantIcon);
    Processor.Process("GetEnchantName", &GetEnchantName);
    Processor.Process("ArenaCustomNotification", &ArenaCustomNotification);
    Processor.Process("RequestArenaRankAll", &RequestArenaRankAll);
    Processor.Process("RequestArenaMyRank", &RequestArenaMyRank);
}

void Arena_GFxDelegate::RequestMatchGroup(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExMatchGroup"));
}

void Arena_GFxDelegate::RequestMatchGroupAsk(const FxDelegateArgs& Params)
{
    ArenaSendName<qv::C_EX_MATCHGROUP_ASK>(Params, TEXT("RequestExMatchGroupAsk"));
}

void Arena_GFxDelegate::RequestMatchGroupAnswer(const FxDelegateArgs& Params)
{
    bool bAccepted = false;
    UNetworkHandler* Network = ConsoleNetwork();
    if (!ReadArgs(Params, bAccepted) || !Network)
        return;
    qv::C_EX_MATCHGROUP_ANSWER Packet;
    Packet.nValue = bAccepted ? 1 : 0;
    Network->SendPacket(TEXT("RequestExMatchGroupAnswer"), Packet);
}

void Arena_GFxDelegate::RequestMatchGroupWithdraw(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExMatchGroupWithdraw"));
}

void Arena_GFxDelegate::RequestMatchGroupOust(const FxDelegateArgs& Params)
{
    ArenaSendName<qv::C_EX_MATCHGROUP_OUST>(Params, TEXT("RequestExMatchGroupOust"));
}

void Arena_GFxDelegate::RequestMatchGroupChangeMaster(const FxDelegateArgs& Params)
{
    ArenaSendName<qv::C_EX_MATCHGROUP_CHANGE_MASTER>(Params, TEXT("RequestExMatchGroupChangeMaster"));
}

void Arena_GFxDelegate::RequestMatchArena(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExRequestMatchArena"));
}

void Arena_GFxDelegate::ConfirmMatchArena(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExConfirmMatchArena"));
}

void Arena_GFxDelegate::CancelMatchArena(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExCancelMatchArena"));
}

void Arena_GFxDelegate::ChangeClassArena(const FxDelegateArgs& Params)
{
    INT ClassID = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, ClassID) && Network)
        Network->RequestWithInts(TEXT("RequestExChangeClassArena"), {ClassID});
}

void Arena_GFxDelegate::ConfirmClassArena(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExConfirmClassArena"));
}

void Arena_GFxDelegate::ExitArena(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExExitArena"));
}

void Arena_GFxDelegate::ArenaCustomNotification(const FxDelegateArgs& Params)
{
    INT Values[ArenaNotificationValues] = {};
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Values[0], Values[1], Values[2], Values[3], Values[4]) && Network)
        Network->RequestWithInts(TEXT("RequestExArenaCustomNotification"),
                                 {Values[0], Values[1], Values[2], Values[3], Values[4]});
}

void Arena_GFxDelegate::RequestArenaRankAll(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExArenaRankAll"));
}

void Arena_GFxDelegate::RequestArenaMyRank(const FxDelegateArgs&)
{
    SendRequest(TEXT("RequestExArenaMyRank"));
}

void Arena_GFxDelegate::RequestExEnchantSkillInfo(const FxDelegateArgs& Params)
{
    QvParamStack Stack;
    if (ArenaReadStack(Params, ArenaEnchantInfoValues, Stack) && GConsoleWnd)
        GConsoleWnd->RequestExEnchantSkillInfo(Stack);
}

void Arena_GFxDelegate::RequestExEnchantSkill(const FxDelegateArgs& Params)
{
    QvParamStack Stack;
    if (ArenaReadStack(Params, ArenaEnchantValues, Stack) && GConsoleWnd)
        GConsoleWnd->RequestExEnchantSkill(Stack);
}

void Arena_GFxDelegate::GetEnchantIcon(const FxDelegateArgs& Params)
{
    if (const FQvMagicSkillData* Row = ArenaEnchantedSkill(Params))
        Reply(Params, Value(*Row->EnchantIcon), TEXT("Arena_GFxDelegate::GetEnchantIcon"));
}

void Arena_GFxDelegate::GetEnchantName(const FxDelegateArgs& Params)
{
    if (const FQvMagicSkillData* Row = ArenaEnchantedSkill(Params))
    {
        FString Name;
        Row->MakeEnchantName(Name);
        Reply(Params, Value(*Name), TEXT("Arena_GFxDelegate::GetEnchantName"));
    }
}

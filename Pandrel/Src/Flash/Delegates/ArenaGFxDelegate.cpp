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
// Binds the arena windows' Flash callbacks to network requests, console calls and replies. Accept
// registers each handler under the name the movie uses. A handler then reads its arguments, checks
// that the object it needs exists, and sends a packet, a named request or a parameter stack. The
// two enchant getters send nothing: they look up a skill row and reply to the movie. Bad arguments
// or a missing target end a call quietly, so the movie gets no error back. No state is kept
// between calls.
constexpr INT ArenaNotificationValues = 5;
constexpr INT ArenaEnchantInfoValues = 3;
// One more than the info request: ArenaReadStack demands this many arguments, so a call with three
// passes for the info request and fails here.
constexpr INT ArenaEnchantValues = 4;


// A match-group packet of the call's user name (any text, the empty one included).
template <typename PacketT>
void ArenaSendName(const FxDelegateArgs& Params, const TCHAR* Operation)
{
    // The name is read straight into the packet, so PacketT must have a strName member that
    // ReadArgs accepts. When the read fails the half-filled packet is simply dropped.
    PacketT Packet;
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Packet.strName) && Network)
        Network->SendPacket(Operation, Packet);
}

// The call's first Count ints as 64-bit entries of a stack; false when one is missing or does
// not convert.
bool ArenaReadStack(const FxDelegateArgs& Params, INT Count, QvParamStack& Stack)
{
    // The count is checked before anything is pushed: with Count 4 and three arguments the stack
    // stays empty. Extra arguments are ignored.
    if (Params.GetArgCount() < static_cast<UINT>(Count))
        return false;
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Inside this loop the local hides the Scaleform Value type of the same name.
        INT Value = 0;
        // A bad argument midway leaves the earlier ones on the stack: if the third of three fails,
        // two entries remain. Callers must not use the stack after false; those here drop their
        // local one.
        if (!GFxValueToInt(Params[Index], Value))
            return false;
        Stack.PushBack(static_cast<SQWORD>(Value));
    }
    return true;
}

// The skill row of the call's (skill id, level, sub-level) when it is an enchanted one.
const FQvMagicSkillData* ArenaEnchantedSkill(const FxDelegateArgs& Params)
{
    // Arguments are read in this order, which is also the order of the lookup key.
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    // The movie is needed for the later reply and the game data for the lookup below, so a call
    // lacking either stops here.
    if (!Params.GetMovie() || !ReadArgs(Params, SkillID, Level, SubLevel) || !GQvGameData)
        return nullptr;
    const FQvMagicSkillData* Row = GQvGameData->GetMSData(SkillID, Level, SubLevel);
    // An enchant level of 0 counts as not enchanted and gives null just like a missing row; the
    // getters then send no reply. The row belongs to the game data, so callers must not free it.
    return Row && Row->EnchantSkillLevel > 0 ? Row : nullptr;
}
}

// The strings are the names by which the movie script calls in, so renaming one means changing the
// script too. A handler without a line here cannot be reached from the movie through this
// processor.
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
    // The guard and unguard macros must stay paired, as the first opens a block that the second
    // closes. Returning early between them is allowed.
    guard(Arena_GFxDelegate::RequestMatchGroup);
    SendRequest(TEXT("RequestExMatchGroup"));
    unguard;
}

// Asks by user name; the packet type is the template argument, and the operation text must be kept
// in step with it.
void Arena_GFxDelegate::RequestMatchGroupAsk(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::RequestMatchGroupAsk);
    ArenaSendName<qv::C_EX_MATCHGROUP_ASK>(Params, TEXT("RequestExMatchGroupAsk"));
    unguard;
}

void Arena_GFxDelegate::RequestMatchGroupAnswer(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::RequestMatchGroupAnswer);
    bool bAccepted = false;
    UNetworkHandler* Network = ConsoleNetwork();
    // Without a readable answer nothing is sent, so a malformed call is not taken as a refusal.
    if (!ReadArgs(Params, bAccepted) || !Network)
        return;
    qv::C_EX_MATCHGROUP_ANSWER Packet;
    // The packet carries a number, so true becomes 1 and false 0.
    Packet.nValue = bAccepted ? 1 : 0;
    Network->SendPacket(TEXT("RequestExMatchGroupAnswer"), Packet);
    unguard;
}

void Arena_GFxDelegate::RequestMatchGroupWithdraw(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::RequestMatchGroupWithdraw);
    SendRequest(TEXT("RequestExMatchGroupWithdraw"));
    unguard;
}

// Differs from the ask and change-master calls only in packet type and operation text; the name
// check and the send are shared in ArenaSendName.
void Arena_GFxDelegate::RequestMatchGroupOust(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::RequestMatchGroupOust);
    ArenaSendName<qv::C_EX_MATCHGROUP_OUST>(Params, TEXT("RequestExMatchGroupOust"));
    unguard;
}

void Arena_GFxDelegate::RequestMatchGroupChangeMaster(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::RequestMatchGroupChangeMaster);
    ArenaSendName<qv::C_EX_MATCHGROUP_CHANGE_MASTER>(Params, TEXT("RequestExMatchGroupChangeMaster"));
    unguard;
}

void Arena_GFxDelegate::RequestMatchArena(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::RequestMatchArena);
    SendRequest(TEXT("RequestExRequestMatchArena"));
    unguard;
}

void Arena_GFxDelegate::ConfirmMatchArena(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::ConfirmMatchArena);
    SendRequest(TEXT("RequestExConfirmMatchArena"));
    unguard;
}

void Arena_GFxDelegate::CancelMatchArena(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::CancelMatchArena);
    SendRequest(TEXT("RequestExCancelMatchArena"));
    unguard;
}

// The class id is passed on as read, with no range check on this side.
void Arena_GFxDelegate::ChangeClassArena(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::ChangeClassArena);
    INT ClassID = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, ClassID) && Network)
        Network->RequestWithInts(TEXT("RequestExChangeClassArena"), {ClassID});
    unguard;
}

void Arena_GFxDelegate::ConfirmClassArena(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::ConfirmClassArena);
    SendRequest(TEXT("RequestExConfirmClassArena"));
    unguard;
}

void Arena_GFxDelegate::ExitArena(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::ExitArena);
    SendRequest(TEXT("RequestExExitArena"));
    unguard;
}

void Arena_GFxDelegate::ArenaCustomNotification(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::ArenaCustomNotification);
    // The read and the send below both list the five elements by hand. Raising the constant to 6
    // would only add a zero that is neither read nor sent, so all three places change together.
    INT Values[ArenaNotificationValues] = {};
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Values[0], Values[1], Values[2], Values[3], Values[4]) && Network)
        Network->RequestWithInts(TEXT("RequestExArenaCustomNotification"),
                                 {Values[0], Values[1], Values[2], Values[3], Values[4]});
    unguard;
}

void Arena_GFxDelegate::RequestArenaRankAll(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::RequestArenaRankAll);
    SendRequest(TEXT("RequestExArenaRankAll"));
    unguard;
}

void Arena_GFxDelegate::RequestArenaMyRank(const FxDelegateArgs&)
{
    guard(Arena_GFxDelegate::RequestArenaMyRank);
    SendRequest(TEXT("RequestExArenaMyRank"));
    unguard;
}

void Arena_GFxDelegate::RequestExEnchantSkillInfo(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::RequestExEnchantSkillInfo);
    QvParamStack Stack;
    // The stack is complete only when ArenaReadStack returns true, so that test comes before the
    // console is called.
    if (ArenaReadStack(Params, ArenaEnchantInfoValues, Stack) && GConsoleWnd)
        GConsoleWnd->RequestExEnchantSkillInfo(Stack);
    unguard;
}

// Works like the info request but needs four values; with fewer, the console is not called.
void Arena_GFxDelegate::RequestExEnchantSkill(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::RequestExEnchantSkill);
    QvParamStack Stack;
    if (ArenaReadStack(Params, ArenaEnchantValues, Stack) && GConsoleWnd)
        GConsoleWnd->RequestExEnchantSkill(Stack);
    unguard;
}

void Arena_GFxDelegate::GetEnchantIcon(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::GetEnchantIcon);
    // The icon is taken from the row as it stands, while the name in GetEnchantName has to be
    // built first.
    if (const FQvMagicSkillData* Row = ArenaEnchantedSkill(Params))
        Reply(Params, Value(*Row->EnchantIcon), TEXT("Arena_GFxDelegate::GetEnchantIcon"));
    unguard;
}

void Arena_GFxDelegate::GetEnchantName(const FxDelegateArgs& Params)
{
    guard(Arena_GFxDelegate::GetEnchantName);
    if (const FQvMagicSkillData* Row = ArenaEnchantedSkill(Params))
    {
        // The text is built in a local that stays alive until Reply has returned, so the pointer
        // given to Value remains valid during the call.
        FString Name;
        Row->MakeEnchantName(Name);
        Reply(Params, Value(*Name), TEXT("Arena_GFxDelegate::GetEnchantName"));
    }
    unguard;
}

// The client's work for the chat commands of the engine's command table.
#include "Chat/NCChatCommands.h"

#include "GameData.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "OptionGlobals.h"
#include "PledgeManagerBase.h"
#include "UserRecord.h"
#include "Chat/NConsoleCmdParser.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPartyMemberInfo.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The answer to a command that lacks its argument.
constexpr INT ChatCommandNoArgument = 1256;
// The system message whose text ShowUnknownCommandReason puts after the command word.
constexpr INT ChatCommandUnknownReason = 2910;
constexpr INT ChatCommandPickUpRange = 200;
// With 12 slots on each page this makes 264 shortcuts, numbered 0 to 263 across the pages.
constexpr INT ChatCommandShortcutPages = 22;
constexpr INT ChatCommandShortcutSlots = 12;
// In any other zone type, RequestLetterList shows a message before it asks for the list.
constexpr INT ChatCommandPostZoneType = 12;
// The host's bounded copy that the nickname's word filter reads.
constexpr INT ChatCommandFilterCopyLength = 1023;

// A command that is one of the player's basic actions: action kind and its two flags.
struct FChatBasicAction
{
    // Both ends of the range are included, and a single command has the same id in both fields.
    INT FirstID;
    INT LastID;
    // The action kind of FirstID. Later ids in the range count up from it, so a longer range also
    // claims the action kinds that follow.
    INT ActionKind;
    INT bForce;
    INT bStanding;
};

// Ranges map their ids in order onto consecutive action kinds; ids 4, 5 and 57 share action 0, and
// 6, 7 and 58 action 1.
constexpr FChatBasicAction ChatBasicActions[] = {
    {4, 4, 0, 0, 0},      {5, 5, 0, 0, 0},      {57, 57, 0, 0, 0},    {6, 6, 1, 0, 0},      {7, 7, 1, 0, 0},
    {58, 58, 1, 0, 0},    {19, 19, 10, 0, 0},   {21, 23, 12, 1, 1},   {39, 39, 28, 0, 0},   {46, 46, 25, 1, 1},
    {47, 47, 24, 1, 1},   {48, 48, 26, 1, 1},   {49, 49, 29, 1, 1},   {50, 51, 30, 0, 0},   {54, 56, 33, 0, 0},
    {60, 60, 38, 0, 0},   {63, 65, 15, 0, 0},   {67, 67, 19, 0, 0},   {69, 71, 21, 0, 0},   {75, 75, 40, 0, 0},
    {105, 105, 55, 0, 0}, {106, 106, 54, 0, 0}, {107, 107, 53, 0, 0}, {108, 108, 52, 0, 0}, {115, 116, 61, 0, 0},
    {118, 125, 63, 0, 0}, {128, 130, 71, 0, 0}, {138, 138, 75, 0, 0}, {139, 140, 87, 0, 0}, {149, 156, 78, 0, 0},
    {163, 163, 89, 0, 0},
};

// Commands that answer only on the client's side and need no work.
constexpr INT ChatSilentCommands[] = {40, 41, 42, 68, 97};

// The stack for RequestActionUse: the action id first, then two zeros. The order of the pushes is
// the order of the parameters.
QvParamStack ChatActionStack(INT ActionID)
{
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ActionID));
    Stack.PushBack(static_cast<SQWORD>(0));
    Stack.PushBack(static_cast<SQWORD>(0));
    return Stack;
}

QvParamStack ChatNameStack(const FString& Name)
{
    QvParamStack Stack;
    Stack.PushBack(Name);
    return Stack;
}

FString ChatWorldName(const FString& Name)
{
    // Without game data the typed name is passed on unchanged.
    return GQvGameData ? GQvGameData->ConvertWorldStrToWorldID(Name) : Name;
}

// Tells the UI which list is about to be asked for: 0 for friends, 1 for blocked names.
void RaiseChatListEvent(INT ListType)
{
    constexpr INT FriendListEvent = 5411;
    NCParam Param;
    Param.AddParam(TEXT("ListType"), ListType);
    ExecuteUIEvent(FriendListEvent, Param.GetText());
}

// The action of the game data with that name (letter case ignored); null for none.
const FQvActionData* FindChatAction(const FString& Name)
{
    if (!GQvGameData)
        return nullptr;
    // Pair has to be a reference, because its address is returned and that of a loop copy would
    // dangle. The first action with a matching name wins.
    for (const auto& Pair : GQvGameData->GetActionTable())
    {
        if (appStricmp(*Pair.Value.Name, *Name) == 0)
            return &Pair.Value;
    }
    return nullptr;
}

// "on" or "off" (letter case ignored) as 1 or 0; -1 for anything else.
INT ChatCommandOnOff(const FString& Token)
{
    if (appStricmp(*Token, TEXT("on")) == 0)
        return 1;
    if (appStricmp(*Token, TEXT("off")) == 0)
        return 0;
    return -1;
}
}

// Takes a command id through a fixed series of filters: projected skill region, id limit, silent
// ids, basic actions, client commands. The first that claims the id ends the work, and what is
// left over goes to the server. The handlers read their arguments from m_Parser, which must
// already stand just after the command word.
void NCChatCommands::ExecuteCommand(INT CommandID)
{
    guard(NCChatManager::ExecuteCommand);
    // When this call reports that it cleared a region, the command is used up by that and does
    // nothing more.
    if (m_Console.ClearProjectedSkillRegion())
        return;
    // Ids above the server's range are ignored; every other one without client work, an unknown
    // action's -1 included, goes to the server.
    if (CommandID > LastServerCommandID)
        return;
    for (const INT Silent : ChatSilentCommands)
    {
        if (Silent == CommandID)
            return;
    }
    // A nonzero result means that the id is known here, not that anything was sent. A handler that
    // lacks a target still returns 1, which keeps the id from being sent to the server below.
    if (RunBasicAction(CommandID) || RunClientCommand(CommandID))
        return;
    m_Console.RequestCommandChannelAction(CommandID);
    unguard;
}

UBOOL NCChatCommands::RunBasicAction(INT CommandID)
{
    for (const FChatBasicAction& Action : ChatBasicActions)
    {
        if (CommandID >= Action.FirstID && CommandID <= Action.LastID)
        {
            // Command 23 lies in the range 21 to 23 that starts at kind 12, so it uses action 12 +
            // 23 - 21 = 14.
            m_Console.UseAction(Action.ActionKind + CommandID - Action.FirstID, Action.bForce, Action.bStanding);
            return 1;
        }
    }
    return 0;
}

UBOOL NCChatCommands::RunClientCommand(INT CommandID)
{
    // No id appears in more than one of the three switches, so their order does not change the
    // result. A new id should keep to one of them, since the first match hides the rest.
    return RunRequestCommand(CommandID) || RunNamedCommand(CommandID) || RunSwitchCommand(CommandID);
}

// Commands that only ask the server or the player's character for something.
UBOOL NCChatCommands::RunRequestCommand(INT CommandID)
{
    switch (CommandID)
    {
    case 1:
    {
        const FString Rest = m_Parser.GetRemainStr();
        // The request gets the address of a local string, which is valid only during the call.
        m_Console.RequestPetitionAsMethod(&Rest);
        return 1;
    }
    case 2:
        m_Console.RequestPetitionCancel();
        return 1;
    case 3:
        m_Console.RequestByChatCommand3();
        return 1;
    case 8:
        Attack(0);
        return 1;
    case 9:
        // Needs both a target and the player's own pawn, because the player's position is sent
        // along with the target's id.
        if (User* Victim = Target(); Victim && m_Console.GetPlayerSelfPawn())
            m_Console.RequestForceAttack(Victim->ID, m_Console.GetPlayerPawnPosition());
        return 1;
    case 10:
        Attack(1);
        return 1;
    case 11:
        if (User* Partner = Target(); Partner && Partner->Pawn)
            m_Console.RequestTrade(Partner->Pawn->ObjectID);
        return 1;
    case 13:
        m_Console.RequestNextTarget(0, m_Console.GetSelectedCreatureID());
        return 1;
    case 14:
        m_Console.RequestGetItem(ChatCommandPickUpRange);
        return 1;
    case 15:
        m_Console.RequestAssist();
        return 1;
    case 17:
        m_Console.RequestWithdrawParty();
        return 1;
    case 35:
        m_Console.RequestByChatCommand35();
        return 1;
    case 53:
        m_Console.RequestByChatCommand53();
        return 1;
    case 59:
    case 101:
    {
        // Command 59 becomes action 37 and command 101 becomes action 51. Both go through
        // RequestActionUse with a stack, unlike the basic actions, which go through UseAction.
        QvParamStack Stack = ChatActionStack(CommandID == 59 ? 37 : 51);
        m_Console.RequestActionUse(Stack);
        return 1;
    }
    case 66:
        m_Console.RequestTargetNearest();
        return 1;
    case 78:
        m_Console.RequestBlockKind3();
        return 1;
    case 79:
        m_Console.RequestBlockKind4();
        return 1;
    case 91:
        m_Console.RequestDelAllyCrest();
        return 1;
    case 112:
        m_Console.RequestDuelSurrender();
        return 1;
    case 114:
        m_Console.RequestByChatCommand114(1);
        m_Console.UseAction(90, 0, 0);
        return 1;
    case 117:
        m_Console.RequestResetNickname();
        return 1;
    case 127:
        RequestLetterList();
        return 1;
    case 141:
        // Without a name the request is still made, with an empty string.
        m_Console.RequestSurrenderPledgeWarEX(NextToken());
        return 1;
    case 146:
    case 147:
    case 148:
        // 147 sends 1 and 148 sends 0, while 146 sends whatever GetSubstituteWaitFlag returns at
        // that moment.
        m_Console.RequestRegistWaitingSubstitute(CommandID == 146 ? m_Console.GetSubstituteWaitFlag()
                                                                    : CommandID == 147 ? 1
                                                                                       : 0);
        return 1;
    case 162:
        m_Console.RequestByChatCommand162();
        return 1;
    case 164:
        m_Console.RequestByChatCommand164();
        return 1;
    case 165:
        m_Console.RequestPrevTarget(0, m_Console.GetSelectedCreatureID());
        return 1;
    default:
        return 0;
    }
}

// Commands that take a name, a number or a target.
UBOOL NCChatCommands::RunNamedCommand(INT CommandID)
{
    switch (CommandID)
    {
    case 12:
        ProcessCmdTarget();
        return 1;
    case 16:
        ProcessCmdPartyInvite();
        return 1;
    case 18:
        ProcessCmdPartyDismiss();
        return 1;
    case 24:
    case 25:
    case 26:
        // 24 is the plain use, 25 sets the force flag and 26 the standing flag. The shortcut
        // commands 27 to 29 follow the same pattern.
        ProcessCmdUseSkill(CommandID == 25, CommandID == 26);
        return 1;
    case 27:
    case 28:
    case 29:
        ProcessCmdUseShortcut(CommandID == 28, CommandID == 29);
        return 1;
    case 30:
        // Message 510 goes with a request. Message 511 is shown when no player is selected or the
        // selected one has no pawn.
        if (User* Partner = PlayerTarget(); Partner && Partner->Pawn)
        {
            m_Console.AddSystemMessage(510);
            m_Console.RequestByChatCommand30(Partner->Pawn->ObjectID);
        }
        else
            m_Console.AddSystemMessage(511);
        return 1;
    case 36:
        ProcessCmdFriendInvite();
        return 1;
    case 37:
        ProcessCmdFriendList();
        return 1;
    case 38:
        ProcessCmdFriendDel();
        return 1;
    case 43:
        ProcessCmdBlockList();
        return 1;
    case 44:
        RequestAddBlock();
        return 1;
    case 45:
        RequestRemoveBlock();
        return 1;
    case 80:
        Equip();
        return 1;
    case 84:
        m_Console.ApplyMatchedStore(NextToken());
        return 1;
    case 85:
        ProcessCmdLeaderChange();
        return 1;
    case 94:
    case 95:
        // 94 invites and 95 bans, with the name found in the same way for both.
        InviteCommandChannel(CommandID == 95);
        return 1;
    case 98:
        GiveNickname();
        return 1;
    case 111:
    case 113:
        StartDuel(CommandID == 113);
        return 1;
    case 131:
        RequestByName131();
        return 1;
    case 160:
    case 161:
        ProcessCmdUsePetSummonSkill();
        return 1;
    default:
        return 0;
    }
}

// Commands that open windows, show notices or switch the client's own settings.
UBOOL NCChatCommands::RunSwitchCommand(INT CommandID)
{
    // May be null, so the replay commands test it. They count as handled either way.
    UGameEngine* Engine = m_Console.GetEngine();
    switch (CommandID)
    {
    case 20:
        ExecuteUIEvent(4870, FString());
        return 1;
    case 31:
        ShowModalDialog(35, 512, 0);
        return 1;
    case 32:
        // The one dialog of the three that has an edit box.
        ShowModalDialog(36, 513, 1);
        return 1;
    case 33:
        ShowModalDialog(34, 514, 0);
        return 1;
    case 34:
        ExecuteUIEvent(4920, FString());
        return 1;
    case 76:
        ShowUnknownCommandReason();
        return 1;
    // The clan manager asks about declaring or ending a war on the clan named next (an empty stack
    // without a name).
    case 86:
    case 87:
        // Without a clan manager the name is not read, and the command still counts as handled.
        if (QvPledgeManagerBase* Pledges = m_Console.GetPledgeManager())
        {
            QvParamStack Stack;
            const FString Name = NextToken();
            if (!Name.IsEmpty())
                Stack.PushBack(*Name);
            if (CommandID == 86)
                Pledges->CmdAskStartPledgeWar(Stack);
            else
                Pledges->CmdAskStopPledgeWar(Stack);
        }
        return 1;
    case 103:
        if (Engine)
            Engine->SaveStartOnReplay();
        return 1;
    case 104:
        if (Engine)
            Engine->SaveStopOnReplay();
        return 1;
    case 135:
        NCTargetNameManager::GetObj()->SendShowAllEvent();
        return 1;
    case 136:
    case 137:
        NCTargetNameManager::GetObj()->SetShowAllInfo(CommandID == 137);
        return 1;
    case 142:
    case 143:
    case 144:
        // 144 acts in both states, 142 only while no capture runs and 143 only while one does.
        // With no capture running, 142 compares 0 with 0 and acts, while 143 compares 1 with 0 and
        // does nothing.
        if (CommandID == 144 || (CommandID == 143) == (GQvVideoRecoderCapturing != 0))
            m_Console.UseAction(77, 0, 0);
        return 1;
    case 145:
        m_Console.OnSonvaleOnOff();
        return 1;
    case 166:
    {
        NCParam Param;
        Param.AddParam(TEXT("Category"), FString(TEXT("main")));
        ExecuteUIEvent(10120, Param.GetText());
        return 1;
    }
    case 1001:
    case 1002:
        // Ids 1001 to 1003 get here only if LastServerCommandID is at least that high, because
        // ExecuteCommand drops larger ids first.
        SwitchLectureMark(CommandID);
        return 1;
    case 1003:
        SwitchLectureMarkOption();
        return 1;
    default:
        return 0;
    }
}

User* NCChatCommands::Target() const
{
    return m_Console.GetSelectedUser();
}

// Filters out NPCs but not pets, so a caller that must not accept a pet has to test bPet itself,
// as StartDuel does.
User* NCChatCommands::PlayerTarget() const
{
    User* Selected = Target();
    return Selected && !Selected->bNPC ? Selected : nullptr;
}

FString NCChatCommands::PlayerTargetName() const
{
    const User* Selected = PlayerTarget();
    return Selected ? Selected->GetServerName() : FString();
}

// Turns the parser's null at the end of the line into an empty string. Callers cannot tell the two
// apart, which is why ProcessCmdTarget reads the parser directly.
FString NCChatCommands::NextToken()
{
    const FString* Token = m_Parser.GetNextToken();
    return Token ? *Token : FString();
}

FString NCChatCommands::RestWithServerNames()
{
    return m_Parser.GetRemainStrPDV(1);
}

// Looks for a name in three places: the typed text, the selected player, then the party data for
// the selected creature id. The last step can find a member for whom no player target is
// available. A typed name is taken as it is, without a check that it belongs to the party.
FString NCChatCommands::PartyMemberName(const FString& Typed) const
{
    const FString Name = ChatWorldName(Typed);
    if (!Name.IsEmpty())
        return Name;
    if (const FString Target = PlayerTargetName(); !Target.IsEmpty())
        return Target;
    const INT Selected = m_Console.GetSelectedCreatureID();
    const NCDataManager* Data = m_Console.GetDataManager();
    // A selected id of 0 means that nothing is selected, so the party data is not asked.
    const NCPartyMemberInfo* Member = Selected && Data ? Data->GetPartyMemberInfoWithCreatureID(Selected) : nullptr;
    return Member ? Member->Name.GetServerName() : FString();
}

void NCChatCommands::ShowModalDialog(INT DialogID, INT SystemMsgID, UBOOL bUseEditBox)
{
    NCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.bUseEditBox = bUseEditBox;
    // The typed answer is a name.
    Info.EditType = 0;
    Info.SetMessage(SystemMsgID);
    // Info lives on this stack frame, so the dialog must not keep the pointer after the call
    // returns.
    m_Console.ShowDialogBox(&Info);
}

void NCChatCommands::Attack(INT bStanding)
{
    User* Victim = Target();
    // Does nothing, and says nothing, without a target or the player's own pawn.
    if (Victim && m_Console.GetPlayerSelfPawn())
        m_Console.RequestAttack(Victim->ID, m_Console.GetPlayerPawnPosition(), 0, bStanding);
}

void NCChatCommands::InviteCommandChannel(UBOOL bBan)
{
    FString Name = NextToken();
    // A typed name wins over the selected player. Message 1530 is shown when there is neither.
    if (Name.IsEmpty())
        Name = PlayerTargetName();
    if (Name.IsEmpty())
    {
        m_Console.AddSystemMessage(1530);
        return;
    }
    QvParamStack Stack = ChatNameStack(Name);
    if (bBan)
        m_Console.RequestCommandChannelBanParty(Stack);
    else
        m_Console.RequestInviteMpcc(Stack);
}

void NCChatCommands::Equip()
{
    // Both tokens are read before either is used, because each read moves the parser on: page
    // first, then slot.
    const FString First = NextToken();
    const FString Second = NextToken();
    FString Page = First;
    FString Slot = Second;
    m_Parser.ReplacePredefinedVar(Page, 0, 0);
    m_Parser.ReplacePredefinedVar(Slot, 0, 0);
    // Text that is not a number gives 0, which the range check below rejects.
    const INT PageNumber = appAtoi(*Page);
    const INT SlotNumber = appAtoi(*Slot);
    if (PageNumber >= 1 && PageNumber <= ChatCommandShortcutPages && SlotNumber >= 1 &&
        SlotNumber <= ChatCommandShortcutSlots)
        m_Console.Equip((PageNumber - 1) * ChatCommandShortcutSlots + (SlotNumber - 1));
}

void NCChatCommands::GiveNickname()
{
    const FString Nickname = m_Parser.GetRemainStr();
    // An empty nickname skips both checks and is still sent, as an empty string.
    if (!Nickname.IsEmpty())
    {
        // The word filter works on this shortened copy, so the nickname that is sent stays as it
        // was typed.
        FString Filtered = Nickname.Left(ChatCommandFilterCopyLength);
        if (m_Console.FilterObsceneString(Filtered))
        {
            m_Console.AddSystemMessage(204);
            return;
        }
        if (NWndUtil::GetNativeStrLen(*Nickname) > MaxNicknameLength)
        {
            m_Console.AddSystemMessage(80);
            return;
        }
    }
    const User* Player = m_Console.GetPlayerInfo();
    QvParamStack Stack;
    // The first parameter is who gets the nickname, here the player, and the second is the
    // nickname itself.
    Stack.PushBack(Player ? Player->GetServerName() : FString());
    Stack.PushBack(Nickname);
    m_Console.RequestGiveNickName(Stack);
}

void NCChatCommands::StartDuel(INT bParty)
{
    const FString Rest = m_Parser.GetRemainStr();
    FString Name;
    // Typed text is taken whole, spaces included, and wins over the target. A selected pet is not
    // accepted as an opponent.
    if (!Rest.IsEmpty())
        Name = ChatWorldName(Rest);
    else if (const User* Opponent = PlayerTarget(); Opponent && !Opponent->bPet)
        Name = Opponent->GetServerName();
    // A missing or overlong name ends the command without a message.
    if (Name.Len() < 1 || Name.Len() > MaxDuelNameLength)
        return;
    QvParamStack Stack = ChatNameStack(Name);
    Stack.PushBack(static_cast<SQWORD>(bParty));
    m_Console.RequestDuelStart(Stack);
}

void NCChatCommands::ShowUnknownCommandReason()
{
    if (!GQvGameData)
        return;
    const TCHAR* Word = GQvGameData->GetCommandString(76);
    m_Console.AddSystemMessage(FString::Printf(TEXT("[%s] %s"), Word ? Word : TEXT(""),
                                               *GQvGameData->GetSystemMsgFormat(ChatCommandUnknownReason)),
                               -1, 2);
}

void NCChatCommands::RequestAddBlock()
{
    FString Name = RestWithServerNames();
    // Adding falls back on the selected player. RequestRemoveBlock has no such fallback and needs
    // a typed name.
    if (Name.IsEmpty())
        Name = PlayerTargetName();
    if (Name.IsEmpty())
        m_Console.AddSystemMessage(ChatCommandNoArgument);
    else
        m_Console.RequestAddBlock(Name);
}

void NCChatCommands::RequestRemoveBlock()
{
    const FString Name = RestWithServerNames();
    if (Name.IsEmpty())
        m_Console.AddSystemMessage(ChatCommandNoArgument);
    else
        m_Console.RequestRemoveBlock(Name);
}

void NCChatCommands::RequestLetterList()
{
    // The message does not stop the request: the list is asked for in every zone type.
    if (m_Console.GetZoneType() != ChatCommandPostZoneType)
        m_Console.AddSystemMessage(3066);
    m_Console.RequestRequestReceivedPostList();
}

void NCChatCommands::RequestByName131()
{
    const User* Self = m_Console.GetPlayerInfo();
    // Before the player is in the world, the character selected in the lobby stands in, so that
    // the comparison with the player's own name still works.
    if (!Self)
        Self = m_Console.GetLobbySelectedCharacterInfo();
    FString Name = NextToken();
    if (Name.IsEmpty())
        Name = PlayerTargetName();
    UGameEngine* Engine = m_Console.GetEngine();
    // Message 3221 covers three cases: the own character is unknown, no name was found, or the
    // name is the player's own in any letter case.
    if (!Self || Name.IsEmpty() || appStricmp(*Name, *Self->GetServerName()) == 0)
    {
        m_Console.AddSystemMessage(3221);
        return;
    }
    if (Engine)
        Engine->GetNetworkHandler()->RequestWithText(TEXT("RequestByChatCommand131"), Name);
}

void NCChatCommands::SwitchLectureMark(INT CommandID)
{
    const INT bOn = ChatCommandOnOff(NextToken());
    // Anything but "on" or "off", a missing word included, shows message 6040 and changes nothing.
    if (bOn < 0)
        m_Console.AddSystemMessage(6040);
    else
        m_Console.RequstZB_LectureMark(CommandID, bOn);
}

void NCChatCommands::SwitchLectureMarkOption()
{
    const INT bOn = ChatCommandOnOff(NextToken());
    if (bOn < 0)
        m_Console.AddSystemMessage(6040);
    else
        NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsQvShowLectureMark"), bOn);
}

// Targets either a predefined variable or a name made of several words. The words are joined until
// the line ends or a variable turns up. A variable wins over words collected before it, so they
// are dropped.
void NCChatCommands::ProcessCmdTarget()
{
    guard(NCChatManager::ProcessCmdTarget);
    FString Name;
    UBOOL bAnyToken = 0;
    for (const FString* Token = m_Parser.GetNextToken(); Token; Token = m_Parser.GetNextToken())
    {
        bAnyToken = 1;
        const INT Kind = NConsoleCmdParser::FindPredefinedVarType(**Token);
        if (Kind != PDV_None)
        {
            const INT CreatureID = m_Parser.GetCreatureIDByPredefinedVarType(Kind);
            if (CreatureID > 0)
                m_Console.RequestTargetUser(CreatureID);
            // Uses up the rest of the line, so that no later reader of the parser takes leftover
            // words for its own.
            while (m_Parser.GetNextToken())
            {
            }
            return;
        }
        // Joins the words with single spaces and cuts the result after each one, so the name never
        // exceeds MaxTargetNameLength.
        Name = (Name.IsEmpty() ? *Token : Name + TEXT(" ") + *Token).Left(MaxTargetNameLength);
    }
    // Separates a command without arguments, which gets a message, from a name that nobody nearby
    // has, which is ignored silently.
    if (!bAnyToken)
    {
        m_Console.AddSystemMessage(ChatCommandNoArgument);
        return;
    }
    const User* Found = Name.IsEmpty() ? nullptr : m_Console.GetNearestUserDataInfo(Name);
    if (Found && Found->Pawn)
        m_Console.RequestTargetUser(Found->ID);
    unguard;
}

void NCChatCommands::ProcessCmdPartyInvite()
{
    guard(NCChatManager::ProcessCmdPartyInvite);
    FString Name = NextToken();
    // Only a typed name goes through the world name conversion; the target's name already comes
    // from GetServerName.
    Name = Name.IsEmpty() ? PlayerTargetName() : ChatWorldName(Name);
    if (Name.IsEmpty())
    {
        m_Console.AddSystemMessage(185);
        return;
    }
    QvParamStack Stack = ChatNameStack(Name);
    // The looting rule travels with the invitation, as the parameter after the name.
    Stack.PushBack(static_cast<SQWORD>(GQvPartyLooting));
    m_Console.RequestInviteParty(Stack);
    unguard;
}

void NCChatCommands::ProcessCmdPartyDismiss()
{
    guard(NCChatManager::ProcessCmdPartyDismiss);
    // Takes the whole rest of the line as the name, where ProcessCmdLeaderChange reads a single
    // token.
    const FString Name = PartyMemberName(RestWithServerNames());
    if (Name.IsEmpty())
    {
        m_Console.AddSystemMessage(187);
        return;
    }
    QvParamStack Stack = ChatNameStack(Name);
    m_Console.RequestDismissPartyMember(Stack);
    unguard;
}

void NCChatCommands::ProcessCmdLeaderChange()
{
    guard(NCChatManager::ProcessCmdLeaderChange);
    const FString Name = PartyMemberName(NextToken());
    if (Name.IsEmpty())
    {
        m_Console.AddSystemMessage(1400);
        return;
    }
    QvParamStack Stack = ChatNameStack(Name);
    m_Console.RequestChangePartyLeader(Stack);
    unguard;
}

void NCChatCommands::ProcessCmdFriendInvite()
{
    guard(NCChatManager::ProcessCmdFriendInvite);
    FString Name = RestWithServerNames();
    // Without a typed name the selected player is invited. ProcessCmdFriendDel has no such
    // fallback.
    if (Name.IsEmpty())
        Name = PlayerTargetName();
    if (Name.IsEmpty())
        m_Console.AddSystemMessage(ChatCommandNoArgument);
    else
        m_Console.RequestAddFriend(Name);
    unguard;
}

void NCChatCommands::ProcessCmdFriendDel()
{
    guard(NCChatManager::ProcessCmdFriendDel);
    const FString Name = RestWithServerNames();
    if (Name.IsEmpty())
        m_Console.AddSystemMessage(ChatCommandNoArgument);
    else
        m_Console.RequestRemoveFriend(Name);
    unguard;
}

void NCChatCommands::ProcessCmdFriendList()
{
    // The event goes out before the request, so the UI already knows which list is meant when the
    // request is made.
    RaiseChatListEvent(0);
    m_Console.RequestFriendInfoList();
}

void NCChatCommands::ProcessCmdBlockList()
{
    RaiseChatListEvent(1);
    m_Console.RequestBlockList();
}

void NCChatCommands::ProcessCmdUseSkill(INT bForce, INT bStanding)
{
    guard(NCChatManager::ProcessCmdUseSkill);
    const FString Name = RestWithServerNames();
    if (Name.IsEmpty())
    {
        m_Console.AddSystemMessage(ChatCommandNoArgument);
        return;
    }
    const NCDataManager* Data = m_Console.GetDataManager();
    // Without a data manager the id is 0, and an id below 1 is dropped without a message.
    const INT SkillID = Data ? Data->GetCurrentSkillID(Name) : 0;
    if (SkillID >= 1)
        m_Console.ProcessUseSkill(SkillID, bForce, bStanding);
    unguard;
}

void NCChatCommands::ProcessCmdUseShortcut(INT bForce, INT bStanding)
{
    guard(NCChatManager::ProcessCmdUseShortcut);
    INT Page = -1;
    INT Slot = -1;
    // The parser fills in both numbers, and a failed read ends the command before they are used.
    if (!m_Parser.GetNextTokensToShortcutID(Page, Slot))
        return;
    // Page and slot already count from 0 here, unlike in Equip: page 1, slot 2 gives 1 * 12 + 2 =
    // 14, the shortcut that Equip reaches with 2 and 3.
    if (Page >= 0 && Page < ChatCommandShortcutPages && Slot >= 0 && Slot < ChatCommandShortcutSlots)
        m_Console.UseShortcut(Page * ChatCommandShortcutSlots + Slot, bForce, bStanding);
    unguard;
}

void NCChatCommands::ProcessCmdUsePetSummonSkill()
{
    guard(NCChatManager::ProcessCmdUsePetSummonSkill);
    const FString Name = RestWithServerNames();
    if (Name.IsEmpty())
    {
        m_Console.AddSystemMessage(ChatCommandNoArgument);
        return;
    }
    // The typed text is an action name from the game data, not a skill name. An unknown one is
    // ignored without a message.
    const FQvActionData* Action = FindChatAction(Name);
    if (!Action)
        return;
    QvParamStack Stack = ChatActionStack(Action->ActionID);
    m_Console.RequestActionUse(Stack);
    // The client notes the action as the current toggle right after asking, without waiting for an
    // answer.
    if (NCDataManager* Data = m_Console.GetDataManager())
        Data->ChangeCurrentSelectedToggleAction(Action->ActionID);
    unguard;
}

// NCChatCommands: what the client does for a chat command of the engine's command table (a line
// "/word ..."): requests to the server, actions of the player, UI events and notices. The parser
// stands behind the command word, so the commands read their arguments from it. Ids without
// client work go to the server as a command-channel action.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NConsoleCmdParser;
class NConsoleWnd;
class User;

class PANDREL_API NCChatCommands
{
public:
    // Ids above this are no chat commands and are ignored.
    static constexpr INT LastServerCommandID = 0x10000000;
    // A name joined from several typed tokens keeps at most this many characters.
    static constexpr INT MaxTargetNameLength = 99;
    // The longest nickname and duel name, in the player's native characters.
    static constexpr INT MaxNicknameLength = 16;
    static constexpr INT MaxDuelNameLength = 16;

    NCChatCommands(NConsoleWnd& Console, NConsoleCmdParser& Parser) : m_Console(Console), m_Parser(Parser) {}

    // Carries out one command for the line the parser holds; while a ground-target skill is
    // being placed, any command only cancels the placement.
    void ExecuteCommand(INT CommandID);

    void ProcessCmdTarget();
    void ProcessCmdPartyInvite();
    void ProcessCmdPartyDismiss();
    void ProcessCmdLeaderChange();
    void ProcessCmdFriendInvite();
    void ProcessCmdFriendDel();
    void ProcessCmdFriendList();
    void ProcessCmdBlockList();
    void ProcessCmdUseSkill(INT bForce, INT bStanding);
    void ProcessCmdUseShortcut(INT bForce, INT bStanding);
    void ProcessCmdUsePetSummonSkill();

private:
    // Whether the id is one of the player's basic actions; runs it when it is.
    UBOOL RunBasicAction(INT CommandID);
    // Whether the id has client work of its own; does it when it has.
    UBOOL RunClientCommand(INT CommandID);
    UBOOL RunRequestCommand(INT CommandID);
    UBOOL RunNamedCommand(INT CommandID);
    UBOOL RunSwitchCommand(INT CommandID);

    // The current target; null for none.
    User* Target() const;
    // The target when it is no NPC; null otherwise.
    User* PlayerTarget() const;
    // The target's server name when the target is no NPC; empty otherwise.
    FString PlayerTargetName() const;
    // The next token, empty at the line's end.
    FString NextToken();
    // The rest of the line with the typed variables replaced by server names.
    FString RestWithServerNames();
    // The typed name (a world name), else the target's server name, else the server name of the
    // party member the player has selected; empty for none.
    FString PartyMemberName(const FString& Typed) const;

    void ShowModalDialog(INT DialogID, INT SystemMsgID, UBOOL bUseEditBox);
    void Attack(INT bStanding);
    void InviteCommandChannel(UBOOL bBan);
    void Equip();
    void GiveNickname();
    void StartDuel(INT bParty);
    void ShowUnknownCommandReason();
    void RequestAddBlock();
    void RequestRemoveBlock();
    void RequestLetterList();
    void RequestByName131();
    void SwitchLectureMark(INT CommandID);
    void SwitchLectureMarkOption();

    NConsoleWnd& m_Console;
    NConsoleCmdParser& m_Parser;
};

// NCChatConsole: what the chat line asks of the rest of the client: the creatures that typed
// variables stand for, the system messages and UI events it shows, and the requests it sends.
// NCConsoleChatServices answers from the console; tests give the chat a recorder instead.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NConsoleCmdParser;

// A chat notice shown as a system line: no system message id, the notice kind.
inline constexpr INT ChatNoSystemMessage = -1;
inline constexpr INT ChatNoticeKind = 2;

// A creature as the chat names it.
struct FChatCreature
{
    INT ServerID = -1;
    FString RealName;
    // The name with the server it plays on, as cross-server chat addresses it.
    FString ServerName;
    // The name a disguised party member goes by; empty when none.
    FString VirtualName;
};

class PANDREL_API NCChatConsole
{
public:
    virtual ~NCChatConsole() = default;

    // The creatures of the typed variables; false when there is none.
    virtual UBOOL GetSelectedUser(FChatCreature& Out) = 0;
    virtual UBOOL GetPlayer(FChatCreature& Out) = 0;
    virtual UBOOL GetPet(FChatCreature& Out) = 0;
    // Party member Index (0 to 7).
    virtual UBOOL GetPartyMember(INT Index, FChatCreature& Out) = 0;
    // Summon Index (0 or 1).
    virtual UBOOL GetSummon(INT Index, FChatCreature& Out) = 0;

    // System message Id, shown as the game data defines it.
    virtual void AddSystemMessage(INT Id) = 0;
    virtual void AddSystemMessage(const FString& Text, INT Id, INT Kind) = 0;
    virtual void ExecuteUIEvent(INT EventID, const FString& Param) = 0;
    // A chat line of type 0 without a speaker id, under the speaker name Name.
    virtual void DisplayChatMsg2(const FString& Name, const FString& Text) = 0;

    // A line of chat of a say type, to a whisper target or none (empty).
    virtual void SendChatMsgToServer(INT Type, const FString& Text, const FString& Target) = 0;
    virtual INT GetBuilderAuthority() = 0;
    virtual void RequestServerBuilderCommand(const FString& Command) = 0;
    // Whether the client builder command ran.
    virtual UBOOL ExecuteClientBuilderCommand(const FString& Command) = 0;
    virtual void AddToReCommandList(const FString& Command) = 0;
    // A chat command of the command table; the parser stands behind the command word.
    virtual void ExecuteCommand(INT Type, NConsoleCmdParser& Parser) = 0;
};

// The console's answers.
class PANDREL_API NCConsoleChatServices : public NCChatConsole
{
public:
    static NCConsoleChatServices& Get();

    UBOOL GetSelectedUser(FChatCreature& Out) override;
    UBOOL GetPlayer(FChatCreature& Out) override;
    UBOOL GetPet(FChatCreature& Out) override;
    UBOOL GetPartyMember(INT Index, FChatCreature& Out) override;
    UBOOL GetSummon(INT Index, FChatCreature& Out) override;
    void AddSystemMessage(INT Id) override;
    void AddSystemMessage(const FString& Text, INT Id, INT Kind) override;
    void ExecuteUIEvent(INT EventID, const FString& Param) override;
    void DisplayChatMsg2(const FString& Name, const FString& Text) override;
    void SendChatMsgToServer(INT Type, const FString& Text, const FString& Target) override;
    INT GetBuilderAuthority() override;
    void RequestServerBuilderCommand(const FString& Command) override;
    UBOOL ExecuteClientBuilderCommand(const FString& Command) override;
    void AddToReCommandList(const FString& Command) override;
    void ExecuteCommand(INT Type, NConsoleCmdParser& Parser) override;
};

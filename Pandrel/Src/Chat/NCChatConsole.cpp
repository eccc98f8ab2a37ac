#include "Chat/NCChatConsole.h"

#include "GameEngine.h"
#include "UserRecord.h"
#include "Chat/NCChatCommands.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"

namespace
{
UBOOL DescribeUser(const User* Record, FChatCreature& Out)
{
    if (!Record)
        return 0;
    Out.ServerID = Record->ID;
    Out.RealName = Record->Name;
    Out.ServerName = Record->Name;
    return 1;
}

// Without a console (or its engine) a line meant for it is logged and dropped.
void LogUnconnected(const TCHAR* Operation, const FString& Line)
{
    debugf(NAME_Warning, TEXT("Chat: %s is not connected; dropped \"%s\""), Operation, *Line);
}
}

NCConsoleChatServices& NCConsoleChatServices::Get()
{
    static NCConsoleChatServices Services;
    return Services;
}

UBOOL NCConsoleChatServices::GetSelectedUser(FChatCreature& Out)
{
    return GConsoleWnd && DescribeUser(GConsoleWnd->GetSelectedUser(), Out);
}

UBOOL NCConsoleChatServices::GetPlayer(FChatCreature& Out)
{
    return GConsoleWnd && DescribeUser(GConsoleWnd->GetPlayerInfo(), Out);
}

// The client keeps no pet, party or summon records yet.
UBOOL NCConsoleChatServices::GetPet(FChatCreature&)
{
    return 0;
}

UBOOL NCConsoleChatServices::GetPartyMember(INT, FChatCreature&)
{
    return 0;
}

UBOOL NCConsoleChatServices::GetSummon(INT, FChatCreature&)
{
    return 0;
}

void NCConsoleChatServices::AddSystemMessage(INT Id)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Id);
}

void NCConsoleChatServices::AddSystemMessage(const FString& Text, INT Id, INT Kind)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Text, Id, Kind);
}

void NCConsoleChatServices::ExecuteUIEvent(INT EventID, const FString& Param)
{
    ::ExecuteUIEvent(EventID, Param);
}

void NCConsoleChatServices::DisplayChatMsg2(const FString& Name, const FString& Text)
{
    constexpr INT NormalChat = 0;
    constexpr INT NoNpc = 0;
    if (NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr)
        Chat->AddChatMessage(0, Name, Text, NormalChat, 0, -1, NoNpc);
}

void NCConsoleChatServices::SendChatMsgToServer(INT Type, const FString& Text, const FString& Target)
{
    if (!GConsoleWnd)
    {
        LogUnconnected(TEXT("sending chat"), Text);
        return;
    }
    GConsoleWnd->SendChatMsgToServer(Type, Text, Target);
}

INT NCConsoleChatServices::GetBuilderAuthority()
{
    return GConsoleWnd ? GConsoleWnd->GetBuilderAuthority() : 0;
}

void NCConsoleChatServices::RequestServerBuilderCommand(const FString& Command)
{
    if (!GConsoleWnd)
    {
        LogUnconnected(TEXT("the server builder command"), Command);
        return;
    }
    QvParamStack Stack;
    Stack.PushBack(Command);
    GConsoleWnd->RequestBuilderCommand(Stack);
}

UBOOL NCConsoleChatServices::ExecuteClientBuilderCommand(const FString& Command)
{
    if (!GConsoleWnd)
    {
        LogUnconnected(TEXT("the client builder command"), Command);
        return 0;
    }
    return GConsoleWnd->ExecuteClientBuilderCommand(Command) != 0;
}

void NCConsoleChatServices::AddToReCommandList(const FString& Command)
{
    if (GConsoleWnd)
        GConsoleWnd->AddToReCommandList(Command);
}

void NCConsoleChatServices::ExecuteCommand(INT Type, NConsoleCmdParser& Parser)
{
    if (!GConsoleWnd)
    {
        LogUnconnected(TEXT("the chat command"), Parser.GetString());
        return;
    }
    NCChatCommands(*GConsoleWnd, Parser).ExecuteCommand(Type);
}

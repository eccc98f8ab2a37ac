#include "Chat/NCChatConsole.h"

#include "GameEngine.h"
#include "ParamStack.h"
#include "PetRecord.h"
#include "UserRecord.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Chat/NCChatCommands.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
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

// A pet or summon record: its server id as the console keeps it, and the name the engine wrote.
UBOOL DescribeServant(const FQvServantRecord* Record, FChatCreature& Out)
{
    if (!Record)
        return 0;
    Out.ServerID = ConsoleInfoCache::GetServerID(*Record);
    Out.RealName = InlineName(Record->Name, FQvServantRecord::NameLength);
    Out.ServerName = Out.RealName;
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

UBOOL NCConsoleChatServices::GetPet(FChatCreature& Out)
{
    return GConsoleWnd && DescribeServant(GConsoleWnd->GetPetInfoPtr(), Out);
}

// A member is there when the party lists that many; its id is the party's answer, whatever it is.
UBOOL NCConsoleChatServices::GetPartyMember(INT Index, FChatCreature& Out)
{
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (!Data || Index < 0 || Index >= Data->GetPartyMemberCount())
        return 0;
    Out.ServerID = Data->GetPartyMemberCreatureID(Index);
    Out.RealName = Data->GetPartyMemberName(Index, 0, 0);
    Out.ServerName = Data->GetPartyMemberName(Index, 1, 0);
    // A virtual name that spells the real name names the member the same way.
    const FString Named = Data->GetPartyMemberName(Index, 0, 1);
    Out.VirtualName = appStrcmp(*Named, *Out.RealName) == 0 ? FString() : Named;
    return 1;
}

UBOOL NCConsoleChatServices::GetSummon(INT Index, FChatCreature& Out)
{
    return GConsoleWnd && DescribeServant(GConsoleWnd->GetSummonInfoByIndex(Index), Out);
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

// The line goes through the console's chat receiver, as a received line would: it is filtered,
// cut to the chat's length and its link pieces are read there.
void NCConsoleChatServices::DisplayChatMsg2(const FString& Name, const FString& Text)
{
    constexpr SQWORD NoSpeaker = 0;
    constexpr SQWORD NormalChat = 0;
    if (!GConsoleWnd)
        return;
    QvParamStack Stack;
    Stack.PushBack(NoSpeaker);
    Stack.PushBack(NormalChat);
    Stack.PushBack(Name);
    Stack.PushBack(Text);
    GConsoleWnd->DisplayChatMsg2(Stack);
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

// The fixture of the chat tests: a console double that journals what the chat shows and sends
// and knows the creatures a test names, the game data's system texts and command words the
// chat reads, cleared again when the test ends.
#pragma once

#include "ExactText.h"
#include "Journal.h"
#include "GameData.h"
#include "Printers.h"
#include "Chat/NCChatConsole.h"
#include "Chat/NConsoleCmdParser.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

// The journal holds "Message Id", "Message Id Kind Text", "Event Id Param", "Say Type Target
// Body", "Chat Name Text", "ServerBuilder Text", "ClientBuilder Text", "Recall Text" and "Command Type Remainder".
class FChatConsoleRecorder : public NCChatConsole
{
public:
    UBOOL GetSelectedUser(FChatCreature& Out) override { return Find(Target, Out); }
    UBOOL GetPlayer(FChatCreature& Out) override { return Find(Player, Out); }
    UBOOL GetPet(FChatCreature& Out) override { return Find(Pet, Out); }
    UBOOL GetPartyMember(INT Index, FChatCreature& Out) override { return Find(Party[Index], Out); }
    UBOOL GetSummon(INT Index, FChatCreature& Out) override { return Find(Summons[Index], Out); }

    void AddSystemMessage(INT Id) override { Note(FString::Printf(TEXT("Message %d"), Id)); }
    void AddSystemMessage(const FString& Text, INT Id, INT Kind) override
    {
        Note(FString::Printf(TEXT("Message %d %d %s"), Id, Kind, *Text));
    }
    void ExecuteUIEvent(INT EventID, const FString& Param) override
    {
        Note(FString::Printf(TEXT("Event %d %s"), EventID, *Param));
    }
    void DisplayChatMsg2(const FString& Name, const FString& Text) override
    {
        Note(FString::Printf(TEXT("Chat %s %s"), *Name, *Text));
    }
    void SendChatMsgToServer(INT Type, const FString& Text, const FString& WhisperTarget) override
    {
        Note(FString::Printf(TEXT("Say %d %s %s"), Type, *WhisperTarget, *Text));
    }
    INT GetBuilderAuthority() override { return BuilderAuthority; }
    void RequestServerBuilderCommand(const FString& Command) override { Note(TEXT("ServerBuilder ") + Command); }
    UBOOL ExecuteClientBuilderCommand(const FString& Command) override
    {
        Note(TEXT("ClientBuilder ") + Command);
        return bClientBuilderRuns;
    }
    void AddToReCommandList(const FString& Command) override { Note(TEXT("Recall ") + Command); }
    void ExecuteCommand(INT Type, NConsoleCmdParser& Parser) override
    {
        Note(FString::Printf(TEXT("Command %d %s"), Type, *Parser.GetRemainStr()));
    }

    // A creature that is absent has no name.
    FChatCreature Target, Player, Pet, Party[8], Summons[2];
    INT BuilderAuthority = 0;
    UBOOL bClientBuilderRuns = 1;

private:
    static UBOOL Find(const FChatCreature& Creature, FChatCreature& Out)
    {
        if (Creature.ServerID < 0)
            return 0;
        Out = Creature;
        return 1;
    }
};

class ChatTest : public ::testing::Test
{
public:
    void SetUp() override { Journal().Empty(); }
    void TearDown() override
    {
        for (const INT Id : m_Strings)
            GQvGameData->SetSystemString(Id, FString());
        for (const INT Id : m_Messages)
            GQvGameData->SetSystemMsgData(Id, FQvSystemMsgData());
        for (const INT Type : m_Commands)
            GQvGameData->RemoveCommand(Type);
        Journal().Empty();
    }

    static FChatCreature Creature(INT ServerID, const TCHAR* Name, const TCHAR* ServerName = nullptr)
    {
        FChatCreature Made;
        Made.ServerID = ServerID;
        Made.RealName = Name;
        Made.ServerName = ServerName ? ServerName : Name;
        return Made;
    }
    void SetSystemString(INT Id, const TCHAR* Text)
    {
        GQvGameData->SetSystemString(Id, Text);
        m_Strings.AddItem(Id);
    }
    void SetSystemMessage(INT Id, const TCHAR* Format)
    {
        FQvSystemMsgData Record;
        Record.Format = Format;
        GQvGameData->SetSystemMsgData(Id, Record);
        m_Messages.AddItem(Id);
    }
    void SetCommand(const TCHAR* Word, INT Type)
    {
        GQvGameData->SetCommand(Type, Word[0] == u'/' ? Word + 1 : Word);
        m_Commands.AddItem(Type);
    }

    FChatConsoleRecorder Recorder;

private:
    TArray<INT> m_Strings;
    TArray<INT> m_Messages;
    TArray<INT> m_Commands;
};

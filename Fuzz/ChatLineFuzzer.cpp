// The chat line: typed lines through the chat manager (command kinds, chat types and prefixes,
// whispers, variables, flood marks) and the command parser. Nothing sent may be longer than a
// chat line holds, a whisper partner never holds a separator, and completing a line's variables
// keeps every link of a line that fits exactly as typed.
//
// Input: the first byte picks the tab kind (its value modulo 12, minus 1) and, with its high bit,
// old-chat mode; the rest is UTF-8, one typed line per text line.
#include "Core.h"
#include "GameData.h"
#include "OptionGlobals.h"
#include "Chat/NCChatConsole.h"
#include "Chat/NCChatManager.h"
#include "Chat/NConsoleCmdParser.h"
#include "TextControls/TextLinkInfo.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
void Fail(const char* What)
{
    std::fprintf(stderr, "ChatLineFuzzer: %s\n", What);
    std::abort();
}

// The creatures a line's variables name, and checks on what the chat sends.
class FCheckingConsole : public NCChatConsole
{
public:
    UBOOL GetSelectedUser(FChatCreature& Out) override { return Name(TEXT("Goblin"), Out); }
    UBOOL GetPlayer(FChatCreature& Out) override { return Name(TEXT("Bob"), Out); }
    UBOOL GetPet(FChatCreature& Out) override { return Name(TEXT("Rex"), Out); }
    UBOOL GetPartyMember(INT Index, FChatCreature& Out) override { return Index < 2 && Name(TEXT("Ann"), Out); }
    UBOOL GetSummon(INT Index, FChatCreature& Out) override { return Index == 0 && Name(TEXT("Imp"), Out); }
    void AddSystemMessage(INT) override {}
    void AddSystemMessage(const FString&, INT, INT) override {}
    void ExecuteUIEvent(INT, const FString&) override {}
    void DisplayChatMsg2(const FString&, const FString&) override {}
    void SendChatMsgToServer(INT, const FString& Text, const FString& Target) override
    {
        if (Text.Len() > NCChatManager::MaxSentenceLength)
            Fail("a sent line is longer than a chat line");
        if (Target.InStr(TEXT(" ")) != INDEX_NONE || Target.InStr(TEXT("\x3000")) != INDEX_NONE)
            Fail("a whisper partner holds a separator");
    }
    INT GetBuilderAuthority() override { return 1; }
    void RequestServerBuilderCommand(const FString&) override {}
    UBOOL ExecuteClientBuilderCommand(const FString&) override { return 1; }
    void AddToReCommandList(const FString&) override {}
    void ExecuteCommand(INT, NConsoleCmdParser& Parser) override
    {
        if (Parser.GetRemainStrPDV(0).Len() > NConsoleCmdParser::MaxRemainLength)
            Fail("the remainder is longer than its limit");
    }

private:
    static UBOOL Name(const TCHAR* Text, FChatCreature& Out)
    {
        Out.ServerID = 1;
        Out.RealName = Text;
        Out.ServerName = Text;
        return 1;
    }
};

// The closed links of a text, markers included, in order.
TArray<FString> LinksOf(const FString& Text)
{
    TArray<FString> Links;
    INT Open = INDEX_NONE;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        if (Text[Index] != TextLinkMarker)
            continue;
        if (Open == INDEX_NONE)
            Open = Index;
        else
        {
            Links.AddItem(Text.Mid(Open, Index + 1 - Open));
            Open = INDEX_NONE;
        }
    }
    return Links;
}

void CheckLinksKept(NCChatManager& Chat, const FString& Line)
{
    if (Line.Len() > NCChatManager::MaxSentenceLength / 2)
        return;
    const TArray<FString> Typed = LinksOf(Line);
    const TArray<FString> Completed = LinksOf(Chat.CompleteSentenceWithoutPDV(Line));
    if (Typed.Num() != Completed.Num())
        Fail("completing a line lost or made a link");
    for (INT Index = 0; Index < Typed.Num(); ++Index)
    {
        if (!Typed[Index].Equals(Completed[Index]))
            Fail("completing a line changed a link");
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool bReady = [] {
        GLog->bEchoToStderr = 0;
        GQvGameData->SetCommand(27, TEXT("useskill"));
        return true;
    }();
    (void)bReady;
    if (Size == 0)
        return 0;
    const INT TabKind = Data[0] % 12 - 1;
    GIsOldChat = (Data[0] & 0x80) != 0;
    const FString Input = FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1));

    FCheckingConsole Console;
    NCChatManager Chat(&Console);
    NConsoleCmdParser Parser(&Console);
    TArray<FString> Lines;
    Input.ParseIntoArray(TEXT("\n"), &Lines);
    for (const FString& Line : Lines)
    {
        Chat.ProcessChatLine(Line, TabKind);
        CheckLinksKept(Chat, Line);
        Parser.HasCooltimeTag(*Line);
        if (Parser.GetCommandType(*Line) != ChatCommandPlainChat)
            Parser.GetRemainStrPDV(1);
        Chat.OnChatEditBox(3 + Line.Len() % 3);
        Chat.Tick(0.6f);
    }
    GIsOldChat = 0;
    return 0;
}

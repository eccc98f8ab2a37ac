// NCChatManager and NCXMLChatManager: the chat system of the client, owned by the console and
// ticked once per frame. Every typed or submitted line enters at ProcessChatLine: plain chat
// gets its chat type from the tab it was typed in or a prefix character, whispers name their
// partner, builder commands go to the server or the client, and flood-checked lines count
// towards the chat limit.
#pragma once

#include "Core.h"
#include "Chat/NCChatMark.h"
#include "Chat/NCChatWhisperInfo.h"
#include "Chat/NConsoleCmdParser.h"

class NCChatConsole;

// The say types of the server protocol that typed chat can choose.
enum EChatType : INT
{
    CHAT_Normal = 0,
    CHAT_Exclamation = 1,
    CHAT_Whisper = 2,
    CHAT_Party = 3,
    CHAT_Clan = 4,
    CHAT_Asterisk = 7,
    CHAT_Trade = 8,
    CHAT_Alliance = 9,
    CHAT_DoubleBackquote = 15,
    CHAT_Backquote = 16,
    CHAT_Percent = 17,
    CHAT_Caret = 20,
    CHAT_Ampersand = 25,
};

// The whisper prefix, as the recall writes it.
inline constexpr TCHAR WhisperPrefix = u'"';

class PANDREL_API NCChatManager
{
public:
    DECLARE_GMALLOC_NEW

    // A completed chat line is cut at this many characters.
    static constexpr INT MaxSentenceLength = 2047;

    // The chat asks Console of the client; null asks the game's console.
    explicit NCChatManager(NCChatConsole* Console = nullptr);
    virtual ~NCChatManager();

    // A typed or submitted line from the chat tab of TabKind.
    void ProcessChatLine(const FString& Line, INT TabKind);
    // Sends a line of plain chat.
    void ProcessNonCommandChatString(const FString& Line, INT TabKind);
    // The line with its predefined variables replaced by names; links stay as typed.
    FString CompleteSentenceWithoutPDV(const FString& Line);
    // A builder command line for the server (0x10000000) or the client (0x10000001).
    void ExecuteBuilderUnrealCommand(INT Type, const FString& Line);
    // A chat command of the command table; the parser stands behind its word.
    void ExecuteCommand(INT Type);

    // Whisper partner recall (UI event 560 shows the chosen partner in the chat line).
    void AddWhisperName(const FString& Name) { m_WhisperInfo.AddWhisperName(Name); }
    void ClearWhisperName() { m_WhisperInfo.Clear(); }
    void AttachWhisperName();
    void ChangeWhisperName(UBOOL bOlder);
    // The chat edit box's whisper keys: 3 the whisper prefix typed alone, 4 Up, 5 Down.
    void OnChatEditBox(INT Kind);

    // Counts whole seconds and drains the flood marks once for each.
    void Tick(FLOAT DeltaSeconds);
    INT GetElapsedSeconds() const { return m_nElapsedSeconds; }
    NCChatMark& GetChatMark() { return m_ChatMark; }
    const NCChatWhisperInfo& GetWhisperInfo() const { return m_WhisperInfo; }

    // Styled pieces of one pending chat line: style 1 plain text, 3 coloured text (colour ARGB,
    // flag the underline). AddStyledMessage returns the new piece's index.
    INT AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag);
    void ClearStyledMessage() { m_StyledMessages.Empty(); }
    // Shows the pending pieces as one line and clears them.
    virtual void PrintStyledMessage() {}

protected:
    NCChatConsole& Console() const;

    struct FStyledMessage
    {
        INT Style;
        DWORD Color;
        INT Flag;
        FString Text;
    };
    TArray<FStyledMessage> m_StyledMessages;

private:
    // Sends a chat line; flood-checked types count first and are held while chat is limited.
    void SendChecked(INT Type, const FString& Body, const FString& Target, UBOOL bFloodChecked);
    void SendWhisper(const FString& Text);
    void ShowWhisperName(const FString& Name);
    FString CompleteRun(const FString& Run, UBOOL bLineStart);

    NCChatConsole* m_pConsole;
    INT m_nElapsedSeconds = 0;
    FLOAT m_fSecondFraction = 0.f;
    NCChatMark m_ChatMark;
    NConsoleCmdParser m_Parser;
    NCChatWhisperInfo m_WhisperInfo;
};

// The chat manager of the XML-defined chat windows.
class NCXMLChatManager : public NCChatManager
{
public:
    using NCChatManager::NCChatManager;

    // Binds the manager to the chat windows once they exist; there are none to bind yet.
    void InitChatWndInfo() {}
    // A line of the chat's system-message list: kind 6 raises UI events 1920 and 1930 (a say
    // line), any other kind with a text UI event 540 for the chat window's script.
    void AddSystemMessage(const FString& Text, INT SystemMsgIndex, INT Kind);
    // The pieces joined in order as a system line of the console (id -1, kind 2). Coloured pieces
    // show their plain text until chat text links exist.
    void PrintStyledMessage() override;

    // A chat line said by someone: the speaker's object id and name, the text, the chat kind,
    // and the NPC id (plus 1,000,000) of an NPC speaker. Lines are kept in order until the chat
    // windows exist to show them.
    struct FChatLine
    {
        INT SenderID;
        FString Name;
        FString Text;
        INT Kind;
        INT NpcID;
    };
    void AddChatMessage(INT SenderID, const FString& Name, const FString& Text, INT Kind, INT, INT, INT NpcID)
    {
        m_ChatLines.AddItem(FChatLine{SenderID, Name, Text, Kind, NpcID});
    }
    const TArray<FChatLine>& GetChatLines() const { return m_ChatLines; }

private:
    TArray<FChatLine> m_ChatLines;
};

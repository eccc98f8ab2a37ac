// NCChatManager and NCXMLChatManager: the chat manager of the chat windows, owned by the console
// and ticked once per frame. Chat lines and commands come with the chat subsystem.
#pragma once

#include "Core.h"

class NCChatManager
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~NCChatManager() = default;
    // Per-frame chat work (flood limits, capture); none yet.
    void Tick(FLOAT) {}
    // Forgets the recent whisper partners; none are kept yet.
    void ClearWhisperName() {}
    // The chat edit box's whisper keys: 3 attaches the current whisper partner to the chat entry,
    // 4 and 5 step to the previous and the next one; with no partners kept yet, nothing.
    void OnChatEditBox(INT) {}

    // Styled pieces of one pending chat line: style 1 plain text, 3 coloured text (colour ARGB,
    // flag the underline). AddStyledMessage returns the new piece's index.
    INT AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag);
    void ClearStyledMessage() { m_StyledMessages.Empty(); }
    // Shows the pending pieces as one line and clears them.
    virtual void PrintStyledMessage() {}

protected:
    struct FStyledMessage
    {
        INT Style;
        DWORD Color;
        INT Flag;
        FString Text;
    };
    TArray<FStyledMessage> m_StyledMessages;
};

// The chat manager of the XML-defined chat windows.
class NCXMLChatManager : public NCChatManager
{
public:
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

/*
 * Turns system messages into UI events and gathers styled text pieces into one printed line.
 * AddStyledMessage stores pieces in m_StyledMessages; PrintStyledMessage joins them in that order,
 * hands the line to the global console window and then clears them, so the next line starts fresh.
 * AddSystemMessage sends the say kind as a start event followed by the text, and other kinds as
 * one chat message event unless the text is empty.
 */
#include "Chat/NCChatManager.h"

#include "Chat/NCChatConsole.h"
#include "Window/NCParam.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
constexpr INT SayKind = 6;
constexpr INT SayType = 7;
constexpr INT SystemMessageType = 5;
constexpr INT StylePlain = 1;
constexpr INT StyleColored = 3;
}

void NCXMLChatManager::AddSystemMessage(const FString& Text, INT SystemMsgIndex, INT Kind)
{
    guard(NCXMLChatManager::AddSystemMessage);
    if (Kind == SayKind)
    {
        ExecuteUIEvent(SayStartEvent, FString());
        NCParam Param;
        Param.AddParam(TEXT("SayType"), SayType);
        Param.AddParam(TEXT("Message"), Text);
        ExecuteUIEvent(SayEvent, Param.GetText());
        return;
    }
    if (Text.IsEmpty())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Type"), SystemMessageType);
    Param.AddParam(TEXT("Msg"), Text);
    Param.AddParam(TEXT("SysMsgIndex"), SystemMsgIndex);
    Param.AddParam(TEXT("SysType"), Kind);
    ExecuteUIEvent(ChatMessageEvent, Param.GetText());
    unguard;
}

INT NCChatManager::AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag)
{
    return m_StyledMessages.AddItem(FStyledMessage{Style, Color, Flag, Text});
}

void NCXMLChatManager::PrintStyledMessage()
{
    guard(NCXMLChatManager::PrintStyledMessage);
    FString Line;
    for (const FStyledMessage& Piece : m_StyledMessages)
    {
        // Pieces of other styles are left out of the line but are cleared below with the rest.
        if (Piece.Style == StylePlain || Piece.Style == StyleColored)
            Line += Piece.Text;
    }
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Line, ChatNoSystemMessage, ChatNoticeKind);
    ClearStyledMessage();
    unguard;
}

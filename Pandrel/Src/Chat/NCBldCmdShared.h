// What the testers' builder commands share: notices in chat, switch lines, styled lines, the
// console's debug status line, window lookups and the check of typed file names.
#pragma once

#include "Chat/NCChatConsole.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"

namespace BldCmd
{
// The pieces of a styled line.
inline constexpr INT StylePlain = 1;
inline constexpr INT StyleColored = 3;
inline constexpr DWORD LabelColor = 0xFFB09B79;

inline NCXMLChatManager* ChatManager()
{
    return GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
}

// A chat system message without a message id.
inline void Notice(const FString& Text)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Text, ChatNoSystemMessage, ChatNoticeKind);
}

// The label followed by "On" or "Off".
inline void OnOff(const FString& Label, UBOOL bOn)
{
    if (NCXMLChatManager* Chat = ChatManager())
        Chat->AddSimpleOnOffMessage(Label, bOn);
}

inline void Styled(const FString& Text, INT Style, DWORD Color)
{
    if (NCXMLChatManager* Chat = ChatManager())
        Chat->AddStyledMessage(Text, Style, Color, 1);
}

inline void PrintStyled()
{
    if (NCXMLChatManager* Chat = ChatManager())
        Chat->PrintStyledMessage();
}

// Whether a file name typed in a line stays inside the client's folder: not empty, not absolute,
// no drive and no parent folder. A typed line deciding a path is an unsafe ask: the builder
// commands keep their files inside the client's folder.
inline UBOOL StaysInClientFolder(const FString& Name)
{
    if (Name.IsEmpty() || Name[0] == u'/' || Name[0] == u'\\' || Name.InStr(TEXT(":")) != INDEX_NONE)
        return 0;
    INT SegmentStart = 0;
    for (INT Index = 0; Index <= Name.Len(); ++Index)
    {
        if (Index < Name.Len() && Name[Index] != u'/' && Name[Index] != u'\\')
            continue;
        if (Name.Mid(SegmentStart, Index - SegmentStart) == TEXT(".."))
            return 0;
        SegmentStart = Index + 1;
    }
    return 1;
}

// The console's debug status line.
inline void Debugout(const FString& Text)
{
    if (GConsoleWnd)
        GConsoleWnd->DebugoutSystemMsg(*Text);
}

// By the console's lookup, else by the UI manager's (which may create the window); bFoundByManager
// tells which.
inline NCWnd* FindWindow(const FString& Name, UBOOL* bFoundByManager = nullptr)
{
    if (NCWnd* Window = GConsoleWnd ? GConsoleWnd->FindXMLControl(Name) : nullptr)
        return Window;
    if (bFoundByManager)
        *bFoundByManager = 1;
    return XMLUIManager::GetObj()->GetWindowPtr(Name);
}
}

// IChatWindowManger: how the messenger windows call the friend chat manager back. The windows
// hold a pointer to it that they do not own.
#pragma once

#include "Core.h"

class QvChatWnd;

class IChatWindowManger
{
public:
    virtual ~IChatWindowManger() = default;
    // The window was cleared by its user: it leaves its conversation and waits for reuse.
    virtual void CloseChatWindow(QvChatWnd* Window) = 0;
    // The window is being destroyed.
    virtual void RemoveChatWindow(QvChatWnd* Window) = 0;
    // The task bar is being destroyed.
    virtual void RemoveTaskWindow() = 0;
    // Not 0 when a message to the friend may be sent.
    virtual INT IsSendableMessage(const FString& FriendName) = 0;
    virtual INT SendChatMessage(const FString& FriendName, const FString& Text) = 0;
    virtual void ReceiveChatMessage(INT Kind, const FString& SenderName, const FString& Text) = 0;
};

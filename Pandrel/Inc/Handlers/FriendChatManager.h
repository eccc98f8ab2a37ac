// The friend chat (messenger): one chat window per friend and a task bar listing the open
// conversations. The manager creates, reuses, shows, hides and closes the windows, keeps the task
// bar in step, routes received messages to their window and sends the player's messages. A
// closed window waits in a pool and is reused, oldest closed first, before a new one is made.
#pragma once

#include "Binding/Package.h"
#include "Handlers/IChatWindowManger.h"

class NPersonalConnectionDataManager;
class QvTaskWnd;
class NCWindowBase;

namespace PersonalConnection
{
class PANDREL_API FriendChatManager : public IChatWindowManger
{
public:
    DECLARE_GMALLOC_NEW

    // The system string of the chat windows' title.
    static constexpr INT ChatTitleString = 997;

    explicit FriendChatManager(NPersonalConnectionDataManager& InOwner) : Owner(InOwner) {}
    ~FriendChatManager() override { Release(); }
    FriendChatManager(const FriendChatManager&) = delete;
    FriendChatManager& operator=(const FriendChatManager&) = delete;

    // The conversation the player opens: shown and focused, its alarm cleared.
    QvChatWnd* GetSendChatWindow(const FString& Name);
    QvChatWnd* CreateSendChatWindow(const FString& Name) { return GetSendChatWindow(Name); }
    // The conversation of a received message: a new one waits hidden with its alarm set.
    QvChatWnd* GetReceiveChatWindow(const FString& Name);
    QvChatWnd* CreateChatWindow(const FString& Name, INT Alarm);
    QvChatWnd* GetNewCreatedChatWindow(const FString& Name);
    QvChatWnd* FindUsableChatWnd() const;
    void CreateTaskWnd();
    void TaskAlarmWakeUp(const FString& Name, QvChatWnd* Window);
    void TaskAlarmSleep(const FString& Name);
    // Every open conversation is closed, from the last opened to the first.
    void Clear();
    // Closes every conversation and destroys every chat window.
    void Release();

    QvChatWnd* FindChatWindow(const FString& Name) const { return InUse.FindRef(Name); }
    INT GetNumberOfChatWindows() const { return InUse.Num(); }
    const TArray<QvChatWnd*>& GetPool() const { return Pool; }
    QvTaskWnd* GetTaskWnd() const { return TaskWnd; }

    void CloseChatWindow(QvChatWnd* Window) override;
    void RemoveChatWindow(QvChatWnd* Window) override;
    void RemoveTaskWindow() override { TaskWnd = nullptr; }
    INT IsSendableMessage(const FString& Name) override;
    INT SendChatMessage(const FString& Name, const FString& Text) override;
    void ReceiveChatMessage(INT Kind, const FString& Name, const FString& Text) override;

private:
    static NCWindowBase* RootWindow();
    void MarkInUse(QvChatWnd* Window, const FString& Name);

    TMap<FString, QvChatWnd*> InUse;
    // Closed windows in the order they were closed.
    TArray<QvChatWnd*> Pool;
    QvTaskWnd* TaskWnd = nullptr;
    NPersonalConnectionDataManager& Owner;
};
}

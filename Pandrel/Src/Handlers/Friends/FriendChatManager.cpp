// The friend chat manager: the chat windows' life from creation through reuse to destruction,
// and the task bar kept in step with them.
#include "Handlers/FriendChatManager.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "Handlers/QvChatWnd.h"
#include "Handlers/QvTaskWnd.h"
#include "Window/NCConsole.h"

namespace PersonalConnection
{
namespace
{
// Registration styles: the task bar is shown by default and has no exit button; chat windows
// are iconable. Both are registered shown.
constexpr DWORD TaskWndStyle = NCWS_ShownByDefault | NCWS_NoExitButton | NCWS_Shown;
constexpr DWORD ChatWndStyle = NCWS_Iconable | NCWS_Shown;
// The task bar sits this far left of the screen's right edge and above its bottom.
constexpr INT TaskWndRightOffset = 172;
constexpr INT TaskWndBottomOffset = 414;

// Registers the window with the root window and its UI states; false (the window deleted) when
// there is no root window or it refuses.
template <typename TWindow>
bool RegisterWithRoot(NCWindowBase* Root, TWindow*& Window, DWORD Style, std::initializer_list<const TCHAR*> States)
{
    // Window is a reference to the caller's pointer, so setting it to null here is how a failure
    // reaches GetNewCreatedChatWindow and its callers.
    if (!Root || !Root->RegisterChildWindow(Window, Style))
    {
        delete Window;
        Window = nullptr;
        return false;
    }
    for (const TCHAR* State : States)
        NConsoleWnd::RegisterUIState(Window, State);
    return true;
}
}

NCWindowBase* FriendChatManager::RootWindow()
{
    // Null until there is a console; RegisterWithRoot takes that as a failure.
    return GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
}

void FriendChatManager::CreateTaskWnd()
{
    // guard and unguard open and close one block, so they must stay paired within a method;
    // returning from between them is fine.
    guard(FriendChatManager::CreateTaskWnd);
    // One task bar serves every chat. After a failed registration TaskWnd is still null, so the
    // next chat window tries again.
    if (TaskWnd)
        return;
    QvTaskWnd* Window = new QvTaskWnd(this);
    // The position is worked out once, from the screen size at creation: on a 1024 by 768 screen
    // the corner is at 1024 - 172 = 852 and 768 - 414 = 354.
    Window->SetPosition(static_cast<FLOAT>(GSEKScreenX - TaskWndRightOffset),
                        static_cast<FLOAT>(GSEKScreenY - TaskWndBottomOffset), static_cast<FLOAT>(QvTaskWnd::Width),
                        static_cast<FLOAT>(QvTaskWnd::Height), 0, 0, 3);
    if (RegisterWithRoot(RootWindow(), Window, TaskWndStyle,
                         {TEXT("GamingState"), TEXT("ArenaGamingState"), TEXT("ArenaBattleState")}))
        TaskWnd = Window;
    unguard;
}

QvChatWnd* FriendChatManager::GetNewCreatedChatWindow(const FString& Name)
{
    guard(FriendChatManager::GetNewCreatedChatWindow);
    QvChatWnd* Window = new QvChatWnd(this, Name);
    // X falls in 200 to 399 and Y in 150 to 299, so that new windows seldom cover each other
    // exactly.
    const INT X = 200 + appRand() % 200;
    const INT Y = 150 + appRand() % 150;
    Window->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(QvChatWnd::Width),
                        static_cast<FLOAT>(QvChatWnd::Height), 0, 0, 3);
    RegisterWithRoot(RootWindow(), Window, ChatWndStyle, {TEXT("GamingState"), TEXT("ArenaGamingState")});
    // Null when the registration failed, as RegisterWithRoot has then deleted the window.
    return Window;
    unguard;
}

QvChatWnd* FriendChatManager::FindUsableChatWnd() const
{
    for (QvChatWnd* Window : Pool)
    {
        // CloseChatWindow pools a window without touching its in-use flag, so a pooled window is
        // offered again only once that flag is off.
        if (!Window->IsInUse())
            return Window;
    }
    return nullptr;
}

QvChatWnd* FriendChatManager::CreateChatWindow(const FString& Name, INT Alarm)
{
    guard(FriendChatManager::CreateChatWindow);
    // Comes first so that the new window's task has a bar to go to; the chat still opens if the
    // bar could not be made.
    CreateTaskWnd();
    // A name that already has a window gets that one back, with no second task.
    if (QvChatWnd* Open = InUse.FindRef(Name))
    {
        Pool.RemoveItem(Open);
        return Open;
    }
    QvChatWnd* Window = FindUsableChatWnd();
    // A window leaves the pool before it is handed out, or another friend could be given the same
    // one. A reused window shows its former friend's name until MarkInUse runs.
    if (Window)
        Pool.RemoveItem(Window);
    else
        Window = GetNewCreatedChatWindow(Name);
    if (!Window)
        return nullptr;
    // Entered only when there is a window, so a name found in InUse has one.
    InUse.Set(Name, Window);
    if (TaskWnd)
    {
        TaskWnd->AddTask(Window, Name, Alarm);
        TaskWnd->ShowWindow();
    }
    return Window;
    unguard;
}

// Both ways of opening a chat end here, which gives new and reused windows the same title, friend
// name and flag.
void FriendChatManager::MarkInUse(QvChatWnd* Window, const FString& Name)
{
    Window->SetWindowTitle(ChatTitleString);
    Window->SetFriendName(Name);
    Window->SetInUse(1);
}

QvChatWnd* FriendChatManager::GetSendChatWindow(const FString& Name)
{
    guard(FriendChatManager::GetSendChatWindow);
    QvChatWnd* Window = InUse.FindRef(Name);
    // Noted before CreateChatWindow, which adds the name to InUse. A window made now has its alarm
    // set by AddTask, so only an older one needs it changed afterwards.
    const UBOOL bWasOpen = Window != nullptr;
    if (!Window)
        Window = CreateChatWindow(Name, 0);
    if (!Window)
        return nullptr;
    MarkInUse(Window, Name);
    Window->ShowWindow();
    Window->SetFocus();
    if (bWasOpen)
        TaskAlarmSleep(Name);
    return Window;
    unguard;
}

QvChatWnd* FriendChatManager::GetReceiveChatWindow(const FString& Name)
{
    guard(FriendChatManager::GetReceiveChatWindow);
    QvChatWnd* Window = InUse.FindRef(Name);
    const UBOOL bWasOpen = Window != nullptr;
    if (!Window)
    {
        Window = CreateChatWindow(Name, 1);
        if (!Window)
            return nullptr;
        // A window opened by an incoming message stays hidden, so it does not take the player's
        // focus; the alarm passed as 1 above marks its task instead.
        Window->HideWindow();
    }
    MarkInUse(Window, Name);
    if (bWasOpen)
        TaskAlarmWakeUp(Name, Window);
    return Window;
    unguard;
}

void FriendChatManager::TaskAlarmWakeUp(const FString& Name, QvChatWnd* Window)
{
    // A window on screen needs no alarm, as the player can already see the message.
    if (!TaskWnd || !Window || Window->IsShowWindow(0))
        return;
    if (QvTask* Task = TaskWnd->FindTask(Name))
        Task->SetAlarm(1);
}

void FriendChatManager::TaskAlarmSleep(const FString& Name)
{
    if (!TaskWnd)
        return;
    if (QvTask* Task = TaskWnd->FindTask(Name))
        Task->SetAlarm(0);
}

void FriendChatManager::CloseChatWindow(QvChatWnd* Window)
{
    guard(FriendChatManager::CloseChatWindow);
    if (!Window)
        return;
    // The names are gathered first because removing from InUse while walking it would upset the
    // walk.
    TArray<FString> Names;
    for (const auto& Entry : InUse)
    {
        if (Entry.Value == Window)
            Names.AddItem(Entry.Key);
    }
    for (const FString& Name : Names)
        InUse.Remove(Name);
    if (TaskWnd)
    {
        TaskWnd->RemoveTask(Window);
        // CreateChatWindow shows the bar again with the next task.
        if (TaskWnd->GetNumberOfTasks() == 0)
            TaskWnd->HideWindow();
    }
    // Added at most once, even if the window is closed twice; a second entry would make Release
    // delete it twice.
    Pool.AddUniqueItem(Window);
    unguard;
}

void FriendChatManager::RemoveChatWindow(QvChatWnd* Window)
{
    CloseChatWindow(Window);
    // Must follow CloseChatWindow, which has just pooled the window; the other way round the pool
    // would keep a pointer to a destroyed window.
    Pool.RemoveItem(Window);
}

void FriendChatManager::Clear()
{
    guard(FriendChatManager::Clear);
    // Walks a copy, since a window that closes itself while clearing changes InUse.
    TArray<QvChatWnd*> Open;
    for (const auto& Entry : InUse)
        Open.AddItem(Entry.Value);
    for (INT Index = Open.Num() - 1; Index >= 0; --Index)
        Open[Index]->Clear();
    unguard;
}

void FriendChatManager::Release()
{
    guard(FriendChatManager::Release);
    // The loop below deletes pooled windows alone, so the open ones are cleared before the pool is
    // copied.
    Clear();
    // Destroying a window takes it out of the pool through RemoveChatWindow: walk a copy.
    const TArray<QvChatWnd*> Closed = Pool;
    NCWindowBase* Root = RootWindow();
    for (INT Index = Closed.Num() - 1; Index >= 0; --Index)
    {
        QvChatWnd* Window = Closed[Index];
        // The root lets go of the window before it is deleted, so that it keeps no pointer to it.
        if (Root && Window->GetHandle())
            Root->UnRegisterChildWindow(Window->GetHandle());
        delete Window;
    }
    Pool.Empty();
    InUse.Empty();
    // The window system destroys the task bar later; it must not call this manager then.
    if (TaskWnd)
        TaskWnd->ForgetManager();
    // With the pointer gone, CreateTaskWnd makes a new bar if chatting starts again.
    TaskWnd = nullptr;
    unguard;
}

INT FriendChatManager::IsSendableMessage(const FString& Name)
{
    return Owner.IsSendableMessageOnFriendChat(Name) ? 1 : 0;
}

INT FriendChatManager::SendChatMessage(const FString& Name, const FString& Text)
{
    return GConsoleWnd ? GConsoleWnd->SendFriendChatMessage(*Name, *Text) : 0;
}

void FriendChatManager::ReceiveChatMessage(INT Kind, const FString& Name, const FString& Text)
{
    guard(FriendChatManager::ReceiveChatMessage);
    // The message goes into the window even while it is hidden, so the text is there when the
    // player opens it.
    if (QvChatWnd* Window = GetReceiveChatWindow(Name))
        Window->ReceiveMessage(Kind, FString(Name), FString(Text));
    unguard;
}
}

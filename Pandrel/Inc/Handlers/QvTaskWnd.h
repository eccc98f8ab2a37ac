// The messenger's task bar: QvTaskWnd lists the open conversations as rows of QvTaskBox; each
// conversation is an invisible QvTask window with the friend's name, the chat window and an
// alarm for unread messages, whose row blinks every second while the alarm is set. A click on a
// row clears the alarm and opens the chat window. The bar is shown only while it has tasks.
#pragma once

#include "Controls/NCFrameWnd.h"
#include "TextControls/NCListBox.h"

class IChatWindowManger;
class QvChatWnd;
class UTexture;

class PANDREL_API QvTask : public NCWnd
{
    DECLARE_SCRIPT_CLASS(QvTask, NCWnd)

public:
    static constexpr INT BlinkTimerID = 2675;
    static constexpr UINT BlinkInterval = 1000;

    QvTask() = default;
    QvTask(const FString& InFriendName, QvChatWnd* InChatWnd, INT InAlarm)
        : FriendName(InFriendName), ChatWnd(InChatWnd), Alarm(InAlarm)
    {
    }

    const FString& GetFriendName() const { return FriendName; }
    QvChatWnd* GetChatWnd() const { return ChatWnd; }
    INT GetAlarm() const { return Alarm; }
    void SetAlarm(INT Value) { Alarm = Value; }
    UBOOL IsBlinking() const { return bBlink; }

    INT OnDestroy() override;
    INT OnTimer(INT TimerID) override;
    INT OnCreate() override;

private:
    FString FriendName;
    QvChatWnd* ChatWnd = nullptr;
    INT Alarm = 0;
    UBOOL bBlink = 0;
    INT TimerID = 0;
};

// A task bar row: the list row with its task.
struct QvTaskRow : NCLBData
{
    QvTaskRow(const FString& Text, DWORD Color, QvTask* InTask) : NCLBData(Text, Color, 0, -1), Task(InTask) {}
    QvTask* Task;
};

class PANDREL_API QvTaskBox : public NCListBox
{
    DECLARE_SCRIPT_CLASS(QvTaskBox, NCListBox)

public:
    static constexpr INT TaskRowHeight = 21;
    static constexpr INT RowTextureWidth = 140;
    // Names narrower than this are shown whole; longer ones are cut within FitWidth.
    static constexpr INT WholeNameWidth = 117;
    static constexpr INT FitWidth = 104;

    QvTaskBox() : QvTaskBox(200, 16) {}
    QvTaskBox(INT Capacity, INT ShownRows) : NCListBox(Capacity, ShownRows) {}

    // A row for the task; the oldest row goes when the box is full.
    void AddString(const TCHAR* Text, QvTask* Task, DWORD Color);
    void AddString(const TCHAR* Text, DWORD Color, INT Data) override;
    // The first row of the task goes; nothing when no row has it.
    void RemoveTask(const QvTask* Task);
    QvTask* GetTask(INT Row) const;
    // The text as a row shows it: whole when it measures 116 pixels or less, else the characters
    // within 104 pixels of glyph advance (up to a line feed, which is kept) and "...".
    static FString FitTextToWidth(const FString& Text);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    // The row under a screen point: -1 outside the box; a point below the rows keeps the row
    // pointed at before.
    INT GetPointedNum(INT X, INT Y) override;

private:
    UTexture* NormalTexture = nullptr;
    UTexture* PressedTexture = nullptr;
    UTexture* AlarmTexture = nullptr;
};

class PANDREL_API QvTaskWnd : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(QvTaskWnd, NCFrameWnd)

public:
    static constexpr INT Width = 172;
    static constexpr INT Height = 132;

    QvTaskWnd() = default;
    explicit QvTaskWnd(IChatWindowManger* InManager) : Manager(InManager) {}

    // A task for the window's conversation; when the name has one already, only its alarm is set
    // (and only while its chat window is hidden).
    void AddTask(QvChatWnd* ChatWnd, const FString& FriendName, INT Alarm);
    // The first task whose name equals the text exactly (letter case counts), else null.
    QvTask* FindTask(const FString& FriendName) const;
    void RemoveTask(QvChatWnd* ChatWnd);
    INT GetNumberOfTasks() const { return Tasks.Num(); }
    QvTaskBox* GetTaskBox() const { return TaskBox; }
    // The manager is gone: the bar no longer calls it.
    void ForgetManager() { Manager = nullptr; }

    // Shows the bar only while it has tasks.
    void ShowWindow() override;
    void Clear() override;
    INT OnDestroy() override;
    INT OnCreate() override;

private:
    void DestroyTask(QvTask* Task);

    TMap<QvChatWnd*, QvTask*> Tasks;
    QvTaskBox* TaskBox = nullptr;
    IChatWindowManger* Manager = nullptr;
};

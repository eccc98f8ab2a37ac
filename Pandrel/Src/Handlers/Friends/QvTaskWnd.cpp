// The messenger's task bar: the bar, its rows and the conversations' tasks.
#include "Handlers/QvTaskWnd.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/IChatWindowManger.h"
#include "Handlers/QvChatWnd.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(QvTask)
IMPLEMENT_SCRIPT_CLASS(QvTaskBox)
IMPLEMENT_SCRIPT_CLASS(QvTaskWnd)

namespace
{
constexpr DWORD TaskTextColor = 0xFFDCDCDC;
constexpr INT TaskBoxCapacity = 300;
constexpr INT TaskBoxShownRows = 6;
constexpr INT TaskTextOffset = 4;
// The row text stands 3 pixels right of the text offset.
constexpr INT RowTextShift = 3;
constexpr UINT LeftButtonDownMsg = 513;

}

// Tasks.

INT QvTask::OnCreate()
{
    guard(QvTask::OnCreate);
    NCWnd::OnCreate();
    TimerID = NConsoleWnd::NSetTimer(BlinkTimerID, BlinkInterval, this);
    return 1;
    unguard;
}

// Flips the blink state on each tick of this task's own timer. QvTaskBox::OnPaint reads it through
// IsBlinking to alternate the row texture while the alarm is set.
INT QvTask::OnTimer(INT InTimerID)
{
    if (InTimerID == BlinkTimerID)
        bBlink = !bBlink;
    return 1;
}

INT QvTask::OnDestroy()
{
    guard(QvTask::OnDestroy);
    // A zero id means there is no timer to kill. Zeroing the id afterwards keeps a second pass
    // from killing the same timer again.
    if (TimerID)
        NConsoleWnd::NKillTimer(TimerID, this);
    TimerID = 0;
    return NCWnd::OnDestroy();
    unguard;
}

// Rows.

INT QvTaskBox::OnCreate()
{
    guard(QvTaskBox::OnCreate);
    NCListBox::OnCreate();
    NormalTexture = NCObject::LoadTexture(TEXT("QvUI_CT1.Button.Button_df_msn"), 1);
    PressedTexture = NCObject::LoadTexture(TEXT("QvUI_CT1.Button.Button_df_msn_down"), 1);
    AlarmTexture = NCObject::LoadTexture(TEXT("QvUI_CT1.Button.Button_df_msn_over"), 1);
    SetDrawOffset(TaskTextOffset, TaskTextOffset);
    return 1;
    unguard;
}

// The row keeps a bare pointer to the task and does not own it: RemoveTask deletes the row, and
// QvTaskWnd::DestroyTask deletes the task after that.
void QvTaskBox::AddString(const TCHAR* Text, QvTask* Task, DWORD Color)
{
    AppendRow(new QvTaskRow(FString(Text), Color, Task), 1);
}

// Adds a row without a task. GetTask gives null for it, so a click opens no chat and the row is
// never drawn with the alarm texture.
void QvTaskBox::AddString(const TCHAR* Text, DWORD Color, INT)
{
    AddString(Text, static_cast<QvTask*>(nullptr), Color);
}

QvTask* QvTaskBox::GetTask(INT Row) const
{
    // The cast gives null both for a null row and for a row of another class, so callers need one
    // null check only.
    const QvTaskRow* TaskRow = dynamic_cast<const QvTaskRow*>(GetRow(Row));
    return TaskRow ? TaskRow->Task : nullptr;
}

// Deletes the first row that holds the task and returns at once, because the rows behind it have
// moved up by one. The window's DestroyTask calls this before it deletes the task.
void QvTaskBox::RemoveTask(const QvTask* Task)
{
    for (INT Row = 0; Row < GetRowCount(); ++Row)
    {
        if (GetTask(Row) != Task)
            continue;
        delete RowAt(Row);
        // Row counts from m_iFirstRow, while m_Rows is indexed from its own start, so the offset
        // is added back here.
        m_Rows.Remove(m_iFirstRow + Row);
        if (m_iBottomRow > 0)
            --m_iBottomRow;
        if (m_iStartRow > 0)
            --m_iStartRow;
        // The pointed number may now mean another row, so it is cleared.
        m_iPointedNum = -1;
        UpdateScrollRange();
        return;
    }
}

// Turns a window point into a row number and stores it in m_iPointedNum. Bands are TaskRowHeight
// high and count from the first visible row: with m_iStartRow 2, a point in the second band has
// Shown 1 and gives row 3. A point outside the box gives -1 and leaves m_iPointedNum alone.
INT QvTaskBox::GetPointedNum(INT X, INT Y)
{
    const INT RelativeX = X - static_cast<INT>(m_fX);
    const INT RelativeY = Y - static_cast<INT>(m_fY);
    if (RelativeX < 0 || RelativeY < 0 || RelativeX > static_cast<INT>(m_fWidth) ||
        RelativeY > static_cast<INT>(m_fHeight))
        return -1;
    for (INT Row = m_iStartRow, Shown = 0; Shown < GetShowRow() && Row < m_iBottomRow; ++Row, ++Shown)
    {
        if (RelativeY >= TaskRowHeight * Shown && RelativeY < TaskRowHeight * (Shown + 1))
        {
            m_iPointedNum = Row;
            break;
        }
    }
    return m_iPointedNum;
}

INT QvTaskBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(QvTaskBox::DispatchWndMsg);
    // The base list sees each message first, and a nonzero answer ends the handling here.
    if (NCListBox::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // The press itself is passed to OnLButtonUp, so the chat opens as the button goes down.
    if (Msg == LeftButtonDownMsg)
        return OnLButtonUp(wParam, lParam);
    return 0;
    unguard;
}

INT QvTaskBox::OnLButtonUp(WPARAM, LPARAM Point)
{
    guard(QvTaskBox::OnLButtonUp);
    const INT Row = GetPointedNum(PointLParamX(Point), PointLParamY(Point));
    QvTask* Task = Row == m_iPointedNum ? GetTask(Row) : nullptr;
    if (Task && Task->GetChatWnd())
    {
        // Clearing the alarm ends the blinking, since OnPaint uses the alarm texture only while
        // GetAlarm is nonzero.
        Task->SetAlarm(0);
        Task->GetChatWnd()->ShowWindow();
        Task->GetChatWnd()->SetFocus();
    }
    m_iPointedNum = -1;
    return 1;
    unguard;
}

// Returns a text narrower than WholeNameWidth unchanged. Otherwise it collects characters while
// their summed width stays within FitWidth and adds three dots. If FitWidth were 100 and each
// glyph 30 wide, three would be kept (90), as a fourth would reach 120.
FString QvTaskBox::FitTextToWidth(const FString& Text)
{
    FTextSize Size;
    NCGDevice::GetTextSize(*Text, Size, 0);
    if (Size.Width < static_cast<FLOAT>(WholeNameWidth))
        return Text;
    FString Fitted;
    FLOAT Advance = 0.f;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Ch = Text[Index];
        if (Ch == TEXT('\n'))
        {
            Fitted += Ch;
            break;
        }
        FTextSize Glyph;
        // A character that the device cannot measure is left out of the result and adds no width.
        if (!NCGDevice::GetCharSize(Ch, Glyph, FONTID()))
            continue;
        if (Advance + Glyph.Width > static_cast<FLOAT>(FitWidth))
            break;
        Advance += Glyph.Width;
        Fitted += Ch;
    }
    return Fitted + TEXT("...");
}

INT QvTaskBox::OnPaint(NCGDevice* Device)
{
    guard(QvTaskBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // Exclusive end of the visible rows, held to the rows that exist. With start row 2, six shown
    // rows, m_iBottomRow 9 and ten rows, it is the least of 8, 10 and 10, so rows 2 to 7 are
    // drawn.
    const INT End = std::min(std::min(m_iStartRow + GetShowRow(), m_iBottomRow + 1), GetRowCount());
    for (INT Row = m_iStartRow; Row < End; ++Row)
    {
        const INT Top = TaskRowHeight * (Row - m_iStartRow);
        const QvTask* Task = GetTask(Row);
        // The pointed row wins over the alarm. An alarmed row swaps between the alarm and normal
        // textures as its task's blink state flips.
        UTexture* Back = Row == m_iPointedNum                                   ? PressedTexture
                         : Task && Task->GetAlarm() && Task->IsBlinking() ? AlarmTexture
                                                                                 : NormalTexture;
        Device->DrawTexture(0, Top, RowTextureWidth, TaskRowHeight, 0, 0, RowTextureWidth, TaskRowHeight, Back,
                            BYTE{255}, 0);
        // A copy, so that the row's color does not change the font info that GetFontDrawInfo
        // points to.
        FontDrawInfo Font = *GetFontDrawInfo();
        Font.Color = RowAt(Row)->Color;
        Device->DrawTextW(m_iOffsetX + RowTextShift, Top + m_iOffsetY, *FitTextToWidth(RowAt(Row)->Text), &Font, 0);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The bar.

INT QvTaskWnd::OnCreate()
{
    guard(QvTaskWnd::OnCreate);
    NCFrameWnd::OnCreate();
    AddFrame(1, 1, 1);
    SetBackTexture(TEXT("QvUI_CT1.Windows.Windows_DF_Small_Vertical_Bg"));
    TaskBox = new QvTaskBox(TaskBoxCapacity, TaskBoxShownRows);
    if (!RegisterChildWindow(TaskBox, NCWS_Shown))
    {
        // The bar is still created without its box. TaskBox stays null, which is why the task
        // methods test it before touching rows.
        delete TaskBox;
        TaskBox = nullptr;
        return 1;
    }
    TaskBox->SetPosition(14.f, 3.f, 155.f, 126.f, 0, 0, 3);
    return 1;
    unguard;
}

// A bar without tasks stays as it is: the call is ignored until AddTask has stored one.
void QvTaskWnd::ShowWindow()
{
    if (Tasks.Num() > 0)
        NCWnd::ShowWindow();
}

// The map is keyed by chat window, so finding a friend by name takes a walk over all entries.
QvTask* QvTaskWnd::FindTask(const FString& FriendName) const
{
    for (const auto& Entry : Tasks)
    {
        if (Entry.Value->GetFriendName().Equals(FriendName))
            return Entry.Value;
    }
    return nullptr;
}

// Keeps one task per friend name. For a known friend only the alarm can change, and not while the
// given chat window is showing; a null chat window counts as not showing.
void QvTaskWnd::AddTask(QvChatWnd* ChatWnd, const FString& FriendName, INT Alarm)
{
    guard(QvTaskWnd::AddTask);
    if (QvTask* Existing = FindTask(FriendName))
    {
        if (!ChatWnd || !ChatWnd->IsShowWindow(0))
            Existing->SetAlarm(Alarm);
        return;
    }
    QvTask* Task = new QvTask(FriendName, ChatWnd, Alarm);
    Task->SetPosition(0.f, 0.f, 0.f, 0.f, 0, 0, 3);
    // The task enters the map and the box only after it is registered, so a failed one can be
    // deleted with nothing left pointing to it.
    if (!RegisterChildWindow(Task, 0))
    {
        delete Task;
        return;
    }
    Tasks.Set(ChatWnd, Task);
    if (TaskBox)
        TaskBox->AddString(*FriendName, Task, TaskTextColor);
    unguard;
}

// The order matters: the row goes first because it holds a bare pointer to the task, and the
// handle must be read before the task is deleted. Callers take the task out of the map beforehand.
void QvTaskWnd::DestroyTask(QvTask* Task)
{
    if (TaskBox)
        TaskBox->RemoveTask(Task);
    UnRegisterChildWindow(Task->GetHandle());
    delete Task;
}

void QvTaskWnd::RemoveTask(QvChatWnd* ChatWnd)
{
    guard(QvTaskWnd::RemoveTask);
    QvTask* Task = Tasks.FindRef(ChatWnd);
    if (!Task)
        return;
    Tasks.Remove(ChatWnd);
    DestroyTask(Task);
    unguard;
}

void QvTaskWnd::Clear()
{
    guard(QvTaskWnd::Clear);
    TArray<QvTask*> Removed;
    for (const auto& Entry : Tasks)
        Removed.AddItem(Entry.Value);
    // The map is emptied before the first task is destroyed, so it never holds a deleted task; the
    // copied array keeps the pointers for the loop.
    Tasks.Empty();
    for (QvTask* Task : Removed)
        DestroyTask(Task);
    unguard;
}

INT QvTaskWnd::OnDestroy()
{
    guard(QvTaskWnd::OnDestroy);
    RemoveFrame();
    // With the pointer cleared, later calls to AddTask or DestroyTask skip the rows.
    TaskBox = nullptr;
    if (Manager)
        Manager->RemoveTaskWindow();
    Tasks.Empty();
    return NCFrameWnd::OnDestroy();
    unguard;
}

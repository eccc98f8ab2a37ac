// The messenger's chat window: its title bar, message list and edit line.
#include "Handlers/QvChatWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Handlers/IChatWindowManger.h"
#include "TextControls/NCEditBox.h"
#include "UserRecord.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(QvChatBox)
IMPLEMENT_SCRIPT_CLASS(QvChatFrameCtrl)
IMPLEMENT_SCRIPT_CLASS(QvChatWnd)

namespace
{
constexpr INT TextOffset = 4;
// The wrap width leaves the scroll bar and the margins; indented lines 12 pixels more.
constexpr INT WrapMargin = 16 + 6;
constexpr INT IndentWidth = 12;
// The indent is made of spaces inside the row text, not of a drawing offset. That is why the wrap
// width of indented lines has to give up IndentWidth pixels for it.
constexpr const TCHAR* IndentPrefix = TEXT("   ");
constexpr const TCHAR* SenderPlaceholder = TEXT("$s1");

// The notices of received kinds other than messages: the kind and its system message.
struct FReceivedNotice
{
    INT Kind;
    INT SystemMsgID;
};
// Pairs of received kind and system message id. A kind that is neither 0 nor in this table adds no
// line to the chat.
constexpr FReceivedNotice ReceivedNotices[] = {{145, 1356}, {147, 1354}, {486, 486}, {620, 1357}, {1079, 1355}};

// Without game data the text is empty, so callers have to cope with an empty format.
FString SystemMessageText(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

// Texts from other players are cut to a line buffer, never formatted.
FString CutToLine(const FString& Text)
{
    return Text.Len() > QvChatBox::MaxLineLength ? Text.Left(QvChatBox::MaxLineLength) : Text;
}
}

// The message list.

INT QvChatBox::OnCreate()
{
    guard(QvChatBox::OnCreate);
    NCListBox::OnCreate();
    SetDrawOffset(TextOffset, TextOffset);
    SetLineGap(LineGap);
    return 1;
    unguard;
}

// In a box 238 pixels wide, plain lines wrap at 238 - 22 = 216 and indented ones at 204. The
// result can be zero or negative in a very narrow or unsized box.
INT QvChatBox::GetWrapWidth(UBOOL bIndented) const
{
    return static_cast<INT>(m_fWidth) - WrapMargin - (bIndented ? IndentWidth : 0);
}

void QvChatBox::AddText(const FString& Text, DWORD Color, UBOOL bIndented)
{
    guard(QvChatBox::AddText);
    const INT Width = GetWrapWidth(bIndented);
    // The width is cast to an unsigned type below, where a negative value would turn into a huge
    // one.
    if (Width <= 0)
        return;
    // The split's lines live until the next call: each is copied before the next is asked for.
    TArray<FString> Pieces;
    for (const TCHAR* Piece = NCGDevice::DivideStringWithWidth(*CutToLine(Text), static_cast<DWORD>(Width)); Piece;
         Piece = NCGDevice::NextStringWithWidth(static_cast<DWORD>(Width)))
        Pieces.AddItem(FString(Piece));
    for (const FString& Piece : Pieces)
    {
        AppendRow(new NCLBData(bIndented ? FString(IndentPrefix) + Piece : Piece, Color, 0, -1), 1);
        ResizeScrollBar();
    }
    unguard;
}

// An empty name means a notice, added as plain lines in the given colour. With a name, two parts
// are added: the sender line, then the indented text. These use the fixed sender and message
// colours, and Color is not used.
void QvChatBox::AddMessage(const FString& Name, const FString& Text, DWORD Color)
{
    guard(QvChatBox::AddMessage);
    if (Name.IsEmpty())
    {
        AddText(Text, Color, 0);
        return;
    }
    const FString Format = SystemMessageText(SenderLineMsg);
    const FString Line = Format.Substitute(SenderPlaceholder, *CutToLine(Name));
    // An unchanged line means the format was empty or had no placeholder, so the bare name is
    // shown instead of a line that doesn't say who is speaking.
    AddText(Line == Format ? Name : Line, SenderColor, 0);
    AddText(Text, MessageColor, 1);
    unguard;
}

INT QvChatBox::OnPaint(NCGDevice* Device)
{
    guard(QvChatBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // Each line is drawn within the wrap width, with the option flag and line breaking on.
    const INT WidthLimit = GetWrapWidth(0);
    for (INT Row = m_iStartRow; Row < ShownRowsEnd(); ++Row)
    {
        // A copy of the font info is changed, so the row's colour and flags don't leak into the
        // control's own settings.
        FontDrawInfo Font = *GetFontDrawInfo();
        Font.Color = RowAt(Row)->Color;
        Font.Flags = 1;
        Font.bUseLineBreak = 1;
        // The row's height is counted from the first shown row: with a start row of 5, row 7 is
        // drawn two pitches below the offset.
        Device->DrawTextW(m_iOffsetX, LinePitch * (Row - m_iStartRow) + m_iOffsetY, *RowAt(Row)->Text, &Font,
                          WidthLimit);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The title bar.

namespace
{
// Title bar buttons don't act on the window themselves. They send their id to the parent as a
// notify message, which QvChatWnd::DispatchWndMsg sorts out; with no parent the click returns 0.
INT TellOwner(NControl* Frame, INT ButtonID)
{
    NCWindowBase* Owner = Frame->GetParentWnd();
    if (!Owner)
        return 0;
    NControl::SendMessageW(Owner->GetHandle(), WM_NC_NOTIFY, static_cast<WPARAM>(ButtonID), 0);
    return 1;
}
}

INT QvChatFrameCtrl::OnCloseBtnClick()
{
    return TellOwner(this, CloseButtonID);
}

INT QvChatFrameCtrl::OnHideBtnClick()
{
    return TellOwner(this, MinimizeButtonID);
}

// The window.

QvChatWnd::QvChatWnd(IChatWindowManger* InManager, const FString& InFriendName)
    : Manager(InManager), FriendName(InFriendName)
{
}

INT QvChatWnd::OnCreate()
{
    guard(QvChatWnd::OnCreate);
    NCFrameWnd::OnCreate();
    SetBackTexture(TEXT("QvUI_CT1.Windows.Windows_DF_Large_Bg"));
    DialogTexture = NCObject::LoadTexture(TEXT("QvUI_CT1.MSN.MSN_BG_DIALOG"), 1);
    // Registers a child, then places it. If registration fails the child is deleted here, so the
    // caller must not keep its pointer: the members are reset to null or, for the frame, set only
    // on success. The other methods therefore test ChatBox and EditBox before use.
    auto Place = [this](NControl* Child, FLOAT X, FLOAT Y, FLOAT ChildWidth, FLOAT ChildHeight) {
        if (!RegisterChildWindow(Child, NCWS_Shown))
        {
            delete Child;
            return false;
        }
        Child->SetPosition(X, Y, ChildWidth, ChildHeight, 0, 0, 3);
        return true;
    };
    QvChatFrameCtrl* Frame = new QvChatFrameCtrl;
    Frame->SetControlID(FrameControlID);
    if (Place(Frame, 0.f, 0.f, static_cast<FLOAT>(Width), 20.f))
    {
        m_pFrame = Frame;
        AddWindowStyle(NCWS_Frame);
    }
    ChatBox = new QvChatBox(QvChatBox::DefaultCapacity, QvChatBox::DefaultShownLines);
    if (!Place(ChatBox, 9.f, 102.f, 238.f, 235.f))
        ChatBox = nullptr;
    EditBox = new NCEditBox;
    EditBox->SetControlID(EditControlID);
    EditBox->SetLimitedCharNum(EditMaxLength);
    if (!Place(EditBox, 8.f, 360.f, 240.f, 16.f))
        EditBox = nullptr;
    m_bClosingOnESC = 1;
    return 1;
    unguard;
}

INT QvChatWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(QvChatWnd::DispatchWndMsg);
    // The base class sees each message first, and one it handles never reaches the cases below.
    if (NCFrameWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<DWORD>(wParam))
    {
    case static_cast<DWORD>(NCFrameCtrl::MinimizeButtonID):
        HideWindow();
        return 1;
    // The window is cleared, yet 0 is returned, so the message counts as unhandled; the edit box's
    // close request clears it too but returns 1.
    case static_cast<DWORD>(NCFrameCtrl::CloseButtonID):
        Clear();
        return 0;
    case NCEditBox::CloseRequestControlID:
        return OnReceivedCloseUI();
    case static_cast<DWORD>(EditControlID):
        return OnSendMessage(static_cast<INT>(lParam));
    default:
        return 0;
    }
    unguard;
}

INT QvChatWnd::OnReceivedCloseUI()
{
    Clear();
    return 1;
}

INT QvChatWnd::OnSendMessage(INT Value)
{
    guard(QvChatWnd::OnSendMessage);
    const TCHAR* Buffer = EditBox ? EditBox->GetBuffer() : nullptr;
    // Only a notification value of 1 with text in the edit line sends anything. A non-null buffer
    // also proves that EditBox exists, which the Clear at the end relies on.
    if (Value != 1 || !Buffer || !*Buffer)
        return 1;
    const FString Text(Buffer);
    // Permission is asked for each message, not just when the window opens, because the friend may
    // have logged out or been blocked since then.
    if (Manager && Manager->IsSendableMessage(FriendName))
    {
        Manager->SendChatMessage(FriendName, Text);
        User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
        // The player's own line is added here, right after sending. Without player info the
        // message is still sent but not shown.
        if (Player && ChatBox)
            ChatBox->AddMessage(FString(Player->GetRealName()), Text, QvChatBox::MessageColor);
    }
    else if (ChatBox)
    {
        ChatBox->AddMessage(FString(), SystemMessageText(NotSendableMsg), QvChatBox::NoticeColor);
        // The refused text is shown back under the notice. Its indent is part of the text and the
        // indented mode is off, so only the first wrapped row is set in.
        ChatBox->AddText(FString(IndentPrefix) + CutToLine(Text), QvChatBox::NoticeColor, 0);
    }
    // The edit line is emptied whether the text was sent or refused.
    EditBox->Clear();
    return 1;
    unguard;
}

// Kind 0 is a message from Sender. For other kinds Sender and Text are ignored, and the notice
// comes from the table alone.
void QvChatWnd::ReceiveMessage(INT Kind, const FString& Sender, const FString& Text)
{
    guard(QvChatWnd::ReceiveMessage);
    if (!ChatBox)
        return;
    if (Kind == 0)
    {
        ChatBox->AddMessage(Sender, Text, QvChatBox::MessageColor);
        return;
    }
    for (const FReceivedNotice& Notice : ReceivedNotices)
    {
        if (Notice.Kind == Kind)
            ChatBox->AddMessage(FString(), SystemMessageText(Notice.SystemMsgID), QvChatBox::NoticeColor);
    }
    unguard;
}

void QvChatWnd::Clear()
{
    guard(QvChatWnd::Clear);
    bInUse = 0;
    if (ChatBox)
        ChatBox->Clear();
    if (EditBox)
        EditBox->Clear();
    HideWindow();
    // The manager is told last, when the window is already marked unused, emptied and hidden.
    // Nothing touches the window after this call, and additions should go above it.
    if (Manager)
        Manager->CloseChatWindow(this);
    unguard;
}

INT QvChatWnd::OnDestroy()
{
    guard(QvChatWnd::OnDestroy);
    // The manager has to drop its pointer before the window goes away. The child pointers are
    // cleared ahead of the base class's destruction, so later calls see null and not a dead
    // control.
    if (Manager)
        Manager->RemoveChatWindow(this);
    m_pFrame = nullptr;
    ChatBox = nullptr;
    EditBox = nullptr;
    return NCFrameWnd::OnDestroy();
    unguard;
}

INT QvChatWnd::OnPaint(NCGDevice* Device)
{
    guard(QvChatWnd::OnPaint);
    NCFrameWnd::OnPaint(Device);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // The dialog picture covers x 6 to 250 and y 54 to 339, which encloses the chat box placed at
    // 9, 102. The name is drawn after it so that it lies on top.
    if (DialogTexture)
        Device->DrawTexture(6, 54, 244, 285, 0, 0, 244, 285, DialogTexture, BYTE{255}, 0);
    if (!FriendName.IsEmpty())
        Device->DrawTextW(11, 57, *FriendName, GetFontDrawInfo(), 0);
    // The drawing is flushed while this window's origin still applies, and only then is the origin
    // set back to zero for whatever is drawn next.
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

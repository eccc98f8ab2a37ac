// The messenger's chat window: one conversation with one friend. QvChatWnd is a frame window with
// its own title bar (QvChatFrameCtrl, whose hide button only hides the window and whose close
// button clears it), the message list QvChatBox and an edit line; Enter in the edit line sends
// the text through the friend chat manager when the friend may be written to, else the window
// shows a red notice and the unsent text. Received messages and notices are added by kind.
#pragma once

#include "Controls/NCFrameCtrl.h"
#include "Controls/NCFrameWnd.h"
#include "TextControls/NCListBox.h"

class IChatWindowManger;
class NCEditBox;
class UTexture;

// The message list: wrapped lines, the oldest dropped past the capacity.
class PANDREL_API QvChatBox : public NCListBox
{
    DECLARE_SCRIPT_CLASS(QvChatBox, NCListBox)

public:
    static constexpr INT DefaultCapacity = 200;
    static constexpr INT DefaultShownLines = 13;
    static constexpr INT LineGap = 6;
    static constexpr INT LinePitch = RowHeight + LineGap;
    static constexpr DWORD MessageColor = 0xFFDCDCDC;
    static constexpr DWORD SenderColor = 0xFF929292;
    static constexpr DWORD NoticeColor = 0xFFE37171;
    // System message 1326: the sender line, "$s1" standing for the sender's name.
    static constexpr INT SenderLineMsg = 1326;
    // Texts longer than a line buffer are cut to it.
    static constexpr INT MaxLineLength = 1024;

    QvChatBox() : QvChatBox(DefaultCapacity, DefaultShownLines) {}
    QvChatBox(INT Capacity, INT ShownLines) : NCListBox(Capacity, ShownLines) {}

    // Without a name the text alone in Color; with a name the sender line, then the text
    // indented, in the message colours.
    void AddMessage(const FString& Name, const FString& Text, DWORD Color);
    // The text wrapped to the box (12 pixels narrower when indented), one line per piece;
    // indented lines begin with three blanks.
    void AddText(const FString& Text, DWORD Color, UBOOL bIndented);
    INT GetWrapWidth(UBOOL bIndented) const;

    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
};

class PANDREL_API QvChatFrameCtrl : public NCBigTopFrameCtrl
{
    DECLARE_SCRIPT_CLASS(QvChatFrameCtrl, NCBigTopFrameCtrl)

public:
    QvChatFrameCtrl() : NCBigTopFrameCtrl(1) {}

    // Both tell the owning window through 0x501 with the button's id: the close button makes it
    // clear itself, the hide button only hides it. 0 without an owner.
    INT OnCloseBtnClick() override;
    INT OnHideBtnClick() override;
};

class PANDREL_API QvChatWnd : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(QvChatWnd, NCFrameWnd)

public:
    static constexpr INT FrameControlID = 2672;
    static constexpr INT EditControlID = 2673;
    static constexpr INT EditMaxLength = 512;
    static constexpr INT Width = 256;
    static constexpr INT Height = 401;
    // System message 1327: a message that may not be sent.
    static constexpr INT NotSendableMsg = 1327;

    QvChatWnd() = default;
    QvChatWnd(IChatWindowManger* InManager, const FString& InFriendName);

    void SetFriendName(const FString& Name) { FriendName = Name; }
    const FString& GetFriendName() const { return FriendName; }
    UBOOL IsInUse() const { return bInUse; }
    void SetInUse(UBOOL bUse) { bInUse = bUse; }
    QvChatBox* GetChatBox() const { return ChatBox; }
    NCEditBox* GetEditBox() const { return EditBox; }

    // Kind 0 is a message; kinds 145, 147, 486, 620 and 1079 show their notices; others nothing.
    void ReceiveMessage(INT Kind, const FString& Sender, const FString& Text);
    // Sends the edit line's text on Enter (value 1).
    INT OnSendMessage(INT Value);
    INT OnReceivedCloseUI();

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Frees the window for reuse: empty, hidden, and the manager told.
    void Clear() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;

private:
    IChatWindowManger* Manager = nullptr;
    FString FriendName;
    UBOOL bInUse = 1;
    QvChatBox* ChatBox = nullptr;
    NCEditBox* EditBox = nullptr;
    UTexture* DialogTexture = nullptr;
};

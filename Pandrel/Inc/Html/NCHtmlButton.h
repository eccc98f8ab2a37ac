// NCHtmlButton: the BUTTON of a page. A click sends the button's action text to its viewer as
// its notification; with a confirmation message, the console's shared dialog box (kind 44) asks
// the player first and only the confirmation (message 0xF0000010 to the button) sends it.
// SetHtmlDialogMsg turns a confirmation message into the text the dialog shows; the action links
// of a page use it too.
#pragma once

#include "Controls/NCButton.h"

class PANDREL_API NCHtmlButton : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCHtmlButton, NCButton)

public:
    static constexpr INT MaxDialogMessage = 1023;
    static constexpr INT ConfirmDialogKind = 44;
    static constexpr UINT ConfirmMsg = 0xF0000010;

    NCHtmlButton() = default;
    NCHtmlButton(const FString& Normal, const FString& Pressed, const FString& Action);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // A release inside the shown button: the dialog, or the action at once.
    INT OnClickButton() override;

    // Added after the button's operations: the player confirmed.
    virtual INT OnDialogMsg(WPARAM wParam, LPARAM lParam);

    void SetViewTarget(const FString& Target) { m_strViewTarget = Target; }
    const FString& GetViewTarget() const { return m_strViewTarget; }
    void SetDialogMessage(const FString& Message) { m_strDialogMessage = Message.Left(MaxDialogMessage); }
    UBOOL IsUsingDialog() const { return !m_strDialogMessage.IsEmpty(); }
    const FString& GetAction() const { return m_strAction; }
    void ShowDialogBox();
    // The item tooltip of the item id when the game data knows the item; else nothing.
    void SetHtmlItemTooltip(INT ItemID);
    void SetHtmlTooltipText(const FString& Text);

private:
    // The action text is held by the button; its notification points at it.
    void SendAction();

    FString m_strAction;
    FString m_strViewTarget;
    FString m_strDialogMessage;
};

// The text a confirmation message shows: "n" system message n; "n;text" its "$s1" replaced by the
// text after the last ";"; "n;S;arg" the system message's first parameter filled with arg; "n;F;id"
// with NPC string id. A message that does not begin with a positive number stays as it is. At
// most NCHtmlButton::MaxDialogMessage characters.
PANDREL_API FString SetHtmlDialogMsg(const FString& Message);
// The tooltip type of page controls.
inline constexpr const TCHAR* HtmlViewerTooltipType = TEXT("HtmlViewer");
// The item tooltip of a page control, when the game data knows the item and the control has a
// tooltip record; else nothing.
PANDREL_API void SetHtmlItemTooltipOf(NCWnd& Window, INT ItemID);
// Shows a page control's confirmation in the console's shared dialog box (kind 44, owner the
// control); 0 when nothing was shown.
PANDREL_API INT ShowHtmlConfirmDialog(NCWindowBase* Owner, const FString& Message);

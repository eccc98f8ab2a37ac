// NCDialogBox: the base of modal dialog boxes. Showing one with DoModal puts it in the window
// main's modal list; only CloseDialog takes it out, and HideWindow does nothing while it is
// there. NCWarningDialogBox: the UI's one warning box (background, exclamation icon, message and
// an OK button) that the root window makes and NConsoleWnd::ShowWarningMessage shows; its OK can
// end the application.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class UTexture;

// The looks the dialog boxes share.
namespace DialogBoxLooks
{
inline constexpr const TCHAR* BackTexture = TEXT("QvUI_ct1.Windows_DF_Drawer_Bg");
inline constexpr const TCHAR* IconTexture = TEXT("QvUI_CT1.Icon.Icon_DF_Exclamation");
inline constexpr const TCHAR* ButtonTexture = TEXT("QvUI_CT1.button.Button_DF");
inline constexpr const TCHAR* ButtonPushedTexture = TEXT("QvUI_CT1.button.Button_DF_CLICK");
inline constexpr INT IconExtent = 32;
}

class PANDREL_API NCDialogBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCDialogBox, NControl)

    // Shows, joins the modal list and takes the focus.
    virtual INT DoModal();
    // Hides (past HideWindow's guard) and leaves the modal list.
    INT CloseDialog();

    void HideWindow() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
};

class PANDREL_API NCWarningDialogBox : public NCDialogBox
{
    DECLARE_SCRIPT_CLASS(NCWarningDialogBox, NCDialogBox)

    static constexpr INT OKButtonID = 4100;
    static constexpr INT OKCaptionStringID = 140;
    // The box sizes by index: 0 the size the root window makes it with, 1 the larger one.
    static constexpr INT SizeCount = 2;
    static constexpr INT Widths[SizeCount] = {256, 288};
    static constexpr INT Heights[SizeCount] = {108, 140};

    // Makes the root window's warning box: hidden, centred on the screen at size 0, its place
    // saved as its default. Null when the parent refuses it.
    static NCWarningDialogBox* Create(NCWindowBase* Parent);

    // With exit on OK set, OK ends the application.
    virtual INT OnOKBtnClick();

    void SetWarningMessage(const FString& Text) { m_strMessage = Text; }
    const FString& GetWarningMessage() const { return m_strMessage; }
    void SetExitOnOK(UBOOL bExit) { m_bExitOnOK = bExit; }
    UBOOL IsExitOnOK() const { return m_bExitOnOK; }
    // Index 0 or 1: the box takes that size centred on the screen. Nothing for the index in use
    // or one above 1.
    void SetWarningSizeOnce(INT Index);
    INT GetSizeIndex() const { return m_nSizeIndex; }
    // The OK button centred along the bottom.
    void ReArrange();
    NCButton* GetOKButton() const { return m_pOKButton; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pIconTexture = nullptr;
    NCButton* m_pOKButton = nullptr;
    FString m_strMessage;
    UBOOL m_bExitOnOK = 0;
    INT m_nButtonWidth = 76;
    INT m_nButtonHeight = 27;
    INT m_nSizeIndex = 0;
};

// The native login windows: the account login window NCAuthWnd, the waiting windows, the
// security-card window, the login banner and the frame of the server selection screen. Each
// builds its controls in OnCreate, paints its background and texts, and turns its controls'
// notifications into the console's login requests and UI state changes.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCEditBox;
class NCServerFeatureWnd;
class NCServerInfoWnd;
class NCServerSelectWnd;
class UTexture;

// The looks and helpers the login and notice windows share.
namespace LoginWndLooks
{
inline constexpr const TCHAR* Background = TEXT("QvUI_CT1.Windows.Windows_DF_Drawer_Bg");
inline constexpr const TCHAR* ButtonNormal = TEXT("QvUI_CT1.Button.Button_DF");
inline constexpr const TCHAR* ButtonPushed = TEXT("QvUI_CT1.Button.Button_DF_Click");
// A push button with the shared looks, its id and caption (a system string), registered shown
// under Parent at the size given; null when the tree refused it.
PANDREL_API NCButton* AddButton(NCWnd* Parent, INT ControlID, INT CaptionStringID, FLOAT Width, FLOAT Height);
// An edit box of the type, registered shown under Parent at (X, Y); null when refused.
PANDREL_API NCEditBox* AddEditBox(NCWnd* Parent, INT EditType, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width,
                                  FLOAT Height);
// Clip and origin to the window and its background stretched over it at full alpha.
PANDREL_API void PaintBackground(NCWnd* Window, NCGDevice* Device, UTexture* Background);
// The end of a paint: the origin back and the device flushed.
PANDREL_API void EndPaint(NCGDevice* Device);
// The text of system message Id, uncomposed; system string Id.
PANDREL_API FString SystemMessageText(INT Id);
PANDREL_API FString SystemString(INT Id);
}

class PANDREL_API NCAuthWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCAuthWnd, NCWnd)

public:
    static constexpr INT AccountBoxID = 5378;
    static constexpr INT PasswordBoxID = 5379;
    static constexpr INT OneTimePasswordBoxID = 0x112211F1;
    static constexpr INT OneTimePasswordHelpID = 0x112211F0;
    static constexpr INT LoginButtonID = 4102;
    static constexpr INT CancelButtonID = 4103;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Ends the program after a command-line login; stays hidden under a token or Steam login.
    void ShowWindow() override;
    // Empties the password boxes; the account stays.
    void Clear() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnDestroy() override;

    virtual INT OnOneTimePasswordHelpBtnClick();
    virtual INT OnLoginBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT OnPasswordDone(INT Value);
    virtual INT OnOneTimePasswordDone(INT Value);

    NCEditBox* GetAccountBox() const { return m_pAccountBox; }
    NCEditBox* GetPasswordBox() const { return m_pPasswordBox; }
    NCEditBox* GetOneTimePasswordBox() const { return m_pOneTimePasswordBox; }
    NCButton* GetHelpButton() const { return m_pHelpButton; }

private:
    void ShowOneTimePasswordControls();

    UTexture* m_pBackTex = nullptr;
    NCEditBox* m_pAccountBox = nullptr;
    NCEditBox* m_pPasswordBox = nullptr;
    NCEditBox* m_pOneTimePasswordBox = nullptr;
    NCButton* m_pHelpButton = nullptr;
    NCButton* m_pLoginButton = nullptr;
    NCButton* m_pCancelButton = nullptr;
};

class PANDREL_API NCCardKeyLoginWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCardKeyLoginWnd, NCWnd)

public:
    static constexpr INT CardNumberBoxID = 5379;
    static constexpr INT LoginButtonID = 4102;
    static constexpr INT CancelButtonID = 4103;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(NCGDevice* Device) override;
    // Tells the console it is gone.
    INT OnDestroy() override;

    virtual INT OnLoginBtnClick();
    virtual INT OnCancelClick();
    virtual INT OnPasswordDone(INT Value);

    // Keeps the values, empties the box and focuses it.
    void SetCardKeyLoginState(INT SecurityCard, INT CardIndex);
    // The number a card entry sends: its value when it is exactly four digits 0 to 9, else -1.
    static INT ParseCardNumber(const FString& Text);
    NCEditBox* GetCardNumberBox() const { return m_pCardNumberBox; }
    INT GetCardIndex() const { return m_nCardIndex; }

private:
    INT m_nCardIndex = 0;
    INT m_nSecurityCard = 0;
    UTexture* m_pBackTex = nullptr;
    NCEditBox* m_pCardNumberBox = nullptr;
    NCButton* m_pLoginButton = nullptr;
    NCButton* m_pCancelButton = nullptr;
};

class PANDREL_API NCAuthWaitWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCAuthWaitWnd, NCWnd)

public:
    static constexpr INT CancelButtonID = 0x112211F2;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;

    virtual INT OnCancelBtnClick();

private:
    UTexture* m_pBackTex = nullptr;
};

class PANDREL_API NCTelephoneAuthWaitWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCTelephoneAuthWaitWnd, NCWnd)

public:
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    UTexture* m_pBackTex = nullptr;
};

class PANDREL_API NCLoginTextWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCLoginTextWnd, NCWnd)

public:
    void SetBackTexture(const FString& Name) { m_strTextureName = Name; }
    INT OnCreate() override;
    // Re-centres itself at 68 % of its parent's height.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    INT OnPaint(NCGDevice* Device) override;

private:
    UTexture* m_pBackTex = nullptr;
    FString m_strTextureName;
};

class PANDREL_API NCLoginServerWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCLoginServerWnd, NCWnd)

public:
    INT OnCreate() override;
    // Loads the server help page into the information window.
    INT OnEnterState(WPARAM State) override;
    void Clear() override;
    INT OnDestroy() override;

    NCServerSelectWnd* GetServerSelectWnd() const { return m_pServerSelectWnd; }
    NCServerFeatureWnd* GetServerFeatureWnd() const { return m_pServerFeatureWnd; }
    NCServerInfoWnd* GetServerInfoWnd() const { return m_pServerInfoWnd; }

private:
    NCServerSelectWnd* m_pServerSelectWnd = nullptr;
    NCServerFeatureWnd* m_pServerFeatureWnd = nullptr;
    NCServerInfoWnd* m_pServerInfoWnd = nullptr;
};

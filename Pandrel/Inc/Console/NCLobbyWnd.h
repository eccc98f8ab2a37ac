// NCLobbyWnd: the native window of the character-selection screen. It draws the names of the
// lobby characters over their models, counts down the deletion delay of the characters waiting
// to be deleted, owns the lobby's modeless dialog box and is the gate through which the screen
// starts the game, creates, deletes and renames characters and runs the secondary-password check.
// The characters themselves are the console's (NConsoleWnd::GetLobbyUser).
#pragma once

#include "Window/NCWnd.h"

class NCModalessDialogBox;
class User;

class PANDREL_API NCLobbyWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCLobbyWnd, NCWnd)

public:
    // The root window's lobby window: registered with this style, sized to the screen above the
    // bottom bar.
    static constexpr DWORD LobbyWindowStyle = 0x3000008;
    static constexpr INT BottomBarHeight = 52;
    static constexpr DWORD DialogBoxStyle = 0x22;
    static constexpr INT DefaultCharacterLimit = 7;
    // What runs after a passed secondary-password check.
    enum ESecondaryAuthAction : INT
    {
        SAA_GameStart = 0,
        SAA_Delete = 1,
    };

    // Makes the lobby window under the root window; null when it refuses it.
    static NCLobbyWnd* Create(NCWindowBase* Root);

    INT OnCreate() override;
    INT OnDestroy() override;
    // Shown: the countdown starts afresh with the tick on, the dialog hides and a game start may
    // be tried again.
    void ShowWindow() override;
    void HideWindow() override;
    void Tick(FLOAT DeltaSeconds) override;
    INT OnPaint(NCGDevice* Device) override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    virtual INT OnControlNotify(WPARAM wParam, LPARAM lParam);
    virtual INT OnGameCancelBtnClick();
    virtual INT OnNewCharacterBtnClick();

    void OnReceiveNewCharacter() { m_bNewCharacterRequested = 0; }
    // Flag 1 sets the default limit; otherwise the count is the limit.
    void CharacterCreateInfo(INT Count, INT Flag);
    INT OnSelect(INT Index);
    // Once until the window is shown again, cancelled, or the server answers.
    void GameStart(INT Index);
    void ReceiveCharacterSelectedPacket();
    // UI event 3023: the scripts drop the character name they show.
    static void ClearCharacterName();
    // The server asks for a new character name (Kind 0: the name is taken).
    void NeedToChangeName(INT Kind, const FString& Name);
    void SecondaryAuthBeginProcess(INT Action, INT Index);
    void SecondaryAuthEndProcess();
    void SecondaryAuthShutDownClient(INT Seconds);
    void ShowDeactivateReason(INT Reason);
    // The lobby's pop-up (its dialog box) steps aside when the selection moves.
    void HidePopup();

    NCModalessDialogBox* GetDialogBox() const { return m_pDialogBox; }
    INT GetCharacterLimit() const { return m_nCharacterLimit; }
    INT GetSecondaryAuthCharacter() const { return m_nSecondaryAuthCharacter; }
    // The lobby character that the secondary-password check and the name change act on, stored as
    // given (the lobby's own lookups find no character for an index that holds none).
    void SetSelectedCharacter(INT Index) { m_nSecondaryAuthCharacter = Index; }
    INT GetSecondaryAuthAction() const { return m_nSecondaryAuthAction; }
    UBOOL IsNewCharacterRequested() const { return m_bNewCharacterRequested; }
    UBOOL IsGameStartRequested() const { return m_bGameStartRequested; }
    // The name question was given up: a game start may be tried again.
    void ClearGameStartRequest() { m_bGameStartRequested = 0; }
    FLOAT GetTickTime() const { return m_fTickTime; }
    // The colour of a character's name by its alignment: green above 0, red for a chaotic
    // character, else white.
    static FColor NameColor(INT Alignment, UBOOL bChaotic);

private:
    void FadeLobbyMusic();
    void PaintCharacterName(NCGDevice* Device, const User& Character);

    NCModalessDialogBox* m_pDialogBox = nullptr;
    INT m_nCharacterLimit = DefaultCharacterLimit;
    INT m_nSecondaryAuthCharacter = 0;
    UBOOL m_bNewCharacterRequested = 0;
    INT m_nSecondaryAuthAction = SAA_GameStart;
    FLOAT m_fTickTime = 0.f;
    BYTE m_bGameStartRequested = 0;
};

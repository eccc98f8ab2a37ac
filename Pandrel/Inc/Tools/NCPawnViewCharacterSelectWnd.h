// The pawn viewer's character selection window (which character the player's pawn becomes, and
// its animations) and its animation mixing page.
#pragma once

#include "Window/NCWnd.h"

class APawn;
class NCButton;
class NCCheckBox;
class NCComboBox;
class NCEditBox;
class NCListBox;
class NCPawnView_CharacterSelect_List;
class UTexture;

class PANDREL_API NCPawnView_CharacterSelectWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_CharacterSelectWnd, NCWnd)

public:
    enum EControlID : INT
    {
        ID_NameCombo = 0x1F04,
        ID_SortCombo = 257,
        ID_PlayButton = 297,
        ID_StopButton = 298,
        ID_SpeedEdit = 299,
        ID_LoopCheck = 300,
        ID_FrameEdit = 302,
        ID_FrameButton = 303,
    };
    // The sort combo box's rows.
    enum ESortType : INT
    {
        SORT_None = 0,
        SORT_ByAction = 1,
        SORT_ByName = 2,
    };
    static constexpr INT RosterSize = 82;

    // A frame without close button, the textures and the controls.
    INT OnCreate() override;
    // Background, title bar, the play caption back to "재생" while the pawn waits, and the frame
    // of the playing animation.
    INT OnPaint(NCGDevice* Device) override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // A row of 0 to 81 that is not the selected character spawns it (0 when that fails); the
    // animation list is filled again when the character changed or the list is empty. 1.
    virtual INT OnNameComboBox(INT Row);
    virtual INT OnSortTypeComboBox();
    // Plays the selected row; on the playing row pauses, and resumes when paused. 1.
    virtual INT OnAnimPlayBtnClick();
    // The pawn's wait animation. 1.
    virtual INT OnAnimStopBtnClick();
    // The selected row at the frame edit box's frame. 1.
    virtual INT OnAnimFrameBtnClick();

    // Spawns the roster's character in place of the player's pawn; 1 when it was spawned.
    INT SpawnPawnviewerCharacter(INT RosterIndex);
    // Fills the animation list from the player pawn's mesh.
    void AddAnimations();

    // -1 until a character has been spawned.
    INT GetSelectedRosterIndex() const { return m_SelectedRosterIndex; }
    // The viewer's change of character: the pawn taken over stands for this roster index.
    void SetSelectedRosterIndex(INT RosterIndex) { m_SelectedRosterIndex = RosterIndex; }
    NCComboBox* GetNameComboBox() const { return m_pNameComboBox; }
    NCComboBox* GetSortComboBox() const { return m_pSortComboBox; }
    NCListBox* GetAnimationList() const;
    NCButton* GetPlayButton() const { return m_pPlayButton; }
    NCCheckBox* GetLoopCheck() const { return m_pLoopCheck; }
    NCEditBox* GetSpeedEdit() const { return m_pSpeedEdit; }
    NCEditBox* GetFrameEdit() const { return m_pFrameEdit; }

    // The sequence names in the list's order for each sort.
    static void InsertAnimSeqs(const TArray<FString>& Names, TArray<FString>& Out);
    static void SortedInsertAnimSeqsByAction(const TArray<FString>& Names, TArray<FString>& Out);
    static void SortedInsertAnimSeqsByName(const TArray<FString>& Names, TArray<FString>& Out);

private:
    NCComboBox* m_pNameComboBox = nullptr;
    NCPawnView_CharacterSelect_List* m_pAnimationList = nullptr;
    NCComboBox* m_pSortComboBox = nullptr;
    NCButton* m_pPlayButton = nullptr;
    NCButton* m_pStopButton = nullptr;
    NCCheckBox* m_pLoopCheck = nullptr;
    NCEditBox* m_pSpeedEdit = nullptr;
    NCEditBox* m_pFrameEdit = nullptr;
    NCButton* m_pFrameButton = nullptr;
    UTexture* m_pTitleTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pExtraTextures[3] = {};
    INT m_SelectedRosterIndex = -1;
};

class PANDREL_API NCPawnViewer_MixAnimWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_MixAnimWnd, NCWnd)

public:
    static constexpr INT SlotCount = 3;
    enum EControlID : INT
    {
        ID_SetSlot0 = 251,
        ID_SetSlot1 = 252,
        ID_SetSlot2 = 253,
        ID_PlayButton = 254,
        ID_NameEdit0 = 255,
        ID_HitTimeEdit = 296,
        ID_ClearSlot0 = 0xFE0104,
        ID_ClearSlot1 = 0xFE0105,
        ID_ClearSlot2 = 0xFE0106,
    };

    INT OnCreate() override;
    // The labels and the three result texts.
    INT OnPaint(NCGDevice* Device) override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // The slot's frame count and rate from the pawn's sequence, and the hit time as 0.2 plus the
    // slots' frames over their rates ("%2.2f").
    virtual void SetSequenceDuration(const FString& SequenceName, INT Slot);
    // The slot takes the NPC viewer's selected name while the pawn is in its NPC state, else the
    // animation list's selected row. 1.
    virtual INT OnSetSlot(INT Slot);
    // Plays slots 0, 1 (and 2 when set) as one skill action; the result texts tell each
    // sequence's frames and times. 1, or 0 for a target that may not be aimed at.
    virtual INT OnPlayBtnClick();
    virtual INT OnClearSlot(INT Slot);

    NCEditBox* GetNameEdit(INT Slot) const { return Slot >= 0 && Slot < SlotCount ? m_pNameEdits[Slot] : nullptr; }
    NCEditBox* GetHitTimeEdit() const { return m_pHitTimeEdit; }
    NCEditBox* GetLoopIndexEdit() const { return m_pLoopIndexEdit; }
    const FString& GetResultText(INT Slot) const { return m_ResultTexts[Slot]; }

private:
    NCButton* m_pSetButtons[SlotCount] = {};
    NCButton* m_pPlayButton = nullptr;
    NCButton* m_pClearButtons[SlotCount] = {};
    NCEditBox* m_pNameEdits[SlotCount] = {};
    NCEditBox* m_pHitTimeEdit = nullptr;
    NCEditBox* m_pLoopIndexEdit = nullptr;
    FLOAT m_SequenceRates[SlotCount] = {};
    INT m_SequenceFrames[SlotCount] = {};
    FLOAT m_Duration = 0.f;
    FString m_ResultTexts[SlotCount];
};

// NCCheckBox and NCRadioButton: a small box texture beside a one-line caption. A left click on
// the enabled check box toggles it, notifies the parents (0x501 with the new state) and raises the
// script event OnClickCheckBox. A radio button belongs to a numbered group: a click checks it and
// unchecks its sibling radio buttons of the same group, without a script event.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCCheckBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCCheckBox, NControl)

public:
    static constexpr INT DefaultBoxExtent = 12;
    // Space between the box and the caption.
    static constexpr INT CaptionGap = 4;
    static constexpr DWORD EnabledCaptionColor = 0xFFDCDCDC;
    static constexpr DWORD DisabledCaptionColor = 0xFF808080;
    // Radio buttons that are disabled draw their normal box at this alpha.
    static constexpr BYTE DisabledRadioAlpha = 100;

    // The caption "default", unchecked, box first, no width limit.
    NCCheckBox();
    // A caption from the system string table (a positive index) or the caption text.
    NCCheckBox(INT CaptionIndex, UBOOL bChecked, UBOOL bLeftAligned, INT MaxWidth);
    // A null or empty text leaves the caption empty; the caption index is -1.
    NCCheckBox(const TCHAR* CaptionText, UBOOL bChecked, UBOOL bLeftAligned, INT MaxWidth);

    // Each named texture replaces its slot (loaded with fallback); a null or empty name leaves
    // the slot as it is.
    void SetTex(const TCHAR* Checked, const TCHAR* Unchecked, const TCHAR* Disabled, const TCHAR* DisabledChecked);
    // The four textures' path names in the same order, empty for an empty slot.
    void GetTex(FString& Checked, FString& Unchecked, FString& Disabled, FString& DisabledChecked) const;

    // The caption text, with caption index 0.
    void SetTitleText(const FString& Text);
    FString GetTitleText() const { return m_strCaption; }
    // The caption from the system string table, with the caption text emptied.
    void SetTitleIndex(INT Index);
    INT GetTitleIndex() const { return m_nCaptionIndex; }
    // The text drawn: the caption text unless the index is positive, then the system string of
    // that index (empty from 10000 on).
    FString GetCaption() const;

    void SetLeftAligned(UBOOL bLeftAligned) { m_bLeftAligned = bLeftAligned; }
    UBOOL GetLeftAligned() const { return m_bLeftAligned; }
    void SetMaxWidth(INT MaxWidth) { m_nMaxWidth = MaxWidth; }
    INT GetMaxWidth() const { return m_nMaxWidth; }
    void SetIsCheckBox(UBOOL bIsCheckBox) { m_bIsCheckBox = bIsCheckBox; }
    UBOOL IsCheckBox() const { return m_bIsCheckBox; }
    // The state as scripts and the UI editor set it: stored, nobody is told.
    void SetChecked(UBOOL bChecked) { m_bChecked = bChecked; }
    UBOOL IsChecked() const { return m_bChecked; }
    UBOOL IsDisabled() const { return m_bDisabled; }
    // The disabled switch as scripts write it; the window's own enabling stays.
    void SetDisabled(UBOOL bDisabled) { m_bDisabled = bDisabled; }

    // Enabling the window also clears the disabled flag; disabling sets it.
    void SetEnable(UBOOL bEnable) override;
    // The window's own creation, then the default textures into the empty slots.
    INT OnCreate() override;
    // Unbinds the script handle before the window goes.
    INT OnDestroy() override;
    // The check box's UCheckBoxHandle, by its full name; none for an unnamed check box.
    void CreateScriptHandle() override;
    // The click: toggles, notifies and raises OnClickCheckBox; nothing while disabled or while
    // the UI editor edits the window.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnPaint(NCGDevice* Device) override;

protected:
    // Whether a click may change the state.
    UBOOL IsClickable() const { return !m_bDisabled && !IsEditable(); }

private:
    void InitMembers(UBOOL bChecked, UBOOL bLeftAligned, INT MaxWidth);
    void LoadDefaultTextures();
    // The box texture, its alpha and the caption colour for the current state.
    UTexture* GetBoxTexture(BYTE& Alpha, DWORD& CaptionColor) const;
    void DrawBox(NCGDevice* Device, INT X, UTexture* Texture, BYTE Alpha);

    UTexture* m_pCheckedTexture = nullptr;
    UTexture* m_pUncheckedTexture = nullptr;
    UTexture* m_pDisabledTexture = nullptr;
    UTexture* m_pDisabledCheckedTexture = nullptr;
    FString m_strCaption;
    INT m_nCaptionIndex = -1;
    UBOOL m_bIsCheckBox = 0;
    UBOOL m_bChecked = 0;
    UBOOL m_bDisabled = 0;
    UBOOL m_bLeftAligned = 0;
    INT m_nBoxWidth = DefaultBoxExtent;
    INT m_nBoxHeight = DefaultBoxExtent;
    INT m_nMaxWidth = 0;
};

class PANDREL_API NCRadioButton : public NCCheckBox
{
    DECLARE_SCRIPT_CLASS(NCRadioButton, NCCheckBox)

public:
    // The caption "default", unchecked, group -1.
    NCRadioButton();
    NCRadioButton(INT CaptionIndex, UBOOL bChecked, INT GroupID);

    // Stores the state; a checking state also notifies the parents with it.
    void SetCheck(UBOOL bChecked);
    void SetRadioGroupID(INT GroupID) { m_nRadioGroupID = GroupID; }
    INT GetRadioGroupID() const { return m_nRadioGroupID; }

    // The check box's creation, then the radio textures.
    INT OnCreate() override;
    // The radio button's URadioButtonHandle, by its full name.
    void CreateScriptHandle() override;
    // Checks this button (notifying again when it was checked) and unchecks the sibling radio
    // buttons of its group; no script event.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;

private:
    void UncheckGroupSiblings();

    INT m_nRadioGroupID = -1;
};

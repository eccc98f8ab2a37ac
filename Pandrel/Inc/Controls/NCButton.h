// NCButton: the clickable control. It is drawn with one of its state textures (normal, pushed,
// highlighted, drop target, or the disabled texture), an optional icon and a one-line caption. A
// left-button release over the enabled button clicks it: the script events OnClickButton and
// OnClickButtonWithHandle, then the notification 0x501 up the parents. With a disable duration
// the button also disables itself for that time after each click, reporting the start and the
// end to its parent with 0x502 (lParam 0, then 1) and to the script with OnButtonTimer.
#pragma once

#include "Window/NCCaptionSize.h"
#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCButton : public NControl
{
    DECLARE_SCRIPT_CLASS(NCButton, NControl)

public:
    // The states, each with its texture.
    enum EButtonState : INT
    {
        BS_Normal = 0,
        BS_Pushed = 1,
        BS_Highlight = 2,
        BS_Drop = 3,
    };
    // Bits of the option word. The word equal to OPTION_KeyActivation (and nothing else) lets
    // Enter and Space activate the button.
    static constexpr DWORD OPTION_KeyActivation = 0x01;
    static constexpr DWORD OPTION_NoHighlight = 0x02;
    static constexpr DWORD OPTION_FloatDraw = 0x04;
    // The UI timer of the disable period.
    static constexpr INT DisableTimerID = static_cast<INT>(0xFF00FF01);
    static constexpr DWORD EnabledTextColor = 0xFFE6DCBE;
    static constexpr DWORD DisabledTextColor = 0xFFA0A0A0;

    NCButton();
    NCButton(const FString& Normal, const FString& Pushed, const FString& Highlight, DWORD Option);
    NCButton(const FString& Normal, const FString& Pushed, DWORD Option);
    NCButton(const FString& Normal, const FString& Pushed, const FString& Highlight, const FString& Drop,
             const FString& Disabled, DWORD Option);
    // The default look: "qvui_ct1.Button.Button_DF" and its "_click" texture, 76 x 23.
    explicit NCButton(DWORD Option);
    // Textures already found, as the names' constructor finds them: with no highlight texture
    // (the normal texture's "_over"), the button shows no highlight.
    NCButton(UTexture* Normal, UTexture* Pushed, UTexture* Highlight);

    // Sets every member to its default, then the textures by name (see the constructors).
    void Initialize(const FString& Normal, const FString& Pushed, const FString& Highlight, const FString& Drop,
                    const FString& Disabled, DWORD Option);

    // Textures. A non-empty name loads with the black fallback texture, an empty one clears the
    // slot; the highlight and icon load without fallback (a missing texture leaves the slot empty).
    INT SetForeground(const FString& Name);
    INT SetBackground(const FString& Name);
    INT SetHighlight(const FString& Name);
    INT SetDrop(const FString& Name);
    void SetDisableTexture(const FString& Name);
    void SetIconTexture(const FString& Name);
    void SetBlinkTexture(const FString& Name);
    void SetEnableBlink(UBOOL bBlink) { m_bBlink = bBlink; }
    // The texture's path name, or empty.
    FString GetForeground() const;
    FString GetBackground() const;
    FString GetHighlight() const;
    FString GetDrop() const;
    FString GetDisableTexture() const;
    // Normal with fallback; pushed and highlight loaded when named, else the normal texture.
    void SetTexture(const FString& Normal, const FString& Pushed, const FString& Highlight);
    void SetTexture(UTexture* Normal, UTexture* Pushed, UTexture* Highlight);
    void SetNoHighlight(UBOOL bNoHighlight);
    DWORD GetNoHighlight() const { return m_dwOption & OPTION_NoHighlight; }

    // Caption: a system string (ids above 9999 or below 0 give an empty caption) or a text.
    void SetButtonName(INT SystemStringID);
    void SetButtonName(const FString& Text);
    void ClearName();
    FString GetButtonName() const { return m_strCaption; }
    INT GetButtonNameIndex() const { return m_nNameIndex; }
    void SetTextColor(DWORD Color) { m_dwTextColor = Color; }
    DWORD GetTextColor() const { return m_dwTextColor; }
    // The caption's offset from its aligned place.
    void SetNameOffset(INT X, INT Y)
    {
        m_nNameOffsetX = X;
        m_nNameOffsetY = Y;
    }
    INT GetNameOffsetX() const { return m_nNameOffsetX; }
    INT GetNameOffsetY() const { return m_nNameOffsetY; }
    // 2 left, 3 right, anything else centred.
    void SetContentAlign(INT Align) { m_nContentAlign = Align; }

    // Tooltip (NCButtonTooltip.cpp): nothing until the window's tooltip record exists; each
    // setter clears the built content.
    void SetToolTip(const FString& Text);
    void SetToolTip(INT SystemStringID);
    const FString& GetToolTip() const { return m_strToolTip; }

    // Enabling also sets the caption colour.
    void SetEnable(UBOOL bEnable) override;
    // A duration of 0 or less turns the disable period off.
    void SetDisableTimer(INT DurationMs);
    INT GetDisableDuration() const { return m_nDisableDuration; }
    UBOOL IsDisableCounting() const { return m_bCounting; }
    INT GetButtonState() const { return m_nButtonState; }
    INT GetButtonValue() const { return m_nButtonValue; }
    void SetButtonValue(INT Value) { m_nButtonValue = Value; }
    // The click sound of PlayClickSound; on unless turned off.
    void SetDefaultSoundOn(UBOOL bOn) { m_bDefaultSound = bOn; }
    UBOOL GetDefaultSoundOn() const { return m_bDefaultSound; }

    // The click; subclasses replace it.
    virtual INT OnClickButton();
    // A release outside the button while a window held the capture; nothing here.
    virtual INT OnDragButton(INT X, INT Y);

    // Handlers.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    INT OnMove(WPARAM wParam, LPARAM PackedDelta) override;
    INT OnDragItem(WPARAM Dragged, LPARAM lParam) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnTimer(INT TimerID) override;
    INT OnPaint(NCGDevice* Device) override;
    // Builds and draws the tooltip over the button: the short form for a plain text tooltip
    // without a tooltip type, else the full one.
    INT OnPostPaint(NCGDevice* Device) override;
    // Stops a running disable timer and unbinds the script handle before the window goes.
    INT OnDestroy() override;
    // The button's UButtonHandle, by its full name; none for an unnamed button.
    void CreateScriptHandle() override;

    // The texture of the current state (drop falls back to normal once no drag runs).
    UTexture* GetButtonTextureForDraw();

protected:
    void DrawButton(NCGDevice* Device);
    // The icon and caption rectangles, relative to the button.
    void CalculateContentSize(NCRect& IconRect, NCRect& NameRect);
    void DrawIcon(NCGDevice* Device, const NCRect& IconRect);
    void DrawName(NCGDevice* Device, const NCRect& NameRect);
    void DrawStateTexture(NCGDevice* Device, UTexture* Texture);
    // The button's rectangle, cut to the drawer clip of the frame window whose decoration holds it.
    NCRect GetPaintClipRect();
    // Sound 0 when enabled, 2 when disabled, unless the default sound is off.
    void PlayClickSound();
    // Highlighted under the pointer, else normal.
    INT StateUnderPointer();
    void StartDisableTimer(UUIScript* Script);

    // What painting reads every frame comes first, in as few cache lines as it fits.
    INT m_nButtonState = BS_Normal;
    DWORD m_dwOption = 0;
    UBOOL m_bBlink = 0;
    DWORD m_dwTextColor = EnabledTextColor;
    INT m_nNameOffsetX = 0;
    INT m_nNameOffsetY = 0;
    INT m_nContentAlign = 0;
    UTexture* m_pNormalTexture = nullptr;
    UTexture* m_pPushedTexture = nullptr;
    UTexture* m_pHighlightTexture = nullptr;
    UTexture* m_pDropTexture = nullptr;
    UTexture* m_pDisabledTexture = nullptr;
    UTexture* m_pBlinkTexture = nullptr;
    UTexture* m_pIconTexture = nullptr;
    FString m_strCaption;
    // Every change of m_strCaption invalidates it.
    NCCaptionSize m_CaptionSize;

    INT m_nNameIndex = -1;
    FString m_strToolTip;
    UBOOL m_bDefaultSound = 1;
    UBOOL m_bDescriptionToolTip = 0;
    INT m_nTimerID = 0;
    UBOOL m_bDisableTimer = 0;
    UBOOL m_bCounting = 0;
    INT m_nDisableDuration = 0;
    INT m_nButtonValue = 0;
};

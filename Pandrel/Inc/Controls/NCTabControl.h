// NCTabControl: a row of tab buttons, each with the window it shows. A click on a tab shows its
// window, hides the windows of the other tabs and raises OnClickButton (OnRClickButton for the
// right button) with the tab's name. When a tab is movable it can be dragged off the row (split):
// its window then stays shown and follows the tab, and dropping the tab back over its home merges
// it again. The tab element hands the control one pending record per tab; the records become tabs
// when the definition has loaded (message 0x510), since the windows they name may come later.
#pragma once

#include "Window/NCWnd.h"

class NCTabButton;

// A pending tab, as the tab element gives it. A caption text of "undefined" stands for the
// caption id; a width or height of 0 is measured from the caption.
struct TabControlInfo
{
    INT CaptionID = 0;
    FString CaptionText;
    FString WindowName;
    INT TextOffsetX = 0;
    INT TextOffsetY = 0;
    FString NormalTexture;
    FString PushedTexture;
    INT Width = 0;
    INT Height = 0;
    INT Gap = 0;
    INT TooltipID = -1;
    UBOOL bMovable = 0;
    // Set: tab buttons of type 3 (no highlight), else type 1.
    UBOOL bButtonType = 0;
    FString BlinkTexture;
};

class PANDREL_API NCTabControl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTabControl, NControl)

public:
    // The first control identity the class gives the tab buttons of a tab control.
    static constexpr INT FirstButtonIdentity = 16384000;
    // The console sound of a click that changes the shown window.
    static constexpr INT TabSound = 5;

    NCTabControl() = default;

    // A tab with a caption text; its index, or -1 for a null caption. The window may be null.
    // Null texture names take "Default.BlackTexture" and "Default.Darkyellow".
    INT AddTabControl(const TCHAR* Caption, NCWnd* Window, INT Width, INT Height, const TCHAR* NormalTexture,
                      const TCHAR* PushedTexture, INT Gap, INT TooltipID, INT TextOffsetX, INT TextOffsetY);
    // A tab with a system-string caption; its index, or -1 for a null window.
    INT AddTabControl(INT CaptionID, NCWnd* Window, const FString& BlinkTexture, INT Width, INT Height,
                      const FString& NormalTexture, const FString& PushedTexture, INT Gap, INT TooltipID,
                      UBOOL bMovable, UBOOL bButtonType, INT TextOffsetX, INT TextOffsetY);
    // Appends a pending tab, made into a tab at load.
    void AddTabControlInfoList(const TabControlInfo& Info);
    const TArray<TabControlInfo>& GetPendingTabs() const { return m_PendingTabs; }

    // Each does nothing for an index outside 0 .. count - 1. RemoveTabControl leaves the tab's
    // window alone and renumbers the tabs after it.
    void RemoveTabControl(INT Index);
    // Shows the tab's window and hides those of the tabs in the row; no sound, no script event,
    // no focus change. With bNotify the parent is told the index.
    void SetTopOrder(INT Index, UBOOL bNotify);
    // The first tab is never disabled.
    void SetDisable(INT Index, UBOOL bDisable);
    // Puts a split tab back in the row and its window back beside it.
    void MergeTab(INT Index);
    void SetButtonName(INT Index, const FString& Text);
    void SetButtonBlink(INT Index, UBOOL bBlink);
    void SetButtonDisableTexture(INT Index, const FString& Texture);
    void SetTabControlTexture(INT Index, const FString& Normal, const FString& Pushed, const FString& Highlight);

    INT GetTabCount() const { return m_TabButtons.Num(); }
    const TArray<NCTabButton*>& GetTabArray() const { return m_TabButtons; }
    TArray<FString>& GetWndNameArray() { return m_WindowNames; }
    NCWnd* GetTabWindow(INT Index) const;
    NCWnd* GetCurrentWindow() const { return m_pCurrentWindow; }
    INT GetTopIndex() const { return m_nTopIndex; }
    UBOOL IsMovableMode() const { return (m_dwTabFlags & TabFlagMovable) != 0; }
    UBOOL IsSplit(INT Index) const;
    UBOOL IsSplit(NCWnd* Window) const;

    // The buttons back in a row from x 0, each after the previous one's width and gap.
    void RearrangeButtonAnchor();
    // Movable mode is on while at least one tab is movable.
    void UpdateMovable();
    // The control's name followed by the index: the name scripts get for a tab.
    FString MakeTabButtonName(INT Index) const;

    // Added operations, called by the tab buttons: a press (bLeft 1 for the left button), a drag
    // by (Dx, Dy) and a release.
    virtual void ViewSetup();
    virtual INT OnTabClick(INT Index, UBOOL bNotify, UBOOL bLeft);
    virtual INT OnTabMove(INT Index, INT Dx, INT Dy);
    virtual INT OnTabRelease(INT Index);

    // Takes its button identity from the class counter.
    INT OnCreate() override;
    // The window's load, then every pending tab whose window is found; then the first tab shows.
    INT OnLoad() override;
    // Forgets the tabs; the buttons go with the window tree.
    INT OnDestroy() override;
    // The control's UTabHandle, by its full name.
    void CreateScriptHandle() override;

private:
    static constexpr DWORD TabFlagMovable = 0x1;

    UBOOL IsValidIndex(INT Index) const { return Index >= 0 && Index < m_TabButtons.Num(); }
    // A valid index whose button is enabled.
    UBOOL IsActiveTab(INT Index) const;
    // The caption size plus the margins, for a width or height of 0.
    static void MeasureCaption(const FString& Caption, INT& Width, INT& Height);
    // Places and registers a new tab button at the end of the row.
    NCTabButton* MakeTabButton(const FString& Normal, const FString& Pushed, DWORD Option, INT Width, INT Height,
                               DWORD Style);
    // The steps every new tab ends with: its number, caption offset, gap, tooltip, look, the row
    // position of the next tab and the three lists. Its index.
    INT FinishTab(NCTabButton* Button, NCWnd* Window, INT Width, INT Gap, INT TooltipID, INT TextOffsetX,
                  INT TextOffsetY);
    INT AddPendingTab(const TabControlInfo& Info, NCWnd* Window);
    // Hides the windows of the tabs in the row and gives their buttons the normal look.
    void HideRowWindows();
    void SetMovableMode(UBOOL bOn);

    INT m_nNextTabX = 0;
    TArray<NCTabButton*> m_TabButtons;
    INT m_nButtonIdentity = 0;
    NCWnd* m_pCurrentWindow = nullptr;
    TArray<NCWnd*> m_TabWindows;
    TArray<FString> m_WindowNames;
    TArray<TabControlInfo> m_PendingTabs;
    INT m_nTopIndex = 0;
    DWORD m_dwTabFlags = 0;

    static INT s_nNextButtonIdentity;
};

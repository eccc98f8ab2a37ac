// NCFrameWnd: the top-level window of the UI. It owns the script object that receives its
// window's script events (and those of every control inside it), loads once on message 0x511
// (OnLoad, then OnShow when shown, then passes 0x511 to its children), shows and hides plainly,
// by fading or by sliding to and from a screen edge (or, as a drawer, from behind its owner),
// ticks its script with OnTick while it belongs to the current UI state, and paints a background
// texture over its paint area.
#pragma once

#include "Window/NCWnd.h"

class FArchive;
class NCDrawerWindowInfo;
class NCRadioButton;
class UTexture;

// The parameters of a show or hide animation: the time in seconds (0: at once) and, for the
// slide, the direction (1 left, 2 right, 3 top, 4 bottom).
struct FrameWndAnimInfo
{
    DECLARE_GMALLOC_NEW

    FLOAT Time = 0.f;
    INT Direction = 0;
};

// The cache form: the direction, then the time.
PANDREL_API FArchive& operator<<(FArchive& Ar, FrameWndAnimInfo& Info);

// The state of a frame window's flip about an axis (a card turn), as of the last tick.
struct FrameWndRotateInfo
{
    UBOOL bActive = 0;
    INT StartAlpha = 255;
    INT EndAlpha = 255;
    INT CurrentAlpha = 255;
    // The window is drawn from its capture.
    UBOOL bCapture = 0;
    // Progress times 45, in degrees.
    FLOAT ProgressAngle = 0.f;
    // Milliseconds.
    FLOAT Elapsed = 0.f;
    FLOAT Duration = 4000.f;
    UBOOL bReverse = 0;
    FLOAT AlphaStep = 0.f;
    // Degrees.
    FLOAT Angle = 0.f;
    // The window shows its front side; every completed turn flips it.
    UBOOL bFront = 1;
    DOUBLE Exponent = 0.0;

    void SetRotateInfo(INT DurationMs, INT InStartAlpha, INT InEndAlpha, UBOOL bInReverse, DOUBLE InExponent);
    // With p the elapsed share of the duration and d = sin(p x 45 degrees) raised to the
    // exponent: the angle is p x 180 x d and the alpha goes from the start alpha towards the end
    // alpha by twice p x d. A curve that is no number ends the turn from an angle of 180 with the
    // end alpha.
    void ProcessTick(FLOAT DeltaSeconds);
};

class PANDREL_API NCFrameWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCFrameWnd, NCWnd)

public:
    // Animation types, shared by show and hide.
    enum EAnimType : INT
    {
        ANIM_None = 0,
        ANIM_Drawer = 1,
        ANIM_DrawerInstant = 2,
        ANIM_Alpha = 3,
        ANIM_Position = 4,
    };
    enum ETransitionState : INT
    {
        TRANSITION_None = 0,
        TRANSITION_Showing = 1,
        TRANSITION_Hiding = 2,
    };
    // Frame-window style bit: the window is a drawer.
    static constexpr DWORD FRAMESTYLE_Drawer = 0x01;

    // An empty texture name, no script, not shown in the arena.
    NCFrameWnd();
    // The form of the UI definition: the script made by the loader (it learns that its window
    // exists) and the background texture's name. The third argument is not read.
    NCFrameWnd(UUIScript* Script, const FString& BackTexture, INT Unused);
    // The form of native frame windows: the script is made from its name by SetScript.
    NCFrameWnd(const FString& BackTexture, const FString& ScriptName, INT bShowInArena);

    // Makes the script object of the class "Interface.<Name>" (its language variant when the
    // package already holds it); none for an empty name or a class that cannot be found.
    void SetScript(const FString& Name);
    UUIScript* GetScript() const { return m_pScript; }
    // Lets go of the script object without destroying it (the window's script no longer knows
    // a window); the window's destruction then leaves the script as it is.
    UUIScript* ReleaseScript();
    // The own script object, else the parent's.
    UUIScript* GetUIScript() override;

    // The first direct child that is a checked radio button of the group; null when none.
    NCRadioButton* GetSelectedRadioButton(INT GroupID);

    // Frame-window style word; the window's drawer mark follows its drawer bit.
    virtual void AddFrameWndStyle(DWORD Bits) { StoreFrameWndStyle(m_dwFrameWndStyle | Bits); }
    virtual void RemoveFrameWndStyle(DWORD Bits) { StoreFrameWndStyle(m_dwFrameWndStyle & ~Bits); }
    virtual void SetFrameWndStyle(DWORD Style) { StoreFrameWndStyle(Style); }
    virtual void ClearFrameWndStyle() { StoreFrameWndStyle(0); }
    virtual DWORD GetFrameWndStyle() { return m_dwFrameWndStyle; }
    UBOOL IsFrameWindowStyle() const { return (m_dwFrameWndStyle & FRAMESTYLE_Drawer) != 0; }

    // Drawers. A drawer slides out from behind one side of its owner frame window when shown and
    // back behind it when hidden, clipped so that it never covers the owner; it opens to the
    // other side when the screen has no room (unless its direction is fixed). By name, the owner
    // is found when the drawer loads; by window, the drawer moves under the owner at once.
    virtual void SetDrawerWnd(const FString& OwnerName, INT Direction, INT OffsetX, INT OffsetY, INT bDirectionFixed);
    virtual void SetDrawerWnd(NCWindowBase* Owner, INT Direction, INT OffsetX, INT OffsetY, INT bDirectionFixed);
    // Ends the drawer role; the animation types and window styles stay.
    virtual void UnsetDrawerWnd();
    // The owner name, the side it opens to now, the offsets and the fixed flag; empty and 0s for
    // a window that is no drawer.
    virtual void GetDrawerWndInfo(FString& OwnerName, INT& Direction, INT& OffsetX, INT& OffsetY,
                                  INT& bDirectionFixed);
    UBOOL IsDrawerWindow() const { return m_pDrawerInfo != nullptr; }
    NCDrawerWindowInfo* GetDrawerInfo() const { return m_pDrawerInfo; }
    // On an owner: lists the drawer once.
    void AddDrawerChildWnd(NCFrameWnd* Drawer);
    const TArray<NCFrameWnd*>& GetDrawerChildren() const { return m_DrawerChildren; }
    // Whether Owner may own this drawer: not null, and not an ancestor above the drawer's parent.
    UBOOL IsValidForParent(NCWindowBase* Owner);
    UBOOL IsDrawerShowing() const { return m_bDrawerShowing; }
    UBOOL IsDrawerHiding() const { return m_bDrawerHiding; }
    // Runs once, on 0x511; 1.
    virtual INT OnXMLLoad();

    // Rotation. Starts a turn about Axis over DurationMs milliseconds, fading from StartAlpha to
    // EndAlpha, drawn from a capture of the window when bUseCapture is set (the capture is made
    // once per turn). When the angle reaches 180 degrees the turn ends: the window shows its other
    // side, takes the end alpha and UI event 3360 names it.
    void Rotate(INT bUseCapture, INT DurationMs, const FVector& Axis, INT StartAlpha, INT EndAlpha, INT bReverse,
                DOUBLE Exponent);
    // Ends any turn and resets the look: front side, opaque, no axis, no angle, no capture.
    void InitRotation();
    UBOOL IsFront() const { return m_RotateInfo.bFront; }
    const FrameWndRotateInfo& GetRotateInfo() const { return m_RotateInfo; }
    UTexture* GetRotationTexture() const { return m_pRotationTexture; }

    UBOOL IsXMLLoaded() const { return m_bLoaded; }

    // Animations. The types read 0 while animation is disabled.
    void SetShowAnimType(INT Type) { m_nShowAnimType = Type; }
    void SetHideAnimType(INT Type) { m_nHideAnimType = Type; }
    void SetShowAnimType(INT Type, const FrameWndAnimInfo& Info);
    void SetHideAnimType(INT Type, const FrameWndAnimInfo& Info);
    void UnSetShowAnimType();
    void UnSetHideAnimType();
    INT GetShowAnimType() const { return m_bAnimEnabled ? m_nShowAnimType : 0; }
    INT GetHideAnimType() const { return m_bAnimEnabled ? m_nHideAnimType : 0; }
    const FrameWndAnimInfo* GetShowAnimInfo() const { return m_pShowAnimInfo; }
    const FrameWndAnimInfo* GetHideAnimInfo() const { return m_pHideAnimInfo; }
    INT GetShowHideTransitionState() const { return m_nTransitionState; }
    void SetShowHideTransitionState(INT State) { m_nTransitionState = State; }

    // Appearance. Textures load when set (null for an empty name); getters give the path name.
    void SetBackTexture(const FString& Name);
    FString GetBackTexture() const;
    void SetDragOverTexture(const FString& Name);
    void SetDragOver(UBOOL bDragOver) { m_bDragOver = bDragOver; }
    void SetUseParentClipRect(UBOOL bUse) { m_bUseParentClipRect = bUse; }
    UBOOL GetUseParentClipRect() const { return m_bUseParentClipRect; }
    void SetShowInArena(UBOOL bShow) { m_bShowInArena = bShow; }
    UBOOL GetShowInArena() const { return m_bShowInArena; }
    UBOOL IsDrawerClipOn() const { return m_bDrawerClipOn; }
    const NCRect& GetDrawerClipRect() const { return m_DrawerClipRect; }
    // The part of the window below or beside its frame decoration, relative to the window.
    NCRect GetPaintArea(const NCRect& Clip);
    // The window rectangle grown by the frame decoration's margins.
    NCRect GetClipRect() override;
    // The UI editor's marks while the virtual window background is shown: blue over a virtual
    // window, red over one defined hidden; the window gets a drag-over texture.
    void DrawVirtualBackTextureForUIEditor(NCGDevice* Device);

    // Overrides of NCWnd.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    // A window whose fade or slide out runs counts as hidden.
    UBOOL IsShowWindow(UBOOL bWithParents) override;
    void HideWindow() override;
    void SendPacketWhenHiding() override;
    // Only a window with a frame decoration or a draggable one keeps its group's place.
    void RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight) override;
    void SetDefaultPosition() override;
    INT OnDestroy() override;
    // Frees what OnDestroy frees, for a window that was never registered.
    void Destroy() override;
    FString GetParentWndName() override;
    void MinimizeWindow() override;
    void Tick(FLOAT DeltaSeconds) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
    void PositionTransitionFinished() override;
    void AlphaTransitionFinished() override;

protected:
    // The steps of ShowWindow and HideWindow by animation type.
    void ShowByAlpha();
    void ShowByPosition();
    // Whether the fade or slide out started; without its record (or parent) it does not.
    UBOOL HideByAlpha();
    UBOOL HideByPosition();
    void HidePlainly();
    // The slide's target and duration for the info's direction; false for another direction, a
    // window without a parent or a window of zero size along the slide.
    UBOOL GetSlide(const FrameWndAnimInfo& Info, UBOOL bHide, FLOAT& X, FLOAT& Y, FLOAT& Duration);
    // Moves to the target over the duration; whether a transition runs (a zero move or time ends at once).
    UBOOL StartSlide(FLOAT X, FLOAT Y, FLOAT Duration);
    void EndTransition(INT AnimType);
    void DestroyScript();
    // The drawer steps of showing, hiding, ticking, loading and destruction.
    void ShowWindow_Drawer();
    void ShowWindow_DrawerInstant();
    void HideWindow_Drawer();
    void TickDrawer();
    void SetDrawerClipRect();
    void DrawerShowTransitionFinished();
    void DrawerHideTransitionFinished();
    // After a plain hide: a drawer gives the focus back to its shown owner.
    void FocusDrawerOwner();
    void InitDrawerOwner();
    void DestroyDrawer();
    // The drawer's owner, when it is a drawer whose owner is known.
    NCWnd* GetDrawerOwner() const;
    // The steps of a turn.
    void ProcessRotate();
    void StopRotating();
    // No capture and no turn running; the side shown and the alpha given.
    void EndRotation(UBOOL bFront, INT Alpha);
    void FreeRotationTexture();
    // Anchors the drawer by the point of its current side to the same point of the owner.
    void AnchorDrawer(FLOAT X, FLOAT Y);
    // The anchor offset of the drawer fully out on its current side.
    NCPoint GetDrawerFinalOffset();
    // Sets the opposite flag when the screen has no room on the stored side.
    void ChooseDrawerSide();
    // One slide step of N pixels out or back; whether the drawer moved.
    UBOOL StepDrawerOut(INT N);
    UBOOL StepDrawerBack(INT N);

    void StoreFrameWndStyle(DWORD Style)
    {
        m_dwFrameWndStyle = Style;
        m_bDrawerFrame = (Style & FRAMESTYLE_Drawer) != 0;
    }

    UBOOL m_bDrawerClipOn = 0;
    NCRect m_DrawerClipRect;
    UTexture* m_pBackTexture = nullptr;
    UUIScript* m_pScript = nullptr;
    DWORD m_dwFrameWndStyle = 0;
    UBOOL m_bAnimEnabled = 1;
    INT m_nShowAnimType = 0;
    INT m_nHideAnimType = 0;
    FrameWndAnimInfo* m_pShowAnimInfo = nullptr;
    FrameWndAnimInfo* m_pHideAnimInfo = nullptr;
    INT m_nTransitionState = TRANSITION_None;
    UBOOL m_bLoaded = 0;
    UBOOL m_bDragOver = 0;
    UTexture* m_pDragOverTexture = nullptr;
    UBOOL m_bUseParentClipRect = 0;
    UBOOL m_bShowInArena = 0;
    NCDrawerWindowInfo* m_pDrawerInfo = nullptr;
    UBOOL m_bDrawerShowing = 0;
    UBOOL m_bDrawerHiding = 0;
    FLOAT m_fDrawerStepRemainder = 0.f;
    TArray<NCFrameWnd*> m_DrawerChildren;
    FrameWndRotateInfo m_RotateInfo;
    UTexture* m_pRotationTexture = nullptr;
};

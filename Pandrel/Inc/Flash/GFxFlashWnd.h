// GFxFlashWnd: a window of the window tree whose content is one Flash movie. It has no child
// controls, tooltips or frame: it turns the window messages routed to it into the movie's input
// events, tells its script object (UGFxUIScript) what happens, and lets the program send UI events
// and function calls into the movie, keeping them while the movie is not loaded yet. The movie is
// the Flash UI manager's; the window keeps its unique id and binds a counted reference lazily.
// A window's movie is loaded by the window itself, or, for a contained window, loaded as a clip
// by its container window's movie on request.
#pragma once

#include "Flash/GFxFlashObj.h"
#include "Flash/GFxParamObject.h"
#include "Window/NCWnd.h"

class FAuxRenderTarget;
class FRenderInterface;
class UGFxUIScript;
class UGFxValue;
class UProxyBitmapMaterial;
class UTexture;

class PANDREL_API GFxFlashWnd : public NCWindowBase
{
    DECLARE_SCRIPT_CLASS(GFxFlashWnd, NCWindowBase)

public:
    // The style bits Flash windows use beyond NCWindowBase's.
    static constexpr DWORD FWS_NoFocusOnShow = 0x00000001;
    static constexpr DWORD FWS_PassLeftClicks = 0x00000008;
    // The object flags of Flash windows: the module's framework objects, kept from collection.
    static constexpr DWORD ObjectFlags = 0x4000004;

    GFxFlashWnd();
    // The window of a script object, named as the object; its movie loads on the first show,
    // event or call.
    explicit GFxFlashWnd(UGFxUIScript* Script);
    // A window for a movie by name, loaded at once (a failure is logged: the window stays empty).
    GFxFlashWnd(const FString& FlashName, UBOOL bDuplicated, const FString& FilePath, const FString& FileExt);

    // Loading. The movie form loads through the manager; the clip form takes a clip its container's
    // movie loaded, shows it when a show was pending and delivers the queued events, then calls.
    UBOOL InitFlash(const FString& FlashName, UBOOL bDuplicated, const FString& FilePath, const FString& FileExt);
    UBOOL InitFlash(const Scaleform::GFx::Value& Clip, const Scaleform::GFx::Value& Frame, FName Name);
    UBOOL HasLoadedFlash() const { return m_Movie != nullptr; }
    TRefPtr<GFxFlashObj> GetFlashObjRef();
    Scaleform::GFx::Movie* GetMovie();
    DWORD GetMovieID() const { return m_MovieID; }
    // The Flash window object of that name; null when none.
    static GFxFlashWnd* FindByName(const TCHAR* Name);
    // The bound movie's callback dispatcher (null without a movie), and replacing it.
    FxDelegate* GetDelegate();
    void SetDelegate(FxDelegate* Delegate);
    // The movie object's Invoke; true with nothing done while no movie is bound.
    UBOOL Invoke(const char* Name, Scaleform::GFx::Value* Result, const Scaleform::GFx::Value* Args, UINT Count);
    // A UI event into the movie ("onEvent"), kept while the movie is not loaded yet.
    void SendGFxEvent(INT EventID, const GFxParamObject& Params);
    // "onCallGFxFunction" with the function name and the argument text, kept likewise.
    void CallGFxFunction(const FString& Name, const FString& Args);
    UBOOL IsNeedToSaveEventBeforeLoad() const;
    INT GetQueuedEventCount() const { return m_QueuedEvents.Num(); }
    INT GetQueuedCallCount() const { return m_QueuedCalls.Num(); }
    // Asks the container's movie to load this window's movie ("loadFlash"), once per UI state.
    void RequestLoadFlashToContainer();
    // The container's answer: a positive result accepts; otherwise, with nothing pending, the
    // queues are dropped.
    void SetRequestLoadResult(INT Result);
    INT GetPendingRequests() const { return m_PendingRequests; }
    // Drops the movie reference (the id stays).
    void UnloadFlashObject();

    // Position.
    void SetWindowPosition(INT X, INT Y);
    UBOOL GetWindowRect(FLOAT* Out);
    // The position that puts the window at an anchor point (1 to 9: the screen's corners, edge
    // middles and centre, in rows from the top left); false for another point.
    UBOOL GetAnchorPoint(INT Point, FLOAT& X, FLOAT& Y);
    void SetFixedPositionRate(FLOAT RateX, FLOAT RateY);
    void ApplyFixedPositionRate();
    void ForceToMoveMousePos(FLOAT X, FLOAT Y);

    // Keys: the movie's key event, unless Ctrl is suppressed for a key down.
    void KeyEvent(INT Code, BYTE Ascii, BYTE Modifiers, UBOOL bDown);
    void OnKey(INT Code, BYTE Ascii, BYTE Modifiers, UBOOL bDown);
    // The kit key code of a virtual key; 0 for keys the movies do not take.
    static INT GetGFxKeyCode(INT VirtualKey);

    // Drag and drop, and drawing into a texture.
    void SetDragDropState(INT State, const Scaleform::GFx::Value* Item, UTexture* Icon);
    void ApplyRenderToTexture(UBOOL bScreenSize);
    UBOOL IsRenderableToTexture() const { return m_bRenderToTexture; }
    void MakeTextureRenderTarget();
    UBOOL RenderToTexutre(FRenderInterface* RenderInterface);
    FAuxRenderTarget* GetRenderTarget() const { return m_pRenderTarget; }
    UProxyBitmapMaterial* GetTextureMaterial() const { return m_pMaterial; }

    // Settings of the script and the container callbacks.
    GFxFlashWnd* GetContainerWnd() const { return m_pContainer; }
    void SetContainer(GFxFlashWnd* Container) { m_pContainer = Container; }
    UGFxUIScript* GetScript() const { return m_pScript; }
    void SetPassThrough(UBOOL bOn) { m_bPassThrough = bOn; }
    UBOOL IsPassThrough() const { return m_bPassThrough; }
    void SetHasTextField(UBOOL bHas) { m_bHasTextField = bHas; }
    UBOOL HasTextField() const { return m_bHasTextField; }
    void SetIMEEnabled(UBOOL bOn) { m_bIMEEnabled = bOn; }
    UBOOL IsIMEEnabled() const { return m_bIMEEnabled; }
    void SetStateChangeNotification(UBOOL bOn) { m_bStateChangeNotification = bOn; }
    void SetRenderOnTop(UBOOL bOn) { m_bRenderOnTop = bOn; }
    void SetRButtonEnable(UBOOL bOn) { m_bRButtonEnabled = bOn; }
    void SetLoadedFromContainer(UBOOL bOn) { m_bLoadedFromContainer = bOn; }
    UBOOL IsLoadedFromContainer() const { return m_bLoadedFromContainer; }
    void SetHUD(UBOOL bOn) { m_bHUD = bOn; }
    void SetClosingOnESC(UBOOL bOn) { m_bClosingOnESC = bOn; }
    UBOOL HasFixedPosition() const { return m_bFixedPosition; }
    FLOAT GetFixedRateX() const { return m_fRateX; }
    FLOAT GetFixedRateY() const { return m_fRateY; }
    UBOOL IsCtrlSuppressed() const { return m_bCtrlSuppression; }

    // Overrides of NCWindowBase.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    UBOOL IsFocus(INT X, INT Y) override;
    UBOOL IsGFxFlashWnd() override { return 1; }
    void ShowWindow() override;
    UBOOL IsShowWindow(UBOOL bWithParents) override;
    UBOOL IsKeyInputWindow() override { return m_bHasTextField; }
    void HideWindow() override;
    UUIScript* GetUIScript() override;
    void SetFocus() override;
    void TransparencyModeChanged(INT Mode) override;
    NCRect GetWindowRect() override;
    void RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight) override;
    void SetDefaultPosition() override;
    void MoveWindowPosition(FLOAT Dx, FLOAT Dy) override;
    INT OnDestroy() override;
    INT OnLoad() override;
    INT OnLostFocus() override;
    INT OnMouseOver(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    INT OnEnterState(WPARAM State) override;
    INT OnLeaveState(WPARAM State) override;

    // Handlers of the routed messages: 1 handled, 0 passed on.
    virtual INT OnLButtonDown(LPARAM Point);
    virtual INT OnLButtonUp(LPARAM Point);
    virtual INT OnLButtonDblClick(LPARAM Point);
    virtual INT OnRButtonDown(LPARAM Point);
    virtual INT OnRButtonUp(LPARAM Point);
    virtual INT OnRButtonDblClick(LPARAM Point);
    virtual INT OnMouseMove(WPARAM Buttons, LPARAM Point);
    virtual INT OnKeyDown(WPARAM VirtualKey, LPARAM lParam);
    virtual INT OnKeyUp(WPARAM VirtualKey, LPARAM lParam);
    virtual INT OnPaint(NCGDevice* Device);
    virtual INT OnPostPaintWrapper(NCGDevice* Device);
    virtual INT OnChar(WPARAM Char);
    virtual INT OnMouseWheel(WPARAM wParam, LPARAM Point);
    virtual INT OnDragItem(WPARAM Dragged);
    virtual INT OnDragItemEnd();
    virtual INT OnDropItem(WPARAM Dragged, LPARAM Point);
    virtual INT OnDropItemSource(WPARAM Dragged, LPARAM Target);

    // The last positions seen while the left and the right button were held; (-1, -1) when none.
    static NCPoint GetLastLButtonPos();
    static NCPoint GetLastRButtonPos();
    // The movie id of the Flash window that last took the focus; 0 before any did.
    static DWORD GetLastFocusedMovieID();

private:
    struct FQueuedEvent
    {
        INT EventID = 0;
        GFxParamObject Params;
    };
    struct FQueuedCall
    {
        FString Name;
        FString Args;
    };

    void Register() override;
    // Binds the movie reference from the movie id when it is empty.
    void Bind();
    // Loads the movie: by request to the container for a contained window, else by name.
    void LoadOwnMovie();
    void ShowContainerWhenHidden();
    void DeliverQueued();
    void DropQueues();
    INT SendMouseButton(INT EventType, INT Button, LPARAM Point);
    // A button's release (0 left, 1 right); 0 without a movie.
    INT ReleaseButton(INT Button, LPARAM Point);
    INT HandleKey(WPARAM VirtualKey, LPARAM lParam, UBOOL bDown);
    // The Tab and modifier rule; whether it took the key.
    UBOOL ApplyTabAndModifierRule(INT Code);
    // The Flash value of a drag payload: an item's copy or a Flash value object's value.
    static UBOOL PayloadValue(WPARAM Dragged, Scaleform::GFx::Value& Out);
    void DestroyOwnedObjects();

    DWORD m_MovieID = 0;
    UBOOL m_bRenderToTexture = 0;
    UBOOL m_bScreenSizeTexture = 0;
    FAuxRenderTarget* m_pRenderTarget = nullptr;
    UProxyBitmapMaterial* m_pMaterial = nullptr;
    UBOOL m_bPassThrough = 0;
    UBOOL m_bHasTextField = 0;
    UBOOL m_bIMEEnabled = 0;
    UBOOL m_bStateChangeNotification = 0;
    UGFxUIScript* m_pScript = nullptr;
    UBOOL m_bLoaded = 0;
    UBOOL m_bRenderOnTop = 0;
    UBOOL m_bCtrlSuppression = 0;
    TRefPtr<GFxFlashObj> m_Movie;
    GFxFlashWnd* m_pContainer = nullptr;
    FString m_RequestedState;
    INT m_LoadResult = 0;
    INT m_PendingRequests = 0;
    UBOOL m_bFixedPosition = 0;
    FLOAT m_fRateX = 0.f;
    FLOAT m_fRateY = 0.f;
    TArray<FQueuedEvent> m_QueuedEvents;
    TArray<FQueuedCall> m_QueuedCalls;
    UBOOL m_bShowPending = 0;
    UBOOL m_bRButtonEnabled = 0;
    UGFxValue* m_pDragValue = nullptr;
    UBOOL m_bLoadedFromContainer = 0;
};

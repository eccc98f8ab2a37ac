// NCConsole: the root window of the user interface, named "Console": the screen-sized first
// top-level window of the root window manager and the parent of every other window.
#pragma once

#include "Window/NCWnd.h"

class NCFrameCtrl;
class NCGFxDebugWnd;
class NCModalessDialogBox;
class NCTextureCtrl;
class QvParamStack;
class NCWarningDialogBox;
class NCWindowDebugInfoManagerWnd;
class NCVirtualWndMain;
class NCXMLDebugWnd;
class UTexture;

// What a page viewer offers to the actions of its links and buttons: its view type (1 and 2 are
// tutorial views) and the value of a form field by name (empty when there is none).
class PANDREL_API FHtmlActionViewer
{
public:
    virtual ~FHtmlActionViewer() = default;
    virtual INT GetViewType() const = 0;
    virtual FString GetFormValue(const FString& Name) const = 0;
};

// The native (code-built) windows of the login, lobby, character and viewer screens that the
// root window keeps and registers with the UI states. A window whose screen is not built is null.
struct FNativeWindows
{
    NCWnd* DebugConsole = nullptr;
    NCTextureCtrl* Logo = nullptr;
    NCTextureCtrl* MiniLogo = nullptr;
    NCWnd* LoginTextWnd = nullptr;
    NCWnd* CardKeyLoginWnd = nullptr;
    NCWnd* WarningWnd = nullptr;
    NCWnd* AnnounceWnd = nullptr;
    NCWnd* CreditSoundMgrWnd = nullptr;
    NCWnd* LobbyWnd = nullptr;
    NCWnd* PawnCreateWnd = nullptr;
    NCWnd* BenchMarkResultWnd = nullptr;
    NCWnd* ServerInfoWnd = nullptr;
    NCWnd* PawnViewerWnd = nullptr;
    NCWnd* NpcViewerWnd = nullptr;
    NCWnd* PawnViewShortCutWnd = nullptr;
    NCWindowDebugInfoManagerWnd* WindowDebugInfoManagerWnd = nullptr;
    // The developers' message windows of the script UI and of the Flash UI; each leaves its slot
    // when it is destroyed.
    NCXMLDebugWnd* XMLDebugWnd = nullptr;
    NCGFxDebugWnd* GFxDebugWnd = nullptr;
};

class PANDREL_API NCConsole : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCConsole, NCWnd)

    // Style of the root window: shown, and virtual so that clicks on it pass through to the game.
    static constexpr DWORD RootWindowStyle = NCWS_Shown | NCWS_Virtual;

    // Builds the root window as the console does at start-up: a host object named "Console" at
    // (0, 0) with the screen size (GSEKScreenX, GSEKScreenY), registered with Main as a
    // top-level window. Null, with nothing left behind, when Main refuses the registration.
    // The console owns the result: it unregisters it from Main (which destroys the whole
    // tree) and then deletes it.
    static NCConsole* CreateRootWindow(NCVirtualWndMain* Main);

    // The joypad radar's place on the screen; zero until set.
    struct FJoypadRadarRect
    {
        INT X = 0;
        INT Y = 0;
        INT Width = 0;
        INT Height = 0;
    };
    void SetJoypadRadar(INT Left, INT Top, INT Right, INT Bottom)
    {
        m_JoypadRadar = FJoypadRadarRect{Left, Top, Right - Left, Bottom - Top};
    }
    const FJoypadRadarRect& GetJoypadRadar() const { return m_JoypadRadar; }

    // The frame decoration last pressed and the press point relative to it; window sticking reads
    // where the pointer holds the window it drags.
    void SetFrameClickPoint(NCFrameCtrl* Frame, FLOAT X, FLOAT Y);
    // The press point relative to Window (the stored point itself when Window is the decoration
    // or none is stored).
    NCPoint GetFrameClickPoint(NCWindowBase* Window) const;
    // A decoration being destroyed is forgotten.
    void ForgetFrameClickPoint(NCFrameCtrl* Frame);

    // The window that shows its tooltip this frame, and the one of the frame before.
    NCWnd* GetToolTipFocusedWnd() const { return m_pToolTipFocusedWnd; }
    void SetToolTipFocusedWnd(NCWnd* Window) { m_pToolTipFocusedWnd = Window; }
    NCWnd* GetSavedToolTipFocusedWnd() const { return m_pSavedToolTipFocusedWnd; }
    void SaveToolTipFocusedWnd()
    {
        m_pSavedToolTipFocusedWnd = m_pToolTipFocusedWnd;
        m_pToolTipFocusedWnd = nullptr;
    }
    // A window being destroyed is forgotten.
    void ForgetToolTipWnd(const NCWindowBase* Window)
    {
        if (m_pToolTipFocusedWnd == Window)
            m_pToolTipFocusedWnd = nullptr;
        if (m_pSavedToolTipFocusedWnd == Window)
            m_pSavedToolTipFocusedWnd = nullptr;
    }

    // While set, the paint pass draws no window: the player hid the whole interface.
    INT IsHideAllWindow() const { return m_bHideAllWindow; }
    void ToggleHideAllWindow() { m_bHideAllWindow = !m_bHideAllWindow; }

    // The dialog boxes the root window keeps for the whole run: the warning box and the two
    // modeless boxes (bFirst: the first, for the module's own questions; else the second, for
    // those of other players and the server).
    NCWarningDialogBox* GetWarningDialogBox() const { return m_pWarningDialogBox; }
    NCModalessDialogBox* GetModalessDialogBox(UBOOL bFirst) const { return m_pDialogBoxes[bFirst ? 0 : 1]; }
    // Hides each modeless box that is shown.
    void CloseAllWindow();

    // Unless only the XML UI runs: the input methods start (disabled) and the native windows are
    // made and registered with their UI states. The console calls it once it has made the root
    // window; the input methods end when the console destroys the window tree.
    void CreateNativeWindows();
    // Itself by its own name, else a child by name (deep), else by class name.
    NCWndHandle* FindChildWnd(const FString& Name, UBOOL bRecursive) override;
    // A drop on the game view: a shortcut dragged out of its shortcut bar slot is deleted (1)
    // unless the bar is locked; anything else is left alone (0).
    INT OnDropItem(WPARAM Dragged, LPARAM Point) override;

    FNativeWindows& GetNativeWindows() { return m_NativeWindows; }
    // The cursor overlay of a drag that moves a whole stack of items.
    UTexture* GetMoveAllItemTexture() const { return m_pMoveAllItemTex; }
    NCWnd* GetPawnViewerWnd() const { return m_NativeWindows.PawnViewerWnd; }
    NCWnd* GetNpcViewerWnd() const { return m_NativeWindows.NpcViewerWnd; }
    // Registers the native windows with the UI states they show in (again after a UI reload).
    void RegisterUIStateNativeWindows();

    // The action of a page's link or button: "InGameWeb" (UI event 10120), "url" (UI event 4960,
    // http and https addresses only), "Link" (the server's linked page) and "Write" (a board post
    // with the viewer's form fields). The two-argument form takes the viewer's own view type and
    // answers 1 without a viewer.
    virtual INT ControllerExecution(const FString& Command, FHtmlActionViewer* Viewer, INT ViewType);
    virtual INT ControllerExecution(const FString& Command, FHtmlActionViewer* Viewer);
    // Asks the server for a linked page: through the tutorial request for view types 1 and 2.
    INT RequestLinkHtml(INT ViewType, const FString& Link);
    static INT MakeLinkHtmlParam(QvParamStack& Stack, const FString& Link);
    static INT MakeTutorialLinkHtmlParam(QvParamStack& Stack, INT ViewType, const FString& Link);

private:
    void CreateDebugConsole();
    void CreateLogos();
    void CreateLoginText();
    // The card key window, the notices with the warning dialog box and the server information
    // window, in this order.
    void CreateLoginScreenWindows();
    // A notice window of the standard size in the middle of the screen, kept as its saved default.
    static void PlaceNotice(NCWnd* Notice, const NCRect& Client);
    void CreateServerInfoWnd();
    void CreateModalessDialogBoxes();
    // Registers a native window as a child; null, and the window deleted, when it cannot be.
    NCWnd* RegisterNativeWindow(NCWnd* Window, DWORD Style);
    void CreateWindowInfoOverlay();
    // The developers' message windows, hidden.
    void CreateDebugMessageWindows();
    // The character creation window, the credit music's window and the benchmark result page.
    void CreateScreenWindows();
    // Registers a window anchored at the root's top-left corner and as large as the root, less
    // HeightOffset pixels; null, and the window deleted, when it cannot be registered.
    NCWnd* RegisterCoveringWindow(NCWnd* Window, DWORD Style, INT HeightOffset);
    // The pawn viewer, the NPC viewer and the shortcut bar, hidden; none in the tool consoles.
    void CreateViewerWindows();
    INT ExecuteUrlAction(const TCHAR* Rest);
    INT ExecuteWriteAction(const TCHAR* Stream, FHtmlActionViewer* Viewer);

    FNativeWindows m_NativeWindows;
    INT m_bHideAllWindow = 0;
    NCWarningDialogBox* m_pWarningDialogBox = nullptr;
    NCModalessDialogBox* m_pDialogBoxes[2] = {};
    FJoypadRadarRect m_JoypadRadar;
    NCPoint m_FrameClickPoint;
    NCFrameCtrl* m_pClickedFrame = nullptr;
    NCWnd* m_pToolTipFocusedWnd = nullptr;
    NCWnd* m_pSavedToolTipFocusedWnd = nullptr;
    UTexture* m_pMoveAllItemTex = nullptr;
};

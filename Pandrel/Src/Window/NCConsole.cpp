#include "Console/NCLobbyWnd.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "Controls/NCDialogBox.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"
#include "Controls/NCTextureCtrl.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "TextControls/NCIME.h"
#include "Tools/NCBenchMarkResultWnd.h"
#include "Tools/NCCreditSoundMgrWnd.h"
#include "Tools/NCDebugConsole.h"
#include "Tools/NCGFxDebugWnd.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Tools/NCPawnViewShortCutWnd.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Tools/NCWindowDebugInfoWnd.h"
#include "Tools/NCXMLDebugWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"

#include <initializer_list>

IMPLEMENT_SCRIPT_CLASS(NCConsole)

namespace
{
// The logos of the login screens: shown by default, always at the back, at full alpha, without
// the exit button, passing clicks through.
constexpr DWORD LogoStyle = NCWS_ShownByDefault | NCWS_AlwaysFullAlpha | NCWS_AlwaysOnBack | NCWS_NoExitButton |
                            NCWS_Virtual;
// The debug console: always on top at full alpha, a full-width line of 17 pixels at the
// bottom-left corner.
constexpr DWORD DebugConsoleStyle = NCWS_AlwaysFullAlpha | NCWS_AlwaysOnTop;
constexpr INT DebugConsoleHeight = 17;
constexpr INT DebugConsoleAnchor = 7;
constexpr INT LogoSize = 300;
constexpr INT MiniLogoWidth = 232;
constexpr INT MiniLogoHeight = 120;
constexpr INT LoginTextWidth = 280;
constexpr INT LoginTextHeight = 110;
// The character creation window: shown by default, passing clicks through to its controls; like
// the lobby, the whole screen but the bottom bar.
constexpr DWORD PawnCreateStyle = NCWS_ShownByDefault | NCWS_AlwaysFullAlpha | NCWS_Virtual;
constexpr INT PawnCreateHeightOffset = -52;
// The credit music's window: invisible, over the whole screen.
constexpr DWORD CreditSoundStyle = NCWS_ShownByDefault;
// The benchmark result page: over the whole screen, without the exit button.
constexpr DWORD BenchMarkResultStyle = NCWS_ShownByDefault | NCWS_AlwaysFullAlpha | NCWS_NoExitButton;
// The developers' message windows: hidden until asked for, draggable, each in its own place.
constexpr DWORD DebugMessageWindowStyle = NCWS_Draggable;
constexpr FLOAT XMLDebugWindowWidth = 640.f;
constexpr FLOAT GFxDebugWindowWidth = 1000.f;
constexpr FLOAT DebugMessageWindowHeight = 400.f;
// The window information overlay: shown, passing clicks through, over the whole screen.
constexpr DWORD WindowInfoOverlayStyle = NCWS_Shown | NCWS_Virtual;
const TCHAR* const DefaultLogoTexture = TEXT("QvFont.start_logo-k");
const TCHAR* const MoveAllItemTexture = TEXT("QvUI_CH3.InventoryWnd.totalamount_ondragicon");
// The viewers are made at the sizes their own layouts fill and that their reloads use.
constexpr INT PawnViewerWidth = 290;
constexpr INT PawnViewerHeight = 630;
constexpr INT NpcViewerWidth = 240;
constexpr INT NpcViewerHeight = 275;
// The login screens' windows: shown by default, at full alpha, without the exit button.
constexpr DWORD LoginScreenStyle = NCWS_ShownByDefault | NCWS_AlwaysFullAlpha | NCWS_NoExitButton;
constexpr FLOAT CardKeyWidth = 262.f;
constexpr FLOAT CardKeyHeight = 111.f;
constexpr FLOAT CardKeyOffsetY = 34.f;
constexpr FLOAT NoticeWidth = 546.f;
constexpr FLOAT NoticeHeight = 425.f;
// The notices are placed from whole half sizes; the centre anchor then centres them.
constexpr FLOAT NoticeHalfWidth = 273.f;
constexpr FLOAT NoticeHalfHeight = 212.f;
constexpr INT WarningTitleStringID = 538;
constexpr FLOAT ServerInfoWidth = 322.f;
constexpr FLOAT ServerInfoHeight = 181.f;
constexpr INT ServerInfoTitleStringID = 857;
constexpr FLOAT SecondDialogBoxOffsetX = 347.f;
constexpr FLOAT FirstDialogBoxWidth = 256.f;
constexpr FLOAT FirstDialogBoxHeight = 108.f;
constexpr INT PawnViewShortCutWidth = 437;
constexpr INT PawnViewShortCutHeight = 44;
constexpr DWORD PawnViewShortCutStyle = NCWS_ShownByDefault | NCWS_NoExitButton;

// The screens before the game where the logos show.
const TCHAR* const LogoStates[] = {
    TEXT("LoginState"),      TEXT("LoginWaitState"),    TEXT("EulaMsgState"),      TEXT("ChinaWarnMsgState"),
    TEXT("ServerListState"), TEXT("ReplaySelectState"), TEXT("CardKeyLoginState"),
};
const TCHAR* const DialogBoxStates[] = {
    TEXT("ArenaGamingState"), TEXT("GamingState"), TEXT("LoginState"), TEXT("LoadingState"),
    TEXT("CharacterSelectState"),
};
const TCHAR* const SecondDialogBoxStates[] = {TEXT("ArenaGamingState"), TEXT("GamingState")};

// The country's texture of "localization.ini" (section named after the country, key the
// country's name followed by KeySuffix): whether the key is there; Texture keeps what it held
// when it is not.
UBOOL ReadCountryTexture(const TCHAR* KeySuffix, FString& Texture)
{
    return GConfig->GetString(GCountryName, *NWndUtil::JoinTexts(GCountryName, KeySuffix), Texture,
                              TEXT("localization.ini"));
}

// The country's texture, else Default.
FString CountryTexture(const TCHAR* KeySuffix, const TCHAR* Default)
{
    FString Texture = Default;
    ReadCountryTexture(KeySuffix, Texture);
    return Texture;
}

// Each window of Windows, in order, in the state State (made when unknown).
void RegisterInState(std::initializer_list<NCWindowBase*> Windows, const TCHAR* State)
{
    if (GConsoleWnd)
        GConsoleWnd->GetStateManager().RegisterUIState(Windows, State);
}

// A native window or texture the console cannot do without could not be made: an internal error,
// reported under the name the console keeps it by and the console's own source name.
void FailConsoleCheck(const ANSICHAR* Member, INT Line)
{
    appFailAssert(Member, "Src\\NConsole", Line);
}

// The same in every state of States.
template <size_t Count>
void RegisterInStates(std::initializer_list<NCWindowBase*> Windows, const TCHAR* const (&States)[Count])
{
    for (const TCHAR* State : States)
        RegisterInState(Windows, State);
}
}

void NCConsole::CreateNativeWindows()
{
    guard(NCConsole::CreateNativeWindows);
    if (GIsOnlyXMLUI)
        return;
    NCIME::Initialize();
    NCIME::DisableIME(0);
    m_pToolTipFocusedWnd = nullptr;
    CreateDebugConsole();
    CreateLogos();
    CreateLoginScreenWindows();
    m_NativeWindows.LobbyWnd = NCLobbyWnd::Create(this);
    CreateScreenWindows();
    CreateModalessDialogBoxes();
    CreateWindowInfoOverlay();
    CreateDebugMessageWindows();
    CreateViewerWindows();
    RegisterUIStateNativeWindows();
    m_pMoveAllItemTex = LoadTexture(MoveAllItemTexture, 1);
    if (!m_pMoveAllItemTex)
        FailConsoleCheck("m_pMoveAllItemTex", __LINE__);
    m_pClickedFrame = nullptr;
    unguard;
}

void NCConsole::CreateDebugConsole()
{
    auto* DebugConsole = new NCDebugConsole;
    if (!RegisterChildWindow(DebugConsole, DebugConsoleStyle))
    {
        delete DebugConsole;
        FailConsoleCheck("m_pDebugConsole", __LINE__);
        return;
    }
    DebugConsole->SetWindowSizeRel(1.f, 0.f, 0, DebugConsoleHeight, nullptr);
    DebugConsole->SetAnchor(DebugConsoleAnchor, NCPoint{0.f, 0.f});
    m_NativeWindows.DebugConsole = DebugConsole;
}

void NCConsole::CreateLogos()
{
    auto* Logo = new NCTextureCtrl;
    Logo->SetPosition(0.f, 0.f, static_cast<FLOAT>(LogoSize), static_cast<FLOAT>(LogoSize));
    if (RegisterChildWindow(Logo, LogoStyle))
    {
        Logo->SetTexture(CountryTexture(TEXT("_LogoTexture"), DefaultLogoTexture));
        Logo->SetScreenCentered(1);
        m_NativeWindows.Logo = Logo;
    }
    else
    {
        delete Logo;
    }
    auto* MiniLogo = new NCTextureCtrl;
    MiniLogo->SetPosition(0.f, 0.f, static_cast<FLOAT>(MiniLogoWidth), static_cast<FLOAT>(MiniLogoHeight));
    if (RegisterChildWindow(MiniLogo, LogoStyle))
    {
        MiniLogo->SetAnchor(1, NCPoint{0.f, 0.f});
        m_NativeWindows.MiniLogo = MiniLogo;
    }
    else
    {
        delete MiniLogo;
    }
    CreateLoginText();
}

// The login screen's text picture, only for countries that name one.
void NCConsole::CreateLoginText()
{
    FString Texture;
    if (!ReadCountryTexture(TEXT("_LoginTextTexture"), Texture))
        return;
    auto* LoginText = new NCLoginTextWnd;
    LoginText->SetBackTexture(Texture);
    LoginText->SetPosition(0.f, 0.f, static_cast<FLOAT>(LoginTextWidth), static_cast<FLOAT>(LoginTextHeight));
    if (RegisterChildWindow(LoginText, LogoStyle))
        m_NativeWindows.LoginTextWnd = LoginText;
    else
        delete LoginText;
}

// The card key window, the warning notice with the warning dialog box, the announcement and the
// server information window, each in the middle of the screen (the information window below the
// server list of the login screen). The notices keep to the middle when the screen grows.
void NCConsole::CreateLoginScreenWindows()
{
    const NCRect Client = GetClientRect();
    auto* CardKey = new NCCardKeyLoginWnd;
    CardKey->SetWindowName(TEXT("CardKeyLoginWnd"), 0);
    CardKey->SetPosition(0.f, 0.f, CardKeyWidth, CardKeyHeight);
    if ((m_NativeWindows.CardKeyLoginWnd = RegisterNativeWindow(CardKey, LoginScreenStyle)))
        CardKey->SetAnchor(ANCHOR_CenterCenter, NCPoint{0.f, CardKeyOffsetY});
    else
        FailConsoleCheck("m_pCardKeyLoginWnd", __LINE__);
    auto* Warning = new NCWarningWnd;
    Warning->SetWindowName(TEXT("WarningWnd"), 0);
    PlaceNotice(Warning, Client);
    if ((m_NativeWindows.WarningWnd = RegisterNativeWindow(Warning, LoginScreenStyle | NCWS_AlwaysOnTop)))
    {
        Warning->SetWindowTitle(WarningTitleStringID);
        Warning->SetAnchor(ANCHOR_CenterCenter, NCPoint{0.f, 0.f});
    }
    m_pWarningDialogBox = NCWarningDialogBox::Create(this);
    auto* Announce = new NCAnnounceWnd;
    Announce->SetWindowName(TEXT("AnnounceWnd"), 0);
    PlaceNotice(Announce, Client);
    if ((m_NativeWindows.AnnounceWnd = RegisterNativeWindow(Announce, LoginScreenStyle)))
        Announce->SetAnchor(ANCHOR_CenterCenter, NCPoint{0.f, 0.f});
    CreateServerInfoWnd();
}

void NCConsole::PlaceNotice(NCWnd* Notice, const NCRect& Client)
{
    Notice->SetPosition(Client.Width * 0.5f - NoticeHalfWidth, Client.Height * 0.5f - NoticeHalfHeight, NoticeWidth,
                        NoticeHeight, 1, 2, 2);
}

void NCConsole::CreateServerInfoWnd()
{
    auto* Info = new NCServerInfoWnd;
    Info->SetPosition(0.f, 0.f, ServerInfoWidth, ServerInfoHeight);
    if (!(m_NativeWindows.ServerInfoWnd = RegisterNativeWindow(Info, 0)))
        return;
    Info->SetWindowTitle(ServerInfoTitleStringID);
    Info->LoadServerHelp();
    Info->SetAnchor(ANCHOR_TopLeft, ANCHOR_BottomLeft, FString(TEXT("logInServerSelect")), NCPoint{0.f, 2.f});
}

NCWnd* NCConsole::RegisterNativeWindow(NCWnd* Window, DWORD Style)
{
    if (RegisterChildWindow(Window, Style))
        return Window;
    delete Window;
    return nullptr;
}

// The two modeless dialog boxes remember where the player left them: the first in the middle of
// the screen above every window that is not always on top itself, the second at the bottom left.
void NCConsole::CreateModalessDialogBoxes()
{
    m_pDialogBoxes[0] = NCModalessDialogBox::Create(this, TEXT("DialogBox"), 140, 141,
                                                    NCWS_AlwaysOnTop | NCWS_CustomTooltip);
    if (m_pDialogBoxes[0])
    {
        m_pDialogBoxes[0]->SetSaveWnd(1, 0);
        m_pDialogBoxes[0]->SetWindowSize(FirstDialogBoxWidth, FirstDialogBoxHeight);
        m_pDialogBoxes[0]->SetAnchor(ANCHOR_CenterCenter, NCPoint{0.f, 0.f});
    }
    m_pDialogBoxes[1] = NCModalessDialogBox::Create(this, TEXT("DialogBox2"), 184, 185, NCWS_CustomTooltip);
    if (m_pDialogBoxes[1])
    {
        m_pDialogBoxes[1]->SetSaveWnd(1, 0);
        m_pDialogBoxes[1]->SetAnchor(ANCHOR_BottomLeft, NCPoint{SecondDialogBoxOffsetX, 0.f});
    }
}

NCWnd* NCConsole::RegisterCoveringWindow(NCWnd* Window, DWORD Style, INT HeightOffset)
{
    if (!RegisterChildWindow(Window, Style))
    {
        delete Window;
        return nullptr;
    }
    Window->SetAnchor(1, NCPoint{0.f, 0.f});
    Window->SetWindowSizeRel(1.f, 1.f, 0, HeightOffset, nullptr);
    return Window;
}

void NCConsole::CreateScreenWindows()
{
    m_NativeWindows.PawnCreateWnd = RegisterCoveringWindow(new NCPawnCreateWnd, PawnCreateStyle, PawnCreateHeightOffset);
    m_NativeWindows.CreditSoundMgrWnd = RegisterCoveringWindow(new NCCreditSoundMgrWnd, CreditSoundStyle, 0);
    const NCRect Client = GetClientRect();
    auto* BenchMark = new NCBenchMarkResultWnd;
    BenchMark->SetPosition(0.f, 0.f, Client.Width, Client.Height, 1, 0, 3);
    if (RegisterChildWindow(BenchMark, BenchMarkResultStyle))
        m_NativeWindows.BenchMarkResultWnd = BenchMark;
    else
        delete BenchMark;
}

void NCConsole::CreateWindowInfoOverlay()
{
    auto* Overlay = new NCWindowDebugInfoManagerWnd;
    Overlay->SetWindowName(TEXT("WindowDebugInfoManagerWnd"), 0);
    if (!RegisterChildWindow(Overlay, WindowInfoOverlayStyle))
    {
        delete Overlay;
        FailConsoleCheck("m_pWindowDebugInfoManagerWnd", __LINE__);
        return;
    }
    Overlay->SetWindowSizeRel(1.f, 1.f, 0, 0, nullptr);
    m_NativeWindows.WindowDebugInfoManagerWnd = Overlay;
}

void NCConsole::CreateDebugMessageWindows()
{
    auto* XMLDebug = new NCXMLDebugWnd;
    XMLDebug->SetPosition(0.f, 0.f, XMLDebugWindowWidth, DebugMessageWindowHeight);
    if (RegisterChildWindow(XMLDebug, DebugMessageWindowStyle))
        m_NativeWindows.XMLDebugWnd = XMLDebug;
    else
        delete XMLDebug;
    auto* GFxDebug = new NCGFxDebugWnd;
    GFxDebug->SetPosition(0.f, DebugMessageWindowHeight, GFxDebugWindowWidth, DebugMessageWindowHeight);
    if (RegisterChildWindow(GFxDebug, DebugMessageWindowStyle))
        m_NativeWindows.GFxDebugWnd = GFxDebug;
    else
        delete GFxDebug;
}

void NCConsole::CreateViewerWindows()
{
    if (GIsQvConsole || GIsDaDerIzive)
        return;
    auto* Viewer = new NCPawnViewerWnd;
    Viewer->SetPosition(0.f, 0.f, static_cast<FLOAT>(PawnViewerWidth), static_cast<FLOAT>(PawnViewerHeight));
    if (RegisterChildWindow(Viewer, 0))
    {
        Viewer->SetWindowTitle(FString(TEXT("PAWNVIEWER")));
        Viewer->HideWindow();
        m_NativeWindows.PawnViewerWnd = Viewer;
    }
    else
    {
        delete Viewer;
    }
    auto* NpcViewer = new NCNpcViewerWnd;
    NpcViewer->SetPosition(0.f, 0.f, static_cast<FLOAT>(NpcViewerWidth), static_cast<FLOAT>(NpcViewerHeight));
    if (RegisterChildWindow(NpcViewer, 0))
    {
        NpcViewer->SetWindowTitle(FString(TEXT("NpcViewerState")));
        NpcViewer->HideWindow();
        m_NativeWindows.NpcViewerWnd = NpcViewer;
    }
    else
    {
        delete NpcViewer;
    }
    const NCRect Client = GetClientRect();
    auto* ShortCut = new NCPawnView_ShortCutWnd;
    ShortCut->SetPosition(Client.Width / 2.f - 218.f, Client.Height - static_cast<FLOAT>(PawnViewShortCutHeight),
                          static_cast<FLOAT>(PawnViewShortCutWidth), static_cast<FLOAT>(PawnViewShortCutHeight), 0,
                          0, 3);
    if (RegisterChildWindow(ShortCut, PawnViewShortCutStyle))
        m_NativeWindows.PawnViewShortCutWnd = ShortCut;
    else
        delete ShortCut;
}

void NCConsole::RegisterUIStateNativeWindows()
{
    guard(NCConsole::RegisterUIStateNativeWindows);
    const FNativeWindows& Native = m_NativeWindows;
    if (!GIsQvConsole && !GIsDaDerIzive)
    {
        RegisterInState({Native.PawnViewerWnd, Native.NpcViewerWnd, Native.PawnViewShortCutWnd},
                        TEXT("PawnViewerState"));
    }
    RegisterInStates({Native.Logo, Native.MiniLogo, Native.LoginTextWnd}, LogoStates);
    RegisterInState({Native.CardKeyLoginWnd}, TEXT("CardKeyLoginState"));
    RegisterInState({Native.WarningWnd}, TEXT("WarnMsgState"));
    RegisterInState({Native.AnnounceWnd}, TEXT("ChinaWarnMsgState"));
    RegisterInState({Native.CreditSoundMgrWnd}, TEXT("CreditState"));
    RegisterInState({Native.LobbyWnd}, TEXT("CharacterSelectState"));
    RegisterInState({Native.PawnCreateWnd}, TEXT("CharacterCreateState"));
    RegisterInState({Native.BenchMarkResultWnd}, TEXT("BenchMarkResultState"));
    RegisterInStates({m_pDialogBoxes[0], m_pWarningDialogBox}, DialogBoxStates);
    RegisterInStates({m_pDialogBoxes[1]}, SecondDialogBoxStates);
    unguard;
}

NCWndHandle* NCConsole::FindChildWnd(const FString& Name, UBOOL bRecursive)
{
    guard(NCConsole::FindChildWnd);
    if (Name == GetWindowName())
        return GetHandle();
    if (NCWndHandle* Found = Super::FindChildWnd(Name, bRecursive))
        return Found;
    NCWindowBase* ByClass = GetChildWindowWithClassName(Name, bRecursive);
    return ByClass ? ByClass->GetHandle() : nullptr;
    unguard;
}

// Dropping a shortcut on the game view deletes it from its bar, unless the bars are locked; a
// drop it does not take is not accepted.
INT NCConsole::OnDropItem(WPARAM Dragged, LPARAM Point)
{
    guard(NCConsole::OnDropItem);
    Super::OnDropItem(Dragged, Point);
    UObject* Item = nullptr;
    NCWindowBase* Source = nullptr;
    if (!GConsoleWnd)
        return 0;
    GConsoleWnd->GetDragDropState(&Item, &Source);
    auto* Slot = Cast<NCShortcutItemWnd>(Source);
    if (!Cast<NCShortCutItem>(Item) || NCShortcutItemManager::IsShortcutWndLocked() || !Slot)
        return 0;
    Slot->DeleteItem();
    return 1;
    unguard;
}

void NCConsole::CloseAllWindow()
{
    for (NCModalessDialogBox* Box : m_pDialogBoxes)
    {
        if (Box && Box->IsShowWindow(0))
            Box->HideWindow();
    }
}

NCConsole* NCConsole::CreateRootWindow(NCVirtualWndMain* Main)
{
    guard(NCConsole::CreateRootWindow);
    NCConsole* Root = new NCConsole;
    Root->SetWindowName(TEXT("Console"), 0);
    Root->SetPosition(0.f, 0.f, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    NCWndHandle* Handle = Main ? Main->RegisterPandrel(Root, RootWindowStyle, nullptr) : nullptr;
    if (!Handle)
    {
        delete Root;
        return nullptr;
    }
    Root->SetHandle(Handle);
    return Root;
    unguard;
}

void NCConsole::SetFrameClickPoint(NCFrameCtrl* Frame, FLOAT X, FLOAT Y)
{
    m_pClickedFrame = Frame;
    m_FrameClickPoint = NCPoint{X, Y};
}

NCPoint NCConsole::GetFrameClickPoint(NCWindowBase* Window) const
{
    if (!m_pClickedFrame || m_pClickedFrame == Window || !Window)
        return m_FrameClickPoint;
    const NCRect Frame = m_pClickedFrame->GetWindowRect();
    const NCRect Target = Window->GetWindowRect();
    return NCPoint{Frame.X - Target.X + m_FrameClickPoint.X, Frame.Y - Target.Y + m_FrameClickPoint.Y};
}

void NCConsole::ForgetFrameClickPoint(NCFrameCtrl* Frame)
{
    if (m_pClickedFrame == Frame)
        m_pClickedFrame = nullptr;
}

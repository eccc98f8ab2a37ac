// How the scripted game's windows share a screen smaller than the 1280 x 960 layout: the HUD (buff
// bar, target, minimap, status, party, chat, shortcut bar) stays whole and apart, the status, party
// and shortcut windows taking places of their own, and every other window the game opens starts
// as its icon in a row under the buff bar, so that a player opens them one at a time. A click on
// an icon brings its window back to the place it was laid out at. A place the player saved on a
// screen of another size buries no window: where it falls under the windows laid out around it,
// the window takes its place of this screen's layout. The scripted game server keeps the layout
// the client sends at logout and returns it when asked, as a game server keeps it per account.
#include "Binding/UIScript.h"
#include "Console/ClientPackets.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "Handlers/QvTaskWnd.h"
#include "Loader/XMLUIManager.h"
#include "NetworkHandler.h"
#include "Tools/NCWindowDebugInfoWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCIcon.h"
#include "Window/NWndUtil.h"
#include "SampleScripts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The key of the messenger's task bar, a window without a name, among the small-screen places.
constexpr const TCHAR* SampleTaskBarPlace = TEXT("MessengerTaskBar");
// The screen the sample's layout is made for.
constexpr INT LayoutWidth = 1280;
constexpr INT LayoutHeight = 960;
// The row of icons: under the buff bar and the target window, left of the minimap.
constexpr FLOAT IconRowX = 18.f;
constexpr FLOAT IconRowY = 76.f;
constexpr FLOAT IconGap = 10.f;
constexpr FLOAT IconSize = 32.f;
// Where the scripted game server keeps the window layout of the account, beside the client's
// system folder (the current folder) in the work folder.
constexpr const char* KeptLayoutFolder = "../GameServer";
constexpr const char* KeptLayoutFile = "../GameServer/WindowsInfo.ini";
// The kind of the client settings file that holds the window layout.
constexpr INT WindowLayoutKind = 0;

// A HUD window's place on a small screen: its distance from the screen's left or right edge and
// from its top or bottom edge.
struct FSmallScreenPlace
{
    const TCHAR* Window;
    bool bFromRight;
    bool bFromBottom;
    FLOAT X;
    FLOAT Y;
};
// The status window under the icon row at the left, the party panel under the minimap at the
// right with the messenger's task bar left of it, the shortcut bar at the bottom right beside the
// chat.
constexpr FSmallScreenPlace SmallScreenPlaces[] = {
    {TEXT("SampleWnd"), false, false, 18.f, 146.f},
    {TEXT("SamplePartyWnd"), true, false, 10.f, 236.f},
    {SampleTaskBarPlace, true, false, 210.f, 236.f},
    {TEXT("ShortcutWndHorizontal"), true, true, 10.f, 10.f},
};

// The windows of the game whose places the layout gives (the messenger's task bar aside).
constexpr const TCHAR* LaidOutWindows[] = {
    TEXT("SampleBuffWnd"),      TEXT("SampleTargetWnd"),    TEXT("SampleMinimapWnd"),       TEXT("ChatWnd"),
    TEXT("SampleWnd"),          TEXT("SamplePartyWnd"),     TEXT("ShortcutWndHorizontal"),  TEXT("SampleNpcWnd"),
    TEXT("SampleShopWnd"),      TEXT("SampleTradeWnd"),     TEXT("SampleInventoryWnd"),     TEXT("SampleMultiSellWnd"),
    TEXT("SamplePrivateStoreWnd")};

// The HUD windows placed in this session; each is placed once, so that a window the player moves
// stays where it was moved.
std::vector<FString> GPlacedWindows;

// The windows standing where the player's saved layout put them: the player left them in front of
// the windows around them, so the game's windows that open later do not bury them.
std::vector<FString> GPlayerPlacedWindows;

// Where each window the game opened as an icon was laid out, to go back to when it is restored.
struct FOpenedPlace
{
    FString Window;
    NCRect Place;
};
std::vector<FOpenedPlace> GOpenedPlaces;

NCConsole* RootWindow()
{
    return GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
}

// Right of the last icon shown in the row.
FLOAT NextIconX()
{
    FLOAT X = IconRowX;
    NCConsole* Root = RootWindow();
    for (NCChildNode* Node = Root ? Root->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        NCWnd* Window = Cast<NCWnd>(Node->Handle->Window);
        NCIcon* Icon = Window && Window->IsMinimizedWindow() ? Window->GetIcon() : nullptr;
        if (!Icon || Icon->GetWindowRect().Y != IconRowY)
            continue;
        const NCRect Picture = Icon->GetWindowRect();
        const FLOAT Right = Picture.X + Picture.Width + IconGap;
        if (Right > X)
            X = Right;
    }
    return X;
}

void MinimizeIntoRow(NCWnd& Window)
{
    NCIcon* Icon = Window.GetIcon();
    const NCRect Place = Window.GetWindowRect();
    const FLOAT X = NextIconX();
    Icon->SetPosition(X - Place.X, IconRowY - Place.Y, 0.f, 0.f, 0, 0, 3);
    std::erase_if(GOpenedPlaces, [&](const FOpenedPlace& Opened) { return Opened.Window == Window.GetWindowName(); });
    GOpenedPlaces.push_back({Window.GetWindowName(), Place});
    Window.MinimizeWindow();
}

// A window restored from its icon (which puts it where the icon was) goes back to its place.
void ReturnToOpenedPlace(const FString& Name)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(Name);
    for (auto Opened = GOpenedPlaces.begin(); Window && Opened != GOpenedPlaces.end(); ++Opened)
    {
        if (Opened->Window != Name)
            continue;
        Window->SetPosition(Opened->Place.X, Opened->Place.Y, 0.f, 0.f, 0, 0, 3);
        GOpenedPlaces.erase(Opened);
        return;
    }
}

const FSmallScreenPlace* FindSmallScreenPlace(const FString& Name)
{
    for (const FSmallScreenPlace& Place : SmallScreenPlaces)
    {
        if (Name == Place.Window)
            return &Place;
    }
    return nullptr;
}

NCRect SmallScreenRect(const FSmallScreenPlace& Place, const NCRect& Own)
{
    const FLOAT X = Place.bFromRight ? static_cast<FLOAT>(GSEKScreenX) - Place.X - Own.Width : Place.X;
    const FLOAT Y = Place.bFromBottom ? static_cast<FLOAT>(GSEKScreenY) - Place.Y - Own.Height : Place.Y;
    return NCRect{X, Y, Own.Width, Own.Height};
}

// The screen the player's saved layout ("WindowsInfo.ini") was saved on; false when the layout
// does not say.
bool ReadSavedScreen(INT& Width, INT& Height)
{
    return NWndUtil::GetWindowsInfoInt(TEXT("ScreenSize"), TEXT("w"), Width) &&
           NWndUtil::GetWindowsInfoInt(TEXT("ScreenSize"), TEXT("h"), Height);
}

bool HasSavedPlace(const FString& Name)
{
    INT SavedX = 0;
    return NWndUtil::GetWindowsInfoInt(Name, TEXT("x"), SavedX) != 0;
}

// A place saved on the screen of the big layout belongs to that layout; one saved without the
// screen's size counts as made for this screen.
bool IsSavedForSmallScreen()
{
    INT SavedWidth = 0;
    INT SavedHeight = 0;
    return !ReadSavedScreen(SavedWidth, SavedHeight) || SavedWidth < LayoutWidth || SavedHeight < LayoutHeight;
}

bool IsSavedOnAnotherScreen()
{
    INT SavedWidth = 0;
    INT SavedHeight = 0;
    return ReadSavedScreen(SavedWidth, SavedHeight) && (SavedWidth != GSEKScreenX || SavedHeight != GSEKScreenY);
}

bool Overlaps(const NCRect& A, const NCRect& B)
{
    return A.X < B.X + B.Width && B.X < A.X + A.Width && A.Y < B.Y + B.Height && B.Y < A.Y + A.Height;
}

bool IsOnScreen(const NCRect& Rect)
{
    return Rect.X >= 0.f && Rect.Y >= 0.f && Rect.X + Rect.Width <= static_cast<FLOAT>(GSEKScreenX) &&
           Rect.Y + Rect.Height <= static_cast<FLOAT>(GSEKScreenY);
}

QvTaskWnd* MessengerTaskBar()
{
    NPersonalConnectionDataManager* People = GConsoleWnd ? GConsoleWnd->GetPersonalConnectionData() : nullptr;
    return People ? People->GetFriendChat().GetTaskWnd() : nullptr;
}

// Where the windows of the game other than the named one stand in this screen's layout: on a small
// screen the HUD at its places and the row of icons instead of the windows that open as icons; on
// a big screen every window where its definition puts it, and the messenger's conversation where
// the player puts it.
std::vector<NCRect> LaidOutPlacesAround(const FString& Name)
{
    std::vector<NCRect> Places;
    const bool bSmall = IsSampleScreenSmall() != 0;
    for (const TCHAR* Other : LaidOutWindows)
    {
        NCWnd* Window = Name == Other ? nullptr : XMLUIManager::GetObj()->GetWindowPtr(Other);
        if (!Window)
            continue;
        const FSmallScreenPlace* Place = bSmall ? FindSmallScreenPlace(Other) : nullptr;
        if (Place)
            Places.push_back(SmallScreenRect(*Place, Window->GetWindowRect()));
        else if (!bSmall || !Window->GetIcon())
            Places.push_back(Window->GetWindowRect());
    }
    if (QvTaskWnd* TaskBar = MessengerTaskBar(); TaskBar && Name != SampleTaskBarPlace)
        Places.push_back(bSmall ? SmallScreenRect(*FindSmallScreenPlace(SampleTaskBarPlace), TaskBar->GetWindowRect())
                                : TaskBar->GetWindowRect());
    if (bSmall)
        Places.push_back(NCRect{IconRowX, IconRowY, static_cast<FLOAT>(GSEKScreenX) - IconRowX, IconSize});
    else
        Places.push_back(SampleFriendChatPlace());
    return Places;
}

bool IsClearOfTheLayout(const FString& Name, const NCRect& Rect)
{
    const std::vector<NCRect> Places = LaidOutPlacesAround(Name);
    return IsOnScreen(Rect) &&
           std::none_of(Places.begin(), Places.end(), [&Rect](const NCRect& Place) { return Overlaps(Rect, Place); });
}

// The place this screen's layout gives the window: its place for a small screen, else its default
// place.
void TakeLaidOutPlace(NCWnd& Window, const FString& Name)
{
    const FSmallScreenPlace* Place = IsSampleScreenSmall() ? FindSmallScreenPlace(Name) : nullptr;
    if (!Place)
    {
        Window.SetDefaultPosition();
        return;
    }
    const NCRect Rect = SmallScreenRect(*Place, Window.GetWindowRect());
    Window.SetPosition(Rect.X, Rect.Y, 0.f, 0.f, 0, 0, 3);
}

// On a small screen a HUD window takes its place there unless the player's layout, saved on a small
// screen, places it. A place saved on a screen of another size (brought to this screen's size when
// the server returns the layout) is kept where it is wholly on the screen and clear of the windows
// laid out around it; elsewhere it would bury the window, which takes its place of this layout.
// The same size keeps the player's place whatever it covers: the player put it there.
void PlaceSavedWindow(NCWnd* Window, const FString& Name)
{
    if (!Window)
        return;
    const bool bSaved = HasSavedPlace(Name);
    if (IsSampleScreenSmall() && FindSmallScreenPlace(Name) && !(bSaved && IsSavedForSmallScreen()))
        TakeLaidOutPlace(*Window, Name);
    else if (bSaved && IsSavedOnAnotherScreen() && !IsClearOfTheLayout(Name, Window->GetWindowRect()))
        TakeLaidOutPlace(*Window, Name);
    else if (bSaved)
    {
        if (std::find(GPlayerPlacedWindows.begin(), GPlayerPlacedWindows.end(), Name) == GPlayerPlacedWindows.end())
            GPlayerPlacedWindows.push_back(Name);
        Window->BringToFront();
    }
}

// Once per session, so that a window the player moves stays where it was moved.
void PlaceOnFirstShow(NCWnd* Window, const FString& Name)
{
    if (!Window || std::find(GPlacedWindows.begin(), GPlacedWindows.end(), Name) != GPlacedWindows.end())
        return;
    GPlacedWindows.push_back(Name);
    PlaceSavedWindow(Window, Name);
}

// A window without a name is printed by its class.
std::string PrintedName(NCWnd& Window)
{
    const FString Name = Window.GetWindowName().IsEmpty() ? FString(Window.GetClass()->GetName()) : Window.GetWindowName();
    return Name.ToUtf8();
}

void PrintWindow(NCWnd& Window, const char* Kind, const NCRect& Rect)
{
    std::printf("pandrel-host: window %s %s %d %d %d %d\n", PrintedName(Window).c_str(), Kind, static_cast<int>(Rect.X),
                static_cast<int>(Rect.Y), static_cast<int>(Rect.Width), static_cast<int>(Rect.Height));
}
}

UBOOL IsSampleScreenSmall()
{
    return GSEKScreenX < LayoutWidth || GSEKScreenY < LayoutHeight;
}

void OpenSampleGameWindow(NCWnd* Window)
{
    if (!Window)
        return;
    if (Window->IsMinimizedWindow())
    {
        Window->NotifyAlarm();
        return;
    }
    if (IsSampleScreenSmall() && !Window->IsShowWindow(0) && Window->GetIcon())
    {
        MinimizeIntoRow(*Window);
        return;
    }
    Window->ShowWindow();
    Window->BringToFront();
    KeepPlayerPlacedWindowsInFront(Window);
}

void KeepPlayerPlacedWindowsInFront(NCWnd* Opened)
{
    for (const FString& Name : GPlayerPlacedWindows)
    {
        NCWnd* Placed = XMLUIManager::GetObj()->GetWindowPtr(Name);
        if (Placed && Placed != Opened && Placed->IsShowWindow(0) && !Placed->IsMinimizedWindow() &&
            Overlaps(Placed->GetWindowRect(), Opened->GetWindowRect()))
            Placed->BringToFront();
    }
}

void ToggleSampleGameWindow(NCWnd* Window)
{
    if (Window->IsMinimizedWindow())
        Window->MaximizeWindow();
    else if (Window->IsShowWindow(0))
        Window->HideWindow();
    else
    {
        Window->ShowWindow();
        Window->BringToFront();
    }
}

void DeclareOpeningAsIcon(UClass* Script, const TCHAR* WindowName)
{
    const FString Name(WindowName);
    Script->DeclareScriptFunction(TEXT("OnShow"), 0, [Name](UObject*, void*) { ReturnToOpenedPlace(Name); });
    Script->DeclareScriptFunction(TEXT("OnMinimize"), 0);
}

void DeclareSmallScreenPlace(UClass* Script, const TCHAR* WindowName)
{
    const FString Name(WindowName);
    Script->DeclareScriptFunction(TEXT("OnShow"), 0, [Name](UObject*, void*) {
        PlaceOnFirstShow(XMLUIManager::GetObj()->GetWindowPtr(Name), Name);
    });
}

void PlaceSampleTaskBar(NCWnd* TaskBar)
{
    PlaceOnFirstShow(TaskBar, SampleTaskBarPlace);
}

// Every shown top-level window, and the icon of each minimised one, with its place: "pandrel-host:
// window NAME shown|icon X Y WIDTH HEIGHT"; then the window that has the keyboard focus, when one
// has: "pandrel-host: focus NAME". The developers' window-information overlay, which covers the
// screen but shows nothing of its own until a developer turns it on, is none of the player's.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PrintWindows()
{
    NCConsole* Root = RootWindow();
    for (NCChildNode* Node = Root ? Root->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        NCWnd* Window = Cast<NCWnd>(Node->Handle->Window);
        if (!Window || Window == Root->GetNativeWindows().WindowDebugInfoManagerWnd)
            continue;
        if (Window->IsMinimizedWindow())
            PrintWindow(*Window, "icon", Window->GetIcon()->GetWindowRect());
        else if (Window->IsShowWindow(0))
            PrintWindow(*Window, "shown", Window->GetWindowRect());
    }
    const NCWndHandle* Focused = NCWnd::GetFocusedHandle();
    if (auto* FocusedWindow = Focused ? Cast<NCWnd>(Focused->Window) : nullptr)
        std::printf("pandrel-host: focus %s\n", PrintedName(*FocusedWindow).c_str());
}

void PlaceSavedSampleWindow(const TCHAR* WindowName)
{
    PlaceSavedWindow(XMLUIManager::GetObj()->GetWindowPtr(WindowName), WindowName);
}

// The last window layout the client sent at its logout replaces the one kept before.
void KeepSentSampleLayout()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return;
    const TArray<FNetworkRequest>& Requests = Engine->GetNetworkHandler()->GetRequests();
    for (INT Index = Requests.Num() - 1; Index >= 0; --Index)
    {
        const FNetworkRequest& Request = Requests[Index];
        if (Request.Operation != TEXT("CS_ClientINI") || !Request.bPacketWritten)
            continue;
        TArray<BYTE> Bytes = Request.PacketBytes;
        PacketStream Stream(Bytes.GetData(), Bytes.Num());
        qv::CS_ClientINI Packet;
        if (!Packet.Read(Stream) || Packet.nKind != WindowLayoutKind)
            continue;
        std::error_code Failed;
        std::filesystem::create_directories(KeptLayoutFolder, Failed);
        std::ofstream File(KeptLayoutFile, std::ios::binary | std::ios::trunc);
        File.write(Packet.Content.GetData(), Packet.Content.Num());
        if (!File)
            std::fprintf(stderr, "pandrel-host: the game server cannot keep the window layout in %s\n", KeptLayoutFile);
        return;
    }
}

// An account that never logged out has no layout kept: the server sends nothing.
void ReturnKeptSampleLayout()
{
    std::ifstream File(KeptLayoutFile, std::ios::binary);
    if (!File || !GConsoleWnd)
        return;
    const std::string Text((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    TArray<ANSICHAR> Content;
    Content.Add(static_cast<INT>(Text.size()));
    std::copy(Text.begin(), Text.end(), Content.GetData());
    GConsoleWnd->OnReceiveClientINI(WindowLayoutKind, Content);
}

// How the scripted game's windows share a screen smaller than the 1280 x 960 layout: the HUD (buff
// bar, target, minimap, status, party, chat, shortcut bar) stays whole and apart, the status, party
// and shortcut windows taking places of their own, and every other window the game opens starts
// as its icon in a row under the buff bar, so that a player opens them one at a time. A click on
// an icon brings its window back to the place it was laid out at.
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCIcon.h"
#include "Window/NWndUtil.h"
#include "SampleScripts.h"

#include <algorithm>
#include <cstdio>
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

// The HUD windows placed for the small screen in this session; each is placed once, so that a
// window the player moves stays where it was moved.
std::vector<FString> GPlacedWindows;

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

// Whether the player's saved layout ("WindowsInfo.ini") places the window for a small screen: a
// place saved on the screen of the big layout belongs to that layout.
bool IsSavedForSmallScreen(const FString& Name)
{
    INT SavedX = 0;
    INT SavedWidth = 0;
    INT SavedHeight = 0;
    if (!NWndUtil::GetWindowsInfoInt(Name, TEXT("x"), SavedX))
        return false;
    if (!NWndUtil::GetWindowsInfoInt(TEXT("ScreenSize"), TEXT("w"), SavedWidth) ||
        !NWndUtil::GetWindowsInfoInt(TEXT("ScreenSize"), TEXT("h"), SavedHeight))
        return true;
    return SavedWidth < LayoutWidth || SavedHeight < LayoutHeight;
}

// Once per session, unless the player's saved layout places the window for a small screen.
void PlaceForSmallScreen(NCWnd* Window, const FString& Name)
{
    const FSmallScreenPlace* Place = FindSmallScreenPlace(Name);
    if (!Place || !Window || !IsSampleScreenSmall() || IsSavedForSmallScreen(Name) ||
        std::find(GPlacedWindows.begin(), GPlacedWindows.end(), Name) != GPlacedWindows.end())
        return;
    GPlacedWindows.push_back(Name);
    const NCRect Own = Window->GetWindowRect();
    const FLOAT X = Place->bFromRight ? static_cast<FLOAT>(GSEKScreenX) - Place->X - Own.Width : Place->X;
    const FLOAT Y = Place->bFromBottom ? static_cast<FLOAT>(GSEKScreenY) - Place->Y - Own.Height : Place->Y;
    Window->SetPosition(X, Y, 0.f, 0.f, 0, 0, 3);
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
        PlaceForSmallScreen(XMLUIManager::GetObj()->GetWindowPtr(Name), Name);
    });
}

void PlaceSampleTaskBar(NCWnd* TaskBar)
{
    PlaceForSmallScreen(TaskBar, SampleTaskBarPlace);
}

// Every shown top-level window, and the icon of each minimised one, with its place: "pandrel-host:
// window NAME shown|icon X Y WIDTH HEIGHT"; then the window that has the keyboard focus, when one
// has: "pandrel-host: focus NAME".
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PrintWindows()
{
    NCConsole* Root = RootWindow();
    for (NCChildNode* Node = Root ? Root->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        NCWnd* Window = Cast<NCWnd>(Node->Handle->Window);
        if (!Window)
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

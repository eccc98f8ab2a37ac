// What the script classes of the sample library share.
#pragma once

#include "Core.h"

#include <functional>
#include <vector>

class NCWnd;
struct NCRect;
class UClass;
class UObject;
struct FCustomTooltip;
struct FDrawItemInfo;
struct FNetworkRequest;

// The parameters of a script's OnEvent: a UI event's id and parameter text.
struct FSampleEventParms
{
    INT EventID;
    FString Param;
};

// Declares the script class Name, whose objects listen to Events and hand each to OnEvent; the
// list box clicks and the other events of its windows are quiet. Returns the class, to which a
// script adds the window events it takes.
UClass* DeclareListeningScript(const TCHAR* Name, const TArray<INT>& Events, void (*OnEvent)(const FSampleEventParms&));

// The value of Key in an event's parameter text; empty when it has none.
FString SampleParamValue(const FString& Param, const TCHAR* Key);

// A number written with a thousands separator every three digits ("3,250,000,000").
FString SampleGrouped(const FString& Digits);

// The name of the character whose object id the text holds, as the world's records know it; the
// id itself for a character the world does not hold.
FString SampleCharacterName(const FString& ID);

// Declares the events an item grid raises on its window's script (clicks, selection, drag and
// drop), with the sizes of their parameters; a script then declares again those it takes.
void DeclareQuietItemGridEvents(UClass* Script);

// Lets Escape close the script's window, as a compiled script does: when the window loads the
// script calls the native SetClosingOnESC, and it hides the window when the console asks it to
// close (OnReceivedCloseUI).
void DeclareClosingOnEscape(UClass* Script, const TCHAR* WindowName);

// Declares the events a sample script's windows raise that the script has nothing to do with
// (such as the close button's click), with the sizes of their parameters; an event the script
// declared before keeps its handler.
void DeclareQuietSampleEvents(UClass* Script);

// Hides, for good, the windows of the sample screen: the definition's and the Flash UI's windows
// that belong to no UI state (the login and game screens stand alone).
void HideSampleWindows();

// The frame of the scripted login's last line; -1 without a scripted login.
int SampleLoginLastFrame();

// Whether the screen is smaller than the 1280 x 960 the sample is laid out for
// (SampleGameLayout.cpp).
UBOOL IsSampleScreenSmall();

// The game opens a window that is not part of the HUD: it is shown and brought to the front, behind
// the windows it covers that stand where the player's saved layout put them; on a small screen a
// hidden window that has an icon opens as its icon instead, in the row of icons; a minimised
// window's icon blinks.
void OpenSampleGameWindow(NCWnd* Window);

// The windows standing where the player's saved layout put them come back in front of the window
// the game just opened where it covers them: the player left them on top.
void KeepPlayerPlacedWindowsInFront(NCWnd* Opened);

// A key shows or hides a game window: a shown one hides, a minimised one comes back from its icon,
// a hidden one shows in front.
void ToggleSampleGameWindow(NCWnd* Window);

// The script's window, opened as an icon, goes back to the place it was laid out at when a click
// on its icon restores it.
void DeclareOpeningAsIcon(UClass* Script, const TCHAR* WindowName);

// The script's HUD window takes its place for a small screen when it is first shown, unless the
// player's layout saved on a small screen places it.
void DeclareSmallScreenPlace(UClass* Script, const TCHAR* WindowName);

// The messenger's task bar takes its place for a small screen, once.
void PlaceSampleTaskBar(NCWnd* TaskBar);

// The named window with a saved place takes its place of this screen's layout where the saved
// place, made on a screen of another size, would bury it; a window that keeps the player's place
// comes to the front, where the player left it (SampleGameLayout.cpp).
void PlaceSavedSampleWindow(const TCHAR* WindowName);

// Where the player puts the messenger's conversation window on a big screen (SampleGameUI.cpp).
NCRect SampleFriendChatPlace();

// The scripted game server keeps the window layout the client sent at logout, and returns it to
// the console as the account's kept settings (SampleGameLayout.cpp).
void KeepSentSampleLayout();
void ReturnKeptSampleLayout();

// The scripted game server answers the requests the UI sent since the frame before
// (SampleGameServer.cpp).
void AnswerGameRequests();

// The colour of a tooltip's first line, the name of what is pointed at, and of its other lines.
inline constexpr DWORD SampleTooltipNameColor = 0xFFF0E6C8;
inline constexpr DWORD SampleTooltipDetailColor = 0xFFA0C8F0;

// A text piece of a draw-item list (a tooltip, a draw panel) in Color; bLineBreak starts it on a
// new line.
FDrawItemInfo SampleTextPiece(const FString& Text, DWORD Color, UBOOL bLineBreak);

// An item's tooltip lines: its name, and below it the count of a stack.
void AddSampleItemTooltipLines(FCustomTooltip& Tooltip, const FString& Name, SQWORD Count);

// Answers the tooltip request being raised as a compiled script answers it: through the native
// ReturnTooltipInfo of the answering script object.
void ReturnSampleTooltip(UObject* Script, const FCustomTooltip& Tooltip);

// Whether the UI event is the tooltip request of an item, a skill or a status icon (source type 1)
// of the tooltip type, the type a window's definition gives its tooltip.
UBOOL IsSampleItemTooltipRequest(const FSampleEventParms& Event, const TCHAR* TooltipType);

// One choice of the game's right-click menu: its text and what it does.
struct FSampleMenuChoice
{
    FString Text;
    std::function<void()> Run;
};

// Opens the game's right-click menu "SampleMenuWnd" at the pointer with the choices; a click on one
// hides the menu and runs it (SampleMenuUI.cpp).
void ShowSampleMenu(std::vector<FSampleMenuChoice> Choices);

// Hands each request that the UI sent through the engine's network object since the last call
// (Answered counts the requests handed on) to Answer, as a server answers them; requests that an
// answer sends wait for the next call.
void AnswerNewRequests(INT& Answered, const std::function<void(const FNetworkRequest&)>& Answer);

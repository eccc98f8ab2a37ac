// UListBoxHandle, UTextListBoxHandle and UUIAPI_TEXTLISTBOX natives.
#include "Handles/UListBoxHandle.h"
#include "Handles/UTextListBoxHandle.h"

#include "Console/NConsoleWnd.h"
#include "FontManager.h"
#include "GameEngine.h"
#include "TextControls/NCListBox.h"
#include "WindowNatives.h"

// Lets UI script fill, clear and query list boxes and change the font of a text list box. A native
// takes its parameters off the script frame in order, finishes them, and then looks the window up
// and casts it to the control it needs; without such a control it does nothing or returns a
// fallback. The handle classes look up the handle's own window. UUIAPI_TEXTLISTBOX takes the
// window from its first script parameter through FNamedWindow and then runs the same templates as
// UTextListBoxHandle.
IMPLEMENT_SCRIPT_CLASS(UListBoxHandle)
IMPLEMENT_SCRIPT_CLASS(UTextListBoxHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_TEXTLISTBOX)

IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, AddString)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, AddStringWithData)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, GetSelectedItemData)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, GetSelectedString)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, SetDrawOffset)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, SetListBoxScrollPosition)
IMPLEMENT_SCRIPT_NATIVE(UListBoxHandle, SetMaxRow)

IMPLEMENT_SCRIPT_NATIVE(UTextListBoxHandle, AddString)
IMPLEMENT_SCRIPT_NATIVE(UTextListBoxHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UTextListBoxHandle, SetFontIDByName)
IMPLEMENT_SCRIPT_NATIVE(UTextListBoxHandle, SetTextListBoxScrollPosition)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTLISTBOX, AddString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTLISTBOX, Clear)

using namespace WindowNatives;

namespace
{
// Opaque light grey, 220 in red, green and blue, for list box rows added without a colour.
constexpr DWORD DefaultRowColor = 0xFFDCDCDC;
// ORed into a script colour to force full alpha and leave red, green and blue as they are.
constexpr DWORD OpaqueAlpha = 0xFF000000;

// The script's mode may hold other numbers too: they select the explicit LineGap parameter, so a
// mode added here takes its number away from that case.
enum ELineGapMode
{
    GAP_KeepPresent = 0,
    GAP_FromFont = 1,
};

// A native with a text and a colour that adds the text to the text list box as a row of that
// colour, alpha included.
template <typename TFind>
void AddTextRow(FFrame& Stack, const TFind& Find)
{
    const FString Text = ReadParam<FString>(Stack);
    const FColor Color = ReadParam<FColor>(Stack);
    // Text and colour are consumed before the lookup, so a missing window still leaves the script
    // frame past them.
    FinishParams(Stack);
    if (NCTextListBox* List = Cast<NCTextListBox>(Find()))
        List->AddString(*Text, Color.DWColor(), -1, 0);
}

template <typename TFind>
void ClearTextList(FFrame& Stack, const TFind& Find)
{
    RunOnWindow(Stack, Find, [](NCWnd* Wnd) {
        // Clear is called through NCWnd, so the cast is purely a type test that leaves other kinds
        // of window alone.
        if (Cast<NCTextListBox>(Wnd))
            Wnd->Clear();
    });
}

// The row a list box has selected, or -1 without a list box.
INT SelectedRow(NCListBox* List)
{
    return List ? List->GetSelectedRow() : -1;
}
}

// UListBoxHandle.

void UListBoxHandle::execAddString(FFrame& Stack, void* const)
{
    guard(UListBoxHandle::execAddString);
    RunOnWindowWith<FString>(Stack, HandleWindow(this), [](NCWnd* Wnd, const FString& Text) {
        // The row carries -1 as its data, the same value execGetSelectedItemData returns when
        // nothing is selected.
        if (NCListBox* List = Cast<NCListBox>(Wnd))
            List->AddString(*Text, DefaultRowColor, -1);
    });
    unguard;
}

void UListBoxHandle::execAddStringWithData(FFrame& Stack, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FColor Color = ReadParam<FColor>(Stack);
    const INT Data = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UListBoxHandle::execAddStringWithData);
    // A colour with zero alpha, such as 0x00FF0000, is passed on as 0xFFFF0000. AddTextRow, by
    // contrast, keeps the script's alpha.
    if (NCListBox* List = ResolveTarget<NCListBox>())
        List->AddString(*Text, Color.DWColor() | OpaqueAlpha, Data);
    unguard;
}

void UListBoxHandle::execClear(FFrame& Stack, void* const)
{
    guard(UListBoxHandle::execClear);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) {
        if (Cast<NCListBox>(Wnd))
            Wnd->Clear();
    });
    unguard;
}

void UListBoxHandle::execGetSelectedItemData(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UListBoxHandle::execGetSelectedItemData);
    NCListBox* List = ResolveTarget<NCListBox>();
    const INT Row = SelectedRow(List);
    // SelectedRow gives -1 for a null list, so this one test also keeps List from being
    // dereferenced when there is no list box.
    ReturnValue<INT>(Result, Row == -1 ? -1 : List->GetItemData(Row));
    unguard;
}

void UListBoxHandle::execGetSelectedString(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UListBoxHandle::execGetSelectedString);
    NCListBox* List = ResolveTarget<NCListBox>();
    const INT Row = SelectedRow(List);
    // Stays empty when no row is selected, and the script then gets an empty string.
    FString Text;
    if (Row != -1)
        List->GetText(Row, Text);
    ReturnValue<FString>(Result, Text);
    unguard;
}

void UListBoxHandle::execSetDrawOffset(FFrame& Stack, void* const)
{
    guard(UListBoxHandle::execSetDrawOffset);
    RunOnWindowWithInts(Stack, HandleWindow(this), [](NCWnd* Wnd, INT X, INT Y) {
        if (NCListBox* List = Cast<NCListBox>(Wnd))
            List->SetDrawOffset(X, Y);
    });
    unguard;
}

void UListBoxHandle::execSetListBoxScrollPosition(FFrame& Stack, void* const)
{
    guard(UListBoxHandle::execSetListBoxScrollPosition);
    RunOnWindowWith<INT>(Stack, HandleWindow(this), [](NCWnd* Wnd, INT Position) {
        if (NCListBox* List = Cast<NCListBox>(Wnd))
            List->SetScrollPosition(Position);
    });
    unguard;
}

void UListBoxHandle::execSetMaxRow(FFrame& Stack, void* const)
{
    guard(UListBoxHandle::execSetMaxRow);
    RunOnWindowWith<INT>(Stack, HandleWindow(this), [](NCWnd* Wnd, INT Count) {
        if (NCListBox* List = Cast<NCListBox>(Wnd))
            List->SetMaxRow(Count);
    });
    unguard;
}

// UTextListBoxHandle.

void UTextListBoxHandle::execAddString(FFrame& Stack, void* const)
{
    guard(UTextListBoxHandle::execAddString);
    AddTextRow(Stack, HandleWindow(this));
    unguard;
}

void UTextListBoxHandle::execClear(FFrame& Stack, void* const)
{
    guard(UTextListBoxHandle::execClear);
    ClearTextList(Stack, HandleWindow(this));
    unguard;
}

void UTextListBoxHandle::execSetFontIDByName(FFrame& Stack, void* const)
{
    const FString FontName = ReadParam<FString>(Stack);
    // The script may leave out the last three parameters: the defaults are recursive, gap from the
    // font, and an explicit gap of 0.
    const UBOOL bRecursive = ReadParam<UBOOL>(Stack, 1);
    const INT GapMode = ReadParam<INT>(Stack, GAP_FromFont);
    const INT LineGap = ReadParam<INT>(Stack, 0);
    FinishParams(Stack);
    guard(UTextListBoxHandle::execSetFontIDByName);
    NCTextListBox* List = ResolveTarget<NCTextListBox>();
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!List || !Engine)
        return;
    UFontManager* Fonts = Engine->GetFontManager();
    const FONTID Font = Fonts->GetFont(*FontName);
    // An unknown font leaves before the setters below, so the list keeps both its old font and its
    // old gap.
    if (!Font.IsValid())
        return;
    INT Gap = List->GetLineGap();
    // With a maximum height of 18 and a height of 14 the gap is 18 - 14 + 1 = 5. GAP_KeepPresent
    // falls through both branches and keeps the list's own gap.
    if (GapMode == GAP_FromFont)
        Gap = Fonts->GetMaxHeight(Font) - Fonts->GetHeight(Font) + 1;
    else if (GapMode != GAP_KeepPresent)
        Gap = LineGap;
    // The gap goes to the list and to the font manager's entry for this font, both before the list
    // is given the font.
    List->SetLineGap(Gap);
    Fonts->SetLineGap(Font, Gap);
    List->SetFontIDByName(FontName, bRecursive);
    unguard;
}

void UTextListBoxHandle::execSetTextListBoxScrollPosition(FFrame& Stack, void* const)
{
    guard(UTextListBoxHandle::execSetTextListBoxScrollPosition);
    RunOnWindowWith<INT>(Stack, HandleWindow(this), [](NCWnd* Wnd, INT Position) {
        if (NCTextListBox* List = Cast<NCTextListBox>(Wnd))
            List->SetScrollPosition(Position);
    });
    unguard;
}

// UUIAPI_TEXTLISTBOX.

void UUIAPI_TEXTLISTBOX::execAddString(FFrame& Stack, void* const)
{
    // Has to be built before AddTextRow runs, because the window comes ahead of the text and
    // colour on the frame.
    FNamedWindow Find(Stack);
    guard(UUIAPI_TEXTLISTBOX::execAddString);
    AddTextRow(Stack, Find);
    unguard;
}

void UUIAPI_TEXTLISTBOX::execClear(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TEXTLISTBOX::execClear);
    ClearTextList(Stack, Find);
    unguard;
}

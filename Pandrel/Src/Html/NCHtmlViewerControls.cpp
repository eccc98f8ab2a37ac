// The viewer's page controls: registering what the layout asks for, routing their notifications
// to the click handlers, and the form values that action texts name.
#include "Html/NCHtmlViewer.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "ItemData.h"
#include "Html/NCHtmlButton.h"
#include "Html/NCHtmlFormControls.h"
#include "Html/NCHtmlLinkers.h"
#include "Html/NCHtmlTagInfo.h"
#include "Window/NCObject.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr DWORD FieldStyle = 0x202;
constexpr DWORD ComboStyle = 0x12;
constexpr DWORD LinkStyle = 0x20A;
// Caption ids from 0 up to, but not including, this number are accepted.
constexpr INT StringTableSize = 10000;

// A caption "&$<id>;" names a system string.
UBOOL ReadCaptionStringID(const FString& Caption, INT& ID)
{
    // The length test comes first so that the three index reads stay inside the text. "&$123;"
    // gives 123, as the conversion stops at the semicolon, and "&$;" gives 0.
    if (Caption.Len() < 3 || Caption[0] != TEXT('&') || Caption[1] != TEXT('$') || Caption[Caption.Len() - 1] != TEXT(';'))
        return 0;
    ID = appAtoi(*Caption + 2);
    return 1;
}

// Gives an empty name when the item table is not loaded or has no such item.
FString ItemIconName(INT ItemID)
{
    const FQvItemDataBase* Item = GQvItemData ? GQvItemData->GetItemData(ItemID) : nullptr;
    return Item ? Item->IconName : FString();
}

// An empty text counts as only spaces; tabs and line breaks do not count as spaces.
UBOOL IsOnlySpaces(const FString& Text)
{
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        if (Text[Index] != TEXT(' '))
            return 0;
    }
    return 1;
}

void ShowSystemMessage(INT ID)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(ID);
}
}

// Places a control, makes it a child window and enters it in the page's list. It takes ownership:
// on failure the control is deleted and 0 returned, so the caller must not touch it again.
UBOOL NCHtmlViewer::AddPageControl(NControl* Control, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, DWORD Style)
{
    // Layout positions count from the top of the page; adding the scroll offset turns them into
    // window positions.
    Control->SetPosition(X, Y + GetScrollOffsetY(), Width, Height, 0, 0, 3);
    if (!RegisterChildWindow(Control, Style))
    {
        debugf(NAME_Warning, TEXT("NCHtmlViewer: a page control could not be made"));
        delete Control;
        return 0;
    }
    // Releasing a page does not reset the counter, so a late notification from an old control
    // finds no match among the new page's controls.
    const INT ID = ++m_nLastControlID;
    Control->SetControlID(ID);
    m_Controls.emplace_back(ID, Control);
    return 1;
}

// Returns null for an id not on the current page, including those of controls waiting to be
// deleted.
NControl* NCHtmlViewer::FindControl(INT ID) const
{
    for (const auto& [ControlID, Control] : m_Controls)
    {
        if (ControlID == ID)
            return Control;
    }
    return nullptr;
}

void NCHtmlViewer::RegisterEdit(INT X, INT Y, INT Width, INT Height, const FString& Var, INT EditType,
                                const FString&, INT MaxLength)
{
    NCHtmlEdit* Edit = new NCHtmlEdit(EditType);
    if (!AddPageControl(Edit, X, Y, Width, Height, FieldStyle))
        return;
    // The limit is set after registration, when the edit is known to have been kept. It is 0 for a
    // page that gave no length.
    Edit->SetLimitedCharNum(MaxLength);
    if (!Var.IsEmpty())
        Edit->SetScriptVarName(Var);
}

void NCHtmlViewer::RegisterMultiEdit(INT X, INT Y, INT Width, INT Height, const FString& Var)
{
    NCHtmlMultiEdit* Edit = new NCHtmlMultiEdit;
    if (AddPageControl(Edit, X, Y, Width, Height, FieldStyle) && !Var.IsEmpty())
        Edit->SetScriptVarName(Var);
}

void NCHtmlViewer::RegisterComboBox(INT X, INT Y, INT Width, INT Height, const FString& Var, const FString& List,
                                    const FString& Selected)
{
    NCHtmlComboBox* Combo = new NCHtmlComboBox;
    if (!AddPageControl(Combo, X, Y, Width, Height, ComboStyle))
        return;
    // Hands over the raw list text together with the entry to preselect; the combo box does the
    // splitting.
    Combo->SetListString(List, Selected);
    if (!Var.IsEmpty())
        Combo->SetScriptVarName(Var);
}

// Creates a page button and gives it its caption, message, icon and tooltip. What comes from Unit
// is optional, as Unit may be null; the settings after AddPageControl depend on the button having
// been registered.
void NCHtmlViewer::RegisterButton(INT X, INT Y, INT Width, INT Height, const FString& NormalTexture,
                                  const FString& PressedTexture, const FString& Action, const FString& Caption,
                                  const FString& Message, const FString& Icon, INT Align, NCHtmlTagInfo* Unit)
{
    guard(NCHtmlViewer::RegisterButton);
    const INT ItemID = Unit ? Unit->ItemTooltipID : 0;
    FString Normal = NormalTexture;
    FString Pressed = PressedTexture;
    // An item button shows the item's icon in both states, but just when the page named both
    // textures. An item without data leaves both names empty.
    if (ItemID > 0 && !Normal.IsEmpty() && !Pressed.IsEmpty())
        Normal = Pressed = ItemIconName(ItemID);
    NCHtmlButton* Button = new NCHtmlButton(Normal, Pressed, Action);
    if (Unit)
    {
        // View target and text colour are set before the button becomes a child window.
        Button->SetViewTarget(Unit->GetViewTarget());
        Button->SetTextColor(Unit->GetFontDrawInfo().Color);
    }
    if (!AddPageControl(Button, X, Y, Width, Height, FieldStyle))
        return;
    INT StringID = 0;
    // A caption such as "&$123;" is passed as string id 123, and "&$10000;" is out of range and
    // becomes -1. Other captions are passed as text.
    if (ReadCaptionStringID(Caption, StringID))
        Button->SetButtonName(StringID >= 0 && StringID < StringTableSize ? StringID : -1);
    else
        Button->SetButtonName(Caption);
    if (!Message.IsEmpty())
        Button->SetDialogMessage(Message);
    if (!Icon.IsEmpty())
        Button->SetIconTexture(Icon);
    // An item tooltip takes precedence over the page's tooltip text, and the button then loses its
    // highlight. Without tooltip info on the button, the text is tried instead.
    if (ItemID > 0 && Button->GetTooltipInfo())
    {
        Button->SetHtmlItemTooltip(ItemID);
        Button->SetNoHighlight(1);
    }
    else if (Unit && !Unit->Tooltip.IsEmpty())
    {
        Button->SetHtmlTooltipText(Unit->Tooltip);
    }
    Button->SetContentAlign(Align);
    unguard;
}

void NCHtmlViewer::RegisterLinker(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                                  NCHtmlTagInfo* Unit)
{
    RegisterLink(new NCHtmlLinker(Place, Target, Value), Place, Unit);
}

void NCHtmlViewer::RegisterAction(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                                  NCHtmlTagInfo* Unit)
{
    RegisterLink(new NCHtmlAction(Place, Target, Value), Place, Unit);
}

// Finishes what RegisterLinker and RegisterAction begin. Control must be an NCDynamicLinker,
// because the static cast does not check it; both callers pass new objects whose ownership goes to
// AddPageControl.
void NCHtmlViewer::RegisterLink(NControl* Control, const FHtmlRunPlace& Place, NCHtmlTagInfo* Unit)
{
    guard(NCHtmlViewer::RegisterLink);
    NCDynamicLinker* Linker = static_cast<NCDynamicLinker*>(Control);
    if (Unit)
        Linker->SetViewTarget(Unit->GetViewTarget());
    // Set before registration, so the link knows from the start whether this viewer accepts
    // commands.
    Linker->SetAllowCommand(AllowsCommandLinks());
    // SecondY is the parent's vertical offset, filled in by the unit's AlignPosition. The size is
    // passed as 0 because the linker received the full place when it was constructed.
    if (!AddPageControl(Linker, Place.X, Place.Y + Place.SecondY, 0, 0, LinkStyle))
        return;
    if (!Unit)
        return;
    if (Unit->ItemTooltipID > 0 && Linker->GetTooltipInfo())
        Linker->SetItemTooltip(Unit->ItemTooltipID);
    else if (!Unit->Tooltip.IsEmpty())
        Linker->SetTooltipText(Unit->Tooltip);
    unguard;
}

UTexture* NCHtmlViewer::RegisterImage(const FString& Source)
{
    // A page image without a source is shown as the engine's black texture rather than left out.
    return NCObject::LoadTexture(Source.IsEmpty() ? FString(TEXT("Default.BlackTexture")) : Source, 1);
}

// Lets the scroll window handle the message first, then routes control notifications by the kind
// of control. wParam is the id that AddPageControl gave, and an unknown id is left unhandled.
INT NCHtmlViewer::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCHtmlViewer::DispatchWndMsg);
    if (NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != ControlNotifyMsg)
        return 0;
    NControl* Control = FindControl(static_cast<INT>(wParam));
    if (!Control)
        return 0;
    // Reads lParam as a text pointer, with null giving an empty text. It is a function so that it
    // runs just for links, actions and buttons; for fields lParam is a number and must not be
    // followed.
    auto TextOf = [lParam] { return lParam ? FString(reinterpret_cast<const TCHAR*>(lParam)) : FString(); };
    if (Cast<NCHtmlLinker>(Control))
        return OnLink(TextOf(), Control);
    if (Cast<NCHtmlAction>(Control))
        return OnAction(TextOf(), Control);
    if (Cast<NCHtmlButton>(Control))
        return OnHtmlButton(TextOf(), Control);
    if (Cast<NCHtmlEdit>(Control))
        return OnEditAction(lParam, Control);
    if (Cast<NCHtmlMultiEdit>(Control))
        return OnMultiEditAction(lParam, Control);
    if (Cast<NCHtmlComboBox>(Control))
        return OnComboBoxAction(lParam);
    return 0;
    unguard;
}

namespace
{
// A control of another kind gives an empty name, which ConvertStringToHtmlViewType is left to
// resolve.
FString ViewTargetOf(NControl* Control)
{
    if (NCDynamicLinker* Linker = Cast<NCDynamicLinker>(Control))
        return Linker->GetViewTarget();
    if (NCHtmlButton* Button = Cast<NCHtmlButton>(Control))
        return Button->GetViewTarget();
    return FString();
}

UBOOL IsScrollRequest(LPARAM Value)
{
    // The low word marks a scroll request; the high word carries the control's top for
    // ScrollToControl.
    return (Value & 0xFFFF) == NCHtmlViewer::ScrollRequest;
}
}

// Runs a text through the console and hides the host when the answer is 2. The result is passed on
// because OnHtmlButton takes 0 as not handled; a missing console also gives 0.
INT NCHtmlViewer::ExecuteOnConsole(const FString& Text, INT ViewType)
{
    const INT Result = GConsoleWnd ? GConsoleWnd->ControllerExecution(Text, this, ViewType) : 0;
    if (Result == 2)
        PassToHideWindowMessage();
    return Result;
}

// Opens a linked page here when the target is this viewer's type, otherwise through the console's
// viewer of that type. An empty text still clears the shared link text.
INT NCHtmlViewer::OnLink(const FString& Text, NControl* Linker)
{
    guard(NCHtmlViewer::OnLink);
    FHtmlLinkText::Set(Text);
    if (Text.IsEmpty())
        return 1;
    const INT Target = ConvertStringToHtmlViewType(ViewTargetOf(Linker));
    if (Target == m_nViewType)
        LoadHtml(FHtmlLinkText::Get());
    else
        TargetLink(Target);
    return 1;
    unguard;
}

INT NCHtmlViewer::OnAction(const FString& Text, NControl* Action)
{
    guard(NCHtmlViewer::OnAction);
    FHtmlLinkText::Set(Text);
    if (Text.IsEmpty())
        return 1;
    // A page from a file may run just those actions that begin with "url" or "InGameWeb"; others
    // end here without a sound.
    if (m_bFromFile && !IsActionURL())
        return 1;
    const INT Target = ConvertStringToHtmlViewType(ViewTargetOf(Action));
    // A copy is taken because the action may load another page, and ReleaseHtml clears the shared
    // text.
    const FString Action_ = FHtmlLinkText::Get();
    if (m_bFromFile)
    {
        // File pages go straight to the root console, string pages through the console window; an
        // answer of 2 hides the host in both cases.
        NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
        if (Root && Root->ControllerExecution(Action_, this, Target) == 2)
            PassToHideWindowMessage();
    }
    else
    {
        ExecuteOnConsole(Action_, Target);
    }
    if (GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(ClickSound);
    return 1;
    unguard;
}

// Handles a click on a page button, whose text may be a console action or a page name. What the
// console does not take is opened as a page, here or in the viewer of the target type.
INT NCHtmlViewer::OnHtmlButton(const FString& Text, NControl* Button)
{
    guard(NCHtmlViewer::OnHtmlButton);
    FHtmlLinkText::Set(Text);
    const FString Action = FHtmlLinkText::Get();
    const INT Target = ConvertStringToHtmlViewType(ViewTargetOf(Button));
    if (!m_bFromFile)
    {
        // A nonzero answer means the console took the action. On 0 the text is tried as a page
        // name below.
        if (ExecuteOnConsole(Action, Target) != 0)
            return 1;
    }
    else if (IsActionURL())
    {
        if (NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr)
            Root->ControllerExecution(Action, this, Target);
        return 1;
    }
    if (Target != m_nViewType)
        TargetLink(Target);
    else
        LoadHtml(Action);
    return 1;
    unguard;
}

// Handles a field scrolled out of view and a finished entry. The scroll test comes first because
// such a value also carries a position and would not equal the completion code.
INT NCHtmlViewer::OnEditAction(LPARAM Value, NControl* Edit)
{
    guard(NCHtmlViewer::OnEditAction);
    if (IsScrollRequest(Value))
    {
        ScrollToControl(Value);
        return 1;
    }
    if (Value != NCEditBox::NOTIFY_Complete)
        return 1;
    const FString Text = static_cast<NCHtmlEdit*>(Edit)->GetBuffer();
    if (Text.IsEmpty())
        return 1;
    FHtmlLinkText::Set(Text);
    // An entry on a file page is stored as the link text but not sent to the console.
    if (!m_bFromFile)
        ExecuteOnConsole(FHtmlLinkText::Get(), m_nViewType);
    return 1;
    unguard;
}

// Only scroll requests are taken. A value that is no scroll request is not read as the address of a
// text: a notification's number taken for a pointer would read any memory (unsafe input), and no
// multi-line edit here sends a text this way.
INT NCHtmlViewer::OnMultiEditAction(LPARAM Value, NControl*)
{
    if (IsScrollRequest(Value))
        ScrollToControl(Value);
    return 1;
}

INT NCHtmlViewer::OnComboBoxAction(LPARAM Value)
{
    if (IsScrollRequest(Value))
        ScrollToControl(Value);
    return 1;
}

FString NCHtmlViewer::GetFormValue(const FString& Name) const
{
    // GetData changes no member here, but it is not declared const, hence the cast.
    return const_cast<NCHtmlViewer*>(this)->GetData(Name);
}

// Looks up the value of the form field with the given variable name, reading the control live.
// With two fields of one name the later value replaces the earlier; an empty or refused one ends
// the search with what was found so far.
FString NCHtmlViewer::GetData(const FString& Name)
{
    guard(NCHtmlViewer::GetData);
    FString Result;
    if (Name.IsEmpty())
        return Result;
    for (const auto& [ID, Control] : m_Controls)
    {
        const FString Var = Control->GetScriptVarName();
        if (Var.IsEmpty() || Var != Name)
            continue;
        const FString Value = Control->GetData();
        if (Value.IsEmpty())
            return Result;
        UBOOL bRefused = 0;
        const FString Checked = CheckFormValue(Control, Value, bRefused);
        if (bRefused)
            return Result;
        Result = Checked;
    }
    return Result;
    unguard;
}

// Checks a field's value and shows a system message if it is refused. Value is returned either
// way, so the caller must look at bRefused before using it.
FString NCHtmlViewer::CheckFormValue(NControl* Control, const FString& Value, UBOOL& bRefused)
{
    const UBOOL bMultiEdit = Cast<NCHtmlMultiEdit>(Control) != nullptr;
    // The limits count bytes in the ANSI encoding, not characters, so a two-byte character uses up
    // two.
    const INT Bytes = NWndUtil::GetAnsiByteLength(Value);
    INT Message = 0;
    // The first test that fails picks the message. One letter passes in an edit but is refused in
    // a multi-line edit, which needs at least 2 bytes; the character check is skipped for
    // multi-line edits.
    if (!bMultiEdit && !NConsoleWnd::CheckHTMLDelimiterChar(Value))
        Message = BadFieldMsg;
    else if (bMultiEdit && (Bytes <= 1 || Bytes > MaxMultiEditBytes))
        Message = EmptyFieldMsg;
    else if (!bMultiEdit && (Bytes < 1 || Bytes > MaxFieldBytes))
        Message = BadFieldMsg;
    else if (IsOnlySpaces(Value))
        Message = EmptyFieldMsg;
    bRefused = Message != 0;
    if (bRefused)
        ShowSystemMessage(Message);
    return Value;
}

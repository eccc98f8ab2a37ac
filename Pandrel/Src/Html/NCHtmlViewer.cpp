// The viewer's pages: loading from a file or a string, the checker's error page, the page-level
// attributes, the tab ring, releasing, scrolling and painting.
#include "Html/NCHtmlViewer.h"

#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCModalessDialogBox.h"
#include "Controls/NCSliderBar.h"
#include "Handles/UHtmlHandle.h"
#include "Html/HTMLChecker.h"
#include "Html/HtmlAttributeIDs.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlButton.h"
#include "Html/NCHtmlFormControls.h"
#include "Html/NCHtmlFrame.h"
#include "Html/NCHtmlLinkers.h"
#include "Html/NCHtmlTagInfo.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <filesystem>

IMPLEMENT_SCRIPT_CLASS(NCHtmlViewer)
IMPLEMENT_SCRIPT_CLASS(NCTutorialHtmlViewer)

namespace
{
struct FViewTypeName
{
    const TCHAR* Name;
    INT Type;
};
// Pairs each view type with its name; GetHtmlViewTypeName searches it and gives an empty string
// for a type without a row.
constexpr FViewTypeName ViewTypeNames[] = {
    {TEXT("Normal"), HTMLVIEW_Normal}, {TEXT("Tutorial"), HTMLVIEW_Tutorial}, {TEXT("QuestTutorial"), HTMLVIEW_QuestTutorial}};

// Attribute ids of the page-level tags.
constexpr INT HtmlImgSrc = 2;
// Its presence alone hides the scroll bar, whatever its value.
constexpr INT HtmlNoScrollBar = 3;
constexpr INT HtmlTextAni = 5;
// The canvas's text animation speed while a page animates its text, and as a click stops it.
constexpr FLOAT ViewerTextAnimSpeed = 0.007f;
// Passed when a click on the page switches the animation off.
constexpr FLOAT ViewerTextAnimStopSpeed = 0.02f;
// Shares its number with HtmlNoScrollBar but is asked of BODY elements; here the value counts, and
// "no" hides the bar.
constexpr INT BodyScroll = 3;
constexpr DWORD ViewerStyleBits = 0x02 | 0x20;

// The text begins with the word, letter case ignored.
UBOOL BeginsWith(const FString& Text, const TCHAR* Word)
{
    const INT Length = static_cast<INT>(std::char_traits<TCHAR>::length(Word));
    return Text.Len() >= Length && Text.Left(Length).Caps().Equals(FString(Word).Caps());
}
}

FString GetHtmlViewTypeName(INT ViewType)
{
    for (const FViewTypeName& Row : ViewTypeNames)
    {
        if (Row.Type == ViewType)
            return Row.Name;
    }
    return FString();
}

FString NCHtmlViewer::ResolvePagePath(const FString& Name)
{
    // The client's text-page folders beside the system folder, as the client names their pages.
    static constexpr const TCHAR* TextFolders[] = {TEXT("qvtext"), TEXT("qvtext_Vintrel")};
    FString Folder = TEXT("Html");
    FString File = Name;
    FString Slashed = Name;
    for (INT Index = 0; Index < Slashed.Len(); ++Index)
    {
        if (Slashed[Index] == TEXT('\\'))
            Slashed[Index] = TEXT('/');
    }
    for (const TCHAR* TextFolder : TextFolders)
    {
        const FString Prefix = FString(TEXT("../")) + TextFolder + TEXT("/");
        // Slashes were replaced one for one, so the prefix length found in Slashed also fits Name.
        // The name must be longer than the prefix, which leaves a file name to load.
        if (Slashed.Len() > Prefix.Len() && Slashed.Left(Prefix.Len()).Locs().Equals(Prefix.Locs()))
        {
            Folder = TextFolder;
            File = Name.Mid(Prefix.Len());
        }
    }
    if (File.IsEmpty() || File.Len() > MaxPageName)
        return FString();
    for (INT Index = 0; Index < File.Len(); ++Index)
    {
        const TCHAR Ch = File[Index];
        // Once the known prefix is off, the rest must be a bare file name: a separator or colon
        // would lead to another folder or drive.
        if (Ch < 0x20 || Ch == TEXT('/') || Ch == TEXT('\\') || Ch == TEXT(':'))
            return FString();
    }
    const FString Lower = File.Locs();
    const UBOOL bPage = Lower.Right(4).Equals(TEXT(".htm")) || Lower.Right(5).Equals(TEXT(".html"));
    // Two dots in a row are refused anywhere, so even "a..b.htm" is no page.
    if (!bPage || File.InStr(TEXT("..")) >= 0)
        return FString();
    // The folders lie beside the current directory, so the result depends on the process running
    // in its system folder.
    const std::filesystem::path Base = std::filesystem::current_path().parent_path() / Folder.ToUtf8();
    return FString::FromUtf8((Base / File.ToUtf8()).string());
}

NCHtmlViewer::NCHtmlViewer()
{
    // The alignment stacks are global and shared between viewers. The bottom entry is added just
    // when a stack is empty, so a second viewer does not push another.
    if (GHtmlHAlignStack.Num() == 0)
        GHtmlHAlignStack.AddItem(NCHALIGN_None);
    if (GHtmlVAlignStack.Num() == 0)
        GHtmlVAlignStack.AddItem(NCVALIGN_None);
}

// A link without a known view target stays with this viewer: an unknown name gives the viewer's
// own type, which the click handlers read as loading the page here.
INT NCHtmlViewer::ConvertStringToHtmlViewType(const FString& Name) const
{
    const INT Type = ConvertStringToHtmlViewTypeName(Name);
    return Type == HTMLVIEW_Unknown ? m_nViewType : Type;
}

// Looks at the shared link text, so the click handlers must store their text there before asking.
UBOOL NCHtmlViewer::IsActionURL()
{
    const FString& Text = FHtmlLinkText::Get();
    return BeginsWith(Text, TEXT("url")) || BeginsWith(Text, TEXT("InGameWeb"));
}

INT NCHtmlViewer::OnCreate()
{
    guard(NCHtmlViewer::OnCreate);
    NCScrollWnd::OnCreate();
    FTextSize Size;
    NCGDevice::GetTextSize(TEXT("A"), Size, 0);
    // One scroll step is the height of a text line. If the font gives no height, the unit stays as
    // the base class set it.
    if (Size.Height > 0.f)
        SetScrollUnit(static_cast<INT>(Size.Height));
    AddWindowStyle(ViewerStyleBits);
    return 1;
    unguard;
}

INT NCHtmlViewer::OnDestroy()
{
    guard(NCHtmlViewer::OnDestroy);
    ClearHtmlPageState();
    // The frame tree is released before its root is deleted, as in ReleaseHtml.
    if (m_bLoaded && m_pRootFrame)
        m_pRootFrame->Release();
    delete m_pRootFrame;
    m_pRootFrame = nullptr;
    m_bLoaded = 0;
    // The controls are children and go with the window tree.
    m_Controls.clear();
    m_ReleasedControls.clear();
    return NCScrollWnd::OnDestroy();
    unguard;
}

void NCHtmlViewer::CreateScriptHandle()
{
    CreateScriptHandleT<UHtmlHandle>();
}

// Loads a page from a file. A refused name or an unreadable file returns 0 before LoadPage is
// reached, so the page on show stays.
INT NCHtmlViewer::LoadHtml(const FString& Path)
{
    guard(NCHtmlViewer::LoadHtml);
    const FString Resolved = ResolvePagePath(Path);
    if (Resolved.IsEmpty())
    {
        debugf(NAME_Warning, TEXT("Can not open Html file : %s (not a page of the HTML folder)"), *Path);
        return 0;
    }
    ListParser Reader;
    const TCHAR* Text = Reader.ReadHtmlFile(*Resolved);
    if (!Text)
    {
        debugf(NAME_Warning, TEXT("Can not open Html file : %s"), *Path);
        return 0;
    }
    return LoadPage(FString(Text), 1);
    unguard;
}

INT NCHtmlViewer::LoadHtmlFromString(const FString& Text)
{
    return LoadPage(Text, 0);
}

// Replaces the current page with the one in Text. The old page is released before the new one is
// checked, so a page that fails the check does not bring the old one back; the error page takes
// its place, and the result is still 0.
INT NCHtmlViewer::LoadPage(const FString& Text, UBOOL bFromFile)
{
    guard(NCHtmlViewer::LoadPage);
    if (m_bLoaded)
        ReleaseHtml();
    ListParser Reader;
    HtmlElementList* List = Reader.CreateElementList(*Text);
    if (!CheckHtml(List))
    {
        // The list belongs to this method and is deleted on both ways out, so nothing may keep
        // pointers to its elements after AnalyzeHtml.
        DeleteHtmlElementList(List);
        return 0;
    }
    AnalyzeHtml(*List);
    DeleteHtmlElementList(List);
    m_bLoaded = 1;
    // Decides how clicks are handled later: actions from file pages are restricted to URL-like
    // texts, while those from string pages go to the console.
    m_bFromFile = bFromFile;
    SetFocus();
    return 1;
    unguard;
}

// Returns 1 if the page may be shown. A missing list fails without an error page; a list the
// checker refuses puts its error on show first.
INT NCHtmlViewer::CheckHtml(HtmlElementList* List)
{
    guard(NCHtmlViewer::CheckHtml);
    if (!List)
        return 0;
    HTMLChecker Checker;
    if (Checker.CheckElementList(List))
        return 1;
    ShowErrorPage(Checker.GetError());
    return 0;
    unguard;
}

void NCHtmlViewer::ShowErrorPage(const FString& Error)
{
    // Calls back into LoadPage while the outer load is still running; that outer call then just
    // deletes its own list and returns 0.
    LoadHtmlFromString(HTMLChecker::MakeErrorPage(Error).Left(MaxErrorPage));
}

// Reads the page-level attributes first, then builds and lays out the frame tree from the first
// HTML element, and finally links the fields.
void NCHtmlViewer::AnalyzeHtml(const HtmlElementList& List)
{
    guard(NCHtmlViewer::AnalyzeHtml);
    for (const HtmlElement* Element : List)
    {
        if (Element->Kind == TITLE)
        {
            NCWnd* Parent = Cast<NCWnd>(GetParentWnd());
            if (Element->Open && Parent)
                Parent->SetWindowTitle(Element->Text);
            break;
        }
        if (!Element->Open)
            continue;
        if (Element->Kind == HTML)
        {
            // A page without a background image gets "Transparent", which SetBGTexture turns into
            // no texture at all.
            SetBGTexture(Element->GetAttribute(HtmlImgSrc, TEXT("Transparent")));
            if (Element->GetAttribute(HtmlTextAni, TEXT("")).Equals(TEXT("1")))
                SetTextAnimation(1, ViewerTextAnimSpeed);
            ShowScrollBar(!Element->HasAttribute(HtmlNoScrollBar));
        }
        else if (Element->Kind == BODY && Element->HasAttribute(BodyScroll))
        {
            ShowScrollBar(!Element->GetAttribute(BodyScroll, TEXT("")).Equals(TEXT("no")));
        }
    }
    for (INT Index = 0; Index < List.Num(); ++Index)
    {
        if (List[Index]->Kind != HTML)
            continue;
        m_pRootFrame = new NCHtmlFrame(nullptr, this);
        // The frame reads the list from Index on and builds the whole tree, so the loop ends right
        // after it.
        m_pRootFrame->LoadHtml(List, Index, 0);
        break;
    }
    if (m_pRootFrame)
    {
        // Room for the scroll bar is kept even when the bar is hidden, so showing it does not
        // change the line breaks.
        const INT Width = static_cast<INT>(m_fWidth) - ScrollBarWidth;
        // Align settles sizes and line breaks, and AlignPosition registers the controls at the
        // resulting places; the order cannot be swapped. InitTabOrder comes last because it needs
        // those controls.
        m_pRootFrame->Align(Width);
        m_pRootFrame->AlignPosition(Width, static_cast<INT>(m_fHeight));
    }
    InitTabOrder();
    unguard;
}

// Links the edit fields into a ring in the order they were registered. Fewer than two fields need
// no links.
void NCHtmlViewer::InitTabOrder()
{
    TArray<NControl*> Fields;
    for (const auto& [ID, Control] : m_Controls)
    {
        if (Cast<NCHtmlEdit>(Control) || Cast<NCHtmlMultiEdit>(Control))
            Fields.AddItem(Control);
    }
    if (Fields.Num() < 2)
        return;
    for (INT Index = 0; Index < Fields.Num(); ++Index)
    {
        NControl* Next = Fields[(Index + 1) % Fields.Num()];
        // Adding the count less one steps back without going negative: with three fields, field 0
        // gets (0 + 2) % 3 = 2 as its previous and 1 as its next.
        NControl* Previous = Fields[(Index + Fields.Num() - 1) % Fields.Num()];
        Fields[Index]->SetTabOrder(Next, Previous);
    }
}

// Takes the current page down but leaves the viewer ready for another. Controls are hidden and
// queued rather than deleted, while the frame tree goes at once.
void NCHtmlViewer::ReleaseHtml()
{
    guard(NCHtmlViewer::ReleaseHtml);
    if (m_bLoaded && m_pRootFrame)
        m_pRootFrame->Release();
    delete m_pRootFrame;
    m_pRootFrame = nullptr;
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    NCModalessDialogBox* Dialog = Root ? Root->GetModalessDialogBox(1) : nullptr;
    for (const auto& [ID, Control] : m_Controls)
    {
        // Links and buttons can have a confirmation box open. It is closed with them, so no answer
        // arrives for a page that is gone.
        const UBOOL bAsks = Cast<NCActionLinker>(Control) || Cast<NCDynamicLinker>(Control) || Cast<NCHtmlButton>(Control);
        if (bAsks && Dialog && Dialog->GetDialogID() == NCHtmlButton::ConfirmDialogKind)
        {
            Dialog->HideWindow();
            Dialog->Clear();
        }
        // A handler of this control may be running: the control goes at the next paint.
        Control->HideWindow();
        m_ReleasedControls.push_back(Control);
    }
    m_Controls.clear();
    m_bLoaded = 0;
    FHtmlLinkText::Clear();
    ClearHtmlPageState();
    ScrollTo(0.f, 1);
    unguard;
}

// Deletes the controls that ReleaseHtml queued. OnPaint calls it first, outside the control's own
// click handler.
void NCHtmlViewer::DestroyReleasedControls()
{
    std::vector<NControl*> Released;
    // The swap empties the member before any deletion, so a control queued meanwhile waits for the
    // next paint and does not disturb this loop.
    Released.swap(m_ReleasedControls);
    for (NControl* Control : Released)
    {
        // The handle must leave the child list while the control still exists.
        if (NCWndHandle* Handle = Control->GetHandle())
            UnRegisterChildWindow(Handle);
        delete Control;
    }
}

INT NCHtmlViewer::GetFrameHeight() const
{
    return m_bLoaded && m_pRootFrame ? m_pRootFrame->GetMaxHeight() : 0;
}

void NCHtmlViewer::SetBGTexture(const FString& Name)
{
    m_pBackground = Name.Equals(TEXT("Transparent")) ? nullptr : NCObject::LoadTexture(Name, 1);
}

void NCHtmlViewer::OnScrolled()
{
    const FLOAT Delta = GetLastScrollDeltaY();
    // Controls move by whole pixels: a delta of 16.5 shifts them by -16, and one below a pixel
    // shifts nothing.
    const INT Moved = static_cast<INT>(Delta);
    if (Moved == 0)
        return;
    for (const auto& [ID, Control] : m_Controls)
        Control->MoveWindow(0.f, static_cast<FLOAT>(-Moved), 0.f);
}

// Scrolls a control whose top lies above the view back into it. The scroll lands on whole scroll
// units, so the slider follows the offset reached rather than the position asked for.
void NCHtmlViewer::ScrollToControl(LPARAM Value)
{
    // The high word holds the control's top as a signed 16-bit number, so 0xFFEC reads as -20, 20
    // pixels above the view.
    const INT Top = static_cast<SWORD>((Value >> 16) & 0xFFFF);
    if (Top >= 0)
        return;
    // The scroll offset is negative once the page has moved: with an offset of -100 and a top of
    // -20, the position asked for is 80.
    OnScrollMove(Top - static_cast<INT>(GetScrollOffsetY()));
    if (NCSliderBar* Slider = GetSliderBar())
        Slider->SetCurrentPos(static_cast<INT>(-GetScrollOffsetY()));
}

INT NCHtmlViewer::OnLButtonDown(WPARAM, LPARAM)
{
    SetTextAnimation(0, ViewerTextAnimStopSpeed);
    return 1;
}

void NCHtmlViewer::SetTextAnimation(UBOOL bOn, FLOAT Speed)
{
    // The flag is kept even without a canvas, because OnPaint decides by it whether to bracket the
    // page with text animation.
    m_bTextAnimation = bOn;
    if (GConsoleCanvas)
        GConsoleCanvas->SetTextAnim(bOn, Speed);
}

// Paints the background and then the page, clipped to the window. The background is drawn before
// the scroll offset is applied, so it stays still while the page moves.
INT NCHtmlViewer::OnPaint(NCGDevice* Device)
{
    guard(NCHtmlViewer::OnPaint);
    DestroyReleasedControls();
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    Device->SetClip(Rect);
    Device->SetOrg(m_fX, m_fY);
    if (m_pBackground)
    {
        const INT Height = static_cast<INT>(m_fHeight);
        const INT Width = static_cast<INT>(m_fWidth) - (IsShowScrollBar() ? ScrollBarWidth : 0);
        Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pBackground, static_cast<BYTE>(255), 0);
    }
    // The canvas is chosen once, so StartTextAnim and EndTextAnim stay paired even if the flag
    // changes during painting.
    UCanvas* Canvas = m_bTextAnimation ? Device->GetCanvas() : nullptr;
    if (Canvas)
        Canvas->StartTextAnim();
    PaintPage(Device);
    if (Canvas)
        Canvas->EndTextAnim();
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

// Draws the frame tree shifted by the scroll offset and reports its height afterwards, so the
// scroll range follows the page from paint to paint.
void NCHtmlViewer::PaintPage(NCGDevice* Device)
{
    Device->PushOrg(NCPoint{0.f, GetScrollOffsetY()});
    if (m_bLoaded && m_pRootFrame)
    {
        m_pRootFrame->Draw(Device);
        SetMaxHeight(m_pRootFrame->GetMaxHeight());
    }
    Device->PopOrg();
}

// Hides the viewer's host if it has a parent, telling both the parent window and the script; a
// viewer without a parent hides itself.
void NCHtmlViewer::PassToHideWindowMessage()
{
    guard(NCHtmlViewer::PassToHideWindowMessage);
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
    {
        HideWindow();
        return;
    }
    NControl::SendMessageW(Parent->GetHandle(), HideHostMsg, 0, 0);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnHtmlMsgHideWindow(GetScriptHandle());
    unguard;
}

// Opens the shared link text in the viewer of another type through the console. Nothing happens if
// the type fails the check or there is no console.
void NCHtmlViewer::TargetLink(INT ViewType)
{
    if (CheckTutorialViewType(ViewType) && GConsoleWnd)
        GConsoleWnd->ShowHtmlViewer(ViewType, FHtmlLinkText::Get());
}

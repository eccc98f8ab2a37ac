// The links of pages: the linker over a link's text, its hit areas, and their clicks.
#include "Html/NCHtmlLinkers.h"

#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Html/NCHtmlButton.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCDynamicLinker)
IMPLEMENT_SCRIPT_CLASS(NCHtmlLinker)
IMPLEMENT_SCRIPT_CLASS(NCHtmlAction)
IMPLEMENT_SCRIPT_CLASS(NCActionLinker)
IMPLEMENT_SCRIPT_CLASS(NCFileLinker)

namespace
{
constexpr DWORD HitAreaStyle = 0x12;
constexpr UINT NotifyMsg = 0x501;

// The hit areas draw nothing: the layout draws the text under them.
void PaintNothing(NCWnd& Window, NCGDevice* Device)
{
    // Sets the clip and origin as a drawing control would but issues no draw call between them.
    // The origin ends at 0,0, so the area's own offset does not carry over to whatever is drawn
    // next.
    const NCRect Rect = Window.GetWindowRect();
    Device->SetClip(Rect);
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
}
}

NCDynamicLinker::NCDynamicLinker(const FHtmlRunPlace& Place, const FString& LinkText, const FString& SecondText,
                                 INT Kind)
    : m_Place(Place), m_strLinkText(LinkText), m_strSecondText(SecondText), m_nKind(Kind)
{
}

// Estimates the lines from the run's height, with half a line of tolerance. With BaseHeight 12 a
// line is 18, so heights above 27 give 2 and heights above 45 give 3: 18 is one line, 36 is two,
// 54 is three. Longer runs also give 3, because OnCreate covers all their middle lines with one
// area.
INT NCDynamicLinker::CountLines(INT Height, INT BaseHeight)
{
    const INT Line = BaseHeight + 6;
    if (Height > Line / 2 + 2 * Line)
        return 3;
    if (Height > Line / 2 + Line)
        return 2;
    return 1;
}

// Builds one to three hit areas in the linker's own coordinates, following the shape of wrapped
// text. A link with no text gets no areas and still counts as created.
INT NCDynamicLinker::OnCreate()
{
    guard(NCDynamicLinker::OnCreate);
    NCWnd::OnCreate();
    if (m_strLinkText.IsEmpty())
        return 1;
    UFontManager* Fonts = GConsoleCanvas ? GConsoleCanvas->GetFontManager() : nullptr;
    // A run without a font of its own is drawn in the default font.
    const FONTID Font = Fonts && Fonts->GetFontName(m_Place.Font).IsEmpty() ? Fonts->GetDefaultFontID() : m_Place.Font;
    const INT MaxHeight = Fonts ? Fonts->GetMaxHeight(Font) : 0;
    INT Base = Fonts ? Fonts->GetHeight(Font) : 0;
    // Thai text takes the mean of the two heights, rounded up: 12 and 15 give (12 + 15 + 1) / 2 =
    // 14. Line counting and the Y of later areas both follow from it.
    if (GLanguageType == ThaiLanguage)
        Base = (Base + MaxHeight + 1) / 2;
    const INT Lines = CountLines(m_Place.Height, Base);
    const INT HitHeight = MaxHeight + 2;
    // The run may start in the middle of a line while its later lines start at the parent's left
    // edge, so this is the offset back to that edge. With ParentX 10 and X 60 it is -50.
    const INT WrapX = m_Place.ParentX - m_Place.X;
    for (INT Part = 0; Part < Lines; ++Part)
    {
        INT X = WrapX;
        INT Y = Base + 6;
        INT Width = m_Place.LinkEndX;
        INT Height = HitHeight;
        if (Part == 0)
        {
            X = Y = 0;
            Width = Lines == 1 ? m_Place.Width + WrapX + m_Place.SecondX : m_Place.WrapWidth + WrapX + m_Place.SecondX;
        }
        else if (Part == 1 && Lines == 3)
        {
            Width = m_Place.WrapWidth;
            Height = m_Place.Height - 2 * (Base + 6);
        }
        else if (Part == 2)
        {
            Y = m_Place.Height - Base;
        }
        NControl* Area = nullptr;
        // The second text has two roles: the command of a file link, or the question an action
        // link asks first. m_bAllowCommand is read here, so it must be set before the window is
        // created.
        if (m_nKind == 1)
        {
            NCFileLinker* File = new NCFileLinker(m_strLinkText);
            File->SetCommand(m_strSecondText, m_bAllowCommand);
            Area = File;
        }
        else
        {
            NCActionLinker* Action = new NCActionLinker(m_strLinkText);
            if (!m_strSecondText.IsEmpty())
                Action->SetDialogMessage(m_strSecondText);
            Area = Action;
        }
        Area->SetControlID(HitAreaID);
        Area->SetPosition(X, Y, Width, Height, 0, 0, 3);
        // An area that fails to register is deleted at once and its line stays without one;
        // m_HitAreas holds only registered areas.
        if (!RegisterChildWindow(Area, HitAreaStyle))
        {
            delete Area;
            continue;
        }
        m_HitAreas.AddItem(Area);
    }
    return 1;
    unguard;
}

INT NCDynamicLinker::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCDynamicLinker::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // All areas share HitAreaID, so a click on any line of a wrapped link is handled alike, and
    // lParam is passed on unchanged.
    if (Msg == NotifyMsg && static_cast<INT>(wParam) == HitAreaID)
        return OnDynamicLink(lParam);
    return 0;
    unguard;
}

INT NCDynamicLinker::OnDynamicLink(LPARAM Value)
{
    SendEventMessage(Value);
    return 1;
}

void NCDynamicLinker::SetTooltipText(const FString& Text)
{
    SetTooltipType(HtmlViewerTooltipType);
    NCWnd::SetTooltipText(Text);
}

void NCDynamicLinker::SetItemTooltip(INT ItemID)
{
    SetHtmlItemTooltipOf(*this, ItemID);
}

void NCActionLinker::SetDialogMessage(const FString& Message)
{
    m_strDialogMessage = Message.Left(NCHtmlButton::MaxDialogMessage);
}

// The base class sees each message first; ConfirmMsg gets to OnDialogMsg only if the base returned
// 0.
INT NCActionLinker::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCActionLinker::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == NCHtmlButton::ConfirmMsg)
        return OnDialogMsg(wParam, lParam);
    return 0;
    unguard;
}

INT NCActionLinker::OnPaint(NCGDevice* Device)
{
    PaintNothing(*this, Device);
    return 1;
}

// Without a question the action is sent at once. Otherwise this only opens the dialog, and the
// action waits until ConfirmMsg brings control to OnDialogMsg.
INT NCActionLinker::OnLButtonDown(WPARAM, LPARAM)
{
    guard(NCActionLinker::OnLButtonDown);
    if (m_strDialogMessage.IsEmpty())
    {
        SendEventMessage(reinterpret_cast<LPARAM>(*m_strAction));
        return 1;
    }
    m_strDialogMessage = SetHtmlDialogMsg(m_strDialogMessage);
    ShowHtmlConfirmDialog(this, m_strDialogMessage);
    return 1;
    unguard;
}

INT NCActionLinker::OnDialogMsg(WPARAM, LPARAM)
{
    SendEventMessage(reinterpret_cast<LPARAM>(*m_strAction));
    return 1;
}

// Only the first two characters decide: "//a" is refused, "/a" passes.
UBOOL NCFileLinker::IsPageCommandAllowed(const FString& Command)
{
    return Command.Left(2) != TEXT("//");
}

INT NCFileLinker::OnPaint(NCGDevice* Device)
{
    PaintNothing(*this, Device);
    return 1;
}

// A command takes the place of the link: when one is set, the link text is not sent, even if the
// command is refused or there is no chat manager to take it. The click counts as handled in each
// case.
INT NCFileLinker::OnLButtonDown(WPARAM, LPARAM)
{
    guard(NCFileLinker::OnLButtonDown);
    if (m_strCommand.IsEmpty())
    {
        SendEventMessage(reinterpret_cast<LPARAM>(*m_strLink));
        return 1;
    }
    if (!m_bAllowCommand || !IsPageCommandAllowed(m_strCommand))
    {
        debugf(NAME_Warning, TEXT("A page's command link was not run: pages may not run builder lines or board commands"));
        return 1;
    }
    if (NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr)
        Chat->ProcessChatLine(m_strCommand, 0);
    return 1;
    unguard;
}

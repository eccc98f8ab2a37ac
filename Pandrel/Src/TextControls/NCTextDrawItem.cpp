// NCTextDrawItem: one piece of a linked line and the link box it owns.
#include "TextControls/NCTextLink.h"

#include "TextControls/NCTextLinkBox.h"

namespace
{
// The style a link box is registered with under its parent control.
constexpr DWORD LinkBoxStyle = 0x20;
}

// Makes a deep copy, because Clear deletes both the font and the link box and two items must not
// share them. The texts are copied first: CreateTextLinkBox fills the new box from m_LinkText and
// may then replace m_Text.
NCTextDrawItem::NCTextDrawItem(const NCTextDrawItem& Source)
    : m_iType(Source.m_iType), m_Text(Source.m_Text), m_LinkText(Source.m_LinkText)
{
    CreateTextLinkBox(Source);
    if (Source.m_pFont)
        m_pFont = new FontDrawInfo(*Source.m_pFont);
}

NCTextDrawItem::~NCTextDrawItem()
{
    Clear();
}

void NCTextDrawItem::Clear()
{
    guard(NCTextDrawItem::Clear);
    m_iType = TDI_Empty;
    m_Text.Empty();
    m_LinkText.Empty();
    if (m_pLinkBox)
    {
        // The parent has to drop the box before it is deleted, or it would keep a child that no
        // longer exists.
        if (NCWindowBase* Parent = m_pLinkBox->GetParentWnd())
            Parent->UnRegisterChildWindow(m_pLinkBox->GetHandle());
        delete m_pLinkBox;
        m_pLinkBox = nullptr;
    }
    delete m_pFont;
    m_pFont = nullptr;
    unguard;
}

// Text must not refer to this item's own m_Text, since Clear empties that before Text is read.
void NCTextDrawItem::SetStringItem(const FString& Text)
{
    Clear();
    m_iType = TDI_String;
    m_Text = Text;
}

void NCTextDrawItem::SetOwnFont(const FontDrawInfo& Font)
{
    if (!m_pFont)
        m_pFont = new FontDrawInfo;
    *m_pFont = Font;
}

// Does not call Clear, because Font may be this item's own font, as when NCTextLink::DeleteItem
// shortens a piece; Clear would delete it before it is copied.
void NCTextDrawItem::SetStyledStringItem(const FString& Text, const FontDrawInfo* Font)
{
    m_iType = TDI_StyledString;
    m_LinkText.Empty();
    m_Text = Text;
    if (Font)
    {
        if (!m_pFont)
            m_pFont = new FontDrawInfo;
        m_pFont->CopyOnlyValid(*Font);
    }
}

// The box starts hidden and belongs to the calling item. Parent must not be null; when it refuses
// the box, the box is deleted and the result is null.
NCTextLinkBox* NCTextDrawItem::NewLinkBox(NCWnd* Parent)
{
    NCTextLinkBox* Box = new NCTextLinkBox;
    Box->SetWindowName(Box->GetName(), 0);
    if (!Parent->RegisterChildWindow(Box, LinkBoxStyle))
    {
        delete Box;
        return nullptr;
    }
    Box->HideWindow();
    return Box;
}

// With no parent, or when registration fails, the item keeps its type and link text but has no box
// and an empty m_Text. Code that uses a link item's box therefore has to test for null.
void NCTextDrawItem::SetLink(INT Type, const FString& LinkText, NCWnd* Parent, INT StartPos, INT VisibleLength)
{
    Clear();
    m_iType = Type;
    m_LinkText = LinkText;
    m_pLinkBox = Parent ? NewLinkBox(Parent) : nullptr;
    if (!m_pLinkBox)
        return;
    m_pLinkBox->SetStartPos(StartPos);
    m_pLinkBox->SetVisibleLength(VisibleLength);
}

void NCTextDrawItem::SetLinkItem(const FString& LinkText, NCWnd* Parent, INT StartPos, INT VisibleLength,
                                 const FontDrawInfo* Font)
{
    guard(NCTextDrawItem::SetLinkItem);
    SetLink(TDI_Link, LinkText, Parent, StartPos, VisibleLength);
    if (!m_pLinkBox)
        return;
    m_pLinkBox->SetTooltipType(TEXT("InventoryWithIcon"));
    m_pLinkBox->SetTextLink(LinkText);
    // The shown text is read back from the box once it has been given the link, because LinkText
    // holds the link's parameters and not just its title.
    m_Text = m_pLinkBox->GetText(0);
    if (Font)
    {
        SetOwnFont(*Font);
        m_pLinkBox->SetColor(Font->Color);
    }
    unguard;
}

void NCTextDrawItem::SetURLLinkItem(const FString& LinkText, const FString& URL, NCWnd* Parent, INT StartPos,
                                    INT VisibleLength, const FontDrawInfo* Font)
{
    guard(NCTextDrawItem::SetURLLinkItem);
    SetLink(TDI_WebLink, LinkText, Parent, StartPos, VisibleLength);
    if (!m_pLinkBox)
        return;
    m_pLinkBox->SetTextLink(LinkText);
    m_pLinkBox->SetURL(URL);
    m_Text = m_pLinkBox->GetText(0);
    if (Font)
    {
        SetOwnFont(*Font);
        m_pLinkBox->SetColor(Font->Color);
    }
    unguard;
}

// The new box goes under the same parent as the source's box. If the source is no link, or its box
// or parent is missing, the copy keeps the texts it already has and gets no box.
void NCTextDrawItem::CreateTextLinkBox(const NCTextDrawItem& Source)
{
    guard(NCTextDrawItem::CreateTextLinkBox);
    const UBOOL bLink = Source.m_iType == TDI_Link || Source.m_iType == TDI_WebLink;
    NCTextLinkBox* SourceBox = Source.m_pLinkBox;
    NCWnd* Parent = SourceBox ? Cast<NCWnd>(SourceBox->GetParentWnd()) : nullptr;
    if (!bLink || !Parent)
        return;
    m_pLinkBox = NewLinkBox(Parent);
    if (!m_pLinkBox)
        return;
    m_pLinkBox->SetStartPos(SourceBox->GetStartPos());
    m_pLinkBox->SetVisibleLength(SourceBox->GetVisibleLength());
    m_pLinkBox->SetTextLink(m_LinkText);
    if (Source.m_iType == TDI_Link)
    {
        m_pLinkBox->SetTempChatMsg(SourceBox->GetTempChatMsg());
        if (m_pLinkBox->GetType() == TLT_Character)
            m_pLinkBox->MakeUserIconTooltipInfo();
        else
            m_pLinkBox->SetTooltipType(TEXT("Inventory"));
    }
    else
        m_pLinkBox->SetURL(SourceBox->GetURL());
    m_Text = m_pLinkBox->GetText(0);
    unguard;
}

void NCTextDrawItem::SetFontID(FONTID Font)
{
    guard(NCTextDrawItem::SetFontID);
    if (!m_pFont)
        m_pFont = new FontDrawInfo;
    if (!Font.IsValid())
        return;
    m_pFont->Font = Font;
    if (m_pLinkBox)
    {
        m_pLinkBox->SetFontID(Font, 0);
        // The box is given its own text again so that it is updated with the new font.
        m_pLinkBox->UpdateText(m_pLinkBox->GetText(0));
    }
    unguard;
}

UBOOL NCTextDrawItem::IsItemType() const
{
    // A link item can lack a box, so the type alone is not enough.
    return m_iType == TDI_Link && m_pLinkBox && m_pLinkBox->IsItemType();
}

UBOOL NCTextDrawItem::IsUserIconShowable() const
{
    return m_iType == TDI_Link && m_pLinkBox && m_pLinkBox->IsUserIconShowable();
}

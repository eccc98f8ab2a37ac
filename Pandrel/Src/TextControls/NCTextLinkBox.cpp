// NCTextLinkBox: the link's fields and text, its shared icons, hit testing, pointer and clicks.
#include "TextControls/NCTextLinkBox.h"

#include "ItemData.h"
#include "ParamStack.h"
#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>

// Keeps the data of one clickable link in a text and turns pointer input on it into UI events.
// SetTextLink stores the fields and passes the title to UpdateText, which cuts it to the visible
// part and widens the box for an icon. Hit testing reads m_LineRects, which OnPaint fills through
// BuildLineRects, so the clickable area follows the title as last laid out. A click on an item
// icon only sets m_bItemTooltip; OnPostPaint then shows the tooltip while the flag stays set.
// Clear returns the box to an empty link and serves both the constructor and OnDestroy.
IMPLEMENT_SCRIPT_CLASS(NCTextLinkBox)

namespace
{
constexpr const TCHAR* IconFormat = TEXT("QvUI_CT1.ChatWindow.ChatLevelIcon_%s");
constexpr const TCHAR* AssistIconName = TEXT("QvUI_CT1.ChatWindow.ChatAssistIcon");
// The characters of a chat message that precede its text (a colon and a blank).
constexpr INT ChatMsgPrefixLength = 2;
// The tooltip text of an assisting character.
constexpr INT AssistTooltipTextID = 3406;

UTexture* LoadIcon(const FString& Suffix)
{
    return NWndUtil::LoadTexture(FString::Printf(IconFormat, *Suffix), 1);
}

// The level icons' suffixes: "01", then "10" to "90", then "100".
FString LevelSuffix(INT Index)
{
    return Index == 0 ? FString(TEXT("01")) : appItoa(Index * 10);
}

}

void NCTextLinkBox::StaticTextureData::Initialize()
{
    // Each box's constructor calls this, but the textures are shared, so only the first call loads
    // them. The flag is set before loading, so an icon that fails to load is not tried again.
    if (bInitialized)
        return;
    bInitialized = 1;
    for (INT Index = 0; Index < LevelIconCount; ++Index)
    {
        GreenLevel[Index] = LoadIcon(TEXT("G") + LevelSuffix(Index));
        RedLevel[Index] = LoadIcon(TEXT("R") + LevelSuffix(Index));
    }
    GM = LoadIcon(TEXT("GM"));
    GreenPlate = LoadIcon(TEXT("BtnGreen"));
    RedPlate = LoadIcon(TEXT("BtnRed"));
    GreenPlateOver = LoadIcon(TEXT("BtnGreen_over"));
    RedPlateOver = LoadIcon(TEXT("BtnRed_over"));
    Assist = NWndUtil::LoadTexture(AssistIconName, 1);
}

NCTextLinkBox::NCTextLinkBox()
{
    // Clear deletes m_pOwnItem, so that pointer must already be null when the constructor body
    // starts.
    NCTextLinkBox::Clear();
    StaticTextureData::GetObj()->Initialize();
}

void NCTextLinkBox::Destroy()
{
    // The box owns this item. Setting the pointer to null afterwards keeps a later Clear from
    // deleting it twice.
    delete m_pOwnItem;
    m_pOwnItem = nullptr;
    NCTextBox::Destroy();
}

void NCTextLinkBox::SetTextLink(INT Type, INT ID, const FString& Title, INT Relation, INT Level, INT ClassID)
{
    guard(NCTextLinkBox::SetTextLink);
    m_iType = Type;
    m_iID = ID;
    m_iRelation = Relation;
    m_iLevel = Level;
    m_iClassID = ClassID;
    // The text goes last, because the room UpdateText adds for an icon depends on the kind of link
    // stored above.
    UpdateText(Title);
    unguard;
}

void NCTextLinkBox::SetTextLink(const FString& LinkText)
{
    const TextLinkInfo Info(LinkText);
    SetTextLink(Info.Type, Info.ID, Info.Title, Info.Relation, Info.Level, Info.ClassID);
}

void NCTextLinkBox::UpdateText(const FString& Text)
{
    guard(NCTextLinkBox::UpdateText);
    m_bEndShown = 1;
    FString Shown = Text;
    // A visible length of 0 means the whole text. With start 5 and length 10, a title of 20
    // characters shows characters 5 to 14; 15 is short of 20, so m_bEndShown becomes 0 and the
    // item icon is neither drawn nor hit.
    if (!Text.IsEmpty() && m_iVisibleLength > 0)
    {
        Shown = Text.Mid(m_iStartPos, m_iVisibleLength);
        m_bEndShown = m_iStartPos + m_iVisibleLength >= Text.Len();
    }
    NCTextBox::SetText(Shown);
    NCTextBox::SetAutoSize(1);
    // Read after the text and auto sizing are set, so that the icon's room is added to the width
    // of the new text.
    FLOAT Width = m_fWidth;
    FLOAT Height = m_fHeight;
    if (IsItemType())
    {
        Width += ItemIconExtent;
        // The icon stands beside the text, so the height only grows when the text is lower than
        // the icon.
        Height = std::max(Height, static_cast<FLOAT>(ItemIconExtent));
    }
    else if (IsUserIconShowable())
        Width += UserIconExtent;
    if (Width != m_fWidth || Height != m_fHeight)
        SetWindowSize(Width, Height);
    unguard;
}

void NCTextLinkBox::SetLineLayout(INT LineStartDistance, INT WrapWidth)
{
    m_iLineStartDistance = LineStartDistance;
    m_iWrapWidth = WrapWidth;
}

void NCTextLinkBox::SetColor(DWORD Color)
{
    m_LinkColor = Color;
    SetFontColor(FColor::FromDWORD(Color));
}

UTexture* NCTextLinkBox::GetUserIcon() const
{
    const StaticTextureData* Icons = StaticTextureData::GetObj();
    // The GM flag is tested first and wins when both flags are set; the level only counts when
    // neither is.
    if (m_iRelation & RelationGM)
        return Icons->GM;
    if (m_iRelation & RelationAssist)
        return Icons->Assist;
    // Levels 0 to 9 use index 0, level 35 uses index 3, and from 100 up the last icon is used. The
    // level is expected to be zero or more.
    const INT Index = m_iLevel < 100 ? m_iLevel / 10 : LevelIconCount - 1;
    return IsStranger() ? Icons->RedLevel[Index] : Icons->GreenLevel[Index];
}

UTexture* NCTextLinkBox::GetUserPlate(UBOOL bHovered) const
{
    // An assisting character has no plate, and DrawUserIcon then draws the icon alone. With the GM
    // flag also set the plate stays, in line with the order of tests in GetUserIcon.
    if (!(m_iRelation & RelationGM) && (m_iRelation & RelationAssist))
        return nullptr;
    const StaticTextureData* Icons = StaticTextureData::GetObj();
    if (IsStranger())
        return bHovered ? Icons->RedPlateOver : Icons->RedPlate;
    return bHovered ? Icons->GreenPlateOver : Icons->GreenPlate;
}

// The box's tooltip gets the text of an assisting character, or the character's name, relation and
// level; the box shows it while pointed.
void NCTextLinkBox::MakeUserIconTooltipInfo()
{
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    NCTooltip* Tooltip = GetTooltip();
    if (!Manager || !Tooltip)
        return;
    if (HasRelation())
    {
        SetTooltipType(TEXT("Text"));
        Manager->MakeTooltipInfo(AssistTooltipTextID, Tooltip->GetTooltipInfo());
        return;
    }
    SetTooltipType(TEXT("UserFakeInfo"));
    // Only the low byte of relation and level is passed on: a level of 300 would arrive as 44.
    Manager->MakeTooltipInfo(GetText(0), m_iRelation & 0xFF, m_iLevel & 0xFF, Tooltip->GetTooltipInfo());
}

INT NCTextLinkBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // Goes straight to NCWnd, so message handling in an NCTextBox override would be bypassed for
    // links.
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam);
}

UBOOL NCTextLinkBox::IsFocus(INT X, INT Y)
{
    guard(NCTextLinkBox::IsFocus);
    if (!(m_dwStyle & NCWS_Shown))
        return 0;
    // BuildLineRects makes no rectangles for a title without line breaks, and then the whole box
    // counts. A wrapped title counts only where its lines lie, not in the gaps beside them.
    if (m_LineRects.Num() == 0)
        return IsInclude(X, Y);
    const FLOAT PointX = static_cast<FLOAT>(X) - m_fX;
    const FLOAT PointY = static_cast<FLOAT>(Y) - m_fY;
    for (const NCRect& Rect : m_LineRects)
    {
        if (PointX >= Rect.X && PointX < Rect.X + Rect.Width && PointY >= Rect.Y && PointY < Rect.Y + Rect.Height)
            return 1;
    }
    return 0;
    unguard;
}

UBOOL NCTextLinkBox::IsCursorOnIcon(const NCPoint& Point)
{
    if (!m_bEndShown || !IsItemType())
        return 0;
    // These positions must match where OnPaint draws the icon: at the right end of the box, or of
    // the last line when the title wraps, and one pixel below the top.
    FLOAT IconX = m_fX + m_fWidth - ItemIconExtent;
    FLOAT IconY = m_fY + 1.f;
    if (m_LineRects.Num() > 0)
    {
        const NCRect& Last = m_LineRects.Last();
        IconX = m_fX + Last.X + Last.Width - ItemIconExtent;
        IconY = m_fY + Last.Y + 1.f;
    }
    return Point.X >= IconX && Point.X < IconX + ItemIconExtent && Point.Y >= IconY && Point.Y < IconY + ItemIconExtent;
}

void NCTextLinkBox::Clear()
{
    guard(NCTextLinkBox::Clear);
    m_iID = 0;
    m_iRelation = 0;
    m_iLevel = 0;
    m_iType = 0;
    // This may point to m_pOwnItem, so it is dropped before that item is deleted below.
    m_pTooltipItem = nullptr;
    m_LinkColor = 0xFFFFFFFF;
    m_iStartPos = 0;
    m_iVisibleLength = 0;
    m_bItemTooltip = 0;
    m_bEndShown = 0;
    m_fLastPointerX = -1.f;
    m_fLastPointerY = -1.f;
    // UpdateText sets m_bEndShown to 1 again, so a cleared box counts as showing its end.
    UpdateText(FString());
    delete m_pOwnItem;
    m_pOwnItem = nullptr;
    m_iLineStartDistance = 0;
    m_iWrapWidth = 0;
    unguard;
}

INT NCTextLinkBox::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    guard(NCTextLinkBox::OnMouseOut);
    NCTextBox::OnMouseOut(wParam, lParam);
    m_bItemTooltip = 0;
    return 1;
    unguard;
}

INT NCTextLinkBox::OnDestroy()
{
    guard(NCTextLinkBox::OnDestroy);
    // Runs before the base class's teardown, because Clear still sets text and size through
    // NCTextBox.
    Clear();
    return NCTextBox::OnDestroy();
    unguard;
}

INT NCTextLinkBox::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCTextLinkBox::OnMouseMove);
    m_fLastPointerX = static_cast<FLOAT>(PointLParamX(Point));
    m_fLastPointerY = static_cast<FLOAT>(PointLParamY(Point));
    // Moving can only end the tooltip. Once the pointer has left the icon, coming back does not
    // show it again without another click.
    if (m_bItemTooltip)
        m_bItemTooltip = IsCursorOnIcon(NCPoint{m_fLastPointerX, m_fLastPointerY});
    return 1;
    unguard;
}

FString NCTextLinkBox::MakeClickParam(INT PosX, INT PosY, UBOOL bWithPosition) const
{
    NCParam Param;
    Param.AddParam(TEXT("Type"), m_iType);
    Param.AddParam(TEXT("ID"), m_iID);
    Param.AddParam(TEXT("Title"), m_Text);
    Param.AddParam(TEXT("LinkName"), NWndUtil::GetWindowPathName(const_cast<NCTextLinkBox*>(this)));
    if (bWithPosition)
    {
        Param.AddParam(TEXT("PosX"), PosX);
        Param.AddParam(TEXT("PosY"), PosY);
        // Drops the prefix, so ": hello" becomes "hello"; a message of two characters or fewer is
        // sent as empty text.
        const FString ChatMsg = m_TempChatMsg.Len() > ChatMsgPrefixLength ? m_TempChatMsg.Mid(ChatMsgPrefixLength) : FString();
        Param.AddParam(TEXT("ChatMsg"), ChatMsg);
    }
    return Param.GetText();
}

void NCTextLinkBox::MakeOwnItem()
{
    if (m_pOwnItem)
        return;
    // Built on the first click and kept until Clear or Destroy. When the ID has no row, the item
    // stays as constructed but is not null.
    m_pOwnItem = new NCItem;
    if (const FQvItemDataBase* Row = GQvItemData ? GQvItemData->GetItemData(m_iID) : nullptr)
        NWndUtil::FillItemFromItemData(*m_pOwnItem, m_iID, *Row);
}

INT NCTextLinkBox::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCTextLinkBox::OnLButtonDown);
    const UBOOL bOnIcon = IsCursorOnIcon(NCPoint{static_cast<FLOAT>(PointLParamX(Point)),
                                                 static_cast<FLOAT>(PointLParamY(Point))});
    // A held item's details are requested by ID, while an item kind is filled from local data at
    // once and needs no request.
    if (m_iType == TLT_HeldItem && bOnIcon)
    {
        m_bItemTooltip = 1;
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(m_iID));
        if (GConsoleWnd)
            GConsoleWnd->RequestLinkedItemInfo(Stack);
    }
    else if (m_iType == TLT_ItemKind && bOnIcon)
    {
        m_bItemTooltip = 1;
        MakeOwnItem();
    }
    else if (m_iType == TLT_WebAddress && NWndUtil::IsWebAddress(m_URL))
    {
        // The address comes from server text and the scripts open what 4960 carries: only an http
        // or https address is handed on (another scheme would run a command or open a local file).
        // The click itself is still raised below.
        NCParam Param;
        Param.AddParam(TEXT("Text"), m_Text);
        Param.AddParam(TEXT("Url"), m_URL);
        ExecuteUIEvent(WebLinkClickedEvent, Param.GetText());
    }
    // Raised for every left press, after the icon or web address has been handled, and without
    // position or chat message.
    ExecuteUIEvent(TextLinkClickedEvent, MakeClickParam(0, 0, 0));
    return 1;
    unguard;
}

INT NCTextLinkBox::OnRButtonDown(WPARAM, LPARAM Point)
{
    guard(NCTextLinkBox::OnRButtonDown);
    // A link with a class ID raises no right-click event, yet the press is still reported as
    // handled.
    if (m_iClassID > 0)
        return 1;
    ExecuteUIEvent(TextLinkRightClickedEvent, MakeClickParam(PointLParamX(Point), PointLParamY(Point), 1));
    return 1;
    unguard;
}

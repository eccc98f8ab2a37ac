// The inline-attribute record that A and BUTTON fill for the units made inside them, and the
// colours of pages.
#include "Html/HtmlAttributeIDs.h"
#include "Html/NCHtmlFrame.h"
#include "Html/NCHtmlTagInfo.h"
#include "Window/NStyleManager.h"

// One shared record and not a stack: a closing A or BUTTON clears it whole, whatever an enclosing
// tag had set.
HtmlOverrideAttribute GHtmlOverrideAttribute;

void HtmlOverrideAttribute::Clear()
{
    *this = HtmlOverrideAttribute();
}

FString HtmlOverrideAttribute::Bounded(const FString& Value)
{
    return Value.Len() > MaxText ? Value.Left(MaxText) : Value;
}

// Reads hexadecimal digits behind a leading FF: "FF8000" gives 0xFFFF8000. Null gives 0 and an
// empty text 0xFF. The word LEVEL takes its colour from the style manager.
DWORD GetMatchedColor(const TCHAR* Text)
{
    if (!Text)
        return 0;
    if (FString(Text).Equals(TEXT("LEVEL")))
        return NStyleManager::GetObj()->GetStyleLevelColor();
    // 64 bits wide, so that a step past 32 bits can be seen before the value is cut. Six digits
    // fill the 32 bits; a seventh gives 0xFFFFFFFF.
    QWORD Value = 0xFF;
    for (const TCHAR* Char = Text; *Char; ++Char)
    {
        const TCHAR Ch = *Char;
        const INT Digit = Ch >= u'0' && Ch <= u'9'   ? Ch - u'0'
                          : Ch >= u'a' && Ch <= u'f' ? Ch - u'a' + 10
                          : Ch >= u'A' && Ch <= u'F' ? Ch - u'A' + 10
                                                     : -1;
        // The first other character ends the number and keeps what was read: "12G4" gives 0xFF12.
        if (Digit < 0)
            break;
        Value = Value * 16 + static_cast<QWORD>(Digit);
        if (Value > 0xFFFFFFFFull)
            return 0xFFFFFFFF;
    }
    return static_cast<DWORD>(Value);
}

namespace
{
FString HtmlBoundedAttribute(const HtmlElement& Element, INT ID)
{
    return HtmlOverrideAttribute::Bounded(Element.GetAttribute(ID, TEXT("")));
}

// The codes are 1 for centre, 2 for left and 3 for right, in upper or lower case; 0 stands for a
// missing or different text.
INT HtmlAlignFromText(const TCHAR* Text)
{
    if (!Text)
        return 0;
    const FString Upper = FString(Text).Caps();
    return Upper.Equals(TEXT("CENTER")) ? 1 : Upper.Equals(TEXT("RIGHT")) ? 3 : Upper.Equals(TEXT("LEFT")) ? 2 : 0;
}

// The standard icons are textures of the HTML window's package; any other ICON names a texture.
FString HtmlButtonIcon(const FString& Icon)
{
    // The lower-case form also becomes part of the texture name: "Quest" ends in "BTN_Icon_quest".
    // Other names are returned with their own spelling.
    const FString Lower = Icon.Locs();
    for (const TCHAR* Standard : {TEXT("quest"), TEXT("teleport"), TEXT("normal"), TEXT("return")})
        if (Lower.Equals(Standard))
            return FString(TEXT("QvUI_CT1.HtmlWnd.BTN_Icon_")) + Lower;
    return Icon;
}
} // namespace

// The opening tag fills the record and the closing one clears it. When several are present, LINK
// goes before ACTION and ACTION before CMD.
void NCHtmlFrame::MakeAInfo(const HtmlElement& Element)
{
    using namespace HtmlAttr;
    HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    if (!Element.Open)
    {
        Record.Clear();
        return;
    }
    if (Element.HasAttribute(A_LINK))
    {
        Record.UnitType = HTMLUNIT_Link;
        Record.Target = HtmlBoundedAttribute(Element, A_LINK);
        Record.ViewTarget = HtmlBoundedAttribute(Element, A_VIEWTARGET);
    }
    else if (Element.HasAttribute(A_ACTION))
    {
        Record.UnitType = HTMLUNIT_Action;
        Record.Target = HtmlBoundedAttribute(Element, A_ACTION);
        Record.Value = HtmlBoundedAttribute(Element, A_MSG);
        Record.ViewTarget = HtmlBoundedAttribute(Element, A_VIEWTARGET);
    }
    else if (Element.HasAttribute(A_CMD))
    {
        Record.UnitType = HTMLUNIT_Command;
        // A command fills both fields with the same text.
        Record.Target = Record.Value = HtmlBoundedAttribute(Element, A_CMD);
    }
    else
    {
        Record.UnitType = HTMLUNIT_Plain;
        Record.Target.Empty();
    }
    Record.ItemTooltipID = appAtoi(*Element.GetAttribute(A_ITEMTOOLTIP, TEXT("0")));
    Record.Tooltip = HtmlBoundedAttribute(Element, A_TOOLTIP);
}

void NCHtmlFrame::MakeButtonInfo(const HtmlElement& Element)
{
    using namespace HtmlAttr;
    HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    if (!Element.Open)
    {
        // Relies on the button's unit still being the last child when the closing tag arrives; a
        // child of another type, or no child, is passed over. RemakeButton runs before Clear,
        // while the record is still filled.
        if (auto* Unit = Children.Num() > 0 ? dynamic_cast<NCHtmlTagInfo*>(Children.Last()) : nullptr)
            Unit->RemakeButton();
        Record.Clear();
        return;
    }
    Record.UnitType = HTMLUNIT_Button;
    Record.Target = HtmlBoundedAttribute(Element, BUTTON_ACTION);
    // Sizes stop at the layout's coordinate ends: a height near the 32-bit limit would overflow
    // the button's height (+6) and the positions summed from it.
    Record.ButtonWidth = HtmlSaturated(appAtoi(*Element.GetAttribute(BUTTON_WIDTH, TEXT("273"))));
    Record.ButtonHeight = HtmlSaturated(appAtoi(*Element.GetAttribute(BUTTON_HEIGHT, TEXT("0"))));
    Record.NormalTexture = HtmlBoundedAttribute(Element, BUTTON_FORE);
    Record.PressedTexture = HtmlBoundedAttribute(Element, BUTTON_BACK);
    Record.Message = HtmlBoundedAttribute(Element, BUTTON_MSG);
    // Without VALUE the field keeps what it held, unlike the fields above, which become empty when
    // their attribute is missing. ICON below works the same way.
    if (Element.HasAttribute(BUTTON_VALUE))
        Record.Value = HtmlBoundedAttribute(Element, BUTTON_VALUE);
    if (Element.HasAttribute(BUTTON_ICON))
        Record.Icon = HtmlOverrideAttribute::Bounded(HtmlButtonIcon(Element.GetAttribute(BUTTON_ICON, TEXT(""))));
    Record.ButtonAlign = HtmlAlignFromText(Element.GetAttribute(BUTTON_ALIGN));
    Record.ItemTooltipID = appAtoi(*Element.GetAttribute(BUTTON_ITEMTOOLTIP, TEXT("0")));
    Record.Tooltip = HtmlBoundedAttribute(Element, BUTTON_TOOLTIP);
    Record.ViewTarget = HtmlBoundedAttribute(Element, BUTTON_VIEWTARGET);
    // With no textures and no item tooltip, the STYLE name travels in PressedTexture, and the
    // empty NormalTexture goes with it. This has to follow the reading of ItemTooltipID, which it
    // tests.
    if (!Element.HasAttribute(BUTTON_FORE) && !Element.HasAttribute(BUTTON_BACK) && Record.ItemTooltipID == 0)
    {
        Record.NormalTexture.Empty();
        Record.PressedTexture = HtmlBoundedAttribute(Element, BUTTON_STYLE);
    }
}

/*
 * Turns parsed page elements into layout units, which take their type, link data and font at
 * construction from shared globals, so those must be set before a unit is made. Loading an element
 * gives a unit its content and first size. Align then measures text again with wrapping, and
 * AlignPosition asks the host window for controls and images at the final place. Draw depends on
 * what both of these left behind. Neighbouring plain text runs are chained, and the first of them
 * measures and draws the whole chain as one text.
 */
#include "Html/NCHtmlTagInfo.h"

#include "Html/HtmlAttributeIDs.h"
#include "Html/NCHtmlFrame.h"
#include "Window/NCGDevice.h"
#include "Window/NStyleManager.h"
#include "Window/NSystemMessageManager.h"

#include <algorithm>

namespace
{
// The page's decimal number, or Default when absent. It stops at the layout's coordinate ends
// (HtmlSaturated), as every number a page gives does: a size near the 32-bit limit would overflow
// the unit's height (+6) and the positions summed from it.
INT HtmlUnitPixels(const HtmlElement& Element, INT ID, INT Default)
{
    const TCHAR* Text = Element.GetAttribute(ID);
    return Text ? HtmlSaturated(appAtoi(Text)) : Default;
}

// The cast drops the fraction, so a measured 12.8 counts as 12 in the integer layout.
INT HtmlMeasuredWidth(const FTextSize& Size)
{
    return static_cast<INT>(Size.Width);
}

INT HtmlMeasuredHeight(const FTextSize& Size)
{
    return static_cast<INT>(Size.Height);
}
} // namespace

NCHtmlTagInfo::NCHtmlTagInfo(NCHtmlFrame* Frame, NCHtmlControlHost* InWindow, UBOOL bInInFString)
    : NCHtmlObject(Frame, InWindow), bInFString(bInInFString)
{
    SetAlignType();
    // The type has to be copied before ApplyOverrideAttribute, which chooses the fields to take by
    // it.
    UnitType = GHtmlOverrideAttribute.UnitType;
    ApplyOverrideAttribute();
    FontDrawInfo Font;
    // A font pushed by the page wins over the button's own text colour; ButtonTextColor applies
    // just when the stack is empty.
    if (GHtmlFontStack.Num() > 0)
        Font = GHtmlFontStack.Last();
    else if (UnitType == HTMLUNIT_Button)
        Font.Color = ButtonTextColor;
    SetFontDrawInfo(Font);
}

// Copies Info into a record this unit owns. The record is reused if present, but it must not hold
// a valid font yet: replacing one needs ClearFontDrawInfo first, or the assertion fires.
void NCHtmlTagInfo::SetFontDrawInfo(const FontDrawInfo& Info)
{
    if (m_pFontDrawInfo && m_pFontDrawInfo->Font.IsValid())
        appFailAssert("!m_pFontDrawInfo->fontID.IsValid()", "Src\\HtmlTranslator", 1015);
    if (!m_pFontDrawInfo)
        m_pFontDrawInfo = new FontDrawInfo;
    *m_pFontDrawInfo = Info;
}

void NCHtmlTagInfo::ClearFontDrawInfo()
{
    delete m_pFontDrawInfo;
    // Nulling the pointer lets SetFontDrawInfo allocate a new record and makes a second clear
    // harmless, since deleting null does nothing.
    m_pFontDrawInfo = nullptr;
}

void NCHtmlTagInfo::Release()
{
    Text.Empty();
    Target.Empty();
    NormalTexture.Empty();
    PressedTexture.Empty();
    Value.Empty();
    Icon.Empty();
    Message.Empty();
    ClearFontDrawInfo();
}

void NCHtmlTagInfo::ApplyOverrideAttribute()
{
    if (UnitType == HTMLUNIT_Link || UnitType == HTMLUNIT_Action || UnitType == HTMLUNIT_Command)
        ApplyActionOrLinkAttribute();
    else if (UnitType == HTMLUNIT_Button)
        ApplyButtonAttribute();
}

// Copies just the fields the record gives: an empty string or an id of -1 means not given and
// leaves the unit's value alone. ViewTarget has no such test and is taken even when empty.
void NCHtmlTagInfo::ApplyActionOrLinkAttribute()
{
    const HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    if (!Record.Target.IsEmpty())
        Target = Record.Target;
    if (!Record.Value.IsEmpty())
        Value = Record.Value;
    if (Record.ItemTooltipID != -1)
        ItemTooltipID = Record.ItemTooltipID;
    if (!Record.Tooltip.IsEmpty())
        Tooltip = Record.Tooltip;
    ViewTarget = Record.ViewTarget;
}

void NCHtmlTagInfo::ApplyButtonAttribute()
{
    const HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    // Each pair maps a record field to the unit field of the same purpose; an empty source keeps
    // what the unit has.
    for (auto [From, To] : {std::pair{&Record.Target, &Target}, {&Record.Value, &Value}, {&Record.Icon, &Icon},
                            {&Record.NormalTexture, &NormalTexture}, {&Record.PressedTexture, &PressedTexture},
                            {&Record.Message, &Message}})
        if (!From->IsEmpty())
            *To = *From;
    // Zero means no width was given. MinWidth follows Width so that the two stay equal for a
    // button.
    if (Record.ButtonWidth != 0)
        Width = MinWidth = Record.ButtonWidth;
    // The 6 extra pixels are line spacing below the button and AlignPosition takes them off again:
    // a height of 20 is laid out as 26 and registered as 20.
    if (Record.ButtonHeight != 0)
        Height = Record.ButtonHeight + 6;
    if (Record.ItemTooltipID != -1)
        ItemTooltipID = Record.ItemTooltipID;
    if (!Record.Tooltip.IsEmpty())
        Tooltip = Record.Tooltip;
    ViewTarget = Record.ViewTarget;
    // For a button unit, Number carries the content alignment that ends up in RegisterButton; an
    // edit unit uses the same field for its text limit.
    Number = Record.ButtonAlign;
}

// Settles the final size, caption and textures of a button from the override record. A given
// height is kept; without one the height comes from the measured caption, and the default textures
// are picked to suit it.
void NCHtmlTagInfo::RemakeButton()
{
    const HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    Kind = BUTTON;
    Width = Record.ButtonWidth;
    Height = Record.ButtonHeight;
    // A unit of another type gets no caption, takes both textures straight from the record and
    // keeps the record's bare height, without the 6 pixels added further down.
    if (UnitType != HTMLUNIT_Button)
    {
        Value.Empty();
        NormalTexture = Record.NormalTexture;
        PressedTexture = Record.PressedTexture;
        return;
    }
    // Text found for the unit becomes its caption. Text is emptied so that the caption is held in
    // Value alone.
    if (!Text.IsEmpty())
    {
        Value = Text;
        Text.Empty();
    }
    Height += 6;
    // A height given by the page is final, so neither measuring nor the default textures apply.
    if (Record.ButtonHeight > 0)
        return;
    INT IconWidth = 0;
    // The icon is loaded here for its width, which narrows the space the caption can wrap in.
    if (!Icon.IsEmpty() && Window)
        if (UTexture* IconTexture = Window->RegisterImage(Icon))
            IconWidth = IconTexture->GetUSize();
    FTextSize Size;
    const FontDrawInfo Font = GetFontDrawInfo();
    NCGDevice::GetTextSizeTTF(*Value, Size, &Font, Width - 4 - IconWidth, 0, nullptr, 0);
    // The caption's height plus 8 for the button face and 6 for line spacing. A caption 12 high
    // gives 26, of which AlignPosition registers 20.
    Height = HtmlMeasuredHeight(Size) + 14;
    if (!NormalTexture.IsEmpty())
        return;
    // The face height chooses the texture: a caption 12 high gives 20 and "01", one 24 high gives
    // 32 and "02". PressedTexture serves as a suffix here, so it must be read before the next
    // statement replaces it.
    NormalTexture = FString(TEXT("QvUI_CT1.HtmlWnd.HtmlWnd_BTN")) +
                    (HtmlMeasuredHeight(Size) + 8 > 22 ? TEXT("02") : TEXT("01")) + PressedTexture;
    PressedTexture = NormalTexture + TEXT("_DOWN");
}

// Maps the type attribute to the edit box's type number; an absent, empty or unknown type gives 0.
INT NCHtmlTagInfo::GetEditBoxType(const FString& Type)
{
    if (Type.Equals(TEXT("password")))
        return 2;
    if (Type.Equals(TEXT("number")))
        return 3;
    if (Type.Equals(TEXT("date")))
        return 5;
    if (Type.Equals(TEXT("time")))
        return 6;
    return 0;
}

// Fills the unit from the element at Index and moves Index past what it consumed, so the caller
// can go on from there. Target, Value, Icon and Number are shared by the kinds, and AlignPosition
// reads them back by unit type.
void NCHtmlTagInfo::LoadHtml(const HtmlElementList& List, INT& Index)
{
    using namespace HtmlAttr;
    const HtmlElement& Element = *List[Index];
    switch (Element.Kind)
    {
    // Text returns early because MakeTextCodeInfo sets its own MinWidth, which the common ending
    // would overwrite with the full width.
    case TEXTCODE:
        MakeTextCodeInfo(Element);
        ++Index;
        return;
    // Just the opening tag is stepped over; at a closing tag Index stays put for the caller to
    // handle.
    case BUTTON:
        if (Element.Open)
            ++Index;
        return;
    case IMG:
        Kind = IMG;
        Target = Element.GetAttribute(IMG_SRC, TEXT(""));
        Width = HtmlUnitPixels(Element, IMG_WIDTH, 0);
        Height = HtmlUnitPixels(Element, IMG_HEIGHT, 0);
        break;
    case BR:
    case BR1:
        Width = 1;
        // BR adds 9 pixels of height, while BR1 adds none.
        Height = Element.Kind == BR ? 9 : 0;
        break;
    case MULTIEDIT:
        Width = HtmlUnitPixels(Element, MULTIEDIT_WIDTH, 50);
        Height = HtmlUnitPixels(Element, MULTIEDIT_HEIGHT, 40) + 6;
        Value = Element.GetAttribute(MULTIEDIT_VAR, TEXT(""));
        break;
    case EDIT:
        Width = HtmlUnitPixels(Element, EDIT_WIDTH, 50);
        Height = HtmlUnitPixels(Element, EDIT_HEIGHT, 15) + 6;
        Value = Element.GetAttribute(EDIT_VAR, TEXT(""));
        Target = Element.GetAttribute(EDIT_ACTION, TEXT(""));
        EditType = GetEditBoxType(Element.GetAttribute(EDIT_TYPE, TEXT("")));
        // A missing length reads as "0", and that 0 is passed on as the edit's character limit.
        Number = appAtoi(*Element.GetAttribute(EDIT_LENGTH, TEXT("0")));
        break;
    case COMBOBOX:
        Width = HtmlUnitPixels(Element, COMBOBOX_WIDTH, 30);
        // Equals the default edit height, 15 plus 6, so the two kinds of field line up.
        Height = 21;
        Value = Element.GetAttribute(COMBOBOX_VAR, TEXT(""));
        Target = Element.GetAttribute(COMBOBOX_LIST, TEXT(""));
        Icon = Element.GetAttribute(COMBOBOX_SEL, TEXT(""));
        break;
    default:
        break;
    }
    // These units cannot wrap, so the least width they need is their whole width.
    MinWidth = Width;
    ++Index;
}

// Treats the element's text as the number of a string in the NpcString table and builds the text
// from that format and five parameters. NpcString is set just when the format was found.
void NCHtmlTagInfo::MakeFStringText(const HtmlElement& Element)
{
    const INT Number = appAtoi(*Element.Text);
    // Numbers below 1 and a missing table both lead to the fallback text. A format that was found
    // also proves that GQvGameData is set, which the loop below relies on.
    const FString* Format = Number >= 1 && GQvGameData ? GQvGameData->FindTableName(QVNAMES_NpcString, Number) : nullptr;
    if (!Format || Format->IsEmpty())
    {
        Text = TEXT("invalid npcstring idx. nchtmltaginfo::MakeTextcodeinfo");
        return;
    }
    NpcString = Number;
    FString Params[5];
    for (INT Param = 0; Param < 5; ++Param)
    {
        // The parameters are themselves string ids. An id of 0 or less, or one without an entry,
        // leaves that parameter empty.
        const INT Id = GHtmlOverrideAttribute.Params[Param];
        const FString* Entry = Id > 0 ? GQvGameData->FindTableName(QVNAMES_NpcString, Id) : nullptr;
        if (Entry)
            Params[Param] = *Entry;
    }
    NSystemMessageManager::MakeFullSystemMsg(Text, *Format, Params[0], Params[1], Params[2], Params[3], Params[4]);
}

void NCHtmlTagInfo::MakeTextCodeInfo(const HtmlElement& Element)
{
    Kind = Element.Kind;
    Text.Empty();
    if (bInFString)
        MakeFStringText(Element);
    else
        Text = Element.Text;
    FTextSize Size;
    const FontDrawInfo Font = GetFontDrawInfo();
    // A width of 0 and no line offset measure the text before the available width is known; Align
    // measures it again with wrapping.
    NCGDevice::GetTextSizeTTF(*Text, Size, &Font, 0, 0, nullptr, 0);
    Width = HtmlMeasuredWidth(Size);
    Height = HtmlMeasuredHeight(Size) + 6;
    FTextSize Letter;
    NCGDevice::GetCharSize(u'A', Letter, FONTID());
    // Text can wrap down to a single letter, so the width of 'A' is the floor that Align keeps for
    // WrapWidth.
    MinWidth = HtmlMeasuredWidth(Letter);
}

// Joins the texts of a chain starting at this unit and, when Sections is given, records where each
// run ends and how it is drawn. Align and DrawTextCode both use it, so the text measured is the
// text drawn.
FString NCHtmlTagInfo::JoinChain(TArray<FFontSection>* Sections, UBOOL bLinkStyle) const
{
    FString Joined;
    for (const NCHtmlTagInfo* Run = this; Run; Run = static_cast<const NCHtmlTagInfo*>(Run->NextUnit))
    {
        // The chain goes on while this unit and the next are both plain runs; a link or action
        // therefore yields just its own text.
        if (Run != this && !(IsPlainRun() && Run->IsPlainRun()))
            break;
        Joined += Run->Text;
        if (!Sections)
            continue;
        FFontSection Section;
        // The index is inclusive and counts in the joined text: "Hello " followed by "world" gives
        // 5 and then 10.
        Section.LastIndex = Joined.Len() - 1;
        Section.Info = Run->GetFontDrawInfo();
        if (bLinkStyle)
        {
            // The run's own settings come first, then the style's link font, then an underline and
            // LinkColor. Each step fills just what is still unset.
            if (const FontDrawInfo* Link = NStyleManager::GetObj()->GetStyleLinkFont())
            {
                if (!Section.Info.Font.IsValid())
                    Section.Info.Font = Link->Font;
                if (Section.Info.LineType == FLT_NotGiven)
                    Section.Info.LineType = Link->LineType;
                if (!Section.Info.HasColor())
                    Section.Info.Color = Link->Color;
            }
            if (Section.Info.LineType == FLT_NotGiven)
                Section.Info.LineType = FLT_UnderLine;
            if (!Section.Info.HasColor())
                Section.Info.Color = LinkColor;
            // Item links take their own colour last, overriding even a colour the page gave.
            if (Run->ItemTooltipID > 0)
                Section.Info.Color = ItemLinkColor;
        }
        Sections->AddItem(Section);
    }
    return Joined;
}

// Units are chained only to units, so the chain's links are units.
void NCHtmlTagInfo::Align(INT InWidth)
{
    if (!IsTextUnit())
        return;
    const auto* Previous = static_cast<const NCHtmlTagInfo*>(PrevUnit);
    // The first run of a chain has measured this text already. Measuring it here too would count
    // it twice, so the run ends where it starts.
    if (IsPlainRun() && Previous && Previous->IsPlainRun())
    {
        EndX = LineOffset;
        return;
    }
    // A column narrower than one letter still gets room for that letter.
    WrapWidth = std::max(InWidth, MinWidth);
    const FString Joined = JoinChain(nullptr, 0);
    const FontDrawInfo Font = GetFontDrawInfo();
    FTextSize Size;
    // The return value is the x position where the last line ends. The first line starts at
    // LineOffset, so text can continue a line begun by an earlier unit.
    EndX = NCGDevice::GetTextSizeTTF(*Joined, Size, &Font, WrapWidth, LineOffset, nullptr, 0);
    Width = HtmlMeasuredWidth(Size);
    Height = HtmlMeasuredHeight(Size) + 6;
    if (UnitType == HTMLUNIT_Link || UnitType == HTMLUNIT_Action || UnitType == HTMLUNIT_Command)
        LinkEndX = EndX;
}

FHtmlRunPlace NCHtmlTagInfo::MakeRunPlace() const
{
    const NCPoint Position = GetWndRelativePosition();
    const NCPoint ParentPosition = Parent ? Parent->GetWndRelativePosition() : NCPoint{};
    FHtmlRunPlace Place;
    Place.X = static_cast<INT>(Position.X);
    Place.Y = static_cast<INT>(Position.Y);
    Place.SecondX = static_cast<INT>(SecondX);
    Place.SecondY = static_cast<INT>(SecondY);
    Place.Width = Width;
    Place.Height = Height;
    Place.WrapWidth = WrapWidth;
    Place.LinkEndX = LinkEndX;
    Place.ParentX = static_cast<INT>(ParentPosition.X);
    Place.ParentY = static_cast<INT>(ParentPosition.Y);
    Place.Font = GetFontDrawInfo().Font;
    return Place;
}

// Runs after Align, since the places and sizes passed on here must be final. Without a window the
// unit is positioned but registers nothing.
void NCHtmlTagInfo::AlignPosition(INT InWidth, INT)
{
    SetHAlignPosition(InWidth);
    if (!Window)
        return;
    const NCPoint Position = GetWndRelativePosition();
    const INT PosX = static_cast<INT>(Position.X);
    const INT PosY = static_cast<INT>(Position.Y);
    switch (UnitType)
    {
    case HTMLUNIT_Link:
    case HTMLUNIT_Command:
    case HTMLUNIT_Action:
        // Must be set before MakeRunPlace, which copies SecondY into the place; the viewer adds it
        // to the link's Y.
        SecondY = static_cast<FLOAT>(Parent ? Parent->VOffset : 0);
        if (UnitType == HTMLUNIT_Action)
            Window->RegisterAction(MakeRunPlace(), Target, Value, this);
        else
            Window->RegisterLinker(MakeRunPlace(), Target, Value, this);
        return;
    case HTMLUNIT_Button:
        Window->RegisterButton(PosX, PosY, Width, Height - 6, NormalTexture, PressedTexture, Target, Value, Message,
                               Icon, Number, this);
        return;
    case HTMLUNIT_MultiEdit:
        Window->RegisterMultiEdit(PosX, PosY, Width, Height, Value);
        return;
    case HTMLUNIT_Edit:
        Window->RegisterEdit(PosX, PosY, Width, Height, Value, EditType, Target, Number);
        return;
    case HTMLUNIT_ComboBox:
        Window->RegisterComboBox(PosX, PosY, Width, Height, Value, Target, Icon);
        return;
    case HTMLUNIT_Image:
        // The texture is kept in Image for Draw, which skips the picture if it is null.
        Image = Window->RegisterImage(Target);
        return;
    default:
        return;
    }
}

void NCHtmlTagInfo::Draw(NCGDevice* Device)
{
    const INT DrawY = static_cast<INT>(Y) + (Parent ? Parent->VOffset : 0);
    if (IsTextUnit())
    {
        if (UnitType == HTMLUNIT_Plain)
            DrawTextCode(Device, 0);
        else if (UnitType == HTMLUNIT_Link || UnitType == HTMLUNIT_Action || UnitType == HTMLUNIT_Command)
            DrawTextCode(Device, 1);
        else
        {
            // Text units of the remaining types draw their own text, without joining a chain.
            const FontDrawInfo Font = GetFontDrawInfo();
            Device->DrawTextW(static_cast<INT>(GetLineStartX()), DrawY, *Text, &Font, WrapWidth);
        }
    }
    else if (Kind == IMG && Image)
        Device->DrawTexture(static_cast<INT>(X), DrawY, Width, Height, 0, 0, Width, Height, Image, BYTE(255), 0);
}

void NCHtmlTagInfo::DrawTextCode(NCGDevice* Device, UBOOL bLinkStyle)
{
    const auto* Previous = static_cast<const NCHtmlTagInfo*>(PrevUnit);
    // Matches the test in Align: the first run has drawn this one's text as part of the chain.
    if (IsPlainRun() && Previous && Previous->IsPlainRun())
        return;
    TArray<FFontSection> Sections;
    const FString Joined = JoinChain(&Sections, bLinkStyle);
    const FontDrawInfo Font = GetFontDrawInfo();
    Device->DrawTextTTF(static_cast<INT>(GetLineStartX()), static_cast<INT>(Y) + (Parent ? Parent->VOffset : 0), *Joined,
                        &Font, WrapWidth, LineOffset, &Sections, 255, nullptr);
}

// Right alignment places the unit by its width, which counts from the line's start; otherwise the
// unit sits at its line offset.
FLOAT NCHtmlTagInfo::GetLineStartX() const
{
    return HAlign == NCHALIGN_Right ? X : X - static_cast<FLOAT>(LineOffset);
}

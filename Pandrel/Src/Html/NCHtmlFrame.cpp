#include "Html/NCHtmlFrame.h"

#include "Console/NConsoleWnd.h"
#include "Html/HtmlAttributeIDs.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlTable.h"
#include "Html/NCHtmlTagInfo.h"
#include "Html/QvWordWrapperWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NStyleManager.h"

#include <algorithm>

INT NCHtmlFrame::LoadDepth = 0;
INT NCHtmlFrame::FStringDepth = 0;

namespace
{
// FSTRING texts that hold FSTRING again expand this deep at most.
constexpr INT GHtmlMaxFStringDepth = 4;

// Keeps a loading depth counted while a frame loads.
struct FHtmlDepthScope
{
    explicit FHtmlDepthScope(INT& InDepth) : Depth(InDepth) { ++Depth; }
    ~FHtmlDepthScope() { --Depth; }
    INT& Depth;
};

UBOOL HtmlIsCentred(const NCHtmlObject* Node)
{
    return Node->HAlign == NCHALIGN_Center;
}

const NCHtmlTagInfo* HtmlAsPlainUnit(const NCHtmlObject* Node)
{
    const auto* Unit = dynamic_cast<const NCHtmlTagInfo*>(Node);
    return Unit && Unit->UnitType == HTMLUNIT_Plain ? Unit : nullptr;
}

// The members of a centred group starting at Start: centred plain units of a non-zero kind.
INT HtmlCentredGroupEnd(const TArray<NCHtmlObject*>& Children, INT Start)
{
    INT End = Start;
    while (End < Children.Num() && HtmlIsCentred(Children[End]) && Children[End]->Kind != TAG_NONE &&
           HtmlAsPlainUnit(Children[End]))
        ++End;
    return End;
}

INT HtmlOneLineHeight(const NCHtmlTagInfo& Unit)
{
    FTextSize Size;
    const FontDrawInfo Font = Unit.GetFontDrawInfo();
    NCGDevice::GetTextSizeTTF(*Unit.Text, Size, &Font, 0, 0, nullptr, 0);
    return static_cast<INT>(Size.Height);
}
} // namespace

NCHtmlFrame::NCHtmlFrame(NCHtmlObject* InParent, NCHtmlControlHost* InWindow) : NCHtmlObject(InParent, InWindow)
{
    GHtmlOverrideAttribute.Clear();
}

void NCHtmlFrame::LoadHtml(const HtmlElementList& List, INT& Index, UBOOL bInBorder)
{
    if (Index < 0 || Index >= List.Num())
        return;
    const FHtmlDepthScope Depth(LoadDepth);
    const HtmlElement& Own = *List[Index];
    Kind = Own.Kind;
    bBorder = bInBorder;
    if (Kind == TD)
        LoadTDTagInfo(Own);
    const NCVAlignType CellVAlign = VAlign;
    SetAlignType();
    if (Kind == TD)
        VAlign = CellVAlign;
    INT Run = 0;
    while (Index < List.Num())
    {
        const HtmlElement& Element = *List[Index];
        if (Element.Kind == Kind && !Element.Open)
        {
            ++Index;
            break;
        }
        LoadElement(List, Index, Run);
    }
    if (Kind == TD)
    {
        if (FixedWidth > 0)
            Width = FixedWidth;
        if (GHtmlHAlignStack.Num() > 0)
            GHtmlHAlignStack.Remove(GHtmlHAlignStack.Num() - 1);
    }
}

void NCHtmlFrame::LoadElement(const HtmlElementList& List, INT& Index, INT& Run)
{
    const HtmlElement& Element = *List[Index];
    HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    switch (Element.Kind)
    {
    case TEXTCODE:
        if (Element.Text.IsEmpty())
            break;
        AddUnit(CreateUnitObject(List, Index), Element, Run);
        return;
    case IMG:
        Record.UnitType = HTMLUNIT_Image;
        AddUnit(CreateUnitObject(List, Index), Element, Run);
        return;
    case BR:
    case BR1:
        AddUnit(CreateUnitObject(List, Index), Element, Run);
        return;
    case MULTIEDIT:
    case EDIT:
    case COMBOBOX:
        if (!Element.Open)
            break;
        Record.UnitType = Element.Kind == MULTIEDIT ? HTMLUNIT_MultiEdit
                          : Element.Kind == EDIT    ? HTMLUNIT_Edit
                                                    : HTMLUNIT_ComboBox;
        AddUnit(CreateUnitObject(List, Index), Element, Run);
        return;
    case BUTTON:
        MakeButtonInfo(Element);
        if (Element.Open && (Element.HasAttribute(HtmlAttr::BUTTON_ITEMTOOLTIP) ||
                             Element.HasAttribute(HtmlAttr::BUTTON_VALUE)))
        {
            AddUnit(CreateUnitObject(List, Index), Element, Run);
            return;
        }
        if (Element.Open && Index + 1 < List.Num() && List[Index + 1]->Kind == BUTTON && !List[Index + 1]->Open)
        {
            const HtmlElement& Closing = *List[++Index];
            AddUnit(CreateUnitObject(List, Index), Closing, Run);
            return;
        }
        break;
    case A:
        MakeAInfo(Element);
        break;
    case CENTER:
        if (Element.Open)
            GHtmlHAlignStack.AddItem(NCHALIGN_Center);
        else if (GHtmlHAlignStack.Num() > 0)
            GHtmlHAlignStack.Remove(GHtmlHAlignStack.Num() - 1);
        break;
    case FONT:
        if (Element.Open)
            PushFont(Element);
        else if (GHtmlFontStack.Num() > 0)
            GHtmlFontStack.Remove(GHtmlFontStack.Num() - 1);
        ++Index;
        return;
    case TABLE:
        CreateTableFrame(List, Index);
        Run = 0;
        return;
    case FSTRING:
        if (Element.Open)
            OpenFString(Element);
        else
            CloseFString();
        break;
    default:
        break;
    }
    Run = 0;
    ++Index;
}

NCHtmlTagInfo* NCHtmlFrame::CreateUnitObject(const HtmlElementList& List, INT& Index)
{
    auto* Unit = new NCHtmlTagInfo(this, Window, bInFString);
    Unit->LoadHtml(List, Index);
    return Unit;
}

void NCHtmlFrame::AddUnit(NCHtmlTagInfo* Unit, const HtmlElement& Element, INT& Run)
{
    if (Element.Kind != TEXTCODE)
        GHtmlOverrideAttribute.UnitType = HTMLUNIT_Plain;
    Children.AddItem(Unit);
    if (Unit->IsTextUnit())
    {
        Run += Unit->Width;
        Width = std::max(Width, Run);
    }
    else
    {
        Run = 0;
        Width = std::max(Width, Unit->Width);
    }
    MinWidth = std::max(MinWidth, Unit->MinWidth);
    if (bInFString)
        return;
    Unit->PrevUnit = LastUnit;
    if (LastUnit)
        LastUnit->NextUnit = Unit;
    LastUnit = Unit;
}

void NCHtmlFrame::CreateTableFrame(const HtmlElementList& List, INT& Index)
{
    if (LoadDepth >= MaxLoadDepth)
    {
        debugf(NAME_Warning, TEXT("HTML page: a table nested deeper than %d frames is not laid out"), MaxLoadDepth);
        ++Index;
        return;
    }
    auto* Table = new NCHtmlTable(this, Window);
    Table->LoadHtml(List, Index, 0);
    Children.AddItem(Table);
    Width = std::max(Width, Table->Width);
    MinWidth = std::max(MinWidth, Table->MinWidth);
}

void NCHtmlFrame::PushFont(const HtmlElement& Element)
{
    using namespace HtmlAttr;
    FontDrawInfo Info;
    if (const TCHAR* Style = Element.GetAttribute(FONT_STYLE))
        if (const FontDrawInfo* Found = NStyleManager::GetObj()->GetStyleData(Style))
            Info = *Found;
    if (const TCHAR* Name = Element.GetAttribute(FONT_NAME))
        Info.Font = GConsoleCanvas && GConsoleCanvas->GetFontManager() ? GConsoleCanvas->GetFontManager()->GetFont(Name)
                                                                       : FONTID();
    if (const TCHAR* Color = Element.GetAttribute(FONT_COLOR))
        Info.Color = GetMatchedColor(Color);
    if (const TCHAR* Line = Element.GetAttribute(FONT_LINE))
    {
        const FString Upper = FString(Line).Caps();
        Info.LineType = Upper.Equals(TEXT("NONE"))           ? FLT_None
                        : Upper.Equals(TEXT("UNDERLINE"))    ? FLT_UnderLine
                        : Upper.Equals(TEXT("LINE-THROUGH")) ? FLT_LineThrough
                                                             : FLT_NotGiven;
    }
    GHtmlFontStack.AddItem(Info);
}

void NCHtmlFrame::OpenFString(const HtmlElement& Element)
{
    bInFString = 1;
    for (INT Param = 0; Param < 5; ++Param)
        if (const TCHAR* Value = Element.GetAttribute(Param + 1))
            GHtmlOverrideAttribute.Params[Param] = appAtoi(Value);
}

// The formatted NPC string may hold markup: it replaces its unit with what it reads as a page.
void NCHtmlFrame::CloseFString()
{
    bInFString = 0;
    auto* Unit = Children.Num() > 0 ? dynamic_cast<NCHtmlTagInfo*>(Children.Last()) : nullptr;
    if (!Unit || Unit->Text.IsEmpty())
        return;
    if (FStringDepth >= GHtmlMaxFStringDepth)
    {
        debugf(NAME_Warning, TEXT("HTML page: an NPC string expands FSTRING more than %d deep"), GHtmlMaxFStringDepth);
        return;
    }
    ListParser Reader;
    HtmlElementList* Nested = Reader.CreateElementList(*(FString(TEXT("<html>")) + Unit->Text + TEXT("</html>")));
    if (!Nested)
        return;
    Children.Remove(Children.Num() - 1);
    if (Unit == LastUnit)
    {
        LastUnit = static_cast<NCHtmlTagInfo*>(Unit->PrevUnit);
        if (LastUnit)
            LastUnit->NextUnit = nullptr;
    }
    delete Unit;
    const FHtmlDepthScope Depth(FStringDepth);
    const INT OwnKind = Kind;
    INT NestedIndex = 0;
    LoadHtml(*Nested, NestedIndex, 0);
    Kind = OwnKind;
    DeleteHtmlElementList(Nested);
}

void NCHtmlFrame::ReadWidthValue(const FString& Text)
{
    bWidthIsPercent = Text.Len() > 0 && Text[Text.Len() - 1] == u'%';
    WidthValue = std::clamp(appAtoi(*Text), 0, 16384);
}

void NCHtmlFrame::LoadTDTagInfo(const HtmlElement& Element)
{
    using namespace HtmlAttr;
    const FString AlignText = Element.GetAttribute(TD_ALIGN, TEXT("")).Caps();
    const NCHAlignType CellAlign = AlignText.Equals(TEXT("CENTER"))  ? NCHALIGN_Center
                                   : AlignText.Equals(TEXT("RIGHT")) ? NCHALIGN_Right
                                   : AlignText.Equals(TEXT("LEFT"))  ? NCHALIGN_Left
                                                                     : NCHALIGN_None;
    GHtmlHAlignStack.AddItem(CellAlign);
    if (const TCHAR* VAlignText = Element.GetAttribute(TD_VALIGN))
    {
        const FString Upper = FString(VAlignText).Caps();
        VAlign = Upper.Equals(TEXT("TOP"))      ? NCVALIGN_Top
                 : Upper.Equals(TEXT("BOTTOM")) ? NCVALIGN_Bottom
                 : Upper.Equals(TEXT("CENTER")) ? NCVALIGN_Center
                                                : NCVALIGN_None;
    }
    else
        VAlign = NCVALIGN_Center;
    if (const TCHAR* WidthText = Element.GetAttribute(TD_WIDTH))
    {
        ReadWidthValue(WidthText);
        if (!bWidthIsPercent && WidthValue > 0)
            Width = WidthValue;
    }
    if (const TCHAR* HeightText = Element.GetAttribute(TD_HEIGHT))
        Height = std::clamp(appAtoi(HeightText), 0, 16384);
    if (const TCHAR* Fixed = Element.GetAttribute(TD_FIXWIDTH))
        FixedWidth = std::clamp(appAtoi(Fixed), -1, 16384);
    if (const TCHAR* Source = Element.GetAttribute(TD_BACKGROUND); Source && Window)
        Background = Window->RegisterImage(Source);
}

void NCHtmlFrame::Align(INT InWidth)
{
    const INT Available = std::max(InWidth, MinWidth);
    Width = Available;
    INT LineY = 0;
    INT GroupEnd = -1;
    INT GroupFirst = -1;
    for (INT Index = 0; Index < Children.Num(); ++Index)
    {
        NCHtmlObject* Child = Children[Index];
        const NCHtmlObject* Previous = Index > 0 ? Children[Index - 1] : nullptr;
        auto* Unit = dynamic_cast<NCHtmlTagInfo*>(Child);
        const UBOOL bInGroup = Index < GroupEnd;
        if (!bInGroup && Unit && Unit->UnitType == HTMLUNIT_Plain && HtmlIsCentred(Child) && Child->Kind != TAG_NONE)
        {
            GroupFirst = Index;
            GroupEnd = HtmlCentredGroupEnd(Children, Index);
            INT Total = 0;
            for (INT Member = Index; Member < GroupEnd; ++Member)
                Total += Children[Member]->Width;
            Unit->LineOffset = std::max(0, (Available - Total) / 2);
        }
        else if (Unit && bInGroup)
            Unit->LineOffset = static_cast<const NCHtmlTagInfo*>(Previous)->EndX;
        else if (Unit && Unit->IsTextUnit())
        {
            const auto* PreviousUnit = dynamic_cast<const NCHtmlTagInfo*>(Previous);
            const UBOOL bContinues = PreviousUnit && PreviousUnit->IsTextUnit() && !HtmlIsCentred(Child) &&
                                     !HtmlIsCentred(Previous);
            Unit->LineOffset = bContinues ? PreviousUnit->EndX : 0;
        }
        Child->Align(Available);
        // A run that continues a line is placed where it starts on that line, so that the controls
        // registered at its place (links, actions) cover its own text, not the text before it.
        if (Index < GroupEnd)
        {
            Child->X = static_cast<FLOAT>(Unit->LineOffset);
            Child->Y = static_cast<FLOAT>(LineY);
            if (Index + 1 == GroupEnd)
                LineY += Children[GroupFirst]->Height;
        }
        else
        {
            const UBOOL bAtLineOffset = Unit && Unit->IsTextUnit() && !(Previous && HtmlIsCentred(Previous));
            Child->X = HtmlIsCentred(Child) ? static_cast<FLOAT>(std::max(0, (Available - Child->Width) / 2))
                       : bAtLineOffset      ? static_cast<FLOAT>(Unit->LineOffset)
                                            : 0.f;
            Child->Y = static_cast<FLOAT>(LineY);
            const NCHtmlObject* Next = Index + 1 < Children.Num() ? Children[Index + 1] : nullptr;
            if (Unit && Unit->IsTextUnit() && Next && Next->IsTextUnit() && !HtmlIsCentred(Child) &&
                !HtmlIsCentred(Next))
                LineY += Child->Height - 6 - HtmlOneLineHeight(*Unit);
            else
                LineY += Child->Height;
        }
        Width = std::max(Width, Child->Width);
    }
    Height = std::max(Height, LineY);
    if (GQvThaiHtmlMode)
        SendThaiRuns(Available);
}

void NCHtmlFrame::SendThaiRuns(INT InWidth) const
{
    QvWordWrapperWnd* Tool = GConsoleWnd ? GConsoleWnd->GetWordWrapperWnd() : nullptr;
    if (!Tool)
        return;
    FString Run;
    const auto Flush = [&] {
        if (!Run.IsEmpty())
            Tool->RequestWordBreak(Run, InWidth);
        Run.Empty();
    };
    for (const NCHtmlObject* Child : Children)
    {
        const auto* Unit = dynamic_cast<const NCHtmlTagInfo*>(Child);
        if (!Unit || !Unit->IsTextUnit())
        {
            Flush();
            continue;
        }
        for (INT Start = 0; Start < Unit->Text.Len();)
        {
            const INT Room = QvWordWrapperWnd::MaxRequestChars - Run.Len();
            Run += Unit->Text.Mid(Start, Room);
            Start += Room;
            if (Run.Len() >= QvWordWrapperWnd::MaxRequestChars)
                Flush();
        }
    }
    Flush();
}

void NCHtmlFrame::AlignPosition(INT InWidth, INT InHeight)
{
    Width = std::max(Width, InWidth);
    Height = std::max(Height, InHeight);
    for (NCHtmlObject* Child : Children)
        Child->AlignPosition(Width, Height);
}

void NCHtmlFrame::Draw(NCGDevice* Device)
{
    const INT Left = static_cast<INT>(X);
    const INT Top = static_cast<INT>(Y);
    if (Kind == TD && bBorder)
        for (INT Line = 0; Line < Border; ++Line)
            DrawOutline(Device, Left - Padding + Line, Top - Padding + Line, Left + Width + Padding - Line,
                            Top + Height + Padding - Line);
    if (Kind == TD && Background)
    {
        const INT Size = Padding + Border;
        Device->DrawTexture(Left - Size, Top - Size, Width + Size, Height + Size, 0, 0, Width + Size, Height + Size,
                            Background, BYTE(255), 0);
    }
    Device->PushOrg(NCPoint{X, Y});
    for (NCHtmlObject* Child : Children)
        Child->Draw(Device);
    Device->PopOrg();
}

void NCHtmlFrame::DrawOutline(NCGDevice* Device, INT Left, INT Top, INT Right, INT Bottom)
{
    const FColor Color = FColor::FromDWORD(BorderColor);
    Device->DrawLine(Left, Top, Right, Top, Color, 0);
    Device->DrawLine(Left, Bottom, Right, Bottom, Color, 0);
    Device->DrawLine(Left, Top, Left, Bottom, Color, 0);
    Device->DrawLine(Right, Top, Right, Bottom, Color, 0);
}

void NCHtmlFrame::Release()
{
    for (NCHtmlObject* Child : Children)
    {
        Child->Release();
        delete Child;
    }
    Children.Empty();
    PageStrings.Empty();
    LastUnit = nullptr;
}

INT NCHtmlFrame::GetMaxHeight() const
{
    if (Children.Num() == 0)
        return 0;
    const NCHtmlObject* Last = Children.Last();
    return static_cast<INT>(Last->GetWndRelativePosition().Y) + Last->Height;
}

void NCHtmlFrame::LoadStringsFromHTML()
{
    PageStrings.Empty();
    for (const NCHtmlObject* Child : Children)
    {
        const auto* Unit = dynamic_cast<const NCHtmlTagInfo*>(Child);
        if (!Unit || Unit->Text.IsEmpty())
            continue;
        const DWORD Color = Unit->GetFontDrawInfo().Color;
        for (INT Start = 0; Start < Unit->Text.Len(); Start += PageStringPiece)
            PageStrings.AddItem(FHtmlPageString{Color, Unit->Text.Mid(Start, PageStringPiece)});
    }
}

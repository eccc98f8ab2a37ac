/*
 * Turns a flat list of page elements into a tree of units and tables, then places, draws and
 * releases it. LoadHtml comes first and moves one shared index through the list, handing it on to
 * nested tables and units. Align then stacks the children for a given width, AlignPosition passes
 * the final sizes down, and Draw paints relative to the frame's own origin. Open tags live in
 * global stacks and one global override record, so an element can affect units built later, even
 * in other frames.
 */
#include "Html/NCHtmlFrame.h"

#include "Console/NConsoleWnd.h"
#include "Html/HtmlAttributeIDs.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlTable.h"
#include "Html/NCHtmlTagInfo.h"
#include "Html/QvWordWrapperWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NStyleManager.h"
#include "Window/ReadNesting.h"

#include <algorithm>
#include <iterator>
#include <utility>

// Shared by all frames, so nesting through tables and through NPC strings adds up to one depth.
INT NCHtmlFrame::LoadDepth = 0;
// The NPC strings whose markup is being loaded right now, outermost first.
TArray<INT> NCHtmlFrame::FStringPath;

namespace
{
// Keeps a loading depth counted while a frame loads.
struct FHtmlDepthScope
{
    explicit FHtmlDepthScope(INT& InDepth) : Depth(InDepth) { ++Depth; }
    // Counting down in the destructor covers every way out of LoadHtml; a count left raised would
    // make later pages refuse tables too early.
    ~FHtmlDepthScope() { --Depth; }
    INT& Depth;
};

// Keeps an NPC string on the path while its markup loads.
struct FHtmlPathScope
{
    FHtmlPathScope(TArray<INT>& InPath, INT NpcString) : Path(InPath) { Path.AddItem(NpcString); }
    // Scopes end in reverse order, so the last entry is the one this scope added.
    ~FHtmlPathScope() { Path.Remove(Path.Num() - 1); }
    TArray<INT>& Path;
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
    // The result is one past the last member, or Start itself when the first child does not
    // qualify. Tables, images and uncentred text end the group.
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
    // The record is global, so a frame created in the middle of a page also drops what the page
    // around it had left there.
    GHtmlOverrideAttribute.Clear();
}

// Reads from the frame's own opening element through its closing one and leaves Index behind it: a
// cell opened at 5 and closed at 9 leaves Index at 10. Without a closing element the frame takes
// the rest of the list. The cell's attributes are read before its contents, so that its alignment
// is on the stack when they load.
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
    // The cell's own vertical alignment is kept aside and put back, whatever SetAlignType sets.
    const NCVAlignType CellVAlign = VAlign;
    SetAlignType();
    if (Kind == TD)
        VAlign = CellVAlign;
    // The width of the text gathered so far on the current unwrapped line.
    INT Run = 0;
    while (Index < List.Num())
    {
        const HtmlElement& Element = *List[Index];
        if (Element.Kind == Kind && !Element.Open)
        {
            ++Index;
            break;
        }
        // Each call has to move Index on, or this loop would not end.
        LoadElement(List, Index, Run);
    }
    if (Kind == TD)
    {
        // A fixed width replaces the width measured from the contents, so it must come after the
        // loop.
        if (FixedWidth > 0)
            Width = FixedWidth;
        // Takes off the entry LoadTDTagInfo added. Surplus closing CENTER elements may already
        // have emptied the stack, hence the check.
        if (GHtmlHAlignStack.Num() > 0)
            GHtmlHAlignStack.Remove(GHtmlHAlignStack.Num() - 1);
    }
}

// Cases that break end the run of text and step past their element below. Cases that return have
// dealt with Index themselves and leave Run as the next element needs it.
void NCHtmlFrame::LoadElement(const HtmlElementList& List, INT& Index, INT& Run)
{
    const HtmlElement& Element = *List[Index];
    HtmlOverrideAttribute& Record = GHtmlOverrideAttribute;
    switch (Element.Kind)
    {
    case TEXTCODE:
        // An empty text makes no unit and leaves the run of text going on.
        if (Element.Text.IsEmpty())
            ++Index;
        else
            AddUnit(CreateUnitObject(List, Index), Element, Run);
        return;
    case IMG:
        // The unit kind is left in the shared record for the unit about to be built; AddUnit sets
        // it back to plain afterwards.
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
        // A closing tag makes no unit and only goes through the common step at the end.
        if (!Element.Open)
            break;
        Record.UnitType = Element.Kind == MULTIEDIT ? HTMLUNIT_MultiEdit
                          : Element.Kind == EDIT    ? HTMLUNIT_Edit
                                                    : HTMLUNIT_ComboBox;
        AddUnit(CreateUnitObject(List, Index), Element, Run);
        return;
    case BUTTON:
        MakeButtonInfo(Element);
        // A button with a value or an item tooltip becomes a unit at its opening tag.
        if (Element.Open && (Element.HasAttribute(HtmlAttr::BUTTON_ITEMTOOLTIP) ||
                             Element.HasAttribute(HtmlAttr::BUTTON_VALUE)))
        {
            AddUnit(CreateUnitObject(List, Index), Element, Run);
            return;
        }
        // An empty button, with its closing tag right behind, still needs a unit, and that one is
        // built from the closing element. A button with contents gets no unit here; its contents
        // are read as elements of their own.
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
    // Returns without touching Run, since a change of font in the middle of a line does not break
    // the line.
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
        // Width follows the widest unwrapped line: texts of 40 and 60 make a run of 100, and an
        // image of 80 after them leaves Width at 100 and starts a new run. The sum is taken in 64
        // bits before it is brought back to INT.
        Run = HtmlSaturated(static_cast<SQWORD>(Run) + Unit->Width);
        Width = std::max(Width, Run);
    }
    else
    {
        Run = 0;
        Width = std::max(Width, Unit->Width);
    }
    MinWidth = std::max(MinWidth, Unit->MinWidth);
    // Units inside an NPC string stay out of the chain of neighbours, because CloseFString may
    // delete them and load others in their place.
    if (bInFString)
        return;
    Unit->PrevUnit = LastUnit;
    if (LastUnit)
        LastUnit->NextUnit = Unit;
    LastUnit = Unit;
}

// Each level of a page is loaded, laid out, drawn and released by recursion: a page from a server
// nested without bound would take it past the stack.
UBOOL NCHtmlFrame::MayNestDeeper(const TCHAR* What)
{
    if (LoadDepth < GMaxReadNesting)
        return 1;
    debugf(NAME_Warning, TEXT("HTML page: %s nested deeper than %d levels is not laid out"), What, GMaxReadNesting);
    return 0;
}

void NCHtmlFrame::CreateTableFrame(const HtmlElementList& List, INT& Index)
{
    if (!MayNestDeeper(TEXT("a table")))
    {
        // Only the opening tag is skipped, so reading goes on with the elements inside the refused
        // table.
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
    // The named style is taken first so that a name, colour or line given on the tag itself
    // overrides it. The entry starts from defaults, not from the font around it.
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
    // An entry is pushed even when the tag gives nothing usable, so that the closing tag takes off
    // this one and not an outer font.
    GHtmlFontStack.AddItem(Info);
}

void NCHtmlFrame::OpenFString(const HtmlElement& Element)
{
    bInFString = 1;
    // Attributes 1 to 5 fill parameters 0 to 4 as numbers; one that is missing leaves the record's
    // earlier value in place.
    for (INT Param = 0; Param < 5; ++Param)
        if (const TCHAR* Value = Element.GetAttribute(Param + 1))
            GHtmlOverrideAttribute.Params[Param] = appAtoi(Value);
}

// The formatted NPC string may hold markup: it replaces its unit with what it reads as a page.
void NCHtmlFrame::CloseFString()
{
    bInFString = 0;
    // The string's unit is expected to be the last child, as it was added just before the closing
    // tag.
    auto* Unit = Children.Num() > 0 ? dynamic_cast<NCHtmlTagInfo*>(Children.Last()) : nullptr;
    if (!Unit || Unit->Text.IsEmpty() || !MayNestDeeper(TEXT("an NPC string's markup")))
        return;
    // A string whose markup brings in the same string again would load without end.
    const INT NpcString = Unit->NpcString;
    if (NpcString > 0 && FStringPath.ContainsItem(NpcString))
    {
        debugf(NAME_Warning, TEXT("HTML page: NPC string %d brings in itself; it is shown as it is"), NpcString);
        return;
    }
    ListParser Reader;
    // The added html pair gives LoadHtml an outer element whose closing tag ends the nested list.
    HtmlElementList* Nested = Reader.CreateElementList(*(FString(TEXT("<html>")) + Unit->Text + TEXT("</html>")));
    Children.Remove(Children.Num() - 1);
    // If the unit is the end of the chain, the chain is cut back to its predecessor, so that no
    // neighbour points at the deleted unit.
    if (Unit == LastUnit)
    {
        LastUnit = static_cast<NCHtmlTagInfo*>(Unit->PrevUnit);
        if (LastUnit)
            LastUnit->NextUnit = nullptr;
    }
    delete Unit;
    const FHtmlPathScope OnPath(FStringPath, NpcString);
    // LoadHtml takes over the kind of the nested list's first element. Without putting the old one
    // back, a cell would no longer recognise its own closing tag.
    const INT OwnKind = Kind;
    INT NestedIndex = 0;
    // The string is loaded into this same frame, so its units become children here, after those
    // already present.
    LoadHtml(*Nested, NestedIndex, 0);
    Kind = OwnKind;
    DeleteHtmlElementList(Nested);
}

void NCHtmlFrame::ReadWidthValue(const FString& Text)
{
    // For "50%" the flag is set and the value is 50, since appAtoi stops at the percent sign. An
    // empty text gives 0 without the flag.
    bWidthIsPercent = Text.Len() > 0 && Text[Text.Len() - 1] == u'%';
    WidthValue = HtmlSaturated(appAtoi(*Text));
}

void NCHtmlFrame::LoadTDTagInfo(const HtmlElement& Element)
{
    using namespace HtmlAttr;
    const FString AlignText = Element.GetAttribute(TD_ALIGN, TEXT("")).Caps();
    const NCHAlignType CellAlign = AlignText.Equals(TEXT("CENTER"))  ? NCHALIGN_Center
                                   : AlignText.Equals(TEXT("RIGHT")) ? NCHALIGN_Right
                                   : AlignText.Equals(TEXT("LEFT"))  ? NCHALIGN_Left
                                                                     : NCHALIGN_None;
    // Pushed even when no alignment is given, because LoadHtml takes one entry off at the end of
    // each cell.
    GHtmlHAlignStack.AddItem(CellAlign);
    // A missing attribute centres the cell, while an unknown word gives no alignment.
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
        // Only a pixel width goes into Width here; a percentage stays in WidthValue with its flag.
        if (!bWidthIsPercent && WidthValue > 0)
            Width = WidthValue;
    }
    if (const TCHAR* HeightText = Element.GetAttribute(TD_HEIGHT))
        Height = HtmlSaturated(appAtoi(HeightText));
    if (const TCHAR* Fixed = Element.GetAttribute(TD_FIXWIDTH))
        FixedWidth = HtmlSaturated(appAtoi(Fixed));
    if (const TCHAR* Source = Element.GetAttribute(TD_BACKGROUND); Source && Window)
        Background = Window->RegisterImage(Source);
}

void NCHtmlFrame::Align(INT InWidth)
{
    // The contents cannot shrink below MinWidth, so the frame may become wider than it was asked
    // to be.
    const INT Available = std::max(InWidth, MinWidth);
    Width = Available;
    INT LineY = 0;
    INT GroupEnd = -1;
    INT GroupFirst = -1;
    FString ThaiRun;
    for (INT Index = 0; Index < Children.Num(); ++Index)
    {
        if (GQvThaiHtmlMode)
            GatherThaiText(ThaiRun, Index, Available);
        NCHtmlObject* Child = Children[Index];
        const NCHtmlObject* Previous = Index > 0 ? Children[Index - 1] : nullptr;
        auto* Unit = dynamic_cast<NCHtmlTagInfo*>(Child);
        const UBOOL bInGroup = Index < GroupEnd;
        if (!bInGroup && Unit && Unit->UnitType == HTMLUNIT_Plain && HtmlIsCentred(Child) && Child->Kind != TAG_NONE)
        {
            // A group of centred units shares one line. With 300 available and members 40 and 60
            // wide, the first starts at 100, and each later one starts at the EndX of the member
            // before it.
            GroupFirst = Index;
            GroupEnd = HtmlCentredGroupEnd(Children, Index);
            INT Total = 0;
            for (INT Member = Index; Member < GroupEnd; ++Member)
                Total = HtmlSaturated(static_cast<SQWORD>(Total) + Children[Member]->Width);
            Unit->LineOffset = std::max(0, (Available - Total) / 2);
        }
        else if (Unit && bInGroup)
            Unit->LineOffset = static_cast<const NCHtmlTagInfo*>(Previous)->EndX;
        else if (Unit && Unit->IsTextUnit())
        {
            const auto* PreviousUnit = dynamic_cast<const NCHtmlTagInfo*>(Previous);
            // Text goes on where the text before it ended only if neither of the two is centred;
            // otherwise it starts at the left edge.
            const UBOOL bContinues = PreviousUnit && PreviousUnit->IsTextUnit() && !HtmlIsCentred(Child) &&
                                     !HtmlIsCentred(Previous);
            Unit->LineOffset = bContinues ? PreviousUnit->EndX : 0;
        }
        // LineOffset has to be set before this call, and the next child on the line reads this
        // one's EndX after it.
        Child->Align(Available);
        // A run that continues a line is placed where it starts on that line, so that the controls
        // registered at its place (links, actions) cover its own text, not the text before it.
        if (Index < GroupEnd)
        {
            // Unit cannot be null here, since HtmlCentredGroupEnd lets only plain tag units into a
            // group.
            Child->X = static_cast<FLOAT>(Unit->LineOffset);
            Child->Y = static_cast<FLOAT>(LineY);
            // The line moves down once, after the last member, and by the height of the first.
            if (Index + 1 == GroupEnd)
                LineY = HtmlSaturated(static_cast<SQWORD>(LineY) + Children[GroupFirst]->Height);
        }
        else
        {
            const UBOOL bAtLineOffset = Unit && Unit->IsTextUnit() && !(Previous && HtmlIsCentred(Previous));
            Child->X = HtmlIsCentred(Child) ? static_cast<FLOAT>(std::max(0, (Available - Child->Width) / 2))
                       : bAtLineOffset      ? static_cast<FLOAT>(Unit->LineOffset)
                                            : 0.f;
            Child->Y = static_cast<FLOAT>(LineY);
            const NCHtmlObject* Next = Index + 1 < Children.Num() ? Children[Index + 1] : nullptr;
            // The next text starts on this one's last line, so LineY stops short of the full
            // height: a Height of 46 with a one-line height of 20 moves it by 20.
            if (Unit && Unit->IsTextUnit() && Next && Next->IsTextUnit() && !HtmlIsCentred(Child) &&
                !HtmlIsCentred(Next))
                LineY = HtmlSaturated(static_cast<SQWORD>(LineY) + Child->Height - 6 - HtmlOneLineHeight(*Unit));
            else
                LineY = HtmlSaturated(static_cast<SQWORD>(LineY) + Child->Height);
        }
        Width = std::max(Width, Child->Width);
    }
    // Height only grows, so a height given on the cell acts as a minimum.
    Height = std::max(Height, LineY);
}

// The tool finds each line it is told of by searching forward through the page source, so a run
// goes out as soon as its last text is reached, before a table after it sends its cells' text.
void NCHtmlFrame::GatherThaiText(FString& Run, INT Index, INT InWidth) const
{
    QvWordWrapperWnd* Tool = GConsoleWnd ? GConsoleWnd->GetWordWrapperWnd() : nullptr;
    const auto* Unit = dynamic_cast<const NCHtmlTagInfo*>(Children[Index]);
    if (!Tool || !Unit || !Unit->IsTextUnit())
        return;
    const auto Send = [&] {
        if (!Run.IsEmpty())
            Tool->RequestWordBreak(Run, InWidth);
        Run.Empty();
    };
    // A request holds at most MaxRequestChars characters: a longer run goes out in several pieces
    // rather than running past the request.
    for (INT Start = 0; Start < Unit->Text.Len();)
    {
        // Room is above zero on each pass, because a full run is sent and emptied at once. If the
        // limit were 1000 and the run held 900, a text of 250 would send its first 100 characters
        // and keep 150.
        const INT Room = QvWordWrapperWnd::MaxRequestChars - Run.Len();
        Run += Unit->Text.Mid(Start, Room);
        Start += Room;
        if (Run.Len() >= QvWordWrapperWnd::MaxRequestChars)
            Send();
    }
    // The run ends with the last child or before a child that is not text.
    if (Index + 1 == Children.Num() || !Children[Index + 1]->IsTextUnit())
        Send();
}

void NCHtmlFrame::AlignPosition(INT InWidth, INT InHeight)
{
    // Sizes only grow here, and the children get this frame's final size rather than the one
    // passed in.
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
        DrawOutlines(Device, Left - Padding, Top - Padding, Left + Width + Padding, Top + Height + Padding, Border);
    if (Kind == TD && Background)
    {
        const INT Size = Padding + Border;
        Device->DrawTexture(Left - Size, Top - Size, Width + Size, Height + Size, 0, 0, Width + Size, Height + Size,
                            Background, BYTE(255), 0);
    }
    // The outlines and background above use the parent's coordinates; the children are placed
    // relative to this frame, so the origin moves only now. Drawing them last puts them on top.
    Device->PushOrg(NCPoint{X, Y});
    for (NCHtmlObject* Child : Children)
        Child->Draw(Device);
    Device->PopOrg();
}

// Outline i lies i pixels inside the rectangle; past the rectangle's middle the outlines turn and
// grow outwards again, so a border of millions would keep a frame drawing for minutes (a hang).
// Each of an outline's four lines is on the canvas for at most one run of numbers i as wide as the
// canvas; only the outlines in those runs are drawn, so the canvas shows what every outline would.
void NCHtmlFrame::DrawOutlines(NCGDevice* Device, INT Left, INT Top, INT Right, INT Bottom, INT Count)
{
    const UCanvas* Canvas = Device->GetCanvas();
    if (!Canvas || Count <= 0)
        return;
    const NCPoint Origin = Device->GetOrg();
    const SQWORD OriginX = static_cast<SQWORD>(Origin.X);
    const SQWORD OriginY = static_cast<SQWORD>(Origin.Y);
    // The numbers i for which Start + Step * i lies in [0, Extent), within [0, Count).
    const auto OnCanvas = [Count](SQWORD Start, INT Step, SQWORD Extent) {
        // With an extent of 600, a start of -50 going up gives the numbers 50 to 649, and a start
        // of 700 going down gives 101 to 700. Clamping to Count drops outlines that do not exist.
        const SQWORD From = Step > 0 ? -Start : Start - Extent + 1;
        const SQWORD To = Step > 0 ? Extent - Start : Start + 1;
        return std::pair<SQWORD, SQWORD>{std::clamp<SQWORD>(From, 0, Count), std::clamp<SQWORD>(To, 0, Count)};
    };
    std::pair<SQWORD, SQWORD> Runs[] = {
        OnCanvas(OriginY + Top, 1, Canvas->GetHeight()), OnCanvas(OriginY + Bottom, -1, Canvas->GetHeight()),
        OnCanvas(OriginX + Left, 1, Canvas->GetWidth()), OnCanvas(OriginX + Right, -1, Canvas->GetWidth())};
    // Sorting by start lets Next skip what an earlier run has drawn: after 0 to 99, a run from 50
    // to 199 continues at 100.
    std::sort(std::begin(Runs), std::end(Runs));
    const FColor Color = FColor::FromDWORD(BorderColor);
    SQWORD Next = 0;
    for (const auto& [From, To] : Runs)
    {
        for (INT Line = static_cast<INT>(std::max(From, Next)); Line < To; ++Line)
        {
            Device->DrawLine(Left + Line, Top + Line, Right - Line, Top + Line, Color, 0);
            Device->DrawLine(Left + Line, Bottom - Line, Right - Line, Bottom - Line, Color, 0);
            Device->DrawLine(Left + Line, Top + Line, Left + Line, Bottom - Line, Color, 0);
            Device->DrawLine(Right - Line, Top + Line, Right - Line, Bottom - Line, Color, 0);
        }
        Next = std::max(Next, To);
    }
}

// The frame owns its children: each releases its own contents before it is deleted. LastUnit
// points at one of them and must be cleared with them.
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

// Gives the bottom edge of the last child, not the tallest one's height, and so relies on Align
// having stacked the children downwards.
INT NCHtmlFrame::GetMaxHeight() const
{
    if (Children.Num() == 0)
        return 0;
    const NCHtmlObject* Last = Children.Last();
    return static_cast<INT>(Last->GetWndRelativePosition().Y) + Last->Height;
}

// Rebuilds the list on each call, from the direct children only, so text inside tables is not
// included. If the piece length were 100, a text of 250 characters would give pieces of 100, 100
// and 50 in the same colour.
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

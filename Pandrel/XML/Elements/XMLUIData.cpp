/*
 * Holds what UI definitions have in common: it reads them from XML or an archive, links each to
 * the definition it extends, and answers with its own or inherited values. Process or Serialize
 * fills the members, then PreCreate makes the link; before that, the getters see only the
 * definition's own values. Values left out are stored as unset markers, which tell the getters to
 * ask the extended definition. The size, position and font belong to the definition, while the
 * extended and parent definitions are only pointed to.
 */
#include "Elements/XMLUIData.h"

#include "Loader/XMLDataManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/ReadNesting.h"

#include <utility>

XMLUIData::XMLUIData() = default;

XMLUIData::~XMLUIData()
{
    // The qualified name picks this class's version, since any derived part is already gone when
    // this destructor runs.
    XMLUIData::Destroy();
}

// May run more than once, as the destructor calls it again; clearing the font pointer prevents a
// second delete. The extended and parent definitions are not owned, so their pointers are dropped
// without deleting. Resetting the linked flag lets a later walk link this definition anew.
void XMLUIData::Destroy()
{
    guard(XMLUIData::Destroy);
    m_Size.emplace<std::monostate>();
    m_Position.reset();
    delete m_pFont;
    m_pFont = nullptr;
    m_pExtendsData = nullptr;
    m_bExtendsLinked = 0;
    m_pParentData = nullptr;
    unguard;
}

// Format needs exactly one %s, which receives the definition's name. Messages with further
// arguments have to call the manager directly, as LinkExtends does.
void XMLUIData::ReportError(const TCHAR* Format) const
{
    XMLUIManager::GetObj()->PrintErrorMsg(Format, *m_strName);
}

void XMLUIData::SetAbsoluteSize(INT Width, INT Height)
{
    // Emplacing destroys whatever size was held before, so a definition has one kind of size at a
    // time.
    m_Size.emplace<XMLUIAbsoluteSize>(Width, Height);
}

void XMLUIData::SetRelativeSize(FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight, const FString& RelativeTo)
{
    m_Size = std::make_unique<XMLUIRelativeSize>(WidthRate, HeightRate, OffsetWidth, OffsetHeight, RelativeTo);
}

void XMLUIData::SetPosition(INT AnchorPoint, INT RelativePoint, const FString& RelativeTo, FLOAT OffsetX, FLOAT OffsetY, INT Anchored)
{
    m_Position.emplace(AnchorPoint, RelativePoint, RelativeTo, OffsetX, OffsetY);
    m_iAnchored = Anchored;
}

// Getter resolves its own definition in the same way, so the call climbs the whole chain. If A and
// B are unset and C holds 1, A gets 1; if B holds 0, A gets 0 and C is not asked. The recursion
// ends because LinkExtends lets no loop into the chain.
INT XMLUIData::ResolveFlag(INT Own, const XMLUIData* Extended, INT (XMLUIData::*Getter)() const)
{
    if (Own != XML_TRISTATE_UNSET)
        return Own;
    if (Extended)
    {
        const INT Inherited = (Extended->*Getter)();
        if (Inherited != XML_TRISTATE_UNSET)
            return Inherited;
    }
    return 0;
}

// Works like ResolveFlag but with the integer marker for undefined, as offsets are plain numbers.
// An own offset of 0 is a given value and stops the search.
INT XMLUIData::ResolveOffset(INT Own, const XMLUIData* Extended, INT (XMLUIData::*Getter)() const)
{
    if (Own != XML_UNDEFINED_INT)
        return Own;
    if (Extended)
    {
        const INT Inherited = (Extended->*Getter)();
        if (Inherited != XML_UNDEFINED_INT)
            return Inherited;
    }
    return 0;
}

INT XMLUIData::GetAlwaysOnTop() const
{
    return ResolveFlag(m_iAlwaysOnTop, m_pExtendsData, &XMLUIData::GetAlwaysOnTop);
}

INT XMLUIData::GetAlwaysOnBack() const
{
    return ResolveFlag(m_iAlwaysOnBack, m_pExtendsData, &XMLUIData::GetAlwaysOnBack);
}

INT XMLUIData::GetEqualToParentSize() const
{
    return ResolveFlag(m_iEqualToParentSize, m_pExtendsData, &XMLUIData::GetEqualToParentSize);
}

INT XMLUIData::GetVirtual() const
{
    return ResolveFlag(m_iVirtual, m_pExtendsData, &XMLUIData::GetVirtual);
}

INT XMLUIData::GetSuperChild() const
{
    return ResolveFlag(m_iSuperChild, GetExtendsData(), &XMLUIData::GetSuperChild);
}

INT XMLUIData::GetAnchored() const
{
    return ResolveFlag(m_iAnchored, GetExtendsData(), &XMLUIData::GetAnchored);
}

INT XMLUIData::GetScrollBarOffsetX() const
{
    return ResolveOffset(m_iScrollBarOffsetX, GetExtendsData(), &XMLUIData::GetScrollBarOffsetX);
}

INT XMLUIData::GetScrollBarOffsetY() const
{
    return ResolveOffset(m_iScrollBarOffsetY, GetExtendsData(), &XMLUIData::GetScrollBarOffsetY);
}

INT XMLUIData::GetScrollBarOffsetHeight() const
{
    return ResolveOffset(m_iScrollBarOffsetHeight, GetExtendsData(), &XMLUIData::GetScrollBarOffsetHeight);
}

// Returns null when no size is held. The pointer leads into m_Size, so it is valid only until the
// size is set again or destroyed.
XMLUISize* XMLUIData::GetOwnSize() const
{
    if (auto* Absolute = std::get_if<XMLUIAbsoluteSize>(&m_Size))
        return Absolute;
    const auto* Relative = std::get_if<std::unique_ptr<XMLUIRelativeSize>>(&m_Size);
    return Relative ? Relative->get() : nullptr;
}

// The size is inherited as one record from the nearest definition that has one; width and height
// are never mixed from two definitions. The result is null if the whole chain has none.
XMLUISize* XMLUIData::GetSize() const
{
    if (XMLUISize* Own = GetOwnSize())
        return Own;
    return m_pExtendsData ? m_pExtendsData->GetSize() : nullptr;
}

// Like the size, the position comes whole from one definition, so an own Position element hides
// all of the extended one.
const XMLUIPosition* XMLUIData::GetPosition() const
{
    if (m_Position)
        return &*m_Position;
    return m_pExtendsData ? m_pExtendsData->GetPosition() : nullptr;
}

// "none" gives 1 and differs from 0: ApplyFontDrawInfo lets 1 replace the line type of a style,
// while 0 leaves the style's own in force.
INT XMLUIData::GetFontLineType(const FString& Text) const
{
    if (Text == TEXT("none"))
        return 1;
    if (Text == TEXT("underline"))
        return 2;
    if (Text == TEXT("line-through"))
        return 3;
    return 0;
}

FString XMLUIData::GetFontLineTypeString(INT LineType) const
{
    switch (LineType)
    {
    case 1:
        return TEXT("none");
    case 2:
        return TEXT("underline");
    case 3:
        return TEXT("line-through");
    default:
        return FString();
    }
}

// Returns the bits just passed in, not the accumulated style.
DWORD XMLUIData::AddPandrelStyle(DWORD Bits)
{
    m_dwPandrelStyle |= Bits;
    return Bits;
}

// Members are filled as the node is read, so a failure leaves the definition partly filled. The
// caller has to go by the result.
UBOOL XMLUIData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLUIData::Process);
    if (!Node)
    {
        ReportError(TEXT("XMLUIData(%s):processing node is NULL!!"));
        return 0;
    }
    XMLNode* Property = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("DefaultProperty"), &Property))
    {
        ReportError(TEXT("XMLUIData(%s):failed to get unique DefaultProperty!!"));
        return 0;
    }
    m_strName = Property->GetAttributeString(TEXT("name"));
    // Has to be read before the size and position, because those elements may be missing only when
    // another definition is named here.
    m_strExtends = Property->GetAttributeString(TEXT("extends"));
    SetAlwaysOnTop(Property->GetAttributeBool(TEXT("alwaysOnTop")));
    SetEqualToParentSize(Property->GetAttributeBool(TEXT("equalToParentSize")));
    SetAlwaysOnBack(Property->GetAttributeBool(TEXT("alwaysOnBack")));
    SetVirtual(Property->GetAttributeBool(TEXT("virtual")));
    SetSuperChild(Property->GetAttributeBool(TEXT("superChild")));
    m_iRelativeDrag = Property->GetAttributeBool(TEXT("relativeDrag"));
    // These three can reject the definition, and the first failure skips the rest. The tab order,
    // font and scroll bar offset that follow are optional and cannot fail.
    if (!ProcessSize(Property) || !ProcessPosition(Property) || !ProcessTooltip(Property))
        return 0;
    ProcessTabOrder(Property);
    ProcessFont(Property);
    ProcessScrollBarOffset(Property);
    m_strParentName = ParentName;
    return 1;
    unguard;
}

UBOOL XMLUIData::PreCreate()
{
    guard(XMLUIData::PreCreate);
    LinkExtends();
    return 1;
    unguard;
}

XMLUIData* XMLUIData::FindExtended() const
{
    if (IsUndefined(m_strExtends))
        return nullptr;
    // The parent narrows the lookup only when its type is "Window"; otherwise the name is looked
    // up without a holder.
    XMLUIData* Holder = m_pParentData && m_pParentData->GetType().Equals(TEXT("Window")) ? m_pParentData : nullptr;
    return XMLUIManager::GetObj()->GetDataManager().GetData(m_strExtends, Holder);
}

// The definitions that this one extends through others not linked yet are linked first, from the
// far end back, so that a chain is cut at the same place whatever order its definitions come in.
// Linking this one alone would give a window made on demand only the values of the definition it
// names, not of those that one extends, until that one's own window happened to be made: its
// looks would depend on the order windows were made in (a plainly wrong result).
// Each definition on the way is linked once; the walk is a loop, so a long chain needs no stack.
void XMLUIData::LinkExtends()
{
    // Holds each definition with the one it names, nearest first. For A extending B extending C,
    // none linked yet, it becomes (A, B), (B, C), (C, null).
    TArray<std::pair<XMLUIData*, XMLUIData*>> Pending;
    for (XMLUIData* Data = this; Data;)
    {
        Data->m_pExtendsData = nullptr;
        // Marks the definition as part of this walk, which is how a name leading back to it is
        // recognised below.
        Data->m_bLinkingExtends = 1;
        XMLUIData* Extended = Data->FindExtended();
        Pending.AddItem({Data, Extended});
        // The walk ends at a definition that names nothing, at one already linked, whose link can
        // be used as it is, or at one already in this walk, which means a loop.
        const UBOOL bWaits = Extended && !Extended->m_bLinkingExtends && !Extended->m_bExtendsLinked;
        Data = bWaits ? Extended : nullptr;
    }
    // Going backwards means the chain beyond Extended is settled before it is counted. If A and B
    // extend each other, B comes first and finds A still marked, so B's link stays null with an
    // error; A is then linked to B.
    for (INT Index = Pending.Num() - 1; Index >= 0; --Index)
    {
        auto [Data, Extended] = Pending[Index];
        const INT Links = CountExtendsChain(Extended);
        if (Links < 0)
            Data->ReportError(TEXT("XMLUIData(%s):extends leads back to this definition!!"));
        else if (Links > GMaxReadNesting)
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLUIData(%s):extends chain is longer than %d definitions!!"),
                                                  *Data->m_strName, GMaxReadNesting);
        else
            Data->m_pExtendsData = Extended;
        // Cleared only once the link is decided, so nearer definitions see this one as finished
        // and not as a loop. The linked flag is set after an error too, so walks from other
        // definitions stop here.
        Data->m_bLinkingExtends = 0;
        Data->m_bExtendsLinked = 1;
    }
}

// Counts Data and everything it extends: null gives 0, and reaching a definition still being
// linked gives -1. Counting stops one past GMaxReadNesting, which is enough for the caller to see
// that the chain is too long.
INT XMLUIData::CountExtendsChain(const XMLUIData* Data)
{
    INT Count = 0;
    for (const XMLUIData* Link = Data; Link && Count <= GMaxReadNesting; Link = Link->m_pExtendsData, ++Count)
    {
        if (Link->m_bLinkingExtends)
            return -1;
    }
    return Count;
}

UBOOL XMLUIData::ProcessSize(XMLNode* Property)
{
    XMLNode* Size = nullptr;
    if (!Property->GetUniqueChildNode(TEXT("Size"), &Size))
    {
        // Without a Size element the definition must extend another one, from which GetSize then
        // takes the size.
        if (!IsUndefined(m_strExtends))
            return 1;
        ReportError(TEXT("XMLUIData(%s):failed to get unique Size element!!"));
        return 0;
    }
    XMLNode* Relative = nullptr;
    XMLNode* Absolute = nullptr;
    const UBOOL bRelative = Size->GetUniqueChildNode(TEXT("RelativeSize"), &Relative);
    const UBOOL bAbsolute = Size->GetUniqueChildNode(TEXT("AbsoluteSize"), &Absolute);
    // Equal flags mean that both kinds or neither were found; exactly one is required.
    if (bRelative == bAbsolute)
    {
        ReportError(TEXT("XMLUIData(%s):neither Relative size nor Absolute size is defined!!"));
        return 0;
    }
    if (bRelative)
    {
        const INT WidthRate = Relative->GetAttributeInt(TEXT("widthRate"));
        if (WidthRate == XML_UNDEFINED_INT)
        {
            ReportError(TEXT("XMLUIData(%s):widthRate is not defined!!"));
            return 0;
        }
        const INT HeightRate = Relative->GetAttributeInt(TEXT("heightRate"));
        if (HeightRate == XML_UNDEFINED_INT)
        {
            ReportError(TEXT("XMLUIData(%s):heightRate is not defined!!"));
            return 0;
        }
        // Rates are written in percent, so a widthRate of 50 becomes 0.5. Dividing by 100.0 keeps
        // the fraction that integer division would drop. The offsets are passed on as read.
        SetRelativeSize(static_cast<FLOAT>(WidthRate / 100.0), static_cast<FLOAT>(HeightRate / 100.0),
                        Relative->GetAttributeInt(TEXT("offsetWidth")), Relative->GetAttributeInt(TEXT("offsetHeight")), FString());
        return 1;
    }
    const INT Width = Absolute->GetAttributeInt(TEXT("width"));
    if (Width == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLUIData(%s):width is not defined!!"));
        return 0;
    }
    const INT Height = Absolute->GetAttributeInt(TEXT("height"));
    if (Height == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLUIData(%s):height is not defined!!"));
        return 0;
    }
    SetAbsoluteSize(Width, Height);
    return 1;
}

UBOOL XMLUIData::ProcessPosition(XMLNode* Property)
{
    XMLNode* Position = nullptr;
    if (!Property->GetUniqueChildNode(TEXT("Position"), &Position))
    {
        if (!IsUndefined(m_strExtends))
            return 1;
        ReportError(TEXT("XMLUIData(%s):failed to get unique Position element!!"));
        return 0;
    }
    // Defaults are filled in only for a definition that extends nothing; otherwise a missing point
    // stays 0. The relative point is settled first because the anchor point falls back to it: with
    // neither given both are 1, and with only relativePoint given as 5 both are 5.
    const UBOOL bExtendsNothing = IsUndefined(m_strExtends);
    INT RelativePoint = Position->GetAttributeAnchorType(TEXT("relativePoint"));
    if (RelativePoint == 0 && bExtendsNothing)
        RelativePoint = 1;
    INT AnchorPoint = Position->GetAttributeAnchorType(TEXT("anchorPoint"));
    if (AnchorPoint == 0 && bExtendsNothing)
        AnchorPoint = RelativePoint;
    SetPosition(AnchorPoint, RelativePoint, EmptyIfUndefined(Position->GetAttributeString(TEXT("relativeTo"))),
                static_cast<FLOAT>(ZeroIfUndefined(Position->GetAttributeInt(TEXT("offsetX")))),
                static_cast<FLOAT>(ZeroIfUndefined(Position->GetAttributeInt(TEXT("offsetY")))),
                Position->GetAttributeBool(TEXT("anchored")));
    return 1;
}

// The element is optional, but once present it must name a type. Text and appearance time are
// stored as read, including the marker for undefined.
UBOOL XMLUIData::ProcessTooltip(XMLNode* Property)
{
    XMLNode* Tooltip = nullptr;
    if (!Property->GetUniqueChildNode(TEXT("Tooltip"), &Tooltip))
        return 1;
    m_strTooltipType = Tooltip->GetAttributeTooltipType(TEXT("type"));
    if (IsUndefined(m_strTooltipType))
    {
        ReportError(TEXT("XMLUIData(%s):type in Tooltip is not defined!!"));
        return 0;
    }
    m_iTooltipText = Tooltip->GetAttributeInt(TEXT("text"));
    m_iTooltipAppearanceTime = Tooltip->GetAttributeInt(TEXT("appearanceTime"));
    return 1;
}

void XMLUIData::ProcessTabOrder(XMLNode* Property)
{
    XMLNode* TabOrder = nullptr;
    if (!Property->GetUniqueChildNode(TEXT("TabOrder"), &TabOrder))
        return;
    m_strTabPreOrder = TabOrder->GetAttributeString(TEXT("preOrder"));
    m_strTabPostOrder = TabOrder->GetAttributeString(TEXT("postOrder"));
}

void XMLUIData::ProcessFont(XMLNode* Property)
{
    XMLNode* UseFont = nullptr;
    if (!Property->GetUniqueChildNode(TEXT("UseFont"), &UseFont))
        return;
    DWORD Color = 0;
    XMLNode* ColorNode = nullptr;
    if (UseFont->GetUniqueChildNode(TEXT("Color"), &ColorNode))
    {
        const DWORD R = static_cast<DWORD>(ZeroIfUndefined(ColorNode->GetAttributeInt(TEXT("R"))));
        const DWORD G = static_cast<DWORD>(ZeroIfUndefined(ColorNode->GetAttributeInt(TEXT("G"))));
        const DWORD B = static_cast<DWORD>(ZeroIfUndefined(ColorNode->GetAttributeInt(TEXT("B"))));
        // The constant sets the bits above R, and the two shifts leave the top byte as 0xFF: R
        // 255, G 128, B 0 gives 0xFFFF8000. ApplyFontDrawInfo tests that byte, so black
        // (0xFF000000) counts as a colour while 0 means none was given. G and B must be within 0
        // to 255, or they run into the channel above.
        Color = ((((R | 0xFFFFFF00u) << 8) | G) << 8) | B;
    }
    const FString Line = UseFont->GetAttributeString(TEXT("line"));
    const INT LineType = IsUndefined(Line) ? 0 : GetFontLineType(Line);
    // The font is owned through a raw pointer, so one left from earlier processing is freed before
    // it is replaced.
    delete m_pFont;
    m_pFont = new XMLUIFontInfo(EmptyIfUndefined(UseFont->GetAttributeString(TEXT("styleName"))),
                                EmptyIfUndefined(UseFont->GetAttributeString(TEXT("fontName"))), Color, LineType);
}

// An attribute left out is stored as undefined, which makes ResolveOffset ask the extended
// definition for that one offset.
void XMLUIData::ProcessScrollBarOffset(XMLNode* Property)
{
    XMLNode* Offset = nullptr;
    if (!Property->GetUniqueChildNode(TEXT("ScrollBarOffset"), &Offset))
        return;
    m_iScrollBarOffsetX = Offset->GetAttributeInt(TEXT("x"));
    m_iScrollBarOffsetY = Offset->GetAttributeInt(TEXT("y"));
    m_iScrollBarOffsetHeight = Offset->GetAttributeInt(TEXT("heightOffset"));
}

// One sequence serves both loading and saving, so its order is the archive layout. The extends
// name is stored but not the link, which PreCreate has to make again after loading.
void XMLUIData::Serialize(FArchive& Ar)
{
    guard(XMLUIData::Serialize);
    Ar << m_strName << m_strExtends << m_iAlwaysOnTop << m_iAlwaysOnBack << m_iEqualToParentSize << m_strParentName
       << m_strTabPreOrder << m_strTabPostOrder << m_iAnchored << m_iSuperChild << m_iRelativeDrag;
    SerializeSize(Ar);
    SerializePosition(Ar);
    SerializeFont(Ar);
    Ar << m_iVirtual << m_dwPandrelStyle << m_strTooltipType << m_iTooltipText << m_iTooltipAppearanceTime
       << m_iScrollBarOffsetX << m_iScrollBarOffsetY << m_iScrollBarOffsetHeight;
    unguard;
}

void XMLUIData::SerializeSize(FArchive& Ar)
{
    // Only the own size is written. Storing an inherited one would turn it into an own size on
    // loading and cut it off from the extended definition.
    XMLUISize* Size = GetOwnSize();
    INT bHasSize = Size != nullptr;
    Ar << bHasSize;
    if (!bHasSize)
        return;
    // While loading, Size may be null even though the flag just read is 1, so it is used only when
    // saving.
    INT Kind = Ar.IsSaving() ? Size->GetKind() : 0;
    Ar << Kind;
    if (Kind != XMLUISize::KIND_Absolute && Kind != XMLUISize::KIND_Relative)
    {
        Ar.SetError();
        return;
    }
    // Loading first creates an empty record of the stored kind and then reads into it, replacing
    // any size held before.
    if (Ar.IsSaving())
        Ar << *Size;
    else if (Kind == XMLUISize::KIND_Absolute)
        Ar << m_Size.emplace<XMLUIAbsoluteSize>();
    else
        Ar << *m_Size.emplace<std::unique_ptr<XMLUIRelativeSize>>(std::make_unique<XMLUIRelativeSize>());
}

void XMLUIData::SerializePosition(FArchive& Ar)
{
    INT bHasPosition = m_Position.has_value();
    Ar << bHasPosition;
    if (!bHasPosition)
        return;
    // The record must exist before the shared line below dereferences it; while loading it may
    // still be empty.
    if (Ar.IsLoading())
        m_Position.emplace();
    Ar << *m_Position;
}

void XMLUIData::SerializeFont(FArchive& Ar)
{
    INT bHasFont = m_pFont != nullptr;
    Ar << bHasFont;
    if (!bHasFont)
        return;
    if (Ar.IsLoading())
    {
        delete m_pFont;
        m_pFont = new XMLUIFontInfo;
    }
    Ar << *m_pFont;
}

// Writes the count, then each child's type ahead of its record, because the loader needs the type
// to create the right object. Children is used only for the count and for saving; loaded children
// go through AdoptChild.
void XMLUIData::SerializeChildRecords(FArchive& Ar, const TArray<XMLUIData*>* Children)
{
    INT Count = Children ? Children->Num() : 0;
    Ar << Count;
    if (Ar.IsSaving())
    {
        for (INT Index = 0; Index < Count; ++Index)
        {
            XMLUIData* Child = (*Children)[Index];
            FString Type = Child->GetType();
            Ar << Type;
            Child->Serialize(Ar);
        }
        return;
    }
    // Each child level is read by recursion: a cache nested deeper than any document can be would
    // take it past the stack.
    const UBOOL bTooDeep = Count > 0 && GetNestingDepth() >= GMaxReadNesting;
    // A record takes at least one byte, so a count above the bytes left cannot be real: 1000000
    // children with 200 bytes remaining is refused. This has to come before ReserveChildren, which
    // would otherwise be asked for that number.
    if (Ar.IsError() || Count < 0 || Count > Ar.TotalSize() - Ar.Tell() || bTooDeep)
    {
        Ar.SetError();
        return;
    }
    ReserveChildren(Count);
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        FString Type;
        Ar << Type;
        XMLUIData* Child = Ar.IsError() ? nullptr : XMLDataManager::CreateUIData(Type);
        // The child is adopted before it is read, so it already has an owner if reading fails
        // halfway. After a refusal it must not be touched, as AdoptChild may have deleted it.
        if (!Child || !AdoptChild(Child))
        {
            Ar.SetError();
            return;
        }
        Child->Serialize(Ar);
    }
}

// Takes ownership whatever the answer: this version keeps no children, so it deletes the child and
// returns 0. An override must likewise keep the child or delete it, since the callers do not free
// a refused one.
UBOOL XMLUIData::AdoptChild(XMLUIData* Child)
{
    delete Child;
    return 0;
}

UBOOL XMLUIData::ProcessChildElements(XMLNode* Node, UBOOL (*IsSetting)(const FString& Name))
{
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(FString(), &Children))
    {
        ReportError(TEXT("XMLUIData(%s):failed to get child window elements!!"));
        return 0;
    }
    for (XMLNode* ChildNode : Children)
    {
        const FString ChildName = ChildNode->GetName();
        // IsSetting picks out the elements that describe this definition itself, so they are not
        // taken for child windows.
        if (IsSetting(ChildName))
            continue;
        XMLUIData* Child = XMLDataManager::CreateUIData(ChildName);
        // An element without a matching type, or a child this definition does not accept, is
        // skipped and does not fail the whole.
        if (!Child || !AdoptChild(Child))
            continue;
        // The child gets this definition's name as its parent name. Unlike a skipped element, an
        // accepted child that cannot be processed fails the parent as well; it stays with its
        // owner and is not deleted here.
        if (!Child->Process(ChildNode, GetNameText()))
        {
            ReportError(TEXT("XMLUIData(%s):failed to process child window"));
            return 0;
        }
    }
    return 1;
}

/*
 * Turns head display XML into records, streams those records through an archive, and hands them to
 * NCTargetNameManager. Elements hold draw states, and a layout holds rows of cells that refer to
 * element types by number. Each level follows the same path: Process fills the fields from a node,
 * Serialize streams them in a fixed order, and Create, present at the upper levels, passes them
 * on. Process or a loading Serialize has to run before Create, which only reads the records.
 * Parents own their child records through raw pointers and delete them in their destructors.
 */
#include "Elements/XMLHeadDisplayDefinition.h"

#include "Elements/XMLRecordList.h"
#include "Overlays/NCTargetNameManager.h"

namespace
{
XMLUIManager* HeadDisplayMessages()
{
    return XMLUIManager::GetObj();
}
}

UBOOL XMLHeadDisplayElement::ElementState::Process(XMLNode* Node)
{
    m_iReserved = Node->GetAttributeInt(TEXT("reserved"));
    // XML_UNDEFINED_INT marks an absent attribute; reserved and drawType are the two this state
    // cannot do without, so the absence of either fails the record.
    if (m_iReserved == XML_UNDEFINED_INT)
    {
        HeadDisplayMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayElementState: reserved is not defined!!"));
        return 0;
    }
    const FString DrawType = Node->GetAttributeString(TEXT("drawType"));
    if (IsUndefined(DrawType))
    {
        HeadDisplayMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayElementState: drawType is not defined!!"));
        return 0;
    }
    m_iDrawType = ConverStringToDrawType(DrawType);
    m_iSystemMsg = ZeroIfUndefined(Node->GetAttributeInt(TEXT("systemMsg")));
    m_iColor = ZeroIfUndefined(Node->GetAttributeInt(TEXT("color")));
    m_strTexName = EmptyIfUndefined(Node->GetAttributeString(TEXT("texName")));
    m_iU1 = Node->GetAttributeInt(TEXT("u1"));
    m_iV1 = Node->GetAttributeInt(TEXT("v1"));
    m_iU2 = Node->GetAttributeInt(TEXT("u2"));
    m_iV2 = Node->GetAttributeInt(TEXT("v2"));
    return 1;
}

// Only the word "Image" selects the image type; every other word, a misspelt one included, falls
// through to the text type without an error.
INT XMLHeadDisplayElement::ElementState::ConverStringToDrawType(const FString& Word)
{
    return Word.Equals(TEXT("Image")) ? ImageDrawType : TextDrawType;
}

void XMLHeadDisplayElement::ElementState::Serialize(FArchive& Ar)
{
    // The draw type goes through the archive before the branch because, on loading, the value just
    // read decides which fields follow. Moving it after the branch would make the reader pick a
    // layout from stale data.
    Ar << m_iReserved << m_iDrawType;
    if (m_iDrawType == TextDrawType)
        SerializeTextType(Ar);
    else if (m_iDrawType == ImageDrawType)
        SerializeImageType(Ar);
}

void XMLHeadDisplayElement::ElementState::SerializeTextType(FArchive& Ar)
{
    Ar << m_iSystemMsg << m_iColor;
}

void XMLHeadDisplayElement::ElementState::SerializeImageType(FArchive& Ar)
{
    Ar << m_strTexName << m_iU1 << m_iV1 << m_iU2 << m_iV2;
}

XMLHeadDisplayElement::Element::~Element()
{
    DeleteRecordList(m_States);
}

UBOOL XMLHeadDisplayElement::Element::Process(XMLNode* Node)
{
    const FString TypeName = Node->GetAttributeString(TEXT("typeName"));
    if (IsUndefined(TypeName))
    {
        HeadDisplayMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayElement: typeName is not defined!!"));
        return 0;
    }
    m_iElementType = NCTargetNameManager::ConverStringToElementType(TypeName);
    return ProcessRecordList(Node, TEXT("HeadDisplayElementState"), m_States,
                             TEXT("XMLHeadDisplayDefinition: failed to load HeadDisplayElementState"));
}

void XMLHeadDisplayElement::Element::Serialize(FArchive& Ar)
{
    Ar << m_iElementType;
    SerializeRecordList(Ar, m_States);
}

XMLHeadDisplayElement::~XMLHeadDisplayElement()
{
    DeleteRecordList(m_Elements);
}

UBOOL XMLHeadDisplayElement::Process(XMLNode* Node)
{
    return ProcessRecordList(Node, TEXT("HeadDisplayElement"), m_Elements,
                             TEXT("XMLHeadDisplayDefinition: failed to load HeadDisplayElement"));
}

UBOOL XMLHeadDisplayElement::Create() const
{
    NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    for (const Element* Item : m_Elements)
    {
        Plates->SetElement(Item->m_iElementType);
        // Each state is passed on by its draw type. An image state is built with nullptr as its
        // second argument, and its texture name is handed over separately as the last argument of
        // the call.
        for (const ElementState* State : Item->m_States)
        {
            // The colour is stored as a signed INT and converted to DWORD here, so a stored -1 is
            // passed on as 0xFFFFFFFF.
            if (State->m_iDrawType == TextDrawType)
                Plates->AddElementTextState(Item->m_iElementType, HeadDisplay::ElementTextStateInfo(
                                                                      State->m_iReserved, State->m_iSystemMsg,
                                                                      static_cast<DWORD>(State->m_iColor)));
            else if (State->m_iDrawType == ImageDrawType)
                Plates->AddElementImageState(Item->m_iElementType,
                                             HeadDisplay::ElementImageStateInfo(State->m_iReserved, nullptr, State->m_iU1,
                                                                                State->m_iV1, State->m_iU2, State->m_iV2),
                                             State->m_strTexName);
        }
    }
    return 1;
}

void XMLHeadDisplayElement::Serialize(FArchive& Ar)
{
    SerializeRecordList(Ar, m_Elements);
}

UBOOL XMLHeadDisplayLayout::Cell::Process(XMLNode* Node)
{
    const FString TypeName = Node->GetAttributeString(TEXT("typeName"));
    if (IsUndefined(TypeName))
    {
        HeadDisplayMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayLayout: typeName is not defined!!"));
        return 0;
    }
    m_iElementType = NCTargetNameManager::ConverStringToElementType(TypeName);
    const FString ReservedName = Node->GetAttributeString(TEXT("reservedName"));
    // The reserved name is looked up within the element type, so it is tried only when that type
    // is non-zero and a name was given; otherwise m_iReservedType keeps its earlier value. The
    // lookup asks the manager object while parsing, and later stages use just the resulting
    // number.
    if (m_iElementType != 0 && IsDefined(ReservedName))
        m_iReservedType = NCTargetNameManager::GetObj()->ConverStringToReservedTypeOfEelment(m_iElementType, ReservedName);
    m_iWidth = ZeroIfUndefined(Node->GetAttributeInt(TEXT("width")));
    m_iHeight = ZeroIfUndefined(Node->GetAttributeInt(TEXT("height")));
    m_iOffsetX = ZeroIfUndefined(Node->GetAttributeInt(TEXT("offsetX")));
    m_iOffsetY = ZeroIfUndefined(Node->GetAttributeInt(TEXT("offsetY")));
    return 1;
}

void XMLHeadDisplayLayout::Cell::Serialize(FArchive& Ar)
{
    Ar << m_iElementType << m_iReservedType << m_iWidth << m_iHeight << m_iOffsetX << m_iOffsetY;
}

XMLHeadDisplayLayout::Row::~Row()
{
    DeleteRecordList(m_Cells);
}

UBOOL XMLHeadDisplayLayout::Row::Process(XMLNode* Node)
{
    m_iMaxHeight = ZeroIfUndefined(Node->GetAttributeInt(TEXT("maxHeight")));
    return ProcessRecordList(Node, TEXT("HeadDisplayCell"), m_Cells, TEXT("XMLHeadDisplayDefinition: failed to load HeadDisplayCell"));
}

void XMLHeadDisplayLayout::Row::Serialize(FArchive& Ar)
{
    Ar << m_iMaxHeight;
    SerializeRecordList(Ar, m_Cells);
}

XMLHeadDisplayLayout::~XMLHeadDisplayLayout()
{
    DeleteRecordList(m_Rows);
}

UBOOL XMLHeadDisplayLayout::Process(XMLNode* Node)
{
    TArray<XMLNode*> RowNodes;
    if (!Node->GetChildNodeList(TEXT("HeadDisplayRow"), &RowNodes))
    {
        HeadDisplayMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayDefinition: failed to load HeadDisplayRow"));
        return 0;
    }
    m_iOffsetX = ZeroIfUndefined(Node->GetAttributeInt(TEXT("offsetX")));
    m_iOffsetY = ZeroIfUndefined(Node->GetAttributeInt(TEXT("offsetY")));
    // Position is both the node index and, with m_Rows empty at the start, the final index in
    // m_Rows, since each row is either appended in order or ends the load. The last row carrying
    // "startingPoint" wins: with it on rows 1 and 3, m_iStartingRow ends as 3.
    for (INT Position = 0; Position < RowNodes.Num(); ++Position)
    {
        // A row that carries "startingPoint" at all, "true" or "false", is the starting row.
        if (RowNodes[Position]->GetAttributeBool(TEXT("startingPoint")) != -1)
            m_iStartingRow = Position;
        auto* Added = new Row;
        if (!Added->Process(RowNodes[Position]))
        {
            // The row is not in m_Rows yet, so the destructor would not free it; rows added
            // earlier stay there and are freed with the layout.
            delete Added;
            return 0;
        }
        m_Rows.AddItem(Added);
    }
    return 1;
}

UBOOL XMLHeadDisplayLayout::Create() const
{
    HeadDisplay::Layout Layout;
    Layout.SetOffset(m_iOffsetX, m_iOffsetY);
    Layout.SetStaringPoint(m_iStartingRow);
    for (INT Position = 0; Position < m_Rows.Num(); ++Position)
    {
        HeadDisplay::Row Added;
        Added.MaxHeight = m_Rows[Position]->m_iMaxHeight;
        // AddCell names its row by Position, so the row has to be in the layout before its cells.
        // Adding rows in order keeps that number equal to the index in m_Rows.
        Layout.AddRow(Added);
        for (const Cell* Item : m_Rows[Position]->m_Cells)
            Layout.AddCell(Position, HeadDisplay::Cell{Item->m_iElementType, Item->m_iReservedType, Item->m_iOffsetX,
                                                       Item->m_iOffsetY, Item->m_iWidth, Item->m_iHeight});
    }
    NCTargetNameManager::GetObj()->MakeLayout(Layout);
    return 1;
}

void XMLHeadDisplayLayout::Serialize(FArchive& Ar)
{
    Ar << m_iOffsetX << m_iOffsetY << m_iStartingRow;
    SerializeRecordList(Ar, m_Rows);
}

UBOOL XMLHeadDisplayDefinition::Process(XMLNode* Node)
{
    guard(XMLHeadDisplayDefinition::Process);
    if (!m_Element.Process(Node))
        return 0;
    XMLNode* LayoutNode = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("HeadDisplayLayout"), &LayoutNode))
    {
        HeadDisplayMessages()->PrintErrorMsg(TEXT("XMLHeadDisplayDefinition: failed to load HeadDisplayLayout"));
        return 0;
    }
    return m_Layout.Process(LayoutNode);
    unguard;
}

UBOOL XMLHeadDisplayDefinition::Create() const
{
    guard(XMLHeadDisplayDefinition::Create);
    // The layout is passed on before the elements, the reverse of the order in Process and
    // Serialize. Both calls return 1 in every case, so their results are not tested.
    m_Layout.Create();
    m_Element.Create();
    return 1;
    unguard;
}

void XMLHeadDisplayDefinition::Serialize(FArchive& Ar)
{
    guard(XMLHeadDisplayDefinition::Serialize);
    m_Element.Serialize(Ar);
    m_Layout.Serialize(Ar);
    unguard;
}

/*
 * Reads a report list's settings and columns from XML, stores them in an archive and builds the
 * NCListCtrl from them. Process or a loading Serialize must fill the definition first. Create then
 * turns the switches into style bits, constructs the control, and adds the declared columns
 * followed by a filler column.
 */
#include "Elements/XMLListData.h"

#include "Loader/XMLNode.h"
#include "TextControls/NCListCtrl.h"

namespace
{
constexpr INT ListDataDefaultMaxRow = 100;
constexpr INT ListDataDefaultHeaderHeight = 19;

// A switch: 1 for "true", 0 for "false", Default when absent or another word.
INT ListDataSwitch(XMLNode* Node, const TCHAR* Name, INT Default)
{
    const INT Value = Node->GetAttributeBool(Name);
    return Value == XML_TRISTATE_UNSET ? Default : Value;
}

// Used for saving and loading alike, so both directions keep the same field order.
void ListDataSerializeColumn(FArchive& Ar, XMLListData::FColumnData& Column)
{
    Ar << Column.String << Column.Width << Column.Ascend << Column.ClickEnable << Column.Number;
}
}

UBOOL XMLListData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLListData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLListData(%s):default property processing failed!!"));
        return 0;
    }
    m_iMaxRow = IntOrIfUndefined(Node->GetAttributeInt(TEXT("maxRow")), ListDataDefaultMaxRow);
    // No default is put in for showRow or contentsHeight: when absent they keep the undefined
    // marker, and Create passes it on.
    m_iShowRow = Node->GetAttributeInt(TEXT("showRow"));
    m_iUseVScroll = ListDataSwitch(Node, TEXT("useVScroll"), 1);
    m_iContentsHeight = Node->GetAttributeInt(TEXT("contentsHeight"));
    m_iHeaderHeight = IntOrIfUndefined(Node->GetAttributeInt(TEXT("headerHeight")), ListDataDefaultHeaderHeight);
    m_iUsePageBrowser = ListDataSwitch(Node, TEXT("usePageBrowser"), 0);
    m_iUseWheelForScroll = ListDataSwitch(Node, TEXT("useWheelForScroll"), 1);
    m_iCompareTooltip = ListDataSwitch(Node, TEXT("compareTooltip"), 0);
    TArray<XMLNode*> Columns;
    if (!Node->GetChildNodeList(TEXT("ListColumn"), &Columns))
    {
        ReportError(TEXT("XMLListCtrlData(%s):failed to get child node list"));
        return 0;
    }
    // Processing a second node replaces the columns instead of adding to them. A failed child
    // lookup returns before this and leaves them in place.
    m_columnData.Empty();
    for (XMLNode* Column : Columns)
    {
        FColumnData Data;
        Data.String = Column->GetAttributeInt(TEXT("string"));
        Data.Width = Column->GetAttributeInt(TEXT("width"));
        Data.Number = Column->GetAttributeBool(TEXT("bNumber"));
        Data.Ascend = Column->GetAttributeBool(TEXT("bAscend"));
        Data.ClickEnable = Column->GetAttributeBool(TEXT("bClickEnable"));
        m_columnData.AddItem(Data);
    }
    return 1;
    unguard;
}

void XMLListData::Serialize(FArchive& Ar)
{
    guard(XMLListData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_iMaxRow << m_iShowRow << m_iUseVScroll << m_iContentsHeight << m_iHeaderHeight << m_iUsePageBrowser
       << m_iUseWheelForScroll << m_iCompareTooltip;
    INT Count = m_columnData.Num();
    // Saving writes the current number of columns; loading overwrites Count with the stored one.
    // It must precede the columns, as it tells the loop below how many to read.
    Ar << Count;
    if (!Ar.IsLoading())
    {
        for (FColumnData& Column : m_columnData)
            ListDataSerializeColumn(Ar, Column);
        return;
    }
    // A definition read twice keeps only the second reading's columns.
    m_columnData.Empty();
    // A negative count reads nothing, and an archive error ends the loop however large the count
    // is.
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        FColumnData Column;
        ListDataSerializeColumn(Ar, Column);
        // Tested again after the read, so that a column cut off halfway is not kept.
        if (!Ar.IsError())
            m_columnData.AddItem(Column);
    }
    unguard;
}

// Two of the bits switch something off, so they are set when their switch is 0. The defaults
// (scroll bar 1, page browser 0, wheel 1) give 0; turning the scroll bar off and the page browser
// on gives NoVerticalBarStyle | PagedStyle.
INT XMLListData::GetStyleBits() const
{
    INT Style = 0;
    if (m_iUseVScroll == 0)
        Style |= NoVerticalBarStyle;
    if (m_iUsePageBrowser != 0)
        Style |= PagedStyle;
    if (m_iUseWheelForScroll == 0)
        Style |= NoWheelStyle;
    return Style;
}

UBOOL XMLListData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLListData::Create);
    auto* List =
        new NCListCtrl(m_iMaxRow, m_iShowRow, 0, nullptr, GetStyleBits(), m_iContentsHeight, m_iCompareTooltip);
    m_pWnd = List;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLListData(%s):failed to create default property!!"));
        return 0;
    }
    for (const FColumnData& Data : m_columnData)
    {
        NCLVColumn Column;
        Column.Width = Data.Width;
        // The header height is one setting of the list, repeated in each column.
        Column.Height = m_iHeaderHeight;
        Column.Caption = Data.String;
        Column.bAscend = Data.Ascend;
        Column.bClickEnable = Data.ClickEnable;
        Column.bNumber = Data.Number;
        List->AddColumn(Column);
    }
    // Closes the list after the declared columns, so two declared columns make three in the
    // control. Its width, caption and number flag keep what NCLVColumn starts with.
    NCLVColumn Filler;
    Filler.Height = m_iHeaderHeight;
    Filler.bAscend = 0;
    Filler.bClickEnable = 0;
    List->AddColumn(Filler);
    return 1;
    unguard;
}

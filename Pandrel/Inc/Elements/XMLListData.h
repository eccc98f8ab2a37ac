// XMLListData: the definition of the "ListCtrl" element, a report list control: its record limit,
// rows per page, row and header heights, scroll bar, page browser, wheel and compare-tooltip
// switches and its "ListColumn" children. The list control it makes gets one column per child,
// then an untitled filler column. It does not inherit values along "extends".
#pragma once

#include "Elements/XMLUIData.h"
#include "Loader/XMLNode.h"

class PANDREL_API XMLListData : public XMLUIData
{
public:
    // One "ListColumn" child, its values as read (never defaulted).
    struct FColumnData
    {
        INT String = XML_UNDEFINED_INT;
        INT Width = XML_UNDEFINED_INT;
        INT Ascend = XML_TRISTATE_UNSET;
        INT ClickEnable = XML_TRISTATE_UNSET;
        INT Number = XML_TRISTATE_UNSET;
    };

    // The style bits the control takes from the switches.
    static constexpr INT NoVerticalBarStyle = 1;
    static constexpr INT PagedStyle = 2;
    static constexpr INT NoWheelStyle = 4;

    // The base record, the list's attributes with their defaults, then the columns.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCListCtrl under Parent, then adds the columns and the filler column.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the eight values, the column count and five values per column. Reading
    // replaces the column list and stops at a damaged record.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows on the live NCListCtrl (XMLListDataProperties.cpp): "maxRow",
    // "showRow", "useVScroll", "contentsHeight", "headerHeight" and "compareTooltip" by number, and
    // the column group "ListColumn.<number>[.<field>]": a check answers whether the column exists,
    // a delete removes it, and "string", "width", "bNumber", "bClickEnable" and "bAscend" read or
    // write its header. A write to a missing column first appends one column of width 30, then
    // answers 0 when the column is still missing or the field unknown.
    // Other paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    INT GetMaxRow() const { return m_iMaxRow; }
    INT GetShowRow() const { return m_iShowRow; }
    INT GetUseVScroll() const { return m_iUseVScroll; }
    INT GetContentsHeight() const { return m_iContentsHeight; }
    INT GetHeaderHeight() const { return m_iHeaderHeight; }
    INT GetUsePageBrowser() const { return m_iUsePageBrowser; }
    INT GetUseWheelForScroll() const { return m_iUseWheelForScroll; }
    INT GetCompareTooltip() const { return m_iCompareTooltip; }
    const TArray<FColumnData>& GetColumns() const { return m_columnData; }
    INT GetStyleBits() const;

private:
    INT m_iMaxRow = XML_UNDEFINED_INT;
    INT m_iShowRow = XML_UNDEFINED_INT;
    INT m_iUseVScroll = XML_TRISTATE_UNSET;
    INT m_iContentsHeight = XML_UNDEFINED_INT;
    INT m_iHeaderHeight = 0;
    INT m_iUsePageBrowser = XML_TRISTATE_UNSET;
    INT m_iUseWheelForScroll = XML_TRISTATE_UNSET;
    INT m_iCompareTooltip = XML_TRISTATE_UNSET;
    TArray<FColumnData> m_columnData;
};

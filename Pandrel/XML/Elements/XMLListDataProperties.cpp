// XMLListData's property access for the UI editor: the report list's settings and its column
// group on the live list control.
#include "Elements/XMLListData.h"

#include "Elements/XMLPropertyRows.h"
#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCLVData.h"
#include "TextControls/NCListCtrl.h"

namespace
{
// The column group's name: a first part that begins with it names the group.
constexpr INT ListDataColumnGroupLength = 10;
const TCHAR* const ListDataColumnGroup = TEXT("ListColumn");

// A column made by the editor: 30 pixels wide, as high as the header (19 in a list without columns).
constexpr INT ListDataNewColumnWidth = 30;
constexpr INT ListDataFirstHeaderHeight = 19;

// The settings: members of the list, with the style bit of the vertical scroll bar; a write
// shows or hides nothing now.
const XMLNumberRow<NCListCtrl> ListDataSettingRows[] = {
    {TEXT("maxRow"), [](NCListCtrl& List) { return List.GetMaxRow(); },
     [](NCListCtrl& List, INT Rows) { List.SetMaxRow(Rows); }},
    {TEXT("showRow"), [](NCListCtrl& List) { return List.GetShowRow(); },
     [](NCListCtrl& List, INT Rows) { List.SetShowRow(Rows); }},
    {TEXT("useVScroll"),
     [](NCListCtrl& List) { return (List.GetStyle() & NCListCtrl::LCS_NoVerticalBar) ? 0 : 1; },
     [](NCListCtrl& List, INT Use) {
         const INT Style = List.GetStyle();
         List.SetStyle(Use ? Style & ~NCListCtrl::LCS_NoVerticalBar : Style | NCListCtrl::LCS_NoVerticalBar);
     }},
    {TEXT("contentsHeight"), [](NCListCtrl& List) { return List.GetRowHeight(); },
     [](NCListCtrl& List, INT Height) { List.SetRowHeight(Height); }},
    {TEXT("headerHeight"), [](NCListCtrl& List) { return List.GetHeaderHeight(); },
     [](NCListCtrl& List, INT Height) { List.SetHeaderHeight(Height); }},
    {TEXT("compareTooltip"), [](NCListCtrl& List) { return List.GetCompareTooltip(); },
     [](NCListCtrl& List, INT Compare) { List.SetCompareTooltip(Compare); }},
};

// The fields of a column's header, by the word that names them.
const struct
{
    const TCHAR* Name;
    INT NCHeaderCtrl::*Field;
} ListDataColumnFields[] = {
    {TEXT("string"), &NCHeaderCtrl::Caption},          {TEXT("width"), &NCHeaderCtrl::DeclaredWidth},
    {TEXT("bNumber"), &NCHeaderCtrl::bNumber},         {TEXT("bClickEnable"), &NCHeaderCtrl::bClickEnable},
    {TEXT("bAscend"), &NCHeaderCtrl::bAscend},
};

UBOOL ListDataIsColumnGroup(const FString& Name)
{
    return Name.Len() >= ListDataColumnGroupLength && Name.Left(ListDataColumnGroupLength) == ListDataColumnGroup;
}

NCLVColumn ListDataNewColumn(const NCListCtrl& List)
{
    NCLVColumn Column;
    Column.Width = ListDataNewColumnWidth;
    Column.Height = List.GetColumnCount() > 0 ? List.GetHeaderHeight() : ListDataFirstHeaderHeight;
    Column.Caption = 0;
    Column.bAscend = 1;
    Column.bClickEnable = 1;
    Column.bNumber = 0;
    return Column;
}

// "ListColumn" alone, "ListColumn.<number>" (check and delete) and "ListColumn.<number>.<field>".
INT ListDataAccessColumn(NCListCtrl& List, const TArray<FString>& Parts, NUIEditorPropertyValue& Value,
                         const XMLPropertyMode& Mode)
{
    if (Parts.Num() == 1)
        return 1;
    const INT Index = appAtoi(*Parts[1]);
    if (Index < 0)
        return 0;
    const UBOOL bExists = Index < List.GetColumnCount();
    if (Parts.Num() == 2)
    {
        if (Mode.bCheck)
            return bExists;
        if (Mode.bDelete && bExists)
        {
            List.RemoveColumn(Index);
            return 1;
        }
        return 0;
    }
    // A write to a missing column first appends one column, whatever the number and the field;
    // a number further past the end is then still missing and the write is not handled.
    if (!bExists && !Mode.bSet)
        return 0;
    if (!bExists)
        List.AddColumn(ListDataNewColumn(List));
    NCHeaderCtrl* Header = List.GetColumnCtrl(Index);
    if (!Header)
        return 0;
    for (const auto& Column : ListDataColumnFields)
    {
        if (Parts[2] != Column.Name)
            continue;
        if (!Mode.bSet)
        {
            Value.Number = Header->*Column.Field;
            return 1;
        }
        Header->*Column.Field = Value.Number;
        if (Column.Field == &NCHeaderCtrl::DeclaredWidth)
            List.RearrangeHeader();
        return 1;
    }
    return 0;
}
}

INT XMLListData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                const XMLPropertyMode& Mode)
{
    guard(XMLListData::AccessProperty);
    auto Rows = [&](NCListCtrl& List, const TArray<FString>& Parts) {
        if (ListDataIsColumnGroup(Parts[0]))
            return ListDataAccessColumn(List, Parts, Value, Mode);
        return XMLAccessNumberRow(ListDataSettingRows, List, Parts[0], Value, Mode.bSet);
    };
    return XMLAccessElementRows<NCListCtrl>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}

// The server select window's report list: its columns, the header sort with the sinking row and
// the feature line of the selected server.
#include "Console/NCLoginWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "Controls/NCTextureCtrl.h"
#include "TextControls/NCHeaderCtrl.h"
#include "Window/WindowMessages.h"

// Lays out, sorts and reads the report list of servers that the server select window shows.
// AddServerColumns builds the columns, one more in two of the languages, and ColumnIndex turns a
// column role into the actual index so that callers need not know about the extra one. A header
// click arrives as a notification, sorts the rows by that column's text and flips its direction
// for the next click, while a mouse click refreshes the feature line. The cell readers at the end
// give an empty or zero value for a missing cell.
IMPLEMENT_SCRIPT_CLASS(NCServerSelectListCtrl)

namespace
{
constexpr const TCHAR* ServerListDecoration = TEXT("QvUI_CT1.ListCtrl.ListCtrl_DF_Decoration");
constexpr DWORD ServerListDecorationStyle = 0x40400A;
constexpr INT ServerListColumnHeight = 18;

UBOOL ServerListHasExtraColumn()
{
    return GLanguageType == 3 || GLanguageType == 4;
}
}

NCServerSelectListCtrl::NCServerSelectListCtrl() : NCListCtrl(MaxRows, ShownRows, 5, nullptr, 0, 17, 0)
{
}

INT NCServerSelectListCtrl::ColumnIndex(INT Role)
{
    return Role + (ServerListHasExtraColumn() ? 1 : 0);
}

INT NCServerSelectListCtrl::OnCreate()
{
    guard(NCServerSelectListCtrl::OnCreate);
    NCListCtrl::OnCreate();
    m_pDecoration = new NCTextureCtrl(FString(ServerListDecoration), TEXTURECTRL_Stretch, NCRect{0.f, 0.f, 301.f, 19.f});
    m_pDecoration->SetPosition(0.f, 0.f, 301.f, 19.f);
    if (!RegisterChildWindow(m_pDecoration, ServerListDecorationStyle))
    {
        delete m_pDecoration;
        m_pDecoration = nullptr;
    }
    return 1;
    unguard;
}

void NCServerSelectListCtrl::AddServerColumns()
{
    guard(NCServerSelectListCtrl::AddServerColumns);
    struct FServerColumn
    {
        INT Width;
        INT Caption;
        INT bNumber;
        INT bAscend;
        INT bClickEnable;
    };
    TArray<FServerColumn> Columns;
    if (ServerListHasExtraColumn())
        Columns.AddItem(FServerColumn{32, 416, 0, 1, 1});
    // This column gives up what the extra one takes: 32 + 84 = 116, so the widths add up to 300
    // either way, which is the width the select window gives the list.
    Columns.AddItem(FServerColumn{ServerListHasExtraColumn() ? 84 : 116, 451, 0, 1, 1});
    Columns.AddItem(FServerColumn{60, 602, 0, 1, 1});
    Columns.AddItem(FServerColumn{62, 452, 0, 1, 1});
    Columns.AddItem(FServerColumn{0, 601, 1, 1, 1});
    Columns.AddItem(FServerColumn{62, 2321, 0, 0, 1});
    Columns.AddItem(FServerColumn{0, -1, 0, 0, 0});
    for (const FServerColumn& Column : Columns)
    {
        NCLVColumn Record;
        Record.Width = Column.Width;
        Record.Height = ServerListColumnHeight;
        Record.Caption = Column.Caption;
        Record.bNumber = Column.bNumber;
        Record.bAscend = Column.bAscend;
        Record.bClickEnable = Column.bClickEnable;
        AddColumn(Record);
    }
    SetHeaderHeight(HeaderHeight);
    SetRowHeight(RowHeight);
    unguard;
}

INT NCServerSelectListCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCListCtrl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == HeaderID)
        return OnHeaderClick(static_cast<INT>(lParam)) != 0;
    return 0;
}

INT NCServerSelectListCtrl::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCServerSelectListCtrl::OnLButtonDown);
    // The base handles the click first, so that the search below reads the selection as this click
    // left it.
    NCListCtrl::OnLButtonDown(wParam, Point);
    auto* SelectWnd = Cast<NCWnd>(GetParentWnd());
    auto* Frame = SelectWnd ? Cast<NCLoginServerWnd>(SelectWnd->GetParentWnd()) : nullptr;
    if (NCServerFeatureWnd* Feature = Frame ? Frame->GetServerFeatureWnd() : nullptr)
        Feature->ServerFeatureSearch(*this);
    return 1;
    unguard;
}

INT NCServerSelectListCtrl::OnHeaderClick(INT Column)
{
    guard(NCServerSelectListCtrl::OnHeaderClick);
    NCHeaderCtrl* Header = GetColumnCtrl(Column);
    // Leaving here keeps the column's sort direction as it was, both for the state column and for
    // an index without a header control.
    if (Column == ColumnIndex(SERVERCOL_State) || !Header)
        return 0;
    const INT Count = GetRecordCount();
    // A missing cell counts as empty text, so the comparison gets two strings for any pair of
    // rows.
    const auto CellText = [this, Column](INT Row) {
        const NCLVData* Cell = CellAt(Row, Column);
        return Cell ? Cell->Text : FString();
    };
    for (INT Pass = 0; Pass < Count; ++Pass)
    {
        // Neighbours change places only where NeedToExchange asks for it, and Count passes are
        // enough to carry a row from one end of the list to the other.
        for (INT Row = 0; Row + 1 < Count; ++Row)
        {
            if (NeedToExchange(Header->bNumber, Header->bAscend, CellText(Row), CellText(Row + 1)))
                SwapRows(Row, Row + 1);
        }
    }
    // This runs after the sort, which knows nothing of the flag and would move the row again.
    for (INT Row = 0; Row < Count; ++Row)
    {
        if (RowFlags(Row) & SinkFlag)
        {
            SwapRows(Row, Count - 1);
            break;
        }
    }
    // Flipped only after sorting: this click used the old direction, and the next one on the same
    // header sorts the other way.
    Header->bAscend = !Header->bAscend;
    return 1;
    unguard;
}

const NCLVData* NCServerSelectListCtrl::CellAt(INT Row, INT Column) const
{
    const NCLVDataRecord* Record = GetRow(Row);
    return Record ? Record->GetCell(Column) : nullptr;
}

INT NCServerSelectListCtrl::RowNumber(INT Row, INT Column) const
{
    const NCLVData* Cell = CellAt(Row, Column);
    return Cell ? appAtoi(*Cell->Text) : 0;
}

FString NCServerSelectListCtrl::RowText2(INT Row, INT Column) const
{
    const NCLVData* Cell = CellAt(Row, Column);
    return Cell ? Cell->Data : FString();
}

DWORD NCServerSelectListCtrl::RowExtra(INT Row, INT Column) const
{
    const NCLVData* Cell = CellAt(Row, Column);
    return Cell ? static_cast<DWORD>(Cell->Value1) : 0;
}

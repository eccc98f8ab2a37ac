// NCListCtrl: sorting rows by a column.
//
// Sorting exchanges neighbouring rows that are out of order unless the first has the higher sort
// priority. Those exchanges settle in one order whatever sequence they run in (each exchange
// removes one out-of-order pair, and two that overlap can always be completed to the same rows),
// so the rows are settled one by one, each moving in front of the settled rows it may pass, as
// far as the first one that stops it. A tree over the settled rows keeps, per subtree, its lowest
// row in the sort order and its highest priority, so the row that stops a newcomer is found in
// logarithmic time. A column with a sort key changes its comparison part way through the passes,
// so its rows are exchanged pass by pass.
#include "TextControls/NCListCtrl.h"

#include "TextControls/NCHeaderCtrl.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
constexpr DWORD ListSortFriendColors[] = {0xFFC32E61, 0xFFFFC0CB};

// The cell's text that sorting compares: its sort key when it has one.
const FString& ListSortText(const NCLVData* Cell)
{
    static const FString Empty{};
    if (!Cell)
        return Empty;
    return Cell->SortKey.Len() > 0 ? Cell->SortKey : Cell->Text;
}

INT ListSortPriority(const NCLVData* Cell)
{
    return Cell ? Cell->SortPriority : 0;
}

INT ListSortFold(TCHAR Ch)
{
    return Ch >= TEXT('A') && Ch <= TEXT('Z') ? Ch - TEXT('A') + TEXT('a') : Ch;
}

// Case-insensitive for A to Z, by code unit otherwise: negative, 0 or positive.
INT ListSortCompareText(const FString& First, const FString& Second)
{
    const INT FirstLen = First.Len();
    const INT SecondLen = Second.Len();
    for (INT Index = 0; Index < FirstLen && Index < SecondLen; ++Index)
    {
        const INT Difference = ListSortFold(First[Index]) - ListSortFold(Second[Index]);
        if (Difference != 0)
            return Difference;
    }
    return FirstLen - SecondLen;
}

// A row as sorting sees it: the compared text (or its number) and the cell's priority.
struct FListSortRow
{
    NCLVDataRecord* Row = nullptr;
    const FString* Text = nullptr;
    INT Number = 0;
    INT Priority = 0;
};

// The rows settled so far, in order, as a randomised balanced tree.
class FListSortSettler
{
public:
    FListSortSettler(INT bNumber, INT bAscend, INT Count) : bNumber(bNumber), bAscend(bAscend)
    {
        Nodes.reserve(static_cast<size_t>(Count));
    }

    // The row goes in front of the settled rows it may pass, behind the last one that stops it.
    void Settle(const FListSortRow& Row)
    {
        const INT Node = static_cast<INT>(Nodes.size());
        Nodes.push_back(FNode{Row, NextHeapKey(), -1, -1, Node, Row.Priority});
        const auto [Staying, Passed] = SplitAfterLastStop(Root, Row);
        Root = Merge(Merge(Staying, Node), Passed);
    }

    void CopyTo(TArray<NCLVDataRecord*>& Rows) const
    {
        INT Index = 0;
        Walk(Root, [&](const FListSortRow& Row) { Rows[Index++] = Row.Row; });
    }

private:
    struct FNode
    {
        FListSortRow Row;
        DWORD HeapKey = 0;
        INT Left = -1;
        INT Right = -1;
        // The subtree's lowest row in the sort order, and its highest priority.
        INT Lowest = -1;
        INT TopPriority = 0;
    };

    // Whether First belongs after Second.
    UBOOL OutOfOrder(const FListSortRow& First, const FListSortRow& Second) const
    {
        if (bNumber)
            return bAscend ? First.Number > Second.Number : First.Number < Second.Number;
        const INT Order = ListSortCompareText(*First.Text, *Second.Text);
        return bAscend ? Order > 0 : Order < 0;
    }

    // Whether a row of the subtree stops Row: one it is not out of order with, or one of higher
    // priority.
    UBOOL SubtreeStops(INT Node, const FListSortRow& Row) const
    {
        if (Node < 0)
            return 0;
        const FNode& Tree = Nodes[Node];
        return Tree.TopPriority > Row.Priority || !OutOfOrder(Nodes[Tree.Lowest].Row, Row);
    }

    UBOOL NodeStops(INT Node, const FListSortRow& Row) const
    {
        const FListSortRow& Settled = Nodes[Node].Row;
        return Settled.Priority > Row.Priority || !OutOfOrder(Settled, Row);
    }

    // The rows up to the last one that stops Row, and the rows after it.
    std::pair<INT, INT> SplitAfterLastStop(INT Node, const FListSortRow& Row)
    {
        if (Node < 0)
            return {-1, -1};
        FNode& Tree = Nodes[Node];
        if (SubtreeStops(Tree.Right, Row))
        {
            const auto [Staying, Passed] = SplitAfterLastStop(Tree.Right, Row);
            Nodes[Node].Right = Staying;
            Update(Node);
            return {Node, Passed};
        }
        if (NodeStops(Node, Row))
        {
            const INT Passed = Tree.Right;
            Tree.Right = -1;
            Update(Node);
            return {Node, Passed};
        }
        const auto [Staying, Passed] = SplitAfterLastStop(Tree.Left, Row);
        Nodes[Node].Left = Passed;
        Update(Node);
        return {Staying, Node};
    }

    INT Merge(INT First, INT Second)
    {
        if (First < 0)
            return Second;
        if (Second < 0)
            return First;
        if (Nodes[First].HeapKey >= Nodes[Second].HeapKey)
        {
            const INT Right = Merge(Nodes[First].Right, Second);
            Nodes[First].Right = Right;
            Update(First);
            return First;
        }
        const INT Left = Merge(First, Nodes[Second].Left);
        Nodes[Second].Left = Left;
        Update(Second);
        return Second;
    }

    void Update(INT Node)
    {
        FNode& Tree = Nodes[Node];
        Tree.Lowest = Node;
        Tree.TopPriority = Tree.Row.Priority;
        for (const INT Child : {Tree.Left, Tree.Right})
        {
            if (Child < 0)
                continue;
            const FNode& Sub = Nodes[Child];
            if (OutOfOrder(Nodes[Tree.Lowest].Row, Nodes[Sub.Lowest].Row))
                Tree.Lowest = Sub.Lowest;
            Tree.TopPriority = std::max(Tree.TopPriority, Sub.TopPriority);
        }
    }

    template <typename Visit>
    void Walk(INT Node, Visit&& Visitor) const
    {
        // In order without recursion: settled rows may form a deep tree in the unlucky case.
        std::vector<INT> Stack;
        while (Node >= 0 || !Stack.empty())
        {
            for (; Node >= 0; Node = Nodes[Node].Left)
                Stack.push_back(Node);
            Node = Stack.back();
            Stack.pop_back();
            Visitor(Nodes[Node].Row);
            Node = Nodes[Node].Right;
        }
    }

    // A fixed sequence, so that a sort takes the same steps every time.
    DWORD NextHeapKey()
    {
        HeapSeed ^= HeapSeed << 13;
        HeapSeed ^= HeapSeed >> 17;
        HeapSeed ^= HeapSeed << 5;
        return HeapSeed;
    }

    INT bNumber;
    INT bAscend;
    INT Root = -1;
    DWORD HeapSeed = 2463534242u;
    std::vector<FNode> Nodes;
};
}

INT NCListCtrl::NeedToExchangeForString(INT bAscend, const FString& First, const FString& Second)
{
    const INT Order = ListSortCompareText(First, Second);
    return bAscend ? Order > 0 : Order < 0;
}

INT NCListCtrl::NeedToExchangeForNumber(INT bAscend, const FString& First, const FString& Second)
{
    const INT FirstNumber = appAtoi(*First);
    const INT SecondNumber = appAtoi(*Second);
    return bAscend ? FirstNumber > SecondNumber : FirstNumber < SecondNumber;
}

INT NCListCtrl::NeedToExchange(INT bNumber, INT bAscend, const FString& First, const FString& Second)
{
    return bNumber ? NeedToExchangeForNumber(bAscend, First, Second)
                   : NeedToExchangeForString(bAscend, First, Second);
}

UBOOL NCListCtrl::HasSortKey(INT Column) const
{
    for (const NCLVDataRecord* Row : m_Rows)
    {
        const NCLVData* Cell = Row->GetCell(Column);
        if (Cell && Cell->SortKey.Len() > 0)
            return 1;
    }
    return 0;
}

void NCListCtrl::SettleSort(INT Column, INT bNumber, INT bAscend)
{
    FListSortSettler Settler(bNumber, bAscend, m_Rows.Num());
    for (NCLVDataRecord* Row : m_Rows)
    {
        const NCLVData* Cell = Row->GetCell(Column);
        const FString& Text = ListSortText(Cell);
        Settler.Settle(FListSortRow{Row, &Text, bNumber ? appAtoi(*Text) : 0, ListSortPriority(Cell)});
    }
    Settler.CopyTo(m_Rows);
}

// A numeric column compares numbers until the first pair whose first row has a sort key; from that
// pair on, every pair of this sort compares as text.
void NCListCtrl::ExchangeSort(INT Column, INT bNumber, INT bAscend)
{
    const INT Count = m_Rows.Num();
    for (INT Pass = 0; Pass < Count; ++Pass)
    {
        for (INT Index = 0; Index < Count - Pass && Index < Count - 1; ++Index)
        {
            const NCLVData* First = m_Rows[Index]->GetCell(Column);
            const NCLVData* Second = m_Rows[Index + 1]->GetCell(Column);
            if (First && First->SortKey.Len() > 0)
                bNumber = 0;
            if (NeedToExchange(bNumber, bAscend, ListSortText(First), ListSortText(Second)) &&
                ListSortPriority(First) <= ListSortPriority(Second))
                std::swap(m_Rows[Index], m_Rows[Index + 1]);
        }
    }
}

void NCListCtrl::Sort(INT Column)
{
    guard(NCListCtrl::Sort);
    const NCHeaderCtrl* Header = GetColumnCtrl(Column);
    if (!Header || m_Rows.Num() == 0)
        return;
    if (HasSortKey(Column))
        ExchangeSort(Column, Header->bNumber, Header->bAscend);
    else
        SettleSort(Column, Header->bNumber, Header->bAscend);
    if (GetWindowName().Equals(TEXT("FriendList")))
        MoveFriendToTop();
    unguard;
}

void NCListCtrl::MoveFriendToTop()
{
    for (INT Index = 0; Index < m_Rows.Num(); ++Index)
    {
        const NCLVData* First = m_Rows[Index]->GetCell(0);
        if (!First || std::find(std::begin(ListSortFriendColors), std::end(ListSortFriendColors), First->TextColor) ==
                          std::end(ListSortFriendColors))
            continue;
        NCLVDataRecord* Row = m_Rows[Index];
        m_Rows.Remove(Index);
        m_Rows.InsertItem(Row, 0);
        return;
    }
}

// NCStatusIconItem, NCStatusIconTable and NCStatusIconCtrl: the grid, its layout, the timers and
// the Alt-click.
#include "Controls/NCStatusIconCtrl.h"

#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GaugePieces.h"
#include "Handles/UStatusIconHandle.h"
#include "Texture.h"
#include "Win32Types.h"
#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"

#include <algorithm>

// Keeps rows of status icons with remaining times and lays them out as a grid that sizes its own
// window. Script data enters through AddRow, AddCol and SetItem, is copied into items that the
// table owns, and CalculateSize turns the cell sizes into rectangles that painting and tooltips
// use later. Two timers started in OnCreate drive the rest: one counts the remaining seconds down,
// the other fades icons that are about to run out. A row must exist before an icon can go into it.
// The control also holds a bare pointer to the icon under the mouse, which has to be dropped
// before that icon is deleted.
IMPLEMENT_SCRIPT_CLASS(NCStatusIconItem)
IMPLEMENT_SCRIPT_CLASS(NCStatusIconCtrl)

namespace
{
constexpr const TCHAR* DebuffFrameTexture = TEXT("QvUI_CH3.PlayerStatusWnd.debuff");
constexpr const TCHAR* DayPanelTexture = TEXT("QvUI_CT1.Icon.24h_Panel");
constexpr INT CountdownIntervalMs = 1000;
constexpr INT BlinkIntervalMs = 100;
constexpr INT BlinkStep = 25;
constexpr INT BlinkBelowSeconds = 30;
constexpr INT AltKey = 0x12;
// Packing factor for the click index sent to script: the row goes into the units and the column
// into the tens, so the pair can be read back only while the row is below 10.
constexpr INT IndexRowsPerColumn = 10;

// An empty name gives null without a load. For the back texture that null matters later: the cell
// size and the drawing offset both depend on whether there is one.
UTexture* LoadIfNamed(const FString& Name)
{
    return Name.Len() > 0 ? NCObject::LoadTexture(Name, 1) : nullptr;
}


// Frees an item for good. The table calls it for items it holds, and the control's AddCol calls it
// for an item the table refused, so an item has one owner at a time.
void DestroyItem(NCStatusIconItem* Item)
{
    Item->Clear();
    delete Item;
}

// One blink step: the alpha turns at its ends and moves by 25.
void StepBlink(NCStatusIconItem* Item)
{
    // Both branches fix the direction before the step, and the clamp after it keeps the alpha
    // within 0 to 255. From 255 falling, ten steps reach 5 and the eleventh gives -20, which
    // becomes 0 and turns the fade upward; going up, 250 plus 25 is cut to 255 and turns it down
    // again. At 100 ms a step, one direction takes about 1.1 seconds.
    if (Item->m_bBounceBlink)
    {
        if (Item->m_nBlinkAlpha == 0)
            Item->m_bBlinkFalling = 0;
        else if (Item->m_nBlinkAlpha == 255)
            Item->m_bBlinkFalling = 1;
    }
    else if (Item->m_nBlinkAlpha < 0)
    {
        Item->m_nBlinkAlpha = 0;
        Item->m_bBlinkFalling = 0;
    }
    else if (Item->m_nBlinkAlpha > 255)
    {
        Item->m_nBlinkAlpha = 255;
        Item->m_bBlinkFalling = 1;
    }
    Item->m_nBlinkAlpha += Item->m_bBlinkFalling ? -BlinkStep : BlinkStep;
    if (Item->m_nBlinkAlpha < 0)
    {
        Item->m_nBlinkAlpha = 0;
        Item->m_bBlinkFalling = 0;
    }
    else if (Item->m_nBlinkAlpha > 255)
    {
        Item->m_nBlinkAlpha = 255;
        Item->m_bBlinkFalling = 1;
    }
}
}

// NCStatusIconItem.

NCStatusIconItem::NCStatusIconItem()
{
    Clear();
}

// Resets the numbers and flags only; strings, textures and the cell rectangle keep their values.
// The alpha starts at 255 with the falling direction set, so the first blink step darkens the
// icon.
void NCStatusIconItem::Clear()
{
    m_nInfoID = 0;
    m_nIconSize = DefaultIconSize;
    m_nCellSize = DefaultIconSize + 2;
    m_nRemainTime = 0;
    m_nSpellerID = 0;
    m_nBlinkAlpha = 255;
    m_bShown = 1;
    m_bBlinkFalling = 1;
    m_bAlwaysShowTime = 0;
    m_bBounceBlink = 0;
    m_bFourthFlag = 0;
    m_nDebuffType = 0;
    m_nExtraValue = 0;
    m_bHideTime = 0;
}

// NCStatusIconTable.

NCStatusIconTable::FRow* NCStatusIconTable::AddRow(INT Index)
{
    // An index equal to the row count is accepted and appends, as does a negative one; anything
    // larger would leave a hole and is refused with null.
    if (Index > m_Rows.Num())
        return nullptr;
    const INT At = Index < 0 ? m_Rows.Num() : Index;
    m_Rows.InsertItem(FRow(), At);
    // Points into the array's own storage, so a later insertion or removal of rows can make it
    // invalid.
    return &m_Rows[At];
}

// Ownership passes to the table only when this returns 1. On 0, for a missing row or a column
// outside the range, the caller still has to free the item. Column -1 appends, other negative
// columns are refused, and a column equal to the count also appends.
UBOOL NCStatusIconTable::AddCol(NCStatusIconItem* Item, INT Row, INT Col)
{
    if (!m_Rows.IsValidIndex(Row))
        return 0;
    FRow& Items = m_Rows[Row];
    if (Col == -1)
        Items.AddItem(Item);
    else if (Col >= 0 && Col <= Items.Num())
        Items.InsertItem(Item, Col);
    else
        return 0;
    return 1;
}

// The lookup that the other methods rely on for range checks: a bad row or column gives null
// instead of an array access.
NCStatusIconItem* NCStatusIconTable::GetItem(INT Row, INT Col) const
{
    if (!m_Rows.IsValidIndex(Row) || !m_Rows[Row].IsValidIndex(Col))
        return nullptr;
    return m_Rows[Row][Col];
}

// A missing row gives -1 and an empty one 0, so a test for less than 1 covers both, and a column
// compared with the count minus 1 is out of range for both.
INT NCStatusIconTable::GetColCount(INT Row) const
{
    return m_Rows.IsValidIndex(Row) ? m_Rows[Row].Num() : -1;
}

// Frees the item and closes the gap, so later columns move down by one. Removing the last icon of
// a row removes the row too, and the rows below it then have new indices.
void NCStatusIconTable::DelItem(INT Row, INT Col)
{
    NCStatusIconItem* Item = GetItem(Row, Col);
    if (!Item)
        return;
    DestroyItem(Item);
    m_Rows[Row].Remove(Col);
    if (m_Rows[Row].Num() == 0)
        m_Rows.Remove(Row);
}

// The items go before the row does, because the row holds nothing but pointers and removing it
// would not free them.
void NCStatusIconTable::DeleteRow(INT Row)
{
    if (!m_Rows.IsValidIndex(Row))
        return;
    for (NCStatusIconItem* Item : m_Rows[Row])
        DestroyItem(Item);
    m_Rows.Remove(Row);
}

// Deletes from the front until no row is left; each pass shortens the array, so the index stays 0.
void NCStatusIconTable::Clear()
{
    while (m_Rows.Num() > 0)
        DeleteRow(0);
}

// NCStatusIconCtrl: the grid.

NCStatusIconCtrl::NCStatusIconCtrl(UBOOL bNoClip, UBOOL bNoTooltip, INT Align, UBOOL bAlarmBelow24Hour)
    : m_bNoClip(bNoClip), m_bNoTooltip(bNoTooltip), m_nAlign(Align), m_bAlarmBelow24Hour(bAlarmBelow24Hour)
{
}

void NCStatusIconCtrl::AddRow(INT Index)
{
    m_Table.AddRow(Index);
}

void NCStatusIconCtrl::AddCol(INT Row, const FStatusIconInfo& Info)
{
    AddCol(Row, -1, Info);
}

// Creates the item, hands it to the table and destroys it again if the table refuses the position.
// The layout is worked out afresh in either case.
void NCStatusIconCtrl::AddCol(INT Row, INT Col, const FStatusIconInfo& Info)
{
    guard(NCStatusIconCtrl::AddCol);
    auto* Item = new NCStatusIconItem;
    if (!InsertStatusIcon(Item, Info, Row, Col))
        DestroyItem(Item);
    CalculateSize();
    unguard;
}

// Fills the item before placing it, so the table never holds one without data. A result of 0
// leaves the item with the caller.
UBOOL NCStatusIconCtrl::InsertStatusIcon(NCStatusIconItem* Item, const FStatusIconInfo& Info, INT Row, INT Col)
{
    if (!Item)
        return 0;
    CopyStatusIconInfo(Item, Info);
    return m_Table.AddCol(Item, Row, Col);
}

// Refills an existing icon in place, so its position, pointer and blink state survive. A position
// without an icon is ignored.
void NCStatusIconCtrl::SetItem(INT Row, INT Col, const FStatusIconInfo& Info)
{
    if (NCStatusIconItem* Item = m_Table.GetItem(Row, Col))
        CopyStatusIconInfo(Item, Info);
}

// The blink alpha and direction stay, so that an icon keeps its fade across refills.
void NCStatusIconCtrl::CopyStatusIconInfo(NCStatusIconItem* Item, const FStatusIconInfo& Info)
{
    Item->m_nInfoID = Info.IconID;
    Item->Name = Info.Name;
    Item->IconName = Info.IconName;
    Item->Description = Info.Description;
    Item->m_pIconTexture = LoadIfNamed(Info.IconName);
    Item->m_pBackTexture = LoadIfNamed(Info.BackTexName);
    Item->Level = Info.Level;
    Item->SubLevel = Info.SubLevel;
    Item->ClassID = Info.ClassID;
    Item->m_nRemainTime = Info.RemainValue;
    Item->CurrentPeriod = Info.RemainValue;
    Item->m_nIconSize = Info.IconValue;
    // A back texture needs one pixel of frame on every side: an icon of 32 gets a cell of 34, or a
    // cell of 32 when there is no back texture. SetIconSize follows the same rule, and the two
    // must agree.
    Item->m_nCellSize = Info.IconValue + (Item->m_pBackTexture ? 2 : 0);
    Item->m_bShown = Info.bIconFlag2;
    Item->m_bBounceBlink = Info.bIconFlag3;
    Item->m_bFourthFlag = Info.bIconFlag4;
    // Worked out from the skill's class, level and sublevel rather than taken from the record; a
    // value above 0 later brings the debuff frame and lets the digits show even without clip.
    Item->m_nDebuffType = NConsoleWnd::GetDeBuffType(Info.ClassID, Info.Level, Info.SubLevel);
    Item->m_nExtraValue = Info.IconValue2;
    Item->m_bAlwaysShowTime = Info.bIconFlag1;
    Item->m_bHideTime = Info.bIconFlag5;
    // Has to come last: it looks the skill up by the class and levels copied above and may
    // overwrite the name and description that were just set.
    ApplySkillTexts(Item);
}

// A skill the game data knows names the icon and describes it; the enchant name of an enchanted
// skill goes with them. The enchant name of the skill an icon showed before never stays.
void NCStatusIconCtrl::ApplySkillTexts(NCStatusIconItem* Item)
{
    Item->AdditionalName.Empty();
    const FQvMagicSkillData* Skill =
        GQvGameData ? GQvGameData->GetMagicSkillData(Item->ClassID, static_cast<WORD>(Item->Level),
                                                     static_cast<WORD>(Item->SubLevel))
                    : nullptr;
    if (!Skill)
        return;
    if (Skill->SkillSubLevel != 0)
        Skill->MakeEnchantName(Item->AdditionalName);
    const TCHAR* Name = Skill->GetName();
    // An empty skill name leaves the name from the record in place, whereas the description below
    // is replaced as soon as the skill is known.
    if (Name && *Name)
        Item->Name = Name;
    Item->Description.Empty();
    Skill->MakeDescription(Item->Description);
}

// Copies an item back into a script record. Without an item the record stays untouched, so the
// caller's earlier values remain in it.
void NCStatusIconCtrl::GetItem(INT Row, INT Col, FStatusIconInfo& Info) const
{
    const NCStatusIconItem* Item = m_Table.GetItem(Row, Col);
    if (!Item)
        return;
    Info.IconID = Item->m_nInfoID;
    Info.Name = Item->Name;
    Info.IconName = Item->IconName;
    Info.Description = Item->Description;
    // Without a back texture the record's name for it is left as the caller passed it.
    if (Item->m_pBackTexture)
        Info.BackTexName = GaugePieces::ObjectName(Item->m_pBackTexture);
    Info.IconValue = Item->m_nIconSize;
    Info.RemainValue = Item->m_nRemainTime;
    Info.ClassID = Item->ClassID;
    Info.Level = Item->Level;
    Info.SubLevel = Item->SubLevel;
    Info.bIconFlag2 = Item->m_bShown ? 1 : 0;
    Info.bIconFlag3 = Item->m_bBounceBlink ? 1 : 0;
    Info.bIconFlag4 = Item->m_bFourthFlag ? 1 : 0;
    Info.SkillValue = Item->m_nDebuffType;
    Info.IconValue2 = Item->m_nExtraValue;
    Info.bIconFlag5 = Item->m_bHideTime ? 1 : 0;
}

void NCStatusIconCtrl::DelItem(INT Row, INT Col)
{
    guard(NCStatusIconCtrl::DelItem);
    NCStatusIconItem* Item = m_Table.GetItem(Row, Col);
    // The pointed item is compared before the deletion; otherwise OnPostPaint could follow a
    // pointer to freed memory.
    if (Item && Item == m_pPointedItem)
        m_pPointedItem = nullptr;
    m_Table.DelItem(Row, Col);
    // The table dropped a row left empty; an empty row that moved up into its place goes too.
    if (m_Table.GetColCount(Row) < 1)
        m_Table.DeleteRow(Row);
    CalculateSize();
    unguard;
}

// Gives every icon the same size, with the frame allowance where there is a back texture, and then
// lays the grid out again because the cell rectangles depend on it.
void NCStatusIconCtrl::SetIconSize(INT Size)
{
    for (NCStatusIconTable::FRow& Row : const_cast<TArray<NCStatusIconTable::FRow>&>(m_Table.GetRows()))
    {
        for (NCStatusIconItem* Item : Row)
        {
            Item->m_nIconSize = Size;
            Item->m_nCellSize = Size + (Item->m_pBackTexture ? 2 : 0);
        }
    }
    CalculateSize();
}

// Places the icons from left to right and the rows from top to bottom, then resizes the window if
// the totals changed. Two rows of three 34-pixel cells put icons at X 0, 34 and 68 and Y 0 and 34,
// for a window of 102 by 68. Rows without icons take no height.
void NCStatusIconCtrl::CalculateSize()
{
    guard(NCStatusIconCtrl::CalculateSize);
    INT Top = 0;
    INT TotalWidth = 0;
    for (const NCStatusIconTable::FRow& Row : m_Table.GetRows())
    {
        if (Row.Num() == 0)
            continue;
        INT X = 0;
        INT RowHeight = 0;
        for (NCStatusIconItem* Item : Row)
        {
            const FLOAT Cell = static_cast<FLOAT>(Item->m_nCellSize);
            if (Item->IsVisible())
                Item->m_CellRect = NCRect{static_cast<FLOAT>(X), static_cast<FLOAT>(Top), Cell, Cell};
            // A hidden icon gets no new rectangle but still uses up its width, so the icons after
            // it keep their places when it is hidden.
            X += Item->m_nCellSize;
            RowHeight = std::max(RowHeight, Item->m_nCellSize);
        }
        TotalWidth = std::max(TotalWidth, X);
        Top += RowHeight;
    }
    // The window is touched only when a total differs, so repeated calls with the same grid cause
    // no resize.
    if (Top != m_nTotalHeight || TotalWidth != m_nTotalWidth)
    {
        m_nTotalHeight = Top;
        m_nTotalWidth = TotalWidth;
        SetWindowSize(static_cast<FLOAT>(TotalWidth), static_cast<FLOAT>(Top));
    }
    // The mirroring reads the left-to-right positions set above and must follow them. Run twice
    // without a fresh layout, it would put the icons back where they were.
    if (m_nAlign == AlignRight)
        AlignRightStatusIcon();
    unguard;
}

// Mirrors each row: its first icon ends at the right edge and the row grows to the left.
void NCStatusIconCtrl::AlignRightStatusIcon()
{
    for (const NCStatusIconTable::FRow& Row : m_Table.GetRows())
    {
        for (NCStatusIconItem* Item : Row)
        {
            // With a total width of 102 and cells of 34, the icon at X 0 goes to 102 - 0 - 34 =
            // 68, and the next one, at 34, stays at 34.
            if (Item->IsVisible())
                Item->m_CellRect.X = static_cast<FLOAT>(
                    static_cast<INT>(m_nTotalWidth - Item->m_CellRect.X - Item->m_CellRect.Width));
        }
    }
}

// NCStatusIconCtrl: window slots.

UBOOL NCStatusIconCtrl::IsFocus(INT X, INT Y)
{
    guard(NCStatusIconCtrl::IsFocus);
    if (!IsShowWindow(0))
        return 0;
    // From here on the point is relative to the window. Negative values are turned away early,
    // before any row is looked at.
    const INT LocalX = static_cast<INT>(static_cast<FLOAT>(X) - m_fX);
    const INT LocalY = static_cast<INT>(static_cast<FLOAT>(Y) - m_fY);
    if (LocalX < 0 || LocalY < 0)
        return 0;
    INT Top = 0;
    for (const NCStatusIconTable::FRow& Row : m_Table.GetRows())
    {
        if (Row.Num() == 0 || !Row[0])
            continue;
        const INT Cell = Row[0]->m_nCellSize;
        // The first icon's cell stands for the whole row, in width and in height, so the test
        // matches the layout for rows whose icons share one size. Space beside a short row does
        // not count as part of the control: with a total width of 136, a right-aligned row of two
        // 34-pixel cells accepts X from 68 to 135.
        const INT RowWidth = Cell * Row.Num();
        // A right-aligned row ends at the grid's right edge.
        const INT RowX = m_nAlign == AlignRight ? LocalX - (m_nTotalWidth - RowWidth) : LocalX;
        if (RowX >= 0 && RowX < RowWidth && Top <= LocalY && LocalY < Top + Cell)
            return 1;
        Top += Cell;
    }
    return 0;
    unguard;
}

void NCStatusIconCtrl::Clear()
{
    guard(NCStatusIconCtrl::Clear);
    m_Table.Clear();
    // With the totals already at zero, CalculateSize sees no change for the empty grid and leaves
    // the window size alone; the next row with icons gives new totals and sets it again.
    m_nTotalHeight = 0;
    m_nTotalWidth = 0;
    m_pPointedItem = nullptr;
    CalculateSize();
    unguard;
}

// Starts the two timers and loads the textures that painting shares between icons. The stored
// timer results tell OnDestroy which timers there are to stop.
INT NCStatusIconCtrl::OnCreate()
{
    guard(NCStatusIconCtrl::OnCreate);
    NControl::OnCreate();
    m_nCountdownTimerID = NConsoleWnd::NSetTimer(CountdownTimerID, CountdownIntervalMs, this);
    m_nBlinkTimerID = NConsoleWnd::NSetTimer(BlinkTimerID, BlinkIntervalMs, this);
    m_pDebuffTexture = NCObject::LoadTexture(DebuffFrameTexture, 1);
    m_p24HourTexture = NWndUtil::LoadTexture(DayPanelTexture, 1);
    return 1;
    unguard;
}

INT NCStatusIconCtrl::OnDestroy()
{
    guard(NCStatusIconCtrl::OnDestroy);
    // The timers stop before the grid is cleared, and the zeroed IDs keep a second call from
    // killing them again.
    if (m_nCountdownTimerID)
        NConsoleWnd::NKillTimer(CountdownTimerID, this);
    if (m_nBlinkTimerID)
        NConsoleWnd::NKillTimer(BlinkTimerID, this);
    m_nCountdownTimerID = 0;
    m_nBlinkTimerID = 0;
    Clear();
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCStatusIconCtrl::CreateScriptHandle()
{
    guard(NCStatusIconCtrl::CreateScriptHandle);
    CreateScriptHandleT<UStatusIconHandle>();
    unguard;
}

INT NCStatusIconCtrl::OnTimer(INT TimerID)
{
    guard(NCStatusIconCtrl::OnTimer);
    if (TimerID == CountdownTimerID)
        CountDown();
    else if (TimerID == BlinkTimerID)
        Blink();
    return 1;
    unguard;
}

// Every icon with time left loses a second, and the time pieces of its tooltip show the new
// time; expired icons stay.
void NCStatusIconCtrl::CountDown()
{
    for (const NCStatusIconTable::FRow& Row : m_Table.GetRows())
    {
        for (NCStatusIconItem* Item : Row)
        {
            // Time stops at 0 and does not go below it. A negative time is never counted, and
            // Blink skips it as well, whereas an icon that has reached 0 goes on blinking.
            if (Item->m_nRemainTime <= 0)
                continue;
            --Item->m_nRemainTime;
            // The item's own remaining time is what its tooltip request carries.
            Item->CurrentPeriod = Item->m_nRemainTime;
            for (const TCHAR* Type : {TEXT("RemainTime"), TEXT("ToppingRemainTime")})
                ShowRemainTime(Item->Tooltip, Type, Item->m_nRemainTime);
        }
    }
}

// Rewrites the condition text of the tooltip piece of the given type with the new number of
// seconds, so an open tooltip can follow the countdown. A tooltip without such a piece is left as
// it is.
void NCStatusIconCtrl::ShowRemainTime(TooltipInfo& Tooltip, const TCHAR* Type, INT Seconds)
{
    NCDrawItem* Piece = Tooltip.GetDrawItem(Type);
    if (!Piece)
        return;
    NCParam Condition;
    Condition.AddParam(TEXT("Type"), FString(Type));
    Condition.AddParam(TEXT("Value"), Seconds);
    Piece->Condition = Condition.GetText();
}

// Icons with 30 seconds or less left fade in and out, unless the grid draws without clip.
void NCStatusIconCtrl::Blink()
{
    if (m_bNoClip)
        return;
    for (const NCStatusIconTable::FRow& Row : m_Table.GetRows())
    {
        for (NCStatusIconItem* Item : Row)
        {
            if (Item->m_nRemainTime >= 0 && Item->m_nRemainTime <= BlinkBelowSeconds)
                StepBlink(Item);
        }
    }
}

// Stores the pointer relative to the window, the same space as the cell rectangles, so that
// OnPaint can find the icon under it.
INT NCStatusIconCtrl::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCStatusIconCtrl::OnMouseMove);
    NControl::OnMouseMove(wParam, Point);
    // The pointer's words read unsigned.
    m_fPointerX = static_cast<FLOAT>(static_cast<WORD>(PointLParamX(Point))) - m_fX;
    // A word of 0xFFFF, which is -1 when signed, becomes 65535 here and therefore lies far beyond
    // the grid instead of just before it.
    m_fPointerY = static_cast<FLOAT>(static_cast<WORD>(PointLParamY(Point))) - m_fY;
    return 1;
    unguard;
}

// The cell is the grid's height over its rows; clicks left of or above the grid, and grids
// without rows or too low for them, report nothing.
INT NCStatusIconCtrl::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCStatusIconCtrl::OnLButtonUp);
    NControl::OnLButtonUp(wParam, Point);
    const INT Rows = m_Table.GetRowCount();
    // Only a click with Alt held is reported. The row check also keeps the division below from
    // dividing by zero.
    if (Rows <= 0 || !NWndUtil::IsKeyDown(AltKey))
        return 1;
    // Cells are taken as square, so this one number divides both axes. A height of 68 with two
    // rows gives 34.
    const INT Cell = static_cast<INT>(m_fHeight / static_cast<FLOAT>(Rows));
    if (Cell < 1)
        return 1;
    const FLOAT LocalX = static_cast<FLOAT>(PointLParamX(Point)) - m_fX;
    const FLOAT LocalY = static_cast<FLOAT>(PointLParamY(Point)) - m_fY;
    if (LocalX < 0.f || LocalY < 0.f)
        return 1;
    const INT Col = static_cast<INT>(LocalX / static_cast<FLOAT>(Cell));
    const INT Row = static_cast<INT>(LocalY / static_cast<FLOAT>(Cell));
    // The row is tested first, and a column past the end of that row is no click on an icon.
    if (Row > Rows - 1 || Col > m_Table.GetColCount(Row) - 1)
        return 1;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnClickItem(m_strName, Row + Col * IndexRowsPerColumn);
    return 1;
    unguard;
}

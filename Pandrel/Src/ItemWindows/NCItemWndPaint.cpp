// NCItemWnd: the paint layers (background cells, expansion decorations, icons through the item
// window icon drawer, blank cells, the faded cover) and the item tooltips (simple, full and
// compared), with the period and energy lines of a hovered selected item.
//
// The background and blank painters cover the visible cells of a scrolled or paged grid as they
// do those of a grid shown from its first row.
#include "ItemWindows/NCItemWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCDrawItem.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"

namespace
{
// Passed as the alpha of the cover in DrawItems: 196 out of 255 is about 77 per cent, where the
// other textures drawn directly here pass 255.
constexpr BYTE FadedAlpha = 196;

// The cool and alter times of the console's data manager, as the icon drawer asks for them.
class FDataManagerTimes : public ItemIconTimeSource
{
public:
    // Data is borrowed, not owned, and may be null, since DrawItemIcon passes null when there is
    // no console; the lookups below then answer null or 0.
    explicit FDataManagerTimes(NCDataManager* InData) : Data(InData) {}
    NCCoolTimeIcon* CoolTimeFindItem(INT ClassID, INT SubType) override
    {
        // Starts as null so that a lookup which writes nothing into it is reported as not found.
        NCCoolTimeIcon* Found = nullptr;
        if (Data)
            Data->CoolTimeFindItem(ClassID, SubType, &Found);
        return Found;
    }
    INT IsCoolTimeProgressing(INT ClassID, INT SubType) override
    {
        return Data && Data->IsCoolTimeProgressing(ClassID, SubType);
    }
    NAlterTimeIcon* AlterTimeFindItemUsingOriginalClassID(INT ClassID) override
    {
        return Data ? Data->AlterTimeFindItemUsingOriginalClassID(ClassID) : nullptr;
    }
    NCMacro* MacroGetByMacroID(INT MacroID) override { return Data ? Data->MacroGetByMacroID(MacroID) : nullptr; }

private:
    NCDataManager* Data;
};

// The texture at its own size, centred on the icon whose cell starts at (X, Y).
void DrawCentred(NCGDevice* Device, UTexture* Texture, INT Width, INT Height, INT X, INT Y, INT IconWidth,
                 INT IconHeight)
{
    // A texture larger than the icon overhangs it evenly: 40 wide on a 32 wide icon at X = 1
    // starts at 1 + 16 - 20 = -3 and ends at 37, 4 beyond the icon on either side.
    Device->DrawTexture(X + IconWidth / 2 - Width / 2, Y + IconHeight / 2 - Height / 2, Width, Height, 0, 0, Width,
                        Height, Texture, static_cast<BYTE>(255), 1);
}

// Puts the formatted parameters into the Condition of the tooltip piece of the given type. A
// tooltip without such a piece is left as it is, so callers need not test for one.
void SetDrawItemText(TooltipInfo& Tooltip, const TCHAR* Type, const NCParam& Param)
{
    if (NCDrawItem* Piece = Tooltip.GetDrawItem(Type))
        Piece->Condition = Param.GetText();
}
}

INT NCItemWnd::OnPaint(NCGDevice* Device)
{
    guard(NCItemWnd::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    // With the window's corner as origin, the layers below compute their cells relative to the
    // window. Their order matters: what is drawn later covers what came before, so the background
    // has to come first.
    Device->SetOrg(Rect.X, Rect.Y);
    DrawBackGroundItems(Device);
    DrawExpandItems(Device);
    DrawItems(Device);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

void NCItemWnd::DrawItems(NCGDevice* Device)
{
    UpdateActionGroupToggleEffect();
    DrawItemIcon(Device);
    DrawBlankItemIcon(Device);
    // Drawn last so that it lies over the icons and the blanks alike; without the lock texture a
    // faded window gets no cover.
    if (m_bFaded && m_pSlotLockTexture)
    {
        const INT Width = static_cast<INT>(m_fWidth);
        const INT Height = static_cast<INT>(m_fHeight);
        Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pSlotLockTexture, FadedAlpha, 1);
    }
}

// Steps X and Y from the previous cell to the cell of Index, so a caller must go through the
// indices one by one from First, which must start a row. With 6 columns, 32 pixel icons and gaps
// of 4, index 1 adds 36 to X; index 6 puts X back to the left edge and adds 36 to Y. First itself
// adds nothing to Y, as the caller has already set the top row's position.
void NCItemWnd::CalculateItemOffset(INT Index, INT First, INT& X, INT& Y) const
{
    if (Index % Cols() != 0)
    {
        X += m_nIconWidth + m_nGapX;
        return;
    }
    X = m_nOffsetX + 1;
    if (Index != First)
        Y += m_nIconHeight + m_nGapY;
}

// Tested at the start of a row, so a row that has begun is finished. With 3 rows of 32 pixel
// icons, gaps of 4 and no offset, rows start at 1, 37 and 73; the next, at 109, reaches the limit
// of 108. A column count of 0 or less means no limit and also keeps the modulo from dividing by
// zero.
UBOOL NCItemWnd::IsOverRangeOffeset(INT Index, INT Y) const
{
    if (m_nCol <= 0)
        return 0;
    return Index % m_nCol == 0 && Y >= m_nRow * (m_nIconHeight + m_nGapY);
}

INT NCItemWnd::DrawItemIcon(NCGDevice* Device)
{
    const INT First = m_nTopRow * Cols();
    INT X = m_nOffsetX + 1;
    INT Y = m_nOffsetY + 1;
    FDataManagerTimes Times(GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr);
    ItemWndIconStyle Style = MakeIconStyle();
    // Times is a local that the style merely points to, so the style must not be used after this
    // method returns.
    Style.Times = &Times;
    for (INT Index = std::max(First, 0); Index < m_Items.Num(); ++Index)
    {
        CalculateItemOffset(Index, First, X, Y);
        // The item list can run on far below the visible rows, and this is what ends the loop
        // there. The result is then 0, against 1 when the list itself ran out.
        if (IsOverRangeOffeset(Index, Y))
            return 0;
        m_IconDrawProperty.StartX = X;
        m_IconDrawProperty.StartY = Y;
        ItemWndIconDrawer(Device, m_Items[Index], Style, m_IconDrawProperty).Draw();
    }
    return 1;
}

void NCItemWnd::DrawBackGroundItems(NCGDevice* Device)
{
    if (!m_Background.Texture)
        return;
    const INT First = m_nTopRow * Cols();
    const INT Bound = m_nRow * (m_nIconHeight + 1);
    INT X = m_nOffsetX + 1;
    INT Y = m_nOffsetY + 1;
    for (INT Index = First; Index < First + m_nRow * Cols(); ++Index)
    {
        CalculateItemOffset(Index, First, X, Y);
        if (Index % Cols() == 0 && Y >= Bound)
            return;
        DrawCentred(Device, m_Background.Texture, m_Background.Width, m_Background.Height, X, Y, m_nIconWidth,
                    m_nIconHeight);
    }
}

void NCItemWnd::DrawExpandItems(NCGDevice* Device)
{
    // The expansion textures share out the tail of the item list in their own order. With 20 items
    // and textures for 3 and 2 cells, Claimed is 5 and FirstClaimed 15: the first texture
    // decorates 15 to 17, the second 18 and 19.
    INT Claimed = 0;
    for (const ExpandTextureInfo& Info : m_ExpandTextures)
        Claimed += Info.Num;
    // A claim larger than the list would make FirstClaimed negative, so nothing is decorated in
    // that case.
    if (Claimed > m_Items.Num() || m_ExpandTextures.Num() == 0)
        return;
    const INT FirstClaimed = m_Items.Num() - Claimed;
    const INT First = m_nTopRow * Cols();
    const INT Bound = m_nRow * (m_nIconHeight + 1);
    INT X = m_nOffsetX + 1;
    INT Y = m_nOffsetY + 1;
    for (INT Index = std::max(First, 0); Index < m_Items.Num(); ++Index)
    {
        CalculateItemOffset(Index, First, X, Y);
        if (Index % Cols() == 0 && Y >= Bound)
            return;
        // Walks the ranges afresh for the cell; items before FirstClaimed match none and stay
        // undecorated.
        INT RangeStart = FirstClaimed;
        for (const ExpandTextureInfo& Info : m_ExpandTextures)
        {
            if (Index >= RangeStart && Index < RangeStart + Info.Num)
            {
                DrawCentred(Device, Info.Texture, Info.Width, Info.Height, X, Y, m_nIconWidth, m_nIconHeight);
                break;
            }
            RangeStart += Info.Num;
        }
    }
}

// The cells from the last valid one on, in the visible rows: each gets the blank, shifted to
// stay centred when it is larger than the icon.
INT NCItemWnd::DrawBlankItemIcon(NCGDevice* Device)
{
    if (!m_Blank.Texture || m_nCol <= 0)
        return 0;
    // The count of valid cells is also the index of the first blank one. With 8 valid cells in 6
    // columns, LaterRows becomes (7 / 6 + 1) * 6 = 12, so cells 8 to 11 fill up the started row.
    const INT Valid = GetSizeOfLimitValidItem();
    if (Valid <= 0)
        return 0;
    const INT First = m_nTopRow * m_nCol;
    // The free cells of the last valid row are all drawn; the row bound holds from the next row on.
    const INT LaterRows = ((Valid - 1) / m_nCol + 1) * m_nCol;
    const INT Last = std::max(First + m_nRow * m_nCol, LaterRows);
    const INT Bound = m_nRow * (m_nIconHeight + 1);
    // A blank 36 wide over a 32 wide icon moves left by 2; one no larger than the icon keeps the
    // cell's corner.
    const INT ShiftX = m_Blank.Width > m_nIconWidth ? -((m_Blank.Width - m_nIconWidth) / 2) : 0;
    const INT ShiftY = m_Blank.Height > m_nIconHeight ? -((m_Blank.Height - m_nIconHeight) / 2) : 0;
    // Starts at First when the grid is scrolled past the last valid cell, so Index - First below
    // cannot go negative.
    for (INT Index = std::max(Valid, First); Index < Last; ++Index)
    {
        const INT X = m_nOffsetX + 1 + Index % m_nCol * (m_nIconWidth + m_nGapX);
        const INT Y = (Index - First) / m_nCol * (m_nIconHeight + m_nGapY);
        if (Index >= LaterRows && Y >= Bound)
            break;
        Device->DrawTexture(X + ShiftX, Y + ShiftY, m_Blank.Width, m_Blank.Height, 0, 0, m_Blank.Width,
                            m_Blank.Height, m_Blank.Texture, static_cast<BYTE>(255), 1);
    }
    return 1;
}

// Tooltips.

UBOOL NCItemWnd::IsBigTooltip(INT Index) const
{
    return IsInList(Index) && m_Items[Index]->bSelected;
}

UBOOL NCItemWnd::IsDrawSimpleTooltip(INT Index) const
{
    // The simple form is for an unselected item; selecting it brings the big tooltip. Windows
    // without selection and windows with the button click flag get no simple form.
    return IsInList(Index) && m_bSimpleTooltip && !IsBigTooltip(Index) && !m_bNoSelectItem && !m_bButtonClick;
}

INT NCItemWnd::OnPostPaint(NCGDevice* Device)
{
    guard(NCItemWnd::OnPostPaint);
    if (!IsEnabled())
        return 1;
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    const UBOOL bDragging = GConsoleWnd && GConsoleWnd->GetDragDropState(nullptr, nullptr);
    // While something is dragged, or no listed item lies under the pointer, the window's own text
    // tooltip is the one that may show. A pointed entry with a negative ClassID shows no tooltip.
    if (!IsInList(m_nPointedIndex) || bDragging)
    {
        if (!m_strTooltipText.IsEmpty() || m_nTooltipTextID >= 1)
            NCScrollWnd::OnPostPaint(Device);
    }
    else if (NCItem* Item = m_Items[m_nPointedIndex]; Item->ClassID >= 0)
        DrawItemTooltip(Device, Item);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCItemWnd::DrawItemTooltip(NCGDevice* Device, NCItem* Item)
{
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    if (!Manager)
        return;
    // The cell is counted from the first visible one, so the tooltip follows the scrolled grid:
    // index 14 with one row scrolled off and 6 columns is cell 8, column 2 of row 1.
    const INT Cell = m_nPointedIndex - m_nTopRow * Cols();
    const INT X = (m_nIconWidth + m_nGapX) * (Cell % Cols());
    const INT Y = (m_nIconHeight + m_nGapY) * (Cell / Cols());
    const UBOOL bSimple = IsDrawSimpleTooltip(m_nPointedIndex);
    const FString TooltipType = GetTooltipType();
    TArray<TooltipInfo*> Compared;
    UBOOL bCompared = !bSimple && NCTooltipManager::IsComparableTooltip(Item, m_bCompareTooltip ? this : nullptr) &&
                      Manager->MakeCompareTooltipInfo(TooltipType, Item, Compared);
    // One null entry among the compared tooltips is enough to fall back to the plain tooltip, so
    // the compared drawer is not handed a null.
    if (bCompared && Compared.ContainsItem(nullptr))
        bCompared = 0;
    Manager->MakeTooltipInfo(Item, TooltipType, nullptr, bCompared ? 1 : 0);
    // Comes after MakeTooltipInfo because the period text is written into a piece looked up in the
    // item's tooltip; done earlier, it could find no piece to fill.
    if (m_nPointedIndex == m_nSelectedIndex)
    {
        UpdatePeriodItemInfo(Item);
        Item->UpdateRemainReuseDelay(nullptr);
    }
    NCTooltip* Drawer = GetTooltip();
    if (!Drawer)
        return;
    const NCRect Rect = GetWindowRect();
    if (bSimple)
        Drawer->DrawSimpleTooltip(Device, &Item->Tooltip, X, Y, Rect.X, Rect.Y);
    else if (bCompared)
        Drawer->DrawComparedTooltip(Device, &Item->Tooltip, Compared, static_cast<FLOAT>(X), static_cast<FLOAT>(Y),
                                    Rect.X, Rect.Y);
    else
        Drawer->DrawTooltip(Device, &Item->Tooltip, static_cast<FLOAT>(X), static_cast<FLOAT>(Y), Rect.X, Rect.Y,
                            Rect.Width, Rect.Height);
}

void NCItemWnd::UpdatePeriodItemInfo(NCItem* Item)
{
    const NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    // An item with no server id has its remaining time looked up through Reserved instead, in the
    // warehouse periods. A result of 0 or less leaves CurrentPeriod and the tooltip line
    // untouched.
    const INT Seconds =
        Item->ServerID == 0 ? Periods->RemainWareHousePeriodSecond(Item->Reserved) : Periods->RemainPeriodSecond(Item->ServerID);
    if (Seconds > 0)
    {
        Item->CurrentPeriod = Seconds;
        NCParam Param;
        Param.AddParam(TEXT("Type"), FString(TEXT("PeriodTime")));
        Param.AddParam(TEXT("Value"), Seconds);
        SetDrawItemText(Item->Tooltip, TEXT("PeriodTime"), Param);
    }
    NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    // The energy line is refreshed just when the inventory manager reports success for the item.
    if ((Item->ServerID > 0 || Item->ZB_CurrentEnergy >= 0) && Inventory &&
        Inventory->GetItemEnergy(Item->ServerID, Item->ZB_CurrentEnergy, Item->ZB_MaxEnergy))
        Item->UpdateEnergyLine(nullptr);
}

// NCItemWnd: construction, textures, the item list, selection, rows, scrolling and paging.
#include "ItemWindows/NCItemWnd.h"

#include "Binding/ScriptStructsClientData.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Controls/NCSliderBar.h"
#include "GameData/NCDataManager.h"
#include "Handles/UItemWindowHandle.h"
#include "ItemWindows/NCItem.h"
#include "Texture.h"
#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SCRIPT_CLASS(NCItemWnd)

namespace
{
constexpr const TCHAR* DisabledTextureName = TEXT("QvUI_CT1.ItemWindow.Itemwindow_IconEnchantDisable");
constexpr const TCHAR* FilteredTextureName = TEXT("QvUI_CH3.Etc.IconBox");
constexpr const TCHAR* SlotLockTextureName = TEXT("QvUI_ch3.TradeWnd.trade_slotlock");
constexpr const TCHAR* ToggleEffectTextureName = TEXT("Qv_SkillTime.ToggleEffect.ToggleEffect001");
constexpr const TCHAR* AttrToggleTextureName = TEXT("Qv_SkillTime.ToggleEffectG001");
constexpr const TCHAR* HighlightedTextureName = TEXT("Icon.UseCount_effect");
// UpdateActionGroupToggleEffect skips items whose ItemSubType differs from this.
constexpr INT ActionSubType = 3;
}

NCItemWnd::NCItemWnd() = default;

NCItemWnd::NCItemWnd(INT Col) : m_nCol(Col), m_nRow(4), m_nMaxItem(80), m_nGapX(1), m_nGapY(1), m_bSimpleTooltip(1)
{
}

NCItemWnd::NCItemWnd(INT Col, INT Row, INT MaxItem, INT IconWidth, INT IconHeight, INT GapX, INT GapY,
                     INT NoSelectItem, INT NoItemDrag, INT ButtonClick, INT ShowIconFrame, INT SimpleTooltip,
                     INT CompareTooltip)
    : m_nCol(Col), m_nRow(Row), m_nMaxItem(MaxItem), m_nIconWidth(IconWidth), m_nIconHeight(IconHeight),
      m_nGapX(GapX), m_nGapY(GapY), m_bNoSelectItem(NoSelectItem), m_bNoItemDrag(NoItemDrag),
      m_bButtonClick(ButtonClick), m_bShowIconFrame(ShowIconFrame), m_bSimpleTooltip(SimpleTooltip),
      m_bCompareTooltip(CompareTooltip)
{
}

// Textures.

UTexture* NCItemWnd::LoadIfNamed(const FString& Path)
{
    // An empty path gives null, so a setter called with one takes its texture away.
    return Path.Len() > 0 ? NCObject::LoadTexture(Path, 1) : nullptr;
}

void NCItemWnd::SetSized(FSizedTexture& Target, const FString& Path, INT Width, INT Height)
{
    // The size is stored even when no texture results, and the getters then still report it.
    Target.Texture = LoadIfNamed(Path);
    Target.Width = Width;
    Target.Height = Height;
}

void NCItemWnd::GetSized(const FSizedTexture& Source, FString& Path, INT& Width, INT& Height)
{
    // Without a texture Path keeps what the caller had in it, while the size is still written.
    if (Source.Texture)
        Path = NWndUtil::GetTextureName(Source.Texture);
    Width = Source.Width;
    Height = Source.Height;
}

void NCItemWnd::SetBackgroundTexture(const FString& Path, INT Width, INT Height)
{
    SetSized(m_Background, Path, Width, Height);
}

void NCItemWnd::SetSelectedTexture(const FString& Path, INT Width, INT Height)
{
    SetSized(m_Selected, Path, Width, Height);
}

void NCItemWnd::SetNewToggleTexture(const FString& Path, INT Width, INT Height, INT OffsetX, INT OffsetY)
{
    SetSized(m_NewToggle, Path, Width, Height);
    m_nNewToggleOffsetX = OffsetX;
    m_nNewToggleOffsetY = OffsetY;
}

void NCItemWnd::SetUnselectedTexture(const FString& Path, INT Width, INT Height)
{
    SetSized(m_Unselected, Path, Width, Height);
}

void NCItemWnd::SetBlankTexture(const FString& Path, INT Width, INT Height, INT LimitMode)
{
    SetSized(m_Blank, Path, Width, Height);
    m_nBlankLimitMode = LimitMode;
}

// Returns the index of the new record, which SetExpandItemNum and GetExpandTexture take to address
// it.
INT NCItemWnd::AddExpandTexture(const FString& Path, INT Width, INT Height, INT Num)
{
    ExpandTextureInfo Info;
    Info.Width = Width;
    Info.Height = Height;
    Info.Texture = LoadIfNamed(Path);
    Info.Num = Num;
    return m_ExpandTextures.AddItem(Info);
}

void NCItemWnd::SetExpandItemNum(INT Index, INT Num)
{
    // A bad index is logged and changes nothing, so a script mistake does not reach the array.
    if (Index >= 0 && Index < m_ExpandTextures.Num())
        m_ExpandTextures[Index].Num = Num;
    else
        debugf(NAME_Warning, TEXT("%s: SetExpandItemNum: index %d is outside the %d expansion records; nothing changed"),
               *m_strName, Index, m_ExpandTextures.Num());
}

void NCItemWnd::GetBackgroundTexture(FString& Path, INT& Width, INT& Height) const
{
    GetSized(m_Background, Path, Width, Height);
}

void NCItemWnd::GetSelectedTexture(FString& Path, INT& Width, INT& Height) const
{
    GetSized(m_Selected, Path, Width, Height);
}

void NCItemWnd::GetNewToggleTexture(FString& Path, INT& Width, INT& Height) const
{
    GetSized(m_NewToggle, Path, Width, Height);
}

void NCItemWnd::GetUnselectedTexture(FString& Path, INT& Width, INT& Height) const
{
    GetSized(m_Unselected, Path, Width, Height);
}

void NCItemWnd::GetBlankTexture(FString& Path, INT& Width, INT& Height) const
{
    GetSized(m_Blank, Path, Width, Height);
}

void NCItemWnd::GetExpandTexture(INT Index, FString& Path, INT& Width, INT& Height) const
{
    if (Index < 0 || Index >= m_ExpandTextures.Num())
    {
        // A size of -1 by -1 tells the caller that the index was bad. Path is left as it was.
        Width = Height = -1;
        return;
    }
    const ExpandTextureInfo& Info = m_ExpandTextures[Index];
    // The record is wrapped in a temporary FSizedTexture so that GetSized can serve it like the
    // other textures.
    GetSized(FSizedTexture{Info.Texture, Info.Width, Info.Height}, Path, Width, Height);
}

void NCItemWnd::SetOutLineUpTexture(const FString& Path)
{
    m_pOutLineUpTexture = LoadIfNamed(Path);
}

void NCItemWnd::SetOutLineDownTexture(const FString& Path)
{
    m_pOutLineDownTexture = LoadIfNamed(Path);
}

FString NCItemWnd::GetOutLineUpTextureName() const
{
    return m_pOutLineUpTexture ? NWndUtil::GetTextureName(m_pOutLineUpTexture) : FString();
}

FString NCItemWnd::GetOutLineDownTextureName() const
{
    return m_pOutLineDownTexture ? NWndUtil::GetTextureName(m_pOutLineDownTexture) : FString();
}

void NCItemWnd::SetDisableTex(const FString& Path)
{
    // OnCreate loads its own texture into this member without looking at it first, so a custom one
    // has to be set after creation.
    m_pDisabledTexture = LoadIfNamed(Path);
}

// Gathers the window's current look into one value for drawing icons. It is a snapshot: a texture
// or size set later, or a change of the enabled state, shows up only in the next style made.
ItemWndIconStyle NCItemWnd::MakeIconStyle() const
{
    ItemWndIconStyle Style;
    Style.IconWidth = m_nIconWidth;
    Style.IconHeight = m_nIconHeight;
    Style.bEnabled = IsEnabled();
    Style.bButtonClick = m_bButtonClick;
    Style.bNoSelectItem = m_bNoSelectItem;
    Style.bShowIconFrame = m_bShowIconFrame;
    Style.DisabledTexture = m_pDisabledTexture;
    Style.HighlightedTexture = m_pHighlightedTexture;
    Style.FilteredTexture = m_pFilteredTexture;
    Style.SelectedTexture = m_Selected.Texture;
    Style.SelectedWidth = m_Selected.Width;
    Style.SelectedHeight = m_Selected.Height;
    Style.UnselectedTexture = m_Unselected.Texture;
    Style.UnselectedWidth = m_Unselected.Width;
    Style.UnselectedHeight = m_Unselected.Height;
    Style.OutLineUpTexture = m_pOutLineUpTexture;
    Style.OutLineDownTexture = m_pOutLineDownTexture;
    Style.IconToggleTexture = m_pToggleEffectTexture;
    Style.AttrToggleTexture = m_pAttrToggleTexture;
    Style.IconNewToggleTexture = m_NewToggle.Texture;
    Style.IconNewToggleOffSetX = m_nNewToggleOffsetX;
    Style.IconNewToggleOffSetY = m_nNewToggleOffsetY;
    Style.IconNewToggleWidth = m_NewToggle.Width;
    Style.IconNewToggleHeight = m_NewToggle.Height;
    return Style;
}

// Creation and the window's life.

INT NCItemWnd::OnCreate()
{
    guard(NCItemWnd::OnCreate);
    NCScrollWnd::OnCreate();
    // The selection and outline textures get defaults only where none was set before creation, so
    // values given earlier survive. The other textures loaded here replace whatever was there.
    if (!m_Selected.Texture)
        SetSelectedTexture(DefaultSelectedTexture, DefaultSelectedSize, DefaultSelectedSize);
    m_pDisabledTexture = NCObject::LoadTexture(DisabledTextureName, 1);
    m_pFilteredTexture = NCObject::LoadTexture(FilteredTextureName, 1);
    m_pSlotLockTexture = NCObject::LoadTexture(SlotLockTextureName, 1);
    if (!m_pOutLineUpTexture)
        SetOutLineUpTexture(DefaultOutLineUpTexture);
    if (!m_pOutLineDownTexture)
        SetOutLineDownTexture(DefaultOutLineDownTexture);
    m_pToggleEffectTexture = NCObject::LoadTexture(ToggleEffectTextureName, 1);
    m_pAttrToggleTexture = NCObject::LoadTexture(AttrToggleTextureName, 1);
    m_pHighlightedTexture = NCObject::LoadTexture(HighlightedTextureName, 1);
    if (m_nWndType == ITEMWNDTYPE_ScrollType)
    {
        // The bar has to be shown first, because InitScrollBarSize returns at once while
        // IsShowScrollBar is false.
        ShowScrollBar(1);
        InitScrollBarSize();
    }
    return 1;
    unguard;
}

void NCItemWnd::CreateScriptHandle()
{
    guard(NCItemWnd::CreateScriptHandle);
    CreateScriptHandleT<UItemWindowHandle>();
    unguard;
}

INT NCItemWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam) ? 1 : 0;
}

void NCItemWnd::ShowWindow()
{
    NCScrollWnd::ShowWindow();
    // The AddItem overload that takes a pointer does not recount the rows, so items added that way
    // are brought into the scroll range here.
    ResizeScrollBar();
}

void NCItemWnd::HideWindow()
{
    guard(NCItemWnd::HideWindow);
    if (NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr)
    {
        // Looks at both modeless boxes, the first and the other, and hides one only if this window
        // is its target. Dialogs opened for other windows stay.
        for (const UBOOL bFirst : {1, 0})
        {
            NCModalessDialogBox* Box = Root->GetModalessDialogBox(bFirst);
            if (Box && Box->GetTargetHandle() == this)
                Box->HideWindow();
        }
    }
    NCScrollWnd::HideWindow();
    unguard;
}

// The window owns its items and frees them here. Deleting before Empty is fine because Empty
// discards the index and the pointers without reading the items.
void NCItemWnd::DestroyItems()
{
    for (NCItem* Item : m_Items)
        delete Item;
    m_Items.Empty();
}

void NCItemWnd::Clear()
{
    guard(NCItemWnd::Clear);
    // The drag state may point at one of these items, so it is reset before they are deleted. This
    // ends a drag from another window as well.
    CancelAnyDrag();
    DestroyItems();
    // The indexes and row counts describe the items just deleted. Leaving them would make a later
    // refill start scrolled down, with an old selection.
    m_nSelectedIndex = -1;
    m_nPointedIndex = -1;
    m_nTopRow = 0;
    m_nTotalRows = 0;
    m_bFaded = 0;
    unguard;
}

INT NCItemWnd::OnDestroy()
{
    guard(NCItemWnd::OnDestroy);
    // Frees the items and ends the drag while the base window is still in place.
    Clear();
    m_ExpandTextures.Empty();
    return NCScrollWnd::OnDestroy();
    unguard;
}

INT NCItemWnd::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    const INT Result = NCScrollWnd::OnMouseOut(wParam, lParam);
    // The right click and left double click handlers test this index, so with -1 they send no item
    // event once the pointer has left.
    m_nPointedIndex = -1;
    return Result;
}

// Drags and the script handle.

void NCItemWnd::CancelDragOf(const NCItem* Item)
{
    UObject* Dragged = nullptr;
    // Ends the drag only when it carries this very item, so removing one item doesn't disturb the
    // drag of another.
    if (GConsoleWnd && Item && GConsoleWnd->GetDragDropState(&Dragged, nullptr) && Dragged == Item)
        GConsoleWnd->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
}

void NCItemWnd::CancelAnyDrag()
{
    // ClearSelect calls this too, so each change of selection also ends a running drag.
    if (GConsoleWnd)
        GConsoleWnd->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
}

UWindowHandle* NCItemWnd::GetItemWindowHandle() const
{
    // Gives null when the script handle is of another class.
    return Cast<UItemWindowHandle>(GetScriptHandle());
}

// Guards the operations that change an item. Operation is the name put in the warning, so the log
// shows which call had the bad index.
UBOOL NCItemWnd::CheckIndex(INT Index, const TCHAR* Operation) const
{
    if (IsInList(Index))
        return 1;
    debugf(NAME_Warning, TEXT("%s: %s: index %d is outside the %d items; nothing changed"), *m_strName, Operation,
           Index, m_Items.Num());
    return 0;
}

// Items.

INT NCItemWnd::AddItem(NCItem* Item)
{
    guard(NCItemWnd::AddItem);
    // A null item is ignored but still reported as success. This keeps null out of the list, and
    // the loops over m_Items rely on that when they use each pointer unchecked.
    if (!Item)
        return 1;
    // From here the window owns the item, and DeleteItem, SetItem or DestroyItems will delete it.
    m_Items.AddItem(Item);
    Item->ResetIsToggleSkill();
    Item->ResetIsMagicSkillToChange();
    Item->ResetUltimateSkill();
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    // Only windows that show cool time register the item's class, sub type and reuse group with
    // the data manager.
    if (m_bUseCoolTime && Data)
        Data->CoolTimeAddItem(Item->ClassID, Item->ItemSubType, Item->ReuseDelayShareGroupID);
    return 1;
    unguard;
}

INT NCItemWnd::AddItem(const NCItemInfo& Info)
{
    guard(NCItemWnd::AddItem);
    // Info is const, so the icon texture is loaded into a copy and the item is made from that.
    NCItemInfo Loaded = Info;
    Loaded.LoadIconTex(1);
    AddItem(new NCItem(Loaded));
    // The pointer overload leaves this out. Code that calls it directly has to recount the rows
    // itself, or they stay old until the window is next shown.
    ResizeScrollBar();
    return 1;
    unguard;
}

INT NCItemWnd::AddItemWithFaded(const NCItemInfo& Info)
{
    guard(NCItemWnd::AddItemWithFaded);
    NCItemInfo Loaded = Info;
    Loaded.LoadIconTex(1);
    NCItem* Item = new NCItem(Loaded);
    // Set before the item enters the list, so it is there from the start as disabled.
    Item->bDisabled = 1;
    AddItem(Item);
    ResizeScrollBar();
    return 1;
    unguard;
}

INT NCItemWnd::DeleteItem(INT Index)
{
    guard(NCItemWnd::DeleteItem);
    if (!CheckIndex(Index, TEXT("DeleteItem")))
        return 0;
    NCItem* Item = m_Items[Index];
    // The order matters: the drag is ended while it still points at a live item, and the item
    // leaves the list before it is deleted because Remove reads its ids to update the index.
    CancelDragOf(Item);
    m_Items.Remove(Index);
    delete Item;
    // Later items move down by one: after item 2 is deleted, the former item 3 is number 2. The
    // selection is dropped rather than shifted, even if another item was deleted.
    m_nSelectedIndex = -1;
    ResizeScrollBar();
    return 1;
    unguard;
}

// Replaces the item in one cell. The number of items stays the same, so neither the rows nor the
// scroll bar need a recount, and the selected index is kept.
INT NCItemWnd::SetItem(INT Index, const FItemInfo& Info)
{
    guard(NCItemWnd::SetItem);
    if (!CheckIndex(Index, TEXT("SetItem")))
        return 0;
    NCItemInfo Description(Info);
    Description.LoadIconTex(1);
    NCItem* Old = m_Items[Index];
    CancelDragOf(Old);
    // Unlike DeleteItem, this may delete before the list is told, because Set drops the whole
    // index without reading the old item. Nothing may search the list until Set has run.
    delete Old;
    NCItem* Item = new NCItem(Description);
    // Order follows the position in the list, as it does in SwapItems.
    Item->Order = Index;
    Item->ResetIsToggleSkill();
    Item->ResetIsMagicSkillToChange();
    m_Items.Set(Index, Item);
    return 1;
    unguard;
}

// The quiet lookup: a bad index simply gives null. Use GetItemToChange where the caller means to
// modify the item and a bad index deserves a warning.
NCItem* NCItemWnd::GetItem(INT Index) const
{
    return IsInList(Index) ? m_Items[Index] : nullptr;
}

NCItem* NCItemWnd::GetItemToChange(INT Index, const TCHAR* Operation) const
{
    return CheckIndex(Index, Operation) ? m_Items[Index] : nullptr;
}

INT NCItemWnd::GetItem(INT Index, FItemInfo& Out) const
{
    const NCItem* Item = GetItem(Index);
    // On failure Out is not touched, so the caller must test the result before using it.
    if (!Item)
        return 0;
    Item->Copy(Out);
    return 1;
}

INT NCItemWnd::GetSelectedItem(FItemInfo& Out) const
{
    return IsInList(m_nSelectedIndex) ? GetItem(m_nSelectedIndex, Out) : 0;
}

INT NCItemWnd::SwapItems(INT Index1, INT Index2)
{
    guard(NCItemWnd::SwapItems);
    // Equal indexes are refused without a warning. The checks stop at the first bad index, so at
    // most one warning is logged.
    if (!CheckIndex(Index1, TEXT("SwapItems")) || !CheckIndex(Index2, TEXT("SwapItems")) || Index1 == Index2)
        return 0;
    // The selected index is not swapped: it stays on its cell, which now holds the other item.
    m_Items.Swap(Index1, Index2);
    m_Items[Index1]->Order = Index1;
    m_Items[Index2]->Order = Index2;
    return 1;
    unguard;
}

void NCItemWnd::SetItemUsability(INT bUsable, const TArray<INT>& ClassIDs)
{
    // The class ids are looked up in a sorted copy: many items against a long list cost N log N.
    std::vector<INT> Sorted(ClassIDs.begin(), ClassIDs.end());
    std::sort(Sorted.begin(), Sorted.end());
    for (NCItem* Item : m_Items)
    {
        // With bUsable 1 the listed classes are enabled and the rest disabled; with 0 it is the
        // reverse. Items without a positive class id are enabled either way.
        if (Item->ClassID <= 0)
            Item->bDisabled = 0;
        else
            Item->bDisabled = std::binary_search(Sorted.begin(), Sorted.end(), Item->ClassID) ? !bUsable : bUsable;
    }
}

// Selection.

INT NCItemWnd::GetSelectedNum() const
{
    // The stored index is checked against the list as it is now, so the caller gets -1 rather than
    // a number past its end.
    return IsInList(m_nSelectedIndex) ? m_nSelectedIndex : -1;
}

void NCItemWnd::SetSelectedNum(INT Index)
{
    guard(NCItemWnd::SetSelectedNum);
    if (!CheckIndex(Index, TEXT("SetSelectedNum")))
        return;
    // ClearSelect wipes the marks of all items but leaves m_nSelectedIndex alone, so the index may
    // be set first, while the new mark must come after it.
    m_nSelectedIndex = Index;
    ClearSelect();
    m_Items[Index]->SetSelect();
    // The event comes last, when the index and the mark agree, and nothing after it depends on the
    // item still being there.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnSelectItemWithHandle(GetItemWindowHandle(), Index);
    unguard;
}

void NCItemWnd::ClearSelect()
{
    CancelAnyDrag();
    for (NCItem* Item : m_Items)
        Item->ClearSelect();
}

// Item dialog.

INT NCItemWnd::PopItemDlg(NCDialogBoxInfo Info)
{
    guard(NCItemWnd::PopItemDlg);
    // Info was passed by value, so the flag is set on a copy and the caller's description is
    // unchanged.
    Info.bFirstDialog = 1;
    if (GConsoleWnd)
        GConsoleWnd->ShowDialogBox(&Info);
    // OnLButtonDown reads this flag to close the dialog when another item is pressed.
    m_bItemDlgShown = 1;
    return 1;
    unguard;
}

INT NCItemWnd::UnpopItemDlg()
{
    guard(NCItemWnd::UnpopItemDlg);
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    NCModalessDialogBox* Box = Root ? Root->GetModalessDialogBox(1) : nullptr;
    // Returns 0 when there was no visible box to close, and then m_bItemDlgShown keeps its value.
    if (!Box || !Box->IsShowWindow(0))
        return 0;
    Box->Clear();
    Box->HideWindow();
    m_bItemDlgShown = 0;
    return 1;
    unguard;
}

// Geometry.

INT NCItemWnd::GetPointedNum(INT X, INT Y, INT OffsetX, INT OffsetY) const
{
    // A cell is an icon plus its gap, so a point in a gap belongs to the cell on its left or
    // above. With 32-pixel icons, gaps of 1, 6 columns and top row 3, local point (70, 40) is
    // column 2 of visible row 1, which gives (3 + 1) * 6 + 2 = 26.
    const INT PitchX = m_nIconWidth + m_nGapX;
    const INT PitchY = m_nIconHeight + m_nGapY;
    // Keeps the divisions below from a zero pitch.
    if (PitchX <= 0 || PitchY <= 0 || m_nRow <= 0)
        return -1;
    const INT LocalX = static_cast<INT>(static_cast<FLOAT>(X) - (static_cast<FLOAT>(OffsetX) + m_fX));
    const INT LocalY = static_cast<INT>(static_cast<FLOAT>(Y) - (static_cast<FLOAT>(OffsetY) + m_fY));
    if (LocalX < 0 || LocalX > Cols() * PitchX || LocalY < 0 || LocalY > m_nRow * PitchY)
        return -1;
    // The range test lets the far edge through, where the division gives one column too many; the
    // minimum puts it back in the last one. Rows are treated alike.
    const INT Column = std::min(LocalX / PitchX, Cols() - 1);
    const INT Row = std::min(LocalY / PitchY, m_nRow - 1);
    // This is a cell number and may lie past the last item, so callers check it with IsInList.
    return (m_nTopRow + Row) * Cols() + Column;
}

// Rows, scrolling and paging.

void NCItemWnd::SetTopRow(INT TopRow)
{
    // The row is taken as given. Callers keep it in range.
    m_nTopRow = TopRow;
    if (NCSliderBar* Slider = GetSliderBar(); Slider && IsShowScrollBar())
        Slider->SetCurrentColumn(m_nTopRow);
}

void NCItemWnd::ResizeScrollBar()
{
    guard(NCItemWnd::ResizeScrollBar);
    if (m_nWndType != ITEMWNDTYPE_ScrollType && m_nWndType != ITEMWNDTYPE_SideButtonType)
        return;
    // Rounds up for a part-filled row: 13 items in 6 columns make 2 + 1 = 3 rows.
    m_nTotalRows = m_Items.Num() / Cols() + (m_Items.Num() % Cols() ? 1 : 0);
    if (m_nTotalRows >= m_nRow)
    {
        // Keeps the view full after items are removed: with 10 rows, 4 visible and top row 8, only
        // 2 would show, so the top row becomes 6.
        if (m_nWndType == ITEMWNDTYPE_ScrollType && m_nTotalRows - m_nTopRow < m_nRow)
            m_nTopRow = m_nTotalRows - m_nRow;
        else if (m_nWndType == ITEMWNDTYPE_SideButtonType && m_nTopRow >= m_nTotalRows)
            m_nTopRow = m_nTotalRows - m_nRow * (1 + (m_nTopRow - m_nTotalRows) / 2);
    }
    NCSliderBar* Slider = GetSliderBar();
    if (Slider && IsShowScrollBar())
    {
        Slider->SetMaxColumn(m_nTotalRows, m_nRow);
        Slider->SetCurrentColumn(m_nTopRow);
    }
    unguard;
}

void NCItemWnd::InitScrollBarSize()
{
    NCSliderBar* Slider = GetSliderBar();
    if (!Slider || !IsShowScrollBar())
        return;
    SetScrollButtonTime(ScrollButtonTime);
    Slider->SetMaxColumn(m_nTopRow, m_nRow);
    Slider->SetCurrentColumn(m_nTopRow);
}

INT NCItemWnd::OnScrollMove(INT SliderPosition)
{
    // The slider reports its own move here, so the row is stored directly. SetTopRow would send
    // the position back to the slider.
    m_nTopRow = SliderPosition;
    return 1;
}

INT NCItemWnd::OnDownBtnClick()
{
    // There is nothing to scroll when all rows fit. Otherwise the last top row is the total less
    // the visible rows, so 10 rows with 4 visible stop at 6.
    if (m_nRow < m_nTotalRows)
        SetTopRow(std::min(m_nTopRow + 1, m_nTotalRows - m_nRow));
    return 1;
}

INT NCItemWnd::OnUpBtnClick()
{
    if (m_nRow < m_nTotalRows)
        SetTopRow(std::max(m_nTopRow - 1, 0));
    return 1;
}

INT NCItemWnd::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCItemWnd::OnMouseWheel);
    if (!IsShowScrollBar())
        return 0;
    // The wheel distance is the signed high word of wParam, and the cast through SWORD keeps its
    // sign. A positive value scrolls up; less than one notch divides to 0.
    const INT Notches = static_cast<SWORD>(static_cast<WORD>((wParam >> 16) & 0xFFFF)) / WheelDeltaPerNotch;
    INT TopRow = m_nTopRow;
    if (Notches > 0)
        TopRow = TopRow <= Notches ? 0 : TopRow - Notches;
    else if (m_nTotalRows >= m_nRow)
        TopRow = m_nTotalRows - TopRow + Notches > m_nRow ? TopRow - Notches : m_nTotalRows - m_nRow;
    else
        TopRow = 0;
    // GetPointedNum reads m_nTopRow, so the new row must be stored first. The pointer has not
    // moved, but another item now lies under it.
    m_nTopRow = TopRow;
    m_nPointedIndex = GetPointedNum(static_cast<INT>(m_fLastPointerX), static_cast<INT>(m_fLastPointerY), 0, 0);
    SetTopRow(m_nTopRow);
    return 1;
    unguard;
}

INT NCItemWnd::GetSideTypePageNum() const
{
    if (m_nRow == 0 || m_nTotalRows == 0)
        return 0;
    return (m_nTotalRows + 1) / m_nRow;
}

INT NCItemWnd::GetSideTypeCurPage() const
{
    // Pages count from 0: with 4 rows to a page, top row 8 is page 2.
    return m_nRow == 0 ? 0 : m_nTopRow / m_nRow;
}

void NCItemWnd::PushSideTypePrevBtn()
{
    // Moves back a whole page, or not at all if that would pass the first row.
    if (m_nTotalRows >= m_nRow && m_nTopRow - m_nRow >= 0)
        m_nTopRow -= m_nRow;
}

void NCItemWnd::PushSideTypeNextBtn()
{
    // With 10 rows and 4 to a page the top row goes 0, 4, 8 and stays there, since 12 is past the
    // end. The last page may thus be part empty.
    if (m_nTotalRows >= m_nRow && m_nTopRow + m_nRow < m_nTotalRows)
        m_nTopRow += m_nRow;
}

// Toggle marks of actions.

void NCItemWnd::UpdateActionGroupToggleEffect()
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (!Data)
        return;
    for (NCItem* Item : m_Items)
    {
        if (Item->ItemSubType != ActionSubType)
            continue;
        const INT Chosen = Data->IsExistSelectedToggleAction(Item->ClassID);
        // Any other answer leaves the item's mark as it is.
        if (Chosen == 0 || Chosen == 1)
            Item->SetToggleEffect(Chosen);
    }
}

void NCItemWnd::SetGroupToggleEffect()
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    // Tells the data manager which class was chosen. UpdateActionGroupToggleEffect reads the marks
    // back from there, so it has to be called after this.
    if (const NCItem* Item = GetItem(m_nSelectedIndex); Item && Data)
        Data->ChangeCurrentSelectedToggleAction(Item->ClassID);
}

// NCItemWnd: the item grid. It shows a list of items (NCItem) as icons in Col columns and Row
// visible rows; a longer list scrolls row by row with the scroll bar (scroll type) or is paged Row
// rows at a time by buttons of the window's script (side-button type). It keeps one selected and
// one pointed cell, paints background, expansion, icon, blank and faded layers and the item
// tooltips, tells its script about clicks and starts item drags, with the Alt key moving a whole
// stack. Indexes given from outside are checked against the item count: one outside the list is
// logged and changes nothing.
#pragma once

#include "Controls/NCScrollWnd.h"
#include "ItemWindows/ItemWndIconDrawer.h"
#include "ItemWindows/NCItemList.h"

struct FItemInfo;
struct NCDialogBoxInfo;
class NCItem;
class NCItemInfo;
class TooltipInfo;
class UTexture;

// A decoration of the last cells of the list: Num cells get the texture, centred on the icon.
struct ExpandTextureInfo
{
    INT Width = 0;
    INT Height = 0;
    UTexture* Texture = nullptr;
    INT Num = 0;
};

class PANDREL_API NCItemWnd : public NCScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCItemWnd, NCScrollWnd)

public:
    enum EItemWindowType : INT
    {
        ITEMWNDTYPE_ScrollType = 0,
        ITEMWNDTYPE_SideButtonType = 1,
    };
    // The frame of the selected cell when the definition names none.
    static constexpr const TCHAR* DefaultSelectedTexture = TEXT("Qvui.Pandrel.item_click");
    static constexpr INT DefaultSelectedSize = 34;
    static constexpr const TCHAR* DefaultOutLineUpTexture = TEXT("qvui_ch3.InventoryWnd.inventory_outline");
    static constexpr const TCHAR* DefaultOutLineDownTexture = TEXT("qvui_ch3.InventoryWnd.inventory_outline_down");
    // The auto-repeat of the scroll buttons, in milliseconds.
    static constexpr INT ScrollButtonTime = 200;

    // Col 5, Row 5, icons of 32 x 32, no gaps and no textures.
    NCItemWnd();
    // The inventory's form: Row 4, MaxItem 80, gaps of 1, simple tooltips.
    explicit NCItemWnd(INT Col);
    // Every setting, as the definition element gives them.
    NCItemWnd(INT Col, INT Row, INT MaxItem, INT IconWidth, INT IconHeight, INT GapX, INT GapY, INT NoSelectItem,
              INT NoItemDrag, INT ButtonClick, INT ShowIconFrame, INT SimpleTooltip, INT CompareTooltip);

    // Textures: an empty path leaves the texture null; any other loads with the fallback.
    virtual void SetBackgroundTexture(const FString& Path, INT Width, INT Height);
    virtual void SetSelectedTexture(const FString& Path, INT Width, INT Height);
    virtual void SetNewToggleTexture(const FString& Path, INT Width, INT Height, INT OffsetX, INT OffsetY);
    virtual void SetUnselectedTexture(const FString& Path, INT Width, INT Height);
    // Mode 1: blanks mark the cells past MaxItem; any other: the cells past the last item.
    virtual void SetBlankTexture(const FString& Path, INT Width, INT Height, INT LimitMode);
    // The new record's index.
    virtual INT AddExpandTexture(const FString& Path, INT Width, INT Height, INT Num);
    // An index outside the records is logged and changes nothing.
    virtual void SetExpandItemNum(INT Index, INT Num);
    // The texture's full name and its size; the name is left as it was without a texture.
    virtual void GetBackgroundTexture(FString& Path, INT& Width, INT& Height) const;
    virtual void GetSelectedTexture(FString& Path, INT& Width, INT& Height) const;
    virtual void GetNewToggleTexture(FString& Path, INT& Width, INT& Height) const;
    virtual void GetUnselectedTexture(FString& Path, INT& Width, INT& Height) const;
    virtual void GetBlankTexture(FString& Path, INT& Width, INT& Height) const;
    // An index outside the records gives width and height -1.
    virtual void GetExpandTexture(INT Index, FString& Path, INT& Width, INT& Height) const;

    // Items. The grid owns them; an item's cell index is its place in the list.
    // As AddItem with a description, the new item shown disabled.
    virtual INT AddItemWithFaded(const NCItemInfo& Info);
    // Appends the item (null: nothing) and recomputes its skill states; registers its cool time
    // when the grid shows cool times. The scroll bar is left as it was. 1.
    virtual INT AddItem(NCItem* Item);
    // A new item from the description (its textures loaded), appended; then the scroll bar. 1.
    virtual INT AddItem(const NCItemInfo& Info);
    // Removes and destroys the item, leaves no selection; 0 for an index outside the list.
    virtual INT DeleteItem(INT Index);
    // Replaces the item, which takes the cell's index as its order; 0 outside the list.
    virtual INT SetItem(INT Index, const FItemInfo& Info);
    // 0 when nothing valid is selected.
    virtual INT GetSelectedItem(FItemInfo& Out) const;
    // Null outside the list.
    virtual NCItem* GetItem(INT Index) const;
    // 0 outside the list, Out then untouched.
    virtual INT GetItem(INT Index, FItemInfo& Out) const;
    // The item that a caller from outside is about to change; null, logged, outside the list.
    NCItem* GetItemToChange(INT Index, const TCHAR* Operation) const;
    // Shows the dialog in the root window's first modeless box. 1.
    virtual INT PopItemDlg(NCDialogBoxInfo Info);
    // 0 when that box is not shown.
    virtual INT UnpopItemDlg();
    // Cancels any drag in the UI and clears every item's selected mark; the index stays.
    virtual void ClearSelect();

    // Geometry; setting re-lays nothing out.
    void SetCol(INT Col) { m_nCol = Col; }
    INT GetCol() const { return m_nCol; }
    void SetRow(INT Row) { m_nRow = Row; }
    INT GetRow() const { return m_nRow; }
    void SetMaxItem(INT MaxItem) { m_nMaxItem = MaxItem; }
    INT GetMaxItem() const { return m_nMaxItem; }
    void SetIconWidth(INT Width) { m_nIconWidth = Width; }
    INT GetIconWidth() const { return m_nIconWidth; }
    void SetIconHeight(INT Height) { m_nIconHeight = Height; }
    INT GetIconHeight() const { return m_nIconHeight; }
    void SetGapX(INT Gap) { m_nGapX = Gap; }
    INT GetGapX() const { return m_nGapX; }
    void SetGapY(INT Gap) { m_nGapY = Gap; }
    INT GetGapY() const { return m_nGapY; }
    void SetOffsetX(INT Offset) { m_nOffsetX = Offset; }
    INT GetOffsetX() const { return m_nOffsetX; }
    void SetOffsetY(INT Offset) { m_nOffsetY = Offset; }
    INT GetOffsetY() const { return m_nOffsetY; }
    void SetWndType(INT Type) { m_nWndType = Type; }
    INT GetWndType() const { return m_nWndType; }
    INT GetTopRow() const { return m_nTopRow; }
    INT GetTotalRows() const { return m_nTotalRows; }

    // Switches.
    void SetNoSelectItem(INT bOn) { m_bNoSelectItem = bOn; }
    INT GetNoSelectItem() const { return m_bNoSelectItem; }
    void SetNoItemDrag(INT bOn) { m_bNoItemDrag = bOn; }
    INT GetNoItemDrag() const { return m_bNoItemDrag; }
    void SetButtonClick(INT bOn) { m_bButtonClick = bOn; }
    INT GetButtonClick() const { return m_bButtonClick; }
    void SetUseCoolTime(INT bOn) { m_bUseCoolTime = bOn; }
    INT GetUseCoolTime() const { return m_bUseCoolTime; }
    void SetShowIconFrame(INT bOn) { m_bShowIconFrame = bOn; }
    INT GetShowIconFrame() const { return m_bShowIconFrame; }
    void SetSimpleTooltip(INT bOn) { m_bSimpleTooltip = bOn; }
    INT GetSimpleTooltip() const { return m_bSimpleTooltip; }
    void SetCompareTooltip(INT bOn) override { m_bCompareTooltip = bOn; }
    INT GetCompareTooltip() override { return m_bCompareTooltip; }
    // The slot-lock cover over the whole grid; Clear lifts it.
    void SetFaded(UBOOL bFaded) { m_bFaded = bFaded; }
    UBOOL IsFaded() const { return m_bFaded; }

    // Textures the icon drawer reads.
    void SetOutLineUpTexture(const FString& Path);
    void SetOutLineDownTexture(const FString& Path);
    UTexture* GetOutLineUpTexture() const { return m_pOutLineUpTexture; }
    UTexture* GetOutLineDownTexture() const { return m_pOutLineDownTexture; }
    // The full name; empty without a texture.
    FString GetOutLineUpTextureName() const;
    FString GetOutLineDownTextureName() const;
    void SetDisableTex(const FString& Path);
    UTexture* GetDisabledTexture() const { return m_pDisabledTexture; }
    UTexture* GetFilteredTexture() const { return m_pFilteredTexture; }
    UTexture* GetHighlightedTexture() const { return m_pHighlightedTexture; }
    UTexture* GetIconToggleTexture() const { return m_pToggleEffectTexture; }
    UTexture* GetAttrToggleTexture() const { return m_pAttrToggleTexture; }
    UTexture* GetSlotLockTexture() const { return m_pSlotLockTexture; }
    UTexture* GetSelectedTex() const { return m_Selected.Texture; }
    UBOOL IsEnableSelectedItem() const { return m_Selected.Texture != nullptr; }
    UBOOL IsEnableUnselectedItem() const { return m_Unselected.Texture != nullptr; }
    void SetIconDrawType(INT Type) { m_IconDrawProperty.DrawType = Type; }
    INT GetIconDrawType() const { return m_IconDrawProperty.DrawType; }
    // The grid's textures and switches as the icon drawer reads them.
    ItemWndIconStyle MakeIconStyle() const;

    INT GetItemNum() const { return m_Items.Num(); }
    // The items in cell order, with their finds by class and server id.
    const NCItemList& GetItems() const { return m_Items; }
    // The selected index when it is in the list, else -1.
    INT GetSelectedNum() const;
    // Selects the cell and raises OnSelectItemWithHandle; an index outside the list is logged.
    void SetSelectedNum(INT Index);
    INT GetPointedIndex() const { return m_nPointedIndex; }
    // The cell under a screen point, -1 outside the grid; not checked against the item count.
    INT GetPointedNum(INT X, INT Y, INT OffsetX, INT OffsetY) const;
    // Exchanges two items; 0 for an index outside the list or equal indexes.
    INT SwapItems(INT Index1, INT Index2);
    // Items of class 0 or less become usable; the others take bUsable, or its opposite when their
    // class is among ClassIDs.
    void SetItemUsability(INT bUsable, const TArray<INT>& ClassIDs);

    // Rows and scroll bar.
    void ResizeScrollBar();
    void InitScrollBarSize();
    // Side-button paging.
    INT GetSideTypePageNum() const;
    INT GetSideTypeCurPage() const;
    void PushSideTypePrevBtn();
    void PushSideTypeNextBtn();

    // Toggle marks of actions: the chosen action of each toggle group shows its mark.
    void UpdateActionGroupToggleEffect();
    void SetGroupToggleEffect();

    // Window operations.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    // Closes the item dialogs aimed at the grid first.
    void HideWindow() override;
    // Every item goes; no selection, no pointed cell, the first row, no faded cover.
    void Clear() override;
    INT OnDestroy() override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    void CreateScriptHandle() override;
    INT OnCreate() override;

    // Scrolling by rows.
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT SliderPosition) override;

    // Input (NCItemWndInput.cpp).
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDblClick(WPARAM wParam, LPARAM Point) override;

    // Painting and tooltips (NCItemWndPaint.cpp).
    INT OnPaint(NCGDevice* Device) override;
    INT OnPostPaint(NCGDevice* Device) override;
    void DrawBackGroundItems(NCGDevice* Device);
    void DrawExpandItems(NCGDevice* Device);
    void DrawItems(NCGDevice* Device);
    // 0 when it stopped at the row bound.
    INT DrawItemIcon(NCGDevice* Device);
    // 0 without a blank texture, columns or valid cells.
    INT DrawBlankItemIcon(NCGDevice* Device);
    // Moves (X, Y) to the cell of list index Index of a walk that started at First.
    void CalculateItemOffset(INT Index, INT First, INT& X, INT& Y) const;
    UBOOL IsOverRangeOffeset(INT Index, INT Y) const;
    INT GetSizeOfLimitValidItem() const { return m_nBlankLimitMode == 1 ? m_nMaxItem : m_Items.Num(); }
    UBOOL IsDrawSimpleTooltip(INT Index) const;
    UBOOL IsBigTooltip(INT Index) const;
    // The period and energy lines of the item's tooltip.
    static void UpdatePeriodItemInfo(NCItem* Item);

protected:
    // A texture with the size it is drawn at.
    struct FSizedTexture
    {
        UTexture* Texture = nullptr;
        INT Width = 0;
        INT Height = 0;
    };

    static UTexture* LoadIfNamed(const FString& Path);
    static void SetSized(FSizedTexture& Target, const FString& Path, INT Width, INT Height);
    static void GetSized(const FSizedTexture& Source, FString& Path, INT& Width, INT& Height);
    // Columns as the arithmetic takes them: at least 1.
    INT Cols() const { return m_nCol > 0 ? m_nCol : 1; }
    UBOOL IsInList(INT Index) const { return Index >= 0 && Index < m_Items.Num(); }
    // Logs an index from outside that is not in the list; whether it is in the list.
    UBOOL CheckIndex(INT Index, const TCHAR* Operation) const;
    // A drag of this item in progress ends.
    static void CancelDragOf(const NCItem* Item);
    static void CancelAnyDrag();
    UWindowHandle* GetItemWindowHandle() const;
    void SetTopRow(INT TopRow);
    void DestroyItems();

    NCItemList m_Items;
    INT m_nCol = 5;
    INT m_nRow = 5;
    INT m_nMaxItem = 0;
    INT m_nIconWidth = 32;
    INT m_nIconHeight = 32;
    INT m_nGapX = 0;
    INT m_nGapY = 0;
    INT m_nOffsetX = 0;
    INT m_nOffsetY = 0;
    INT m_nTopRow = 0;
    INT m_nTotalRows = 0;
    INT m_nWndType = ITEMWNDTYPE_ScrollType;
    INT m_nSelectedIndex = -1;
    INT m_nPointedIndex = -1;
    UBOOL m_bDragArmed = 0;
    UBOOL m_bItemDlgShown = 0;
    FLOAT m_fLastPointerX = -1.f;
    FLOAT m_fLastPointerY = -1.f;
    INT m_bNoSelectItem = 0;
    INT m_bNoItemDrag = 0;
    INT m_bButtonClick = 0;
    INT m_bUseCoolTime = 0;
    INT m_bShowIconFrame = 0;
    INT m_bSimpleTooltip = 0;
    INT m_bCompareTooltip = 0;
    UBOOL m_bFaded = 0;

private:
    // Moves the pointer state and, when armed and focused, starts a drag of the selected item.
    void TrackPointer(LPARAM Point);
    void StartDrag();
    void DrawItemTooltip(NCGDevice* Device, NCItem* Item);

    FSizedTexture m_Background;
    FSizedTexture m_Selected;
    FSizedTexture m_NewToggle;
    INT m_nNewToggleOffsetX = 0;
    INT m_nNewToggleOffsetY = 0;
    FSizedTexture m_Unselected;
    FSizedTexture m_Blank;
    INT m_nBlankLimitMode = 0;
    TArray<ExpandTextureInfo> m_ExpandTextures;
    UTexture* m_pDisabledTexture = nullptr;
    UTexture* m_pFilteredTexture = nullptr;
    UTexture* m_pSlotLockTexture = nullptr;
    UTexture* m_pOutLineUpTexture = nullptr;
    UTexture* m_pOutLineDownTexture = nullptr;
    UTexture* m_pToggleEffectTexture = nullptr;
    UTexture* m_pAttrToggleTexture = nullptr;
    UTexture* m_pHighlightedTexture = nullptr;
    ItemWndIconDrawProperty m_IconDrawProperty;
};

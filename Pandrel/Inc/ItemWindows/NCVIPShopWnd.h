// The two scrolling panes of the multisell (exchange) shop window. The item information pane,
// NCVIPShopItemInfoWnd, shows one item in detail (icon, name, type line, the stats of its kind,
// weight and description) or several items as a list of icons and names; the needed-item pane,
// NCVIPShopNeededItemWnd, lists the items and counts an exchange consumes. Both paint their rows
// themselves and keep one name control per row as a child that scrolls with the content.
#pragma once

#include "Controls/NCScrollWnd.h"
#include "ItemWindows/NCItem.h"

#include <array>
#include <memory>

class NCNameCtrl;
class QvParamStack;
class UTexture;
struct FItemInfo;

// The row layout both panes share: row i takes 36 pixels from y = 36 i of the scrolled content.
struct VIPShopRowLayout
{
    static constexpr INT RowHeight = 36;
    static constexpr INT FrameX = 10;
    static constexpr INT FrameTop = 5;
    static constexpr INT FrameSize = 34;
    static constexpr INT IconX = 11;
    static constexpr INT IconTop = 6;
    static constexpr INT IconSize = 32;
    static constexpr INT NameX = 46;
    static constexpr INT NameTop = 10;
    static constexpr INT NameHeight = 14;
    static constexpr INT CountTop = 25;
    // Below the last row.
    static constexpr INT BottomMargin = 5;
    static constexpr const TCHAR* IconFrameTexture = TEXT("Qvui_ch3.etc.iconbox");

    // The icon frame, the icon and its panel of row Row; a missing texture is skipped.
    static void DrawRowIcon(NCGDevice* Device, INT Row, UTexture* Frame, UTexture* Icon, UTexture* Panel);
    static INT ContentHeight(INT Rows) { return RowHeight * Rows + BottomMargin; }
};

// The name controls of a pane's rows, one slot per row; each is a child of the pane placed in its
// scrolled content.
class PANDREL_API VIPShopNameRows
{
public:
    static constexpr INT SlotCount = 50;
    // Registered shown with a custom tooltip.
    static constexpr DWORD NameStyle = 34;

    // A new item name in Slot at the row's place, Width wide, reading its name data from Values;
    // a control already in the slot is released first. Null when the pane refused the child.
    NCNameCtrl* Place(NCScrollWnd& Pane, INT Slot, INT Width, QvParamStack& Values, UBOOL bShowStackNumber);
    // Every control unregistered from the pane and deleted.
    void Release(NCScrollWnd& Pane);
    // Every control moved by Dy; with bHideOutside, hidden while it lies wholly above or below the
    // pane, shown otherwise.
    void Move(NCScrollWnd& Pane, FLOAT Dy, UBOOL bHideOutside);
    NCNameCtrl* Get(INT Slot) const { return Slot >= 0 && Slot < SlotCount ? m_Slots[Slot] : nullptr; }

private:
    void ReleaseSlot(NCScrollWnd& Pane, INT Slot);

    std::array<NCNameCtrl*, SlotCount> m_Slots{};
};

class PANDREL_API NCVIPShopItemInfoWnd : public NCScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCVIPShopItemInfoWnd, NCScrollWnd)

public:
    static constexpr INT MaxEntries = VIPShopNameRows::SlotCount;
    static constexpr DWORD ValueColor = 0xFFB09B79;
    static constexpr DWORD LabelColor = 0xFFA3A3A3;
    static constexpr DWORD SeparatorColor = 0xFFDCDCDC;
    static constexpr DWORD DescriptionColor = 0xFFB2BECF;
    // The height DrawInfo gives without an item.
    static constexpr INT EmptyInfoHeight = 4;

    // The script record's item, with the textures it names loaded, in entry Index.
    void SetItemInfo(INT Index, const FItemInfo& Info);
    // Entry Index (0 to 49; any other is ignored) becomes a copy of the item completed from the
    // game data, with its name control. Every call counts one more entry, up to 50.
    void SetItemInfo(INT Index, const NCItem& Item);
    INT GetItemCount() const { return m_nItemCount; }
    const NCItem* GetItem(INT Index) const;
    NCNameCtrl* GetNameCtrl(INT Index) const { return m_Names.Get(Index); }

    // The detail view of Item drawn at the device's origin; answers the height it takes.
    INT DrawInfo(NCGDevice* Device, const NCItem* Item);

    void ShowWindow() override;
    void Clear() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;

protected:
    void OnScrolled() override;

private:
    // One "label : value" row at (X, Y).
    void DrawStatRow(NCGDevice* Device, INT X, INT Y, INT Label, const FString& Value, DWORD LabelTextColor);
    // The title and stat rows of the item's type; moves X and Y past them.
    void DrawTypeRows(NCGDevice* Device, const NCItem& Item, const FString& TypeLine, INT RowStep, INT& X, INT& Y);
    FontDrawInfo ColoredFont(DWORD Color);
    void CompleteFromGameData(NCItem& Entry, const NCItem& Given) const;

    std::array<std::unique_ptr<NCItem>, MaxEntries> m_Items;
    INT m_nItemCount = 0;
    UTexture* m_pIconFrame = nullptr;
    VIPShopNameRows m_Names;
};

// One row of the needed-item pane.
struct MultiSellNeededItemData
{
    // The name's room, its terminator not counted.
    static constexpr INT MaxNameLength = 255;

    INT ID = 0;
    FString Name;
    INT Num = 0;
    UTexture* Icon = nullptr;
    UTexture* IconPanel = nullptr;
    INT Enchant = 0;
    INT CrystalType = 0;
    INT ItemType = 0;
    TArray<INT> EnsoulOptions[NCItemFields::EnsoulSlotCount];
};

class PANDREL_API NCVIPShopNeededItemWnd : public NCScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCVIPShopNeededItemWnd, NCScrollWnd)

public:
    static constexpr INT MaxRows = VIPShopNameRows::SlotCount;
    static constexpr INT NameWidth = 170;

    // Loads the icon by name and, when a panel is named, the panel, then adds the row.
    void AddData(const MultiSellNeededItemData& Record, const FString& IconName, const FString& IconPanelName);
    // Appends a copy of the row with its name control (its stack count not shown); rows past the
    // 50th have no name slot and are refused with a log line.
    void AddData(const MultiSellNeededItemData& Record);
    const TArray<MultiSellNeededItemData>& GetRows() const { return m_Rows; }
    NCNameCtrl* GetNameCtrl(INT Row) const { return m_Names.Get(Row); }

    void Clear() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;

protected:
    void OnScrolled() override;

private:
    TArray<MultiSellNeededItemData> m_Rows;
    UTexture* m_pIconFrame = nullptr;
    VIPShopNameRows m_Names;
};

// ItemWndIconDrawer: the icon drawer of the item grids. It takes the grid's textures and settings
// (ItemWndIconStyle) and paints an item's layers in a fixed order: icon, panels, the effects
// (button frame, macro text, conditional layers, disabled or highlighted cover, lock, filter),
// then the fore texture.
#pragma once

#include "ItemWindows/ItemIconDrawer.h"

// Where a grid paints the current icon and which layers it shows: draw type 1 leaves out the
// conditional layers (count, toggles, cool and alter times, skill states).
struct ItemWndIconDrawProperty
{
    INT StartX = 0;
    INT StartY = 0;
    INT DrawType = 0;
};

// The grid's textures and settings that its icon drawers read.
struct ItemWndIconStyle
{
    INT IconWidth = 32;
    INT IconHeight = 32;
    // The grid's window is enabled; a disabled grid covers every icon.
    INT bEnabled = 1;
    // Click mode: selected icons get the pressed frame, others the raised one.
    INT bButtonClick = 0;
    INT bNoSelectItem = 0;
    INT bShowIconFrame = 0;
    UTexture* DisabledTexture = nullptr;
    UTexture* HighlightedTexture = nullptr;
    UTexture* FilteredTexture = nullptr;
    // The selection frames and the size the grid draws them at, centred on the icon.
    UTexture* SelectedTexture = nullptr;
    INT SelectedWidth = 0;
    INT SelectedHeight = 0;
    UTexture* UnselectedTexture = nullptr;
    INT UnselectedWidth = 0;
    INT UnselectedHeight = 0;
    UTexture* OutLineUpTexture = nullptr;
    UTexture* OutLineDownTexture = nullptr;
    UTexture* IconToggleTexture = nullptr;
    UTexture* AttrToggleTexture = nullptr;
    UTexture* IconNewToggleTexture = nullptr;
    INT IconNewToggleOffSetX = 0;
    INT IconNewToggleOffSetY = 0;
    INT IconNewToggleWidth = 0;
    INT IconNewToggleHeight = 0;
    // The inventory's filter switches: unequipped equipment and etc items.
    INT bFilterEquipment = 0;
    INT bFilterEtc = 0;
    ItemIconTimeSource* Times = nullptr;
};

class PANDREL_API ItemWndIconDrawer : public ItemIconDrawer
{
public:
    enum EButtonEffect
    {
        BUTTONEFFECT_None = 0,
        BUTTONEFFECT_Select = 1,
        BUTTONEFFECT_Unselect = 2,
        BUTTONEFFECT_Down = 3,
        BUTTONEFFECT_Up = 4,
    };

    ItemWndIconDrawer(NCGDevice* InDevice, const NCItem* InItem, const ItemWndIconStyle& InStyle,
                      const ItemWndIconDrawProperty& InProperty);

    INT Draw() override;

    void DrawPanel();
    void DrawFore();
    void DrawEffect();
    void DrawButtonEffect();
    INT GetButtonEffectState() const;
    void DrawSelectEffect();
    void DrawUnselectEffect();
    void DrawButtonUpEffect();
    void DrawButtonDownEffect();
    void DrawMacroEffect();
    INT IsNeedToShowMacro() const;
    INT IsShowConditionalEffect() const { return Property.DrawType != 1; }
    void DrawConditionalEffect();
    INT IsNeedToShowCount() const;
    void DrawCountOfStack();
    void DrawGridToggleEffect();
    INT IsDisableItemIcon() const;
    void DrawDisableEffect();
    INT IsHightlighted() const;
    void DrawHighlightedEffect();
    INT IsFilteredItemIcon() const;
    void DrawFilteredEffect();

private:
    // The texture at Width x Height (its region as large), centred on the icon.
    void DrawCentred(UTexture* Texture, INT FrameWidth, INT FrameHeight);

    NCGDevice* Device;
    const NCItem* Item;
    const ItemWndIconStyle& Style;
    const ItemWndIconDrawProperty& Property;
};

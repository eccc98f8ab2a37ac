/*
 * Paints one item icon for an item window as a stack of layers, each drawn over those before it.
 * Draw runs the fixed order: icon, panels, state effects, foreground. The effect pass asks small
 * predicates about the item and the window's style, then hands the drawing to helpers that take
 * their textures from Style. Position and size come from the base class, set once at construction.
 * The item is read through its pointer at every step without a null test, so it must point to a
 * live item whenever Draw runs.
 */
#include "ItemWindows/ItemWndIconDrawer.h"

#include "ItemWindows/NCItem.h"
#include "Texture.h"
#include "Window/NCGDevice.h"

namespace
{
constexpr INT FrameGrow = 1;
constexpr INT ItemTypeEtc = 5;
constexpr INT SubTypeEquipment = 1;
constexpr INT SubTypeEtcItem = 0;
constexpr INT SubTypeSkill = 2;
constexpr INT SubTypeAction = 3;
constexpr INT SubTypeAttributeToggle = 7;
constexpr INT LastEquipmentItemType = 4;
}

ItemWndIconDrawer::ItemWndIconDrawer(NCGDevice* InDevice, const NCItem* InItem, const ItemWndIconStyle& InStyle,
                                     const ItemWndIconDrawProperty& InProperty)
    : ItemIconDrawer(InProperty.StartX, InProperty.StartY, InStyle.IconWidth, InStyle.IconHeight, InStyle.Times),
      Device(InDevice), Item(InItem), Style(InStyle), Property(InProperty)
{
}

INT ItemWndIconDrawer::Draw()
{
    // The order is the stacking order: a panel drawn later would hide the effects, and the
    // foreground texture has to come last to stay above the disabled and filtered covers.
    DrawIcon(Device, Item);
    DrawPanel();
    DrawEffect();
    DrawFore();
    return 1;
}

void ItemWndIconDrawer::DrawPanel()
{
    if (Item->IsEnableIconPanel())
        DrawStretch(Device, Item->IconPanelTex);
    // Independent of the test above, so an item can get both panels, with the look-change panel on
    // top.
    if (Item->LookChangeIconPanelTex)
        DrawStretch(Device, Item->LookChangeIconPanelTex);
}

void ItemWndIconDrawer::DrawFore()
{
    if (Item->ForeTex)
        DrawStretch(Device, Item->ForeTex);
}

void ItemWndIconDrawer::DrawEffect()
{
    DrawButtonEffect();
    if (IsNeedToShowMacro())
        DrawMacroEffect();
    if (IsShowConditionalEffect())
        DrawConditionalEffect();
    // Disabled wins over highlighted: an item that is both gets only the disabled cover. The
    // filter cover further down is tested separately and can lie over either.
    if (IsDisableItemIcon())
        DrawDisableEffect();
    else if (IsHightlighted())
        DrawHighlightedEffect();
    DrawLockedEffect(Device, Item);
    if (IsFilteredItemIcon())
        DrawFilteredEffect();
}

INT ItemWndIconDrawer::GetButtonEffectState() const
{
    // Click-style buttons leave here, so the select and unselect textures are not considered for
    // them.
    if (Style.bButtonClick)
        return Item->IsSelected() ? BUTTONEFFECT_Down : BUTTONEFFECT_Up;
    INT State = BUTTONEFFECT_None;
    // Whether the item is selected decides between this test and the next, so at most one of them
    // sets the state. With bNoSelectItem on, a selected item matches neither and gets no button
    // effect.
    if (Style.SelectedTexture && Item->IsSelected() && !Style.bNoSelectItem)
        State = BUTTONEFFECT_Select;
    if (Style.UnselectedTexture && !Item->IsSelected())
        State = BUTTONEFFECT_Unselect;
    return State;
}

void ItemWndIconDrawer::DrawButtonEffect()
{
    switch (GetButtonEffectState())
    {
    case BUTTONEFFECT_Select:
        DrawSelectEffect();
        break;
    case BUTTONEFFECT_Unselect:
        DrawUnselectEffect();
        break;
    case BUTTONEFFECT_Down:
        DrawButtonDownEffect();
        break;
    case BUTTONEFFECT_Up:
        DrawButtonUpEffect();
        break;
    default:
        break;
    }
}

void ItemWndIconDrawer::DrawCentred(UTexture* Texture, INT FrameWidth, INT FrameHeight)
{
    if (Style.bShowIconFrame)
        DrawButtonUpEffect();
    // Centres the frame on the icon, and it may be larger than the icon: with X 100, Width 32 and
    // FrameWidth 36, the left edge is 100 + 16 - 18 = 98. The source area equals the target size,
    // so the texture is cropped, not scaled.
    Device->DrawTexture(X + Width / 2 - FrameWidth / 2, Y + Height / 2 - FrameHeight / 2, FrameWidth, FrameHeight, 0, 0,
                        FrameWidth, FrameHeight, Texture, static_cast<BYTE>(255), 1);
}

void ItemWndIconDrawer::DrawSelectEffect()
{
    DrawCentred(Style.SelectedTexture, Style.SelectedWidth, Style.SelectedHeight);
}

void ItemWndIconDrawer::DrawUnselectEffect()
{
    DrawCentred(Style.UnselectedTexture, Style.UnselectedWidth, Style.UnselectedHeight);
}

void ItemWndIconDrawer::DrawButtonUpEffect()
{
    DrawCover(Device, Style.OutLineUpTexture, FrameGrow);
}

void ItemWndIconDrawer::DrawButtonDownEffect()
{
    DrawCover(Device, Style.OutLineDownTexture, FrameGrow);
}

INT ItemWndIconDrawer::IsNeedToShowMacro() const
{
    return IsMacro(Item) || IsBookmark(Item);
}

void ItemWndIconDrawer::DrawMacroEffect()
{
    DrawMacroText(Device, Item->AdditionalName);
}

void ItemWndIconDrawer::DrawConditionalEffect()
{
    if (IsNeedToShowCount())
        DrawCountOfStack();
    if (IsToggle(Item))
        DrawGridToggleEffect();
    if (IsNeedToShowChangedEffect(Item))
        DrawChangedEffect(Device);
    // A macro takes its own cooldown path and never reaches the ordinary cooldown test.
    if (IsMacro(Item))
        DrawCoolTimeOfMacro(Device, Item);
    else if (IsNeedToShowCoolTime(Item))
        DrawCoolTime(Device, Item);
    if (IsNeedToShowAlterTime(Item))
        DrawAlterTime(Device, Item);
    if (IsNeedToShowUltimateEffect(Item))
        DrawUltimateEffect(Device, Item);
    if (IsDisableSkillIcon(Item))
        DrawDisableSkillEffect(Device, Style.DisabledTexture);
}

INT ItemWndIconDrawer::IsNeedToShowCount() const
{
    return Item->bShowCount != 0;
}

void ItemWndIconDrawer::DrawCountOfStack()
{
    DrawStackCount(Device, Item->ItemNum);
}

void ItemWndIconDrawer::DrawGridToggleEffect()
{
    // This test looks at the item type and the later ones at the subtype, so an item of type 5 and
    // subtype 2 gets both overlays, the subtype's on top. The subtype tests exclude one another.
    if (Item->ItemType == ItemTypeEtc)
        DrawToggleEffect(Device, Style.IconNewToggleTexture, Style.IconNewToggleOffSetX, Style.IconNewToggleOffSetY,
                         Style.IconNewToggleWidth, Style.IconNewToggleHeight);
    if (Item->ItemSubType == SubTypeAttributeToggle)
        DrawToggleEffect(Device, Style.AttrToggleTexture, 0, 0, Width, Height);
    if (Item->ItemSubType == SubTypeSkill)
        DrawToggleEffect(Device, Style.IconToggleTexture, 0, 0, Width, Height);
    if (Item->ItemSubType == SubTypeAction)
        DrawToggleEffect(Device, Style.IconToggleTexture, 0, 0, Width, Height);
}

INT ItemWndIconDrawer::IsDisableItemIcon() const
{
    // A disabled style greys out the icon whatever the item's own state; otherwise a lock or a
    // running reuse delay is enough.
    if (!Style.bEnabled)
        return 1;
    return Item->bDisabled || Item->bIsLock || Item->GetRemainReuseDelay() > 0.f;
}

void ItemWndIconDrawer::DrawDisableEffect()
{
    DrawCover(Device, Style.DisabledTexture);
}

INT ItemWndIconDrawer::IsHightlighted() const
{
    return Item->bHighlighted != 0;
}

void ItemWndIconDrawer::DrawHighlightedEffect()
{
    DrawCover(Device, Style.HighlightedTexture);
}

INT ItemWndIconDrawer::IsFilteredItemIcon() const
{
    // Only unequipped items of subtype 1 enter this branch. Type 3 follows bFilterEquipment, type
    // 5 follows bFilterEtc and type 6 is not filtered. An equipped one falls through to the test
    // for subtype 0, fails it and stays unfiltered.
    if (Item->ItemSubType == SubTypeEquipment && !Item->bEquipped)
    {
        if (Item->ItemType >= 0 && Item->ItemType <= LastEquipmentItemType)
            return Style.bFilterEquipment;
        if (Item->ItemType == ItemTypeEtc)
            return Style.bFilterEtc;
        return 0;
    }
    if (Item->ItemSubType == SubTypeEtcItem && Item->ItemType == ItemTypeEtc)
        return Style.bFilterEtc;
    return 0;
}

void ItemWndIconDrawer::DrawFilteredEffect()
{
    DrawCover(Device, Style.FilteredTexture);
}

// ItemIconDrawer: paints one item icon as a stack of layers over the icon rectangle (icon, panels,
// frames, counts, toggle marks, cool-time and alter-time overlays, covers). Drawers live on the
// stack for one icon in one paint; the base offers one operation per layer and one predicate per
// condition, and each window's drawer fixes their order.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NAlterTimeIcon;
class NCCoolTimeIcon;
class NCGDevice;
class NCItem;
class NCMacro;
class UTexture;

// Where drawers find the running cool times and alter times of items, and the macros whose
// commands' cool times a macro's icon shows.
class PANDREL_API ItemIconTimeSource
{
public:
    virtual ~ItemIconTimeSource() = default;
    // The cool-time entry of (class id, sub type); null when none runs.
    virtual NCCoolTimeIcon* CoolTimeFindItem(INT ClassID, INT SubType) = 0;
    virtual INT IsCoolTimeProgressing(INT ClassID, INT SubType) = 0;
    // The alter-time entry of the skill it replaces; null when none.
    virtual NAlterTimeIcon* AlterTimeFindItemUsingOriginalClassID(INT ClassID) = 0;
    // The player's macro of that id; null when none.
    virtual NCMacro* MacroGetByMacroID(INT MacroID) = 0;
};

class PANDREL_API ItemIconDrawer
{
public:
    ItemIconDrawer(INT InX, INT InY, INT InWidth, INT InHeight, ItemIconTimeSource* InTimes);
    virtual ~ItemIconDrawer() = default;
    ItemIconDrawer(const ItemIconDrawer&) = delete;
    ItemIconDrawer& operator=(const ItemIconDrawer&) = delete;

    virtual INT Draw() = 0;

    INT GetX() const { return X; }
    INT GetY() const { return Y; }
    INT GetWidth() const { return Width; }
    INT GetHeight() const { return Height; }
    // Textures are sampled over a region as large as the icon.
    INT GetTextureWidth() const { return Width; }
    INT GetTextureHeight() const { return Height; }
    // The rectangle grown by N on every side.
    INT GetBorderX(INT N) const { return X - N; }
    INT GetBorderY(INT N) const { return Y - N; }
    INT GetTextureBorderWidth(INT N) const { return Width + 2 * N; }
    INT GetTextureBorderHeight(INT N) const { return Height + 2 * N; }

    // Layers; where they answer, 1 when they drew and 0 when an entry or texture was missing.
    void DrawIcon(NCGDevice* Device, const NCItem* Item);
    INT DrawIconOfAlterSkill(NCGDevice* Device, const NCItem* Item);
    INT DrawCoolTime(NCGDevice* Device, const NCItem* Item);
    INT DrawCoolTimeOfAlterSkill(NCGDevice* Device, const NCItem* Item);
    INT DrawCoolTimeEffect(NCGDevice* Device, INT ClassID, INT SubType, INT bDigits);
    // The cool time of the macro's command whose cool time runs longest (the first on ties; one
    // just finishing only while none runs); nothing while the running macro's current command
    // waits out its delay.
    INT DrawCoolTimeOfMacro(NCGDevice* Device, const NCItem* Item);
    INT DrawAlterTime(NCGDevice* Device, const NCItem* Item);
    void DrawToggleEffect(NCGDevice* Device, UTexture* Texture, INT OffsetX, INT OffsetY, INT ToggleWidth,
                          INT ToggleHeight);
    void DrawRecipeEffect(NCGDevice* Device, UTexture* Texture);
    void DrawMacroText(NCGDevice* Device, const FString& Text);
    void DrawLockedEffect(NCGDevice* Device, const NCItem* Item);
    INT DrawDisableSkillEffect(NCGDevice* Device, UTexture* Texture);
    void DrawUltimateEffect(NCGDevice* Device, const NCItem* Item);
    // The central cache's icon of the magic attribute state, with the all-attribute effect over it
    // when all six are on; 0 when the state has no icon.
    INT DrawChangedEffect(NCGDevice* Device);
    // A stack count: up to 99 as the number, more as "99H", right-aligned one pixel inside the
    // icon's right edge.
    void DrawStackCount(NCGDevice* Device, SQWORD Count);

    INT IsNeedToShowCoolTime(const NCItem* Item) const;
    INT IsNeedToShowAlterTime(const NCItem* Item) const;
    INT IsToggle(const NCItem* Item) const;
    INT IsRecipe(const NCItem* Item) const;
    INT IsMacro(const NCItem* Item) const;
    INT IsBookmark(const NCItem* Item) const;
    INT IsDisableSkillIcon(const NCItem* Item) const;
    INT IsNeedToShowChangedEffect(const NCItem* Item) const;
    INT IsNeedToShowUltimateEffect(const NCItem* Item) const;

    // The text a stack count shows.
    static FString MakeStackCountText(SQWORD Count);

protected:
    // The texture at the icon's place and size, from its region (0, 0, width, height).
    void DrawCover(NCGDevice* Device, UTexture* Texture, INT Grow = 0);
    // The texture stretched over the icon.
    void DrawStretch(NCGDevice* Device, UTexture* Texture);
    NAlterTimeIcon* FindAlterTime(const NCItem* Item) const;

    INT X;
    INT Y;
    INT Width;
    INT Height;
    ItemIconTimeSource* Times;
};

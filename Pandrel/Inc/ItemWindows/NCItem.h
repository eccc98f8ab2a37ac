// NCItem: the data of one icon slot of the item windows (an inventory item, a skill, a macro, an
// action, a bookmark or a recipe) with its loaded textures, its tooltip description and its
// selection mark. It is made from an NCItemInfo, an inventory record, an item's game data or a
// script record, and copied out to script records and Flash item objects.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"
#include "ItemWindows/NCItemInfo.h"
#include "Window/TooltipInfo.h"

struct FQvItemDataBase;
struct ItemSlotRecord;
namespace Scaleform::GFx
{
class Value;
}

class PANDREL_API NCItem : public UObject, public NCItemFields
{
    DECLARE_SCRIPT_CLASS(NCItem, UObject)

    // The item's name, not the host object's.
    using NCItemFields::Name;

    // The host object flag every item carries while it lives.
    static constexpr DWORD ItemObjectFlag = 0x04000000;

    NCItem();
    explicit NCItem(const NCItemInfo& Info);
    explicit NCItem(const ItemSlotRecord& Record);
    NCItem(INT InClassID, const FQvItemDataBase& Data);
    explicit NCItem(const FItemInfo& Info);

    void Destroy() override;
    // Clear, then every shared field of the description; the period of a time-limited item from
    // the period item manager and the use-count highlight.
    virtual void Init(const NCItemInfo& Info);
    // Every field back to its default; Tooltip and UltimateSkillLevel stay.
    void Clear();
    // Clear, then another item's fields; SourceName names the other item.
    void CopyItem(const NCItem& Other);
    // The item of an inventory record and its game data (none when the class has no data).
    void SetFromItemRecord(const ItemSlotRecord& Record);

    void Copy(FItemInfo& Out) const;
    void Copy(Scaleform::GFx::Value& Out) const;
    static void Copy(const Scaleform::GFx::Value& In, FItemInfo& Out);
    static void Convert(const FItemInfo& In, Scaleform::GFx::Value& Out);

    UTexture* GetIconTex() const { return IconTex; }
    UTexture* GetIconTexEx1() const { return IconTexEx1; }
    UTexture* GetIconTexEx2() const { return IconTexEx2; }
    UTexture* GetIconTexEx3() const { return IconTexEx3; }
    UTexture* GetIconTexEx4() const { return IconTexEx4; }
    UTexture* GetForeTexture() const { return ForeTex; }
    UTexture* GetIconPanel() const { return IconPanelTex; }
    INT IsEnableIconPanel() const { return IconPanelTex != nullptr; }
    // IconTexEx1-IconTexEx4 for IconIndex 1-4, else IconTex.
    UTexture* GetCurrentIconTex() const;
    // The texture under the pointer while the item is dragged.
    UTexture* GetCursorTex() const;
    // A macro's icon: the icon of the macro's icon skill while the player has that skill, else
    // IconTex.
    UTexture* GetMacroSkillIconTex() const;
    // The texts; null when empty.
    const TCHAR* GetItemName() const { return TextOrNull(Name); }
    const TCHAR* GetAdditionalName() const { return TextOrNull(AdditionalName); }
    const TCHAR* GetItemDescription() const { return TextOrNull(Description); }
    INT GetItemType() const { return ItemType; }
    INT GetReserved() const { return Reserved; }
    INT GetPopmsgNum() const { return PopMsgNum; }
    INT GetDragSrcReserved() const { return DragSrcReserved; }
    // ConsumeType 1, 2 or 3.
    INT IsStackable() const { return ConsumeType >= 1 && ConsumeType <= 3; }
    INT GetIsToggle() const { return IsToggle; }
    void SetToggleEffect(INT bOn) { IsToggle = bOn; }
    INT GetIsToggleSkill() const { return IsToggleSkill; }
    void SetSelect() { bSelected = 1; }
    void ClearSelect() { bSelected = 0; }
    INT IsSelected() const { return bSelected; }
    INT IsUltimateSkill() const { return UltimateSkillLevel != 0; }
    INT GetUltimateSkillLevel() const { return UltimateSkillLevel; }
    // A skill (sub type 2 or 7) takes its ultimate level from the skill data: 1; other items keep
    // theirs: 0.
    // A skill's toggle flag from the skill data; other items keep theirs.
    void ResetIsToggleSkill();
    // Whether a skill (sub type 2) changes with the magic attribute, from the skill data; other
    // items keep their flag.
    void ResetIsMagicSkillToChange();
    INT ResetUltimateSkill();
    // Seconds of reuse delay left by the host clock; 0 when none.
    FLOAT GetRemainReuseDelay() const;
    // Refreshes the "ReuseDelay" line of the tooltip description (the item's own when null); once
    // the delay is over, forgets it and clears a description that showed it.
    void UpdateRemainReuseDelay(TooltipInfo* Info);
    // Shows ZB_CurrentEnergy of ZB_MaxEnergy in the "CurrentEnergy" line of the tooltip
    // description (the item's own when null).
    void UpdateEnergyLine(TooltipInfo* Info);

    // Full object name of the item this one was copied from.
    FString SourceName;
    INT bSelected = 0;
    TooltipInfo Tooltip;
    INT bMagicSkillToChange = 0;
    INT UltimateSkillLevel = 0;
    // The use-count effect mark; set only with a use count.
    INT bHighlighted = 0;

private:
    static const TCHAR* TextOrNull(const FString& Text) { return Text.IsEmpty() ? nullptr : *Text; }
    void SetFromItemData(const FQvItemDataBase& Data);
};

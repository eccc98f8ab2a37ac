// NCShortcutItemManager: the shortcut bar's contents, a host object owned by the console and
// ticked once per frame: 22 pages of 12 slots, each holding one shortcut (an item, a skill, an
// action, a macro, a recipe or a teleport bookmark) with its anti-repeat delay, the auto-use
// flags, the current page and a cache of the key-label textures. Every change of a slot raises
// UI event 630 ("ShortcutType", "ClassID", "ServerID", "ShortcutID"), every page change 640
// ("ShortcutPage"). The console's shortcut receivers fill it; the bar's slot windows show it.
#pragma once

#include "Binding/ScriptClass.h"

#include <memory>

class NCItem;
class NCItemInfo;
class NCShortCutItem;
class UTexture;

// A slot's anti-repeat delay: busy from a use until the delay has passed, or, for a slot that
// follows the cool time, until its cool time ends.
struct ShortcutDelayInfo
{
    // Milliseconds counted since the slot became busy.
    DWORD Elapsed = 0;
    // Milliseconds the slot stays busy after a use.
    DWORD Delay = 0;
    UBOOL bBusy = 0;
    UBOOL bFollowsCoolTime = 0;

    void Reset() { *this = ShortcutDelayInfo(); }
};

// One slot: its delay and its item (kept in the root set while the slot lives).
class PANDREL_API FShortcutItemInfo : public UObject
{
    DECLARE_SCRIPT_CLASS(FShortcutItemInfo, UObject)

    void Init();
    void Destroy() override;

    ShortcutDelayInfo Delay;
    NCShortCutItem* Item = nullptr;
};

class PANDREL_API NCShortcutItemManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCShortcutItemManager, UObject)

    static constexpr INT PageCount = 22;
    static constexpr INT SlotsPerPage = 12;
    static constexpr INT SlotCount = PageCount * SlotsPerPage;
    // Shortcut numbers (page x 12 + position) run from 0 to MaxShortcutID.
    static constexpr INT MaxShortcutID = SlotCount - 1;

    // The shortcut types.
    enum EShortcutType : INT
    {
        SCT_Empty = 0,
        SCT_Item = 1,
        SCT_Skill = 2,
        SCT_Action = 3,
        SCT_Macro = 4,
        SCT_Recipe = 5,
        SCT_BookMark = 6,
        SCT_Skill2 = 7,
    };

    // The delays in milliseconds: the default, a soulshot's and a toggle skill's.
    static constexpr DWORD DefaultDelay = 200;
    static constexpr DWORD SoulShotDelay = 333;
    static constexpr DWORD ToggleSkillDelay = 1000;

    NCShortcutItemManager();
    void Destroy() override;

    // Whether the player locked the shortcut bar (option "Game"/"IsLockShortcutWnd").
    static UBOOL IsShortcutWndLocked();
    static UBOOL IsValidShortcutID(INT ShortcutID) { return static_cast<DWORD>(ShortcutID) <= MaxShortcutID; }
    static UBOOL IsSkillType(INT Type) { return Type == SCT_Skill || Type == SCT_Skill2; }
    // The player's item of the server id (from the inventory, else the equipment) as a new item;
    // null when neither holds it.
    static std::unique_ptr<NCItem> NewPlayerItem(INT ServerID);

    // Every slot emptied.
    void Clear();
    void ReleaseTextures();

    // Slots: null, 0 or nothing for a number outside 0 to MaxShortcutID.
    NCShortCutItem* GetShortcutItem(INT ShortcutID) const;
    ShortcutDelayInfo* GetShortcutDelay(INT ShortcutID) const;
    void SetActivity(INT ShortcutID, UBOOL bActivity);
    // The item and delay emptied, no event; 1.
    INT ClearShortcutItem(INT ShortcutID);
    // The numbers of the slots whose item has the class id, used or not, into Out (emptied first).
    INT FindShortcutItem(INT ClassID, TArray<INT>& Out) const;

    // Pages: 0 and no event for a page outside 0 to 21.
    INT GetShortcutPage() const { return m_nCurrentPage; }
    INT SetShortcutPage(INT Page);
    INT ShortcutPageDown();
    INT ShortcutPageUp();

    // Fills the slot of the record's shortcut number (0 outside 0 to MaxShortcutID): the same
    // shortcut put back on its slot keeps its auto flag; registers the shortcut's cool time; UI
    // event 630.
    INT AddShortcutItem(NCItemInfo& Info);
    // The record's icon texture, or the default one of its kind.
    void SetShortcutIconTexture(NCItemInfo& Info);
    // The slot's delay for the record's kind.
    void SetShortcutDelayInfo(const NCItemInfo& Info);
    // The item of that server id changed in the player's (or the pet's) inventory: the slots that
    // hold it take its new state, or are emptied when it is gone; UI event 630 for each.
    void UpdateItem(INT ServerID);
    void UpdatePetItem(INT ServerID);
    // A macro was deleted (0), added (1) or modified (2); macro id 0: every macro slot.
    INT UpdateMacro(INT MacroID, INT Change);
    // A skill of the skill list: its slots take its level, sub-level and availability.
    void UpdateSkill(const NCItemInfo& Skill);
    // The names again after a change of the client language; UI event 630 for each used slot.
    void ResetItemLanguage();
    // A full list from the server: every slot is marked invalid before and the slots still
    // invalid after it are emptied, without events.
    INT SetAllShortcutInvalid();
    INT ClearInvalidShortcut();
    // Deletes the slot's shortcut on the server and empties it (UI event 630); 0 outside 0 to
    // MaxShortcutID; 1, with nothing done, while the bar is locked.
    INT DeleteShortcutItem(INT ShortcutID);
    // Two bookmark slots were exchanged: each bookmark shortcut of either id is registered again
    // under the other.
    void ModifyBookMarkID(INT First, INT Second);

    // Auto use.
    void SetAutoSoulShot(INT ClassID, INT bOn);
    INT IsAutoEquipItem(INT ClassID) const;
    // Asks the server to switch the soulshot's auto use; nothing while the auto-soulshot system
    // is in use.
    void RequestAutoSoulShot(INT ClassID, INT bOn);
    // Stops every macro; on: repeats the macro and marks its slots.
    INT SetAutoMacro(INT MacroID, INT bOn);
    void StopAllAutoMacro();

    // Delays and display.
    // The slots of the class follow its cool time from now on.
    void ConverToCooltimeShortcut(INT ClassID);
    void Tick(FLOAT DeltaSeconds);
    void ApplySkillAvailability();
    void UpdateActionGroupToggleEffect();
    // The texture of that name, loaded on first use and then kept while the engine's textures stay
    // as they are; null when it cannot load.
    UTexture* GetShortCutTexture(const FString& Name);
    // The digits of the stack counts ("BranchSys2.UI.ShortCutNumber_small").
    UTexture* GetShortCutCountTexture();
    void SetReservedShortcutItemNo(INT ShortcutID) { m_nReservedShortcutID = ShortcutID; }
    INT GetReservedShortcutItemNo() const { return m_nReservedShortcutID; }

private:
    void Init();
    FShortcutItemInfo& Slot(INT ShortcutID) const;
    NCShortCutItem& Item(INT ShortcutID) const;
    // UI event 630 with the slot's item as it is now.
    void RaiseSlotChanged(INT ShortcutID) const;
    // Copies the shown state of an inventory or pet item into the slot's item.
    static void CopyItemState(NCShortCutItem& Target, const NCItem& Source, UBOOL bPetItem);
    void UpdateOwnedItem(INT ServerID, UBOOL bPetItem);
    // The slot's delay runs for one tick.
    void TickDelay(ShortcutDelayInfo& Delay, const NCShortCutItem& ShortcutItem, DWORD Milliseconds) const;

    FShortcutItemInfo* m_Slots[SlotCount] = {};
    TMap<FString, UTexture*> m_Textures;
    // The engine's texture generation the cached textures belong to.
    DWORD m_TextureGeneration = 0;
    INT m_nCurrentPage = 0;
    INT m_nReservedShortcutID = -1;
};

// The shortcut bar's slots following the game: inventory and pet items, macros, skills, the
// client language, bookmarks, skill availability, toggle actions, and the key-label textures.
#include "Handlers/NCShortcutItemManager.h"

#include "GameData.h"
#include "GameDataRecords.h"
#include "ItemRecords.h"
#include "ParamStack.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCUserBookMarkManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Window/NCObject.h"

#include <optional>


namespace
{
enum EMacroChange : INT
{
    // The one value of Change that UpdateMacro treats apart; all others refresh the slot.
    MacroDeleted = 0,
};

NCDataManager* UpdatesDataManager()
{
    return GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
}

// The kinds whose name follows the client language; any other kind keeps its name and is not reported.
UBOOL HasLanguageName(INT Type)
{
    switch (Type)
    {
    case NCShortcutItemManager::SCT_Item:
    case NCShortcutItemManager::SCT_Skill:
    case NCShortcutItemManager::SCT_Skill2:
    case NCShortcutItemManager::SCT_Action:
    case NCShortcutItemManager::SCT_Macro:
    case NCShortcutItemManager::SCT_BookMark: return 1;
    default: return 0;
    }
}

// The name of a shortcut in the current language, by its kind; nothing when the lookup finds none.
// A bookmark's icon title is always a name (empty for an unknown bookmark).
std::optional<FString> LocalizedName(const NCShortCutItem& Shortcut)
{
    // Answered ahead of the switch, since the title is a string and not a pointer that could be
    // null.
    if (Shortcut.GetShortcutType() == NCShortcutItemManager::SCT_BookMark)
        return NCUserBookMarkManager::GetObjPtr()->getBookMarkIconTitle(Shortcut.ClassID);
    NCDataManager* Data = UpdatesDataManager();
    const TCHAR* Name = nullptr;
    switch (Shortcut.GetShortcutType())
    {
    case NCShortcutItemManager::SCT_Item: Name = GConsoleWnd ? GConsoleWnd->GetItemName(Shortcut.ClassID) : nullptr; break;
    case NCShortcutItemManager::SCT_Skill:
    case NCShortcutItemManager::SCT_Skill2:
        Name = GConsoleWnd ? GConsoleWnd->GetMSName(Shortcut.ClassID, Shortcut.Level, Shortcut.SubLevel) : nullptr;
        break;
    case NCShortcutItemManager::SCT_Action: Name = NConsoleWnd::GetActionName(Shortcut.ClassID); break;
    case NCShortcutItemManager::SCT_Macro: Name = Data ? Data->MacroGetName(Shortcut.ClassID) : nullptr; break;
    default: break;
    }
    // Null turns into no value, which lets ResetItemLanguage keep the old name instead of blanking
    // it.
    return Name ? std::optional<FString>(Name) : std::nullopt;
}
}

// Builds a new item that belongs to the caller, or returns null if there is no inventory or the
// item cannot be read.
std::unique_ptr<NCItem> NCShortcutItemManager::NewPlayerItem(INT ServerID)
{
    NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!Inventory)
        return nullptr;
    ItemSlotRecord Record;
    const INT InvenIndex = Inventory->FindInvenItem(ServerID);
    // A negative index means the item is not in the bag, so the equipped items are tried next.
    if (InvenIndex >= 0 ? Inventory->GetInvenItem(InvenIndex, Record)
                        : Inventory->GetEquipItem(Inventory->FindEquipItem(ServerID), Record))
        return std::make_unique<NCItem>(Record);
    return nullptr;
}

// Copies state, not identity: ClassID, ServerID and the shortcut's own flags stay as they are.
void NCShortcutItemManager::CopyItemState(NCShortCutItem& Target, const NCItem& Source, UBOOL bPetItem)
{
    // A player item passes on an enchant value of 0, a pet item does not: a slot at 3 goes to 0
    // from the first and stays 3 from the second.
    if (bPetItem ? Source.Enchanted > 0 : Source.Enchanted >= 0)
        Target.Enchanted = Source.Enchanted;
    // The count of an item that does not stack is left alone.
    if (Source.IsStackable())
        Target.ItemNum = Source.ItemNum;
    Target.LookChangeIconID = Source.LookChangeIconID;
    Target.LookChangeItemID = Source.LookChangeItemID;
    Target.LookChangeItemName = Source.LookChangeItemName;
    Target.LookChangeIconPanel = Source.LookChangeIconPanel;
    // Without a changed look (ID below 1) the pointer is set to null, so a texture from an earlier
    // look does not stay.
    Target.LookChangeIconPanelTex =
        Source.LookChangeItemID >= 1 ? NCObject::LoadTexture(Source.LookChangeIconPanel, 0) : nullptr;
    for (INT Slot = 0; Slot < NCItemFields::EnsoulSlotCount; ++Slot)
        Target.EnsoulOptionIDs[Slot] = Source.EnsoulOptionIDs[Slot];
    // For a pet item the slot keeps its own bDisabled.
    if (!bPetItem)
        Target.bDisabled = Source.bDisabled;
    Target.CurUseCount = Source.CurUseCount;
    Target.MaxUseCount = Source.MaxUseCount;
    Target.RemainReuseDelay = Source.RemainReuseDelay;
    Target.MaxReuseDelay = Source.MaxReuseDelay;
    Target.ReceivedAppSec = Source.ReceivedAppSec;
    Target.bHighlighted = Source.bHighlighted;
    Target.bIsLock = Source.bIsLock;
    Target.SecurityLock = Source.SecurityLock;
}

// Goes through the whole bar, as one item can sit in several slots. A slot whose item can no
// longer be found is cleared, and the event is raised in both cases.
void NCShortcutItemManager::UpdateOwnedItem(INT ServerID, UBOOL bPetItem)
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (!Target.IsUsed() || Target.GetShortcutType() == 0 || Target.ServerID != ServerID)
            continue;
        if (bPetItem)
        {
            // The two sources differ in ownership: the pet lookup gives a plain pointer that is
            // not freed here, while NewPlayerItem builds an item that is gone once its state is
            // copied.
            NCDataManager* Data = UpdatesDataManager();
            const NCItem* PetItem = Data ? Data->PetInventoryFindItem(ServerID) : nullptr;
            if (PetItem)
                CopyItemState(Target, *PetItem, 1);
            else
                Target.Clear();
        }
        else if (const std::unique_ptr<NCItem> Found = NewPlayerItem(ServerID))
            CopyItemState(Target, *Found, 0);
        else
            Target.Clear();
        RaiseSlotChanged(ShortcutID);
    }
}

void NCShortcutItemManager::UpdateItem(INT ServerID)
{
    guard(NCShortcutItemManager::UpdateItem);
    UpdateOwnedItem(ServerID, 0);
    unguard;
}

void NCShortcutItemManager::UpdatePetItem(INT ServerID)
{
    guard(NCShortcutItemManager::UpdatePetItem);
    UpdateOwnedItem(ServerID, 1);
    unguard;
}

// MacroID 0 stands for all macro slots; another ID picks the slots with that macro.
INT NCShortcutItemManager::UpdateMacro(INT MacroID, INT Change)
{
    guard(NCShortcutItemManager::UpdateMacro);
    NCDataManager* Data = UpdatesDataManager();
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (!Target.IsUsed() || Target.GetShortcutType() != SCT_Macro || (MacroID != 0 && Target.ClassID != MacroID))
            continue;
        if (Change == MacroDeleted)
        {
            if (GConsoleWnd)
            {
                QvParamStack Stack;
                Stack.PushBack(static_cast<SQWORD>(ShortcutID));
                // The deletion is requested slot by slot, then the slot is cleared here without
                // waiting for an answer.
                GConsoleWnd->RequestShortCutDel(Stack);
            }
            Target.Clear();
        }
        else if (const NCMacro* Macro = Data ? Data->MacroGetByMacroID(Target.ClassID) : nullptr)
        {
            Target.IconName = Data->MacroGetIconName(Target.ClassID);
            Target.IconTex = NCObject::LoadTexture(Target.IconName, 0);
            Target.Name = Macro->GetName();
            Target.Description = Macro->GetDescription();
        }
        // Raised even if the macro was not found and the slot kept its old name and icon.
        RaiseSlotChanged(ShortcutID);
    }
    return 1;
    unguard;
}

void NCShortcutItemManager::UpdateSkill(const NCItemInfo& Skill)
{
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        // Level is not compared, because a new level is just what the call brings: a slot at level
        // 3 given level 4 goes to 4. No event is raised.
        if (Target.IsUsed() && IsSkillType(Target.GetShortcutType()) && Target.ClassID == Skill.ClassID)
        {
            Target.Level = Skill.Level;
            Target.SubLevel = Skill.SubLevel;
            Target.iSkillDisabled = Skill.iSkillDisabled;
        }
    }
}

void NCShortcutItemManager::ResetItemLanguage()
{
    guard(NCShortcutItemManager::ResetItemLanguage);
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (!Target.IsUsed() || !HasLanguageName(Target.GetShortcutType()))
            continue;
        if (const std::optional<FString> Name = LocalizedName(Target))
            Target.Name = *Name;
        // Raised for each kind with a language name, even if the lookup found none and the old
        // name stands.
        RaiseSlotChanged(ShortcutID);
    }
    unguard;
}

// Swaps two bookmarks on the bar: with 3 and 7, slots holding 3 are registered with 7 and the
// reverse. The slots themselves are not changed here, only requests are sent.
void NCShortcutItemManager::ModifyBookMarkID(INT First, INT Second)
{
    if (!GConsoleWnd)
        return;
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        const NCShortCutItem& Target = Item(ShortcutID);
        if (Target.GetShortcutType() != SCT_BookMark || (Target.ClassID != First && Target.ClassID != Second))
            continue;
        const INT NewID = Target.ClassID == First ? Second : First;
        QvParamStack Stack;
        for (const INT Value : {static_cast<INT>(SCT_BookMark), ShortcutID, NewID, Target.Level, Target.SubLevel,
                                Target.OwnerKind})
            Stack.PushBack(static_cast<SQWORD>(Value));
        GConsoleWnd->RequestShortCutReg(Stack);
    }
}

// Refreshes slots of kind SCT_Skill; SCT_Skill2 is left out.
void NCShortcutItemManager::ApplySkillAvailability()
{
    NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObjPtr();
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        // The key includes level and sublevel, so the answer is for the level stored in the slot;
        // a level change has to reach the slot through UpdateSkill first.
        if (Target.GetShortcutType() == SCT_Skill)
            Target.iSkillDisabled = Skills->GetSkillAvailability(
                MagicSkillUniqueKey{Target.ClassID, static_cast<WORD>(Target.Level), static_cast<WORD>(Target.SubLevel)});
    }
}

void NCShortcutItemManager::UpdateActionGroupToggleEffect()
{
    NCDataManager* Data = UpdatesDataManager();
    if (!Data)
        return;
    for (INT ShortcutID = 0; ShortcutID < SlotCount; ++ShortcutID)
    {
        NCShortCutItem& Target = Item(ShortcutID);
        if (Target.GetShortcutType() != SCT_Action)
            continue;
        const INT Selected = Data->IsExistSelectedToggleAction(Target.ClassID);
        // A result other than 0 or 1 leaves the effect as it was.
        if (Selected == 0 || Selected == 1)
            Target.SetToggleEffect(Selected);
    }
}

// A texture the engine replaced or dropped is never handed out: the cache starts again with each
// change of the engine's textures.
UTexture* NCShortcutItemManager::GetShortCutTexture(const FString& Name)
{
    // Compared before the lookup, so a hit can only come from the current generation.
    if (m_TextureGeneration != appEngineTextureGeneration())
    {
        m_Textures.Empty();
        m_TextureGeneration = appEngineTextureGeneration();
    }
    // Find gives the address of the stored pointer, or null when the name is new.
    if (UTexture* const* Cached = m_Textures.Find(Name))
        return *Cached;
    UTexture* Loaded = NCObject::LoadTexture(Name, 0);
    // A failed load is not stored, so the next call for that name tries again.
    if (Loaded)
        m_Textures.Set(Name, Loaded);
    return Loaded;
}

UTexture* NCShortcutItemManager::GetShortCutCountTexture()
{
    return GetShortCutTexture(TEXT("BranchSys2.UI.ShortCutNumber_small"));
}

// The cache only forgets its textures: the texture registry owns them and other windows draw the
// same ones, so deleting them here would leave those windows with freed textures (use after free).
void NCShortcutItemManager::ReleaseTextures()
{
    // A later GetShortCutTexture simply fills the map again.
    m_Textures.Empty();
}

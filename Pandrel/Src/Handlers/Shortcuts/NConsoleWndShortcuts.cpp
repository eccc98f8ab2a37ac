// The console's side of the shortcut bar: the receivers of the server's shortcut messages, which
// build each slot's record and fill the bar, the registration and deletion requests, and the
// activity of the slots.
#include "Console/NConsoleWnd.h"

#include "GameData.h"
#include "GameDataRecords.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "NetworkHandler.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCUserBookMarkManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "Window/UIEvent.h"

#include <memory>

namespace
{
constexpr INT ShortcutListStartEvent = 650;
// The console sound of a registration ("itemsound.pickup").
constexpr INT ShortcutRegisterSound = 3;

// The values of a server shortcut message after its type and number.
struct FShortcutMessage
{
    // Values that a kind does not send keep these defaults.
    INT Type = 0;
    INT ShortcutID = 0;
    INT ID = 0;
    INT OwnerKind = -1;
    INT Level = 0;
    INT SubLevel = 0;
    INT SkillFlag = 0;
    // -1 stands for no shared reuse group; AddShortCutItem starts no cool time for such an item.
    INT ReuseGroup = -1;
    INT Availability = 0;
    INT RemainReuse = 0;
    INT TotalReuse = 0;
    INT LookChangeItemID = 0;
};

// The order of the reads is the layout of the message, so a read moved or dropped shifts every
// value after it. An unknown type yields only its type and number. Whether the values were valid
// is not tested here; the caller asks once after all reads.
FShortcutMessage ReadShortcutMessage(NCReceiverValues& Values)
{
    FShortcutMessage Message;
    Message.Type = Values.ReadInt();
    Message.ShortcutID = Values.ReadInt();
    switch (Message.Type)
    {
    case NCShortcutItemManager::SCT_Item:
        Message.ID = Values.ReadInt();
        Message.OwnerKind = Values.ReadInt();
        Message.ReuseGroup = Values.ReadInt();
        Message.RemainReuse = Values.ReadInt();
        Message.TotalReuse = Values.ReadInt();
        // Two values are not used but must be passed over, or LookChangeItemID would be taken from
        // the wrong place.
        Values.Skip();
        Values.Skip();
        Message.LookChangeItemID = Values.ReadInt();
        break;
    case NCShortcutItemManager::SCT_Skill:
    case NCShortcutItemManager::SCT_Skill2:
        Message.ID = Values.ReadInt();
        Message.Level = Values.ReadInt();
        Message.SubLevel = Values.ReadInt();
        // This value alone is read as a signed byte; the rest of the message is read as whole
        // integers.
        Message.SkillFlag = Values.ReadSignedByte();
        Message.OwnerKind = Values.ReadInt();
        Values.Skip();
        Message.ReuseGroup = Values.ReadInt();
        Message.Availability = Values.ReadInt();
        break;
    case NCShortcutItemManager::SCT_Action:
    case NCShortcutItemManager::SCT_Macro:
    case NCShortcutItemManager::SCT_Recipe:
    case NCShortcutItemManager::SCT_BookMark:
        Message.ID = Values.ReadInt();
        Message.OwnerKind = Values.ReadInt();
        break;
    default:
        break;
    }
    return Message;
}

// Copies an owned item's data into the record: everything the item shows, with the record's own
// shortcut fields kept.
void CopyOwnedItem(NCItemInfo& Info, const NCItem& Source)
{
    // In a shortcut record ItemSubType holds the shortcut's type and Reserved its slot number. The
    // assignment below overwrites them with the item's own values, so they are saved here and put
    // back afterwards.
    const INT ShortcutType = Info.ItemSubType;
    const INT ShortcutID = Info.Reserved;
    const INT OwnerKind = Info.OwnerKind;
    // The cast limits the assignment to the NCItemFields part; whatever NCItemInfo adds to it
    // stays as it was.
    static_cast<NCItemFields&>(Info) = Source;
    Info.ItemSubType = ShortcutType;
    Info.Reserved = ShortcutID;
    Info.OwnerKind = OwnerKind;
}

// The player's item (inventory, then equipment) or, failing that or for a pet's item, the pet's
// item of the server id, copied into the record; false when none holds it.
UBOOL FillOwnedItem(NCItemInfo& Info, NCDataManager* Data)
{
    // Owner kind 1 looks among the player's items first and goes on to the pet only when nothing
    // is found. Other kinds go to the pet at once.
    if (Info.OwnerKind == 1)
    {
        // The found item belongs to this function and is freed on leaving the block, so the record
        // takes a copy. The pet's item below is only borrowed.
        if (const std::unique_ptr<NCItem> Found = NCShortcutItemManager::NewPlayerItem(Info.ServerID))
        {
            CopyOwnedItem(Info, *Found);
            return 1;
        }
    }
    const NCItem* PetItem = Data ? Data->PetInventoryFindItem(Info.ServerID) : nullptr;
    if (!PetItem)
        return 0;
    CopyOwnedItem(Info, *PetItem);
    return 1;
}

// The record's names and icon from the game data of its kind; false when an item is not held.
UBOOL DescribeShortcut(NConsoleWnd& Console, NCItemInfo& Info, const FShortcutMessage& Message)
{
    // Expects the type, slot number and owner kind to be in the record already, as the item search
    // chooses by owner kind and keeps all three. Missing game data is no failure: the record then
    // keeps its id and whatever could be found.
    NCDataManager* Data = Console.GetDataManager();
    switch (Message.Type)
    {
    case NCShortcutItemManager::SCT_Item:
        Info.ServerID = Message.ID;
        // An item of any other owner kind is not searched for and is accepted with little more
        // than its server id.
        if (Message.OwnerKind == 1 || Message.OwnerKind == 2)
        {
            if (!FillOwnedItem(Info, Data))
                return 0;
            // Set after the copy, which would otherwise replace the group sent by the server with
            // the item's own. LookChangeItemID below follows the copy for the same reason.
            Info.ReuseDelayShareGroupID = Message.ReuseGroup;
        }
        Info.LookChangeItemID = Message.LookChangeItemID;
        break;
    case NCShortcutItemManager::SCT_Skill:
    case NCShortcutItemManager::SCT_Skill2:
    {
        NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObjPtr();
        // The key stores level and sublevel as 16-bit values, while the record keeps the full
        // integers.
        const MagicSkillUniqueKey Key{Message.ID, static_cast<WORD>(Message.Level), static_cast<WORD>(Message.SubLevel)};
        Info.ClassID = Message.ID;
        Info.Level = Message.Level;
        Info.SubLevel = Message.SubLevel;
        // Two separate values: the message's flag goes to bDisabled and its availability to
        // iSkillDisabled.
        Info.bDisabled = Message.SkillFlag;
        Info.ReuseDelayShareGroupID = Message.ReuseGroup;
        Info.iSkillDisabled = Message.Availability;
        // A null text from the skill data leaves the record's field untouched, here and for the
        // icon and panel below.
        if (const TCHAR* Name = Skills->GetMSName(Key))
            Info.Name = Name;
        if (const TCHAR* Icon = Skills->GetMSIcon(Message.ID, Message.Level, Message.SubLevel))
            Info.IconName = Icon;
        Skills->MakeMSItemDescription(Key, Info.Description);
        if (const TCHAR* Panel = Skills->GetMSIconPanel(Message.ID, Message.Level, Message.SubLevel))
            Info.IconPanel = Panel;
        Info.MpConsume = Skills->GetMSMpConsume(Message.ID, Message.Level, Message.SubLevel);
        break;
    }
    case NCShortcutItemManager::SCT_Action:
        Info.ClassID = Message.ID;
        if (const FQvActionData* Action = GQvGameData ? GQvGameData->GetActionData(Message.ID) : nullptr)
        {
            Info.Name = Action->Name;
            Info.Description = Action->Description;
            Info.IconName = Action->IconName;
            Info.IconNameEx1 = Action->IconNameEx1;
        }
        break;
    case NCShortcutItemManager::SCT_Macro:
        Info.ClassID = Message.ID;
        if (Data)
        {
            // The icon is asked for by id alone, so it is set even when the macro itself is not
            // found and name and description stay empty.
            Info.IconName = Data->MacroGetIconName(Message.ID);
            if (const NCMacro* Macro = Data->MacroGetByMacroID(Message.ID))
            {
                Info.Name = Macro->GetName();
                Info.Description = Macro->GetDescription();
            }
        }
        break;
    case NCShortcutItemManager::SCT_Recipe:
        // A recipe keeps its index in ServerID and not in ClassID, and UseShortcut sends that same
        // field when it asks for the recipe's details.
        Info.ServerID = Message.ID;
        if (const FQvRecipeData* Recipe = GQvGameData ? GQvGameData->GetRecipeDataByIndex(Message.ID) : nullptr)
        {
            // The slot shows the name of the recipe item but the icon of the product it makes.
            if (const TCHAR* Name = Console.GetItemName(Recipe->RecipeItemID))
                Info.Name = Name;
            if (const FQvItemDataBase* Product = GQvItemData->GetItemData(Recipe->ProductItemID))
                Info.IconName = Product->IconName;
        }
        break;
    case NCShortcutItemManager::SCT_BookMark:
        Info.ClassID = Message.ID;
        Info.Name = NCUserBookMarkManager::GetObjPtr()->getBookMarkSlotTitle(Message.ID);
        Info.IconName = NCUserBookMarkManager::GetObjPtr()->getBookMarkIconTextureName(Message.ID);
        break;
    default:
        break;
    }
    return 1;
}
}

// Starts a fresh list. The stored records are dropped and the slots marked invalid before the
// event goes out, so its handlers do not see the old records. AddShortCutItem then brings the
// slots one by one, and UpdateShortCutList clears those left invalid.
void NConsoleWnd::ReceiveShortCutList()
{
    guard(NConsoleWnd::ReceiveShortCutList);
    m_ShortcutRecords.Empty();
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->SetAllShortcutInvalid();
    ExecuteUIEvent(ShortcutListStartEvent, FString());
    unguard;
}

// Handles one slot: read the message, describe the record, store it, fill the bar, refresh
// activity and, for an item, resume its cool time. Each step relies on the one before.
void NConsoleWnd::AddShortCutItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddShortCutItem);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddShortCutItem"));
    const FShortcutMessage Message = ReadShortcutMessage(Values);
    // Tested before anything is changed, so a malformed message leaves the records and the bar as
    // they were.
    if (!Values.IsValid())
        return;
    NCItemInfo Info;
    // Filled in before DescribeShortcut, which reads the owner kind to choose where to search and
    // carries these three fields across the item copy.
    Info.ItemSubType = Message.Type;
    Info.Reserved = Message.ShortcutID;
    Info.OwnerKind = Message.OwnerKind;
    // An item that neither player nor pet holds ends the message here: no record is stored and the
    // bar is not told.
    if (!DescribeShortcut(*this, Info, Message))
        return;
    // Stored under the slot number, so a later message for the same slot replaces the earlier
    // record.
    m_ShortcutRecords.Set(Message.ShortcutID, Info);
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->AddShortcutItem(Info);
    // Must follow the filling of the bar, because it reads the slots. It goes through every slot
    // of this kind and not just the new one.
    UpdateShortcutActivity(Message.Type);
    NCCoolTimeIcon* CoolTime = nullptr;
    // The search only proves that the item has a cool-time entry; the icon it returns is not used.
    // The class id comes from the owned item copied into the record, as the message itself carries
    // only the server id. With 30 remaining of 60, the cool time starts at 30 and keeps 60 as its
    // total.
    if (Message.Type == NCShortcutItemManager::SCT_Item && Info.ReuseDelayShareGroupID != -1 &&
        Message.RemainReuse > 0 && Message.TotalReuse != 0 && m_pDataManager &&
        m_pDataManager->CoolTimeFindItem(Info.ClassID, NCShortcutItemManager::SCT_Item, &CoolTime))
        m_pDataManager->CoolTimeStart(Info.ClassID, NCShortcutItemManager::SCT_Item,
                                      static_cast<FLOAT>(Message.RemainReuse), Info.ReuseDelayShareGroupID,
                                      static_cast<FLOAT>(Message.TotalReuse));
    unguard;
}

// Returns what the manager reports from clearing the invalid slots, or 0 without a manager.
INT NConsoleWnd::UpdateShortCutList()
{
    guard(NConsoleWnd::UpdateShortCutList);
    return m_pShortcutItemManager ? m_pShortcutItemManager->ClearInvalidShortcut() : 0;
    unguard;
}

void NConsoleWnd::UpdateShortCutItem(INT ServerID)
{
    guard(NConsoleWnd::UpdateShortCutItem);
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->UpdateItem(ServerID);
    unguard;
}

void NConsoleWnd::UpdatePetShortCutItem(INT ServerID)
{
    guard(NConsoleWnd::UpdatePetShortCutItem);
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->UpdatePetItem(ServerID);
    unguard;
}

INT NConsoleWnd::UpdateShortCutMacro(INT MacroID, INT Change)
{
    guard(NConsoleWnd::UpdateShortCutMacro);
    return m_pShortcutItemManager ? m_pShortcutItemManager->UpdateMacro(MacroID, Change) : 0;
    unguard;
}

// Returns 1 when the slot holds a skill and its activity was set, and 0 otherwise. Without either
// manager the item counts as null, so the data manager is not touched below. The test is by class
// id alone; the skill's level plays no part.
INT NConsoleWnd::UpdateSkillShortcutActivity(INT ShortcutID)
{
    NCShortCutItem* Item = m_pShortcutItemManager && m_pDataManager ? GetShortcutItem(ShortcutID) : nullptr;
    if (!Item || !Item->IsUsed() || !NCShortcutItemManager::IsSkillType(Item->GetShortcutType()))
        return 0;
    Item->SetActivity(m_pDataManager->IsContainsCurrentSkill(Item->ClassID));
    return 1;
}

// Recomputes the activity of the slots of one kind. Macros, recipes and bookmarks are left as they
// are.
void NConsoleWnd::UpdateShortcutActivity(INT Type)
{
    guard(NConsoleWnd::UpdateShortcutActivity);
    if (!m_pShortcutItemManager || !m_pDataManager)
        return;
    // Either skill type refreshes the slots of both, since the slot update accepts any skill type.
    if (NCShortcutItemManager::IsSkillType(Type))
    {
        for (INT ShortcutID = 0; ShortcutID < NCShortcutItemManager::SlotCount; ++ShortcutID)
            UpdateSkillShortcutActivity(ShortcutID);
        return;
    }
    if (Type != NCShortcutItemManager::SCT_Action && Type != NCShortcutItemManager::SCT_Item)
        return;
    // With no inventory manager the mode stays 0 and the list empty, which makes every item slot
    // active.
    INT UsableMode = 0;
    TArray<INT> UsabilityList;
    if (Type == NCShortcutItemManager::SCT_Item && m_pInventoryManager)
        m_pInventoryManager->GetItemUsability(UsableMode, UsabilityList);
    // Gives the reference below an empty list to bind to when there is no inventory manager.
    const TArray<INT> NoItems;
    const TArray<INT>& Disabled = m_pInventoryManager ? m_pInventoryManager->GetDisabledItemList() : NoItems;
    for (INT ShortcutID = 0; ShortcutID < NCShortcutItemManager::SlotCount; ++ShortcutID)
    {
        NCShortCutItem* Item = m_pShortcutItemManager->GetShortcutItem(ShortcutID);
        if (Item->GetShortcutType() != Type)
            continue;
        if (Type == NCShortcutItemManager::SCT_Action)
        {
            // An action is active exactly when its id is in the current list of basic actions.
            Item->SetActivity(m_pDataManager->GetBasicAction().FindItemIndex(Item->ClassID) != INDEX_NONE);
            continue;
        }
        // The mode turns the list's meaning round. At 0 the listed items are inactive and the
        // others active; at any other value only the listed ones are active.
        UBOOL bActivity = UsableMode == 0;
        if (Disabled.FindItemIndex(Item->ClassID) != INDEX_NONE)
            bActivity = 0;
        // Tested last, so the list outranks the disabled items: with mode 1, an item found in both
        // lists ends up active.
        if (UsabilityList.FindItemIndex(Item->ClassID) != INDEX_NONE)
            bActivity = UsableMode != 0;
        Item->SetActivity(bActivity);
    }
    unguard;
}

// Only sends the request; neither the records nor the bar change here. A locked shortcut window or
// a missing engine gives 0 without a sound.
INT NConsoleWnd::RequestShortCutReg(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestShortCutReg);
    if (NCShortcutItemManager::IsShortcutWndLocked() || !m_pEngine)
        return 0;
    const INT Result = m_pEngine->GetNetworkHandler()->RequestShortCutReg(Stack);
    // Played whatever the network object returned, as the result is not examined.
    PlayConsoleSound(ShortcutRegisterSound);
    return Result;
    unguard;
}

// Unlike registration, this drops the local record at once, without waiting for an answer. The
// slot in the bar is not touched here.
INT NConsoleWnd::RequestShortCutDel(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestShortCutDel);
    if (NCShortcutItemManager::IsShortcutWndLocked() || !m_pEngine)
        return 0;
    // Reading the slot number moves the stack's position, so it is rewound before the read and
    // again after it. Without the second rewind the network request would begin past the first
    // value.
    Stack.Restart();
    // An empty stack, or one that starts with text, has no slot number to remove, yet it is still
    // passed to the network object.
    if (Stack.Remaining() > 0 && !Stack.IsNextText())
        m_ShortcutRecords.Remove(static_cast<INT>(Stack.Top()));
    Stack.Restart();
    return m_pEngine->GetNetworkHandler()->RequestShortCutDel(Stack);
    unguard;
}

// Goes through the global console and not this object, and gives null when there is none.
NCShortCutItem* NConsoleWnd::GetShortcutItem(INT Page, INT Position)
{
    // The casts make a negative number very large, -1 becoming 4294967295, so one comparison
    // refuses both ends of the range.
    if (static_cast<DWORD>(Page) >= NCShortcutItemManager::PageCount ||
        static_cast<DWORD>(Position) >= NCShortcutItemManager::SlotsPerPage || !GConsoleWnd)
        return nullptr;
    // Slots are numbered page after page: page 1, position 3 is SlotsPerPage + 3.
    return GConsoleWnd->GetShortcutItem(Page * NCShortcutItemManager::SlotsPerPage + Position);
}

// The number is not checked here; its range is left to the manager.
NCShortCutItem* NConsoleWnd::GetShortcutItem(INT ShortcutID)
{
    return m_pShortcutItemManager ? m_pShortcutItemManager->GetShortcutItem(ShortcutID) : nullptr;
}

namespace
{
// The constant exists only so that its initialiser runs during static initialisation and registers
// the receivers; its value carries no information.
const UBOOL ShortcutReceiversRegistered = [] {
    // AddShortCutItem has a hand-written entry because it reads the raw stack itself, its values
    // differing by type; the others take plain arguments through ArgsReceiver. A new receiver has
    // to be added to this table to be reachable by name.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveShortCutList>(TEXT("ReceiveShortCutList")),
             FReceiverEntry{TEXT("AddShortCutItem"), TEXT("ii+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                Console.AddShortCutItem(Stack);
                            }},
             ArgsReceiver<&NConsoleWnd::UpdateShortCutList>(TEXT("UpdateShortCutList")),
             ArgsReceiver<&NConsoleWnd::UpdateShortCutItem>(TEXT("UpdateShortCutItem")),
             ArgsReceiver<&NConsoleWnd::UpdatePetShortCutItem>(TEXT("UpdatePetShortCutItem")),
             ArgsReceiver<&NConsoleWnd::UpdateShortCutMacro>(TEXT("UpdateShortCutMacro")),
             ArgsReceiver<&NConsoleWnd::UpdateShortcutActivity>(TEXT("UpdateShortcutActivity")),
             ArgsReceiver<&NConsoleWnd::UseJoyPadShortcut>(TEXT("UseJoyPadShortcut")),
             ArgsReceiver<&NConsoleWnd::JoypadShortcutUpDown>(TEXT("JoypadShortcutUpDown")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

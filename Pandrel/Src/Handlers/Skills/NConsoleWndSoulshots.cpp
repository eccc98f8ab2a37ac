// The console's automatic shots: for each shot type the shot shown as loaded, chosen from the
// inventory for the equipped weapon or for the pet and summons whenever they change, the requests
// that switch automatic use on and off, and the server's answer. Also the pet action cool time and
// the agathion skills and slots.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "Console/ClientPackets.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/SkillWindowEventIDs.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

// The equipped weapon as the shot logic reads it: its record and the needs of its item data.
struct NConsoleWnd::FShotWeapon
{
    // A weapon type that takes no spiritshots.
    static constexpr INT NoSpiritshotWeaponType = 10;

    // A class id of 0 or less means no weapon. The needs default to 0, so they must be read
    // together with IsPresent: a need of 0 alone does not tell a missing weapon from one without
    // item data.
    ItemSlotRecord Record;
    INT CrystalType = 0;
    INT SoulshotCount = 0;
    INT SpiritshotCount = 0;
    INT WeaponType = 0;

    // The record is copied, so the weapon does not depend on the caller's variable. If the item
    // has no data row it still counts as present, with crystal type, needs and weapon type at 0.
    explicit FShotWeapon(const ItemSlotRecord& InRecord) : Record(InRecord)
    {
        if (const FQvItemDataBase* Row = GQvItemData->GetItemData(Record.ClassID))
        {
            CrystalType = Row->CrystalType;
            SoulshotCount = Row->SoulshotCount;
            SpiritshotCount = Row->SpiritshotCount;
            WeaponType = Row->WeaponType;
        }
    }
    FShotWeapon() = default;

    UBOOL IsPresent() const { return Record.ClassID > 0; }
    // Shots and weapons are matched by grade and not by raw crystal type, since CrystalToGrade can
    // put several crystal types into one grade.
    INT GetGrade() const { return NCInventoryManager::CrystalToGrade(CrystalType); }
};

namespace
{
// Types 1 and 2 are fed to the weapon; the remaining shot types belong to the pet and summons.
// Types count from 1, while the server's index counts from 0.
constexpr INT SoulshotType = 1;
constexpr INT SpiritshotType = 2;
// The start value of the search for the smallest consumption, and the result when no servant gives
// one. The callers then ask for 100 shots, so it works as a high bar and not as zero.
constexpr INT NoShotConsumption = 100;

UBOOL IsWeaponShotType(INT Type)
{
    return Type == SoulshotType || Type == SpiritshotType;
}

// An item without data is graded as crystal type 0.
INT ShotItemGrade(INT ClassID)
{
    const FQvItemDataBase* Row = GQvItemData->GetItemData(ClassID);
    return NCInventoryManager::CrystalToGrade(Row ? Row->CrystalType : 0);
}
}

UBOOL NConsoleWnd::IsSoulShotItem(INT ClassID)
{
    return GQvGameData->IsSoulShotItem(ClassID);
}

// The engine's shot kind of the item for the weapon the player holds (-1 as the weapon type
// without one).
INT NConsoleWnd::GetSoulShotType(INT ClassID)
{
    // The inventory is reached through the global console and not through this object's own
    // member, so the answer also works before a console exists: the weapon type is then -1.
    NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    ItemSlotRecord Equipped;
    const FQvItemDataBase* Weapon =
        Inventory && Inventory->GetEquipedWeapon(Equipped) ? GQvItemData->GetItemData(Equipped.ClassID) : nullptr;
    return GQvGameData->GetSoulShotType(ClassID, Weapon ? Weapon->WeaponType : -1);
}

// Finds the smallest shot consumption among the summons and the pet. With summons at 3 and 5 and a
// pet at 2 the result is 2. It is the least that serves any one of them, not the sum for all.
INT NConsoleWnd::GetSummonShotConsumption()
{
    INT Fewest = NoShotConsumption;
    const auto Consider = [&Fewest](const FQvServantRecord& Record) {
        const INT Consumption = Record.GetAt(ConsoleInfoCache::ShotConsumptionPosition);
        // Negative values are skipped as not set, while 0 is accepted and then becomes the result.
        if (Consumption >= 0 && Consumption < Fewest)
            Fewest = Consumption;
    };
    if (m_pInfoCache)
    {
        for (const auto& Pair : m_pInfoCache->Summons)
            Consider(*Pair.Value);
        if (IsHavePet())
            Consider(m_pInfoCache->Pet);
    }
    return Fewest;
}

// The one place in this code where a slot's shot is both remembered and shown, so the stored shot
// and the window stay in step. It does not change the state of the type; State is just passed to
// the window.
void NConsoleWnd::UpdateSoulShotSlot(const ItemSlotRecord& Record, INT State, INT Type, INT bHave)
{
    guard(NConsoleWnd::UpdateSoulShotSlot);
    if (!NCAutoSoulShots::IsShotType(Type))
        return;
    m_AutoSoulShots.SetLoadedShot(Type, Record);
    NCParam Param;
    // An empty record clears the slot: no item fields are sent, just the type, the have flag and
    // the state.
    if (Record.ClassID > 0)
        NWndUtil::ItemInfoToNCParam(Record, Param);
    Param.AddParam(TEXT("type"), Type);
    Param.AddParam(TEXT("have"), bHave);
    Param.AddParam(TEXT("activate"), State);
    ExecuteUIEvent(SoulShotSlotEvent, Param.GetText());
    unguard;
}

// Asks the server for a new state and changes nothing locally; the state is stored when the answer
// reaches OnExAutoSoulShot. Callers therefore return after it without updating the slot.
void NConsoleWnd::ActivateSoulShot(INT Type, INT Kind, INT ClassID, INT, INT bForce)
{
    guard(NConsoleWnd::ActivateSoulShot);
    if (!NCAutoSoulShots::IsShotType(Type))
        return;
    const INT State = m_AutoSoulShots.GetState(Type);
    INT Requested = State;
    // Force asks for both bits. Kind 1 flips the low bit, so 2 becomes 3 and 3 becomes 2. Kind 2
    // clears the second bit, so 3 becomes 1 and 2 becomes 0. Any other kind sends the present
    // state again, which the callers use to name another shot class.
    if (bForce)
        Requested = 3;
    else if (Kind == 1)
        Requested = State ^ 1;
    else if (Kind == 2)
        Requested = State & ~2;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ClassID));
    Stack.PushBack(static_cast<SQWORD>(Requested));
    // The server counts shot types from 0; OnExAutoSoulShot adds the 1 back.
    Stack.PushBack(static_cast<SQWORD>(Type - 1));
    RequestAutoSoulShot(Stack);
    unguard;
}

INT NConsoleWnd::RequestAutoSoulShot(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestAutoSoulShot);
    // With the automatic shot feature on, requests go out only in the gaming state. Without the
    // feature the interface state is not looked at.
    if (!m_pEngine || (IsUseAutoSoulShot() && GetUIState() != TEXT("GamingState")))
        return 0;
    return m_pEngine->GetNetworkHandler()->RequestAutoSoulShot(Stack);
    unguard;
}

INT NConsoleWnd::SoulShotEnableRequest(INT Index, SQWORD ItemID, INT bForce)
{
    return m_AutoSoulShots.TakeEnableRequest(Index, ItemID, bForce);
}

void NConsoleWnd::GetSoulShotList(INT Type, TArray<INT>& ClassIDs)
{
    guard(NConsoleWnd::GetSoulShotList);
    // Emptied before the checks, so every early return leaves an empty list and no remains of an
    // earlier call.
    ClassIDs.Empty();
    if (!NCAutoSoulShots::IsShotType(Type) || !m_pInventoryManager)
        return;
    ItemSlotRecord Equipped;
    const UBOOL bWeapon = m_pInventoryManager->GetEquipedWeapon(Equipped);
    const INT Summons = GetSummonNum();
    const UBOOL bPet = IsHavePet();
    if (!bWeapon && !Summons && !bPet)
        return;
    const FShotWeapon Weapon(bWeapon ? Equipped : ItemSlotRecord());
    SQWORD Need = Weapon.SoulshotCount;
    // For servants the need is one per summon, plus one if there is a pet with a positive count.
    // Two summons and such a pet need 3 shots in one stack.
    if (!IsWeaponShotType(Type))
        Need = Summons + (bPet && GetPetInfo()->GetAt(ConsoleInfoCache::PetCountPosition) > 0 ? 1 : 0);
    for (const ItemSlotRecord* Record : *m_pInventoryManager->GetItemList(NCInventoryManager::LIST_Inventory))
    {
        // The count is compared per inventory record, so two small stacks of one class are not
        // added together.
        if (!GQvItemData->GetItemData(Record->ClassID) || GetSoulShotType(Record->ClassID) != Type ||
            Record->ItemNum < Need)
            continue;
        // The grade matters for weapon shots alone; shots for the pet and summons are listed
        // whatever their grade.
        if (IsWeaponShotType(Type) && ShotItemGrade(Record->ClassID) != Weapon.GetGrade())
            continue;
        ClassIDs.AddItem(Record->ClassID);
    }
    unguard;
}

// Refreshes one shot type, or all of them when Type is 0. The weapon is read from the inventory
// once and shared by all types, so they are judged against the same weapon.
void NConsoleWnd::AutoSetSoulShotSlot(INT Type, INT bForce, INT bCheck)
{
    guard(NConsoleWnd::AutoSetSoulShotSlot);
    ItemSlotRecord Equipped;
    if (m_pInventoryManager)
        m_pInventoryManager->GetEquipedWeapon(Equipped);
    FShotWeapon Weapon(Equipped);
    // A weapon that uses no soulshots is treated as no weapon, which empties its slots further on.
    // Weapon type 10 is kept out of this so that its own rule in AutoSetSoulShotSlotWithWeapon can
    // apply.
    if (Weapon.SoulshotCount < 1 && Weapon.WeaponType != FShotWeapon::NoSpiritshotWeaponType)
        Weapon = FShotWeapon();
    NCParam Param;
    // The window hears of the weapon before the slots are updated. Without a usable weapon this
    // event is left out.
    if (Weapon.IsPresent() && NWndUtil::ItemInfoToNCParam(Weapon.Record, Param))
        ExecuteUIEvent(SoulShotWeaponEvent, Param.GetText());
    if (NCAutoSoulShots::IsShotType(Type))
        AutoSetSoulShotSlotWithWeapon(Type, Weapon, bForce, bCheck);
    else if (Type == 0)
    {
        for (INT Each = 1; Each <= NCAutoSoulShots::TypeCount; ++Each)
            AutoSetSoulShotSlotWithWeapon(Each, Weapon, bForce, bCheck);
    }
    unguard;
}

// A loaded shot fits while the inventory holds it in the weapon's grade and enough of it for the
// weapon, or enough for the pet and summons; a fitting one is shown again.
INT NConsoleWnd::AutoSoulShotBlockCheck(INT Type, const FShotWeapon& Weapon)
{
    // States 0 and 1 lack the second bit, so there is no active shot to keep and the caller goes
    // on to choose one.
    if (m_AutoSoulShots.GetState(Type) < 2 || !m_pInventoryManager)
        return 0;
    ItemSlotRecord Item;
    const INT Index = m_pInventoryManager->FindInvenItemByClassID(m_AutoSoulShots.GetLoadedShot(Type).ClassID);
    if (Index < 0 || !m_pInventoryManager->GetInvenItem(Index, Item))
        return 0;
    UBOOL bFits = 0;
    if (IsWeaponShotType(Type))
    {
        // Each weapon shot is held against its own need. With a spiritshot need of 2, a stack of 2
        // fits and a stack of 1 does not, which sends the caller on to look for another shot.
        const INT Need = Type == SoulshotType ? Weapon.SoulshotCount : Weapon.SpiritshotCount;
        bFits = Weapon.IsPresent() && Weapon.WeaponType != FShotWeapon::NoSpiritshotWeaponType &&
                ShotItemGrade(Item.ClassID) == Weapon.GetGrade() && Item.ItemNum >= Need;
    }
    else
        bFits = Item.ItemNum >= GetSummonShotConsumption();
    if (!bFits)
        return 0;
    // The record was just read from the inventory, so this also brings the remembered count up to
    // date.
    UpdateSoulShotSlot(Item, m_AutoSoulShots.GetState(Type), Type, 1);
    return 1;
}

// Chooses the shot for one type. With bCheck a loaded shot that still fits ends the work.
// Otherwise the inventory is searched: no shot empties the slot, a different one is requested from
// the server while the state is not 0, and in the remaining cases the slot is redrawn.
void NConsoleWnd::AutoSetSoulShotSlotWithWeapon(INT Type, const FShotWeapon& Weapon, INT bForce, INT bCheck)
{
    if (bCheck && AutoSoulShotBlockCheck(Type, Weapon))
        return;
    // Until the server has reported this type its state is unknown, so nothing is shown or
    // requested.
    if (!NCAutoSoulShots::IsShotType(Type) || !m_AutoSoulShots.IsInfoReceived(Type) || !m_pInventoryManager)
        return;
    const INT State = m_AutoSoulShots.GetState(Type);
    // Loaded is a reference, so the comparisons with it come before any UpdateSoulShotSlot, which
    // replaces the remembered shot.
    const ItemSlotRecord& Loaded = m_AutoSoulShots.GetLoadedShot(Type);
    ItemSlotRecord Found;
    if (IsWeaponShotType(Type))
    {
        const INT Need = Weapon.SoulshotCount;
        if ((Weapon.WeaponType == FShotWeapon::NoSpiritshotWeaponType && Type == SpiritshotType) ||
            !Weapon.IsPresent() || !m_pInventoryManager->FindSoulSortWithCrystal(Type, Weapon.CrystalType, Found, Need))
        {
            UpdateSoulShotSlot(ItemSlotRecord(), State, Type, 0);
            return;
        }
        const UBOOL bLoaded = Found.ClassID == Loaded.ClassID;
        if (!bLoaded && State != 0)
        {
            // If another shot was loaded, kind 2 clears the second bit, so state 3 is sent as 1
            // with the new class. With an empty slot kind 0 sends the state as it is.
            ActivateSoulShot(Type, Loaded.ClassID > 0 ? 2 : 0, Found.ClassID, 0, 0);
            return;
        }
        // Catches a refilled stack of the same class. With a need of 2, a remembered count of 1
        // and 50 now in the inventory, use is requested again; had the remembered count been 2 or
        // more, the slot would just be redrawn.
        if (bLoaded && Found.ItemNum > Loaded.ItemNum && Found.ItemNum >= Need && Loaded.ItemNum < Need && State != 0)
        {
            ActivateSoulShot(Type, 0, Found.ClassID, 0, 0);
            return;
        }
        if (Found.ItemNum >= Need)
            UpdateSoulShotSlot(Found, State, Type, 1);
        else
            UpdateSoulShotSlot(ItemSlotRecord(), 0, Type, 0);
        return;
    }
    if ((!IsHavePet() && GetSummonNum() == 0) ||
        !m_pInventoryManager->FindSoulSortWithCrystal(Type, 0, Found, GetSummonShotConsumption()))
    {
        UpdateSoulShotSlot(Found, State, Type, 0);
        return;
    }
    // Force repeats the request even when the same class is loaded, so that a newly summoned
    // servant gets its shots. In state 0 automatic use is off and the slot is just shown.
    if ((Found.ClassID != Loaded.ClassID || bForce) && State != 0)
    {
        ActivateSoulShot(Type, 0, Found.ClassID, 0, 0);
        return;
    }
    UpdateSoulShotSlot(Found, State, Type, 1);
}

void NConsoleWnd::MyPetSummonEvent(INT bSummon, INT PetID, INT PetType)
{
    guard(NConsoleWnd::MyPetSummonEvent);
    NCParam Param;
    Param.AddParam(TEXT("isSummon"), bSummon);
    Param.AddParam(TEXT("petId"), PetID);
    Param.AddParam(TEXT("petType"), PetType);
    ExecuteUIEvent(PetSummonShotEvent, Param.GetText());
    // Type 0 covers all types, and bSummon doubles as the force flag, so a summoning can repeat
    // requests and a dismissal cannot. The check flag is on, so shots that still fit are kept
    // before force is looked at.
    AutoSetSoulShotSlot(0, bSummon, 1);
    unguard;
}

// The server names a shot class for the type: shown for the item's own shot type when the
// inventory holds it (a weapon shot only in the weapon's grade), else an empty slot.
void NConsoleWnd::ShowAutoSoulShotFromInventory(INT Type, INT ClassID)
{
    // The slot shown follows from the item, while the state is read for the type the server named.
    // The inventory manager must exist; OnExAutoSoulShot tests it before the call.
    const INT ShotType = GetSoulShotType(ClassID);
    const INT State = m_AutoSoulShots.GetState(Type);
    ItemSlotRecord Item;
    const INT Index = m_pInventoryManager->FindInvenItemByClassID(ClassID);
    if (Index < 0 || !m_pInventoryManager->GetInvenItem(Index, Item))
    {
        UpdateSoulShotSlot(ItemSlotRecord(), State, ShotType, 0);
        return;
    }
    if (IsWeaponShotType(Type))
    {
        ItemSlotRecord Equipped;
        m_pInventoryManager->GetEquipedWeapon(Equipped);
        // A weapon shot of another grade returns here without an update, so the slot keeps what it
        // showed.
        if (ShotItemGrade(ClassID) != FShotWeapon(Equipped).GetGrade())
            return;
    }
    UpdateSoulShotSlot(Item, State, ShotType, 1);
}

// Handles the server's answer in three forms: without the feature it marks shortcuts; with an
// index from 0 it sets the state of that type; with index -1 it names a shot by its class alone.
void NConsoleWnd::OnExAutoSoulShot(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExAutoSoulShot);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExAutoSoulShot"));
    const INT ClassID = Values.ReadInt();
    const INT State = Values.ReadInt();
    const UBOOL bFeature = IsUseAutoSoulShot();
    // The third value is read only with the feature on. Otherwise -2 is used, which matches
    // neither a type index nor the -1 form.
    const INT Index = bFeature ? Values.ReadInt() : -2;
    if (!Values.IsValid())
        return;
    // Without the feature the message only marks the shortcut bar's slots.
    if (!bFeature)
    {
        if (m_pShortcutItemManager)
            m_pShortcutItemManager->SetAutoSoulShot(ClassID, State);
        return;
    }
    if (!m_pInventoryManager)
        return;
    if (Index >= 0 && Index < NCAutoSoulShots::TypeCount)
    {
        const INT Type = Index + 1;
        // The answer is recorded by the zero-based index and the state by the type, one higher.
        // Both are stored before any slot update, because the steps below read the state back.
        m_AutoSoulShots.OnServerAnswer(Index);
        m_AutoSoulShots.SetState(Type, State);
        if (ClassID)
        {
            ShowAutoSoulShotFromInventory(Type, ClassID);
            return;
        }
        // Without a class id, a state with the second bit set needs no new choice, so the slot is
        // left alone.
        if (State >= 2)
            return;
        ItemSlotRecord Equipped;
        if (!m_pInventoryManager->GetEquipedWeapon(Equipped))
        {
            UpdateSoulShotSlot(ItemSlotRecord(), State, Type, 0);
            return;
        }
        const FShotWeapon Weapon(Equipped);
        ItemSlotRecord Found;
        const UBOOL bFound =
            m_pInventoryManager->FindSoulSortWithCrystal(Type, Weapon.CrystalType, Found, Weapon.SoulshotCount);
        const UBOOL bServants = IsHavePet() || GetSummonNum() > 0;
        // State is 0 or 1 here. With 1 and a matching shot, the request goes back to the server
        // with that class and the state unchanged. Servant shots also need a pet or summon and a
        // consumption above 0.
        if (State != 0 && bFound && (IsWeaponShotType(Type) || (bServants && GetSummonShotConsumption() > 0)))
            ActivateSoulShot(Type, 0, Found.ClassID, 0, 0);
        else
            UpdateSoulShotSlot(bFound ? Found : ItemSlotRecord(), State, Type, bFound);
        return;
    }
    if (Index == -1 && ClassID)
    {
        const INT ShotType = GetSoulShotType(ClassID);
        // A shot named by class is taken up only while its type is in state 1. The State of the
        // message is then shown but not stored.
        if (!NCAutoSoulShots::IsShotType(ShotType) || m_AutoSoulShots.GetState(ShotType) != 1)
            return;
        ItemSlotRecord Item;
        const INT Found = m_pInventoryManager->FindInvenItemByClassID(ClassID);
        if (Found < 0 || !m_pInventoryManager->GetInvenItem(Found, Item))
        {
            UpdateSoulShotSlot(ItemSlotRecord(), State, ShotType, 0);
            return;
        }
        ItemSlotRecord Equipped;
        m_pInventoryManager->GetEquipedWeapon(Equipped);
        // The shot is shown even when there are too few; the have flag tells the window whether
        // the stack covers the weapon's need.
        UpdateSoulShotSlot(Item, State, ShotType, Item.ItemNum >= FShotWeapon(Equipped).SoulshotCount);
    }
    unguard;
}

void NConsoleWnd::SetPetActionSkill(INT SkillID, INT TotalSeconds, INT Value)
{
    guard(NConsoleWnd::SetPetActionSkill);
    // The shortcut is converted before the cool time starts, so that it is ready to show it.
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->ConverToCooltimeShortcut(SkillID);
    StartCoolTime(SkillID, 3, static_cast<FLOAT>(TotalSeconds), 0.f, Value);
    unguard;
}

void NConsoleWnd::MakeUnusableAgathionSkillList()
{
    guard(NConsoleWnd::MakeUnusableAgathionSkillList);
    if (m_pDataManager)
        m_pDataManager->MakeUnusableAgathionSkillList();
    unguard;
}

// Without a data manager the answer is 0, the same as a plain no.
INT NConsoleWnd::UnusableAgathionSkill(INT SkillID, INT Level)
{
    return m_pDataManager ? m_pDataManager->UnusableAgathionSkill(SkillID, Level) : 0;
}

INT NConsoleWnd::RequestSwapAgathionSlotItems(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSwapAgathionSlotItems);
    if (!m_pEngine)
        return 0;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::RequestSwapAgathionSlotItems"));
    qv::C_EX_SWAP_AGATHION_SLOT_ITEMS_INFO Packet;
    // The values are read as two pairs, each a 64-bit integer followed by a 32-bit one. The order
    // must match the caller's pushes, and if any value is missing no packet is sent.
    Packet.nFirst = Values.ReadInt64();
    Packet.nSecond = Values.ReadInt();
    Packet.nThird = Values.ReadInt64();
    Packet.nFourth = Values.ReadInt();
    if (!Values.IsValid())
        return 0;
    return m_pEngine->GetNetworkHandler()->SendPacket(TEXT("RequestSwapAgathionSlotItems"), Packet);
    unguard;
}

namespace
{
// Runs during the building of the globals, like the registration of the skill receivers. The
// string "ii+" leaves room for the third value, which OnExAutoSoulShot reads only with the feature
// on.
const UBOOL SoulShotReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::OnExAutoSoulShot>(TEXT("OnExAutoSoulShot"), TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::AutoSetSoulShotSlot>(TEXT("AutoSetSoulShotSlot")),
             ArgsReceiver<&NConsoleWnd::MyPetSummonEvent>(TEXT("MyPetSummonEvent")),
             ArgsReceiver<&NConsoleWnd::SetPetActionSkill>(TEXT("SetPetActionSkill")),
             ArgsReceiver<&NConsoleWnd::MakeUnusableAgathionSkillList>(TEXT("MakeUnusableAgathionSkillList")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

#include "ItemWindows/NCItem.h"

#include "ItemData.h"
#include "ItemRecords.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCItem)

void NCItem::SetFromItemRecord(const ItemSlotRecord& Record)
{
    if (const FQvItemDataBase* Row = GQvItemData->GetItemData(Record.ClassID))
        NWndUtil::FillItemFromItemData(*this, Record.ClassID, *Row);
    ServerID = Record.ServerID;
    ClassID = Record.ClassID;
    Order = Record.Order;
    ItemNum = Record.ItemNum;
    Blessed = Record.Blessed;
    Equipped = Record.Equipped;
    SlotBitType = Record.SlotBitType;
    Enchanted = Record.Enchanted;
    Damaged = Record.Damaged;
    RefineryOp1 = Record.RefineryOp1;
    RefineryOp2 = Record.RefineryOp2;
    CurrentDurability = Record.CurrentDurability;
    CurrentPeriod = Record.CurrentPeriod;
    Disabled = Record.Usable == 0 ? 1 : 0;
    SecurityLock = Record.SecurityLock;
    AttackAttributeType = Record.AttackAttributeType;
    AttackAttributeValue = Record.AttackAttributeValue;
    for (INT Index = 0; Index < ItemSlotRecord::DefenseAttributeCount; ++Index)
        DefenseAttributeValues[Index] = Record.DefenseAttributeValues[Index];
    EnchantOption1 = Record.EnchantOptions[0];
    EnchantOption2 = Record.EnchantOptions[1];
    EnchantOption3 = Record.EnchantOptions[2];
    LookChangeItemID = Record.LookChangeItemID;
    for (INT Slot = 0; Slot < EnsoulSlotCount; ++Slot)
        EnsoulOptionIDs[Slot] = Record.EnsoulOptionIDs[Slot];
    CurUseCount = Record.CurUseCount;
    RemainReuseDelay = Record.RemainReuseDelay;
    ReceivedAppSec = Record.ReceivedAppSec;
    Price = Record.Price;
    DefaultPrice = Record.DefaultPrice;
    Reserved = Record.Reserved;
    Reserved64 = Record.Reserved64;
    ZB_CurrentEnergy = Record.CurrentEnergy;
    ZB_MaxEnergy = Record.MaxEnergy;
}

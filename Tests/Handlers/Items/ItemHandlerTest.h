// The fixture of the item handler tests: the handler fixture with a few game-data items, a
// recorder of every item event, and the records and texts the tables are written in.
#pragma once

#include "../HandlerTest.h"

#include "Handlers/ItemEvents.h"
#include "Handlers/NCItemRecordText.h"
#include "Handlers/NCReceiverRegistry.h"
#include "ItemData.h"
#include "Window/NWndUtil.h"

// Gives the item tests a small set of known items, a recorder that listens for the item events,
// and the helpers their tables are written with. A test builds a record with Item, turns it into a
// stack value with AsValue and sends it with Play, which runs the named receiver on the fixture's
// console. The expected side is put together from Keys, Line and Lines in the same text form the
// recorder produces, so whole event sequences can be compared at once.
class ItemHandlerTest : public HandlerTest
{
protected:
    static constexpr INT SwordID = 1;
    static constexpr INT ShirtID = 10;
    static constexpr INT ShieldID = 13;
    static constexpr INT ZovuzID = 57;
    static constexpr INT LockScrollID = 9001;
    static constexpr INT UnlockScrollID = 9002;
    static constexpr INT OtherScrollID = 9003;
    // No game-data item has this class id.
    static constexpr INT UnknownID = 777;

    void SetUp() override
    {
        // The base fixture comes first, since the calls below use what it provides.
        HandlerTest::SetUp();
        AddItemData(SwordID, QVITEM_Weapon, TEXT("Short Sword"));
        AddItemData(ShirtID, QVITEM_Armor, TEXT("Leather Shirt"));
        AddItemData(ShieldID, QVITEM_Armor, TEXT("Leather Shield"));
        AddItemData(ZovuzID, QVITEM_Etc, TEXT("Zovuz"));
        // The last argument decides the lock type: 70 is reported as Lock, 71 as Unlock, and the
        // 12 of the odd scroll as Error.
        AddItemData(LockScrollID, QVITEM_Etc, TEXT("Lock Scroll"), 70);
        AddItemData(UnlockScrollID, QVITEM_Etc, TEXT("Unlock Scroll"), 71);
        AddItemData(OtherScrollID, QVITEM_Etc, TEXT("Odd Scroll"), 12);
        // A receiver whose event is not in this list needs a further Listen call in its test, as
        // the transformation fixture makes.
        Recorder.Listen({InventoryListStartEvent, InventoryListOpenEvent, InventoryItemAddEvent, InventoryItemUpdateEvent,
                        InventoryListEndEvent, StorageMaxCountEvent, ZoneTitleEvent, PetInventoryListEvent,
                        PetInventoryAddEvent, PetInventoryUpdateEvent, ShopListPrepareEvent, ItemListPrepareEvent,
                        WarehouseOpenEvent, WarehouseItemEvent, WarehouseItemDeleteEvent, PackageTargetListStartEvent,
                        PackageTargetEvent, SendableListStartEvent, SendableItemEvent, ShopListStartEvent, ShopListEndEvent,
                        ShopItemEvent, ManorListStartEvent, ManorItemEvent, TradeStartEvent, TradeItemEvent, TradeDoneEvent,
                        TradeOtherOkEvent, TradeInventoryUpdateEvent, TradeDemandEvent, EnchantScrollSelectEvent,
                        EnchantResultEvent, EnchantTargetPutEvent, EnchantSupportPutEvent, EnchantScrollPutEvent,
                        EnchantSupportRemoveEvent, CompoundPushOneOkEvent, CompoundPushOneFailEvent, CompoundPushTwoOkEvent,
                        CompoundPushTwoFailEvent, CompoundRemoveOneOkEvent, CompoundRemoveOneFailEvent,
                        CompoundRemoveTwoOkEvent, CompoundRemoveTwoFailEvent, CompoundSuccessEvent, CompoundFailEvent,
                        CompoundRetryOkEvent, CompoundRetryFailEvent, AttributeStoneSelectEvent, AttributeCandidateEvent,
                        AttributeResultEvent, AttributeRemoveWndEvent, AttributeRemoveItemEvent, AttributeRemoveResultEvent,
                        LockScrollChosenEvent, LockResultEvent, 3460, 3461});
    }

    // Writes to the global item table under the given class id. EtcType matters for the lock
    // scrolls and can stay 0 for other items.
    static void AddItemData(INT ClassID, BYTE Kind, const TCHAR* Name, INT EtcType = 0)
    {
        FQvItemDataBase Data;
        Data.ItemKind = Kind;
        Data.Name = Name;
        Data.EtcItemType = EtcType;
        GQvItemData->SetItemData(ClassID, Data);
    }

    // Fields not set here keep the record's defaults; tests fill in the type, slot or period they
    // depend on.
    static ItemSlotRecord Item(INT ServerID, INT ClassID, SQWORD Count = 1)
    {
        ItemSlotRecord Record;
        Record.ServerID = ServerID;
        Record.ClassID = ClassID;
        Record.ItemNum = Count;
        return Record;
    }

    // The record as a receiver's stack carries it.
    static FStackValue AsValue(const ItemSlotRecord& Record)
    {
        // The stack value is made from a pointer to the text. The static array keeps each text
        // alive after the return; a local string would leave that pointer dangling.
        static TArray<FString> Texts;
        Texts.AddItem(NCItemRecordText::Write(Record));
        return FStackValue(*Texts.Last());
    }

    // The record's item-info keys as the recorder shows them.
    static FString Keys(const ItemSlotRecord& Record)
    {
        // The keys are written by the production helper, so these tests check which record an
        // event carries and where its keys stand, not how a single key is spelled.
        NCParam Param;
        NWndUtil::ItemInfoToNCParam(Record, Param);
        FString Text = Param.GetText();
        for (INT Index = 0; Index < Text.Len(); ++Index)
        {
            // Strings and 64-bit values are enclosed in the character 0x7F, which is shown as a
            // bar to keep the expected texts readable.
            if (Text[Index] == 0x7F)
                Text[Index] = TEXT('|');
        }
        return Text;
    }

    void Play(const TCHAR* Receiver, std::initializer_list<FStackValue> Values)
    {
        QvParamStack Stack = MakeStack(Values);
        // The receiver must report true even for a short message it ignores, so a refusal shows up
        // as missing events. A failed assertion leaves Play but not the calling test.
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Receiver, Stack)) << Utf8(Receiver);
    }

    static TArray<FString> Lines(std::initializer_list<FString> Texts)
    {
        TArray<FString> Out;
        for (const FString& Text : Texts)
            Out.AddItem(Text);
        return Out;
    }

    static FString Line(INT EventID, const FString& Param = FString())
    {
        // An event without keys is the bare number with no trailing space, because the lines are
        // compared exactly.
        return Param.IsEmpty() ? FString::Printf(TEXT("%d"), EventID) : FString::Printf(TEXT("%d %s"), EventID, *Param);
    }
};

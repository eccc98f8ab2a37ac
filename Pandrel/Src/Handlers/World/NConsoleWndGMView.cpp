// The GM view: what the server sends of the character a game master observes, raised for the
// GM scripts as UI events; the chat snooping relay; and the GM, snoop and petition requests.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "NetworkHandler.h"
#include "Chat/NCChatManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCGMData.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// These numbers are what a script listens for, so changing one cuts its listeners off. The gap at
// 2330 is not free: GMViewAddQuestID raises its quest steps under that number.
constexpr INT GMViewSkillWndEvent = 2300;
constexpr INT GMViewSkillEvent = 2310;
constexpr INT GMViewQuestListEvent = 2320;
constexpr INT GMViewQuestListEndEvent = 2340;
constexpr INT GMViewQuestItemEvent = 2350;
constexpr INT GMViewWithdrawEvent = 2360;
constexpr INT GMViewWithdrawItemEvent = 2370;
constexpr INT GMViewPledgeInfoEvent = 2380;
constexpr INT GMViewPledgeMemberListEvent = 2390;
constexpr INT GMViewPledgeMemberEvent = 2400;
constexpr INT GMViewInventoryItemEvent = 2401;
constexpr INT GMViewItemListEvent = 2402;
constexpr INT GMSnoopEvent = 2410;
// The command type whose word starts a skill's chat command.
constexpr INT GMViewSkillCommandType = 24;

// Shared by the warehouse and inventory receivers. The event goes out only when ItemInfoToNCParam
// reports success, and the caller is not told, so its own period update runs either way.
void RaiseGMViewItem(INT EventID, const ItemSlotRecord& Item)
{
    NCParam Param;
    if (NWndUtil::ItemInfoToNCParam(Item, Param))
        ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::GMViewCharacterInfo(const User& Record)
{
    guard(NConsoleWnd::GMViewCharacterInfo);
    // The record is stored for later reading and no event is raised here. Without a data manager
    // or GM data the record is dropped.
    NCGMData* GMData = m_pDataManager ? m_pDataManager->GetGMData() : nullptr;
    if (GMData)
        GMData->SetObservingUser(Record);
    unguard;
}

void NConsoleWnd::GMViewShowSkillWnd()
{
    guard(NConsoleWnd::GMViewShowSkillWnd);
    ExecuteUIEvent(GMViewSkillWndEvent, FString());
    unguard;
}

void NConsoleWnd::GMViewSkillListPacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::GMViewSkillListPacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::GMViewSkillListPacket"));
    // The reads take the values in the order they arrive, one for each letter of the "iiiiiii"
    // this receiver is registered with. Adding, removing or moving a read means changing that
    // string too.
    const INT Type = Values.ReadInt();
    const INT Level = Values.ReadInt();
    const INT SubLevel = Values.ReadInt();
    const INT SkillID = Values.ReadInt();
    // The fifth value is not used, but it has to be read: without this call Lock would receive it
    // and CanEnchant would receive the value meant for Lock.
    Values.ReadInt();
    const INT Lock = Values.ReadInt();
    const INT CanEnchant = Values.ReadInt();
    // One check after all seven reads covers every one of them. A level of 0 or below names no
    // skill to show, so nothing is looked up or raised for it.
    if (!Values.IsValid() || Level <= 0)
        return;
    // Both lookups can give null, which is turned into empty text below, so a skill without a name
    // or icon still raises its event.
    const TCHAR* SkillName = GetMSName(SkillID, Level, SubLevel);
    const TCHAR* IconName = GetMSIcon(SkillID, Level, SubLevel);
    const FString Name = SkillName ? SkillName : TEXT("");
    FString Description;
    MakeMSItemDescription(SkillID, Level, SubLevel, Description);
    FString EnchantName;
    // EnchantName stays empty unless the skill has a record with a nonzero EnchantSkillLevel. The
    // parameter is sent in both cases, so the scripts always find the key.
    const FQvMagicSkillData* Skill = GQvGameData ? GQvGameData->GetMSData(SkillID, Level, SubLevel) : nullptr;
    if (Skill && Skill->EnchantSkillLevel)
        Skill->MakeEnchantName(EnchantName);
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("ClassID"), SkillID);
    Param.AddParam(TEXT("Level"), Level);
    Param.AddParam(TEXT("SubLevel"), SubLevel);
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("IconName"), FString(IconName ? IconName : TEXT("")));
    Param.AddParam(TEXT("Description"), Description);
    Param.AddParam(TEXT("EnchantName"), EnchantName);
    Param.AddParam(TEXT("Lock"), Lock);
    Param.AddParam(TEXT("CanEnchant"), CanEnchant);
    // Only type 0 carries a chat command. If the word were "cast" and the skill "Heal", the text
    // would be "/cast Heal"; with no word it is "/ Heal". For other types the Command key is
    // missing, not empty.
    if (Type == 0)
    {
        const TCHAR* Word = GQvGameData ? GQvGameData->GetCommandString(GMViewSkillCommandType) : nullptr;
        Param.AddParam(TEXT("Command"), FString::Printf(TEXT("%s%s %s"), TEXT("/"), Word ? Word : TEXT(""), *Name));
    }
    ExecuteUIEvent(GMViewSkillEvent, Param.GetText());
    unguard;
}

// The observed quest list arrives in pieces: this event, the steps from GMViewAddQuestID, the
// items from GMViewAddQuestItem and the end event are separate receivers. Nothing is collected
// here, so the scripts see the pieces in the order the calls come.
void NConsoleWnd::GMViewReceiveQuestList()
{
    guard(NConsoleWnd::GMViewReceiveQuestList);
    ExecuteUIEvent(GMViewQuestListEvent, FString());
    unguard;
}

void NConsoleWnd::GMViewReceiveQuestListEnd()
{
    guard(NConsoleWnd::GMViewReceiveQuestListEnd);
    ExecuteUIEvent(GMViewQuestListEndEvent, FString());
    unguard;
}

// A quest item is sent as class and count alone, without RaiseGMViewItem, so its event carries no
// other item details.
void NConsoleWnd::GMViewAddQuestItem(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::GMViewAddQuestItem);
    NCParam Param;
    Param.AddParam(TEXT("ClassID"), Item.ClassID);
    Param.AddParam(TEXT("ItemCount"), Item.ItemNum);
    ExecuteUIEvent(GMViewQuestItemEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::GMViewReceiveWithdrawPacket(SQWORD Zovuz)
{
    guard(NConsoleWnd::GMViewReceiveWithdrawPacket);
    NCParam Param;
    // Category and type are fixed here; only the amount comes from the caller.
    Param.AddParam(TEXT("category"), 0);
    Param.AddParam(TEXT("type"), FString(TEXT("withdraw")));
    Param.AddParam(TEXT("zovuz"), Zovuz);
    ExecuteUIEvent(GMViewWithdrawEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::GMViewAddWithdrawItem(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::GMViewAddWithdrawItem);
    // The negative test comes first so that such an ID never reaches the item lookup. An item
    // without data raises no event and gets no period update.
    if (Item.ClassID < 0 || !GQvItemData->GetItemData(Item.ClassID))
        return;
    RaiseGMViewItem(GMViewWithdrawItemEvent, Item);
    // Only a positive period is passed on. It goes with the Reserved value here, whereas
    // GMViewAddInventoryItem passes ServerID, so the two calls cannot be swapped or merged as they
    // stand.
    if (Item.CurrentPeriod > 0)
        UpdateWareHousePeriodItem(Item.Reserved, Item.CurrentPeriod);
    unguard;
}

void NConsoleWnd::GMViewReceivePledgeInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::GMViewReceivePledgeInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::GMViewReceivePledgeInfo"));
    // The parameters are filled while the values are still being read, and validity is tested once
    // at the end. If a read failed, the partly filled text is discarded and no event is raised.
    NCParam Param;
    Param.AddParam(TEXT("ClanID"), Values.ReadInt());
    // ClanType is not among the received values; a constant 0 is sent, so there must be no read
    // for it.
    Param.AddParam(TEXT("ClanType"), 0);
    Param.AddParam(TEXT("ClanName"), Values.ReadText());
    Param.AddParam(TEXT("ClanMasterName"), Values.ReadText());
    // The order of the keys is the order of the reads. Moving a key would put another field's
    // value under its name, and adding one would shift every later read, including AllianceName.
    for (const TCHAR* Key : {TEXT("CrestID"), TEXT("SkillLevel"), TEXT("CastleID"), TEXT("AgitType"), TEXT("AgitID"),
                             TEXT("FortressID"), TEXT("ClanRank"), TEXT("ClanNameValue"), TEXT("Status"),
                             TEXT("Guilty"), TEXT("AllianceID")})
        Param.AddParam(Key, Values.ReadInt());
    Param.AddParam(TEXT("AllianceName"), Values.ReadText());
    for (const TCHAR* Key : {TEXT("AllianceCrestID"), TEXT("InWar"), TEXT("JoinDominionWarID")})
        Param.AddParam(Key, Values.ReadInt());
    if (Values.IsValid())
        ExecuteUIEvent(GMViewPledgeInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::GMViewReceivePledgeMemberList()
{
    guard(NConsoleWnd::GMViewReceivePledgeMemberList);
    ExecuteUIEvent(GMViewPledgeMemberListEvent, FString());
    unguard;
}

// The registered "tiiiiii" matches the reads: one text for the name, five numbers in the loop, and
// a last number for MemberActive. ClanType sits between them as a constant and takes no value.
void NConsoleWnd::GMViewAddPledgeMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::GMViewAddPledgeMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::GMViewAddPledgeMember"));
    NCParam Param;
    Param.AddParam(TEXT("Name"), Values.ReadText());
    for (const TCHAR* Key : {TEXT("Level"), TEXT("Class"), TEXT("Gender"), TEXT("Race"), TEXT("ID")})
        Param.AddParam(Key, Values.ReadInt());
    Param.AddParam(TEXT("ClanType"), 0);
    Param.AddParam(TEXT("MemberActive"), Values.ReadInt());
    if (Values.IsValid())
        ExecuteUIEvent(GMViewPledgeMemberEvent, Param.GetText());
    unguard;
}

// Unlike the warehouse receiver, this one does not look the class up first. The period update
// depends only on CurrentPeriod, so it also runs for an item whose event was not raised.
void NConsoleWnd::GMViewAddInventoryItem(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::GMViewAddInventoryItem);
    RaiseGMViewItem(GMViewInventoryItemEvent, Item);
    if (Item.CurrentPeriod > 0)
        UpdatePeriodItem(Item.ServerID, Item.CurrentPeriod);
    unguard;
}

// Carries only the size limit; the items themselves come one by one through
// GMViewAddInventoryItem.
void NConsoleWnd::GMViewReceiveItemList(INT InvenLimit)
{
    guard(NConsoleWnd::GMViewReceiveItemList);
    NCParam Param;
    Param.AddParam(TEXT("InvenLimit"), InvenLimit);
    ExecuteUIEvent(GMViewItemListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::GMSnoop(QvParamStack& Stack)
{
    guard(NConsoleWnd::GMSnoop);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::GMSnoop"));
    NCParam Param;
    // Each AddParam call holds a single read, so the values are taken strictly from top to bottom,
    // matching "itiitt". Putting two reads into one call would leave their order to the compiler.
    Param.AddParam(TEXT("SnoopID"), Values.ReadInt());
    Param.AddParam(TEXT("SnoopName"), Values.ReadText());
    Param.AddParam(TEXT("CreatureID"), Values.ReadInt());
    Param.AddParam(TEXT("Type"), Values.ReadInt());
    Param.AddParam(TEXT("CharacterName"), Values.ReadText());
    Param.AddParam(TEXT("ChatMessage"), Values.ReadText());
    // A snooped line is passed on whole or not at all: one failed read drops the message.
    if (Values.IsValid())
        ExecuteUIEvent(GMSnoopEvent, Param.GetText());
    unguard;
}

INT NConsoleWnd::RequestGMCommand(INT Kind, const FString& Text)
{
    guard(NConsoleWnd::RequestGMCommand);
    if (!m_pEngine)
        return 0;
    QvParamStack Stack;
    // Text is pushed before Kind, the reverse of the parameter order, and the request depends on
    // that order. RequestPetition pushes in the same way. The result is 0 when there is no engine
    // to send through.
    Stack.PushBack(Text);
    Stack.PushBack(static_cast<SQWORD>(Kind));
    return m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestGMCommand"), Stack);
    unguard;
}

INT NConsoleWnd::RequestSnoopEnd(INT SnoopID)
{
    guard(NConsoleWnd::RequestSnoopEnd);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestSnoopEnd"), SnoopID) : 0;
    unguard;
}

INT NConsoleWnd::RequestPetition(const FString& Text, INT Kind)
{
    guard(NConsoleWnd::RequestPetition);
    if (!m_pEngine)
        return 0;
    QvParamStack Stack;
    Stack.PushBack(Text);
    Stack.PushBack(static_cast<SQWORD>(Kind));
    return m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPetition"), Stack);
    unguard;
}

void NConsoleWnd::SendBypassBuildCmd(const FString& Text)
{
    // RequestBuilderCommand takes a parameter stack, so the text is wrapped as its only entry.
    QvParamStack Stack;
    Stack.PushBack(Text);
    RequestBuilderCommand(Stack);
}

// The text takes the same path as a line handed to the chat manager, so what it does is decided
// there. Without a chat manager it is dropped.
void NConsoleWnd::ExecuteCommand(const FString& Text)
{
    if (m_pChatManager)
        m_pChatManager->ProcessChatLine(Text, 0);
}

void NConsoleWnd::ExecuteCommandFromAction(const FString& Action, const FString& Arguments)
{
    if (m_pChatManager)
        m_pChatManager->ExecuteCommandFromAction(Action, Arguments);
}

namespace
{
// The lambda runs while this unit's static objects are initialised, which is what registers the
// receivers; the constant exists only to trigger it. The order of such initialisation between
// source files is not fixed, so Register must not rely on another file's statics being ready.
const UBOOL GMViewReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Each text is the name the receiver is registered under, independent of the C++ name
             // beside it, so renaming a method does not rename its entry. Stack receivers also
             // give their value types: i where the method calls ReadInt, t where it calls
             // ReadText. GMViewAddQuestID is defined with the console's quest code, next to the
             // step helper it shares.
             UserReceiver<&NConsoleWnd::GMViewCharacterInfo>(TEXT("GMViewCharacterInfo")),
             ArgsReceiver<&NConsoleWnd::GMViewShowSkillWnd>(TEXT("GMViewShowSkillWnd")),
             StackReceiver<&NConsoleWnd::GMViewSkillListPacket>(TEXT("GMViewSkillListPacket"), TEXT("iiiiiii")),
             ArgsReceiver<&NConsoleWnd::GMViewReceiveQuestList>(TEXT("GMViewReceiveQuestList")),
             ArgsReceiver<&NConsoleWnd::GMViewAddQuestID>(TEXT("GMViewAddQuestID")),
             ArgsReceiver<&NConsoleWnd::GMViewReceiveQuestListEnd>(TEXT("GMViewReceiveQuestListEnd")),
             ArgsReceiver<&NConsoleWnd::GMViewAddQuestItem>(TEXT("GMViewAddQuestItem")),
             ArgsReceiver<&NConsoleWnd::GMViewReceiveWithdrawPacket>(TEXT("GMViewReceiveWithdrawPacket")),
             ArgsReceiver<&NConsoleWnd::GMViewAddWithdrawItem>(TEXT("GMViewAddWithdrawItem")),
             StackReceiver<&NConsoleWnd::GMViewReceivePledgeInfo>(TEXT("GMViewReceivePledgeInfo"),
                                                                  TEXT("ittiiiiiiiiiiitiii")),
             ArgsReceiver<&NConsoleWnd::GMViewReceivePledgeMemberList>(TEXT("GMViewReceivePledgeMemberList")),
             StackReceiver<&NConsoleWnd::GMViewAddPledgeMember>(TEXT("GMViewAddPledgeMember"), TEXT("tiiiiii")),
             ArgsReceiver<&NConsoleWnd::GMViewAddInventoryItem>(TEXT("GMViewAddInventoryItem")),
             ArgsReceiver<&NConsoleWnd::GMViewReceiveItemList>(TEXT("GMViewReceiveItemList")),
             StackReceiver<&NConsoleWnd::GMSnoop>(TEXT("GMSnoop"), TEXT("itiitt")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

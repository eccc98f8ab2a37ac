// The scripted game server's answers: at the start of each frame it reads the requests the UI sent
// since the frame before through the engine's network object and answers those a game server
// answers at once, as the engine's calls of the console's receivers.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "ItemRecords.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "SampleScripts.h"

namespace
{
constexpr INT WhisperChatType = 2;
// The shortcut types of the bar whose messages carry more than an id and an owner.
constexpr SQWORD ItemShortcut = 1;
constexpr SQWORD SkillShortcut = 2;
constexpr SQWORD SkillShortcut2 = 7;
// The inventory change of an item whose values changed.
constexpr SQWORD UpdatedItem = 2;

// The requests answered so far.
INT GAnsweredRequests = 0;

// A line the player said comes back from the server to the player's chat as to everyone near: the
// player as speaker, a whisper as "->" and the partner's name.
void EchoSay(const FNetworkRequest& Request)
{
    const User* Player = GConsoleWnd->GetPlayerInfo();
    if (!Player || Request.Arguments.Num() < 3)
        return;
    const INT Type = appAtoi(*Request.Arguments[0]);
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(Player->ID));
    Stack.PushBack(static_cast<SQWORD>(Type));
    Stack.PushBack(Type == WhisperChatType ? TEXT("->") + Request.Arguments[2] : Player->Name);
    Stack.PushBack(Request.Arguments[1]);
    GConsoleWnd->DisplayChatMsg2(Stack);
}

// A shortcut registered on a slot of the bar comes back as the server's shortcut message of that
// slot, with the values of its type: an item's or a recipe's server id and owner, a skill's id,
// level and sub-level, an action's, macro's or bookmark's id and owner.
void AnswerShortcutRegistration(const FNetworkRequest& Request)
{
    if (Request.Arguments.Num() < 5)
        return;
    auto Value = [&Request](INT Index) { return appAtoI64(*Request.Arguments[Index]); };
    const SQWORD Type = Value(0);
    const SQWORD Owner = Request.Arguments.Num() > 5 ? Value(5) : 1;
    QvParamStack Stack;
    for (const SQWORD Each : {Type, Value(1), Value(2)})
        Stack.PushBack(Each);
    if (Type == ItemShortcut)
    {
        for (const SQWORD Each : {Owner, SQWORD(-1), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(0)})
            Stack.PushBack(Each);
    }
    else if (Type == SkillShortcut || Type == SkillShortcut2)
    {
        for (const SQWORD Each : {Value(3), Value(4), SQWORD(0), Owner, SQWORD(0), SQWORD(-1), SQWORD(0)})
            Stack.PushBack(Each);
    }
    else
        Stack.PushBack(Owner);
    NCReceiverRegistry::Invoke(*GConsoleWnd, TEXT("AddShortCutItem"), Stack);
}

// A stack the player uses loses one item (the last one goes); using anything else changes
// nothing the sample shows.
void AnswerItemUse(const FNetworkRequest& Request)
{
    const NCInventoryManager* Inventory = GConsoleWnd->GetInventoryManager();
    const INT ServerID = Request.Arguments.Num() > 0 ? appAtoi(*Request.Arguments[0]) : 0;
    for (const ItemSlotRecord* Record : Inventory ? *Inventory->GetItemList(NCInventoryManager::LIST_Inventory)
                                                  : TArray<ItemSlotRecord*>())
    {
        if (Record->ServerID != ServerID || Record->ItemNum <= 1)
            continue;
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(UpdatedItem));
        Stack.PushBack(FString::Printf(TEXT("serverID=%d classID=%d itemNum=%I64d Order=%d"), Record->ServerID,
                                       Record->ClassID, Record->ItemNum - 1, Record->Order));
        NCReceiverRegistry::Invoke(*GConsoleWnd, TEXT("UpdateInventoryItem"), Stack);
        return;
    }
}
}

void AnswerGameRequests()
{
    AnswerNewRequests(GAnsweredRequests, [](const FNetworkRequest& Request) {
        if (Request.Operation == FString(TEXT("RequestSay")))
            EchoSay(Request);
        else if (Request.Operation == FString(TEXT("RequestShortCutReg")))
            AnswerShortcutRegistration(Request);
        else if (Request.Operation == FString(TEXT("RequestUseItem")))
            AnswerItemUse(Request);
    });
}

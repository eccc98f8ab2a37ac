// The fixture of the skill window handler tests: the handler console with a recorder listening to
// every event of these receivers (script and Flash routes), game data emptied after each test, and
// small builders of item rows and records.
#pragma once

#include "../HandlerTest.h"
#include "Journal.h"
#include "GameData.h"
#include "ItemData.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCCooltimeManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/SkillWindowEventIDs.h"

#include <initializer_list>
#include <vector>

class SkillWindowTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({HennaInfoEvent, HennaEquipListEvent, HennaEquipInfoEvent, HennaItemInfoEvent,
                         HennaItemInfoEvent + 1, HennaUnequipListEvent, HennaUnequipNoneEvent, HennaUnequipInfoEvent,
                         HennaUnequipItemInfoEvent, HennaUnequipItemInfoEvent + 1, GMHennaSlotEvent, GMHennaInfoEvent,
                         GMPremiumHennaEvent, HennaSlotEvent, PremiumHennaEvent, PremiumHennaClearedEvent,
                         ShowInventoryWndEvent, HostWindowEvent3400, SoulShotSlotEvent, PetSummonShotEvent,
                         SoulShotWeaponEvent, RegenStatusEvent, AttackEvent, MagicSkillUseEvent, TrainListEvent,
                         TrainWndHiddenEvent, AcquireSkillInfoEvent, TrainInfoEvent, TrainInfoHiddenEvent,
                         AcquireSkillItemEvent, LearningTabBeginEvent, LearningTabSkillEvent, LearningTabEndEvent,
                         LearningDetailEvent, LearningNewArrivalEvent, SkillEnchantInfoEvent, SkillEnchantSkillEvent,
                         SkillEnchantDetailEvent, EnchantSkillResultEvent, BasicActionListEvent, NotifySubjobEvent,
                         CreatedSubjobEvent, ChangedSubjobEvent, CallToChangeClassEvent, ChangeToAwakenedClassEvent});
        Recorder.ListenFlash({ActivateAlterSkillEvent, InactivateAlterSkillEvent, UseActiveAlterSkillEvent});
    }

    void TearDown() override
    {
        GQvItemData->Clear();
        GQvGameData->Clear();
        HandlerTest::TearDown();
    }

    NCDataManager* Data() { return Console->GetDataManager(); }
    NCInventoryManager* Inventory() { return Console->GetInventoryManager(); }

    // An item row with a name and icon of its own.
    static FQvItemDataBase ItemRow(INT ClassID, BYTE Kind = QVITEM_Etc)
    {
        FQvItemDataBase Row;
        Row.ItemKind = Kind;
        Row.Name = FString::Printf(TEXT("Item%d"), ClassID);
        Row.IconName = FString::Printf(TEXT("Icon%d"), ClassID);
        return Row;
    }

    // A skill row of the game data with its texts.
    static void AddSkill(INT SkillID, INT Level, INT SubLevel, INT OperateType = 0)
    {
        FQvMagicSkillData Row;
        Row.SkillID = static_cast<WORD>(SkillID);
        Row.SkillLevel = static_cast<BYTE>(Level);
        Row.SkillSubLevel = static_cast<WORD>(SubLevel);
        Row.OperateType = static_cast<BYTE>(OperateType);
        Row.Name = FString::Printf(TEXT("Skill%d"), SkillID);
        Row.TexName = FString::Printf(TEXT("SkillIcon%d"), SkillID);
        Row.Description = TEXT("Hits\\nhard");
        Row.EnchantName = TEXT("Power +1");
        Row.EnchantDescription = TEXT("Stronger");
        Row.MpConsume = 35;
        Row.CastRange = 600;
        GQvGameData->SetMagicSkillData(Row);
    }

    // Calls a stack receiver with the values in order.
    void Feed(void (NConsoleWnd::*Receiver)(QvParamStack&), std::initializer_list<SQWORD> Values)
    {
        Feed(Receiver, std::vector<SQWORD>(Values));
    }
    void Feed(void (NConsoleWnd::*Receiver)(QvParamStack&), const std::vector<SQWORD>& Values)
    {
        QvParamStack Stack;
        for (const SQWORD Value : Values)
            Stack.PushBack(Value);
        NConsoleWnd* Target = Console;
        (Target->*Receiver)(Stack);
    }

    // Calls a receiver by name as the engine does.
    UBOOL Play(const TCHAR* Name, QvParamStack Stack)
    {
        return NCReceiverRegistry::Invoke(*Console, FString(Name), Stack);
    }

    // Letter case counts.
    static bool Begins(const FString& Text, const TCHAR* Prefix)
    {
        const FString Wanted(Prefix);
        return Text.Left(Wanted.Len()).Equals(Wanted);
    }
    static bool Ends(const FString& Text, const FString& Suffix) { return Text.Right(Suffix.Len()).Equals(Suffix); }
    static bool Holds(const FString& Text, const TCHAR* Part) { return Text.InStr(Part) >= 0; }
};

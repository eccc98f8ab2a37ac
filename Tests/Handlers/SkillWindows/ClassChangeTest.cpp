// Class change, abilities, subjobs and basic actions: the events and their keys, the Flash
// objects of the ability window, short subjob and ability messages, and the two class requests.
#include "SkillWindowTest.h"

#include "FlashParams.h"
#include "LobbyGlobals.h"

using Scaleform::GFx::Value;

// Calls the console's receivers directly, through a fed value stack or by name, and checks what
// each leaves behind. Script events are read as text lines by TakeLines, which empties the
// recorder, so one comparison covers just what was raised since the last. The Flash manager hands
// out its last event and a running count, so the ability test checks the count and the last event.
class ClassChangeTest : public SkillWindowTest
{
protected:
    static GFxUIManager* Flash() { return GFxUIManager::GetObj(); }

    // The last Flash event as "ID member=value ...".
    static FString LastFlashEvent()
    {
        const GFxUIManager::FValueEvent& Event = Flash()->GetLastValueEvent();
        FString Text = FString::Printf(TEXT("%d"), Event.EventID);
        for (INT Index = 0; Index < Event.Params.NumMembers(); ++Index)
        {
            Value Member;
            Event.Params.GetMember(Index).GetValue(Member);
            Text += FString(TEXT(" ")) + FString::FromUtf8(Event.Params.GetMember(Index).GetName()) + TEXT("=") +
                    FString::FromUtf8(DescribeFlashValue(Member).c_str());
        }
        return Text;
    }
};

TEST_F(ClassChangeTest, ClassOffersCarryTheirValuesAndTheCountrysLanguage)
{
    Console->ReceiveCallToChangeClass(88, 1, 2);
    Console->ReceiveChangeToAwakenedClass(139);
    // The first offer was raised before these two globals were set and has an empty LanguageType;
    // the second, raised after them, has -kr.
    GLanguageType = 1;
    GCountryCode = TEXT("kr");
    Console->ReceiveChangeToAwakenedClass(140);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("5470 Class=88 Immediate=1 UserType=2"), TEXT("5480 Class=139 LanguageType=||"),
                                      TEXT("5480 Class=140 LanguageType=|-kr|")}));
    Console->RequestChangeToAwakenedClass(139);
    Console->RequestCallToChangeClass(0);
    // One value is on the stack, yet the request goes out as 1|0|0: the values the script leaves
    // out are sent as zero.
    EXPECT_TRUE(Play(TEXT("ActionTest"), MakeStack({1})));
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestChangeToAwakenedClass 139"), TEXT("RequestCallToChangeClass 0"),
                                      TEXT("RequestActionUse 1|0|0")}));
}

TEST_F(ClassChangeTest, TheAbilityListRaisesItsTotalsThenOneEventPerAbility)
{
    const INT Before = Flash()->GetValueEventCount();
    Feed(&NConsoleWnd::ReceiveAbilityList, {1, 5000000000, 10, 4, 0});
    EXPECT_EQ(Flash()->GetValueEventCount(), Before + 1);
    EXPECT_TEXT_EQ(LastFlashEvent(), TEXT("9720 Success=1 ResetSP='5000000000' GotAP=10 UsedAP=4 AbilityCount=0"));

    // Two abilities raise three events, the totals and one per ability, which takes the count from
    // Before + 1 to Before + 4.
    Feed(&NConsoleWnd::ReceiveAbilityList, {1, 0, 10, 4, 2, 101, 1, 102, 3});
    EXPECT_EQ(Flash()->GetValueEventCount(), Before + 4);
    EXPECT_TEXT_EQ(LastFlashEvent(), TEXT("9721 AbilityID=102 AbilityLev=3"));

    // The second ability lacks its level and the count stays put, so not even the totals may go
    // out before the whole list has been checked.
    Feed(&NConsoleWnd::ReceiveAbilityList, {1, 0, 10, 4, 2, 101, 1, 102});
    EXPECT_EQ(Flash()->GetValueEventCount(), Before + 4) << "a list cut short raises nothing";

    Console->ReceiveShowAbilityWnd();
    EXPECT_TEXT_EQ(LastFlashEvent(), TEXT("9730"));
    Console->ReceiveCloseAbilityWnd();
    EXPECT_TEXT_EQ(LastFlashEvent(), TEXT("9731"));
}

TEST_F(ClassChangeTest, SubjobMessagesListEverySubjob)
{
    // After the class, race and count come four values per subjob, its id, class, level and type:
    // 0, 88, 85, 0 and then 1, 92, 80, 1.
    Feed(&NConsoleWnd::OnNotifySubjob, {88, 1, 2, 0, 88, 85, 0, 1, 92, 80, 1});
    Feed(&NConsoleWnd::OnCreatedSubjob, {88, 1, 0});
    Feed(&NConsoleWnd::OnChangedSubjob, {92, 1, 1, 1, 92, 80});
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("5310 CurrentSubjobClassID=88 Race=1 Count=2 SubjobID_0=0 SubjobClassID_0=88 "
                               "SubjobLevel_0=85 SubjobType_0=0 SubjobID_1=1 SubjobClassID_1=92 SubjobLevel_1=80 "
                               "SubjobType_1=1"),
                          TEXT("5311 CurrentSubjobClassID=88 Race=1 Count=0")}))
        << "a subjob cut short raises nothing";
}

TEST_F(ClassChangeTest, TheBasicActionsGoToTheDataManager)
{
    // The leading 3 is the number of actions that follow and is not stored.
    EXPECT_TRUE(Play(TEXT("ReceiveBasicActionList"), MakeStack({3, 2, 4, 92})));
    EXPECT_EQ(Data()->GetBasicAction(), TArray<INT>({2, 4, 92}));
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1311")}));
}

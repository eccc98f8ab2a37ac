// The show rules of a name plate: which elements show for a character, from its record, the
// host's name options, the plate options and the viewer.
#include "NamePlateTest.h"

#include "GameData.h"
#include "OptionGlobals.h"
#include "ParamStack.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Nameable.h"
#include "Overlays/HeadDisplayActor.h"

#include <stdexcept>

#include <functional>

// Fixture for the show rules. A test changes the scene's other character, the options or the
// viewer, builds that character's plate and reads which elements the condition shows.
class NamePlateConditionTest : public FNamePlateTest
{
protected:
    static constexpr INT NpcClass = 7001;

    // The other character as a plain NPC whose hit points show, at a distance from the viewer.
    void MakeNpc(FLOAT Distance)
    {
        User& Npc = Scene->Other;
        Npc.bNPC = 1;
        Npc.CurrentClassID = NpcClass;
        Npc.MaxHP = Npc.HP = 100;
        // The distance is added along one axis from the player's pawn, so it is the exact distance
        // that the range rules see.
        Npc.Pawn->Location = FVector{Scene->PlayerPawn.Location.X + Distance, Scene->PlayerPawn.Location.Y,
                                     Scene->PlayerPawn.Location.Z};
        // The 1 lets the hit points of this class show; a case below writes the same class again
        // with 0 to hide them.
        GQvGameData->SetNpcData(NpcClass, FQvNpcData(TEXT("Orc"), 1));
        Plates()->m_bShowNPC = 1;
    }
};

TEST_F(NamePlateConditionTest, ShowRulesByCase)
{
    struct FCase
    {
        const char* Name;
        // Runs inside the loop and not when the table is built, so it acts on the scene that was
        // freshly made for its case.
        std::function<void()> Setup;
        INT ShownName, NickName, HPBar, ChatBox;
    };
    // The four numbers are the expected name, nickname, HP bar and chat box. The range cases come
    // in pairs around a limit that is itself out of range: 599 shows the bar and 600 does not; for
    // a target, 1999 shows it and 2000 does not.
    const FCase Cases[] = {
        {"another player", [] {}, 1, 1, 0, 0},
        {"broadcast value 2 hides names but not bars",
         [this]
         {
             MakeNpc(100.f);
             // The toggle has to come before the start, because a mode that is already running
             // keeps its value until it is started again.
             Plates()->ToggleBroadcastObserverTargetName();
             Plates()->StartBroadcastObserverMode();
         },
         0, 0, 1, 0},
        {"an NPC with the kind mark, NPC names off",
         [this]
         {
             MakeNpc(100.f);
             Scene->Other.bNpcKindMark = 1;
             // The option hides the names of an NPC with the kind mark but not its HP bar. Without
             // the mark, the same option changes nothing.
             GQvShowNPCName = 0;
         },
         0, 0, 1, 0},
        {"an NPC with the kind mark, NPC names on",
         [this]
         {
             MakeNpc(100.f);
             Scene->Other.bNpcKindMark = 1;
         },
         1, 1, 1, 0},
        {"an NPC without the mark, NPC names off",
         [this]
         {
             MakeNpc(100.f);
             GQvShowNPCName = 0;
         },
         1, 1, 1, 0},
        {"HP bar at 599", [this] { MakeNpc(599.f); }, 1, 1, 1, 0},
        {"no HP bar at 600", [this] { MakeNpc(600.f); }, 1, 1, 0, 0},
        {"HP bar at 600 while targeted",
         [this]
         {
             MakeNpc(600.f);
             // Being the target raises the limit, so the bar shows at a distance where it would
             // otherwise be gone.
             Scene->Select(&Scene->Other);
         },
         1, 1, 1, 0},
        {"HP bar at 1999 while targeted",
         [this]
         {
             MakeNpc(1999.f);
             Scene->Select(&Scene->Other);
         },
         1, 1, 1, 0},
        {"no HP bar at 2000 while targeted",
         [this]
         {
             MakeNpc(2000.f);
             Scene->Select(&Scene->Other);
         },
         1, 1, 0, 0},
        {"HP bar at 5000 with show-for-all",
         [this]
         {
             MakeNpc(5000.f);
             // Show-for-all lifts the distance limit, here at 5000, and also overrides server type
             // 2 in a later case.
             Plates()->SetShowHpGaugeAll(1);
         },
         1, 1, 1, 0},
        {"no HP bar on server type 2",
         [this]
         {
             MakeNpc(100.f);
             GQvServerType = 2;
         },
         1, 1, 0, 0},
        {"HP bar on server type 2 with show-for-all",
         [this]
         {
             MakeNpc(100.f);
             GQvServerType = 2;
             Plates()->SetShowHpGaugeAll(1);
         },
         1, 1, 1, 0},
        {"no HP bar for an NPC whose hit points are hidden",
         [this]
         {
             MakeNpc(100.f);
             GQvGameData->SetNpcData(NpcClass, FQvNpcData(TEXT("Orc"), 0));
         },
         1, 1, 0, 0},
        {"a chat line", [this] { Scene->OtherPawn.ChatBalloonText = TEXT("hi"); }, 1, 1, 0, 1},
        {"a chat line beyond the balloon range",
         [this]
         {
             Scene->OtherPawn.ChatBalloonText = TEXT("hi");
             // The chat line is still there; the added 1000 units alone take the balloon away.
             Scene->OtherPawn.Location.X += 1000.f;
         },
         1, 1, 0, 0},
        {"store mode 7 with shop messages off",
         [this]
         {
             // Switching shop messages off silences the private sale of mode 1 in the next case,
             // but not mode 7.
             Scene->Other.StoreMode = 7;
             GQvShowShopMsg = 2;
         },
         1, 1, 0, 1},
        {"a private sale with shop messages off",
         [this]
         {
             Scene->Other.StoreMode = 1;
             GQvShowShopMsg = 2;
         },
         1, 1, 0, 0},
        {"an unmatched private sale with matched messages only",
         [this]
         {
             // The store mark is left as the scene made it, which does not match; the next case
             // sets it to 1 for the same mode and the balloon shows.
             Scene->Other.StoreMode = 1;
             GQvShowShopMsg = 1;
         },
         1, 1, 0, 0},
        {"a matched private sale with matched messages only",
         [this]
         {
             Scene->Other.StoreMode = 1;
             Scene->Other.StoreMark = 1;
             GQvShowShopMsg = 1;
         },
         1, 1, 0, 1},
        {"a suppressed plate", [this] { Scene->OtherPawn.bNamePlateSuppressed = 1; }, 0, 0, 0, 0},
        {"an alias hides the nickname", [this] { Scene->Other.bAliasMark = 1; }, 1, 0, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        // Each case needs an untouched scene. The framework has already called SetUp once and will
        // call TearDown once at the end, so taking down first keeps the calls in pairs.
        TearDown();
        SetUp();
        Case.Setup();
        // A reference to the built condition, read in full before the next case tears the scene
        // down.
        const HeadDisplay::TargetNameCondition& Shown = BuildOther();
        EXPECT_EQ(Shown.Name, Case.ShownName) << Case.Name;
        EXPECT_EQ(Shown.NickName, Case.NickName) << Case.Name;
        EXPECT_EQ(Shown.StatusBar.HPBar, Case.HPBar) << Case.Name;
        EXPECT_EQ(Shown.ChatBox, Case.ChatBox) << Case.Name;
    }
}

TEST_F(NamePlateConditionTest, ObserverNamesToggleOnlyWhenTheModeStartsAgain)
{
    // The mode goes from 1 through the toggle unchanged, becomes 2 at the second start, and 0 when
    // it is finished. A toggle therefore has no effect on a running mode.
    Plates()->StartBroadcastObserverMode();
    Plates()->ToggleBroadcastObserverTargetName();
    EXPECT_EQ(Plates()->GetBroadcastObserverMode(), 1);
    Plates()->StartBroadcastObserverMode();
    EXPECT_EQ(Plates()->GetBroadcastObserverMode(), 2);
    Plates()->FinishBroadcastObserverMode();
    EXPECT_EQ(Plates()->GetBroadcastObserverMode(), 0);
}

TEST_F(NamePlateConditionTest, NicknameColoursFollowTheUserType)
{
    // A colour of 0 on an NPC means none was given, and the default is used. A servant gets the
    // servant colour even with its own colour set, and a player gets the colour passed to Build.
    struct FCase
    {
        const char* Name;
        UBOOL bNPC, bServant;
        INT NickColor;
        DWORD Expected;
    } const Cases[] = {
        {"an NPC without a colour", 1, 0, 0, 0xFFA9EC9C},
        {"an NPC with its own colour", 1, 0, 0x11223344, 0x11223344},
        {"a servant", 1, 1, 0x11223344, 0xFF9CB3EC},
        {"a player", 0, 0, 0x11223344, 0xFF010203},
    };
    for (const FCase& Case : Cases)
    {
        // The scene is shared by all the cases here, so each one sets all three fields and
        // inherits nothing from the case before.
        Scene->Other.bNPC = Case.bNPC;
        Scene->Other.bServant = Case.bServant;
        Scene->Other.NickColor = Case.NickColor;
        // 0xFF010203 is passed in every case, yet it is expected for the player alone.
        HeadDisplay::UserHeadDisplayInfo::Build(Plates()->MakeSceneContext(), &Record, &Scene->Other, 0, 0xFFFFFFFF,
                                                0xFF010203, 0, HeadDisplay::ScreenLocation{});
        EXPECT_EQ(*Record.GetNickNameColor(), Case.Expected) << Case.Name;
    }
}

TEST_F(NamePlateConditionTest, AStaticObjectAnswersNoUserData)
{
    // Nothing has been built into this object, so it must answer without anything behind it: null
    // pointers and zeros, but -1 for the tactical sign.
    HeadDisplay::StaticObjectHeadDisplayInfo Object;
    EXPECT_FALSE(Object.Valid());
    EXPECT_EQ(Object.GetUser(), nullptr);
    EXPECT_EQ(Object.GetWarRelation(), 0);
    EXPECT_EQ(Object.GetPledgeCrestTexture(), nullptr);
    EXPECT_EQ(Object.GetColosseumTeam(), 0);
    EXPECT_EQ(Object.GetTacticalSign(), -1);
}

// The hunger bar shows over the player's pet: the servant whose id the console's pet record holds,
// as the pet receivers fill it.
TEST_F(NamePlateConditionTest, TheHungerBarShowsOverThePetOfThePetRecord)
{
    // Sends the pet record through the registered receiver, with the id as the second value. The
    // lambda returns nothing because ASSERT_TRUE needs that, and a failure leaves just the lambda.
    auto PlayPet = [this](INT ServerID) {
        QvParamStack Stack;
        for (const INT Value : {2, ServerID, 0, 0, 0})
            Stack.PushBack(static_cast<SQWORD>(Value));
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("SetPetInfo"), Stack));
    };
    // The servant flags and the plate option are set first, so the steps below turn on the pet
    // record's id.
    Scene->Other.bNPC = 1;
    Scene->Other.bServant = 1;
    Scene->Other.bMyServant = 1;
    Plates()->m_bShowMySummonPet = 1;
    EXPECT_EQ(BuildOther().StatusBar.HungerBar, 0) << "no pet";
    // An id one higher than the character's proves that having some pet is not enough.
    PlayPet(FTargetingScene::OtherID + 1);
    EXPECT_EQ(BuildOther().StatusBar.HungerBar, 0) << "another pet";
    PlayPet(FTargetingScene::OtherID);
    EXPECT_EQ(BuildOther().StatusBar.HungerBar, 1) << "the pet";
    // The id still matches here, so the missing servant mark alone must hide the bar.
    Scene->Other.bServant = 0;
    EXPECT_EQ(BuildOther().StatusBar.HungerBar, 0) << "a creature of the pet's id that is no servant";
    // The mark is put back, so that the last step fails on the id and not on the mark.
    Scene->Other.bServant = 1;
    PlayPet(-1);
    EXPECT_EQ(BuildOther().StatusBar.HungerBar, 0) << "the pet dismissed";
}

namespace
{
// A static object whose name the test sets; a name of "!" makes the engine fail with its own
// exception, "?" with another one.
class FPlateObject : public FQvNameable
{
public:
    INT IsNameable() const override { return 1; }
    const TCHAR* GetName() const override
    {
        // The second character is checked too, so a longer name that begins with "!" is returned
        // as usual; a null name is sorted out before it is read.
        if (Name && Name[0] == u'!' && !Name[1])
            throw QvException(TEXT("lost object"));
        if (Name && Name[0] == u'?' && !Name[1])
            throw std::runtime_error("lost object");
        return Name;
    }
    const TCHAR* GetNickName() const override { return nullptr; }
    // This number reappears in brackets after the first pointer in the logged line.
    INT GetObjectID() const override { return 42; }
    // Points to text owned by the test; null means the object has no name.
    const TCHAR* Name = nullptr;
};
}

TEST_F(NamePlateConditionTest, AStaticObjectIsValidWithANameAndLogsWhatItPointsToWhenTheEngineFails)
{
    FPlateObject Object;
    HeadDisplay::StaticObjectHeadDisplayInfo Info;
    HeadDisplay::StaticObjectHeadDisplayInfo::Build(&Object, &Info, 0, 0, HeadDisplay::ScreenLocation{}, 0);
    EXPECT_FALSE(Info.Valid());
    // The name changes after Build and Valid follows it, so the object is asked on each call
    // instead of being copied.
    Object.Name = TEXT("Well");
    EXPECT_TRUE(Info.Valid());

    // The first and last pointers are the object itself and the middle one is zero. The width of 8
    // is a minimum, so a longer address is printed in full.
    const FString Pointers = FString::Printf(TEXT("orgPtr:[%08llX](42) srcPtr:[00000000] NameablePtr:[%08llX]"),
                                             static_cast<QWORD>(reinterpret_cast<uintptr_t>(&Object)),
                                             static_cast<QWORD>(reinterpret_cast<uintptr_t>(&Object)));
    for (const TCHAR* Failing : {TEXT("!"), TEXT("?")})
    {
        // A new capture and an emptied history for each name keep the first failure's lines out of
        // the second check.
        FLogCapture Log;
        GErrorHist.Empty();
        Object.Name = Failing;
        // The exception must come out with its own type, which shows that logging on the way does
        // not replace it.
        if (Failing[0] == u'!')
            EXPECT_THROW(Info.Valid(), QvException);
        else
            EXPECT_THROW(Info.Valid(), std::runtime_error);
        // Other kinds of log lines are passed over. Both failures leave the method's name followed
        // by the pointer line.
        TArray<FString> Unwound;
        for (const FLogCapture::FLine& Line : Log.Lines())
        {
            if (Line.Kind == NAME_Unwind)
                Unwound.AddItem(Line.Text);
        }
        EXPECT_TEXT_EQ(Unwound, Lines({TEXT("HeadDisplay::StaticObjectHeadDisplayInfo::Valid"), *Pointers}));
        // Only the host's own exception puts the line into the history of names.
        EXPECT_EQ(GErrorHist.InStr(TEXT("orgPtr")) >= 0, Failing[0] == u'!') << Utf8(Failing);
    }
    // The history is global, so it is emptied to leave nothing behind for later tests.
    GErrorHist.Empty();
}

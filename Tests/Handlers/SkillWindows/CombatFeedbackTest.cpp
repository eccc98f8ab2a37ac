// Combat feedback: damage numbers in the Flash window "DamageText", attack, skill-use and
// regeneration events, and the class and skill queries.
#include "SkillWindowTest.h"
#include "WorldPlayer.h"

#include "GFxMovie.h"

#include <fstream>

using Scaleform::GFx::Value;

// Checks combat output on two routes. Script events arrive in the recorder and are read as text
// lines, while damage texts go to a small movie that SetUp registers and writes to disk; its
// onEvent handler stores the arguments on the movie's root, where LastCall reads them back.
// LoadDamageText has to run before LastCall, which needs the movie. Users made by AddUser are
// entered in the world view, where receivers played by name find them by object id, and stay in
// Owned until TearDown frees them.
class CombatFeedbackTest : public SkillWindowTest
{
protected:
    void SetUp() override
    {
        SkillWindowTest::SetUp();
        // A damage text movie that keeps the arguments of its last "onEvent".
        Scaleform::GFx::RegisterMovieProgram("damage-recorder", [](Scaleform::GFx::Movie& New) {
            New.DefineFunction("onEvent", [](Scaleform::GFx::Movie& Self, const Value* Args, UINT Count, Value*) {
                // A call without exactly two arguments stores empty values in both members, so
                // that the arguments of an earlier call can't pass for its own.
                Self.Root().SetMember("event", Count == 2 ? Args[0] : Value());
                Self.Root().SetMember("object", Count == 2 ? Args[1] : Value());
                return true;
            });
        });
        const std::vector<BYTE> Bytes = Scaleform::GFx::MovieFileBytes("damage-recorder");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadDamageText preloads it.
        std::ofstream("DamageText", std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    }

    Scaleform::GFx::Movie* LoadDamageText()
    {
        GFxUIManager::GetObj()->PreloadFlashes();
        return GFxUIManager::GetObj()->GetFlashMovieFromName(TEXT("DamageText"));
    }

    // The last "onEvent" call as "EVENT member=value ...", members in their order.
    static FString LastCall(Scaleform::GFx::Movie* Movie)
    {
        Value Event, Object;
        Movie->Root().GetMember("event", &Event);
        Movie->Root().GetMember("object", &Object);
        FString Text = FString::Printf(TEXT("%g"), Event.GetNumber());
        for (const std::string& Name : Object.GetMemberNames())
        {
            Value Member;
            Object.GetMember(Name.c_str(), &Member);
            Text += FString(TEXT(" ")) + FString::FromUtf8(Name.c_str()) + TEXT("=");
            // Wide strings are put in quotes and other values are printed as numbers, so a number
            // sent where text is expected fails the comparison.
            Text += Member.GetType() == Value::VT_StringW ? FString::Printf(TEXT("'%s'"), Member.GetStringW())
                                                          : FString::Printf(TEXT("%g"), Member.GetNumber());
        }
        return Text;
    }

    User* AddUser(INT ObjectID, const TCHAR* Name)
    {
        User* Record = new User;
        Record->ID = ObjectID;
        Record->Name = Name;
        // The world view gets the same pointer that Owned keeps; the fixture frees it, so a test
        // must not delete a user itself.
        Engine.GetWorldView()->Users.Set(ObjectID, Record);
        Owned.AddItem(Record);
        return Record;
    }

    void TearDown() override
    {
        for (User* Record : Owned)
            delete Record;
        SkillWindowTest::TearDown();
    }

    TArray<User*> Owned;
};

TEST_F(CombatFeedbackTest, DamageTextsGetTheirTextTypeByKindThenByFlag)
{
    struct FCase
    {
        INT Kind, Flags;
        SQWORD Value;
        const TCHAR* Call;
    };
    // Kind 3 goes by the sign of the value: 0 gives no textType and an empty message, -40 gives 1
    // and 40 gives 5. Kind 5 has a textType just for the negative value. Kind 4 gives 6 even with
    // the eight low flag bits set, so the kind is decided before the flags. In the rows for kinds
    // 7 and 0 the flags decide: 0x06 gives 4, 0x80 gives 13 and 0x40 gives none.
    const FCase Cases[] = {
        {3, 0, 0, TEXT("1 clipName='9' unitType=2 x=300 y=200 messageStr=''")},
        {3, 0, -40, TEXT("1 clipName='9' unitType=2 textType=1 x=300 y=200 messageStr='-40'")},
        {3, 0, 40, TEXT("1 clipName='9' unitType=2 textType=5 x=300 y=200 messageStr='40'")},
        {5, 0, 12, TEXT("1 clipName='9' unitType=2 x=300 y=200 messageStr='12'")},
        {5, 0, -12, TEXT("1 clipName='9' unitType=2 textType=2 x=300 y=200 messageStr='-12'")},
        {4, 0xFF, 1, TEXT("1 clipName='9' unitType=2 textType=6 x=300 y=200 messageStr='1'")},
        {1, 0, 1, TEXT("1 clipName='9' unitType=2 textType=7 x=300 y=200 messageStr='1'")},
        {2, 0, 1, TEXT("1 clipName='9' unitType=2 textType=8 x=300 y=200 messageStr='1'")},
        {7, 0x06, 5000000000, TEXT("1 clipName='9' unitType=2 textType=4 x=300 y=200 messageStr='5000000000'")},
        {0, 0x80, 1, TEXT("1 clipName='9' unitType=2 textType=13 x=300 y=200 messageStr='1'")},
        {0, 0x40, 1, TEXT("1 clipName='9' unitType=2 x=300 y=200 messageStr='1'")},
    };
    FDamageTextRecord Record;
    Record.UnitType = 2;
    Record.X = 300;
    Record.Y = 200;
    Record.ClipID = 9;
    Console->ShowDamageText(Record);
    Scaleform::GFx::Movie* Movie = LoadDamageText();
    ASSERT_NE(Movie, nullptr);
    for (const FCase& Case : Cases)
    {
        Record.Kind = Case.Kind;
        Record.Flags = Case.Flags;
        Record.Value = Case.Value;
        Console->ShowDamageText(Record);
        EXPECT_TEXT_EQ(LastCall(Movie), Case.Call) << Case.Kind << " " << Case.Flags;
    }
    Console->OnDamageTextMove(9, 12.5f, 40.f);
    EXPECT_TEXT_EQ(LastCall(Movie), TEXT("2 clipName='9' x=12.5 y=40"));
}

TEST_F(CombatFeedbackTest, AttacksAndSkillUsesNameBothSides)
{
    User* Attacker = AddUser(11, TEXT("Aldric"));
    User* Defender = AddUser(12, TEXT("Wolf"));
    Console->OnAttack(Attacker, Defender, 0, 1, 1);
    Console->ReceiveMagicSkillUse(Attacker, Defender, 1177, 3, 1001, 1.5f);
    // No user has the id 99, so the defender is reported with id 0 and an empty name, and the
    // event is still raised.
    EXPECT_TRUE(Play(TEXT("OnAttack"), MakeStack({12, 99, 1, 0, 0})));
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("280 AttackerID=11 DefenderID=12 AttackerName=|Aldric| DefenderName=|Wolf| Miss=0 "
                               "ShieldDefense=1 Critical=1"),
                          TEXT("290 AttackerID=11 DefenderID=12 SkillID=1177 SkillLevel=3 SkillSubLevel=1001 "
                               "SkillHitTime=1.500000"),
                          TEXT("280 AttackerID=12 DefenderID=0 AttackerName=|Wolf| DefenderName=|| Miss=1 "
                               "ShieldDefense=0 Critical=0")}));

    // RegenStatus raises its event just while GIsUseXMLUI is set: the same call is made twice and
    // one line comes out.
    GIsUseXMLUI = 1;
    Console->RegenStatus(1, 15, 5, 12.25);
    GIsUseXMLUI = 0;
    Console->RegenStatus(1, 15, 5, 12.25);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("70 Type=1 Duration=15 Ticks=5 Amount=12.250000")}));
}

// The engine's skill uses, damage-text moves and regeneration ticks, played by name: the fighters
// by their object ids, a fraction as a decimal text.
TEST_F(CombatFeedbackTest, SkillUsesMovesAndRegenerationArePlayedByName)
{
    AddUser(11, TEXT("Aldric"));
    AddUser(12, TEXT("Wolf"));
    Play(TEXT("ReceiveMagicSkillUse"), MakeStack({11, 12, 1177, 3, 1001, TEXT("1.5")}));
    Play(TEXT("ReceiveMagicSkillUse"), MakeStack({12, 99, 1, 1, 0, TEXT("-0.25")}));
    GIsUseXMLUI = 1;
    Play(TEXT("RegenStatus"), MakeStack({1, 15, 5, TEXT("12.25")}));
    GIsUseXMLUI = 0;
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("290 AttackerID=11 DefenderID=12 SkillID=1177 SkillLevel=3 SkillSubLevel=1001 "
                               "SkillHitTime=1.500000"),
                          TEXT("290 AttackerID=12 DefenderID=0 SkillID=1 SkillLevel=1 SkillSubLevel=0 "
                               "SkillHitTime=-0.250000"),
                          TEXT("70 Type=1 Duration=15 Ticks=5 Amount=12.250000")}));

    Console->ShowDamageText(FDamageTextRecord());
    Scaleform::GFx::Movie* Movie = LoadDamageText();
    ASSERT_NE(Movie, nullptr);
    Play(TEXT("OnDamageTextMove"), MakeStack({9, TEXT("12.5"), TEXT("-40")}));
    EXPECT_TEXT_EQ(LastCall(Movie), TEXT("2 clipName='9' x=12.5 y=-40"));
}

// A decimal text that is no finite number within the float range makes the message one the
// receiver ignores, logged with its name.
TEST_F(CombatFeedbackTest, ARegenerationWhoseAmountIsNoNumberChangesNothing)
{
    // The flag has to be on here, or the empty result below would hold for valid amounts too.
    GIsUseXMLUI = 1;
    // The texts fail for different reasons: letters, a trailing character, nothing at all, a
    // leading blank, a value that is not finite, or one beyond the float limit of about 3.4e38 on
    // either side.
    for (const TCHAR* Amount : {TEXT("fast"), TEXT("1.5x"), TEXT(""), TEXT(" 2"), TEXT("inf"), TEXT("nan"),
                                TEXT("1e40"), TEXT("-1e39")})
    {
        // A fresh capture for each amount, so that a message logged for an earlier one can't
        // satisfy the check.
        FLogCapture Log;
        Play(TEXT("RegenStatus"), MakeStack({1, 15, 5, Amount}));
        EXPECT_TRUE(Log.Contains(TEXT("NConsoleWnd::RegenStatus: "))) << Utf8(Amount);
    }
    // A plain number in place of the decimal text raises no event either.
    Play(TEXT("RegenStatus"), MakeStack({1, 15, 5, 12}));
    EXPECT_TEXT_EQ(TakeLines(), TArray<FString>());
    // 3e38 is still within the float range, so this event shows that the refusals above came from
    // the amounts and not from the setup.
    Play(TEXT("RegenStatus"), MakeStack({2, 1, 1, TEXT("3e38")}));
    EXPECT_EQ(TakeLines().Num(), 1);
    GIsUseXMLUI = 0;
}

TEST_F(CombatFeedbackTest, NoAttackIsRaisedBeforeTheRootWindowExists)
{
    // This console is constructed directly instead of by the fixture, so it has no root window,
    // and the test has to destroy and delete it itself.
    auto* Bare = Cast<NConsoleWnd>(UObject::StaticConstructObject(NConsoleWnd::StaticClass(), UObject::GetTransientPackage(),
                                                                  FName(), 0, nullptr, GError, nullptr));
    ASSERT_NE(Bare, nullptr);
    User* Attacker = AddUser(11, TEXT("Aldric"));
    Bare->OnAttack(Attacker, Attacker, 0, 0, 0);
    Bare->ReceiveMagicSkillUse(Attacker, Attacker, 1, 1, 0, 0.f);
    EXPECT_EQ(Recorder.Events.Num(), 0);
    Bare->ConditionalDestroy();
    delete Bare;
}

TEST_F(CombatFeedbackTest, TheTargetInfoIsTheFollowedQuestTargetsNameAndPlace)
{
    // Both outputs start with leftover values to show that the call overwrites them, with an empty
    // name and a zero vector while no target is set.
    FString Name = TEXT("stale");
    FVector Position(1.f, 2.f, 3.f);
    Console->GetTargetInfo(Name, Position);
    EXPECT_TEXT_EQ(Name, TEXT(""));
    EXPECT_EQ(Position, FVector());
    Console->SetTargetName(TEXT("Gatekeeper Ruen"));
    Console->SetTargetPos(FVector(1200.f, -340.5f, 16.f));
    Console->GetTargetInfo(Name, Position);
    EXPECT_TEXT_EQ(Name, TEXT("Gatekeeper Ruen"));
    EXPECT_EQ(Position, FVector(1200.f, -340.5f, 16.f));
}

TEST_F(CombatFeedbackTest, ClassGroupsAndLevelsFollowTheTable)
{
    struct FCase
    {
        INT ClassID, Group, Level;
    };
    // The columns are class id, group and level. The id is no guide to the level: 181 is at level
    // 5 but 183 at level 1. Group 0 comes with level 2 for classes 2, 3 and 147.
    const FCase Cases[] = {{147, 0, 2}, {181, 33, 5}, {2, 0, 2},    {3, 0, 2},    {53, 8, 1},   {183, 9, 1},
                           {88, 10, 3}, {111, 17, 3}, {139, 18, 4}, {146, 25, 4}, {188, 27, 5}, {189, 30, 5}};
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(NConsoleWnd::GetClassIndex(Case.ClassID), Case.Group) << Case.ClassID;
        EXPECT_EQ(NConsoleWnd::GetClassLevel(Case.ClassID), Case.Level) << Case.ClassID;
    }
}

TEST_F(CombatFeedbackTest, RolesItemCreatorsAndAlchemySkillsComeFromTheGameData)
{
    EXPECT_EQ(NConsoleWnd::GetClassRoleType(88), 0) << "no list";
    // The role comes first and the class second, so class 88 is entered with role 3 and then with
    // role 5. A class without an entry gets 0.
    GQvGameData->AddClassRole(FQvClassRole{3, 88});
    GQvGameData->AddClassRole(FQvClassRole{5, 88});
    EXPECT_EQ(NConsoleWnd::GetClassRoleType(88), 3) << "the first entry wins";
    EXPECT_EQ(NConsoleWnd::GetClassRoleType(89), 0);

    User* Player = AddUser(268451, TEXT("Aldric"));
    // Makes user 268451 the player for the rest of the test. The answer is no until the user's
    // class is set to 53.
    const FWorldPlayerPawn PlayerBody(Engine, 268451);
    EXPECT_FALSE(Console->AmIItemCreator());
    Player->CurrentClassID = 53;
    EXPECT_TRUE(Console->AmIItemCreator());

    // The last argument is the operate type: 4 counts as alchemy and 2 doesn't. 17945 has no row
    // at all, which also gives false.
    AddSkill(17943, 1, 0, 4);
    AddSkill(17944, 1, 0, 2);
    EXPECT_TRUE(NConsoleWnd::IsAlchemySkill(17943, 1));
    EXPECT_FALSE(NConsoleWnd::IsAlchemySkill(17944, 1));
    EXPECT_FALSE(NConsoleWnd::IsAlchemySkill(17945, 1));
}

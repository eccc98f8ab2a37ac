// The key-binding and shortcut callback set: command records in and out, the modifiable-group
// and special-key rules, the group lists, the shortcut bar's page bounds, the lock, the server's
// copy and the skill icons' conditions.
#include "GlobalDelegateTest.h"

#include "DelegateNames.h"
#include "GameData.h"
#include "NetworkRequests.h"
#include "UIEventRecorder.h"
#include "Flash/ShortcutAPIGFxDelegate.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"

#include <cmath>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// The event counted by the page test, which expects one for each change of page and none for a
// refused call.
constexpr INT ShortcutPageEvent = 640;

// Connects the shortcut callback set to the calling movie and starts each test with two bindings:
// Jump on J in group Custom and Sit on S in group Fixed. Tests call by name as a movie would, then
// check the result through the manager or through a second call.
class FShortcutDelegateTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use its caller, console
        // and engine.
        FGlobalDelegateTest::SetUp();
        Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(GFxUIManager::EDHandler_ShortcutAPI));
        Keys = Console->GetShortcutManager();
        ASSERT_NE(Keys, nullptr);
        Keys->Clear();
        // The two bindings differ in their last argument: 1 lets AssignCommand change the group, 0
        // makes it refuse.
        Keys->SetCommand(1, TEXT("Jump"), 'J', 0, 0, TEXT("Custom"), TEXT("GamingState"), 1);
        Keys->SetCommand(1, TEXT("Sit"), 'S', 0, 0, TEXT("Fixed"), TEXT("GamingState"), 0);
        // Drops what set-up itself has sent, so a test that counts requests sees only its own.
        Engine.GetNetworkHandler()->ClearRequests();
    }
    void TearDown() override
    {
        Keys->Clear();
        GQvGameData->Clear();
        FGlobalDelegateTest::TearDown();
    }

    // A command record as a movie sends it.
    static Value Record(const char* Command, const char* Key)
    {
        // The texts are 8-bit strings here, and the callbacks distinguish them from wide ones. The
        // id is a double, the form in which a script number arrives.
        Value Item = Value::CreateObject();
        Item.SetMember("sCommand", Value(Command));
        Item.SetMember("Key", Value(Key));
        Item.SetMember("id", Value(3.0));
        return Item;
    }
    // The key of the group's binding of the command, as the movie reads it back.
    FString KeyOf(const char* Group, const char* Command)
    {
        // Reads through the external call and not from the manager, so the conversion of the
        // answer is tested along with the binding.
        Value Answer;
        const Value Args[] = {Value(Group), Value(Command)};
        Caller->GetMovie()->CallExternal("GetAssignedKeyFromCommand", Args, 2, &Answer);
        Value Key;
        // The "no member" text keeps two outcomes apart: a record whose Key is empty, as for an
        // unbound command, and a record with no Key at all.
        return Answer.GetMember("Key", &Key) ? GFxValueToString(Key, false, false) : FString(TEXT("no member"));
    }

    NCShortcutManager* Keys = nullptr;
};
}

TEST_F(FShortcutDelegateTest, TheSetRegistersItsNamesInOrder)
{
    const std::vector<std::string> Expected = {
        "SetShortcutPage", "AssignSpecialKey", "AssignCommand", "GetGroupCommandList", "GetGroupList",
        "GetActiveGroupList", "GetAssignedKeyFromCommand", "LockShortcut", "UnlockShortcut", "Save", "RequestList",
        "RequestShortcutScriptData", "ExecuteShortcutBySlot", "ActivateGroup", "DeactivateGroup", "DeactivateAll",
        "RestoreDefault", "Clear", "UpdateSkillIconByStat", "UpdateSkillIconByItem", "UpdateSkillIconByCost",
        "UpdateSkillIcon", "UpdateSkillIconByCasterAbnormalState", "UpdateSkillIconByTargetAbnormalState",
        "UpdateSkillIconByUltimateSkillPoint"};
    // Compares the full list, so a missing, added or moved name fails.
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_ShortcutAPI)), Expected);
}

TEST_F(FShortcutDelegateTest, AssignCommandBindsOnlyInModifiableGroupsWithAKey)
{
    // Only the first row binds. The others are refused for an unmodifiable group, an empty key, a
    // wide group name, a second argument that is no record, and a missing record.
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
        const char* Group;
        const char* Command;
        // The key read back after the call; it is empty where the assignment was refused.
        const TCHAR* Key;
    } Cases[] = {
        {{Value("Custom"), Record("Attack", "B")}, TEXT("true"), "Custom", "Attack", TEXT("B")},
        {{Value("Fixed"), Record("Attack", "B")}, TEXT("false"), "Fixed", "Attack", TEXT("")},
        {{Value("Custom"), Record("Walk", "")}, TEXT("false"), "Custom", "Walk", TEXT("")},
        {{Value(TEXT("Custom")), Record("Run", "R")}, TEXT("false"), "Custom", "Run", TEXT("")},
        {{Value("Custom"), Value("Run")}, TEXT("false"), "Custom", "Run", TEXT("")},
        {{Value("Custom")}, TEXT("false"), "Custom", "Run", TEXT("")},
    };
    // The rows share one manager and bindings persist between them, so the refused rows of Custom
    // use commands that no earlier row has bound.
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Call("AssignCommand", Case.Args), Case.Answer) << Case.Command << " " << Case.Args.size();
        EXPECT_EQ(KeyOf(Case.Group, Case.Command), Case.Key) << Case.Command;
    }
}

TEST_F(FShortcutDelegateTest, AssignSpecialKeyStoresOnlyTheTwoSpecialKeys)
{
    EXPECT_EQ(Call("AssignSpecialKey", {Record("PKKey", "Shift")}), TEXT("true"));
    EXPECT_EQ(Keys->GetSpecialKey(0), NCShortcutManager::GetInputKey(TEXT("Shift")));
    EXPECT_EQ(Call("AssignSpecialKey", {Record("Jump", "Shift")}), TEXT("false"));
    EXPECT_EQ(Call("AssignSpecialKey", {Record("", "Ctrl")}), TEXT("false"));
    EXPECT_EQ(Call("AssignSpecialKey", {Value("PKKey")}), TEXT("false"));
    // The record alone would be accepted; the extra argument makes the call fail.
    EXPECT_EQ(Call("AssignSpecialKey", {Record("PKKey", "Ctrl"), Value(1)}), TEXT("false"));
    // Still Shift: the refused calls, two of which carried Ctrl, left the stored key alone.
    EXPECT_EQ(Keys->GetSpecialKey(0), NCShortcutManager::GetInputKey(TEXT("Shift")));
}

TEST_F(FShortcutDelegateTest, RecordsReadBackAsWideTextsAndAnEmptyRecordWhenNotBound)
{
    EXPECT_EQ(KeyOf("Custom", "Jump"), TEXT("J"));
    EXPECT_EQ(KeyOf("Custom", ""), TEXT(""));
    // An unknown group still answers with a record that has a Key member, only empty.
    EXPECT_EQ(KeyOf("Nowhere", "Jump"), TEXT(""));
    Value Answer;
    // A wide group name is a wrong argument, not an unknown group, and the answer is then an
    // object without members.
    const Value Wrong[] = {Value(TEXT("Custom")), Value("Jump")};
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("GetAssignedKeyFromCommand", Wrong, 2, &Answer));
    EXPECT_TRUE(Answer.IsObject());
    EXPECT_TRUE(Answer.GetMemberNames().empty());

    const Value Group[] = {Value("Custom")};
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("GetGroupCommandList", Group, 1, &Answer));
    // Set-up bound one command in Custom, so Sit from the Fixed group must not appear here.
    ASSERT_EQ(Answer.GetArraySize(), 1);
    Value Item;
    Value Command;
    ASSERT_TRUE(Answer.GetElement(0, &Item));
    ASSERT_TRUE(Item.GetMember("sCommand", &Command));
    // Texts go in as 8-bit strings but come back as wide ones.
    EXPECT_EQ(Command.GetType(), Value::VT_StringW);
    // The answers are compared with each other: an unknown group, a wide name and a missing
    // argument must look the same to the movie.
    EXPECT_EQ(Call("GetGroupCommandList", {Value("Nowhere")}), Call("GetGroupCommandList", {Value(TEXT("Custom"))}));
    EXPECT_EQ(Call("GetGroupCommandList", {}), Call("GetGroupCommandList", {Value("Nowhere")}));
}

TEST_F(FShortcutDelegateTest, GroupsActivateByEightBitNameAndListInOrder)
{
    Call("DeactivateAll");
    EXPECT_EQ(Call("GetGroupList"), Call("GetGroupList", {Value(1)}));
    Call("ActivateGroup", {Value(TEXT("Custom"))});
    Call("ActivateGroup", {Value("Custom"), Value("Fixed")});
    // Taken after two malformed calls, one with a wide name and one with two names. Had either
    // activated Custom, this text would equal the list read after the valid call and the
    // inequality below would fail.
    const FString None = Call("GetActiveGroupList");
    Call("ActivateGroup", {Value("Custom")});
    EXPECT_TRUE(Keys->IsActiveGroup(TEXT("Custom")));
    EXPECT_NE(Call("GetActiveGroupList"), None);
    Call("DeactivateGroup", {Value("Custom")});
    EXPECT_FALSE(Keys->IsActiveGroup(TEXT("Custom")));
    EXPECT_EQ(Call("GetActiveGroupList"), None);
    Call("Clear");
    TArray<FString> Groups;
    Keys->GetGroupList(Groups);
    EXPECT_EQ(Groups.Num(), 0);
}

TEST_F(FShortcutDelegateTest, TheShortcutPageTakesZeroToTwentyOne)
{
    FUIEventRecorder Events;
    Events.Listen({ShortcutPageEvent});
    NCShortcutItemManager* Bar = Console->GetShortcutItemManager();
    const struct
    {
        // The rows run in order on one bar, so a refused row expects the page left by the row
        // before. 21 is taken, 22 and -1 leave it at 21, 2.7 is cut to 2, a text or a second
        // argument leaves it at 2, and 0 is taken. NaN and 1e300 then leave it at 0.
        std::vector<Value> Args;
        INT Page;
    } Cases[] = {
        {{Value(21)}, 21}, {{Value(22)}, 21},         {{Value(-1)}, 21},
        {{Value(2.7)}, 2}, {{Value(TEXT("5"))}, 2},    {{Value(5), Value(6)}, 2},
        {{Value(0)}, 0},   {{Value(std::nan(""))}, 0}, {{Value(1e300)}, 0},
    };
    for (const auto& Case : Cases)
    {
        Call("SetShortcutPage", Case.Args);
        EXPECT_EQ(Bar->GetShortcutPage(), Case.Page) << Case.Args.size();
    }
    // Nine calls but three events, for the changes to 21, 2 and 0.
    EXPECT_EQ(Events.Count(ShortcutPageEvent), 3);
}

TEST_F(FShortcutDelegateTest, LockSaveListAndSkillIconConditions)
{
    Call("LockShortcut", {Value(1)});
    EXPECT_TRUE(Keys->IsCommandLocked());
    Call("UnlockShortcut");
    EXPECT_FALSE(Keys->IsCommandLocked());
    Call("RequestList");
    Call("Save");
    const TArray<FString> Sent = NetworkRequestLines(*Engine.GetNetworkHandler());
    // One request from RequestList and one from Save, in call order. Only the first is compared by
    // its text.
    ASSERT_EQ(Sent.Num(), 2);
    EXPECT_EQ(Sent[0], TEXT("RequestKeyMapping"));
    const auto& Conditions = NMagicSkillDataManager::GetObj()->GetConditionManager();
    NMagicSkillDataManager::GetObj()->ClearCondition();
    // Applying brings the conditions to a clean state, which the ASSERT confirms, so the dirty
    // flag seen afterwards can only come from UpdateSkillIcon.
    NMagicSkillDataManager::GetObj()->ApplyCondition();
    ASSERT_FALSE(Conditions.IsDirty());
    Call("UpdateSkillIcon");
    EXPECT_TRUE(Conditions.IsDirty());
}

TEST_F(FShortcutDelegateTest, ShortcutScriptDataAnswersKnownIdsOnly)
{
    // The last number, 12, is the one read back below as sysMsg.
    GQvGameData->SetShortcutAlias(4, TEXT("Sit"), 11, 12);
    // A fractional id is cut to a whole one, so 4.2 finds entry 4.
    EXPECT_EQ(Call("RequestShortcutScriptData", {Value(4)}),
              Call("RequestShortcutScriptData", {Value(4.2)}));
    EXPECT_NE(Call("RequestShortcutScriptData", {Value(4)}), TEXT("none"));
    EXPECT_EQ(Call("RequestShortcutScriptData", {Value(5)}), TEXT("none"));
    // The digit as text is not converted to a number, so even a known id gets no answer.
    EXPECT_EQ(Call("RequestShortcutScriptData", {Value("4")}), TEXT("none"));
    Value Answer;
    const Value Args[] = {Value(4)};
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("RequestShortcutScriptData", Args, 1, &Answer));
    Value Member;
    ASSERT_TRUE(Answer.GetMember("sysMsg", &Member));
    EXPECT_EQ(Member.GetInt(), 12);
}

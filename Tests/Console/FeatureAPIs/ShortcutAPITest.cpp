// UShortcutAPI through the call builder: the key-binding option window's groups, bindings and
// special keys, the lock, the copy of the bindings the server keeps, and the shortcut bar.
#include "../Login/LoginTest.h"

#include "Archive.h"
#include "ClassNatives.h"
#include "GameData.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/ShortcutAPI.h"
#include "Chat/NCChatConsole.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"

namespace
{
using ShortcutNatives = TClassNatives<UShortcutAPI>;

// Items name their keys by text, while the manager's GetCommand and GetSpecialKey work with key
// codes. This is the code of the key that items call "A".
constexpr INT ShortcutKeyA = 65;
// The shortcut bar turned to another page.
constexpr INT ShortcutBarPageEvent = 640;

// The id is not filled in here. The ids the tests expect to read back belong to the aliases
// registered in SetUp, not to the item that was assigned.
FShortcutCommandItem KeyItem(const TCHAR* Command, const TCHAR* Key, const TCHAR* Sub1 = TEXT(""),
                             const TCHAR* Sub2 = TEXT(""), const TCHAR* Action = TEXT("Press"))
{
    FShortcutCommandItem Item;
    Item.sCommand = Command;
    Item.Key = Key;
    Item.subkey1 = Sub1;
    Item.subkey2 = Sub2;
    Item.sAction = Action;
    return Item;
}

// Puts a whole item on one line so that lists compare as text. Empty modifiers keep their plus
// signs: key A without modifiers gives "MoveForward A+++PRESS 1", and with two of them
// "MoveForward A+CTRL+SHIFT+PRESS 1".
FString ItemLine(const FShortcutCommandItem& Item)
{
    return FString::Printf(TEXT("%s %s+%s+%s+%s %d"), *Item.sCommand, *Item.Key, *Item.subkey1, *Item.subkey2,
                           *Item.sAction, Item.id);
}

// Every test starts with two groups: Options, modifiable and active, with MoveLeft on Q (81), and
// Fixed, which scripts may not change, with Sit on S (83). The natives are called as a script
// would call them, and the results are read either through other natives or straight from the
// manager in Keys.
class ShortcutAPITest : public LoginTest
{
protected:
    // The base SetUp has to run first, because the manager is taken from Console. Clear then
    // removes whatever bindings the manager already holds, so the lists the tests compare contain
    // only what is bound below.
    void SetUp() override
    {
        LoginTest::SetUp();
        Keys = Console->GetShortcutManager();
        Keys->Clear();
        // The alias number is what a binding reads back as its id: 1 for MoveForward, 3 for
        // MoveLeft, 100 for the item shortcut. Id 2 is left out, and the shortcut record test
        // relies on that gap. The last two numbers come back as ScriptValue1 and ScriptValue2.
        GQvGameData->SetShortcutAlias(1, TEXT("MoveForward"), 2101, 3101);
        GQvGameData->SetShortcutAlias(3, TEXT("MoveLeft"));
        GQvGameData->SetShortcutAlias(100, TEXT("UseShortcutItem Num=0"));
        // "Options" may be changed by the scripts and is in force; "Fixed" may not.
        Keys->SetCommand(1, TEXT("MoveLeft"), 81, 0, 0, TEXT("Options"), TEXT("GamingState"), 1);
        Keys->SetCommand(1, TEXT("Sit"), 83, 0, 0, TEXT("Fixed"), TEXT("GamingState"), 0);
        Keys->ActivateGroup(TEXT("Options"));
    }

    // The bindings and the global game data are emptied while the console is still there; Keys
    // must not be used once the base TearDown has run.
    void TearDown() override
    {
        Keys->Clear();
        GQvGameData->Clear();
        LoginTest::TearDown();
    }

    static UBOOL Assign(const TCHAR* Group, const FShortcutCommandItem& Item)
    {
        return ShortcutNatives::Call<UBOOL>(TEXT("AssignCommand"),
                                            [&](FScriptCall& Call) { Call.String(Group).Struct(Item); }, 7);
    }

    // The caller supplies the array, so a test can pass one that already holds items and see what
    // the native does with them, or look at the ids afterwards.
    static TArray<FString> CommandList(const TCHAR* Group, TArray<FShortcutCommandItem>& Items)
    {
        ShortcutNatives::Run(TEXT("GetGroupCommandList"), [&](FScriptCall& Call) { Call.String(Group).Variable(Items); });
        TArray<FString> Lines;
        for (const FShortcutCommandItem& Item : Items)
            Lines.AddItem(ItemLine(Item));
        return Lines;
    }
    static TArray<FString> CommandList(const TCHAR* Group)
    {
        TArray<FShortcutCommandItem> Items;
        return CommandList(Group, Items);
    }

    // Asks the manager for the binding that a key press would find, not for what a group stores.
    // The modifiers are key codes too, for example 16 for Shift. A null answer becomes "(none)",
    // so that a missing binding can be compared as text.
    FString InForce(INT Key, INT Sub1 = 0, INT Sub2 = 0) const
    {
        const TCHAR* Command = Keys->GetCommand(1, Key, Sub1, Sub2, FString());
        return Command ? FString(Command) : FString(TEXT("(none)"));
    }

    // Borrowed from Console in SetUp and not owned by the fixture.
    NCShortcutManager* Keys = nullptr;
};
}

// A refused assignment must answer 0 and also leave both groups as they were. The refused rows
// cover a locked group, an unknown group, an unknown key, an ordinary key used as a modifier, and
// an empty key.
TEST_F(ShortcutAPITest, ACommandIsBoundOnlyInAModifiableGroupWithABindableKey)
{
    const struct
    {
        const TCHAR* Group;
        FShortcutCommandItem Item;
        UBOOL bBound;
        // The form in which the manager stores the key: capitals, with CTRL before SHIFT whichever
        // way round the item gave them. It is null for refused rows, which leave the loop before
        // it is read.
        const TCHAR* KeyString;
    } Cases[] = {
        {TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("A")), 1, TEXT("A+++PRESS")},
        {TEXT("options"), KeyItem(TEXT("MoveForward"), TEXT("A"), TEXT("Shift"), TEXT("Ctrl")), 1, TEXT("A+CTRL+SHIFT+PRESS")},
        {TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("A"), TEXT("Ctrl"), TEXT("Shift")), 1, TEXT("A+CTRL+SHIFT+PRESS")},
        {TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("A"), TEXT(""), TEXT(""), TEXT("Release")), 1, TEXT("A+++RELEASE")},
        {TEXT("Fixed"), KeyItem(TEXT("MoveForward"), TEXT("A")), 0, nullptr},
        {TEXT("NoSuchGroup"), KeyItem(TEXT("MoveForward"), TEXT("A")), 0, nullptr},
        {TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("NoSuchKey")), 0, nullptr},
        {TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("A"), TEXT("A")), 0, nullptr},
        {TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("")), 0, nullptr},
    };
    // The groups are rebuilt for each row. Otherwise the bindings of earlier rows would pile up
    // and the count of two below would not hold.
    for (const auto& Case : Cases)
    {
        Keys->Clear();
        Keys->SetCommand(1, TEXT("MoveLeft"), 81, 0, 0, TEXT("Options"), TEXT("GamingState"), 1);
        Keys->SetCommand(1, TEXT("Sit"), 83, 0, 0, TEXT("Fixed"), TEXT("GamingState"), 0);
        Keys->ActivateGroup(TEXT("Options"));
        const TArray<FString> OptionsBefore = CommandList(TEXT("Options"));
        const TArray<FString> FixedBefore = CommandList(TEXT("Fixed"));

        EXPECT_EQ(Assign(Case.Group, Case.Item), Case.bBound) << Utf8(Case.Group) << " " << Utf8(*ItemLine(Case.Item));
        // The answer alone would not show a half-done change, so the contents of both groups are
        // compared with the lists taken before the call.
        if (!Case.bBound)
        {
            EXPECT_TEXT_EQ(CommandList(TEXT("Options")), OptionsBefore);
            EXPECT_TEXT_EQ(CommandList(TEXT("Fixed")), FixedBefore);
            continue;
        }
        EXPECT_TEXT_EQ(FString(Keys->GetGroupCommand(TEXT("Options"), Case.KeyString)), FString(TEXT("MoveForward")));
        // The group is in force, so the binding is too.
        TArray<FShortcutCommandItem> Items;
        CommandList(TEXT("Options"), Items);
        // MoveLeft from the setup comes first and the new binding after it. The assertion stops
        // the test before Items[1] could be read out of range; its id 1 is the alias number of
        // MoveForward.
        ASSERT_EQ(Items.Num(), 2);
        EXPECT_EQ(Items[1].id, 1);
    }
}

TEST_F(ShortcutAPITest, BindingsInForceFollowAssignmentAndRemoval)
{
    ASSERT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("A"), TEXT("Shift"))));
    // Bound by the name "Shift" but looked up by the code 16, so this also checks the translation
    // from key names to codes.
    EXPECT_TEXT_EQ(InForce(ShortcutKeyA, 16), FString(TEXT("MoveForward")));
    // An empty command removes the binding of the item's key from the group and from those in force.
    EXPECT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT(""), TEXT("A"), TEXT("Shift"))));
    EXPECT_TEXT_EQ(InForce(ShortcutKeyA, 16), FString(TEXT("(none)")));
    // Only the binding of that exact key combination goes; MoveLeft on Q stays in the group.
    EXPECT_TEXT_EQ(CommandList(TEXT("Options")), TArray<FString>({TEXT("MoveLeft Q+++PRESS 3")}));
}

// Key strings keep modifiers in capitals; they read back as the modifiers they are.
TEST_F(ShortcutAPITest, KeysReadBackWithTheirModifiers)
{
    ASSERT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("A"), TEXT("Shift"), TEXT("Ctrl"))));
    ASSERT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT("UseShortcutItem Num=0"), TEXT("B"), TEXT("Alt"))));
    TArray<FShortcutCommandItem> Items;
    // A leftover that must not survive the call: if the native appended, "Stale" would head the
    // list.
    Items.AddItem(KeyItem(TEXT("Stale"), TEXT("Z")));
    // Called twice on one array: the list is emptied first, so the bindings come once.
    CommandList(TEXT("Options"), Items);
    // The bindings come in the order they were made, and their ids 3, 100 and 1 are the alias
    // numbers of their commands.
    EXPECT_TEXT_EQ(CommandList(TEXT("Options"), Items),
                   TArray<FString>({TEXT("MoveLeft Q+++PRESS 3"), TEXT("MoveForward A+CTRL+SHIFT+PRESS 1"),
                                    TEXT("UseShortcutItem Num=0 B+ALT++PRESS 100")}));
    // An unknown group empties the array as well; it still held three items from the call before.
    EXPECT_TEXT_EQ(CommandList(TEXT("NoSuchGroup"), Items), TArray<FString>());

    // The command is found whatever its letter case. When no binding has it, or it is empty, the
    // item must come back exactly as it went in, which the X+Y+Z+W rows check.
    const struct
    {
        const TCHAR* Command;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("MoveForward"), TEXT("Kept A+CTRL+SHIFT+PRESS 9")},
        {TEXT("moveforward"), TEXT("Kept A+CTRL+SHIFT+PRESS 9")},
        {TEXT("Jump"), TEXT("Kept X+Y+Z+W 9")},
        {TEXT(""), TEXT("Kept X+Y+Z+W 9")},
    };
    for (const auto& Case : Cases)
    {
        // Marker values show which members the native writes. On a hit the key, the modifiers and
        // the action are replaced, while the command "Kept" and the id 9 stay.
        FShortcutCommandItem Item = KeyItem(TEXT("Kept"), TEXT("X"), TEXT("Y"), TEXT("Z"), TEXT("W"));
        Item.id = 9;
        ShortcutNatives::Run(TEXT("GetAssignedKeyFromCommand"),
                             [&](FScriptCall& Call) { Call.String(TEXT("Options")).String(Case.Command).Variable(Item); });
        EXPECT_TEXT_EQ(ItemLine(Item), FString(Case.Expected)) << Utf8(Case.Command);
    }
}

TEST_F(ShortcutAPITest, GroupsAreListedAndSwitchedWhateverTheirCase)
{
    Keys->SetCommand(1, TEXT("Dance"), 68, 0, 0, TEXT("Emotes"), TEXT("GamingState"), 1);
    // Q is now bound in two groups, to MoveLeft in Options and to MoveForward in Emotes. The
    // lookups of key 81 below therefore tell which group wins.
    ASSERT_TRUE(Assign(TEXT("Emotes"), KeyItem(TEXT("MoveForward"), TEXT("Q"))));
    // Does not empty Names first. These natives append, so a caller that wants a fresh list has to
    // empty the array itself.
    const auto List = [](const TCHAR* Native, TArray<FString>& Names) {
        ShortcutNatives::Run(Native, [&](FScriptCall& Call) { Call.Variable(Names); });
    };

    ShortcutNatives::Run(TEXT("ActivateGroup"), [](FScriptCall& Call) { Call.String(TEXT("emotes")); });
    TArray<FString> Active;
    List(TEXT("GetActiveGroupList"), Active);
    // Group names read back in capitals, however they were written when the group was made or
    // activated.
    EXPECT_TEXT_EQ(Active, TArray<FString>({TEXT("OPTIONS"), TEXT("EMOTES")}));
    // Both active groups bind Q, and the group activated last takes precedence.
    EXPECT_TEXT_EQ(InForce(81), FString(TEXT("MoveForward")));

    // A name in other letters deactivates the group; the other groups' bindings come back.
    ShortcutNatives::Run(TEXT("DeactivateGroup"), [](FScriptCall& Call) { Call.String(TEXT("eMoTeS")); });
    Active.Empty();
    List(TEXT("GetActiveGroupList"), Active);
    EXPECT_TEXT_EQ(Active, TArray<FString>({TEXT("OPTIONS")}));
    EXPECT_TEXT_EQ(InForce(81), FString(TEXT("MoveLeft")));

    // The group lists are appended to what the array holds.
    TArray<FString> Groups;
    List(TEXT("GetGroupList"), Groups);
    List(TEXT("GetGroupList"), Groups);
    // Inactive groups are listed too, in the order they were made; two calls on one array give the
    // three names twice.
    EXPECT_TEXT_EQ(Groups, TArray<FString>({TEXT("OPTIONS"), TEXT("FIXED"), TEXT("EMOTES"), TEXT("OPTIONS"),
                                            TEXT("FIXED"), TEXT("EMOTES")}));

    ShortcutNatives::Run(TEXT("DeactivateAll"), {});
    Active.Empty();
    List(TEXT("GetActiveGroupList"), Active);
    EXPECT_TEXT_EQ(Active, TArray<FString>());
    // Options, active since SetUp, is switched off as well, so Q finds nothing any more.
    EXPECT_TEXT_EQ(InForce(81), FString(TEXT("(none)")));
}

// PKKey is special key 0 and StandingAttack special key 1; after Clear they stand at 17 and 16. A
// row that names another command must answer 0 and leave both at those values.
TEST_F(ShortcutAPITest, OnlyThePKAndStandingAttackKeysAreSpecial)
{
    const struct
    {
        const TCHAR* Command;
        const TCHAR* Key;
        // The answer depends on the command, not on the key: PKKey with an unknown key still
        // answers 1 and stores 0 as its key.
        UBOOL bAnswer;
        INT PKKey;
        INT StandingAttackKey;
    } Cases[] = {
        {TEXT("PKKey"), TEXT("Alt"), 1, 18, 16},
        {TEXT("StandingAttack"), TEXT("A"), 1, 17, ShortcutKeyA},
        {TEXT("PKKey"), TEXT("NoSuchKey"), 1, 0, 16},
        {TEXT("Jump"), TEXT("Alt"), 0, 17, 16},
        {TEXT(""), TEXT("Alt"), 0, 17, 16},
    };
    for (const auto& Case : Cases)
    {
        // Brings both special keys back to 17 and 16, so that no row sees what the row before it
        // assigned.
        Keys->Clear();
        const FShortcutCommandItem Item = KeyItem(Case.Command, Case.Key);
        EXPECT_EQ(ShortcutNatives::Call<UBOOL>(TEXT("AssignSpecialKey"), [&](FScriptCall& Call) { Call.Struct(Item); }, 7),
                  Case.bAnswer)
            << Utf8(Case.Command);
        EXPECT_EQ(Keys->GetSpecialKey(0), Case.PKKey) << Utf8(Case.Command);
        EXPECT_EQ(Keys->GetSpecialKey(1), Case.StandingAttackKey) << Utf8(Case.Command);
    }
}

TEST_F(ShortcutAPITest, ALockHoldsEveryKeyCommandUntilUnlockOrClear)
{
    for (const TCHAR* Release : {TEXT("UnlockShortcut"), TEXT("Clear")})
    {
        ShortcutNatives::Run(TEXT("LockShortcut"), {});
        // Locked twice but released once: the lock is a state, not a counter, so a single release
        // has to open it.
        ShortcutNatives::Run(TEXT("LockShortcut"), {});
        EXPECT_TRUE(Keys->IsCommandLocked());
        ShortcutNatives::Run(Release, {});
        EXPECT_FALSE(Keys->IsCommandLocked()) << Utf8(Release);
    }
    // The second round released the lock through Clear, which also emptied the groups, unlike
    // UnlockShortcut.
    EXPECT_TEXT_EQ(CommandList(TEXT("Options")), TArray<FString>());
    EXPECT_EQ(Keys->GetSpecialKey(0), 17);
}

TEST_F(ShortcutAPITest, AShortcutBindingAnnouncesItselfOnlyInAGamingState)
{
    Listen({ShortcutItemCommandSetEvent});
    // The console starts outside the game: nothing is announced.
    ASSERT_FALSE(Console->GetUIState() == TEXT("GamingState"));
    ASSERT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT("UseShortcutItem Num=0"), TEXT("B"))));
    EXPECT_EQ(EventCount(ShortcutItemCommandSetEvent), 0);

    Console->SetUIState(TEXT("GamingState"), 1);
    ASSERT_TRUE(Console->GetUIState() == TEXT("GamingState")) << Utf8(Console->GetUIState());
    // Binds MoveLeft again as a modifiable command of Options after the change of state, so that
    // the assignments below have a group they may write to.
    Keys->SetCommand(1, TEXT("MoveLeft"), 81, 0, 0, TEXT("Options"), TEXT("GamingState"), 1);
    ASSERT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT("UseShortcutItem Num=0"), TEXT("B"))));
    // An ordinary command is bound in the same state to show that it announces nothing: the single
    // event below belongs to the item shortcut.
    ASSERT_TRUE(Assign(TEXT("Options"), KeyItem(TEXT("MoveForward"), TEXT("C"))));
    ASSERT_EQ(EventCount(ShortcutItemCommandSetEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(ShortcutItemCommandSetEvent)[0], TEXT("Command")),
                   FString(TEXT("UseShortcutItem Num=0")));
}

TEST_F(ShortcutAPITest, TheServersCopyIsAskedForAndSavedWhileItFits)
{
    ShortcutNatives::Run(TEXT("RequestList"), {});
    ShortcutNatives::Run(TEXT("Save"), {});
    EXPECT_TEXT_EQ(Operations(), TArray<FString>({TEXT("RequestKeyMapping"), TEXT("RequestSaveKeyMapping")}));
    // The request is recorded with the size of its data, which must equal the length of the record
    // the manager builds from its present bindings.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestSaveKeyMapping")),
                   TArray<FString>({FString::Printf(TEXT("%d"), Keys->MakeSavedRecord().Num())}));

    // Too many bindings for the server: nothing is sent, and the player is told in the chat.
    Network().ClearRequests();
    Listen({ChatMessageEvent});
    // Makes 400 bindings that do not collide. 26 letters with 17 or nothing and 16 or nothing give
    // 104 combinations, and then the group name changes. Index 130, for example, becomes key 65
    // with 17 and without 16 in Group1.
    for (INT Index = 0; Index < 400; ++Index)
        Keys->SetCommand(1, FString::Printf(TEXT("Emote%d"), Index), 65 + Index % 26, Index / 26 % 2 ? 17 : 0,
                         Index / 52 % 2 ? 16 : 0, FString::Printf(TEXT("Group%d"), Index / 104), TEXT("GamingState"), 1);
    // Checks the premise first: were the record to fit after all, Save would send it and the rest
    // of the test would prove nothing.
    ASSERT_GT(Keys->MakeSavedRecord().Num(), NCShortcutManager::MaxSavedRecordBytes);
    ShortcutNatives::Run(TEXT("Save"), {});
    EXPECT_TEXT_EQ(Operations(), TArray<FString>());
    ASSERT_EQ(EventCount(ChatMessageEvent), 1);
    EXPECT_NE(ParamValue(EventParams(ChatMessageEvent)[0], TEXT("Msg")).InStr(TEXT("could not be saved")), INDEX_NONE);
}

// A group the server's copy brings is made by its first binding with the group's saved state, also
// when that binding names a command the game data does not know (which binds nothing): entering the
// state switches the group on and its later bindings are in force.
TEST_F(ShortcutAPITest, TheServersGroupMadeByAnUnknownCommandKeepsItsState)
{
    // Builds the record by hand in the order it is read: two header numbers, the second being the
    // number of groups; for each group its name, its state, the number of bindings and five
    // numbers per binding; then the two special keys.
    FArrayWriter Writer(256);
    INT Header[] = {8, 2};
    FString Groups[] = {TEXT("SERVERKEYS"), TEXT("OTHERKEYS")};
    FString State = TEXT("GAMINGSTATE");
    // Each binding starts with the alias number of its command, followed by the key code. 77 has
    // no alias, so the first group opens with a binding that cannot be made, while the second
    // group has only known commands and serves as a comparison.
    INT Bindings[][2][5] = {{{77, 67, 0, 0, 1}, {1, 66, 0, 0, 1}}, {{1, 68, 0, 0, 1}, {1, 69, 0, 0, 1}}};
    INT BindingCount = 2;
    INT SpecialKeys[] = {17, 16};
    Writer << Header[0] << Header[1];
    for (INT Index = 0; Index < 2; ++Index)
    {
        Writer << Groups[Index] << State << BindingCount;
        // The archive operator takes its operand by non-const reference, so the values are kept in
        // mutable variables and walked by reference.
        for (auto& Binding : Bindings[Index])
            for (INT& Value : Binding)
                Writer << Value;
    }
    Writer << SpecialKeys[0] << SpecialKeys[1];
    const TArray<BYTE> Record = Writer.TakeWritten();

    ShortcutNatives::Run(TEXT("RequestList"), {});
    Console->ReceiveKeyMapping(Record.GetData(), Record.Num());
    // The binding of command 77 on key 67 is left out, yet the one after it is read correctly, so
    // the reader must step over all five numbers of an unknown command.
    EXPECT_TEXT_EQ(CommandList(TEXT("ServerKeys")), TArray<FString>({TEXT("MoveForward B+++PRESS 1")}));
    Console->SetUIState(TEXT("GamingState"), 1);
    TArray<FString> Active;
    ShortcutNatives::Run(TEXT("GetActiveGroupList"), [&](FScriptCall& Call) { Call.Variable(Active); });
    // Nothing in the test activates the group by hand; it is on because the console entered the
    // state saved with it.
    EXPECT_NE(Active.FindItemIndex(TEXT("SERVERKEYS")), INDEX_NONE);
    EXPECT_TEXT_EQ(InForce(66), FString(TEXT("MoveForward")));
    EXPECT_TEXT_EQ(InForce(67), FString(TEXT("(none)")));
    EXPECT_NE(Active.FindItemIndex(TEXT("OTHERKEYS")), INDEX_NONE);
    EXPECT_TEXT_EQ(InForce(69), FString(TEXT("MoveForward")));
}

TEST_F(ShortcutAPITest, AShortcutRecordIsCopiedOnlyWhenTheGameDataHasIt)
{
    // Id 3 was registered without its two numbers, which read back as 0. Id 2 is the gap left in
    // SetUp and -1 lies below the range; for both the native answers 0.
    const struct
    {
        INT ID;
        UBOOL bFound;
        INT ScriptID;
        const TCHAR* Command;
        INT SysString;
        INT SysMsg;
    } Cases[] = {
        {1, 1, 1, TEXT("MoveForward"), 2101, 3101},
        {3, 1, 3, TEXT("MoveLeft"), 0, 0},
        {2, 0, 77, TEXT("Untouched"), 5, 6},
        {-1, 0, 77, TEXT("Untouched"), 5, 6},
    };
    for (const auto& Case : Cases)
    {
        // Filled with markers beforehand, so that a failed lookup which still wrote into the
        // record would show.
        FShortcutScriptData Data;
        Data.ScriptID = 77;
        Data.ScriptText = TEXT("Untouched");
        Data.ScriptValue1 = 5;
        Data.ScriptValue2 = 6;
        EXPECT_EQ(ShortcutNatives::Call<UBOOL>(TEXT("RequestShortcutScriptData"),
                                               [&](FScriptCall& Call) { Call.Int(Case.ID).Variable(Data); }, 7),
                  Case.bFound)
            << Case.ID;
        EXPECT_EQ(Data.ScriptID, Case.ScriptID) << Case.ID;
        EXPECT_TEXT_EQ(Data.ScriptText, FString(Case.Command));
        EXPECT_EQ(Data.ScriptValue1, Case.SysString) << Case.ID;
        EXPECT_EQ(Data.ScriptValue2, Case.SysMsg) << Case.ID;
    }
}

TEST_F(ShortcutAPITest, OnlyPagesOfTheBarTurnIt)
{
    Listen({ShortcutBarPageEvent});
    // 0 and 21 are the outermost pages accepted, 22 and -1 their neighbours outside. A refused
    // page raises no event, and ending on 0 makes the last accepted page the one read back below.
    for (INT Page : {21, 22, -1, 0})
        ShortcutNatives::Run(TEXT("SetShortcutPage"), [=](FScriptCall& Call) { Call.Int(Page); });
    EXPECT_TEXT_EQ(EventParams(ShortcutBarPageEvent), TArray<FString>({TEXT("ShortcutPage=21"), TEXT("ShortcutPage=0")}));
    EXPECT_EQ(Console->GetShortcutItemManager()->GetShortcutPage(), 0);
}

TEST_F(ShortcutAPITest, EmptyOrOutOfRangeSlotsUseNothing)
{
    // The fixture puts nothing on the bar, so a slot within the range is an empty one. Whichever
    // reason applies, no request may go to the server.
    for (INT Slot : {-1, 0, 263, 264})
        ShortcutNatives::Run(TEXT("ExecuteShortcutBySlot"), [=](FScriptCall& Call) { Call.Int(Slot); });
    EXPECT_TEXT_EQ(Operations(), TArray<FString>());
}

// Looks the natives up by name without running them, so a missing binding is reported with its
// name. For RestoreDefault this is the only check among these tests.
TEST_F(ShortcutAPITest, TheClassBindsEveryNative)
{
    for (const TCHAR* Native :
         {TEXT("ActivateGroup"), TEXT("AssignCommand"), TEXT("AssignSpecialKey"), TEXT("Clear"), TEXT("DeactivateAll"),
          TEXT("DeactivateGroup"), TEXT("ExecuteShortcutBySlot"), TEXT("GetActiveGroupList"),
          TEXT("GetAssignedKeyFromCommand"), TEXT("GetGroupCommandList"), TEXT("GetGroupList"), TEXT("LockShortcut"),
          TEXT("RequestList"), TEXT("RequestShortcutScriptData"), TEXT("RestoreDefault"), TEXT("Save"),
          TEXT("SetShortcutPage"), TEXT("UnlockShortcut")})
        EXPECT_TRUE(ShortcutNatives::Binds(Native)) << Utf8(Native);
}

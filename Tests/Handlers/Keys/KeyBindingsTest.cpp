// Key bindings: key strings composed and split, groups bound and activated by UI state, the
// lookup of a pressed combination, the special keys, and the record the server keeps.
#include "../HandlerTest.h"

#include "Archive.h"
#include "GameData.h"
#include "Binding/ScriptStructsClientData.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortcutManager.h"
#include "Window/UIEventIDs.h"

namespace
{
// These are Windows virtual key codes. Letters and digits share their ASCII value there, which is
// why the tests below write 66 for B, 67 for C and 49 for the digit 1.
constexpr INT KeyA = 65;
constexpr INT KeyShift = 16;
constexpr INT KeyCtrl = 17;
constexpr INT KeyAlt = 18;

// Works on the console's own shortcut manager, emptied before a test starts. Bindings go in as key
// codes or as key names, and are read back as lines of text through Bindings. Where the server is
// involved, the record is taken from the recorded network request and fed to ReceiveData.
class KeyBindingsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Keys = Console->GetShortcutManager();
        Keys->Clear();
        // The alias table turns a command into the id that a saved record holds and back again.
        // Commands missing from it, such as Dance below, get the id -1.
        GQvGameData->SetShortcutAlias(1, TEXT("MoveForward"));
        GQvGameData->SetShortcutAlias(3, TEXT("MoveLeft"));
        GQvGameData->SetShortcutAlias(100, TEXT("UseShortcutItem Num=0"));
        Recorder.Listen({KeyMappingReceivedEvent, ShortcutItemCommandSetEvent});
    }

    // Makes a binding in its key-name form, with the second subkey left empty. The names may be in
    // mixed case: Ctrl and Release come back from the manager as CTRL and RELEASE.
    static FShortcutCommandItem Saved(const TCHAR* Command, const TCHAR* Key, const TCHAR* Sub1 = TEXT(""),
                                      const TCHAR* Action = TEXT("PRESS"))
    {
        FShortcutCommandItem Item;
        Item.sCommand = Command;
        Item.Key = Key;
        Item.subkey1 = Sub1;
        Item.sAction = Action;
        Item.sState = TEXT("GamingState");
        return Item;
    }

    // "COMMAND KEYSTRING" per binding of the group, in order.
    TArray<FString> Bindings(const TCHAR* Group) const
    {
        // An empty subkey leaves its plus sign standing, so A without modifiers reads "MoveLeft
        // A+++PRESS 3", where the last number is the stored command id.
        TArray<FShortcutCommandItem> Items;
        Keys->GetCommandList(Group, Items);
        TArray<FString> Lines;
        for (const FShortcutCommandItem& Item : Items)
            Lines.AddItem(FString::Printf(TEXT("%s %s+%s+%s+%s %d"), *Item.sCommand, *Item.Key, *Item.subkey1, *Item.subkey2,
                                          *Item.sAction, Item.id));
        return Lines;
    }

    NCShortcutManager* Keys = nullptr;
};
}

TEST_F(KeyBindingsTest, KeyStringsComposeInOneOrderAndSplitBack)
{
    // Ctrl is written before Shift whichever way round they are given, the same modifier twice
    // counts once, and a modifier given as the second moves up to the first place. Actions 1 and 3
    // are PRESS and RELEASE. An unusable key (0 or 5) or modifier (20) makes the whole string
    // empty.
    const struct
    {
        INT Key;
        INT Sub1;
        INT Sub2;
        INT Action;
        const TCHAR* Expected;
    } Cases[] = {
        {KeyA, KeyCtrl, KeyShift, 1, TEXT("A+CTRL+SHIFT+PRESS")}, {KeyA, KeyShift, KeyCtrl, 1, TEXT("A+CTRL+SHIFT+PRESS")},
        {KeyA, KeyCtrl, KeyCtrl, 1, TEXT("A+CTRL++PRESS")},       {KeyA, 0, 0, 3, TEXT("A+++RELEASE")},
        {KeyA, 0, KeyAlt, 1, TEXT("A+ALT++PRESS")},               {0, 0, 0, 1, TEXT("")},
        {5, 0, 0, 1, TEXT("")},                                   {KeyA, 20, 0, 1, TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        const FString KeyString = NCShortcutManager::ComposeKeyString(Case.Key, Case.Sub1, Case.Sub2, Case.Action);
        EXPECT_TEXT_EQ(KeyString, FString(Case.Expected)) << Case.Key << " " << Case.Sub1 << " " << Case.Sub2;
        // An empty string stands for a refused combination, so there is nothing to split back.
        if (KeyString.IsEmpty())
            continue;
        FShortcutCommandItem Item;
        ASSERT_TRUE(NCShortcutManager::DecomposeKeyString(KeyString, Item));
        // The split gives names, so they are turned into codes again before composing. Getting the
        // same string back shows that the names and codes agree in both directions.
        EXPECT_TEXT_EQ(NCShortcutManager::ComposeKeyString(NCShortcutManager::GetInputKey(Item.Key),
                                                           NCShortcutManager::GetInputKey(Item.subkey1),
                                                           NCShortcutManager::GetInputKey(Item.subkey2),
                                                           NCShortcutManager::GetInputAction(Item.sAction)),
                       KeyString);
    }
    FShortcutCommandItem Untouched;
    Untouched.Key = TEXT("kept");
    FLogCapture Log;
    // Two parts instead of four: the split fails and must leave the caller's item as it was.
    EXPECT_FALSE(NCShortcutManager::DecomposeKeyString(TEXT("A+CTRL"), Untouched));
    EXPECT_TEXT_EQ(Untouched.Key, FString(TEXT("kept")));
    EXPECT_EQ(NCShortcutManager::GetInputKey(TEXT("NoSuchKey")), 0);
}

// Groups bind by key string; the active bindings follow the active groups, the one activated
// last winning a shared key, and an empty command unbinds.
TEST_F(KeyBindingsTest, ActiveGroupsDecideWhatAKeyRuns)
{
    // Both groups bind the plain A key, so the answer for A depends on nothing but which groups
    // are active and in what order.
    ASSERT_TRUE(Keys->SetCommand(1, TEXT("MoveForward"), KeyA, 0, 0, TEXT("Walk"), TEXT("GamingState"), 1));
    ASSERT_TRUE(Keys->SetCommand(1, TEXT("MoveLeft"), KeyA, 0, 0, TEXT("Fly"), TEXT("GamingState"), 1));
    FLogCapture Log;
    // Key 5 has no key string, as the composing test shows, so the binding is refused and the
    // refusal is logged with its group, command and key.
    EXPECT_FALSE(Keys->SetCommand(1, TEXT("MoveLeft"), 5, 0, 0, TEXT("Fly"), TEXT("GamingState"), 1));
    EXPECT_TRUE(Log.Contains(TEXT("ShortcutManager : Can't set shortcut command of group(Fly), command(MoveLeft), key(5)")));
    // Bindings exist for A, but no group is active yet, so the lookup finds nothing.
    EXPECT_EQ(Keys->GetCommand(1, KeyA, 0, 0, FString()), nullptr);

    Keys->ActivateGroup(TEXT("walk"));
    Keys->ActivateGroup(TEXT("Fly"));
    // Activating a group that is already active does not move it to the end. Fly therefore stays
    // last and still wins A, and the list reads WALK, FLY. The lowercase "walk" above shows that
    // group names ignore case.
    Keys->ActivateGroup(TEXT("Walk"));
    EXPECT_TEXT_EQ(FString(Keys->GetCommand(1, KeyA, 0, 0, FString())), FString(TEXT("MoveLeft")));
    TArray<FString> Active;
    Keys->GetActiveGroupList(Active);
    EXPECT_TEXT_EQ(Active, TArray<FString>({TEXT("WALK"), TEXT("FLY")}));

    Keys->DeactivateGroup(TEXT("FLY"));
    // With Fly gone, the binding it was covering in Walk takes effect again.
    EXPECT_TEXT_EQ(FString(Keys->GetCommand(1, KeyA, 0, 0, FString())), FString(TEXT("MoveForward")));
    ASSERT_TRUE(Keys->SetCommand(1, FString(), KeyA, 0, 0, TEXT("Walk"), TEXT("GamingState"), 1));
    EXPECT_EQ(Keys->GetCommand(1, KeyA, 0, 0, FString()), nullptr);
    // Unbinding A in Walk leaves the same key in Fly alone, even though Fly is not active at this
    // point.
    EXPECT_TEXT_EQ(Bindings(TEXT("Fly")), TArray<FString>({TEXT("MoveLeft A+++PRESS 3")}));

    // Alt with key 23 finds the binding of Alt with key 187.
    ASSERT_TRUE(Keys->SetCommand(1, TEXT("MoveForward"), 187, KeyAlt, 0, TEXT("Walk"), TEXT("GamingState"), 1));
    EXPECT_TEXT_EQ(FString(Keys->GetCommand(1, 23, KeyAlt, 0, FString())), FString(TEXT("MoveForward")));
    // While this flag is set, a release (action 3) of the combination also finds the binding made
    // for its press. Once it is cleared, the same lookup gives nothing.
    GUseTSF = 1;
    EXPECT_TEXT_EQ(FString(Keys->GetCommand(3, 23, KeyAlt, 0, FString())), FString(TEXT("MoveForward")));
    GUseTSF = 0;
    EXPECT_EQ(Keys->GetCommand(3, 23, KeyAlt, 0, FString()), nullptr);
}

// A modifiable group stores the alias id of its commands (an unknown one as -1, logged); other
// groups store -1. The reserved slot's key is looked up in the chat-typing group while chatting.
TEST_F(KeyBindingsTest, CommandIdsAndKeyLookups)
{
    // Created ahead of the bindings, because the complaint about Dance is logged while it is being
    // bound.
    FLogCapture Log;
    Keys->SetCommand(1, TEXT("MoveForward"), KeyA, KeyCtrl, 0, TEXT("GamingStateShortcut"), TEXT("GamingState"), 1);
    Keys->SetCommand(1, TEXT("Dance"), 66, 0, 0, TEXT("GamingStateShortcut"), TEXT("GamingState"), 1);
    Keys->SetCommand(1, TEXT("UseShortcutItem Num=0"), 49, 0, 0, TEXT("GamingStateShortcut"), TEXT("GamingState"), 1);
    // The last argument makes this group not modifiable, so the id is stored as -1 although the
    // alias table has 100 for this very command.
    Keys->SetCommand(1, TEXT("UseShortcutItem Num=0"), 50, 0, 0, TEXT("TempStateShortcut"), TEXT("GamingState"), 0);
    EXPECT_TRUE(Log.Contains(TEXT("Invalid Command ID Dance")));
    EXPECT_TEXT_EQ(Bindings(TEXT("GamingStateShortcut")),
                   TArray<FString>({TEXT("MoveForward A+CTRL++PRESS 1"), TEXT("Dance B+++PRESS -1"),
                                    TEXT("UseShortcutItem Num=0 1+++PRESS 100")}));
    EXPECT_TEXT_EQ(Bindings(TEXT("TempStateShortcut")), TArray<FString>({TEXT("UseShortcutItem Num=0 2+++PRESS -1")}));

    FShortcutCommandItem Item;
    // Reserved slot 0 is found through the command "UseShortcutItem Num=0". That is on key 1 in
    // the normal group and on key 2 in the chat-typing one, so the key answered tells which group
    // was searched.
    ASSERT_TRUE(Keys->GetKeyFromReserved(0, Item));
    EXPECT_TEXT_EQ(Item.Key, FString(TEXT("1")));
    GIsEnterChatting = 1;
    ASSERT_TRUE(Keys->GetKeyFromReserved(0, Item));
    EXPECT_TEXT_EQ(Item.Key, FString(TEXT("2")));
    GIsEnterChatting = 0;
    // Slot 5 has no binding, so the lookup has to report failure.
    EXPECT_FALSE(Keys->GetKeyFromReserved(5, Item));
    ASSERT_TRUE(Keys->GetKeyFromCommand(TEXT("GamingStateShortcut"), TEXT("moveforward"), Item));
    EXPECT_TRUE(NCShortcutManager::IsUsedKey(Item, KeyCtrl));
    EXPECT_FALSE(NCShortcutManager::IsUsedKey(Item, KeyShift));

    // Removal goes by command id, and 1 is MoveForward. The group itself stays listed because its
    // other bindings remain.
    Keys->RemoveLocalCommand(TEXT("GamingStateShortcut"), 1);
    EXPECT_FALSE(Keys->GetKeyFromCommand(TEXT("GamingStateShortcut"), TEXT("MoveForward"), Item));
    TArray<FString> Groups;
    Keys->GetGroupList(Groups);
    EXPECT_TEXT_EQ(Groups, TArray<FString>({TEXT("GAMINGSTATESHORTCUT"), TEXT("TEMPSTATESHORTCUT")}));
}

TEST_F(KeyBindingsTest, SpecialKeysFollowTheEnginesHeldKeys)
{
    EXPECT_EQ(NCShortcutManager::FindSpecialKeyIndex(TEXT("PKKey")), 0);
    EXPECT_EQ(NCShortcutManager::FindSpecialKeyIndex(TEXT("StandingAttack")), 1);
    EXPECT_EQ(NCShortcutManager::FindSpecialKeyIndex(TEXT("Other")), -1);
    EXPECT_FALSE(Keys->SetSpecialKey(TEXT("Other"), 20));
    UInput* Input = Console->GetInputPointer();
    ASSERT_NE(Input, nullptr);
    EXPECT_FALSE(Keys->IsSpecialKeyPressed(0));
    Input->SetKeyDown(KeyCtrl, 1);
    // Nothing has been set yet, so this is the default key at work: holding Ctrl counts as the
    // first special key.
    EXPECT_TRUE(Keys->IsSpecialKeyPressed(0));
    EXPECT_TRUE(Keys->SetSpecialKey(TEXT("PKKey"), KeyAlt));
    // Ctrl is still held down here. The answer changes because the special key has moved to Alt.
    EXPECT_FALSE(Keys->IsSpecialKeyPressed(0));
    // Key 0 means that no key is assigned, so the special key cannot be pressed.
    Keys->SetSpecialKey(TEXT("PKKey"), 0);
    EXPECT_FALSE(Keys->IsSpecialKeyPressed(0));
    Input->SetKeyDown(KeyCtrl, 0);
    Keys->Clear();
    EXPECT_EQ(Keys->GetSpecialKey(0), NCShortcutManager::DefaultPKKey);
    // An index past the two named keys answers 0 instead of failing.
    EXPECT_EQ(Keys->GetSpecialKey(2), 0);
}

// The saved bindings reach the server byte for byte and come back as they were; turns saved in
// the temporary group come back as sideways moves.
TEST_F(KeyBindingsTest, TheSavedRecordRoundTripsThroughTheServer)
{
    Keys->SetCommand(TEXT("GamingStateShortcut"), Saved(TEXT("MoveForward"), TEXT("A"), TEXT("Ctrl")));
    Keys->SetCommand(TEXT("GamingStateShortcut"), Saved(TEXT("MoveLeft"), TEXT("Q"), TEXT(""), TEXT("Release")));
    // A group that is not modifiable stays out of the record, which is why the group count read
    // below is 1 and not 2.
    Keys->SetCommand(1, TEXT("Default"), 67, 0, 0, TEXT("Fixed"), TEXT("GamingState"), 0);
    Keys->SetSpecialKey(TEXT("StandingAttack"), KeyAlt);
    EXPECT_EQ(Keys->RequestSave(), 1);
    const TArray<FNetworkRequest>& Sent = Engine.GetNetworkHandler()->GetRequests();
    ASSERT_EQ(Sent.Num(), 1);
    // Copied out of the request, since the bytes are used again after the manager has been
    // cleared.
    const TArray<BYTE> Record = Sent[0].PacketBytes;
    EXPECT_TEXT_EQ(Sent[0].Arguments, TArray<FString>({FString::Printf(TEXT("%d"), Record.Num())}));

    // The record opens with the version, the number of groups and the first group's name, in that
    // order.
    FMemoryReader Reader(Record.GetData(), Record.Num());
    INT Version = 0;
    INT GroupCount = 0;
    FString Name;
    Reader << Version << GroupCount << Name;
    EXPECT_EQ(Version, 8);
    EXPECT_EQ(GroupCount, 1);
    EXPECT_TEXT_EQ(Name, FString(TEXT("GAMINGSTATESHORTCUT")));

    // Emptied first, so that whatever the checks find afterwards can only have come from the
    // record.
    Keys->Clear();
    Keys->ReceiveData(Record.GetData(), Record.Num());
    EXPECT_TEXT_EQ(Bindings(TEXT("GamingStateShortcut")),
                   TArray<FString>({TEXT("MoveForward A+CTRL++PRESS 1"), TEXT("MoveLeft Q+++RELEASE 3")}));
    EXPECT_EQ(Keys->GetSpecialKey(1), KeyAlt);
    EXPECT_EQ(Recorder.Count(KeyMappingReceivedEvent), 1);

    Keys->Clear();
    // LeftTurn is stored as MoveLeft, with MoveLeft's id 3, as soon as it is bound in this group.
    Keys->SetCommand(TEXT("TempStateShortcut"), Saved(TEXT("LeftTurn"), TEXT("A")));
    EXPECT_TEXT_EQ(Bindings(TEXT("TempStateShortcut")), TArray<FString>({TEXT("MoveLeft A+++PRESS 3")}));
}

// A command bound to two keys keeps both through a save and a read-back, also where a turn is
// bound as the sideways move (the record holds the turn's id, the read-back the move's), and the
// record's bindings replace the local binding of their command.
TEST_F(KeyBindingsTest, ACommandOnTwoKeysKeepsBothThroughTheServer)
{
    GQvGameData->SetShortcutAlias(9, TEXT("LeftTurn"));
    constexpr INT KeyQ = 81;
    constexpr INT KeyF11 = 122;
    const struct
    {
        const TCHAR* Group;
        // The command whose id the record holds for the second key. In the temporary group it is a
        // turn with an id of its own, yet it has to read back as MoveLeft.
        const TCHAR* Second;
    } Cases[] = {{TEXT("GamingStateShortcut"), TEXT("MoveLeft")}, {TEXT("TempStateShortcut"), TEXT("LeftTurn")}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Group).ToUtf8());
        Keys->Clear();
        // The local binding on Q is missing from the expected lines: the record brings MoveLeft on
        // two other keys, and these take its place.
        Keys->SetCommand(1, TEXT("MoveLeft"), KeyQ, 0, 0, Case.Group, TEXT("GamingState"), 1);
        // The record as the server keeps it: the command on A and the second command on F11.
        FArrayWriter Writer(256);
        INT Values[] = {8, 1};
        FString Group = FString(Case.Group).Caps();
        FString State(TEXT("GAMINGSTATE"));
        // First the number of bindings, 2, then five values for each: command id, key, two subkeys
        // and action. The last two values are the special keys, so 1 + 2 * 5 + 2 makes 13 numbers.
        INT Bindings[] = {2, 3, KeyA, 0, 0, 1, NCShortcutManager::GetIDFromCommand(Case.Second), KeyF11, 0, 0, 1, 17, 16};
        Writer << Values[0] << Values[1] << Group << State;
        for (INT& Value : Bindings)
            Writer << Value;
        const TArray<BYTE> Record = Writer.TakeWritten();

        const TArray<FString> Expected({TEXT("MoveLeft A+++PRESS 3"), TEXT("MoveLeft F11+++PRESS 3")});
        Keys->ReceiveData(Record.GetData(), Record.Num());
        // The local array named Bindings hides the fixture's method, so the call has to go through
        // this.
        EXPECT_TEXT_EQ(this->Bindings(Case.Group), Expected);
        // The second round reads a record made by the manager itself, which must keep both keys
        // just as the hand-written one did.
        const TArray<BYTE> Saved = Keys->MakeSavedRecord();
        Keys->Clear();
        Keys->ReceiveData(Saved.GetData(), Saved.Num());
        EXPECT_TEXT_EQ(this->Bindings(Case.Group), Expected);
    }
}

// A record of another version or cut short changes nothing (the scripts still hear of it); an id
// the alias table does not hold unbinds its key; a record over 8,000 bytes is not sent.
TEST_F(KeyBindingsTest, BadOrOversizedRecordsChangeNothing)
{
    Keys->SetCommand(TEXT("GamingStateShortcut"), Saved(TEXT("MoveForward"), TEXT("A")));
    Keys->RequestSave();
    TArray<BYTE> Record = Engine.GetNetworkHandler()->GetRequests()[0].PacketBytes;
    // A now runs something other than what the record says, so a bad record that was applied even
    // in part would show up as MoveForward.
    Keys->SetCommand(TEXT("GamingStateShortcut"), Saved(TEXT("MoveLeft"), TEXT("A")));

    TArray<BYTE> OldVersion = Record;
    // The version is the first value, stored low byte first, so this turns 8 into 7.
    OldVersion[0] = 7;
    TArray<BYTE> Short = Record;
    // Three bytes fewer cut into the last value, leaving the bindings before it complete. Even so,
    // none of them may be applied.
    Short.Remove(Short.Num() - 3, 3);
    TArray<BYTE> HugeCount = Record;
    // Bytes 4 to 7 are the group count. Setting the lowest to 0xFF and the highest to 0x7F turns 1
    // into 0x7F0000FF, over two billion groups that the record cannot hold.
    HugeCount[4] = 0xFF;
    HugeCount[7] = 0x7F;
    FLogCapture Log;
    for (const TArray<BYTE>* Bad : {&OldVersion, &Short, &HugeCount})
    {
        Keys->ReceiveData(Bad->GetData(), Bad->Num());
        EXPECT_TEXT_EQ(Bindings(TEXT("GamingStateShortcut")), TArray<FString>({TEXT("MoveLeft A+++PRESS 3")}));
    }
    EXPECT_EQ(Recorder.Count(KeyMappingReceivedEvent), 3);
    // Unlike a damaged record, an empty one raises no event, so the count stays at 3.
    Keys->ReceiveData(nullptr, 0);
    EXPECT_EQ(Recorder.Count(KeyMappingReceivedEvent), 3);

    // Id 1 is "MoveForward": the record binds A to it again. An unknown id unbinds A.
    Keys->ReceiveData(Record.GetData(), Record.Num());
    EXPECT_TEXT_EQ(Bindings(TEXT("GamingStateShortcut")), TArray<FString>({TEXT("MoveForward A+++PRESS 1")}));
    // Counted from the end: the two special keys take 8 bytes and the single binding 20, so this
    // is the low byte of the binding's command id. It changes from 1 to 77, which has no alias.
    Record[Record.Num() - 8 - 20] = 77;
    Keys->ReceiveData(Record.GetData(), Record.Num());
    EXPECT_TRUE(Log.Contains(TEXT("Error! Received ID from server is wrong! Matching command is not exist in Shortcutalias.txt")));
    EXPECT_TEXT_EQ(Bindings(TEXT("GamingStateShortcut")), TArray<FString>());

    Engine.GetNetworkHandler()->ClearRequests();
    // Letter, Ctrl and Shift give 26 * 2 * 2 = 104 combinations, after which the next group
    // begins, so no binding overwrites another. Index 30, for example, is Ctrl with E in Group0.
    // At 20 bytes a binding, 400 of them take 8,000 bytes before the names are counted.
    for (INT Index = 0; Index < 400; ++Index)
        Keys->SetCommand(1, FString::Printf(TEXT("MoveForward%d"), Index), 65 + Index % 26, Index / 26 % 2 ? KeyCtrl : 0,
                         Index / 52 % 2 ? KeyShift : 0, FString::Printf(TEXT("Group%d"), Index / 104), TEXT("GamingState"), 1);
    ASSERT_GT(Keys->MakeSavedRecord().Num(), NCShortcutManager::MaxSavedRecordBytes);
    // The answer is still 1 when the record is too long, so the return value does not tell whether
    // anything was sent.
    EXPECT_EQ(Keys->RequestSave(), 1);
    EXPECT_EQ(Engine.GetNetworkHandler()->GetRequests().Num(), 0);
}

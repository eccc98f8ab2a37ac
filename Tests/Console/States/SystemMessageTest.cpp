/*
 * Tests how system messages are composed and delivered. A parameter is pushed on a stack as its
 * type followed by its value; AddSystemMessageParam takes one parameter per call and keeps its
 * text in the manager's list, and EndSystemMessageParam looks up the message, fills in the list
 * and empties it. The result goes either into a text or to chat, script events, screen, sound and
 * dialog boxes. Other tests cover the short form, which reads message id, count and parameters
 * from one stack, the static client formatter, the confirmation dialog and time texts. The
 * console's calls work on the same list as direct calls to the manager.
 */
#include "StatesTest.h"

#include "ItemData.h"
#include "ScopedTimeZone.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"

#include <limits>

namespace
{
// Has the same value as the fixture's ChatMessage, so listening to either id records the same
// events.
constexpr INT ChatLine = 540;
constexpr INT ScreenMessage = 542;
constexpr INT UIMessage = 581;

// Korean words and markers of the cases.
const TCHAR* const Sword = TEXT("\uAC80");             // 검
const TCHAR* const Tree = TEXT("\uB098\uBB34");        // 나무
const TCHAR* const Seoul = TEXT("\uC11C\uC6B8");       // 서울
const TCHAR* const Busan = TEXT("\uBD80\uC0B0");       // 부산
const TCHAR* const Obtained = TEXT("\uC5BB\uC5C8\uC2B5\uB2C8\uB2E4"); // 얻었습니다

FString Cat(std::initializer_list<const TCHAR*> Parts)
{
    FString Out;
    for (const TCHAR* Part : Parts)
        Out += Part;
    return Out;
}

// The type goes first because the reader needs it to know how to read what follows; 0 stands for
// plain text.
void PushText(QvParamStack& Stack, const FString& Text)
{
    Stack.PushBack(static_cast<SQWORD>(0));
    Stack.PushBack(Text);
}

// The type decides how the same number is written: as type 1, 1000 becomes "1,000", while type 17
// leaves 1234 as "1234" and type 2 looks up a name.
void PushNumber(QvParamStack& Stack, INT Type, SQWORD Value)
{
    Stack.PushBack(static_cast<SQWORD>(Type));
    Stack.PushBack(Value);
}

// The defaults make a message that goes to chat and plays one sound. The sound and the screen
// position are the same for each message, and the chat test expects exactly these values, so
// changing them here changes what it must expect.
void DefineMessage(INT Id, const FString& Format, INT Kind = 0, const TCHAR* Screen = TEXT(""))
{
    FQvSystemMsgData Record;
    Record.Format = Format;
    Record.Kind = Kind;
    Record.SoundName = TEXT("ItemSound.ding");
    Record.VoiceName = TEXT("None");
    Record.ScreenMsg = Screen;
    Record.ScreenMsgParam = TEXT("Center");
    GQvGameData->SetSystemMsgData(Id, Record);
}
}

class SystemMessageTest : public StatesTest
{
protected:
    // One manager object serves both the tests and the console, so parameters added through either
    // end up in the same list.
    NSystemMessageManager& Messages() { return *NSystemMessageManager::GetObj(); }

    // Message 100 with Format, composed with the parameters of Push into a text.
    FString Compose(const FString& Format, void (*Push)(QvParamStack&))
    {
        // Message 100 is defined anew on each call, so the cases of a loop do not see each other's
        // format.
        DefineMessage(100, Format);
        QvParamStack Params;
        Push(Params);
        // One call reads one parameter, however many values it has, so the loop runs until the
        // stack is used up. A case that pushes two parameters needs two rounds.
        while (Params.Remaining() > 0)
            Messages().AddSystemMessageParam(Params);
        QvParamStack Id;
        Id.PushBack(static_cast<SQWORD>(100));
        FString Out;
        // The id travels in a stack of its own. The 1 asks for the text in Out; with 0 and a null
        // text, as in the chat test, the message is shown instead.
        Messages().EndSystemMessageParam(Id, 1, &Out, 0);
        return Out;
    }
};

TEST_F(SystemMessageTest, KoreanParticlesFollowTheWordBeforeThem)
{
    struct FCase
    {
        FString Format;
        void (*Push)(QvParamStack&);
        FString Expected;
    };
    // A marker is a percent sign followed by a particle. The composer replaces the pair with the
    // form that fits the end of the word before it.
    const FString Object = Cat({TEXT("$s1%\uC744 "), Obtained}); // $s1%을 얻었습니다
    // 검 ends in a consonant and keeps 을, while 나무 ends in a vowel and gets 를. For the marker %로,
    // 서울 and 부산 both end in a consonant and expect 으로, but "Anna" ends in a vowel and expects 로. A
    // percent sign without a known particle, as in "%d 100%", is copied unchanged by this
    // composer.
    const FCase Cases[] = {
        {Object, [](QvParamStack& S) { PushText(S, Sword); }, Cat({Sword, TEXT("\uC744 "), Obtained})},
        {Object, [](QvParamStack& S) { PushText(S, Tree); }, Cat({Tree, TEXT("\uB97C "), Obtained})},
        {TEXT("$s1%\uB85C"), [](QvParamStack& S) { PushText(S, Seoul); }, Cat({Seoul, TEXT("\uC73C\uB85C")})},
        {TEXT("$s1%\uB85C"), [](QvParamStack& S) { PushText(S, Busan); }, Cat({Busan, TEXT("\uC73C\uB85C")})},
        {TEXT("$s1%\uB85C"), [](QvParamStack& S) { PushText(S, TEXT("Anna")); }, TEXT("Anna\uB85C")},
        // A placeholder of a missing parameter copies nothing; the particle is the default one.
        {TEXT("[$s3]%\uC774"),
         [](QvParamStack& S) {
             // Two parameters are given so that $s3 is the first placeholder with nothing to fill
             // it.
             PushText(S, TEXT("a"));
             PushText(S, TEXT("b"));
         },
         TEXT("[]\uC774")},
        // A grouped number ends with a digit: no final consonant.
        {TEXT("$s1%\uC774"), [](QvParamStack& S) { PushNumber(S, 1, 1000); }, TEXT("1,000\uAC00")},
        // A parameter without text keeps the marker itself.
        {TEXT("$s1%\uC740"), [](QvParamStack& S) { PushText(S, FString()); }, TEXT("\uC740")},
        {TEXT("%\uC740 $s1"), [](QvParamStack& S) { PushText(S, TEXT("x")); }, TEXT("\uB294 x")},
        {TEXT("$s1%\uC640 %d 100%"), [](QvParamStack& S) { PushText(S, Sword); }, Cat({Sword, TEXT("\uACFC %d 100%")})},
    };
    for (const FCase& Case : Cases)
        EXPECT_TEXT_EQ(Compose(Case.Format, Case.Push), Case.Expected);
}

TEST_F(SystemMessageTest, NumbersAreGroupedInThrees)
{
    struct FCase
    {
        SQWORD Value;
        const TCHAR* Expected;
    };
    // Groups are counted from the right and the minus sign is no part of them. 999 and 1000 lie on
    // either side of the first comma.
    for (const FCase Case : {FCase{999, TEXT("999")}, FCase{1000, TEXT("1,000")}, FCase{-1234567, TEXT("-1,234,567")},
                             FCase{0, TEXT("0")}})
    {
        FQvServerSysMsgParam Param;
        Param.SetNumber(Case.Value);
        EXPECT_TEXT_EQ(Param.Text, Case.Expected) << Case.Value;
    }
}

TEST_F(SystemMessageTest, TheClientFormatterReplacesPlaceholdersAndParticles)
{
    const TArray<FString> Two = {TEXT("one"), TEXT("two")};
    // Twelve parameters are needed to show that "$s12" is read as number twelve and not as $s1
    // followed by a 2.
    TArray<FString> Twelve;
    for (INT Index = 1; Index <= 12; ++Index)
        Twelve.AddItem(FString::Printf(TEXT("p%d"), Index));
    struct FCase
    {
        const TCHAR* Format;
        const TArray<FString>* Params;
        UBOOL bKorean;
        const TCHAR* Expected;
    };
    // This formatter has rules of its own. A missing parameter also takes one of the spaces around
    // it ("a $s3 b" gives "a b"), and doubled signs give one sign. A dollar sign that starts no
    // valid placeholder is dropped and the rest stays, so "$s0" gives "s0". With the Korean flag
    // set "%z" vanishes whole; without it "50%off" loses just the sign. A number far too large for
    // an index counts as a missing parameter.
    const FCase Cases[] = {
        {TEXT("a $s3 b"), &Two, 1, TEXT("a b")},
        {TEXT("$s12!"), &Twelve, 1, TEXT("p12!")},
        {TEXT("$c2 $s1"), &Two, 0, TEXT("two one")},
        {TEXT("100%% $$5"), &Two, 1, TEXT("100% $5")},
        {TEXT("$x$s0"), &Two, 0, TEXT("xs0")},
        {TEXT("\uAC80%\uC744 %z"), &Two, 1, TEXT("\uAC80\uC744 ")},
        {TEXT("%\uC774!"), &Two, 1, TEXT("\uAC00!")},
        {TEXT("50%off"), &Two, 0, TEXT("50off")},
        {TEXT("$s99999999999999"), &Two, 1, TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        FString Out;
        // A static call with its own parameter array: neither a message record nor the manager's
        // list takes part.
        NSystemMessageManager::MakeFullSystemMsg(Out, Case.Format, *Case.Params, Case.bKorean);
        EXPECT_TEXT_EQ(Out, Case.Expected) << FString(Case.Format).ToUtf8();
    }
}

TEST_F(SystemMessageTest, AParameterOfAnyLengthComposesWhole)
{
    const FString Long = FString(std::u16string(100000, u'x').c_str());
    FString Out;
    NSystemMessageManager::MakeFullSystemMsg(Out, TEXT("<$s1>"), TArray<FString>{Long}, 1);
    // 100000 characters plus the two angle brackets; a composer that cut its text at a fixed
    // length would give less.
    EXPECT_EQ(Out.Len(), 100002);
    QvParamStack Stack;
    PushText(Stack, Long);
    Messages().AddSystemMessageParam(Stack);
    // The message can be defined after its parameter was added, because the id is first given at
    // the end call. Using $s1 twice doubles the length to 200000.
    DefineMessage(7, TEXT("$s1$s1"));
    QvParamStack Id;
    Id.PushBack(static_cast<SQWORD>(7));
    FString Composed;
    Messages().EndSystemMessageParam(Id, 1, &Composed, 0);
    EXPECT_EQ(Composed.Len(), 200000);
}

TEST_F(SystemMessageTest, AChatMessageGoesToChatTheScriptsAndTheScreen)
{
    // Events are recorded from here on, so the listener has to be in place before the message is
    // shown.
    Listen({ChatLine, ScriptMessage, ScreenMessage});
    DefineMessage(300, TEXT("$s1 joins"), 0, TEXT("Welcome $s1"));
    QvParamStack Stack;
    PushText(Stack, TEXT("Mira"));
    Messages().AddSystemMessageParam(Stack);
    QvParamStack Id;
    Id.PushBack(static_cast<SQWORD>(300));
    Messages().EndSystemMessageParam(Id, 0, nullptr, 0);

    // The expected text is built with the same class and compared as a whole, so the order of the
    // keys counts as much as their values.
    NCParam Chat;
    Chat.AddParam(TEXT("Type"), 5);
    Chat.AddParam(TEXT("Msg"), FString(TEXT("Mira joins")));
    Chat.AddParam(TEXT("SysMsgIndex"), 300);
    Chat.AddParam(TEXT("SysType"), 0);
    EXPECT_EQ(EventParams(ChatLine), TArray<FString>{Chat.GetText()});
    // Scripts receive the message id and the separate parameters, not the composed line.
    NCParam Script;
    Script.AddParam(TEXT("Index"), 300);
    Script.AddParam(TEXT("Param1"), FString(TEXT("Mira")));
    EXPECT_EQ(EventParams(ScriptMessage), TArray<FString>{Script.GetText()});
    // The screen text is a format of its own and gets the same parameters: "Welcome $s1" becomes
    // "Welcome Mira".
    NCParam Screen;
    Screen.AddParam(TEXT("Index"), 300);
    Screen.AddParam(TEXT("Msg"), FString(TEXT("Welcome Mira")));
    Screen.AddParam(TEXT("Param"), FString(TEXT("Center")));
    EXPECT_EQ(EventParams(ScreenMessage), TArray<FString>{Screen.GetText()});
    // The record also names the voice "None", and the one expected call shows that no sound is
    // played for it.
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls(), TArray<FString>{TEXT("PlaySound ItemSound.ding 0")});
    // The list must be empty after the end call, or Mira would become $s1 of the next message.
    EXPECT_EQ(Messages().GetParams().Num(), 0);
}

TEST_F(SystemMessageTest, APopupOnlyMessageRaisesNeitherScriptNorScreenEvents)
{
    Listen({ChatLine, ScriptMessage, ScreenMessage});
    for (const INT Kind : {4, 8})
    {
        // Drops the events of the previous kind, so the counts below belong to one kind.
        Events.Empty();
        DefineMessage(400 + Kind, TEXT("Sure?"), Kind, TEXT("Screen"));
        QvParamStack Id;
        Id.PushBack(static_cast<SQWORD>(400 + Kind));
        Messages().EndSystemMessageParam(Id, 0, nullptr, 0);
        Messages().AddSystemMessage(400 + Kind);
        // The message is shown twice, once through the end call and once by its id alone. Kind 4
        // raises no events either way; kind 8 raises one of each per call, which makes 2.
        const INT Expected = Kind == 4 ? 0 : 2;
        EXPECT_EQ(EventCount(ScriptMessage), Expected) << Kind;
        EXPECT_EQ(EventCount(ScreenMessage), Expected) << Kind;
        EXPECT_EQ(EventCount(ChatLine), Expected) << Kind;
        // Both kinds open the message box, whether or not they raise events.
        const NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
        EXPECT_EQ(Box->GetDialogID(), NCDialogBoxInfo::MessageBoxDialogID) << Kind;
        EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Sure?")) << Kind;
    }
}

TEST_F(SystemMessageTest, ComposingIntoTextShowsNothing)
{
    Listen({ChatLine, ScriptMessage, ScreenMessage});
    // The record has a screen text and a sound, so the silence checked below comes from composing
    // into a text and not from missing data.
    DefineMessage(12, TEXT("Got $s1"), 0, TEXT("Screen"));
    FString Out;
    Messages().GetSystemMsgWithParamNumber(12, 1234, Out);
    // The number is added as plain digits, without the comma that a type 1 parameter would get.
    EXPECT_TEXT_EQ(Out, TEXT("Got 1234"));
    EXPECT_EQ(Events.Num(), 0);
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls().Num(), 0);
}

TEST_F(SystemMessageTest, AnUnknownMessageIsReportedInChat)
{
    Listen({ChatLine, ScriptMessage});
    QvParamStack Stack;
    PushText(Stack, TEXT("dropped"));
    Messages().AddSystemMessageParam(Stack);
    QvParamStack Id;
    Id.PushBack(static_cast<SQWORD>(12345));
    // Id 12345 was not defined. The end call reports that in chat and still empties the list, so
    // the unused parameter cannot slip into a later message.
    Messages().EndSystemMessageParam(Id, 0, nullptr, 0);
    ASSERT_EQ(EventCount(ChatLine), 1);
    FString Text;
    NCParam(EventParams(ChatLine)[0]).GetValue(TEXT("Msg"), Text);
    EXPECT_TEXT_EQ(Text, TEXT("Invalid System Message format : 12345"));
    EXPECT_EQ(EventCount(ScriptMessage), 0);
    EXPECT_EQ(Messages().GetParams().Num(), 0);

    // Showing an unknown message by its id alone is silent: the count stays at the one line from
    // above.
    Messages().AddSystemMessage(12345);
    EXPECT_EQ(EventCount(ChatLine), 1);
}

TEST_F(SystemMessageTest, ParametersAreReadByTheirType)
{
    GQvGameData->SetNpcData(42, FQvNpcData{TEXT("Guard"), 1});
    // A type 9 parameter is an offset into the system strings: value 5 reads string 1635.
    GQvGameData->SetSystemString(1630 + 5, TEXT("offset string"));
    GQvGameData->SetTableName(QVNAMES_World, 3, TEXT("Eastreach"));
    FQvItemDataBase Item;
    Item.Name = TEXT("Sword");
    Item.AdditionalName = TEXT("+Haste");
    GQvItemData->SetItemData(57, Item);
    QvParamStack Stack;
    // The NPC is found under 1000042 - 1000000 = 42.
    PushNumber(Stack, 2, 1000042);
    PushNumber(Stack, 3, 57);
    PushNumber(Stack, 9, 5);
    PushNumber(Stack, 13, 10000);
    // Type 12 carries its table row as text. Row 3 of the world table gives "Eastreach"; row 99
    // has no entry, so the text "99" itself is kept.
    Stack.PushBack(static_cast<SQWORD>(12));
    Stack.PushBack(TEXT("3"));
    Stack.PushBack(static_cast<SQWORD>(12));
    Stack.PushBack(TEXT("99"));
    PushNumber(Stack, 23, 8);
    PushNumber(Stack, 18, 5000000000LL);
    // Type 16 has no value on the stack. If one were pushed, it would be read as the type of the
    // next parameter and shift all that follow.
    Stack.PushBack(static_cast<SQWORD>(16));
    PushNumber(Stack, 17, 1234);
    while (Stack.Remaining() > 0)
        Messages().AddSystemMessageParam(Stack);
    const TArray<FString> Expected = {TEXT("Guard"), TEXT("Sword +Haste"), TEXT("offset string"), TEXT(""),
                                      TEXT("Eastreach"),  TEXT("99"),           TEXT("None"),          TEXT("5000000000"),
                                      TEXT(""),      TEXT("1234")};
    TArray<FString> Texts;
    for (const FQvServerSysMsgParam& Param : Messages().GetParams())
        Texts.AddItem(Param.Text);
    EXPECT_EQ(Texts, Expected);
    // The item table is global, so the test empties what it filled.
    GQvItemData->Clear();
}

// An NPC name parameter carries the id plus 1,000,000: the smallest ids still name their NPC, and
// a value below them names nobody instead of overflowing.
TEST_F(SystemMessageTest, AnNPCNameOfTheSmallestIdsNamesItsNPCOrNobody)
{
    // Held in 64 bits so that the sums and the values pushed below stay exact.
    constexpr SQWORD Lowest = std::numeric_limits<INT>::min();
    GQvGameData->SetNpcData(INT(Lowest), FQvNpcData{TEXT("Deepest"), 1});
    QvParamStack Stack;
    // The first value is -2146483648; minus 1,000,000 it gives -2147483648, the smallest INT and
    // the id of "Deepest". The next one would need id -2147483649, which no INT can hold, and the
    // last lies further below still.
    for (const SQWORD Value : {Lowest + 1000000, Lowest + 999999, Lowest})
        PushNumber(Stack, 2, Value);
    while (Stack.Remaining() > 0)
        Messages().AddSystemMessageParam(Stack);
    TArray<FString> Texts;
    for (const FQvServerSysMsgParam& Param : Messages().GetParams())
        Texts.AddItem(Param.Text);
    EXPECT_TEXT_EQ(Texts, (TArray<FString>{TEXT("Deepest"), TEXT(""), TEXT("")}));
}

// A skill parameter carries its id, level and sub-level; a refined item its id and refinery
// option. Every form that reads them names the skill; only the server's names the refined item.
TEST_F(SystemMessageTest, SkillsAndRefinedItemsAreNamedInTheMessage)
{
    FQvMagicSkillData WindWalk;
    WindWalk.SkillID = 1204;
    WindWalk.SkillLevel = 2;
    WindWalk.Name = TEXT("Wind Walk");
    GQvGameData->SetMagicSkillData(WindWalk);
    FQvItemDataBase Sword;
    Sword.Name = TEXT("Sword");
    Sword.AdditionalName = TEXT("+Haste");
    GQvItemData->SetItemData(57, Sword);
    // The second text is the format that joins the names: $s2 is the refinery's name and $s1 the
    // item's, which gives "Refined Sword +Haste".
    GQvGameData->SetRefinedItemNames(TEXT("Refined"), TEXT("$s2 $s1"));
    Listen({ChatLine});

    DefineMessage(301, TEXT("$s1 is ready"));
    QvParamStack Skill;
    // Type 4 is followed by three values: id 1204, level 2 and sub-level 0. Id and level match the
    // skill registered above.
    for (const SQWORD Value : {4, 1204, 2, 0})
        Skill.PushBack(Value);
    Console->AddSystemMessageParam(Skill);
    QvParamStack Id;
    Id.PushBack(static_cast<SQWORD>(301));
    Console->EndSystemMessageParam(Id, 0, nullptr, 0);
    ASSERT_EQ(EventCount(ChatLine), 1);
    FString Shown;
    NCParam(EventParams(ChatLine)[0]).GetValue(FString(TEXT("Msg")), Shown);
    EXPECT_TEXT_EQ(Shown, TEXT("Wind Walk is ready"));

    DefineMessage(302, TEXT("$s1 shines. $s2 rests."));
    QvParamStack Items;
    // Two parameters of type 8, each with item 57 and an option. Option 1 adds the refinery's
    // name; option 0 leaves the plain item name.
    for (const SQWORD Value : {8, 57, 1, 8, 57, 0})
        Items.PushBack(Value);
    Messages().AddSystemMessageParam(Items);
    Messages().AddSystemMessageParam(Items);
    FString Out;
    QvParamStack ItemsId;
    ItemsId.PushBack(static_cast<SQWORD>(302));
    Messages().EndSystemMessageParam(ItemsId, 1, &Out, 0);
    EXPECT_TEXT_EQ(Out, TEXT("Refined Sword +Haste shines. Sword +Haste rests."));

    // The event text's form and the short form name the skill; the short form leaves a refined
    // item empty and reads nothing after its type.
    Messages().AddSystemMessageParam(FString(TEXT("Type=4 param1=1204 param2=2 param3=0")));
    QvParamStack Short;
    // Message 303 with three parameters: the skill with its three values, a type 8 without values,
    // and the text pushed below. Giving the type 8 an id here would make that id the next type.
    for (const SQWORD Value : {303, 3, 4, 1204, 2, 0, 8})
        Short.PushBack(Value);
    PushText(Short, TEXT("end"));
    DefineMessage(303, TEXT("[$s1|$s2|$s3|$s4]"));
    EXPECT_TEXT_EQ(Messages().GetParams()[0].Text, TEXT("Wind Walk"));
    // Drops the skill added from the event text, so the short form starts with an empty list.
    Messages().ClearSystemMessageParam();
    Messages().SetSystemMessageParam(Short, Out);
    EXPECT_TEXT_EQ(Out, TEXT("[Wind Walk||end|]"));
    GQvItemData->Clear();
}

TEST_F(SystemMessageTest, ParametersFromEventTextsUseTheirOwnForms)
{
    GQvGameData->SetTableName(QVNAMES_World, 3, TEXT("Eastreach"));
    // The literals are split after \x7F where a digit follows, because a hex escape takes in every
    // hex digit after it and "\x7F3" would become one character. Before "hello" and "gone" no
    // split is needed, as h and g are not hex digits.
    for (const TCHAR* Text : {TEXT("Type=0 param1=\x7Fhello\x7F"), TEXT("Type=12 param1=\x7F" "3\x7F"),
                              TEXT("Type=1 param1=1234567"), TEXT("Type=6 param1=\x7F" "5000000000\x7F"),
                              TEXT("Type=14 param1=\x7Fgone\x7F"), TEXT("param1=5")})
        Messages().AddSystemMessageParam(FString(Text));
    // The same types read differently here than from a stack. Type 12 keeps "3" although row 3 of
    // the table is defined, and type 6 groups its digits. Type 14 and a text without a type still
    // add an entry, an empty one, so the later parameters keep their numbers.
    const TArray<FString> Expected = {TEXT("hello"), TEXT("3"), TEXT("1,234,567"), TEXT("5,000,000,000"), TEXT(""),
                                      TEXT("")};
    TArray<FString> Texts;
    for (const FQvServerSysMsgParam& Param : Messages().GetParams())
        Texts.AddItem(Param.Text);
    EXPECT_EQ(Texts, Expected);
}

TEST_F(SystemMessageTest, TheShortFormKnowsFourMarkers)
{
    // The markers %로 and %x are not among those the short form knows, so both vanish together with
    // their percent sign.
    DefineMessage(55, TEXT("$s1%\uC744 $s2%\uC774 $s3%\uC740 %\uB85C|%x"));
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(55));
    Stack.PushBack(static_cast<SQWORD>(3));
    PushText(Stack, Sword);
    PushText(Stack, FString());
    Stack.PushBack(static_cast<SQWORD>(6)); // a type this form does not read: empty, no value
    // Filled beforehand to show that the result replaces the old text instead of being added to
    // it.
    FString Out = TEXT("untouched");
    Messages().SetSystemMessageParam(Stack, Out);
    // The empty text keeps 이 as written in the marker, while the parameter of the unread type
    // turns 은 into 는.
    EXPECT_TEXT_EQ(Out, Cat({Sword, TEXT("\uC744 \uC774 \uB294 |")}));
    EXPECT_EQ(Messages().GetParams().Num(), 0);
}

TEST_F(SystemMessageTest, TheShortFormStopsAtTheEndOfTheStack)
{
    DefineMessage(56, TEXT("[$s1]"));
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(56));
    // The count promises far more parameters than follow. Reading ends with the stack, so the
    // count alone can neither cause a long loop nor a read past the end.
    Stack.PushBack(static_cast<SQWORD>(2000000000));
    PushText(Stack, TEXT("only"));
    FString Out;
    Messages().SetSystemMessageParam(Stack, Out);
    EXPECT_TEXT_EQ(Out, TEXT("[only]"));

    QvParamStack Unknown;
    Unknown.PushBack(static_cast<SQWORD>(9999));
    Unknown.PushBack(static_cast<SQWORD>(0));
    // An unknown message leaves the caller's text as it was, unlike a known one, which replaces
    // it.
    Out = TEXT("kept");
    Messages().SetSystemMessageParam(Unknown, Out);
    EXPECT_TEXT_EQ(Out, TEXT("kept"));
}

TEST_F(SystemMessageTest, TheConsoleForwardsChatAndUIMessages)
{
    Listen({ChatLine, UIMessage, 1920, 1930});
    // An empty text raises no event, so the two calls are expected to give the single "Saved".
    Console->SendMessageToUIMessageWnd(FString());
    Console->SendMessageToUIMessageWnd(TEXT("Saved"));
    Console->AddSystemMessage(TEXT("says"), 1, 6);
    Console->AddSystemMessage(FString(), 2, 0);
    EXPECT_EQ(EventParams(UIMessage), TArray<FString>{TEXT("Message=\x7FSaved\x7F")});
    EXPECT_EQ(EventCount(1920), 1);
    EXPECT_EQ(EventParams(1930), TArray<FString>{TEXT("SayType=7 Message=\x7Fsays\x7F")});
    // Text passed straight to the console takes events 1920 and 1930 and never the chat line event
    // of the numbered messages.
    EXPECT_EQ(EventCount(ChatLine), 0);
}

TEST_F(SystemMessageTest, AConfirmationShowsItsQuestionUntilTheServerWithdrawsIt)
{
    DefineMessage(1510, TEXT("Revive $s1?"));
    QvParamStack Param;
    PushText(Param, TEXT("Mira"));
    EXPECT_EQ(Console->AddSystemMessageParam(Param), 0);
    QvParamStack Ask;
    Ask.PushBack(static_cast<SQWORD>(1510));
    Ask.PushBack(static_cast<SQWORD>(30));
    // The value 4294967340 is cut to 44, which is what the box keeps and the reply sends back.
    Ask.PushBack((static_cast<SQWORD>(1) << 32) | 44); // only the low 32 bits travel
    Console->ConfirmDlg(Ask);

    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
    EXPECT_TRUE(Box->IsShowWindow(0));
    EXPECT_EQ(Box->GetDialogID(), NCDialogBoxInfo::ConfirmDialogID);
    EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Revive Mira?"));
    EXPECT_TRUE(Box->IsShowingProgress());
    // The box keeps the message id and the third value, because the reply has to name the question
    // it belongs to.
    EXPECT_EQ(Box->GetReserved()[0], 1510);
    EXPECT_EQ(Box->GetReserved()[2], 44);
    EXPECT_EQ(Messages().GetParams().Num(), 0);

    QvParamStack Next;
    PushText(Next, TEXT("Ana"));
    // Added before the withdrawal to show that withdrawing composes nothing: this parameter must
    // still be in the list at the end.
    Console->AddSystemMessageParam(Next);
    QvParamStack Withdraw;
    for (const SQWORD Value : {0, 0, 0})
        Withdraw.PushBack(Value);
    Console->ConfirmDlg(Withdraw);
    EXPECT_FALSE(Box->IsShowWindow(0));
    // The reply carries id 1510 and value 44 as kept by the box, although the withdrawing call
    // itself held zeros.
    EXPECT_EQ(Requests(TEXT("SendConfirmDlg")), TArray<FString>{TEXT("1510|0|44")});
    EXPECT_EQ(Messages().GetParams().Num(), 1);
}

TEST_F(SystemMessageTest, TimesAreWrittenAsDigitsOrAsTheDateMessage)
{
    // The expected texts hold for one time zone, so it is set to UTC for as long as this object
    // lives.
    const FScopedTimeZone Utc("UTC");
    const INT Time = 1000000000; // 2001-09-09 01:46:40
    struct FCase
    {
        INT Time;
        INT Format;
        const TCHAR* Expected;
    };
    // Formats 0 and -3 give date and time, 1 the date, 2 and 7 month and day; the 40 seconds are
    // dropped. A time of zero or below is written as zeros, with a single digit for the year, and
    // not as a date around 1970.
    const FCase Cases[] = {
        {Time, 0, TEXT("2001/09/09 01:46")}, {Time, -3, TEXT("2001/09/09 01:46")},
        {Time, 1, TEXT("2001/09/09")},       {Time, 2, TEXT("09/09")},
        {Time, 7, TEXT("09/09")},            {0, 2, TEXT("00/00")},
        {-60, 0, TEXT("0/00/00 00:00")},     {0, 1, TEXT("0/00/00")},
    };
    for (const FCase& Case : Cases)
    {
        FString Out;
        NConsoleWnd::ZB_ConvertTimeToStr(Case.Time, Out, Case.Format);
        EXPECT_TEXT_EQ(Out, Case.Expected) << Case.Time << " " << Case.Format;
    }

    // The year is a plain number, not grouped; the other fields are two digits.
    DefineMessage(713, TEXT("$s1.$s2.$s3 $s4:$s5"));
    FString Date;
    // Unlike the static function above, this one passes year, month, day, hour and minute as $s1
    // to $s5 of message 713, so the message decides their order and separators.
    Console->ConvertTimeToStr(Time, Date);
    EXPECT_TEXT_EQ(Date, TEXT("2001.09.09 01:46"));
    EXPECT_EQ(Messages().GetParams().Num(), 0);
}

TEST_F(SystemMessageTest, TheConsoleComposesThroughTheManager)
{
    DefineMessage(12, TEXT("$s1 of $s2"));
    Console->AddSystemMessageParam(FString(TEXT("Type=0 param1=\x7Fgold\x7F")));
    FString Out;
    // The number joins the parameters already in the list: "gold" is $s1 and 1234 becomes $s2.
    Console->GetSystemMsgWithParamNumber(12, 1234, Out);
    EXPECT_TEXT_EQ(Out, TEXT("gold of 1234"));

    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(12));
    Stack.PushBack(static_cast<SQWORD>(2));
    PushText(Stack, TEXT("one"));
    PushText(Stack, TEXT("two"));
    Console->SetSystemMessageParam(Stack, Out);
    EXPECT_TEXT_EQ(Out, TEXT("one of two"));

    QvParamStack Params;
    PushText(Params, TEXT("ten"));
    PushText(Params, TEXT("eleven"));
    // Each call takes one text off the same stack, so the second call reads "eleven".
    Console->AddSystemMessageParam(Params);
    Console->AddSystemMessageParam(Params);
    QvParamStack Id;
    Id.PushBack(static_cast<SQWORD>(12));
    Console->EndSystemMessageParam(Id, 1, &Out, 0);
    EXPECT_TEXT_EQ(Out, TEXT("ten of eleven"));
}

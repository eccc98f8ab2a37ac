// The post and petitions: each receiver's event with its keys in order (the odd spellings
// "NotOpend", "Returnd", "Commision" and "Sentbysystem" kept), items known to the game data only,
// line breaks of the petition wizard, the petition method's window, and the requests.
#include "PartyTest.h"

#include "ItemData.h"

// Plays the post and petition receivers by name and compares the recorded events, then calls the
// console's request methods and compares what reaches the network handler. Most tests are tables
// handed to PlayCases or SendCases; the petition method has its own loop because each case also
// sets a global and expects both events and requests. SetUp adds the events of this area after
// those of PartyTest. The item test fills the global item data, which TearDown empties again.
class PostTest : public PartyTest
{
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        Recorder.Listen({MailArrivedEvent, PetitionWndEvent, PetitionFeedBackEnableEvent, PostArrivedEvent,
                         ReceivedPostListStartEvent, ReceivedPostListEntryEvent, ReceivedPostListEndEvent,
                         PostCommissionEvent, ReceivedPostStartEvent, ReceivedPostItemEvent, ReceivedPostEndEvent,
                         SentPostListStartEvent, SentPostListEntryEvent, SentPostListEndEvent, SentPostStartEvent,
                         SentPostItemEvent, SentPostEndEvent, PostWriteOpenEvent, PostWriteItemEvent,
                         PostWriteEndEvent, ReceivedPostDeletedEvent, ReceivedPostOpenedEvent, ReceivedPostTakenEvent,
                         SentPostDeletedEvent, SentPostOpenedEvent, SentPostTakenEvent, WritePostReplyEvent,
                         NewUserPetitionEvent, PetitionCategoryStepOneEvent, PetitionDescriptionEvent,
                         PetitionCategoryStepTwoEvent, PetitionContentsEvent, PetitionHtmlEvent,
                         ThirdPetitionWndEvent, ThirdPetitionReplyEvent});
    }

    void TearDown() override
    {
        // Item rows are global like the game data, so the row for class 1061 must not outlast its
        // test.
        GQvItemData->Clear();
        PartyTest::TearDown();
    }
};

// The order of the values played is not always the order of the keys raised. In the received list
// the time difference is the fifth value but the last key: after 31, Hello, Brann, 1 comes "2.5",
// and the flags 1, 0, 1, 0, 1 then become NotOpend, ReturnAble, WithItem, Returnd and
// SentBySystem. The sent list moves its time difference in the same way.
TEST_F(PostTest, MailReceiversRaiseTheirKeysInOrder)
{
    // A case holds the receiver, the values played and the lines expected; an empty last list
    // expects no event. A line starts with the event number, and text values stand between bars.
    // TradeMoney is raised as text: 5000000000 does not fit in 32 bits, so it is played as an
    // SQWORD.
    PlayCases({
        {TEXT("OnExMailArrivedPacket"), {}, {TEXT("1530 IdxMail=0")}},
        {TEXT("OnNoticePostArrived"), {}, {TEXT("4700 IdxMail=0")}},
        {TEXT("OnStartReceivedPostList"), {2}, {TEXT("4710 ReceivedMailCount=2")}},
        // The time difference is a float, given as decimal text.
        {TEXT("OnAddReceivedPostList"), {31, TEXT("Hello"), TEXT("Brann"), 1, TEXT("2.5"), 1, 0, 1, 0, 1},
         {TEXT("4720 MailID=31 Title=|Hello| SenderName=|Brann| Trade=1 NotOpend=1 ReturnAble=0 WithItem=1 "
               "Returnd=0 SentBySystem=1 DiffTime=2.500000")}},
        {TEXT("OnEndReceivedPostList"), {}, {TEXT("4730")}},
        {TEXT("OnReceivedMailCommisionValue"), {100, 1000}, {TEXT("4731 Commision=100 PerSlot=1000")}},
        {TEXT("OnReplyReceivedPostStart"), {1, 0}, {TEXT("4740 Trade=1 Returnd=0")}},
        {TEXT("OnReplyReceivedPostEnd"),
         {31, TEXT("Brann"), 501, TEXT("Hello"), 0, TEXT("Here you go"), 0, SQWORD(5000000000LL), 1, 0, 3, 57,
          10, 20, 30, 40, 50, 60},
         {TEXT("4742 MailID=31 SenderName=|Brann| SenderId=501 Title=|Hello| TitleSystemMsgId=0 "
               "Content=|Here you go| ContentSystemMsgId=0 TradeMoney=|5000000000| ReturnAble=1 Sentbysystem=0 "
               "Enchant=3 ClassID=57 attrFire=10 attrWater=20 attrWind=30 attrEarth=40 attrHoly=50 attrUnHoly=60")}},
        {TEXT("OnStartSentPostList"), {1}, {TEXT("4750 SentMailCount=1")}},
        {TEXT("OnAddSentPostList"), {32, TEXT("Hi"), TEXT("Cora"), 0, TEXT("-0.75"), 0, 1, 0, 0},
         {TEXT("4760 MailID=32 Title=|Hi| ReceiverName=|Cora| Trade=0 NotOpend=0 ReturnAble=1 WithItem=0 "
               "SentBySystem=0 DiffTime=-0.750000")}},
        {TEXT("OnEndSentPostList"), {}, {TEXT("4770")}},
        {TEXT("OnReplySentPostStart"), {0, 1}, {TEXT("4780 Trade=0 Sentbysystem=1")}},
        {TEXT("OnReplySentPostEnd"), {32, TEXT("Cora"), TEXT("Hi"), TEXT("See you"), SQWORD(7), 1, 0},
         {TEXT("4782 MailID=32 ReceiverName=|Cora| Title=|Hi| Content=|See you| TradeMoney=|7| NotOpend=1 "
               "Sentbysystem=0")}},
        {TEXT("OnPostWriteOpen"), {}, {TEXT("4790")}},
        {TEXT("OnPostWriteEnd"), {}, {TEXT("4792")}},
        {TEXT("OnDeleteReceivedPost"), {31}, {TEXT("4793 MailID=31")}},
        {TEXT("OnOpenStateReceivedPost"), {31}, {TEXT("4794 MailID=31")}},
        {TEXT("OnReceivedStateReceivedPost"), {31}, {TEXT("4795 MailID=31")}},
        {TEXT("OnDeleteSentPost"), {32}, {TEXT("4796 MailID=32")}},
        {TEXT("OnOpenStateSentPost"), {32}, {TEXT("4797 MailID=32")}},
        {TEXT("OnReceivedStateSentPost"), {32}, {TEXT("4798 MailID=32")}},
        {TEXT("OnReplyWritePost"), {1}, {TEXT("4799 Success=1")}},
        // A letter short of its last flag, or whose time difference is no number, is not listed.
        {TEXT("OnAddReceivedPostList"), {31, TEXT("Hello"), TEXT("Brann"), 1, TEXT("90"), 1, 0, 1, 0}, {}},
        {TEXT("OnAddSentPostList"), {32, TEXT("Hi"), TEXT("Cora"), 0, TEXT("soon"), 0, 1, 0, 0}, {}},
    });
}

// Each receiver gets three items that differ in server id and class: 1061 has a row in the item
// data, while -1 and 999 have none. Only the first may raise an event.
TEST_F(PostTest, LetterItemsAreRaisedOnlyForItemsTheGameDataKnows)
{
    FQvItemDataBase Row;
    Row.ItemKind = QVITEM_Etc;
    Row.Name = TEXT("Restorative");
    GQvItemData->SetItemData(1061, Row);
    for (const TCHAR* Receiver :
         {TEXT("OnReplyReceivedPostAddItem"), TEXT("OnReplySentPostAddItem"), TEXT("OnPostWriteAddItem")})
    {
        // Clearing here makes the count below belong to one receiver alone.
        Recorder.Clear();
        Play(Receiver, {TEXT("serverID=5004 classID=1061 itemNum=3")});
        Play(Receiver, {TEXT("serverID=5005 classID=-1 itemNum=3")});
        Play(Receiver, {TEXT("serverID=5006 classID=999 itemNum=3")});
        // This must be an assertion that ends the test, since the next line reads the first entry
        // and would index an empty list. The receiver's name tells which round failed.
        ASSERT_EQ(Recorder.Lines().Num(), 1) << Utf8(Receiver);
        // InStr gives -1 when the text is not found.
        EXPECT_NE(Recorder.Lines()[0].InStr(TEXT("classID=1061")), -1);
    }
    // The recorder was last cleared at the start of the final round, so its first event is the one
    // of OnPostWriteAddItem.
    EXPECT_EQ(Recorder.Events[0].EventID, PostWriteItemEvent);
}

TEST_F(PostTest, ThePetitionWizardShowsLineBreaksAsTags)
{
    PlayCases({
        {TEXT("SetPetitionFeedBackEnable"), {}, {TEXT("1940 Enable=1")}},
        {TEXT("OnShowNewUserPetitionWnd"), {}, {TEXT("4800")}},
        {TEXT("OnAddNewCategoryStepOne"), {3, TEXT("Bugs")}, {TEXT("4810 CategoryId_=3 CategoryName_=|Bugs|")}},
        {TEXT("OnAddNewCategoryStepTwo"), {31, TEXT("Stuck")}, {TEXT("4830 CategoryId_=31 CategoryName_=|Stuck|")}},
        {TEXT("OnShowNewUserPetitionDescription"), {2, TEXT("First\\nSecond\\nThird")},
         {TEXT("4820 Count=2 CategoryDescription=|First<BR>Second<BR>Third|")}},
        {TEXT("OnShowNewUserPetitionDescription"), {0, TEXT("No breaks \\ here")},
         {TEXT("4820 Count=0 CategoryDescription=|No breaks \\ here|")}},
        {TEXT("OnShowNewUserPetitionContents"), {TEXT("Wait\\nplease")}, {TEXT("4840 Contents=|Wait<BR>please|")}},
        {TEXT("OnShowNewUserPetitionHtml"), {TEXT("<html>Hi</html>")}, {TEXT("4850 HtmlString=|<html>Hi</html>|")}},
    });
    Play(TEXT("SetPetitionFeedBackEnable"), {});
    // Param holds the bare key text, without the event number that the recorded lines put in
    // front.
    EXPECT_TEXT_EQ(Recorder.Events[0].Param, TEXT("Enable=1"));
}

// Every case plays the petition request and then the reply alarm, so the expected list covers
// both. Method 0 raises 1921, with a Message key only if a value was played. Method 1 raises no
// event and sends a request instead. Method 2 raises 9450 with the message and also 9452. Method 3
// does neither.
TEST_F(PostTest, ThePetitionMethodPicksTheWindowOrTheWizard)
{
    const struct
    {
        INT Method;
        // Both lists refer to arrays created by the initializer of Cases and live only as long as
        // it does, so a case must not be kept after the test's scope.
        std::initializer_list<FStackValue> Values;
        std::initializer_list<const TCHAR*> Events;
        // Null stands for a case that sends nothing.
        const TCHAR* Request;
    } Cases[] = {
        {0, {}, {TEXT("1921")}, nullptr},
        {0, {TEXT("Help")}, {TEXT("1921 Message=|Help|")}, nullptr},
        {1, {TEXT("Help")}, {}, TEXT("RequestShowNewUserPetition")},
        {2, {TEXT("Help")}, {TEXT("9450 Message=|Help|"), TEXT("9452")}, nullptr},
        {3, {TEXT("Help")}, {}, nullptr},
    };
    for (const auto& Case : Cases)
    {
        // The method has to be set before the receivers play, as it decides what they do.
        GQvPetitionMethod = Case.Method;
        // Requests and events are both dropped here, so nothing from the previous method can
        // satisfy or spoil this one.
        Engine.GetNetworkHandler()->ClearRequests();
        Recorder.Clear();
        Play(TEXT("RequestPetitionAsMethod"), Case.Values);
        Play(TEXT("ReceivePetitionReplyAlarm"), {});
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Events)) << Case.Method;
        // A null request is turned into an empty list rather than passed to Lines as a text.
        EXPECT_TEXT_EQ(Requests(), Case.Request ? Lines({Case.Request}) : TArray<FString>()) << Case.Method;
    }
}

// A request is compared as one line: its name, then its values joined by bars in the order sent.
// Requests with a variable number of values take a parameter stack, the others plain arguments.
TEST_F(PostTest, PostAndPetitionRequestsSendTheirValuesInOrder)
{
    SendCases({
        {[](NConsoleWnd& C) {
             // The two amounts are pushed as SQWORD so that the stack carries 64 bits; 6000000000
             // would be cut short in an INT.
             QvParamStack Stack = MakeStack({TEXT("Cora"), 1, TEXT("Hi"), TEXT("See you"), 1, 5004,
                                             SQWORD(3), SQWORD(6000000000LL)});
             C.RequestSendPost(Stack);
         },
         TEXT("RequestSendPost Cora|1|Hi|See you|1|5004|3|6000000000")},
        {[](NConsoleWnd& C) { C.RequestRequestReceivedPostList(); }, TEXT("RequestRequestReceivedPostList")},
        {[](NConsoleWnd& C) {
             // The first value is the number of mail ids that follow: 2, then 31 and 33. The
             // sent-post deletion below has the same shape with a single id.
             QvParamStack Stack = MakeStack({2, 31, 33});
             C.RequestDeleteReceivedPost(Stack);
         },
         TEXT("RequestDeleteReceivedPost 2|31|33")},
        {[](NConsoleWnd& C) { C.RequestRequestReceivedPost(31); }, TEXT("RequestRequestReceivedPost 31")},
        {[](NConsoleWnd& C) { C.RequestReceivePost(31); }, TEXT("RequestReceivePost 31")},
        {[](NConsoleWnd& C) { C.RequestRejectPost(31); }, TEXT("RequestRejectPost 31")},
        {[](NConsoleWnd& C) { C.RequestRequestSentPostList(); }, TEXT("RequestRequestSentPostList")},
        {[](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({1, 32});
             C.RequestDeleteSentPost(Stack);
         },
         TEXT("RequestDeleteSentPost 1|32")},
        {[](NConsoleWnd& C) { C.RequestRequestSentPost(32); }, TEXT("RequestRequestSentPost 32")},
        {[](NConsoleWnd& C) { C.RequestCancelSentPost(32); }, TEXT("RequestCancelSentPost 32")},
        {[](NConsoleWnd& C) { C.RequestPostItemList(); }, TEXT("RequestPostItemList")},
        {[](NConsoleWnd& C) { C.RequestShowStepTwo(3); }, TEXT("RequestShowStepTwo 3")},
        {[](NConsoleWnd& C) { C.RequestShowStepThree(31); }, TEXT("RequestShowStepThree 31")},
        {[](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({4, TEXT("Thanks")});
             C.RequestPetitionFeedBack(Stack);
         },
         TEXT("RequestPetitionFeedBack 4|Thanks")},
    });
}

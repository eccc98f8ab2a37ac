// UPersonalConnectionAPI and UPostWndAPI: the values each friend, block-list, mentoring and mail
// contact request reaches the network object with, and the lists raised at once as UI events.
#include "RequestNativesTest.h"

#include "ClassNatives.h"
#include "Binding/PersonalConnectionAPI.h"

#include <memory>

namespace
{
// Most tests here are tables: each row names a native, a filler that pushes its arguments and the
// request texts expected, and ExpectSends runs the rows on the object Self points at. The fixture
// starts Self at the UPersonalConnectionAPI instance, so the mail tests point it at the
// UPostWndAPI one before their rows. Natives that answer on the client have an empty list of
// requests, and their result is read from the UI events instead, which Listen must be told of
// before the native runs.
constexpr INT ConnectionPledgeMemberListEvent = 5000;
constexpr INT ConnectionPostFriendListEvent = 4970;
}

class PersonalConnectionAPITest : public RequestNativesTest
{
protected:
    // Self is set after the base set-up. Each test gets a fresh fixture, so a test that points
    // Self elsewhere doesn't affect the next one.
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        Self = Connections.get();
    }

    // The filler keeps the two pointers, not copies of the text, so the strings must outlive it;
    // literals do.
    static FArguments Texts(const TCHAR* First, const TCHAR* Second)
    {
        return [=](FScriptCall& Call) { Call.String(First).String(Second); };
    }

    std::unique_ptr<UPersonalConnectionAPI> Connections = std::make_unique<UPersonalConnectionAPI>();
    std::unique_ptr<UPostWndAPI> Post = std::make_unique<UPostWndAPI>();
};

TEST_F(PersonalConnectionAPITest, FriendBlockAndMentoringRequestsCarryTheScriptsValues)
{
    // The two mentoring natives take name and number in opposite orders, and the requests keep
    // each order: "1|Dain" here, "Aldric|1" for the confirmation.
    const FArguments CancelMentor = [](FScriptCall& Call) { Call.Int(1).String(TEXT("Dain")); };
    const FArguments ConfirmMentee = [](FScriptCall& Call) { Call.String(TEXT("Aldric")).Int(1); };
    // An empty mentee name sends nothing, while a single letter is enough to send. The block memo
    // has a request of its own and carries no sub-command.
    ExpectSends({
        {TEXT("RequestFriendInfoList"), {}, {TEXT("RequestFriendInfoList")}},
        {TEXT("RequestAddFriend"), Text(TEXT("Brenna")), {TEXT("RequestAddFriend Brenna")}},
        {TEXT("RequestRemoveFriend"), Text(TEXT("Brenna")), {TEXT("RequestRemoveFriend Brenna")}},
        {TEXT("RequestFriendDetailInfo"), Text(TEXT("Brenna")), {TEXT("RequestFriendDetailInfo Brenna")}},
        {TEXT("RequestUpdateFriendMemo"), Texts(TEXT("Brenna"), TEXT("healer")),
         {TEXT("RequestUpdateFriendMemo Brenna|healer")}},
        // The block list is one request with a sub-command: 0 add, 1 remove, 2 the list.
        {TEXT("RequestAddBlock"), Text(TEXT("X")), {TEXT("RequestBlock 0|X")}},
        {TEXT("RequestRemoveBlock"), Text(TEXT("X")), {TEXT("RequestBlock 1|X")}},
        {TEXT("RequestBlockInfoList"), {}, {TEXT("RequestBlock 2")}},
        {TEXT("RequestUpdateBlockMemo"), Texts(TEXT("X"), TEXT("spam")), {TEXT("RequestUpdateBlockMemo X|spam")}},
        {TEXT("RequestInzonePartyInfoHistory"), {}, {TEXT("RequestInzonePartyInfoHistory")}},
        {TEXT("RequestMenteeAdd"), Text(TEXT("")), {}},
        {TEXT("RequestMenteeAdd"), Text(TEXT("D")), {TEXT("RequestMenteeAdd D")}},
        {TEXT("ConfirmMenteeAdd"), ConfirmMentee, {TEXT("ConfirmMenteeAdd Aldric|1")}},
        {TEXT("RequestMentorCancel"), CancelMentor, {TEXT("RequestMentorCancel 1|Dain")}},
        {TEXT("RequestMentorList"), {}, {TEXT("RequestMentorList")}},
    });
}

TEST_F(PersonalConnectionAPITest, MailContactRequestsCarryTheName)
{
    Self = Post.get();
    ExpectSends({
        {TEXT("RequestPostFriendList"), {}, {TEXT("RequestPostFriendList")}},
        {TEXT("RequestAddingPostFriend"), Text(TEXT("Brenna")), {TEXT("RequestAddingPostFriend Brenna")}},
        {TEXT("RequestDeletingPostFriend"), Text(TEXT("Brenna")), {TEXT("RequestDeletingPostFriend Brenna")}},
    });
}

TEST_F(PersonalConnectionAPITest, StrangersHaveNoServerIDAndNoBlockMemoIsAskedForThem)
{
    // The expected 0 differs from the -7 passed along, so a result left at -7 fails the check.
    const INT ServerID = TClassNatives<UPersonalConnectionAPI>::Call<INT>(
        TEXT("GetFriendServerID"), [](FScriptCall& Call) { Call.String(TEXT("Nobody")); }, -7);
    EXPECT_EQ(ServerID, 0);
    ExpectSends({{TEXT("RequestBlockDetailInfo"), Text(TEXT("Nobody")), {}}});
}

TEST_F(PersonalConnectionAPITest, ListsAreRaisedAtOnceWithoutARequest)
{
    // Both events are raised while the native runs, so they have to be listened for before the
    // first call.
    Listen({ConnectionPledgeMemberListEvent, ConnectionPostFriendListEvent});
    Self = Post.get();
    ExpectSends({{TEXT("RequestFriendList"), {}, {}}});
    // An empty friend list still raises one event with its count. The key is NUM here but Num in
    // the member list's event below.
    EXPECT_TEXT_EQ(EventParams(ConnectionPostFriendListEvent), TArray<FString>({TEXT("NUM=0")}));

    // Without a clan manager nothing is raised; with one, its member list.
    for (UObject* Object : {static_cast<UObject*>(Connections.get()), static_cast<UObject*>(Post.get())})
    {
        Self = Object;
        // The zero count below only means something while there is no manager, so the test stops
        // here if one is already set.
        ASSERT_EQ(Console->GetPledgeManager(), nullptr);
        ExpectSends({{TEXT("RequestPledgeMemberList"), {}, {}}});
        EXPECT_EQ(EventCount(ConnectionPledgeMemberListEvent), 0);
    }
    // This has to follow the loop above, which needs the manager to be null.
    Console->SetPledgeManager();
    for (UObject* Object : {static_cast<UObject*>(Connections.get()), static_cast<UObject*>(Post.get())})
    {
        Self = Object;
        ExpectSends({{TEXT("RequestPledgeMemberList"), {}, {}}});
    }
    // The first loop raised nothing, so the two entries are one from each class's native, both for
    // a manager without members.
    EXPECT_TEXT_EQ(EventParams(ConnectionPledgeMemberListEvent), TArray<FString>({TEXT("Num=0"), TEXT("Num=0")}));
}

TEST_F(PersonalConnectionAPITest, BothClassesBindEveryNative)
{
    // EXPECT rather than ASSERT lets the loop go on after a failure, and the streamed name tells
    // which native is unbound.
    for (const TCHAR* Native :
         {TEXT("ConfirmMenteeAdd"), TEXT("GetFriendServerID"), TEXT("RequestAddBlock"), TEXT("RequestAddFriend"),
          TEXT("RequestBlockDetailInfo"), TEXT("RequestBlockInfoList"), TEXT("RequestFriendChat"),
          TEXT("RequestFriendDetailInfo"), TEXT("RequestFriendInfoList"), TEXT("RequestInzonePartyInfoHistory"),
          TEXT("RequestMenteeAdd"), TEXT("RequestMentorCancel"), TEXT("RequestMentorList"),
          TEXT("RequestPledgeMemberList"), TEXT("RequestRemoveBlock"), TEXT("RequestRemoveFriend"),
          TEXT("RequestUpdateBlockMemo"), TEXT("RequestUpdateFriendMemo")})
        EXPECT_TRUE(TClassNatives<UPersonalConnectionAPI>::Binds(Native)) << Utf8(Native);
    // RequestPledgeMemberList stands in both lists because each class has to bind its own native
    // of that name.
    for (const TCHAR* Native : {TEXT("RequestAddingPostFriend"), TEXT("RequestDeletingPostFriend"),
                                TEXT("RequestFriendList"), TEXT("RequestPledgeMemberList"), TEXT("RequestPostFriendList")})
        EXPECT_TRUE(TClassNatives<UPostWndAPI>::Binds(Native)) << Utf8(Native);
}

// The teleport bookmark and world map natives: the requests each sends to the network object, the
// length limits of a new bookmark, and the raid boss list's packet.
#include "FeatureNativesTest.h"

#include "Binding/WorldMapAPI.h"

// Runs the bookmark and map natives and checks three kinds of result: the request text handed to
// the network object, the value returned to script, and the raw bytes of a packet. Saving a
// bookmark is the one request here that can be refused, so its test checks the returned flag
// together with what was sent. Reading a bookmark's position depends on the console's cache, which
// has to be filled before the call.
class WorldMapNativesTest : public FeatureNativesTest
{
protected:
    static FArguments Bookmark(const FString& Name, INT Icon, const FString& Tag)
    {
        // The strings are captured by copy, because the lambda runs after the arguments it was
        // built from may be gone.
        return [Name, Icon, Tag](FScriptCall& Call) { Call.String(*Name).Int(Icon).String(*Tag); };
    }
};

TEST_F(WorldMapNativesTest, SavingABookmarkChecksTheLengthsOfNameAndTag)
{
    const FString Name64 = Repeated(64, u'a');
    const FString Name65 = Repeated(65, u'a');
    // The longest accepted name has 64 characters and the longest tag 4; one more in either
    // refuses the save. Empty texts are accepted.
    const struct
    {
        FString Name;
        const TCHAR* Tag;
        bool bSent;
    } Cases[] = {
        {Name64, TEXT("ABCD"), true},
        {Name65, TEXT("ABCD"), false},
        {Name64, TEXT("ABCDE"), false},
        {FString(), TEXT(""), true},
    };
    for (const auto& Case : Cases)
    {
        const UBOOL bResult =
            CallOn<UBookMarkAPI, UBOOL>(TEXT("RequestSaveBookMarkSlot"), Bookmark(Case.Name, 3, Case.Tag));
        EXPECT_EQ(bResult != 0, Case.bSent) << Case.Name.Len() << " " << Utf8(Case.Tag);
        const TArray<FString> Expected =
            Case.bSent ? TArray<FString>{FString::Printf(TEXT("RequestSaveBookMarkSlot %s|3|%s"), *Case.Name, Case.Tag)}
                       : TArray<FString>{};
        // A refused save sends nothing. The refused second case follows one that was sent, so Sent
        // must give only what came since it was last read.
        EXPECT_TEXT_EQ(Sent(), Expected);
    }
}

// Of ItemID(4, 99) only the 4 goes out. Modifying has no length check: a name of 65 characters and
// a tag of 7 pass whole, though saving would refuse both.
TEST_F(WorldMapNativesTest, BookmarkRequestsNameTheSlotByItsClassID)
{
    const FString Name65 = Repeated(65, u'b');
    ExpectSendsOn<UBookMarkAPI>({
        {TEXT("RequestBookMarkSlotInfo"), {}, {TEXT("RequestBookMarkSlotInfo")}},
        {TEXT("RequestModifyBookMarkSlot"),
         [&](FScriptCall& Call) { Call.Struct(ItemID(4, 99)).String(*Name65).Int(2).String(TEXT("LONGTAG")); },
         {FString::Printf(TEXT("RequestModifyBookMarkSlot 4|%s|2|LONGTAG"), *Name65)}},
        {TEXT("RequestChangeBookMarkSlot"), IDs({ItemID(3, 0), ItemID(5, 0)}), {TEXT("RequestChangeBookMarkSlot 3|5")}},
        {TEXT("RequestDeleteBookMarkSlot"), IDs({ItemID(4, 99)}), {TEXT("RequestDeleteBookMarkSlot 4")}},
        {TEXT("RequestTelePortBookMark"), IDs({ItemID(4, 99)}), {TEXT("RequestTeleportBookMark 4")}},
        {TEXT("RequestShowBookMark"), {}, {}},
    });
}

TEST_F(WorldMapNativesTest, TheBookmarkPositionComesFromTheCache)
{
    Console->InitializeBookMarkInfo(9, 1);
    Console->AddBookMarkSlot(6, FVector(1.f, 2.f, 3.f), TEXT("Harbor"), 1, TEXT("Icon"));
    // Starts with values the slot does not have, so an output left unwritten is noticed.
    FVector Position(9.f, 9.f, 9.f);
    const UBOOL bResult = CallOn<UBookMarkAPI, UBOOL>(
        TEXT("RequestGetBookMarkPos"), [&](FScriptCall& Call) { Call.Struct(ItemID(6, 0)).Variable(Position); });
    EXPECT_TRUE(bResult);
    EXPECT_EQ(Position, FVector(1.f, 2.f, 3.f));
}

TEST_F(WorldMapNativesTest, MapRequests)
{
    ExpectSendsOn<UMiniMapAPI>({
        {TEXT("RequestCursedWeaponList"), {}, {TEXT("RequestCursedWeaponList")}},
        {TEXT("RequestCursedWeaponLocation"), {}, {TEXT("RequestCursedWeaponLocation")}},
        {TEXT("RequestItemAuctionStatus"), {}, {TEXT("RequestItemAuctionStatus")}},
        {TEXT("RequestRaidServerInfo"), {}, {TEXT("RequestRaidServerInfo")}},
        {TEXT("RequestShowAgitSiegeInfo"), {}, {TEXT("RequestShowAgitSiegeInfo")}},
        {TEXT("RequestSeedPhase"), {}, {TEXT("RequestSeedPhase")}},
    });
}

TEST_F(WorldMapNativesTest, TheRaidBossListTravelsCountedInOnePacket)
{
    // The packet is a 4-byte count followed by 4 bytes for each ID, lowest byte first: 258 is 2 +
    // 1 * 256, hence 2, 1, 0, 0. An empty list is still sent, as a count of zero.
    const struct
    {
        TArray<INT> BossIDs;
        TArray<BYTE> Bytes;
    } Cases[] = {
        {{}, {0, 0, 0, 0}},
        {{7, 258}, {2, 0, 0, 0, 7, 0, 0, 0, 2, 1, 0, 0}},
    };
    for (const auto& Case : Cases)
    {
        // The native takes the array as a variable, so it gets a copy that can be changed, not the
        // constant case.
        TArray<INT> BossIDs = Case.BossIDs;
        RunOn<UMiniMapAPI>(TEXT("RequestRaidBossSpawnInfo"), [&](FScriptCall& Call) { Call.Variable(BossIDs); });
        EXPECT_EQ(SentPacket(TEXT("RequestRaidBossSpawnInfo")), Case.Bytes);
    }
}

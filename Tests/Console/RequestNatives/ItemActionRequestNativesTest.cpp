// The item request natives: the item records, list texts and values each request reaches the
// network object with (amounts and counts as the script gives them), the drop refused while the
// pawn cannot drop, and the pet name's checks.
#include "RequestNativesTest.h"
#include "PlayerPawn.h"
#include "RepeatText.h"

#include "UserRecord.h"
#include "WinLocale.h"
#include "Binding/ScriptStructsItem.h"

// Checks how item natives turn an item, a 64-bit amount or a purchase text into a request, and
// when a drop or a pet name is turned away. Amounts pass through without a range check, so these
// tests pin zero and negative values as well. Dropping depends on world state, which PlacePlayer
// sets up and TearDown removes. The pet name test depends on the stubbed ANSI code page instead,
// and restores it itself.
#define WRAP(Digits) "\x7F" Digits "\x7F"

namespace
{
constexpr INT ItemActionChatLineEvent = 540;
constexpr INT ItemActionTestPetNameErrorEvent = 1030;
}

class ItemActionRequestNativesTest : public RequestNativesTest
{
protected:
    // An item of server id 77 and a count of 2^32 + 5, as the item natives take them.
    static FArguments ItemAndCount()
    {
        // The amount needs more than 32 bits: cut to an INT it would arrive as 5, so the expected
        // text shows that the full value is kept.
        return [](FScriptCall& Call) { Call.Struct(Item()).Struct(FINT64(4294967301LL)); };
    }
    // Only the server id, 77, is expected in the requests. The class id differs from it so that a
    // mix-up would be seen.
    static FItemID Item()
    {
        FItemID Item;
        Item.ClassID = 57;
        Item.ServerID = 77;
        return Item;
    }
    static FArguments DropArguments()
    {
        return [](FScriptCall& Call) { Call.Struct(Item()).Struct(FINT64(3)).Struct(FVector{1.f, 2.f, 3.f}); };
    }

    // The player in the world, with a pawn.
    void PlacePlayer()
    {
        // One id ties the parts together: PlayerID names the record in Users, and the pawn's
        // ObjectID carries the same number. The engine is given the pawn separately.
        Player.ID = 100;
        Player.Pawn = &PlayerPawn;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        Engine.GetWorldView()->PlayerID = Player.ID;
        PlayerPawn.ObjectID = Player.ID;
        SetPlayerPawn(Engine, &PlayerPawn);
    }
    // The engine and its world view hold raw pointers to Player and PlayerPawn, which are members
    // of this fixture. They are cleared before the base teardown, and clearing is harmless for
    // tests that never placed a player.
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Empty();
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        RequestNativesTest::TearDown();
    }

    User Player;
    APawn PlayerPawn;
};

TEST_F(ItemActionRequestNativesTest, EachNativeSendsItsValuesInOrder)
{
    ExpectSends({
        {TEXT("RequestAddTradeItem"), ItemAndCount(), {TEXT("RequestAddTradeItem 77|4294967301")}},
        {TEXT("RequestDestroyItem"), ItemAndCount(), {TEXT("RequestDestroyItem 77|4294967301")}},
        {TEXT("RequestCrystallizeEstimate"), ItemAndCount(), {TEXT("RequestCrystallizeEstimate 77|4294967301")}},
        {TEXT("RequestCrystallizeItem"), ItemAndCount(), {TEXT("RequestCrystallizeItem 77|4294967301")}},
        {TEXT("RequestCrystallizeItemCancel"), {}, {TEXT("RequestCrystallizeItemCancel")}},
        {TEXT("RequestBuySellUIClose"), {}, {TEXT("RequestBuySellUIClose")}},
        {TEXT("RequestChangeAttributeItem"), Ints({1, -2, 3}), {TEXT("RequestChangeAttributeItem 1|-2|3")}},
        {TEXT("RequestChangeAttributeCancel"), {}, {TEXT("RequestChangeAttributeCancel")}},
    });
}

TEST_F(ItemActionRequestNativesTest, PurchasesSendTheMerchantTheCountThenEachLine)
{
    // Amounts stand between two 0x7F characters. WRAP keeps the digits in a separate literal
    // because a hex escape swallows every hex digit after it, so "\x7F10" would be read as one
    // number. The field num decides how many lines are sent, not the keys present: with num=0 the
    // ClassID_0 key is ignored. A missing merchant is sent as 0.
    ExpectSends({
        {TEXT("RequestBuyItem"),
         Text(TEXT("merchant=7 num=2 ClassID_0=57 Count_0=" WRAP("10") " ClassID_1=1835 Count_1=" WRAP("3"))),
         {TEXT("RequestBuyItem 7|2|57|10|1835|3")}},
        {TEXT("RequestBuySeed"), Text(TEXT("merchant=7 num=1 ClassID_0=5016 Count_0=" WRAP("6000000000"))),
         {TEXT("RequestBuySeed 7|1|5016|6000000000")}},
        {TEXT("RequestBuyItem"), Text(TEXT("merchant=7 num=0 ClassID_0=57")), {TEXT("RequestBuyItem 7|0")}},
        {TEXT("RequestBuyItem"), Text(TEXT("num=1 ClassID_0=57 Count_0=" WRAP("5"))), {TEXT("RequestBuyItem 0|1|57|5")}},
        // What the script wrote goes to the server: a negative count with no lines, a line without
        // an amount as 0, lines past the text's keys as zeros.
        {TEXT("RequestBuyItem"), Text(TEXT("merchant=7 num=-3")), {TEXT("RequestBuyItem 7|-3")}},
        {TEXT("RequestBuyItem"), Text(TEXT("merchant=7 num=1 ClassID_0=57")), {TEXT("RequestBuyItem 7|1|57|0")}},
        {TEXT("RequestBuySeed"), Text(TEXT("merchant=7 num=2 ClassID_0=57")), {TEXT("RequestBuySeed 7|2|57|0|0|0")}},
    });
}

TEST_F(ItemActionRequestNativesTest, AmountsBelowOneGoAsTheScriptGivesThem)
{
    const auto WithCount = [](SQWORD Count) {
        return [Count](FScriptCall& Call) { Call.Struct(Item()).Struct(FINT64(Count)); };
    };
    // Needed for the drop row only, which sends nothing without a player and pawn. The other rows
    // do not depend on it.
    PlacePlayer();
    ExpectSends({
        {TEXT("RequestAddTradeItem"), WithCount(0), {TEXT("RequestAddTradeItem 77|0")}},
        {TEXT("RequestDestroyItem"), WithCount(-1), {TEXT("RequestDestroyItem 77|-1")}},
        {TEXT("RequestCrystallizeItem"), WithCount(0), {TEXT("RequestCrystallizeItem 77|0")}},
        {TEXT("RequestDropItem"),
         [](FScriptCall& Call) { Call.Struct(Item()).Struct(FINT64(0)).Struct(FVector{1.f, 2.f, 3.f}); },
         {TEXT("RequestDropItem 77|0|1.0|2.0|3.0")}},
    });
}

TEST_F(ItemActionRequestNativesTest, ADropNeedsThePlayerAndAPawnThatMayDrop)
{
    SetMessage(179, TEXT("You cannot drop items now."));
    Listen({ItemActionChatLineEvent});
    // No player is in the world yet, so the drop is refused at the first condition.
    ExpectSends({{TEXT("RequestDropItem"), DropArguments(), {}}});

    PlacePlayer();
    PlayerPawn.DropBlockState = 1;
    ExpectSends({{TEXT("RequestDropItem"), DropArguments(), {}}});
    // The count covers both refusals so far, so just one of them wrote a chat line.
    EXPECT_EQ(EventCount(ItemActionChatLineEvent), 1);

    PlayerPawn.DropBlockState = 0;
    ExpectSends({{TEXT("RequestDropItem"), DropArguments(), {TEXT("RequestDropItem 77|3|1.0|2.0|3.0")}}});
    // Still one: a drop that goes through adds no chat line.
    EXPECT_EQ(EventCount(ItemActionChatLineEvent), 1);
}

// The name is measured in bytes of the system's ANSI code page.
TEST_F(ItemActionRequestNativesTest, APetNameIsSentOnlyWhenUsableAndAtMostSixteenBytes)
{
    // The code page is global state of the Windows stub. A destructor puts it back however the
    // test body is left.
    struct FResetLocale
    {
        ~FResetLocale() { Win32Stub_ResetLocale(); }
    } ResetLocale;
    Listen({ItemActionTestPetNameErrorEvent});
    const TCHAR* const Ga = TEXT("\uAC00");
    const TCHAR* const Eacute = TEXT("\u00E9");
    // The limit is 16 bytes, not 16 letters. In code page 1252 an accented letter is one byte, so
    // 16 fit; in 949 a Hangul syllable is two, so 8 make exactly 16 and 9 make 18, which is
    // refused. A null Error marks a name that must be sent. The empty name has its own message
    // number.
    const struct
    {
        FString Name;
        UINT CodePage;
        const TCHAR* Error;
    } Cases[] = {
        {TEXT("Sixteen_Letters_"), 1252, nullptr},
        {TEXT("Seventeen_Letters"), 1252, TEXT("ErrMsgNo=80")},
        {RepeatText(Eacute, 16), 1252, nullptr},
        {RepeatText(Ga, 8), 949, nullptr},
        {RepeatText(Ga, 9), 949, TEXT("ErrMsgNo=80")},
        {TEXT(""), 1252, TEXT("ErrMsgNo=591")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(*Case.Name));
        // Set before the call, since the name's length depends on it. Events is emptied so that
        // the checks below see this case alone.
        Win32Stub_SetAnsiCodePage(Case.CodePage);
        Events.Empty();
        Run(TEXT("RequestChangePetName"), [&](FScriptCall& Call) { Call.String(*Case.Name); });
        if (Case.Error)
        {
            EXPECT_TEXT_EQ(Sent(), TArray<FString>());
            EXPECT_TEXT_EQ(EventParams(ItemActionTestPetNameErrorEvent), TArray<FString>{FString(Case.Error)});
        }
        else
        {
            EXPECT_TEXT_EQ(Sent(), TArray<FString>{FString(TEXT("RequestChangePetName ")) + Case.Name});
            EXPECT_EQ(EventCount(ItemActionTestPetNameErrorEvent), 0);
        }
    }
}

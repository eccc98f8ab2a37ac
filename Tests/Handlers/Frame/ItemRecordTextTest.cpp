// An item record carried on a receiver's stack as a text of its fields: written and read back,
// and texts that are not a record's, which make the message invalid.
#include "../HandlerTest.h"

#include "Handlers/NCItemRecordText.h"
#include "Handlers/NCReceiverValues.h"

// Checks the text form in which an item record travels on a receiver's stack. Write turns a record
// into "key=value" words and Read parses them back, giving either a record or an error text that
// names the offending field. The first two tests call this pair directly. The last goes through
// NCReceiverValues, where a text that Read would refuse turns the whole message invalid.
TEST(ItemRecordText, WritesTheChangedFieldsAndReadsThemBack)
{
    ItemSlotRecord Record;
    Record.ServerID = 1001;
    Record.ClassID = 57;
    Record.ItemNum = 9000000000LL;
    Record.Equipped = 1;
    Record.DefenseAttributeValues[5] = -3;
    Record.CurrentPeriod = 600;
    Record.Usable = 0;
    // The words come in the writer's own order, not the order of assignment: usable stands before
    // the defence value although it was set after it. Fields left untouched, such as Reserved, get
    // no word.
    const FString Text = NCItemRecordText::Write(Record);
    EXPECT_TEXT_EQ(Text, FString(TEXT("serverID=1001 classID=57 itemNum=9000000000 equipped=1 currentPeriod=600 "
                                      "usable=0 DefenseAttributeValueUnholy=-3")));
    ItemSlotRecord Read;
    FString Error;
    ASSERT_TRUE(NCItemRecordText::Read(Text, Read, Error)) << Utf8(Error);
    // Writing the record again and comparing the texts covers each field that was written, without
    // naming them one by one.
    EXPECT_TEXT_EQ(NCItemRecordText::Write(Read), Text);
    // 9000000000 does not fit in 32 bits, so this fails if the count is narrowed anywhere on the
    // way.
    EXPECT_EQ(Read.ItemNum, 9000000000LL);
    // Reserved has no word in the text, so a field that is not mentioned must come out as -1, not
    // 0.
    EXPECT_EQ(Read.Reserved, -1);
}

TEST(ItemRecordText, RefusesTextsThatAreNotARecord)
{
    // Each bound is checked against the width of its field. 4294967296 is 2 to the power 32, whose
    // low 32 bits are 0, so a parser that cut it down would wrongly accept it as 0.
    const struct
    {
        const TCHAR* Text;
        const TCHAR* Error;
    } Cases[] = {
        {TEXT("serverID=1 colour=3"), TEXT("the item field \"colour\" is not known")},
        {TEXT("serverID"), TEXT("the item field \"serverID\" is not known")},
        {TEXT("serverID=1 serverID=2"), TEXT("the item field \"serverID\" is given twice")},
        {TEXT("itemNum=-1"), TEXT("the item field \"itemNum\" takes a whole number from 0 to 9223372036854775807")},
        {TEXT("equipped=40000"), TEXT("the item field \"equipped\" takes a whole number from -32768 to 32767")},
        {TEXT("classID=4294967296"), TEXT("the item field \"classID\" takes a whole number from -2147483648 to 2147483647")},
        {TEXT("classID=12x"), TEXT("the item field \"classID\" takes a whole number from -2147483648 to 2147483647")},
        {TEXT("classID="), TEXT("the item field \"classID\" takes a whole number from -2147483648 to 2147483647")},
    };
    for (const auto& Case : Cases)
    {
        ItemSlotRecord Read;
        FString Error;
        EXPECT_FALSE(NCItemRecordText::Read(Case.Text, Read, Error)) << Utf8(Case.Text);
        EXPECT_TEXT_EQ(Error, FString(Case.Error));
    }
}

TEST(ItemRecordText, AReceiverReadsARecordOrLeavesTheMessageInvalid)
{
    QvParamStack Good = MakeStack({TEXT("serverID=5 classID=57 itemNum=3"), 7});
    NCReceiverValues GoodValues(Good, TEXT("NConsoleWnd::Test"));
    // The record takes up one stack value, so the next read must give the 7 behind it.
    const ItemSlotRecord Record = GoodValues.ReadItem();
    EXPECT_EQ(GoodValues.ReadInt(), 7);
    EXPECT_TRUE(GoodValues.IsValid());
    EXPECT_EQ(Record.ItemNum, 3);

    QvParamStack Bad = MakeStack({TEXT("serverID=5 itemNum=-3"), 7});
    NCReceiverValues BadValues(Bad, TEXT("NConsoleWnd::Test"));
    // serverID=5 is well formed and comes before the bad itemNum, yet ServerID is 0: a refused
    // text yields no half-filled record.
    EXPECT_EQ(BadValues.ReadItem().ServerID, 0);
    // The 7 is still on the stack, but once a message is invalid further reads give 0.
    EXPECT_EQ(BadValues.ReadInt(), 0);
    EXPECT_FALSE(BadValues.IsValid());

    // A number in the place of the text is refused as well, before there is anything to parse.
    QvParamStack Number = MakeStack({5});
    NCReceiverValues NumberValues(Number, TEXT("NConsoleWnd::Test"));
    NumberValues.ReadItem();
    EXPECT_FALSE(NumberValues.IsValid());
}

// The "MultiEdit" element: its attributes, the cache record, and the multi-line edit it builds.
#include "ElementsTest.h"

#include "Elements/XMLMultiEditData.h"
#include "TextControls/NCMultiEdit.h"

namespace
{
using MultiEditElementTest = ElementsTest;

// Follows the row counts and the text length of a multi-line edit from the markup through the
// cache to the live control. The helper puts the three numbers in the order of the cache record.
// The definition keeps missing values marked as undefined, and only the building of the control
// turns them into usable numbers.
TArray<INT> MultiEditFields(const XMLMultiEditData& Data)
{
    return TArray<INT>({Data.GetMaxRow(), Data.GetShowRow(), Data.GetMaxLength()});
}
}

TEST_F(MultiEditElementTest, TheRecordReadsBackAndWritesTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("MultiEdit", "M", R"( maxRow="30" showRow="6" maxLength="200")") +
                              Element("MultiEdit", "Bare", ""),
                          Original));
    // The definition is checked before it is saved, so a wrong value in the markup reader is not
    // mistaken for a cache fault.
    EXPECT_EQ(MultiEditFields(*Definition<XMLMultiEditData>(TEXT("M"), Original)), TArray<INT>({30, 6, 200}));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("M"), TEXT("Bare")})
    {
        XMLUIData* Read = Imported.GetData(FString(TEXT("Main.")) + Name, nullptr);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)));
    }
    // Three numbers of four bytes make the last 12 bytes of the record.
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLMultiEditData>(TEXT("M"), Imported)), 12),
              Written(INT(30), INT(6), INT(200)));
    // The undefined markers survive the cache, so the control built from it can still tell a
    // missing row count from a given one.
    EXPECT_EQ(MultiEditFields(*Definition<XMLMultiEditData>(TEXT("Bare"), Imported)),
              TArray<INT>({XML_UNDEFINED_INT, XML_UNDEFINED_INT, XML_UNDEFINED_INT}));
}

// A row count that stands alone gives one and one; a length of 0 is set (and means no limit).
TEST_F(MultiEditElementTest, TheEditIsBuiltWithTheRowCountsOnlyWhenBothAreGiven)
{
    Define(Element("MultiEdit", "Both", R"( maxRow="30" showRow="6" maxLength="200")") +
           Element("MultiEdit", "Alone", R"( maxRow="30" maxLength="0")") + Element("MultiEdit", "Bare", ""));
    // "Alone" gives a maximum of 30 rows but no shown rows, so the 30 is dropped and both counts
    // become 1. Its length of 0 looks the same on the control as the missing length of "Bare".
    const struct
    {
        const TCHAR* Name;
        INT MaxRow;
        INT ShowRow;
        INT MaxLength;
    } Cases[] = {{TEXT("Both"), 30, 6, 200}, {TEXT("Alone"), 1, 1, 0}, {TEXT("Bare"), 1, 1, 0}};
    for (const auto& Case : Cases)
    {
        NCMultiEdit* Edit = Created<NCMultiEdit>(Case.Name);
        ASSERT_NE(Edit, nullptr) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Edit->GetMaxRow(), Case.MaxRow);
        EXPECT_EQ(Edit->GetShowRow(), Case.ShowRow);
        EXPECT_EQ(Edit->GetMaxSizeOfText(), Case.MaxLength);
        EXPECT_TRUE(Edit->GetSliderBar() != nullptr);
        // An edit without text still holds one line, not none.
        EXPECT_EQ(Edit->GetLines().GetStrNum(), 1);
    }
}

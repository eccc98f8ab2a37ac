// The "EditBox" element: its attributes and the values not given, its cache record, and the edit
// box it builds with those settings.
#include "ExactText.h"
#include "ElementsTest.h"

#include "Elements/XMLEditBoxData.h"
#include "TextControls/NCEditBox.h"

namespace
{
// Each value here differs from the one its field holds when not given, so an attribute that gets
// lost shows up in the comparison. The order differs from the record's: "UseAutoCompletion" stands
// fourth here but is the seventh field.
const char* const AllAttributes = R"( editBoxType="Password" maxLength="12" bShowCursor="false")"
                                  R"( UseAutoCompletion="true" ChatMarkOn="true" OffsetX="3")"
                                  R"( bCandidateBoxShowUpPos="false" EnableCopyNPaste="event")";

// The fields in their record order.
TArray<INT> Fields(const XMLEditBoxData& Data)
{
    // The tables below and the tail of the cache record list their numbers in this order, so a new
    // field has to be added in the same place in all of them.
    return TArray<INT>({Data.GetEditBoxType(), Data.GetMaxLength(), Data.GetShowCursor(), Data.GetChatMark(),
                        Data.GetOffsetX(), Data.GetCandidateBoxShowUpPos(), Data.GetUseAutoCompletion(),
                        Data.GetCopyPasteMode()});
}

// Adds nothing to ElementsTest except a suite name of its own.
class EditBoxElementTest : public ElementsTest
{
};
}

TEST_F(EditBoxElementTest, AnEditBoxReadsItsAttributesAndMarksWhatIsNotGiven)
{
    // What is not given has no single marker: the length and the offset hold -9999, the cursor and
    // auto-completion -1, while the type, the chat mark and the copy mode hold 0 and the candidate
    // box position 1.
    const struct
    {
        const char* Label;
        const char* Attributes;
        TArray<INT> Fields;
    } Cases[] = {
        {"none", "", TArray<INT>({0, -9999, -1, 0, -9999, 1, -1, 0})},
        {"all", AllAttributes, TArray<INT>({2, 12, 0, 1, 3, 0, 1, 2})},
        {"a word outside the list", R"( editBoxType="4" EnableCopyNPaste="sometimes")",
         TArray<INT>({0, -9999, -1, 0, -9999, 1, -1, 0})},
        {"date, copy on", R"( editBoxType="Date" EnableCopyNPaste="true")", TArray<INT>({5, -9999, -1, 0, -9999, 1, -1, 1})},
    };
    // Types are given as words: "Date" reads as 5, but the digit "4" is not accepted and leaves 0,
    // as does the unknown copy word "sometimes". The copy mode has three values: 0 when not given,
    // 1 for "true" and 2 for "event".
    for (const auto& Case : Cases)
    {
        // Each case defines the same name "E", so each needs a manager of its own.
        XMLDataManager Local;
        ASSERT_TRUE(TryDefine(Element("EditBox", "E", Case.Attributes), Local)) << Case.Label;
        XMLEditBoxData* Data = Definition<XMLEditBoxData>(TEXT("E"), Local);
        ASSERT_NE(Data, nullptr);
        EXPECT_EQ(Fields(*Data), Case.Fields) << Case.Label;
    }
}

TEST_F(EditBoxElementTest, TheCacheRecordReadsBackAndWritesTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("EditBox", "Full", AllAttributes) + Element("EditBox", "Bare", ""), Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Full"), TEXT("Bare")})
    {
        XMLEditBoxData* Read = Definition<XMLEditBoxData>(Name, Imported);
        ASSERT_NE(Read, nullptr);
        const TArray<BYTE> Bytes = RecordBytes(*Read);
        EXPECT_EQ(Bytes, RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)));
        // Besides the bytes, the fields are compared through their getters, which also covers the
        // values read for "Bare".
        EXPECT_EQ(Fields(*Read), Fields(*Definition<XMLEditBoxData>(Name, Original)));
    }
    const TArray<BYTE> Full = RecordBytes(*Definition<XMLEditBoxData>(TEXT("Full"), Imported));
    // Eight INTs of four bytes make the last 32 bytes, in the order of Fields.
    EXPECT_EQ(Tail(Full, 32), Written(INT(2), INT(12), INT(0), INT(1), INT(3), INT(0), INT(1), INT(2)));
}

TEST_F(EditBoxElementTest, TheEditBoxIsBuiltWithTheSettingsGivenAndItsOwnDefaultsOtherwise)
{
    // "Negative" gives a limit that the box must not take over and turns auto-completion off
    // explicitly.
    Define(Element("EditBox", "Full", AllAttributes) + Element("EditBox", "Bare", "") +
           Element("EditBox", "Negative", R"( maxLength="-5" UseAutoCompletion="false")"));
    NCEditBox* Full = Created<NCEditBox>(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    EXPECT_EQ(Full->GetType(), NCEditBox::EDIT_Password);
    EXPECT_EQ(Full->GetLimitedCharNum(), 12);
    EXPECT_EQ(Full->GetShowCurProp(), 0);
    EXPECT_EQ(Full->GetChatMark(), 1);
    EXPECT_EQ(Full->GetOffsetX(), 3);
    EXPECT_EQ(Full->GetCandidateBoxShowUpPos(), 0);
    EXPECT_EQ(Full->GetEnableCopynPaste(), NCEditBox::COPYPASTE_Event);
    EXPECT_TRUE(Full->IsEnglishIMEOnly());
    EXPECT_TEXT_EQ(Full->GetFullPathNameW(), TEXT("Main.Full"));

    NCEditBox* Bare = Created<NCEditBox>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->GetType(), NCEditBox::EDIT_Default);
    // The marker -9999 must not reach the box as a limit; the limit stays 0.
    EXPECT_EQ(Bare->GetLimitedCharNum(), 0);
    // The cursor's marker -1 ends as 1 in the box, so a cursor not given is shown.
    EXPECT_EQ(Bare->GetShowCurProp(), 1);
    EXPECT_EQ(Bare->GetCandidateBoxShowUpPos(), 1);
    EXPECT_NE(Bare->GetAutoCompleteWnd(), nullptr) << "auto-completion not given counts as on";

    NCEditBox* Negative = Created<NCEditBox>(TEXT("Negative"));
    ASSERT_NE(Negative, nullptr);
    EXPECT_EQ(Negative->GetLimitedCharNum(), 0) << "the box ignores a negative limit";
    // Only the explicit "false" leaves the box without its auto-completion window; compare "Bare"
    // above, which has one.
    EXPECT_EQ(Negative->GetAutoCompleteWnd(), nullptr);
}

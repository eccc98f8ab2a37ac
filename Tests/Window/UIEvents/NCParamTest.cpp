/*
 * Checks a text format of key=value pairs from both ends: how NCParam writes pairs and how they
 * are read back, by key or by splitting the text into all pairs. String values are wrapped in a
 * delimiter character so that blanks and equals signs inside them cannot pass for further pairs.
 * Several tests set two ways of reading against each other: a lookup by key against the split, and
 * repeated reads of a long text against a fresh scan. A change to the writer, the lookup or the
 * split therefore has to keep the others in step.
 */
#include "ExactText.h"
#include "Window/NCParam.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// The default delimiter, which the writer puts on both sides of a string value.
const FString Del(TEXT("\x7F"));

FString Wrapped(const TCHAR* Value) { return Del + Value + Del; }

FString ReadString(const NCParamParse& Param, const TCHAR* Key)
{
    // The start value shows a miss: a key that is not found leaves "untouched", while a key with
    // an empty value gives an empty string.
    FString Value(TEXT("untouched"));
    Param.GetValue(FString(Key), Value);
    return Value;
}
}

// The type decides the form. INT and FLOAT values stand bare, floats with six decimals, while
// strings and 64-bit integers are wrapped. An empty string is still written, as two delimiters
// with nothing between them.
TEST(NCParamTest, WriterFormsPairsSeparatedByOneBlank)
{
    NCParam Param;
    Param.AddParam(TEXT("A"), 1);
    EXPECT_TEXT_EQ(Param.GetText(), FString(TEXT("A=1")));
    Param.AddParam(TEXT("B"), FString(TEXT("x y")));
    Param.AddParam(TEXT("F"), 2.5f);
    Param.AddParam(TEXT("N"), -7);
    Param.AddParam(TEXT("L"), SQWORD(5));
    Param.AddParam(TEXT("S"), FString());
    EXPECT_TEXT_EQ(Param.GetText(), TEXT("A=1 B=") + Wrapped(TEXT("x y")) + TEXT(" F=2.500000 N=-7 L=") +
                                        Wrapped(TEXT("5")) + TEXT(" S=") + Del + Del);
}

TEST(NCParamTest, EmptyOrNullKeysAddNothing)
{
    NCParam Param;
    Param.AddParam(TEXT(""), 1);
    Param.AddParam(static_cast<const TCHAR*>(nullptr), 2);
    EXPECT_TRUE(Param.GetText().IsEmpty());
    Param.AddParam(TEXT("A"), 1);
    // A refused key after an existing pair must not leave a separating blank behind either, so the
    // text stays exactly "A=1".
    Param.AddParam(FString(), FString(TEXT("x")));
    EXPECT_TEXT_EQ(Param.GetText(), FString(TEXT("A=1")));
}

TEST(NCParamTest, KeysMatchWholeAndWithoutRegardToCase)
{
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* Key;
        const TCHAR* Expected; // null: not found
    };
    // A plain substring search would fail here: "ID" would be found inside "classID" and give 3,
    // and "reserved" at the start of "reserved64" and give 5. Of two equal keys the first wins. An
    // empty value counts as found, even at the end of the text. A word without an equals sign is
    // stepped over, so A reads 3 after "noequals", whereas the split would join the two into one
    // key.
    const FCase Cases[] = {
        {TEXT("classID=3 ID=5"), TEXT("ID"), TEXT("5")},
        {TEXT("reserved64=5 reserved=7"), TEXT("reserved"), TEXT("7")},
        {TEXT("currentDurability=1 durability=2"), TEXT("durability"), TEXT("2")},
        {TEXT("itemType=4 equipped=1"), TEXT("ItemType"), TEXT("4")},
        {TEXT("ID=1 ID=2"), TEXT("ID"), TEXT("1")},
        {TEXT("A= B=1"), TEXT("A"), TEXT("")},
        {TEXT("B=1 A="), TEXT("A"), TEXT("")},
        {TEXT("defaultPrice=9"), TEXT("price"), nullptr},
        {TEXT("noequals A=3"), TEXT("A"), TEXT("3")},
        {TEXT(""), TEXT("A"), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        FString Value(TEXT("untouched"));
        const UBOOL bFound = NCParamParse::Parse(Case.Text, Case.Key, Value);
        EXPECT_EQ(bFound != 0, Case.Expected != nullptr) << FString(Case.Text).ToUtf8();
        EXPECT_TEXT_EQ(Value, FString(Case.Expected ? Case.Expected : TEXT("untouched")))
            << FString(Case.Text).ToUtf8();
    }
}

TEST(NCParamTest, TextInsideAValueNeverShadowsOrForgesAKey)
{
    NCParam Param;
    // The written text holds "ID=9 Level=99" between delimiters, ahead of the real ID. The lookup
    // must step over the wrapped value as a whole, so ID gives 5 and Level is not found.
    Param.AddParam(TEXT("Name"), FString(TEXT("ID=9 Level=99")));
    Param.AddParam(TEXT("ID"), 5);
    INT Id = 0;
    EXPECT_TRUE(Param.GetValue(FString(TEXT("ID")), Id));
    EXPECT_EQ(Id, 5);
    INT Level = -1;
    EXPECT_FALSE(static_cast<const NCParamParse&>(Param).GetValue(FString(TEXT("Level")), Level));
    EXPECT_EQ(Level, -1);

    // A delimiter in a string value cannot end it early: the writer drops it.
    NCParam Forged;
    // If the delimiter were kept, the value would end after "hi" and the rest would read as a pair
    // of its own, Admin with the value 1. Dropped, it leaves "hi Admin=1" as one value.
    Forged.AddParam(TEXT("Chat"), FString(TEXT("hi\x7F Admin=\x7F" "1")));
    FString Ignored;
    EXPECT_FALSE(NCParamParse::Parse(*Forged.GetText(), TEXT("Admin"), Ignored));
    EXPECT_TEXT_EQ(ReadString(Forged, TEXT("Chat")), FString(TEXT("hi Admin=1")));
}

TEST(NCParamTest, WriterDropsDelimitersWhereverTheyStandInAValue)
{
    // The literals are split after \x7F because a hex escape takes in all hex digits that follow,
    // and a and b are such digits.
    const struct
    {
        const TCHAR* Value;
        const TCHAR* Kept;
    } Cases[] = {
        {TEXT("\x7F" "ab"), TEXT("ab")},
        {TEXT("ab\x7F"), TEXT("ab")},
        {TEXT("a\x7F\x7F" "b"), TEXT("ab")},
        {TEXT("\x7F\x7F"), TEXT("")},
        {TEXT("\x7F" "a\x7F" "b\x7F"), TEXT("ab")},
    };
    // A value made up only of delimiters becomes empty, but its pair is still written.
    for (const auto& Case : Cases)
    {
        NCParam Param;
        Param.AddParam(TEXT("V"), FString(Case.Value));
        EXPECT_TEXT_EQ(Param.GetText(), TEXT("V=") + Wrapped(Case.Kept)) << "value " << FString(Case.Value).ToUtf8();
    }
}

TEST(NCParamTest, ValuesConvertByType)
{
    NCParam Param;
    Param.AddParam(TEXT("Count"), FString(TEXT("42")));
    // 4294967296 is 2 to the power of 32, the smallest positive value that needs the high half:
    // HighValue is 1 and LowValue is 0.
    Param.AddParam(TEXT("Big"), FINT64(SQWORD(4294967296)));
    Param.AddParam(TEXT("Rate"), 0.25f);
    Param.AddParam(TEXT("Word"), FString(TEXT("abc")));

    INT Count = 0;
    // The value was written as a wrapped string and is read as a number, so the conversion depends
    // on the type asked for, not on the type written.
    EXPECT_TRUE(Param.GetValue(FString(TEXT("count")), Count));
    EXPECT_EQ(Count, 42);
    SQWORD Big = 0;
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Big")), Big));
    EXPECT_EQ(Big, SQWORD(4294967296));
    FINT64 Record;
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Big")), Record));
    EXPECT_EQ(Record.HighValue, 1);
    EXPECT_EQ(Record.LowValue, 0);
    FLOAT Rate = 0;
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Rate")), Rate));
    EXPECT_FLOAT_EQ(Rate, 0.25f);
    INT NotANumber = 3;
    // The result tells only whether the key is there. Text that is not a number still returns true
    // and overwrites the 3 with 0.
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Word")), NotANumber));
    EXPECT_EQ(NotANumber, 0);
}

// The 20000 characters exceed the limit, and the read still succeeds with the value cut to exactly
// MaxValueLength.
TEST(NCParamTest, LongValuesAreCutAt16384Characters)
{
    NCParam Param;
    FString Long;
    for (INT i = 0; i < 20000; ++i)
        Long += u'x';
    Param.AddParam(TEXT("Text"), Long);
    EXPECT_EQ(ReadString(Param, TEXT("Text")).Len(), NCParamParse::MaxValueLength);
}

TEST(NCParamTest, TextLinkDelimiter)
{
    NCParam Link;
    // Called without an argument, SetDelimiter switches to \x1B. The delimiter is not stored in
    // the text, so a reader has to be switched in the same way before it reads.
    Link.SetDelimiter();
    Link.AddParam(TEXT("Item"), FString(TEXT("Long Sword")));
    EXPECT_TEXT_EQ(Link.GetText(), FString(TEXT("Item=\x1BLong Sword\x1B")));
    EXPECT_TEXT_EQ(ReadString(Link, TEXT("Item")), FString(TEXT("Long Sword")));

    // Under the other delimiter \x7F is an ordinary character and stays in the value.
    NCParam Read(FString(TEXT("A=\x1B" "a\x7F" "b\x1B B=2")));
    Read.SetDelimiter();
    EXPECT_TEXT_EQ(ReadString(Read, TEXT("A")), FString(TEXT("a\x7F" "b")));
}

TEST(NCParamTest, MissesAreReportedOnlyForANonEmptyKeyAndText)
{
    // Reporting hangs on this global flag, so it is turned on for the test and the globals are
    // reset at the end. An empty text and an empty key fail silently; only a real key missing from
    // a real text is logged, and the output keeps its 11.
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    INT Value = 11;
    EXPECT_FALSE(NCParam().GetValue(FString(TEXT("A")), Value));
    EXPECT_FALSE(NCParam(FString(TEXT("A=1"))).GetValue(FString(), Value));
    EXPECT_EQ(Log.Lines().Num(), 0);
    EXPECT_FALSE(NCParam(FString(TEXT("A=1"))).GetValue(FString(TEXT("B")), Value));
    EXPECT_EQ(Value, 11);
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI Warning - Event 0: Mismatch param int keyword(B) does not exist. ")));
    appResetHostGlobals();
}

TEST(NCParamTest, SplittingIntoAllPairs)
{
    // The split drops a pair whose equals sign ends the text, so E is missing, though C with an
    // empty value in the middle is kept. A lookup by key differs: it finds such a last key with an
    // empty value.
    NCParam Param(FString(TEXT("A=1 B=") + Wrapped(TEXT("x y")) + TEXT(" C= D=4 E=")));
    TArray<FString> Keys;
    TArray<FString> Values;
    Param.ParseMatchesAndValues(Keys, Values);
    ASSERT_EQ(Keys.Num(), 4);
    const TCHAR* ExpectedKeys[] = {TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D")};
    const TCHAR* ExpectedValues[] = {TEXT("1"), TEXT("x y"), TEXT(""), TEXT("4")};
    for (INT i = 0; i < 4; ++i)
    {
        EXPECT_TEXT_EQ(Keys[i], FString(ExpectedKeys[i]));
        EXPECT_TEXT_EQ(Values[i], FString(ExpectedValues[i]));
    }
    // Splitting an empty text leaves the arrays as they were, so the four earlier pairs are still
    // there. A caller that reuses arrays has to empty them itself.
    NCParam().ParseMatchesAndValues(Keys, Values);
    EXPECT_EQ(Keys.Num(), 4);
}

TEST(NCParamTest, SplittingTextsTheWriterNeverMakes)
{
    // These rows fix what the split does with irregular text. Blanks and tabs are dropped from a
    // key, so words without an equals sign run into the next key: "B\t C=2" gives BC. In the last
    // row v ends at its closing delimiter and "junk" joins x, while a delimiter inside a key is an
    // ordinary character. There y is kept with an empty value, because an opening delimiter
    // follows its equals sign.
    const struct
    {
        FString Text;
        std::vector<std::pair<const TCHAR*, const TCHAR*>> Pairs;
        const char* What;
    } Cases[] = {
        {FString(TEXT("foo bar=1")), {{TEXT("foobar"), TEXT("1")}}, "a token without = joins the next key"},
        {FString(TEXT("=5 A=1")), {}, "an empty key ends the split"},
        {FString(TEXT("A=1 =5 B=2")), {{TEXT("A"), TEXT("1")}}, "an empty key after a pair ends it there"},
        {FString(TEXT("A=1 B\t C=2")), {{TEXT("A"), TEXT("1")}, {TEXT("BC"), TEXT("2")}}, "blanks and tabs leave the key"},
        {TEXT("A=") + Del + TEXT("open"), {{TEXT("A"), TEXT("open")}}, "an unclosed wrapped value runs to the end"},
        {FString(TEXT("noequals \x7Fwrapped\x7F q=7")), {{TEXT("noequals\x7Fwrapped\x7Fq"), TEXT("7")}},
         "a wrapped token without = joins the next key"},
        {FString(TEXT("ab\x7F=\x7Fv\x7Fjunk x=3 \x7F=1 y=\x7F")),
         {{TEXT("ab\x7F"), TEXT("v")}, {TEXT("junkx"), TEXT("3")}, {TEXT("\x7F"), TEXT("1")}, {TEXT("y"), TEXT("")}},
         "text after a closing delimiter joins the next key"},
    };
    for (const auto& Case : Cases)
    {
        // Fresh arrays for each row keep one row's pairs out of the next row's counts.
        TArray<FString> Keys;
        TArray<FString> Values;
        NCParam(Case.Text).ParseMatchesAndValues(Keys, Values);
        // The counts are asserted before the loop, which indexes Pairs by the same number.
        ASSERT_EQ(Keys.Num(), static_cast<INT>(Case.Pairs.size())) << Case.What;
        ASSERT_EQ(Values.Num(), Keys.Num()) << Case.What;
        for (INT i = 0; i < Keys.Num(); ++i)
        {
            EXPECT_TEXT_EQ(Keys[i], FString(Case.Pairs[i].first)) << Case.What;
            EXPECT_TEXT_EQ(Values[i], FString(Case.Pairs[i].second)) << Case.What;
        }
    }
}

TEST(NCParamTest, EveryWrittenValueReadsBack)
{
    // The wrapping has to keep blanks at both ends, text that looks like pairs, characters outside
    // ASCII and the other delimiter \x1B. Only \x7F is lost, so "a\x7Fb" is expected back as "ab".
    const TCHAR* Values[] = {TEXT(""), TEXT(" "), TEXT("a=b"), TEXT("ID=3 Key=4"), TEXT("  lead"), TEXT("trail  "),
                             TEXT("\x1B"), TEXT("a\x7F" "b"), TEXT("\u00e9\u4e2d\uac00")};
    NCParam Param;
    for (INT i = 0; i < static_cast<INT>(std::size(Values)); ++i)
        Param.AddParam(*FString::Printf(TEXT("K%d"), i), FString(Values[i]));
    for (INT i = 0; i < static_cast<INT>(std::size(Values)); ++i)
    {
        const FString Expected = FString(Values[i]).Substitute(TEXT("\x7F"), TEXT(""));
        EXPECT_TEXT_EQ(ReadString(Param, *FString::Printf(TEXT("K%d"), i)), Expected) << i;
    }
}

TEST(NCParamTest, KeyReadsAgreeWithTheSplitIntoPairs)
{
    // The key reader steps over pairs without cutting each out; on texts whose every token is a
    // pair it must find the value the split gives for the first pair of that key.
    FString Long;
    // Makes 70 characters with a blank at every third place, starting " bc ef". Wrapped, it can
    // stand as it is; as a bare value or part of a key its blanks are replaced, since they would
    // end the value or drop out of the key.
    for (INT i = 0; i < 70; ++i)
        Long += static_cast<TCHAR>(i % 3 == 0 ? u' ' : u'a' + i % 26);
    const FString Texts[] = {
        TEXT("A=1 B=") + Wrapped(TEXT("x y")) + TEXT(" C= D=4 E="),
        FString(TEXT("a=b=\x7F" "c d=5\x7F e=1 d=2")),
        FString(TEXT("K\x7F=\x7Fv v\x7F w=\x7F")),
        FString(TEXT("  lead=1   mid=2  tail=3  ")),
        TEXT("first=") + Wrapped(*Long) + TEXT(" Long=") + Long.Substitute(TEXT(" "), TEXT("_")) + TEXT(" last=9"),
        TEXT("pad") + Long.Substitute(TEXT(" "), TEXT("-")) + TEXT("=1 z=") + Wrapped(*(Long + Long)) + TEXT(" Zed=2"),
    };
    for (const FString& Text : Texts)
    {
        const NCParam Param(Text);
        TArray<FString> Keys;
        TArray<FString> Values;
        Param.ParseMatchesAndValues(Keys, Values);
        ASSERT_GT(Keys.Num(), 0) << Text.ToUtf8();
        for (INT i = 0; i < Keys.Num(); ++i)
        {
            // For a repeated key the lookup gives the first pair, so the expected value is that of
            // the first equal key. The loop needs no bound because it stops at i at the latest.
            INT First = 0;
            while (!(Keys[First] == Keys[i]))
                ++First;
            EXPECT_TEXT_EQ(ReadString(Param, *Keys[i]), Values[First]) << Text.ToUtf8() << " key " << Keys[i].ToUtf8();
        }
    }
}

// A long text read again is read through an index of its pairs: every read, the first (a scan) and
// the later ones (the index), gives what a scan of the text gives, for keys present, repeated,
// ending other keys, in another letter case, inside values, and missing.
TEST(NCParamTest, ALongTextReadAgainReadsAsAScanDoes)
{
    // The 120 pairs, pad0 to pad119, add 1100 characters, enough to take even the shortest text
    // past the 1024 asserted below. They also give the keys near the end of the list: PAD119
    // exists in another letter case, pad120 is one too far.
    FString Padding;
    for (INT i = 0; i < 120; ++i)
        Padding += FString::Printf(TEXT(" pad%d=%d"), i, i);
    FString Long;
    for (INT i = 0; i < 20000; ++i)
        Long += u'x';
    const FString Texts[] = {
        TEXT("classID=3 ID=5 ID=6 reserved64=5 reserved=7 itemType=4 A= B=1 =5 noequals C=3") + Padding,
        TEXT("Name=") + Wrapped(TEXT("ID=9 Level=99")) + TEXT(" ID=5 Level=") + Wrapped(TEXT("")) + Padding +
            TEXT(" Tail=") + Wrapped(TEXT("open")),
        FString(TEXT("a=b=\x7F" "c d=5\x7F e=1 d=2 K\x7F=\x7Fv v\x7F w=\x7F  lead=1   mid=2")) + Padding +
            TEXT(" last=") + Del + TEXT("unclosed value"),
        TEXT("Text=") + Wrapped(*Long) + TEXT(" Bare=") + Long + Padding,
    };
    const TCHAR* Keys[] = {TEXT("ID"),   TEXT("id"),    TEXT("classID"), TEXT("reserved"), TEXT("ItemType"),
                           TEXT("A"),    TEXT("B"),     TEXT("C"),       TEXT("noequals"), TEXT("Name"),
                           TEXT("Level"), TEXT("Tail"),  TEXT("a"),       TEXT("d"),        TEXT("e"),
                           TEXT("K\x7F"), TEXT("w"),    TEXT("lead"),    TEXT("mid"),      TEXT("last"),
                           TEXT("Text"), TEXT("Bare"),  TEXT("pad0"),    TEXT("PAD119"),   TEXT("pad120"),
                           TEXT("x"),    TEXT("A B"),   TEXT("a=b"),     TEXT(""),         TEXT("b")};
    for (const FString& Text : Texts)
    {
        ASSERT_GT(Text.Len(), 1024);
        // One object serves all rounds, so what it keeps from earlier reads is used by the later
        // ones. Parse gets only the bare text and has nothing to keep, which makes it the
        // reference.
        const NCParam Param(Text);
        for (INT Round = 0; Round < 3; ++Round)
        {
            for (const TCHAR* Key : Keys)
            {
                // Both outputs start with the same text, so a miss is compared as well: neither
                // way of reading may touch its output.
                FString Scanned(TEXT("untouched"));
                const UBOOL bScanned = NCParamParse::Parse(*Text, Key, Scanned);
                FString Read(TEXT("untouched"));
                EXPECT_EQ(static_cast<const NCParamParse&>(Param).GetValue(FString(Key), Read), bScanned)
                    << FString(Key).ToUtf8() << " in round " << Round;
                EXPECT_TEXT_EQ(Read, Scanned) << FString(Key).ToUtf8() << " in round " << Round;
            }
        }
    }
}

// A long text changed after it was indexed reads its new pairs.
TEST(NCParamTest, ALongTextChangedAfterItsReadsGivesItsNewValues)
{
    // The 200 pairs make 1979 characters, well over the 1024 that the test above requires of a
    // long text.
    NCParam Param;
    for (INT i = 0; i < 200; ++i)
        Param.AddParam(*FString::Printf(TEXT("Key%d"), i), i);
    INT Value = 0;
    // The second round reads the text again, so the index is in use before the text changes.
    for (INT Round = 0; Round < 2; ++Round)
    {
        EXPECT_TRUE(Param.GetValue(FString(TEXT("Key150")), Value));
        EXPECT_EQ(Value, 150);
    }
    // The miss comes first on purpose: after the pair is added, neither an old index nor a
    // remembered miss may answer for it.
    EXPECT_FALSE(static_cast<const NCParamParse&>(Param).GetValue(FString(TEXT("Added")), Value));
    Param.AddParam(TEXT("Added"), 7);
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Added")), Value));
    EXPECT_EQ(Value, 7);
    // The new text is short and holds an old key with a new value. An index that outlived Clear
    // would still give 150 instead of 1.
    Param.Clear();
    Param.AddParam(TEXT("Key150"), 1);
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Key150")), Value));
    EXPECT_EQ(Value, 1);
}

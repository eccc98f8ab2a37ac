// The text form of links: reading one piece, splitting a line, writing a piece back, and a link
// that travels inside a UI event's parameter text and arrives whole.
#include "ExactText.h"
#include "TextControlsTest.h"

#include "Loader/XMLUIManager.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// An item link of type 2 for class 57, titled "Sword", as its parameter text.
const TCHAR* const SwordLink =
    TEXT("\tType=2 \tID=57 \tColor=0 \tUnderline=0 \tClassID=57 \tTitle=\x1BSword\x1B");

// "kind:Type:ID:Color:Underline:ClassID:Title:URL:Relation:Level".
FString Describe(const TextLinkInfo& Info)
{
    // Puts all ten fields in one string, so a single comparison covers the whole piece. An empty
    // address leaves two colons together, as in "Sword::0:0".
    return FString::Printf(TEXT("%d:%d:%d:%d:%d:%d:%s:%s:%d:%d"), Info.Kind, Info.Type, Info.ID, Info.Color,
                           Info.Underline, Info.ClassID, *Info.Title, *Info.URL, Info.Relation, Info.Level);
}

// Keeps order and count, so a missing, extra or misplaced piece makes the comparison fail.
TArray<FString> DescribeAll(const TArray<TextLinkInfo>& Pieces)
{
    TArray<FString> Described;
    for (const TextLinkInfo& Piece : Pieces)
        Described.AddItem(Describe(Piece));
    return Described;
}
}

TEST(TextLinkInfoTest, APieceReadsAsItsIDSays)
{
    // The ID chooses the kind: 57 or 8 gives a link (2), -1 styled text (3), -2 a web link (4).
    // With ID 0 or none the piece is plain (1) and its title is the entire text, marker and fields
    // included. The "Ann" literal is split after \x1B because A is a hex digit and would otherwise
    // be read as part of the escape.
    const struct
    {
        const char* Label;
        FString Text;
        const TCHAR* Described;
    } Cases[] = {
        {"plain text", TEXT("hello"), TEXT("1:0:0:0:0:0:hello::0:0")},
        {"marker without ID keeps the marker", TEXT("\x08\tType=2 x"), TEXT("1:2:0:0:0:0:\x08\tType=2 x::0:0")},
        {"item link", SwordLink, TEXT("2:2:57:0:0:57:Sword::0:0")},
        {"styled", TEXT("\tType=0 \tID=-1 \tColor=255 \tUnderline=2 \tTitle=\x1Bhit\x1B"), TEXT("3:0:-1:255:2:0:hit::0:0")},
        {"web link", TEXT("\tType=5 \tID=-2 \tURL=\x1Bhttp://a.b/c d\x1B \tTitle=\x1Bsite\x1B"),
         TEXT("4:5:-2:0:0:0:site:http://a.b/c d:0:0")},
        {"ID 0 is plain", TEXT("\tID=0 \tColor=9 \tTitle=\x1Bx\x1B"),
         TEXT("1:0:0:0:0:0:\tID=0 \tColor=9 \tTitle=\x1Bx\x1B::0:0")},
        {"character link", TEXT("\tType=3 \tID=8 \tTitle=\x1B" "Ann\x1B \tRelation=16 \tLevel=40"),
         TEXT("2:3:8:0:0:0:Ann::16:40")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Describe(TextLinkInfo(Case.Text)), Case.Described)
            << Case.Label << ": " << Describe(TextLinkInfo(Case.Text)).ToUtf8();
    // Kind 0 is what an empty text gives, distinct from plain text, which is 1.
    EXPECT_EQ(TextLinkInfo(FString()).Kind, 0) << "an empty text";
}

TEST(TextLinkInfoTest, ALineSplitsIntoItsPlainRunsAndLinks)
{
    // In a line a link stands between two \x08 markers; SwordLink alone has none.
    const FString Link = FString(TEXT("\x08")) + SwordLink + TEXT("\x08");
    // Only markers make a link here. SwordLink without them stays one plain run, although the
    // constructor reads the same text as a link. When the closing marker is missing, everything
    // after the opening one is lost and just "buy " remains.
    const struct
    {
        const char* Label;
        FString Text;
        TArray<FString> Pieces;
    } Cases[] = {
        {"no markers", TEXT("just text"), Lines({TEXT("1:0:0:0:0:0:just text::0:0")})},
        {"text, link, text", TEXT("buy ") + Link + TEXT(" now"),
         Lines({TEXT("1:0:0:0:0:0:buy ::0:0"), TEXT("2:2:57:0:0:57:Sword::0:0"), TEXT("1:0:0:0:0:0: now::0:0")})},
        {"link alone", Link, Lines({TEXT("2:2:57:0:0:57:Sword::0:0")})},
        {"unclosed link dropped", TEXT("buy \x08") + FString(SwordLink), Lines({TEXT("1:0:0:0:0:0:buy ::0:0")})},
        {"a plain run shaped like a link stays plain", FString(SwordLink),
         TArray<FString>{FString(TEXT("1:0:0:0:0:0:")) + SwordLink + TEXT("::0:0")}},
        {"empty", FString(), {}},
    };
    for (const auto& Case : Cases)
    {
        TArray<TextLinkInfo> Pieces;
        TextLinkInfo::ParseTextLinks(Case.Text, Pieces);
        EXPECT_EQ(DescribeAll(Pieces), Case.Pieces) << Case.Label;
    }
}

TEST(TextLinkInfoTest, WritingAPieceGivesTheTextItIsReadFrom)
{
    FString Out = TEXT("before ");
    // With 0 as the last argument the link is added after the text already in Out and gets no
    // markers.
    TextLinkInfo(2, 57, 0, TEXT("Sword"), TEXTLINK_Link, 0).MakeTextLink(Out, 0);
    EXPECT_TEXT_EQ(Out, FString(TEXT("before \tType=2 \tID=57 \tColor=0 \tUnderline=0 \tClassID=0 \tTitle=\x1BSword\x1B")));

    Out = TEXT("replaced");
    // A plain piece replaces what Out held and is written without fields or markers, even with 1
    // passed.
    TextLinkInfo(0, 0, 0, TEXT("plain"), TEXTLINK_Plain, 0).MakeTextLink(Out, 1);
    EXPECT_TEXT_EQ(Out, TEXT("plain"));

    TextLinkInfo Character(3, 8, 1, TEXT("Ann"), TEXTLINK_Link, 0);
    Character.Relation = 16;
    Character.Level = 40;
    TextLinkInfo Web(5, -2, 7, TEXT("site"), TEXTLINK_WebLink, 1);
    Web.URL = TEXT("https://x.y/");
    const TextLinkInfo Item{FString(SwordLink)};
    // The three pieces cover what differs in writing: relation and level, an address, and an item
    // class.
    for (const TextLinkInfo& Piece : {Character, Web, Item})
    {
        FString Written;
        Piece.MakeTextLink(Written, 1);
        // With 1 the link is wrapped in markers, which ParseTextLinks needs to find it again.
        ASSERT_EQ(Written[0], TextLinkMarker);
        ASSERT_EQ(Written[Written.Len() - 1], TextLinkMarker);
        TArray<TextLinkInfo> Read;
        TextLinkInfo::ParseTextLinks(Written, Read);
        ASSERT_EQ(Read.Num(), 1);
        // A web link's text does not carry color and underline. They are set on Web above but read
        // back as 0, so the expected copy clears them.
        TextLinkInfo Expected = Piece;
        if (Piece.Kind == TEXTLINK_WebLink)
            Expected.Color = Expected.Underline = 0;
        EXPECT_TEXT_EQ(Describe(Read[0]), Describe(Expected)) << Describe(Read[0]).ToUtf8();
    }
    FString Plain;
    Web.MakeTextLink(Plain, 0);
    EXPECT_EQ(Plain.InStr(TEXT("\tRelation")), INDEX_NONE) << "only a character link writes its relation";
}

TEST(TextLinkInfoTest, AMarkerInsideATitleOrAddressCannotSplitTheLine)
{
    // Each title would close its link early and make the rest a forged item link.
    const FString Forged = FString(TEXT("x\x08")) + SwordLink + TEXT("\x08y");
    TextLinkInfo Item(2, 57, 0, Forged, TEXTLINK_Link, 0);
    TextLinkInfo Web(5, -2, 0, Forged, TEXTLINK_WebLink, 0);
    Web.URL = Forged;
    // Written unchanged, this plain text would read back as three pieces: "x", an item link and
    // "y".
    const TextLinkInfo Plain(0, 0, 0, Forged, TEXTLINK_Plain, 0);
    for (const TextLinkInfo& Piece : {Item, Web, Plain})
    {
        FString Written;
        Piece.MakeTextLink(Written, 1);
        TArray<TextLinkInfo> Read;
        TextLinkInfo::ParseTextLinks(Written, Read);
        // One piece means the text was not split. The check has to stop the test, because the
        // lines below index the first piece.
        ASSERT_EQ(Read.Num(), 1) << Piece.Kind;
        EXPECT_EQ(Read[0].Kind, Piece.Kind);
        // The marker must be gone from the title and the address, not merely skipped while
        // reading.
        EXPECT_EQ(Read[0].Title.InStr(TEXT("\x08")), INDEX_NONE);
        EXPECT_EQ(Read[0].URL.InStr(TEXT("\x08")), INDEX_NONE);
    }
}

TEST(TextLinkInfoTest, TheKeywordFilterCopyLeavesTheAddressAndClassOut)
{
    TextLinkInfo Item(SwordLink);
    // SwordLink has no address, so one is set here; otherwise the check for an empty URL would
    // pass without the copy clearing anything.
    Item.URL = TEXT("u");
    const TextLinkInfo Copy = TextLinkInfo::CopyForKeywordFilter(Item);
    EXPECT_TRUE(Copy.URL.IsEmpty());
    EXPECT_EQ(Copy.ClassID, 0);
    EXPECT_TEXT_EQ(Copy.Title, TEXT("Sword"));
    // The contrast: storing the piece in an array copies it too, and there the class must survive.
    TArray<TextLinkInfo> Kept;
    Kept.AddItem(Item);
    EXPECT_EQ(Kept[0].ClassID, 57) << "an ordinary copy keeps everything";
}

TEST_F(TextControlsTest, ALinkSentThroughAUIEventArrivesWhole)
{
    const INT ChatEvent = 540;
    // Ties the event to the fixture's script, whose OnEvent writes the number and the parameter
    // text to the journal.
    XMLUIManager::GetObj()->RegisterUIEvent(ChatEvent, Script);
    // The link has Name=value fields of its own. Once the line is a parameter value, those must
    // not be taken for parameters of the event.
    const FString Line = FString(TEXT("look \x08")) + SwordLink + TEXT("\x08!");
    NCParam Param;
    Param.AddParam(TEXT("Msg"), Line);
    ExecuteUIEvent(ChatEvent, Param.GetText());
    ASSERT_EQ(Journal().Num(), 1);

    // Cuts "Event 540 ", ten characters, and parses the rest as the receiving script would get it.
    NCParam Received(Journal()[0].Mid(FString::Printf(TEXT("Event %d "), ChatEvent).Len()));
    FString Msg;
    ASSERT_TRUE(Received.GetValue(FString(TEXT("Msg")), Msg));
    EXPECT_TEXT_EQ(Msg, Line);
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(Msg, Pieces);
    // Equal text is not the whole goal: the received line must also still split into the run
    // before the link, the link and the run after it.
    EXPECT_EQ(DescribeAll(Pieces), Lines({TEXT("1:0:0:0:0:0:look ::0:0"), TEXT("2:2:57:0:0:57:Sword::0:0"),
                                          TEXT("1:0:0:0:0:0:!::0:0")}));
}

// The element reader: golden element lists for small pages, the entities and text tokens, the
// CLASSID rule, page files, and pages of any length.
#include "HtmlTest.h"

#include "TempFolder.h"

namespace
{
// Reads pages and compares the flat element lists with golden ones, in which DescribeHtmlElements
// gives one line per element. Names that a page refers to by number come from the global game and
// item data, so a test fills those tables before it reads the page. Page files are tested apart
// from this: ReadHtmlFile returns their text, or null when the file is missing.
struct FReaderCase
{
    const TCHAR* Page;
    std::initializer_list<const TCHAR*> Elements;
};
} // namespace

using FHtmlReaderTest = FHtmlTest;

TEST_F(FHtmlReaderTest, ReadsPagesIntoFlatElementLists)
{
    // In a golden line, quotes hold text, a leading slash marks an element that is not open, "3=x"
    // is a known attribute by number, "+" starts the unknown attributes with their names in
    // capitals, and braces hold raw source. Line breaks vanish, so "ab\r\ncd" reads as "abcd".
    // Blanks around text depend on the tags beside it: B loses them and FONT keeps them. A comment
    // ends at its first ">", so the rest of "<!-- a > b -->" becomes text.
    const FReaderCase Cases[] = {
        {TEXT(""), {}},
        {TEXT(" \r\n\t \r\n"), {}},
        {TEXT("ab\r\ncd"), {TEXT("\"abcd\"")}},
        {TEXT("<B> x </B>"), {TEXT("B"), TEXT("\"x\""), TEXT("/B")}},
        {TEXT("<FONT> x </FONT>"), {TEXT("FONT"), TEXT("\" x \""), TEXT("/FONT")}},
        {TEXT("a <font color=\"FF0000\">red</font> b"),
         {TEXT("\"a \""), TEXT("FONT 2=FF0000"), TEXT("\"red\""), TEXT("/FONT"), TEXT("\" b\"")}},
        {TEXT("a < 5 b"), {TEXT("\"a\""), TEXT("UNKNOWN {< 5 b}")}},
        {TEXT("a <= b"), {TEXT("\"a\""), TEXT("\"<= b\"")}},
        {TEXT("<A HREF=\"x y\">t</A>"), {TEXT("A 3=x y"), TEXT("\"t\""), TEXT("/A")}},
        {TEXT("<IMG TOOLTIP>"), {TEXT("IMG 3=")}},
        {TEXT("<td width=50%>"), {TEXT("TD 8=50%")}},
        {TEXT("<P FOO=1 ALIGN=center>"), {TEXT("P 1=center +FOO=1")}},
        {TEXT("<P foo=\"a b\" bar =\"\" =x>"), {TEXT("P +FOO=\"a b\" BAR =x")}},
        {TEXT("<A LINK \"x\">"), {TEXT("A 5=x")}},
        {TEXT("<A LINK\"x\">"), {TEXT("A +LINK\"X\"")}},
        {TEXT("<a action=\"bypass x\" msg=m action=y>"), {TEXT("A 1=bypass x 6=m 1=y")}},
        {TEXT("<!-- a > b -->"), {TEXT("/COMMENT {<!-- a >}"), TEXT("\"b -->\"")}},
        {TEXT("<!DOCTYPE html>x"), {TEXT("UNKNOWN {<!DOCTYPE html>}"), TEXT("\"x\"")}},
        {TEXT("<BR/>"), {TEXT("UNKNOWN {<BR/>}")}},
        {TEXT("<br><Br1><h8>"), {TEXT("BR"), TEXT("BR1"), TEXT("UNKNOWN {<h8>}")}},
        {TEXT("< / td >"), {TEXT("/TD")}},
        {TEXT("<TEXTCODE>"), {TEXT("\"<TEXTCODE>\"")}},
        {TEXT("<TITLE>Hello</TITLE>"), {TEXT("TITLE {Hello}"), TEXT("/TITLE {</TITLE>}")}},
        {TEXT("<EXTEND><B>x</B></ EXTEND >y"), {TEXT("EXTEND {<EXTEND><B>x</B></ EXTEND >}"), TEXT("\"y\"")}},
        {TEXT("<EXTEND>open"), {TEXT("EXTEND {<EXTEND>open}")}},
        {TEXT("<A LINK=\"open>x"), {TEXT("A 5=open>x")}},
        {TEXT("<B x<I>"), {TEXT("B +X"), TEXT("I")}},
        {TEXT("<UNKNOWN a=1>"), {TEXT("UNKNOWN {<UNKNOWN a=1>}")}},
        {TEXT("x<"), {TEXT("\"x\""), TEXT("\"<\"")}},
    };
    for (const FReaderCase& Case : Cases)
        EXPECT_TEXT_EQ(DescribeHtmlElements(Read(Case.Page)), HtmlLines(Case.Elements)) << FString(Case.Page).ToUtf8();
}

TEST_F(FHtmlReaderTest, ClosingTagsAndCommentsAreNotOpen)
{
    // The list is B, the text, the closing B and the comment. The comment counts as not open
    // although it closes nothing, which is why golden lists show it as "/COMMENT".
    const HtmlElementList& Elements = Read(TEXT("<B>t</B><!--c-->"));
    ASSERT_EQ(Elements.Num(), 4);
    EXPECT_EQ(Elements[0]->Open, 1);
    EXPECT_EQ(Elements[1]->Open, 1);
    EXPECT_EQ(Elements[2]->Open, 0);
    EXPECT_EQ(Elements[3]->Open, 0);
    EXPECT_EQ(Elements[3]->Kind, COMMENT);
}

TEST_F(FHtmlReaderTest, ReplacesEntitiesInTheirOrder)
{
    // The ampersand entity is replaced before "&lt;", so "&amp;lt;" ends as "<". Its own result is
    // searched again: "&amp;amp;amp;x" shrinks step by step to "&x". Names are matched with their
    // case, so "&Amp;" stays. Tags are found before entities are replaced, so "&lt;B&gt;" remains
    // text and makes no B element.
    const FReaderCase Cases[] = {
        {TEXT("&nbsp;&apos;&quot;&amp;&lt;&gt;&#160;&#10;|"), {TEXT("\" '\"&<>  |\"")}},
        {TEXT("&uuml;&Uuml;&auml;&Auml;&ouml;&Ouml;&szlig;&bdquo;&ldquo;"),
         {TEXT("\"\u00FC\u00DC\u00E4\u00C4\u00F6\u00D6\u00DF\u201C\u201D\"")}},
        {TEXT("&amp;lt;"), {TEXT("\"<\"")}},
        {TEXT("&amp;amp;amp;x&amp;"), {TEXT("\"&x&\"")}},
        {TEXT("&Amp;&NBSP;"), {TEXT("\"&Amp;&NBSP;\"")}},
        {TEXT("&lt;B&gt;"), {TEXT("\"<B>\"")}},
    };
    for (const FReaderCase& Case : Cases)
        EXPECT_TEXT_EQ(DescribeHtmlElements(Read(Case.Page)), HtmlLines(Case.Elements)) << FString(Case.Page).ToUtf8();
}

TEST_F(FHtmlReaderTest, ReplacesTextTokensFromTheGameData)
{
    GQvGameData->SetSystemString(12, TEXT("Hello"));
    // This string holds its own token. It must come out as written, since expanding the result
    // again would never end.
    GQvGameData->SetSystemString(13, TEXT("&$13;"));
    GQvGameData->SetTableName(QVNAMES_Castle, 3, TEXT("Eastreach"));
    GQvGameData->SetTableName(QVNAMES_CastleLocation, 3, TEXT("South"));
    GQvGameData->SetTableName(QVNAMES_CastleDesc, 3, TEXT("Old"));
    // Castle 4 has an entry with an empty name and castle 9 has none: the first gives nothing, the
    // second "-".
    GQvGameData->SetTableName(QVNAMES_Castle, 4, TEXT(""));
    GQvGameData->SetNpcData(5, FQvNpcData{TEXT("Guard"), 0});
    FQvItemDataBase Item;
    Item.Name = TEXT("Sword");
    GQvItemData->SetItemData(57, Item);
    // 512 digits behave like the number 0: the token's start and digits go, while the ";" stays in
    // the text.
    const std::u16string LongNumber = u"&$" + std::u16string(512, u'1') + u";x";
    // A token that gives no usable number leaves its ";" behind, and in "&$abc;&$12;" the valid
    // token after it stays unreplaced too. Numbers without a system string, such as 9999, vanish
    // together with their ";". Entities are replaced before tokens, so "&amp;#57;" still becomes
    // "Sword". "&#65;" asks for item 65, not for a character, and gives "-" because no such item
    // is set.
    const FReaderCase Cases[] = {
        {TEXT("&$12;!"), {TEXT("\"Hello!\"")}},
        {TEXT("&$12;&$12;"), {TEXT("\"HelloHello\"")}},
        {TEXT("&$0;x"), {TEXT("\";x\"")}},
        {TEXT("&$abc;&$12;"), {TEXT("\";&$12;\"")}},
        {TEXT("&$20000;|&$9999;|"), {TEXT("\"||\"")}},
        {TEXT("&$13;"), {TEXT("\"&$13;\"")}},
        {TEXT("&%3; &^3; &*3; &%4;| &%9;"), {TEXT("\"Eastreach South Old | -\"")}},
        {TEXT("&@5; &@6;"), {TEXT("\"Guard -\"")}},
        {TEXT("&#57; &#58; &#57"), {TEXT("\"Sword - &#57\"")}},
        {TEXT("&amp;#57;"), {TEXT("\"Sword\"")}},
        {TEXT("&#65;"), {TEXT("\"-\"")}},
        {reinterpret_cast<const TCHAR*>(LongNumber.c_str()), {TEXT("\";x\"")}},
    };
    for (const FReaderCase& Case : Cases)
        EXPECT_TEXT_EQ(DescribeHtmlElements(Read(Case.Page)), HtmlLines(Case.Elements)) << FString(Case.Page).ToUtf8();
}

TEST_F(FHtmlReaderTest, ClassIdBecomesAnItemOrClassTypeName)
{
    // Class 88's name is the system string its class-table entry points at.
    GQvGameData->SetSystemString(1159, TEXT("Warrior"));
    FQvItemDataBase Item;
    Item.Name = TEXT("Sword");
    GQvItemData->SetItemData(57, Item);
    // The number between the tags becomes the name, and the opening tag leaves no element of its
    // own. TYPE=item, in either case, looks the number up among the items; without TYPE it is a
    // class. Number 88 shows the difference: it names a class but no item, so with TYPE=ITEM just
    // the closing tag remains.
    const FReaderCase Cases[] = {
        {TEXT("<CLASSID TYPE=item>57</CLASSID>"), {TEXT("\"Sword\""), TEXT("/CLASSID")}},
        {TEXT("<CLASSID>88</CLASSID> x"), {TEXT("\"Warrior\""), TEXT("/CLASSID"), TEXT("\" x\"")}},
        {TEXT("<CLASSID TYPE=ITEM>88</CLASSID>"), {TEXT("/CLASSID")}},
        {TEXT("<CLASSID>0</CLASSID>"), {TEXT("/CLASSID")}},
    };
    for (const FReaderCase& Case : Cases)
        EXPECT_TEXT_EQ(DescribeHtmlElements(Read(Case.Page)), HtmlLines(Case.Elements)) << FString(Case.Page).ToUtf8();
}

TEST_F(FHtmlReaderTest, ReadsPageFilesAsUtf16LittleEndian)
{
    FTempFolder Folder;
    const FString Path = Folder.File("page.htm");
    // "<B>x" and an odd last byte; a byte-order mark stays text.
    const BYTE Bytes[] = {0xFF, 0xFE, '<', 0, 'B', 0, '>', 0, 'x', 0, 0x41};
    // The 11 bytes make five whole characters, the byte-order mark among them; the eleventh byte
    // has no partner and is dropped.
    TArray<BYTE> File;
    File.Append(Bytes, sizeof(Bytes));
    ASSERT_TRUE(appSaveArrayToFile(File, *Path));
    const TCHAR* Text = Reader.ReadHtmlFile(*Path);
    ASSERT_NE(Text, nullptr);
    EXPECT_TEXT_EQ(FString(Text), FString(TEXT("\uFEFF<B>x")));
    // A missing file gives null, not an empty text, so a caller has to test the result before
    // using it.
    EXPECT_EQ(Reader.ReadHtmlFile(*Folder.File("missing.htm")), nullptr);
}

TEST_F(FHtmlReaderTest, ReadsPagesOfAnyLength)
{
    // 300,000 characters of tokens that expand to 300,000 characters of text.
    GQvGameData->SetSystemString(12, TEXT("Hello"));
    std::u16string Tokens;
    for (INT Index = 0; Index < 60000; ++Index)
        Tokens += u"&$12;";
    // All the tokens lie in one run of text, so they must end up in a single element, however long
    // it grows.
    const HtmlElementList& Text = Read(reinterpret_cast<const TCHAR*>(Tokens.c_str()));
    ASSERT_EQ(Text.Num(), 1);
    EXPECT_EQ(Text[0]->Text.Len(), 300000);
    EXPECT_TEXT_EQ(Text[0]->Text.Right(10), TEXT("HelloHello"));

    // 33,000 elements are more than a signed 16-bit count can hold (32,767).
    std::u16string Breaks;
    for (INT Index = 0; Index < 33000; ++Index)
        Breaks += u"<BR>";
    EXPECT_EQ(Read(reinterpret_cast<const TCHAR*>(Breaks.c_str())).Num(), 33000);

    // A page file of 600,000 bytes is read whole.
    FTempFolder Folder;
    const FString Path = Folder.File("long.htm");
    TArray<BYTE> File;
    // The zeroed bytes serve as the high halves: setting each even byte to 'x' makes 300,000
    // little-endian characters. The file holds no terminator, so the length checked below also
    // shows that the reader ends the text itself.
    File.AddZeroed(600000);
    for (INT Index = 0; Index < File.Num(); Index += 2)
        File[Index] = 'x';
    ASSERT_TRUE(appSaveArrayToFile(File, *Path));
    const TCHAR* Page = Reader.ReadHtmlFile(*Path);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(FString(Page).Len(), 300000);
}

#include "ExactText.h"
#include "Core.h"
#include "FileSizeLimit.h"
#include "SharedHashNames.h"
#include "TempCurrentFolderTest.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Each test runs in a fresh temporary folder that is its current folder, with its own cache.
class ConfigTest : public FTempCurrentFolderTest
{
protected:
    static std::string Fixture(const char* Name)
    {
        return ReadBytes(fs::path(PANDREL_FIXTURES) / "Ini" / Name);
    }
    // The cache's text of the file, as the server copy gets it.
    std::string Text(const TCHAR* Filename)
    {
        INT Size = 0;
        ANSICHAR* Buffer = Cache.SaveFileToBuffer(Filename, Size);
        std::string Result = Buffer ? std::string(Buffer, static_cast<SIZE_T>(Size - 1)) : std::string("<none>");
        appFree(Buffer);
        return Result;
    }
    FString Value(const TCHAR* Section, const TCHAR* Key, const TCHAR* Filename)
    {
        FString Result(TEXT("<missing>"));
        Cache.GetString(Section, Key, Result, Filename);
        return Result;
    }

    FConfigCacheIni Cache;
};

// The content of a fixture without its byte-order mark, as UTF-8.
std::string Utf8Content(const std::string& Bytes)
{
    const FDecodedText Decoded = appDecodeText(reinterpret_cast<const BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
    return Decoded.Text.ToUtf8();
}
}

TEST_F(ConfigTest, FilesOfEveryEncodingRoundTripByteForByte)
{
    struct FCase
    {
        const char* Fixture;
        const TCHAR* Section;
        const TCHAR* Key;
    };
    const FCase Cases[] = {
        {"Utf8.ini", TEXT("InventoryWnd"), TEXT("x")},
        {"Utf8Bom.ini", TEXT("GAME"), TEXT("IsQvShowLectureMark")},
        {"Utf16.ini", TEXT("Global"), TEXT("Greeting")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Fixture);
        const std::string Original = Fixture(Case.Fixture);
        WriteBytes("Copy.ini", Original);
        FConfigCacheIni Disk;

        // Text out, into another cache, and out again.
        INT Size = 0;
        ANSICHAR* Buffer = Disk.SaveFileToBuffer(TEXT("copy.INI"), Size);
        ASSERT_NE(Buffer, nullptr);
        const std::string Sent(Buffer, static_cast<SIZE_T>(Size - 1));
        appFree(Buffer);
        EXPECT_EQ(Sent, Utf8Content(Original));
        Cache.LoadFileFromBuffer(TEXT("Server.ini"), Sent.data(), static_cast<INT>(Sent.size()));
        EXPECT_EQ(Text(TEXT("Server.ini")), Sent);

        // A value changed and changed back: the file is written again, in its own encoding.
        FString Old;
        ASSERT_TRUE(Disk.GetString(Case.Section, Case.Key, Old, TEXT("Copy.ini")));
        Disk.SetString(Case.Section, Case.Key, TEXT("changed"), TEXT("Copy.ini"));
        Disk.Flush(0);
        EXPECT_NE(ReadBytes("Copy.ini"), Original);
        Disk.SetString(Case.Section, Case.Key, *Old, TEXT("Copy.ini"));
        Disk.Flush(0);
        EXPECT_EQ(ReadBytes("Copy.ini"), Original);
    }
}

TEST_F(ConfigTest, ChangesRewriteOnlyTheirOwnLines)
{
    WriteBytes("Option.ini", "; options\n[VIDEO]\nGamma = 1.0 \n; end of video\n\n[AUDIO]\nMUSICVOLUME=0.5");
    Cache.SetString(TEXT("video"), TEXT("GAMMA"), TEXT("2.0"), TEXT("Option.ini"));
    Cache.SetInt(TEXT("VIDEO"), TEXT("ANTIALIASING"), 4, TEXT("Option.ini"));
    Cache.SetBool(TEXT("Audio"), TEXT("AUDIOMUTEON"), 1, TEXT("Option.ini"));
    Cache.SetFloat(TEXT("CLIPPINGRANGE"), TEXT("PAWN"), 2.5f, TEXT("Option.ini"));
    EXPECT_EQ(Text(TEXT("Option.ini")),
              "; options\n[VIDEO]\nGamma = 2.0 \nANTIALIASING=4\n; end of video\n\n[AUDIO]\nMUSICVOLUME=0.5\n"
              "AUDIOMUTEON=True\n[CLIPPINGRANGE]\nPAWN=2.500000");
}

TEST_F(ConfigTest, AKeyAddedAndRemovedLeavesTheTextAsItWas)
{
    const char* Texts[] = {"[S]\nk=1", "[S]\r\nk=1\r\n", "[S]"};
    for (const char* Original : Texts)
    {
        SCOPED_TRACE(Original);
        WriteBytes("Edit.ini", Original);
        FConfigCacheIni Edit;
        Edit.SetString(TEXT("S"), TEXT("New"), TEXT("1"), TEXT("Edit.ini"));
        EXPECT_TRUE(Edit.RemoveKey(TEXT("S"), TEXT("New"), TEXT("Edit.ini")));
        Edit.Flush(0);
        EXPECT_EQ(ReadBytes("Edit.ini"), Original);
    }
}

// Removing the last line changes no other line: the one before it keeps the line end it had (a
// file that did not end with a line end still does not), so a key removed and added again, as a
// list saved twice is, gives the same text each time.
TEST_F(ConfigTest, RemovingTheLastKeyLeavesTheLineBeforeItsOwnEnding)
{
    const struct
    {
        const char* Original;
        const char* Removed;
    } Cases[] = {
        {"[A]\r\n[S]\nk=1\r\n", "[A]\r\n[S]\n"},
        {"[A]\n[S]\r\nk=1\n", "[A]\n[S]\r\n"},
        {"[A]\n[S]\r\nk=1", "[A]\n[S]"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Original);
        WriteBytes("Last.ini", Case.Original);
        FConfigCacheIni Edit;
        EXPECT_TRUE(Edit.RemoveKey(TEXT("S"), TEXT("k"), TEXT("Last.ini")));
        Edit.Flush(0);
        EXPECT_EQ(ReadBytes("Last.ini"), Case.Removed);
        Edit.AddValue(TEXT("S"), TEXT("k"), TEXT("1"), TEXT("Last.ini"));
        Edit.Flush(0);
        const std::string Once = ReadBytes("Last.ini");
        EXPECT_TRUE(Edit.RemoveKey(TEXT("S"), TEXT("k"), TEXT("Last.ini")));
        Edit.AddValue(TEXT("S"), TEXT("k"), TEXT("1"), TEXT("Last.ini"));
        Edit.Flush(0);
        EXPECT_EQ(ReadBytes("Last.ini"), Once);
    }
}

// Emptying a section takes every key of each of its parts, also one whose name no key argument
// can spell (it holds a NUL), and leaves the section names and its other lines.
TEST_F(ConfigTest, EmptyingASectionRemovesEveryKeyOfItsParts)
{
    const std::string Original("[S]\nk=1\n[T]\nx=2\n[s]\nj=3\n;note\na\0b=4\n", 36);
    Cache.LoadFileFromBuffer(TEXT("Empty.ini"), Original.data(), static_cast<INT>(Original.size()));
    EXPECT_TRUE(Cache.EmptySection(TEXT("S"), TEXT("Empty.ini")));
    EXPECT_FALSE(Cache.EmptySection(TEXT("S"), TEXT("Empty.ini")));
    EXPECT_FALSE(Cache.EmptySection(TEXT("None"), TEXT("Empty.ini")));
    TArray<FString> Keys, Values;
    Cache.GetSectionPairs(TEXT("S"), Keys, Values, TEXT("Empty.ini"));
    EXPECT_EQ(Keys.Num(), 0);
    EXPECT_EQ(Text(TEXT("Empty.ini")), "[S]\n[T]\nx=2\n[s]\n;note\n");
}

TEST_F(ConfigTest, NewFileIsWrittenAsUtf16WithMarkAndCrLf)
{
    FLogCapture Capture;
    UBOOL Flag = 7;
    EXPECT_FALSE(Cache.GetBool(TEXT("Global"), TEXT("OldChatting"), Flag, TEXT("ChatFilter.ini")));
    EXPECT_EQ(Flag, 7u);
    EXPECT_TRUE(Capture.Contains(TEXT("Config: 'ChatFilter.ini' not found")));
    INT Size = 1;
    EXPECT_EQ(Cache.SaveFileToBuffer(TEXT("ChatFilter.ini"), Size), nullptr);
    EXPECT_EQ(Size, 0);

    Cache.SetBool(TEXT("Global"), TEXT("OldChatting"), 0, TEXT("ChatFilter.ini"));
    Cache.Flush(0);
    EXPECT_EQ(ReadBytes("ChatFilter.ini"), std::string("\xFF\xFE", 2) + std::string("[\0G\0l\0o\0b\0a\0l\0]\0\r\0\n\0", 20) +
                                               std::string("O\0l\0d\0C\0h\0a\0t\0t\0i\0n\0g\0=\0F\0a\0l\0s\0e\0\r\0\n\0", 38));
}

TEST_F(ConfigTest, TypedReadsAndWrites)
{
    WriteBytes("qv.ini", "[Localize]\nA=True\nB=yes\nC=ON\nD=0\nE=False\nF=2\nG= 12abc \nH=-7\nI=1.5\nJ=-0.25\nK=text\n");
    struct FCase
    {
        const TCHAR* Key;
        UBOOL Bool;
        INT Int;
        FLOAT Float;
    };
    const FCase Cases[] = {
        {TEXT("a"), 1, 0, 0.0f},   {TEXT("B"), 1, 0, 0.0f},   {TEXT("C"), 1, 0, 0.0f},    {TEXT("D"), 0, 0, 0.0f},
        {TEXT("E"), 0, 0, 0.0f},   {TEXT("F"), 1, 2, 2.0f},   {TEXT("G"), 1, 12, 12.0f},  {TEXT("H"), 1, -7, -7.0f},
        {TEXT("I"), 1, 1, 1.5f},   {TEXT("J"), 0, 0, -0.25f}, {TEXT("K"), 0, 0, 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Key).ToUtf8());
        UBOOL Bool = 9;
        INT Int = 9;
        FLOAT Float = 9.0f;
        EXPECT_TRUE(Cache.GetBool(TEXT("localize"), Case.Key, Bool)); // the default file is qv.ini
        EXPECT_TRUE(Cache.GetInt(TEXT("localize"), Case.Key, Int));
        EXPECT_TRUE(Cache.GetFloat(TEXT("localize"), Case.Key, Float));
        EXPECT_EQ(Bool, Case.Bool);
        EXPECT_EQ(Int, Case.Int);
        EXPECT_EQ(Float, Case.Float);
    }

    TCHAR Buffer[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_TRUE(Cache.GetString(TEXT("Localize"), TEXT("K"), Buffer, 4));
    EXPECT_TEXT_EQ(FString(Buffer), FString(TEXT("tex")));
    INT Untouched = 5;
    EXPECT_FALSE(Cache.GetInt(TEXT("Localize"), TEXT("Missing"), Untouched));
    EXPECT_FALSE(Cache.GetInt(TEXT("Missing"), TEXT("A"), Untouched));
    EXPECT_EQ(Untouched, 5);
}

TEST_F(ConfigTest, NamesMatchWithoutRegardToCase)
{
    WriteBytes("WindowsInfo.ini", "[InventoryWnd]\r\nX=10\r\n");
    INT X = 0;
    EXPECT_TRUE(Cache.GetInt(TEXT("INVENTORYWND"), TEXT("x"), X, TEXT(".\\windowsinfo.INI")));
    EXPECT_EQ(X, 10);
    Cache.SetInt(TEXT("inventorywnd"), TEXT("x"), 11, TEXT("WINDOWSINFO.ini"));
    EXPECT_EQ(Text(TEXT("WindowsInfo.ini")), "[InventoryWnd]\r\nX=11\r\n");
    Cache.Flush(0);
    EXPECT_EQ(ReadBytes("WindowsInfo.ini"), "[InventoryWnd]\r\nX=11\r\n");
    EXPECT_FALSE(fs::exists("WINDOWSINFO.ini"));
}

TEST_F(ConfigTest, MultiValueKeysReadInFileOrderAndGrowAtTheirEnd)
{
    WriteBytes("uclist.int", "[Classes]\nClass=A\nclass=B\n[Other]\nClass=X\n[CLASSES]\nClass=C\nTail=1\n");
    TArray<FString> Values;
    EXPECT_TRUE(Cache.GetValues(TEXT("Classes"), TEXT("Class"), Values, TEXT("uclist.int")));
    ASSERT_EQ(Values.Num(), 3);
    EXPECT_TRUE(Values[0] == TEXT("A") && Values[1] == TEXT("B") && Values[2] == TEXT("C"));
    EXPECT_TRUE(Value(TEXT("Classes"), TEXT("Class"), TEXT("uclist.int")) == TEXT("A"));

    Cache.AddValue(TEXT("Classes"), TEXT("Class"), TEXT("D"), TEXT("uclist.int"));
    Cache.AddValue(TEXT("New"), TEXT("Class"), TEXT("E"), TEXT("uclist.int"));
    EXPECT_EQ(Text(TEXT("uclist.int")),
              "[Classes]\nClass=A\nclass=B\n[Other]\nClass=X\n[CLASSES]\nClass=C\nClass=D\nTail=1\n[New]\nClass=E\n");

    EXPECT_TRUE(Cache.RemoveKey(TEXT("classes"), TEXT("CLASS"), TEXT("uclist.int")));
    EXPECT_FALSE(Cache.GetValues(TEXT("Classes"), TEXT("Class"), Values, TEXT("uclist.int")));
    EXPECT_EQ(Values.Num(), 0);
    EXPECT_EQ(Text(TEXT("uclist.int")), "[Classes]\n[Other]\nClass=X\n[CLASSES]\nTail=1\n[New]\nClass=E\n");
}

// Keys added inside earlier sections move the lines after them: reads and writes between the
// additions still find every key where it now is.
TEST_F(ConfigTest, KeysAddedBetweenReadsAreFoundWhereTheyMoved)
{
    WriteBytes("Layout.ini", "[A]\nx=1\n[B]\nx=2\n[a]\ny=3\n[C]\nx=4\n");
    Cache.SetInt(TEXT("B"), TEXT("w"), 20, TEXT("Layout.ini"));
    EXPECT_TRUE(Value(TEXT("C"), TEXT("x"), TEXT("Layout.ini")) == TEXT("4"));
    Cache.SetInt(TEXT("A"), TEXT("w"), 10, TEXT("Layout.ini"));
    Cache.SetInt(TEXT("C"), TEXT("x"), 40, TEXT("Layout.ini"));
    Cache.AddValue(TEXT("B"), TEXT("x"), TEXT("22"), TEXT("Layout.ini"));
    EXPECT_TRUE(Cache.RemoveKey(TEXT("a"), TEXT("x"), TEXT("Layout.ini")));
    Cache.SetInt(TEXT("A"), TEXT("h"), 11, TEXT("Layout.ini"));
    EXPECT_TRUE(Value(TEXT("B"), TEXT("W"), TEXT("Layout.ini")) == TEXT("20"));
    EXPECT_TRUE(Value(TEXT("a"), TEXT("y"), TEXT("Layout.ini")) == TEXT("3"));
    EXPECT_EQ(Text(TEXT("Layout.ini")), "[A]\n[B]\nx=2\nx=22\nw=20\n[a]\ny=3\nw=10\nh=11\n[C]\nx=40\n");
}

// Keys renamed one at a time, as a layout saved under old key names is read (the new key written,
// then the old one removed, between reads): each read and each addition finds the lines where they
// now are, also in a part whose last key went.
TEST_F(ConfigTest, KeysRemovedBetweenReadsLeaveTheOthersWhereTheyAre)
{
    WriteBytes("Layout.ini", "[A]\nposX=1\nposY=2\n;end of A\n[B]\nposX=3\n[a]\nposY=4\nk=5\n");
    const struct
    {
        const TCHAR* Section;
        const TCHAR* Old;
        const TCHAR* New;
    } Renames[] = {{TEXT("A"), TEXT("posX"), TEXT("x")}, {TEXT("A"), TEXT("posY"), TEXT("y")}, {TEXT("B"), TEXT("posX"), TEXT("x")}};
    for (const auto& Rename : Renames)
    {
        INT Old = 0;
        ASSERT_TRUE(Cache.GetInt(Rename.Section, Rename.Old, Old, TEXT("Layout.ini")));
        Cache.SetInt(Rename.Section, Rename.New, Old, TEXT("Layout.ini"));
        EXPECT_TRUE(Cache.RemoveKey(Rename.Section, Rename.Old, TEXT("Layout.ini")));
    }
    EXPECT_TRUE(Cache.RemoveKey(TEXT("B"), TEXT("x"), TEXT("Layout.ini")));
    Cache.SetInt(TEXT("B"), TEXT("h"), 9, TEXT("Layout.ini"));
    const std::string Expected = "[A]\n;end of A\n[B]\nh=9\n[a]\nk=5\nx=1\ny=2\n";
    EXPECT_EQ(Text(TEXT("Layout.ini")), Expected);

    FConfigCacheIni Fresh;
    Fresh.LoadFileFromBuffer(TEXT("Fresh.ini"), Expected.data(), static_cast<INT>(Expected.size()));
    const struct
    {
        const TCHAR* Section;
        const TCHAR* Key;
    } Reads[] = {{TEXT("A"), TEXT("x")}, {TEXT("a"), TEXT("y")}, {TEXT("A"), TEXT("k")}, {TEXT("B"), TEXT("h")},
                 {TEXT("B"), TEXT("x")}, {TEXT("A"), TEXT("posY")}, {TEXT("B"), TEXT("posX")}};
    for (const auto& Read : Reads)
    {
        FString Again(TEXT("<missing>"));
        Fresh.GetString(Read.Section, Read.Key, Again, TEXT("Fresh.ini"));
        EXPECT_TEXT_EQ(Value(Read.Section, Read.Key, TEXT("Layout.ini")), Again);
    }
}

// A layout of many sections renamed key by key, far past the changes a built index takes in
// before it is built again: every section reads and ends as a short layout's does, and the text
// reads the same to a cache that reads it afresh.
TEST_F(ConfigTest, ALongLayoutRenamedKeyByKeyEndsAsEachSectionWouldAlone)
{
    constexpr INT Sections = 300;
    std::string Layout, Expected;
    for (INT Index = 0; Index < Sections; ++Index)
    {
        const std::string Name = "[W" + std::to_string(Index) + "]\n";
        const std::string Number = std::to_string(Index);
        Layout += Name + "posX=" + Number + "\nposY=2\n;note\nwidth=3\nheight=4\n";
        Expected += Name + ";note\nx=" + Number + "\ny=2\nw=3\nh=4\n";
    }
    WriteBytes("WindowsInfo.ini", Layout);
    const TCHAR* const Renames[][2] = {{TEXT("posX"), TEXT("x")}, {TEXT("posY"), TEXT("y")}, {TEXT("width"), TEXT("w")}, {TEXT("height"), TEXT("h")}};
    for (const FString& Section : Cache.GetSectionNames(TEXT("WindowsInfo.ini")))
    {
        for (const auto& Rename : Renames)
        {
            INT Old = 0;
            ASSERT_TRUE(Cache.GetInt(*Section, Rename[0], Old, TEXT("WindowsInfo.ini"))) << Section.ToUtf8();
            Cache.SetInt(*Section, Rename[1], Old, TEXT("WindowsInfo.ini"));
            ASSERT_TRUE(Cache.RemoveKey(*Section, Rename[0], TEXT("WindowsInfo.ini")));
        }
    }
    EXPECT_EQ(Text(TEXT("WindowsInfo.ini")), Expected);
    FConfigCacheIni Fresh;
    Fresh.LoadFileFromBuffer(TEXT("Fresh.ini"), Expected.data(), static_cast<INT>(Expected.size()));
    for (INT Index = 0; Index < Sections; Index += 7)
    {
        const FString Section = FString::Printf(TEXT("w%d"), Index);
        for (const TCHAR* Key : {TEXT("x"), TEXT("Y"), TEXT("posX"), TEXT("h")})
        {
            FString Again(TEXT("<missing>"));
            Fresh.GetString(*Section, Key, Again, TEXT("Fresh.ini"));
            EXPECT_TEXT_EQ(Value(*Section, Key, TEXT("WindowsInfo.ini")), Again);
        }
    }
}

TEST_F(ConfigTest, FlushWritesOnlyChangedFiles)
{
    WriteBytes("A.ini", "[S]\nk=1\n");
    WriteBytes("B.ini", "[S]\nk=1\n");
    EXPECT_TRUE(Value(TEXT("S"), TEXT("k"), TEXT("B.ini")) == TEXT("1"));
    EXPECT_FALSE(Cache.RemoveKey(TEXT("S"), TEXT("missing"), TEXT("B.ini")));
    Cache.SetString(TEXT("S"), TEXT("k"), TEXT("1"), TEXT("B.ini")); // the same value: no change
    Cache.SetString(TEXT("S"), TEXT("k"), TEXT("2"), TEXT("A.ini"));
    WriteBytes("B.ini", "sentinel");

    Cache.Flush(0, TEXT("b.ini"));
    EXPECT_EQ(ReadBytes("A.ini"), "[S]\nk=1\n");
    Cache.Flush(0);
    EXPECT_EQ(ReadBytes("A.ini"), "[S]\nk=2\n");
    EXPECT_EQ(ReadBytes("B.ini"), "sentinel");

    // Written files are clean: a second flush leaves a later disk change alone.
    WriteBytes("A.ini", "[S]\nk=3\n");
    Cache.Flush(0);
    EXPECT_EQ(ReadBytes("A.ini"), "[S]\nk=3\n");
}

TEST_F(ConfigTest, FlushWithReadMakesTheNextUseReadTheDisk)
{
    WriteBytes("Option.ini", "[GAME]\nk=1\n");
    EXPECT_TRUE(Value(TEXT("GAME"), TEXT("k"), TEXT("Option.ini")) == TEXT("1"));
    WriteBytes("Option.ini", "[GAME]\nk=2\n");
    EXPECT_TRUE(Value(TEXT("GAME"), TEXT("k"), TEXT("Option.ini")) == TEXT("1"));
    Cache.Flush(1, TEXT("Option.ini"));
    EXPECT_TRUE(Value(TEXT("GAME"), TEXT("k"), TEXT("Option.ini")) == TEXT("2"));
}

TEST_F(ConfigTest, SectionsAreListedOnceInFirstOrder)
{
    WriteBytes("WindowsInfo.ini", "[ScreenSize]\nw=1\n[7]\nx=1\n[screensize]\nh=2\n[Chat]\n");
    const TArray<FString> Sections = Cache.GetSectionNames(TEXT("WindowsInfo.ini"));
    ASSERT_EQ(Sections.Num(), 3);
    EXPECT_TEXT_EQ(Sections[0], FString(TEXT("ScreenSize")));
    EXPECT_TRUE(Sections[1] == TEXT("7"));
    EXPECT_TRUE(Sections[2] == TEXT("Chat"));
    EXPECT_EQ(Cache.GetSectionNames(TEXT("Missing.ini")).Num(), 0);
}

TEST_F(ConfigTest, OddInputSurvivesWithALogLine)
{
    const std::string LongValue(100 * 1024, 'v');
    std::string Junk;
    for (INT i = 0; i < 256; ++i)
        Junk += static_cast<char>(i * 37 + 11);
    struct FCase
    {
        const char* Name;
        std::string Bytes;
        const TCHAR* Key;      // read from section "S"
        std::string Expected;  // value, or "<missing>"
        const TCHAR* LogLine;  // part of the expected log line, or null
    };
    const FCase Cases[] = {
        {"no section header", "a=1\r\n[S]\r\nb=2", TEXT("b"), "2", TEXT("before the first section")},
        {"key before any section", "a=1\r\n[S]\r\nb=2", TEXT("a"), "<missing>", nullptr},
        {"duplicate key", "[S]\nk=1\nk=2\n", TEXT("k"), "1", TEXT("keys repeat within their section")},
        {"CRLF and LF", "[S]\r\nk=1\nj=2\r\n", TEXT("k"), "1", nullptr},
        {"100 KB line", "[S]\nk=" + LongValue + "\n", TEXT("k"), LongValue, nullptr},
        {"line of no known form", "[S]\nnot a key\nk=1\n", TEXT("k"), "1", TEXT("neither section, key nor comment")},
        {"binary junk", "[S]\nk=1\n" + Junk, TEXT("k"), "1", TEXT("malformed text")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        WriteBytes("Odd.ini", Case.Bytes);
        FLogCapture Capture;
        FConfigCacheIni Odd;
        FString Read(TEXT("<missing>"));
        Odd.GetString(TEXT("S"), Case.Key, Read, TEXT("Odd.ini"));
        EXPECT_EQ(Read.ToUtf8(), Case.Expected);
        if (Case.LogLine)
        {
            EXPECT_TRUE(Capture.Contains(Case.LogLine));
        }

        // Nothing changed: nothing is written, and the text comes out as it went in (malformed
        // bytes as U+FFFD).
        Odd.Flush(0);
        EXPECT_EQ(ReadBytes("Odd.ini"), Case.Bytes);
        INT Size = 0;
        ANSICHAR* Buffer = Odd.SaveFileToBuffer(TEXT("Odd.ini"), Size);
        EXPECT_EQ(std::string(Buffer, static_cast<SIZE_T>(Size - 1)), Utf8Content(Case.Bytes));
        appFree(Buffer);
    }
}

TEST_F(ConfigTest, LoadedTextReplacesTheFileAtTheNextFlush)
{
    WriteBytes("ChatFilter.ini", std::string("\xFF\xFE[\0S\0]\0", 8));
    const std::string Received = "[Global]\r\nOldChatting=True\r\nUnknown=kept\r\n";
    Cache.LoadFileFromBuffer(TEXT("chatfilter.ini"), Received.data(), static_cast<INT>(Received.size()));
    UBOOL OldChatting = 0;
    EXPECT_TRUE(Cache.GetBool(TEXT("Global"), TEXT("OldChatting"), OldChatting, TEXT("ChatFilter.ini")));
    EXPECT_EQ(OldChatting, 1u);
    EXPECT_EQ(ReadBytes("ChatFilter.ini"), std::string("\xFF\xFE[\0S\0]\0", 8));
    Cache.Flush(0);
    // Still UTF-16 as the file was read.
    EXPECT_EQ(Utf8Content(ReadBytes("ChatFilter.ini")), Received);
    EXPECT_EQ(ReadBytes("ChatFilter.ini").substr(0, 4), std::string("\xFF\xFE[\0", 4));
}

// A set that would add lines, sections or keys to the file, or that could not be read back, is
// refused and logged; the file is left as it was.
TEST_F(ConfigTest, WritesThatWouldNotReadBackAreRefused)
{
    struct FCase
    {
        const TCHAR* Section;
        const TCHAR* Key;
        const TCHAR* Value;
        const TCHAR* Reason;
    };
    const FCase Cases[] = {
        {TEXT("S"), TEXT("k"), TEXT("1\r\n[Injected]\r\nAdmin=1"), TEXT("[S] k is not written: the value holds a line break")},
        {TEXT("S"), TEXT("k"), TEXT("1\nj=2"), TEXT("the value holds a line break")},
        {TEXT("S"), TEXT("k"), TEXT("1\r"), TEXT("the value holds a line break")},
        {TEXT("S"), TEXT("a\nb"), TEXT("1"), TEXT("[S] a\\nb is not written: the key would not read back")},
        {TEXT("S"), TEXT("a=b"), TEXT("1"), TEXT("the key would not read back")},
        {TEXT("S"), TEXT("[T]"), TEXT("1"), TEXT("the key would not read back")},
        {TEXT("S"), TEXT(";k"), TEXT("1"), TEXT("the key would not read back")},
        {TEXT("S"), TEXT("#k"), TEXT("1"), TEXT("the key would not read back")},
        {TEXT("S"), TEXT(""), TEXT("1"), TEXT("the key would not read back")},
        {TEXT("S"), TEXT(" k"), TEXT("1"), TEXT("the key would not read back")},
        {TEXT("A]B"), TEXT("k"), TEXT("1"), TEXT("the section name would not read back")},
        {TEXT("A\r\n[B"), TEXT("k"), TEXT("1"), TEXT("[A\\r\\n[B] k is not written: the section name would not read back")},
        {TEXT("S "), TEXT("k"), TEXT("1"), TEXT("the section name would not read back")},
    };
    const std::string Original = "[S]\r\nk=0\r\n";
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Reason).ToUtf8());
        WriteBytes("Guarded.ini", Original);
        FConfigCacheIni Guarded;
        FLogCapture Capture;
        Guarded.SetString(Case.Section, Case.Key, Case.Value, TEXT("Guarded.ini"));
        Guarded.AddValue(Case.Section, Case.Key, Case.Value, TEXT("Guarded.ini"));
        EXPECT_EQ(Capture.Count(NAME_Warning), 2);
        EXPECT_TRUE(Capture.Contains(Case.Reason));
        Guarded.Flush(0);
        EXPECT_EQ(ReadBytes("Guarded.ini"), Original);
        EXPECT_EQ(Guarded.GetSectionNames(TEXT("Guarded.ini")).Num(), 1);
    }
}

// Changing one key rewrites that line only: bytes elsewhere that are not valid text are kept.
TEST_F(ConfigTest, UnchangedLinesKeepTheirBytesWhenAKeyChanges)
{
    struct FCase
    {
        const char* Name;
        std::string Before;
        std::string After;
    };
    const FCase Cases[] = {
        {"invalid UTF-8", "[S]\r\nbad=\xC3\x28\xFF\xFE\r\nk=1\r\nend=\xE2\x82\n", "[S]\r\nbad=\xC3\x28\xFF\xFE\r\nk=22\r\nend=\xE2\x82\n"},
        {"invalid UTF-8 after a mark", "\xEF\xBB\xBF[S]\nk=1\nx=\x80", "\xEF\xBB\xBF[S]\nk=22\nx=\x80"},
        {"UTF-16 with an odd last byte", std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0" "1\0\n\0x", 19),
         std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0" "2\0" "2\0\n\0x", 21)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        WriteBytes("Mixed.ini", Case.Before);
        FConfigCacheIni Mixed;
        Mixed.SetString(TEXT("S"), TEXT("k"), TEXT("22"), TEXT("Mixed.ini"));
        Mixed.Flush(0);
        EXPECT_EQ(ReadBytes("Mixed.ini"), Case.After);
    }
}

// UTF-16 without byte-order mark, and big-endian UTF-16, cannot be written back in their own
// encoding: their changes stay in memory and the file is never rewritten in a mixed encoding.
TEST_F(ConfigTest, AFileInAnEncodingThatCannotBeWrittenBackIsNeverWritten)
{
    const std::string Files[] = {
        std::string("[\0S\0]\0\r\0\n\0k\0=\0" "1\0", 16),
        std::string("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0" "1", 16),
        std::string("\0[\0S\0]\0\n\0k\0=\0" "1", 14),
    };
    for (const std::string& Bytes : Files)
    {
        WriteBytes("Foreign.ini", Bytes);
        FConfigCacheIni Foreign;
        FLogCapture Capture;
        Foreign.SetString(TEXT("S"), TEXT("k"), TEXT("2"), TEXT("Foreign.ini"));
        Foreign.Flush(1);
        EXPECT_EQ(ReadBytes("Foreign.ini"), Bytes);
        EXPECT_TRUE(Capture.Contains(TEXT("it is read as UTF-8 and never written")));
        EXPECT_TRUE(Capture.Contains(TEXT("cannot be written back; its changes stay in memory")));
    }
}

// With no room left on the disk the file keeps every byte it had, and its changes stay in memory
// until a later flush can write them.
TEST_F(ConfigTest, AFullDiskKeepsTheFileWholeAndTheChangesInMemory)
{
    std::string Layout;
    for (INT Window = 0; Window < 200; ++Window)
        Layout += "[Window" + std::to_string(Window) + "]\r\nx=" + std::to_string(Window) + "\r\ny=10\r\n";
    WriteBytes("WindowsInfo.ini", Layout);
    ASSERT_GT(Layout.size(), 4096u);
    Cache.SetInt(TEXT("Window199"), TEXT("y"), 20, TEXT("WindowsInfo.ini"));
    FLogCapture Capture;
    {
        const FScopedFileSizeLimit FullDisk(4096);
        Cache.Flush(0);
    }
    EXPECT_EQ(ReadBytes("WindowsInfo.ini"), Layout);
    EXPECT_TRUE(Capture.Contains(TEXT("Config: failed to write 'WindowsInfo.ini'; the file on disk is kept as it was")));
    EXPECT_TRUE(Value(TEXT("Window199"), TEXT("y"), TEXT("WindowsInfo.ini")) == TEXT("20"));
    Cache.Flush(0);
    const std::string Written = ReadBytes("WindowsInfo.ini");
    EXPECT_EQ(Written.substr(Written.size() - 6), "y=20\r\n");
}

// Keys and sections whose names all share one hash, as a hostile file can make them, are each
// found as their own: single and multi-value reads, additions, removals, the count of repeated
// keys and the list of sections.
TEST_F(ConfigTest, NamesThatShareAHashAreToldApart)
{
    const std::vector<FString> Names = SharedHashNames(25);
    ASSERT_EQ(Names.size(), 25u) << "the names no longer share the hash";
    const auto Key = [&](INT Index) { return *Names[static_cast<SIZE_T>(Index)]; };
    const auto Section = [&](INT Index) { return *Names[static_cast<SIZE_T>(20 + Index)]; };
    const auto Expected = [](INT SectionIndex, INT KeyIndex) { return std::to_string(SectionIndex) + ":" + std::to_string(KeyIndex); };
    // Four sections of twenty keys each, in a different order in each; the first section has a
    // second part, which repeats key 0, and key 1 is repeated within its part.
    std::string Text;
    for (INT S = 0; S < 4; ++S)
    {
        Text += "[" + FString(Section(S)).ToUtf8() + "]\n";
        for (INT i = 0; i < 20; ++i)
        {
            const INT K = (i * 7 + S * 3) % 20;
            Text += FString(Key(K)).ToUtf8() + "=" + Expected(S, K) + "\n";
        }
    }
    Text += FString(Key(1)).ToUtf8() + "=again\n[" + FString(Section(0)).ToUtf8() + "]\n" + FString(Key(0)).ToUtf8() + "=later\n";
    WriteBytes("Shared.ini", Text);
    FLogCapture Capture;
    for (INT S = 0; S < 4; ++S)
    {
        for (INT K = 0; K < 20; ++K)
        {
            EXPECT_EQ(Value(Section(S), Key(K), TEXT("Shared.ini")).ToUtf8(), Expected(S, K)) << S << " " << K;
        }
    }
    EXPECT_TRUE(Capture.Contains(TEXT("2 keys repeat within their section")));

    TArray<FString> Values;
    Cache.AddValue(Section(0), Key(0), TEXT("added"), TEXT("Shared.ini"));
    EXPECT_TRUE(Cache.GetValues(Section(0), Key(0), Values, TEXT("Shared.ini")));
    EXPECT_TEXT_EQ(Values, (TArray<FString>{FString(TEXT("0:0")), FString(TEXT("later")), FString(TEXT("added"))}));
    EXPECT_TRUE(Cache.GetValues(Section(3), Key(1), Values, TEXT("Shared.ini")));
    EXPECT_TEXT_EQ(Values, (TArray<FString>{FString(TEXT("3:1")), FString(TEXT("again"))}));

    Cache.SetString(Section(2), Key(24), TEXT("new"), TEXT("Shared.ini"));
    EXPECT_TRUE(Cache.RemoveKey(Section(1), Key(5), TEXT("Shared.ini")));
    EXPECT_TRUE(Value(Section(2), Key(24), TEXT("Shared.ini")) == TEXT("new"));
    EXPECT_TRUE(Value(Section(1), Key(24), TEXT("Shared.ini")) == TEXT("<missing>"));
    EXPECT_TRUE(Value(Section(1), Key(5), TEXT("Shared.ini")) == TEXT("<missing>"));
    EXPECT_EQ(Value(Section(2), Key(5), TEXT("Shared.ini")).ToUtf8(), Expected(2, 5));
    EXPECT_EQ(Value(Section(1), Key(6), TEXT("Shared.ini")).ToUtf8(), Expected(1, 6));

    const TArray<FString> Sections = Cache.GetSectionNames(TEXT("Shared.ini"));
    EXPECT_TEXT_EQ(Sections, (TArray<FString>{FString(Section(0)), FString(Section(1)), FString(Section(2)), FString(Section(3))}));
}

// A UTF-16 file of odd length: lines added after its last line are written in step (the stray
// byte goes), so that they, and every other line, read back.
TEST_F(ConfigTest, LinesAddedAfterTheStrayByteOfAUtf16FileReadBack)
{
    const auto Utf16 = [](const std::string& Ascii) {
        std::string Bytes;
        for (char Ch : Ascii)
            Bytes += std::string(1, Ch) + '\0';
        return Bytes;
    };
    const std::string Mark("\xFF\xFE", 2);
    WriteBytes("WindowsInfo.ini", Mark + Utf16("[ChatWnd]\r\nx=1\r\ny=2") + "\x07");
    Cache.SetInt(TEXT("ChatWnd"), TEXT("w"), 300, TEXT("WindowsInfo.ini"));
    Cache.SetInt(TEXT("InventoryWnd"), TEXT("x"), 40, TEXT("WindowsInfo.ini"));
    Cache.Flush(0);
    EXPECT_EQ(ReadBytes("WindowsInfo.ini"), Mark + Utf16("[ChatWnd]\r\nx=1\r\ny=2\r\nw=300\r\n[InventoryWnd]\r\nx=40"));

    FConfigCacheIni Again;
    const struct
    {
        const TCHAR* Section;
        const TCHAR* Key;
        INT Value;
    } Keys[] = {{TEXT("ChatWnd"), TEXT("x"), 1}, {TEXT("ChatWnd"), TEXT("y"), 2}, {TEXT("ChatWnd"), TEXT("w"), 300}, {TEXT("InventoryWnd"), TEXT("x"), 40}};
    for (const auto& Read : Keys)
    {
        INT Number = -1;
        EXPECT_TRUE(Again.GetInt(Read.Section, Read.Key, Number, TEXT("WindowsInfo.ini")));
        EXPECT_EQ(Number, Read.Value);
    }
}

// One file asked by several names (relative, through "..", in other letter case, through a link
// to its folder, absolute) is one file in the cache: each name sees the others' changes, one write
// holds them all, and a flush by any name drops it.
TEST_F(ConfigTest, OneFileUnderSeveralNamesIsOneFile)
{
    WriteBytes("System/Option.ini", "[GAME]\r\nA=1\r\n");
    fs::create_directory_symlink(Folder / "System", "Linked");
    fs::current_path("System");
    const FString Absolute = FString::FromUtf8((Folder / "System" / "Option.ini").string());
    const TCHAR* Names[] = {TEXT("Option.ini"), TEXT("..\\System\\Option.ini"), TEXT("../system/OPTION.INI"), TEXT("../Linked/Option.ini"), *Absolute};
    for (INT Index = 0; Index < 5; ++Index)
        Cache.SetInt(TEXT("GAME"), *FString::FromUtf8(std::string(1, static_cast<char>('B' + Index))), Index + 2, Names[Index]);
    for (const TCHAR* Name : Names)
        EXPECT_TRUE(Value(TEXT("GAME"), TEXT("F"), Name) == TEXT("6")) << FString(Name).ToUtf8();
    Cache.Flush(0);
    EXPECT_EQ(ReadBytes("Option.ini"), "[GAME]\r\nA=1\r\nB=2\r\nC=3\r\nD=4\r\nE=5\r\nF=6\r\n");

    Cache.Flush(1, TEXT("..\\Linked\\option.ini"));
    WriteBytes("Option.ini", "[GAME]\r\nA=9\r\n");
    EXPECT_TRUE(Value(TEXT("GAME"), TEXT("A"), TEXT("Option.ini")) == TEXT("9"));
}

// The login token's file as a link to an owner-only file elsewhere: the file written in the link's
// place is owner-only too. A file marked owner-only under one name is written owner-only under
// any other name of it.
TEST_F(ConfigTest, AnOwnerOnlyFileStaysOwnerOnlyBehindALinkAndUnderAnyName)
{
    const mode_t OldMask = ::umask(022);
    const auto ModeOf = [](const char* Name) { return fs::status(Name).permissions() & fs::perms::mask; };
    const fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    WriteBytes("Private/qv.ini", "[QvAutoLogin]\r\nToken=secret\r\n");
    fs::permissions("Private/qv.ini", OwnerOnly);
    fs::create_directories("System");
    fs::create_symlink(Folder / "Private" / "qv.ini", "System/qv.ini");
    Cache.SetString(TEXT("QvAutoLogin"), TEXT("UserID"), TEXT("hero"), TEXT("System/qv.ini"));
    Cache.Flush(0);
    EXPECT_FALSE(fs::is_symlink("System/qv.ini"));
    EXPECT_EQ(ModeOf("System/qv.ini"), OwnerOnly);
    EXPECT_EQ(ReadBytes("Private/qv.ini"), "[QvAutoLogin]\r\nToken=secret\r\n");

    const FString Absolute = FString::FromUtf8((Folder / "System" / "Marked3.ini").string());
    const struct
    {
        const TCHAR* Marked;
        const TCHAR* Written;
        const char* File;
    } Cases[] = {
        {TEXT("System/Marked1.ini"), TEXT("System/../System/Marked1.ini"), "System/Marked1.ini"},
        {TEXT("System/../System/Marked2.ini"), TEXT("system\\MARKED2.ini"), "System/MARKED2.ini"},
        {*Absolute, TEXT(".\\System\\.\\Marked3.ini"), "System/Marked3.ini"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.File);
        FConfigCacheIni Marking;
        Marking.SetOwnerOnly(Case.Marked);
        Marking.SetString(TEXT("QvAutoLogin"), TEXT("Token"), TEXT("secret"), Case.Written);
        Marking.Flush(0);
        EXPECT_EQ(ModeOf(Case.File), OwnerOnly);
    }
    ::umask(OldMask);
}

// A flush cut by the file size limit, with the kernel's signal for it as it comes by default (which
// would end the process): the write fails as on a full disk. The process goes on, the old file
// stays whole, nothing of the write stays beside it, and the changes stay in memory.
TEST_F(ConfigTest, AFlushCutByTheFileSizeSignalFailsAndLeavesNothingBehind)
{
    std::string Layout;
    for (INT Window = 0; Window < 200; ++Window)
        Layout += "[Window" + std::to_string(Window) + "]\r\nx=" + std::to_string(Window) + "\r\n";
    WriteBytes("WindowsInfo.ini", Layout);
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit Limit{};
            ::getrlimit(RLIMIT_FSIZE, &Limit);
            Limit.rlim_cur = 2048;
            ::setrlimit(RLIMIT_FSIZE, &Limit);
            Cache.SetInt(TEXT("Window199"), TEXT("y"), 20, TEXT("WindowsInfo.ini"));
            Cache.Flush(0);
            const UBOOL bKept = ReadBytes("WindowsInfo.ini") == Layout && Value(TEXT("Window199"), TEXT("y"), TEXT("WindowsInfo.ini")) == TEXT("20");
            const UBOOL bNothingLeft = std::distance(fs::directory_iterator("."), fs::directory_iterator()) == 1;
            std::_Exit(bKept && bNothingLeft ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

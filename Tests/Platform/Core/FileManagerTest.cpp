#include "Core.h"
#include "ExactText.h"
#include "Journal.h"
#include "TempCurrentFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Each test runs in a fresh temporary folder that is its current folder.
class FileManagerTest : public FTempCurrentFolderTest
{
protected:

};
}

TEST_F(FileManagerTest, WindowsPathsResolveThroughBackslashesAndLetterCase)
{
    WriteBytes("Data/Sub/File.TXT", "hello");
    const TCHAR* Spellings[] = {
        TEXT("Data/Sub/File.TXT"), TEXT("Data\\Sub\\File.TXT"), TEXT("data\\sub\\file.txt"),
        TEXT("DATA/SUB/FILE.TXT"), TEXT(".\\Data\\Sub\\File.TXT"), TEXT("Data\\.\\Sub\\..\\Sub\\file.txt"),
    };
    for (const TCHAR* Spelling : Spellings)
    {
        SCOPED_TRACE(FString(Spelling).ToUtf8());
        EXPECT_EQ(GFileManager->FileSize(Spelling), 5);
        FString Text;
        EXPECT_TRUE(appLoadFileToString(Text, Spelling));
        EXPECT_TRUE(Text == TEXT("hello"));
    }
    EXPECT_EQ(GFileManager->FileSize(TEXT("Data\\Sub\\Missing.txt")), -1);
    EXPECT_EQ(GFileManager->FileSize(TEXT("Data\\Sub")), -1);
    EXPECT_EQ(GFileManager->CreateFileReader(TEXT("Data\\Nope\\File.TXT")), nullptr);
}

TEST_F(FileManagerTest, NewFileGoesIntoTheExistingFolderOfAnyCase)
{
    fs::create_directories("Data/Sub");
    TArray<BYTE> Bytes({1, 2, 3});
    EXPECT_TRUE(appSaveArrayToFile(Bytes, TEXT("DATA\\sub\\New.bin")));
    EXPECT_EQ(ReadBytes("Data/Sub/New.bin"), std::string("\x01\x02\x03"));
    EXPECT_FALSE(fs::exists("DATA"));
}

TEST_F(FileManagerTest, FindFilesMatchesTheLastPartOfThePattern)
{
    WriteBytes("a.xml", "");
    WriteBytes("B.XML", "");
    WriteBytes("c.txt", "");
    WriteBytes("a.xmlx", "");
    WriteBytes("Dir/x.uc", "");
    WriteBytes("Dir/y.UC", "");
    fs::create_directories("Dir/Sub.uc");

    struct FCase
    {
        const TCHAR* Pattern;
        UBOOL bFiles;
        UBOOL bDirectories;
        TArray<FString> Expected;
    };
    const FCase Cases[] = {
        {TEXT("*.xml"), 1, 0, Lines({TEXT("a.xml"), TEXT("B.XML")})},
        {TEXT("*.*"), 1, 0, Lines({TEXT("a.xml"), TEXT("a.xmlx"), TEXT("B.XML"), TEXT("c.txt")})},
        {TEXT("?.txt"), 1, 0, Lines({TEXT("c.txt")})},
        {TEXT("*"), 0, 1, Lines({TEXT("Dir")})},
        {TEXT("dir\\*"), 1, 1, Lines({TEXT("Sub.uc"), TEXT("x.uc"), TEXT("y.UC")})},
        {TEXT("DIR\\*.uc"), 1, 0, Lines({TEXT("x.uc"), TEXT("y.UC")})},
        {TEXT("Dir\\*"), 0, 1, Lines({TEXT("Sub.uc")})},
        {TEXT("Missing\\*"), 1, 1, Lines({})},
        {TEXT("*.x"), 1, 1, Lines({})},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Pattern).ToUtf8());
        EXPECT_TEXT_EQ(GFileManager->FindFiles(Case.Pattern, Case.bFiles, Case.bDirectories), Case.Expected);
    }
}

// A search starts in any folder that can be read, an empty one too; not in a missing folder or
// under a file.
TEST_F(FileManagerTest, FindEntriesTellsWhetherTheSearchCouldStart)
{
    WriteBytes("Dir/x.uc", "");
    fs::create_directories("Empty");
    const struct
    {
        const TCHAR* Pattern;
        UBOOL bStarted;
    } Cases[] = {
        {TEXT("Dir\\*"), 1}, {TEXT("empty\\*"), 1}, {TEXT("Missing\\*"), 0}, {TEXT("Dir\\x.uc\\*"), 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Pattern).ToUtf8());
        UBOOL bStarted = !Case.bStarted;
        GFileManager->FindEntries(Case.Pattern, 1, 1, &bStarted);
        EXPECT_EQ(bStarted, Case.bStarted);
    }
}

TEST_F(FileManagerTest, FileTimeIsSecondsSince1970OrZeroWhenMissing)
{
    WriteBytes("Old.u", "x");
    const utimbuf Times{1000000000, 1000000000};
    ASSERT_EQ(utime("Old.u", &Times), 0);
    EXPECT_EQ(GFileManager->GetFileTime(TEXT(".\\old.U")), 1000000000);
    EXPECT_EQ(GFileManager->GetFileTime(TEXT("Missing.u")), 0);
}

TEST_F(FileManagerTest, DeleteHonoursItsTwoFlags)
{
    struct FCase
    {
        const char* Setup; // "file", "readonly", "folder" or "" for nothing
        UBOOL bRequireExists;
        UBOOL bEvenReadOnly;
        UBOOL bResult;
        UBOOL bGone;
    };
    const FCase Cases[] = {
        {"file", 0, 0, 1, 1},     {"", 0, 0, 1, 1},         {"", 1, 0, 0, 1},
        {"readonly", 0, 0, 0, 0}, {"readonly", 0, 1, 1, 1}, {"folder", 0, 1, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Setup);
        const std::string Kind = Case.Setup;
        if (Kind == "folder")
            fs::create_directories("Target.u");
        else if (!Kind.empty())
            WriteBytes("Target.u", "x");
        if (Kind == "readonly")
            fs::permissions("Target.u", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(GFileManager->Delete(TEXT("TARGET.U"), Case.bRequireExists, Case.bEvenReadOnly), Case.bResult);
        EXPECT_EQ(!fs::exists("Target.u"), Case.bGone);
        fs::remove_all("Target.u");
    }
}

TEST_F(FileManagerTest, MakeDirectoryMakesOneFolderOrATree)
{
    EXPECT_FALSE(GFileManager->MakeDirectory(TEXT("A\\B\\C")));
    EXPECT_TRUE(GFileManager->MakeDirectory(TEXT("A\\B\\C"), 1));
    EXPECT_TRUE(fs::is_directory("A/B/C"));
    EXPECT_TRUE(GFileManager->MakeDirectory(TEXT("a\\b\\D")));
    EXPECT_TRUE(fs::is_directory("A/B/D"));
    EXPECT_TRUE(GFileManager->MakeDirectory(TEXT("A")));
}

TEST_F(FileManagerTest, TextFilesLoadFromEveryEncoding)
{
    const FString Expected(TEXT("h\u00E9llo \u20AC \U0001F600"));
    const ETextEncoding Encodings[] = {ETextEncoding::Utf8, ETextEncoding::Utf8Bom, ETextEncoding::Utf16LeBom};
    for (ETextEncoding Encoding : Encodings)
    {
        ASSERT_TRUE(appSaveArrayToFile(appEncodeText(Expected, Encoding), TEXT("Text.txt")));
        FString Text;
        EXPECT_TRUE(appLoadFileToString(Text, TEXT("text.TXT")));
        EXPECT_TEXT_EQ(Text, Expected);
    }
    EXPECT_TRUE(appSaveStringToFile(Expected, TEXT("Plain.txt")));
    EXPECT_EQ(ReadBytes("Plain.txt"), Expected.ToUtf8());

    FString Untouched(TEXT("kept"));
    EXPECT_FALSE(appLoadFileToString(Untouched, TEXT("Missing.txt")));
    EXPECT_TRUE(Untouched == TEXT("kept"));
}

TEST_F(FileManagerTest, DecodingTellsWhenBytesWouldNotComeBack)
{
    struct FCase
    {
        std::string Bytes;
        ETextEncoding Encoding;
        UBOOL bExact;
    };
    const FCase Cases[] = {
        {"plain", ETextEncoding::Utf8, 1},
        {"\xEF\xBB\xBFmarked", ETextEncoding::Utf8Bom, 1},
        {"bad \xFF\xC0\x80", ETextEncoding::Utf8, 0},
        {std::string("\xFF\xFE" "A\0B", 5), ETextEncoding::Utf16LeBom, 0},
        {std::string("\xFF\xFE" "A\0", 4), ETextEncoding::Utf16LeBom, 1},
    };
    for (const FCase& Case : Cases)
    {
        const FDecodedText Decoded = appDecodeText(reinterpret_cast<const BYTE*>(Case.Bytes.data()), static_cast<INT>(Case.Bytes.size()));
        EXPECT_EQ(Decoded.Encoding, Case.Encoding);
        EXPECT_EQ(Decoded.bExact, Case.bExact);
    }
}

TEST_F(FileManagerTest, FileArchivesRoundTripAndStopAtTheEnd)
{
    FArchive* Writer = GFileManager->CreateFileWriter(TEXT("Interface.xdat"), 4, GNull);
    ASSERT_NE(Writer, nullptr);
    INT Count = 3;
    FString Name(TEXT("Window"));
    *Writer << Count << Name;
    EXPECT_EQ(Writer->Tell(), 4 + 1 + 12);
    EXPECT_TRUE(Writer->Close());
    delete Writer;

    FArchive* Reader = GFileManager->CreateFileReader(TEXT("interface.XDAT"), 0, GNull);
    ASSERT_NE(Reader, nullptr);
    EXPECT_EQ(Reader->TotalSize(), 17);
    INT ReadCount = 0;
    FString ReadName;
    INT PastEnd = 7;
    *Reader << ReadCount << ReadName;
    EXPECT_FALSE(Reader->IsError());
    *Reader << PastEnd;
    EXPECT_TRUE(Reader->IsError());
    EXPECT_EQ(ReadCount, 3);
    EXPECT_TEXT_EQ(ReadName, Name);
    EXPECT_EQ(PastEnd, 0);
    delete Reader;
}

// Rewriting a file of ours replaces it, keeping its mode (an owner-only write narrows it); a file
// other names link to is written through, so every name sees the new bytes.
TEST_F(FileManagerTest, RewrittenFilesAreReplacedUnlessLinked)
{
    const auto Rewrite = [](const TCHAR* Name, DWORD Flags) {
        FArchive* Writer = GFileManager->CreateFileWriter(Name, Flags, GNull);
        ASSERT_NE(Writer, nullptr);
        BYTE Bytes[] = {'n', 'e', 'w'};
        Writer->Serialize(Bytes, 3);
        EXPECT_TRUE(Writer->Close());
        delete Writer;
    };
    const auto ModeOf = [](const char* Name) { return fs::status(Name).permissions() & fs::perms::mask; };
    WriteBytes("Plain.xdat", "old bytes");
    fs::permissions("Plain.xdat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::ifstream OpenedBefore("Plain.xdat");
    Rewrite(TEXT("Plain.xdat"), 4);
    EXPECT_EQ(ReadBytes("Plain.xdat"), "new");
    EXPECT_EQ(ModeOf("Plain.xdat"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string Old;
    std::getline(OpenedBefore, Old);
    EXPECT_EQ(Old, "old bytes");
    Rewrite(TEXT("Plain.xdat"), FILEWRITE_OwnerOnly);
    EXPECT_EQ(ModeOf("Plain.xdat"), fs::perms::owner_read | fs::perms::owner_write);

    WriteBytes("Target.xdat", "old bytes");
    fs::create_hard_link("Target.xdat", "Hard.xdat");
    fs::create_symlink("Target.xdat", "Soft.xdat");
    Rewrite(TEXT("Hard.xdat"), 4);
    EXPECT_EQ(ReadBytes("Target.xdat"), "new");
    WriteBytes("Target.xdat", "old bytes");
    Rewrite(TEXT("Soft.xdat"), 4);
    EXPECT_TRUE(fs::is_symlink("Soft.xdat"));
    EXPECT_EQ(ReadBytes("Target.xdat"), "new");
}

TEST_F(FileManagerTest, OpenFailuresGoToTheErrorDevice)
{
    FLogCapture Capture;
    EXPECT_EQ(GFileManager->CreateFileReader(TEXT("Missing.xdat"), 0, GNull), nullptr);
    EXPECT_EQ(Capture.Lines().Num(), 0);
    EXPECT_EQ(GFileManager->CreateFileReader(TEXT("Missing.xdat"), 0, GWarn), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("Failed to read file 'Missing.xdat'")));
    EXPECT_EQ(GFileManager->CreateFileWriter(TEXT("NoFolder\\Out.xdat"), 4, GWarn), nullptr);
    // Only regular files are read: a folder or a pipe is refused at once, never waited on.
    ASSERT_TRUE(GFileManager->MakeDirectory(TEXT("Folder.xdat")));
    ASSERT_EQ(::mkfifo("Pipe.xdat", 0600), 0);
    EXPECT_EQ(GFileManager->CreateFileReader(TEXT("Folder.xdat"), 0, GWarn), nullptr);
    EXPECT_EQ(GFileManager->CreateFileReader(TEXT("pipe.XDAT"), 0, GWarn), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("Failed to read file 'pipe.XDAT'")));
    EXPECT_TRUE(Capture.Contains(TEXT("Failed to write file 'NoFolder\\Out.xdat'")));
}

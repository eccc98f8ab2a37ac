#include "Core.h"
#include "ExactText.h"
#include "FileSizeLimit.h"
#include "Journal.h"
#include "TempCurrentFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

namespace
{
void WriteThrough(const TCHAR* Name, DWORD Flags, const std::string& Bytes)
{
    FArchive* Writer = GFileManager->CreateFileWriter(Name, Flags, GWarn);
    ASSERT_NE(Writer, nullptr);
    Writer->Serialize(const_cast<char*>(Bytes.data()), static_cast<INT>(Bytes.size()));
    EXPECT_TRUE(Writer->Close());
    delete Writer;
}

// The names in the current folder, hidden ones included: a write leaves nothing of its own behind.
std::string FolderNames()
{
    std::vector<std::string> Names;
    for (const fs::directory_entry& Entry : fs::directory_iterator("."))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    std::string Joined;
    for (const std::string& Name : Names)
        Joined += Name + " ";
    return Joined;
}
}

// Rewriting a file replaces it with a new file, keeping its mode (an owner-only write narrows it):
// a reader that opened the old file keeps reading it whole. A rebuildable file (a cache) is
// replaced the same way, and made where there was none.
TEST_F(FileManagerTest, RewrittenFilesAreReplacedKeepingTheirMode)
{
    const auto ModeOf = [](const char* Name) { return fs::status(Name).permissions() & fs::perms::mask; };
    for (const DWORD Flags : {DWORD(4), DWORD(4 | FILEWRITE_Rebuildable)})
    {
        SCOPED_TRACE(Flags);
        WriteBytes("Plain.xdat", "old bytes");
        fs::permissions("Plain.xdat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        std::ifstream OpenedBefore("Plain.xdat");
        WriteThrough(TEXT("Plain.xdat"), Flags, "new");
        EXPECT_EQ(ReadBytes("Plain.xdat"), "new");
        EXPECT_EQ(ModeOf("Plain.xdat"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        std::string Old;
        std::getline(OpenedBefore, Old);
        EXPECT_EQ(Old, "old bytes");
        WriteThrough(TEXT("Plain.xdat"), Flags | FILEWRITE_OwnerOnly, "newer");
        EXPECT_EQ(ModeOf("Plain.xdat"), fs::perms::owner_read | fs::perms::owner_write);
        WriteThrough(TEXT("New.xdat"), Flags, "made");
        EXPECT_EQ(ReadBytes("New.xdat"), "made");
        EXPECT_EQ(FolderNames(), "New.xdat Plain.xdat ");
        fs::remove("New.xdat");
        fs::remove("Plain.xdat");
    }
}

// A rebuildable file (a cache) written again with the bytes it holds is kept and takes the time of
// the write, so that it reads as new as what it was made from; other bytes, even as many, replace
// it, and so do its own bytes when it lacks the owner-only mode the write asks for.
TEST_F(FileManagerTest, ARebuildableFileHoldingTheBytesIsKeptWithANewTime)
{
    const auto InodeOf = [](const char* Name) {
        struct stat Info = {};
        ::stat(Name, &Info);
        return Info.st_ino;
    };
    const auto Age = [](const char* Name) {
        const utimbuf Old{1000000000, 1000000000};
        ::utime(Name, &Old);
    };
    WriteBytes("Interface.xdat", "cache bytes");
    Age("Interface.xdat");
    const ino_t Kept = InodeOf("Interface.xdat");
    WriteThrough(TEXT("Interface.xdat"), 4 | FILEWRITE_Rebuildable, "cache bytes");
    EXPECT_EQ(InodeOf("Interface.xdat"), Kept);
    EXPECT_GT(GFileManager->GetFileTime(TEXT("Interface.xdat")), 1000000000);
    EXPECT_EQ(ReadBytes("Interface.xdat"), "cache bytes");

    WriteThrough(TEXT("Interface.xdat"), 4 | FILEWRITE_Rebuildable, "cache BYTES");
    EXPECT_NE(InodeOf("Interface.xdat"), Kept);
    EXPECT_EQ(ReadBytes("Interface.xdat"), "cache BYTES");

    const ino_t Shared = InodeOf("Interface.xdat");
    WriteThrough(TEXT("Interface.xdat"), 4 | FILEWRITE_Rebuildable | FILEWRITE_OwnerOnly, "cache BYTES");
    EXPECT_NE(InodeOf("Interface.xdat"), Shared);
    EXPECT_EQ(fs::status("Interface.xdat").permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FolderNames(), "Interface.xdat ");
}

// A folder made at a rebuildable file's name while the file is written stays there, and the write
// fails, as any other write would; nothing of the write stays behind.
TEST_F(FileManagerTest, AFolderMadeAtTheNameWhileAFileIsWrittenStays)
{
    for (const DWORD Flags : {DWORD(4), DWORD(4 | FILEWRITE_Rebuildable)})
    {
        SCOPED_TRACE(Flags);
        WriteBytes("Interface.xdat", "old bytes");
        FArchive* Writer = GFileManager->CreateFileWriter(TEXT("Interface.xdat"), Flags, GWarn);
        ASSERT_NE(Writer, nullptr);
        Writer->Serialize(const_cast<char*>("new"), 3);
        fs::remove("Interface.xdat");
        fs::create_directories("Interface.xdat/Inside");
        FLogCapture Capture;
        EXPECT_FALSE(Writer->Close());
        delete Writer;
        EXPECT_TRUE(Capture.Contains(TEXT("Failed to write file 'Interface.xdat' (Is a directory)")));
        EXPECT_TRUE(fs::is_directory("Interface.xdat/Inside"));
        EXPECT_EQ(FolderNames(), "Interface.xdat ");
        fs::remove_all("Interface.xdat");
    }
}

// A name in the folder that links to a file elsewhere is replaced itself by a file of its own:
// the file outside keeps its bytes, whichever kind of link led there.
TEST_F(FileManagerTest, ALinkIsReplacedNeverWrittenThrough)
{
    struct FCase
    {
        const char* Kind;
        const TCHAR* Name;
    };
    const FCase Cases[] = {
        {"symbolic", TEXT("WindowsInfo.ini")},
        {"hard", TEXT("Option.ini")},
        {"dangling", TEXT("Interface.xdat")},
    };
    for (const auto& [Case, Flags] : {std::pair{Cases[0], DWORD(0)}, std::pair{Cases[1], DWORD(0)},
                                      std::pair{Cases[2], DWORD(0)}, std::pair{Cases[0], FILEWRITE_Rebuildable},
                                      std::pair{Cases[1], FILEWRITE_Rebuildable}, std::pair{Cases[2], FILEWRITE_Rebuildable}})
    {
        SCOPED_TRACE(Case.Kind);
        SCOPED_TRACE(Flags);
        const fs::path Outside = Folder / "Outside" / "Target.ini";
        WriteBytes(Outside, "outside bytes");
        fs::create_directories("Work");
        const fs::path Link = fs::path("Work") / FString(Case.Name).ToUtf8();
        const std::string Kind = Case.Kind;
        if (Kind == "hard")
            fs::create_hard_link(Outside, Link);
        else
            fs::create_symlink(Kind == "dangling" ? Folder / "Outside" / "Missing.ini" : Outside, Link);

        WriteThrough(*(FString(TEXT("Work\\")) + Case.Name), Flags, "new");
        EXPECT_FALSE(fs::is_symlink(Link));
        EXPECT_EQ(ReadBytes(Link), "new");
        EXPECT_EQ(ReadBytes(Outside), "outside bytes");
        EXPECT_FALSE(fs::exists(Folder / "Outside" / "Missing.ini"));
        EXPECT_EQ(fs::hard_link_count(Outside), 1u);
        fs::remove_all("Work");
        fs::remove_all("Outside");
    }
}

// The file that takes a symbolic link's place has the mode of the file the link led to: a link
// to an owner-only file is not replaced by a file others may read.
TEST_F(FileManagerTest, AReplacedLinkKeepsTheModeOfTheFileItLedTo)
{
    const mode_t OldMask = ::umask(022);
    const fs::perms Modes[] = {
        fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
    };
    for (const fs::perms Mode : Modes)
    {
        SCOPED_TRACE(static_cast<int>(Mode));
        WriteBytes("Private/qv.ini", "token");
        fs::permissions("Private/qv.ini", Mode);
        fs::create_symlink(Folder / "Private" / "qv.ini", "qv.ini");
        WriteThrough(TEXT("qv.ini"), 0, "new");
        EXPECT_FALSE(fs::is_symlink("qv.ini"));
        EXPECT_EQ(fs::status("qv.ini").permissions() & fs::perms::mask, Mode);
        EXPECT_EQ(ReadBytes("Private/qv.ini"), "token");
        fs::remove("qv.ini");
        fs::remove_all("Private");
    }
    ::umask(OldMask);
}

// Names up to the longest a folder takes (255 bytes, in one-byte and in three-byte characters)
// are written and written again: the new file beside them has a short name of its own.
TEST_F(FileManagerTest, TheLongestNamesAreWrittenAndRewritten)
{
    std::string Korean;
    for (INT i = 0; i < 85; ++i)
        Korean += "\xEA\xB0\x80";
    const std::string Names[] = {std::string(236, 'L') + ".ini", std::string(251, 'L') + ".ini", Korean};
    for (const std::string& Name : Names)
    {
        SCOPED_TRACE(Name.size());
        const FString HostName = FString::FromUtf8(Name);
        WriteThrough(*HostName, 0, "first");
        WriteThrough(*HostName, 0, "second");
        EXPECT_EQ(ReadBytes(Name), "second");
        EXPECT_EQ(FolderNames(), Name + " ");
        fs::remove(Name);
    }
}

// New files of a file that a process ended part-way left behind are removed before this process
// first writes that file; those of a running process (another client writing it) and those of
// other files stay.
TEST_F(FileManagerTest, NewFilesLeftByAnEndedProcessAreRemovedBeforeTheFirstWrite)
{
    const pid_t Ended = ::fork();
    if (Ended == 0)
        std::_Exit(0);
    ASSERT_GT(Ended, 0);
    ASSERT_EQ(::waitpid(Ended, nullptr, 0), Ended);
    const std::string Left = ".WindowsInfo.ini." + std::to_string(Ended) + ".3.new";
    const std::string Running = ".WindowsInfo.ini." + std::to_string(::getppid()) + ".0.new";
    const std::string OtherFile = ".Option.ini." + std::to_string(Ended) + ".0.new";
    const std::string NotANewFile = ".WindowsInfo.ini." + std::to_string(Ended) + ".new";
    for (const std::string& Name : {Left, Running, OtherFile, NotANewFile})
        WriteBytes(Name, "150 KB of an old layout");
    WriteThrough(TEXT("WindowsInfo.ini"), 0, "layout");
    std::vector<std::string> Expected = {Running, OtherFile, NotANewFile, "WindowsInfo.ini"};
    std::sort(Expected.begin(), Expected.end());
    std::string Joined;
    for (const std::string& Name : Expected)
        Joined += Name + " ";
    EXPECT_EQ(FolderNames(), Joined);
}

// Only a regular file is written: a folder, a pipe (whose writer would wait for a reader for
// good) or a read-only file is refused at once, said why, and left as it was.
TEST_F(FileManagerTest, OnlyWritableRegularFilesAreWritten)
{
    ASSERT_TRUE(GFileManager->MakeDirectory(TEXT("Folder.xdat")));
    ASSERT_EQ(::mkfifo("Pipe.ini", 0600), 0);
    WriteBytes("ReadOnly.ini", "kept");
    fs::permissions("ReadOnly.ini", fs::perms::owner_read);
    struct FCase
    {
        const TCHAR* Name;
        const TCHAR* Reason;
    };
    const FCase Cases[] = {
        {TEXT("folder.XDAT"), TEXT("Failed to write file 'folder.XDAT': it is a folder")},
        {TEXT("Pipe.ini"), TEXT("Failed to write file 'Pipe.ini': it is not a regular file")},
        {TEXT("ReadOnly.ini"), TEXT("Failed to write file 'ReadOnly.ini': it is read-only")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Name).ToUtf8());
        FLogCapture Capture;
        EXPECT_EQ(GFileManager->CreateFileWriter(Case.Name, 0, GWarn), nullptr);
        EXPECT_TRUE(Capture.Contains(Case.Reason));
        TArray<BYTE> Bytes({'x'});
        EXPECT_FALSE(appSaveArrayToFile(Bytes, Case.Name));
    }
    EXPECT_TRUE(fs::is_directory("Folder.xdat"));
    EXPECT_TRUE(fs::is_fifo("Pipe.ini"));
    fs::permissions("ReadOnly.ini", fs::perms::owner_all);
    EXPECT_EQ(ReadBytes("ReadOnly.ini"), "kept");
    EXPECT_EQ(FolderNames(), "Folder.xdat Pipe.ini ReadOnly.ini ");
}

// A write that stops part-way, as on a full disk, leaves the file there whole (or none where there
// was none) and says so; nothing of the cut write stays behind.
TEST_F(FileManagerTest, AWriteCutShortLeavesTheFileAsItWas)
{
    WriteBytes("WindowsInfo.ini", "old bytes");
    const std::string Long(10000, 'n');
    FLogCapture Capture;
    for (const auto& [Name, Flags] : {std::pair{TEXT("WindowsInfo.ini"), DWORD(4)}, std::pair{TEXT("Interface.xdat"), DWORD(4)},
                                      std::pair{TEXT("WindowsInfo.ini"), DWORD(4 | FILEWRITE_Rebuildable)}})
    {
        SCOPED_TRACE(FString(Name).ToUtf8());
        SCOPED_TRACE(Flags);
        FArchive* Writer = GFileManager->CreateFileWriter(Name, Flags, GWarn);
        ASSERT_NE(Writer, nullptr);
        UBOOL bClosed = 1;
        {
            const FScopedFileSizeLimit FullDisk(4096);
            Writer->Serialize(const_cast<char*>(Long.data()), static_cast<INT>(Long.size()));
            bClosed = Writer->Close();
        }
        delete Writer;
        EXPECT_FALSE(bClosed);
        EXPECT_TRUE(Capture.Contains(*(FString(TEXT("Failed to write file '")) + Name + TEXT("' (File too large); the file there is left as it was"))));
    }
    EXPECT_EQ(ReadBytes("WindowsInfo.ini"), "old bytes");
    EXPECT_EQ(FolderNames(), "WindowsInfo.ini ");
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

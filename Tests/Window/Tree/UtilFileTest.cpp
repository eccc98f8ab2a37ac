// Files and folders, the compiled UI script check, UTF-8 output and "WindowsInfo.ini", on a
// temporary folder made the current folder.
#include "WindowTreeTest.h"

#include "TempFolder.h"
#include "Archive.h"
#include "Window/NWndUtil.h"

#include <chrono>
#include <unistd.h>

namespace
{
// Makes Folder/Sub the current folder while it lives; the configuration cache forgets the files
// it read there, after writing them.
class FCurrentFolder
{
public:
    // Remembers the old current folder before changing it. An empty Sub makes the temporary folder
    // itself current.
    FCurrentFolder(const FTempFolder& Folder, const std::string& Sub)
    {
        Previous = std::filesystem::current_path();
        const std::filesystem::path Path = std::filesystem::path(Folder.Get().ToUtf8()) / Sub;
        std::filesystem::create_directories(Path);
        std::filesystem::current_path(Path);
    }
    ~FCurrentFolder()
    {
        // The flush must come before the folder changes back, because the cached files may have
        // relative names that would then point elsewhere.
        GConfig->Flush(1);
        std::filesystem::current_path(Previous);
    }

private:
    std::filesystem::path Previous;
};

// Sets the file's modification time Seconds from now.
void SetFileAge(const FTempFolder& Folder, const std::string& Relative, INT Seconds)
{
    // A negative number gives a time in the past. Setting the time outright keeps the tests
    // independent of how fast the files are written.
    std::filesystem::last_write_time(std::filesystem::path(Folder.Get().ToUtf8()) / Relative,
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(Seconds));
}

// Puts two lists into the same order, so that a comparison does not depend on the order in which
// the folder was read.
TArray<FString> SortedNames(TArray<FString> Paths)
{
    std::sort(Paths.begin(), Paths.end(), [](const FString& A, const FString& B) { return A.ToUtf8() < B.ToUtf8(); });
    return Paths;
}
}

TEST(FileListTest, OnlyFilesEndingWithTheFilterAreListed)
{
    FTempFolder Folder;
    // The names cover a different letter case, the filter in the middle of a name, another
    // extension and two depths of subfolder.
    for (const char* Name : {"a.xml", "B.XML", "c.xml.bak", "d.txt", "sub/e.xml", "sub/deeper/f.xml"})
        Folder.WriteText(Name, "x");
    // A folder whose name ends with the filter must not be taken for a file.
    std::filesystem::create_directories(std::filesystem::path(Folder.Get().ToUtf8()) / "folder.xml");
    const FString Dir = Folder.Get();
    TArray<FString> Files;
    // The first argument 0 keeps the search out of subfolders. The upper-case filter still matches
    // a.xml, so the letter case is ignored.
    NWndUtil::GetFileList(0, &Files, Dir, TEXT(".XML"), 0);
    EXPECT_EQ(SortedNames(Files), SortedNames({Dir + TEXT("\\a.xml"), Dir + TEXT("\\B.XML")}));

    // With 1 the search goes down through the subfolders, and the last argument 0 replaces the old
    // list: a.xml, B.XML, e.xml and f.xml make 4.
    NWndUtil::GetFileList(1, &Files, Dir, TEXT(".xml"), 0);
    EXPECT_EQ(Files.Num(), 4);
    EXPECT_TRUE(Files.ContainsItem(Dir + TEXT("\\sub\\deeper\\f.xml")));
    EXPECT_FALSE(Files.ContainsItem(Dir + TEXT("\\folder.xml")));

    // Appending keeps what the list held; an empty filter takes every file.
    NWndUtil::GetFileList(0, &Files, Dir, TEXT(""), 1);
    EXPECT_EQ(Files.Num(), 8);
}

TEST(FileListTest, AFolderIsValidUnlessItIsADotEntryAFileIsValidUnlessItIsAFolder)
{
    const NCFindData Folder{NCFindData::Directory, TEXT("Classes")};
    const NCFindData Dot{NCFindData::Directory, TEXT(".")};
    const NCFindData DotDot{NCFindData::Directory, TEXT("..")};
    const NCFindData File{0x20, TEXT("a.uc")};
    EXPECT_EQ(NWndUtil::IsValidDirectory(Folder), 1);
    EXPECT_EQ(NWndUtil::IsValidDirectory(Dot), 0);
    EXPECT_EQ(NWndUtil::IsValidDirectory(DotDot), 0);
    EXPECT_EQ(NWndUtil::IsValidDirectory(File), 0);
    EXPECT_EQ(NWndUtil::IsValidFile(File), 1);
    EXPECT_EQ(NWndUtil::IsValidFile(Folder), 0);
}

TEST(FileListTest, AMissingDirectoryOrListIsAFailedCheck)
{
    // The hook is a lambda without captures, so it can reach only a static counter. A static
    // outlives the test, hence the reset for a repeated run.
    static INT Failures = 0;
    Failures = 0;
    // While this hook is in place a failed check is counted and GetFileList returns to the test.
    const FFailAssertHook Previous =
        appSetFailAssertHook([](const ANSICHAR*, const ANSICHAR* File, INT Line) {
            EXPECT_STREQ(File, "Src\\NWndUtil");
            EXPECT_TRUE(Line == 384 || Line == 385);
            ++Failures;
        });
    TArray<FString> Files;
    // The empty directory fails one check and the null list in the next call fails the other, so
    // two failures are expected.
    NWndUtil::GetFileList(0, &Files, TEXT(""), TEXT(""), 0);
    NWndUtil::GetFileList(0, nullptr, TEXT("."), TEXT(""), 0);
    // The hook is global, so the previous one is put back for the tests that follow.
    appSetFailAssertHook(Previous);
    EXPECT_EQ(Failures, 2);
}

namespace
{
// The game's folders: System (the current folder, with the package) and Interface/Classes (the
// sources, older than the package, and their list).
void WriteSources(const FTempFolder& Folder, std::initializer_list<const char*> Classes,
                  std::initializer_list<const char*> Listed)
{
    // Classes become source files on disk, and Listed goes into the list file. The two may differ,
    // which is how the tests make a mismatch.
    for (const char* Class : Classes)
    {
        const std::string Path = std::string("Interface/Classes/") + Class + ".uc";
        Folder.WriteText(Path, "class");
        // The sources are set 100 seconds back, so the package, written last with the present
        // time, is newer.
        SetFileAge(Folder, Path, -100);
    }
    std::string List = "[Classes]\n";
    for (const char* Class : Listed)
        List += std::string("Class=") + Class + "\n";
    Folder.WriteText("Interface/Classes/uclist.int", List);
    Folder.WriteText("System/Interface.u", "package");
}

UBOOL Exists(const FTempFolder& Folder, const char* Relative)
{
    return std::filesystem::exists(std::filesystem::path(Folder.Get().ToUtf8()) / Relative);
}
}

TEST(DependencyTest, UpToDateWhenEveryListedSourceIsOlderThanThePackage)
{
    FTempFolder Folder;
    WriteSources(Folder, {"ChatWnd", "MenuWnd"}, {"ChatWnd", "MenuWnd"});
    // CheckDependency takes no path and starts from the current folder, so System must be current
    // before the call.
    FCurrentFolder Current(Folder, "System");
    EXPECT_EQ(NWndUtil::CheckDependency(), 1);
    EXPECT_TRUE(Exists(Folder, "System/Interface.u"));
}

TEST(DependencyTest, ANewerUnlistedOrMissingSourceDeletesThePackage)
{
    const struct
    {
        std::initializer_list<const char*> Classes;
        std::initializer_list<const char*> Listed;
        // Null when the sources keep their old times, so that the mismatch with the list is the
        // one cause of the failure.
        const char* Newer;
        const char* What;
    } Cases[] = {
        {{"ChatWnd", "MenuWnd"}, {"ChatWnd", "MenuWnd"}, "Interface/Classes/MenuWnd.uc", "a newer source"},
        {{"ChatWnd", "MenuWnd"}, {"ChatWnd", "OtherWnd"}, nullptr, "a source not listed"},
        {{"ChatWnd"}, {"ChatWnd", "MenuWnd"}, nullptr, "a listed class without source"},
    };
    for (const auto& Case : Cases)
    {
        FTempFolder Folder;
        WriteSources(Folder, Case.Classes, Case.Listed);
        // 100 seconds ahead is later than the package, which was written just before.
        if (Case.Newer)
            SetFileAge(Folder, Case.Newer, 100);
        // Declared after Folder, so it is destroyed first in each round and leaves the temporary
        // folder before that one goes.
        FCurrentFolder Current(Folder, "System");
        EXPECT_EQ(NWndUtil::CheckDependency(), 0) << Case.What;
        EXPECT_FALSE(Exists(Folder, "System/Interface.u")) << Case.What;
    }
}

TEST(DependencyTest, WithoutThePackageNothingIsDeleted)
{
    FTempFolder Folder;
    WriteSources(Folder, {"ChatWnd"}, {"ChatWnd"});
    // WriteSources creates the package in any case, so it is taken away again here.
    std::filesystem::remove(std::filesystem::path(Folder.Get().ToUtf8()) / "System/Interface.u");
    FCurrentFolder Current(Folder, "System");
    // A missing package gives 0, the same result as an outdated one.
    EXPECT_EQ(NWndUtil::CheckDependency(), 0);
    EXPECT_TRUE(Exists(Folder, "Interface/Classes/ChatWnd.uc"));
    EXPECT_TRUE(Exists(Folder, "Interface/Classes/uclist.int"));
}

TEST(FolderTest, TheUIFolderLiesBesideTheCurrentOne)
{
    FTempFolder Folder;
    Folder.WriteText("Interface/Probe.txt", "x");
    FCurrentFolder Current(Folder, "System");
    EXPECT_EQ(NWndUtil::GetSystemDir(), FString::FromUtf8(std::filesystem::current_path().string()));
    const FString Interface = NWndUtil::GetInterfaceDir();
    // Ten characters are the slash and the nine letters of the name.
    EXPECT_TEXT_EQ(Interface.Right(10), FString(TEXT("/Interface")));
    // The probe file holds one character, so a size of 1 proves that the returned path leads to
    // the real folder.
    EXPECT_EQ(GFileManager->FileSize(*(Interface * TEXT("Probe.txt"))), 1);
}

TEST(IniListTest, GetListAppendsTheValuesInFileOrder)
{
    FTempFolder Folder;
    Folder.WriteText("list.ini", "[Classes]\nClass=B\nClass=A\nOther=X\nClass=C\n");
    FCurrentFolder Current(Folder, "");
    // The entry already in the list shows that GetList appends and does not clear.
    TArray<FString> List = {TEXT("Kept")};
    EXPECT_EQ(NWndUtil::GetList(TEXT("Classes"), TEXT("Class"), TEXT("list.ini"), &List), 1);
    // B stays before A as in the file, so nothing is sorted, and the value of the other key is
    // left out.
    EXPECT_EQ(List, (TArray<FString>{TEXT("Kept"), TEXT("B"), TEXT("A"), TEXT("C")}));
    // A missing section still counts as success and adds nothing; the null list below is what
    // gives 0.
    EXPECT_EQ(NWndUtil::GetList(TEXT("Missing"), TEXT("Class"), TEXT("list.ini"), &List), 1);
    EXPECT_EQ(List.Num(), 4);
    EXPECT_EQ(NWndUtil::GetList(TEXT("Classes"), TEXT("Class"), TEXT("list.ini"), nullptr), 0);
}

TEST(WriteStringTest, WritesTheWholeTextAsUtf8WithoutATerminator)
{
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    NWndUtil::WriteString(Writer, FString::FromUtf8("a\xC3\xA9\xE2\x82\xAC"));
    // The three characters take 1, 2 and 3 bytes. Six bytes in all leave no room for a terminating
    // zero.
    EXPECT_EQ(Bytes, (TArray<BYTE>{'a', 0xC3, 0xA9, 0xE2, 0x82, 0xAC}));

    // A text longer than a conversion buffer is not cut.
    Bytes.Empty();
    FString Long;
    for (INT Index = 0; Index < 3000; ++Index)
        Long += TEXT("\u00E9");
    NWndUtil::WriteString(Writer, Long);
    // Each of the 3000 characters takes two bytes in UTF-8.
    EXPECT_EQ(Bytes.Num(), 6000);
}

TEST(WindowsInfoTest, OldKeysAreMigratedAndOnlyTheFourKeysAreWritten)
{
    FTempFolder Folder;
    // posX and width are the old names of x and w. The key y already has its present name, h is
    // absent, and zoom is not one of the four keys.
    Folder.WriteText("WindowsInfo.ini", "[ChatWnd]\nposX=12\ny=34\nwidth=300\nzoom=2\n");
    FCurrentFolder Current(Folder, "");
    INT Value = -1;
    // The file has no x, so the 12 comes from posX.
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("ChatWnd"), TEXT("x"), Value));
    EXPECT_EQ(Value, 12);
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("ChatWnd"), TEXT("y"), Value));
    EXPECT_EQ(Value, 34);
    // The marker value shows that a failed read leaves the output untouched.
    Value = -1;
    EXPECT_FALSE(NWndUtil::GetWindowsInfoInt(TEXT("ChatWnd"), TEXT("h"), Value));
    EXPECT_EQ(Value, -1);
    // Another key is read as it is, and never written.
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(TEXT("ChatWnd"), TEXT("zoom"), Value));
    EXPECT_EQ(Value, 2);
    EXPECT_FALSE(NWndUtil::GetWindowsInfoInt(TEXT("ChatWnd"), TEXT("depth"), Value));
    INT Read = 0;
    // Migration removes the old key and does not just copy its value.
    EXPECT_FALSE(GConfig->GetInt(TEXT("ChatWnd"), TEXT("posX"), Read, TEXT("WindowsInfo.ini")));

    NWndUtil::SetWindowsInfoInt(TEXT("ChatWnd"), TEXT("w"), 320);
    // This write is ignored, so the value read back below is still the 2 from the file.
    NWndUtil::SetWindowsInfoInt(TEXT("ChatWnd"), TEXT("zoom"), 3);
    EXPECT_TRUE(GConfig->GetInt(TEXT("ChatWnd"), TEXT("w"), Read, TEXT("WindowsInfo.ini")));
    EXPECT_EQ(Read, 320);
    // The old key is gone too, so it cannot compete with the new w.
    EXPECT_FALSE(GConfig->GetInt(TEXT("ChatWnd"), TEXT("width"), Read, TEXT("WindowsInfo.ini")));
    EXPECT_TRUE(GConfig->GetInt(TEXT("ChatWnd"), TEXT("zoom"), Read, TEXT("WindowsInfo.ini")));
    EXPECT_EQ(Read, 2);
}

using SavedWindowTest = WindowTreeTest;

TEST_F(SavedWindowTest, ASavedPositionAndSizeComeBackFromWindowsInfo)
{
    FTempFolder Folder;
    Folder.WriteText("WindowsInfo.ini", "[Saved]\nx=40\ny=50\nw=400\nh=300\n[Off]\nx=5000\ny=50\n[Edge]\nx=-30\ny=50\n");
    FCurrentFolder Current(Folder, "");
    NCTreeWnd* Saved = AddWnd(Root, TEXT("Saved"), NCWS_Shown, 0.f, 0.f, 200.f, 100.f);
    // Saving is not switched on yet, so both calls ignore the section that the file has for this
    // window.
    Saved->ArrangePosition();
    Saved->ArrangeSize();
    EXPECT_EQ(Saved->GetWindowRect(), (NCRect{0.f, 0.f, 200.f, 100.f}));
    // The first argument switches on the saved position, the second the saved size.
    Saved->SetSaveWnd(1, 1);
    Saved->ArrangePosition();
    Saved->ArrangeSize();
    EXPECT_EQ(Saved->GetWindowRect(), (NCRect{40.f, 50.f, 400.f, 300.f}));

    // A window saved where the screen does not reach goes to its default position.
    NCTreeWnd* Off = AddWnd(Root, TEXT("Off"));
    Off->SetSaveWnd(1, 0);
    // The saved x of 5000 is off the screen, so the 7 and 8 given here become the position.
    Off->SetDefaultPositionInfo(1, 0, 7, 8, -1, -1);
    Off->ArrangePosition();
    EXPECT_EQ(Off->GetWindowRect().X, 7.f);
    EXPECT_EQ(Off->GetWindowRect().Y, 8.f);
    EXPECT_FALSE(Off->IsAnchored());

    // One with a corner still on the screen stays where it was saved.
    NCTreeWnd* Edge = AddWnd(Root, TEXT("Edge"), NCWS_Shown, 0.f, 0.f, 100.f, 40.f);
    Edge->SetSaveWnd(1, 0);
    Edge->SetDefaultPositionInfo(1, 0, 7, 8, -1, -1);
    Edge->ArrangePosition();
    EXPECT_EQ(Edge->GetWindowRect(), (NCRect{-30.f, 50.f, 100.f, 40.f}));
}

// Extreme values of a damaged or forged file are brought into range before the window or its
// resize grip computes with them.
TEST_F(SavedWindowTest, ExtremeSavedValuesAreClampedForEveryKindOfWindow)
{
    FTempFolder Folder;
    // The sections hold the smallest and the largest 32-bit integer. Negating the smallest, or
    // adding a size to the largest, would overflow an INT.
    Folder.WriteText("WindowsInfo.ini", "[Low]\nx=-2147483648\ny=-2147483648\nw=-2147483648\nh=-2147483648\n"
                                        "[High]\nx=2147483647\ny=2147483647\nw=2147483647\nh=2147483647\n");
    FCurrentFolder Current(Folder, "");
    for (const TCHAR* Section : {TEXT("Low"), TEXT("High")})
    {
        // -1 stands for a window without a grip; the other values are the kinds of grip to attach.
        for (const INT Grip : {-1, INT(RESIZE_Right), INT(RESIZE_Top), INT(RESIZE_Free)})
        {
            NCTreeWnd* Window = AddWnd(Root, Section, (Grip < 0 ? DWORD(NCWS_Shown) : DWORD(NCWS_Shown | NCWS_ResizeGrip)), 10.f, 10.f, 200.f, 100.f);
            if (Grip >= 0)
            {
                // The free kind has its own class, while the others share the base class.
                NCResizeFrame* Frame = Grip == RESIZE_Free ? new NCFreeResizeFrame(Grip) : new NCResizeFrame(Grip);
                ASSERT_NE(Window->RegisterChildWindow(Frame, NCWS_Shown), nullptr);
                // The limit lies above the 65535 checked below, so it cannot be what keeps the
                // size in range.
                Frame->SetResizeMaxValue(100000);
                Window->SetResizeGrip(Frame);
            }
            Window->SetSaveWnd(1, 1);
            // The capture starts after the setup, so a message found in it comes from the two
            // arranging calls.
            FLogCapture Log;
            Window->ArrangePosition();
            Window->ArrangeSize();
            const NCRect Rect = Window->GetWindowRect();
            const FString Label = FString::Printf(TEXT("%s, grip %d"), Section, Grip);
            EXPECT_TRUE(Log.Contains(TEXT("is out of range"))) << Label.ToUtf8();
            // The bound holds for position and size alike; the absolute value also covers the
            // negative extremes.
            for (const FLOAT Value : {Rect.X, Rect.Y, Rect.Width, Rect.Height})
                EXPECT_LE(std::abs(Value), 65535.f) << Label.ToUtf8();
            // The next grip uses the same section name, so this window has to go first.
            RemoveWnd(Window);
        }
    }
}

TEST_F(SavedWindowTest, AWindowWithoutASavedSizeWritesItsOwn)
{
    FTempFolder Folder;
    FCurrentFolder Current(Folder, "");
    // The empty name forces the section name to come from the id, and the fraction in the width
    // shows how the value is stored.
    NCTreeWnd* Unnamed = AddWnd(Root, TEXT(""), NCWS_Shown, 0.f, 0.f, 123.5f, 45.f);
    Unnamed->SetSaveWnd(0, 1);
    EXPECT_GT(Unnamed->GetSaveWndID(), 0);
    const FString Section = FString::Printf(TEXT("%d"), Unnamed->GetSaveWndID());
    EXPECT_EQ(Unnamed->GetSaveSectionName(), Section);
    // The file has no size for this section, so the window keeps its own and writes it.
    Unnamed->ArrangeSize();
    EXPECT_EQ(Unnamed->GetWindowRect().Width, 123.5f);
    INT Width = 0, Height = 0;
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(Section, TEXT("w"), Width));
    EXPECT_TRUE(NWndUtil::GetWindowsInfoInt(Section, TEXT("h"), Height));
    // The file holds whole numbers: 123.5 is cut to 123, while the window itself keeps the
    // fraction.
    EXPECT_EQ(Width, 123);
    EXPECT_EQ(Height, 45);

    // The id is given once; the next window gets the next one.
    const INT Id = Unnamed->GetSaveWndID();
    Unnamed->SetSaveWnd(1, 1);
    EXPECT_EQ(Unnamed->GetSaveWndID(), Id);
    NCTreeWnd* Next = AddWnd(Root, TEXT("Next"));
    Next->SetSaveWnd(1, 0);
    // Next asks for its position only and still gets an id, so the id does not depend on saving
    // the size.
    EXPECT_EQ(Next->GetSaveWndID(), Id + 1);
    // A window with a name uses it as its section, even though it has an id as well.
    EXPECT_TEXT_EQ(Next->GetSaveSectionName(), FString(TEXT("Next")));
}

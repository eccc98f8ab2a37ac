// The file natives on a client folder of the build tree: listings of its folders and of folders
// outside it, the desktop folder, the drives and the replay deletion.
#include "QueryNativesTest.h"

#include "TempFolder.h"
#include "WinDrive.h"
#include "WinShell.h"
#include "Binding/ScriptStructsClientData.h"

#include <fstream>

class FileNativesTest : public QueryNativesTest
{
protected:
    // The client's folder holds System (the current folder), REPLAY and Data; Secret, a link to it
    // and a replay-named file lie beside the client's folder, outside it.
    void SetUp() override
    {
        QueryNativesTest::SetUp();
        namespace fs = std::filesystem;
        Root = std::make_unique<FTempFolder>(FTempFolder::InBuildTree());
        Client = Root->GetPath() / "Client";
        for (const char* Folder : {"System", "REPLAY", "Data/Maps", "Data/Skins"})
            fs::create_directories(Client / Folder);
        fs::create_directories(Root->GetPath() / "Secret");
        for (const fs::path& File : {Client / "System/run.ini", Client / "REPLAY/12345678.QvR",
                                     Client / "REPLAY/ABCDEFGH.QvR", Client / "REPLAY/2345678..QvR",
                                     Client / "Data/a.txt", Client / "Data/b.bmp", Client / "Data/noext",
                                     Root->GetPath() / "Secret/key.txt", Root->GetPath() / "ab.QvR"})
            std::ofstream(File) << "x";
        fs::create_directory_symlink(Root->GetPath() / "Secret", Client / "Link");
        fs::current_path(Client / "System");
    }

    void TearDown() override
    {
        std::filesystem::current_path(TempFolder);
        Win32Stub_SetSpecialFolder(CSIDL_DESKTOP, FString());
        Win32Stub_ResetDrives();
        Root.reset();
        QueryNativesTest::TearDown();
    }

    TArray<FString> DirList(const FString& Path)
    {
        TArray<FString> Folders;
        Folders.AddItem(TEXT("stale"));
        CallInt(TEXT("GetDirList"), [&](FScriptCall& Call) { Call.Variable(Folders).String(*Path); });
        return Folders;
    }

    TArray<FString> FileList(const FString& Folder, const TCHAR* Extension)
    {
        TArray<FString> Files;
        Files.AddItem(TEXT("stale"));
        CallInt(TEXT("GetFileList"),
                [&](FScriptCall& Call) { Call.Variable(Files).String(*Folder).String(Extension); });
        return Files;
    }

    // The listing as "\Folder" and "File" lines, files marked with a "+".
    TArray<FString> FilesInfo(const FString& Folder, TArray<FString> Extensions)
    {
        const TArray<FFileNameInfo> Entries =
            Call<TArray<FFileNameInfo>>(TEXT("GetFilesInfoList"),
                                        [&](FScriptCall& Call) { Call.String(*Folder).Variable(Extensions); }, {});
        TArray<FString> Lines;
        for (const FFileNameInfo& Entry : Entries)
            Lines.AddItem(Entry.bFile ? FString(TEXT("+")) + Entry.Name : Entry.Name);
        return Lines;
    }

    FString Outside(const char* Relative) const { return FString::FromUtf8((Root->GetPath() / Relative).string()); }

    std::unique_ptr<FTempFolder> Root;
    std::filesystem::path Client;
};

TEST_F(FileNativesTest, FoldersAndFilesOfTheClientAreListed)
{
    const TArray<FString> Subfolders{TEXT("Maps"), TEXT("Skins")};
    EXPECT_TEXT_EQ(DirList(TEXT("..\\Data")), Subfolders);
    EXPECT_TEXT_EQ(DirList(TEXT("..\\Data\\")), Subfolders);
    EXPECT_TEXT_EQ(DirList(TEXT("")), TArray<FString>());

    EXPECT_TEXT_EQ(FileList(TEXT("..\\Data"), TEXT(".txt")), TArray<FString>{TEXT("a.txt")});
    EXPECT_TEXT_EQ(FileList(TEXT(""), TEXT("")), TArray<FString>{TEXT("run.ini")});

    EXPECT_TEXT_EQ(FilesInfo(TEXT("..\\Data"), {TEXT("txt")}),
                   (TArray<FString>{TEXT("\\Maps"), TEXT("\\Skins"), TEXT("+a.txt")}));
    EXPECT_TEXT_EQ(FilesInfo(TEXT("..\\Data"), {TEXT("*")}),
                   (TArray<FString>{TEXT("\\Maps"), TEXT("\\Skins"), TEXT("+a.txt"), TEXT("+b.bmp"), TEXT("+noext")}));
}

// The scripts browse the whole disk: a folder outside the client's, named relatively, absolutely
// or through a link, is listed as any other.
TEST_F(FileNativesTest, FoldersOutsideTheClientsFolderAreListedToo)
{
    for (const FString& Secret : {FString(TEXT("..\\..\\Secret")), Outside("Secret"), FString(TEXT("..\\Link")),
                                  FString(TEXT("..\\Data\\..\\..\\Secret"))})
    {
        SCOPED_TRACE(Utf8(Secret));
        EXPECT_TEXT_EQ(FileList(Secret, TEXT(".txt")), TArray<FString>{TEXT("key.txt")});
        EXPECT_TEXT_EQ(FilesInfo(Secret, {TEXT("*")}), TArray<FString>{TEXT("+key.txt")});
    }
    EXPECT_TEXT_EQ(DirList(TEXT("..\\..")), (TArray<FString>{TEXT("Client"), TEXT("Secret")}));
    EXPECT_TEXT_EQ(DirList(Outside("")), (TArray<FString>{TEXT("Client"), TEXT("Secret")}));
}

TEST_F(FileNativesTest, AFolderThatIsMissingSaysSoOnce)
{
    FLogCapture Log;
    EXPECT_TEXT_EQ(FilesInfo(TEXT("..\\Missing"), {TEXT("*")}), TArray<FString>());
    INT Errors = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Errors += Line.Text.InStr(TEXT("can't find any files or directories in this folder")) != INDEX_NONE;
    EXPECT_EQ(Errors, 1);
}

// The stem is the first 8 of the name's last 12 characters; the file "..\REPLAY\<stem>.QvR" is
// deleted, wherever the stem leads.
TEST_F(FileNativesTest, TheReplayThatTheNamesStemDesignatesIsDeleted)
{
    namespace fs = std::filesystem;
    const struct
    {
        const TCHAR* Name;
        fs::path Deleted;
    } Cases[] = {
        {TEXT("12345678.QvR"), Client / "REPLAY/12345678.QvR"},
        {TEXT("C:\\Replays\\ABCDEFGH.QvR"), Client / "REPLAY/ABCDEFGH.QvR"},
        {TEXT("x12345678.QvRX"), Client / "REPLAY/2345678..QvR"},
        {TEXT("..\\..\\ab.QvR"), Root->GetPath() / "ab.QvR"},
        {TEXT("XABCDEFG.QvR"), {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Name));
        const size_t Before = std::distance(fs::recursive_directory_iterator(Root->GetPath()), {});
        CallInt(TEXT("EraseReplayFile"), [&](FScriptCall& Call) { Call.String(Case.Name); });
        const size_t After = std::distance(fs::recursive_directory_iterator(Root->GetPath()), {});
        if (!Case.Deleted.empty())
        {
            EXPECT_FALSE(fs::exists(Case.Deleted));
        }
        EXPECT_EQ(After, Case.Deleted.empty() ? Before : Before - 1);
    }
}

// The desktop is the shell's desktop folder, and the file selection window lists it.
TEST_F(FileNativesTest, TheDesktopFolderIsAnsweredAndListed)
{
    FTempFolder Desktop(FTempFolder::InBuildTree());
    Desktop.WriteText("Shots/a.bmp", "x");
    Desktop.WriteText("Extra.gfx", "x");
    Win32Stub_SetSpecialFolder(CSIDL_DESKTOP, Desktop.Get());
    const FString Answered = CallText(TEXT("GetDesktopPath"));
    EXPECT_TEXT_EQ(Answered, Desktop.Get());
    EXPECT_TEXT_EQ(FilesInfo(Answered, {TEXT("gfx")}), (TArray<FString>{TEXT("\\Shots"), TEXT("+Extra.gfx")}));

    Win32Stub_SetSpecialFolder(CSIDL_DESKTOP, Outside("NoDesktop"));
    EXPECT_TEXT_EQ(CallText(TEXT("GetDesktopPath")), FString());
}

// This system has no drive letters: the root of its file tree is its fixed drive, and it lists.
TEST_F(FileNativesTest, TheFileTreesRootIsTheFixedDriveAndItIsListed)
{
    Win32Stub_ResetDrives();
    const TArray<FDriveInfo> Drives = Call<TArray<FDriveInfo>>(TEXT("GetDrivesInfoList"), {}, {});
    ASSERT_EQ(Drives.Num(), 1);
    EXPECT_TEXT_EQ(Drives[0].Name, FString(FileTreeRoot));
    const std::string FirstFolder = (++Client.begin())->string();
    const TArray<FString> Listed = FilesInfo(Drives[0].Name, {});
    EXPECT_TRUE(Listed.ContainsItem(FString(TEXT("\\")) + FString::FromUtf8(FirstFolder))) << FirstFolder;
}

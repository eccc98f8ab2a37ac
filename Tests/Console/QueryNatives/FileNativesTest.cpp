// The file natives on a temporary client folder: listings of its folders, the replay deletion,
// and paths that try to leave the client's folder.
#include "QueryNativesTest.h"

#include "Binding/ScriptStructsClientData.h"

#include <cstdlib>
#include <fstream>

class FileNativesTest : public QueryNativesTest
{
protected:
    // The client's folder holds System (the current folder), REPLAY and Data; Secret and a
    // replay-named file lie beside it, outside.
    void SetUp() override
    {
        QueryNativesTest::SetUp();
        namespace fs = std::filesystem;
        Client = TempFolder / "Client";
        for (const char* Folder : {"System", "REPLAY", "Data/Maps", "Data/Skins"})
            fs::create_directories(Client / Folder);
        fs::create_directories(TempFolder / "Secret");
        for (const fs::path& File : {Client / "System/run.ini", Client / "REPLAY/12345678.QvR",
                                     Client / "REPLAY/ABCDEFGH.QvR", Client / "Data/a.txt", Client / "Data/b.bmp",
                                     Client / "Data/noext", TempFolder / "Secret/key.txt", TempFolder / "ab.QvR"})
            std::ofstream(File) << "x";
        fs::create_directory_symlink(TempFolder / "Secret", Client / "Link");
        fs::current_path(Client / "System");
    }

    void TearDown() override
    {
        std::filesystem::current_path(TempFolder);
        QueryNativesTest::TearDown();
    }

    TArray<FString> DirList(const TCHAR* Path)
    {
        TArray<FString> Folders;
        Folders.AddItem(TEXT("stale"));
        CallInt(TEXT("GetDirList"), [&](FScriptCall& Call) { Call.Variable(Folders).String(Path); });
        return Folders;
    }

    TArray<FString> FileList(const TCHAR* Folder, const TCHAR* Extension)
    {
        TArray<FString> Files;
        Files.AddItem(TEXT("stale"));
        CallInt(TEXT("GetFileList"),
                [&](FScriptCall& Call) { Call.Variable(Files).String(Folder).String(Extension); });
        return Files;
    }

    // The listing as "\Folder" and "File" lines, files marked with a "+".
    TArray<FString> FilesInfo(const TCHAR* Folder, TArray<FString> Extensions)
    {
        const TArray<FFileNameInfo> Entries =
            Call<TArray<FFileNameInfo>>(TEXT("GetFilesInfoList"),
                                        [&](FScriptCall& Call) { Call.String(Folder).Variable(Extensions); }, {});
        TArray<FString> Lines;
        for (const FFileNameInfo& Entry : Entries)
            Lines.AddItem(Entry.bFile ? FString(TEXT("+")) + Entry.Name : Entry.Name);
        return Lines;
    }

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

TEST_F(FileNativesTest, PathsThatLeaveTheClientsFolderListNothing)
{
    for (const TCHAR* Path : {TEXT("..\\.."), TEXT("..\\..\\Secret"), TEXT("..\\Link"), TEXT("/"), TEXT("\\tmp"),
                              TEXT("C:\\"), TEXT("..\\Data\\..\\..\\Secret")})
    {
        SCOPED_TRACE(Utf8(Path));
        EXPECT_TEXT_EQ(DirList(Path), TArray<FString>());
        EXPECT_TEXT_EQ(FileList(Path, TEXT("")), TArray<FString>());
        FLogCapture Log;
        EXPECT_TEXT_EQ(FilesInfo(Path, {TEXT("*")}), TArray<FString>());
        EXPECT_TRUE(Log.Contains(TEXT("can't find any files or directories in this folder")));
    }
    // An extension cannot carry the search into another folder.
    EXPECT_TEXT_EQ(FileList(TEXT("..\\Data"), TEXT("\\..\\..\\Secret\\*")), TArray<FString>());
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

TEST_F(FileNativesTest, OnlyAReplayOfTheReplayFolderIsDeleted)
{
    namespace fs = std::filesystem;
    const struct
    {
        const TCHAR* Name;
        const char* Deleted;
    } Cases[] = {
        {TEXT("12345678.QvR"), "REPLAY/12345678.QvR"},
        {TEXT("C:\\Replays\\ABCDEFGH.QvR"), "REPLAY/ABCDEFGH.QvR"},
        {TEXT("..\\..\\ab.QvR"), nullptr},
        {TEXT("XABCDEFGH.QvRX"), nullptr},
        {TEXT("short"), nullptr},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Name));
        const size_t Before = std::distance(fs::recursive_directory_iterator(TempFolder), {});
        CallInt(TEXT("EraseReplayFile"), [&](FScriptCall& Call) { Call.String(Case.Name); });
        const size_t After = std::distance(fs::recursive_directory_iterator(TempFolder), {});
        if (Case.Deleted)
        {
            EXPECT_FALSE(fs::exists(Client / Case.Deleted));
        }
        EXPECT_EQ(After, Case.Deleted ? Before - 1 : Before);
    }
    EXPECT_TRUE(fs::exists(TempFolder / "ab.QvR"));
}

TEST_F(FileNativesTest, TheDesktopIsTheUsersDesktopFolderWhenThereIsOne)
{
    const char* Previous = std::getenv("XDG_DESKTOP_DIR");
    const std::string Kept = Previous ? Previous : "";
    const std::filesystem::path Desktop = TempFolder / "Desktop";
    std::filesystem::create_directories(Desktop);
    setenv("XDG_DESKTOP_DIR", Desktop.c_str(), 1);
    EXPECT_TEXT_EQ(CallText(TEXT("GetDesktopPath")), FString::FromUtf8(Desktop.string()));
    setenv("XDG_DESKTOP_DIR", (TempFolder / "NoDesktop").c_str(), 1);
    EXPECT_TEXT_EQ(CallText(TEXT("GetDesktopPath")), FString());
    if (Previous)
        setenv("XDG_DESKTOP_DIR", Kept.c_str(), 1);
    else
        unsetenv("XDG_DESKTOP_DIR");
}

/*
 * Checks how a movie URL is turned into bytes. A plain name is looked up first among the loaded
 * movie objects, then in the package that the flash configuration gives for its key, or in the
 * shared package ui1 if it gives none, and last on disk. A URL with a folder goes straight to
 * disk. The tests write small packages and loose files whose contents differ, so the bytes
 * returned tell which source answered. Movie objects outlive the opener that loaded them, so the
 * fixture destroys them after each test.
 */
#include "FlashTest.h"
#include "MoviePackage.h"
#include "TempFolder.h"
#include "ThrowingLog.h"
#include "Flash/GFxAdapters.h"

#include <filesystem>

// Runs in <temp>/System, so that the movie packages are in <temp>/SysTextures.
class FlashPackageOpenerTest : public FFlashTest
{
protected:
    void SetUp() override
    {
        FFlashTest::SetUp();
        // The opener reaches the packages through a path relative to the working folder, so the
        // folder is made and entered before a test writes or opens anything.
        std::filesystem::create_directories("System");
        std::filesystem::current_path("System");
    }
    void TearDown() override
    {
        // A loaded object is used without reading its package, so one left behind would answer for
        // the next test's file of the same name.
        for (const TCHAR* Name : {TEXT("Inventory"), TEXT("Chat_Small"), TEXT("Quest")})
            DestroyMovieObject(Name);
        FFlashTest::TearDown();
    }

    // A package file holding the movies given, each as "<name> <size>\n<bytes>\n".
    static void WritePackage(const char* Package, std::initializer_list<std::pair<const char*, std::string>> Movies)
    {
        std::string Bytes = "ugx 1\n";
        for (const auto& [Name, Movie] : Movies)
            Bytes += std::string(Name) + " " + std::to_string(Movie.size()) + "\n" + Movie + "\n";
        // The path is relative to System, the folder SetUp entered.
        WriteBytes(std::string("../SysTextures/") + Package + ".ugx", Bytes);
    }
    // Gives the bytes as text, or "(none)" when no file was opened, which keeps that apart from an
    // empty file. The bytes are copied before the file is released.
    static std::string Open(FGFxPackageOpener& Opener, const char* Url)
    {
        Scaleform::File* File = Opener.OpenFile_Check(Url, 0, 0);
        if (!File)
            return "(none)";
        std::string Bytes(File->GetBytes().begin(), File->GetBytes().end());
        File->Release();
        return Bytes;
    }
    // Tells whether the manager has the object on its list for destruction, where the opener must
    // enter each one it loads.
    static UBOOL ToDelete(const TCHAR* Name)
    {
        return GFxUIManager::GetObj()->GetUGFxToDelete().ContainsItem(FName(Name));
    }
};

TEST_F(FlashPackageOpenerTest, AURLNamesItsObjectAndItsMovieKey)
{
    // The object name only loses the extension, while the key also ends at the underscore.
    // Chat_Small.gfx is the object Chat_Small under the key Chat, so one configuration entry
    // serves all the sizes of a window.
    const struct
    {
        const TCHAR* Url;
        const TCHAR* Object;
        const TCHAR* Key;
    } Cases[] = {
        {TEXT("Inventory.gfx"), TEXT("Inventory"), TEXT("Inventory")},
        {TEXT("Chat_Small.gfx"), TEXT("Chat_Small"), TEXT("Chat")},
        {TEXT("Chat_Small"), TEXT("Chat_Small"), TEXT("Chat")},
        {TEXT("Plain"), TEXT("Plain"), TEXT("Plain")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(FGFxPackageOpener::MovieObjectName(Case.Url), Case.Object);
        EXPECT_TEXT_EQ(FGFxPackageOpener::MovieKey(Case.Url), Case.Key);
    }
}

TEST_F(FlashPackageOpenerTest, MoviesComeFromTheirPackageOrTheSharedOne)
{
    // Only Chat has an entry, so its movies come from ui3. Inventory has none and falls back on
    // ui1.
    WriteBytes("FlashConfig.dat", FlashConfigBytes(1, {{TEXT("Chat"), TEXT("ui3")}}));
    WritePackage("ui3", {{"Chat_Big", "big"}, {"Chat_Small", "gfxmovie chat"}});
    WritePackage("ui1", {{"Inventory", "gfxmovie inventory"}});
    FGFxPackageOpener Opener;

    EXPECT_EQ(Open(Opener, "Chat_Small.gfx"), "gfxmovie chat");
    EXPECT_EQ(Open(Opener, "Inventory.gfx"), "gfxmovie inventory");
    EXPECT_TRUE(ToDelete(TEXT("Chat_Small")));
    EXPECT_TRUE(ToDelete(TEXT("Inventory")));
    // The movie that was not asked for stays in its package.
    EXPECT_EQ(FindMovieObject(TEXT("Chat_Big")), nullptr);

    // Destroys the objects that the two opens put on the list and empties the list, so nothing is
    // destroyed twice.
    Manager()->DestroyAllUGFx();
    EXPECT_EQ(FindMovieObject(TEXT("Chat_Small")), nullptr);
    EXPECT_EQ(FindMovieObject(TEXT("Inventory")), nullptr);
    EXPECT_EQ(Manager()->GetUGFxToDelete().Num(), 0);
}

TEST_F(FlashPackageOpenerTest, ALoadedMovieObjectIsUsedWithoutReadingThePackage)
{
    WritePackage("ui1", {{"Inventory", "first"}});
    FGFxPackageOpener Opener;
    EXPECT_EQ(Open(Opener, "Inventory.gfx"), "first");
    // The package changes under the loaded object. Getting "first" again shows that the file was
    // not read a second time.
    WritePackage("ui1", {{"Inventory", "second"}});
    EXPECT_EQ(Open(Opener, "Inventory.gfx"), "first");
}

TEST_F(FlashPackageOpenerTest, FoldersAndMissingMoviesAreReadFromDisk)
{
    // Three movies named Quest with different bytes: the folder in the URL must win over both the
    // packaged one and the loose one.
    WritePackage("ui1", {{"Quest", "packaged"}});
    WriteBytes("Quest.gfx", "on disk");
    WriteBytes("Movies/Quest.gfx", "in a folder");
    FGFxPackageOpener Opener;

    EXPECT_EQ(Open(Opener, "Movies\\Quest.gfx"), "in a folder");
    EXPECT_EQ(FindMovieObject(TEXT("Quest")), nullptr);

    WriteBytes("Missing.gfx", "disk only");
    FLogCapture Log;
    // With this flag on, a movie taken from disk for want of a packaged one is reported.
    // Intro.usm, which is found nowhere, must not be reported.
    GIsDaDerIzive = 1;
    EXPECT_EQ(Open(Opener, "Missing.gfx"), "disk only");
    EXPECT_TRUE(Log.Contains(TEXT("Check open file api in Action Scrip( filename - Missing.gfx )")));
    EXPECT_EQ(Open(Opener, "Intro.usm"), "(none)");
    EXPECT_FALSE(Log.Contains(TEXT("Intro.usm")));
}

// A URL with a folder is read from disk wherever it points: a folder of the game, or a file that
// the file selection window found elsewhere, by a relative or an absolute path.
TEST_F(FlashPackageOpenerTest, AURLWithAFolderIsReadFromDiskWhereverItPoints)
{
    WriteBytes("../Interface/Panel.gfx", "panel");
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    Elsewhere.WriteText("Desktop/Panel.gfx", "desktop panel");
    // The URLs are joined with backslashes, so the opener has to take them as folder separators.
    const std::string Absolute = Elsewhere.File("Desktop").ToUtf8() + "\\Panel.gfx";
    const std::string Climbing =
        std::filesystem::relative(Elsewhere.GetPath(), std::filesystem::current_path()).string() +
        "\\Desktop\\Panel.gfx";
    FGFxPackageOpener Opener;
    const struct
    {
        std::string Url;
        const char* Bytes;
    } Cases[] = {
        {"..\\Interface\\Panel.gfx", "panel"},
        {"..\\System\\..\\Interface\\Panel.gfx", "panel"},
        {Absolute, "desktop panel"},
        {Climbing, "desktop panel"},
        {"..\\Interface\\Missing.gfx", "(none)"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Open(Opener, Case.Url.c_str()), Case.Bytes) << Case.Url;
}

TEST_F(FlashPackageOpenerTest, ADamagedPackageLoadsNothingAndSaysWhy)
{
    // One fault to a row: a wrong version, a size of 30 with only a few bytes left, a negative
    // size, no blank between name and size, and a sound package that lacks the movie.
    const struct
    {
        const char* Bytes;
        const TCHAR* Problem;
    } Cases[] = {
        {"ugx 2\nInventory 3\nabc\n", TEXT("not a movie package")},
        {"ugx 1\nInventory 30\nabc\n", TEXT("damaged entry")},
        {"ugx 1\nInventory -1\nabc\n", TEXT("damaged entry")},
        {"ugx 1\nInventory3\nabc\n", TEXT("damaged entry")},
        {"ugx 1\nQuest 3\nabc\n", TEXT("no such movie")},
    };
    // The opener still answers from disk after each failed package, so a damaged package costs a
    // warning and not the movie.
    WriteBytes("Inventory.gfx", "on disk");
    FGFxPackageOpener Opener;
    for (const auto& Case : Cases)
    {
        WriteBytes("../SysTextures/ui1.ugx", Case.Bytes);
        // A new capture for each row, so a message from an earlier row can't satisfy the check.
        FLogCapture Log;
        EXPECT_EQ(Open(Opener, "Inventory.gfx"), "on disk") << Case.Bytes;
        EXPECT_TRUE(Log.Contains(Case.Problem)) << Case.Bytes;
        EXPECT_EQ(FindMovieObject(TEXT("Inventory")), nullptr);
    }
}

// An exception that passes the opener leaves the movie's package (empty for the shared one) and
// the file name in the unwind log after the method's name.
TEST_F(FlashPackageOpenerTest, AnExceptionLeavesThePackageAndTheFileInTheUnwindLog)
{
    WriteBytes("FlashConfig.dat", FlashConfigBytes(1, {{TEXT("Chat"), TEXT("ui3")}}));
    // Damaged packages: loading a movie from them warns, and the failing log throws there.
    WriteBytes("../SysTextures/ui3.ugx", "ugx 2\n");
    WriteBytes("../SysTextures/ui1.ugx", "ugx 2\n");
    const struct
    {
        const char* Url;
        const TCHAR* Line;
    } Cases[] = {
        {"Chat_Small.gfx", TEXT("ui3\\Chat_Small.gfx")},
        {"Inventory.gfx", TEXT("\\Inventory.gfx")},
    };
    FGFxPackageOpener Opener;
    for (const auto& Case : Cases)
    {
        FLogCapture Log;
        {
            // Makes the warning about the damaged package throw. The inner block ends its life
            // before the log is examined.
            FThrowingLog Failing(NAME_Warning);
            EXPECT_THROW(Opener.OpenFile_Check(Case.Url, 0, 0), QvException) << Case.Url;
        }
        // The second line is package, backslash, file: ui3 for the chat movie, and nothing before
        // the backslash for the shared package.
        EXPECT_TEXT_EQ(FThrowingLog::UnwindLines(Log), Lines({TEXT("FGFxPackageOpener::OpenFile_Check"), Case.Line}));
    }
    // Keeps what these exceptions left in the history out of later tests.
    GErrorHist.Empty();
}

TEST_F(FlashPackageOpenerTest, DestroyingUnknownMovieObjectsWarns)
{
    TArray<FName> Names;
    Names.AddItem(FName(TEXT("NeverLoaded")));
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    // Unknown names are no failure: the call still returns true and empties the list it was given.
    // The warning is the only sign.
    EXPECT_TRUE(Manager()->DestroyUGFxs(Names));
    EXPECT_TRUE(Log.Contains(TEXT("some UGFxFlash Objects can't be found")));
    EXPECT_EQ(Names.Num(), 0);
}

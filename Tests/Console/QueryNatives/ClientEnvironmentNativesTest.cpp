// The client environment natives: the installation's language, the game's and the user's
// folders, the last login account, rule values, nickname colours and the internet-cafe icon.
#include "QueryNativesTest.h"

#include "Globals.h"
#include "ServerManager.h"
#include "TempFolder.h"
#include "WinShell.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// A forced LanguageType in qv.ini wins over Language in localization.ini: with 8 and 3 set
// together the answer is 3. Language 14 and LanguageType -1 are outside the known types and give
// 0, the same answer as when neither file names a language.
TEST_F(QueryNativesTest, TheLanguageIsTheForcedOneThenTheLocalizedOneWithinTheKnownTypes)
{
    const struct
    {
        const char* Localization;
        const char* Qv;
        BYTE Language;
    } Cases[] = {
        {"", "", 0},
        {"[LanguageSet]\nLanguage=8\n", "", 8},
        {"[LanguageSet]\nLanguage=8\n", "[ForceLanguageType]\nLanguageType=3\n", 3},
        {"[LanguageSet]\nLanguage=14\n", "", 0},
        {"", "[ForceLanguageType]\nLanguageType=-1\n", 0},
    };
    // 11 is a value that no case writes to an ini file, so getting it back on every pass shows
    // that GetLanguageCustom follows this global and not the two files.
    GLanguageType = 11;
    for (const auto& Case : Cases)
    {
        SetIniText(TEXT("localization.ini"), Case.Localization);
        SetIniText(TEXT("qv.ini"), Case.Qv);
        // The result starts as 99, which no case expects, so a call that left the result unwritten
        // could not pass.
        EXPECT_EQ(Call<BYTE>(TEXT("GetLanguage"), {}, 99), Case.Language) << Case.Localization << Case.Qv;
        EXPECT_EQ(CallInt(TEXT("GetLanguageCustom")), 11);
    }
}

TEST_F(QueryNativesTest, TheHighestLevelDependsOnTheServerType)
{
    // Only the first element spells out std::pair: the list's element type is deduced from it, and
    // the plain braces after it convert to that type. Server type 2 has the lower limit of 84.
    for (const auto& [ServerType, MaxLevel] : {std::pair{2, 84}, {0, 110}, {1, 110}})
    {
        GQvServerType = ServerType;
        EXPECT_EQ(CallInt(TEXT("GetMaxLevel")), MaxLevel) << ServerType;
        EXPECT_EQ(CallInt(TEXT("GetServerType")), ServerType);
    }
    EXPECT_EQ(CallInt(TEXT("GetMaxVitality")), 140000);
}

TEST_F(QueryNativesTest, ANicknameColourIsOpaqueAndOutsideTheTableWhite)
{
    // Sixteen colours make 0 to 15 the valid indices, so the cases below take both ends of the
    // table, the first index past it and a negative one.
    EXPECT_EQ(CallInt(TEXT("GetMaxNicknameColorIndexCnt")), 16);
    const struct
    {
        INT Index;
        FColor Color;
    } Cases[] = {
        {0, FColor(255, 147, 147)}, {15, FColor(162, 249, 236)}, {16, FColor(255, 255, 255)}, {-1, FColor(255, 255, 255)}};
    for (const auto& Case : Cases)
    {
        const FColor Color =
            Call<FColor>(TEXT("GetNicknameColorWithIndex"), [&](FScriptCall& Call) { Call.Int(Case.Index); }, FColor());
        EXPECT_TRUE(Color == Case.Color) << Case.Index;
    }
}

TEST_F(QueryNativesTest, TheInternetCafeIconIsTheCountrysOrTheDefault)
{
    // The country name is used twice in the lookup: as the section, [Aster], and as the prefix of
    // the key, Aster_PcCafeIconName.
    GCountryName = TEXT("Aster");
    SetIniText(TEXT("localization.ini"), "");
    EXPECT_TEXT_EQ(CallText(TEXT("GetPcCafeItemIconPackageName")), TEXT("icon.etc_i.etc_pccafe_point_i00"));
    SetIniText(TEXT("localization.ini"), "[Aster]\nAster_PcCafeIconName=icon.cafe_aster\n");
    EXPECT_TEXT_EQ(CallText(TEXT("GetPcCafeItemIconPackageName")), TEXT("icon.cafe_aster"));
}

// The current folder less its last seven characters, whatever its name; "/" is shorter and is
// answered whole.
TEST_F(QueryNativesTest, TheGameFolderIsTheCurrentOneLessItsLastSevenCharacters)
{
    const FTempFolder Game;
    const std::string Base = Game.Get().ToUtf8();
    const std::filesystem::path Previous = std::filesystem::current_path();
    // "/System" is exactly seven characters, so Base is left. "/Bin" is only four, so three more
    // go from the end of Base itself, and "/MySystem" is nine, so "/M" stays.
    const struct
    {
        std::string Current;
        std::string Expected;
    } Cases[] = {
        {Base + "/System", Base},
        {Base + "/SYSTEM", Base},
        {Base + "/Bin", Base.substr(0, Base.size() - 3)},
        {Base + "/MySystem", Base + "/M"},
        {"/", "/"},
    };
    for (const auto& Case : Cases)
    {
        // The folder has to exist first, because setting current_path to a missing one throws. For
        // "/" this call has nothing to create.
        std::filesystem::create_directories(Case.Current);
        std::filesystem::current_path(Case.Current);
        EXPECT_TEXT_EQ(CallText(TEXT("GetQvPath")), FString::FromUtf8(Case.Expected));
    }
    // The current folder belongs to the whole process, so it is put back for whatever runs after
    // this test.
    std::filesystem::current_path(Previous);
}

// Both folders are what the shell reports: the documents folder when it exists, the computer's
// drives folder (which has no path of its own unless one is set) or the empty string.
TEST_F(QueryNativesTest, TheUsersFoldersAreWhatTheShellReportsOrEmpty)
{
    const FTempFolder Home;
    const char* KeptDocuments = std::getenv("XDG_DOCUMENTS_DIR");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    // After that KeptDocuments serves only to tell whether the variable was set at all.
    const std::string Kept = KeptDocuments ? KeptDocuments : "";
    const std::string Documents = Home.File("Papers/x").ToUtf8();
    // The parent of Papers/x is Papers itself, the folder expected in the answer below.
    setenv("XDG_DOCUMENTS_DIR", std::filesystem::path(Documents).parent_path().c_str(), 1);
    EXPECT_TEXT_EQ(CallText(TEXT("GetMydocumentPath")), Home.Get() + TEXT("/Papers"));
    // Nothing creates Missing, so this is the case of a documents folder that is named but does
    // not exist.
    setenv("XDG_DOCUMENTS_DIR", (Home.Get().ToUtf8() + "/Missing").c_str(), 1);
    EXPECT_TEXT_EQ(CallText(TEXT("GetMydocumentPath")), TEXT(""));
    // An unset variable differs from an empty one, so it is removed again if it was not there at
    // the start.
    if (KeptDocuments)
        setenv("XDG_DOCUMENTS_DIR", Kept.c_str(), 1);
    else
        unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_TEXT_EQ(CallText(TEXT("GetMyComputerPath")), TEXT(""));
    Win32Stub_SetSpecialFolder(CSIDL_DRIVES, Home.Get());
    EXPECT_TEXT_EQ(CallText(TEXT("GetMyComputerPath")), Home.Get());
    // The path set for the drives folder is cleared again, back to the state in which the first
    // query answered the empty string.
    Win32Stub_SetSpecialFolder(CSIDL_DRIVES, FString());
}

TEST_F(QueryNativesTest, TheLastLoginIdIsTheServerManagers)
{
    ServerManager::GetObj()->SetLastLoginID(TEXT("aldric01"));
    EXPECT_TEXT_EQ(CallText(TEXT("GetLastLoginID")), TEXT("aldric01"));
    // The manager is reached through GetObj and is not owned by the test, so the account is
    // emptied here. The same step covers the answer when there is no last login.
    ServerManager::GetObj()->SetLastLoginID(FString());
    EXPECT_TEXT_EQ(CallText(TEXT("GetLastLoginID")), TEXT(""));
}

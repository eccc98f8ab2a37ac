// The client tool classes: music and sounds to the engine's audio, the depth of field, the file
// selection window's listings, the game-master requests, streaming and the PC cafe window.
#include "RequestNativesTest.h"

#include "AudioSubsystem.h"
#include "ClassNatives.h"
#include "DepthOfField.h"
#include "Log.h"
#include "WinDrive.h"
#include "Binding/ClientToolAPI.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Binding/ScriptStructsClientData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCGMData.h"
#include "Loader/XMLUIManager.h"
#include "UserRecord.h"

#include <algorithm>
#include <filesystem>

#include <fstream>
#include <memory>

namespace
{
template <typename TClass>
using ToolNatives = TClassNatives<TClass>;

// Turns each entry into its name and a flag, 1 for a file and 0 for a folder, so that whole
// listings can be compared as text.
TArray<FString> EntryNames(const TArray<FFileNameInfo>& Entries)
{
    TArray<FString> Names;
    for (const FFileNameInfo& Entry : Entries)
        Names.AddItem(FString::Printf(TEXT("%s %d"), *Entry.Name, Entry.bFile ? 1 : 0));
    return Names;
}
}

// Most tests call the natives of a tool class by name through ToolNatives and look at what reached
// the audio, the depth of field, the log or the result. The game-master and cafe requests go
// through ExpectSends instead, with Self set to the object they run on.
class ClientToolAPITest : public RequestNativesTest
{
protected:
    // Extensions is a copy, which gives the call a variable of its own to hand over.
    TArray<FFileNameInfo> ListFiles(const TCHAR* Folder, TArray<FString> Extensions)
    {
        return ToolNatives<UFileListAPI>::Call<TArray<FFileNameInfo>>(
            TEXT("GetFileInfoList"), [&](FScriptCall& Call) { Call.String(Folder).Variable(Extensions); });
    }

    // Serves as the object behind the game-master natives and as the actor the depth of field
    // focuses on.
    std::unique_ptr<UGMAPI> GM = std::make_unique<UGMAPI>();
};

TEST_F(ClientToolAPITest, MusicAndSoundsReachTheEnginesAudio)
{
    UAudioSubsystem* Audio = Engine.GetAudioSubsystem();
    Audio->ClearCalls();
    ToolNatives<UAudioAPI>::Run(TEXT("PlayMusic"), [](FScriptCall& Call) { Call.String(TEXT("Town")).Float(2.f); });
    ToolNatives<UAudioAPI>::Run(TEXT("StopMusic"), {});
    const TArray<FString> Calls = Audio->GetCalls();
    // Only the last two calls are read, so other audio calls before them do no harm. The length is
    // checked first because the index counts back from the end.
    ASSERT_GE(Calls.Num(), 2);
    EXPECT_NE(Calls[Calls.Num() - 2].InStr(TEXT("PlayMusic Town")), INDEX_NONE);
    EXPECT_NE(Calls.Last().InStr(TEXT("StopMusic")), INDEX_NONE);
}

TEST_F(ClientToolAPITest, TheDepthOfFieldTakesEachValue)
{
    // Starts from a new object, so the list compared below holds only this test's calls.
    FDepthOfField::DestroyObj();
    using Natives = ToolNatives<UGraphicAPI>;
    Natives::Run(TEXT("DoFPause"), {});
    Natives::Run(TEXT("DoFSetStartDistance"), [](FScriptCall& Call) { Call.Float(10.f); });
    Natives::Run(TEXT("DoFSetEndDistance"), [](FScriptCall& Call) { Call.Float(90.5f); });
    Natives::Run(TEXT("DoFSetFocusDistance"), [](FScriptCall& Call) { Call.Float(-1.f); });
    Natives::Run(TEXT("DoFSetFocusLocation"), [](FScriptCall& Call) { Call.Struct(FVector{1.f, 2.f, 3.f}); });
    Natives::Run(TEXT("DoFSetFocusActor"), [&](FScriptCall& Call) { Call.Object(GM.get()); });
    Natives::Run(TEXT("DoFSetFocusPlayer"), {});
    Natives::Run(TEXT("DoFResume"), {});
    // The list proves the order and the values: the fraction of 90.5 and the negative focus
    // distance arrive unchanged. It shows only that an actor was set, so the pointer is compared
    // separately.
    EXPECT_TEXT_EQ(FDepthOfField::GetObj()->GetCalls(),
                   TArray<FString>({TEXT("Pause"), TEXT("StartDistance 10"), TEXT("EndDistance 90.5"),
                                    TEXT("FocusDistance -1"), TEXT("FocusLocation 1 2 3"), TEXT("FocusActor"),
                                    TEXT("FocusPlayer"), TEXT("Resume")}));
    EXPECT_EQ(FDepthOfField::GetObj()->GetFocusActor(), GM.get());
    // The object holds a pointer to GM, which dies with the fixture, so it is destroyed here.
    FDepthOfField::DestroyObj();
}

// The listing depends on the window, in three steps: without a registered FileListWnd it is empty,
// with a window that has no script it is still empty, and each refusal logs its own reason. Files
// appear only once the window has a script.
TEST_F(ClientToolAPITest, FilesAreListedOnlyForTheFileSelectionWindow)
{
    std::filesystem::create_directories("Shots/data");
    // The names cover the edges of the extension filter: c.tga.bak must not count as a tga file,
    // and a name without an extension appears only under "*".
    for (const char* Name : {"Shots/a.tga", "Shots/b.bmp", "Shots/c.tga.bak", "Shots/noext"})
        std::ofstream(Name) << "x";

    FLogCapture Log;
    EXPECT_TEXT_EQ(EntryNames(ListFiles(TEXT("Shots"), {TEXT("tga")})), TArray<FString>());
    EXPECT_TRUE(Log.Contains(TEXT("mismatched window name : FileListWnd")));

    NCStateJournalWnd* Window = AddWnd(TEXT("FileListWnd"), 0);
    XMLUIManager::GetObj()->AddWindow(Window, TEXT("FileListWnd"));
    EXPECT_TEXT_EQ(EntryNames(ListFiles(TEXT("Shots"), {TEXT("tga")})), TArray<FString>());
    EXPECT_TRUE(Log.Contains(TEXT("can't find UIscript of FileListWnd")));

    GiveScript(Window);
    // The folder is listed whatever the filter is, even with no extensions at all.
    const struct
    {
        TArray<FString> Extensions;
        TArray<FString> Expected;
    } Cases[] = {
        {{TEXT("tga"), TEXT("bmp")}, {TEXT("\\data 0"), TEXT("a.tga 1"), TEXT("b.bmp 1")}},
        {{TEXT("*")}, {TEXT("\\data 0"), TEXT("a.tga 1"), TEXT("b.bmp 1"), TEXT("c.tga.bak 1"), TEXT("noext 1")}},
        {{}, {TEXT("\\data 0")}},
    };
    for (const auto& Case : Cases)
    {
        // Sorting starts at index 1 to leave the folder in front. With no extensions the folder is
        // the only entry and there is nothing to sort.
        TArray<FString> Names = EntryNames(ListFiles(TEXT("Shots"), Case.Extensions));
        // The files come after the folders in the order the system gives them.
        std::sort(Names.GetData() + 1, Names.GetData() + Names.Num(),
                  [](const FString& A, const FString& B) { return A.ToUtf8() < B.ToUtf8(); });
        EXPECT_TEXT_EQ(Names, Case.Expected);
    }
    // The manager outlives the test, so the name is removed for whichever test comes next.
    XMLUIManager::GetObj()->RemoveWindow(TEXT("FileListWnd"));
}

// The letter drives of fixed disks, then the root of this system's file tree.
TEST_F(ClientToolAPITest, TheFixedDrivesAreListed)
{
    // One fixed drive and one CD-ROM drive: only C may appear in the list.
    Win32Stub_SetDriveType(u'C', DRIVE_FIXED);
    Win32Stub_SetDriveType(u'D', DRIVE_CDROM);
    const TArray<FDriveInfo> Drives = ToolNatives<UFileListAPI>::Call<TArray<FDriveInfo>>(TEXT("GetDriveInfoList"));
    // The drive types are reset as soon as the list is taken, before an expectation can fail.
    Win32Stub_ResetDrives();
    TArray<FString> Roots;
    for (const FDriveInfo& Drive : Drives)
        Roots.AddItem(Drive.Name);
    EXPECT_TEXT_EQ(Roots, (TArray<FString>{TEXT("C:\\"), FileTreeRoot}));
}

TEST_F(ClientToolAPITest, GameMasterAndCafeRequestsCarryTheirValues)
{
    Self = GM.get();
    // The name comes first in the request although the native takes the number first. A left-out
    // name is sent as empty, giving "|4". BeginGMChangeServer sends nothing.
    ExpectSends({
        {TEXT("RequestGMCommand"), [](FScriptCall& Call) { Call.Int(3).String(TEXT("Aldric")); },
         {TEXT("RequestGMCommand Aldric|3")}},
        {TEXT("RequestGMCommand"), [](FScriptCall& Call) { Call.Int(4).LeaveOut(); }, {TEXT("RequestGMCommand |4")}},
        {TEXT("RequestSnoopEnd"), Ints({77}), {TEXT("RequestSnoopEnd 77")}},
        {TEXT("BeginGMChangeServer"), [](FScriptCall& Call) { Call.Int(1).String(TEXT("x")); }, {}},
    });
    const std::unique_ptr<UPCCafeAPI> Cafe = std::make_unique<UPCCafeAPI>();
    // The cafe native belongs to another class, so the object that ExpectSends runs on changes
    // here.
    Self = Cafe.get();
    ExpectSends({{TEXT("RequestOpenWndWithoutNPC"), {}, {TEXT("OnPCCafeRequestOpenWindowWithoutNPC")}}});
    EXPECT_EQ(ToolNatives<UOBSAPI>::Call<UBOOL>(TEXT("IsStartStream"), {}, 7), 0);
}

TEST_F(ClientToolAPITest, TheObservedUserIsCopiedFromTheGameMasterData)
{
    NCGMData* GMData = Console->GetDataManager()->GetGMData();
    ASSERT_NE(GMData, nullptr);
    User Observed;
    Observed.ID = 42;
    GMData->SetObservingUser(Observed);
    FUserInfo Info;
    // Differs from the observed ID, so finding 42 afterwards proves that the structure was filled.
    Info.nID = 99;
    EXPECT_EQ(ToolNatives<UGMAPI>::Call<UBOOL>(TEXT("GetObservingUserInfo"), [&](FScriptCall& Call) { Call.Variable(Info); }, 7),
              1);
    EXPECT_EQ(Info.nID, 42);
}

// Checks only that the names are bound. For PlaySound and ShowFlash, which no test above calls,
// this is the whole check.
TEST_F(ClientToolAPITest, TheClassesBindEveryNative)
{
    for (const TCHAR* Native : {TEXT("PlayMusic"), TEXT("PlaySound"), TEXT("StopMusic")})
        EXPECT_TRUE(ToolNatives<UAudioAPI>::Binds(Native)) << Utf8(Native);
    for (const TCHAR* Native : {TEXT("DoFPause"), TEXT("DoFResume"), TEXT("DoFSetStartDistance"), TEXT("DoFSetEndDistance"),
                                TEXT("DoFSetFocusDistance"), TEXT("DoFSetFocusLocation"), TEXT("DoFSetFocusActor"),
                                TEXT("DoFSetFocusPlayer")})
        EXPECT_TRUE(ToolNatives<UGraphicAPI>::Binds(Native)) << Utf8(Native);
    for (const TCHAR* Native : {TEXT("GetDriveInfoList"), TEXT("GetFileInfoList"), TEXT("ShowFlash")})
        EXPECT_TRUE(ToolNatives<UFileListAPI>::Binds(Native)) << Utf8(Native);
    for (const TCHAR* Native :
         {TEXT("GetObservingUserInfo"), TEXT("RequestGMCommand"), TEXT("RequestSnoopEnd"), TEXT("BeginGMChangeServer")})
        EXPECT_TRUE(ToolNatives<UGMAPI>::Binds(Native)) << Utf8(Native);
    EXPECT_TRUE(ToolNatives<UOBSAPI>::Binds(TEXT("IsStartStream")));
    EXPECT_TRUE(ToolNatives<UPCCafeAPI>::Binds(TEXT("RequestOpenWndWithoutNPC")));
}

#include "D3D9Device.h"
#include "FlashTest.h"
#include "ScopedTimeZone.h"

#include <filesystem>

#include <utime.h>

using Scaleform::GFx::Value;

// A movie file here only names a registered program, which is run on each new movie made from it.
// SetUp registers one program and writes two files that load and two that fail in different ways.
class FlashMovieRegistryTest : public FFlashTest
{
protected:
    void SetUp() override
    {
        FFlashTest::SetUp();
        Scaleform::GFx::RegisterMovieProgram("panel", [](Scaleform::GFx::Movie& New) {
            New.SetVariable("_root.title", Value(TEXT("Panel")));
            // The function keeps its argument only if it got exactly one, so a test can tell a
            // single array from separate arguments.
            New.DefineFunction("onCall", [](Scaleform::GFx::Movie& Self, const Value* Args, UINT Count, Value*) {
                Self.Root().SetMember("lastArgs", Count == 1 ? Args[0] : Value());
                return true;
            });
        });
        WriteMovie("Inventory.gfx", "panel");
        // This file has no extension because the damage text movie is loaded with an empty one,
        // while the others are asked for with "gfx".
        WriteMovie("DamageText", "panel");
        WriteBytes("Broken.gfx", "not a movie");
        // The file itself is well formed, but it names a program nobody registered, so loading
        // gets further than it does with the broken file.
        WriteMovie("Alien.gfx", "no-such-program");
    }
    static void WriteMovie(const char* File, const std::string& Program)
    {
        const std::vector<BYTE> Bytes = Scaleform::GFx::MovieFileBytes(Program);
        // Building the string from a range keeps zero bytes, at which a plain C string would end.
        WriteBytes(File, std::string(Bytes.begin(), Bytes.end()));
    }
    DWORD LoadInventory(UBOOL bDuplicate)
    {
        return Manager()->Load(FName(TEXT("Inventory")), nullptr, nullptr, bDuplicate, FString(), TEXT("gfx"));
    }
};

// Without duplication a movie is made once: the second call gives the same id and adds no entry.
// The name and the id then lead to the same movie object.
TEST_F(FlashMovieRegistryTest, ASecondLoadWithoutDuplicationAnswersTheLoadedMovie)
{
    const DWORD First = LoadInventory(0);
    EXPECT_EQ(First, 1u);
    EXPECT_EQ(LoadInventory(0), First);
    EXPECT_EQ(Manager()->GetPureFlashes().Num(), 1);
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Inventory"))));
    Scaleform::GFx::Movie* Movie = Manager()->GetFlashMovieFromName(TEXT("Inventory"));
    ASSERT_NE(Movie, nullptr);
    Value Title;
    ASSERT_TRUE(Movie->GetVariable(&Title, "_root.title"));
    EXPECT_TEXT_EQ(FString(Title.GetStringW()), TEXT("Panel"));
    EXPECT_EQ(Manager()->GetFlashObjectFromUniqueID(First)->GetMovie(), Movie);
}

// Both copies use handle 1 and differ in their copy number, 1 and 2. The handle has to outlive the
// first copy, or a new movie could be given the handle the second still uses.
TEST_F(FlashMovieRegistryTest, DuplicatesShareTheHandleUntilTheLastIsUnloaded)
{
    const DWORD First = LoadInventory(1);
    const DWORD Second = LoadInventory(1);
    EXPECT_EQ(First, GFxUIManager::MakeUniqueID(1, 1));
    EXPECT_EQ(Second, GFxUIManager::MakeUniqueID(1, 2));
    EXPECT_EQ(Manager()->GetPureFlashes().Num(), 2);

    Manager()->Unload(First);
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Inventory")))) << "the name stays with the second instance";
    // Asking for a handle also takes it. Handle 2 is therefore gone for the rest of the test, and
    // the later answer of 1 shows that the lowest free handle is given out first.
    EXPECT_EQ(Manager()->GetHandleManager().AllocHandle(), 2) << "handle 1 is still in use";
    Manager()->Unload(Second);
    EXPECT_FALSE(Manager()->IsLoaded(FName(TEXT("Inventory"))));
    EXPECT_EQ(Manager()->GetHandleManager().AllocHandle(), 1);
    EXPECT_EQ(Manager()->GetPureFlashes().Num(), 0);
}

TEST_F(FlashMovieRegistryTest, ADuplicateOfAMovieLoadedOnceLeavesItsHandleToTheFirstCopy)
{
    const DWORD Single = LoadInventory(0);
    const DWORD Duplicate = LoadInventory(1);
    // A movie loaded without duplication has no copy number, so its first duplicate gets number 1
    // under the same handle.
    EXPECT_EQ(Duplicate, GFxUIManager::MakeUniqueID(GFxUIManager::HandleOf(Single), 1));

    Manager()->Unload(Duplicate);
    EXPECT_FALSE(Manager()->IsLoaded(FName(TEXT("Inventory")))) << "the name was the duplicate's and goes with it";
    // Loading another movie is the real check: had the duplicate taken the handle with it, this
    // movie would now get the id the first copy still has. From here on the first copy can be
    // found by id only.
    const DWORD Next = Manager()->Load(FName(TEXT("DamageText")), nullptr, nullptr, 0, FString(), FString());
    EXPECT_NE(Next, Single) << "the first copy keeps its id";
    ASSERT_NE(Manager()->GetFlashObjectFromUniqueID(Single), nullptr);
    EXPECT_EQ(Manager()->GetFlashObjectFromUniqueID(Single)->GetMovieName(), FName(TEXT("Inventory")));
    EXPECT_EQ(Manager()->GetFlashObjectFromUniqueID(Next)->GetMovieName(), FName(TEXT("DamageText")));

    Manager()->Unload(Single);
    EXPECT_EQ(Manager()->GetHandleManager().AllocHandle(), GFxUIManager::HandleOf(Single)) << "freed with the last copy";
}

TEST_F(FlashMovieRegistryTest, UnloadingTwiceOrNothingFreesNoHandle)
{
    const DWORD First = LoadInventory(0);
    Manager()->Unload(0);
    Manager()->Unload(First);
    Manager()->Unload(First);
    EXPECT_EQ(Manager()->GetFlashObjectFromUniqueID(First), nullptr);
    EXPECT_EQ(Manager()->GetHandleManager().AllocHandle(), 1);
    // Had the second unload given the handle back again, 1 could be handed out twice and two
    // movies would share an id.
    EXPECT_EQ(Manager()->GetHandleManager().AllocHandle(), 2) << "handle 1 was freed once";
}

TEST_F(FlashMovieRegistryTest, MissingOrBadMoviesAreLoggedAndNotRegistered)
{
    struct FCase
    {
        const TCHAR* Name;
        const TCHAR* Warning;
    };
    // A missing file and one that is not a movie give the same warning, while a readable file
    // whose program is unknown fails one step later with another text.
    const FCase Cases[] = {
        {TEXT("Missing"), TEXT("Create Movie Missing Failed! No Package!!")},
        {TEXT("Broken"), TEXT("Create Movie Broken Failed! No Package!!")},
        {TEXT("Alien"), TEXT("Create Movie Instance Alien Failed!")},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        EXPECT_EQ(Manager()->Load(FName(Case.Name), nullptr, nullptr, 0, FString(), TEXT("gfx")), 0u);
        EXPECT_TRUE(Log.Contains(Case.Warning)) << FString(Case.Warning).ToUtf8();
        EXPECT_FALSE(Manager()->IsLoaded(FName(Case.Name)));
    }
    EXPECT_EQ(Manager()->GetPureFlashes().Num(), 0);
    // A failed load must not use up a handle, so after three failures the first good movie still
    // gets id 1.
    EXPECT_EQ(LoadInventory(0), 1u) << "no handle was taken";
}

TEST_F(FlashMovieRegistryTest, TheDamageTextMovieIsPreloadedWithFocus)
{
    EXPECT_TRUE(Manager()->PreloadFlashes());
    const GFxUIManager::FFlashRef* Damage = Manager()->GetFlashFromName(FName(TEXT("DamageText")));
    ASSERT_NE(Damage, nullptr);
    EXPECT_EQ(Manager()->GetPureFlashes().Num(), 1);
    // Event 8 has to be the last note, so preloading may call nothing on the movie after sending
    // it.
    EXPECT_TEXT_EQ((*Damage)->GetMovie()->Calls.Last(), TEXT("Event 8"));
}

TEST_F(FlashMovieRegistryTest, WindowLessMoviesAreDrawnEachFrameWhileTheDeviceIsReady)
{
    SetUpManager();
    LoadInventory(0);
    Scaleform::GFx::Movie* Movie = Manager()->GetFlashMovieFromName(TEXT("Inventory"));
    // Tick only keeps the elapsed time, and the movie is moved on when it is drawn. That is why
    // the 0.5 turns up in the note of the render call.
    Manager()->Tick(0.5f);
    Manager()->RenderPureFlashes();
    EXPECT_EQ(Movie->AdvanceCount, 2) << "one advance when loaded, one drawn";
    EXPECT_EQ(Movie->DisplayCount, 1);
    EXPECT_TEXT_EQ(Movie->Calls.Last(), TEXT("Advance 0.500"));
    EXPECT_EQ(Manager()->GetStateBlock()->CaptureCount, 1);
    EXPECT_EQ(Manager()->GetStateBlock()->ApplyCount, 1);

    // With the device lost the movie still advances, so its timeline does not fall behind, but it
    // is not displayed.
    Manager()->SetDeviceStatus(GFxUIManager::DS_DeviceLost);
    Manager()->RenderPureFlashes();
    EXPECT_EQ(Movie->AdvanceCount, 3);
    EXPECT_EQ(Movie->DisplayCount, 1);
}

// A host forgets every live movie's notes each frame: a movie drawn frame after frame keeps its
// counts and state, notes the next frame's calls, and one unloaded before is not reached.
TEST_F(FlashMovieRegistryTest, ForgettingTheMoviesCallsKeepsTheirCountsAndState)
{
    SetUpManager();
    const DWORD Kept = LoadInventory(0);
    const DWORD Gone = LoadInventory(1);
    // Unloading the duplicate takes the name with it, so the remaining movie has to be looked up
    // by id below.
    Manager()->Unload(Gone);
    ASSERT_NE(Manager()->GetFlashObjectFromUniqueID(Kept), nullptr);
    Scaleform::GFx::Movie* Movie = Manager()->GetFlashObjectFromUniqueID(Kept)->GetMovie();
    Movie->SetVisible(false);
    for (int Frame = 0; Frame < 3; ++Frame)
    {
        Manager()->RenderPureFlashes();
        Scaleform::GFx::ForgetMovieCalls();
        EXPECT_EQ(Movie->Calls.Num(), 0);
    }
    EXPECT_EQ(Movie->AdvanceCount, 4) << "one advance when loaded, three drawn";
    EXPECT_FALSE(Movie->GetVisible());
    Manager()->Tick(0.5f);
    Manager()->RenderPureFlashes();
    // The list holds this single note because the loop emptied it after its last frame.
    EXPECT_TEXT_EQ(Movie->Calls, Lines({TEXT("Advance 0.500")}));
}

TEST_F(FlashMovieRegistryTest, RenderFlashNeedsAMovieAndAStateBlock)
{
    LoadInventory(0);
    const GFxUIManager::FFlashRef Movie = *Manager()->GetFlashFromName(FName(TEXT("Inventory")));
    EXPECT_FALSE(Manager()->RenderFlash(Movie));
    // This count belongs to the flash object and stays at 0 after loading, unlike the movie's own
    // count, which includes the advance made on load.
    EXPECT_EQ(Movie->GetAdvanceCount(), 0);
    SetUpManager();
    EXPECT_FALSE(Manager()->RenderFlash(GFxUIManager::FFlashRef()));
    EXPECT_TRUE(Manager()->RenderFlash(Movie));
    EXPECT_EQ(Movie->GetAdvanceCount(), 1);
}

// A movie whose display throws leaves the device status to the device test and the frame ends
// as usual: the saved device state is applied back and the next movies are still drawn.
TEST_F(FlashMovieRegistryTest, ADisplayThatThrowsUpdatesTheDeviceStatusAndTheFrameEnds)
{
    SetUpManager();
    LoadInventory(0);
    LoadInventory(1);
    UCanvas Surface(64, 64);
    // The device gets a surface to draw on, so that displaying a movie runs its painter; the first
    // movie's painter then throws.
    RenderDevice.D3DDevice.Surface = &Surface;
    const TArray<GFxUIManager::FFlashRef> Movies = Manager()->GetPureFlashes();
    ASSERT_EQ(Movies.Num(), 2);
    Movies[0]->GetMovie()->SetPainter([](Scaleform::GFx::Movie&, UCanvas&) { throw QvException(TEXT("device")); });

    const struct
    {
        HRESULT DeviceTest;
        INT Status;
    } Cases[] = {{D3DERR_DEVICELOST, GFxUIManager::DS_DeviceLost}, {D3DERR_DEVICENOTRESET, GFxUIManager::DS_NeedsReset}};
    for (const auto& Case : Cases)
    {
        // Movies are displayed only while the status is ready, so without this the second case
        // would never reach the throwing painter.
        Manager()->SetDeviceStatus(GFxUIManager::DS_Ready);
        RenderDevice.D3DDevice.CooperativeLevel = Case.DeviceTest;
        const INT Applied = Manager()->GetStateBlock()->ApplyCount;
        // The call reports success in spite of the exception, and the saved device state must have
        // been applied back exactly once.
        EXPECT_TRUE(Manager()->RenderFlash(Movies[0]));
        EXPECT_EQ(Manager()->GetDeviceStatus(), Case.Status);
        EXPECT_EQ(Manager()->GetStateBlock()->ApplyCount, Applied + 1);
    }

    Manager()->SetDeviceStatus(GFxUIManager::DS_Ready);
    RenderDevice.D3DDevice.CooperativeLevel = D3D_OK;
    const INT Displayed = Movies[1]->GetMovie()->DisplayCount;
    Manager()->RenderPureFlashes();
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready) << "the device still tests fine";
    EXPECT_EQ(Movies[1]->GetMovie()->DisplayCount, Displayed + 1);
    // Equal counts mean that each saved device state was applied back, also in the frames cut
    // short by the exception.
    EXPECT_EQ(Manager()->GetStateBlock()->CaptureCount, Manager()->GetStateBlock()->ApplyCount);
}

TEST_F(FlashMovieRegistryTest, ResizingGivesEveryMovieTheScreen)
{
    SetUpManager();
    LoadInventory(0);
    GSEKScreenX = 1280;
    GSEKScreenY = 720;
    // The new size comes from the two screen globals, so they have to be set before this call. The
    // manager also remembers the width it last used.
    Manager()->ResizeGFx();
    const Scaleform::GFx::Viewport& View = Manager()->GetFlashMovieFromName(TEXT("Inventory"))->GetViewport();
    EXPECT_EQ(View.Width, 1280);
    EXPECT_EQ(View.BufferHeight, 720);
    EXPECT_EQ(Manager()->GetLastScreenWidth(), 1280);
}

TEST_F(FlashMovieRegistryTest, ActionScriptCallsTakeTheirArgumentsAsOneArray)
{
    LoadInventory(0);
    // The text is split at the spaces and each part is typed by itself: "0" and "12" become
    // numbers, "abc" stays a text. The 0 is the tricky one, since a conversion that fails may give
    // 0 as well.
    ASSERT_TRUE(Manager()->ExecuteASFunction(FName(TEXT("Inventory")), TEXT("onCall"), TEXT("0 12 abc")));
    Value Args, Element;
    ASSERT_TRUE(Manager()->GetFlashMovieFromName(TEXT("Inventory"))->GetVariable(&Args, "_root.lastArgs"));
    ASSERT_EQ(Args.GetArraySize(), 3);
    Args.GetElement(0, &Element);
    EXPECT_EQ(Element.GetNumber(), 0.0);
    Args.GetElement(1, &Element);
    EXPECT_EQ(Element.GetNumber(), 12.0);
    Args.GetElement(2, &Element);
    EXPECT_TEXT_EQ(FString(Element.GetStringW()), TEXT("abc"));
    // The movie is invoked with one argument, the array of three, under a path that starts at the
    // root.
    EXPECT_TEXT_EQ(Manager()->GetFlashMovieFromName(TEXT("Inventory"))->Calls.Last(), TEXT("Invoke _root.onCall 1"));

    EXPECT_FALSE(Manager()->ExecuteASFunction(FName(TEXT("Inventory")), TEXT("noSuchFunction"), TEXT("")));
    EXPECT_FALSE(Manager()->ExecuteASFunction(FName(TEXT("Quest")), TEXT("onCall"), TEXT("")));
}

TEST_F(FlashMovieRegistryTest, TheSystemStringFunctionIsMadeOnce)
{
    Scaleform::GFx::FunctionHandler* First = Manager()->GetExternalFunctionPtr(1);
    Scaleform::GFx::FunctionHandler* Again = Manager()->GetExternalFunctionPtr(1);
    EXPECT_NE(First, nullptr);
    EXPECT_EQ(First, Again);
    EXPECT_EQ(Manager()->GetExternalFunctionPtr(2), nullptr);
    EXPECT_EQ(Manager()->GetExternalFunctionPtr(0), nullptr);
    // Each successful request hands the caller a reference of its own, so the one object is
    // released twice.
    First->Release();
    Again->Release();
}

// A movie of a known package that cannot be made says when its package file was written and what
// it holds, so that a damaged or outdated package can be told apart.
TEST_F(FlashMovieRegistryTest, AMissingMovieOfAKnownPackageReportsThePackageFilesTimeAndDigest)
{
    // The expected time is written out as text, so the time zone is fixed to make it the same on
    // every machine.
    FScopedTimeZone Utc("UTC");
    std::filesystem::create_directories("System");
    std::filesystem::current_path("System");
    // The config ties the movie "Lost" to the package "ui5". This is what makes the package known
    // and gives a longer message than "No Package!!".
    WriteBytes("FlashConfig.dat", FlashConfigBytes(1, {{TEXT("Lost"), TEXT("ui5")}}));
    WriteBytes("../SysTextures/ui5.ugx", "ugx 1\n");
    // 2024-03-05 06:07:08 UTC.
    const utimbuf Written{1709618828, 1709618828};
    ASSERT_EQ(utime("../SysTextures/ui5.ugx", &Written), 0);
    FLogCapture Log;
    EXPECT_EQ(Manager()->Load(FName(TEXT("Lost")), nullptr, nullptr, 0, FString(), TEXT("gfx")), 0u);
    // Month and day are written without leading zeros, the clock time with them. The digest is
    // taken from the package's bytes, so changing the text written above needs a new digest here.
    EXPECT_TRUE(Log.Contains(TEXT("Create Movie Lost Failed! Package:ui5 Time: 2024.3.5 06:07:08 "
                                  "SHA1:9cc2b8d27a8ed30761c9a2e8cebbb63406e06bad")));
}

// Every movie runs with errors suppressed, on a transparent background, unscaled and aligned to
// the top left of the screen; one that never loaded has nothing to call and reports no failure.
TEST_F(FlashMovieRegistryTest, AMovieIsSetUpForTheScreenAndOneNeverLoadedCallsNothing)
{
    LoadInventory(0);
    const Scaleform::GFx::Movie* Movie = Manager()->GetFlashMovieFromName(TEXT("Inventory"));
    ASSERT_NE(Movie, nullptr);
    EXPECT_EQ(Movie->GetActionControl(), 10u);
    EXPECT_EQ(Movie->GetBackgroundAlpha(), 0.f);
    EXPECT_EQ(Movie->GetViewScaleMode(), 0);
    EXPECT_EQ(Movie->GetViewAlignment(), 5);

    // The object is built by hand because a failed load through the manager registers nothing that
    // could be asked.
    GFxFlashObj Missing(FName(TEXT("Missing")), FString(), nullptr, TEXT("gfx"));
    ASSERT_FALSE(Missing.HasMovie());
    EXPECT_TRUE(Missing.Invoke("onEvent", nullptr, nullptr, 0));
}

// The script's getters of window handles and script objects: typed getters by full name with the
// registry's class rules, the search from a parent handle or the script's own window, the retired
// GetHandle, and the script object of a window, a Flash script's window and a missing window.
#include "HandlesTest.h"

#include "ExactText.h"
#include "Log.h"
#include "Binding/UIScript.h"
#include "Controls/NCButton.h"
#include "Controls/NCFrameWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"

namespace
{
// Each test runs natives on Script and compares the result with Preset(), the root window. That
// gives three distinguishable outcomes: Preset() means the native wrote nothing, null means it
// wrote None, and other pointers are its answer.
class HandleGetterNativesTest : public HandlesTest
{
protected:
    // The script whose natives run is that of the frame window "Own", which owns it.
    void SetUp() override
    {
        // The base must come first: AddFrame registers the frame under Root() and in the UI
        // manager, and Root() reads the console that the base constructs.
        HandlesTest::SetUp();
        Script = NewObject<UUIScript>();
        Own = AddFrame(TEXT("Own"), Script);
    }

    void TearDown() override
    {
        // The Flash windows go while the console and the singletons still exist, since the base
        // teardown destroys both.
        GFxUIManager::GetObj()->DestroyAllWindows();
        HandlesTest::TearDown();
    }

    // What the getter answers for the name; the preset value where the native wrote nothing.
    UObject* Get(const TCHAR* Native, const TCHAR* Name)
    {
        // Starting from null would make an untouched result look like None.
        UObject* Result = Preset();
        Run(Script, Native, [Name](FScriptCall& Call) { Call.String(Name); }, &Result);
        return Result;
    }
    // Name, parent and clone ID are added in the order the native reads them. A null Parent is
    // passed on as None, and the tests leave CloneID at 0.
    UObject* Find(const TCHAR* Name, UObject* Parent, INT CloneID = 0)
    {
        UObject* Result = Preset();
        Run(Script, TEXT("FindHandle"), [&](FScriptCall& Call) { Call.String(Name).Object(Parent).Int(CloneID); },
            &Result);
        return Result;
    }
    // A frame window with its own script object, named Name at the top level.
    NCFrameWnd* AddFrame(const TCHAR* Name, UUIScript* FrameScript)
    {
        // AddWnd cannot be used here because it default-constructs its window, while the frame
        // takes its script in the constructor. Place then does the same naming and registering as
        // for other windows.
        auto* Frame = new NCFrameWnd(FrameScript, FString(), 0);
        Place(Frame, Name, nullptr, 0.f, 0.f, 100.f, 50.f);
        return Frame;
    }
    // Usable only after the base SetUp, because Root() dereferences Console.
    UObject* Preset() { return Root(); }

    UUIScript* Script = nullptr;
    NCFrameWnd* Own = nullptr;
};
}

// No window called "Unmade" exists, so the handles come from the registry alone and stay without a
// target.
TEST_F(HandleGetterNativesTest, EachTypedGetterAnswersOneHandleOfItsClassPerName)
{
    const TCHAR* const Classes[] = {
        TEXT("AnimTextureHandle"),   TEXT("BarHandle"),           TEXT("ButtonHandle"),
        TEXT("CharacterViewportWindowHandle"), TEXT("ChatWindowHandle"), TEXT("CheckBoxHandle"),
        TEXT("ComboBoxHandle"),      TEXT("DrawPanelHandle"),     TEXT("EditBoxHandle"),
        TEXT("HtmlHandle"),          TEXT("ItemWindowHandle"),    TEXT("ListBoxHandle"),
        TEXT("ListCtrlHandle"),      TEXT("MinimapCtrlHandle"),   TEXT("MultiEditBoxHandle"),
        TEXT("NameCtrlHandle"),      TEXT("ProgressCtrlHandle"),  TEXT("PropertyControllerHandle"),
        TEXT("RadarMapCtrlHandle"),  TEXT("RadioButtonHandle"),   TEXT("SceneCameraCtrlHandle"),
        TEXT("SceneMusicCtrlHandle"), TEXT("SceneNpcCtrlHandle"), TEXT("ScenePcCtrlHandle"),
        TEXT("SceneScreenCtrlHandle"), TEXT("SliderCtrlHandle"),  TEXT("StatusBarHandle"),
        TEXT("StatusIconHandle"),    TEXT("TabHandle"),           TEXT("TextBoxHandle"),
        TEXT("TextListBoxHandle"),   TEXT("TextureHandle"),       TEXT("TreeHandle"),
        TEXT("WebBrowserHandle"),    TEXT("WindowHandle"),
    };
    for (const TCHAR* Class : Classes)
    {
        // For "ButtonHandle" this runs "GetButtonHandle" with the name "Unmade.ButtonHandle". A
        // name of its own for each class keeps one round's handle from being refused to the next
        // round as the wrong class.
        const FString Native = FString(TEXT("Get")) + Class;
        const FString Name = FString(TEXT("Unmade.")) + Class;
        UObject* Handle = Get(*Native, *Name);
        // This stops before the dereferences below. It does not catch a native that wrote nothing,
        // since Preset() is not null either; the class name check does that.
        ASSERT_NE(Handle, nullptr) << Utf8(*Native);
        EXPECT_TEXT_EQ(FString(Handle->GetClass()->GetName()), FString(Class));
        EXPECT_TEXT_EQ(Cast<UWindowHandle>(Handle)->GetWindowNameWithFullPath(), Name);
        // A second request must give the same object, not a new handle of the same class.
        EXPECT_EQ(Get(*Native, *Name), Handle) << Utf8(*Native);
    }
}

// The first getter fixes the class of the handle "Shared" and the second asks for that name as
// another class. A ButtonHandle also serves as a WindowHandle, but a WindowHandle does not serve
// as a ButtonHandle, and TabHandle and TreeHandle do not serve for each other.
TEST_F(HandleGetterNativesTest, AHandleServesItsClassAndItsBasesAndOtherwiseLeavesTheResult)
{
    const struct
    {
        const TCHAR* First;
        const TCHAR* Then;
        const TCHAR* Error; // null when the first handle is served
    } Cases[] = {
        {TEXT("GetButtonHandle"), TEXT("GetWindowHandle"), nullptr},
        {TEXT("GetChatWindowHandle"), TEXT("GetTextListBoxHandle"), nullptr},
        {TEXT("GetAnimTextureHandle"), TEXT("GetTextureHandle"), nullptr},
        {TEXT("GetWindowHandle"), TEXT("GetButtonHandle"),
         TEXT("GetWindowHanle(Shared) : ButtonHandle Fail!!! It's 'WindowHandle' type. ")},
        {TEXT("GetTextListBoxHandle"), TEXT("GetChatWindowHandle"),
         TEXT("GetWindowHanle(Shared) : ChatWindowHandle Fail!!! It's 'TextListBoxHandle' type. ")},
        {TEXT("GetTabHandle"), TEXT("GetTreeHandle"), TEXT("GetWindowHanle(Shared) : TreeHandle Fail!!! It's 'TabHandle' type. ")},
    };
    for (const auto& Case : Cases)
    {
        // Without this the handle "Shared" of the previous case would survive, and its class
        // rather than that of Case.First would decide the outcome.
        WindowHandleManager::GetObj()->DestroyAllHandles();
        UObject* First = Get(Case.First, TEXT("Shared"));
        // The capture starts after the first getter, so the count below covers the second one
        // alone.
        FLogCapture Log;
        UObject* Then = Get(Case.Then, TEXT("Shared"));
        // A refused request leaves Preset() in place; it does not answer None.
        EXPECT_EQ(Then, Case.Error ? Preset() : First) << Utf8(Case.Then);
        if (Case.Error)
        {
            EXPECT_TRUE(Log.Contains(Case.Error)) << Utf8(Case.Error);
        }
        EXPECT_EQ(Log.Count(NAME_XMLUI), Case.Error ? 1 : 0) << Utf8(Case.Then);
    }
}

TEST_F(HandleGetterNativesTest, AHandleFetchedBeforeItsWindowIsTheOneTheWindowBinds)
{
    UObject* Main = Get(TEXT("GetWindowHandle"), TEXT("Main"));
    UObject* Ok = Get(TEXT("GetButtonHandle"), TEXT("Main.Ok"));
    EXPECT_EQ(Cast<UWindowHandle>(Ok)->GetTargetWnd(), nullptr);
    // The handles are requested before this point on purpose. AddWnd gives the windows the full
    // names "Main" and "Main.Ok", and it is by these that each window finds the handle already
    // waiting for it.
    NCWnd* MainWnd = AddWnd(TEXT("Main"));
    auto* OkWnd = AddWnd<NCButton>(TEXT("Ok"), MainWnd);
    EXPECT_EQ(MainWnd->GetScriptHandle(), Main);
    EXPECT_EQ(OkWnd->GetScriptHandle(), Ok);
    EXPECT_EQ(Cast<UWindowHandle>(Ok)->GetTargetWnd(), OkWnd);
}

TEST_F(HandleGetterNativesTest, FindHandleSearchesBelowTheParentThenBelowTheScriptsOwnWindow)
{
    // The fallback cases below rest on this link from the script to its own window, so the test
    // stops if it is not set.
    ASSERT_EQ(Script->m_pOwnerWndHandle, Own->GetScriptHandle());
    NCWnd* Other = AddWnd(TEXT("Other"));
    // "Ok" exists below both Other and Own, so the handle that comes back shows which of the two
    // was searched. "Close" exists below Own alone and forces the fallback when Other is the
    // parent.
    auto* OtherOk = AddWnd<NCButton>(TEXT("Ok"), Other);
    auto* OwnOk = AddWnd<NCButton>(TEXT("Ok"), Own);
    AddWnd<NCButton>(TEXT("Close"), Own);
    // A handle without a window: it is a valid object to pass as parent but offers nothing to
    // search below.
    UObject* Unbound = Get(TEXT("GetWindowHandle"), TEXT("NotMadeYet"));

    const struct
    {
        const char* What;
        const TCHAR* Name;
        UObject* Parent;
        UObject* Expected;
    } Cases[] = {
        {"below the parent", TEXT("Ok"), Other->GetScriptHandle(), OtherOk->GetScriptHandle()},
        {"no parent: the own window", TEXT("Ok"), nullptr, OwnOk->GetScriptHandle()},
        {"not below the parent: the own window", TEXT("Close"), Other->GetScriptHandle(),
         Get(TEXT("GetButtonHandle"), TEXT("Own.Close"))},
        {"an unbound parent: the own window", TEXT("Ok"), Unbound, OwnOk->GetScriptHandle()},
        {"a top-level name", TEXT("Other.Ok"), nullptr, Get(TEXT("GetButtonHandle"), TEXT("Other.Ok"))},
    };
    for (const auto& Case : Cases)
    {
        FLogCapture Log;
        EXPECT_EQ(Find(Case.Name, Case.Parent), Case.Expected) << Case.What;
        // A search that succeeds through the fallback must not report the failed first step.
        EXPECT_FALSE(Log.Contains(TEXT("Failed to find window handle"))) << Case.What;
    }
}

// A window that is not found leaves the result as the caller had it; a found window without a
// script handle answers None.
TEST_F(HandleGetterNativesTest, FindHandleLeavesTheResultForAMissingWindowAndAnswersNoneForOneWithoutHandle)
{
    {
        // The inner scope ends this capture before the second half starts its own.
        FLogCapture Log;
        EXPECT_EQ(Find(TEXT("Nowhere"), nullptr), Preset());
        EXPECT_TRUE(Log.Contains(TEXT("Failed to find window handle(Nowhere)")));
    }
    // The name's handle is of an unrelated class, so the button made under it has none.
    Get(TEXT("GetTextBoxHandle"), TEXT("Own.Plain"));
    // The button's full name is "Own.Plain", which the registry already holds as a TextBoxHandle,
    // so the button is left without a handle although its name is taken.
    auto* Plain = AddWnd<NCButton>(TEXT("Plain"), Own);
    ASSERT_EQ(Plain->GetScriptHandle(), nullptr);
    FLogCapture Log;
    // Null here differs from Preset(), so the native found the window and wrote None.
    EXPECT_EQ(Find(TEXT("Plain"), nullptr), nullptr);
    EXPECT_EQ(Log.Count(NAME_XMLUI), 0);
}

TEST_F(HandleGetterNativesTest, GetHandleOnlyWarnsOnEveryCallAndWritesNoResult)
{
    // Two rounds with a fresh capture each: a warning given only once would pass the first round
    // and fail the second.
    for (INT Call = 0; Call < 2; ++Call)
    {
        FLogCapture Log;
        UObject* Result = Preset();
        // Run also checks that the native reads the name and both integers, even though it gives
        // no result.
        Run(Script, TEXT("GetHandle"), [](FScriptCall& Args) { Args.String(TEXT("Main")).Int(1).Int(2); }, &Result);
        EXPECT_EQ(Result, Preset());
        EXPECT_TRUE(Log.Contains(TEXT("WARNING! Don't use _GetHandle_ function! Main")));
    }
}

TEST_F(HandleGetterNativesTest, GetScriptAnswersTheScriptResponsibleForTheWindow)
{
    UUIScript* FrameScript = NewObject<UUIScript>();
    NCFrameWnd* Frame = AddFrame(TEXT("Inventory"), FrameScript);
    AddWnd<NCButton>(TEXT("Ok"), Frame);
    // A window directly under the root, with no frame above it whose script could answer for it.
    // "Inventory.Ok" gets its answer from the frame that holds it.
    AddWnd(TEXT("Loose"));
    const struct
    {
        const TCHAR* Name;
        UUIScript* Expected;
    } Cases[] = {
        {TEXT("Inventory"), FrameScript},
        {TEXT("Inventory.Ok"), FrameScript},
        {TEXT("Loose"), nullptr},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Get(TEXT("GetScript"), Case.Name), Case.Expected) << Utf8(Case.Name);
    RemoveWnd(Frame);
}

TEST_F(HandleGetterNativesTest, GetScriptMakesAFlashScriptsWindow)
{
    // Built by hand because NewObject passes an empty FName, while GetScript has to find this
    // script by the name "FlashOnly".
    auto* FlashScript = Cast<UGFxUIScript>(UObject::StaticConstructObject(
        UGFxUIScript::StaticClass(), UObject::GetTransientPackage(), FName(TEXT("FlashOnly")), 0, nullptr, GError, nullptr));
    ASSERT_NE(FlashScript, nullptr);
    EXPECT_EQ(GFxFlashWnd::FindByName(TEXT("FlashOnly")), nullptr);
    // The first call makes the window as a side effect, which the checks on either side show. The
    // call after them meets an existing window and must still answer the same script.
    EXPECT_EQ(Get(TEXT("GetScript"), TEXT("FlashOnly")), FlashScript);
    EXPECT_NE(GFxFlashWnd::FindByName(TEXT("FlashOnly")), nullptr);
    EXPECT_EQ(Get(TEXT("GetScript"), TEXT("FlashOnly")), FlashScript);
    // The window must go before the script is deleted, so that no window made for the script
    // outlives it.
    GFxUIManager::GetObj()->DestroyAllWindows();
    delete FlashScript;
}

TEST_F(HandleGetterNativesTest, GetScriptOfANameWithoutWindowOrDefinitionIsNoneAndReported)
{
    FLogCapture Log;
    // Unlike FindHandle for a missing window, GetScript writes None here, so null rather than
    // Preset() is expected.
    EXPECT_EQ(Get(TEXT("GetScript"), TEXT("Nothing")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("Can't Find Window Name : 'Nothing'")));
}

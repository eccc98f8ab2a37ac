// The UI manager's life cycle and messages.
#include "UIManagerTest.h"

#include "Commandlet.h"
#include "FileManager.h"
#include "Controls/NCButton.h"
#include "Window/NCVirtualWndMain.h"
#include "Log.h"
#include "Script.h"
#include "TestScripts.h"
#include "Binding/UIScriptEvents.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLManager.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace
{
// One list shared by the script function that fills it and the test that reads it. It lives as
// long as the process, so a test has to empty it before it counts.
TArray<INT>& ReceivedEvents()
{
    static TArray<INT> Events;
    return Events;
}

// The class is declared by the initializer of a static, so the first call declares it and later
// calls return the same one. A test that makes the script by its name, as CreateScript does below,
// has to call this first.
UClass* ListenerClass()
{
    static UClass* Class = [] {
        UClass* Declared = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("UIManagerListenerWnd"),
                                                      UUIScript::StaticClass());
        // Mirrors the parameters of OnEvent in order. The block arrives as a void pointer and is
        // cast to this struct, so its members and the size passed to DeclareScriptFunction have to
        // stay in step.
        struct FParms
        {
            INT EventID;
            FString Param;
        };
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
            const auto* Block = static_cast<FParms*>(Parms);
            // An event that carries a parameter string is not recorded, so the list holds just the
            // bare events.
            if (Block->Param.Len() == 0)
                ReceivedEvents().AddItem(Block->EventID);
        });
        return Declared;
    }();
    return Class;
}
}

using LifeCycleTest = UIManagerTest;

// The host's script compiler as the UI manager loads it by name: answers the result a test sets
// and counts its runs.
class UMakeCommandlet : public UCommandlet
{
    DECLARE_CLASS(UMakeCommandlet, UCommandlet)
    INT Main(const TCHAR*) override
    {
        ++Runs;
        return NextResult;
    }
    // Both statics outlive a test. A test that sets a failing result puts 1 back before it ends,
    // and a test that reads Runs sets it to 0 first.
    static inline INT NextResult = 1;
    static inline INT Runs = 0;
};
IMPLEMENT_CLASS(UMakeCommandlet, 0, TEXT("Editor"))

namespace
{
namespace fs = std::filesystem;

// A game folder in the temporary folder, "System" (the current folder while it lives) beside
// "Interface" with copies of the sample definition documents.
class FGameFolder
{
public:
    // The old current folder is saved before anything changes, and the new one is entered last,
    // once it exists. The process id in the name keeps test processes that run side by side apart;
    // two of these objects alive at once in one process would share one folder.
    FGameFolder()
        : Before(fs::current_path()), Root(fs::temp_directory_path() / ("UIManagerGame" + std::to_string(::getpid())))
    {
        fs::create_directories(Root / "System");
        fs::create_directories(Root / "Interface");
        for (const char* Name : {"Schema.xsd", "SampleWnd.xml", "SampleWnd_localization.xml", "SampleOptionWnd.xml"})
            fs::copy_file(fs::path(PANDREL_FIXTURES) / ".." / ".." / "Data" / "Interface" / Name, Root / "Interface" / Name);
        fs::current_path(Root / "System");
    }
    ~FGameFolder()
    {
        // The old folder becomes current again before the tree is deleted, so the process is not
        // left standing in a folder that no longer exists.
        fs::current_path(Before);
        fs::remove_all(Root);
    }
    // The document has to be written before LoadXML is called, as the folder is read during the
    // conversion. Binary mode keeps the line ends as they are in the text.
    void AddDocument(const char* Name, const char* Text) const
    {
        std::FILE* File = std::fopen((Root / "Interface" / Name).c_str(), "wb");
        std::fputs(Text, File);
        std::fclose(File);
    }

    const fs::path Before;
    const fs::path Root;
};

// The logged lines that hold any of the texts, in order.
TArray<FString> LinesWith(const FLogCapture& Log, std::initializer_list<const TCHAR*> Texts)
{
    TArray<FString> Found;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        for (const TCHAR* Text : Texts)
        {
            if (Line.Text.InStr(Text) != INDEX_NONE)
            {
                Found.AddItem(Line.Text);
                // A line that holds several of the texts is taken once, which keeps the result
                // comparable with a list of expected lines.
                break;
            }
        }
    }
    return Found;
}
}

TEST_F(LifeCycleTest, AConversionProcessesEveryDocumentAndRunsFromTheCache)
{
    FGameFolder Game;
    // Success and plain messages reach the log only with this setting on, and the steps compared
    // below are such messages.
    GQvShowUIScriptDebugInfo = 1;
    // A new manager does not force new data, so neither value of the argument starts a conversion:
    // both rounds look for the cache, find none and answer 0.
    for (const INT CheckDependency : {0, 1})
    {
        FLogCapture Log;
        EXPECT_EQ(Manager()->LoadXML(CheckDependency), 0); // no cache yet, and nothing parsed
        EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Failed to import MetaData!!")));
    }

    Manager()->SetForceCreateNewData(1);
    FLogCapture Log;
    EXPECT_EQ(Manager()->LoadXML(1), 1);
    const TArray<FString> Steps = LinesWith(Log, {TEXT("XMLUI - "), TEXT("Loading")});
    // The order matters: the cache is written from the store, the store is emptied, and then it is
    // filled again from the cache just written. SampleWnd_localization.xml lies in the same folder
    // but has no line here, because the file filter leaves such names out.
    const TCHAR* Expected[] = {
        TEXT("Loading XML documents..."),
        TEXT("SampleOptionWnd.xml..."),
        TEXT("SampleWnd.xml..."),
        TEXT("XMLUI - Finished loading XML documents with no error."),
        TEXT("XMLUI - Exporting MetaData to interface.xdat..."),
        TEXT("XMLUI - Finished exporting MetaData to interface.xdat with no error"),
        TEXT("XMLUI - Starting to destroy Options..."),
        TEXT("XMLUI - Finished destroying Options with no error."),
        TEXT("XMLUI - Starting to destroy Styles..."),
        TEXT("XMLUI - Finished destroying Styles with no error."),
        TEXT("XMLUI - Importing MetaData from interface.xdat..."),
        TEXT("XMLUI - Finished importing MetaData from interface.xdat with no error"),
    };
    // The count has to match before the loop runs, since the loop indexes Expected by the number
    // of logged steps.
    ASSERT_EQ(Steps.Num(), static_cast<INT>(std::size(Expected)));
    for (INT Index = 0; Index < Steps.Num(); ++Index)
        EXPECT_NE(Steps[Index].InStr(Expected[Index]), INDEX_NONE) << Steps[Index].ToUtf8();
    EXPECT_GT(Manager()->GetDataManager().GetWindowDataList().Num(), 0);
    // The parsed documents are released once the cache has been imported; what remains is the data
    // store.
    EXPECT_EQ(XMLManager::GetObj()->GetDocumentList().Num(), 0);

    // A new manager imports what the conversion exported.
    XMLUIManager::DestroyObj();
    // The new manager starts with the force setting off, so the result 1 can come only from the
    // cache in the current folder.
    EXPECT_EQ(Manager()->LoadXML(0), 1);
    EXPECT_GT(Manager()->GetDataManager().GetWindowDataList().Num(), 0);
}

// A cache is imported as it is: six zero counts are an empty store, and no document is read.
TEST_F(LifeCycleTest, ACacheOfAnEmptyStoreIsImportedWithoutConvertingTheDocuments)
{
    FGameFolder Game;
    GQvShowUIScriptDebugInfo = 1;
    // Six counts of four bytes each make the 24 bytes of the file.
    const char EmptyStore[24] = {};
    // The relative name lands in "System", the current folder while Game lives, which is where the
    // manager looks for its cache.
    std::FILE* File = std::fopen("Interface.xdat", "wb");
    std::fwrite(EmptyStore, 1, sizeof(EmptyStore), File);
    std::fclose(File);

    FLogCapture Log;
    EXPECT_EQ(Manager()->LoadXML(0), 1);
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI - Finished importing MetaData from interface.xdat with no error")));
    EXPECT_FALSE(Log.Contains(TEXT("Loading XML documents...")));
    EXPECT_EQ(Manager()->GetDataManager().GetWindowDataList().Num(), 0);
    // The chat channel definition exists even when the cache brought no data, so an empty store
    // still answers it.
    EXPECT_NE(Manager()->GetDataManager().GetChatChannelDefinition(), nullptr);
    // The size is still the 24 bytes written above: the import did not export a new cache over the
    // file.
    EXPECT_EQ(GFileManager->FileSize(TEXT("Interface.xdat")), 24);
}

// "SILENTBUILD" on the command line silences the line of each document, nothing else.
TEST_F(LifeCycleTest, SilentBuildLeavesOutOnlyTheLineOfEachDocument)
{
    FGameFolder Game;
    GQvShowUIScriptDebugInfo = 1;
    for (const UBOOL bSilent : {0, 1})
    {
        // The command line is set before the old manager is destroyed, so the manager made for
        // this round meets the new text from its start.
        appSetCmdLine(bSilent ? TEXT("-windowed SILENTBUILD") : TEXT("-windowed"));
        XMLUIManager::DestroyObj();
        // The second round finds the cache that the first one left in the same folder. Without
        // forcing, it could import that cache and load no documents at all.
        Manager()->SetForceCreateNewData(1);
        FLogCapture Log;
        EXPECT_EQ(Manager()->LoadXML(1), 1) << bSilent;
        EXPECT_EQ(CountLines(Log, TEXT("SampleWnd.xml...")), bSilent ? 0 : 1);
        EXPECT_EQ(CountLines(Log, TEXT("SampleOptionWnd.xml...")), bSilent ? 0 : 1);
        EXPECT_EQ(CountLines(Log, TEXT("Loading XML documents...")), 1);
        EXPECT_EQ(CountLines(Log, TEXT("XMLUI - Finished loading XML documents with no error.")), 1);
    }
    // The command line is global to the process, so it is emptied again for the tests that follow.
    appSetCmdLine(FString());
}

// A document that does not parse, or whose shared definition cannot be read (a key binding without
// a key the client knows), stops the conversion, and everything is unloaded.
TEST_F(LifeCycleTest, AFailingDocumentStopsTheConversionAndUnloadsEverything)
{
    // The first document ends with its elements still open, so it fails while being parsed. The
    // second is well formed and fails later, while its shortcut is processed; its three reports
    // come from the item, from the data manager and from the UI manager.
    const struct
    {
        const char* Document;
        TArray<const TCHAR*> Reports;
    } Cases[] = {
        {"<QvUI xmlns=\"http://www.example.com/QvUI\"><Window name=\"X\">",
         {TEXT("XMLUI ERROR - XMLUIManager:failed to load document!!(")}},
        {R"(<?xml version="1.0" encoding="UTF-8"?>
<QvUI xmlns="urn:pandrel:ui" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="urn:pandrel:ui Schema.xsd">
  <Shortcut name="Keys"><ShortcutItem key="NoSuchKey" command="Jump"/></Shortcut>
</QvUI>)",
         {TEXT("XMLUI ERROR - XMLShortcutData(Keys):key is not defined!!"),
          TEXT("XMLUI ERROR - XMLDataManager:failed to process ShortcutData!!"),
          TEXT("XMLUI ERROR - XMLUIManager:failed to process document!!(")}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Document);
        // Each case gets its own folder, removed at the end of the round, so the second case does
        // not meet the first broken document. The manager is the same in both rounds, so the
        // second conversion also starts from what a failed one left behind.
        FGameFolder Game;
        Game.AddDocument("ABroken.xml", Case.Document);
        Manager()->SetForceCreateNewData(1);
        FLogCapture Log;
        EXPECT_EQ(Manager()->LoadXML(0), 0);
        // Errors are logged even with the debug messages off, so this test does not have to turn
        // them on.
        for (const TCHAR* Report : Case.Reports)
            EXPECT_TRUE(Log.Contains(Report)) << Utf8(FString(Report));
        EXPECT_FALSE(Log.Contains(TEXT("SampleWnd.xml...")));
        EXPECT_FALSE(Log.Contains(TEXT("Exporting")));
        // A size of -1 means that there is no such file: a failed conversion leaves no cache that
        // a later start could import.
        EXPECT_EQ(GFileManager->FileSize(TEXT("Interface.xdat")), -1);
        EXPECT_EQ(Manager()->GetDataManager().GetWindowDataList().Num(), 0);
        EXPECT_EQ(Manager()->GetDataManager().GetShortcuts().Num(), 0);
        EXPECT_EQ(XMLManager::GetObj()->GetDocumentList().Num(), 0);
        EXPECT_EQ(XMLManager::GetObj()->GetSchemaCollection(), nullptr);
    }
}

TEST_F(LifeCycleTest, MessagesReachTheLogAsTheSettingsAllow)
{
    struct FCase
    {
        UBOOL bDebugInfo;
        UBOOL bOnlyXMLUI;
        INT ErrorLines;
        INT WarningLines;
        INT SuccessLines;
        INT PlainLines;
    };
    // With debug messages off, only the error gets through. With them on, all four kinds do, and
    // the third row shows that GIsOnlyXMLUI changes none of these counts.
    const FCase Cases[] = {
        {0, 0, 1, 0, 0, 0},
        {1, 0, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1},
    };
    for (const FCase& Case : Cases)
    {
        GQvShowUIScriptDebugInfo = Case.bDebugInfo;
        GIsOnlyXMLUI = Case.bOnlyXMLUI;
        FLogCapture Log;
        Manager()->PrintErrorMsg(TEXT("bad %d"), 1);
        Manager()->PrintWarningMsg(TEXT("odd %s"), TEXT("x"));
        Manager()->PrintSuccessMsg(TEXT("good"));
        Manager()->PrintMsg(TEXT("plain %d%%"), 5);
        Manager()->PrintScriptMsg(TEXT("script"));
        EXPECT_EQ(CountLines(Log, TEXT("XMLUI ERROR - bad 1")), Case.ErrorLines);
        EXPECT_EQ(CountLines(Log, TEXT("XMLUI Warning - odd x")), Case.WarningLines);
        EXPECT_EQ(CountLines(Log, TEXT("XMLUI - good")), Case.SuccessLines);
        EXPECT_EQ(CountLines(Log, TEXT("XMLUI - plain 5%")), Case.PlainLines);
        // Errors and warnings share one log name, success messages have another, and plain
        // messages use neither. In the second row this gives 1 + 1 = 2 lines here and 1 line under
        // 795, though four lines were logged.
        EXPECT_EQ(Log.Count(NAME_XMLUI), Case.ErrorLines + Case.WarningLines);
        EXPECT_EQ(Log.Count(795), Case.SuccessLines);
        // A script message adds no line under any of the three settings.
        EXPECT_EQ(CountLines(Log, TEXT("script")), 0);
    }
}

TEST_F(LifeCycleTest, AnErrorIsCutAtItsBufferSize)
{
    // A zero-padded width of 5000 gives a text of 5000 characters, longer than the 4096 that are
    // kept.
    const FString Long = FString::Printf(TEXT("%05000d"), 7);
    FLogCapture Log;
    Manager()->PrintErrorMsg(TEXT("%s"), *Long);
    ASSERT_EQ(Log.Lines().Num(), 1);
    // The limit applies to the formatted text and not to the prefix. The prefix has 14 characters,
    // so the whole line has 14 + 4096 = 4110.
    EXPECT_EQ(Log.Lines()[0].Text.Len(), FString(TEXT("XMLUI ERROR - ")).Len() + 4096);
}

TEST_F(LifeCycleTest, OnlyLocalizationOverlaysAreFilteredOut)
{
    struct FCase
    {
        const TCHAR* FileName;
        UBOOL bProcessed;
    };
    // The ending "_localization.xml" decides, in any letter case and behind any folder. The last
    // name lacks the underscore, so it counts as an ordinary document.
    const FCase Cases[] = {
        {TEXT("ChatWnd.xml"), 1},
        {TEXT("ChatWnd_localization.xml"), 0},
        {TEXT("Sub/CHATWND_LOCALIZATION.XML"), 0},
        {TEXT("localization.xml"), 1},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(XMLUIManager::FilterFile(Case.FileName), Case.bProcessed) << FString(Case.FileName).ToUtf8();
}

TEST_F(LifeCycleTest, ForcingNewDataDeletesTheCompiledScripts)
{
    namespace fs = std::filesystem;
    const fs::path Before = fs::current_path();
    const fs::path Folder = fs::temp_directory_path() / ("UIManagerTest" + std::to_string(::getpid()));
    fs::create_directories(Folder / "System");
    fs::current_path(Folder / "System");
    // An empty file is enough, as the test looks only at whether it exists. Deleting the writer
    // closes it before the manager touches the file.
    FArchive* Writer = GFileManager->CreateFileWriter(TEXT("Interface.u"));
    ASSERT_NE(Writer, nullptr);
    delete Writer;

    EXPECT_EQ(Manager()->GetForceCreateNewData(), 0);
    Manager()->SetForceCreateNewData(1);
    EXPECT_EQ(Manager()->GetForceCreateNewData(), 1);
    EXPECT_EQ(Manager()->CheckDependencyUC(), 0);
    EXPECT_EQ(GFileManager->FileSize(TEXT("Interface.u")), -1);
    // The second call finds no compiled file left to delete and gives the same answer.
    EXPECT_EQ(Manager()->CheckDependencyUC(), 0);
    EXPECT_EQ(Manager()->CheckDependencyXdat(), 1);

    // The shared temporary folder can go only after the process has left it.
    fs::current_path(Before);
    fs::remove_all(Folder);
}

TEST_F(LifeCycleTest, UnloadingFreesTheSchemaAndTheDocuments)
{
    const FString Interface = FString::FromUtf8(std::string(PANDREL_FIXTURES) + "/../../Data/Interface/");
    XMLManager* Xml = XMLManager::GetObj();
    // The schema is loaded straight into the XML manager, without a conversion. UnloadXML of the
    // UI manager still has to clear it, since both work on the same single object.
    ASSERT_TRUE(Xml->LoadSchema(Interface + TEXT("Schema.xsd")));
    ASSERT_NE(Xml->GetSchemaCollection(), nullptr);
    EXPECT_EQ(Manager()->UnloadXML(), 1);
    EXPECT_EQ(Xml->GetSchemaCollection(), nullptr);
    EXPECT_EQ(Xml->GetDocumentList().Num(), 0);
    EXPECT_EQ(Xml->GetNodeList().Num(), 0);
}

TEST_F(LifeCycleTest, CreatingWindowsEndsWithEvent691ToTheScripts)
{
    ReceivedEvents().Empty();
    auto* Script = Cast<UUIScript>(UObject::StaticConstructObject(ListenerClass(), UObject::GetTransientPackage(),
                                                                  FName(), 0, nullptr, GError, nullptr));
    Script->SetWindowExists(1);
    // The script has to be registered for the event before the windows are created, because the
    // event is sent during that call.
    Manager()->RegisterUIEvent(691, Script);
    GGFxEnable = 0; // the scripts get it directly, not through the program-wide raise
    EXPECT_EQ(Manager()->CreateWindows(), 1);
    // Exactly one event without a parameter is expected, and the check has to hold before the list
    // is indexed.
    ASSERT_EQ(ReceivedEvents().Num(), 1);
    EXPECT_EQ(ReceivedEvents()[0], 691);
    // The script is taken out of the event registration before it is deleted, so the manager keeps
    // no pointer to a dead object.
    Manager()->UnregisterUIEvent(Script);
    delete Script;
}

// A conversion ends with the store re-imported from the cache, which holds no constants: the
// documents' constants are gone before the windows are made, and the scripts find none.
TEST_F(LifeCycleTest, DocumentConstantsDoNotOutliveTheConversion)
{
    FGameFolder Game;
    Game.AddDocument("Constants.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<QvUI xmlns="urn:pandrel:ui" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="urn:pandrel:ui Schema.xsd">
  <Constant><ConstantInt id="4" value="250"/></Constant>
</QvUI>)");
    FTestScripts Scripts;
    UUIScript* Script = Scripts.Add(UUIScript::StaticClass());

    Manager()->SetForceCreateNewData(1);
    ASSERT_EQ(Manager()->LoadXML(1), 1);
    // The document did define constant 4, yet the successful load leaves none.
    EXPECT_EQ(Manager()->GetDataManager().GetConstants().Num(), 0);
    ASSERT_EQ(Manager()->CreateWindows(), 1);
    // Both start values are ones the call would not give by itself. The found flag goes from -7 to
    // 0, which proves that the function ran and answered, while Value stays at -3: an unknown id
    // leaves the caller's variable as it was.
    INT Value = -3;
    INT bFound = -7;
    FScriptCall Call;
    Call.Int(4).Variable(Value);
    EXPECT_TRUE(Call.Run(Script, TEXT("GetConstantInt"), &bFound));
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(Value, -3);
    Scripts.DeleteAll();
}

TEST_F(LifeCycleTest, AReloadDestroysWindowsAndHandlesAndLoadsTheCacheAgain)
{
    FGameFolder Game;
    // This conversion is there to write the cache; the reload under test then has something to
    // import.
    Manager()->SetForceCreateNewData(1);
    ASSERT_EQ(Manager()->LoadXML(1), 1);
    XMLUIManager::DestroyObj(); // a manager that imports the cache again

    NCWnd* Chat = AddNamedWnd(TEXT("Chat"));
    UWindowHandle* Handle = WindowHandleManager::GetObj()->GetHandle(TEXT("Chat"), UWindowHandle::StaticClass());
    Handle->SetTargetWnd(Chat);
    // The capture has to exist before the reload, as it counts the destructions that happen while
    // it lives.
    FObjectCapture Capture;
    EXPECT_EQ(Manager()->ReloadUIScripts(TEXT("SkipCompile")), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Handle), 1);
    // The reload has deleted the window, so Chat and Handle are compared or looked up by name from
    // here on and not followed.
    EXPECT_EQ(Manager()->GetWindow(TEXT("Chat"), 0), nullptr);
    EXPECT_EQ(Root->FindChildWnd(TEXT("Chat"), 0), nullptr);
    // The old handle is gone, so this call makes a new one for the name, and that one is bound to
    // no window.
    EXPECT_EQ(WindowHandleManager::GetObj()->GetHandle(TEXT("Chat"), nullptr)->GetTargetWnd(), nullptr);
    EXPECT_GT(Manager()->GetDataManager().GetWindowDataList().Num(), 0);
}

// A control outside the definition outlives the reload; its handle does not, and the control
// lets go of it.
TEST_F(LifeCycleTest, AControlThatOutlivesAReloadLosesItsHandle)
{
    FGameFolder Game;
    Manager()->SetForceCreateNewData(1);
    ASSERT_EQ(Manager()->LoadXML(1), 1);
    XMLUIManager::DestroyObj();

    NCButton* Survivor = new NCButton;
    Survivor->SetWindowName(TEXT("Survivor"), 0);
    Survivor->SetFullPathName(TEXT("Survivor"));
    // The button is registered with the root window but not entered in the name map. The reload
    // destroys windows by that map and so passes it by.
    ASSERT_NE(Root->RegisterChildWindow(Survivor, NCWS_Shown), nullptr);
    UWindowHandle* Handle = Survivor->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    FObjectCapture Capture;
    EXPECT_EQ(Manager()->ReloadUIScripts(TEXT("SkipCompile")), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Handle), 1);
    ASSERT_EQ(Root->FindChildWnd(TEXT("Survivor"), 0), Survivor->GetHandle());
    // The button still lives while its handle was destroyed. Had it kept the old pointer, this
    // call would return a dead object.
    EXPECT_EQ(Survivor->GetScriptHandle(), nullptr);
    Root->UnRegisterChildWindow(Survivor->GetHandle());
    EXPECT_EQ(Root->FindChildWnd(TEXT("Survivor"), 0), nullptr);
}

// Scripts are compiled again unless they are up to date; a failed compile is reported.
TEST_F(LifeCycleTest, RecompilingRunsTheCompilerOnlyForChangedScripts)
{
    FGameFolder Game;
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    UMakeCommandlet::Runs = 0;
    UMakeCommandlet::NextResult = -1;
    // The class belongs to the package "Interface", so declaring it makes sure that there is a
    // loaded package to let go.
    ListenerClass();
    // The list of package calls is static and may hold entries from before; emptied here, its
    // first entry belongs to the recompile below.
    UObject::PackageFileCalls.Empty();
    EXPECT_EQ(Manager()->RecompileUIScripts(), 0);
    EXPECT_EQ(UMakeCommandlet::Runs, 1);
    // The loaded package is let go first.
    ASSERT_GE(UObject::PackageFileCalls.Num(), 1);
    EXPECT_TEXT_EQ(UObject::PackageFileCalls[0], TEXT("LoadPackage Interface Interface.u 2"));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Failed to compile!!")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Compile error in ui script")));

    // There is still no compiled package in the folder, so the compiler runs again, this time with
    // a good answer.
    UMakeCommandlet::NextResult = 1;
    EXPECT_EQ(Manager()->RecompileUIScripts(), 1);
    EXPECT_EQ(UMakeCommandlet::Runs, 2);

    // A compiled package newer than every script source (there are none) is up to date.
    FArchive* Writer = GFileManager->CreateFileWriter(TEXT("Interface.u"));
    ASSERT_NE(Writer, nullptr);
    delete Writer;
    // Cleared so that the message about skipping can come only from the third call. The run count
    // stays at 2 for the same reason: the compiler was not started.
    Log.Clear();
    EXPECT_EQ(Manager()->RecompileUIScripts(), 1);
    EXPECT_EQ(UMakeCommandlet::Runs, 2);
    EXPECT_TRUE(Log.Contains(TEXT("Skipped compiling. No script change detected")));
}

// Every compile the compiler ran ends with a garbage collection that keeps objects of the flag
// 0x4000000 (the script objects), whatever the compiler answered; not when the host is the compiler.
TEST_F(LifeCycleTest, ACompileEndsWithAGarbageCollectionWhateverTheCompilerAnswered)
{
    FGameFolder Game;
    ListenerClass();
    UUIScript* Kept = XMLDataManager::CreateScript(TEXT("UIManagerListenerWnd"));
    ASSERT_NE(Kept, nullptr);
    // Off the root list, the script is kept through the collection by its object flag alone.
    Kept->RemoveFromRoot();
    const struct
    {
        INT Answer;
        UBOOL bUCC;
        // Of the compiler's answers, 0 and 1 count as success and -1 as failure. The last row
        // repeats the answer 1 with the host as the compiler, where no collection follows.
        INT Result;
    } Cases[] = {{0, 0, 1}, {-1, 0, 0}, {1, 0, 1}, {1, 1, 1}};
    for (const auto& Case : Cases)
    {
        // Made without flags and referenced by nothing, this object goes in the next collection.
        // It is made anew in each round because the round before has used it up.
        UObject* Loose = UObject::StaticConstructObject(ListenerClass(), UObject::GetTransientPackage(), FName(), 0,
                                                        nullptr, GError, nullptr);
        GIsUCC = Case.bUCC;
        UMakeCommandlet::NextResult = Case.Answer;
        FObjectCapture Capture;
        EXPECT_EQ(Manager()->CompileUIScripts(), Case.Result) << Case.Answer;
        EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Loose), Case.bUCC ? 0 : 1) << Case.Answer;
        EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Kept), 0) << Case.Answer;
        // The flag for a running recompile is down again after a failed compile as well as after a
        // good one.
        EXPECT_FALSE(GIsDynamicRecompile);
        // Without a collection the object is still alive and has to be deleted here. In the other
        // rounds it is already gone, and a second delete would hit freed memory.
        if (Case.bUCC)
            delete Loose;
    }
    GIsUCC = 0;
    UMakeCommandlet::NextResult = 1;
    delete Kept;
}

// A reload compiles the scripts first unless told to skip it; a failed compile does not stop it.
TEST_F(LifeCycleTest, AReloadRecompilesUnlessToldToSkipAndGoesOnAfterAFailedCompile)
{
    FGameFolder Game;
    Manager()->SetForceCreateNewData(1);
    ASSERT_EQ(Manager()->LoadXML(1), 1);
    XMLUIManager::DestroyObj();

    UMakeCommandlet::Runs = 0;
    UMakeCommandlet::NextResult = -1;
    FLogCapture Log;
    // The option is written in lower case here and as "SkipCompile" in the tests above; both
    // spellings are accepted.
    EXPECT_EQ(Manager()->ReloadUIScripts(TEXT("skipcompile")), 1);
    EXPECT_EQ(UMakeCommandlet::Runs, 0);
    // An empty option asks for the compile. The compiler answers -1, the error is logged, and the
    // reload still goes on to load the data and answers 1.
    EXPECT_EQ(Manager()->ReloadUIScripts(FString()), 1);
    EXPECT_EQ(UMakeCommandlet::Runs, 1);
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - NConsoleWnd:Failed to recompile ui scirpt!")));
    EXPECT_GT(Manager()->GetDataManager().GetWindowDataList().Num(), 0);
    UMakeCommandlet::NextResult = 1;
}

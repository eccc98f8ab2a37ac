// The sample UI end to end, on copies of the real documents of Data/Interface in a game folder
// ("System", the current folder, beside "Interface"): conversion to "Interface.xdat" and import
// from it, the choice between the two roads, and the windows that the console's start-up brings
// up with the host's sample library, with their title bars; the clan interface the host hands the
// console.
#include "DefinitionsTest.h"
#include "HostConsole.h"
#include "ClassNatives.h"
#include "SampleLibrary.h"

#include "FileManager.h"
#include "GameEngine.h"
#include "Controls/NCButton.h"
#include "Window/NCConsole.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCScrollWnd.h"
#include "Controls/NCSliderCtrl.h"
#include "Controls/NCTabButton.h"
#include "Controls/NCTabControl.h"
#include "Console/NConsoleWnd.h"
#include "GameData/UIDataClasses.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NWndUtil.h"
#include "Texture.h"
#include "WinInput.h"
#include "Window/ReadNesting.h"

#include <chrono>
#include <functional>

namespace
{
namespace fs = std::filesystem;

const fs::path SampleDocuments = fs::path(PANDREL_FIXTURES) / ".." / ".." / "Data" / "Interface";

// The record that a window definition, with all its children, writes into the cache.
TArray<BYTE> RecordOf(XMLWindowData* Window)
{
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Window->Serialize(Writer);
    return Bytes;
}

class SampleUITest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        GQvShowUIScriptDebugInfo = 1;
        fs::create_directories(Scratch / "Interface");
        for (const fs::directory_entry& Entry : fs::directory_iterator(SampleDocuments))
        {
            if (Entry.path().extension() == ".xml" || Entry.path().extension() == ".xsd")
                fs::copy_file(Entry.path(), Scratch / "Interface" / Entry.path().filename());
        }
        // The game's text pages lie beside the system folder, as the host links them.
        fs::create_directory_symlink(SampleDocuments.parent_path() / "qvtext", Scratch / "qvtext");
        fs::create_directories(Scratch / "System");
        fs::current_path(Scratch / "System");
    }

    void TearDown() override
    {
        DefinitionsConsoleTest::TearDown();
        GQvGameData->Clear();
    }

    static NCWnd* Named(const TCHAR* Name) { return Manager()->GetCurrentNameMap()->FindRef(Name); }

    // The store that processing every sample document gives, without the cache.
    void ProcessDocuments(XMLDataManager& Store) const
    {
        ASSERT_TRUE(XMLManager::GetObj()->LoadSchema(FString::FromUtf8((Scratch / "Interface" / "Schema.xsd").string())));
        TArray<FString> Files;
        NWndUtil::GetFileList(1, &Files, NWndUtil::GetInterfaceDir(), TEXT(".xml"), 0);
        for (const FString& File : Files)
        {
            if (XMLUIManager::FilterFile(File))
            {
                ASSERT_TRUE(ProcessFile(Store, File)) << File.ToUtf8();
            }
        }
    }

    // The console starts as the host starts it: on its default screen, for which the sample
    // windows are laid out, or another, with the game's system texts, converting the documents
    // first when it must.
    void StartConsole(INT Width = 1280, INT Height = 960)
    {
        GSEKScreenX = Width;
        GSEKScreenY = Height;
        ASSERT_TRUE(GQvGameData->LoadSystemTexts(*(appDataDir() * TEXT("GameData") * TEXT("SystemText.tsv"))));
        Manager()->ForceNewDataWhenXdatIsStale();
        DefinitionsConsoleTest::StartConsole();
    }
};
}

TEST_F(SampleUITest, TheConversionWritesACacheThatImportsAsTheSameWindows)
{
    XMLDataManager Parsed;
    ProcessDocuments(Parsed);
    TSingleton<XMLManager>::DestroyObj();
    ASSERT_GT(Parsed.GetWindowDataList().Num(), 0);

    Manager()->SetForceCreateNewData(1);
    ASSERT_EQ(Manager()->LoadXML(0), 1);
    EXPECT_GT(GFileManager->FileSize(TEXT("Interface.xdat")), 0);
    const XMLDataManager& Imported = Manager()->GetDataManager();
    ASSERT_EQ(Imported.GetWindowDataList().Num(), Parsed.GetWindowDataList().Num());
    for (INT Index = 0; Index < Parsed.GetWindowDataList().Num(); ++Index)
    {
        XMLWindowData* Window = Parsed.GetWindowDataList()[Index];
        EXPECT_TEXT_EQ(Imported.GetWindowDataList()[Index]->GetName(), Window->GetName());
        EXPECT_EQ(RecordOf(Imported.GetWindowDataList()[Index]), RecordOf(Window)) << Window->GetName().ToUtf8();
    }

    XMLWindowData* Frame = Imported.FindWindowData(TEXT("SampleFrameWnd"));
    ASSERT_NE(Frame, nullptr);
    EXPECT_TEXT_EQ(Frame->GetScript(), TEXT("SampleFrameScript"));
    EXPECT_TEXT_EQ(Frame->GetBackTex(), TEXT("SampleUI.Frame.Background"));
    EXPECT_EQ(Frame->GetChildList()->Num(), 5) << "three buttons, the edit box and the status text";
    ASSERT_NE(Imported.FindWindowData(TEXT("SampleResultWnd")), nullptr);
    EXPECT_TRUE(Imported.FindWindowData(TEXT("SampleResultWnd"))->GetHidden());
}

TEST_F(SampleUITest, TheCacheRoadIsTakenUntilTheDocumentsAreNewerThanTheCache)
{
    // Every source is an hour old; a change makes one source newer than the cache.
    const fs::file_time_type Past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::directory_entry& Entry : fs::directory_iterator(Scratch / "Interface"))
        fs::last_write_time(Entry.path(), Past);
    const fs::path Cache = Scratch / "System" / "Interface.xdat";
    const auto Change = [&](const char* Name) {
        fs::last_write_time(Cache, Past + std::chrono::minutes(10));
        fs::last_write_time(Scratch / "Interface" / Name, Past + std::chrono::minutes(20));
    };
    struct FCase
    {
        const char* Step;
        std::function<void()> Prepare;
        UBOOL bConverts;
    };
    const FCase Cases[] = {
        {"no cache yet", [] {}, 1},
        {"a cache newer than every document", [] {}, 0},
        {"a document changed later", [&] { Change("SampleResultWnd.xml"); }, 1},
        {"an overlay changed later", [&] { Change("SampleWnd_localization.xml"); }, 1},
        {"the schema changed later", [&] { Change("Schema.xsd"); }, 1},
        {"an empty cache", [&] { fs::resize_file(Cache, 0); }, 1},
        {"the cache written again", [] {}, 0},
    };
    for (const FCase& Case : Cases)
    {
        Case.Prepare();
        XMLUIManager::DestroyObj();
        FLogCapture Log;
        EXPECT_EQ(Manager()->ForceNewDataWhenXdatIsStale(), Case.bConverts) << Case.Step;
        EXPECT_EQ(Manager()->LoadXML(0), 1) << Case.Step;
        EXPECT_EQ(Log.Contains(TEXT("XMLUI - Exporting MetaData to interface.xdat...")), Case.bConverts) << Case.Step;
        EXPECT_TRUE(Log.Contains(TEXT("XMLUI - Finished importing MetaData from interface.xdat with no error")))
            << Case.Step;
        EXPECT_NE(Manager()->GetDataManager().FindWindowData(TEXT("SampleFrameWnd")), nullptr) << Case.Step;
    }
}

// A cache newer than the documents that cannot be read fails the import with its report and is
// left where it is: the next start, the cache still newer, imports it and fails again.
TEST_F(SampleUITest, ACacheThatCannotBeImportedIsReportedAndLeftInPlace)
{
    const fs::path Cache = Scratch / "System" / "Interface.xdat";
    ASSERT_EQ(Manager()->ForceNewDataWhenXdatIsStale(), 1);
    ASSERT_EQ(Manager()->LoadXML(0), 1);
    const std::uintmax_t Half = fs::file_size(Cache) / 2;
    fs::resize_file(Cache, Half);
    fs::last_write_time(Cache, fs::file_time_type::clock::now() + std::chrono::minutes(10));

    for (INT Start = 0; Start < 2; ++Start)
    {
        XMLUIManager::DestroyObj();
        EXPECT_EQ(Manager()->ForceNewDataWhenXdatIsStale(), 0) << Start;
        FLogCapture Log;
        EXPECT_EQ(Manager()->LoadXML(0), 0) << Start;
        EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Failed to import MetaData!!"))) << Start;
        ASSERT_TRUE(fs::exists(Cache)) << Start;
        EXPECT_EQ(fs::file_size(Cache), Half) << Start;
    }
}

// A document nested past the bound every reader keeps is refused while it is converted: no cache
// is written.
TEST_F(SampleUITest, ADocumentNestedPastTheReadersBoundIsRefusedByTheConversion)
{
    std::string Nested = "<Window><DefaultProperty name=\"Leaf\"><Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/></DefaultProperty></Window>";
    for (INT Level = 0; Level < GMaxReadNesting; ++Level)
        Nested = "<Window><DefaultProperty name=\"Level" + std::to_string(Level) +
                 "\"><Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/></DefaultProperty>" + Nested + "</Window>";
    std::ofstream(Scratch / "Interface" / "Deep.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QvUI xmlns=\"urn:pandrel:ui\">"
                                                     << Nested << "</QvUI>\n";
    FLogCapture Log;
    ASSERT_EQ(Manager()->ForceNewDataWhenXdatIsStale(), 1);
    EXPECT_EQ(Manager()->LoadXML(0), 0);
    EXPECT_TRUE(Log.Contains(TEXT("Excessive depth in document: 256")));
    EXPECT_TRUE(Log.Contains(TEXT("Deep.xml")));
    EXPECT_FALSE(fs::exists(Scratch / "System" / "Interface.xdat"));
}

TEST_F(SampleUITest, TheFrameWindowComesUpAtStartAndItsScriptShowsAndHidesTheResultWindow)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    StartConsole();
    NCWnd* Frame = Named(TEXT("SampleFrameWnd"));
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->GetParentWnd(), Console->GetConsole());
    EXPECT_TRUE(Frame->IsShowWindow(1));
    EXPECT_EQ(Named(TEXT("SampleResultWnd")), nullptr);

    const struct
    {
        const TCHAR* Name;
        const TCHAR* Caption;
        INT DisableDuration;
    } Buttons[] = {{TEXT("ShowButton"), TEXT("Show"), 0},
                   {TEXT("HideButton"), TEXT("Hide"), 0},
                   {TEXT("WaitButton"), TEXT("Wait"), 2000}};
    for (const auto& Expected : Buttons)
    {
        auto* Button = Cast<NCButton>(Frame->GetChildWindow(Expected.Name));
        ASSERT_NE(Button, nullptr) << FString(Expected.Name).ToUtf8();
        EXPECT_EQ(Button->GetParentWnd(), Frame);
        EXPECT_TEXT_EQ(Button->GetButtonName(), Expected.Caption);
        EXPECT_EQ(Button->GetDisableDuration(), Expected.DisableDuration);
    }

    Cast<NCButton>(Frame->GetChildWindow(TEXT("ShowButton")))->OnClickButton();
    NCWnd* Result = Named(TEXT("SampleResultWnd"));
    ASSERT_NE(Result, nullptr);
    EXPECT_EQ(Result->GetParentWnd(), Console->GetConsole());
    EXPECT_TRUE(Result->IsShowWindow(1));
    // It comes to the front of the root window's children, over the picture window.
    EXPECT_TRUE(Console->GetConsole()->IsChildHead(Result->GetHandle()));
    Cast<NCButton>(Frame->GetChildWindow(TEXT("HideButton")))->OnClickButton();
    EXPECT_FALSE(Result->IsShowWindow(1));
}

// The shown definition windows of the root, each with what it draws beyond its edges (a title bar).
TArray<NCRect> SampleWindowAreas(NCWindowBase* Root, TArray<FString>& Names)
{
    TArray<NCRect> Areas;
    for (NCChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next)
    {
        auto* Window = Cast<NCWnd>(Node->Handle->Window);
        if (!Window || !Window->IsXMLWnd() || !Window->IsShowWindow(0))
            continue;
        Areas.AddItem(Window->GetClipRect());
        Names.AddItem(Window->GetWindowName());
    }
    return Areas;
}

UBOOL SampleAreasOverlap(const NCRect& A, const NCRect& B)
{
    return A.X < B.X + B.Width && B.X < A.X + A.Width && A.Y < B.Y + B.Height && B.Y < A.Y + A.Height;
}

// On the default screen the sample windows lie side by side: none covers another's controls.
TEST_F(SampleUITest, OnTheDefaultScreenNoSampleWindowCoversAnother)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    StartConsole();
    TArray<FString> Names;
    const TArray<NCRect> Areas = SampleWindowAreas(Console->GetConsole(), Names);
    EXPECT_GE(Areas.Num(), 10);
    for (INT First = 0; First < Areas.Num(); ++First)
    {
        for (INT Second = First + 1; Second < Areas.Num(); ++Second)
            EXPECT_FALSE(SampleAreasOverlap(Areas[First], Areas[Second]))
                << Names[First].ToUtf8() << " and " << Names[Second].ToUtf8();
    }
}

// On a small screen the windows overlap, but each keeps to the screen.
TEST_F(SampleUITest, OnASmallScreenEverySampleWindowStaysOnTheScreen)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    StartConsole(800, 600);
    TArray<FString> Names;
    const TArray<NCRect> Areas = SampleWindowAreas(Console->GetConsole(), Names);
    EXPECT_GE(Areas.Num(), 10);
    for (INT Index = 0; Index < Areas.Num(); ++Index)
    {
        const NCRect& Area = Areas[Index];
        EXPECT_TRUE(Area.X >= 0.f && Area.Y >= 0.f && Area.X + Area.Width <= 800.f && Area.Y + Area.Height <= 600.f)
            << Names[Index].ToUtf8();
    }
}

// The start-up logs no warning, nor does the login screen that the host enters in the first frame:
// the sample scripts take the UI events it raises (a Korean client, the tests' language, raises
// the most).
TEST_F(SampleUITest, TheStartUpLogsNoWarning)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    FLogCapture Log;
    StartConsole();
    Console->SetUIState(TEXT("LoginState"), 0);
    Console->Tick(1.f / 60.f);
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        EXPECT_NE(Line.Kind, NAME_Warning) << Line.Text.ToUtf8();
        EXPECT_EQ(Line.Text.InStr(TEXT("UIScript not found")), INDEX_NONE) << Line.Text.ToUtf8();
    }
}

// The host's engine hands the started console its clan interface, through which the clan data
// natives ask the console's clan manager.
TEST_F(SampleUITest, TheClanNativesAnswerFromTheClanManagerThroughTheHostsClanInterface)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    StartConsole();
    auto* Give = reinterpret_cast<void (*)()>(dlsym(SampleLibrary(), "PandrelSampleUI_GiveClanInterface"));
    ASSERT_NE(Give, nullptr);
    Give();
    using ClanNatives = TClassNatives<UUIDATA_CLAN>;
    const auto SkillLevel = [] {
        return ClanNatives::Call<INT>(TEXT("GetSkillLevel"), [](FScriptCall& Call) { Call.Int(3001); });
    };
    const auto SubClanSkillLevel = [](INT ClanIndex) {
        return ClanNatives::Call<INT>(TEXT("GetSubClanSkillLevel"),
                                      [ClanIndex](FScriptCall& Call) { Call.Int(3001).Int(ClanIndex); });
    };
    EXPECT_EQ(SkillLevel(), -1);

    GQvServerType = 1;
    GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeV2Live"), 1, TEXT("Qv.ini"));
    Console->SetPledgeManager();
    GConfig->RemoveKey(TEXT("Localize"), TEXT("UsePledgeV2Live"), TEXT("Qv.ini"));
    QvParamStack Skill;
    for (const SQWORD Value : {SQWORD(2147483647), SQWORD(3001), SQWORD(2)})
        Skill.PushBack(Value);
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ReceivePledgeSkillAdd"), Skill));
    EXPECT_EQ(SkillLevel(), 2);
    EXPECT_EQ(SubClanSkillLevel(2147483647), 2);
    EXPECT_EQ(SubClanSkillLevel(0), -1);
}

// Each window's title bar shows its title from the system texts and has every piece and its close
// button drawn with textures found on disk (a missing file leaves no texture or the black
// stand-in); the close button hides the window.
TEST_F(SampleUITest, TheFrameWindowsHaveTitleBarsWithTitleAndCloseButton)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    StartConsole();
    Cast<NCButton>(Named(TEXT("SampleFrameWnd"))->GetChildWindow(TEXT("ShowButton")))->OnClickButton();
    const struct
    {
        const TCHAR* Window;
        const TCHAR* Title;
        const TCHAR* FirstEnd;
    } Cases[] = {{TEXT("SampleFrameWnd"), TEXT("Sample"), TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Left")},
                 {TEXT("SampleResultWnd"), TEXT("Result"), TEXT("SampleUI.Frame.ResultBarLeft")}};
    // A texture that was not found leaves no name or the name of the black stand-in.
    const auto IsFound = [](const FString& Name)
    { return !Name.IsEmpty() && !Name.Equals(TEXT("Default.BlackTexture")); };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Window).ToUtf8());
        NCWnd* Window = Named(Case.Window);
        ASSERT_NE(Window, nullptr);
        auto* Bar = Cast<NCBigTopFrameCtrl>(Window->GetFrame());
        ASSERT_NE(Bar, nullptr);
        EXPECT_TEXT_EQ(Bar->GetTitleText(), Case.Title);
        for (INT Piece = 0; Piece < NCFrameCtrl::PIECE_Count; ++Piece)
        {
            const UTexture* Texture = Bar->GetPieceTexture(Piece);
            EXPECT_TRUE(IsFound(Texture ? Texture->GetName() : FString())) << Piece;
        }
        FString FirstEnd, Centre, LastEnd;
        Bar->GetBackTextureName(FirstEnd, Centre, LastEnd);
        EXPECT_TEXT_EQ(FirstEnd, Case.FirstEnd);
        NCButton* Close = Bar->GetCloseButton();
        ASSERT_NE(Close, nullptr);
        for (const FString& Look : {Close->GetForeground(), Close->GetBackground(), Close->GetHighlight()})
            EXPECT_TRUE(IsFound(Look)) << Look.ToUtf8();

        ASSERT_TRUE(Window->IsShowWindow(1));
        Bar->OnCloseBtnClick();
        EXPECT_FALSE(Window->IsShowWindow(1));
    }
}

// The pointer resting on a button fades its tooltip in above the button: the system string that
// the sample script answers the tooltip request with, in a box measured with a font of 10 pixels
// a character and 12 a line.
TEST_F(SampleUITest, AHoveredButtonShowsItsTooltipAboveIt)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), 10, 12);
    StartConsole();
    // After the sample UI's font definition, which sets a default font of its own.
    Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->SetRasterize(0);
    const std::pair<const TCHAR*, FString> Cases[] = {{TEXT("ShowButton"), TEXT("Opens the result window")},
                                                           {TEXT("WaitButton"), TEXT("Waits two seconds after each click")}};
    for (const auto& [Name, Tooltip] : Cases)
    {
        SCOPED_TRACE(FString(Name).ToUtf8());
        const NCRect Button = Named(TEXT("SampleFrameWnd"))->GetChildWindow(Name)->GetWindowRect();
        Console->DispatchWndMsg(GConsoleHwnd, WM_MOUSEMOVE, 0,
                                MakePointLParam(static_cast<INT>(Button.X) + 5, static_cast<INT>(Button.Y) + 5));
        for (INT Frame = 0; Frame < 20; ++Frame)
        {
            Console->PostProcessMessage();
            Console->Tick(1.f / 60.f);
            Canvas->ClearCalls();
            Console->ConsolePostRender(Canvas);
        }
        const FCanvasCall* Text = nullptr;
        for (const FCanvasCall& Call : Canvas->GetCalls())
        {
            if (Call.Op == COP_DrawText && Call.Text.Equals(Tooltip))
                Text = &Call;
        }
        ASSERT_NE(Text, nullptr);
        EXPECT_EQ(Text->X, Button.X + 5.f);
        EXPECT_EQ(Text->Color.A, 255);
        // Drawn in its box, whose bottom-left corner is the button's top-left corner.
        EXPECT_EQ(Text->Clip.X, static_cast<INT>(Button.X));
        EXPECT_EQ(Text->Clip.Y + Text->Clip.Height, static_cast<INT>(Button.Y));
        EXPECT_EQ(Text->Clip.Width, Tooltip.Len() * 10 + 10);
        EXPECT_EQ(Text->Clip.Height, 12 + 10);
    }
}

// The tab sample comes up at start with its "Controls" page: a scroll area taller than its window
// and a slider, all drawn with textures found on disk; a click on "Options" switches the page.
TEST_F(SampleUITest, TheTabWindowShowsItsControlsPageAndAClickSwitchesTheTab)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    StartConsole();
    NCWnd* Window = Named(TEXT("SampleTabWnd"));
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->IsShowWindow(1));
    auto* Tabs = Cast<NCTabControl>(Window->GetChildWindow(TEXT("SampleTab")));
    ASSERT_NE(Tabs, nullptr);
    ASSERT_EQ(Tabs->GetTabCount(), 2);
    NCWnd* Controls = Cast<NCWnd>(Window->GetChildWindow(TEXT("ControlsPage")));
    NCWnd* Options = Cast<NCWnd>(Window->GetChildWindow(TEXT("OptionsPage")));
    ASSERT_NE(Controls, nullptr);
    ASSERT_NE(Options, nullptr);
    EXPECT_TRUE(Controls->IsShowWindow(0));
    EXPECT_FALSE(Options->IsShowWindow(0));

    auto* Area = Cast<NCScrollWnd>(Window->GetChildWindow(TEXT("SampleScrollArea")));
    ASSERT_NE(Area, nullptr);
    EXPECT_TRUE(Area->IsContainer());
    EXPECT_EQ(Area->GetMaxHeight(), 320);
    EXPECT_NE(Area->GetChildWindow(TEXT("ScrollItem8")), nullptr);
    auto* Slider = Cast<NCSliderCtrl>(Window->GetChildWindow(TEXT("SampleSlider")));
    ASSERT_NE(Slider, nullptr);
    EXPECT_EQ(Slider->GetTotalTickCount(), 5);
    EXPECT_EQ(Slider->GetCurrentTick(), 2);

    const auto IsFound = [](const FString& Name)
    { return !Name.IsEmpty() && !Name.Equals(TEXT("Default.BlackTexture")); };
    const FString Looks[] = {
        Tabs->GetTabArray()[0]->GetForeground(), Tabs->GetTabArray()[0]->GetBackground(),
        Area->GetUpButton()->GetForeground(),    Area->GetDownButton()->GetBackground(),
        Slider->GetBackTexture(),                Slider->GetTickTexture(),
        Slider->GetThumbButtonForeTexture(),     Slider->GetThumbButtonBackTexture(),
    };
    for (const FString& Look : Looks)
        EXPECT_TRUE(IsFound(Look)) << Look.ToUtf8();

    const NCRect Second = Tabs->GetTabArray()[1]->GetWindowRect();
    const LPARAM Point = MakePointLParam(static_cast<INT>(Second.X) + 10, static_cast<INT>(Second.Y) + 10);
    Console->DispatchWndMsg(GConsoleHwnd, WM_MOUSEMOVE, 0, Point);
    Console->PostProcessMessage();
    Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDOWN, MK_LBUTTON, Point);
    Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONUP, 0, Point);
    EXPECT_TRUE(Options->IsShowWindow(0));
    EXPECT_FALSE(Controls->IsShowWindow(0));
}

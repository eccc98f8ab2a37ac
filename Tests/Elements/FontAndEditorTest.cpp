// What window creation from definitions gives each window after its size and anchor: the font of
// the definition (down the tree unless a window already has a valid font), the scroll-bar
// offsets, the UI editor's record, the relative-drag flag, the drawer, and the window's script
// handle.
#include "DefinitionsTest.h"
#include "HostConsole.h"

#include "GameEngine.h"
#include "Controls/NCButton.h"
#include "Window/NCConsole.h"
#include "Controls/NCDrawerWindowInfo.h"
#include "Window/NCEditorInfo.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NStyleManager.h"
#include "Handles/UButtonHandle.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Loader/XMLNode.h"
#include "TextControls/NCTextBox.h"

#include <array>

namespace
{
// A window that keeps the last scroll-bar placement it was given.
class NCScrollRecordingWnd : public NCWnd
{
    DECLARE_CLASS(NCScrollRecordingWnd, NCWnd)

    void SetScrollBarPosition(INT X, INT Y, INT HeightOffset) override
    {
        // The count tells a call that passes three zeros from no call at all, which the placement
        // alone can't show.
        ++Calls;
        Placement = {X, Y, HeightOffset};
    }

    INT Calls = 0;
    // Starts as zeros, so a window that was given no placement compares equal to {0, 0, 0}.
    std::array<INT, 3> Placement{};
};

// A plain control definition whose control records its scroll-bar placement.
class XMLScrollRecordingData : public XMLUIData
{
public:
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override
    {
        // The window must be in m_pWnd before CreateDefaultProperty runs, because that call is not
        // handed the window as an argument.
        m_pWnd = new NCScrollRecordingWnd;
        return CreateDefaultProperty(NameTable, Parent);
    }
};
}

// Stands at file scope, where the class is still visible although it was declared in an unnamed
// namespace.
IMPLEMENT_CLASS(NCScrollRecordingWnd, 0, TEXT("DefinitionsTests"))

namespace
{
// Tests write a document with Element, load it and create windows with CreateWindows, then look
// the results up with Find and FontOf. The two fonts and the "Title" style made in SetUp are what
// the documents refer to by name, so they must exist before any window is created.
class FontAndEditorTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        // A fatal failure inside StartConsole would end only that function; the macro makes it end
        // SetUp too, before the console is used.
        ASSERT_NO_FATAL_FAILURE(StartConsole());
        Manager()->InitializeAllUIScript();
        BigFont = Engine.GetFontManager()->CreateFixedFont(TEXT("Big"), 9, 16);
        SmallFont = Engine.GetFontManager()->CreateFixedFont(TEXT("Small"), 5, 8);
        // Without this check two invalid ids could compare equal, and the font tests would pass
        // without proving anything.
        ASSERT_TRUE(BigFont.IsValid() && SmallFont.IsValid());
        // "Title" brings a font, a colour and a line type together, so a test can see which of the
        // three a definition replaces and which it leaves.
        NStyleManager::GetObj()->AddStyleData(TEXT("Title"),
                                              new FontDrawInfo(BigFont, 0xFF112233, 0, FLT_UnderLine, 0.f, 0));
    }

    // An element of 40 x 20 at the top left whose DefaultProperty carries the attributes and
    // elements given, followed by the element's own content.
    static std::string Element(const std::string& Tag, const std::string& Name,
                               const std::string& PropertyAttributes = "", const std::string& PropertyContent = "",
                               const std::string& Content = "")
    {
        // PropertyContent lands inside DefaultProperty, where UseFont and ScrollBarOffset belong;
        // Content follows it, for child controls and the Drawer. PropertyAttributes is joined
        // straight after the closing quote of the name, so it must begin with a space, as in R"(
        // relativeDrag="false")".
        return "<" + Tag + "><DefaultProperty name=\"" + Name + "\"" + PropertyAttributes + ">" + PropertyContent +
               "<Size><AbsoluteSize width=\"40\" height=\"20\"/></Size><Position/></DefaultProperty>" + Content + "</" +
               Tag + ">\n";
    }

    // Defines the document's windows and creates the ones named.
    void CreateWindows(const std::string& Body, std::initializer_list<const TCHAR*> Names)
    {
        // The whole document is loaded first, so a window may refer to another one defined in it.
        // A failed assertion returns from this helper alone and the calling test goes on.
        ASSERT_TRUE(ProcessFile(Manager()->GetDataManager(), WriteDocument("UI.xml", Body)));
        for (const TCHAR* Name : Names)
            ASSERT_TRUE(Manager()->CreateWindowByName(Name)) << FString(Name).ToUtf8();
    }

    // A top-level window by name, or "Top.Control" for a control anywhere inside it.
    static NCWnd* Find(const FString& Path)
    {
        // Splits at the first dot: for "Main.Own" the dot is at 4, so Left(4) gives "Main" and
        // Mid(5) gives "Own". A path without a dot names a top-level window. If that window is
        // missing the answer is null and no child is looked for.
        const INT Dot = Path.InStr(TEXT("."));
        NCWnd* Top = Manager()->GetCurrentNameMap()->FindRef(Dot == INDEX_NONE ? Path : Path.Left(Dot));
        return Dot == INDEX_NONE || !Top ? Top : Manager()->FindChildControl(Top, Path.Mid(Dot + 1));
    }

    static const FontDrawInfo& FontOf(const FString& Path)
    {
        NCWnd* Window = Find(Path);
        EXPECT_NE(Window, nullptr) << Path.ToUtf8();
        static FontDrawInfo Missing;
        return Window ? *Window->GetFontDrawInfo() : Missing;
    }

    FONTID BigFont;
    FONTID SmallFont;
};
}

TEST_F(FontAndEditorTest, AWindowWithAKnownFontKeepsItAndItsChildrenKeepWhatTheyHad)
{
    // "Main" names a font that exists, so nothing is handed down. "Own" has its own font and
    // "Plain" names none.
    CreateWindows(
        Element("Window", "Main", "", R"(<UseFont fontName="Big"/>)",
                Element("TextBox", "Plain") + Element("TextBox", "Own", "", R"(<UseFont fontName="Small"/>)")),
        {TEXT("Main")});

    EXPECT_EQ(FontOf(TEXT("Main")).Font, BigFont);
    EXPECT_EQ(FontOf(TEXT("Main.Own")).Font, SmallFont);
    // "Plain" stays without a valid font even though its parent has one.
    EXPECT_FALSE(FontOf(TEXT("Main.Plain")).Font.IsValid());
}

TEST_F(FontAndEditorTest, AWindowWithoutAValidFontHandsItsDrawInfoDownExceptBelowAValidOne)
{
    const std::string Inner =
        Element("Window", "Inner", "", R"(<UseFont fontName="Small"/>)", Element("TextBox", "Deep"));
    // No font called "Unknown" is created in SetUp, so "Main" ends up with a colour but no valid
    // font. That is the case in which the draw info goes down the tree.
    CreateWindows(Element("Window", "Main", "",
                          R"(<UseFont fontName="Unknown"><Color R="10" G="20" B="30"/></UseFont>)",
                          Element("TextBox", "Plain") + Inner),
                  {TEXT("Main")});

    // R 10, G 20, B 30 are 0x0A, 0x14, 0x1E, and the alpha byte is 0xFF, which gives 0xFF0A141E.
    EXPECT_EQ(FontOf(TEXT("Main")).Color, 0xFF0A141Eu);
    // The colour handed down replaces the text box's own default text colour.
    EXPECT_EQ(FontOf(TEXT("Main.Plain")).Color, 0xFF0A141Eu);
    EXPECT_EQ(FontOf(TEXT("Main.Inner")).Font, SmallFont);
    // "Inner" has a valid font, so it keeps its whole record: its UseFont gives no colour, and the
    // 0 is not overwritten by the colour of "Main".
    EXPECT_EQ(FontOf(TEXT("Main.Inner")).Color, 0u);
    // Below a valid font the text box keeps its own record: its text colour.
    EXPECT_EQ(FontOf(TEXT("Main.Deep")).Color, NCTextBox::DefaultTextColor);
}

TEST_F(FontAndEditorTest, TheStyleComesFirstThenTheFontTheColourWhenGivenAndTheLineType)
{
    struct FCase
    {
        const char* UseFont;
        bool bBigFont;
        bool bSmallFont;
        DWORD Color;
        INT LineType;
    };
    // Each row shows what is left of the style after the other parts are applied. In the second,
    // "Small" replaces the font of "Title" while the colour and underline stay. In the third, 1,
    // 2, 3 becomes 0xFF010203. An unknown style adds nothing, so the colour is 0 and the line type
    // FLT_NotGiven, which is distinct from the FLT_None of an explicit line="none".
    const FCase Cases[] = {
        {R"(<UseFont styleName="Title"/>)", true, false, 0xFF112233, FLT_UnderLine},
        {R"(<UseFont styleName="Title" fontName="Small"/>)", false, true, 0xFF112233, FLT_UnderLine},
        {R"(<UseFont styleName="Title"><Color R="1" G="2" B="3"/></UseFont>)", true, false, 0xFF010203, FLT_UnderLine},
        {R"(<UseFont styleName="Title" line="line-through"/>)", true, false, 0xFF112233, FLT_LineThrough},
        {R"(<UseFont styleName="Missing" fontName="Small"/>)", false, true, 0, FLT_NotGiven},
        {R"(<UseFont fontName="Small" line="none"/>)", false, true, 0, FLT_None},
    };
    std::string Body;
    // The row index becomes the window name, "Case0" to "Case5"; the loop below rebuilds the same
    // names to pair each window with its row.
    for (size_t Index = 0; Index < std::size(Cases); ++Index)
        Body += Element("Window", "Case" + std::to_string(Index), "", Cases[Index].UseFont);
    ASSERT_TRUE(ProcessFile(Manager()->GetDataManager(), WriteDocument("UI.xml", Body)));

    for (size_t Index = 0; Index < std::size(Cases); ++Index)
    {
        SCOPED_TRACE(Cases[Index].UseFont);
        const FString Name = FString::Printf(TEXT("Case%d"), static_cast<INT>(Index));
        ASSERT_TRUE(Manager()->CreateWindowByName(Name));
        const FontDrawInfo& Info = FontOf(Name);
        // Every row sets exactly one of the two flags; a row with neither would expect an invalid
        // id.
        EXPECT_EQ(Info.Font, Cases[Index].bBigFont ? BigFont : Cases[Index].bSmallFont ? SmallFont : FONTID());
        EXPECT_EQ(Info.Color, Cases[Index].Color);
        EXPECT_EQ(Info.LineType, Cases[Index].LineType);
    }
}

TEST_F(FontAndEditorTest, ScrollBarOffsetsReachTheWindowWhenAnyIsNotZero)
{
    struct FCase
    {
        const char* Offset;
        INT Calls;
        std::array<INT, 3> Placement;
    };
    // One value other than zero is enough for a call, and values not given count as 0: y="7" alone
    // arrives as {0, 7, 0}. Three explicit zeros behave like a missing element, with no call.
    const FCase Cases[] = {
        {R"(<ScrollBarOffset x="3" y="4" heightOffset="-5"/>)", 1, {3, 4, -5}},
        {R"(<ScrollBarOffset y="7"/>)", 1, {0, 7, 0}},
        {R"(<ScrollBarOffset x="0" y="0" heightOffset="0"/>)", 0, {0, 0, 0}},
        {"", 0, {0, 0, 0}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Offset);
        XMLDocument* Document = nullptr;
        // The document is loaded directly and not through the definition store, so that the
        // recording definition can be put in place of the usual one for a TextBox.
        ASSERT_TRUE(XMLManager::GetObj()->LoadDocument(
            WriteDocument("List.xml", Element("TextBox", "List", "", Case.Offset)), &Document));
        XMLNode* Node = nullptr;
        ASSERT_TRUE(Document->GetRootNode(TEXT("QvUI"))->GetUniqueChildNode(TEXT("TextBox"), &Node));
        XMLScrollRecordingData Data;
        Data.SetType(TEXT("TextBox"));
        // The steps build on each other: Process reads the node into the definition, and Create
        // then makes the window from what was read.
        ASSERT_TRUE(Data.Process(Node, FString()));
        ASSERT_TRUE(Data.PreCreate());
        ASSERT_TRUE(Data.Create(nullptr, nullptr));

        // The static cast holds because the Create of XMLScrollRecordingData puts this class into
        // m_pWnd.
        auto* Window = static_cast<NCScrollRecordingWnd*>(Data.GetWnd());
        EXPECT_EQ(Window->Calls, Case.Calls);
        EXPECT_EQ(Window->Placement, Case.Placement);
        // The window has a parent even though Create was given none. It must be unregistered there
        // before the delete, or the parent would keep a pointer to a destroyed window.
        Window->GetParentWnd()->UnRegisterChildWindow(Window->GetHandle());
        delete Window;
    }
}

TEST_F(FontAndEditorTest, TheRelativeDragFlagIsTheDefinitionsAndOneWhenNotGiven)
{
    CreateWindows(Element("Window", "Main", "", "",
                          Element("TextBox", "Unset") + Element("TextBox", "Off", R"( relativeDrag="false")") +
                              Element("TextBox", "On", R"( relativeDrag="true")")),
                  {TEXT("Main")});

    // With no attribute the flag is 1, the same as for an explicit "true"; only "false" gives 0.
    EXPECT_EQ(Find(TEXT("Main.Unset"))->GetDragParent(), 1);
    EXPECT_EQ(Find(TEXT("Main.Off"))->GetDragParent(), 0);
    EXPECT_EQ(Find(TEXT("Main.On"))->GetDragParent(), 1);
}

TEST_F(FontAndEditorTest, TheEditorRecordIsFilledOnlyInTheUIEditor)
{
    // "Edited" is created in the UI editor, "Played" in the game, from the same definition.
    std::string Body = Element("Window", "Base");
    // Both windows take their size from "Base" through extends, as they give none themselves. No
    // window "Elsewhere" is defined in this document, yet creation succeeds and the editor record
    // still carries the name.
    for (const char* Name : {"Edited", "Played"})
        Body +=
            std::string("<Window hidden=\"true\" parent=\"Elsewhere\"><DefaultProperty name=\"") + Name +
            "\" extends=\"Base\"><Position anchorPoint=\"TopRight\" relativePoint=\"BottomRight\" relativeTo=\"Base\" "
            "offsetX=\"5\" offsetY=\"-3\" anchored=\"true\"/><UseFont styleName=\"Title\"/></DefaultProperty>" +
            Element("TextBox", "Label", "", R"(<UseFont styleName="Body"/>)") + "</Window>\n";
    CreateWindows(Body, {TEXT("Base"), TEXT("Played")});
    // Has to come after "Base" and "Played" are created and before "Edited" is. The definitions
    // were already loaded with the flag unset, so the difference checked below comes from creation
    // alone.
    GQvIsUIEditor = 1;
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Edited")));

    for (const TCHAR* Name : {TEXT("Edited"), TEXT("Played")})
    {
        SCOPED_TRACE(FString(Name).ToUtf8());
        // Also serves as the expected value of Hidden and Anchored, which are true in the
        // definition and so 1 in a filled record.
        const UBOOL bEditor = FString(Name).Equals(TEXT("Edited"));
        NCWnd* Window = Find(Name);
        ASSERT_NE(Window, nullptr);
        const NCEditorInfo& Info = *Window->GetEditorInfo();
        const NCEditorInfo& Label = *Manager()->FindChildControl(Window, TEXT("Label"))->GetEditorInfo();
        EXPECT_EQ(Info.Hidden, bEditor);
        EXPECT_TEXT_EQ(Info.Extends, bEditor ? TEXT("Base") : TEXT(""));
        EXPECT_TEXT_EQ(Info.Parent, bEditor ? TEXT("Elsewhere") : TEXT(""));
        EXPECT_TEXT_EQ(Info.FontStyle, bEditor ? TEXT("Title") : TEXT(""));
        EXPECT_TEXT_EQ(Info.RelativeTo, bEditor ? TEXT("Base") : TEXT(""));
        // TopRight is recorded as 3 and BottomRight as 9. A record that was not filled holds 1 for
        // both points, not 0.
        EXPECT_EQ(Info.AnchorPoint, bEditor ? 3 : 1);
        EXPECT_EQ(Info.RelativePoint, bEditor ? 9 : 1);
        EXPECT_EQ(Info.Anchored, bEditor);
        EXPECT_FLOAT_EQ(Info.OffsetX, bEditor ? 5.f : 0.f);
        EXPECT_FLOAT_EQ(Info.OffsetY, bEditor ? -3.f : 0.f);
        EXPECT_TEXT_EQ(Label.FontStyle, bEditor ? TEXT("Body") : TEXT(""));
        EXPECT_TRUE(Label.Extends.IsEmpty());
    }
}

TEST_F(FontAndEditorTest, AWindowWithADrawerBecomesTheDrawerOfItsOwnerWhenLoaded)
{
    // "Tray" is defined but not in the list of windows to create; its window has to exist without
    // being asked for by name.
    CreateWindows(
        Element("Window", "Owner") +
            Element(
                "Window", "Tray", "", "",
                R"(<Drawer ownerWindow="Owner" direction="Bottom" offsetX="4" offsetY="6" directionFixed="true"/>)"),
        {TEXT("Owner")});

    // Reached through the definition's own window. Cast answers null for another class, so the
    // assertion below covers a wrong type as well as a missing window.
    auto* Tray = Cast<NCFrameWnd>(Manager()->GetDataManager().FindWindowData(TEXT("Tray"))->GetWnd());
    ASSERT_NE(Tray, nullptr);
    EXPECT_EQ(Tray->GetParentWnd(), Find(TEXT("Owner")));
    EXPECT_EQ(Tray->GetShowAnimType(), NCFrameWnd::ANIM_Drawer);
    FString OwnerName;
    // Starting from 0 makes the later checks for 4, 6 and 1 fail if the getter leaves these values
    // untouched.
    INT Direction = 0, OffsetX = 0, OffsetY = 0, bFixed = 0;
    Tray->GetDrawerWndInfo(OwnerName, Direction, OffsetX, OffsetY, bFixed);
    EXPECT_TEXT_EQ(OwnerName, TEXT("Owner"));
    EXPECT_EQ(Direction, NCDrawerWindowInfo::DIR_Bottom);
    EXPECT_EQ(OffsetX, 4);
    EXPECT_EQ(OffsetY, 6);
    EXPECT_EQ(bFixed, 1);
}

TEST_F(FontAndEditorTest, WindowsFromDefinitionsAreTheTargetsOfTheirScriptHandles)
{
    CreateWindows(Element("Window", "Main", "", "", Element("TextBox", "Label") + Element("Button", "OK")),
                  {TEXT("Main")});

    for (const TCHAR* Path : {TEXT("Main"), TEXT("Main.Label"), TEXT("Main.OK")})
    {
        NCWnd* Window = Find(Path);
        ASSERT_NE(Window->GetScriptHandle(), nullptr) << FString(Path).ToUtf8();
        // The link is checked both ways: the handle points back at its window, and the handle
        // manager answers the same handle for the window's full path.
        EXPECT_EQ(Window->GetScriptHandle()->GetTargetWnd(), Window);
        EXPECT_EQ(Window->GetScriptHandle(),
                  WindowHandleManager::GetObj()->GetHandle(Window->GetFullPathNameW(), nullptr));
    }
    // The class of the handle follows the kind of control: a Button gets a UButtonHandle.
    EXPECT_TRUE(Find(TEXT("Main.OK"))->GetScriptHandle()->IsA(UButtonHandle::StaticClass()));
}

TEST_F(FontAndEditorTest, ASecondWindowOfTheSamePathSharesTheHandleAndAnUnnamedWindowHasNone)
{
    // Builds a window by hand, without a definition. Both names are set before registration, and
    // nothing is done to the window afterwards, so its handle must be there once
    // RegisterChildWindow returns.
    auto Register = [this](const TCHAR* FullPath) {
        NCWnd* Window = new NCWnd;
        Window->SetWindowName(FullPath, 0);
        Window->SetFullPathName(FullPath);
        EXPECT_NE(Console->GetConsole()->RegisterChildWindow(Window, NCWS_Shown), nullptr);
        return Window;
    };
    NCWnd* First = Register(TEXT("Twin"));
    NCWnd* Second = Register(TEXT("Twin"));
    // With an empty path there is nothing to find a handle by, so this window must end up with
    // none.
    NCWnd* Unnamed = Register(TEXT(""));

    ASSERT_NE(First->GetScriptHandle(), nullptr);
    EXPECT_EQ(Second->GetScriptHandle(), First->GetScriptHandle());
    // The second window shares the handle but does not take it over: the target stays the window
    // registered first.
    EXPECT_EQ(First->GetScriptHandle()->GetTargetWnd(), First);
    EXPECT_EQ(Unnamed->GetScriptHandle(), nullptr);
}

/*
 * Writes small XML documents, reads them with ProcessFile into an XMLDataManager and checks the
 * records, child lists, lookups and log reports that result. Reading alone does not connect a
 * definition to the one it extends: PreCreate on the window does that, so tests of inherited
 * values call it between the read and the checks. Those tests use the store of the XMLUIManager
 * singleton, which outlives a test, and empty it with DestroyUIData at the end. The others use a
 * store of their own. Failures are checked through a log capture that is opened before the failing
 * call.
 */
#include "DefinitionsTest.h"

#include "Elements/XMLWebBrowserWndData.h"
#include "Loader/XMLUIRecords.h"
#include "Window/ReadNesting.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Body is the whole text of the document, so a case can break the window element itself and not
// just its content. Message is looked for as part of the captured log.
struct FFailureCase
{
    const char* Label;
    std::string Body;
    const TCHAR* Message;
};
}

TEST_F(DefinitionsTest, AWindowReadsItsRecordAndItsControlsInDocumentOrder)
{
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Main.xml", R"(
<Window script="MainWnd" state="GamingState" ShowInArena="true" hidden="maybe">
  <DefaultProperty name="Main" alwaysOnTop="true">
    <Size><RelativeSize widthRate="50" heightRate="100"/></Size>
    <Position relativeTo="undefined"/>
    <UseFont styleName="Default" line="underline"><Color R="255"/></UseFont>
  </DefaultProperty>
  <frame size="Small" exitbutton="false"/>
  <ResizeFrame x="1" y="2" width="3" height="4"/>
  <Drawer ownerWindow="Other" direction="Left"/>
  <ShowHideAnim><ShowAnim type="AlphaTransition" direction="Top"/><HideAnim type="PositionTransition" seconds="0.5"/></ShowHideAnim>
  <AdditionalState stateName="LoginState"/>
  <Button><DefaultProperty name="Ok"><Size><AbsoluteSize width="8" height="9"/></Size><Position anchorPoint="BottomRight"/></DefaultProperty></Button>
  <!-- a comment between controls -->
  <TextBox><DefaultProperty name="Label" extends="Ok"><Tooltip type="Text" text="12"/><TabOrder postOrder="Ok"/></DefaultProperty></TextBox>
  <Window><DefaultProperty name="Inner"><Size><AbsoluteSize width="1" height="1"/></Size><Position/></DefaultProperty>
    <Button><DefaultProperty name="Deep"><Size><AbsoluteSize width="1" height="1"/></Size><Position/></DefaultProperty></Button>
  </Window>
</Window>
)")));
    // Defined as "Main" and found as "MAIN": the lookup ignores letter case.
    XMLWindowData* Main = Store.FindWindowData(TEXT("MAIN"));
    ASSERT_NE(Main, nullptr);
    EXPECT_TEXT_EQ(Main->GetType(), TEXT("Window"));
    // alwaysOnTop is given as true; alwaysOnBack is not given and reads 0.
    EXPECT_EQ(Main->GetAlwaysOnTop(), 1);
    EXPECT_EQ(Main->GetAlwaysOnBack(), 0);
    // "maybe" is no boolean: not given.
    EXPECT_EQ(Main->GetHidden(), 0);
    // static_cast checks nothing at run time, so the kind is asserted before a field of the
    // relative size is read. Rates are given in percent and stored as fractions: 50 becomes 0.5
    // and 100 becomes 1.0.
    auto* Size = static_cast<XMLUIRelativeSize*>(Main->GetSize());
    ASSERT_EQ(Size->GetKind(), XMLUISize::KIND_Relative);
    EXPECT_FLOAT_EQ(Size->m_fWidthRate, 0.5f);
    EXPECT_FLOAT_EQ(Size->m_fHeightRate, 1.0f);
    EXPECT_EQ(Size->m_iOffsetWidth, 0);
    // The element gives no anchor, so both points read 1, and a relativeTo of "undefined" reads as
    // an empty name.
    EXPECT_EQ(Main->GetPosition()->m_iAnchorPoint, 1);
    EXPECT_EQ(Main->GetPosition()->m_iRelativePoint, 1);
    EXPECT_TRUE(Main->GetPosition()->m_strRelativeTo.IsEmpty());
    // Just R="255" is given: green and blue read 0 and alpha is full, which makes 0xFFFF0000.
    EXPECT_EQ(Main->GetFontInfo()->m_dwColor, 0xFFFF0000u);
    EXPECT_EQ(Main->GetFontInfo()->m_iLineType, 2);
    // The frame element gives a size and no exit button. Its direction and movable switch are not
    // given and read 3 and 1, so a missing value is not 0 for every field.
    EXPECT_EQ(Main->GetFrameSize(), 1);
    EXPECT_EQ(Main->GetFrameDirection(), 3);
    EXPECT_EQ(Main->GetFrameExitBtn(), 0);
    EXPECT_EQ(Main->GetFrameMovable(), 1);
    // ResizeFrame gives no direction, which reads 2; the height is the 4 of its attribute.
    EXPECT_EQ(Main->GetResizeFrameDirection(), 2);
    EXPECT_FLOAT_EQ(Main->GetResizeFrameRect().Height, 4.0f);
    EXPECT_EQ(Main->GetDrawerDirection(), 1);
    // Neither the offset nor the fixed direction is given on the Drawer element, and both read 0.
    EXPECT_EQ(Main->GetDrawerOffsetX(), 0);
    EXPECT_EQ(Main->GetIsDirectionFixed(), 0);
    EXPECT_EQ(Main->GetShowAnim(), 3);
    EXPECT_EQ(Main->GetHideAnim(), 4);
    // ShowAnim gives no seconds and reads 0, while HideAnim keeps its own 0.5.
    EXPECT_FLOAT_EQ(Main->GetShowAnimInfo().Seconds, 0.0f);
    EXPECT_FLOAT_EQ(Main->GetHideAnimInfo().Seconds, 0.5f);
    // The document names no working configuration; the definition still answers "Game".
    EXPECT_TEXT_EQ(Main->GetWorkingConfiguration(), TEXT("Game"));
    ASSERT_EQ(Main->GetAdditionalStates().Num(), 1);

    TArray<XMLUIData*>* Children = Main->GetChildList();
    ASSERT_NE(Children, nullptr);
    // The XML comment between the controls makes no child, and Deep belongs to the list of Inner,
    // not to this one.
    ASSERT_EQ(Children->Num(), 3);
    const TCHAR* const Names[] = {TEXT("Ok"), TEXT("Label"), TEXT("Inner")};
    const TCHAR* const Types[] = {TEXT("Button"), TEXT("TextBox"), TEXT("Window")};
    // The children must stand in document order, and each must know its parent both by pointer and
    // by name.
    for (INT Index = 0; Index < 3; ++Index)
    {
        XMLUIData* Child = (*Children)[Index];
        EXPECT_TEXT_EQ(Child->GetName(), Names[Index]);
        EXPECT_TEXT_EQ(Child->GetType(), Types[Index]);
        EXPECT_EQ(Child->GetParentData(), Main);
        EXPECT_TEXT_EQ(Child->GetParentName(), TEXT("Main"));
    }
    XMLUIData* Label = (*Children)[1];
    // Label extends Ok, which has a size, but PreCreate has not run here, so nothing is inherited
    // yet and the size is null.
    EXPECT_EQ(Label->GetSize(), nullptr);
    EXPECT_EQ(Label->GetTooltipText(), 12);
    EXPECT_TEXT_EQ(Label->GetTabPostOrder(), TEXT("Ok"));

    // Dotted lookups, and a control in a nested window through the window and the parent chain.
    EXPECT_EQ(Store.GetData(TEXT("Main.Inner.Deep"), nullptr), Main->GetChildData(TEXT("Deep")));
    // Inner gives no ShowInArena itself, while Main around it gives true; Inner reads 1.
    EXPECT_EQ(static_cast<XMLWindowData*>((*Children)[2])->GetShowInArena(), 1);
}

TEST_F(DefinitionsTest, PreCreateLinksExtendedDefinitionsAndRefusesACycle)
{
    // PreCreate takes no store as an argument, so the definitions to be linked are put into the
    // manager's own store.
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Extends.xml", Window("Base", std::string(), " frame=\"true\"") + R"(
<Window><DefaultProperty name="Derived" extends="Base" alwaysOnTop="false"/>
  <Button><DefaultProperty name="Ok" alwaysOnTop="true"><Size><AbsoluteSize width="8" height="9"/></Size><Position/></DefaultProperty></Button>
  <TextBox><DefaultProperty name="Label" extends="Ok"/></TextBox>
  <TextBox><DefaultProperty name="Loop" extends="Loop"/></TextBox>
</Window>
)")));
    XMLWindowData* Derived = Store.FindWindowData(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    FLogCapture Log;
    Derived->PreCreate();
    // Derived gives no frame and takes the 1 of Base. It does give alwaysOnTop="false", and its
    // own value goes before an inherited one.
    EXPECT_EQ(Derived->GetFrame(), 1);
    EXPECT_EQ(Derived->GetAlwaysOnTop(), 0);
    // The pointers are equal: an inherited size is the object of the base definition, not a copy,
    // so a change made through one shows in the other.
    EXPECT_EQ(Derived->GetSize(), Store.FindWindowData(TEXT("Base"))->GetSize());
    XMLUIData* Label = Derived->GetChildData(TEXT("Label"));
    EXPECT_EQ(Label->GetSize(), Derived->GetChildData(TEXT("Ok"))->GetSize());
    EXPECT_EQ(Label->GetAlwaysOnTop(), 1);
    // Loop extends itself. The link is refused and stays null, since a getter that follows the
    // chain would otherwise never reach an end; the value then reads 0, as for a definition that
    // extends nothing.
    XMLUIData* Loop = Derived->GetChildData(TEXT("Loop"));
    EXPECT_EQ(Loop->GetExtendsData(), nullptr);
    EXPECT_EQ(Loop->GetAlwaysOnTop(), 0);
    EXPECT_TRUE(Log.Contains(TEXT("XMLUIData(Loop):extends leads back to this definition!!")));
    // Ends the life of the definitions, so the pointers taken above must not be used after it. The
    // next test starts with an empty manager store.
    Store.DestroyUIData();
}

// While a window links its tree, names are found through an index of the tree; it must find what
// the walk over the tree finds: the first definition of the name, depth first in document order,
// whatever its letter case.
TEST_F(DefinitionsTest, ExtendsInsideAWindowFindTheFirstDefinitionOfTheNameDepthFirst)
{
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    // Two definitions share the name Twin apart from letter case. Inner stands before the outer
    // "twin", so depth first its 8 by 9 button is met before the 3 by 3 one.
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Tree.xml", Window("Main", R"(
  <Window><DefaultProperty name="Inner"><Size><AbsoluteSize width="1" height="1"/></Size><Position/></DefaultProperty>
    <Button><DefaultProperty name="Twin" alwaysOnTop="true"><Size><AbsoluteSize width="8" height="9"/></Size><Position/></DefaultProperty></Button>
    <Button><DefaultProperty name="InnerLabel" extends="Label"/></Button>
  </Window>
  <Button><DefaultProperty name="twin"><Size><AbsoluteSize width="3" height="3"/></Size><Position/></DefaultProperty></Button>
  <Button><DefaultProperty name="Label" extends="TWIN"/></Button>
  <Button><DefaultProperty name="Dotted" extends="Inner.Twin"/></Button>
)"))));
    XMLWindowData* Main = Store.FindWindowData(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    Main->PreCreate();
    auto* Inner = static_cast<XMLWindowData*>(Main->GetChildData(TEXT("Inner")));
    XMLUIData* InnerTwin = Inner->GetChildData(TEXT("Twin"));
    ASSERT_NE(InnerTwin, nullptr);
    EXPECT_EQ(Main->GetChildData(TEXT("TWIN")), InnerTwin);
    EXPECT_EQ(Main->GetChildData(TEXT("Label"))->GetExtendsData(), InnerTwin);
    // A dotted name goes through the named window and here reaches the same button.
    EXPECT_EQ(Main->GetChildData(TEXT("Dotted"))->GetExtendsData(), InnerTwin);
    // Just the button inside Inner sets alwaysOnTop, so the 1 confirms which of the two was
    // linked.
    EXPECT_EQ(Main->GetChildData(TEXT("Label"))->GetAlwaysOnTop(), 1);
    EXPECT_EQ(Inner->GetChildData(TEXT("InnerLabel"))->GetExtendsData(), nullptr)
        << "a name is looked up in its own window's tree";
    EXPECT_EQ(Main->GetChildData(TEXT("Nobody")), nullptr);
    Store.DestroyUIData();
}

// Every inheriting getter follows the chain by recursion: a chain as long as the bound every reader
// keeps inherits to its end, and a link that would make it longer is cut, so that no getter runs
// past the stack, whether each definition comes after the one it extends or before it.
TEST_F(DefinitionsTest, AnExtendsChainInheritsUpToTheReadersBound)
{
    // The reports expected below spell out 256 and 257, so they must be changed along with
    // GMaxReadNesting.
    constexpr INT Max = GMaxReadNesting;
    for (const bool bBaseFirst : {true, false})
    {
        SCOPED_TRACE(bBaseFirst ? "base first" : "base last");
        // T0 is the base; Ti extends T(i-1). Written base first, or from T(Max+1) down to the base.
        std::vector<std::string> Elements;
        // T0 alone gives a size and alwaysOnTop, so these values in a later link must have come
        // down the whole chain.
        Elements.push_back(R"(<TextBox><DefaultProperty name="T0" alwaysOnTop="true"><Size><AbsoluteSize width="8" height="9"/></Size><Position/></DefaultProperty></TextBox>)");
        // Runs to Max + 1, one link more than allowed: with a bound of 256 the definitions are T0
        // to T257.
        for (INT Index = 1; Index <= Max + 1; ++Index)
            Elements.push_back("<TextBox><DefaultProperty name=\"T" + std::to_string(Index) + "\" extends=\"T" +
                               std::to_string(Index - 1) + "\"/></TextBox>");
        if (!bBaseFirst)
            std::reverse(Elements.begin(), Elements.end());
        std::string Chain;
        for (const std::string& Element : Elements)
            Chain += Element;
        XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
        ASSERT_TRUE(ProcessFile(Store, WriteDocument("Chain.xml", Window("Main", Chain))));
        XMLWindowData* Main = Store.FindWindowData(TEXT("Main"));
        ASSERT_NE(Main, nullptr);
        FLogCapture Log;
        Main->PreCreate();
        // One link well inside the chain and the last one allowed. With a bound of 256, T256 gets
        // its width of 8 through 256 links.
        for (const INT Index : {65, Max})
        {
            XMLUIData* Link = Main->GetChildData(FString::Printf(TEXT("T%d"), Index));
            EXPECT_EQ(Link->GetExtendsData(), Main->GetChildData(FString::Printf(TEXT("T%d"), Index - 1)));
            EXPECT_EQ(Link->GetAlwaysOnTop(), 1) << Index;
            // Asserted because the next line reads through the pointer.
            ASSERT_NE(Link->GetSize(), nullptr);
            EXPECT_EQ(Link->GetSize()->GetWidth(), 8) << Index;
        }
        // The link from T257 to T256 is the one that is cut, so T257 inherits nothing and reads 0.
        XMLUIData* TooLong = Main->GetChildData(FString::Printf(TEXT("T%d"), Max + 1));
        EXPECT_EQ(TooLong->GetExtendsData(), nullptr);
        EXPECT_EQ(TooLong->GetAlwaysOnTop(), 0);
        EXPECT_TRUE(Log.Contains(TEXT("XMLUIData(T257):extends chain is longer than 256 definitions!!")));
        // T256 must not be reported, which fixes the cut at exactly one place in both orders.
        EXPECT_FALSE(Log.Contains(TEXT("XMLUIData(T256):extends chain")));
        // Done inside the loop, because the second pass defines Main and the same T names again.
        Store.DestroyUIData();
    }
}

TEST_F(DefinitionsTest, LookupsOfMissingOrNonWindowPathsAreReported)
{
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Main.xml", Window("Main", R"(<Button><DefaultProperty name="Ok"><Size><AbsoluteSize width="8" height="9"/></Size><Position/></DefaultProperty></Button>)"))));
    FLogCapture Log;
    // Ok is found but is a button, not a window that could hold Text, so the report differs from
    // that of a first name nobody defined. An empty path gives null too.
    EXPECT_EQ(Store.GetData(TEXT("Main.Ok.Text"), nullptr), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("mismatched window name : Main.Ok.Text")));
    EXPECT_EQ(Store.GetData(TEXT("Nowhere"), nullptr), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("mismatched window data : Nowhere")));
    EXPECT_EQ(Store.GetData(FString(), nullptr), nullptr);
}

TEST_F(DefinitionsTest, AnElementThatCannotBeReadFailsItsDocumentWithItsReport)
{
    // Gives the "no position" case a good size, so that the missing position is what its report is
    // about.
    const std::string Sized = "<Size><AbsoluteSize width=\"1\" height=\"1\"/></Size>";
    // The report carries the name of the definition if one was read; a bare Window element has
    // none and is reported as "undefined". In the "bad child" case the fault lies in B, and the
    // report looked for is the one its parent W adds.
    const FFailureCase Cases[] = {
        {"both sizes", "<Window><DefaultProperty name=\"W\"><Size><AbsoluteSize width=\"1\" height=\"1\"/><RelativeSize widthRate=\"1\" heightRate=\"1\"/></Size><Position/></DefaultProperty></Window>",
         TEXT("XMLUIData(W):neither Relative size nor Absolute size is defined!!")},
        {"no size", "<Window><DefaultProperty name=\"W\"><Position/></DefaultProperty></Window>",
         TEXT("XMLUIData(W):failed to get unique Size element!!")},
        {"no height", "<Window><DefaultProperty name=\"W\"><Size><AbsoluteSize width=\"1\"/></Size><Position/></DefaultProperty></Window>",
         TEXT("XMLUIData(W):height is not defined!!")},
        {"no position", "<Window><DefaultProperty name=\"W\">" + Sized + "</DefaultProperty></Window>",
         TEXT("XMLUIData(W):failed to get unique Position element!!")},
        {"no default property", "<Window/>", TEXT("XMLUIData(undefined):failed to get unique DefaultProperty!!")},
        {"drawer without direction", Window("W", "<Drawer ownerWindow=\"X\"/>"), TEXT("XMLUIData(W):direction is not defined!!")},
        {"show without hide", Window("W", "<ShowHideAnim><ShowAnim type=\"AlphaTransition\"/></ShowHideAnim>"),
         TEXT("XMLUIData(W):HideAnim node is not present!!")},
        {"bad child", Window("W", "<Button><DefaultProperty name=\"B\"/></Button>"), TEXT("XMLUIData(W):failed to process child window")},
    };
    for (const FFailureCase& Case : Cases)
    {
        // A new store and capture for each case, so that a report or window from an earlier case
        // cannot make this one pass.
        XMLDataManager Store;
        FLogCapture Log;
        EXPECT_FALSE(ProcessFile(Store, WriteDocument("Bad.xml", Case.Body))) << Case.Label;
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Label;
        // A document that fails leaves no window behind in the store.
        EXPECT_EQ(Store.GetWindowDataList().Num(), 0) << Case.Label;
    }
}

// The web browser element reads as its own definition (an XMLWebBrowserWndData) in every document.
TEST_F(DefinitionsTest, TheWebBrowserElementHasItsDefinitionClassInEveryDocument)
{
    const auto Control = [](const char* Tag, const char* Name)
    {
        return std::string("\n  <") + Tag + "><DefaultProperty name=\"" + Name +
               "\"><Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/></DefaultProperty></" + Tag + ">";
    };
    // Covers the element twice in one document and again in a second document read into the same
    // store. Page is used in both windows and is told apart by the window name in front.
    const FString First = WriteDocument("First.xml", Window("A", Control("WebBrowserCtrl", "Page") +
                                                                     Control("WebBrowserCtrl", "Other")));
    const FString Second = WriteDocument("Second.xml", Window("B", Control("WebBrowserCtrl", "Page")));
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, First));
    ASSERT_TRUE(ProcessFile(Store, Second));
    for (const TCHAR* Name : {TEXT("A.Page"), TEXT("A.Other"), TEXT("B.Page")})
    {
        XMLUIData* Page = Store.GetData(Name, nullptr);
        ASSERT_NE(Page, nullptr) << FString(Name).ToUtf8();
        EXPECT_TEXT_EQ(Page->GetType(), TEXT("WebBrowserCtrl"));
        // The type name is just a string; the dynamic_cast checks the class of the object that was
        // really built.
        EXPECT_NE(dynamic_cast<XMLWebBrowserWndData*>(Page), nullptr) << FString(Name).ToUtf8();
    }
}

// The document-level definitions of options, constants and default window positions: what they
// read, what they hand on, and their records.
#include "ElementsTest.h"
#include "Printers.h"

#include "Console/NCConstantManager.h"
#include "Elements/XMLConstantData.h"
#include "Elements/XMLDefaultPositionData.h"
#include "Elements/XMLOptionData.h"
#include "Flash/GFxFlashWnd.h"
#include "Window/NCConsole.h"

namespace
{
class SettingsElementsTest : public ElementsTest
{
protected:
    UBOOL ReadShared(const std::string& Body) { return ProcessFile(Store(), WriteDocument("Shared.xml", Body)); }

    NCConstantManager* Constants() { return Console->GetConstantManager(); }

    template <typename T>
    static TArray<BYTE> Record(T& Definition)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        Definition.Serialize(Writer);
        return Bytes;
    }

    static TArray<BYTE> Prefix(const TArray<BYTE>& Bytes, INT Count)
    {
        TArray<BYTE> First;
        for (INT Index = 0; Index < Count && Index < Bytes.Num(); ++Index)
            First.AddItem(Bytes[Index]);
        return First;
    }

    // The record read into a fresh definition writes the same bytes again.
    template <typename T>
    static void ExpectRoundTrip(T& Definition)
    {
        const TArray<BYTE> Bytes = Record(Definition);
        FBufferReader Reader(Bytes);
        T Copy;
        Copy.Serialize(Reader);
        EXPECT_FALSE(Reader.IsError());
        EXPECT_EQ(Reader.Tell(), Bytes.Num());
        EXPECT_EQ(Record(Copy), Bytes);
    }
};

const char* const ConstantDocument = R"(
<Constant>
  <ConstantFloat id="1" value="2.5"/>
  <ConstantInt id="7" value="1"/>
  <ConstantString id="7" value="seven"/>
  <ConstantBool id="3" value="maybe"/>
  <ConstantInt id="7" value="2"/>
  <ConstantBool id="4" value="true"/>
  <ConstantFloat value="3"/>
</Constant>
)";
}

TEST_F(SettingsElementsTest, ConstantsAreHandedOnKindByKindAndTheLaterIdWins)
{
    FLogCapture Log;
    ASSERT_TRUE(ReadShared(ConstantDocument));
    ASSERT_EQ(Store().GetConstants().Num(), 1);
    XMLConstantData& Definition = *Store().GetConstants()[0];
    // Items missing their number or value are reported and stay, with what they did not read not
    // given.
    EXPECT_EQ(Definition.GetInts().Num(), 2);
    EXPECT_EQ(Definition.GetStrings().Num(), 1);
    EXPECT_EQ(Definition.GetBools().Num(), 2);
    EXPECT_EQ(Definition.GetFloats().Num(), 2);
    EXPECT_TRUE(Log.Contains(TEXT("XMLConstantData:value is not defined!!")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLConstantData:id is not defined!!")));

    ASSERT_TRUE(Store().CreateConstant());
    INT Int = 0, Bool = 0;
    FLOAT Float = 0.f;
    FString String;
    EXPECT_TRUE(Constants()->GetConstantInt(7, Int));
    EXPECT_EQ(Int, 2);
    EXPECT_TRUE(Constants()->GetConstantString(7, String));
    EXPECT_TEXT_EQ(String, TEXT("seven"));
    EXPECT_FALSE(Constants()->GetConstantFloat(7, Float));
    EXPECT_TRUE(Constants()->GetConstantBool(4, Bool));
    EXPECT_EQ(Bool, 1);
    // The bool whose value is no word of its own is set as -1; the float without a number is set
    // under -9999 with its value not given.
    EXPECT_TRUE(Constants()->GetConstantBool(3, Bool));
    EXPECT_EQ(Bool, -1);
    EXPECT_TRUE(Constants()->GetConstantFloat(1, Float));
    EXPECT_EQ(Float, 2.5f);
    EXPECT_TRUE(Constants()->GetConstantFloat(-9999, Float));
    EXPECT_EQ(Float, -9999.f);
    EXPECT_FALSE(Constants()->GetConstantInt(-9999, Int));

    // Destroying the constants empties the manager.
    Store().DestroyConstant();
    EXPECT_FALSE(Constants()->GetConstantInt(7, Int));
    EXPECT_EQ(Store().GetConstants().Num(), 0);
}

TEST_F(SettingsElementsTest, ConstantRecordsFollowTheKindsAndRoundTrip)
{
    ASSERT_TRUE(ReadShared(ConstantDocument));
    XMLConstantData& Definition = *Store().GetConstants()[0];
    const TArray<BYTE> Bytes = Record(Definition);
    INT IntCount = 2, FirstId = 7, FirstValue = 1;
    EXPECT_EQ(Prefix(Bytes, 12), Written(IntCount, FirstId, FirstValue));
    ExpectRoundTrip(Definition);
}

TEST_F(SettingsElementsTest, WithoutAConstantManagerEveryConstantIsReported)
{
    ASSERT_TRUE(ReadShared(ConstantDocument));
    NConsoleWnd* Saved = GConsoleWnd;
    GConsoleWnd = nullptr;
    FLogCapture Log;
    EXPECT_FALSE(Store().GetConstants()[0]->Create());
    GConsoleWnd = Saved;
    for (const TCHAR* Line : {TEXT("Failed to add Constant(id=7)!!"), TEXT("Failed to add Constant(id=4)!!"),
                              TEXT("Failed to add Constant(id=3)!!"), TEXT("Failed to add Constant(id=-9999)!!")})
        EXPECT_TRUE(Log.Contains(Line)) << Utf8(FString(Line));
}

TEST_F(SettingsElementsTest, DefaultPositionItemsReadTheirPositionAndOptionalSize)
{
    FLogCapture Log;
    ASSERT_TRUE(ReadShared(R"(
<DefaultPosition>
  <DefaultPositionItem windowName="Offset"><Position relativePoint="BottomRight" offsetY="-5" anchored="true"/></DefaultPositionItem>
  <DefaultPositionItem windowName="Wide"><Position relativePoint="TopLeft" anchored="false"/><Size width="80"/></DefaultPositionItem>
  <DefaultPositionItem windowName="Bad"><Position relativePoint="TopLeft" anchored="sometimes"/></DefaultPositionItem>
  <DefaultPositionItem windowName="NoPosition"/>
  <DefaultPositionItem windowName="Offset"><Position relativePoint="TopLeft" anchored="false"/></DefaultPositionItem>
</DefaultPosition>
)"));
    EXPECT_TRUE(Log.Contains(TEXT("XMLDefaultPositionItemData:anchored is not defined!!")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLDefaultPositionItemData:failed to get unique Position element!!")));
    ASSERT_EQ(Store().GetDefaultPositions().Num(), 1);
    const TArray<XMLDefaultPositionItemData*>& Items = Store().GetDefaultPositions()[0]->GetItems();
    // An item whose reading stopped stays, with what it read and the initial values of the rest.
    ASSERT_EQ(Items.Num(), 5);
    const struct
    {
        INT Anchor, OffsetX, OffsetY, Anchored, Width, Height;
    } Expected[] = {{9, 0, -5, 1, -1, -1},
                    {1, 0, 0, 0, 80, -1},
                    {1, 0, 0, -1, -1, -1},
                    {0, -9999, -9999, -1, -1, -1},
                    {1, 0, 0, 0, -1, -1}};
    for (INT Index = 0; Index < Items.Num(); ++Index)
    {
        SCOPED_TRACE(Index);
        const XMLDefaultPositionItemData& Item = *Items[Index];
        EXPECT_EQ(Item.GetAnchor(), Expected[Index].Anchor);
        EXPECT_EQ(Item.GetOffsetX(), Expected[Index].OffsetX);
        EXPECT_EQ(Item.GetOffsetY(), Expected[Index].OffsetY);
        EXPECT_EQ(Item.GetAnchored(), Expected[Index].Anchored);
        EXPECT_EQ(Item.GetWidth(), Expected[Index].Width);
        EXPECT_EQ(Item.GetHeight(), Expected[Index].Height);
    }

    // The record: the item count, then name, anchor, offsets, anchored, width and height.
    XMLDefaultPositionData& Definition = *Store().GetDefaultPositions()[0];
    const TArray<BYTE> Bytes = Record(Definition);
    FString Name = TEXT("Offset");
    INT Count = 5, Anchor = 9, OffsetX = 0, OffsetY = -5, Anchored = 1, NoSize = -9999;
    const TArray<BYTE> First = Written(Count, Name, Anchor, OffsetX, OffsetY, Anchored, NoSize, NoSize);
    EXPECT_EQ(Prefix(Bytes, First.Num()), First);
    ExpectRoundTrip(Definition);
}

TEST_F(SettingsElementsTest, ANewWindowTakesItsDefaultPositionFromTheDefinitions)
{
    ASSERT_TRUE(ReadShared(Window("Main") + Window("Other") + R"(
<DefaultPosition>
  <DefaultPositionItem windowName="Main"><Position relativePoint="TopLeft" offsetX="30" offsetY="40" anchored="false"/><Size width="120"/></DefaultPositionItem>
  <DefaultPositionItem windowName="Main"><Position relativePoint="TopLeft" offsetX="1" offsetY="1" anchored="false"/></DefaultPositionItem>
</DefaultPosition>
<DefaultPosition>
  <DefaultPositionItem windowName="Other"><Position relativePoint="TopLeft" offsetX="5" offsetY="5" anchored="false"/></DefaultPositionItem>
</DefaultPosition>
)"));
    // The definitions survive the cache, as the running client reads them.
    const TArray<BYTE> Bytes = ToBytes(Store());
    Store().DestroyUIData();
    ASSERT_TRUE(Store().LoadXdat(Bytes));
    EXPECT_EQ(ToBytes(Store()), Bytes);

    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Other")));
    NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
    NCWnd* Other = Manager()->GetCurrentNameMap()->FindRef(TEXT("Other"));
    ASSERT_NE(Main, nullptr);
    ASSERT_NE(Other, nullptr);
    Main->MoveWindowAbs(500.f, 500.f, 0.f);
    Other->MoveWindowAbs(500.f, 500.f, 0.f);
    Console->DefaultPosition();
    // The first entry of the first definition only.
    EXPECT_EQ(Main->GetWindowRect(), (NCRect{30.f, 40.f, 120.f, 50.f}));
    EXPECT_EQ(Other->GetWindowRect().X, 500.f);
}

// A kept item that could not be read places its window with what it read ("1" is no anchored word,
// so the item stops there), or, with no position read, leaves the window where it is; through the
// cache as from the document.
TEST_F(SettingsElementsTest, AKeptItemThatCouldNotBeReadPlacesOrLeavesItsWindow)
{
    ASSERT_TRUE(ReadShared(Window("Main") + Window("Second") + R"(
<DefaultPosition>
  <DefaultPositionItem windowName="Main"/>
  <DefaultPositionItem windowName="Second"><Position relativePoint="TopLeft" offsetX="30" offsetY="40" anchored="1"/><Size width="7"/></DefaultPositionItem>
</DefaultPosition>
)"));
    const TArray<BYTE> Bytes = ToBytes(Store());
    Store().DestroyUIData();
    ASSERT_TRUE(Store().LoadXdat(Bytes));

    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Second")));
    NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
    NCWnd* Second = Manager()->GetCurrentNameMap()->FindRef(TEXT("Second"));
    ASSERT_NE(Main, nullptr);
    ASSERT_NE(Second, nullptr);
    Main->MoveWindowAbs(500.f, 500.f, 0.f);
    Second->MoveWindowAbs(500.f, 500.f, 0.f);
    Console->DefaultPosition();
    EXPECT_EQ(Main->GetWindowRect().X, 500.f);
    EXPECT_EQ(Main->GetWindowRect().Y, 500.f);
    EXPECT_FALSE(Main->IsAnchored());
    // The size was not read: the window keeps its own.
    EXPECT_EQ(Second->GetWindowRect(), (NCRect{30.f, 40.f, 100.f, 50.f}));
}

// Applying the definition finds each window by its name: a defined window, else the Flash window
// of that name; a name that names neither is skipped.
TEST_F(SettingsElementsTest, ApplyingDefaultPositionsReachesDefinedAndFlashWindows)
{
    ASSERT_TRUE(ReadShared(Window("Main") + R"(
<DefaultPosition>
  <DefaultPositionItem windowName="Main"><Position relativePoint="TopLeft" anchored="false"/></DefaultPositionItem>
  <DefaultPositionItem windowName="FlashPad"><Position relativePoint="BottomRight" offsetX="-4" anchored="true"/></DefaultPositionItem>
  <DefaultPositionItem windowName="Nowhere"><Position relativePoint="TopLeft" anchored="false"/></DefaultPositionItem>
</DefaultPosition>
)"));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
    NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    auto* Flash = new (UObject::GetTransientPackage(), TEXT("FlashPad"), GFxFlashWnd::ObjectFlags) GFxFlashWnd;
    ASSERT_EQ(GFxFlashWnd::FindByName(TEXT("FlashPad")), Flash);
    EXPECT_FALSE(Flash->IsValidDefaultPositionInfo());

    EXPECT_TRUE(Store().GetDefaultPositions()[0]->Create());
    EXPECT_TRUE(Main->IsValidDefaultPositionInfo());
    EXPECT_TRUE(Flash->IsValidDefaultPositionInfo());
    delete Flash;
}

TEST_F(SettingsElementsTest, OptionsKeepTheItemsReadBeforeTheFirstMissingValue)
{
    ASSERT_TRUE(ReadShared(R"(<Option section="Empty"/>)"));
    ASSERT_EQ(Store().GetOptions().Num(), 1);
    EXPECT_EQ(Store().GetOptions()[0]->GetItems().Num(), 0);

    // The third of five items lacks its default: the two before it stay, the rest are not read.
    XMLDocument* Document = nullptr;
    ASSERT_TRUE(XMLManager::GetObj()->LoadDocument(WriteDocument("Options.xml", R"(
<Option section="Game">
  <OptionItem name="A" default="1"/><OptionItem name="B" default=""/><OptionItem name="C"/>
  <OptionItem name="D" default="4"/><OptionItem name="E" default="5"/>
</Option>)"), &Document));
    TArray<XMLNode*> Nodes;
    ASSERT_TRUE(Document->GetRootNode(TEXT("QvUI"))->GetChildNodeList(TEXT("Option"), &Nodes));
    ASSERT_EQ(Nodes.Num(), 1);
    XMLOptionData Definition;
    FLogCapture Log;
    EXPECT_FALSE(Definition.Process(Nodes[0]));
    EXPECT_TRUE(Log.Contains(TEXT("XMLOptionData:default is not defined!!")));
    EXPECT_TEXT_EQ(Definition.GetSection(), TEXT("Game"));
    ASSERT_EQ(Definition.GetItems().Num(), 2);
    EXPECT_TEXT_EQ(Definition.GetItems()[1]->GetName(), TEXT("B"));
    EXPECT_TEXT_EQ(Definition.GetItems()[1]->GetDefault(), TEXT(""));
    ExpectRoundTrip(Definition);

    // In a document, the failing definition is reported and fails the document.
    XMLDataManager Other;
    EXPECT_FALSE(ProcessFile(Other, WriteDocument("Broken.xml", R"(<Option section="Game"><OptionItem name="C"/></Option>)")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLDataManager:failed to process OptionData!!")));
    EXPECT_EQ(Other.GetOptions().Num(), 0);

    // The word "undefined" counts as absent.
    XMLDataManager Third;
    EXPECT_FALSE(ProcessFile(Third, WriteDocument("Undefined.xml", R"(<Option section="undefined"/>)")));
    EXPECT_EQ(Third.GetOptions().Num(), 0);
}

// Neither the constants nor the options are kept in the cache: both are read from the documents
// only.
TEST_F(SettingsElementsTest, NeitherConstantsNorOptionsAreKeptInTheCache)
{
    ASSERT_TRUE(ReadShared(std::string(ConstantDocument) + R"(<Option section="Game"><OptionItem name="A" default="1"/></Option>)"));
    ASSERT_EQ(Store().GetConstants().Num(), 1);
    const TArray<BYTE> Bytes = ToBytes(Store());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat(Bytes));
    EXPECT_EQ(Imported.GetOptions().Num(), 0);
    EXPECT_EQ(Imported.GetConstants().Num(), 0);
}

TEST_F(SettingsElementsTest, TheSampleSettingsDocumentIsValidAndRead)
{
    ASSERT_TRUE(XMLManager::GetObj()->LoadSchema(InterfaceFile("Schema.xsd")));
    ASSERT_TRUE(ProcessFile(Store(), InterfaceFile("SampleSettings.xml")));
    ASSERT_EQ(Store().GetOptions().Num(), 1);
    EXPECT_TEXT_EQ(Store().GetOptions()[0]->GetSection(), TEXT("SampleUI"));
    ASSERT_EQ(Store().GetDefaultPositions().Num(), 1);
    EXPECT_TEXT_EQ(Store().GetDefaultPositions()[0]->GetItems()[0]->GetWindowName(), TEXT("SampleResultWnd"));
    ASSERT_TRUE(Store().CreateConstant());
    FString Text;
    EXPECT_TRUE(Constants()->GetConstantString(1, Text));
    EXPECT_TEXT_EQ(Text, TEXT("Sample"));
}

// The "ItemWindow" element: its attributes and child textures with their required attributes,
// inheritance along "extends", the grid it builds, its cache record and the UI editor's rows on
// the live grid.
#include "ElementsTest.h"

#include "Texture.h"
#include "TextureRegistry.h"

#include "Binding/UIScript.h"
#include "Elements/XMLItemWindowData.h"
#include "ItemWindows/NCItemWnd.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
// Sets up the paging enumeration and the textures that the grids name. The tests then follow a
// grid from its definition through the cache to the live control and the editor's rows.
class ItemWindowElementTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        // The enumeration below is static because SetUp runs once for each test while the object
        // must be made just once. The order of its names gives their values: scroll type 0, side
        // button type 1.
        ElementsTest::SetUp();
        // The paging kinds as the compiled scripts declare them.
        static UEnum WindowTypes(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("EItemWindowType"),
                                 TArray<FName>({FName(TEXT("ITEMWNDTYPE_ScrollType")),
                                                FName(TEXT("ITEMWNDTYPE_SideButtonType"))}));
        // The grid's own outline texture is registered too, since a grid that names none falls
        // back to it.
        for (const TCHAR* Name : {TEXT("T.Back"), TEXT("T.Sel"), TEXT("T.New"), TEXT("T.Blank"), TEXT("T.Up"),
                                  TEXT("T.Down"), TEXT("T.ExA"), TEXT("T.ExB"), NCItemWnd::DefaultOutLineUpTexture})
            RegisterEngineTexture(new UTexture(Name, FImage(16, 16)));
    }

    static std::string Grid(const std::string& Name, const std::string& Attributes,
                            const std::string& Children = std::string(), const std::string& Property = std::string())
    {
        // Grid takes Children before Property, but Element takes them the other way round, so the
        // two are swapped here. Property carries additions such as the "extends" attribute.
        return Element("ItemWindow", Name, Attributes, Property, Children);
    }

    // Lets a test pass the getter itself, as in TextureOf(&NCItemWnd::GetBlankTexture, ...), and
    // compare the path in one expression. Width and Height are outputs and are overwritten by each
    // call.
    static FString TextureOf(void (NCItemWnd::*Get)(FString&, INT&, INT&) const, const NCItemWnd* Grid, INT& Width,
                             INT& Height)
    {
        FString Path;
        (Grid->*Get)(Path, Width, Height);
        return Path;
    }
};

// One child of each kind and three expansions. The middle expansion has no texture, which the
// tests use to show that it is kept in the definition but not in the grid. Sizes differ between
// most children, so a value taken from the wrong child shows up.
constexpr const char* FullChildren = R"(<BackgroundItem width="36" height="36" texture="T.Back"/>)"
                                     R"(<SelectedItem width="40" height="40" texture="T.Sel"/>)"
                                     R"(<NewToggleItem width="8" height="9" texture="T.New" offsetx="2" offsety="3"/>)"
                                     R"(<BlankItem width="32" height="32" texture="T.Blank" dependency="MaxItem"/>)"
                                     R"(<ButtonItem OutLineUp="T.Up" OutLineDown="T.Down"/>)"
                                     R"(<ExpandItem width="10" height="10" num="2" texture="T.ExA"/>)"
                                     R"(<ExpandItem width="10" height="10" num="1"/>)"
                                     R"(<ExpandItem width="12" height="12" num="3" texture="T.ExB"/>)";
}

TEST_F(ItemWindowElementTest, ABareElementAnswersTheDefaultsAndBuildsAnEmptyScrollGrid)
{
    Define(Grid("Bare", ""));
    const XMLItemWindowData* Data = Definition<XMLItemWindowData>(TEXT("Bare"));
    ASSERT_NE(Data, nullptr);
    EXPECT_TEXT_EQ(Data->GetWndType(), FString(TEXT("ScrollType")));
    // Numbers that were not given are answered as 0 by the getters, though the record itself keeps
    // an undefined marker for them.
    for (const INT Number : {Data->GetCol(), Data->GetRow(), Data->GetMaxItemNum(), Data->GetIconWidth(),
                             Data->GetGapX(), Data->GetOffsetY(), Data->GetBlankItemDependency()})
        EXPECT_EQ(Number, 0);
    EXPECT_EQ(Data->GetNoSelectItem(), 0);
    // Two settings do not default to 0: the simple tooltip is on, and UseCoolTime stays at -1,
    // which sets it apart from a given "false".
    EXPECT_EQ(Data->GetSimpleTooltip(), 1);
    EXPECT_EQ(Data->GetUseCoolTime(), -1);
    // Missing texture names are not answered alike: the background gives the word "undefined",
    // while the outline gives empty text.
    EXPECT_TEXT_EQ(Data->GetBackgroundItemTex(), FString(TEXT("undefined")));
    EXPECT_TEXT_EQ(Data->GetOutLineUp(), FString());
    // The local variable hides the fixture's method of the same name, so the call has to be
    // qualified with ElementsTest.
    NCItemWnd* Created = ElementsTest::Created<NCItemWnd>(TEXT("Bare"));
    ASSERT_NE(Created, nullptr);
    EXPECT_EQ(Created->GetCol(), 0);
    EXPECT_EQ(Created->GetSimpleTooltip(), 1);
    EXPECT_EQ(Created->GetWndType(), NCItemWnd::ITEMWNDTYPE_ScrollType);
    EXPECT_TRUE(Created->IsShowScrollBar());
    // The grid's own defaults stand in for the textures the element does not name.
    EXPECT_TEXT_EQ(Created->GetOutLineUpTextureName(), FString(NCItemWnd::DefaultOutLineUpTexture));
}

TEST_F(ItemWindowElementTest, AttributesAndChildTexturesReachTheGrid)
{
    Define(Grid("Full",
                R"( ItemWndType="SideButtonType" col="6" row="2" maxItem="12" itemWidth="30" itemHeight="31" gapX="2")"
                R"( gapY="3" OffsetX="4" OffsetY="5" NoItemDrag="true" UseCoolTime="true" noScroll="true")"
                R"( SimpleTooltip="false" CompareTooltip="true")",
                FullChildren));
    NCItemWnd* Created = ElementsTest::Created<NCItemWnd>(TEXT("Full"));
    ASSERT_NE(Created, nullptr);
    EXPECT_EQ(Created->GetWndType(), NCItemWnd::ITEMWNDTYPE_SideButtonType);
    EXPECT_EQ(Created->GetCol(), 6);
    EXPECT_EQ(Created->GetRow(), 2);
    EXPECT_EQ(Created->GetMaxItem(), 12);
    EXPECT_EQ(Created->GetIconHeight(), 31);
    EXPECT_EQ(Created->GetGapY(), 3);
    EXPECT_EQ(Created->GetOffsetX(), 4);
    EXPECT_EQ(Created->GetOffsetY(), 5);
    EXPECT_EQ(Created->GetNoItemDrag(), 1);
    EXPECT_EQ(Created->GetUseCoolTime(), 1);
    EXPECT_EQ(Created->GetSimpleTooltip(), 0);
    EXPECT_EQ(Created->GetCompareTooltip(), 1);
    // This follows from noScroll="true"; the bare grid, which does not give it, shows its scroll
    // bar.
    EXPECT_FALSE(Created->IsShowScrollBar());
    INT Width = 0;
    INT Height = 0;
    EXPECT_TEXT_EQ(TextureOf(&NCItemWnd::GetSelectedTexture, Created, Width, Height), FString(TEXT("T.Sel")));
    // Width was filled by the TextureOf call in the line above, so this check must stay between
    // that call and the next one.
    EXPECT_EQ(Width, 40);
    EXPECT_TEXT_EQ(TextureOf(&NCItemWnd::GetBlankTexture, Created, Width, Height), FString(TEXT("T.Blank")));
    // The blank item has dependency="MaxItem", so the limit equals maxItem, here 12.
    EXPECT_EQ(Created->GetSizeOfLimitValidItem(), 12);
    EXPECT_TEXT_EQ(Created->GetOutLineDownTextureName(), FString(TEXT("T.Down")));
    // The expansion without a texture stays in the definition but makes no record.
    EXPECT_EQ(Definition<XMLItemWindowData>(TEXT("Full"))->GetExpandItems().Num(), 3);
    FString Expansion;
    // The grid numbers only the expansions that have a texture: "T.ExA" is 0 and "T.ExB" is 1,
    // although "T.ExB" is the third child in the definition.
    Created->GetExpandTexture(1, Expansion, Width, Height);
    EXPECT_TEXT_EQ(Expansion, FString(TEXT("T.ExB")));
    // Index 2 lies past the two records the grid has, and the getter answers with a width of -1.
    Created->GetExpandTexture(2, Expansion, Width, Height);
    EXPECT_EQ(Width, -1);
}

// The type word is looked up in the script enumeration when the grid is made from the cache; a
// word the enumeration lacks gives the grid the type -1.
TEST_F(ItemWindowElementTest, TheTypeWordGivesTheGridItsEnumerationValueAndAnUnknownWordMinusOne)
{
    // The second word contains printf-style markers, so it must travel through the cache and the
    // lookup as plain text and end up as an unknown word.
    Define(Grid("Side", R"( ItemWndType="SideButtonType")") + Grid("Odd", R"( ItemWndType="Probe%d|%d%s")"));
    // The definitions are written out, dropped and loaded again, in that order, so the grids below
    // are made from the cache and not from the parsed text.
    const TArray<BYTE> Bytes = ToBytes(Store());
    Store().DestroyUIData();
    ASSERT_TRUE(Store().LoadXdat(Bytes));
    NCItemWnd* Side = ElementsTest::Created<NCItemWnd>(TEXT("Side"));
    ASSERT_NE(Side, nullptr);
    EXPECT_EQ(Side->GetWndType(), NCItemWnd::ITEMWNDTYPE_SideButtonType);
    NCItemWnd* Odd = ElementsTest::Created<NCItemWnd>(TEXT("Odd"));
    ASSERT_NE(Odd, nullptr);
    EXPECT_EQ(Odd->GetWndType(), -1);
}

// The first missing required attribute fails the element with its message; later children stay
// unread. A blank without a dependency counts up to the last item.
TEST_F(ItemWindowElementTest, AMissingRequiredChildAttributeFailsTheElement)
{
    // Each row leaves out one required attribute and expects the message that names it and its
    // child. The first row also has an incomplete SelectedItem, which must not be reported because
    // reading has stopped by then.
    const struct
    {
        const char* Children;
        const TCHAR* Message;
    } Cases[] = {
        {R"(<BackgroundItem width="3" height="3"/><SelectedItem width="1"/>)",
         TEXT("XMLItemWindowData(G):texture in BackgroundItem is not defined!!")},
        {R"(<NewToggleItem width="3" height="3" texture="x" offsetx="1"/>)",
         TEXT("XMLItemWindowData(G):offsety in NewToggleItem is not defined!!")},
        {R"(<ButtonItem OutLineUp="x"/>)", TEXT("XMLItemWindowData(G):OutLineDown in ButtonItem is not defined!!")},
    };
    for (const auto& Case : Cases)
    {
        // A fresh manager for each row, so that the name "G" can be used again without meeting a
        // definition from an earlier row.
        XMLDataManager Local;
        // The capture has to exist before TryDefine runs, since the message is logged during that
        // call.
        FLogCapture Log;
        EXPECT_FALSE(TryDefine(Grid("G", "", Case.Children), Local)) << Case.Children;
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Children;
        EXPECT_FALSE(Log.Contains(TEXT("in SelectedItem"))) << Case.Children;
    }
    // Only "MaxItem" gives 1; a missing dependency and the word "None" both give 0. All three are
    // valid definitions, so the attribute is optional, unlike the ones above.
    for (const auto& [Dependency, Expected] : {std::pair{"", 0}, {R"( dependency="MaxItem")", 1},
                                              {R"( dependency="None")", 0}})
    {
        XMLDataManager Local;
        ASSERT_TRUE(TryDefine(
            Grid("G", "", std::string(R"(<BlankItem width="1" height="1" texture="b")") + Dependency + "/>"), Local));
        EXPECT_EQ(Definition<XMLItemWindowData>(TEXT("G"), Local)->GetBlankItemDependency(), Expected) << Dependency;
    }
}

TEST_F(ItemWindowElementTest, SettingsNotGivenComeFromTheExtendedItemWindowButNotItsExpansions)
{
    Define(Grid("Base", R"( col="6" row="3" NoSelectItem="true")", FullChildren) +
           Grid("Derived", R"( col="2")", "", " extends=\"Base\"") +
           Element("Button", "Other", "") + Grid("FromButton", "", "", " extends=\"Other\""));
    // Called after all the elements are defined and before the derived values are read, so the
    // checks below see the definitions as they stand once the window has been prepared.
    Store().FindWindowData(TEXT("Main"))->PreCreate();
    const XMLItemWindowData* Derived = Definition<XMLItemWindowData>(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    // The derived grid's own 2 wins over the base's 6, while the row count of 3, which it does not
    // give, comes from the base.
    EXPECT_EQ(Derived->GetCol(), 2);
    EXPECT_EQ(Derived->GetRow(), 3);
    EXPECT_EQ(Derived->GetNoSelectItem(), 1);
    EXPECT_TEXT_EQ(Derived->GetSelectedItemTex(), FString(TEXT("T.Sel")));
    // The base has three expansions, yet the derived grid has none, even though the selected
    // texture of the same base was inherited.
    EXPECT_EQ(Derived->GetExpandItems().Num(), 0);
    // Extending another element type inherits nothing.
    EXPECT_EQ(Definition<XMLItemWindowData>(TEXT("FromButton"))->GetRow(), 0);
}

TEST_F(ItemWindowElementTest, TheCacheRecordKeepsTheUnsetMarkersAndReadsBackTheSameBytes)
{
    XMLDataManager Original;
    // Neither element gives a row count or noScroll, so the marker checks in the loop hold for
    // both of them.
    ASSERT_TRUE(TryDefine(Grid("Full", R"( col="6" UseCoolTime="false")", FullChildren) + Grid("Bare", ""), Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Full"), TEXT("Bare")})
    {
        XMLItemWindowData* Read = Definition<XMLItemWindowData>(Name, Imported);
        XMLItemWindowData* Written = Definition<XMLItemWindowData>(Name, Original);
        ASSERT_NE(Read, nullptr);
        // The bytes are kept in a local because they are used twice: for the comparison and as the
        // source of the second read below.
        const TArray<BYTE> Bytes = RecordBytes(*Read);
        EXPECT_EQ(Bytes, RecordBytes(*Written)) << Utf8(FString(Name));
        // Read from the raw record, because the getter would turn the marker into 0 and hide
        // whether it was kept.
        EXPECT_EQ(Read->GetRecord().Row, XML_UNDEFINED_INT);
        EXPECT_EQ(Read->GetRecord().NoScroll, XML_TRISTATE_UNSET);
        EXPECT_EQ(Read->GetExpandItems().Num(), Written->GetExpandItems().Num());
        // A second read replaces the expansion records.
        FBufferReader Again(Bytes);
        // "Full" already has three expansions at this point; a read that appended would leave six.
        Read->Serialize(Again);
        EXPECT_EQ(Read->GetExpandItems().Num(), Written->GetExpandItems().Num());
    }
    // The last 20 bytes are five 4-byte numbers: four undefined markers and then a 0. Outside the
    // loop, Written is the helper that turns values into bytes again, not the definition of that
    // name used inside it.
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLItemWindowData>(TEXT("Bare"), Imported)), 20),
              Written(INT(XML_UNDEFINED_INT), INT(XML_UNDEFINED_INT), INT(XML_UNDEFINED_INT), INT(XML_UNDEFINED_INT),
                      INT(0)));
}

TEST_F(ItemWindowElementTest, TheEditorReadsAndWritesTheLiveGrid)
{
    Define(Grid("G", R"( col="4")", FullChildren));
    NCItemWnd* Live = ElementsTest::Created<NCItemWnd>(TEXT("G"));
    XMLItemWindowData* Data = Definition<XMLItemWindowData>(TEXT("G"));
    ASSERT_NE(Live, nullptr);
    // The first number selects the direction, 0 to read from the grid into Value and 1 to write
    // Value to the grid.
    const XMLPropertyMode Read{0, 0, 0};
    const XMLPropertyMode Write{1, 0, 0};
    NUIEditorPropertyValue Value;
    Value.Number = 7;
    EXPECT_TRUE(Data->AccessProperty(Live, TEXT("col"), Value, Write));
    EXPECT_EQ(Live->GetCol(), 7);
    // The row holds the "no scroll" setting, so writing 1 hides the scroll bar.
    Value.Number = 1;
    EXPECT_TRUE(Data->AccessProperty(Live, TEXT("noScroll"), Value, Write));
    EXPECT_FALSE(Live->IsShowScrollBar());

    // The type is changed on the grid directly and the definition names none, so the
    // "SideButtonType" read next can only come from the live grid. It is given without the
    // ITEMWNDTYPE_ prefix, as in the attribute.
    Live->SetWndType(NCItemWnd::ITEMWNDTYPE_SideButtonType);
    Data->AccessProperty(Live, TEXT("ItemWndType"), Value, Read);
    EXPECT_TEXT_EQ(Value.Text, FString(TEXT("SideButtonType")));
    // An unknown word written through the editor sets the scroll type, whereas the same kind of
    // word read from the cache gives the grid the type -1.
    Value.Text = TEXT("Sideways");
    Data->AccessProperty(Live, TEXT("ItemWndType"), Value, Write);
    EXPECT_EQ(Live->GetWndType(), NCItemWnd::ITEMWNDTYPE_ScrollType);

    // A side of a texture group keeps the rest; the new toggle's offsets go back to 0.
    Value.Number = 20;
    EXPECT_TRUE(Data->AccessProperty(Live, TEXT("NewToggleItem.width"), Value, Write));
    const ItemWndIconStyle Style = Live->MakeIconStyle();
    EXPECT_EQ(Style.IconNewToggleWidth, 20);
    EXPECT_EQ(Style.IconNewToggleHeight, 9);
    EXPECT_EQ(Style.IconNewToggleOffSetX, 0);
    // Value is shared by all the rows here; this read replaces the text "Sideways" left from the
    // type row.
    EXPECT_TRUE(Data->AccessProperty(Live, TEXT("BackgroundItem.texture"), Value, Read));
    EXPECT_TEXT_EQ(Value.Text, FString(TEXT("T.Back")));
    // A known group with an unknown side is refused, just as an unknown group is.
    EXPECT_FALSE(Data->AccessProperty(Live, TEXT("BackgroundItem.depth"), Value, Read));
    // With the second number set, the group name is asked for without a side: "ButtonItem" is
    // known as a group and "UnselectedItem" is not.
    EXPECT_TRUE(Data->AccessProperty(Live, TEXT("ButtonItem"), Value, XMLPropertyMode{0, 1, 0}));
    EXPECT_FALSE(Data->AccessProperty(Live, TEXT("UnselectedItem"), Value, XMLPropertyMode{0, 1, 0}));
    // Starts from a fresh value so that the bDefault checked below comes from the read that
    // follows.
    Value = NUIEditorPropertyValue();
    // The definition gave "T.Sel" at 40 x 40, but the grid now holds its default texture at 34 x
    // 34. The height row is marked as a default, so the mark follows the state of the live grid
    // and not the definition.
    Live->SetSelectedTexture(NCItemWnd::DefaultSelectedTexture, 34, 34);
    EXPECT_TRUE(Data->AccessProperty(Live, TEXT("SelectedItem.height"), Value, Read));
    EXPECT_EQ(Value.bDefault, 1);
}

// The map elements: "RadarMapCtrl" with its object types, "Radar", and "MinimapCtrl" with its
// switches and icon types; their cache records and the UI editor's rows on the live controls.
#include "ElementsTest.h"

#include "Elements/XMLMinimapCtrlData.h"
#include "Elements/XMLRadarMapCtrlData.h"
#include "Overlays/NCMinimapWnd.h"
#include "Overlays/NCRadarMapCtrl.h"
#include "Overlays/NCRadarWnd.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
using MapElementsTest = ElementsTest;

// Checks how map definitions reach their live windows, how they pass through the cache, and how
// the editor changes the live object and icon types by dotted paths. The markup constants mix
// fully described types with types that have little more than a name, so given values and
// fallbacks show up in the same array. Building the minimap takes the icon types out of its
// definition, so checks on the definition have to run before the window is created. The editor
// tables run in order on one window, where a row can depend on the changes made by earlier ones.
constexpr const char* RadarTypes =
    R"(<RadarMapCtrlObjectType TypeName="Party" NormalTexName="N" OutsideTexName="O" PushedTexName="P")"
    R"( OverTexName="V" Width="16" Height="12" Top="true"/>)"
    R"(<RadarMapCtrlObjectType TypeName="Npc"/>)";
}

TEST_F(MapElementsTest, TheRadarMapTakesItsTextureLayerAndObjectTypesInOrder)
{
    // The layer has a fraction, so a reader that took it as a whole number would give 2 and fail
    // below.
    Define(Element("RadarMapCtrl", "Map", R"( MapTextureName="M.Radar" Layer="2.5")", "", RadarTypes) +
           Element("RadarMapCtrl", "Bare", "") + Element("Radar", "Plain", ""));
    NCRadarMapCtrl* Map = Created<NCRadarMapCtrl>(TEXT("Map"));
    ASSERT_NE(Map, nullptr);
    EXPECT_TEXT_EQ(Map->GetMapTexture(), FString(TEXT("M.Radar")));
    EXPECT_EQ(Map->GetLayer(), 2.5f);
    EXPECT_TRUE(Map->HasWindowStyle(NCWS_CustomTooltip));
    ASSERT_EQ(Map->GetObjectTypeDataCnt(), 2);
    // The four textures have different one-letter names, so two exchanged fields would be noticed.
    // The texture from "OverTexName" arrives as the highlight texture.
    const RadarObjectTypeData* Party = Map->GetObjectTypeData(0);
    EXPECT_TEXT_EQ(Party->NormalTexture, FString(TEXT("N")));
    EXPECT_TEXT_EQ(Party->OutsideTexture, FString(TEXT("O")));
    EXPECT_TEXT_EQ(Party->PushedTexture, FString(TEXT("P")));
    EXPECT_TEXT_EQ(Party->HighlightTexture, FString(TEXT("V")));
    EXPECT_EQ(Party->Width, 16);
    EXPECT_EQ(Party->Height, 12);
    EXPECT_EQ(Party->Top, 1);
    const RadarObjectTypeData* Npc = Map->GetObjectTypeData(1);
    // A missing texture name becomes the text "undefined", not an empty string, and a missing size
    // stays XML_UNDEFINED_INT. Code that uses a type has to expect these markers. The missing
    // "Top" simply reads as 0.
    EXPECT_TEXT_EQ(Npc->NormalTexture, FString(TEXT("undefined")));
    EXPECT_EQ(Npc->Width, XML_UNDEFINED_INT);
    EXPECT_EQ(Npc->Top, 0);

    NCRadarMapCtrl* Bare = Created<NCRadarMapCtrl>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    // The map's own missing texture is an empty string, unlike the "undefined" of an object type.
    EXPECT_TEXT_EQ(Bare->GetMapTexture(), FString());
    EXPECT_EQ(Bare->GetLayer(), 0.f);
    EXPECT_NE(Created<NCRadarWnd>(TEXT("Plain")), nullptr);
}

TEST_F(MapElementsTest, MapCacheRecordsReadBackTheSameBytesWithEachNameInItsField)
{
    // No control is created from this manager, so the records compared are those of the
    // definitions as they were read.
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("RadarMapCtrl", "Map", R"( MapTextureName="M.Radar" Layer="2.5")", "", RadarTypes) +
                              Element("Radar", "Plain", ""),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    XMLRadarMapCtrlData* Read = Definition<XMLRadarMapCtrlData>(TEXT("Map"), Imported);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition<XMLRadarMapCtrlData>(TEXT("Map"), Original)));
    ASSERT_EQ(Read->GetObjectTypes().Num(), 2);
    // Outside and over textures are checked by name as well, because a reader and a writer that
    // both exchanged them would still produce equal bytes.
    EXPECT_TEXT_EQ(Read->GetObjectTypes()[0].OutsideTexName, FString(TEXT("O")));
    EXPECT_TEXT_EQ(Read->GetObjectTypes()[0].OverTexName, FString(TEXT("V")));
    // A second reading appends its types after those already held.
    FBufferReader Again(RecordBytes(*Read));
    Read->Serialize(Again);
    ASSERT_EQ(Read->GetObjectTypes().Num(), 4);
    EXPECT_TEXT_EQ(Read->GetObjectTypes()[2].TypeName, FString(TEXT("Party")));
    EXPECT_TEXT_EQ(Read->GetObjectTypes()[3].TypeName, FString(TEXT("Npc")));
    XMLRadarData* Plain = Definition<XMLRadarData>(TEXT("Plain"), Imported);
    ASSERT_NE(Plain, nullptr);
    EXPECT_EQ(RecordBytes(*Plain), RecordBytes(*Definition<XMLRadarData>(TEXT("Plain"), Original)));
}

TEST_F(MapElementsTest, TheEditorReachesTheRadarMapsObjectTypesByIndex)
{
    Define(Element("RadarMapCtrl", "Map", R"( MapTextureName="M.Radar")", "", RadarTypes));
    NCRadarMapCtrl* Map = Created<NCRadarMapCtrl>(TEXT("Map"));
    XMLRadarMapCtrlData* Data = Definition<XMLRadarMapCtrlData>(TEXT("Map"));
    ASSERT_NE(Map, nullptr);
    // The three fields ask for a write, a check and a deletion, in that order. With all of them 0
    // the call is a read.
    const XMLPropertyMode Get{0, 0, 0}, Set{1, 0, 0}, Check{0, 1, 0}, Delete{0, 0, 1};
    // The count is the number of types after each row and carries over to the next. It starts at
    // 2; the write to index 5 adds one type, giving 3, though its answer is 0; the read at index 9
    // leaves 3; deleting index 1 takes "Npc" away and gives 2, with the added type moving down to
    // index 1. Moving a row therefore changes the expected numbers of the rows after it.
    const struct
    {
        const TCHAR* Path;
        XMLPropertyMode Mode;
        INT Number;
        INT Answer;
        INT Count;
    } Cases[] = {
        {TEXT("RadarMapCtrlObjectType"), Get, 0, 1, 2},
        // A negative index names no type: nothing is checked, deleted, added or written.
        {TEXT("RadarMapCtrlObjectType.-1"), Check, 0, 0, 2},
        {TEXT("RadarMapCtrlObjectType.-1"), Delete, 0, 0, 2},
        {TEXT("RadarMapCtrlObjectType.-1.Width"), Set, 7, 0, 2},
        {TEXT("RadarMapCtrlObjectType.1"), Check, 0, 1, 2},
        {TEXT("RadarMapCtrlObjectType.2"), Check, 0, 0, 2},
        {TEXT("RadarMapCtrlObjectType.0.Width"), Get, 0, 1, 2},
        {TEXT("RadarMapCtrlObjectType.1.Height"), Set, 9, 1, 2},
        {TEXT("RadarMapCtrlObjectType.0.Color"), Get, 0, 0, 2},
        // A write far beyond the last type adds the default type and writes nothing.
        {TEXT("RadarMapCtrlObjectType.5.Width"), Set, 30, 0, 3},
        {TEXT("RadarMapCtrlObjectType.9.Width"), Get, 0, 0, 3},
        {TEXT("RadarMapCtrlObjectType.1"), Delete, 0, 1, 2},
        {TEXT("Layer"), Set, 4, 1, 2},
    };
    for (const auto& Case : Cases)
    {
        // Each row starts with a fresh value, so what an earlier read left in it cannot be written
        // by a later row.
        NUIEditorPropertyValue Value;
        Value.Number = Case.Number;
        EXPECT_EQ(Data->AccessProperty(Map, Case.Path, Value, Case.Mode), Case.Answer) << FString(Case.Path).ToUtf8();
        EXPECT_EQ(Map->GetObjectTypeDataCnt(), Case.Count) << FString(Case.Path).ToUtf8();
    }
    // The whole number 4 from the last row replaces the layer, which the markup did not set.
    EXPECT_EQ(Map->GetLayer(), 4.f);
    // "Party" still has the width from the markup, so neither the write of 7 to index -1 nor the
    // write of 30 to index 5 landed on it.
    EXPECT_EQ(Map->GetObjectTypeData(0)->Width, 16);
    // The type added by the editor came after "Npc" (now deleted), whose height was set.
    EXPECT_TEXT_EQ(Map->GetObjectTypeData(1)->Name, FString(TEXT("DefaultType")));
    // This is the default type's own width. The write of 30 only caused the type to be added, and
    // the number was dropped.
    EXPECT_EQ(Map->GetObjectTypeData(1)->Width, 16);
    NUIEditorPropertyValue Value;
    // Text rows return their answer in the value's text, while the rows in the table pass numbers.
    EXPECT_TRUE(Data->AccessProperty(Map, TEXT("RadarMapCtrlObjectType.0.TypeName"), Value, Get));
    EXPECT_TEXT_EQ(Value.Text, FString(TEXT("Party")));
    EXPECT_TRUE(Data->AccessProperty(Map, TEXT("MapTextureName"), Value, Get));
    EXPECT_TEXT_EQ(Value.Text, FString(TEXT("M.Radar")));
}

namespace
{
// The first type names only its normal texture, the second gives every field checked below, and
// the third has a name that matches no known icon type.
constexpr const char* IconTypes = R"(<MiniMapCtrlIconType typeName="QuestTarget" normalTexName="Q.Target"/>)"
                                  R"(<MiniMapCtrlIconType typeName="QuestTutorial" normalTexName="Q.Tutor")"
                                  R"( pushedTexName="Q.Push" overTexName="Q.Over" width="20" height="24" offsetX="-4")"
                                  R"( offsetY="-20" priority="3"/>)"
                                  R"(<MiniMapCtrlIconType typeName="Quest"/>)";
}

TEST_F(MapElementsTest, TheMinimapTakesItsSwitchesAndIconTypes)
{
    Define(Element("MinimapCtrl", "Map", R"( showtime="true" showtown="yes" showgrid="true")", "", IconTypes) +
           Element("MinimapCtrl", "Bare", ""));
    XMLMinimapCtrlData* Data = Definition<XMLMinimapCtrlData>(TEXT("Map"));
    ASSERT_NE(Data, nullptr);
    // The order is that of the switch indices. "showtime" is on at 0 and "showgrid" at 2, while
    // "showtown" at 1 stays off because "yes" is not taken as true.
    const INT Switches[] = {1, 0, 1, 0, 0, 0};
    for (INT Index = 0; Index < XMLMinimapCtrlData::SwitchCount; ++Index)
        EXPECT_EQ(Data->GetSwitch(Index), Switches[Index]) << Index;
    // These checks must stay ahead of the window's creation, which leaves the definition's array
    // empty.
    const TArray<minimap::IconTypeDesc>& Types = Data->GetIconTypes();
    ASSERT_EQ(Types.Num(), 3);
    EXPECT_EQ(Types[0].TypeID, minimap::ICON_QuestTarget);
    // Missing pushed and over textures fall back to the normal one, so "Q.Target" appears in all
    // of them.
    EXPECT_TEXT_EQ(Types[0].PushedTexName, FString(TEXT("Q.Target")));
    EXPECT_TEXT_EQ(Types[0].OverTexName, FString(TEXT("Q.Target")));
    // The markers for missing numbers differ by field: the undefined constant for a size, 0 for an
    // offset, and -1 for the priority.
    EXPECT_EQ(Types[0].Width, XML_UNDEFINED_INT);
    EXPECT_EQ(Types[0].OffsetX, 0);
    EXPECT_EQ(Types[0].Priority, -1);
    EXPECT_EQ(Types[1].OffsetY, -20);
    EXPECT_EQ(Types[1].Priority, 3);
    // An unknown name does not drop the type. It stays in the array with the invalid id and is
    // also counted by the window below.
    EXPECT_EQ(Types[2].TypeID, minimap::ICON_Invalid);

    NCMinimapWnd* Map = Created<NCMinimapWnd>(TEXT("Map"));
    ASSERT_NE(Map, nullptr);
    EXPECT_EQ(Map->GetShowTime(), 1);
    EXPECT_EQ(Map->GetShowTown(), 0);
    EXPECT_TRUE(Map->HasWindowStyle(NCWS_Draggable | NCWS_CustomTooltip));
    // The window's own default type joins the three.
    EXPECT_EQ(Map->GetNumOfIconTypes(), 4);
    // The live window is asked by type id, not by position in the markup.
    EXPECT_EQ(Map->GetIconType(minimap::ICON_QuestTutorial)->Height, 24);
    // The types were handed over as copies: the definition no longer holds them.
    EXPECT_EQ(Data->GetIconTypes().Num(), 0);
    NCMinimapWnd* Bare = Created<NCMinimapWnd>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->GetShowGrid(), 0);
}

TEST_F(MapElementsTest, TheMinimapsCacheRecordReadsBackTheSameBytes)
{
    // No window is built from either manager. Building one would empty the icon types and leave
    // nothing to compare.
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("MinimapCtrl", "Map", R"( showtime="true" showssqtext="true")", "", IconTypes),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    XMLMinimapCtrlData* Read = Definition<XMLMinimapCtrlData>(TEXT("Map"), Imported);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition<XMLMinimapCtrlData>(TEXT("Map"), Original)));
    // Index 5 is the last switch, set by "showssqtext". A record that stopped one switch early
    // would lose it.
    EXPECT_EQ(Read->GetSwitch(5), 1);
    ASSERT_EQ(Read->GetIconTypes().Num(), 3);
    EXPECT_TEXT_EQ(Read->GetIconTypes()[1].OverTexName, FString(TEXT("Q.Over")));
    // A second reading appends its types after those already held.
    FBufferReader Again(RecordBytes(*Read));
    // The array grows from 3 to 6, and the second copy starts at index 3. Whoever reads a record
    // into a definition that is already filled gets each type twice.
    Read->Serialize(Again);
    ASSERT_EQ(Read->GetIconTypes().Num(), 6);
    EXPECT_EQ(Read->GetIconTypes()[3].TypeID, minimap::ICON_QuestTarget);
    EXPECT_TEXT_EQ(Read->GetIconTypes()[4].OverTexName, FString(TEXT("Q.Over")));
}

TEST_F(MapElementsTest, TheEditorReachesTheMinimapsIconTypesByIndexPlusOne)
{
    Define(Element("MinimapCtrl", "Map", "", "", IconTypes));
    // The window has to exist before the first access, because the editor reads and changes the
    // types of the live window passed to each call.
    NCMinimapWnd* Map = Created<NCMinimapWnd>(TEXT("Map"));
    XMLMinimapCtrlData* Data = Definition<XMLMinimapCtrlData>(TEXT("Map"));
    ASSERT_NE(Map, nullptr);
    const XMLPropertyMode Get{0, 0, 0}, Set{1, 0, 0}, Check{0, 1, 0}, Delete{0, 0, 1};
    // The number in a path counts from 0 and the type id is one higher, so index 0 is
    // "QuestTarget" with id 1. An unknown property such as "colour" still answers 1 on a write
    // when the type exists, so the answer alone does not prove that something was stored.
    const struct
    {
        const TCHAR* Path;
        XMLPropertyMode Mode;
        INT Number;
        INT Answer;
    } Cases[] = {
        {TEXT("MiniMapCtrlIconType"), Get, 0, 1},
        // A negative index names no type: nothing is checked, removed or written.
        {TEXT("MiniMapCtrlIconType.-1"), Check, 0, 0},
        {TEXT("MiniMapCtrlIconType.-1"), Delete, 0, 0},
        {TEXT("MiniMapCtrlIconType.-1.priority"), Set, 5, 0},
        {TEXT("MiniMapCtrlIconType.1"), Check, 0, 1},
        {TEXT("MiniMapCtrlIconType.4"), Check, 0, 0},
        // Index 1 is the type of id 2 ("QuestTutorial").
        {TEXT("MiniMapCtrlIconType.1.priority"), Set, 9, 1},
        {TEXT("MiniMapCtrlIconType.1.colour"), Set, 9, 1},
        // A write beyond the types changes nothing, not even the default type.
        {TEXT("MiniMapCtrlIconType.7.priority"), Set, 4, 0},
        {TEXT("showgrid"), Set, 1, 1},
    };
    for (const auto& Case : Cases)
    {
        NUIEditorPropertyValue Value;
        Value.Number = Case.Number;
        EXPECT_EQ(Data->AccessProperty(Map, Case.Path, Value, Case.Mode), Case.Answer) << FString(Case.Path).ToUtf8();
    }
    EXPECT_EQ(Map->GetIconType(minimap::ICON_QuestTutorial)->Priority, 9);
    EXPECT_EQ(Map->GetIconType(minimap::ICON_QuestTarget)->Priority, -1);
    // The default type keeps its priority, so neither the write to index -1 nor the one to index 7
    // was redirected to it.
    EXPECT_EQ(Map->GetIconType(minimap::ICON_Default)->Priority, -1);
    EXPECT_EQ(Map->GetShowGrid(), 1);
    NUIEditorPropertyValue Value;
    EXPECT_TRUE(Data->AccessProperty(Map, TEXT("MiniMapCtrlIconType.0.typeName"), Value, Get));
    EXPECT_TEXT_EQ(Value.Text, FString(TEXT("QuestTarget")));
    // This deletion comes last because it removes the type that the read above and the priority
    // check need. The window then holds 3 of its 4 types.
    EXPECT_TRUE(Data->AccessProperty(Map, TEXT("MiniMapCtrlIconType.0"), Value, XMLPropertyMode{0, 0, 1}));
    EXPECT_EQ(Map->GetNumOfIconTypes(), 3);
}

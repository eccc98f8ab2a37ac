// The scene editor's item control elements: the controls they make, their cache records with
// the item records, and the UI editor's rows on the controls' buffers.
#include "PropertyRowsTest.h"

#include "Elements/XMLSceneCtrlData.h"

namespace
{
class SceneElementsTest : public PropertyRowsTest
{
protected:
    void DefineAll()
    {
        Define(Element("SceneCameraCtrl", "Camera", "") + Element("SceneScreenCtrl", "Screen", "") +
               Element("SceneMusicCtrl", "Music", "") + Element("SceneNpcCtrl", "Npcs", "") +
               Element("ScenePcCtrl", "Pcs", ""));
    }
};
}

TEST_F(SceneElementsTest, EachElementMakesItsControlAndCachesItsItemRecords)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("SceneMusicCtrl", "Music", "") + Element("ScenePcCtrl", "Pcs", "") +
                              Element("SceneNpcCtrl", "Npcs", ""),
                          Original));
    // A document gives no item records: the music writes a default one, the lists none.
    const TArray<BYTE> MusicRecord = RecordBytes(*Definition<XMLSceneMusicCtrlData>(TEXT("Music"), Original));
    const TArray<BYTE> DefaultMusic = Written(0, FString(), 255, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Tail(MusicRecord, DefaultMusic.Num()), DefaultMusic);
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLScenePcCtrlData>(TEXT("Pcs"), Original)), 4), Written(0));

    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    const XMLSceneMusicCtrlData* Music = Definition<XMLSceneMusicCtrlData>(TEXT("Music"), Imported);
    ASSERT_NE(Music, nullptr);
    ASSERT_NE(Music->GetItem(), nullptr);
    EXPECT_EQ(Music->GetItem()->Values[0], 255);
    for (const TCHAR* Name : {TEXT("Music"), TEXT("Pcs"), TEXT("Npcs")})
        EXPECT_EQ(RecordBytes(*Definition<XMLUIData>(Name, Imported)), RecordBytes(*Definition<XMLUIData>(Name, Original)))
            << Utf8(Name);
}

TEST_F(SceneElementsTest, ListRecordsReadBackAndAnImpossibleCountIsRefused)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("SceneNpcCtrl", "Npcs", ""), Original));
    XMLSceneNpcCtrlData* Npcs = Definition<XMLSceneNpcCtrlData>(TEXT("Npcs"), Original);
    TArray<BYTE> Bytes = RecordBytes(*Npcs);
    // Two records appended to the record of a document's definition: count, then each record.
    Bytes.Remove(Bytes.Num() - 4, 4);
    XMLSceneNpcItemData Item;
    Item.NpcDesc = TEXT("guard");
    Item.Values[0] = 2;
    Item.Switches[3] = 1;
    {
        FBufferWriter Writer(Bytes);
        INT Count = 2;
        Writer << Count;
        Item.Serialize(Writer);
        Item.Serialize(Writer);
    }
    XMLSceneNpcCtrlData Read;
    {
        FBufferReader Reader(Bytes);
        Read.Serialize(Reader);
        EXPECT_FALSE(Reader.IsError());
    }
    ASSERT_EQ(Read.GetItems().size(), 2u);
    EXPECT_TEXT_EQ(Read.GetItems()[1].NpcDesc, TEXT("guard"));
    EXPECT_EQ(Read.GetItems()[1].Switches[3], 1);

    // A count that the bytes left cannot hold reads nothing.
    TArray<BYTE> Bad = RecordBytes(*Npcs);
    Bad.Remove(Bad.Num() - 4, 4);
    {
        FBufferWriter Writer(Bad);
        INT Count = 1000;
        Writer << Count;
        Item.Serialize(Writer);
    }
    XMLSceneNpcCtrlData Short;
    FBufferReader Reader(Bad);
    Short.Serialize(Reader);
    EXPECT_TRUE(Reader.IsError());
    EXPECT_TRUE(Short.GetItems().empty());
}

TEST_F(SceneElementsTest, TheEditorRowsReadAndWriteTheBuffers)
{
    DefineAll();
    NCSceneCameraCtrl* Camera = nullptr;
    NCSceneScreenCtrl* Screen = nullptr;
    NCSceneMusicCtrl* Music = nullptr;
    NCScenePcCtrl* Pcs = nullptr;
    const FRows CameraRows = RowsOf<XMLSceneCameraCtrlData>(TEXT("Camera"), &Camera);
    const FRows ScreenRows = RowsOf<XMLSceneScreenCtrlData>(TEXT("Screen"), &Screen);
    const FRows MusicRows = RowsOf<XMLSceneMusicCtrlData>(TEXT("Music"), &Music);
    const FRows PcRows = RowsOf<XMLScenePcCtrlData>(TEXT("Pcs"), &Pcs);
    ASSERT_NE(Camera, nullptr);
    ASSERT_NE(Screen, nullptr);
    ASSERT_NE(Music, nullptr);
    ASSERT_NE(Pcs, nullptr);

    // Words: a known word stores its number, another text 0 (the player character's type keeps
    // its value); a number without a word reads as the fallback word, or as nothing.
    const struct
    {
        const FRows& Rows;
        const TCHAR* Path;
        const TCHAR* Written;
        const TCHAR* ReadBack;
    } Words[] = {
        {CameraRows, TEXT("Camera.UseCamera"), TEXT("FreeCamera"), TEXT("FreeCamera")},
        {CameraRows, TEXT("Camera.UseCamera"), TEXT("Orbit"), TEXT("SpecialView")},
        {ScreenRows, TEXT("Screen.ScreenType"), TEXT("SlideMove"), TEXT("SlideMove")},
        {ScreenRows, TEXT("Screen.WindowType"), TEXT("BottomCenter"), TEXT("BottomCenter")},
        {ScreenRows, TEXT("Screen.AnimationType"), TEXT("7"), TEXT("0")},
        {ScreenRows, TEXT("Screen.SlideDirection"), TEXT("Down"), TEXT("Down")},
    };
    for (const auto& Word : Words)
    {
        EXPECT_TRUE(Word.Rows.Write(Word.Path, 0, Word.Written)) << Utf8(Word.Path);
        EXPECT_TEXT_EQ(Word.Rows.Read(Word.Path).Text, Word.ReadBack) << Utf8(Word.Path);
    }
    Screen->GetItem()->DelayedFadeType = 9;
    EXPECT_TEXT_EQ(ScreenRows.Read(TEXT("Screen.DelayedFadeType")).Text, TEXT("None"));

    // Floats take the number and read back truncated; a colour byte keeps the low byte.
    EXPECT_TRUE(CameraRows.Write(TEXT("Camera.Fov"), 45));
    EXPECT_EQ(Camera->GetItem()->Fov, 45.f);
    EXPECT_EQ(CameraRows.Read(TEXT("Camera.TargetVehicle")).Number, 45);
    Screen->GetItem()->FadeInDuration = -2.7f;
    EXPECT_EQ(ScreenRows.Read(TEXT("Screen.FadeInDuration")).Number, -2);
    EXPECT_TRUE(ScreenRows.Write(TEXT("Screen.ColorR"), 300));
    EXPECT_EQ(Screen->GetItem()->Color.R, 44);
    EXPECT_TRUE(MusicRows.Write(TEXT("Music.MusicName"), 0, TEXT("theme")));
    EXPECT_TEXT_EQ(Music->GetItem()->MusicName, TEXT("theme"));

    // The kind alone answers 1; an unknown property or another kind 0.
    UBOOL Answer = 0;
    MusicRows.Read(TEXT("Music"), &Answer);
    EXPECT_TRUE(Answer);
    MusicRows.Read(TEXT("Music.Tempo"), &Answer);
    EXPECT_FALSE(Answer);
    MusicRows.Read(TEXT("Camera.Dist"), &Answer);
    EXPECT_FALSE(Answer);

    // Player characters: a type number without a word reads as nothing; slots by name.
    EXPECT_FALSE(PcRows.Write(TEXT("Pc.1.Race"), 0, TEXT("Orc")));
    ASSERT_EQ(Pcs->GetCount(), 0);
    EXPECT_TRUE(PcRows.Write(TEXT("Pc.0.Race"), 0, TEXT("Orc")));
    EXPECT_TRUE(PcRows.Write(TEXT("Pc.0.ItemLHand"), 77));
    EXPECT_EQ(Pcs->GetItem(0)->Race, 3);
    EXPECT_EQ(Pcs->GetItem(0)->Items[NCScenePcItem::ItemLHand], 77);
    Pcs->GetItem(0)->PcItemType = 15;
    EXPECT_TEXT_EQ(PcRows.Read(TEXT("Pc.0.PcItemType")).Text, TEXT(""));
    EXPECT_TRUE(PcRows.Write(TEXT("Pc.0.PcItemType"), 0, TEXT("Jump")));
    EXPECT_EQ(Pcs->GetItem(0)->PcItemType, 15);
}

// The kind, the property and its word compare as host strings do, letter case ignored.
TEST_F(SceneElementsTest, SceneRowsMatchTheirKindPropertyAndWordInAnyLetterCase)
{
    DefineAll();
    NCSceneCameraCtrl* Camera = nullptr;
    NCSceneScreenCtrl* Screen = nullptr;
    NCSceneNpcCtrl* Npcs = nullptr;
    const FRows CameraRows = RowsOf<XMLSceneCameraCtrlData>(TEXT("Camera"), &Camera);
    const FRows ScreenRows = RowsOf<XMLSceneScreenCtrlData>(TEXT("Screen"), &Screen);
    const FRows NpcRows = RowsOf<XMLSceneNpcCtrlData>(TEXT("Npcs"), &Npcs);
    ASSERT_NE(Camera, nullptr);
    ASSERT_NE(Screen, nullptr);
    ASSERT_NE(Npcs, nullptr);
    EXPECT_TRUE(NpcRows.Write(TEXT("NPC.0.locx"), 5));
    ASSERT_EQ(Npcs->GetCount(), 1);
    EXPECT_EQ(Npcs->GetItem(0)->LocX, 5);
    EXPECT_TRUE(CameraRows.Write(TEXT("camera.usecamera"), 0, TEXT("freecamera")));
    EXPECT_TEXT_EQ(CameraRows.Read(TEXT("Camera.UseCamera")).Text, TEXT("FreeCamera"));
    EXPECT_TRUE(CameraRows.Write(TEXT("CAMERA.FOV"), 30));
    EXPECT_EQ(Camera->GetItem()->Fov, 30.f);
    EXPECT_TRUE(ScreenRows.Write(TEXT("screen.colorg"), 12));
    EXPECT_EQ(Screen->GetItem()->Color.G, 12);
}

// A write to the index just past the end makes the item; a write that fails, further out or of an
// unknown property, leaves the list as it was.
TEST_F(SceneElementsTest, NpcRowsMakeAnItemOnAWriteAndCheckAndDeleteByIndex)
{
    DefineAll();
    NCSceneNpcCtrl* Npcs = nullptr;
    const FRows Rows = RowsOf<XMLSceneNpcCtrlData>(TEXT("Npcs"), &Npcs);
    ASSERT_NE(Npcs, nullptr);

    UBOOL Answer = 1;
    Rows.Read(TEXT("Npc.0.LocX"), &Answer);
    EXPECT_FALSE(Answer);
    EXPECT_FALSE(Rows.Write(TEXT("Npc.3.LocX"), 5));
    EXPECT_FALSE(Rows.Write(TEXT("Npc.0.Colour"), 5));
    ASSERT_EQ(Npcs->GetCount(), 0);
    EXPECT_TRUE(Rows.Write(TEXT("Npc.0.LocX"), 5));
    EXPECT_TRUE(Rows.Write(TEXT("Npc.0.NpcItemType"), 0, TEXT("AirshipMove")));
    EXPECT_EQ(Npcs->GetItem(0)->LocX, 5);
    EXPECT_EQ(Npcs->GetItem(0)->NpcItemType, 6);
    EXPECT_FALSE(Rows.Write(TEXT("Npc.-1.LocX"), 5));

    EXPECT_TRUE(Rows.Check(TEXT("Npc.0")));
    EXPECT_FALSE(Rows.Check(TEXT("Npc.1")));
    EXPECT_FALSE(Rows.Delete(TEXT("Npc.1")));
    EXPECT_TRUE(Rows.Delete(TEXT("Npc.0")));
    EXPECT_EQ(Npcs->GetCount(), 0);
}

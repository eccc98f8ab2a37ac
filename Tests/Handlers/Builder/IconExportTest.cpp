// The icon exports: the TGA file byte for byte and read back, empty files for blank icons, the id
// ranges of the items, and each skill exported once whatever its levels, with differing names
// reported.
#include "ToolCommandTest.h"

#include "ItemData.h"
#include "MagicSkillData.h"
#include "Texture.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using FBytes = std::vector<unsigned char>;

// Reads the file in binary mode, so no byte is translated or skipped. A file that cannot be opened
// gives an empty result, which the size checks then catch.
FBytes ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

// A picture whose every pixel differs: red the column, green the row, blue and alpha fixed.
FImage PatternImage(INT Width, INT Height)
{
    // At 32 by 32, the largest size used here, red reaches 31 * 7 = 217 and green 31 * 5 = 155, so
    // neither wraps around in its byte.
    FImage Image(Width, Height);
    for (INT Y = 0; Y < Height; ++Y)
        for (INT X = 0; X < Width; ++X)
            Image.At(X, Y) = FColor(static_cast<BYTE>(X * 7), static_cast<BYTE>(Y * 5), 9, 200);
    return Image;
}
}

// Items and skills hold only the names of textures, so a test registers the pictures and the data
// separately and the export command brings them together. The files are then looked for below
// TempFolder.
class IconExportTest : public ToolCommandTest
{
protected:
    void TearDown() override
    {
        // Registered textures are not tied to the fixture. Without this reset a later test could
        // find a texture that it never added.
        appResetEngineTextures();
        ToolCommandTest::TearDown();
    }

    static void AddTexture(const TCHAR* Name, FImage Image)
    {
        RegisterEngineTexture(new UTexture(Name, std::move(Image)));
    }
    // An empty Panel means the item has no panel picture, and no Panel file is then expected for
    // it.
    static void AddItem(INT ID, const TCHAR* Icon, const TCHAR* Panel)
    {
        FQvItemDataBase Item;
        Item.IconName = Icon;
        Item.IconPanel = Panel;
        GQvItemData->SetItemData(ID, Item);
    }
    static void AddSkill(INT ID, INT Level, const TCHAR* Icon, const TCHAR* Panel)
    {
        FQvMagicSkillData Skill;
        // The id is narrowed to a WORD and the level to a BYTE, so larger values given here would
        // wrap without a warning.
        Skill.SkillID = static_cast<WORD>(ID);
        Skill.SkillLevel = static_cast<BYTE>(Level);
        Skill.TexName = Icon;
        Skill.IconPanel = Panel;
        GQvGameData->SetMagicSkillData(Skill);
    }
    TArray<FString> IconFiles(const char* Folder) const
    {
        TArray<FString> Names;
        // Listing a folder that does not exist would throw. A command that wrote nothing may leave
        // none, and that counts as an empty list.
        if (!std::filesystem::exists(TempFolder / Folder))
            return Names;
        std::vector<std::string> Found;
        for (const auto& Entry : std::filesystem::directory_iterator(TempFolder / Folder))
            Found.push_back(Entry.path().filename().string());
        // The order of a directory listing is not specified. Sorting goes by text and not by
        // number, so Item_10 and Item_15 come before Item_5.
        std::sort(Found.begin(), Found.end());
        for (const std::string& Name : Found)
            Names.AddItem(FString::FromUtf8(Name));
        return Names;
    }
};

TEST_F(IconExportTest, AnIconIsWrittenAsAnUncompressedTGAFileAndReadsBack)
{
    constexpr INT Width = 32, Height = 32;
    AddTexture(TEXT("Icon.Weapon.Sword"), PatternImage(Width, Height));
    AddItem(57, TEXT("Icon.Weapon.Sword"), TEXT(""));
    EXPECT_EQ(Run(TEXT("SaveItemIcons ID=57")), 1);

    const FBytes File = ReadBytes(TempFolder / "ItemIcon" / "Item_57.tga");
    // An 18-byte header, 32 * 32 * 4 = 4096 bytes of pixels and a 26-byte footer. The assertion
    // also protects the fixed offsets used below.
    ASSERT_EQ(File.size(), 18u + 4096u + 26u);
    const FBytes Header = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 32, 0, 32, 0};
    EXPECT_EQ(FBytes(File.begin(), File.begin() + 18), Header);
    // The signature ends in a zero byte that belongs to the file. That is why the expected string
    // is built with a length of 18; without it the string would end before the zero.
    const std::string Footer(File.end() - 18, File.end());
    EXPECT_EQ(FBytes(File.end() - 26, File.end() - 18), FBytes(8, 0));
    EXPECT_EQ(Footer, std::string("TRUEVISION-XFILE.\0", 18));

    // Read back: rows bottom to top, each pixel blue, green, red, alpha.
    const FImage Expected = PatternImage(Width, Height);
    // Mismatches are counted and checked once, so a wrong file gives one failure instead of up to
    // 1024.
    INT Mismatches = 0;
    for (INT Y = 0; Y < Height; ++Y)
        for (INT X = 0; X < Width; ++X)
        {
            // The top row is stored last: the pixel at X=0, Y=0 lies at 18 + 31 * 32 * 4 = 3986,
            // and the one at X=0, Y=31 at 18.
            const unsigned char* Pixel = &File[18 + ((Height - 1 - Y) * Width + X) * 4];
            const FColor& Want = Expected.At(X, Y);
            Mismatches += Pixel[0] != Want.B || Pixel[1] != Want.G || Pixel[2] != Want.R || Pixel[3] != Want.A;
        }
    EXPECT_EQ(Mismatches, 0);
}

TEST_F(IconExportTest, BlankIconsGiveEmptyFilesAndMissingOnesNone)
{
    // Every pixel is zero in colour and in alpha. Such an icon still gets its file, but with no
    // bytes in it, not even a header.
    AddTexture(TEXT("Icon.Blank"), FImage(8, 8, FColor(0, 0, 0, 0)));
    AddTexture(TEXT("Icon.Wide"), PatternImage(4, 2));
    AddItem(1, TEXT("Icon.Blank"), TEXT("Icon.Wide"));
    // This name is never registered. The item then gives neither a file nor a notice, as the two
    // list checks show.
    AddItem(2, TEXT("Icon.Missing"), TEXT(""));
    EXPECT_EQ(Run(TEXT("SaveItemIcons")), 1);
    EXPECT_TEXT_EQ(IconFiles("ItemIcon"), Lines({TEXT("Item_1.tga"), TEXT("Panel_1.tga")}));
    EXPECT_EQ(std::filesystem::file_size(TempFolder / "ItemIcon" / "Item_1.tga"), 0u);
    EXPECT_EQ(std::filesystem::file_size(TempFolder / "ItemIcon" / "Panel_1.tga"), 18u + 4u * 2u * 4u + 26u);
    EXPECT_TEXT_EQ(TakeNotices(), Lines({}));
}

// The engine's 32-bit format (code 5) is written like a plain picture; a texture of another format
// is reported and gets no file.
TEST_F(IconExportTest, TexturesOfThe32BitFormatAreWrittenAndOthersReported)
{
    const struct
    {
        const TCHAR* Name;
        BYTE Format;
        UBOOL bWritten;
    } Cases[] = {{TEXT("Icon.Engine"), TEXF_BGRA8, 1}, {TEXT("Icon.Other"), 1, 0}};
    // Each case has an item and a file of its own, so the file written by the first case cannot be
    // taken for one of the second.
    INT ID = 0;
    for (const auto& Case : Cases)
    {
        auto* Texture = new UTexture(Case.Name, PatternImage(2, 2));
        // Both textures hold the same kind of picture, so the format alone decides whether the
        // file is written.
        Texture->SetFormat(Case.Format);
        RegisterEngineTexture(Texture);
        AddItem(++ID, Case.Name, TEXT(""));
        EXPECT_EQ(Run(*FString::Printf(TEXT("SaveItemIcons ID=%d"), ID)), 1);
        const std::filesystem::path File = TempFolder / "ItemIcon" / ("Item_" + std::to_string(ID) + ".tga");
        EXPECT_EQ(std::filesystem::exists(File), Case.bWritten) << Utf8(Case.Name);
        if (Case.bWritten)
        {
            const FBytes Bytes = ReadBytes(File);
            ASSERT_EQ(Bytes.size(), 18u + 16u + 26u);
            // The first pixel of the last row comes first: blue, green, red, alpha.
            EXPECT_EQ(FBytes(Bytes.begin() + 18, Bytes.begin() + 22), (FBytes{9, 5, 0, 200}));
            EXPECT_TEXT_EQ(TakeNotices(), Lines({}));
        }
        else
            EXPECT_TEXT_EQ(TakeNotices(), TArray<FString>{FString::Printf(TEXT("%s was not converted TGA File."), Case.Name)});
    }
}

// A lone Min is ignored and all three items are exported. With both bounds given, Max itself is
// included: 6 to 15 takes items 10 and 15.
TEST_F(IconExportTest, TheItemRangeNeedsBothBounds)
{
    AddTexture(TEXT("Icon.Any"), PatternImage(2, 2));
    for (const INT ID : {5, 10, 15})
        AddItem(ID, TEXT("Icon.Any"), TEXT(""));
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Files;
    } Cases[] = {
        {TEXT("SaveItemIcons Min=6 Max=15"), {TEXT("Item_10.tga"), TEXT("Item_15.tga")}},
        {TEXT("SaveItemIcons Min=11"), {TEXT("Item_10.tga"), TEXT("Item_15.tga"), TEXT("Item_5.tga")}},
        {TEXT("SaveItemIcons ID=5"), {TEXT("Item_5.tga")}},
        {TEXT("SaveItemIcons ID=6"), {}},
    };
    for (const auto& Case : Cases)
    {
        // Files left by the previous case would otherwise be listed again with those of this one.
        std::filesystem::remove_all(TempFolder / "ItemIcon");
        EXPECT_EQ(Run(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(IconFiles("ItemIcon"), Case.Files) << Utf8(Case.Line);
    }
}

TEST_F(IconExportTest, EachSkillIsExportedOnceAndOtherNamesAreReported)
{
    AddTexture(TEXT("Icon.Skill.Fire"), PatternImage(2, 2));
    // A different size from Fire, so that the length of the file tells which icon was written.
    AddTexture(TEXT("Icon.Skill.Ice"), PatternImage(3, 3));
    AddTexture(TEXT("Icon.Panel.Fire"), PatternImage(2, 2));
    AddSkill(100, 1, TEXT("Icon.Skill.Fire"), TEXT("Icon.Panel.Fire"));
    AddSkill(100, 2, TEXT("Icon.Skill.Fire"), TEXT("Icon.Panel.Fire"));
    // Level 3 differs in both names and so causes two notices, while level 2 repeats those of
    // level 1 and causes none.
    AddSkill(100, 3, TEXT("Icon.Skill.Ice"), TEXT("Icon.Panel.Ice"));
    AddSkill(200, 1, TEXT("Icon.Skill.Ice"), TEXT(""));
    FLogCapture Log;
    EXPECT_EQ(Run(TEXT("SaveSkillIcons ID=100")), 1);
    EXPECT_TEXT_EQ(IconFiles("SkillIcon"), Lines({TEXT("Panel_100.tga"), TEXT("Skill_100.tga")}));
    // 60 bytes is the 2 by 2 icon of level 1. The 3 by 3 icon of level 3 would have given 18 + 36
    // + 26 = 80.
    EXPECT_EQ(std::filesystem::file_size(TempFolder / "SkillIcon" / "Skill_100.tga"), 18u + 16u + 26u);
    EXPECT_TEXT_EQ(TakeNotices(),
                   Lines({TEXT("Check Texture Name : ID(100), Level(3), Texture(Icon.Skill.Ice)"),
                          TEXT("Check Texture Name : ID(100), Level(3), Prename(Icon.Panel.Fire), name(Icon.Panel.Ice)")}));
    EXPECT_TRUE(Log.Contains(TEXT("=             Save Skill Icons             =")));

    // Without an id all skills are exported. Skill 200 has an empty panel name and adds only its
    // Skill file.
    EXPECT_EQ(Run(TEXT("SaveSkillIcons")), 1);
    EXPECT_TEXT_EQ(IconFiles("SkillIcon"), Lines({TEXT("Panel_100.tga"), TEXT("Skill_100.tga"), TEXT("Skill_200.tga")}));
}

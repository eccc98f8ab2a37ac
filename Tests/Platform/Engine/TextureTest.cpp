/*
 * Textures are looked up by dotted name in a registry that loads them from the Textures folder of
 * the data folder, and DXT blocks are decoded to colours. The registry tests write files to a
 * temporary data folder, load them by name, and check the pixels, the pointers returned and the
 * captured warnings. The registry outlives a single test, so the fixture resets it before and
 * after each one. The decoding tests at the end build textures straight from byte arrays and need
 * neither the registry nor any file.
 */
#include "ExactText.h"
#include "Engine.h"
#include "Log.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Gives each test a data folder of its own and a registry without textures or misses left by an
// earlier test.
class TextureRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appSetDataDir(Folder.Get());
        appResetEngineTextures();
    }
    void TearDown() override
    {
        // Without this reset, textures and remembered misses from this folder would still answer
        // lookups in later tests.
        appResetEngineTextures();
        appSetDataDir(FString());
    }

    FTempFolder Folder;
};

// The placeholder's colour at its corner; four pixels to the right it is black.
const FColor Magenta(255, 0, 255);
}

TEST_F(TextureRegistryTest, LoadsPngFilesByPackageGroupAndNameIgnoringCase)
{
    FImage Pixels(2, 1);
    Pixels.At(0, 0) = FColor(1, 2, 3);
    // An alpha other than 255 shows that the loader keeps the channel.
    Pixels.At(1, 0) = FColor(4, 5, 6, 7);
    ASSERT_TRUE(appWritePng(Folder.File("Textures/QvUI/Etc/Frame.png"), Pixels));

    // Finding looks only at what the registry already holds, so the file on disk does not count
    // until a load brings it in.
    EXPECT_EQ(FindEngineTexture(TEXT("QvUI.Etc.Frame")), nullptr);
    // Each part of the name differs in case from the file's path, which a plain path lookup would
    // miss on a case-sensitive file system.
    UTexture* Texture = LoadEngineTexture(TEXT("qvui.ETC.frame"));
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetUSize(), 2);
    EXPECT_EQ(Texture->GetVSize(), 1);
    EXPECT_EQ(Texture->GetFormat(), TEXF_RGBA8);
    EXPECT_EQ(Texture->GetPixels(), Pixels);
    EXPECT_FALSE(Texture->IsPlaceholder());
    EXPECT_EQ(FindEngineTexture(TEXT("QvUI.Etc.Frame")), Texture);
    // The same pointer again: a second load gives the registered texture, not another copy.
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Etc.Frame")), Texture);
}

TEST_F(TextureRegistryTest, TheDefaultTexturesAlwaysExist)
{
    const struct
    {
        const TCHAR* Name;
        FColor Color;
    } Cases[] = {
        {TEXT("Default.BlackTexture"), FColor(0, 0, 0)},
        {TEXT("Default.WhiteTexture"), FColor(255, 255, 255)},
        {TEXT("Default.GrayTexture"), FColor(128, 128, 128)},
    };
    for (const auto& Case : Cases)
    {
        // The test puts no files in its data folder, so these textures cannot come from disk.
        UTexture* Texture = LoadEngineTexture(Case.Name);
        ASSERT_NE(Texture, nullptr);
        EXPECT_GT(Texture->GetUSize(), 0);
        EXPECT_EQ(Texture->Sample(1.f, 1.f), Case.Color);
    }
}

TEST_F(TextureRegistryTest, AMissingTextureIsLoggedAndGivesNullOrTheVisiblePlaceholder)
{
    FLogCapture Log;
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Etc.Nothing")), nullptr);
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
    EXPECT_TRUE(Log.Contains(TEXT("QvUI.Etc.Nothing")));

    UTexture* Placeholder = LoadEngineTextureOrPlaceholder(TEXT("QvUI.Etc.Nothing"));
    ASSERT_NE(Placeholder, nullptr);
    EXPECT_TRUE(Placeholder->IsPlaceholder());
    EXPECT_TEXT_EQ(Placeholder->GetName(), FString(TEXT("QvUI.Etc.Nothing")));
    EXPECT_EQ(Placeholder->Sample(0.f, 0.f), Magenta);
    EXPECT_EQ(Placeholder->Sample(4.f, 0.f), FColor(0, 0, 0));
    // The second request gives the same placeholder and logs nothing more: one warning came from
    // the plain load and one from the first placeholder request, which makes 2.
    EXPECT_EQ(LoadEngineTextureOrPlaceholder(TEXT("QvUI.Etc.Nothing")), Placeholder);
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    // The placeholder stays out of ordinary lookups, so a caller can still tell that the real
    // texture is missing.
    EXPECT_EQ(FindEngineTexture(TEXT("QvUI.Etc.Nothing")), nullptr);
}

// A load with the host's quiet flags logs nothing for a texture that is not there, also for a miss
// already remembered; a file that is there still loads, and one that cannot be read is still
// logged.
TEST_F(TextureRegistryTest, AQuietLoadLogsNothingForAMissingTexture)
{
    ASSERT_TRUE(appWritePng(Folder.File("Textures/QvUI/Etc/Frame.png"), FImage(1, 1)));
    FLogCapture Log;
    // The first round makes the miss and the next two meet the remembered one; each flag is also
    // tried alone, so either is enough to silence the warning.
    for (const DWORD Flags : {LOAD_NoWarn, LOAD_Quiet, LOAD_NoWarn | LOAD_Quiet})
        EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Etc.Nothing"), Flags), nullptr);
    EXPECT_NE(LoadEngineTexture(TEXT("QvUI.Etc.Frame"), LOAD_NoWarn | LOAD_Quiet), nullptr);
    EXPECT_EQ(Log.Lines().Num(), 0);

    Folder.WriteText("Textures/QvUI/Broken.png", "garbage");
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Broken"), LOAD_NoWarn | LOAD_Quiet), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("QvUI.Broken")));
}

// A miss is remembered, so that the textures folder is not searched again for the name, until
// the registry is reset.
TEST_F(TextureRegistryTest, AMissIsRememberedUntilTheRegistryIsReset)
{
    FLogCapture Log;
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Etc.Late")), nullptr);
    ASSERT_TRUE(appWritePng(Folder.File("Textures/QvUI/Etc/Late.png"), FImage(1, 1)));
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Etc.Late")), nullptr);
    // Both loads warned: remembering a miss saves the search, not the warning.
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    appResetEngineTextures();
    EXPECT_NE(LoadEngineTexture(TEXT("QvUI.Etc.Late")), nullptr);
}

// Names that are never found cannot grow the remembered misses without end: past the bound the
// oldest miss is forgotten, and the folder is searched for it again.
TEST_F(TextureRegistryTest, TheRememberedMissesAreBounded)
{
    FLogCapture Log;
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Etc.Late")), nullptr);
    ASSERT_TRUE(appWritePng(Folder.File("Textures/QvUI/Etc/Late.png"), FImage(1, 1)));
    // With "Late" before them, these names make one miss more than the bound, so "Late" is the one
    // forgotten and its file, written since, is found.
    for (INT Index = 0; Index < MaxRememberedMissingTextures; ++Index)
        EXPECT_EQ(LoadEngineTexture(*FString::Printf(TEXT("QvUI.Missing.N%d"), Index)), nullptr);
    EXPECT_NE(LoadEngineTexture(TEXT("QvUI.Etc.Late")), nullptr);
}

TEST_F(TextureRegistryTest, AnUnreadableFileIsLoggedAndGivesNull)
{
    Folder.WriteText("Textures/QvUI/Broken.png", "garbage");
    FLogCapture Log;
    EXPECT_EQ(LoadEngineTexture(TEXT("QvUI.Broken")), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("QvUI.Broken")));
}

namespace
{
// A DDS file's bytes: the magic, the 124-byte header with the sizes and the four-character code,
// then the blocks.
std::string DdsFile(const char* Code, DWORD Width, DWORD Height, const std::string& Blocks)
{
    // 4 bytes of magic and 124 of header; fields not set below stay zero.
    std::string File(128, '\0');
    // Writes the value lowest byte first, as DDS files store it, whatever the byte order of the
    // host: 124 becomes 7C 00 00 00.
    auto Put = [&File](size_t At, DWORD Value) {
        for (size_t Byte = 0; Byte < 4; ++Byte)
            File[At + Byte] = char(Value >> (8 * Byte));
    };
    File.replace(0, 4, "DDS ");
    Put(4, 124);
    // The height comes before the width in a DDS header.
    Put(12, Height);
    Put(16, Width);
    // The pixel format begins here with its own size, 32, followed by the flag that says a
    // four-character code is present at offset 84.
    Put(76, 32);
    Put(80, 4);
    File.replace(84, 4, Code);
    return File + Blocks;
}
}

TEST_F(TextureRegistryTest, CompressedDdsFilesLoadInTheirFormatAndBadOnesAreRefused)
{
    // Alpha 15 for every pixel; blue then red, every pixel taking index 0 (blue).
    const std::string Block = std::string(8, '\xFF') + std::string("\x1F\x00\x00\xF8\x00\x00\x00\x00", 8);
    // The block is 16 bytes, 8 of alpha and 8 of colour, which is just what a 4 by 4 DXT3 picture
    // needs.
    Folder.WriteText("Textures/Icon/Potion.dds", DdsFile("DXT3", 4, 4, Block));
    Folder.WriteText("Textures/Icon/Five.dds", DdsFile("DXT5", 4, 4, Block));
    // 8 by 8 pixels take four blocks, 64 bytes, and only 16 follow the header.
    Folder.WriteText("Textures/Icon/Short.dds", DdsFile("DXT3", 8, 8, Block));
    // 100 bytes end inside the 128 bytes of magic and header.
    Folder.WriteText("Textures/Icon/Cut.dds", DdsFile("DXT3", 4, 4, Block).substr(0, 100));

    UTexture* Texture = LoadEngineTexture(TEXT("icon.potion"));
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetFormat(), TEXF_DXT3);
    EXPECT_EQ(Texture->GetUSize(), 4);
    TArray<FColor> Pixels;
    ASSERT_TRUE(Texture->ConvertDXT(Pixels));
    // The 4-bit alpha 15 widens to 255, and the 5-bit blue 31 also to 255.
    EXPECT_EQ(Pixels[15], FColor(0, 0, 255, 255));
    EXPECT_EQ(Texture->GetPixels().At(3, 3), FColor(0, 0, 255, 255));

    FLogCapture Log;
    for (const TCHAR* Bad : {TEXT("Icon.Five"), TEXT("Icon.Short"), TEXT("Icon.Cut")})
    {
        EXPECT_EQ(LoadEngineTexture(Bad), nullptr) << FString(Bad).ToUtf8();
        EXPECT_TRUE(Log.Contains(Bad)) << FString(Bad).ToUtf8();
    }
}

TEST_F(TextureRegistryTest, NamesCannotReachFilesOutsideTheTexturesFolder)
{
    // This file lies one level above the Textures folder. It exists, so a name that climbed out
    // would load it and fail the test, rather than pass because nothing was there.
    ASSERT_TRUE(appWritePng(Folder.File("Secret.png"), FImage(1, 1)));
    ASSERT_TRUE(appWritePng(Folder.File("Textures/A/B.png"), FImage(1, 1)));
    FLogCapture Log;
    for (const TCHAR* Name : {TEXT("..Secret"), TEXT("A./../Secret"), TEXT("A.B/../../Secret"), TEXT("/Secret.png"),
                              TEXT("A..B"), TEXT("Secret"), TEXT("")})
        EXPECT_EQ(LoadEngineTexture(Name), nullptr) << FString(Name).ToUtf8();
    // A well-formed name still loads, so the nulls above do not come from a folder that cannot be
    // read.
    EXPECT_NE(LoadEngineTexture(TEXT("A.B")), nullptr);
}

TEST_F(TextureRegistryTest, RegisteredTexturesAreFoundByName)
{
    UTexture* Texture = RegisterEngineTexture(new UTexture(TEXT("Test.Made"), FImage(1, 1)));
    EXPECT_EQ(FindEngineTexture(TEXT("test.made")), Texture);
    // Registering a name again replaces its texture, and a load then gives the new one although no
    // file has that name.
    UTexture* Replacement = RegisterEngineTexture(new UTexture(TEXT("Test.Made"), FImage(2, 2)));
    EXPECT_EQ(LoadEngineTexture(TEXT("Test.Made")), Replacement);
}

TEST_F(TextureRegistryTest, LongNamesEndingAlikeAreToldApartAndFoundIgnoringCase)
{
    // The names differ only before their common ending; each is looked up spelled differently.
    const struct
    {
        const TCHAR* Name;
        const TCHAR* Spelling;
    } Cases[] = {
        {TEXT("QvUI.Control.CheckBox_Checked_unable"), TEXT("qvui.CONTROL.checkbox_checked_UNABLE")},
        {TEXT("QvUI_CH3.Control.CheckBox_Checked_unable"), TEXT("QVUI_ch3.Control.CheckBox_Checked_unable")},
        {TEXT("Other.CheckBox_Checked_unable"), TEXT("other.CheckBox_Checked_unable")},
    };
    // All are registered before the first lookup, so an entry that overwrote another would show.
    TArray<UTexture*> Registered;
    for (const auto& Case : Cases)
        Registered.AddItem(RegisterEngineTexture(new UTexture(Case.Name, FImage(1, 1))));
    for (INT Index = 0; Index < Registered.Num(); ++Index)
    {
        EXPECT_EQ(FindEngineTexture(Cases[Index].Spelling), Registered[Index]) << Index;
        EXPECT_EQ(LoadEngineTexture(Cases[Index].Name), Registered[Index]) << Index;
    }
    // The ending is registered but the package is not; a lookup that compared only the ending
    // would find a texture here.
    EXPECT_EQ(FindEngineTexture(TEXT("Nothing.Control.CheckBox_Checked_unable")), nullptr);
}

TEST(TextureTest, ConvertDXTDecodesDXT1Blocks)
{
    // Red and blue endpoints; the first above the second gives four opaque colours: pixels 0 to 3
    // take indices 0 to 3, the rest index 0.
    const TArray<BYTE> FourColours = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x00, 0x00, 0x00};
    // Blue then red: the third colour is the midpoint, the fourth transparent black.
    const TArray<BYTE> ThreeColours = {0x1F, 0x00, 0x00, 0xF8, 0x0E, 0x00, 0x00, 0x00};

    // The endpoints are stored low byte first: 00 F8 is 0xF800, red, and 1F 00 is 0x001F, blue.
    // Indices are read from the low bits up, so E4, binary 11 10 01 00, gives 0, 1, 2, 3.
    std::unique_ptr<UTexture> Four(UTexture::CreateDXT(TEXT("Test.Four"), TEXF_DXT1, 4, 4, FourColours));
    ASSERT_NE(Four, nullptr);
    TArray<FColor> Pixels;
    ASSERT_TRUE(Four->ConvertDXT(Pixels));
    ASSERT_EQ(Pixels.Num(), 16);
    EXPECT_EQ(Pixels[0], FColor(255, 0, 0));
    EXPECT_EQ(Pixels[1], FColor(0, 0, 255));
    // Two thirds red and one third blue: 2 * 255 / 3 = 170 and 255 / 3 = 85. The next pixel has
    // the shares reversed.
    EXPECT_EQ(Pixels[2], FColor(170, 0, 85));
    EXPECT_EQ(Pixels[3], FColor(85, 0, 170));
    EXPECT_EQ(Pixels[15], FColor(255, 0, 0));
    EXPECT_EQ(Four->GetFormat(), TEXF_DXT1);

    // A 2 by 2 picture still takes a whole 8-byte block, of which only the top left pixels are
    // used. 0E gives index 2 to the first pixel and 3 to the second.
    std::unique_ptr<UTexture> Three(UTexture::CreateDXT(TEXT("Test.Three"), TEXF_DXT1, 2, 2, ThreeColours));
    ASSERT_NE(Three, nullptr);
    ASSERT_TRUE(Three->ConvertDXT(Pixels));
    // The array held 16 colours from the first texture; the conversion replaces them instead of
    // adding to them.
    ASSERT_EQ(Pixels.Num(), 4);
    EXPECT_EQ(Pixels[0], FColor(127, 0, 127));
    EXPECT_EQ(Pixels[1], FColor(0, 0, 0, 0));
    // The first pixel of the second row, whose index byte is 0, so it takes the first endpoint,
    // blue.
    EXPECT_EQ(Pixels[2], FColor(0, 0, 255));
    EXPECT_EQ(Three->Sample(1.f, 0.f), FColor(0, 0, 0, 0));
}

TEST(TextureTest, ConvertDXTDecodesDXT3BlocksWithTheirExplicitAlpha)
{
    // Alpha 15, 0 and 8 for pixels 0 to 2; blue then red always gives four colours in DXT3.
    const TArray<BYTE> Block = {0x0F, 0x08, 0, 0, 0, 0, 0, 0, 0x1F, 0x00, 0x00, 0xF8, 0x24, 0x00, 0x00, 0x00};
    // The alpha nibbles are read low one first, so 0F 08 gives 15, 0, 8, 0. The index byte 24,
    // binary 00 10 01 00, gives 0, 1, 2, 0.
    std::unique_ptr<UTexture> Texture(UTexture::CreateDXT(TEXT("Test.Alpha"), TEXF_DXT3, 4, 4, Block));
    ASSERT_NE(Texture, nullptr);
    TArray<FColor> Pixels;
    ASSERT_TRUE(Texture->ConvertDXT(Pixels));
    EXPECT_EQ(Pixels[0], FColor(0, 0, 255, 255));
    EXPECT_EQ(Pixels[1], FColor(255, 0, 0, 0));
    // Alpha 8 widens to 8 * 17 = 136; the colour is two thirds blue and one third red.
    EXPECT_EQ(Pixels[2], FColor(85, 0, 170, 136));
    EXPECT_EQ(Pixels[3], FColor(0, 0, 255, 0));
}

TEST(TextureTest, BadDXTDataIsRefusedWithAWarning)
{
    FLogCapture Log;
    const TArray<BYTE> OneBlock = {0, 0, 0, 0, 0, 0, 0, 0};
    // 5 by 5 pixels round up to 2 by 2 blocks, 32 bytes in DXT1, against the 8 given. The next two
    // calls fail on a zero width and on a format that has no blocks.
    EXPECT_EQ(UTexture::CreateDXT(TEXT("Test.Short"), TEXF_DXT1, 5, 5, OneBlock), nullptr);
    EXPECT_EQ(UTexture::CreateDXT(TEXT("Test.Empty"), TEXF_DXT1, 0, 4, OneBlock), nullptr);
    EXPECT_EQ(UTexture::CreateDXT(TEXT("Test.Plain"), TEXF_RGBA8, 4, 4, OneBlock), nullptr);
    EXPECT_EQ(Log.Count(NAME_Warning), 3);

    UTexture Plain(TEXT("Test.Plain"), FImage(1, 1));
    TArray<FColor> Pixels;
    // A texture made from plain pixels has no blocks to decode, so the call reports failure and
    // the array stays empty.
    EXPECT_FALSE(Plain.ConvertDXT(Pixels));
    EXPECT_EQ(Pixels.Num(), 0);
}

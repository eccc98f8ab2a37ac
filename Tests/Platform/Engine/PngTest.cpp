/*
 * Pictures go out to PNG files in a temporary folder and come back through the engine's reader,
 * and the pixels or the logged warnings are compared. The failure test keeps a log capture open
 * over three bad reads and two bad writes. The cursor test writes nothing and reads from the data
 * folder as it is set, so it needs the shipped files there.
 */
#include "Engine.h"
#include "Log.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// A well-formed PNG that claims to be 100,000 pixels wide.
const unsigned char OversizedPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x01, 0x86, 0xA0, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x5D, 0x7E, 0x16, 0xD5, 0x00,
    0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x80, 0x01, 0x00, 0x00, 0x0A, 0x00,
    0x01, 0x7F, 0x80, 0x74, 0x5E, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
}

TEST(PngTest, AWrittenPictureReadsBackUnchanged)
{
    FTempFolder Folder;
    FImage Image(5, 3);
    // Red runs from 0 to 200 across, green from 0 to 200 down and alpha from 255 to 251, so
    // swapped axes or channels or a lost alpha would show.
    for (INT Y = 0; Y < 3; ++Y)
    {
        for (INT X = 0; X < 5; ++X)
            Image.At(X, Y) = FColor(static_cast<BYTE>(X * 50), static_cast<BYTE>(Y * 100), 7, static_cast<BYTE>(255 - X));
    }
    const FString Path = Folder.File("frame.png");
    ASSERT_TRUE(appWritePng(Path, Image));

    FImage Read;
    ASSERT_TRUE(appReadPng(Path, Read));
    EXPECT_EQ(Read, Image);
}

TEST(PngTest, FailuresAreLoggedAndLeaveThePictureEmpty)
{
    FTempFolder Folder;
    Folder.WriteText("broken.png", "not a png at all");
    // The length is passed because the bytes hold zeros, at which a string made from the pointer
    // alone would end.
    Folder.WriteText("huge.png", std::string(reinterpret_cast<const char*>(OversizedPng), sizeof(OversizedPng)));
    const FString Unwritable = Folder.Get() + TEXT("/no-such-folder/frame.png");
    FLogCapture Log;

    for (const char* Name : {"broken.png", "huge.png", "missing.png"})
    {
        // It starts with pixels, so it can only be empty afterwards if the failed read cleared it.
        FImage Read(2, 2);
        EXPECT_FALSE(appReadPng(Folder.File(Name), Read)) << Name;
        EXPECT_TRUE(Read.IsEmpty()) << Name;
    }
    EXPECT_FALSE(appWritePng(Folder.File("empty.png"), FImage()));
    EXPECT_FALSE(appWritePng(Unwritable, FImage(1, 1)));
    EXPECT_EQ(Log.Count(NAME_Warning), 5);
    EXPECT_TRUE(Log.Contains(TEXT("picture size out of range")));
}

TEST(PngTest, TheTenCursorImagesAreShipped)
{
    for (const INT Id : {101, 102, 106, 107, 127, 130, 131, 132, 136, 137})
    {
        FImage Cursor;
        EXPECT_TRUE(appReadPng(appDataDir() * FString::Printf(TEXT("Cursors/%d.png"), Id), Cursor)) << Id;
        EXPECT_EQ(Cursor.GetWidth(), 32) << Id;
        EXPECT_EQ(Cursor.GetHeight(), 32) << Id;
    }
}

#include "Core.h"
#include "Log.h"
#include "Png.h"
#include "TempFolder.h"
#include "WinCursor.h"

#include <gtest/gtest.h>

namespace
{
class WinCursorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appSetDataDir(Folder.Get());
        Win32Stub_ResetCursors();
    }
    void TearDown() override
    {
        Win32Stub_ResetCursors();
        appSetDataDir(FString());
    }

    FTempFolder Folder;
};
}

// A resource cursor is made for a picture file that exists, its picture read when the cursor's
// record is read; a file that does not decode reads as an empty picture, with the warning of a
// missing resource, and a missing file gives no cursor.
TEST_F(WinCursorTest, AResourceCursorReadsItsPictureAndReportsOneThatDoesNotDecode)
{
    ASSERT_TRUE(appWritePng(Folder.File("Cursors/102.png"), FImage(2, 2, FColor(1, 2, 3))));
    Folder.WriteText("Cursors/101.png", "not a picture");
    const HINSTANCE Module = GetModuleHandleW(TEXT("Cursors"));
    const HCURSOR Good = LoadCursorW(Module, 102);
    const HCURSOR Bad = LoadCursorW(Module, 101);
    ASSERT_NE(Good, nullptr);
    ASSERT_NE(Bad, nullptr);

    FLogCapture Log;
    EXPECT_EQ(LoadCursorW(Module, 103), nullptr);
    EXPECT_EQ(Win32Stub_GetCursor(Good)->Image.At(1, 1), FColor(1, 2, 3));
    EXPECT_TRUE(Win32Stub_GetCursor(Bad)->Image.IsEmpty());
    EXPECT_TRUE(Win32Stub_GetCursor(Bad)->Image.IsEmpty());
    EXPECT_TRUE(Log.Contains(TEXT("LoadCursorW: no cursor resource 103")));
    EXPECT_TRUE(Log.Contains(TEXT("LoadCursorW: no cursor resource 101")));
    // The two above and the picture reader's own, each once.
    EXPECT_EQ(Log.Count(NAME_Warning), 3);
}

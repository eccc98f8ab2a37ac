// Shared set-up of the structure and converter tests: that of the script event tests, with the
// stand-in's drives reset as well.
#pragma once

#include "WinDrive.h"
#include "../ScriptEvents/ScriptEventsTest.h"

class FStructuresTest : public FScriptEventsTest
{
protected:
    void SetUp() override
    {
        FScriptEventsTest::SetUp();
        Win32Stub_ResetDrives();
    }
    void TearDown() override
    {
        FScriptEventsTest::TearDown();
        Win32Stub_ResetDrives();
    }
};

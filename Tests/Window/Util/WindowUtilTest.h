// Shared set-up of the window utility tests: empty game data, default host settings and an empty
// number-text cache before and after every test, and helpers to fill the game data.
#pragma once

#include "Printers.h"
#include "Window/NWndUtil.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

class FWindowUtilTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void SetSystemStrings(std::initializer_list<std::pair<INT, const char*>> Strings)
    {
        for (const auto& [Index, Text] : Strings)
            GQvGameData->SetSystemString(Index, FString::FromUtf8(Text));
    }

    // Short unit words so that expected texts read plainly: 2D 3H 4M 5S.
    static void SetTimeUnitWords()
    {
        SetSystemStrings({{1109, "D"}, {1110, "H"}, {1111, "M"}, {2001, "S"}});
    }

private:
    static void Reset()
    {
        appResetHostGlobals();
        GQvGameData->Clear();
        NWndUtil::NumberTextCache.Clear();
    }
};

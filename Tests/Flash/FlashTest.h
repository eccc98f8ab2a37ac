// The fixture of the Flash UI host tests: a fresh current folder, the kit stand-in and the host
// settings reset, a render device with a Direct3D device, and a Flash UI manager made on demand
// and destroyed when the test ends.
#pragma once

#include "Archive.h"
#include "Config.h"
#include "ExactText.h"
#include "Globals.h"
#include "Journal.h"
#include "Log.h"
#include "TempCurrentFolderTest.h"
#include "Viewport.h"
#include "Flash/GFxUIManager.h"

#include <gtest/gtest.h>

class FFlashTest : public FTempCurrentFolderTest
{
protected:
    void SetUp() override
    {
        FTempCurrentFolderTest::SetUp();
        appResetHostGlobals();
        Scaleform::ResetKitStandIn();
    }
    void TearDown() override
    {
        GFxUIManager::DestroyObj();
        GConfig->LoadFileFromBuffer(TEXT("localization.ini"), "", 0);
        Scaleform::ResetKitStandIn();
        appResetHostGlobals();
        FTempCurrentFolderTest::TearDown();
    }

    GFxUIManager* Manager() { return GFxUIManager::GetObj(); }
    // The manager set up on the test's render device.
    GFxUIManager* SetUpManager()
    {
        EXPECT_TRUE(Manager()->Init(&RenderDevice));
        Scaleform::KitJournal().Empty();
        return Manager();
    }
    // "FlashConfig.dat" bytes: the entry count given, then the movie key and package pairs.
    static std::string FlashConfigBytes(INT Count, std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Pairs)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        Writer << Count;
        for (const auto& [Key, Package] : Pairs)
        {
            FString K(Key), P(Package);
            Writer << K << P;
        }
        return std::string(Bytes.begin(), Bytes.end());
    }
    static UBOOL JournalHas(const TCHAR* Line) { return Scaleform::KitJournal().ContainsItem(FString(Line)); }

    URenderDevice RenderDevice;
};

// The fixtures of the game-data tests: empty engine tables before and after each test (with a
// central cache made for each test, FDataManagerTest); and, for
// what reaches the console or raises UI events, a console started as the host does it in a
// scratch current folder, with a recorder of the script windows' events.
#pragma once

#include "ExactText.h"
#include "GameData.h"
#include "GameEngine.h"
#include "HostConsole.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "Printers.h"
#include "TempCurrentFolderTest.h"
#include "UIEventRecorder.h"
#include "GameData/NCDataManager.h"
#include "Window/NCParam.h"

#include <gtest/gtest.h>

inline void ClearGameDataTables()
{
    GQvGameData->Clear();
    GQvItemData->Clear();
}

// An item row of the kind with a name and a crystal type.
inline FQvItemDataBase ItemRow(const TCHAR* Name, BYTE Kind = QVITEM_Etc, BYTE CrystalType = 0)
{
    FQvItemDataBase Row;
    Row.Name = Name;
    Row.ItemKind = Kind;
    Row.CrystalType = CrystalType;
    return Row;
}

// An item record of the server.
inline ItemSlotRecord Record(INT ServerID, INT ClassID, SQWORD Count = 1)
{
    ItemSlotRecord Slot;
    Slot.ServerID = ServerID;
    Slot.ClassID = ClassID;
    Slot.ItemNum = Count;
    return Slot;
}

class FGameDataTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearGameDataTables(); }
    void TearDown() override
    {
        appDestroyAllSingletons();
        ClearGameDataTables();
    }

};

class FDataManagerTest : public FGameDataTest
{
protected:
    void SetUp() override
    {
        FGameDataTest::SetUp();
        Data = new NCDataManager;
    }
    void TearDown() override
    {
        delete Data;
        FGameDataTest::TearDown();
    }

    NCDataManager* Data = nullptr;
};

class FGameDataConsoleTest : public FTempCurrentFolderTest
{
protected:
    void SetUp() override
    {
        FTempCurrentFolderTest::SetUp();
        appResetHostGlobals();
        ClearGameDataTables();
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Console = ConstructHostConsole(Engine);
        ASSERT_NE(Console, nullptr);
        ASSERT_EQ(Console->Init(&Engine), 1);
    }
    void TearDown() override
    {
        if (Console)
        {
            Console->ConditionalDestroy();
            delete Console;
        }
        Recorder.DeleteListeners();
        appDestroyAllSingletons();
        appResetHostGlobals();
        ClearGameDataTables();
        FTempCurrentFolderTest::TearDown();
    }

    // The value of a key of a recorded parameter text; empty when it has none.
    static FString ParamValue(const FString& Param, const TCHAR* Key)
    {
        FString Value;
        NCParam(Param).GetValue(FString(Key), Value);
        return Value;
    }

    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    FUIEventRecorder Recorder;

private:
    static inline int GameWindow = 0;
};

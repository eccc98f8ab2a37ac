// The game database's tables read from their typed table files, and its selections.
#include "../GameDataTest.h"

#include "DataDir.h"
#include "GameDatabase.h"
#include "Log.h"

namespace
{
// Imports typed table text into the shared game database and reads it back through selections by
// field. Column turns one field of the selected rows into a list of texts, so a whole selection
// can be compared in one check. One test imports its text directly, the other goes through the
// sample folder and the game data's Clear.
class FGameDatabaseTest : public FGameDataTest
{
protected:
    static QvGDB::DataBase& Base() { return QvGDB::GetGameDataBase(); }
    // The values of the field in the selected rows, as text.
    static TArray<FString> Column(const QvGDB::Rows& Rows, INT FieldIndex)
    {
        TArray<FString> Values;
        for (INT Row = 0; Row < Rows.Num(); ++Row)
        {
            QvGDB::Value Cell;
            // "-" marks a cell without a value. Other types print their Int member, so Column
            // suits text and integer fields only.
            Values.AddItem(!Rows.Get(FieldIndex, Cell, Row) ? FString(TEXT("-"))
                           : Cell.Type == QvGDB::FT_String ? Cell.Text
                                                            : FString::Printf(TEXT("%d"), Cell.Int));
        }
        return Values;
    }
};
}

TEST_F(FGameDatabaseTest, ARefusedLineIsLoggedAndTheRestOfTheTableRead)
{
    FLogCapture Log;
    const FString Text = TEXT("# comment\n"
                              "id:d\tname:s\tprice:q\tspeed:f\n"
                              "1\tOne\t10\t1.5\n"
                              "x\tBad\t10\t1.5\n"
                              "2\tTwo\n"
                              "3\t\t99999999999\t-2\n");
    // Refused are the row whose id is "x" and the row that ends after two of four fields.
    EXPECT_EQ(Base().ImportTable(TEXT("Things"), Text, TEXT("Things.tsv")), 2);
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    EXPECT_TRUE(Log.Contains(TEXT("Things.tsv")));
    // Imported as "Things", so the name is matched without regard to case.
    const QvGDB::TableBase* Table = Base().GetTable(TEXT("THINGS"));
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(Table->GetFieldCount(), 4);
    EXPECT_EQ(Column(Table->Select(), 1), (TArray<FString>{TEXT("One"), TEXT("-")})) << "an empty cell holds no value";
    EXPECT_EQ(Column(Table->Select(2, SQWORD(99999999999LL)), 0), TArray<FString>{TEXT("3")});
    EXPECT_EQ(Column(Table->Select(3, 1.5f), 0), TArray<FString>{TEXT("1")});
    // Two values select a range: -2 lies between -5 and 0, 1.5 does not.
    EXPECT_EQ(Column(Table->Select(3, -5.f, 0.f), 0), TArray<FString>{TEXT("3")});
    EXPECT_EQ(Table->Select(1, 3).Num(), 0) << "an int does not select a text field";

    // An unknown type letter, no type, no name, and a type of two letters.
    for (const TCHAR* Header : {TEXT("id:x\n1\n"), TEXT("id\n1\n"), TEXT(":d\n1\n"), TEXT("id:dd\n1\n")})
    {
        EXPECT_EQ(Base().ImportTable(TEXT("Broken"), Header, TEXT("Broken.tsv")), 0) << Utf8(Header);
        EXPECT_EQ(Base().GetTable(TEXT("Broken")), nullptr);
    }
}

TEST_F(FGameDatabaseTest, TheSampleFolderHoldsItsTables)
{
    ASSERT_GT(GQvGameData->LoadGameDataFolder(*(appDataDir() * TEXT("GameData"))), 0);
    const QvGDB::TableBase* Teleports = Base().GetTable(TEXT("TeleportList"));
    ASSERT_NE(Teleports, nullptr);
    EXPECT_EQ(Column(Teleports->Select(Teleports->GetFieldIndex(TEXT("id")), 2), 1), TArray<FString>{TEXT("Corvale Keep")});
    // Clearing the game data also drops the database's tables.
    GQvGameData->Clear();
    EXPECT_EQ(Base().GetTable(TEXT("TeleportList")), nullptr);
}

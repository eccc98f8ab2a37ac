// Reads the input as the text of every game-data table file in turn (items, skills, NPCs, quests,
// castles, hunting zones, classes, actions, commands, topping skills, system texts): malformed
// lines are logged and skipped, nothing else may happen.
#include "GameData.h"
#include "ItemData.h"
#include "Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    const FString Text = FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Data), Size));
    INT (FQvGameData::*const Imports[])(const FString&, const TCHAR*) = {
        &FQvGameData::ImportSystemTexts,    &FQvGameData::ImportItemTable,        &FQvGameData::ImportSkillTable,
        &FQvGameData::ImportNpcTable,       &FQvGameData::ImportQuestTable,       &FQvGameData::ImportCastleTable,
        &FQvGameData::ImportHuntingZoneTable, &FQvGameData::ImportActionTable,
        &FQvGameData::ImportCommandTable,   &FQvGameData::ImportToppingSkillTable,
    };
    for (const auto Import : Imports)
        (GQvGameData->*Import)(Text, TEXT("Fuzz.tsv"));
    GQvGameData->Clear();
    GQvItemData->Clear();
    return 0;
}

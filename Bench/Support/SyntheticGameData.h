// Large synthetic game-data tables in the format of Data/GameData (see its README), for
// benchmarks that load or search the engine's tables. WriteSyntheticGameData(Folder, Items,
// Skills) fills Folder with "Items.tsv" (class ids 1..Items: weapons, armour and other items in
// turn, each with a name, icon and description of realistic length) and "Skills.tsv" (Skills rows:
// skill ids from 1, ten levels each). Returns false when a file cannot be written.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace SyntheticGameData
{
inline std::string ItemLine(int ClassID)
{
    static const char* const Kinds[] = {"weapon", "armor", "etc"};
    const int Kind = ClassID % 3;
    const std::string ID = std::to_string(ClassID);
    return ID + "\t" + Kinds[Kind] + "\tSynthetic Item " + ID + "\t\ticon.synthetic_item_i" + ID +
           "\t\tA synthetic item made for measuring how fast the item table loads and answers.\t" +
           std::to_string(ClassID % 8) + "\t" + std::to_string(100 + ClassID % 2000) + "\t" +
           std::to_string(Kind == 2 ? 0 : 1 + ClassID % 15) + "\t" + std::to_string(ClassID % 10) + "\t" +
           std::to_string(Kind == 2 ? 2 : 0) + "\t" + std::to_string(ClassID * 10LL) + "\t" +
           std::to_string(ClassID % 50) + "\t-1\t" + std::to_string(ClassID % 300) + "\t" +
           std::to_string(ClassID % 200) + "\t" + std::to_string(ClassID % 150) + "\t" +
           std::to_string(ClassID % 120) + "\n";
}

inline std::string SkillLine(int Row)
{
    const std::string ID = std::to_string(1 + Row / 10);
    const std::string Level = std::to_string(1 + Row % 10);
    return ID + "\t" + Level + "\t0\t" + std::to_string(Row % 3) + "\tSynthetic Skill " + ID +
           "\tA synthetic skill of level " + Level + " that strikes the target with a power of " +
           std::to_string(20 + Row % 200) + ".\ticon.skill" + ID + "\t" + std::to_string(5 + Row % 60) + "\t0\t" +
           std::to_string(40 + Row % 900) + "\t1.5\t" + std::to_string(Row % 30) + ".25\t" + std::to_string(Row % 4) +
           "\n";
}

inline bool WriteSyntheticGameData(const std::filesystem::path& Folder, int Items, int Skills)
{
    std::filesystem::create_directories(Folder);
    std::ofstream ItemFile(Folder / "Items.tsv", std::ios::binary);
    ItemFile << "# synthetic items\n";
    for (int ClassID = 1; ClassID <= Items; ++ClassID)
        ItemFile << ItemLine(ClassID);
    std::ofstream SkillFile(Folder / "Skills.tsv", std::ios::binary);
    SkillFile << "# synthetic skills\n";
    for (int Row = 0; Row < Skills; ++Row)
        SkillFile << SkillLine(Row);
    return static_cast<bool>(ItemFile) && static_cast<bool>(SkillFile);
}
}

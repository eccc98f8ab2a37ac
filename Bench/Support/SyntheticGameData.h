// Large synthetic game-data tables in the format of Data/GameData (see its README), for
// benchmarks that load or search the engine's tables. WriteSyntheticGameData(Folder, Items,
// Skills) fills Folder with "Items.tsv" (class ids 1..Items: weapons, armour and other items in
// turn, each with a name, icon and description of realistic length), "Skills.tsv" (Skills rows:
// skill ids from 1, ten levels each) and "SkillConditions.tsv" (the conditions of every skill row:
// stat shares, weapon types, HP, MP and item costs and status effects, in turn). Returns false
// when a file cannot be written.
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

// The conditions of skill row Row: every row has an MP cost; in turn a stat share, a weapon type,
// an item cost (items 1..20) and a status effect on the caster (skills 1..5) are added.
inline std::string SkillConditionLine(int Row)
{
    const int Kind = Row % 4;
    const std::string Key = std::to_string(1 + Row / 10) + "\t" + std::to_string(1 + Row % 10) + "\t0\t";
    const std::string Stat = Kind == 0 ? "1\t" + std::to_string(10 + Row % 80) + "\t" + std::to_string(Row % 2) : "0\t0\t0";
    const std::string Equip = Kind == 1 ? "2\t" + std::to_string(Row % 8) + "," + std::to_string(1 + Row % 8) : "0\t";
    const std::string Items = Kind == 2 ? std::to_string(1 + Row % 5) + "\t" + std::to_string(1 + Row % 20) : "0\t0";
    const std::string Effects = Kind == 3 ? std::to_string(1 + Row % 5) + "," + std::to_string(1 + Row % 3) + ",0" : "";
    return Key + Stat + "\t" + Equip + "\t" + std::to_string(Row % 7) + "\t" + std::to_string(5 + Row % 60) + "\t" +
           std::to_string(Row % 12) + "\t" + Items + "\t" + Effects + "\t\n";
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
    std::ofstream ConditionFile(Folder / "SkillConditions.tsv", std::ios::binary);
    ConditionFile << "# synthetic skill conditions\n";
    for (int Row = 0; Row < Skills; ++Row)
        ConditionFile << SkillConditionLine(Row);
    return static_cast<bool>(ItemFile) && static_cast<bool>(SkillFile) && static_cast<bool>(ConditionFile);
}
}

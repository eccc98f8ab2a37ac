// NPawnViewerDataManager: the pawn viewer's data, a process-wide singleton: ready-made character
// records of the first eighteen class types, the test pawns spawned around the player to try
// skills on, the skill ids test pawns may use and the maps from the rows of the hair and face
// lists to style numbers. The pawn viewer's script natives decide what is done with it.
#pragma once

#include "Array.h"
#include "Singleton.h"
#include "Binding/Package.h"
#include "UserRecord.h"

class PANDREL_API NPawnViewerDataManager : public TSingleton<NPawnViewerDataManager>
{
public:
    static constexpr INT CharacterCount = 18;
    // The rows of the hair and face lists (0 to 14).
    static constexpr INT StyleRowCount = 15;
    // Test pawn kinds: one that attacks with a usable skill, and a player-class pawn with its own
    // short skill list.
    static constexpr INT SkillTestPawn = 1;
    static constexpr INT ClassTestPawn = 2;

    // A spawned test pawn (owned by the level; null once destroyed or when the spawn failed) and
    // its kind.
    struct FTestPawn
    {
        APawn* Pawn = nullptr;
        INT Kind = 0;
    };

    NPawnViewerDataManager();

    // The character record of the index; record 0 for an index outside 0 to 17.
    User* GetCharacterData(INT Index);

    // Spawns a random test pawn (ClassTestPawn with a chance of Percent in 100) and appends it;
    // nothing is added when the spawn fails.
    void CreateTestPawn(FLOAT Percent);
    // Spawns a random test pawn into entry Index (the old pawn is left as it is); an index
    // outside the list or a failed spawn changes nothing.
    void ReCreateTestPawn(FLOAT Percent, INT Index);
    // Room for Count entries; adds none.
    void ReserveTestPawn(UINT Count) { m_TestPawns.Reserve(static_cast<INT>(Count)); }
    // Destroys the pawn of entry Index through the level; the entry keeps its kind and no pawn.
    void DestroyTestPawn(INT Index);
    // The pawn and kind of entry Index; null and 0 outside the list.
    APawn* GetTestPawn(INT Index) const;
    INT GetTestPawnType(INT Index) const;

    INT GetSkillCnt() const { return m_UsableSkills.Num(); }
    // The usable skill id of the index; 0 outside the list.
    INT GetSkill(INT Index) const;

    // The style number of a row of the front hair, rear hair or face list (0 outside 0 to 14);
    // the setters store one and return the row.
    INT GetFrontHairUserData(INT Row) const { return ReadStyle(m_FrontHair, Row); }
    INT GetRearHairUserData(INT Row) const { return ReadStyle(m_RearHair, Row); }
    INT GetFaceUserData(INT Row) const { return ReadStyle(m_Face, Row); }
    INT SetFrontHairUserData(INT Row, INT Value) { return WriteStyle(m_FrontHair, Row, Value); }
    INT SetRearHairUserData(INT Row, INT Value) { return WriteStyle(m_RearHair, Row, Value); }
    INT SetFaceUserData(INT Row, INT Value) { return WriteStyle(m_Face, Row, Value); }

    // Spawns one random test pawn near the local player: a ClassTestPawn of class type 0, 1, 4, 5,
    // 7 or 8 wearing item 273 in slot 7, else a SkillTestPawn of any of the 82 class types with a
    // right-hand weapon, dressed and idling. The pawn is null when there is no player pawn or
    // level, or when the spawn fails.
    static FTestPawn CreatePawn(FLOAT Percent);

private:
    static INT ReadStyle(const INT (&Map)[StyleRowCount], INT Row);
    static INT WriteStyle(INT (&Map)[StyleRowCount], INT Row, INT Value);
    UBOOL IsTestPawnIndex(INT Index) const { return Index >= 0 && Index < m_TestPawns.Num(); }

    User m_Characters[CharacterCount];
    INT m_FrontHair[StyleRowCount] = {};
    INT m_RearHair[StyleRowCount] = {};
    INT m_Face[StyleRowCount] = {};
    TArray<FTestPawn> m_TestPawns;
    TArray<INT> m_UsableSkills;
};

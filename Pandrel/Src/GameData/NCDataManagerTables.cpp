// The central cache's small tables: virtual names of transformations and dominion wars, class
// lines and class names, the manor list, the dominion flags, the tutorial marks and the quest
// debug switches.
#include "GameData/NCDataManager.h"

#include "UserRecord.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <cstring>

namespace
{
// The classes of each line (a run of class ids each), in the order the class list shows them,
// with the line's group: its first class.
struct FClassRun
{
    INT First;
    INT Last;
    INT Group;
};

const FClassRun ClassRuns[] = {
    {0, 9, 0},       {88, 93, 0},     {10, 17, 10},    {94, 98, 10},    {18, 24, 18},    {99, 102, 18},
    {25, 30, 25},    {103, 105, 25},  {31, 37, 31},    {106, 109, 31},  {38, 43, 38},    {110, 112, 38},
    {44, 48, 44},    {113, 114, 44},  {49, 52, 49},    {115, 116, 49},  {53, 57, 53},    {117, 118, 53},
    {123, 123, 123}, {125, 125, 123}, {127, 128, 123}, {131, 132, 123}, {124, 124, 124}, {126, 126, 124},
    {129, 130, 124}, {133, 134, 124}, {182, 182, 182}, {184, 184, 182}, {186, 186, 182}, {188, 188, 182},
    {190, 190, 182}, {183, 183, 183}, {185, 185, 183}, {187, 187, 183}, {189, 189, 183}, {191, 191, 183},
};

// The classes that every member of some lines may also take: the fighters' and the mages'.
const INT FighterLines[] = {0, 18, 31, 44, 53, 123, 124};
const INT MageLines[] = {10, 25, 38, 49};
const std::pair<INT, INT> FighterClasses[] = {{139, 142}, {148, 165}};
const std::pair<INT, INT> MageClasses[] = {{143, 146}, {166, 181}};

// System string of a class's name: the first system string of each class range minus its first class.
struct FClassNameRange
{
    INT First;
    INT Last;
    INT Offset;
};
const FClassNameRange ClassNameRanges[] = {
    {0, 57, 247}, {88, 118, 1071}, {123, 136, 1438}, {139, 146, 2338},
    {148, 181, 2884}, {182, 189, 3121}, {190, 191, 3454},
};

template <size_t N>
void AppendRanges(const std::pair<INT, INT> (&Ranges)[N], TArray<INT>& Out)
{
    for (const auto& [First, Last] : Ranges)
    {
        for (INT ClassID = First; ClassID <= Last; ++ClassID)
            Out.AddItem(ClassID);
    }
}

template <size_t N>
bool Contains(const INT (&Values)[N], INT Value)
{
    return std::find(std::begin(Values), std::end(Values), Value) != std::end(Values);
}

constexpr INT TutorialMarkCount = NCDataManager::TutorialListBytes * 8;
}

// Virtual names.

void NCDataManager::VirtualNameAdd(const FString& RealName, User* Record)
{
    if (RealName.IsEmpty() || !Record)
        return;
    FString Candidate;
    if (Record->IsCursedDisguise())
        Candidate = GetVirtualNameForCursed(Record->TransformID, Record->UserValue1);
    else if (Record->IsDominionWarParticipant())
        Candidate = GetVirtualNameForDominionWar(Record->DominionCastleID);
    if (!Candidate.IsEmpty())
        SetVirtualName(Record, Candidate, RealName);
}

FString NCDataManager::GetVirtualNameForDominionWar(INT CastleID)
{
    const FString* Name = GQvGameData->FindTableName(QVNAMES_DominionWarName, CastleID);
    return Name ? *Name : FString();
}

FString NCDataManager::GetVirtualNameForCursed(INT TransformID, INT Level)
{
    const FQvTransformData* Transform = GQvGameData->GetTransformData(TransformID, Level);
    return Transform && Transform->NpcID > 0 ? GQvGameData->GetNpcName(Transform->NpcID) : FString();
}

// Class lines and class names.

void NCDataManager::InitClassGroup()
{
    for (const FClassRun& Run : ClassRuns)
    {
        for (INT ClassID = Run.First; ClassID <= Run.Last; ++ClassID)
            m_ClassGroups.Set(ClassID, Run.Group);
    }
}

void NCDataManager::InitClassNameSysString()
{
    for (const FClassNameRange& Range : ClassNameRanges)
    {
        for (INT ClassID = Range.First; ClassID <= Range.Last; ++ClassID)
            m_ClassNameSysStrings[ClassID] = Range.Offset + ClassID;
    }
}

void NCDataManager::GetEnableClassList(INT GroupID, TArray<INT>& Out) const
{
    for (const auto& Pair : m_ClassGroups)
    {
        if (Pair.Value == GroupID)
            Out.AddItem(Pair.Key);
    }
    if (Contains(FighterLines, GroupID))
        AppendRanges(FighterClasses, Out);
    else if (Contains(MageLines, GroupID))
        AppendRanges(MageClasses, Out);
}

INT NCDataManager::GetClassNameSysStringIndexByClassIndex(INT ClassID) const
{
    return ClassID >= 0 && ClassID < ClassNameCount ? m_ClassNameSysStrings[ClassID] : 0;
}

// The manor list.

void NCDataManager::AddManorInfo(INT ManorID, const FString& Name)
{
    m_Manors.AddItem(FManorInfo{ManorID, Name});
}

FString NCDataManager::GetManorName(INT Index) const
{
    return m_Manors.IsValidIndex(Index) ? m_Manors[Index].Name : FString(TEXT("Invalid"));
}

INT NCDataManager::GetManorID(INT Index) const
{
    return m_Manors.IsValidIndex(Index) ? m_Manors[Index].ManorID : -1;
}

// Dominion flags.

void NCDataManager::LoadDominionFlagIconTex()
{
    for (INT Index = 0; Index < FQvGameData::MaxDominions; ++Index)
    {
        const FQvDominionData& Dominion = GQvGameData->GetDominionData(Index);
        if (!Dominion.bPresent || Dominion.FlagIconTexture.IsEmpty())
            continue;
        UTexture* Texture = NWndUtil::LoadTexture(Dominion.FlagIconTexture, 1);
        m_DominionFlags.Set(Dominion.DominionID, Texture);
        if (Texture)
            m_DominionFlagTextures.AddUniqueItem(Texture);
    }
}

// The flag textures are forgotten, not deleted: the engine's texture registry owns every texture,
// and a missing flag is the shared black texture, so deleting them here would free textures the
// rest of the UI still draws (a use after free).
void NCDataManager::UnloadDominionFlagIconTex()
{
    m_DominionFlagTextures.Empty();
    m_DominionFlags.Empty();
}

// Tutorial marks.

void NCDataManager::TutorialListInit(const BYTE* Block)
{
    if (Block)
        std::memcpy(m_TutorialList, Block, sizeof(m_TutorialList));
}

INT NCDataManager::TutorialListCheck(INT Index) const
{
    if (Index < 0 || Index >= TutorialMarkCount)
        return 0;
    return m_TutorialList[Index / 8] & (0x80 >> (Index % 8));
}

void NCDataManager::TutorialListMark(INT Index)
{
    if (Index >= 0 && Index < TutorialMarkCount)
        m_TutorialList[Index / 8] |= static_cast<BYTE>(0x80 >> (Index % 8));
}

void NCDataManager::TutorialListClear()
{
    std::memset(m_TutorialList, 0, sizeof(m_TutorialList));
}

// Quest debug switches.

void NCDataManager::SetQuestDebugInfo(INT Kind, INT bOn)
{
    const DWORD Bits = Kind == -1 ? ~0u : 1u << (Kind & 31);
    if (bOn & 0xFF)
        m_QuestDebugInfo |= Bits;
    else
        m_QuestDebugInfo &= ~Bits;
}

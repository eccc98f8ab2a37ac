/*
 * Owns the companion managers and answers queries about virtual names and the game data tables.
 * The constructor creates the companions and treats a failure as fatal, so later code can rely on
 * them until Destroy deletes them. The table queries come in pairs: a First call rewinds a stored
 * position and a Next call moves it on. Each table has a single position, so two loops over the
 * same table disturb each other.
 */
#include "GameData/NCDataManager.h"

#include "UserRecord.h"
#include "GameData/NAlterTimeManager.h"
#include "GameData/NCCooltimeManager.h"
#include "GameData/NCEventMatchData.h"
#include "GameData/NCGMData.h"
#include "GameData/NCHennaData.h"
#include "Window/NCObject.h"

IMPLEMENT_SCRIPT_CLASS(NCDataManager)

namespace
{
// A companion held by the manager, made in the transient package.
template <typename T>
T* NewCompanion()
{
    // The class is known only through the template argument, so the result is cast back to it. A
    // failure comes out as null and is caught by CheckCreated.
    T* Companion = Cast<T>(UObject::StaticConstructObject(T::StaticClass(), UObject::GetTransientPackage(), FName(),
                                                          0, nullptr, GError, nullptr));
    if (Companion)
        Companion->SetFlags(RF_NativeObject);
    return Companion;
}

// A companion or walk that could not be made is fatal; the crash report names the member.
void CheckCreated(const void* Companion, const ANSICHAR* Member, INT Line)
{
    if (!Companion)
        appFailAssert(Member, "Src\\NDataManager", Line);
}

template <typename T>
void DeleteCompanion(T*& Companion)
{
    delete Companion;
    // Nulling the pointer makes a repeated delete harmless.
    Companion = nullptr;
}
}

NCDataManager::NCDataManager()
{
    m_pEventMatchData = NewCompanion<NCEventMatchData>();
    CheckCreated(m_pEventMatchData, "m_pEventMatchData", __LINE__);
    m_pHennaData = NewCompanion<NCHennaData>();
    CheckCreated(m_pHennaData, "m_pHennaData", __LINE__);
    m_pGMData = NewCompanion<NCGMData>();
    CheckCreated(m_pGMData, "m_pGMData", __LINE__);
    m_pCooltimeManager = NewCompanion<NCCooltimeManager>();
    CheckCreated(m_pCooltimeManager, "m_pCooltimeManager", __LINE__);
    m_pAlterTimeManager = NewCompanion<NAlterTimeManager>();
    CheckCreated(m_pAlterTimeManager, "m_pAlterTimeManager", __LINE__);
    InitClassGroup();
    InitClassNameSysString();
    TutorialListClear();
    LoadDominionFlagIconTex();
}

void NCDataManager::Destroy()
{
    guard(NCDataManager::Destroy);
    Super::Destroy();
    // Runs before the companions are deleted, so whatever it reaches through them still exists.
    Clear();
    NPCDataIteratorClear();
    SkillIDDataIteratorClear();
    ItemDataIteratorClear();
    ToppingSkillDataIteratorClear();
    DeleteCompanion(m_pEventMatchData);
    DeleteCompanion(m_pGMData);
    DeleteCompanion(m_pCooltimeManager);
    DeleteCompanion(m_pAlterTimeManager);
    DeleteCompanion(m_pHennaData);
    UnloadDominionFlagIconTex();
    unguard;
}

void NCDataManager::Clear()
{
    guard(NCDataManager::Clear);
    DeleteAllPartyMember();
    ClearSkillState();
    MacroStopAllExecution();
    MacroClear();
    CoolTimeClear();
    PetInventoryClear();
    TutorialListClear();
    DeleteAllPrivateMarketItemInfo();
    unguard;
}

// Virtual names.

void NCDataManager::SetVirtualName(User* Record, const FString& VirtualName, const FString& RealName)
{
    // The record is optional; the name is stored under the real name either way.
    if (Record)
        Record->SetVirtualName(VirtualName);
    m_VirtualNames.Remove(RealName);
    m_VirtualNames.Set(RealName, VirtualName);
}

void NCDataManager::VirtualNameRemove(const FString& RealName)
{
    if (!RealName.IsEmpty())
        m_VirtualNames.Remove(RealName);
}

FString NCDataManager::VirtualNameGet(const FString& RealName) const
{
    if (RealName.IsEmpty())
        return FString();
    const FString VirtualName = m_VirtualNames.FindRef(RealName);
    // A missing entry and a stored empty name look the same here, and both fall back to the party
    // member's virtual name.
    return VirtualName.IsEmpty() ? GetPartyMemberVirtualNameByRealName(RealName) : VirtualName;
}

// The walks over the engine's tables.

void NCDataManager::ClearIterator(FDataIterator*& Iterator)
{
    delete Iterator;
    // With a null pointer the Next calls report the end, and the next Rewind allocates a new
    // position.
    Iterator = nullptr;
}

// Allocates the position on first use and sets it to the first row. Name only labels the failure
// report.
NCDataManager::FDataIterator& NCDataManager::Rewind(FDataIterator*& Iterator, const ANSICHAR* Name)
{
    if (!Iterator)
    {
        Iterator = new FDataIterator;
        CheckCreated(Iterator, Name, __LINE__);
    }
    Iterator->Index = 0;
    return *Iterator;
}

// Returns whether the new position is still inside the table, which callers must check before
// indexing. With Count 3, starting at 0, it moves to 1 and 2, then to 3 and returns 0. Further
// calls stay at 3, so the end is reported again and again.
UBOOL NCDataManager::Advance(FDataIterator& Iterator, INT Count)
{
    if (Iterator.Index < Count)
        ++Iterator.Index;
    return Iterator.Index < Count;
}

INT NCDataManager::NPCDataGetFirstID()
{
    const auto& Table = GQvGameData->GetNpcTable();
    const FDataIterator& Walk = Rewind(m_pNPCDataIterator, "m_pNPCDataIterator");
    // An empty table gives -1, the same value that marks the end of the walk.
    return Walk.Index < Table.Num() ? Table.begin()[Walk.Index].Key : -1;
}

INT NCDataManager::NPCDataGetNextID()
{
    const auto& Table = GQvGameData->GetNpcTable();
    // Without an earlier First call there is no position, and the walk counts as finished.
    if (!m_pNPCDataIterator || !Advance(*m_pNPCDataIterator, Table.Num()))
        return -1;
    return Table.begin()[m_pNPCDataIterator->Index].Key;
}

INT NCDataManager::SkillDataGetFirstID()
{
    const auto& Table = GQvGameData->GetMagicSkillTable();
    const FDataIterator& Walk = Rewind(m_pSkillDataIterator, "m_pSkillDataIterator");
    // The ID is read from the row, not from the map key, so rows that share a SkillID return it
    // once each.
    return Walk.Index < Table.Num() ? Table.begin()[Walk.Index].Value->SkillID : -1;
}

INT NCDataManager::SkillDataGetNextID()
{
    const auto& Table = GQvGameData->GetMagicSkillTable();
    if (!m_pSkillDataIterator || !Advance(*m_pSkillDataIterator, Table.Num()))
        return -1;
    return Table.begin()[m_pSkillDataIterator->Index].Value->SkillID;
}

INT NCDataManager::ItemDataGetFirstID()
{
    const auto& Table = GQvItemData->GetRows();
    const FDataIterator& Walk = Rewind(m_pItemDataIterator, "m_pItemDataIterator");
    return Walk.Index < Table.Num() ? Table.begin()[Walk.Index].Key : -1;
}

INT NCDataManager::ItemDataGetNextID()
{
    // Shares its position with ItemDataGetNextIDAndData, so the two can be mixed within one walk.
    const FQvItemDataBase* Unused = nullptr;
    return ItemDataGetNextIDAndData(Unused);
}

INT NCDataManager::ItemDataGetNextIDAndData(const FQvItemDataBase*& OutData)
{
    const auto& Table = GQvItemData->GetRows();
    if (!m_pItemDataIterator)
        return -1;
    if (!Advance(*m_pItemDataIterator, Table.Num()))
    {
        OutData = nullptr;
        return -1;
    }
    // Indexing is valid because Advance has just confirmed the position. The row pointer refers to
    // the table's own data and is not the caller's to delete.
    const auto& Pair = Table.begin()[m_pItemDataIterator->Index];
    OutData = Pair.Value;
    return Pair.Key;
}

// Searches from the current row, that row included, and leaves the position on the match.
const FQvToppingSkillData* NCDataManager::FindDefaultTopping(FDataIterator& Iterator)
{
    const auto& Table = GQvGameData->GetToppingSkillTable();
    for (; Iterator.Index < Table.Num(); ++Iterator.Index)
    {
        const FQvToppingSkillData& Row = Table.begin()[Iterator.Index].Value;
        if (Row.bDefault != 0)
            return &Row;
    }
    return nullptr;
}

const FQvToppingSkillData* NCDataManager::GetFirstDefaultToppingSkillData()
{
    return FindDefaultTopping(Rewind(m_pToppingSkillDataIterator, "m_pToppingSkillDataIterator"));
}

const FQvToppingSkillData* NCDataManager::GetNextDefaultToppingSkillData()
{
    if (!m_pToppingSkillDataIterator ||
        !Advance(*m_pToppingSkillDataIterator, GQvGameData->GetToppingSkillTable().Num()))
        return nullptr;
    return FindDefaultTopping(*m_pToppingSkillDataIterator);
}

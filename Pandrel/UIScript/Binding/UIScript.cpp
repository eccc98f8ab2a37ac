/*
 * Ties script objects to their windows and turns client records into the structures scripts read.
 * Destruction and copying handle the owner window handle and the window flag. The conversions
 * fetch values by numbered position; pets and summons share one copy routine and differ only in a
 * table of positions.
 */
#include "Binding/UIScript.h"

#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"
#include "PetRecord.h"
#include "Binding/ScriptStructsCharacter.h"

IMPLEMENT_SCRIPT_CLASS(UUIEventManager)
IMPLEMENT_SCRIPT_CLASS(UUIScript)
IMPLEMENT_SCRIPT_CLASS(UGFxUIScript)
IMPLEMENT_SCRIPT_CLASS(UGFxMovieView)

void UUIScript::Destroy()
{
    // The manager forgets the script before the base class destroys it, and is asked only while it
    // exists.
    if (XMLUIManager::Exists())
        XMLUIManager::GetObj()->ForgetDestroyedScript(this);
    UUIEventManager::Destroy();
}

// The allocation is zero-filled, so a copy's other flag bits start clear.
UUIScript::UUIScript(const UUIScript& Other)
    : UUIEventManager(Other), m_pOwnerWndHandle(Other.m_pOwnerWndHandle),
      m_dwScriptFlags(Other.m_dwScriptFlags & FLAG_WindowExists)
{
}

UUIScript& UUIScript::operator=(const UUIScript& Other)
{
    UUIEventManager::operator=(Other);
    m_pOwnerWndHandle = Other.m_pOwnerWndHandle;
    // Only this one flag is taken from Other; the comparison turns the masked bit into a plain yes
    // or no.
    SetWindowExists((Other.m_dwScriptFlags & FLAG_WindowExists) != 0);
    return *this;
}

namespace
{
// The record positions of PetValues3, in the structure's order. Pet and summon records keep a
// few of these values at different positions.
constexpr INT SummonValues3Positions[FServantInfoFields::Values3Count] = {21, 22, 23, 24, 26, 27, 28, 29, 31, 30,
                                                                         25, 52, 32, 54, 55, 17, 18, 1,  33};
// Differs from the summon table at indexes 5, 6, 7, 9 and 10: PetValues3[5] comes from position 25
// for a pet but 27 for a summon. A table with too few entries would still compile and read
// position 0 for the rest.
constexpr INT PetValues3Positions[FServantInfoFields::Values3Count] = {21, 22, 23, 24, 26, 25, 27, 28, 31, 29,
                                                                      30, 52, 32, 54, 55, 17, 18, 1,  33};

// The 64-bit value whose low half is at Position and high half at Position + 1.
FINT64 ValueAt64(const FQvServantRecord& Record, INT Position)
{
    FINT64 Value;
    Value.HighValue = Record.GetAt(Position + 1);
    Value.LowValue = Record.GetAt(Position);
    return Value;
}

// The reference to an array of fixed size makes the compiler reject a table of another length.
void CopyServantRecord(const FQvServantRecord& Record, const INT (&Values3Positions)[FServantInfoFields::Values3Count],
                       FServantInfoFields& Info)
{
    Info.nID = Record.GetAt(2);
    Info.nID2 = Record.GetAt(3);
    // The record's name is a fixed array, so it is read with a bound.
    Info.Name = InlineName(Record.Name, FQvServantRecord::NameLength);
    Info.PetValue1 = Record.GetAt(8);
    Info.PetValue64A = ValueAt64(Record, 9);
    for (INT Index = 0; Index < FServantInfoFields::Values2Count; ++Index)
        Info.PetValues2[Index] = Record.GetAt(4 + Index);
    Info.PetValue64B = ValueAt64(Record, 11);
    Info.PetValue64C = ValueAt64(Record, 15);
    // The record's order differs from the fields' here: D is at 13 and 14, C at 15 and 16.
    Info.PetValue64D = ValueAt64(Record, 13);
    Info.PetValue64E = ValueAt64(Record, 19);
    for (INT Index = 0; Index < FServantInfoFields::Values3Count; ++Index)
        Info.PetValues3[Index] = Record.GetAt(Values3Positions[Index]);
}
}

void UUIScript::Pet2FSummonInfo(const SummonInfo* Record, FSummonInfo* Info)
{
    guard(UUIScript::Pet2FSummonInfo);
    // If either pointer is null nothing is copied, and Info keeps its contents.
    if (Record && Info)
        CopyServantRecord(*Record, SummonValues3Positions, *Info);
    unguard;
}

void UUIScript::Pet2FPetInfo(const PetInfo* Record, FPetInfo* Info)
{
    guard(UUIScript::Pet2FPetInfo);
    if (Record && Info)
        CopyServantRecord(*Record, PetValues3Positions, *Info);
    unguard;
}

void UUIScript::User2FUserInfo(const User* Record, FUserInfo* Info)
{
    guard(UUIScript::User2FUserInfo);
    NWndUtil::User2FUserInfo(Record, Info);
    unguard;
}

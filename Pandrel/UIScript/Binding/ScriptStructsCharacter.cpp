/*
 * Gives the character structures their special members out of line and reads fixed-size name
 * arrays into strings. The defaulted copies work member by member, so a member added to a
 * structure is copied without an edit here.
 */
#include "Binding/ScriptStructsCharacter.h"

FUserInfo::FUserInfo() = default;
FUserInfo::FUserInfo(const FUserInfo&) = default;
FUserInfo& FUserInfo::operator=(const FUserInfo&) = default;
FUserInfo::~FUserInfo() = default;

FPetInfo::FPetInfo() = default;
FPetInfo::FPetInfo(const FPetInfo&) = default;
FPetInfo& FPetInfo::operator=(const FPetInfo&) = default;
FPetInfo::~FPetInfo() = default;

FSummonInfo::FSummonInfo() = default;
FSummonInfo::FSummonInfo(const FSummonInfo&) = default;
FSummonInfo& FSummonInfo::operator=(const FSummonInfo&) = default;
FSummonInfo::~FSummonInfo() = default;

FPartyMemberInfo::FPartyMemberInfo() = default;
FPartyMemberInfo::FPartyMemberInfo(const FPartyMemberInfo&) = default;
FPartyMemberInfo& FPartyMemberInfo::operator=(const FPartyMemberInfo&) = default;
FPartyMemberInfo::~FPartyMemberInfo() = default;

FPartyMemberPetInfo::FPartyMemberPetInfo() = default;
FPartyMemberPetInfo& FPartyMemberPetInfo::operator=(const FPartyMemberPetInfo&) = default;

FPartyMemberSummonedInfo::FPartyMemberSummonedInfo() = default;
FPartyMemberSummonedInfo& FPartyMemberSummonedInfo::operator=(const FPartyMemberSummonedInfo&) = default;

FClanMemberInfo::FClanMemberInfo() = default;
FClanMemberInfo::FClanMemberInfo(const FClanMemberInfo&) = default;
FClanMemberInfo& FClanMemberInfo::operator=(const FClanMemberInfo&) = default;
FClanMemberInfo::~FClanMemberInfo() = default;

FClanInfo::FClanInfo() = default;
FClanInfo::FClanInfo(const FClanInfo&) = default;
FClanInfo& FClanInfo::operator=(const FClanInfo&) = default;
FClanInfo::~FClanInfo() = default;

FHennaInfo::FHennaInfo() = default;
FHennaInfo& FHennaInfo::operator=(const FHennaInfo&) = default;

// Counts up to the first zero but never past Capacity, so a name that fills its array needs no
// terminator: with Capacity 4, "Bob" and its zero give 3, four letters without a zero give 4.
FString InlineName(const TCHAR* Name, INT Capacity)
{
    INT Length = 0;
    // The bound is tested first; otherwise a full array would be read one element past its end.
    while (Length < Capacity && Name[Length])
        ++Length;
    return FString(Name, Length);
}

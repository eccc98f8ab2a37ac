/*
 * Classifies a user's private store and matches its message against a keyword, keeps one shared
 * list of class IDs, and implements the pawn's actions. The pawn methods mostly append a line of
 * text to Calls instead of moving or animating anything, so the order of Calls is the order in
 * which actions were requested. Some also store state, such as the rotation, the target or the
 * magic info.
 */
#include "UserRecord.h"

INT User::GetStoreKind() const
{
    switch (StoreMode)
    {
    case 1:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}

// The result goes into StoreMark: 0 when there is nothing to compare, the store kind on a match,
// -1 on a mismatch.
void User::IsMatchedStoreMsg(const TCHAR* Keyword)
{
    const INT Kind = GetStoreKind();
    if (!Keyword || !*Keyword || Kind == 0 || !Pawn)
    {
        StoreMark = 0;
        return;
    }
    // The early return leaves Kind between 1 and 4, so the index stays within 0 to 3. StoreMode 5
    // gives kind 3, reads StoreMessages[2] and marks 3 or -1.
    StoreMark = Pawn->StoreMessages[Kind - 1].InStr(Keyword) != INDEX_NONE ? Kind : -1;
}

namespace
{
TArray<INT>& PrologueGrowClasses()
{
    // Built on the first call, so the list is ready even if another static initialiser asks for
    // it.
    static TArray<INT> Classes;
    return Classes;
}
}

INT User::IsPrologueGrowType(INT ClassID)
{
    return PrologueGrowClasses().ContainsItem(ClassID) ? 1 : 0;
}

void User::SetPrologueGrowClasses(const TArray<INT>& ClassIDs)
{
    PrologueGrowClasses() = ClassIDs;
}

namespace
{
FString PawnVectorText(const FVector& Vector)
{
    return FString::Printf(TEXT("(%g,%g,%g)"), Vector.X, Vector.Y, Vector.Z);
}
}

void APawn::StartJump(INT State)
{
    Calls.AddItem(FString::Printf(TEXT("StartJump %d"), State));
}

void APawn::StartJump(const FVector& End, INT State)
{
    Calls.AddItem(FString::Printf(TEXT("StartJump %s %d"), *PawnVectorText(End), State));
}

void APawn::StartMove(const FVector& End, INT State)
{
    Calls.AddItem(FString::Printf(TEXT("StartMove %s %d"), *PawnVectorText(End), State));
}

void APawn::StartMove(const FVector& Start, const FVector& End, INT State)
{
    Calls.AddItem(FString::Printf(TEXT("StartMove %s %s %d"), *PawnVectorText(Start), *PawnVectorText(End), State));
}

FCoords APawn::GetBoneCoordsWithBoneIndex(INT Bone) const
{
    FCoords Coords;
    // Bone 0 alone has its own origin; other indices, negative ones included, fall back to the
    // pawn's location.
    Coords.Origin = Bone == 0 ? BoneOrigin : Location;
    return Coords;
}

UBOOL APawn::SetMagicInfo(INT Kind, INT SkillID, INT Level, INT SubLevel, FLOAT HitTime, FLOAT SkillHitTime,
                          APawn* Target, FLOAT Speed, const FQvMagicSkillData*, INT, FName, INT, FName)
{
    Calls.AddItem(FString::Printf(TEXT("SetMagicInfo %d %d %d %d %.2f %.2f %d %.2f"), Kind, SkillID, Level, SubLevel,
                                  HitTime, SkillHitTime, Target ? Target->ObjectID : 0, Speed));
    // The call is already noted by now, so a refusal shows in Calls while the previous MagicInfo
    // stays untouched.
    if (bRefusesMagicInfo)
        return 0;
    bHasMagicInfo = 1;
    // Resetting first keeps fields not assigned below from carrying over from the previous skill.
    MagicInfo = FNMagicInfo();
    MagicInfo.SkillID = SkillID;
    MagicInfo.Level = Level;
    MagicInfo.SubLevel = SubLevel;
    MagicInfo.Target = Target;
    MagicInfo.Active = 1;
    MagicInfo.SkillEffect = MagicSkillEffect;
    return 1;
}

void APawn::SetPrimeActionTarget(APawn* Target)
{
    PrimeActionTarget = Target;
    Calls.AddItem(FString::Printf(TEXT("SetPrimeActionTarget %d"), Target ? Target->ObjectID : 0));
}

void APawn::Action_Attack(APawn* Target, INT A, INT B, INT C, INT D, INT E, INT F, INT G, INT H)
{
    Calls.AddItem(FString::Printf(TEXT("Action_Attack %d %d %d %d %d %d %d %d %d"), Target ? Target->ObjectID : 0, A, B,
                                  C, D, E, F, G, H));
}

void APawn::FaceRotation(const FRotator& NewRotation)
{
    Rotation = NewRotation;
    Calls.AddItem(
        FString::Printf(TEXT("FaceRotation (%d,%d,%d)"), NewRotation.Pitch, NewRotation.Yaw, NewRotation.Roll));
}

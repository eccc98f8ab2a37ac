// USkeletalMeshInstance: the animated mesh of a pawn as the developer tools drive it: the sequence
// playing, whether it has its skeletal mesh and animation set, the set's sequences in order, and two animation
// channels with their rate and frame. Blend settings are recorded in Calls
// ("SetBlendParams 1 0.50 0.00 1.00 Spine 1"). A host object, like every mesh instance.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "MeshComponent.h"
#include "Name.h"
#include "String.h"

struct FMeshAnimSequence
{
    FString Name;
    FLOAT NumFrames = 0.f;
};

class CORE_API USkeletalMeshInstance : public UMeshInstance
{
    DECLARE_CLASS(USkeletalMeshInstance, UMeshInstance)

    static constexpr INT ChannelCount = 2;

    // The animation sequence playing now; none while none plays.
    FName CurrentSequence;
    // The rate the animations play at, and the base rate that it is set from.
    FLOAT BaseRate = 1.f;
    FLOAT PlayRate = 1.f;

    UBOOL bHasSkeletalMesh = 1;
    UBOOL bHasAnimSet = 1;
    TArray<FMeshAnimSequence> Sequences;
    FLOAT ChannelRates[ChannelCount] = {};
    FLOAT ChannelFrames[ChannelCount] = {};

    // Channels outside 0 and 1 read 0 and take nothing.
    FLOAT GetAnimRate(INT Channel) const { return IsChannel(Channel) ? ChannelRates[Channel] : 0.f; }
    void SetAnimRate(INT Channel, FLOAT Rate)
    {
        if (IsChannel(Channel))
            ChannelRates[Channel] = Rate;
    }
    FLOAT GetAnimFrame(INT Channel) const { return IsChannel(Channel) ? ChannelFrames[Channel] : 0.f; }
    // The sequence of that name; null for none.
    const FMeshAnimSequence* FindAnimSequence(const FString& Name) const
    {
        for (const FMeshAnimSequence& Sequence : Sequences)
            if (Sequence.Name == Name)
                return &Sequence;
        return nullptr;
    }
    void SetBlendParams(INT Channel, FLOAT Alpha, FLOAT InTime, FLOAT OutTime, const FString& Bone, INT Flag)
    {
        Calls.AddItem(FString::Printf(TEXT("SetBlendParams %d %.2f %.2f %.2f %s %d"), Channel, Alpha, InTime, OutTime,
                                      *Bone, Flag));
    }
    TArray<FString> Calls;

private:
    static UBOOL IsChannel(INT Channel) { return Channel >= 0 && Channel < ChannelCount; }
};

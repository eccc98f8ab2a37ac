// UPostEffEnvManager: the engine's manager of the full-screen colour conversions (colour grading,
// HSV, RGB, YCbCr). The stand-in keeps every call as a line, "SetHSVVal 0.5 1 0 (1,2,3) (4,5,6)
// 0.25", with floats in %g form.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "Singleton.h"
#include "String.h"

class CORE_API UPostEffEnvManager : public TSingleton<UPostEffEnvManager>
{
public:
    void SetColorGradingVal(INT Kind, INT Second, const FString& First, const FString& Other, FLOAT Value)
    {
        Calls.AddItem(FString::Printf(TEXT("SetColorGradingVal %d %d %s %s %g"), Kind, Second, *First, *Other, Value));
    }
    void SetHSVVal(FLOAT First, INT Kind, INT Second, const FVector& A, const FVector& B, FLOAT Value)
    {
        Calls.AddItem(FString::Printf(TEXT("SetHSVVal %g %d %d %s %s %g"), First, Kind, Second, *VectorText(A),
                                      *VectorText(B), Value));
    }
    void SetYCbCrVal(FLOAT First, INT Kind, INT Second, const FVector& A, const FVector& B, FLOAT Value)
    {
        Calls.AddItem(FString::Printf(TEXT("SetYCbCrVal %g %d %d %s %s %g"), First, Kind, Second, *VectorText(A),
                                      *VectorText(B), Value));
    }
    void SetRGBVal(INT Kind, INT Second, const FVector& A, const FVector& B, FLOAT Value)
    {
        Calls.AddItem(FString::Printf(TEXT("SetRGBVal %d %d %s %s %g"), Kind, Second, *VectorText(A), *VectorText(B),
                                      Value));
    }

    // The tone mapping's four values and the motion blur, kept as lines "SetHDRRenderVal 1 2 3 4"
    // and "SetMotionBlurAlpha 50 0".
    void SetHDRRenderVal(FLOAT A, FLOAT B, FLOAT C, FLOAT D)
    {
        Calls.AddItem(FString::Printf(TEXT("SetHDRRenderVal %g %g %g %g"), A, B, C, D));
    }
    void SetMotionBlurAlpha(BYTE Alpha, FLOAT Second)
    {
        Calls.AddItem(FString::Printf(TEXT("SetMotionBlurAlpha %d %g"), Alpha, Second));
    }

    TArray<FString> Calls;
    // The high-dynamic-range tone mapping's values.
    FLOAT FinalCoef = 0.f;
    FLOAT GrayLum = 0.f;
    FLOAT ClampMin = 0.f;
    FLOAT ClampMax = 0.f;

private:
    static FString VectorText(const FVector& V) { return FString::Printf(TEXT("(%g,%g,%g)"), V.X, V.Y, V.Z); }
};

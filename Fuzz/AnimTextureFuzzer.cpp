// Plays an animated texture over a chain of frames through a random session: play, pause, stop,
// loop counts, speeds and frame rates of any value (infinities and NaN among them), new start
// frames and console frames of up to four seconds. Every tick must return, and after every step
// the shown frame is one of the chain's (or none), the loop count is -1 or more and the carried
// time is a number, whatever the speed.
//
// Input: the first byte gives the frame count (1 to 8) and the next ones each frame's link (a value
// past the count links to nothing). Then steps of six bytes: the step's kind, four bytes of value
// (an int or a float's bits) and one byte of frame time (sixteenths of a second).
#include "FuzzConsole.h"

#include "ItemWindows/NCAnimTexture.h"
#include "Texture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr size_t StepBytes = 6;
constexpr INT MaxFrames = 8;

void Fail(const char* What)
{
    std::fprintf(stderr, "AnimTextureFuzzer: %s\n", What);
    std::abort();
}

void Check(const NCAnimTexture& Texture, const std::vector<std::unique_ptr<UTexture>>& Frames)
{
    UTexture* Shown = Texture.GetCurrentTex();
    bool bKnown = Shown == nullptr;
    for (const auto& Frame : Frames)
        bKnown = bKnown || Shown == Frame.get();
    if (!bKnown)
        Fail("the shown frame is none of the chain's");
    if (Texture.AnimCur != Shown)
        Fail("the drawn frame is not the shown one");
    if (Texture.GetLoopCount() < -1)
        Fail("a loop count below -1");
    if (!std::isfinite(Texture.Accumulator))
        Fail("the carried time is no number");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NCGDevice* Device = StartFuzzConsole(TEXT("AnimTextureFuzzFixed"));
    (void)Device;
    if (Size == 0)
        return 0;
    const INT Count = 1 + Data[0] % MaxFrames;
    std::vector<std::unique_ptr<UTexture>> Frames;
    for (INT Index = 0; Index < Count; ++Index)
        Frames.push_back(std::make_unique<UTexture>(FString::Printf(TEXT("Fuzz.Anim.F%d"), Index), FImage(2, 2)));
    for (INT Index = 0; Index < Count; ++Index)
    {
        const size_t At = 1 + static_cast<size_t>(Index);
        const INT Link = At < Size ? Data[At] % (MaxFrames + 1) : Index + 1;
        Frames[Index]->AnimNext = Link < Count ? Frames[Link].get() : nullptr;
    }
    NCAnimTexture Texture(Frames[0].get());
    Texture.SetStartTex(Frames[0].get());
    for (size_t At = 1 + static_cast<size_t>(Count); At + StepBytes <= Size; At += StepBytes)
    {
        const BYTE Kind = Data[At] % 8;
        INT Whole = 0;
        std::memcpy(&Whole, Data + At + 1, sizeof(Whole));
        FLOAT Number = 0.f;
        std::memcpy(&Number, Data + At + 1, sizeof(Number));
        switch (Kind)
        {
        case 0:
            Texture.Play();
            break;
        case 1:
            Texture.Pause();
            break;
        case 2:
            Texture.Stop();
            break;
        case 3:
            Texture.SetLoopCount(Whole);
            break;
        case 4:
            Texture.SetTimes(Number);
            break;
        case 5:
            Texture.FrameRate = Number;
            break;
        case 6:
            Texture.SetStartTex(Frames[static_cast<size_t>(Data[At + 1] % Count)].get());
            break;
        default:
            GConsoleWnd->Tick(static_cast<FLOAT>(Data[At + 5]) / 16.f);
            Texture.Tick(0.f);
            break;
        }
        Check(Texture, Frames);
    }
    return 0;
}

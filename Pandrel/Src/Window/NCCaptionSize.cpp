/*
 * Measures a caption's text and keeps the result for as long as the font info, wrap width and font
 * layout generation stay the same.
 */
#include "Window/NCCaptionSize.h"

#include "Canvas.h"
#include "Window/NCGDevice.h"
#include "Console/NConsoleWnd.h"

namespace
{
// The layout generation of the fonts that measure text now; 0 when nothing can measure.
INT CurrentFontGeneration()
{
    const UFontManager* Fonts = GConsoleCanvas ? GConsoleCanvas->GetFontManager() : nullptr;
    return Fonts ? Fonts->GetLayoutGeneration() : 0;
}
}

// Caption is not compared, so bValid has to be cleared whenever the text changes. A generation of
// 0 never matches, so a size taken while nothing could measure is not reused.
const FTextSize& NCCaptionSize::Measure(const FString& Caption, const FontDrawInfo& Info, INT WrapWidth)
{
    const INT Generation = CurrentFontGeneration();
    if (bValid && Generation != 0 && Generation == MeasuredGeneration && WrapWidth == MeasuredWrapWidth &&
        Info == MeasuredInfo)
        return Size;
    NCGDevice::GetTextSizeTTF(*Caption, Size, &Info, WrapWidth, 0, nullptr, 0);
    MeasuredInfo = Info;
    MeasuredWrapWidth = WrapWidth;
    MeasuredGeneration = Generation;
    bValid = 1;
    return Size;
}

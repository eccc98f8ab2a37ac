// NCCaptionSize: a control's caption size as NCGDevice::GetTextSizeTTF measures it, kept between
// frames. It is measured again when the font description, the wrap width or the console canvas's
// fonts change, and after Invalidate, which the control calls whenever its caption text changes.
#pragma once

#include "CoreTypes.h"
#include "Binding/Package.h"
#include "Font.h"
#include "String.h"

class PANDREL_API NCCaptionSize
{
public:
    const FTextSize& Measure(const FString& Caption, const FontDrawInfo& Info, INT WrapWidth);
    void Invalidate() { bValid = 0; }

private:
    FTextSize Size;
    FontDrawInfo MeasuredInfo;
    INT MeasuredWrapWidth = 0;
    INT MeasuredGeneration = 0;
    UBOOL bValid = 0;
};

/*
 * Overlays the font, colour and line type that Other has set, keeping the present value for the
 * rest.
 */
#include "Font.h"

void FontDrawInfo::CopyOnlyValid(const FontDrawInfo& Other)
{
    if (Other.Font.IsValid())
        Font = Other.Font;
    if (Other.HasColor())
        Color = Other.Color;
    if (Other.LineType != FLT_NotGiven)
        LineType = Other.LineType;
}

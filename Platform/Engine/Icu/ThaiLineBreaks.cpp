/*
 * Marks where a line of Thai text may begin, by walking ICU's line boundaries.
 */
#include "ThaiLineBreaks.h"

#include <unicode/ubrk.h>

bool FindThaiLineBreaks(const char16_t* Text, int Length, unsigned char* Allowed)
{
    UErrorCode Status = U_ZERO_ERROR;
    UBreakIterator* Breaker = ubrk_open(UBRK_LINE, "th", Text, Length, &Status);
    if (U_FAILURE(Status))
        return false;
    for (int Place = ubrk_first(Breaker); Place != UBRK_DONE; Place = ubrk_next(Breaker))
    {
        // ICU also reports the text's two ends, 0 and Length, which are dropped here.
        if (Place > 0 && Place < Length)
            Allowed[Place] = 1;
    }
    ubrk_close(Breaker);
    return true;
}

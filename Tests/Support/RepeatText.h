// A text made of one part written a number of times over.
#pragma once

#include "String.h"

inline FString RepeatText(const TCHAR* Part, INT Count)
{
    FString Text;
    for (INT Index = 0; Index < Count; ++Index)
        Text += Part;
    return Text;
}

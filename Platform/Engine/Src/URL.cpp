/*
 * Holds a map name with options copied from an optional base, and writes them as one string: map
 * "A" with options "B" and "C" gives "A?B?C".
 */
#include "URL.h"

FURL::FURL(const FURL* Base, const TCHAR* Text, INT InTravelType) : Map(Text), TravelType(InTravelType)
{
    if (Base)
    {
        Options = Base->Options;
        ConfigSource = Base->ConfigSource;
    }
}

void FURL::LoadURLConfig(const TCHAR* Section, const TCHAR* Filename)
{
    ConfigSource = FString(Section) + TEXT("@") + Filename;
}

FString FURL::String() const
{
    FString Text = Map;
    for (const FString& Option : Options)
        Text += FString(TEXT("?")) + Option;
    return Text;
}

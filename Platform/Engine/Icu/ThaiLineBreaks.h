// The Thai client's line breaks from ICU, in a source of its own: ICU's headers declare names
// (UProperty ...) that the host's object system declares too, so they meet no host header.
#pragma once

// Sets Allowed[I] to 1 for each place I (0 < I < Length) where ICU's line breaker, with its Thai
// dictionary, lets a line begin; false, with Allowed untouched, when ICU cannot break the text.
bool FindThaiLineBreaks(const char16_t* Text, int Length, unsigned char* Allowed);

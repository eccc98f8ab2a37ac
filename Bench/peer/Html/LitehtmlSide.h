// The litehtml side of the HTML page comparison (LitehtmlSide.cpp, compiled apart from our
// headers): a document container that measures text with a fixed advance, as our side's font
// does, and draws nothing.
#pragma once

namespace LitehtmlSide
{
// Makes the context with a small master style sheet for the page's tags; once per process.
void Start();
// Parses a UTF-8 page and lays it out at Width pixels; gives the laid-out height.
int LayOut(const char* Page, int Width);
} // namespace LitehtmlSide

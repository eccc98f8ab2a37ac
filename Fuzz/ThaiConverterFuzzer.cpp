// The Thai word-wrap converter on a fuzzed page: the word-break server's replies put their line
// markers into the page, then the FONT and A spans are repaired around them. Pages come from the
// converted folder, written by anyone: the conversion must end (Fuzz/run stops an input after 25
// seconds) and may not grow the page beyond what repairing each span's markers can add.
//
// Input: UTF-8; the text before the first NUL byte is the page, every line after it one reply of
// the server (the line's text, "<br1>" where a line ends).
#include "Core.h"
#include "Html/QvWordWrapperWnd.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
void Fail(const char* What)
{
    std::fprintf(stderr, "ThaiConverterFuzzer: %s\n", What);
    std::abort();
}

INT CountOf(const FString& Text, std::u16string_view Part)
{
    INT Count = 0;
    for (SIZE_T At = Text.View().find(Part); At != std::u16string_view::npos; At = Text.View().find(Part, At + 1))
        ++Count;
    return Count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const SIZE_T Split = Input.find('\0');
    QvWordWrapperWnd Tool;
    Tool.SetDocument(FString::FromUtf8(Input.substr(0, Split)));
    if (Split != std::string_view::npos)
    {
        TArray<FString> Replies;
        FString::FromUtf8(Input.substr(Split + 1)).ParseIntoArray(TEXT("\n"), &Replies);
        for (const FString& Reply : Replies)
            Tool.InsertLineBreaks(Reply);
    }
    const FString Marked = Tool.GetDocument();
    Tool.RepairSpans();
    // Each phase splits at most RepairPasses markers a span, each adding a closing tag and a copy of
    // the span's opening tag, which lie inside that span: a phase at most multiplies the page by
    // RepairPasses + 1.
    const INT Bound = (QvWordWrapperWnd::RepairPasses + 1) * (QvWordWrapperWnd::RepairPasses + 1) * Marked.Len();
    if (Tool.GetDocument().Len() > Bound)
        Fail("the repair grew the page beyond its bound");
    if (CountOf(Tool.GetDocument(), u"<br1>") < CountOf(Marked, u"<br1>"))
        Fail("the repair lost a line break");
    return 0;
}

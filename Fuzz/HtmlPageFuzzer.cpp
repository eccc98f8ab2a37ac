// Reads a page of the HTML dialect from fuzzed bytes as the client reads a page file (UTF-16LE,
// an odd last byte dropped), checks it, and lays out, positions, paints and releases both the
// page and, when the checker refuses it, the error page shown instead. Pages come
// from servers: nothing in one may crash, hang or grow without bound.
#include "FuzzConsole.h"
#include "../Tests/Support/HtmlNullControlHost.h"

#include "Html/HTMLChecker.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlFrame.h"

#include <string>

namespace
{
// The console, and game data whose NPC strings hold markup, FSTRING again and themselves.
NCGDevice* StartConsole()
{
    NCGDevice* Device = StartFuzzConsole(TEXT("Fixed"));
    GQvGameData->SetTableName(QVNAMES_NpcString, 1, TEXT("one<br>two $s1"));
    GQvGameData->SetTableName(QVNAMES_NpcString, 2, TEXT("<table><tr><td><fstring>2</fstring></td></tr></table>"));
    GQvGameData->SetSystemString(1, TEXT("&$1;"));
    return Device;
}

void LayOut(const HtmlElementList& List, NCGDevice* Device)
{
    static FHtmlNullControlHost Host;
    INT Index = 0;
    while (Index < List.Num() && List[Index]->Kind != HTML)
        ++Index;
    if (Index == List.Num())
        Index = 0;
    ClearHtmlPageState();
    NCHtmlFrame Root(nullptr, &Host);
    Root.LoadHtml(List, Index, 0);
    Root.Align(300);
    Root.AlignPosition(300, 400);
    Root.Draw(Device);
    Root.LoadStringsFromHTML();
    Root.Release();
    ClearHtmlPageState();
}

void ReadAndLayOut(const TCHAR* Page, NCGDevice* Device)
{
    ListParser Reader;
    HtmlElementList* List = Reader.CreateElementList(Page);
    HTMLChecker Checker;
    const FString Error = Checker.CheckElementList(List) ? FString() : Checker.GetError();
    LayOut(*List, Device);
    DeleteHtmlElementList(List);
    if (Error.IsEmpty())
        return;
    HtmlElementList* ErrorPage = Reader.CreateElementList(*HTMLChecker::MakeErrorPage(Error));
    LayOut(*ErrorPage, Device);
    DeleteHtmlElementList(ErrorPage);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NCGDevice* Device = StartConsole();
    std::u16string Page(Size / 2, u'\0');
    for (size_t Index = 0; Index < Size / 2; ++Index)
        Page[Index] = static_cast<char16_t>(Data[2 * Index] | (Data[2 * Index + 1] << 8));
    ReadAndLayOut(Page.c_str(), Device);
    Device->GetCanvas()->ClearCalls();
    return 0;
}

// Our side of the NPC page benchmarks: a running console whose canvas records without
// rasterising and measures with the fixed-advance font (7 pixels a character, lines 12 high), a
// stand-in for the viewer (FHtmlNullControlHost), and a page load as the viewer makes it (read, check, load, lay out at
// the NPC dialog's width).
#pragma once

#include "BenchGame.h"
#include "HtmlNullControlHost.h"

#include "Html/HTMLChecker.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlFrame.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"

#include <memory>

namespace NpcPageLoad
{
constexpr INT DialogWidth = 284;

class FConsole : public FRunningConsole
{
public:
    FConsole()
    {
        GetEngine().GetFontManager()->CreateFixedFont(TEXT("Fixed"), 7, 12);
        GetEngine().GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
        Canvas()->SetRasterize(0);
        Device()->RegisterDevice(Canvas());
    }
    ~FConsole() { Device()->UnRegisterDevice(); }

    UCanvas* Canvas() { return GetEngine().GetFirstViewport()->GetCanvas(); }
    NCGDevice* Device() const { return GetConsole()->GetVirtualWndMain()->GetGDevice(); }
};

// The laid-out page, or null when the checker refuses it.
inline std::unique_ptr<NCHtmlFrame> Load(const TCHAR* Page, NCHtmlControlHost& Host)
{
    ListParser Reader;
    HtmlElementList* List = Reader.CreateElementList(Page);
    HTMLChecker Checker;
    if (!Checker.CheckElementList(List))
    {
        DeleteHtmlElementList(List);
        return nullptr;
    }
    ClearHtmlPageState();
    auto Root = std::make_unique<NCHtmlFrame>(nullptr, &Host);
    INT Index = 0;
    Root->LoadHtml(*List, Index, 0);
    Root->Align(DialogWidth - 16);
    Root->AlignPosition(DialogWidth - 16, 0);
    DeleteHtmlElementList(List);
    return Root;
}
} // namespace NpcPageLoad

// Chat lines with an item link each, as other players' chat brings them, into the chat list of 200
// rows: BM_ChatLinesWithLinks adds N lines and reports what is left of them besides the rows'
// own link boxes: the script handles the lines added ("handles_added", aim 0) and the link boxes
// alive ("link_boxes", at most the 200 rows').
#include "BenchGame.h"
#include "Chat/NCChatListBox.h"
#include "Handles/UWindowHandle.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCConsole.h"

#include <benchmark/benchmark.h>

namespace
{
INT LiveObjectCount(UClass* Class)
{
    return UObject::GetObjectsOfClass(Class).Num();
}

void BM_ChatLinesWithLinks(benchmark::State& State)
{
    const INT Lines = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    NCConsole* Root = Running.GetConsole()->GetConsole();
    FString Sword;
    TextLinkInfo(TLT_ItemKind, 57, static_cast<INT>(0xFF00FF00), TEXT("Sword of Dawn"), TEXTLINK_Link, 0)
        .MakeTextLink(Sword, 1);
    for (auto _ : State)
    {
        State.PauseTiming();
        auto* Chat = new NCChatListBox;
        Chat->SetWindowName(TEXT("BenchChat"), 0);
        Chat->SetFullPathName(TEXT("BenchChat"));
        Chat->SetPosition(0.f, 0.f, 300.f, 150.f);
        Root->RegisterChildWindow(Chat, NCWS_Shown);
        const INT HandlesBefore = LiveObjectCount(UWindowHandle::StaticClass());
        State.ResumeTiming();
        for (INT Line = 0; Line < Lines; ++Line)
            Chat->AddString(*(FString::Printf(TEXT("Player%d: "), Line % 50) + Sword), 0xFFFFFFFF, -1, 0);
        State.PauseTiming();
        State.counters["handles_added"] = LiveObjectCount(UWindowHandle::StaticClass()) - HandlesBefore;
        State.counters["link_boxes"] = LiveObjectCount(NCTextLinkBox::StaticClass());
        Root->UnRegisterChildWindow(Chat->GetHandle());
        delete Chat;
        State.ResumeTiming();
    }
}
}

BENCHMARK(BM_ChatLinesWithLinks)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

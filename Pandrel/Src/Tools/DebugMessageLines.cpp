/*
 * Helpers for debug message windows: they stamp a line with the local time, cut it into rows that
 * fit a list box, and create that list box in a frame window. A caller that wants the time shown
 * stamps the text before cutting it, so the stamp counts towards the first row's length.
 */
#include "Tools/DebugMessageLines.h"

#include "Controls/NCFrameWnd.h"
#include "TextControls/NCListBox.h"

namespace
{
// The list boxes' constructor values: 100 rows until the window sets its own limit, and as many
// rows shown as fit.
constexpr INT DebugMessageInitialRows = 100;
constexpr INT DebugMessageShownRows = -1;
constexpr DWORD DebugMessageListStyle = NCWS_Shown | NCWS_CustomTooltip;
constexpr INT DebugMessageListAnchor = 2;
constexpr FLOAT DebugMessageListWidthRate = 0.98f;
// Pixels per character when a line is cut into rows.
constexpr INT DebugMessageCharWidth = 8;
}

namespace DebugMessageLines
{
// At 9:05:07 the text "Hit" becomes "(09:05:07) Hit".
void AddTimeStamp(FString& Text)
{
    INT Year = 0;
    INT Month = 0;
    INT DayOfWeek = 0;
    INT Day = 0;
    INT Hour = 0;
    INT Min = 0;
    INT Sec = 0;
    INT MSec = 0;
    appLocalTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    Text = FString::Printf(TEXT("(%02d:%02d:%02d) %s"), Hour, Min, Sec, *Text);
}

// A list 400 pixels wide takes 50 characters a row, so 120 characters become rows of 50, 50 and
// 20. Empty text adds no row.
void AddStringToFitRect(NCListBox* List, const FString& Text, DWORD Colour)
{
    if (!List)
        return;
    const INT RowLength = static_cast<INT>(List->GetWindowRect().Width) / DebugMessageCharWidth;
    // A list narrower than one character would give a step of 0, and the loop below would not end.
    if (RowLength <= 0)
        return;
    for (INT Start = 0; Start < Text.Len(); Start += RowLength)
        List->AddString(*Text.Mid(Start, RowLength), Colour, -1);
}

NCListBox* CreateMessageList(NCFrameWnd* Window, FLOAT HeightRate, FLOAT OffsetY, INT MaxRows,
                             const ANSICHAR* Member, const ANSICHAR* File, INT Line)
{
    auto* List = new NCListBox(DebugMessageInitialRows, DebugMessageShownRows);
    // Until the window accepts the list, this function owns it and has to delete it on refusal.
    if (!Window->RegisterChildWindow(List, DebugMessageListStyle))
    {
        delete List;
        appFailAssert(Member, File, Line);
        return nullptr;
    }
    List->SetAnchor(DebugMessageListAnchor, NCPoint{0.f, OffsetY});
    List->SetWindowSizeRel(DebugMessageListWidthRate, HeightRate, 0, 0, nullptr);
    List->SetShowLastLine(1);
    List->SetMaxRow(MaxRows);
    return List;
}
}

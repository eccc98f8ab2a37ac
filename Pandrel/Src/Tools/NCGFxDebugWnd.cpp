/*
 * A debug window that lists script messages and lets check boxes filter them. OnCreate lays out
 * one box for returns, one for each listed event and one for each listed call, then puts the
 * message list below them. AddMsg passes a line through the boxes, while errors and warnings skip
 * them; what remains is stamped, coloured and cut into rows by DebugMessageLines. Filtering
 * happens on arrival, so ticking a box does not bring back lines dropped earlier.
 */
#include "Tools/NCGFxDebugWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCCheckBox.h"
#include "TextControls/NCListBox.h"
#include "Tools/DebugMessageLines.h"
#include "Window/NCConsole.h"

IMPLEMENT_SCRIPT_CLASS(NCGFxDebugWnd)

namespace
{
const TCHAR* const GFxDebugBackTexture = TEXT("QvUI_CT1.Windows.Windows_DF_Large_Bg");
const TCHAR* const GFxDebugReturnCaption = TEXT("Return");
const TCHAR* const GFxDebugCallCaptions[] = {
    TEXT("UIDebug"),
    TEXT("PlaySound"),
    TEXT("GetSystemMessage"),
    TEXT("GetSystemString"),
    TEXT("GetPlayerInfo"),
    TEXT("ConvertNumberStringToZovuz"),
    TEXT("RequestObjectAround"),
    TEXT("ComputeRotationAngle"),
    TEXT("ComputeLocationInTownMap"),
};
const TCHAR* const GFxDebugEventCaptions[] = {TEXT("540"), TEXT("1890")};
const TCHAR* const GFxDebugReturnPrefix = TEXT("Ret - ");
// The flowing rows of boxes: from (10, 30), 16 high, 8 pixels a caption character and 22 more,
// a new row 12 lower once a box would pass x 970; the list 14 below the last row.
constexpr INT GFxDebugBoxLeft = 10;
constexpr INT GFxDebugBoxTop = 30;
constexpr INT GFxDebugBoxHeight = 16;
constexpr INT GFxDebugBoxCharWidth = 8;
constexpr INT GFxDebugBoxExtraWidth = 22;
constexpr INT GFxDebugRowRight = 970;
constexpr INT GFxDebugRowStep = 12;
constexpr INT GFxDebugListGap = 14;
constexpr FLOAT GFxDebugListHeightRate = 0.9f;

// Whether Text opens with Prefix (compared as the host compares texts).
UBOOL GFxDebugStartsWith(const FString& Text, const FString& Prefix)
{
    return Text.Left(Prefix.Len()) == Prefix;
}
}

NCGFxDebugWnd::NCGFxDebugWnd() : NCFrameWnd(TEXT("Default.BlackTexture"), FString(), 1)
{
}

// Null text still gives a row with the time alone. The stamp is added before the cutting, so only
// the first row of a long message carries it.
void NCGFxDebugWnd::AddLine(const TCHAR* Text, DWORD Colour)
{
    FString Line = Text ? Text : TEXT("");
    DebugMessageLines::AddTimeStamp(Line);
    DebugMessageLines::AddStringToFitRect(m_pDebugListBox, Line, Colour);
}

void NCGFxDebugWnd::AddErrorMsg(const TCHAR* Text)
{
    AddLine(Text, DebugMessageLines::Red);
}

void NCGFxDebugWnd::AddWarningMsg(const TCHAR* Text)
{
    AddLine(Text, DebugMessageLines::Yellow);
}

// Null counts as empty text, which passes the filters.
void NCGFxDebugWnd::AddMsg(const TCHAR* Text)
{
    if (PassesFilters(Text ? FString(Text) : FString()))
        AddLine(Text, DebugMessageLines::Grey);
}

// The first letter picks which boxes can reject the line; text of no known form passes.
UBOOL NCGFxDebugWnd::PassesFilters(const FString& Text) const
{
    if (Text.Len() == 0)
        return 1;
    // A box that could not be created is null and rejects nothing.
    const auto Unticked = [](const NCCheckBox* Box) { return Box && !Box->IsChecked(); };
    switch (Text[0])
    {
    case TEXT('R'):
        if (!GFxDebugStartsWith(Text, GFxDebugReturnPrefix))
            return 1;
        if (Unticked(m_pReturnBox))
            return 0;
        // A return line must also pass the box of the call it names: "Ret - GetPlayerInfo" is
        // dropped when GetPlayerInfo is unticked, even with Return ticked. The name may stand
        // anywhere in the line.
        for (const NCCheckBox* Box : m_CallBoxes)
        {
            if (Unticked(Box) && Text.InStr(Box->GetTitleText()) >= 0)
                return 0;
        }
        return 1;
    case TEXT('C'):
        for (const NCCheckBox* Box : m_CallBoxes)
        {
            // Here the name has to follow "Call - " directly, unlike in return lines.
            if (Unticked(Box) && GFxDebugStartsWith(Text, FString::Printf(TEXT("Call - %s"), *Box->GetTitleText())))
                return 0;
        }
        return 1;
    case TEXT('E'):
        for (const NCCheckBox* Box : m_EventBoxes)
        {
            if (Unticked(Box) && GFxDebugStartsWith(Text, FString::Printf(TEXT("Event - %s"), *Box->GetTitleText())))
                return 0;
        }
        return 1;
    default:
        return 1;
    }
}

void NCGFxDebugWnd::Clear()
{
    if (m_pDebugListBox)
        m_pDebugListBox->Clear();
}

// Closing only hides the window, so its rows and ticks are still there when it is shown again.
INT NCGFxDebugWnd::OnReceivedCloseUI()
{
    HideWindow();
    return 1;
}

INT NCGFxDebugWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCGFxDebugWnd::DispatchWndMsg);
    return DebugMessageLines::DispatchWindowMessage(*this, Msg, wParam, lParam);
    unguard;
}

// X and Y are the running position shared by successive calls. "Return" is 8 * 6 + 22 = 70 wide
// and moves X from 10 to 80. ConvertNumberStringToZovuz, 230 wide, would run from 770 to 1000,
// past 970, so it starts a new row at (10, 42).
NCCheckBox* NCGFxDebugWnd::AddFilterBox(const TCHAR* Caption, INT& X, INT& Y)
{
    const INT Width = GFxDebugBoxCharWidth * appStrlen(Caption) + GFxDebugBoxExtraWidth;
    if (X + Width > GFxDebugRowRight)
    {
        X = GFxDebugBoxLeft;
        Y += GFxDebugRowStep;
    }
    // The second argument is the initial tick: the boxes start unticked, so the lines they cover
    // are hidden until someone ticks them.
    auto* Box = new NCCheckBox(Caption, 0, 0, 0);
    Box->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width),
                     static_cast<FLOAT>(GFxDebugBoxHeight));
    // X moves on before registration, so a refused box leaves a gap and the later boxes keep their
    // places.
    X += Width;
    if (!RegisterChildWindow(Box, NCWS_Shown))
    {
        delete Box;
        return nullptr;
    }
    return Box;
}

INT NCGFxDebugWnd::OnCreate()
{
    guard(NCGFxDebugWnd::OnCreate);
    NCFrameWnd::OnCreate();
    AddFrame(1, 0, 0);
    m_pBackTexture = LoadTexture(GFxDebugBackTexture, 1);
    INT X = GFxDebugBoxLeft;
    INT Y = GFxDebugBoxTop;
    m_pReturnBox = AddFilterBox(GFxDebugReturnCaption, X, Y);
    // A refused box is stored as null; PassesFilters allows for that.
    for (const TCHAR* Caption : GFxDebugEventCaptions)
        m_EventBoxes.AddItem(AddFilterBox(Caption, X, Y));
    for (const TCHAR* Caption : GFxDebugCallCaptions)
        m_CallBoxes.AddItem(AddFilterBox(Caption, X, Y));
    // Has to follow the boxes, because Y now holds their last row: with these captions it is 42,
    // which puts the list at 56.
    m_pDebugListBox =
        DebugMessageLines::CreateMessageList(this, GFxDebugListHeightRate, static_cast<FLOAT>(Y + GFxDebugListGap),
                                             RowLimit, "m_pDebugListBox", "Src\\NGFxDebugWnd.cpp", 224);
    return 1;
    unguard;
}

INT NCGFxDebugWnd::OnDestroy()
{
    guard(NCGFxDebugWnd::OnDestroy);
    m_pReturnBox = nullptr;
    m_CallBoxes.Empty();
    m_EventBoxes.Empty();
    m_pDebugListBox = nullptr;
    // The log hook is left alone: this window never installs it, and clearing it would cut the
    // script UI's debug window off from the log while that window lives.
    if (NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr)
    {
        // Cleared only if it still points here, so that another window registered there keeps its
        // entry.
        if (Root->GetNativeWindows().GFxDebugWnd == this)
            Root->GetNativeWindows().GFxDebugWnd = nullptr;
    }
    return NCWnd::OnDestroy();
    unguard;
}

// NCChatListBox painting: the background, the visible rows from the first visible line and the
// debug display.
#include "Chat/NCChatListBox.h"

#include "Console/NConsoleWnd.h"
#include "FontManager.h"
#include "GameEngine.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
constexpr INT BackgroundOverhang = 5;
constexpr INT BackgroundRegionWidth = 348;
constexpr INT BackgroundEdgeHeight = 18;
constexpr INT BackgroundBandHeight = 15;
constexpr DWORD RowBoxColor = 0xFF0000FF;
constexpr DWORD LineLabelBackColor = 0xFF000000;
constexpr DWORD LineLabelColor = 0xFF00FF00;
constexpr DWORD LineSeparatorColor = 0xFFFFFFFF;
constexpr INT LineLabelWidth = 60;
constexpr INT DebugLabelInset = 5;
constexpr INT DebugPanelGap = 30;
constexpr INT DebugPanelWidth = 500;
constexpr INT DebugPanelHeight = 130;
constexpr INT DebugPanelLine = 15;

const TCHAR* ScrollStateName(INT State)
{
    switch (State)
    {
    case CSS_NotFilled:
        return TEXT("NOTFILLED - A1");
    case CSS_Bottom:
        return TEXT("BOTTOM - C");
    case CSS_Scrollable:
        return TEXT("SCROLLABLE - AB");
    default:
        return TEXT("Unknown");
    }
}

// Works on a copy, so the list's own font settings keep their colour while each row draws in that
// of its message. A null Font yields default settings with just the colour set.
FontDrawInfo InRowColor(const FontDrawInfo* Font, DWORD Color)
{
    FontDrawInfo Copy = Font ? *Font : FontDrawInfo();
    Copy.Color = Color;
    return Copy;
}
}

// Stacks a top edge, as many full middle bands as fit, a shortened band for the rest and a bottom
// edge. With a height of 200, 164 remain between the edges: 10 bands end at 168, a piece of 14
// fills up to 182 and the bottom edge takes the last 18.
void NCChatListBox::PaintBackground(NCGDevice* Device)
{
    const NCRect Rect = GetWindowRect();
    const INT Width = static_cast<INT>(m_fWidth) + BackgroundOverhang;
    const INT Height = static_cast<INT>(m_fHeight);
    Device->SetClip(Rect.X, Rect.Y, Rect.Width + static_cast<FLOAT>(BackgroundOverhang), Rect.Height);
    // Clamped before the cast because a BYTE keeps only the low eight bits: 256 would otherwise
    // become 0.
    const BYTE Alpha = static_cast<BYTE>(std::clamp(GetAlpha(), 0, 255));
    auto Draw = [&](INT Y, INT BandHeight, UTexture* Texture) {
        Device->DrawTexture(0, Y, Width, BandHeight, 0, 0, BackgroundRegionWidth, BandHeight, Texture, Alpha, 0);
    };
    Draw(0, BackgroundEdgeHeight, m_pBackTop);
    const INT Bands = static_cast<INT>(static_cast<FLOAT>(Height - 2 * BackgroundEdgeHeight) /
                                       static_cast<FLOAT>(BackgroundBandHeight));
    INT Y = BackgroundEdgeHeight;
    for (INT Band = 0; Band < Bands; ++Band, Y += BackgroundBandHeight)
        Draw(Y, BackgroundBandHeight, m_pBackMiddle);
    if (Bands > 0 && Height - BackgroundEdgeHeight > Y)
        Draw(Y, Height - BackgroundEdgeHeight - Y, m_pBackMiddle);
    Draw(Height - BackgroundEdgeHeight, BackgroundEdgeHeight, m_pBackBottom);
}

INT NCChatListBox::OnPaint(NCGDevice* Device)
{
    guard(NCChatListBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    if (m_bTexture)
        PaintBackground(Device);
    else
        Device->SetClip(GetWindowRect());
    // The single | evaluates both calls even when the first reports a change; with || the second
    // update would be skipped in that case. The start row and the scroll bar are refreshed only
    // after both have run.
    if (UpdateLines(0) | UpdateShowRow())
    {
        UpdateStartRow();
        ResizeScrollBar();
    }
    const INT Pitch = LineHeight();
    Device->Flush();
    const NCRect Rect = GetWindowRect();
    const FLOAT InsetY = static_cast<FLOAT>(m_iOffsetY);
    Device->SetClip(Rect.X, Rect.Y + InsetY, Rect.Width, Rect.Height - InsetY);
    Device->SetAlpha(255);
    const INT TextWidth = static_cast<INT>(m_fWidth - static_cast<FLOAT>(m_iOffsetX));
    // An exclusive bound: at most m_iShowRow rows are tried, and the row count keeps the index
    // given to GetChatLBData below the end even if m_iBottomRow is larger.
    const INT End = std::min(std::min(m_iStartRow + m_iShowRow, m_iBottomRow), GetRowCount());
    // The first row is placed higher by its scrolled-off lines, and the clip hides them. With
    // m_iOffsetY 10, m_iScrollOffset 2 and a pitch of 16, Top is -22, so the row's third line
    // lands at 10, just where the clip begins.
    INT Top = m_iOffsetY - m_iScrollOffset * Pitch;
    INT LinesShown = 0;
    for (INT Row = m_iStartRow; Row < End && LinesShown < m_iShowRow; ++Row)
    {
        NCChatLBData* Data = GetChatLBData(Row);
        const FontDrawInfo Font = InRowColor(GetFontDrawInfo(), Data->Color);
        INT Extra = 0;
        Data->Link.Draw(Device, m_iOffsetX, Top, &Font, 0, TextWidth, Pitch, &Extra);
        if (m_iDebugLevel == 1)
        {
            PaintRowDebug(Device, Row, Top, Data->LineCount, Pitch);
            Device->SetClip(Rect.X, Rect.Y + InsetY, Rect.Width, Rect.Height - InsetY);
        }
        // Counts only the lines below the scroll position: a first row of 5 lines scrolled by 2
        // adds 3. Top still moves by all 5, since it started above the clip by the 2 hidden ones.
        LinesShown += Data->LineCount - (Row == m_iStartRow ? m_iScrollOffset : 0);
        Top += Data->LineCount * Pitch;
    }
    Device->Flush();
    // Draws relative to the window's origin, so it has to run before the origin goes back to 0, 0.
    DrawDebugInfo(Device);
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// Boxes the whole row and labels each line with the row and line index, so the second line of row
// 12 reads "12 - 1". OnPaint calls this at debug level 1 only, while the panel of DrawDebugInfo
// shows at every nonzero level.
void NCChatListBox::PaintRowDebug(NCGDevice* Device, INT Row, INT Top, INT Lines, INT Pitch)
{
    const INT Width = static_cast<INT>(m_fWidth) - m_iOffsetX;
    Device->DrawBox(m_iOffsetX, Top, Width, Lines * Pitch, FColor::FromDWORD(RowBoxColor));
    FontDrawInfo Label;
    Label.Color = LineLabelColor;
    for (INT Line = 0; Line < Lines; ++Line)
    {
        const INT LineTop = Top + Line * Pitch;
        const INT LabelX = m_iOffsetX + DebugLabelInset;
        Device->DrawRect(LabelX, LineTop + 1, LineLabelWidth, Pitch - 2, FColor::FromDWORD(LineLabelBackColor), 0);
        Device->DrawTextW(LabelX, LineTop, *FString::Printf(TEXT("%4d - %d"), Row, Line), &Label, 0);
        if (Line > 0)
            Device->DrawLine(LabelX, LineTop, static_cast<INT>(m_fWidth - 5.f), LineTop,
                             FColor::FromDWORD(LineSeparatorColor), 0);
    }
}

void NCChatListBox::DrawDebugInfo(NCGDevice* Device)
{
    if (m_iDebugLevel == 0)
        return;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UFontManager* Fonts = Engine ? Engine->GetFontManager() : nullptr;
    const FONTID Font = GetFontDrawInfo()->Font;
    const FString FontName = Fonts ? Fonts->GetFontName(Font) : FString();
    const INT Height = Fonts ? Fonts->GetHeight(Font) : 0;
    const NCRect Rect = GetWindowRect();
    const FString Left[] = {
        FString::Printf(TEXT("m_iMaxRow : %d"), m_iMaxRow),
        FString::Printf(TEXT("m_iBottomRow : %d"), m_iBottomRow),
        FString::Printf(TEXT("m_iShowRow : %d"), m_iShowRow),
        FString::Printf(TEXT("m_iStartRow : %d"), m_iStartRow),
        FString::Printf(TEXT("m_iScrollOffset : %d"), m_iScrollOffset),
        FString::Printf(TEXT("m_CSState : %s"), ScrollStateName(m_CSState)),
        FString::Printf(TEXT("m_iMaxSliderColumn : %d"), m_iMaxSliderColumn),
        FString::Printf(TEXT("m_iCurrentSliderColumn : %d"), m_iCurrentSliderColumn),
    };
    const FString Right[] = {
        FontName.IsEmpty() ? FString(TEXT("FontName Not Set")) : FString::Printf(TEXT("FontName : %s"), *FontName),
        FString::Printf(TEXT("LineHeight : %d + %d = %d"), Height, m_iLineGap, Height + m_iLineGap),
        FString::Printf(TEXT("m_Rect : %.1f, %.1f, %.1f, %.1f"), Rect.X, Rect.Y, Rect.Width, Rect.Height),
        FString::Printf(TEXT("m_iOffsetX, Y : %d, %d"), m_iOffsetX, m_iOffsetY),
        FString::Printf(TEXT("Real ShowRow : %.2f"),
                        (m_fHeight - static_cast<FLOAT>(m_iOffsetY)) / static_cast<FLOAT>(LineHeight())),
    };
    const INT PanelX = static_cast<INT>(m_fWidth) + DebugPanelGap;
    // The panel lies to the right of the list's own rectangle, hence a clip of its own. The clip
    // needs Rect.X added, while the drawing calls below are relative to the origin and use PanelX
    // alone.
    Device->SetClip(Rect.X + static_cast<FLOAT>(PanelX), Rect.Y, static_cast<FLOAT>(DebugPanelWidth),
                    static_cast<FLOAT>(DebugPanelHeight));
    Device->DrawRect(PanelX, 0, DebugPanelWidth, DebugPanelHeight, FColor::FromDWORD(LineLabelBackColor), 0);
    FontDrawInfo Text;
    Text.Color = LineLabelColor;
    INT Y = 0;
    for (const FString& Line : Left)
        Device->DrawTextW(PanelX + DebugLabelInset, Y++ * DebugPanelLine, *Line, &Text, 0);
    Y = 0;
    for (const FString& Line : Right)
        Device->DrawTextW(PanelX + DebugPanelWidth / 2, Y++ * DebugPanelLine, *Line, &Text, 0);
    Device->Flush();
}

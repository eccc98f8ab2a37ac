// NCChatLBData and NCChatListBox: the list that shows chat, one per chat tab and one for system
// messages. Every row is one chat line with its links kept whole, wrapped over as many screen
// lines as the width needs. The list scrolls by screen lines: it keeps the total of the rows'
// lines, the lines above the view, the first row in view and the line offset inside it. A scroll
// mode keeps the view at the newest line unless the player has scrolled up. The oldest row is
// dropped once the maximum row count is reached.
#pragma once

#include "TextControls/NCListBox.h"

class UTexture;

// One chat row: the plain text, colour and datum of a list row, its links, and the number of
// screen lines it takes at the width of the last layout.
struct NCChatLBData : NCLBData
{
    using NCLBData::NCLBData;

    INT LineCount = 1;
};

// The scroll modes of a chat list.
enum EChatScrollState : INT
{
    // The lines do not fill the view.
    CSS_NotFilled = 0,
    // The view shows the last line.
    CSS_Bottom = 1,
    // The view is above the last line.
    CSS_Scrollable = 2,
};

class PANDREL_API NCChatListBox : public NCTextListBox
{
    DECLARE_SCRIPT_CLASS(NCChatListBox, NCTextListBox)

public:
    static constexpr INT DefaultMaxRow = 200;
    static constexpr INT DefaultShowRow = 9;
    static constexpr INT DefaultLineGap = 17;
    static constexpr INT DefaultNextLineOffsetX = 12;
    // The text area's inset from the window's left and top once created.
    static constexpr INT TextInsetX = 23;
    static constexpr INT TextInsetY = 14;
    // The room of a user icon before a piece and of an item link's mark after it.
    static constexpr INT UserIconWidth = 16;
    static constexpr INT ItemMarkWidth = 12;

    NCChatListBox();

    // Appends a chat line of Text (with its link markup) in Color; the fourth value is not read.
    void AddString(const TCHAR* Text, DWORD Color, INT Data, INT OffsetX) override;
    using NCTextListBox::AddString;
    void Clear() override;
    // Always passes left clicks through to the window below; links still take theirs.
    void SetWindowStyle(DWORD Style) override;
    void CreateScriptHandle() override;
    NCRect GetClipRect() override;
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    FONTID SetFontIDByName(const FString& FontName, UBOOL bRecursive) override;
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    void ResizeScrollBar() override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT Line) override;

    // Scrolling by screen lines.
    void MoveDown(INT Lines);
    void MoveUp(INT Lines);
    // Whether lines exist below the view.
    UBOOL ISScrollable() const;

    // Layout: the rows' line counts again (forced, or when the width changed); the lines that fit
    // the height; the view kept at the end or within the lines; all of them.
    UBOOL UpdateLines(UBOOL bForce);
    UBOOL UpdateShowRow();
    void UpdateStartRow();
    void UpdateAll();

    // The background textures; a grip to resize the chat appears with them while the chat manager
    // allows resizing.
    void EnableTexture(UBOOL bEnable);
    void EnableResizing(UBOOL bEnable);
    UBOOL IsTextureEnabled() const { return m_bTexture; }

    INT GetNextLineOffsetX() const { return m_iNextLineOffsetX; }
    void SetNextLineOffsetX(INT Offset) { m_iNextLineOffsetX = Offset; }
    // 0 none, 1 row boxes and line labels with the debug panel, 2 the debug panel only.
    INT GetDebugLevel() const { return m_iDebugLevel; }
    void SetDebugLevel(INT Level) { m_iDebugLevel = Level; }

    // The row at Index; the index must be below the row count.
    NCChatLBData* GetChatLBData(INT Index) const;
    INT GetScrollOffset() const { return m_iScrollOffset; }
    INT GetTotalLines() const { return m_iMaxSliderColumn; }
    INT GetLinesAbove() const { return m_iCurrentSliderColumn; }
    INT GetScrollState() const { return m_CSState; }

private:
    // The screen lines of a row at the present width.
    INT LayoutRow(const NCTextLink& Link) const;
    // The font's height and the line gap; the line pitch.
    INT FontHeight() const;
    INT LineHeight() const;
    INT AvailableWidth() const;
    // Drops the oldest row, taking its lines off the total.
    void DropOldest();
    // Appends Row as the newest and counts its lines.
    void AppendChatRow(NCChatLBData* Row);
    // The mode for the lines below the view after a move.
    void NoteStateAfterMove();
    // Counts one row passed by a scroll loop; logs from the maximum row count on.
    void GuardLoop(INT& Passes) const;
    void PositionSlider();
    void PaintBackground(NCGDevice* Device);
    void PaintRowDebug(NCGDevice* Device, INT Row, INT Top, INT Lines, INT Pitch);
    void DrawDebugInfo(NCGDevice* Device);

    UBOOL m_bTexture = 0;
    UTexture* m_pBackTop = nullptr;
    UTexture* m_pBackMiddle = nullptr;
    UTexture* m_pBackBottom = nullptr;
    INT m_iNextLineOffsetX = DefaultNextLineOffsetX;
    INT m_iScrollOffset = 0;
    INT m_iMaxSliderColumn = 0;
    INT m_iCurrentSliderColumn = 0;
    INT m_CSState = CSS_NotFilled;
    INT m_iLayoutWidth = 0;
    INT m_iDebugLevel = 0;
};

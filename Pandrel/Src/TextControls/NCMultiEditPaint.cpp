// NCMultiEdit: painting. The rows from the scroll position, the caret, and the composition in the
// style of the client's language: Korean blinks its syllable as a block, Japanese and Taiwanese
// mark their characters by attribute and place the candidate box, Chinese hands the composition
// or the reading to the composition box.
#include "TextControls/NCMultiEdit.h"

#include "GameEngine.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// Draws the visible rows each time OnPaint runs, after the drawing origin has been moved to the
// window. DrawRows splits a row into text, composition part and text again; the methods that draw
// these pieces return the width they used, and the next piece starts there. DrawComposition picks
// the style from GLanguageType. The Japanese, Taiwanese and Chinese styles also leave a candidate
// box position, relative to the window, in m_iCandBoxX and m_iCandBoxY, and the Chinese style
// moves the boxes itself.
constexpr DWORD MultiEditBlack = 0xFF000000;
constexpr DWORD MultiEditRed = 0xFFFF0000;
constexpr DWORD MultiEditBlue = 0xFF0000FF;
constexpr DWORD MultiEditLightGrey = 0xFFDCDCDC;
constexpr INT MultiEditBlockHeight = 12;
constexpr INT MultiEditCandidateBelow = 15;
constexpr INT MultiEditUnderlineY = 13;
constexpr INT MultiEditDotStep = 3;
constexpr INT MultiEditDotY = 3;
constexpr INT MultiEditReadingColumnWidth = 48;
constexpr INT MultiEditReadingStep = 12;
constexpr INT MultiEditReadingTop = 6;
constexpr INT MultiEditCompositeWidth = 100;
constexpr INT MultiEditCompositeHeight = 15;
constexpr INT MultiEditReadingBoxWidth = 50;
constexpr INT MultiEditCandidateGap = 5;
// The composition box width of 100 plus a gap of 5, so the candidate box stands just right of the
// composition box.
constexpr INT MultiEditCandidateRight = 105;
// The source a failed internal check of the painting names.
constexpr const ANSICHAR* MultiEditCheckSource = "Src\\NMultiEdit";

FontDrawInfo MultiEditInColor(const FontDrawInfo* Info, DWORD Color)
{
    // The colour is changed in a copy, so the font settings Info points to keep their own colour
    // for later drawing.
    FontDrawInfo Copy = *Info;
    Copy.Color = Color;
    return Copy;
}

UBOOL MultiEditHasBit(const TArray<BYTE>& Attributes, INT Index, BYTE Bit)
{
    // Tests a bit rather than the whole value, so attributes 1 and 3 both pass for bit 1. A
    // character without an attribute counts as unmarked.
    return Index < Attributes.Num() && (Attributes[Index] & Bit) != 0;
}

// X and Y are relative to the owner's window. A Width of 0 keeps the box's present size.
void MultiEditPlaceBox(NCWnd* Owner, NCWnd* Box, INT X, INT Y, INT Width, INT Height)
{
    if (Width > 0)
        Box->SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    const NCRect Owned = Owner->GetWindowRect();
    const NCRect Current = Box->GetWindowRect();
    // MoveWindow is given the distance to travel, not a target: with the owner at 200, X 30 and
    // the box at 180, the box moves by 50.
    Box->MoveWindow(Owned.X + static_cast<FLOAT>(X) - Current.X, Owned.Y + static_cast<FLOAT>(Y) - Current.Y, 0.f);
}
}

INT NCMultiEdit::TextWidth(const FString& Text)
{
    INT Width = 0;
    for (INT Index = 0; Index < Text.Len(); ++Index)
        Width += MeasureChar(Text[Index]);
    return Width;
}

INT NCMultiEdit::DrawRowText(NCGDevice* Device, INT X, INT Y, const FString& Text)
{
    // Line ends take no room and would start a new line on the canvas.
    const FString Shown = Text.Substitute(TEXT("\n"), TEXT("")).Substitute(TEXT("\r"), TEXT(""));
    if (!Shown.IsEmpty())
        Device->DrawTextTTF(X, Y, *Shown, GetFontDrawInfo(), 0, 0, nullptr, 255, nullptr);
    // Measures Text with its line ends, character by character as the row layout does, so the pen
    // stays in step with the positions the rows were broken at.
    return TextWidth(Text);
}

void NCMultiEdit::DrawCursor(NCGDevice* Device, INT X, INT Y)
{
    Device->DrawMaterial(X, Y, 1, m_iFontHeight, 0, 0, 1, 1, m_pCaretColor, 255, 0);
}

INT NCMultiEdit::OnPaint(NCGDevice* Device)
{
    guard(NCMultiEdit::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // The rows are laid out and measured within DrawRows, so the font scale is brought up to date
    // before it runs.
    UpdateFontScale();
    DrawRows(Device);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCMultiEdit::DrawRows(NCGDevice* Device)
{
    guard(NCMultiEdit::DrawRows);
    TArray<FRow> Rows;
    LayOutRows(Rows);
    const UBOOL bComposing = IsComposing();
    UBOOL bCandidatePlaced = 0;
    INT Y = m_iLineGap;
    // Rows.Num() is a limit of its own because m_iTotalRow can count an empty row after a final
    // line feed that LayOutRows does not list; without it Rows could be read past its end.
    const INT Last = std::min({m_iStartRow + m_iVisibleRow, m_iTotalRow, Rows.Num()});
    for (INT RowIndex = std::max(m_iStartRow, 0); RowIndex < Last; ++RowIndex)
    {
        const FRow& Row = Rows[RowIndex];
        const FString Text = m_Lines(Row.Line)->m_Str;
        const INT CompLength = CompLengthIn(Row.Line, 1);
        // Without a composition in this line, CompBegin and CompEnd both fall on Row.End, so the
        // whole row is drawn as text before the composition and the other two pieces are empty.
        const INT CompBegin = CompLength > 0 ? m_iCaretIndex : Row.End;
        const INT CompEnd = CompBegin + CompLength;
        INT X = m_iLineGap;
        // The row's own text before the composition, the composition's part, the text after it.
        const INT BeforeEnd = std::min(Row.End, CompBegin);
        if (Row.Begin < BeforeEnd)
            X += DrawRowText(Device, X, Y, Text.Mid(Row.Begin, BeforeEnd - Row.Begin));
        const INT PartBegin = std::max(Row.Begin, CompBegin);
        const INT PartEnd = std::min(Row.End, CompEnd);
        INT CompWidth = 0;
        if (PartBegin < PartEnd)
        {
            CompWidth = DrawComposition(Device, m_CompStr.Mid(PartBegin - CompBegin, PartEnd - PartBegin),
                                        PartBegin - CompBegin, X, Y, bCandidatePlaced);
            X += CompWidth;
        }
        const INT AfterBegin = std::max(Row.Begin, CompEnd);
        // Positions behind the composition are shifted back to text indices. For a row from 0 to
        // 10 with the caret at 4 and a composition of 3, this draws positions 7 to 9, which are
        // Text[4] to Text[6].
        if (AfterBegin < Row.End)
            DrawRowText(Device, X, Y, Text.Mid(AfterBegin - CompLength, Row.End - AfterBegin));
        if (RowIndex == m_iCaretRow)
        {
            // A Chinese composition that takes no room in the rows never reaches DrawComposition,
            // so it is handed over here, at the caret. With an empty m_CompStr the call hides the
            // composition box.
            if (bComposing && GLanguageType == NCIMEManager::ChinaLanguage && CompLength == 0)
                DrawChineseAttribute(m_CompStr, 0, m_iLineGap + m_iCaretX, Y, Device);
            if (!bComposing && IsFocused() && m_bShowCaret)
                DrawCursor(Device, m_iLineGap + m_iCaretX, Y);
            else if (bComposing && m_bShowCaret && GLanguageType == NCIMEManager::JapaneseLanguage)
                DrawCursor(Device, m_iLineGap + m_iCaretX + CompWidth, Y);
        }
        Y += m_iFontHeight + m_iLineGap;
    }
    unguard;
}

// Part is the piece of the composition on one row and First its offset in the whole, which keeps
// the attribute lookups right after a wrap: if 3 of 5 characters fit, the second call gets First
// 3. bCandidatePlaced is shared by all rows of one paint, so only the first target drawn sets the
// candidate position.
INT NCMultiEdit::DrawComposition(NCGDevice* Device, const FString& Part, INT First, INT X, INT Y,
                                 UBOOL& bCandidatePlaced)
{
    switch (GLanguageType)
    {
    case NCIMEManager::KoreanLanguage:
        return DrawKoreanAttribute(Part, X, Y, Device);
    case NCIMEManager::JapaneseLanguage:
        return DrawJapaneseAttribute(Part, First, X, Y, Device, bCandidatePlaced);
    case NCIMEManager::TaiwanLanguage:
        return DrawTaiwanAttribute(Part, First, X, Y, Device, bCandidatePlaced);
    case NCIMEManager::ChinaLanguage:
        return DrawChineseAttribute(Part, First, X, Y, Device);
    default:
        return DrawRowText(Device, X, Y, Part);
    }
}

// The composing syllable blinks with the caret: black on a block of the caret's colour, then
// plain.
INT NCMultiEdit::DrawKoreanAttribute(const FString& Text, INT X, INT Y, NCGDevice* Device)
{
    if (!m_bShowCaret)
        return DrawRowText(Device, X, Y, Text);
    // This is the same width DrawRowText returns in the other blink phase, so the text after the
    // syllable does not shift.
    const INT Width = TextWidth(Text);
    Device->DrawMaterial(X, Y, Width, MultiEditBlockHeight, 0, 0, 1, 1, m_pCaretColor, 255, 0);
    const FontDrawInfo Black = MultiEditInColor(GetFontDrawInfo(), MultiEditBlack);
    Device->DrawTextTTF(X, Y, *Text, &Black, 0, 0, nullptr, 255, nullptr);
    return Width;
}

// Characters one by one; the candidate box goes under the first target character; underlines
// by attribute, each clause's ending a pixel early; the input not yet converted is dotted from
// its first character.
INT NCMultiEdit::DrawJapaneseAttribute(const FString& Text, INT First, INT X, INT Y, NCGDevice* Device,
                                       UBOOL& bCandidatePlaced)
{
    NCIME* IME = m_pIMEManager ? m_pIMEManager->GetIME() : nullptr;
    const TArray<BYTE> Attributes = IME ? IME->GetCompositionAttributes() : TArray<BYTE>();
    const TArray<INT> Clauses = IME ? IME->GetCompositionClauses() : TArray<INT>();
    const UBOOL bFocused = IsFocused();
    INT DottedX = INDEX_NONE;
    INT DottedWidth = 0;
    INT Pen = X;
    for (INT Offset = 0; Offset < Text.Len(); ++Offset)
    {
        const INT Index = First + Offset;
        if (!bCandidatePlaced && MultiEditHasBit(Attributes, Index, 1))
        {
            m_iCandBoxX = Pen;
            m_iCandBoxY = Y + MultiEditCandidateBelow;
            bCandidatePlaced = 1;
        }
        const INT Width = DrawRowText(Device, Pen, Y, Text.Mid(Offset, 1));
        if (bFocused)
        {
            // Index + 1 in the clause list means a clause boundary follows this character. With
            // clauses 0, 2 and 5, characters 1 and 4 end early: one 12 wide at 30 is underlined to
            // 41 instead of 42, which leaves a visible gap between clauses.
            const UBOOL bClauseEnds = Clauses.FindItemIndex(Index + 1) != INDEX_NONE;
            const INT LineEnd = Pen + Width - (bClauseEnds ? 1 : 0);
            const FColor Color = FColor::FromDWORD(MultiEditHasBit(Attributes, Index, 4) ? MultiEditRed : MultiEditLightGrey);
            Device->DrawLine(Pen, Y + MultiEditUnderlineY, LineEnd, Y + MultiEditUnderlineY, Color, 0);
            // A target character gets a second line one pixel lower, so its underline looks
            // thicker.
            if (MultiEditHasBit(Attributes, Index, 1))
                Device->DrawLine(Pen, Y + MultiEditUnderlineY + 1, LineEnd, Y + MultiEditUnderlineY + 1, Color, 0);
            if (Index < Attributes.Num() && Attributes[Index] == COMPATTR_Input)
            {
                // Keeps the X of the first such character while the widths add up, so the dots are
                // drawn once after the loop.
                DottedX = DottedX == INDEX_NONE ? Pen : DottedX;
                DottedWidth += Width;
            }
        }
        Pen += Width;
    }
    if (DottedWidth > 0)
        DrawDottedLine(Device, DottedX, DottedWidth, Y);
    return Pen - X;
}

// Target characters black on grey, errors underlined red; the reading string beside the
// composition while it is shown.
INT NCMultiEdit::DrawTaiwanAttribute(const FString& Text, INT First, INT X, INT Y, NCGDevice* Device,
                                     UBOOL& bCandidatePlaced)
{
    NCIME* IME = m_pIMEManager ? m_pIMEManager->GetIME() : nullptr;
    const TArray<BYTE> Attributes = IME ? IME->GetCompositionAttributes() : TArray<BYTE>();
    const INT Mode = NCIME::GetCurrentInputLanguage();
    const UBOOL bReadingMode = Mode == 5 || Mode == 7;
    const FontDrawInfo* Font = GetFontDrawInfo();
    UTexture* Grey = NCObject::LoadTexture(TEXT("Default.GrayTexture"), 0);
    INT Pen = X;
    for (INT Offset = 0; Offset < Text.Len(); ++Offset)
    {
        const INT Index = First + Offset;
        const FString Character = Text.Mid(Offset, 1);
        const INT Width = TextWidth(Character);
        // Done before the focus test, so the candidate position is recorded even when the control
        // is drawn without focus.
        if (!bCandidatePlaced && MultiEditHasBit(Attributes, Index, 1))
        {
            m_iCandBoxX = Pen;
            m_iCandBoxY = Y + MultiEditCandidateBelow;
            bCandidatePlaced = 1;
        }
        if (!IsFocused())
            DrawRowText(Device, Pen, Y, Character);
        else if (MultiEditHasBit(Attributes, Index, 1))
        {
            Device->DrawStretchedTexture(Pen, Y, Width, MultiEditBlockHeight, 0, 0, 1, 1, Grey, 255);
            const FontDrawInfo Black = MultiEditInColor(Font, MultiEditBlack);
            Device->DrawTextTTF(Pen, Y, *Character, &Black, 0, 0, nullptr, 255, nullptr);
        }
        else
        {
            const FontDrawInfo Red = MultiEditInColor(Font, MultiEditRed);
            // In input modes 5 and 7 the characters that are not targets are red; in the other
            // modes they keep the normal text colour.
            Device->DrawTextTTF(Pen, Y, *Character, bReadingMode ? &Red : Font, 0, 0, nullptr, 255, nullptr);
        }
        if (IsFocused() && MultiEditHasBit(Attributes, Index, 4))
            Device->DrawLine(Pen, Y + MultiEditUnderlineY, Pen + Width, Y + MultiEditUnderlineY,
                             FColor::FromDWORD(MultiEditRed), 0);
        Pen += Width;
    }
    if (!bReadingMode && m_CompStr.Len() > 1)
        DrawDottedLine(Device, X, Pen - X, Y);
    if (m_bShowBopomofo && Mode == 6)
    {
        // The column starts where the composition ends. Three reading characters give a height of
        // 12 * 3 + 6 = 42, with the characters at 6, 18 and 30 below Y; an empty reading still
        // gets room for one.
        Device->DrawStretchedTexture(Pen, Y, MultiEditReadingColumnWidth,
                                     MultiEditReadingStep * std::max(m_BopomofoStr.Len(), 1) + MultiEditReadingTop, 0,
                                     0, 1, 1, NCObject::LoadTexture(TEXT("Default.WhiteTexture"), 0), 255);
        for (INT Index = 0; Index < m_BopomofoStr.Len(); ++Index)
        {
            const INT CharY = Y + MultiEditReadingTop + Index * MultiEditReadingStep;
            // Reading characters before m_iBopomofoIndex are blue; those from it on are red on
            // grey.
            const UBOOL bError = Index >= m_iBopomofoIndex;
            if (bError)
                Device->DrawStretchedTexture(Pen, CharY, MultiEditReadingColumnWidth, MultiEditReadingStep, 0, 0, 1, 1,
                                             Grey, 255);
            const FontDrawInfo Colour = MultiEditInColor(Font, bError ? MultiEditRed : MultiEditBlue);
            Device->DrawTextTTF(Pen, CharY, *m_BopomofoStr.Mid(Index, 1), &Colour, 0, 0, nullptr, 255, nullptr);
        }
    }
    else if (m_bShowBopomofo && Mode == 4 && !m_BopomofoStr.IsEmpty())
    {
        Device->DrawStretchedTexture(Pen, Y, TextWidth(m_BopomofoStr), MultiEditBlockHeight, 0, 0, 1, 1, Grey, 255);
        const FontDrawInfo Black = MultiEditInColor(Font, MultiEditBlack);
        Device->DrawTextTTF(Pen, Y, *m_BopomofoStr, &Black, 0, 0, nullptr, 255, nullptr);
    }
    // The reading is left out of the width, since the row layout reserves no room for it; text
    // after the composition starts at Pen as well.
    return Pen - X;
}

// Input mode 8 draws the composition dotted and shows the reading in the composition box; modes
// 9 to 12 leave the composition to the composition box under the row.
// Drawing without the input method is a programming error: it is reported and nothing is drawn.
INT NCMultiEdit::DrawChineseAttribute(const FString& Text, INT First, INT X, INT Y, NCGDevice* Device)
{
    if (!m_pIMEManager)
    {
        appFailAssert("m_pIMEManager", MultiEditCheckSource, __LINE__);
        return 0;
    }
    NCIME* IME = m_pIMEManager->GetIME();
    if (!IME)
    {
        appFailAssert("pChineseIME", MultiEditCheckSource, __LINE__);
        return 0;
    }
    NCCompositeBox* Composite = m_pIMEManager->GetCompositeBox();
    NCCandidateBox* Candidate = m_pIMEManager->GetCandidateBox();
    if (m_CompStr.IsEmpty())
    {
        if (Composite)
            Composite->HideWindow();
        return 0;
    }
    const INT Mode = NCIME::GetCurrentInputLanguage();
    INT Width = 0;
    if (Mode == 8)
    {
        Width = DrawRowText(Device, X, Y, Text);
        DrawDottedLine(Device, X - 2, Width + 2, Y);
        const TArray<BYTE>& Attributes = IME->GetCompositionAttributes();
        // If no character has attribute 1, Target stays at the length and the candidate box goes
        // behind the whole part. With X 10, characters 12 wide and the target at offset 2,
        // m_iCandBoxX is 10 + 24 + 5 = 39.
        INT Target = Text.Len();
        for (INT Offset = 0; Offset < Text.Len(); ++Offset)
        {
            if (First + Offset < Attributes.Num() && Attributes[First + Offset] == 1)
            {
                Target = Offset;
                break;
            }
        }
        m_iCandBoxX = X + TextWidth(Text.Left(Target)) + MultiEditCandidateGap;
        m_iCandBoxY = Y + MultiEditCandidateBelow;
        if (Composite)
        {
            Composite->SetString(*m_BopomofoStr);
            MultiEditPlaceBox(this, Composite, m_iCandBoxX, m_iCandBoxY, MultiEditReadingBoxWidth,
                              MultiEditCompositeHeight);
            // The box holds only the reading in this mode, so it is hidden when there is none.
            m_BopomofoStr.IsEmpty() ? Composite->HideWindow() : Composite->ShowWindow();
        }
    }
    else if (Mode >= 9 && Mode <= 12)
    {
        // Nothing is drawn in the row in these modes, so Width stays 0, in line with CompLengthIn,
        // which gives the composition no room.
        m_iCandBoxX = X + MultiEditCandidateRight;
        m_iCandBoxY = Y + MultiEditCandidateBelow;
        if (Composite)
        {
            // Modes 11 and 12 show and place the box but leave the string it holds as it is.
            if (Mode <= 10)
                Composite->SetString(*m_CompStr);
            MultiEditPlaceBox(this, Composite, X, Y + MultiEditCompositeHeight, MultiEditCompositeWidth,
                              MultiEditCompositeHeight);
            Composite->ShowWindow();
        }
    }
    // Placed in every mode, with the size left alone; in modes that set no position above, the
    // last stored one is used.
    if (Candidate)
        MultiEditPlaceBox(this, Candidate, m_iCandBoxX, m_iCandBoxY, 0, 0);
    if (Composite)
        Composite->SetShowCursor(Mode == 10);
    return Width;
}

INT NCMultiEdit::DrawDottedLine(NCGDevice* Device, INT X, INT Width, INT Y)
{
    const FontDrawInfo* Font = GetFontDrawInfo();
    // A Width of 10 gives dots at 0, 3, 6 and 9; a Width of 0 gives none.
    for (INT Dot = 0; Dot < Width; Dot += MultiEditDotStep)
        Device->DrawTextTTF(X + Dot, Y + MultiEditDotY, TEXT("."), Font, 0, 0, nullptr, 255, nullptr);
    return Width;
}

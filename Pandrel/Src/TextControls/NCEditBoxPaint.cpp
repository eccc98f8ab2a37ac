// NCEditBox: painting. The frame, the text from the show start (a password as "*"), the
// placeholder, the caret and the selection, and the composition in the style of the client's
// language: Korean blinks its syllable black on white, Japanese underlines by clause, Taiwan and
// China mark the target and show the reading or hand the composition to the composition box.
#include "TextControls/NCEditBox.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "Texture.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
constexpr INT FramePiece = 8;
constexpr INT FrameTextureHeight = 17;
constexpr INT HighlightTextureWidth = 193;
constexpr INT HighlightTextureHeight = 16;
constexpr INT SelectionHeight = 12;
constexpr BYTE SelectionAlpha = 128;
constexpr DWORD Black = 0xFF000000;
constexpr DWORD UnderlineColor = 0xFFDCDCDC;
constexpr DWORD ErrorColor = 0xFFFF0000;
constexpr DWORD ReadingColor = 0xFF0000FF;
// A dotted run puts a dot every this many pixels.
constexpr INT DotStep = 3;
constexpr INT DotY = 5;
constexpr INT CompositeBoxWidth = 100;
constexpr INT CompositeBoxHeight = 15;
constexpr INT ReadingBoxWidth = 50;
constexpr INT ReadingBoxY = -8;
constexpr INT CompositionGap = 5;
constexpr INT VerticalReadingWidth = 48;

// The values are compared with GLanguageType. For any other value DrawCompString draws no
// composition.
enum EClientLanguage : INT
{
    CLIENT_Korean = 0,
    CLIENT_Japanese = 2,
    CLIENT_Taiwan = 3,
    CLIENT_China = 4,
};

// The step of the vertical reading list, shared by every box; it only grows.
INT GVerticalReadingStep = 12;

// The font of a record, or the default font when the record names none.
FONTID FontOf(const FontDrawInfo* Info, const UFontManager* Fonts)
{
    // Fonts must not be null, which the two height functions check before they call this. A
    // missing record is allowed.
    return Info && !Fonts->GetFontName(Info->Font).IsEmpty() ? Info->Font : Fonts->GetDefaultFontID();
}

INT FontHeight(const FontDrawInfo* Info)
{
    const UFontManager* Fonts = NCEditBox::EngineFonts();
    return Fonts ? Fonts->GetHeight(FontOf(Info, Fonts)) : 0;
}

INT FontMaxHeight(const FontDrawInfo* Info)
{
    const UFontManager* Fonts = NCEditBox::EngineFonts();
    return Fonts ? Fonts->GetMaxHeight(FontOf(Info, Fonts)) : 0;
}

// Works on a copy, so the font record of the box keeps its colour. Info must not be null.
FontDrawInfo InColor(const FontDrawInfo* Info, DWORD Color)
{
    FontDrawInfo Copy = *Info;
    Copy.Color = Color;
    return Copy;
}

// The answer is the width drawn, which callers add to their pen position. An empty text gives 0
// without reaching the device.
INT DrawText(NCGDevice* Device, INT X, INT Y, const FString& Text, const FontDrawInfo& Font)
{
    return Text.IsEmpty() ? 0 : Device->DrawTextTTF(X, Y, *Text, &Font, 0, 0, nullptr, 255, nullptr);
}

void DrawUnderline(NCGDevice* Device, INT X1, INT X2, INT Y, DWORD Color)
{
    Device->DrawLine(X1, Y, X2, Y, FColor::FromDWORD(Color), 0);
}

// The attribute list can be shorter than the composition; characters beyond its end count as plain
// input.
BYTE AttributeAt(const TArray<BYTE>& Attributes, INT Index)
{
    return Index < Attributes.Num() ? Attributes[Index] : static_cast<BYTE>(COMPATTR_Input);
}
}

INT NCEditBox::OnPaint(NCGDevice* Device)
{
    guard(NCEditBox::OnPaint);
    // From here on drawing coordinates are relative to the box's corner, so the drawing methods
    // start from 0.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    Draw(Device);
    // The drawing is flushed while this box's origin and clip still hold, and only then is the
    // origin reset.
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCEditBox::Draw(NCGDevice* Device)
{
    guard(NCEditBox::Draw);
    PaintBackgroundTexture(Device);
    // The background uses the whole window area and the text a narrower one, so the background is
    // flushed before the clip changes.
    Device->Flush();
    Device->SetClip(GetClipRect());
    PaintForeAndBackString(Device);
    if (m_strDefault.Len() > 0 && !GetBuffer() && !IsFocused())
        DrawText(Device, m_nOffsetX + TextInset, TextY, m_strDefault, InColor(GetFontDrawInfo(), PlaceholderColor));
    // During a composition neither the plain caret nor the selection is drawn; the routines for
    // each language draw a cursor of their own where they need one.
    if (!IsIMEIdle())
        return;
    // The caret comes after the text because PaintForeAndBackString is what sets its position. A
    // selection hides it.
    if (m_nSelectionLength == 0 && m_bShowCursor && IsFocused() && m_bCaretPhase)
        DrawCursor(Device, m_nCaretX, 1);
    PaintSelectionTexture(Device);
    unguard;
}

void NCEditBox::PaintBackgroundTexture(NCGDevice* Device)
{
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    // A background texture replaces the three frame pieces, and the highlight lies over either of
    // them.
    if (m_pBackground)
        Device->DrawStretchedTexture(0.f, 0.f, m_fWidth, m_fHeight, m_pBackground, 0, 255);
    else
        PaintFramePieces(Device);
    if (m_bHighlight)
        Device->DrawStretchedTexture(0, 0, Width, Height, 0, 0, HighlightTextureWidth, HighlightTextureHeight,
                                     m_pHighlightTexture, 255);
}

void NCEditBox::PaintFramePieces(NCGDevice* Device)
{
    const UBOOL bFocused = IsFocused();
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    // The end pieces keep their width and the middle one stretches: a box 200 wide gets pieces at
    // 0, 8 and 192 with widths 8, 184 and 8.
    const struct
    {
        UTexture* Texture;
        INT X;
        INT Width;
    } Pieces[] = {{bFocused ? m_pFocusedLeft : m_pUnfocusedLeft, 0, FramePiece},
                  {bFocused ? m_pFocusedMiddle : m_pUnfocusedMiddle, FramePiece, Width - 2 * FramePiece},
                  {bFocused ? m_pFocusedRight : m_pUnfocusedRight, Width - FramePiece, FramePiece}};
    for (const auto& Piece : Pieces)
        Device->DrawStretchedTexture(Piece.X, 0, Piece.Width, Height, 0, 0, FramePiece, FrameTextureHeight,
                                     Piece.Texture, 255);
}

void NCEditBox::PaintForeAndBackString(NCGDevice* Device)
{
    const FontDrawInfo& Font = *GetFontDrawInfo();
    const UBOOL bPassword = m_nEditType == EDIT_Password;
    // X is the pen: each part is drawn where the one before it ended, in the order fore text,
    // composition, back text.
    INT X = m_nOffsetX + TextInset;
    // A password is drawn whole, whatever the show start.
    if (bPassword)
        X += PaintPasswordString(Device, X, m_strFore.Len());
    else if (m_bTextLinkOn)
        X += PaintLinkLines(Device, X, 1);
    else if (m_nShowStart < m_strFore.Len())
        X += DrawText(Device, X, TextY, m_strFore.Mid(m_nShowStart), Font);
    // The caret stands between the fore text and the rest. Its position is stored for the caret
    // steps, the selection and the mouse, and keeps its old value while a composition runs.
    if (m_pIMEManager && IsIMEIdle())
        m_nCaretX = X;
    if (m_strComposition.Len() > 0)
    {
        // A show start beyond the fore text cuts into the composition: with 10 units before the
        // caret and a show start of 13, the composition is drawn from index 3.
        const INT First = std::max(m_nShowStart - GetForeUnits(), 0);
        X += DrawCompString(X, First, Device);
    }
    if (bPassword)
        PaintPasswordString(Device, X, m_strBack.Len());
    else if (m_bTextLinkOn)
        PaintLinkLines(Device, X, 0);
    else
        DrawText(Device, X, TextY, m_strBack, Font);
}

INT NCEditBox::PaintPasswordString(NCGDevice* Device, INT X, INT Count)
{
    FString Stars;
    // The stars stop at a maximum, whatever the length of the password.
    for (INT Index = 0; Index < std::min(Count, MaxPasswordStars); ++Index)
        Stars += TEXT('*');
    return DrawText(Device, X, TextY, Stars, *GetFontDrawInfo());
}

void NCEditBox::PaintSelectionTexture(NCGDevice* Device)
{
    // The rectangle of a selection before the caret starts its own width left of the caret and
    // ends at it.
    if (m_nSelectionLength < 0)
        Device->DrawMaterial(m_nCaretX - m_nSelectionWidth, TextY, m_nSelectionWidth, SelectionHeight, 0, 0, 1, 1,
                             m_pCaretColor, SelectionAlpha, 0);
    else if (m_nSelectionLength > 0 && !IsThaiMode())
        Device->DrawMaterial(m_nCaretX, TextY, m_nSelectionWidth, SelectionHeight, 0, 0, 1, 1, m_pCaretColor,
                             SelectionAlpha, 0);
    else if (m_nSelectionLength > 0)
    {
        INT X = m_nCaretX;
        // Thai text is marked cell by cell, so the mark follows the cells' own widths. The second
        // test stops it at the last cell when the selection counts more.
        for (INT Cell = 0; Cell < m_nSelectionLength && Cell < m_BackCells.Num(); ++Cell)
        {
            const INT Width = GetThaiClusterWidth(m_BackCells[Cell]);
            Device->DrawMaterial(X, TextY, Width, SelectionHeight, 0, 0, 1, 1, m_pCaretColor, SelectionAlpha, 0);
            X += Width;
        }
    }
}

void NCEditBox::DrawCursor(NCGDevice* Device, INT X, INT Width)
{
    // The caret is as tall as the font, but leaves at least 4 pixels of the box's height free.
    const INT Height = std::min(static_cast<INT>(m_fHeight) - 4, FontMaxHeight(GetFontDrawInfo()));
    Device->DrawMaterial(X, TextY, Width, Height, 0, 0, 1, 1, m_pCaretColor, 255, 0);
}

INT NCEditBox::DrawDottedRun(NCGDevice* Device, INT X, INT Width)
{
    const FontDrawInfo& Font = *GetFontDrawInfo();
    // A run of width 10 puts dots at 0, 3, 6 and 9; a width of 0 draws none.
    for (INT Dot = 0; Dot < Width; Dot += DotStep)
        DrawText(Device, X + Dot, DotY, TEXT("."), Font);
    return Width;
}

INT NCEditBox::DrawCompString(INT X, INT First, NCGDevice* Device)
{
    // Nothing is drawn when the composition is empty or wholly scrolled out, so the language
    // routines can count on at least one character from First on.
    if (First < 0 || First >= m_strComposition.Len())
        return 0;
    // The Korean and Taiwan routines do not take First and draw the composition whole.
    switch (GLanguageType)
    {
    case CLIENT_Korean:
        return DrawCompStringKorean(X, Device);
    case CLIENT_Japanese:
        return DrawCompStringJapanese(X, First, Device);
    case CLIENT_Taiwan:
        return DrawCompStringTaiwan(X, Device);
    case CLIENT_China:
        return DrawCompStringChinese(X, First, Device);
    default:
        return 0;
    }
}

// The composing syllable blinks with the caret: black on a white box, then plain.
INT NCEditBox::DrawCompStringKorean(INT X, NCGDevice* Device)
{
    const FontDrawInfo* Font = GetFontDrawInfo();
    if (!m_bCaretPhase)
        return DrawText(Device, X, TextY, m_strComposition, *Font);
    // The text is measured first because the box must be drawn before it; afterwards it would
    // cover the syllable.
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*m_strComposition, Size, Font, 0, 0, nullptr, 0);
    Device->DrawMaterial(X, TextY, static_cast<INT>(Size.Width), static_cast<INT>(Size.Height), 0, 0, 1, 1,
                         m_pCaretColor, 255, 0);
    return DrawText(Device, X, TextY, m_strComposition, InColor(Font, Black));
}

// Unconverted input dotted, the target clause underlined twice, converted text once, errors red.
INT NCEditBox::DrawCompStringJapanese(INT X, INT First, NCGDevice* Device)
{
    NCIME* IME = m_pIMEManager ? m_pIMEManager->GetIME() : nullptr;
    if (!IME)
        return 0;
    const TArray<BYTE>& Attributes = IME->GetCompositionAttributes();
    const FontDrawInfo& Font = *GetFontDrawInfo();
    const INT LineY = FontHeight(&Font) + 4;
    const UBOOL bFocused = IsFocused();
    // The candidate box stands at the start of the composition, whichever clause is the target.
    m_nCompositionX = X;
    INT Pen = X;
    INT DottedWidth = 0;
    // The input method gives one attribute per character, so the characters are drawn singly, each
    // adding its width to the pen.
    for (INT Index = First; Index < m_strComposition.Len(); ++Index)
    {
        const INT Width = DrawText(Device, Pen, TextY, FString(&m_strComposition[Index], 1), Font);
        const BYTE Attribute = AttributeAt(Attributes, Index);
        if (bFocused && Attribute == COMPATTR_TargetConverted)
        {
            // The target clause gets a second line one pixel below the first, which sets it apart
            // from the other converted clauses.
            DrawUnderline(Device, Pen, Pen + Width, LineY + 1, UnderlineColor);
            DrawUnderline(Device, Pen, Pen + Width, LineY, UnderlineColor);
        }
        else if (bFocused && (Attribute == COMPATTR_Converted || Attribute == COMPATTR_TargetNotConverted))
            DrawUnderline(Device, Pen, Pen + Width, LineY, UnderlineColor);
        else if (bFocused && Attribute == COMPATTR_InputError)
            DrawUnderline(Device, Pen, Pen + Width, LineY, ErrorColor);
        else if (bFocused && Attribute == COMPATTR_Input)
            DottedWidth += Width;
        Pen += Width;
    }
    DrawDottedRun(Device, X, DottedWidth);
    // A cursor at or before the first visible character is not drawn. With First at 2 and the
    // cursor at 5, the width of characters 2 to 4 gives its place.
    if (m_bCaretPhase && First < m_nCompositionCursor)
        DrawCursor(Device, X + GetStrWidth(m_strComposition.Mid(First, m_nCompositionCursor - First)), 2);
    return Pen - X;
}

// The target marked grey with black text, errors underlined red, and the reading string beside
// or below the composition by the input method.
INT NCEditBox::DrawCompStringTaiwan(INT X, NCGDevice* Device)
{
    NCIME* IME = m_pIMEManager ? m_pIMEManager->GetIME() : nullptr;
    if (!IME)
        return 0;
    const TArray<BYTE>& Attributes = IME->GetCompositionAttributes();
    const TArray<INT>& Clauses = IME->GetCompositionClauses();
    const FontDrawInfo& Font = *GetFontDrawInfo();
    const INT LineY = FontHeight(&Font) + 4;
    const UBOOL bFocused = IsFocused();
    UTexture* Gray = NCObject::LoadTexture(TEXT("Default.GrayTexture"), 0);
    // The candidate box stands at the start of the composition, whichever character is the target.
    m_nCompositionX = X;
    INT Pen = X;
    for (INT Index = 0; Index < m_strComposition.Len(); ++Index)
    {
        const FString Character(&m_strComposition[Index], 1);
        const INT Width = DrawText(Device, Pen, TextY, Character, Font);
        const BYTE Attribute = AttributeAt(Attributes, Index);
        if (bFocused && Attribute == COMPATTR_TargetConverted)
        {
            Device->DrawStretchedTexture(Pen, TextY, Width, SelectionHeight, 0, 0, 1, 1, Gray, 255);
            // The grey mark covers the character drawn above to learn its width, so the character
            // is drawn again on top in black.
            DrawText(Device, Pen, TextY, Character, InColor(&Font, Black));
        }
        else if (bFocused && Attribute == COMPATTR_InputError)
        {
            // A clause boundary follows this character, so its line ends one pixel early and
            // adjoining clauses stay apart.
            const UBOOL bClauseEnds = Clauses.ContainsItem(Index + 1);
            DrawUnderline(Device, Pen, Pen + Width - (bClauseEnds ? 1 : 0), LineY, ErrorColor);
        }
        Pen += Width;
    }
    const INT Code = NCIME::GetCurrentInputLanguage();
    // The caret stands in when the composition took up no width under input method 7. Methods 5
    // and 7 get no dots.
    if (Pen == X && Code == 7 && bFocused && m_bCaretPhase)
        DrawCursor(Device, X, 1);
    else if (Code != 5 && Code != 7)
        DrawDottedRun(Device, X, Pen - X);
    if (m_bReadingShown)
        DrawReadingTaiwan(Device, Pen, Code);
    // The reading is not part of this width, so the text after the caret starts right behind the
    // composition.
    return Pen - X;
}

void NCEditBox::DrawReadingTaiwan(NCGDevice* Device, INT X, INT Code)
{
    const FontDrawInfo& Font = *GetFontDrawInfo();
    if (Code == 4 || Code == 5)
    {
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*m_strReading, Size, &Font, 0, 0, nullptr, 0);
        // The reading sits half its own height below the text line: a height of 12 puts it at
        // TextY + 6.
        const INT Y = static_cast<INT>(Size.Height) / 2 + TextY;
        Device->DrawStretchedTexture(X, Y, static_cast<INT>(Size.Width), static_cast<INT>(Size.Height), 0, 0, 1, 1,
                                     NCObject::LoadTexture(TEXT("Default.GrayTexture"), 0), 255);
        DrawText(Device, X, Y, m_strReading, InColor(&Font, Black));
        return;
    }
    if (Code != 6)
        return;
    const INT Top = m_bCandidateBoxAbove ? -40 : 8;
    // The list has one row per character, and at least one when the reading is empty: 3 characters
    // at a step of 12 make it 36 high.
    Device->DrawStretchedTexture(X, Top, VerticalReadingWidth, GVerticalReadingStep * std::max(m_strReading.Len(), 1),
                                 0, 0, 1, 1, NCObject::LoadTexture(TEXT("Default.WhiteTexture"), 0), 255);
    for (INT Index = 0; Index < m_strReading.Len(); ++Index)
    {
        const FString Character(&m_strReading[Index], 1);
        const INT Y = Top + GVerticalReadingStep * Index;
        // A negative index means no error. With an error at 2 in a reading of 4, characters 0 and
        // 1 are drawn normally, and 2 and 3 in the error colour on grey.
        const UBOOL bBeforeError = m_nReadingErrorIndex < 0 || Index < m_nReadingErrorIndex;
        if (!bBeforeError)
            Device->DrawStretchedTexture(X, Y, GetStrWidth(Character), SelectionHeight, 0, 0, 1, 1,
                                         NCObject::LoadTexture(TEXT("Default.GrayTexture"), 0), 255);
        const INT Width = DrawText(Device, X, Y, Character, InColor(&Font, bBeforeError ? ReadingColor : ErrorColor));
        // A character wider than the step widens it, so the rows after it move further apart.
        GVerticalReadingStep = std::max(GVerticalReadingStep, Width);
    }
}

// The Chinese input methods: 9 and 10 compose in the composition box, 11 and 12 show only the
// caret, the others draw the composition with its target and the reading in the composition box.
INT NCEditBox::DrawCompStringChinese(INT X, INT First, NCGDevice* Device)
{
    NCIME* IME = m_pIMEManager ? m_pIMEManager->GetIME() : nullptr;
    if (!IME)
        return 0;
    NCCompositeBox* Composite = m_pIMEManager->GetCompositeBox();
    // Outside a composition the box that may still be open from the last one is hidden, and no
    // width is taken.
    if (IME->GetStatus() != NCIME::StatusComposing)
    {
        if (Composite)
            Composite->HideWindow();
        return 0;
    }
    const UBOOL bCaretShown = IsFocused() && m_bCaretPhase;
    const INT Code = NCIME::GetCurrentInputLanguage();
    if (Code == 9 || Code == 10)
    {
        if (Composite)
        {
            PlaceIMEBox(Composite, X, m_bCandidateBoxAbove ? -CompositeBoxHeight : static_cast<INT>(m_fHeight),
                        CompositeBoxWidth, CompositeBoxHeight);
            Composite->ShowWindow();
            Composite->SetShowCursor(Code == 10);
        }
        // The candidate box stands clear of the composition box: with X at 40 it goes to 145, or
        // to 45 when there is no composition box.
        m_nCompositionX = X + (Composite ? CompositeBoxWidth : 0) + CompositionGap;
        if (bCaretShown)
            DrawCursor(Device, X, 1);
        // The text is shown in the other window, so it takes no width here and the text after the
        // caret moves up to X.
        return 0;
    }
    if (Code == 11 || Code == 12)
    {
        m_nCompositionX = X + CompositionGap;
        if (bCaretShown)
            DrawCursor(Device, X, 1);
        return 0;
    }
    // The width is measured before anything is drawn, because the reading box is placed behind the
    // composition first.
    const INT Width = GetStrWidth(m_strComposition.Mid(First));
    if (Composite)
    {
        Composite->SetString(*m_strReading);
        PlaceIMEBox(Composite, X + Width + CompositionGap, ReadingBoxY, ReadingBoxWidth, CompositeBoxHeight);
        m_strReading.IsEmpty() ? Composite->HideWindow() : Composite->ShowWindow();
    }
    // The position stays 0 unless the loop below finds a target character.
    m_nCompositionX = 0;
    if (!m_pIMEManager->GetCandidateBox())
        return 0;
    const TArray<BYTE>& Attributes = IME->GetCompositionAttributes();
    const FontDrawInfo& Font = *GetFontDrawInfo();
    UBOOL bTargetDrawn = 0;
    INT Pen = X;
    for (INT Index = First; Index < m_strComposition.Len(); ++Index)
    {
        const FString Character(&m_strComposition[Index], 1);
        if (AttributeAt(Attributes, Index) == COMPATTR_TargetConverted)
        {
            // The white mark goes under the character, so its width has to be known before the
            // character is drawn.
            const INT CharacterWidth = GetStrWidth(Character);
            Device->DrawStretchedTexture(Pen, TextY, CharacterWidth, SelectionHeight, 0, 0, 1, 1,
                                         NCObject::LoadTexture(TEXT("Default.WhiteTexture"), 0), 255);
            Pen += DrawText(Device, Pen, TextY, Character, InColor(&Font, Black));
            bTargetDrawn = 1;
            // Each target character moves this on, so it ends behind the last one, and the reading
            // box moves along with it.
            m_nCompositionX = Pen + CompositionGap;
            if (Composite)
                PlaceIMEBox(Composite, m_nCompositionX, ReadingBoxY, ReadingBoxWidth, CompositeBoxHeight);
            continue;
        }
        Pen += DrawText(Device, Pen, TextY, Character, Font);
    }
    DrawDottedRun(Device, X, Pen - X);
    // Without a target the caret shows at the end of the composition; a marked target takes its
    // place.
    if (!bTargetDrawn && bCaretShown)
        DrawCursor(Device, Pen, 1);
    return Pen - X;
}

// Places an input-method box at (X, Y) of this box, with the size given.
void NCEditBox::PlaceIMEBox(NCWnd* Box, INT X, INT Y, INT Width, INT Height)
{
    Box->SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    // The rectangle is read to work out a distance, since MoveWindow is given an offset and not a
    // place. With this box at 100, X at 40 and the other box at 300, it is moved by -160.
    const NCRect Current = Box->GetWindowRect();
    Box->MoveWindow(m_fX + static_cast<FLOAT>(X) - Current.X, m_fY + static_cast<FLOAT>(Y) - Current.Y, 0.f);
}

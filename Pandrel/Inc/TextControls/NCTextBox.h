// NCTextBox: the static text control. It shows one text, literal or taken from the game data's
// system string or system message table, in its font and colour, aligned horizontally and
// vertically over an optional tiled background. It can size itself to its text, cut a single line
// with "..." to a width, split the text into lines at the two-character escape "\n", draw the text
// as special digits or as a macro caption. A click reaches the parent as the same message.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

// Horizontal alignment of the text.
enum ETextBoxAlign : INT
{
    TBA_None = 0,
    TBA_Left = 1,
    TBA_Center = 2,
    TBA_Right = 3,
    TBA_MacroIcon = 4,
};

// Vertical alignment; other values are drawn as top.
enum ETextBoxVAlign : INT
{
    TBV_Top = 1,
    TBV_Middle = 2,
    TBV_Bottom = 3,
};

class PANDREL_API NCTextBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTextBox, NControl)

public:
    static constexpr DWORD DefaultTextColor = 0xFFDCDCDC;
    // System string and message ids are read from 0 to this bound (exclusive).
    static constexpr INT MaxTableID = 10000;

    // What the definition element passes to the second constructor.
    struct FCreateInfo
    {
        FString Text;
        INT Align = TBA_Left;
        INT VAlign = TBV_Top;
        FString BackTex;
        INT SysStringID = -1;
        INT SystemMsgID = -1;
        DWORD TextColor = DefaultTextColor;
        // Carried by the record; the text box does not use it.
        INT Emoticon = 0;
        UBOOL bAutoSize = 0;
    };

    // Empty text, no background, both ids -1, the default colour, one line.
    NCTextBox();
    explicit NCTextBox(const FCreateInfo& Info);

    // A literal text; both ids become -1.
    void SetText(const FString& Text);
    // The text as last resolved; with bLiteralOnly, empty while an id above 0 gives the text.
    FString GetText(UBOOL bLiteralOnly) const;
    void SetSysString(INT ID);
    INT GetSysString() const { return m_iSysStringID; }
    void SetSystemMsg(INT ID);
    INT GetSystemMsg() const { return m_iSystemMsgID; }
    void SetAlign(INT Align);
    INT GetAlign() const { return m_iAlign; }
    void SetVAlign(INT VAlign);
    INT GetVAlign() const { return m_iVAlign; }
    // Turning it on from off sizes the control again at its next paint; a change re-lays the text.
    void SetAutoSize(UBOOL bAutoSize);
    UBOOL GetAutoSize() const { return m_bAutoSize; }
    // Also the window's font colour.
    void SetTextColor(DWORD Color);
    DWORD GetTextColor() const { return m_TextColor; }
    // A single line wider than this is cut with "..."; -1 never cuts.
    void SetTextEllipsisWidth(INT Width) { m_iTextEllipsisWidth = Width; }
    INT GetTextEllipsisWidth() const { return m_iTextEllipsisWidth; }
    // A non-empty name loads the texture; an empty one keeps the texture there is.
    void SetBackTex(const FString& Name);
    FString GetBackTex() const { return m_BackTexName; }
    // -1 for ordinary text, else the digit kind a single line is drawn in.
    void SetSpecialFontType(INT Type) { m_iSpecialFontType = Type; }
    INT GetSpecialFontType() const { return m_iSpecialFontType; }
    // The window's font wraps at the width it is drawn with.
    void SetUseLineBreak();

    INT GetTextX() const { return m_iTextX; }
    INT GetTextY() const { return m_iTextY; }
    INT GetTextWidth() const { return m_iTextWidth; }
    INT GetTextHeight() const { return m_iTextHeight; }
    INT GetLineNum() const { return m_iLineNum; }
    const TArray<FString>& GetLineTexts() const { return m_LineTexts; }
    const TArray<INT>& GetLineWidths() const { return m_LineWidths; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnLoad() override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;
    // The window's handling (the script event), then the same message to the parent.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // Texts from the tables follow the new language.
    INT OnLanguageChanged() override;

protected:
    // Resolves the text from the ids or the literal, splits it and lays it out again.
    void SetProperText();
    void RefreshTextCoords();
    void InitMultiLine();
    // Destination = Source with every escape "\n" turned into a line break; records the lines.
    void ParseNewLineCharacter(const FString& Source, FString& Destination);
    // Measures the recorded lines again in the window's present font.
    void MeasureLines();
    void PaintSingleLine(NCGDevice* Device);
    void PaintMultiLine(NCGDevice* Device);
    // Measures Text in the window's font, wrapped at WrapWidth (0: no wrapping).
    FTextSize MeasureText(const FString& Text, INT WrapWidth);
    FString ResolveText() const;

    // What painting reads every frame comes first, in as few cache lines as it fits.
    FString m_Text;
    INT m_iTextX = 0;
    INT m_iTextY = 0;
    DWORD m_TextColor = DefaultTextColor;
    INT m_iAlign = TBA_None;
    INT m_iVAlign = TBV_Top;
    INT m_iTextEllipsisWidth = -1;
    INT m_iSpecialFontType = -1;
    INT m_iLineNum = 1;
    UTexture* m_pBackTex = nullptr;

    // The literal as given, escapes kept: every re-layout splits it again. Splitting the shown text
    // instead would find line breaks where the escapes were, and a later change of alignment or
    // language would draw the lines as one block: a centred or right-aligned short line would
    // no longer be centred or right-aligned.
    FString m_SourceText;
    INT m_iSysStringID = -1;
    INT m_iSystemMsgID = -1;
    FString m_BackTexName;
    INT m_iTextWidth = 0;
    INT m_iTextHeight = 0;
    UBOOL m_bAutoSize = 0;
    UBOOL m_bNeedAutoSize = 0;
    INT m_iLineHeight = 0;
    TArray<FString> m_LineTexts;
    TArray<INT> m_LineWidths;
};

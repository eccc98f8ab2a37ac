// NCHtmlTagInfo: an inline unit of a page: a run of text (plain, link, action or command), a line
// break, an image, a button, an edit field, a multi-line edit field or a combo box. Text runs are
// measured and drawn here; the other units register a control with the viewer once laid out.
// HtmlOverrideAttribute is the page-wide record through which an open A or BUTTON passes its
// attributes to the units made inside it.
#pragma once

#include "Html/HtmlElement.h"
#include "Html/NCHtmlObject.h"

class NCHtmlFrame;
class UTexture;

enum EHtmlUnitType : INT
{
    HTMLUNIT_Plain = 0,
    HTMLUNIT_Link = 1,
    HTMLUNIT_Action = 2,
    HTMLUNIT_Button = 3,
    HTMLUNIT_MultiEdit = 4,
    HTMLUNIT_Edit = 5,
    HTMLUNIT_Image = 6,
    HTMLUNIT_ComboBox = 7,
    HTMLUNIT_Command = 8,
};

struct PANDREL_API HtmlOverrideAttribute
{
    // Texts longer than this, from a page, are cut to it.
    static constexpr INT MaxText = 255;

    INT UnitType = HTMLUNIT_Plain;
    INT Params[5] = {-1, -1, -1, -1, -1};
    FString Target;
    FString Value;
    FString Icon;
    FString NormalTexture;
    FString PressedTexture;
    FString Message;
    INT ButtonWidth = 0;
    INT ButtonHeight = 0;
    INT ButtonAlign = 0;
    INT ItemTooltipID = -1;
    FString Tooltip;
    FString ViewTarget;

    void Clear();
    // Value cut to MaxText characters.
    static FString Bounded(const FString& Value);
};

PANDREL_API extern HtmlOverrideAttribute GHtmlOverrideAttribute;

// A colour from a page: null 0, "LEVEL" the level style's colour, else the hexadecimal number
// read after "0xff" (so six digits give an opaque colour) up to the first other character; a
// number past 32 bits gives 0xFFFFFFFF.
PANDREL_API DWORD GetMatchedColor(const TCHAR* Text);

class PANDREL_API NCHtmlTagInfo : public NCHtmlObject
{
public:
    static constexpr DWORD ButtonTextColor = 0xFFBBAA88;
    static constexpr DWORD LinkColor = 0xFF6699FF;
    static constexpr DWORD ItemLinkColor = 0xFF0099FF;

    NCHtmlTagInfo(NCHtmlFrame* Frame, NCHtmlControlHost* InWindow, UBOOL bInFString);
    ~NCHtmlTagInfo() override { Release(); }

    void LoadHtml(const HtmlElementList& List, INT& Index);
    void MakeTextCodeInfo(const HtmlElement& Element);
    void Align(INT InWidth) override;
    void AlignPosition(INT InWidth, INT InHeight) override;
    void Draw(NCGDevice* Device) override;
    void DrawTextCode(NCGDevice* Device, UBOOL bLinkStyle);
    UBOOL IsRatioWidth() const override { return 0; }
    INT GetRatioWidth(INT) const override { return 0; }
    void Release() override;

    FontDrawInfo GetFontDrawInfo() const { return m_pFontDrawInfo ? *m_pFontDrawInfo : FontDrawInfo(); }
    void SetFontDrawInfo(const FontDrawInfo& Info);
    void ClearFontDrawInfo();
    const FString& GetViewTarget() const { return ViewTarget; }
    // The closing BUTTON turns this, the frame's last unit, into the button.
    void RemakeButton();
    void ApplyOverrideAttribute();
    void ApplyActionOrLinkAttribute();
    void ApplyButtonAttribute();
    // "normal" 0, "password" 2, "number" 3, "date" 5, "time" 6, any other 0.
    static INT GetEditBoxType(const FString& Type);
    // A run of plain text: the runs after it that are plain continue its text.
    UBOOL IsPlainRun() const { return Kind == TEXTCODE && UnitType == HTMLUNIT_Plain; }
    // The x of the start of the line the run's text begins on, where its text is drawn from (the
    // first line starting at the line offset).
    FLOAT GetLineStartX() const;

    UBOOL bInFString = 0;
    INT UnitType = HTMLUNIT_Plain;
    FString Target;
    FString NormalTexture;
    FString PressedTexture;
    FString Value;
    FString Icon;
    FString Message;
    // An edit field's maximum length, or a button's alignment.
    INT Number = 0;
    UTexture* Image = nullptr;
    INT EditType = 0;
    FString Text;
    // The NPC string an FSTRING unit shows; 0 for other units.
    INT NpcString = 0;
    INT LineOffset = 0;
    INT EndX = 0;

private:
    // This run's text and the texts of the plain runs it takes in, with one section per run.
    FString JoinChain(TArray<FFontSection>* Sections, UBOOL bLinkStyle) const;
    FHtmlRunPlace MakeRunPlace() const;
    void MakeFStringText(const HtmlElement& Element);

    FontDrawInfo* m_pFontDrawInfo = nullptr;
};

// NCHtmlFrame: the page body or a table cell. It builds its children (units and tables) from the
// element list up to its own closing tag, lays them out in lines for a width, and draws them.
// Frames nest through tables; loading refuses tables nested deeper than MaxLoadDepth (and FSTRING
// texts that expand FSTRING again), so no page can recurse without bound.
#pragma once

#include "Html/HtmlElement.h"
#include "Html/NCHtmlObject.h"

class NCHtmlTagInfo;

struct FHtmlPageString
{
    DWORD Color = 0;
    FString Text;
};

class PANDREL_API NCHtmlFrame : public NCHtmlObject
{
public:
    static constexpr INT MaxLoadDepth = 16;
    static constexpr INT PageStringPiece = 30;
    static constexpr DWORD BorderColor = 0xFFDCDCDC;

    NCHtmlFrame() : NCHtmlFrame(nullptr, nullptr) {}
    NCHtmlFrame(NCHtmlObject* InParent, NCHtmlControlHost* InWindow);
    ~NCHtmlFrame() override { Release(); }

    // Builds the children from the element at Index up to the closing tag of the frame's kind.
    virtual void LoadHtml(const HtmlElementList& List, INT& Index, UBOOL bInBorder);
    void Align(INT InWidth) override;
    void AlignPosition(INT InWidth, INT InHeight) override;
    void Draw(NCGDevice* Device) override;
    UBOOL IsRatioWidth() const override { return bWidthIsPercent; }
    INT GetRatioWidth(INT Total) const override { return bWidthIsPercent ? WidthValue * Total / 100 : 0; }
    void Release() override;

    INT GetMaxHeight() const;
    void LoadStringsFromHTML();
    void LoadTDTagInfo(const HtmlElement& Element);
    void MakeAInfo(const HtmlElement& Element);
    void MakeButtonInfo(const HtmlElement& Element);

    const TArray<NCHtmlObject*>& GetChildren() const { return Children; }
    const TArray<FHtmlPageString>& GetPageStrings() const { return PageStrings; }
    UBOOL IsInFString() const { return bInFString; }

    INT FixedWidth = -1;
    INT WidthValue = 0;
    UBOOL bWidthIsPercent = 0;
    UBOOL bBorder = 0;
    UTexture* Background = nullptr;

protected:
    NCHtmlTagInfo* CreateUnitObject(const HtmlElementList& List, INT& Index);
    void CreateTableFrame(const HtmlElementList& List, INT& Index);
    // Reads one element of the frame's content; Run is the width of the text run going on.
    void LoadElement(const HtmlElementList& List, INT& Index, INT& Run);
    void AddUnit(NCHtmlTagInfo* Unit, const HtmlElement& Element, INT& Run);
    void PushFont(const HtmlElement& Element);
    void OpenFString(const HtmlElement& Element);
    void CloseFString();
    // Four lines of the border colour around the rectangle.
    static void DrawOutline(NCGDevice* Device, INT Left, INT Top, INT Right, INT Bottom);
    // In the Thai word-wrap mode: each run of text units, at most a request long, goes to the
    // console's word-break tool with the frame's width.
    void SendThaiRuns(INT InWidth) const;
    // Reads the width value and percent flag of a WIDTH text.
    void ReadWidthValue(const FString& Text);
    // Nesting of frames being loaded (tables in cells) and of FSTRING expansions.
    static INT LoadDepth;
    static INT FStringDepth;

    TArray<NCHtmlObject*> Children;
    TArray<FHtmlPageString> PageStrings;
    UBOOL bInFString = 0;
    NCHtmlTagInfo* LastUnit = nullptr;
};

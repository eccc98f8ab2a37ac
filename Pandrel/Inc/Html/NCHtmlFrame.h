// NCHtmlFrame: the page body or a table cell. It builds its children (units and tables) from the
// element list up to its own closing tag, lays them out in lines for a width, and draws them.
// Frames nest through tables, and an FSTRING whose NPC string holds markup loads that markup into
// its frame: both recurse, so loading stops nesting at GMaxReadNesting levels, and an NPC string
// whose markup brings in the same string again is shown as it is.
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
    INT GetRatioWidth(INT Total) const override
    {
        return bWidthIsPercent ? HtmlSaturated(static_cast<SQWORD>(WidthValue) * Total / 100) : 0;
    }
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
    // Count outlines of the border colour, four lines each: the first around the rectangle, each
    // next one a pixel inside the one before.
    static void DrawOutlines(NCGDevice* Device, INT Left, INT Top, INT Right, INT Bottom, INT Count);
    // In the Thai word-wrap mode: adds the text of the child at Index to the run of text units
    // gathered in Run; at the run's last unit the run goes to the console's word-break tool with
    // the frame's width, at most a request long at a time.
    void GatherThaiText(FString& Run, INT Index, INT InWidth) const;
    // Reads the width value and percent flag of a WIDTH text.
    void ReadWidthValue(const FString& Text);
    // Whether loading may go one level deeper (a table in a cell, or an NPC string's markup);
    // a warning naming What when it may not.
    static UBOOL MayNestDeeper(const TCHAR* What);
    // Nesting of frames being loaded (tables in cells) and of FSTRING expansions, and the NPC
    // strings whose markup is being loaded.
    static INT LoadDepth;
    static TArray<INT> FStringPath;

    TArray<NCHtmlObject*> Children;
    TArray<FHtmlPageString> PageStrings;
    UBOOL bInFString = 0;
    NCHtmlTagInfo* LastUnit = nullptr;
};

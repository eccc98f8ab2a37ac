// XMLItemWindowData: the definition of the "ItemWindow" element, an item grid (NCItemWnd): its
// paging kind, geometry, switches, cell textures ("BackgroundItem", "SelectedItem",
// "NewToggleItem", "UnselectedItem", "BlankItem"), outline textures ("ButtonItem") and expansion
// textures ("ExpandItem", any number). A setting not given is taken from the definition it
// extends when that is an "ItemWindow"; the expansion textures are never inherited.
#pragma once

#include "Elements/XMLUIData.h"

class NCItemWnd;

// One "ExpandItem": -9999 and "undefined" stand for a value the document did not give.
class PANDREL_API ExpandItem
{
public:
    DECLARE_GMALLOC_NEW

    INT GetWidth() const { return m_iWidth; }
    INT GetHeight() const { return m_iHeight; }
    INT GetNum() const { return m_iNum; }
    FString GetTextureName() const { return m_strTextureName; }
    void SetWidth(INT Width) { m_iWidth = Width; }
    void SetHeight(INT Height) { m_iHeight = Height; }
    void SetNum(INT Num) { m_iNum = Num; }
    void SetTextureName(const FString& Name) { m_strTextureName = Name; }

    // Width, height, num, texture name.
    friend PANDREL_API FArchive& operator<<(FArchive& Ar, ExpandItem& Item);

private:
    INT m_iWidth = XML_UNDEFINED_INT;
    INT m_iHeight = XML_UNDEFINED_INT;
    INT m_iNum = XML_UNDEFINED_INT;
    FString m_strTextureName = UndefinedText();
};

// The element's own settings; switches hold 1, 0 or -1 (not given).
struct XMLItemWindowRecord
{
    FString WndType = UndefinedText();
    INT Col = XML_UNDEFINED_INT;
    INT Row = XML_UNDEFINED_INT;
    INT MaxItem = XML_UNDEFINED_INT;
    INT IconWidth = XML_UNDEFINED_INT;
    INT IconHeight = XML_UNDEFINED_INT;
    INT GapX = XML_UNDEFINED_INT;
    INT GapY = XML_UNDEFINED_INT;
    INT OffsetX = XML_UNDEFINED_INT;
    INT OffsetY = XML_UNDEFINED_INT;
    INT BackgroundWidth = XML_UNDEFINED_INT;
    INT BackgroundHeight = XML_UNDEFINED_INT;
    FString BackgroundTexture = UndefinedText();
    INT SelectedWidth = XML_UNDEFINED_INT;
    INT SelectedHeight = XML_UNDEFINED_INT;
    FString SelectedTexture = UndefinedText();
    INT NewToggleWidth = XML_UNDEFINED_INT;
    INT NewToggleHeight = XML_UNDEFINED_INT;
    FString NewToggleTexture = UndefinedText();
    INT NewToggleOffsetX = XML_UNDEFINED_INT;
    INT NewToggleOffsetY = XML_UNDEFINED_INT;
    INT UnselectedWidth = XML_UNDEFINED_INT;
    INT UnselectedHeight = XML_UNDEFINED_INT;
    FString UnselectedTexture = UndefinedText();
    INT BlankWidth = XML_UNDEFINED_INT;
    INT BlankHeight = XML_UNDEFINED_INT;
    FString BlankTexture = UndefinedText();
    INT BlankDependency = 0;
    INT NoSelectItem = XML_TRISTATE_UNSET;
    INT NoItemDrag = XML_TRISTATE_UNSET;
    INT ButtonClick = XML_TRISTATE_UNSET;
    INT UseCoolTime = XML_TRISTATE_UNSET;
    INT NoScroll = XML_TRISTATE_UNSET;
    INT SimpleTooltip = XML_TRISTATE_UNSET;
    INT CompareTooltip = XML_TRISTATE_UNSET;
    INT ShowIconFrame = XML_TRISTATE_UNSET;
    FString OutLineUp = UndefinedText();
    FString OutLineDown = UndefinedText();
    // Carried by the cache; no attribute sets them.
    INT PrevButtonX = XML_UNDEFINED_INT;
    INT PrevButtonY = XML_UNDEFINED_INT;
    INT NextButtonX = XML_UNDEFINED_INT;
    INT NextButtonY = XML_UNDEFINED_INT;
};

class PANDREL_API XMLItemWindowData : public XMLUIData
{
public:
    XMLItemWindowData() = default;
    ~XMLItemWindowData() override;

    // The base record, the element's attributes, then its children; 0 (with its message) at the
    // first required child attribute that is missing, keeping what was read before.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCItemWnd under Parent from the accessors and applies the settings given.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the element record, then the expansion records; a read replaces the
    // expansion records held.
    void Serialize(FArchive& Ar) override;
    void Destroy() override;
    // The UI editor's rows of the live grid, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // "MaxItem" gives 1, every other word 0.
    static INT ConvertStringToBlankItemDependency(const FString& Word);

    // The own value unless not given, else the extended item window definition's, else the
    // default: 0 for numbers and switches but SimpleTooltip 1 and UseCoolTime -1, "undefined"
    // for the window type and cell textures, empty for the outlines.
    FString GetWndType() const { return Text(&XMLItemWindowRecord::WndType, UndefinedText()); }
    INT GetCol() const { return Number(&XMLItemWindowRecord::Col); }
    INT GetRow() const { return Number(&XMLItemWindowRecord::Row); }
    INT GetMaxItemNum() const { return Number(&XMLItemWindowRecord::MaxItem); }
    INT GetIconWidth() const { return Number(&XMLItemWindowRecord::IconWidth); }
    INT GetIconHeight() const { return Number(&XMLItemWindowRecord::IconHeight); }
    INT GetGapX() const { return Number(&XMLItemWindowRecord::GapX); }
    INT GetGapY() const { return Number(&XMLItemWindowRecord::GapY); }
    INT GetOffsetX() const { return Number(&XMLItemWindowRecord::OffsetX); }
    INT GetOffsetY() const { return Number(&XMLItemWindowRecord::OffsetY); }
    INT GetBackgroundItemWidth() const { return Number(&XMLItemWindowRecord::BackgroundWidth); }
    INT GetBackgroundItemHeight() const { return Number(&XMLItemWindowRecord::BackgroundHeight); }
    FString GetBackgroundItemTex() const { return Text(&XMLItemWindowRecord::BackgroundTexture, UndefinedText()); }
    INT GetSelectedItemWidth() const { return Number(&XMLItemWindowRecord::SelectedWidth); }
    INT GetSelectedItemHeight() const { return Number(&XMLItemWindowRecord::SelectedHeight); }
    FString GetSelectedItemTex() const { return Text(&XMLItemWindowRecord::SelectedTexture, UndefinedText()); }
    INT GetNewToggleItemWidth() const { return Number(&XMLItemWindowRecord::NewToggleWidth); }
    INT GetNewToggleItemHeight() const { return Number(&XMLItemWindowRecord::NewToggleHeight); }
    FString GetNewToggleItemTex() const { return Text(&XMLItemWindowRecord::NewToggleTexture, UndefinedText()); }
    INT GetNewToggleItemOffSetX() const { return Number(&XMLItemWindowRecord::NewToggleOffsetX); }
    INT GetNewToggleItemOffSetY() const { return Number(&XMLItemWindowRecord::NewToggleOffsetY); }
    INT GetUnselectedItemWidth() const { return Number(&XMLItemWindowRecord::UnselectedWidth); }
    INT GetUnselectedItemHeight() const { return Number(&XMLItemWindowRecord::UnselectedHeight); }
    FString GetUnselectedItemTex() const { return Text(&XMLItemWindowRecord::UnselectedTexture, UndefinedText()); }
    INT GetBlankItemWidth() const { return Number(&XMLItemWindowRecord::BlankWidth); }
    INT GetBlankItemHeight() const { return Number(&XMLItemWindowRecord::BlankHeight); }
    INT GetBlankItemDependency() const { return Number(&XMLItemWindowRecord::BlankDependency); }
    FString GetBlankItemTex() const { return Text(&XMLItemWindowRecord::BlankTexture, UndefinedText()); }
    INT GetNoSelectItem() const { return Switch(&XMLItemWindowRecord::NoSelectItem, 0); }
    INT GetNoItemDrag() const { return Switch(&XMLItemWindowRecord::NoItemDrag, 0); }
    INT GetButtonClick() const { return Switch(&XMLItemWindowRecord::ButtonClick, 0); }
    INT GetUseCoolTime() const { return Switch(&XMLItemWindowRecord::UseCoolTime, XML_TRISTATE_UNSET); }
    INT GetNoScroll() const { return Switch(&XMLItemWindowRecord::NoScroll, 0); }
    INT GetSimpleTooltip() const { return Switch(&XMLItemWindowRecord::SimpleTooltip, 1); }
    INT GetCompareTooltip() const { return Switch(&XMLItemWindowRecord::CompareTooltip, 0); }
    INT GetShowIconFrame() const { return Switch(&XMLItemWindowRecord::ShowIconFrame, 0); }
    FString GetOutLineUp() const { return Text(&XMLItemWindowRecord::OutLineUp, FString()); }
    FString GetOutLineDown() const { return Text(&XMLItemWindowRecord::OutLineDown, FString()); }
    INT GetButtonTypePrevButtonPosX() const { return Number(&XMLItemWindowRecord::PrevButtonX); }
    INT GetButtonTypePrevButtonPosY() const { return Number(&XMLItemWindowRecord::PrevButtonY); }
    INT GetButtonTypeNextButtonPosX() const { return Number(&XMLItemWindowRecord::NextButtonX); }
    INT GetButtonTypeNextButtonPosY() const { return Number(&XMLItemWindowRecord::NextButtonY); }

    const XMLItemWindowRecord& GetRecord() const { return m_Record; }
    const TArray<ExpandItem*>& GetExpandItems() const { return m_ExpandItems; }

private:
    // The definitions along the extends links that are item windows, this one first.
    template <typename T>
    T Resolve(T XMLItemWindowRecord::*Field, UBOOL (*IsGiven)(const T&), const T& Default) const;
    INT Number(INT XMLItemWindowRecord::*Field) const;
    INT Switch(INT XMLItemWindowRecord::*Field, INT Default) const;
    FString Text(FString XMLItemWindowRecord::*Field, const FString& Default) const;

    // A child's required attribute: 0 (with its message) when it reads as not given.
    UBOOL ReadRequiredInt(XMLNode* Child, const TCHAR* ChildName, const TCHAR* Attribute, INT& Field) const;
    UBOOL ReadRequiredText(XMLNode* Child, const TCHAR* ChildName, const TCHAR* Attribute, FString& Field) const;
    // The width, height and texture of a cell texture child.
    UBOOL ReadSizedTexture(XMLNode* Child, const TCHAR* ChildName, INT& Width, INT& Height, FString& Texture) const;
    UBOOL ProcessChildren(XMLNode* Node);
    void ApplySettings(NCItemWnd* Grid) const;
    void DeleteExpandItems();

    XMLItemWindowRecord m_Record;
    TArray<ExpandItem*> m_ExpandItems;
};

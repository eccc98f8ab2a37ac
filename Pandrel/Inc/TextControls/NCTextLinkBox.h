// NCTextLinkBox: the small child window that shows one link of a linked line inside its parent
// control and makes it clickable. It draws the link's title (or the part of it on this line), an
// item-information icon after an item link's title, a level or mark icon before a character
// link's title, and reports clicks as UI events 3000 (left), 3010 (right) and, for a web link,
// 4960. A title broken over several lines catches the pointer only over its lines.
#pragma once

#include "Singleton.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCGeometry.h"

class NCItem;
class UTexture;

// The link types the box acts on.
enum ETextLinkType : INT
{
    TLT_HeldItem = 1,
    TLT_ItemKind = 2,
    TLT_Character = 3,
    TLT_WebAddress = 5,
};

class PANDREL_API NCTextLinkBox : public NCTextBox
{
    DECLARE_SCRIPT_CLASS(NCTextLinkBox, NCTextBox)

public:
    static constexpr INT LevelIconCount = 11;
    static constexpr INT ItemIconExtent = 12;
    static constexpr INT UserIconExtent = 16;
    static constexpr INT DefaultLineHeight = 16;
    // Relation bits of a character link.
    static constexpr INT RelationGM = 0x10;
    static constexpr INT RelationAssist = 0x40;

    // The icons every box shares, loaded once.
    class PANDREL_API StaticTextureData : public TSingleton<StaticTextureData>
    {
    public:
        void Initialize();
        UBOOL bInitialized = 0;
        UTexture* GreenLevel[LevelIconCount] = {};
        UTexture* RedLevel[LevelIconCount] = {};
        UTexture* GM = nullptr;
        UTexture* GreenPlate = nullptr;
        UTexture* RedPlate = nullptr;
        UTexture* GreenPlateOver = nullptr;
        UTexture* RedPlateOver = nullptr;
        UTexture* Assist = nullptr;
    };

    NCTextLinkBox();
    // Frees the own item.
    void Destroy() override;

    void SetTextLink(INT Type, INT ID, const FString& Title, INT Relation, INT Level, INT ClassID);
    // Reads the link's parameter text.
    void SetTextLink(const FString& LinkText);
    // Shows Text, or the visible part of it, sized to fit with room for the icon.
    void UpdateText(const FString& Text);

    INT GetType() const { return m_iType; }
    INT GetID() const { return m_iID; }
    INT GetRelation() const { return m_iRelation; }
    INT GetLevel() const { return m_iLevel; }
    INT GetClassID() const { return m_iClassID; }
    INT GetStartPos() const { return m_iStartPos; }
    void SetStartPos(INT Pos) { m_iStartPos = Pos; }
    INT GetVisibleLength() const { return m_iVisibleLength; }
    void SetVisibleLength(INT Length) { m_iVisibleLength = Length; }
    void SetTempChatMsg(const FString& Msg) { m_TempChatMsg = Msg; }
    FString GetTempChatMsg() const { return m_TempChatMsg; }
    void SetURL(const FString& URL) { m_URL = URL; }
    FString GetURL() const { return m_URL; }
    // Set by NCTextLink::Draw: the line start's distance from the box's left edge (0 or
    // negative) and the wrap width (below 1: no wrapping).
    void SetLineLayout(INT LineStartDistance, INT WrapWidth);
    UBOOL IsEndShown() const { return m_bEndShown; }
    UBOOL IsItemTooltipShown() const { return m_bItemTooltip; }
    NCItem* GetOwnItem() const { return m_pOwnItem; }
    // The rectangles of the title's lines, relative to the box; empty when it is one line.
    const TArray<NCRect>& GetLineRects() const { return m_LineRects; }

    // Also the window's font colour.
    void SetColor(DWORD Color);
    UBOOL IsItemType() const { return m_iType == TLT_HeldItem || m_iType == TLT_ItemKind; }
    UBOOL IsUserIconShowable() const { return m_iType == TLT_Character && m_iLevel >= 0; }
    UBOOL HasRelation() const { return (m_iRelation & RelationAssist) != 0; }
    UBOOL IsStranger() const { return (m_iRelation & 0x3F) == 0; }
    // Whether the point (in canvas coordinates) lies on the item icon.
    UBOOL IsCursorOnIcon(const NCPoint& Point);
    // The plate and icon of a character link; null for a slot that is not shown.
    UTexture* GetUserIcon() const;
    UTexture* GetUserPlate(UBOOL bHovered) const;
    // The tooltip of a character link's box (when the box is copied).
    void MakeUserIconTooltipInfo();

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    UBOOL IsFocus(INT X, INT Y) override;
    void Clear() override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnPostPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;

private:
    void DrawUserIcon(NCGDevice* Device, UBOOL bHovered);
    // Builds the line rectangles of a title with LineBreaks breaks ending at End.
    void BuildLineRects(INT LineBreaks, INT End, INT LineHeight);
    // The parameters every click event carries: "Type", "ID", "Title", "LinkName".
    FString MakeClickParam(INT PosX, INT PosY, UBOOL bWithPosition) const;
    // The own item of a kind-of-item link, filled from the game data.
    void MakeOwnItem();
    INT GetLineHeight();

    INT m_iID = 0;
    INT m_iType = 0;
    INT m_iRelation = 0;
    INT m_iLevel = 0;
    INT m_iClassID = 0;
    NCItem* m_pTooltipItem = nullptr;
    DWORD m_LinkColor = 0xFFFFFFFF;
    FString m_URL;
    INT m_iStartPos = 0;
    INT m_iVisibleLength = 0;
    UBOOL m_bItemTooltip = 0;
    UBOOL m_bEndShown = 0;
    FLOAT m_fLastPointerX = -1.f;
    FLOAT m_fLastPointerY = -1.f;
    NCItem* m_pOwnItem = nullptr;
    INT m_iLineStartDistance = 0;
    INT m_iWrapWidth = 0;
    BYTE m_bRectsPending = 1;
    TArray<NCRect> m_LineRects;
    FString m_TempChatMsg;
};

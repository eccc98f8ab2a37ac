// NCTextDrawItem and NCTextLink: a line of text with links held as a sequence of pieces (plain
// text, styled text, a link, a web link). A link piece owns a hidden NCTextLinkBox child of the
// control the line belongs to; drawing the line moves and shows it where the link's title falls.
// Character positions count plain and styled pieces by their length and a link, where an
// operation says so, as one character (the caret steps over a link at once).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Font.h"

class NCGDevice;
class NCTextLinkBox;
class NCWnd;

// The kinds of piece (the same numbers as the kinds of TextLinkInfo).
enum ETextDrawItemType : INT
{
    TDI_Empty = 0,
    TDI_String = 1,
    TDI_Link = 2,
    TDI_StyledString = 3,
    TDI_WebLink = 4,
};

class PANDREL_API NCTextDrawItem
{
public:
    DECLARE_GMALLOC_NEW

    NCTextDrawItem() = default;
    // Copies the piece; a link piece gets a box of its own under the same parent.
    explicit NCTextDrawItem(const NCTextDrawItem& Source);
    NCTextDrawItem& operator=(const NCTextDrawItem&) = delete;
    ~NCTextDrawItem();

    // Empties the piece; the link box leaves its parent and is destroyed.
    void Clear();
    void SetStringItem(const FString& Text);
    // Keeps the piece's font record and overlays Font on it.
    void SetStyledStringItem(const FString& Text, const FontDrawInfo* Font);
    // Without a parent only the link text is kept. Start and length select the part of the title
    // the box shows (length 0: all of it).
    void SetLinkItem(const FString& LinkText, NCWnd* Parent, INT StartPos, INT VisibleLength, const FontDrawInfo* Font);
    void SetURLLinkItem(const FString& LinkText, const FString& URL, NCWnd* Parent, INT StartPos, INT VisibleLength,
                        const FontDrawInfo* Font);
    // A valid font also becomes the box's font, and the box is sized again.
    void SetFontID(FONTID Font);

    INT GetType() const { return m_iType; }
    // The link text with bLink, else the shown text.
    FString GetText(UBOOL bLink) const { return bLink ? m_LinkText : m_Text; }
    NCTextLinkBox* GetTextLink() const { return m_pLinkBox; }
    const FontDrawInfo* GetFont() const { return m_pFont; }
    UBOOL IsItemType() const;
    UBOOL IsUserIconShowable() const;

private:
    void CreateTextLinkBox(const NCTextDrawItem& Source);
    // A hidden box registered under Parent.
    static NCTextLinkBox* NewLinkBox(NCWnd* Parent);
    void SetOwnFont(const FontDrawInfo& Font);
    void SetLink(INT Type, const FString& LinkText, NCWnd* Parent, INT StartPos, INT VisibleLength);

    INT m_iType = TDI_Empty;
    FString m_Text;
    FString m_LinkText;
    NCTextLinkBox* m_pLinkBox = nullptr;
    FontDrawInfo* m_pFont = nullptr;
};

class PANDREL_API NCTextLink
{
public:
    DECLARE_GMALLOC_NEW

    NCTextLink() = default;
    NCTextLink(const NCTextLink&) = delete;
    NCTextLink& operator=(const NCTextLink&) = delete;
    ~NCTextLink();

    void Clear();
    // Ignores null; the line owns the piece.
    void AddItem(NCTextDrawItem* Item);
    void UpdateText();
    // The pieces' shown texts joined; with bLink every link as U+0008, its link text, U+0008.
    FString GetFullText(UBOOL bLink) const;
    INT GetItemCount() const { return m_Items.Num(); }
    // Null for an index out of range.
    NCTextDrawItem* GetItem(INT Index) const;
    void Copy(const NCTextLink& Source);
    // Builds the line from Text under Control. With bValidate an item link whose class is unknown,
    // or whose title does not hold the item's name, leaves the whole line empty.
    void Make(NCWnd* Control, const FString& Text, UBOOL bValidate);
    INT Len() const;
    void DeleteItem(INT Position);
    // Out may be null: the result then replaces this line.
    void Left(NCWnd* Control, INT Count, NCTextLink* Out, UBOOL bLinkAsOne);
    void Mid(NCWnd* Control, INT Start, NCTextLink* Out, UBOOL bLinkAsOne);
    void Right(NCWnd* Control, INT Count, NCTextLink* Out);
    // Lays out and draws the line from the first character; returns the width drawn.
    INT Draw(NCGDevice* Device, INT X, INT Y, const FontDrawInfo* Font, INT FirstChar, INT WrapWidth, INT LineHeight,
             INT* LineCounter);
    // Hides the box of every link.
    void DrawOff();

    const FString& GetShownText() const { return m_Text; }
    const FString& GetLinkText() const { return m_LinkText; }

private:
    // Removes the piece at Index from the line and deletes it.
    void RemoveItem(INT Index);
    // Appends a copy of Source cut to Length characters from Skip (links by their box).
    void TakePiece(const NCTextDrawItem& Source, NCWnd* Control, INT Skip, INT Length, UBOOL bWhole);
    // The number of positions a piece counts for.
    static INT PieceLength(const NCTextDrawItem& Item, UBOOL bLinkAsOne);
    // Builds into Out, or into a temporary line that replaces this one.
    template <typename TBuild>
    void BuildInto(NCTextLink* Out, TBuild Build);
    // Hides the box of a link before the first character drawn; else places and shows it and moves
    // the pen past the link's title and icons.
    void DrawLink(UBOOL bStarted, NCTextDrawItem& Item, INT X, INT& PenX, INT& PenY, const FontDrawInfo* Font,
                  INT SkippedWidth, INT WrapWidth, INT LineHeight, INT* LineCounter);

    FString m_Text;
    FString m_LinkText;
    TArray<NCTextDrawItem*> m_Items;
};

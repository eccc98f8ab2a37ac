// The small records a UI definition element owns: where its control sits (XMLUIPosition), how
// large it is (XMLUISize: XMLUIAbsoluteSize or XMLUIRelativeSize) and which font it uses
// (XMLUIFontInfo), with their byte layout in the definition cache.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCWnd;

class PANDREL_API XMLUISize
{
public:
    DECLARE_GMALLOC_NEW

    enum EKind : INT
    {
        KIND_Relative = 0,
        KIND_Absolute = 1,
    };

    XMLUISize() = default;
    virtual ~XMLUISize() = default;

    virtual INT GetWidth() = 0;
    virtual INT GetHeight() = 0;

    INT GetKind() const { return m_iKind; }
    void SetParentWnd(NCWnd* Window) { m_pParentWnd = Window; }
    NCWnd* GetParentWnd() const { return m_pParentWnd; }

protected:
    // Set by the subclass: it decides which layout the size has in the cache.
    INT m_iKind = KIND_Relative;
    // The window a relative size without a relative-to name measures against; not owned.
    NCWnd* m_pParentWnd = nullptr;
};

class PANDREL_API XMLUIAbsoluteSize : public XMLUISize
{
public:
    XMLUIAbsoluteSize() : XMLUIAbsoluteSize(0, 0) {}
    XMLUIAbsoluteSize(INT Width, INT Height);

    INT GetWidth() override { return m_iWidth; }
    INT GetHeight() override { return m_iHeight; }

    INT m_iWidth;
    INT m_iHeight;
};

class PANDREL_API XMLUIRelativeSize : public XMLUISize
{
public:
    XMLUIRelativeSize();
    // An offset of -9999 (not given) is stored as 0.
    XMLUIRelativeSize(FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight, const FString& RelativeTo);

    // Rate times the reference window's size plus the offset; 0 without a reference window.
    INT GetWidth() override;
    INT GetHeight() override;

    // Rate × reference length + offset, in single precision, truncated toward zero.
    static INT Resolve(FLOAT Rate, FLOAT ReferenceLength, INT Offset);

    // Name of the reference window; empty: the parent window.
    FString m_strRelativeTo;
    FLOAT m_fWidthRate;
    FLOAT m_fHeightRate;
    INT m_iOffsetWidth;
    INT m_iOffsetHeight;

private:
    UBOOL GetReferenceSize(FLOAT& OutWidth, FLOAT& OutHeight) const;
};

class PANDREL_API XMLUIPosition
{
public:
    DECLARE_GMALLOC_NEW

    // Anchor points 0, relative to "undefined" and offsets -9999.0 until it is filled.
    XMLUIPosition();
    XMLUIPosition(INT AnchorPoint, INT RelativePoint, const FString& RelativeTo, FLOAT OffsetX, FLOAT OffsetY);

    // Anchor numbers: 1 "TopLeft" ... 9 "BottomRight", 0 not given.
    INT m_iAnchorPoint;
    INT m_iRelativePoint;
    // Name of the reference window; empty: the parent.
    FString m_strRelativeTo;
    FLOAT m_fOffsetX;
    FLOAT m_fOffsetY;
};

class PANDREL_API XMLUIFontInfo
{
public:
    DECLARE_GMALLOC_NEW

    XMLUIFontInfo() : XMLUIFontInfo(FString(), FString(), 0, 0) {}
    XMLUIFontInfo(const FString& StyleName, const FString& FontName, DWORD Color, INT LineType);

    FString m_strStyleName;
    FString m_strFontName;
    // 0xAARRGGBB.
    DWORD m_dwColor;
    INT m_iLineType;
};

// One operation for both directions of the archive; a size writes its kind's layout (the kind
// itself is the owner's to write first).
PANDREL_API FArchive& operator<<(FArchive& Ar, XMLUIAbsoluteSize& Size);
PANDREL_API FArchive& operator<<(FArchive& Ar, XMLUIRelativeSize& Size);
PANDREL_API FArchive& operator<<(FArchive& Ar, XMLUISize& Size);
PANDREL_API FArchive& operator<<(FArchive& Ar, XMLUIPosition& Position);
PANDREL_API FArchive& operator<<(FArchive& Ar, XMLUIFontInfo& Font);

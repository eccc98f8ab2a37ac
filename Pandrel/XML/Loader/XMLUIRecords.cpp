/*
 * Describes the layout of UI elements as sizes, positions and font records, and streams each one
 * through an archive operator with a fixed field order shared by loading and saving. An absolute
 * size holds its own numbers, while a relative size is worked out at each call from the current
 * rectangle of a reference window. The kind set by a size's constructor steers the operator for
 * the base type to the matching derived one. That operator does not stream the kind, so a size
 * must be built as the right kind before it is loaded.
 */
#include "Loader/XMLUIRecords.h"

#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCWnd.h"

XMLUIAbsoluteSize::XMLUIAbsoluteSize(INT Width, INT Height) : m_iWidth(Width), m_iHeight(Height)
{
    m_iKind = KIND_Absolute;
}

XMLUIRelativeSize::XMLUIRelativeSize() : XMLUIRelativeSize(0.0f, 0.0f, 0, 0, FString())
{
}

// An offset of XML_UNDEFINED_INT becomes 0 here, because Resolve adds the offset to the length and
// would otherwise add the marker value.
XMLUIRelativeSize::XMLUIRelativeSize(FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight,
                                     const FString& RelativeTo)
    : m_strRelativeTo(RelativeTo),
      m_fWidthRate(WidthRate),
      m_fHeightRate(HeightRate),
      m_iOffsetWidth(OffsetWidth == XML_UNDEFINED_INT ? 0 : OffsetWidth),
      m_iOffsetHeight(OffsetHeight == XML_UNDEFINED_INT ? 0 : OffsetHeight)
{
    m_iKind = KIND_Relative;
}

INT XMLUIRelativeSize::GetWidth()
{
    FLOAT Width, Height;
    // With no reference window the result is 0, and the offset is dropped as well.
    return GetReferenceSize(Width, Height) ? Resolve(m_fWidthRate, Width, m_iOffsetWidth) : 0;
}

INT XMLUIRelativeSize::GetHeight()
{
    FLOAT Width, Height;
    return GetReferenceSize(Width, Height) ? Resolve(m_fHeightRate, Height, m_iOffsetHeight) : 0;
}

INT XMLUIRelativeSize::Resolve(FLOAT Rate, FLOAT ReferenceLength, INT Offset)
{
    // Rate 0.5 of a length of 801 with offset 10 gives 410.5, and the cast below drops the
    // fraction toward zero to give 410.
    const FLOAT Length = Rate * ReferenceLength + static_cast<FLOAT>(Offset);
    return static_cast<INT>(Length);
}

// The reference window is the parent window, or the live window of that name, measured by its
// window rectangle.
UBOOL XMLUIRelativeSize::GetReferenceSize(FLOAT& OutWidth, FLOAT& OutHeight) const
{
    OutWidth = 0.0f;
    OutHeight = 0.0f;
    NCWnd* Reference = m_strRelativeTo.IsEmpty() ? m_pParentWnd : XMLUIManager::GetObj()->GetWindow(m_strRelativeTo, 0);
    if (!Reference)
        return 0;
    const NCRect Rect = Reference->GetWindowRect();
    OutWidth = Rect.Width;
    OutHeight = Rect.Height;
    return 1;
}

XMLUIPosition::XMLUIPosition()
    : XMLUIPosition(0, 0, UndefinedText(), XML_UNDEFINED_FLOAT, XML_UNDEFINED_FLOAT)
{
}

XMLUIPosition::XMLUIPosition(INT AnchorPoint, INT RelativePoint, const FString& RelativeTo, FLOAT OffsetX, FLOAT OffsetY)
    : m_iAnchorPoint(AnchorPoint),
      m_iRelativePoint(RelativePoint),
      m_strRelativeTo(RelativeTo),
      m_fOffsetX(OffsetX),
      m_fOffsetY(OffsetY)
{
}

XMLUIFontInfo::XMLUIFontInfo(const FString& StyleName, const FString& FontName, DWORD Color, INT LineType)
    : m_strStyleName(StyleName), m_strFontName(FontName), m_dwColor(Color), m_iLineType(LineType)
{
}

FArchive& operator<<(FArchive& Ar, XMLUIAbsoluteSize& Size)
{
    return Ar << Size.m_iWidth << Size.m_iHeight;
}

FArchive& operator<<(FArchive& Ar, XMLUIRelativeSize& Size)
{
    return Ar << Size.m_strRelativeTo << Size.m_fWidthRate << Size.m_fHeightRate << Size.m_iOffsetWidth << Size.m_iOffsetHeight;
}

FArchive& operator<<(FArchive& Ar, XMLUISize& Size)
{
    if (Size.GetKind() == XMLUISize::KIND_Absolute)
        return Ar << static_cast<XMLUIAbsoluteSize&>(Size);
    return Ar << static_cast<XMLUIRelativeSize&>(Size);
}

FArchive& operator<<(FArchive& Ar, XMLUIPosition& Position)
{
    return Ar << Position.m_iAnchorPoint << Position.m_iRelativePoint << Position.m_strRelativeTo << Position.m_fOffsetX
              << Position.m_fOffsetY;
}

FArchive& operator<<(FArchive& Ar, XMLUIFontInfo& Font)
{
    return Ar << Font.m_strStyleName << Font.m_strFontName << Font.m_dwColor << Font.m_iLineType;
}

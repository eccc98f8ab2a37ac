// TooltipInfo: the built content of one tooltip: a draw-item list with the size it needs, filled
// from a script's answer or piece by piece, and the language version and compare mark it was
// built for (the tooltip manager rebuilds it when either changes).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Window/NCGeometry.h"

struct FCustomTooltip;
struct FDrawItemInfo;
struct NCDrawItem;

class PANDREL_API TooltipInfo
{
public:
    DECLARE_GMALLOC_NEW

    TooltipInfo() = default;
    ~TooltipInfo();
    TooltipInfo(const TooltipInfo&) = delete;
    TooltipInfo& operator=(const TooltipInfo&) = delete;

    // Back to empty: every piece destroyed, sizes 0, short line count 1.
    void Clear();
    // Clear, then the answer's pieces; its minimum width and short line count when above 0;
    // marked filled and measured.
    void SetTooltipInfo(const FCustomTooltip& Answer);
    // Appends one piece; neither measures nor marks the content filled.
    void InsertDrawItem(const FDrawItemInfo& Item);
    // A width above 0 becomes the minimum width; measures in every case.
    void SetFixedWidth(INT Width);
    void CalculateSize();
    // Appends every piece, converted back, to Out's list.
    void GetCustomTooltipInfo(FCustomTooltip& Out) const;
    // The first piece whose parameter text has "Type" equal to Type; null when none.
    NCDrawItem* GetDrawItem(const FString& Type) const;

    // Null while empty.
    const TArray<NCDrawItem*>* GetDrawList() const { return m_pDrawList; }
    UBOOL IsExistTooltipInfo() const { return m_bFilled; }
    void SetLanguageVer(INT Version) { m_nLanguageVer = Version; }
    INT GetLanguageVer() const { return m_nLanguageVer; }
    void SetCompareTooltip(PTRINT Mark) { m_CompareMark = Mark; }
    PTRINT IsCompareTooltip() const { return m_CompareMark; }
    const NCRect& GetFullSize() const { return m_FullSize; }
    const NCRect& GetShortSize() const { return m_ShortSize; }
    INT GetMinimumWidth() const { return m_nMinimumWidth; }
    INT GetShortLineCount() const { return m_nShortLineCount; }

private:
    void AppendDrawItem(const FDrawItemInfo& Item);

    PTRINT m_CompareMark = 0;
    UBOOL m_bFilled = 0;
    NCRect m_FullSize;
    NCRect m_ShortSize;
    INT m_nMinimumWidth = 0;
    INT m_nShortLineCount = 1;
    TArray<NCDrawItem*>* m_pDrawList = nullptr;
    INT m_nLanguageVer = 0;
};

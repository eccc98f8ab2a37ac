// TooltipInfo: the built content of one tooltip.
#include "Window/TooltipInfo.h"

#include "Binding/ScriptStructsControl.h"
#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"

TooltipInfo::~TooltipInfo()
{
    Clear();
}

void TooltipInfo::Clear()
{
    m_CompareMark = 0;
    m_bFilled = 0;
    m_FullSize = NCRect();
    m_ShortSize = NCRect();
    m_nMinimumWidth = 0;
    m_nShortLineCount = 1;
    m_nLanguageVer = 0;
    if (!m_pDrawList)
        return;
    // The list holds raw pointers that this object owns, so the pieces go before the array. The
    // member must then become null, since the other methods read null as having no pieces and the
    // destructor calls Clear again.
    for (NCDrawItem* Item : *m_pDrawList)
        delete Item;
    delete m_pDrawList;
    m_pDrawList = nullptr;
}

void TooltipInfo::SetTooltipInfo(const FCustomTooltip& Answer)
{
    Clear();
    m_bFilled = 1;
    for (const FDrawItemInfo& Item : Answer.DrawItems)
        AppendDrawItem(Item);
    // Values of zero or less keep what Clear has just set: no minimum width and one short line.
    // Both must be settled before CalculateSize, which measures with them.
    if (Answer.MinimumWidth > 0)
        m_nMinimumWidth = Answer.MinimumWidth;
    if (Answer.HeadLineCount > 0)
        m_nShortLineCount = Answer.HeadLineCount;
    CalculateSize();
}

// Adds the piece without measuring again, so the stored sizes stay as they were until
// SetFixedWidth or CalculateSize runs.
void TooltipInfo::InsertDrawItem(const FDrawItemInfo& Item)
{
    AppendDrawItem(Item);
}

void TooltipInfo::AppendDrawItem(const FDrawItemInfo& Item)
{
    if (!m_pDrawList)
        m_pDrawList = new TArray<NCDrawItem*>;
    NCDrawItem* Piece = new NCDrawItem;
    NWndUtil::DrawInfoToNCDrawItem(Item, *Piece);
    m_pDrawList->AddItem(Piece);
}

void TooltipInfo::SetFixedWidth(INT Width)
{
    if (Width > 0)
        m_nMinimumWidth = Width;
    CalculateSize();
}

void TooltipInfo::CalculateSize()
{
    // Stands in for a missing list, so that measuring works without allocating one.
    static const TArray<NCDrawItem*> NoItems;
    NWndUtil::CalculateDrawItemListRect(m_pDrawList ? *m_pDrawList : NoItems, m_FullSize, m_ShortSize,
                                        m_nMinimumWidth, m_nShortLineCount);
}

// Appends to whatever Out already holds, and writes only the pieces, not the minimum width or the
// line count.
void TooltipInfo::GetCustomTooltipInfo(FCustomTooltip& Out) const
{
    if (!m_pDrawList)
        return;
    for (const NCDrawItem* Piece : *m_pDrawList)
    {
        FDrawItemInfo Item;
        NWndUtil::NCDrawItemToDrawInfo(*Piece, Item);
        Out.DrawItems.AddItem(Item);
    }
}

// Returns the first piece whose condition has a Type equal to the one asked for, or null. The
// piece still belongs to this object, so the pointer is dead after Clear or SetTooltipInfo.
NCDrawItem* TooltipInfo::GetDrawItem(const FString& Type) const
{
    if (!m_pDrawList)
        return nullptr;
    for (NCDrawItem* Piece : *m_pDrawList)
    {
        FString PieceType;
        if (NCParamParse(Piece->Condition).GetValue(FString(TEXT("Type")), PieceType) && PieceType == Type)
            return Piece;
    }
    return nullptr;
}

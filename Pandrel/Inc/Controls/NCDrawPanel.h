// NCDrawPanel: a leaf control that shows a list of draw-item pieces (texts, textures, full-width
// textures, item names and gaps) that scripts insert one by one. It lays the list out anew on
// every paint and every size query, and reacts to no input of its own: the links in its texts
// and its item names are link boxes of their own, which take the clicks.
#pragma once

#include "Window/NCWnd.h"

struct FDrawItemInfo;
struct NCDrawItem;

class PANDREL_API NCDrawPanel : public NControl
{
    DECLARE_SCRIPT_CLASS(NCDrawPanel, NControl)

public:
    NCDrawPanel() = default;

    // Appends the piece the record describes; link markup in its text (and an item name, which
    // becomes an item link) turns into links that show and click in the panel.
    void InsertDrawItem(const FDrawItemInfo& Info);
    // Frees every piece.
    void Clear() override;
    // The size the pieces need laid out at Width (texts wrap there), into Rect's width and height;
    // 0 x 0 for an empty panel.
    void PreCheckPanelSize(NCRect& Rect, INT Width);
    // When enabled, moves the first piece down by half the room the texts (measured at WrapWidth,
    // or the panel's width when that is below 1) and textures leave in the panel, once: each call
    // moves it again, and pieces inserted later are not moved.
    void SetMiddleAlign(UBOOL bEnable, INT WrapWidth);
    const TArray<NCDrawItem*>& GetDrawItems() const { return m_DrawItems; }

    // Frees the pieces, then the window's own destroy.
    INT OnDestroy() override;
    void Destroy() override;
    // The draw panel's UDrawPanelHandle, by its full name.
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;

    // The definition's "AutoSize" switch; the panel's layout does not use it, the UI editor shows
    // and sets it.
    INT m_nAutoSize = 0;

private:
    TArray<NCDrawItem*> m_DrawItems;
};

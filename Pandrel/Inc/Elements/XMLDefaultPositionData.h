// XMLDefaultPositionData: a "DefaultPosition" element of the UI documents: per window name, where
// the window sits by default (anchor point, offset, anchored, optional size). Kept in the
// definition store and its cache; a window asks the store's first such definition for its entry
// when it loads its default position.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Loader/XMLNode.h"

class NCWindowBase;

// One "DefaultPositionItem": a window name and its default position.
class PANDREL_API XMLDefaultPositionItemData
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~XMLDefaultPositionItemData() = default;

    // Reads the item; 0, with a report, at the first missing or unreadable value.
    virtual UBOOL Process(XMLNode* Node);
    // Sets the default position of the live window of that name, when there is one. 1.
    virtual UBOOL Create();
    // The width and height, -1 when not given.
    virtual INT GetWidth() const { return m_nWidth == XML_UNDEFINED_INT ? -1 : m_nWidth; }
    virtual INT GetHeight() const { return m_nHeight == XML_UNDEFINED_INT ? -1 : m_nHeight; }
    // string window name, int32 anchor, offset x, offset y, anchored, width, height.
    virtual void Serialize(FArchive& Ar);
    const FString& GetWindowName() const { return m_strWindowName; }
    // Gives the window this item's default position.
    void CreateInfo(NCWindowBase* Window) const;

    INT GetAnchor() const { return m_nAnchor; }
    INT GetOffsetX() const { return m_nOffsetX; }
    INT GetOffsetY() const { return m_nOffsetY; }
    INT GetAnchored() const { return m_nAnchored; }

private:
    // The live window of the name: a defined window, else the Flash window of that name, else a
    // window below the root window whose class is registered under "C" and the name.
    NCWindowBase* FindWindow() const;

    FString m_strWindowName = XML_UNDEFINED_STRING;
    INT m_nAnchor = 0;
    INT m_nOffsetX = XML_UNDEFINED_INT;
    INT m_nOffsetY = XML_UNDEFINED_INT;
    INT m_nAnchored = -1;
    INT m_nWidth = XML_UNDEFINED_INT;
    INT m_nHeight = XML_UNDEFINED_INT;
};

class PANDREL_API XMLDefaultPositionData
{
public:
    DECLARE_GMALLOC_NEW

    XMLDefaultPositionData() = default;
    virtual ~XMLDefaultPositionData() { Destroy(); }
    XMLDefaultPositionData(const XMLDefaultPositionData&) = delete;
    XMLDefaultPositionData& operator=(const XMLDefaultPositionData&) = delete;

    // Reads the "DefaultPositionItem" children in document order. An item that cannot be read is
    // reported and kept with what it read and its initial values for the rest. 0 only when the
    // children cannot be listed.
    virtual UBOOL Process(XMLNode* Node);
    // Applies every item to its live window. 1.
    virtual UBOOL Create();
    virtual UBOOL CheckItems() { return 1; }
    // int32 count of items, then each item's record.
    virtual void Serialize(FArchive& Ar);
    virtual void Destroy();
    // The first item named after the window gives the window its default position.
    void CreateDefaultPostionWnd(NCWindowBase* Window) const;

    const TArray<XMLDefaultPositionItemData*>& GetItems() const { return m_ItemList; }

private:
    TArray<XMLDefaultPositionItemData*> m_ItemList;
};

// XMLHeadDisplayDefinition: the "HeadDisplayDefinition" element of the UI documents: the name-plate
// elements with the states each can show (a system text or a piece of a texture), and the layout
// that arranges the elements in rows of cells. Create hands the layout, then the states, to the
// name-plate manager, which owns the name plates from then on. As an element of a window
// (made by the loader's element factory) it takes only the steps every definition shares.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Elements/XMLUIData.h"

class XMLNode;

class PANDREL_API XMLHeadDisplayElement
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT TextDrawType = 0;
    static constexpr INT ImageDrawType = 1;

    class PANDREL_API ElementState
    {
    public:
        DECLARE_GMALLOC_NEW

        // 0 (with a report) without "reserved" or "drawType".
        UBOOL Process(XMLNode* Node);
        // "Image" 1; "Text" and any other word 0.
        static INT ConverStringToDrawType(const FString& Word);
        // The number and draw type, then the text part or the image part by the draw type.
        void Serialize(FArchive& Ar);

        INT m_iReserved = 0;
        INT m_iDrawType = TextDrawType;
        INT m_iSystemMsg = 0;
        INT m_iColor = 0;
        FString m_strTexName;
        INT m_iU1 = 0;
        INT m_iV1 = 0;
        INT m_iU2 = 0;
        INT m_iV2 = 0;

    private:
        void SerializeTextType(FArchive& Ar);
        void SerializeImageType(FArchive& Ar);
    };

    class PANDREL_API Element
    {
    public:
        DECLARE_GMALLOC_NEW

        Element() = default;
        ~Element();
        Element(const Element&) = delete;
        Element& operator=(const Element&) = delete;

        // 0 (with a report) without "typeName" or when a state fails; the states read before stay.
        UBOOL Process(XMLNode* Node);
        void Serialize(FArchive& Ar);

        INT m_iElementType = 0;
        TArray<ElementState*> m_States;
    };

    XMLHeadDisplayElement() = default;
    ~XMLHeadDisplayElement();
    XMLHeadDisplayElement(const XMLHeadDisplayElement&) = delete;
    XMLHeadDisplayElement& operator=(const XMLHeadDisplayElement&) = delete;

    // Reads the "HeadDisplayElement" children of the definition node.
    UBOOL Process(XMLNode* Node);
    // Per element: SetElement, then each text or image state to the name-plate manager.
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    const TArray<Element*>& GetElements() const { return m_Elements; }

private:
    TArray<Element*> m_Elements;
};

class PANDREL_API XMLHeadDisplayLayout
{
public:
    DECLARE_GMALLOC_NEW

    class PANDREL_API Cell
    {
    public:
        DECLARE_GMALLOC_NEW

        // 0 (with a report) without "typeName".
        UBOOL Process(XMLNode* Node);
        void Serialize(FArchive& Ar);

        INT m_iElementType = 0;
        INT m_iReservedType = 0;
        INT m_iWidth = 0;
        INT m_iHeight = 0;
        INT m_iOffsetX = 0;
        INT m_iOffsetY = 0;
    };

    class PANDREL_API Row
    {
    public:
        DECLARE_GMALLOC_NEW

        Row() = default;
        ~Row();
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;

        UBOOL Process(XMLNode* Node);
        void Serialize(FArchive& Ar);

        TArray<Cell*> m_Cells;
        INT m_iMaxHeight = 0;
    };

    XMLHeadDisplayLayout() = default;
    ~XMLHeadDisplayLayout();
    XMLHeadDisplayLayout(const XMLHeadDisplayLayout&) = delete;
    XMLHeadDisplayLayout& operator=(const XMLHeadDisplayLayout&) = delete;

    // Reads the "HeadDisplayLayout" element: its offset, rows and cells.
    UBOOL Process(XMLNode* Node);
    // Builds the name-plate layout and hands it to the name-plate manager.
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    const TArray<Row*>& GetRows() const { return m_Rows; }
    INT GetStartingRow() const { return m_iStartingRow; }
    INT GetOffsetX() const { return m_iOffsetX; }
    INT GetOffsetY() const { return m_iOffsetY; }

private:
    TArray<Row*> m_Rows;
    INT m_iStartingRow = 0;
    INT m_iOffsetX = 0;
    INT m_iOffsetY = 0;
};

class PANDREL_API XMLHeadDisplayDefinition : public XMLUIData
{
public:
    using XMLUIData::Create;
    using XMLUIData::Process;

    // 0 (with a report) when an element, the unique "HeadDisplayLayout" or a part of it fails.
    virtual UBOOL Process(XMLNode* Node);
    // The layout first (adding a text state sizes the layout's cells), then the element states.
    virtual UBOOL Create() const;
    // The element list record, then the layout record; the shared record is not written.
    void Serialize(FArchive& Ar) override;

    const XMLHeadDisplayElement& GetElement() const { return m_Element; }
    const XMLHeadDisplayLayout& GetLayout() const { return m_Layout; }

private:
    XMLHeadDisplayElement m_Element;
    XMLHeadDisplayLayout m_Layout;
};

// XMLOptionData: an "Option" element of the UI documents: a settings section and its option
// names with their default values as text. Reading it checks the documents; the definition cache
// does not hold it and nothing else reads it.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Loader/XMLNode.h"

// One "OptionItem": an option name and its default text.
class PANDREL_API XMLOptionItemData
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~XMLOptionItemData() = default;
    virtual void SetName(const FString& Name) { m_strName = Name; }
    virtual void SetDefault(const FString& Default) { m_strDefault = Default; }
    virtual FString GetName() const { return m_strName; }
    virtual FString GetDefault() const { return m_strDefault; }
    // string name, string default.
    virtual void Serialize(FArchive& Ar) { Ar << m_strName << m_strDefault; }

private:
    FString m_strName = XML_UNDEFINED_STRING;
    FString m_strDefault = XML_UNDEFINED_STRING;
};

class PANDREL_API XMLOptionData
{
public:
    DECLARE_GMALLOC_NEW

    XMLOptionData() = default;
    virtual ~XMLOptionData() { Destroy(); }
    XMLOptionData(const XMLOptionData&) = delete;
    XMLOptionData& operator=(const XMLOptionData&) = delete;

    // Reads "section" and the "OptionItem" children in document order; 0, with a report, at the
    // first missing value (the items read before it stay).
    virtual UBOOL Process(XMLNode* Node);
    virtual UBOOL Create() { return 1; }
    virtual UBOOL CheckItems() { return 1; }
    // string section, int32 count of items, then each item's record.
    virtual void Serialize(FArchive& Ar);
    virtual FString GetSection() const { return m_strSection; }
    virtual void Destroy();

    const TArray<XMLOptionItemData*>& GetItems() const { return m_ItemList; }

private:
    FString m_strSection = XML_UNDEFINED_STRING;
    TArray<XMLOptionItemData*> m_ItemList;
};

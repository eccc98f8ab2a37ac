// XMLConstantData: a "Constant" element of the UI documents: numbered constants of four kinds
// ("ConstantInt", "ConstantString", "ConstantBool", "ConstantFloat" children) that its Create hands
// to the console's constant manager. Every walk goes kind by kind: integers, strings, booleans,
// floats. The definition cache holds none, so a load from the cache brings no constants.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Loader/XMLNode.h"

class NCConstantManager;

// One constant: its number and its value.
class PANDREL_API XMLConstantItemData
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~XMLConstantItemData() = default;
    // Reads "id" and then "value"; 0, with a report, at the first one missing.
    virtual UBOOL Process(XMLNode* Node) = 0;
    // Hands the constant to the console's manager; 0 when the console has none.
    virtual UBOOL Create() = 0;
    virtual void Serialize(FArchive& Ar) = 0;
    INT GetID() const { return m_nID; }

protected:
    INT m_nID = XML_UNDEFINED_INT;
};

// The item of one kind: the value type, how the document gives it and what stands for not given.
template <typename T>
class TXMLConstantItemData : public XMLConstantItemData
{
public:
    UBOOL Process(XMLNode* Node) override;
    UBOOL Create() override;
    void Serialize(FArchive& Ar) override { Ar << m_nID << m_Value; }
    const T& GetValue() const { return m_Value; }

protected:
    virtual T ReadValue(const XMLNode* Node) const = 0;
    virtual UBOOL IsNotGiven(const T& Value) const = 0;
    virtual void SetConstant(NCConstantManager& Manager) const = 0;

    T m_Value{};
};

class PANDREL_API XMLConstantIntData final : public TXMLConstantItemData<INT>
{
public:
    XMLConstantIntData() { m_Value = XML_UNDEFINED_INT; }

private:
    INT ReadValue(const XMLNode* Node) const override { return Node->GetAttributeInt(TEXT("value")); }
    UBOOL IsNotGiven(const INT& Value) const override { return Value == XML_UNDEFINED_INT; }
    void SetConstant(NCConstantManager& Manager) const override;
};

class PANDREL_API XMLConstantStringData final : public TXMLConstantItemData<FString>
{
public:
    XMLConstantStringData() { m_Value = XML_UNDEFINED_STRING; }

private:
    FString ReadValue(const XMLNode* Node) const override { return Node->GetAttributeString(TEXT("value")); }
    UBOOL IsNotGiven(const FString& Value) const override { return IsUndefined(Value); }
    void SetConstant(NCConstantManager& Manager) const override;
};

// The value is 1 for "true", 0 for "false" and -1 for anything else.
class PANDREL_API XMLConstantBoolData final : public TXMLConstantItemData<INT>
{
public:
    XMLConstantBoolData() { m_Value = -1; }

private:
    INT ReadValue(const XMLNode* Node) const override { return Node->GetAttributeBool(TEXT("value")); }
    UBOOL IsNotGiven(const INT& Value) const override { return Value == -1; }
    void SetConstant(NCConstantManager& Manager) const override;
};

class PANDREL_API XMLConstantFloatData final : public TXMLConstantItemData<FLOAT>
{
public:
    XMLConstantFloatData() { m_Value = XML_UNDEFINED_FLOAT; }

private:
    FLOAT ReadValue(const XMLNode* Node) const override { return Node->GetAttributeFloat(TEXT("value")); }
    UBOOL IsNotGiven(const FLOAT& Value) const override { return Value == XML_UNDEFINED_FLOAT; }
    void SetConstant(NCConstantManager& Manager) const override;
};

class PANDREL_API XMLConstantData
{
public:
    DECLARE_GMALLOC_NEW

    XMLConstantData() = default;
    virtual ~XMLConstantData() { Destroy(); }
    XMLConstantData(const XMLConstantData&) = delete;
    XMLConstantData& operator=(const XMLConstantData&) = delete;

    // Reads the children kind by kind. A child whose "id" or "value" is missing is reported and
    // stays in its list with the not-given values of what it did not read. 1.
    virtual UBOOL Process(XMLNode* Node);
    // Hands every constant to the console's manager; 0 when any could not be (each reported).
    virtual UBOOL Create();
    virtual UBOOL CheckItems() { return 1; }
    // int32 count and the records of each kind in turn: id and value. The definition cache holds
    // no constants: the store never writes this record.
    virtual void Serialize(FArchive& Ar);
    virtual void Destroy();

    const TArray<XMLConstantIntData*>& GetInts() const { return m_IntList; }
    const TArray<XMLConstantStringData*>& GetStrings() const { return m_StringList; }
    const TArray<XMLConstantBoolData*>& GetBools() const { return m_BoolList; }
    const TArray<XMLConstantFloatData*>& GetFloats() const { return m_FloatList; }

private:
    template <typename T>
    void ProcessKind(XMLNode* Node, const TCHAR* ElementName, TArray<T*>& List);
    template <typename T>
    UBOOL CreateKind(const TArray<T*>& List);
    template <typename T>
    static void SerializeKind(FArchive& Ar, TArray<T*>& List);

    TArray<XMLConstantIntData*> m_IntList;
    TArray<XMLConstantStringData*> m_StringList;
    TArray<XMLConstantBoolData*> m_BoolList;
    TArray<XMLConstantFloatData*> m_FloatList;
};

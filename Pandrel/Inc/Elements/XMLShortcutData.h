// XMLShortcutData: a "Shortcut" element of the UI documents: one default key-binding group (its
// name, the UI state it applies in, whether the player may change it), its key bindings
// ("ShortcutItem") and its special keys ("ShortcutSpecialItem"), each an XMLShortcutItemData.
// Create hands them to the console's key-binding manager. The groups are the first records of the
// definition cache, so that restoring the default bindings can read them alone.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;

class PANDREL_API XMLShortcutItemData
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT PressAction = 1;

    void Serialize(FArchive& Ar);

    INT GetKey() const { return m_iKey; }
    INT GetSubkey1() const { return m_iSubkey1; }
    INT GetSubkey2() const { return m_iSubkey2; }
    const FString& GetCommand() const { return m_strCommand; }
    INT GetInputAction() const { return m_iInputAction; }
    void SetKey(INT Key) { m_iKey = Key; }
    void SetSubkey1(INT Key) { m_iSubkey1 = Key; }
    void SetSubkey2(INT Key) { m_iSubkey2 = Key; }
    void SetCommand(const FString& Command) { m_strCommand = Command; }
    void SetInputAction(INT Action) { m_iInputAction = Action; }

private:
    INT m_iKey = 0;
    INT m_iSubkey1 = 0;
    INT m_iSubkey2 = 0;
    FString m_strCommand = TEXT("undefined");
    INT m_iInputAction = PressAction;
};

class PANDREL_API XMLShortcutData
{
public:
    DECLARE_GMALLOC_NEW

    XMLShortcutData() = default;
    ~XMLShortcutData() { Destroy(); }
    XMLShortcutData(const XMLShortcutData&) = delete;
    XMLShortcutData& operator=(const XMLShortcutData&) = delete;

    // Frees the items of both lists.
    void Destroy();
    // 0 (with a report) when an item has no usable key or command; the items read before stay.
    UBOOL Process(XMLNode* Node);
    // Hands every binding, then every special key, to the key-binding manager; 0 without one.
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    FString GetName() const { return m_strName; }
    const FString& GetState() const { return m_strState; }
    INT GetModifiable() const { return m_iModifiable; }
    const TArray<XMLShortcutItemData*>& GetItems() const { return m_Items; }
    const TArray<XMLShortcutItemData*>& GetSpecialItems() const { return m_SpecialItems; }

private:
    // Reads the key and command of an item child into a new item; null (with a report) when one
    // is missing.
    XMLShortcutItemData* ProcessItem(XMLNode* Node) const;

    FString m_strName = TEXT("undefined");
    FString m_strState = TEXT("undefined");
    TArray<XMLShortcutItemData*> m_Items;
    TArray<XMLShortcutItemData*> m_SpecialItems;
    INT m_iModifiable = -1;
};

/*
 * Defines a shortcut slot element: two switches are read from XML or an archive, and Create passes
 * them to a live NCShortcutItemWnd. The slot's number is not an attribute but is worked out from
 * the digits in the parent's and the element's own names. AccessProperty lets the editor read and
 * change the two switches on the live window.
 */
#include "Elements/XMLShortcutItemWindowData.h"

#include "Tools/NUIEditorTaskManager.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>

namespace
{
// The number formed by every decimal digit of the text, in order; 0 without digits. A number
// past the integer range, which no slot has, stops growing there instead of overflowing.
constexpr SQWORD MaxDigitsNumber = MAXINT;

// The 64-bit type leaves room for the step before the clamp, at most MAXINT * 10 + 9. Digits need
// not be adjacent: "a1b2" gives 12.
SQWORD DigitsNumber(const FString& Text)
{
    SQWORD Number = 0;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        if (Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'))
            Number = std::min<SQWORD>(Number * 10 + (Text[Index] - TEXT('0')), MaxDigitsNumber);
    }
    return Number;
}

UBOOL Contains(const FString& Text, const TCHAR* Part)
{
    return Text.InStr(Part) != INDEX_NONE;
}
}

XMLShortcutItemWindowData::XMLShortcutItemWindowData() = default;

UBOOL XMLShortcutItemWindowData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLShortcutItemWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLShortcutItemWindowData(%s):default property processing failed!!"));
        return 0;
    }
    // Only an explicit true switches this on; a missing attribute, reported as -1, counts as off.
    m_bAlwaysShowOutline = Node->GetAttributeBool(TEXT("alwaysShowOutline")) == 1 ? 1 : 0;
    m_bUseReservedShortcut = Node->GetAttributeBool(TEXT("useReservedShortcut")) == 1 ? 1 : 0;
    return 1;
    unguard;
}

void XMLShortcutItemWindowData::Serialize(FArchive& Ar)
{
    guard(XMLShortcutItemWindowData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_bAlwaysShowOutline << m_bUseReservedShortcut;
    unguard;
}

// Gives the zero-based slot number, with 12 slots to a page and names counting from 1, or -1 if
// the names do not describe a slot. Parent "ShortcutWndHorizontal_2" with "Shortcut3" gives 3 + 2
// * 12 - 1 = 26. A parent without digits is page 0, so "Shortcut1" there gives 0. A flight parent
// is always page 1, whatever digits it holds, so its "Shortcut1" gives 12.
INT XMLShortcutItemWindowData::SlotIDFromNames(const FString& ParentName, const FString& Name)
{
    const UBOOL bFlight = Contains(ParentName, TEXT("FlightShortCut"));
    if (!bFlight && !Contains(ParentName, TEXT("ShortcutWndVertical")) &&
        !Contains(ParentName, TEXT("ShortcutWndHorizontal")))
        return -1;
    if (!Contains(Name, TEXT("Shortcut")))
        return -1;
    const SQWORD Page = bFlight ? 1 : DigitsNumber(ParentName);
    const SQWORD SlotID = DigitsNumber(Name) + Page * 12 - 1;
    // The sum is made in 64 bits because a page number clamped at MAXINT would overflow an INT
    // when multiplied by 12. A name without digits on page 0 gives 0 + 0 - 1 = -1, the same as "no
    // slot".
    return SlotID <= MAXINT ? static_cast<INT>(SlotID) : -1;
}

UBOOL XMLShortcutItemWindowData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLShortcutItemWindowData::Create);
    auto* Slot = new NCShortcutItemWnd;
    Slot->SetAlwaysShowOutline(m_bAlwaysShowOutline);
    Slot->SetUseReservedShortcut(m_bUseReservedShortcut);
    // CreateDefaultProperty gets no window argument, so the slot must be stored here first.
    m_pWnd = Slot;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLShortcutItemWindowData(%s):failed to create default property!!"));
        return 0;
    }
    const INT SlotID = SlotIDFromNames(GetParentName(), GetName());
    // With -1 the window is still created successfully, just without a slot number being assigned.
    if (SlotID != -1)
        Slot->SetShortcutSlotID(SlotID);
    return 1;
    unguard;
}

INT XMLShortcutItemWindowData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                              const XMLPropertyMode& Mode)
{
    guard(XMLShortcutItemWindowData::AccessProperty);
    // The common properties come first; the two switches below are tried only for a path the base
    // class did not handle.
    if (XMLUIData::AccessProperty(Wnd, Path, Value, Mode))
        return 1;
    TArray<FString> Parts;
    NCShortcutItemWnd* Slot = Cast<NCShortcutItemWnd>(Wnd);
    if (!Slot || Path.ParseIntoArray(TEXT("."), &Parts) < 1)
        return 0;
    // Pairs each property name with its setter and getter as member pointers, so one loop serves
    // reading and writing. A further INT switch needs only a row here.
    const struct
    {
        const TCHAR* Name;
        void (NCShortcutItemWnd::*Set)(INT);
        INT (NCShortcutItemWnd::*Get)() const;
    } Switches[] = {
        {TEXT("alwaysShowOutline"), &NCShortcutItemWnd::SetAlwaysShowOutline, &NCShortcutItemWnd::GetAlwaysShowOutline},
        {TEXT("useReservedShortcut"), &NCShortcutItemWnd::SetUseReservedShortcut,
         &NCShortcutItemWnd::GetUseReservedShortcut},
    };
    for (const auto& Switch : Switches)
    {
        if (Parts[0] != Switch.Name)
            continue;
        if (Mode.bSet)
            (Slot->*Switch.Set)(Value.Number);
        else
            Value.Number = (Slot->*Switch.Get)();
        return 1;
    }
    return 0;
    unguard;
}

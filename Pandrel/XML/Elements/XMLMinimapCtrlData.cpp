/*
 * Reads the minimap's six display switches and its icon types from XML or an archive and builds an
 * NCMinimapWnd from them. The switches are handled by index, so names, getters, setters, stored
 * values and constructor arguments must share one order. Create moves the icon types into the
 * control and empties the definition's list, so a Serialize that is to save them has to run before
 * it. AccessProperty then reads and changes the live control, where icon types are numbered from 1
 * while property paths count from 0.
 */
#include "Elements/XMLMinimapCtrlData.h"
#include "Elements/XMLPropertyRows.h"

#include "Loader/XMLNode.h"
#include "Overlays/NCMinimapWnd.h"

namespace
{
// Serves both as the tag of the child nodes in Process and as the start of the property path in
// AccessProperty.
constexpr const TCHAR* IconTypeGroup = TEXT("MiniMapCtrlIconType");
// The index of a name here is also its index in m_Switches and in the two accessor tables below. A
// new switch has to go into the same place in each, and into the constructor call in Create.
constexpr const TCHAR* SwitchNames[XMLMinimapCtrlData::SwitchCount] = {
    TEXT("showtime"), TEXT("showtown"), TEXT("showgrid"), TEXT("showmylocmark"), TEXT("showmyloctext"),
    TEXT("showssqtext")};
// The smallest cache record of an icon type: three empty names and six integers.
constexpr INT MinIconTypeRecordSize = 3 * 1 + 6 * 4;

using FSwitchGetter = INT (NCMinimapWnd::*)() const;
using FSwitchSetter = void (NCMinimapWnd::*)(INT);
// An entry left out would still compile and leave a null member pointer at the end, because the
// array size is fixed by SwitchCount.
const FSwitchGetter SwitchGetters[XMLMinimapCtrlData::SwitchCount] = {
    &NCMinimapWnd::GetShowTime,      &NCMinimapWnd::GetShowTown,      &NCMinimapWnd::GetShowGrid,
    &NCMinimapWnd::GetShowMyLocMark, &NCMinimapWnd::GetShowMyLocText, &NCMinimapWnd::GetShowSSQText};
const FSwitchSetter SwitchSetters[XMLMinimapCtrlData::SwitchCount] = {
    &NCMinimapWnd::SetShowTime,      &NCMinimapWnd::SetShowTown,      &NCMinimapWnd::SetShowGrid,
    &NCMinimapWnd::SetShowMyLocMark, &NCMinimapWnd::SetShowMyLocText, &NCMinimapWnd::SetShowSSQText};

// One field order for both saving and loading. MinIconTypeRecordSize is counted from this list
// (TypeID and the five numbers make six integers, beside three names), so a field added here has
// to be counted there as well.
FArchive& operator<<(FArchive& Ar, minimap::IconTypeDesc& Type)
{
    return Ar << Type.TypeID << Type.NormalTexName << Type.PushedTexName << Type.OverTexName << Type.Width
              << Type.Height << Type.OffsetX << Type.OffsetY << Type.Priority;
}

minimap::IconTypeDesc ReadIconType(XMLNode& Node)
{
    minimap::IconTypeDesc Type;
    Type.TypeID = minimap::DefaultIconTypeInfo::ConvertStringToIconType(Node.GetAttributeString(TEXT("typeName")));
    Type.NormalTexName = Node.GetAttributeString(TEXT("normalTexName"));
    Type.PushedTexName = Node.GetAttributeString(TEXT("pushedTexName"));
    // The normal texture must be read before this, because it stands in for a missing pushed or
    // over texture. A node that names only normalTexName shows the same picture in all three
    // states.
    if (IsUndefined(Type.PushedTexName))
        Type.PushedTexName = Type.NormalTexName;
    Type.OverTexName = Node.GetAttributeString(TEXT("overTexName"));
    if (IsUndefined(Type.OverTexName))
        Type.OverTexName = Type.NormalTexName;
    Type.Width = Node.GetAttributeInt(TEXT("width"));
    Type.Height = Node.GetAttributeInt(TEXT("height"));
    Type.OffsetX = ZeroIfUndefined(Node.GetAttributeInt(TEXT("offsetX")));
    Type.OffsetY = ZeroIfUndefined(Node.GetAttributeInt(TEXT("offsetY")));
    // A missing priority becomes -1, while missing offsets become 0. Width and height get no
    // substitute and keep the undefined marker.
    Type.Priority = IntOrIfUndefined(Node.GetAttributeInt(TEXT("priority")), -1);
    return Type;
}

// Reads or writes one field of a live icon type. The type name is treated apart because it is
// stored as an id and has to be converted each way; the other fields are found through tables of
// member pointers. The control is not told of a change here; AccessIconType does that.
INT AccessIconTypeField(minimap::IconTypeInfo& Type, const FString& Field, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    if (Field == TEXT("typeName"))
    {
        if (!bSet)
        {
            Value.Text = minimap::DefaultIconTypeInfo::ConvertIconTypeToString(Type.TypeID);
            return 1;
        }
        Type.TypeID = minimap::DefaultIconTypeInfo::ConvertStringToIconType(Value.Text);
        return 1;
    }
    struct FTextField
    {
        const TCHAR* Name;
        FString minimap::IconTypeDesc::*Member;
    };
    static const FTextField Texts[] = {{TEXT("normalTexName"), &minimap::IconTypeDesc::NormalTexName},
                                       {TEXT("pushedTexName"), &minimap::IconTypeDesc::PushedTexName},
                                       {TEXT("overTexName"), &minimap::IconTypeDesc::OverTexName}};
    struct FNumberField
    {
        const TCHAR* Name;
        INT minimap::IconTypeDesc::*Member;
    };
    static const FNumberField Numbers[] = {{TEXT("width"), &minimap::IconTypeDesc::Width},
                                           {TEXT("height"), &minimap::IconTypeDesc::Height},
                                           {TEXT("offsetX"), &minimap::IconTypeDesc::OffsetX},
                                           {TEXT("offsetY"), &minimap::IconTypeDesc::OffsetY},
                                           {TEXT("priority"), &minimap::IconTypeDesc::Priority}};
    // The names in the two tables all differ, so at most one row matches and running on through
    // the rest does no harm.
    for (const FTextField& Text : Texts)
    {
        if (Field == Text.Name)
            XMLAccessTextRow(Value, bSet, [&] { return Type.*Text.Member; },
                             [&](const FString& New) { Type.*Text.Member = New; });
    }
    for (const FNumberField& Number : Numbers)
    {
        if (Field == Number.Name)
            XMLAccessIntegerRow(Value, bSet, [&] { return Type.*Number.Member; },
                                [&](INT New) { Type.*Number.Member = New; });
    }
    return 1;
}

// Handles three forms of path. The group name alone gives 1, "MiniMapCtrlIconType.2" can be
// checked or deleted, and "MiniMapCtrlIconType.2.width" reaches a field of that type.
INT AccessIconType(NCMinimapWnd& Minimap, const TArray<FString>& Parts, NUIEditorPropertyValue& Value,
                   const XMLPropertyMode& Mode)
{
    if (Parts.Num() < 2)
        return 1;
    const INT Index = appAtoi(*Parts[1]);
    if (Index < 0)
        return 0;
    // The path's index counts from 0, so with three icon types 0 to 2 are valid and 3 is not.
    const UBOOL bValid = Index < Minimap.GetNumOfIconTypes();
    if (Parts.Num() == 2)
    {
        if (!bValid)
            return 0;
        if (Mode.bDelete)
        {
            // The control counts from 1, so path index 0 removes its icon type 1. Later types then
            // move down by one in the path's numbering as the count shrinks.
            Minimap.RemoveIconType(Index + 1);
            return 1;
        }
        return Mode.bCheck ? 1 : 0;
    }
    // A write to a type that does not exist would land in the default type's description
    // (the lookup falls back to it), so any request on a missing type is refused.
    if (!bValid)
        return 0;
    // The same shift by one as for the removal: path index 2 is the control's icon type 3.
    minimap::IconTypeInfo* Type = Minimap.GetIconType(Index + 1);
    if (!Type)
        return 0;
    const INT Answer = AccessIconTypeField(*Type, Parts[2], Value, Mode.bSet);
    // Comes after the field has been written, so that the type is notified with the new value in
    // place. A read or a check sends no notice.
    if (Mode.bSet)
        Type->NotifyChange();
    return Answer;
}
}

UBOOL XMLMinimapCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLMinimapCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLMinimapCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    // Only a clear "true" turns a switch on. An absent attribute or another word becomes 0, so the
    // unset marker does not reach the control.
    for (INT Index = 0; Index < SwitchCount; ++Index)
        m_Switches[Index] = Node->GetAttributeBool(SwitchNames[Index]) == 1 ? 1 : 0;
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(IconTypeGroup, &Children))
    {
        ReportError(TEXT("XMLMinimapCtrlData(%s):failed to get child node list"));
        return 0;
    }
    // Cleared only once the child list has been fetched, so a failure above leaves the earlier
    // icon types alone.
    m_IconTypes.Empty();
    for (XMLNode* Child : Children)
        m_IconTypes.AddItem(ReadIconType(*Child));
    return 1;
    unguard;
}

void XMLMinimapCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLMinimapCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    for (INT& Switch : m_Switches)
        Ar << Switch;
    // The count goes ahead of the records, as loading needs it to know how many follow.
    INT Count = m_IconTypes.Num();
    Ar << Count;
    if (Ar.IsSaving())
    {
        for (minimap::IconTypeDesc& Type : m_IconTypes)
            Ar << Type;
        return;
    }
    // Refuses a count that the rest of the archive cannot hold, before any record is read. A
    // record takes at least 27 bytes, so with 100 bytes left at most 3 fit and a count of 4 sets
    // the error. Dividing the remaining size, instead of multiplying the count, keeps a huge count
    // from overflowing.
    if (Ar.IsError() || Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / MinIconTypeRecordSize)
    {
        Ar.SetError();
        return;
    }
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        minimap::IconTypeDesc Type;
        Ar << Type;
        m_IconTypes.AddItem(Type);
    }
    unguard;
}

UBOOL XMLMinimapCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLMinimapCtrlData::Create);
    const INT* S = m_Switches;
    // The arguments follow the order of SwitchNames, from showtime to showssqtext. All six are
    // INT, so a wrong order would not be caught by the compiler.
    auto* Minimap = new NCMinimapWnd(S[0], S[1], S[2], S[3], S[4], S[5]);
    AddPandrelStyle(NCWS_Draggable | NCWS_CustomTooltip);
    // The control keeps its own copies: the descriptions are handed over once, so a later
    // creation from this definition registers no icon types.
    Minimap->RemoveAllIconTypes();
    for (const minimap::IconTypeDesc& Type : m_IconTypes)
        Minimap->AddIconType(Type);
    m_IconTypes.Empty();
    // Set before CreateDefaultProperty, which gets no window as an argument. On failure the
    // pointer stays set and the icon types have already left the definition.
    m_pWnd = Minimap;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLMinimapCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLMinimapCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    guard(XMLMinimapCtrlData::AccessProperty);
    return XMLAccessElementRows<NCMinimapWnd>(
        *this, Control, Path, Value, Mode, [&](NCMinimapWnd& Minimap, const TArray<FString>& Parts) {
            for (INT Index = 0; Index < SwitchCount; ++Index)
            {
                // A switch must match the first part in full, unlike the icon group below, which
                // needs only the beginning.
                if (Parts[0] != SwitchNames[Index])
                    continue;
                // The two pointers are copied into locals so that the lambdas can capture them by
                // value.
                const FSwitchGetter Get = SwitchGetters[Index];
                const FSwitchSetter Set = SwitchSetters[Index];
                return XMLAccessIntegerRow(Value, Mode.bSet, [&Minimap, Get] { return (Minimap.*Get)(); },
                                           [&Minimap, Set](INT On) { (Minimap.*Set)(On); });
            }
            // InStr gives the position of the match and -1 when there is none, so 0 means that the
            // part begins with the group name. A part with further characters after the name is
            // accepted too.
            if (Parts[0].InStr(IconTypeGroup) == 0)
                return AccessIconType(Minimap, Parts, Value, Mode);
            return 0;
        });
    unguard;
}

void XMLMinimapCtrlData::Destroy()
{
    guard(XMLMinimapCtrlData::Destroy);
    XMLUIData::Destroy();
    // Icon types read by Process but not yet handed over by Create are dropped here as well.
    m_IconTypes.Empty();
    unguard;
}

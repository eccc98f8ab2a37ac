/*
 * Loads, stores and builds a scroll area with its child elements. Process takes the height and
 * children from an XML node, Serialize moves them through an archive, and Create builds a live
 * NCScrollWnd with the child windows under it. The child list is the shared state: AppendChild
 * adds to it, and the object owns the entries until DeleteChildren frees them. Create can fall
 * back on the children of an extended scroll area, so the children it builds are not always its
 * own.
 */
#include "Elements/XMLScrollAreaData.h"

#include "Controls/NCScrollWnd.h"
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLWindowData.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

namespace
{

// Filter handed to ProcessChildElements for nodes that describe no child element. "#comment" is
// the DOM name of an XML comment node, so comments inside a scroll area do not count as children.
UBOOL IsSkippedChild(const FString& Name)
{
    return Name.Equals(TEXT("DefaultProperty")) || Name.Equals(TEXT("#comment"));
}
}

XMLScrollAreaData::XMLScrollAreaData() = default;

XMLScrollAreaData::~XMLScrollAreaData()
{
    DeleteChildren();
}

void XMLScrollAreaData::Destroy()
{
    guard(XMLScrollAreaData::Destroy);
    XMLUIData::Destroy();
    DeleteChildren();
    unguard;
}

// Emptying the list after the deletes makes a second call harmless, which matters because the
// destructor runs this again after Destroy.
void XMLScrollAreaData::DeleteChildren()
{
    for (XMLUIData* Child : m_ChildList)
        delete Child;
    m_ChildList.Empty();
}

// An undefined height is stored as 0, which Create reads as "not given" and then leaves the
// window's maximum height alone.
void XMLScrollAreaData::SetAreaHeight(INT Height)
{
    m_iAreaHeight = Height == XML_UNDEFINED_INT ? 0 : Height;
}

// Only a scroll area lends its children: a definition of another type that it extends has none
// in this sense.
const TArray<XMLUIData*>* XMLScrollAreaData::GetChildList() const
{
    // The object's own children replace the inherited ones entirely; the two lists are never
    // merged.
    if (m_ChildList.Num() > 0)
        return &m_ChildList;
    // The cast gives null both when nothing is extended and when the extended definition has
    // another type, which ends the walk. If A extends B and B extends C, and only C has children,
    // A gets C's list. The list still belongs to C, so callers must not delete its entries.
    const auto* Extended = dynamic_cast<const XMLScrollAreaData*>(GetExtendsData());
    return Extended ? Extended->GetChildList() : nullptr;
}

// Searches depth first in list order, so the first match wins when names repeat. Only the object's
// own children are searched, not those GetChildList would borrow.
XMLUIData* XMLScrollAreaData::GetChildData(const FString& Name) const
{
    if (Name.IsEmpty())
        return nullptr;
    for (XMLUIData* Child : m_ChildList)
    {
        if (Child->GetName() == Name)
            return Child;
        // The type name is what justifies the static_cast: a child reporting "Window" must be an
        // XMLWindowData. Children of other types are matched by their own name but not searched
        // inside.
        if (Child->GetType().Equals(TEXT("Window")))
        {
            if (XMLUIData* Found = static_cast<XMLWindowData*>(Child)->GetChildData(Name))
                return Found;
        }
    }
    return nullptr;
}

// Takes ownership: the child must be non-null, come from new and belong to no other list, because
// DeleteChildren deletes it.
void XMLScrollAreaData::AppendChild(XMLUIData* Child)
{
    m_ChildList.AddItem(Child);
    Child->SetParentData(this);
}

UBOOL XMLScrollAreaData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLScrollAreaData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLUIData(%s):default property processing failed!!"));
        return 0;
    }
    SetAreaHeight(Node->GetAttributeInt(TEXT("AreaHeight")));
    return ProcessChildElements(Node, IsSkippedChild);
    unguard;
}

UBOOL XMLScrollAreaData::PreCreate()
{
    guard(XMLScrollAreaData::PreCreate);
    if (!XMLUIData::PreCreate())
        return 0;
    for (XMLUIData* Child : m_ChildList)
    {
        if (!Child->PreCreate())
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLScrollAreaData(%s):failed to pre-create child window(%s)!!"),
                                                  *GetName(), *Child->GetName());
            return 0;
        }
    }
    return 1;
    unguard;
}

UBOOL XMLScrollAreaData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLScrollAreaData::Create);
    NCScrollWnd* Scroll = new NCScrollWnd;
    // Has to be set before CreateDefaultProperty, which receives no window argument of its own.
    m_pWnd = Scroll;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLScrollAreaData(%s):failed to create default property!!"));
        return 0;
    }
    if (m_iAreaHeight > 0)
        Scroll->SetMaxHeight(m_iAreaHeight);
    Scroll->SetBaseClip(0);
    const TArray<XMLUIData*>* Children = GetChildList();
    if (!Children)
        return 1;
    // Children get a null name table, so they are not handed the caller's table, and the scroll
    // window becomes their parent. The first failure ends the loop, leaving the windows created
    // before it in place.
    for (XMLUIData* Child : *Children)
    {
        if (!Child->Create(nullptr, Scroll))
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLScrollAreaData(%s):failed to create child window(%s)!!"),
                                                  *GetName(), *Child->GetName());
            return 0;
        }
    }
    return 1;
    unguard;
}

void XMLScrollAreaData::Serialize(FArchive& Ar)
{
    guard(XMLScrollAreaData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_iAreaHeight;
    // Loading replaces the children instead of adding to them, so the old ones must go before the
    // records are read. When saving, the list has to stay intact for the next call.
    if (Ar.IsLoading())
        DeleteChildren();
    SerializeChildRecords(Ar, &m_ChildList);
    unguard;
}

UBOOL XMLScrollAreaData::AdoptChild(XMLUIData* Child)
{
    AppendChild(Child);
    return 1;
}

INT XMLScrollAreaData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                      const XMLPropertyMode& Mode)
{
    guard(XMLScrollAreaData::AccessProperty);
    // Acts on the live scroll window and leaves m_iAreaHeight as it was. The setter turns base
    // clipping off just as Create does, but passes on any height, including 0, which Create would
    // skip.
    static const XMLNumberRow<NCScrollWnd> Rows[] = {
        {TEXT("AreaHeight"), [](NCScrollWnd& Scroll) { return Scroll.GetMaxHeight(); },
         [](NCScrollWnd& Scroll, INT Height) {
             Scroll.SetBaseClip(0);
             Scroll.SetMaxHeight(Height);
         }},
    };
    return XMLAccessElementRows<NCScrollWnd>(*this, Wnd, Path, Value, Mode,
                                             [&](NCScrollWnd& Scroll, const TArray<FString>& Parts) {
                                                 return XMLAccessNumberRow(Rows, Scroll, Parts[0], Value, Mode.bSet);
                                             });
    unguard;
}

/*
 * Holds the definition of a window: its settings, read from an XML node or an archive, and the
 * child definitions it owns. Fields start with a "not given" marker, and the getters resolve them
 * on demand: the own value, then that of the window it extends, then a default. Process fills the
 * settings before it builds the children. PreCreate then links the whole tree, and for that time
 * the outermost window switches name look-ups from scanning to indexes, which it drops again at
 * the end. Parent links set when a child is appended carry the walks up the tree.
 */
#include "Elements/XMLWindowData.h"

#include "Loader/XMLDataManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

namespace
{
// The order is that of m_FrameTextures: ProcessFrame stores the attribute at each index in the
// texture slot of the same index, so the two must change together.
const TCHAR* const FrameTextureAttributes[XMLWindowData::FrameTextureCount] = {
    TEXT("LeftTextureName"),          TEXT("MidTextureName"),         TEXT("RightTextureName"),
    TEXT("MinimizeBtnTextureNormal"), TEXT("MinimizeBtnTexturePushed"), TEXT("CloseBtnTextureNormal"),
    TEXT("CloseBtnTexturePushed")};

// Element names of a Window that are its own settings, not child controls; with their lengths,
// so that a child's name is compared without measuring them.
constexpr std::u16string_view SettingElements[] = {TEXT("DefaultProperty"), TEXT("#comment"),    TEXT("Drawer"),
                                                   TEXT("frame"),           TEXT("ResizeFrame"), TEXT("Iconable"),
                                                   TEXT("ShowHideAnim"),    TEXT("AdditionalState")};

// Marks a rectangle value as not given. The FLOAT type holds -9999 exactly, so the plain
// comparison in GetResizeFrameRect is reliable.
constexpr FLOAT UnsetRectValue = -9999.0f;

UBOOL IsSettingElement(const FString& Name)
{
    // The whole name has to match, including case: "Frame" is not the setting "frame".
    for (std::u16string_view Setting : SettingElements)
    {
        if (Name.View() == Setting)
            return 1;
    }
    return 0;
}

}

// The base's constructor has set the base's fields.
XMLWindowData::XMLWindowData()
{
    ResetOwnFields();
}

XMLWindowData::~XMLWindowData()
{
    // Named with its class, as a destructor does not reach a more derived override anyway. The
    // base's destructor could no longer get to this class's Destroy, so the children have to be
    // released here.
    XMLWindowData::Destroy();
}

// Gives the fields their "not given" markers. The markers differ by field: the tri-state value for
// flags, XML_UNDEFINED_INT for numbers, -1 for the frame size, 0 for directions and animations.
// Each getter compares with the same marker, so changing one here means changing its getter too,
// or inheritance stops working for that field.
void XMLWindowData::ResetOwnFields()
{
    m_strParent = UndefinedText();
    m_strBackTex = UndefinedText();
    m_iFrame = XML_TRISTATE_UNSET;
    m_iIconable = XML_TRISTATE_UNSET;
    m_iStuckable = XML_TRISTATE_UNSET;
    m_iHidden = XML_TRISTATE_UNSET;
    m_iAlwaysFullAlpha = XML_TRISTATE_UNSET;
    m_iSavePosition = XML_TRISTATE_UNSET;
    m_iSaveSize = XML_TRISTATE_UNSET;
    m_iResizeFrame = XML_TRISTATE_UNSET;
    m_iFrameExitBtn = XML_TRISTATE_UNSET;
    m_iFrameMovable = XML_TRISTATE_UNSET;
    m_iDraggable = XML_TRISTATE_UNSET;
    m_iHookKeyInput = XML_TRISTATE_UNSET;
    m_iTitle = XML_UNDEFINED_INT;
    m_iResizeMaxIncrease = XML_UNDEFINED_INT;
    m_iFrameSize = -1;
    m_iFrameDirection = 0;
    m_iResizeFrameDirection = 0;
    m_ResizeFrameRect = {UnsetRectValue, UnsetRectValue, UnsetRectValue, UnsetRectValue};
    m_iUseParentClipRect = XML_TRISTATE_UNSET;
    m_iShowInArena = XML_TRISTATE_UNSET;
    for (FString& Texture : m_FrameTextures)
        Texture = UndefinedText();
    m_iLeftBackTextureWidth = XML_UNDEFINED_INT;
    m_iMidBackTextureWidth = XML_UNDEFINED_INT;
    m_strIconName = UndefinedText();
    m_iIconTooltip = XML_UNDEFINED_INT;
    m_iDrawerDirection = 0;
    m_iDrawerOffsetX = XML_UNDEFINED_INT;
    m_iDrawerOffsetY = XML_UNDEFINED_INT;
    m_iDrawerDirectionFixed = XML_TRISTATE_UNSET;
    m_strDrawerOwnerWindow = UndefinedText();
    m_iShowAnim = 0;
    m_iHideAnim = 0;
    // The pointer is overwritten, not released. Run on a window that already has children, this
    // would lose them; Destroy has to come first.
    m_ChildList = nullptr;
    m_strWorkingConfiguration = UndefinedText();
}

void XMLWindowData::Destroy()
{
    guard(XMLWindowData::Destroy);
    XMLUIData::Destroy();
    // Only the window's own list is released. A list that GetChildList borrows from an extended
    // window stays with that window. Setting the pointer to null below lets the destructor run
    // after an explicit Destroy without deleting twice.
    if (!m_ChildList)
        return;
    for (XMLUIData* Child : *m_ChildList)
        delete Child;
    delete m_ChildList;
    m_ChildList = nullptr;
    unguard;
}

void XMLWindowData::SetWorkingConfiguration(const FString& Value)
{
    // A missing attribute becomes "Game" at once and not a marker, so the field no longer tells
    // whether the definition gave it.
    m_strWorkingConfiguration = Value.Equals(XML_UNDEFINED_STRING) ? FString(TEXT("Game")) : Value;
}

XMLUIData* XMLWindowData::GetExtendsData() const
{
    XMLUIData* Extended = XMLUIData::GetExtendsData();
    // Extending a definition of another type counts as extending nothing. GetExtendsWindow relies
    // on this test for its cast.
    return Extended && Extended->GetType().Equals(TEXT("Window")) ? Extended : nullptr;
}

const XMLWindowData* XMLWindowData::GetExtendsWindow() const
{
    return static_cast<const XMLWindowData*>(GetExtendsData());
}

INT XMLWindowData::GetInheritedFlag(INT Own, INT (XMLWindowData::*Getter)() const, INT Default) const
{
    return GetInheritedInt(Own, XML_TRISTATE_UNSET, Getter, Default);
}

// Resolves a setting along the extends chain. The getter passed in is the caller itself, run on
// the extended window, so the search goes on from window to window and ends at one that has the
// value or extends nothing; the chain therefore must not loop.
INT XMLWindowData::GetInheritedInt(INT Own, INT NotGiven, INT (XMLWindowData::*Getter)() const, INT Default) const
{
    if (Own != NotGiven)
        return Own;
    if (const XMLWindowData* Extended = GetExtendsWindow())
    {
        // The answer already includes the extended window's own default. If neither window gives
        // "exitbutton", the extended one returns 1 here and that is taken as inherited.
        const INT Inherited = (Extended->*Getter)();
        if (Inherited != NotGiven)
            return Inherited;
    }
    return Default;
}

FString XMLWindowData::GetInheritedString(const FString& Own, FString (XMLWindowData::*Getter)() const) const
{
    if (IsDefined(Own))
        return Own;
    if (const XMLWindowData* Extended = GetExtendsWindow())
    {
        FString Inherited = (Extended->*Getter)();
        if (IsDefined(Inherited))
            return Inherited;
    }
    // With nothing defined along the chain the result is an empty text, not the undefined marker,
    // so ApplyWindowEditorInfo can copy it into the editor record as it is.
    return FString();
}

FString XMLWindowData::GetParent() const { return GetInheritedString(m_strParent, &XMLWindowData::GetParent); }
FString XMLWindowData::GetBackTex() const { return GetInheritedString(m_strBackTex, &XMLWindowData::GetBackTex); }
FString XMLWindowData::GetScript() const { return GetInheritedString(m_strScript, &XMLWindowData::GetScript); }
FString XMLWindowData::GetState() const { return GetInheritedString(m_strState, &XMLWindowData::GetState); }
FString XMLWindowData::GetIconName() const { return GetInheritedString(m_strIconName, &XMLWindowData::GetIconName); }
FString XMLWindowData::GetDrawerOwnerWindow() const
{
    return GetInheritedString(m_strDrawerOwnerWindow, &XMLWindowData::GetDrawerOwnerWindow);
}

INT XMLWindowData::GetFrame() const { return GetInheritedFlag(m_iFrame, &XMLWindowData::GetFrame, 0); }
INT XMLWindowData::GetIconable() const { return GetInheritedFlag(m_iIconable, &XMLWindowData::GetIconable, 0); }
INT XMLWindowData::GetStuckable() const { return GetInheritedFlag(m_iStuckable, &XMLWindowData::GetStuckable, 0); }
INT XMLWindowData::GetHidden() const { return GetInheritedFlag(m_iHidden, &XMLWindowData::GetHidden, 0); }
INT XMLWindowData::GetAlwaysFullAlpha() const
{
    return GetInheritedFlag(m_iAlwaysFullAlpha, &XMLWindowData::GetAlwaysFullAlpha, 0);
}
INT XMLWindowData::GetSavePosition() const { return GetInheritedFlag(m_iSavePosition, &XMLWindowData::GetSavePosition, 0); }
INT XMLWindowData::GetSaveSize() const { return GetInheritedFlag(m_iSaveSize, &XMLWindowData::GetSaveSize, 0); }
INT XMLWindowData::GetResizeFrame() const { return GetInheritedFlag(m_iResizeFrame, &XMLWindowData::GetResizeFrame, 0); }
INT XMLWindowData::GetDraggable() const { return GetInheritedFlag(m_iDraggable, &XMLWindowData::GetDraggable, 0); }
INT XMLWindowData::GetHookKeyInput() const { return GetInheritedFlag(m_iHookKeyInput, &XMLWindowData::GetHookKeyInput, 0); }
INT XMLWindowData::GetIsDirectionFixed() const
{
    return GetInheritedFlag(m_iDrawerDirectionFixed, &XMLWindowData::GetIsDirectionFixed, 0);
}
INT XMLWindowData::GetUseParentClipRect() const
{
    return GetInheritedFlag(m_iUseParentClipRect, &XMLWindowData::GetUseParentClipRect, 0);
}
// The exit button and the movable flag default to 1, unlike the flags above: a definition that
// says nothing gets both.
INT XMLWindowData::GetFrameExitBtn() const { return GetInheritedFlag(m_iFrameExitBtn, &XMLWindowData::GetFrameExitBtn, 1); }
INT XMLWindowData::GetFrameMovable() const { return GetInheritedFlag(m_iFrameMovable, &XMLWindowData::GetFrameMovable, 1); }
INT XMLWindowData::GetTitle() const { return GetInheritedInt(m_iTitle, XML_UNDEFINED_INT, &XMLWindowData::GetTitle, 0); }
INT XMLWindowData::GetResizeMaxIncrease() const
{
    return GetInheritedInt(m_iResizeMaxIncrease, XML_UNDEFINED_INT, &XMLWindowData::GetResizeMaxIncrease, 0);
}
INT XMLWindowData::GetDrawerOffsetX() const
{
    return GetInheritedInt(m_iDrawerOffsetX, XML_UNDEFINED_INT, &XMLWindowData::GetDrawerOffsetX, 0);
}
INT XMLWindowData::GetDrawerOffsetY() const
{
    return GetInheritedInt(m_iDrawerOffsetY, XML_UNDEFINED_INT, &XMLWindowData::GetDrawerOffsetY, 0);
}
INT XMLWindowData::GetTooltip() const { return GetInheritedInt(m_iIconTooltip, XML_UNDEFINED_INT, &XMLWindowData::GetTooltip, 0); }
// Here and for the directions below, 0 means not given, so a window cannot use 0 to switch off
// what it inherits: own 0 with 2 in the extended window gives 2.
INT XMLWindowData::GetShowAnim() const { return GetInheritedInt(m_iShowAnim, 0, &XMLWindowData::GetShowAnim, 0); }
INT XMLWindowData::GetHideAnim() const { return GetInheritedInt(m_iHideAnim, 0, &XMLWindowData::GetHideAnim, 0); }
INT XMLWindowData::GetDrawerDirection() const
{
    return GetInheritedInt(m_iDrawerDirection, 0, &XMLWindowData::GetDrawerDirection, 0);
}
INT XMLWindowData::GetResizeFrameDirection() const
{
    return GetInheritedInt(m_iResizeFrameDirection, 0, &XMLWindowData::GetResizeFrameDirection, 0);
}
INT XMLWindowData::GetFrameDirection() const
{
    return GetInheritedInt(m_iFrameDirection, 0, &XMLWindowData::GetFrameDirection, 0);
}
// The marker and the default are both -1, so a caller can still see that no window in the chain
// gave a size.
INT XMLWindowData::GetFrameSize() const { return GetInheritedInt(m_iFrameSize, -1, &XMLWindowData::GetFrameSize, -1); }

XMLResizeFrameRect XMLWindowData::GetResizeFrameRect() const
{
    const XMLWindowData* Extended = GetExtendsWindow();
    // The rectangle is inherited whole, not value by value: one own value is enough to keep the
    // own rectangle. With only X given as 10, the other three stay at -9999 even if the extended
    // window has them.
    const UBOOL bOwnGiven = m_ResizeFrameRect.X != UnsetRectValue || m_ResizeFrameRect.Y != UnsetRectValue ||
                            m_ResizeFrameRect.Width != UnsetRectValue || m_ResizeFrameRect.Height != UnsetRectValue;
    return bOwnGiven || !Extended ? m_ResizeFrameRect : Extended->GetResizeFrameRect();
}

INT XMLWindowData::GetShowInArena() const
{
    // The unset marker is passed as the default so that "nobody said" can be told from 0. An
    // extended window runs this same method and ends in a definite answer, at the latest 0, so the
    // parents below are asked only when this window neither gives the flag nor extends a window.
    const INT Own = GetInheritedFlag(m_iShowInArena, &XMLWindowData::GetShowInArena, XML_TRISTATE_UNSET);
    if (Own != XML_TRISTATE_UNSET)
        return Own;
    // Holders that are not windows are passed over. The nearest window answers for itself by the
    // same rules, so the walk goes on from there if needed.
    for (const XMLUIData* Holder = GetParentData(); Holder; Holder = Holder->GetParentData())
    {
        if (Holder->GetType().Equals(TEXT("Window")))
            return static_cast<const XMLWindowData*>(Holder)->GetShowInArena();
    }
    return 0;
}

TArray<XMLUIData*>* XMLWindowData::GetChildList() const
{
    // Having a list at all decides, even an empty one. A list taken from the extended window still
    // belongs to it and must not be deleted or added to through this pointer.
    if (m_ChildList)
        return m_ChildList;
    const XMLWindowData* Extended = GetExtendsWindow();
    return Extended ? Extended->GetChildList() : nullptr;
}

// Finds a definition by name among the window's own children and everything inside them; children
// of an extended window are not searched. Outside of linking it scans the tree, during linking it
// asks an index, and both must give the same child for a name that occurs twice.
XMLUIData* XMLWindowData::GetChildData(const FString& Name) const
{
    if (Name.IsEmpty() || !m_ChildList)
        return nullptr;
    XMLWindowData* Root = FindLinkingRoot();
    if (!Root)
        return ScanChildData(Name);
    // Built on the first look-up, so windows that are never asked cost nothing. A child appended
    // afterwards is not in the index until it is dropped and built again.
    if (!m_pNameIndex)
    {
        m_pNameIndex = new TMap<FString, XMLUIData*>;
        IndexChildNames(*m_pNameIndex);
        // The root keeps the list of windows that hold an index, because DropNameIndexes deletes
        // exactly those.
        Root->m_IndexedWindows.AddItem(this);
    }
    return m_pNameIndex->FindRef(Name);
}

XMLUIData* XMLWindowData::ScanChildData(const FString& Name) const
{
    // Goes depth first: a child, then all that is inside it, then the next child. With children A,
    // holding an X, and a second X beside A, the X inside A wins. The caller has made sure that
    // m_ChildList is not null.
    for (XMLUIData* Child : *m_ChildList)
    {
        if (Child->GetName() == Name)
            return Child;
        if (Child->GetType().Equals(TEXT("Window")))
        {
            if (XMLUIData* Found = static_cast<XMLWindowData*>(Child)->GetChildData(Name))
                return Found;
        }
    }
    return nullptr;
}

void XMLWindowData::IndexChildNames(TMap<FString, XMLUIData*>& Index) const
{
    if (!m_ChildList)
        return;
    for (XMLUIData* Child : *m_ChildList)
    {
        const FString Name = Child->GetName();
        // Keeps the first child met under a name. The walk has the same order as ScanChildData, so
        // a doubled name gives the same child either way.
        if (!Index.Find(Name))
            Index.Set(Name, Child);
        if (Child->GetType().Equals(TEXT("Window")))
            static_cast<const XMLWindowData*>(Child)->IndexChildNames(Index);
    }
}

// Climbs from this window to the one that is linking the tree, or gives null when no linking is
// under way. It starts with the window itself, as the root looks up names too.
XMLWindowData* XMLWindowData::FindLinkingRoot() const
{
    for (const XMLUIData* Data = this; Data; Data = Data->GetParentData())
    {
        const auto* Window = dynamic_cast<const XMLWindowData*>(Data);
        // The const is taken off because look-ups are const, yet GetChildData has to enter the
        // window in the root's list.
        if (Window && Window->m_bLinkingTree)
            return const_cast<XMLWindowData*>(Window);
    }
    return nullptr;
}

// Ends the linking: deletes the indexes, then lowers the flag so that later look-ups scan the live
// tree. The pointers are set to null because GetChildData builds an index only where there is
// none.
void XMLWindowData::DropNameIndexes()
{
    for (const XMLWindowData* Window : m_IndexedWindows)
    {
        delete Window->m_pNameIndex;
        Window->m_pNameIndex = nullptr;
    }
    m_IndexedWindows.Empty();
    m_bLinkingTree = 0;
}

// Each child's extends is looked up by name in this tree, so the tree's windows answer from name
// indexes while the outermost one links it: a tree of N definitions links in N look-ups of
// constant cost, not N scans of the tree.
UBOOL XMLWindowData::PreCreate()
{
    guard(XMLWindowData::PreCreate);
    // The destructor does the clean-up, so the indexes go on every way out, including a failed
    // child and an exception passing through.
    struct FLinkingScope
    {
        XMLWindowData* Root;
        ~FLinkingScope()
        {
            if (Root)
                Root->DropNameIndexes();
        }
    } Scope{FindLinkingRoot() ? nullptr : this};
    // The scope above must be set up before the flag is raised: once it is up, FindLinkingRoot
    // finds this window and would report a root. A window inside a tree being linked has a null
    // Root, leaves its flag alone and lets the outer window clean up. The flag must be up before
    // the base's PreCreate, so that look-ups made there can use the index.
    m_bLinkingTree |= Scope.Root != nullptr;
    XMLUIData::PreCreate();
    // The list Create will walk: an extending window without children of its own links the
    // extended window's children, as they are made inside it.
    return RunOnChildList(TEXT("XMLWindowData(%s):failed to pre-create child window(%s)!!"),
                          [](XMLUIData& Child, NCWnd*) { return Child.PreCreate(); });
    unguard;
}

UBOOL XMLWindowData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLUIData(%s):default property processing failed!!"));
        return 0;
    }
    // Missing attributes are stored as their markers, not as defaults; this is what lets the
    // getters fall back to the extended window later.
    SetParent(Node->GetAttributeString(TEXT("parent")));
    SetBackTex(Node->GetAttributeString(TEXT("backTex")));
    SetScript(Node->GetAttributeString(TEXT("script")));
    SetState(Node->GetAttributeString(TEXT("state")));
    SetFrame(Node->GetAttributeBool(TEXT("frame")));
    SetResizeFrame(Node->GetAttributeBool(TEXT("resizeframe")));
    SetIconable(Node->GetAttributeBool(TEXT("iconable")));
    SetHidden(Node->GetAttributeBool(TEXT("hidden")));
    SetAlwaysFullAlpha(Node->GetAttributeBool(TEXT("alwaysFullAlpha")));
    SetStuckable(Node->GetAttributeBool(TEXT("stuckable")));
    SetTitle(Node->GetAttributeInt(TEXT("title")));
    SetSavePosition(Node->GetAttributeBool(TEXT("savePosition")));
    SetSaveSize(Node->GetAttributeBool(TEXT("saveSize")));
    SetDraggable(Node->GetAttributeBool(TEXT("draggable")));
    SetHookKeyInput(Node->GetAttributeBool(TEXT("hookKeyInput")));
    SetWorkingConfiguration(Node->GetAttributeString(TEXT("WorkingConfiguration")));
    SetUseParentClipRect(Node->GetAttributeBool(TEXT("UseParentClipRect")));
    SetShowInArena(Node->GetAttributeBool(TEXT("ShowInArena")));
    // The settings are read before the children, so a bad Drawer, ShowHideAnim or Iconable element
    // ends the parsing before any child definition of this window is made.
    if (!ProcessDrawer(Node) || !ProcessShowHideAnim(Node))
        return 0;
    ProcessFrame(Node);
    if (!ProcessIconable(Node))
        return 0;
    ProcessResizeFrame(Node);
    ProcessAdditionalStates(Node);
    return ProcessChildElements(Node, IsSettingElement);
    unguard;
}

UBOOL XMLWindowData::ProcessDrawer(XMLNode* Node)
{
    XMLNode* Drawer = nullptr;
    // The element is optional, and its absence is a success that leaves the markers for
    // inheritance. Once it is there, the owner window and the direction are required.
    if (!Node->GetUniqueChildNode(TEXT("Drawer"), &Drawer))
        return 1;
    m_strDrawerOwnerWindow = Drawer->GetAttributeString(TEXT("ownerWindow"));
    if (m_strDrawerOwnerWindow.Equals(XML_UNDEFINED_STRING))
    {
        ReportError(TEXT("XMLUIData(%s):ownerWindow is not defined!!"));
        return 0;
    }
    m_iDrawerDirection = Drawer->GetAttributeDirection(TEXT("direction"));
    if (m_iDrawerDirection == 0)
    {
        ReportError(TEXT("XMLUIData(%s):direction is not defined!!"));
        return 0;
    }
    // Offsets left out become 0 and not the marker, and the fixed flag below likewise. A window
    // with its own drawer so takes none of the extended window's drawer settings.
    m_iDrawerOffsetX = ZeroIfUndefined(Drawer->GetAttributeInt(TEXT("offsetX")));
    m_iDrawerOffsetY = ZeroIfUndefined(Drawer->GetAttributeInt(TEXT("offsetY")));
    const INT DirectionFixed = Drawer->GetAttributeBool(TEXT("directionFixed"));
    m_iDrawerDirectionFixed = DirectionFixed == XML_TRISTATE_UNSET ? 0 : DirectionFixed;
    return 1;
}

UBOOL XMLWindowData::ProcessShowHideAnim(XMLNode* Node)
{
    XMLNode* ShowHide = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("ShowHideAnim"), &ShowHide))
        return 1;
    XMLNode* Show = nullptr;
    // Once ShowHideAnim is present, both ShowAnim and HideAnim are required; one alone fails the
    // window.
    if (!ShowHide->GetUniqueChildNode(TEXT("ShowAnim"), &Show))
    {
        ReportError(TEXT("XMLUIData(%s):ShowAnim node is not present!!"));
        return 0;
    }
    if (!ProcessShowHideAnimNode(Show, &m_iShowAnim, &m_ShowAnimInfo))
    {
        ReportError(TEXT("XMLUIData(%s):Failed to process ShowAnim node!!"));
        return 0;
    }
    XMLNode* Hide = nullptr;
    if (!ShowHide->GetUniqueChildNode(TEXT("HideAnim"), &Hide))
    {
        ReportError(TEXT("XMLUIData(%s):HideAnim node is not present!!"));
        return 0;
    }
    if (!ProcessShowHideAnimNode(Hide, &m_iHideAnim, &m_HideAnimInfo))
    {
        ReportError(TEXT("XMLUIData(%s):Failed to process HideAnim node!!"));
        return 0;
    }
    return 1;
}

UBOOL XMLWindowData::ProcessShowHideAnimNode(XMLNode* Node, INT* OutType, XMLShowHideAnimInfo* OutInfo)
{
    if (!Node || !OutType || !OutInfo)
        return 0;
    *OutType = Node->GetAttributeShowHideAnim(TEXT("type"));
    // Missing seconds become 0 here, because the animation record has no getter that would replace
    // a marker later.
    const FLOAT Seconds = Node->GetAttributeFloat(TEXT("seconds"));
    OutInfo->Seconds = Seconds == XML_UNDEFINED_FLOAT ? 0.0f : Seconds;
    OutInfo->Direction = Node->GetAttributeDirection(TEXT("direction"));
    return 1;
}

void XMLWindowData::ProcessFrame(XMLNode* Node)
{
    XMLNode* Frame = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("frame"), &Frame))
        return;
    m_iFrameSize = Frame->GetFrameType(TEXT("size"));
    const INT Direction = Frame->GetAttributeDirection(TEXT("direction"));
    // A frame without a direction gets 3, so an extended window's direction is no longer asked.
    // The exit button and movable flags keep their markers and still inherit.
    m_iFrameDirection = Direction == 0 ? 3 : Direction;
    m_iFrameExitBtn = Frame->GetAttributeBool(TEXT("exitbutton"));
    m_iFrameMovable = Frame->GetAttributeBool(TEXT("movable"));
    for (INT Index = 0; Index < FrameTextureCount; ++Index)
        m_FrameTextures[Index] = Frame->GetAttributeString(FrameTextureAttributes[Index]);
    m_iLeftBackTextureWidth = Frame->GetAttributeInt(TEXT("LeftBackTextureWidth"));
    m_iMidBackTextureWidth = Frame->GetAttributeInt(TEXT("MidBackTextureWidth"));
}

UBOOL XMLWindowData::ProcessIconable(XMLNode* Node)
{
    XMLNode* Iconable = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("Iconable"), &Iconable))
        return 1;
    m_strIconName = Iconable->GetAttributeString(TEXT("IconName"));
    m_iIconTooltip = Iconable->GetAttributeInt(TEXT("TooltipIdx"));
    // An Iconable element needs both the name and the tooltip; a window that wants to inherit them
    // leaves the whole element out.
    if (m_strIconName.Equals(XML_UNDEFINED_STRING) || m_iIconTooltip == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLUIData(%s):IconName or TooltipIdx in Iconable is not defined!!"));
        return 0;
    }
    return 1;
}

void XMLWindowData::ProcessResizeFrame(XMLNode* Node)
{
    XMLNode* Resize = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("ResizeFrame"), &Resize))
        return;
    m_ResizeFrameRect = {static_cast<FLOAT>(Resize->GetAttributeInt(TEXT("x"))), static_cast<FLOAT>(Resize->GetAttributeInt(TEXT("y"))),
                         static_cast<FLOAT>(Resize->GetAttributeInt(TEXT("width"))),
                         static_cast<FLOAT>(Resize->GetAttributeInt(TEXT("height")))};
    const INT Direction = Resize->GetAttributeDirection(TEXT("direction"));
    // As with the frame, a missing direction is filled in at once, here with 2, while maxIncrease
    // below may stay undefined and be inherited.
    m_iResizeFrameDirection = Direction == 0 ? 2 : Direction;
    m_iResizeMaxIncrease = Resize->GetAttributeInt(TEXT("maxIncrease"));
}

void XMLWindowData::ProcessAdditionalStates(XMLNode* Node)
{
    TArray<XMLNode*> States;
    if (!Node->GetChildNodeList(TEXT("AdditionalState"), &States))
        return;
    for (XMLNode* State : States)
        AddAdditionalState(State->GetAttributeString(TEXT("stateName")));
}

TArray<XMLUIData*>& XMLWindowData::MakeChildList()
{
    // The list is made on first need, because a null list means "no children of its own" to
    // GetChildList.
    if (!m_ChildList)
        m_ChildList = new TArray<XMLUIData*>;
    return *m_ChildList;
}

void XMLWindowData::AppendChild(XMLUIData* Child)
{
    // From here on the window owns the child, and Destroy deletes it. The parent link set below is
    // what FindLinkingRoot and GetShowInArena climb by.
    MakeChildList().AddItem(Child);
    Child->SetParentData(this);
}

void XMLWindowData::Serialize(FArchive& Ar)
{
    guard(XMLWindowData::Serialize);
    // The same calls load and save, so their order is the layout of the data: base record, window
    // record, then children.
    XMLUIData::Serialize(Ar);
    SerializeWindowRecord(Ar);
    SerializeChildRecords(Ar, m_ChildList);
    unguard;
}

void XMLWindowData::SerializeWindowRecord(FArchive& Ar)
{
    // The order of the fields here is the stored format in both directions. Moving, adding or
    // removing one makes data saved earlier load into the wrong fields.
    Ar << m_strParent << m_strBackTex << m_strScript << m_strState << m_iFrame << m_iIconable << m_iStuckable << m_iHidden
       << m_iAlwaysFullAlpha << m_iSavePosition << m_iSaveSize << m_iTitle << m_iResizeFrame << m_iFrameSize
       << m_iFrameDirection << m_iFrameExitBtn << m_iFrameMovable << m_iDraggable << m_iResizeFrameDirection
       << m_ResizeFrameRect.X << m_ResizeFrameRect.Y << m_ResizeFrameRect.Width << m_ResizeFrameRect.Height
       << m_iResizeMaxIncrease << m_iDrawerDirection << m_iDrawerOffsetX << m_iDrawerOffsetY << m_iDrawerDirectionFixed
       << m_strDrawerOwnerWindow << m_iShowAnim << m_iHideAnim << m_ShowAnimInfo.Direction << m_ShowAnimInfo.Seconds
       << m_HideAnimInfo.Direction << m_HideAnimInfo.Seconds << m_strIconName << m_iIconTooltip << m_iHookKeyInput
       << m_strWorkingConfiguration;
    for (FString& Texture : m_FrameTextures)
        Ar << Texture;
    Ar << m_iLeftBackTextureWidth << m_iMidBackTextureWidth;
    FCompactIndex StateCount{m_AdditionalStates.Num()};
    Ar << StateCount;
    if (Ar.IsLoading())
    {
        // Each state takes at least one byte: a larger count cannot be in what is left.
        if (StateCount.Value < 0 || StateCount.Value > Ar.TotalSize() - Ar.Tell())
        {
            Ar.SetError();
            return;
        }
        // Old states are dropped first, so loading into a used definition does not add to them.
        // The loop below then reads into empty strings when loading and writes the existing ones
        // when saving.
        m_AdditionalStates.Empty();
        m_AdditionalStates.AddZeroed(StateCount.Value);
    }
    for (FString& State : m_AdditionalStates)
        Ar << State;
    Ar << m_iUseParentClipRect << m_iShowInArena;
}

void XMLWindowData::ReserveChildren(INT Count)
{
    // Zero must not make a list: an empty list of its own would hide the extended window's
    // children in GetChildList.
    if (!Count)
        return;
    TArray<XMLUIData*>& Children = MakeChildList();
    // Reserve is given the total, so children already present are counted in: 3 held and 4 to come
    // ask for room for 7.
    Children.Reserve(Children.Num() + Count);
}

UBOOL XMLWindowData::AdoptChild(XMLUIData* Child)
{
    AppendChild(Child);
    return 1;
}

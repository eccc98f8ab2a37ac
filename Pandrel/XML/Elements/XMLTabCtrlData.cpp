/*
 * Reads a tab control and its list of tab buttons from XML, stores them in the cache and builds
 * the live control from them. Process makes one heap record for each "TabButton" child, Serialize
 * writes the records or replaces them with those read, and Create copies each record into the new
 * control. The element owns the records through m_TabButtons, and DeleteTabButtons is the one
 * place that frees those in the list. Create only reads the records, so they have to be filled
 * before it runs.
 */
#include "Elements/XMLTabCtrlData.h"

#include "Controls/NCTabControl.h"
#include "Loader/XMLNode.h"

#include <memory>

namespace
{
// The style bit that lets a movable tab leave its window (the bit of "superChild").
constexpr DWORD MovableTabStyle = 0x10;

// Each record takes at least this many bytes of the cache: nine integers and five texts.
constexpr INT MinTabRecordSize = 9 * 4 + 5;
}

// Puts each field into its not-given state. Numbers, flags and texts have different marks, so a
// later test must use the mark of the field's own kind.
void XMLTabButtonData::Init()
{
    m_iButtonName = XML_UNDEFINED_INT;
    m_strButtonName = UndefinedText();
    m_iNameOffsetX = m_iNameOffsetY = XML_UNDEFINED_INT;
    m_strTarget = UndefinedText();
    m_iWidth = m_iHeight = XML_UNDEFINED_INT;
    m_strNormalTex = m_strPushedTex = UndefinedText();
    m_iMovable = XML_TRISTATE_UNSET;
    m_iGap = m_iTooltip = XML_UNDEFINED_INT;
    m_iNoHighlight = XML_TRISTATE_UNSET;
    m_strBlinkTexture = UndefinedText();
}

void XMLTabButtonData::Serialize(FArchive& Ar)
{
    // Nine integers and five texts, the same count that MinTabRecordSize is built on. A field
    // added here changes that minimum as well as the layout of the cache.
    Ar << m_iButtonName << m_strButtonName << m_iNameOffsetX << m_iNameOffsetY << m_strTarget << m_iWidth << m_iHeight
       << m_strNormalTex << m_strPushedTex << m_iMovable << m_iGap << m_iTooltip << m_iNoHighlight << m_strBlinkTexture;
}

XMLTabCtrlData::XMLTabCtrlData() = default;

XMLTabCtrlData::~XMLTabCtrlData()
{
    DeleteTabButtons();
}

// Frees the records and then empties the list, so that no dead pointers stay behind and a second
// call, such as the destructor's after Destroy, finds nothing to delete.
void XMLTabCtrlData::DeleteTabButtons()
{
    for (XMLTabButtonData* Record : m_TabButtons)
        delete Record;
    m_TabButtons.Empty();
}

void XMLTabCtrlData::Destroy()
{
    guard(XMLTabCtrlData::Destroy);
    XMLUIData::Destroy();
    DeleteTabButtons();
    unguard;
}

// A second reading replaces the records of the first.
UBOOL XMLTabCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLTabCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLTabCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    // The old records go only after the base has succeeded, so a failure there leaves them in
    // place.
    DeleteTabButtons();
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(TEXT("TabButton"), &Children))
    {
        ReportError(TEXT("XMLTabCtrlData(%s):failed to get child node list"));
        return 0;
    }
    for (XMLNode* Child : Children)
    {
        if (!Child)
        {
            ReportError(TEXT("XMLTabCtrlData(%s):TabButtonNodeList contains NULL"));
            return 0;
        }
        // One bad button fails the whole element. The records added before it stay in the list
        // until the next reading, Destroy or the destructor.
        XMLTabButtonData* Record = ProcessTabButton(Child);
        if (!Record)
            return 0;
        m_TabButtons.AddItem(Record);
    }
    return 1;
    unguard;
}

// Builds one record from a "TabButton" node and gives it to the caller, who then owns it. The
// name, target, width, height, both textures and the movable flag are required: the first one
// missing is reported and the result is null.
XMLTabButtonData* XMLTabCtrlData::ProcessTabButton(XMLNode* Node)
{
    // The smart pointer frees the half-filled record on each early return; release() at the end
    // gives up that ownership.
    auto Record = std::make_unique<XMLTabButtonData>();
    const INT ButtonName = Node->GetAttributeInt(TEXT("buttonName"));
    const FString ButtonNameText = Node->GetAttributeString(TEXT("buttonNameText"));
    // The text wins when both forms are given: buttonName 120 with buttonNameText "Bag" stores
    // "Bag". The number is used only when there is no text.
    if (IsDefined(ButtonNameText))
        Record->SetButtonName(ButtonNameText);
    else if (ButtonName != XML_UNDEFINED_INT)
        Record->SetButtonName(ButtonName);
    else
    {
        ReportError(TEXT("XMLTabCtrlData(%s):buttonName is not defined"));
        return nullptr;
    }
    Record->SetNameOffset(ZeroIfUndefined(Node->GetAttributeInt(TEXT("nameOffsetX"))),
                          ZeroIfUndefined(Node->GetAttributeInt(TEXT("nameOffsetY"))));
    const FString Target = Node->GetAttributeString(TEXT("target"));
    if (!IsDefined(Target))
    {
        ReportError(TEXT("XMLTabCtrlData(%s):target is not defined"));
        return nullptr;
    }
    Record->SetTarget(Target);
    const INT Width = Node->GetAttributeInt(TEXT("width"));
    if (Width == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLTabCtrlData(%s):width is not defined"));
        return nullptr;
    }
    Record->SetWidth(Width);
    const INT Height = Node->GetAttributeInt(TEXT("height"));
    if (Height == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLTabCtrlData(%s):height is not defined"));
        return nullptr;
    }
    Record->SetHeight(Height);
    const FString NormalTex = Node->GetAttributeString(TEXT("normalTex"));
    if (!IsDefined(NormalTex))
    {
        ReportError(TEXT("XMLTabCtrlData(%s):normalTex is not defined"));
        return nullptr;
    }
    Record->SetNormalTex(NormalTex);
    const FString PushedTex = Node->GetAttributeString(TEXT("pushedTex"));
    if (!IsDefined(PushedTex))
    {
        ReportError(TEXT("XMLTabCtrlData(%s):pushedTex is not defined"));
        return nullptr;
    }
    Record->SetPushedTex(PushedTex);
    const INT Movable = Node->GetAttributeBool(TEXT("movable"));
    if (Movable == XML_TRISTATE_UNSET)
    {
        ReportError(TEXT("XMLTabCtrlData(%s):movable is not defined"));
        return nullptr;
    }
    Record->SetMovable(Movable);
    Record->SetGap(ZeroIfUndefined(Node->GetAttributeInt(TEXT("gap"))));
    // A missing tooltip is stored as -1, unlike the gap and the name offsets, which fall back to
    // 0.
    Record->SetTooltip(IntOrIfUndefined(Node->GetAttributeInt(TEXT("tooltip")), -1));
    Record->SetNoHighlight(Node->GetAttributeBool(TEXT("noHighlight")));
    const FString Blink = Node->GetAttributeString(TEXT("BlinkTextureName"));
    // The not-given mark is replaced by an empty text, so it does not reach the control as a
    // texture name.
    Record->SetBlinkTextureName(IsDefined(Blink) ? Blink : FString());
    return Record.release();
}

// Reading replaces the records: a count that cannot be in what is left of the cache is refused.
void XMLTabCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLTabCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    // The count stands before the records. On reading, the archive overwrites this starting value
    // with the stored count.
    INT Count = m_TabButtons.Num();
    Ar << Count;
    if (Ar.IsSaving())
    {
        for (XMLTabButtonData* Record : m_TabButtons)
            Record->Serialize(Ar);
        return;
    }
    DeleteTabButtons();
    // A record takes at least 9 * 4 + 5 = 41 bytes. With 100 bytes left at most 100 / 41 = 2
    // records can follow, so a count of 3 sets the error before a record is allocated.
    if (Ar.IsError() || Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / MinTabRecordSize)
    {
        Ar.SetError();
        return;
    }
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        XMLTabButtonData* Record = new XMLTabButtonData;
        // The record joins the list before it is read, so the element already owns it if the
        // archive fails halfway; the loop then stops.
        m_TabButtons.AddItem(Record);
        Record->Serialize(Ar);
    }
    unguard;
}

UBOOL XMLTabCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLTabCtrlData::Create);
    NCTabControl* TabControl = new NCTabControl;
    m_pWnd = TabControl;
    for (const XMLTabButtonData* Record : m_TabButtons)
    {
        // The style belongs to the whole control, so one movable tab is enough and the search ends
        // there.
        if (Record->GetMovable())
        {
            AddPandrelStyle(MovableTabStyle);
            break;
        }
    }
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLUIData(%s):failed to create default property!!"));
        return 0;
    }
    // Tabs are added only after the shared properties have succeeded, and in the order of the
    // records. The Info object is filled afresh for each tab, so nothing carries over from the one
    // before.
    for (const XMLTabButtonData* Record : m_TabButtons)
    {
        TabControlInfo Info;
        Info.CaptionID = Record->GetButtonName();
        Info.CaptionText = Record->GetButtonNameText();
        Info.TextOffsetX = Record->GetNameOffsetX();
        Info.TextOffsetY = Record->GetNameOffsetY();
        Info.WindowName = Record->GetTarget();
        Info.Width = Record->GetWidth();
        Info.Height = Record->GetHeight();
        Info.NormalTexture = Record->GetNormalTex();
        Info.PushedTexture = Record->GetPushedTex();
        Info.Gap = Record->GetGap();
        Info.TooltipID = Record->GetTooltip();
        Info.bMovable = Record->GetMovable();
        Info.bButtonType = Record->GetNoHighlight();
        Info.BlinkTexture = Record->GetBlinkTextureName();
        TabControl->AddTabControlInfoList(Info);
    }
    return 1;
    unguard;
}

/*
 * Loads the XML elements for the character and fish viewports, creates their windows and registers
 * them with the console window. For the character viewport, Process checks and stores the
 * attributes in m_Record, Serialize passes that record through an archive, and Create builds the
 * window from it. AccessProperty instead reads and writes the live window for the UI editor. The
 * fish viewport has no attributes of its own here and only follows the default processing and
 * creation steps.
 */
#include "Elements/XMLCharacterViewportWindowData.h"
#include "Elements/XMLPropertyRows.h"

#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "ItemWindows/NCFishViewportWnd.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

namespace
{
// The required integer attributes after "CharacterScale", in the order they are read.
struct FIntAttribute
{
    const TCHAR* Name;
    // A pointer to member lets one loop in Process read, store and check every required integer.
    INT XMLCharacterViewportRecord::*Field;
};
// An attribute listed here is mandatory, and the order decides which missing one is reported
// first. Optional attributes are read separately in Process.
constexpr FIntAttribute RequiredInts[] = {
    {TEXT("CharacterOffsetX"), &XMLCharacterViewportRecord::CharacterOffsetX},
    {TEXT("CharacterOffsetY"), &XMLCharacterViewportRecord::CharacterOffsetY},
    {TEXT("CameraDistMax"), &XMLCharacterViewportRecord::CameraDistMax},
    {TEXT("CameraDistMin"), &XMLCharacterViewportRecord::CameraDistMin},
    {TEXT("DefaultCameraPitch"), &XMLCharacterViewportRecord::DefaultCameraPitch},
    {TEXT("DefaultCameraYaw"), &XMLCharacterViewportRecord::DefaultCameraYaw},
    {TEXT("ZoomRate"), &XMLCharacterViewportRecord::ZoomRate},
    {TEXT("RotationRate"), &XMLCharacterViewportRecord::RotationRate},
};

using FViewport = NCCharacterViewportWnd;
}

UBOOL XMLCharacterViewportWindowData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLCharacterViewportWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLCharacterViewportWindowData(%s):default property processing failed!!"));
        return 0;
    }
    // R refers to the member itself, so after a failed Process the record keeps whatever was read
    // up to that point.
    XMLCharacterViewportRecord& R = m_Record;
    // Returns 0 so that a caller can report the attribute and fail in a single return statement.
    const auto Missing = [this](const TCHAR* Attribute) {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLCharacterViewportWindowData(%s):%s is not defined!!"),
                                              *GetName(), Attribute);
        return 0;
    };
    R.CharacterScale = Node->GetAttributeFloat(TEXT("CharacterScale"));
    if (R.CharacterScale == XML_UNDEFINED_FLOAT)
        return Missing(TEXT("CharacterScale"));
    // Stops at the first gap: if ZoomRate is missing, the six values before it are already stored,
    // and RotationRate is never read.
    for (const FIntAttribute& Attribute : RequiredInts)
    {
        R.*Attribute.Field = Node->GetAttributeInt(Attribute.Name);
        if (R.*Attribute.Field == XML_UNDEFINED_INT)
            return Missing(Attribute.Name);
    }
    // The background is optional and stored unchecked, while the mask below must be given.
    R.BackgroundTex = Node->GetAttributeString(TEXT("BackgroundTex"));
    R.MaskTex = Node->GetAttributeString(TEXT("MaskTex"));
    if (IsUndefined(R.MaskTex))
        return Missing(TEXT("MaskTex"));
    // Neither NpcID nor UserInfo is checked, so leaving them out does not make the element fail.
    R.NpcID = Node->GetAttributeInt(TEXT("NpcID"));
    R.UserInfo = Node->GetAttributeBool(TEXT("UserInfo"));
    return 1;
    unguard;
}

void XMLCharacterViewportWindowData::Serialize(FArchive& Ar)
{
    guard(XMLCharacterViewportWindowData::Serialize);
    XMLUIData::Serialize(Ar);
    XMLCharacterViewportRecord& R = m_Record;
    // The archive follows the order in which Process reads the attributes. Changing it would make
    // existing archives load into the wrong fields.
    Ar << R.CharacterScale << R.CharacterOffsetX << R.CharacterOffsetY << R.CameraDistMax << R.CameraDistMin
       << R.DefaultCameraPitch << R.DefaultCameraYaw << R.ZoomRate << R.RotationRate << R.BackgroundTex << R.MaskTex
       << R.NpcID << R.UserInfo;
    unguard;
}

// The fields go to the viewport as stored, the minimum distance before the maximum.
UBOOL XMLCharacterViewportWindowData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLCharacterViewportWindowData::Create);
    const XMLCharacterViewportRecord& R = m_Record;
    // The record and the archive have the maximum distance first, but the constructor takes the
    // minimum first. Both are INT, so a swap would compile without complaint. UserInfo is not
    // passed, as it only decides the registration below.
    auto* Viewport = new NCCharacterViewportWnd(R.CharacterScale, R.CharacterOffsetX, R.CharacterOffsetY,
                                                R.CameraDistMin, R.CameraDistMax, R.DefaultCameraPitch,
                                                R.DefaultCameraYaw, R.ZoomRate, R.RotationRate, R.BackgroundTex,
                                                R.MaskTex, R.NpcID);
    // CreateDefaultProperty is not handed the window, so m_pWnd must be set before that call.
    m_pWnd = Viewport;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLCharacterViewportWindowData(%s):failed to create default property!!"));
        return 0;
    }
    // Registration comes last, so a viewport whose default properties failed is never given to the
    // console. Without a console window the creation still succeeds.
    if (GConsoleWnd)
    {
        // A nonzero UserInfo makes this the console's character viewport; zero adds it to the list
        // of NPC viewports instead.
        if (R.UserInfo != 0)
            GConsoleWnd->SetCharacterViewportWnd(Viewport);
        else
            GConsoleWnd->AddNPCViewportList(Viewport);
    }
    return 1;
    unguard;
}

INT XMLCharacterViewportWindowData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                                   const XMLPropertyMode& Mode)
{
    guard(XMLCharacterViewportWindowData::AccessProperty);
    // Each row pairs a name with a getter and a setter on the live viewport. The two offsets are
    // read from one value with X and Y parts, and the cast to INT drops any fraction, so 12.7
    // would show as 12.
    static const XMLNumberRow<FViewport> Numbers[] = {
        {TEXT("CharacterOffsetX"), [](FViewport& V) { return static_cast<INT>(V.GetCharacterOffset().X); },
         [](FViewport& V, INT N) { V.SetCharacterOffsetX(N); }},
        {TEXT("CharacterOffsetY"), [](FViewport& V) { return static_cast<INT>(V.GetCharacterOffset().Y); },
         [](FViewport& V, INT N) { V.SetCharacterOffsetY(N); }},
        {TEXT("CameraDistMax"), [](FViewport& V) { return V.GetCameraDistMax(); },
         [](FViewport& V, INT N) { V.SetCameraDistMax(N); }},
        {TEXT("CameraDistMin"), [](FViewport& V) { return V.GetCameraDistMin(); },
         [](FViewport& V, INT N) { V.SetCameraDistMin(N); }},
        {TEXT("DefaultCameraPitch"), [](FViewport& V) { return V.GetDefaultCameraPitch(); },
         [](FViewport& V, INT N) { V.SetDefaultCameraPitch(N); }},
        {TEXT("DefaultCameraYaw"), [](FViewport& V) { return V.GetDefaultCameraYaw(); },
         [](FViewport& V, INT N) { V.SetDefaultCameraYaw(N); }},
        {TEXT("ZoomRate"), [](FViewport& V) { return V.GetZoomRate(); }, [](FViewport& V, INT N) { V.SetZoomRate(N); }},
        {TEXT("RotationRate"), [](FViewport& V) { return V.GetRotationRate(); },
         [](FViewport& V, INT N) { V.SetRotationRate(N); }},
    };
    // The lambda returns 1 when a number row has handled the property and 0 when it knows no such
    // name. It captures by reference, which lets the readers fill the caller's Value.
    return XMLAccessElementRows<FViewport>(
        *this, Control, Path, Value, Mode, [&](FViewport& Viewport, const TArray<FString>& Parts) {
            // The number rows are tried first; only a name they do not handle reaches the text
            // comparisons below.
            if (XMLAccessNumberRow(Numbers, Viewport, Parts[0], Value, Mode.bSet))
                return 1;
            // The scale is a float but is edited as text: 1.5 is shown as "1.500000", and the text
            // written back is converted with appAtof.
            if (Parts[0] == TEXT("CharacterScale"))
                return XMLAccessTextRow(
                    Value, Mode.bSet, [&] { return FString::Printf(TEXT("%f"), Viewport.GetCharacterScale()); },
                    [&](const FString& Text) { Viewport.SetCharacterScale(static_cast<FLOAT>(appAtof(*Text))); });
            if (Parts[0] == TEXT("MaskTex"))
                return XMLAccessTextRow(Value, Mode.bSet, [&] { return Viewport.GetMaskTex(); },
                                        [&](const FString& Text) { Viewport.SetMaskTex(Text); });
            // BackgroundTex, NpcID and UserInfo have no row, so they end here with 0 although
            // Process reads them from XML.
            return 0;
        });
    unguard;
}

UBOOL XMLFishViewportWindowData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLFishViewportWindowData::Process);
    // Success returns at once, because there are no further attributes to read; only a failure
    // reaches the report.
    if (XMLUIData::Process(Node, ParentName))
        return 1;
    ReportError(TEXT("XMLFishViewportWindowData(%s):default property processing failed!!"));
    return 0;
    unguard;
}

UBOOL XMLFishViewportWindowData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLFishViewportWindowData::Create);
    // The window is made without arguments and stored directly in m_pWnd, ready for
    // CreateDefaultProperty.
    m_pWnd = new NCFishViewportWnd;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLFishViewportWindowData(%s):failed to create default property!!"));
        return 0;
    }
    // As with the character viewport, the console learns of the window only after its default
    // properties exist, and a missing console is not a failure.
    if (GConsoleWnd)
        GConsoleWnd->SetFishVIewportWnd(m_pWnd);
    return 1;
    unguard;
}

/*
 * Loads, archives and builds the weight gauge window NCInvenWeightWnd, and exposes its settings to
 * the property editor. Twelve texture names are kept as a table of four groups by three parts, and
 * one index order ties together the attribute names, the record, the archive and the window's
 * getters and setters. Process stores raw values with markers for missing ones, Create turns them
 * into calls on a new window, and AccessProperty works on the live window instead of the record.
 */
#include "Elements/XMLInvenWeightData.h"
#include "Elements/XMLPropertyRows.h"

#include "ItemWindows/NCInvenWeightWnd.h"
#include "Loader/XMLNode.h"

namespace
{
// Entry N here must name the same group as entry N of GroupGetters and GroupSetters and row N of
// Textures; reordering one alone would send textures to the wrong group.
const TCHAR* const GroupNames[4] = {TEXT("Step"), TEXT("Warn"), TEXT("Added"), TEXT("Back")};
const TCHAR* const PartNames[3] = {TEXT("Left"), TEXT("Mid"), TEXT("Right")};

using FGroupGetter = void (NCInvenWeightWnd::*)(FString&, FString&, FString&) const;
using FGroupSetter = void (NCInvenWeightWnd::*)(const FString&, const FString&, const FString&);
const FGroupGetter GroupGetters[4] = {&NCInvenWeightWnd::GetTextureStep, &NCInvenWeightWnd::GetTextureWarn,
                                      &NCInvenWeightWnd::GetTextureAdded, &NCInvenWeightWnd::GetTextureBack};
const FGroupSetter GroupSetters[4] = {&NCInvenWeightWnd::SetTextureStep, &NCInvenWeightWnd::SetTextureWarn,
                                      &NCInvenWeightWnd::SetTextureAdded, &NCInvenWeightWnd::SetTextureBack};

FString AttributeName(INT Group, INT Part)
{
    // Group 1 and part 2 give "TextureWarnRight".
    return FString::Printf(TEXT("Texture%s%s"), GroupNames[Group], PartNames[Part]);
}

INT AccessGaugeText(NCInvenWeightWnd& Gauge, const TArray<FString>& Parts, NUIEditorPropertyValue& Value,
                    const XMLPropertyMode& Mode)
{
    const FString Name = Gauge.GetGaugeFontTextureName();
    INT Width = 0;
    INT Height = 0;
    Gauge.GetGaugeFontSize(Width, Height);
    // A path of just "GaugeText" has no value to read or write; it succeeds only as a check, and
    // only when the window has a gauge font texture name.
    if (Parts.Num() < 2)
        return Mode.bCheck && Name.Len() > 0;
    if (Parts[1] == TEXT("Texture"))
        return XMLAccessTextRow(Value, Mode.bSet, [&] { return Name; },
                                [&](const FString& Text) { Gauge.SetGaugeFontTextureName(Text); });
    // The window takes both font dimensions in one call, so changing one passes the other back
    // unchanged: with a size of 8 by 12, writing 10 to FontWidth calls SetGaugeFontSize(10, 12).
    if (Parts[1] == TEXT("FontWidth"))
        return XMLAccessIntegerRow(Value, Mode.bSet, [&] { return Width; },
                                   [&](INT Number) { Gauge.SetGaugeFontSize(Number, Height); });
    if (Parts[1] == TEXT("FontHeight"))
        return XMLAccessIntegerRow(Value, Mode.bSet, [&] { return Height; },
                                   [&](INT Number) { Gauge.SetGaugeFontSize(Width, Number); });
    return 0;
}

// "Texture<Group><Part>": a write keeps the group's other two names.
INT AccessTextureName(NCInvenWeightWnd& Gauge, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    for (INT Group = 0; Group < 4; ++Group)
    {
        for (INT Part = 0; Part < 3; ++Part)
        {
            if (Name != AttributeName(Group, Part))
                continue;
            // The setters take a whole group, so all three names are fetched first. For
            // "TextureWarnMid" the indexes are 1 and 1: Names[1] is returned, or replaced before
            // the three go back through SetTextureWarn.
            FString Names[3];
            (Gauge.*GroupGetters[Group])(Names[0], Names[1], Names[2]);
            if (!bSet)
            {
                Value.Text = Names[Part];
                return 1;
            }
            Names[Part] = Value.Text;
            (Gauge.*GroupSetters[Group])(Names[0], Names[1], Names[2]);
            return 1;
        }
    }
    return 0;
}
}

UBOOL XMLInvenWeightData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLInvenWeightData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLInvenWeightData(%s):default property processing failed!!"));
        return 0;
    }
    XMLInvenWeightRecord& R = m_Record;
    // Nothing past the base properties is mandatory here; missing attributes keep their undefined
    // markers for Create to test.
    R.Target = Node->GetAttributeString(TEXT("Target"));
    R.TextureWidth = Node->GetAttributeInt(TEXT("TextureWidth"));
    R.TextureHeight = Node->GetAttributeInt(TEXT("TextureHeight"));
    for (INT Group = 0; Group < 4; ++Group)
    {
        for (INT Part = 0; Part < 3; ++Part)
            R.Textures[Group][Part] = Node->GetAttributeString(*AttributeName(Group, Part));
    }
    XMLNode* Text = nullptr;
    // Without a GaugeText child the three font fields keep the values the record already had.
    if (Node->GetUniqueChildNode(TEXT("GaugeText"), &Text))
    {
        R.GaugeTextTexture = Text->GetAttributeString(TEXT("Texture"));
        R.FontWidth = Text->GetAttributeInt(TEXT("FontWidth"));
        R.FontHeight = Text->GetAttributeInt(TEXT("FontHeight"));
    }
    return 1;
    unguard;
}

void XMLInvenWeightData::Serialize(FArchive& Ar)
{
    guard(XMLInvenWeightData::Serialize);
    XMLUIData::Serialize(Ar);
    XMLInvenWeightRecord& R = m_Record;
    Ar << R.Target << R.TextureWidth << R.TextureHeight;
    // The cache's order: step, warn, added, back.
    for (auto& Group : R.Textures)
        Ar << Group[0] << Group[1] << Group[2];
    Ar << R.GaugeTextTexture << R.FontWidth << R.FontHeight;
    unguard;
}

UBOOL XMLInvenWeightData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLInvenWeightData::Create);
    XMLInvenWeightRecord& R = m_Record;
    auto* Gauge = new NCInvenWeightWnd;
    m_pWnd = Gauge;
    // Undefined text is replaced in the record itself, here and in the loop below, so after Create
    // m_Record holds empty text where the XML gave none.
    R.Target = EmptyIfUndefined(R.Target);
    if (R.Target == TEXT("Pet"))
        Gauge->SetTargetPet(1);
    if (R.TextureWidth != XML_UNDEFINED_INT)
        Gauge->SetTextureWidth(R.TextureWidth);
    if (R.TextureHeight != XML_UNDEFINED_INT)
        Gauge->SetTextureHeight(R.TextureHeight);
    for (auto& Names : R.Textures)
    {
        for (FString& Name : Names)
            Name = EmptyIfUndefined(Name);
    }
    const auto& T = R.Textures;
    Gauge->SetTextureStep(T[0][0], T[0][1], T[0][2]);
    Gauge->SetTextureWarn(T[1][0], T[1][1], T[1][2]);
    Gauge->SetTextureAdded(T[2][0], T[2][1], T[2][2]);
    Gauge->SetTextureBack(T[3][0], T[3][1], T[3][2]);
    if (IsDefined(R.GaugeTextTexture))
        Gauge->SetGaugeFontTextureName(R.GaugeTextTexture);
    // Width and height are applied as a pair; when just one is given, neither is used.
    if (R.FontWidth != XML_UNDEFINED_INT && R.FontHeight != XML_UNDEFINED_INT)
        Gauge->SetGaugeFontSize(R.FontWidth, R.FontHeight);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLInvenWeightData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLInvenWeightData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    guard(XMLInvenWeightData::AccessProperty);
    // In XML the Target is the word "Pet", but the editor reads and writes it as the number behind
    // GetTargetPet.
    static const XMLNumberRow<NCInvenWeightWnd> Numbers[] = {
        {TEXT("Target"), [](NCInvenWeightWnd& G) { return G.GetTargetPet(); },
         [](NCInvenWeightWnd& G, INT V) { G.SetTargetPet(V); }},
        {TEXT("TextureWidth"), [](NCInvenWeightWnd& G) { return G.GetTextureWidth(); },
         [](NCInvenWeightWnd& G, INT V) { G.SetTextureWidth(V); }},
        {TEXT("TextureHeight"), [](NCInvenWeightWnd& G) { return G.GetTextureHeight(); },
         [](NCInvenWeightWnd& G, INT V) { G.SetTextureHeight(V); }},
    };
    return XMLAccessElementRows<NCInvenWeightWnd>(
        *this, Control, Path, Value, Mode, [&](NCInvenWeightWnd& Gauge, const TArray<FString>& Parts) {
            // TextureWidth and TextureHeight share the "Texture" prefix with the texture names,
            // but no group and part combine to either, so the tests below cannot mistake one for
            // the other.
            if (XMLAccessNumberRow(Numbers, Gauge, Parts[0], Value, Mode.bSet))
                return 1;
            if (Parts[0] == TEXT("GaugeText"))
                return AccessGaugeText(Gauge, Parts, Value, Mode);
            return AccessTextureName(Gauge, Parts[0], Value, Mode.bSet);
        });
    unguard;
}

/*
 * Turns scene source text into script classes with default values, and writes scene items back out
 * as text. QvCompileSceneSource runs a line reader over the source, declares the class and stores
 * its defaults in one shared map; the UQvSceneInfo constructor later copies them from that map, so
 * a class must be compiled before its objects are made. Items are read and written by name through
 * shared member tables plus hand-written branches for bytes, flags, colours and nested records.
 * Items made by the reader are rooted, and are unrooted when reading fails or when a later compile
 * replaces the list that holds them.
 */
#include "SceneInfo.h"

#include "App.h"

#include <optional>
#include <string_view>
#include <vector>

IMPLEMENT_CLASS(UQvSceneItem, 0, TEXT("Engine"))
IMPLEMENT_CLASS(UQvSceneInfo, 0, TEXT("Engine"))

namespace
{
using FSceneText = std::u16string_view;

constexpr const TCHAR* ScenePackage = TEXT("QuorvaneSceneInfo");

// The defaults a compiled scene class gives its objects.
struct FSceneClassDefaults
{
    // One bit for each on/off setting: ReadSetting packs them and the UQvSceneInfo constructor
    // unpacks them, so both must keep the same bit order.
    DWORD Flags = 0;
    FLOAT PlayRate = 0.f;
    FLOAT NearClippingPlane = 0.f;
    FLOAT FarClippingPlane = 0.f;
    // Entries can be null where the source skipped an index, so code walking this list must test
    // each one.
    TArray<UQvSceneItem*> SceneInfo;
};

// The one store shared by the compiler and the UQvSceneInfo constructor, keyed by class. Being a
// function-local static, it is built on first use and does not depend on the initialization order
// of other statics.
TMap<UClass*, FSceneClassDefaults>& SceneClassDefaults()
{
    static TMap<UClass*, FSceneClassDefaults> Defaults;
    return Defaults;
}

FString SceneQuoted(const FString& Text)
{
    return FString::Printf(TEXT("\"%s\""), *Text);
}

// Writes six decimals, so 1.5 becomes 1.500000.
FString SceneFloat(FLOAT Value)
{
    return FString::Printf(TEXT("%f"), static_cast<double>(Value));
}

// Works on a view and copies nothing, so the result is valid only as long as the text it was cut
// from. The carriage return is trimmed too, because Read splits on the line feed alone and leaves
// it at the end of Windows-style lines.
FSceneText TrimSceneText(FSceneText Text)
{
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t' || Text.front() == '\r'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t' || Text.back() == '\r'))
        Text.remove_suffix(1);
    return Text;
}

// A double-quoted text with backslash escapes; the text itself when it is not quoted.
FString UnquoteSceneText(FSceneText Text)
{
    if (Text.size() < 2 || Text.front() != '"' || Text.back() != '"')
        return FString(Text);
    FString Out;
    // Runs between the two outer quotes, so neither reaches the output.
    for (size_t i = 1; i + 1 < Text.size(); ++i)
    {
        // A backslash makes the next character literal: "a\"b" gives a"b. The bound keeps the
        // closing quote out of reach, so in "a\" the backslash itself is kept.
        if (Text[i] == '\\' && i + 2 < Text.size())
            ++i;
        Out += Text[i];
    }
    return Out;
}

// Splits "(A=1,B="x,y")" into its top-level "name=value" parts.
std::vector<FSceneText> SplitSceneRecord(FSceneText Text)
{
    // The parts are views into the caller's text, which must outlive them.
    std::vector<FSceneText> Parts;
    if (Text.size() < 2 || Text.front() != '(' || Text.back() != ')')
        return Parts;
    Text = Text.substr(1, Text.size() - 2);
    size_t Start = 0;
    UBOOL bQuoted = 0;
    // The loop goes one step past the last character so that the end of the text closes the final
    // part just as a comma would.
    for (size_t i = 0; i <= Text.size(); ++i)
    {
        // Inside quotes an escaped character is stepped over, so that \" does not end the quoted
        // stretch and expose a later comma as a separator.
        if (i < Text.size() && bQuoted && Text[i] == '\\')
        {
            ++i;
            continue;
        }
        if (i < Text.size() && Text[i] == '"')
            bQuoted = !bQuoted;
        if (i == Text.size() || (Text[i] == ',' && !bQuoted))
        {
            // Empty parts are dropped: "(A=1,,B=2)" yields two parts, not three.
            if (i > Start)
                Parts.push_back(Text.substr(Start, i - Start));
            Start = i + 1;
        }
    }
    return Parts;
}

// Calls Take(name, value) for each part of a record.
template <typename TTake>
UBOOL ForEachSceneRecordField(const FString& Record, TTake Take)
{
    // Fields are handed over in text order and the first refusal stops the walk. Fields already
    // taken stay applied, so a caller that gets 0 may hold a partly filled record.
    for (FSceneText Part : SplitSceneRecord(Record.View()))
    {
        // The split is at the first equals sign, so a value may contain further ones:
        // AnimName="a=b" gives the name AnimName and the value "a=b" with its quotes.
        const size_t Equals = Part.find('=');
        if (Equals == FSceneText::npos || !Take(FString(Part.substr(0, Equals)), FString(Part.substr(Equals + 1))))
            return 0;
    }
    return 1;
}

INT SceneInt(const FString& Value)
{
    return appAtoi(*Value);
}

FLOAT SceneFloatValue(const FString& Value)
{
    return appAtof(*Value);
}

// The index of "Name(<i>)" when Name starts Text; none otherwise.
std::optional<INT> SceneIndexOf(const FString& Text, const TCHAR* Name)
{
    const FSceneText View = Text.View();
    const FSceneText Prefix = FSceneText(Name);
    // The shortest match is the name plus three characters, as in "Items(0)"; "Items()" is too
    // short and is refused. The size is tested first, which keeps the indexing that follows in
    // bounds.
    if (View.size() < Prefix.size() + 3 || View.substr(0, Prefix.size()) != Prefix || View[Prefix.size()] != '(' ||
        View.back() != ')')
        return std::nullopt;
    // The text passed on still ends in the closing parenthesis, so for "Items(12)" the number is
    // read from "12)".
    const INT Index = appAtoi(*FString(View.substr(Prefix.size() + 1)));
    return Index >= 0 ? std::optional<INT>(Index) : std::nullopt;
}

// Writes one record on a single line in the form that SplitSceneRecord takes apart. The field
// names must match those in ImportNpcField, which refuses a name it does not know; the order of
// the fields is free.
FString ExportNpcRecord(const FQvSceneNpcRecord& Npc)
{
    return FString::Printf(TEXT("(NpcDesc=%s,NpcItemType=%d,NpcID=%d,Index=%d,TargetIndex=%d,LocX=%s,LocY=%s,LocZ=%s,"
                                "Yaw=%d,SkillID=%d,AnimName=%s,IsFly=%d,IsRun=%d,IsLoop=%d,ImmInsight=%d)"),
                           *SceneQuoted(Npc.NpcDesc), Npc.NpcItemType, Npc.NpcID, Npc.Index, Npc.TargetIndex,
                           *SceneFloat(Npc.LocX), *SceneFloat(Npc.LocY), *SceneFloat(Npc.LocZ), Npc.Yaw, Npc.SkillID,
                           *SceneQuoted(Npc.AnimName), Npc.IsFly, Npc.IsRun, Npc.IsLoop, Npc.ImmInsight);
}

// The counterpart of ImportPcField, built in three steps because the number of item slots comes
// from ItemSlotCount. The opening text leaves the parenthesis unclosed and the last step closes
// it.
FString ExportPcRecord(const FQvScenePcRecord& Pc)
{
    FString Text = FString::Printf(
        TEXT("(PcDesc=%s,PcItemType=%d,LocX=%s,LocY=%s,LocZ=%s,Index=%d,TargetIndex=%d,IsSelfPawn=%d,Race=%d,IsMage=%d,"
             "Sex=%d,Yaw=%d,SkillID=%d,AnimName=%s,SetItemName=%d,SetItemType=%d"),
        *SceneQuoted(Pc.PcDesc), Pc.PcItemType, *SceneFloat(Pc.LocX), *SceneFloat(Pc.LocY), *SceneFloat(Pc.LocZ),
        Pc.Index, Pc.TargetIndex, Pc.IsSelfPawn, Pc.Race, Pc.IsMage, Pc.Sex, Pc.Yaw, Pc.SkillID,
        *SceneQuoted(Pc.AnimName), Pc.SetItemName, Pc.SetItemType);
    // Each slot becomes its own field, such as Items(3)=57, so that slots are matched by index and
    // not by position.
    for (INT Slot = 0; Slot < FQvScenePcRecord::ItemSlotCount; ++Slot)
        Text += FString::Printf(TEXT(",Items(%d)=%d"), Slot, Pc.Items[Slot]);
    return Text + FString::Printf(TEXT(",IsRun=%d,IsLoop=%d,UseSpirit=%d,ImmInsight=%d)"), Pc.IsRun, Pc.IsLoop,
                                  Pc.UseSpirit, Pc.ImmInsight);
}

// Stores one named field and returns 0 for an unknown name, which makes the whole line fail in
// ForEachSceneRecordField. Fields that the text leaves out keep the value they had.
UBOOL ImportNpcField(FQvSceneNpcRecord& Npc, const FString& Name, const FString& Value)
{
    // The value is read as a number up front for the branches that need one; the text and float
    // branches ignore it and parse the value themselves.
    const INT Number = SceneInt(Value);
    if (Name == TEXT("NpcDesc")) Npc.NpcDesc = UnquoteSceneText(Value.View());
    else if (Name == TEXT("NpcItemType")) Npc.NpcItemType = static_cast<BYTE>(Number);
    else if (Name == TEXT("NpcID")) Npc.NpcID = Number;
    else if (Name == TEXT("Index")) Npc.Index = Number;
    else if (Name == TEXT("TargetIndex")) Npc.TargetIndex = Number;
    else if (Name == TEXT("LocX")) Npc.LocX = SceneFloatValue(Value);
    else if (Name == TEXT("LocY")) Npc.LocY = SceneFloatValue(Value);
    else if (Name == TEXT("LocZ")) Npc.LocZ = SceneFloatValue(Value);
    else if (Name == TEXT("Yaw")) Npc.Yaw = Number;
    else if (Name == TEXT("SkillID")) Npc.SkillID = Number;
    else if (Name == TEXT("AnimName")) Npc.AnimName = UnquoteSceneText(Value.View());
    else if (Name == TEXT("IsFly")) Npc.IsFly = Number != 0;
    else if (Name == TEXT("IsRun")) Npc.IsRun = Number != 0;
    else if (Name == TEXT("IsLoop")) Npc.IsLoop = Number != 0;
    else if (Name == TEXT("ImmInsight")) Npc.ImmInsight = Number != 0;
    else return 0;
    return 1;
}

// Works like ImportNpcField, with the item slots as an additional case that carries an index in
// the field name.
UBOOL ImportPcField(FQvScenePcRecord& Pc, const FString& Name, const FString& Value)
{
    const INT Number = SceneInt(Value);
    // The indexed form is tried first since its name varies with the slot and cannot be compared
    // with a fixed text.
    if (const std::optional<INT> Slot = SceneIndexOf(Name, TEXT("Items")))
    {
        // SceneIndexOf has already ruled out negative numbers, so this upper bound completes the
        // range check before the write.
        if (*Slot >= FQvScenePcRecord::ItemSlotCount)
            return 0;
        Pc.Items[*Slot] = Number;
    }
    else if (Name == TEXT("PcDesc")) Pc.PcDesc = UnquoteSceneText(Value.View());
    else if (Name == TEXT("PcItemType")) Pc.PcItemType = static_cast<BYTE>(Number);
    else if (Name == TEXT("LocX")) Pc.LocX = SceneFloatValue(Value);
    else if (Name == TEXT("LocY")) Pc.LocY = SceneFloatValue(Value);
    else if (Name == TEXT("LocZ")) Pc.LocZ = SceneFloatValue(Value);
    else if (Name == TEXT("Index")) Pc.Index = Number;
    else if (Name == TEXT("TargetIndex")) Pc.TargetIndex = Number;
    else if (Name == TEXT("IsSelfPawn")) Pc.IsSelfPawn = Number != 0;
    else if (Name == TEXT("Race")) Pc.Race = Number;
    else if (Name == TEXT("IsMage")) Pc.IsMage = Number != 0;
    else if (Name == TEXT("Sex")) Pc.Sex = Number;
    else if (Name == TEXT("Yaw")) Pc.Yaw = Number;
    else if (Name == TEXT("SkillID")) Pc.SkillID = Number;
    else if (Name == TEXT("AnimName")) Pc.AnimName = UnquoteSceneText(Value.View());
    else if (Name == TEXT("SetItemName")) Pc.SetItemName = Number;
    else if (Name == TEXT("SetItemType")) Pc.SetItemType = Number;
    else if (Name == TEXT("IsRun")) Pc.IsRun = Number != 0;
    else if (Name == TEXT("IsLoop")) Pc.IsLoop = Number != 0;
    else if (Name == TEXT("UseSpirit")) Pc.UseSpirit = Number != 0;
    else if (Name == TEXT("ImmInsight")) Pc.ImmInsight = Number != 0;
    else return 0;
    return 1;
}

// The integer members of a scene item, by name.
struct FSceneIntMember
{
    const TCHAR* Name;
    // A pointer to member lets one loop reach the field in whichever item is at hand, through
    // this->*Member.
    INT UQvSceneItem::*Member;
};
// Both ExportProperties and ImportProperty walk this table, so a new row makes an integer member
// written and read with no other change. The names are the keys in the text; renaming one makes
// existing text with the old key fail to import.
const FSceneIntMember SceneIntMembers[] = {
    {TEXT("TargetIndex"), &UQvSceneItem::TargetIndex}, {TEXT("Dist"), &UQvSceneItem::Dist},
    {TEXT("Yaw"), &UQvSceneItem::Yaw},                 {TEXT("Pitch"), &UQvSceneItem::Pitch},
    {TEXT("CameraTime"), &UQvSceneItem::CameraTime},   {TEXT("Duration"), &UQvSceneItem::Duration},
    {TEXT("RelYaw"), &UQvSceneItem::RelYaw},           {TEXT("RelPitch"), &UQvSceneItem::RelPitch},
    {TEXT("RelRoll"), &UQvSceneItem::RelRoll},         {TEXT("WindowType"), &UQvSceneItem::WindowType},
    {TEXT("AnimationType"), &UQvSceneItem::AnimationType}, {TEXT("FontType"), &UQvSceneItem::FontType},
    {TEXT("BackgroundType"), &UQvSceneItem::BackgroundType}, {TEXT("MsgNo"), &UQvSceneItem::MsgNo},
    {TEXT("SlideDirection"), &UQvSceneItem::SlideDirection}, {TEXT("SlidingTime"), &UQvSceneItem::SlidingTime},
    {TEXT("SlideTexUSize"), &UQvSceneItem::SlideTexUSize}, {TEXT("SlideTexVSize"), &UQvSceneItem::SlideTexVSize},
    {TEXT("SlideMoveRatio"), &UQvSceneItem::SlideMoveRatio}, {TEXT("SlideWndRatio"), &UQvSceneItem::SlideWndRatio},
    {TEXT("PostEffectID"), &UQvSceneItem::PostEffectID}, {TEXT("Volume"), &UQvSceneItem::Volume},
    {TEXT("FadeInTime"), &UQvSceneItem::FadeInTime},   {TEXT("FadeOutTime"), &UQvSceneItem::FadeOutTime},
};

struct FSceneFloatMember
{
    const TCHAR* Name;
    FLOAT UQvSceneItem::*Member;
};
// Kept apart from the integers because the values are printed and parsed as floats.
const FSceneFloatMember SceneFloatMembers[] = {
    {TEXT("Time"), &UQvSceneItem::Time},
    {TEXT("PlayRate"), &UQvSceneItem::PlayRate},
    {TEXT("Fov"), &UQvSceneItem::Fov},
    {TEXT("FadeOutDuration"), &UQvSceneItem::FadeOutDuration},
    {TEXT("FadeInDuration"), &UQvSceneItem::FadeInDuration},
    {TEXT("BlackOutDuration"), &UQvSceneItem::BlackOutDuration},
};

struct FSceneTextMember
{
    const TCHAR* Name;
    FString UQvSceneItem::*Member;
};
// These values are quoted on export and unquoted on import, unlike those in the two number tables.
const FSceneTextMember SceneTextMembers[] = {
    {TEXT("Desc"), &UQvSceneItem::Desc},
    {TEXT("MsgText"), &UQvSceneItem::MsgText},
    {TEXT("SlideTexName"), &UQvSceneItem::SlideTexName},
    {TEXT("MusicName"), &UQvSceneItem::MusicName},
};
}

// Appends one indented "name=value" line per property to Out and leaves what Out already holds.
// The tables come first, then the small members, the colour and the nested records; ImportProperty
// looks names up, so this order is not a rule of the format.
void UQvSceneItem::ExportProperties(FString& Out, const TCHAR* Indent) const
{
    auto Line = [&](const TCHAR* Name, const FString& Value) { Out += FString::Printf(TEXT("%s%s=%s\r\n"), Indent, Name, *Value); };
    for (const FSceneFloatMember& Member : SceneFloatMembers)
        Line(Member.Name, SceneFloat(this->*Member.Member));
    for (const FSceneTextMember& Member : SceneTextMembers)
        Line(Member.Name, SceneQuoted(this->*Member.Member));
    for (const FSceneIntMember& Member : SceneIntMembers)
        Line(Member.Name, FString::Printf(TEXT("%d"), this->*Member.Member));
    // These members are bytes and flags, which an INT member pointer cannot address, so their
    // values are copied into a local table. A member added here also needs its own branch in
    // ImportProperty, or the exported line will be refused.
    const struct
    {
        const TCHAR* Name;
        INT Value;
    } Small[] = {{TEXT("UseCamera"), UseCamera},
                 {TEXT("Wide"), static_cast<INT>(Wide)},
                 {TEXT("RelAngle"), static_cast<INT>(RelAngle)},
                 {TEXT("ImmTarget"), static_cast<INT>(ImmTarget)},
                 {TEXT("ScreenType"), ScreenType},
                 {TEXT("DelayedFadeType"), DelayedFadeType},
                 {TEXT("UseMusic"), static_cast<INT>(UseMusic)},
                 {TEXT("StopMapMusic"), static_cast<INT>(StopMapMusic)},
                 {TEXT("StopMapSoundFx"), static_cast<INT>(StopMapSoundFx)},
                 {TEXT("StopMapAmbient"), static_cast<INT>(StopMapAmbient)},
                 {TEXT("IsSound"), static_cast<INT>(IsSound)},
                 {TEXT("IsVoice"), static_cast<INT>(IsVoice)}};
    for (const auto& Member : Small)
        Line(Member.Name, FString::Printf(TEXT("%d"), Member.Value));
    // Written as a record with named channels, which lets ImportProperty read them in any order.
    Line(TEXT("Color"), FString::Printf(TEXT("(B=%d,G=%d,R=%d,A=%d)"), Color.B, Color.G, Color.R, Color.A));
    for (INT i = 0; i < NpcItems.Num(); ++i)
        Line(*FString::Printf(TEXT("NpcItems(%d)"), i), ExportNpcRecord(NpcItems[i]));
    for (INT i = 0; i < PcItems.Num(); ++i)
        Line(*FString::Printf(TEXT("PcItems(%d)"), i), ExportPcRecord(PcItems[i]));
}

// Stores one "name=value" line in the item, trying the three tables, then the single members, then
// the indexed records. It returns 0 for an unknown name or a refused record field, and
// FSceneSourceReader then rejects the whole source.
UBOOL UQvSceneItem::ImportProperty(const FString& Name, const FString& Value)
{
    for (const FSceneFloatMember& Member : SceneFloatMembers)
        if (Name == Member.Name)
            return (this->*Member.Member = SceneFloatValue(Value)), 1;
    for (const FSceneTextMember& Member : SceneTextMembers)
        if (Name == Member.Name)
            return (this->*Member.Member = UnquoteSceneText(Value.View())), 1;
    for (const FSceneIntMember& Member : SceneIntMembers)
        if (Name == Member.Name)
            return (this->*Member.Member = SceneInt(Value)), 1;
    // From here on the values are small numbers or records. Byte members keep the low eight bits,
    // so 300 is stored as 44, while flags turn any nonzero number into 1.
    const INT Number = SceneInt(Value);
    if (Name == TEXT("UseCamera")) UseCamera = static_cast<BYTE>(Number);
    else if (Name == TEXT("Wide")) Wide = Number != 0;
    else if (Name == TEXT("RelAngle")) RelAngle = Number != 0;
    else if (Name == TEXT("ImmTarget")) ImmTarget = Number != 0;
    else if (Name == TEXT("ScreenType")) ScreenType = static_cast<BYTE>(Number);
    else if (Name == TEXT("DelayedFadeType")) DelayedFadeType = static_cast<BYTE>(Number);
    else if (Name == TEXT("UseMusic")) UseMusic = Number != 0;
    else if (Name == TEXT("StopMapMusic")) StopMapMusic = Number != 0;
    else if (Name == TEXT("StopMapSoundFx")) StopMapSoundFx = Number != 0;
    else if (Name == TEXT("StopMapAmbient")) StopMapAmbient = Number != 0;
    else if (Name == TEXT("IsSound")) IsSound = Number != 0;
    else if (Name == TEXT("IsVoice")) IsVoice = Number != 0;
    else if (Name == TEXT("Color"))
        return ForEachSceneRecordField(Value, [&](const FString& Part, const FString& Byte) {
            // An unknown channel name gives a null pointer, which ends the walk with 0. Channels
            // missing from the text keep their present value.
            BYTE* Channel = Part == TEXT("B") ? &Color.B : Part == TEXT("G") ? &Color.G : Part == TEXT("R") ? &Color.R
                          : Part == TEXT("A") ? &Color.A : nullptr;
            if (Channel)
                *Channel = static_cast<BYTE>(SceneInt(Byte));
            return Channel != nullptr;
        });
    else if (const std::optional<INT> Npc = SceneIndexOf(Name, TEXT("NpcItems")))
    {
        // The list grows until the index exists, so lines may come in any order: NpcItems(2) on an
        // empty list makes three records, of which 0 and 1 stay at their defaults until their own
        // lines arrive.
        while (NpcItems.Num() <= *Npc)
            NpcItems.AddItem(FQvSceneNpcRecord());
        // The record is changed in place, so a second line for the same index updates only the
        // fields it names.
        return ForEachSceneRecordField(Value, [&](const FString& Part, const FString& Text) {
            return ImportNpcField(NpcItems[*Npc], Part, Text);
        });
    }
    else if (const std::optional<INT> Pc = SceneIndexOf(Name, TEXT("PcItems")))
    {
        // Grows in the same way as the NPC list above.
        while (PcItems.Num() <= *Pc)
            PcItems.AddItem(FQvScenePcRecord());
        return ForEachSceneRecordField(Value, [&](const FString& Part, const FString& Text) {
            return ImportPcField(PcItems[*Pc], Part, Text);
        });
    }
    else
        return 0;
    return 1;
}

// Copies the defaults compiled for this object's class. A class with no entry in the map leaves
// the members as they were initialized.
UQvSceneInfo::UQvSceneInfo()
{
    const FSceneClassDefaults* Defaults = SceneClassDefaults().Find(GetClass());
    if (!Defaults)
        return;
    // The shifts follow the order of the names in ReadSetting: flags of 5, binary 0101, turn on
    // ForceToPlay and IsShowMyPC and turn off the other two.
    ForceToPlay = (Defaults->Flags >> 0) & 1;
    IsEscapable = (Defaults->Flags >> 1) & 1;
    IsShowMyPC = (Defaults->Flags >> 2) & 1;
    IsShowOtherPCs = (Defaults->Flags >> 3) & 1;
    PlayRate = Defaults->PlayRate;
    NearClippingPlane = Defaults->NearClippingPlane;
    FarClippingPlane = Defaults->FarClippingPlane;
    // The list holds pointers, so objects of one class share the same items, and a change to an
    // item shows in all of them.
    SceneInfo = Defaults->SceneInfo;
}

void UExporter::ExportToOutputDevice(UObject* Object, UExporter* Exporter, FOutputDevice& Out, const TCHAR* FileType,
                                     INT Indent)
{
    // Only the "copy" type is handled; a null argument or another type writes nothing and reports
    // nothing.
    if (Object && Exporter && FileType && FString(FileType) == TEXT("copy"))
        Exporter->ExportText(Object, Out, Indent);
}

// Builds the whole object block first and sends it with one Log call. An object that is not a
// scene item gets only the opening line, its name and the closing line. Object must not be null,
// which ExportToOutputDevice checks before calling.
void UObjectExporterT3D::ExportText(UObject* Object, FOutputDevice& Out, INT)
{
    FString Text = FString::Printf(TEXT("Begin Object Class=%s Name=%s\r\n"), Object->GetClass()->GetName(),
                                   Object->GetName());
    if (const UQvSceneItem* Item = Cast<UQvSceneItem>(Object))
        Item->ExportProperties(Text, TEXT("  "));
    Text += FString::Printf(TEXT("  Name=%s\r\nEnd Object\r\n"), Object->GetName());
    Out.Log(*Text);
}

namespace
{
// The reading of one scene source.
class FSceneSourceReader
{
public:
    // Reads the source line by line, skips blank lines and stops at the first line that is
    // refused. On success the public members hold the result; on failure the items made so far
    // have been unrooted and the result must not be used.
    UBOOL Read(const FString& Source)
    {
        TArray<FString> Lines;
        Source.ParseIntoArray(TEXT("\n"), &Lines);
        for (const FString& Raw : Lines)
        {
            const FString Line(TrimSceneText(Raw.View()));
            if (Line.Len() && !ReadLine(Line))
                return Fail(Line);
        }
        // Catches a source that ends too early: one with no text at all, or one whose last object
        // was never closed.
        if (ClassName.IsEmpty() || Current)
            return Fail(TEXT("the class line or an End Object is missing"));
        return 1;
    }

    FString ClassName;
    FSceneClassDefaults Defaults;
    // Runs in step with Names: the item at an index here has its name at the same index there.
    TArray<UQvSceneItem*> Made;

private:
    // Sends one trimmed line to its handler according to what has been read so far. The first line
    // with text must be the class line; after that a line is structure, the start or end of an
    // object, a property of the open object, or a setting of the class.
    UBOOL ReadLine(const FString& Line)
    {
        const FSceneText View = Line.View();
        if (ClassName.IsEmpty())
            return ReadClassLine(View);
        // Accepted wherever they appear and not checked for balance; they carry no data.
        if (Line == TEXT("defaultproperties") || Line == TEXT("{") || Line == TEXT("}"))
            return 1;
        if (View.starts_with(u"Begin Object Class=QvSceneItem Name="))
        {
            // Objects do not nest, so a second Begin before End Object is an error.
            if (Current)
                return 0;
            Current = new (UObject::GetTransientPackage()) UQvSceneItem;
            // Only plain C++ containers refer to the item, and the garbage collector does not look
            // into those, so the item is rooted to stay alive.
            Current->AddToRoot();
            Made.AddItem(Current);
            Names.AddItem(FString(View.substr(FSceneText(u"Begin Object Class=QvSceneItem Name=").size())));
            return 1;
        }
        if (Line == TEXT("End Object"))
        {
            // The state is saved before it is cleared so that an End Object with nothing open is
            // refused.
            const UBOOL bOpen = Current != nullptr;
            Current = nullptr;
            return bOpen;
        }
        const size_t Equals = View.find('=');
        if (Equals == FSceneText::npos)
            return 0;
        const FString Name(View.substr(0, Equals));
        const FString Value(View.substr(Equals + 1));
        // The name was already taken from the Begin line, so a Name line inside an object is
        // accepted and ignored.
        if (Current)
            return Name == TEXT("Name") || Current->ImportProperty(Name, Value);
        // The indexed list is tried before the plain settings, since its name changes with each
        // index.
        if (const std::optional<INT> Index = SceneIndexOf(Name, TEXT("SceneInfo")))
            return ReadSceneInfoLine(*Index, Value);
        return ReadSetting(Name, Value);
    }

    // Takes the name between the fixed head and tail: "class Scene01 extends QvSceneInfo;" has 34
    // characters, of which 6 and 21 are fixed, leaving the 7 of Scene01. The size test refuses an
    // empty name.
    UBOOL ReadClassLine(FSceneText View)
    {
        constexpr FSceneText Head = u"class ";
        constexpr FSceneText Tail = u" extends QvSceneInfo;";
        if (!View.starts_with(Head) || !View.ends_with(Tail) || View.size() <= Head.size() + Tail.size())
            return 0;
        ClassName = FString(View.substr(Head.size(), View.size() - Head.size() - Tail.size()));
        for (INT i = 0; i < ClassName.Len(); ++i)
        {
            const TCHAR Ch = ClassName[i];
            const UBOOL bLetter = (Ch >= 'A' && Ch <= 'Z') || (Ch >= 'a' && Ch <= 'z') || Ch == '_';
            // Digits are allowed after the first character only, so Scene01 passes and 01Scene
            // does not.
            if (!bLetter && !(i > 0 && Ch >= '0' && Ch <= '9'))
                return 0;
        }
        return 1;
    }

    // Resolves a reference such as QvSceneItem'Item0' to an item made earlier in the source. An
    // item must therefore come before the line that lists it, and an unknown name is refused. If
    // two items have the same name, the first is taken.
    UBOOL ReadSceneInfoLine(INT Index, const FString& Value)
    {
        for (INT i = 0; i < Names.Num(); ++i)
        {
            if (Value == FString::Printf(TEXT("QvSceneItem'%s'"), *Names[i]))
            {
                // Skipped indices are filled with null: SceneInfo(2) as the first entry gives two
                // nulls and then the item.
                while (Defaults.SceneInfo.Num() <= Index)
                    Defaults.SceneInfo.AddItem(nullptr);
                Defaults.SceneInfo[Index] = Made[i];
                return 1;
            }
        }
        return 0;
    }

    UBOOL ReadSetting(const FString& Name, const FString& Value)
    {
        const TCHAR* const Bits[] = {TEXT("ForceToPlay"), TEXT("IsEscapable"), TEXT("IsShowMyPC"), TEXT("IsShowOtherPCs")};
        for (INT Bit = 0; Bit < 4; ++Bit)
        {
            if (Name == Bits[Bit])
            {
                // Clears the bit and then sets it from the value, so the last line for a setting
                // wins. With flags of 3, IsEscapable=0 clears bit 1 and leaves 1.
                Defaults.Flags = (Defaults.Flags & ~(1u << Bit)) | ((SceneInt(Value) != 0 ? 1u : 0u) << Bit);
                return 1;
            }
        }
        // Chooses the target by name; null marks an unknown setting, which is refused.
        FLOAT* Setting = Name == TEXT("PlayRate")            ? &Defaults.PlayRate
                         : Name == TEXT("NearClippingPlane") ? &Defaults.NearClippingPlane
                         : Name == TEXT("FarClippingPlane")  ? &Defaults.FarClippingPlane
                                                             : nullptr;
        if (Setting)
            *Setting = SceneFloatValue(Value);
        return Setting != nullptr;
    }

    // Logs the line, releases the items made so far from the root set so that they can be
    // collected, and returns 0 so that Read can pass the result straight on.
    UBOOL Fail(const FString& Line)
    {
        debugf(NAME_Warning, TEXT("Scene source: cannot read \"%s\""), *Line);
        for (UQvSceneItem* Item : Made)
            Item->RemoveFromRoot();
        return 0;
    }

    // The object now being read, or null between objects; it decides whether a "name=value" line
    // belongs to an item or to the class.
    UQvSceneItem* Current = nullptr;
    TArray<FString> Names;
};
}

// Compiles one scene source and returns 1 when its class is ready for use. Nothing is declared or
// replaced until the whole source has been read, so a bad source leaves the earlier defaults of
// the class in place.
UBOOL QvCompileSceneSource(const FString& Source)
{
    FSceneSourceReader Reader;
    if (!Reader.Read(Source))
        return 0;
    UClass* Class = UClass::DeclareScriptClass(ScenePackage, *Reader.ClassName, UQvSceneInfo::StaticClass());
    // When the class is compiled again, the items of its old list lose their root reference before
    // the list is overwritten. The new items are separate objects and keep theirs.
    if (FSceneClassDefaults* Old = SceneClassDefaults().Find(Class))
    {
        for (UQvSceneItem* Item : Old->SceneInfo)
            if (Item)
                Item->RemoveFromRoot();
    }
    SceneClassDefaults().Set(Class, Reader.Defaults);
    return 1;
}

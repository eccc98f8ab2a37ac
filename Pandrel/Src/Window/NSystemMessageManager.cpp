/*
 * Turns numbered system messages with typed parameters into text and shows them. Parameters gather
 * in m_Params, from a stack or an event text, each converted to text through the ParamRules table.
 * EndSystemMessageParam then takes the message id, composes the format with the gathered texts and
 * clears the list, so the parameters must be added before that call; SetSystemMessageParam does
 * all of this from one stack. The result goes to the caller's text, to a confirmation dialog, or
 * to the popup, chat line, sound, voice and UI events that the record's kind allows. The three
 * composers treat placeholders and Korean particles differently.
 */
#include "Window/NSystemMessageManager.h"

#include "Engine.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "GameData/NCDataManager.h"
#include "GameData/NItemDataManager.h"
#include "Window/NCParam.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <iterator>
#include <limits>

namespace
{
constexpr INT MaxSystemMsgId = 9999;
constexpr INT NpcIdBase = 1000000;
constexpr INT SystemStringTypeOffset = 1630;
constexpr INT PopupOnlyKind = 4;
constexpr INT PopupAndChatKind = 8;
constexpr INT ScreenMessageParams = 5;

// The parameter types of server system messages.
enum ESysMsgParamType : INT
{
    SMPT_Text = 0,
    SMPT_Number = 1,
    SMPT_NpcName = 2,
    SMPT_ItemName = 3,
    SMPT_SkillName = 4,
    SMPT_CastleName = 5,
    SMPT_Number64 = 6,
    SMPT_Text7 = 7,
    SMPT_RefineryItemName = 8,
    SMPT_SystemStringOffset = 9,
    SMPT_InstantZoneName = 10,
    SMPT_StaticObjectName = 11,
    SMPT_WorldName = 12,
    SMPT_SystemString = 13,
    SMPT_Text14 = 14,
    SMPT_ClassType = 15,
    SMPT_None = 16,
    SMPT_Int = 17,
    SMPT_Int64 = 18,
    SMPT_Number19 = 19,
    SMPT_Number20 = 20,
    SMPT_Number21 = 21,
    SMPT_DyeItemName = 22,
    SMPT_MonsterBookNpcName = 23,
    SMPT_FactionName = 24,
    SMPT_PledgeMasteryName = 25,
};

// The Korean particle markers and their particles after a final consonant, after none, and with
// no parameter text before them (server messages).
struct FParticle
{
    // The character after "%" in a format. ComposeFull also writes it as it stands when the
    // selected parameter is empty.
    TCHAR Marker;
    const TCHAR* AfterFinal;
    const TCHAR* AfterNoFinal;
    const TCHAR* WithoutWord;
};

// The order matters: the short form searches only the first four rows, so a new particle goes at
// the end.
constexpr FParticle Particles[] = {
    {u'\uC774', TEXT("\uC774"), TEXT("\uAC00"), TEXT("\uC774")},       // 이: 이 / 가
    {u'\uC744', TEXT("\uC744"), TEXT("\uB97C"), TEXT("\uB97C")},       // 을: 을 / 를
    {u'\uC740', TEXT("\uC740"), TEXT("\uB294"), TEXT("\uB294")},       // 은: 은 / 는
    {u'\uC640', TEXT("\uACFC"), TEXT("\uC640"), TEXT("\uC640")},       // 와: 과 / 와
    {u'\uB85C', TEXT("\uC73C\uB85C"), TEXT("\uB85C"), TEXT("\uB85C")}, // 로: 으로 / 로
};
// The short form knows the first four only.
constexpr INT ShortFormParticles = 4;

const FParticle* FindParticle(TCHAR Marker, INT Count = static_cast<INT>(std::size(Particles)))
{
    for (INT Index = 0; Index < Count; ++Index)
    {
        if (Particles[Index].Marker == Marker)
            return &Particles[Index];
    }
    return nullptr;
}

UBOOL HasNoFinalConsonant(const FString& Word)
{
    // An empty word counts as having no final consonant, which also keeps Len() - 1 from becoming
    // -1. Otherwise only the last character decides.
    return Word.IsEmpty() || NWndUtil::Han_ChongSung_AType_Check(Word[Word.Len() - 1]) != 0;
}

FString ParticleAfter(const FParticle& Particle, const FString& Word)
{
    // For the marker 이, a word ending in 강 takes 이 and one ending in 나 takes 가.
    return HasNoFinalConsonant(Word) ? Particle.AfterNoFinal : Particle.AfterFinal;
}

FString TableName(EQvNameTable Table, INT Id)
{
    const FString* Name = GQvGameData->FindTableName(Table, Id);
    return Name ? *Name : FString();
}

// As TableName, with the text of the host's name None for a record the table lacks.
FString TableNameOrNone(EQvNameTable Table, INT Id)
{
    const FString* Name = GQvGameData->FindTableName(Table, Id);
    return Name ? *Name : FString(*FName());
}

FString SystemStringInRange(INT Index)
{
    return Index >= 0 && Index <= MaxSystemMsgId ? GQvGameData->GetSystemString(Index) : FString();
}

FString ItemName(INT ClassID)
{
    const TCHAR* Name = GConsoleWnd ? GConsoleWnd->GetItemName(ClassID) : nullptr;
    return Name ? FString(Name) : FString();
}

// The name, then a blank and the item's additional name when it has one.
FString WithAdditionalName(FString Name, INT ClassID)
{
    if (GConsoleWnd && GConsoleWnd->HasAdditionalName(ClassID))
        Name = Name + TEXT(" ") + GConsoleWnd->GetAdditionalItemName(ClassID);
    return Name;
}

FString ItemFullName(INT ClassID)
{
    return WithAdditionalName(ItemName(ClassID), ClassID);
}

// A world id given as text: the world's name, or the text itself when the id names none.
FString WorldName(const FString& WorldID)
{
    return GQvGameData ? GQvGameData->ConvertWorldIDToWorldStr(WorldID) : WorldID;
}

FString ClassTypeName(INT ClassID)
{
    const TCHAR* Name = GConsoleWnd ? GConsoleWnd->GetClassType(ClassID) : nullptr;
    return Name ? FString(Name) : FString();
}

INT TopInt(QvParamStack& Stack)
{
    // Top takes the value off the stack, so each call moves on to the next entry. The cast keeps
    // the low 32 bits.
    return static_cast<INT>(Stack.Top());
}

// A placeholder: "$", a letter and a digit.
UBOOL IsPlaceholder(const FString& Format, INT Index)
{
    // The letter and the digit must both lie inside the format, so a "$s" at the very end is plain
    // text.
    if (Index + 2 >= Format.Len())
        return 0;
    const TCHAR Letter = Format[Index + 1];
    const TCHAR Digit = Format[Index + 2];
    const UBOOL bLetter = (Letter >= u'a' && Letter <= u'z') || (Letter >= u'A' && Letter <= u'Z');
    // One digit only: "$s12" is placeholder 1 followed by a plain "2", unlike in
    // MakeFullSystemMsg, which reads the whole number 12.
    return bLetter && Digit >= u'0' && Digit <= u'9';
}
}

// FQvServerSysMsgParam.

void FQvServerSysMsgParam::SetInt(INT Value)
{
    Text = FString::Printf(TEXT("%d"), Value);
}

void FQvServerSysMsgParam::SetInt64(SQWORD Value)
{
    Text = FString::Printf(TEXT("%I64d"), Value);
}

void FQvServerSysMsgParam::SetNumber(SQWORD Value)
{
    Text = NWndUtil::MakeStackableNumStr(Value);
}

// Reading parameters.

namespace
{
// What a parameter type carries after its type: a text, a 32-bit or 64-bit number, a skill (id,
// level and sub-level) or an item with its refinery option.
enum class ESysMsgValue
{
    Text,
    Int,
    Int64,
    Skill,
    RefineryItem,
};

// A parameter's value as read, before it becomes text: a skill's level and sub-level, or an
// item's refinery option, follow the id in Second and Third.
struct FSysMsgValue
{
    FString Text;
    SQWORD Number = 0;
    INT Second = 0;
    INT Third = 0;
};

using FSysMsgFormat = void (*)(FQvServerSysMsgParam& Param, const FSysMsgValue& Value);

void AsText(FQvServerSysMsgParam& Param, const FSysMsgValue& Value) { Param.SetString(*Value.Text); }
void AsWorldName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value) { Param.Text = WorldName(Value.Text); }
void AsNumber(FQvServerSysMsgParam& Param, const FSysMsgValue& Value) { Param.SetNumber(Value.Number); }
void AsInt(FQvServerSysMsgParam& Param, const FSysMsgValue& Value) { Param.SetInt(static_cast<INT>(Value.Number)); }
void AsInt64(FQvServerSysMsgParam& Param, const FSysMsgValue& Value) { Param.SetInt64(Value.Number); }

// The value carries the NPC id plus 1,000,000; a value too small to carry an id names nobody.
void AsNpcName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    // 1,020,001 gives NPC 20,001. The subtraction is done in 64 bits because an INT near its lower
    // limit would overflow; a result below the INT range leaves the text empty.
    const SQWORD NpcID = static_cast<SQWORD>(static_cast<INT>(Value.Number)) - NpcIdBase;
    if (NpcID >= std::numeric_limits<INT>::min())
        Param.Text = GQvGameData->GetNpcName(static_cast<INT>(NpcID));
}

void AsItemName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    Param.Text = ItemName(static_cast<INT>(Value.Number));
}

void AsItemFullName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    Param.Text = ItemFullName(static_cast<INT>(Value.Number));
}

// The skill's name at the level and sub-level, both taken as 16-bit values.
void AsSkillName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    const TCHAR* Name = GConsoleWnd ? GConsoleWnd->GetMSName(static_cast<INT>(Value.Number),
                                                              static_cast<WORD>(Value.Second),
                                                              static_cast<WORD>(Value.Third))
                                    : nullptr;
    Param.Text = Name ? FString(Name) : FString();
}

// The item's name with its refinery prefix, then its additional name.
void AsRefineryItemName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    const INT ClassID = static_cast<INT>(Value.Number);
    Param.Text = WithAdditionalName(NItemDataManager::GetObjPtr()->GetRefineryItemName(ClassID, Value.Second), ClassID);
}

void AsSystemString(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    Param.Text = SystemStringInRange(static_cast<INT>(Value.Number));
}

void AsSystemStringWithOffset(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    // The offset is added before the range test: 5 gives string 1635, while 8370 gives 10000,
    // which is past the last string and so an empty text.
    Param.Text = SystemStringInRange(static_cast<INT>(Value.Number) + SystemStringTypeOffset);
}

void AsClassType(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    Param.Text = ClassTypeName(static_cast<INT>(Value.Number));
}

// The table is a template argument, so one function serves every table and still fits the plain
// function pointer in FSysMsgParamRule.
template <EQvNameTable Table>
void AsTableName(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    Param.Text = TableName(Table, static_cast<INT>(Value.Number));
}

template <EQvNameTable Table>
void AsTableNameOrNone(FQvServerSysMsgParam& Param, const FSysMsgValue& Value)
{
    Param.Text = TableNameOrNone(Table, static_cast<INT>(Value.Number));
}

// The three readers of parameters: the server's (AddSystemMessageParam from the stack), the short
// one of SetSystemMessageParam, and the event text's (AddSystemMessageParam from a text).
enum ESysMsgReader : INT
{
    // The reader values index FSysMsgParamRule::Forms, so their order must match the columns of
    // ParamRules.
    SMR_Server = 0,
    SMR_Short = 1,
    SMR_EventText = 2,
    SMR_Count = 3,
};

// One row per parameter type: what it carries and how each reader turns that into text. A reader
// without a form for the type (null, or a type without a row) reads nothing after the type and
// leaves the parameter empty.
struct FSysMsgParamRule
{
    INT Type;
    ESysMsgValue Value;
    FSysMsgFormat Forms[SMR_Count];
};

// The columns are server, short and event text. An item name, for example, includes the additional
// name for the server and leaves it out for the other two. Only the first row of a type is found,
// so a type must not appear twice.
constexpr FSysMsgParamRule ParamRules[] = {
    {SMPT_Text, ESysMsgValue::Text, {AsText, AsText, AsText}},
    {SMPT_Number, ESysMsgValue::Int, {AsNumber, AsNumber, AsNumber}},
    {SMPT_NpcName, ESysMsgValue::Int, {AsNpcName, AsNpcName, AsNpcName}},
    {SMPT_ItemName, ESysMsgValue::Int, {AsItemFullName, AsItemName, AsItemName}},
    {SMPT_SkillName, ESysMsgValue::Skill, {AsSkillName, AsSkillName, AsSkillName}},
    {SMPT_CastleName, ESysMsgValue::Int,
     {AsTableName<QVNAMES_Castle>, AsTableName<QVNAMES_Castle>, AsTableName<QVNAMES_Castle>}},
    {SMPT_Number64, ESysMsgValue::Int64, {AsNumber, nullptr, AsNumber}},
    {SMPT_Text7, ESysMsgValue::Text, {AsText, nullptr, AsText}},
    {SMPT_RefineryItemName, ESysMsgValue::RefineryItem, {AsRefineryItemName, nullptr, nullptr}},
    {SMPT_SystemStringOffset, ESysMsgValue::Int, {AsSystemStringWithOffset, nullptr, nullptr}},
    {SMPT_InstantZoneName, ESysMsgValue::Int, {AsTableName<QVNAMES_InstantZone>, nullptr, nullptr}},
    {SMPT_StaticObjectName, ESysMsgValue::Int,
     {AsTableName<QVNAMES_StaticObject>, nullptr, AsTableName<QVNAMES_StaticObject>}},
    // The event text carries the world's name itself.
    {SMPT_WorldName, ESysMsgValue::Text, {AsWorldName, nullptr, AsText}},
    {SMPT_SystemString, ESysMsgValue::Int, {AsSystemString, nullptr, nullptr}},
    {SMPT_Text14, ESysMsgValue::Text, {AsText, nullptr, nullptr}},
    {SMPT_ClassType, ESysMsgValue::Int, {AsClassType, nullptr, nullptr}},
    {SMPT_Int, ESysMsgValue::Int, {AsInt, AsInt, AsInt}},
    {SMPT_Int64, ESysMsgValue::Int64, {AsInt64, nullptr, AsInt64}},
    {SMPT_Number19, ESysMsgValue::Int, {AsNumber, AsNumber, AsNumber}},
    {SMPT_Number20, ESysMsgValue::Int, {AsNumber, AsNumber, AsNumber}},
    {SMPT_Number21, ESysMsgValue::Int, {AsNumber, AsNumber, AsNumber}},
    {SMPT_DyeItemName, ESysMsgValue::Int,
     {AsTableName<QVNAMES_Dye>, AsTableName<QVNAMES_Dye>, AsTableName<QVNAMES_Dye>}},
    {SMPT_MonsterBookNpcName, ESysMsgValue::Int,
     {AsTableNameOrNone<QVNAMES_MonsterBook>, AsTableNameOrNone<QVNAMES_MonsterBook>,
      AsTableNameOrNone<QVNAMES_MonsterBook>}},
    {SMPT_FactionName, ESysMsgValue::Int,
     {AsTableName<QVNAMES_Faction>, AsTableNameOrNone<QVNAMES_Faction>, AsTableName<QVNAMES_Faction>}},
    {SMPT_PledgeMasteryName, ESysMsgValue::Int,
     {AsTableName<QVNAMES_PledgeMastery>, AsTableNameOrNone<QVNAMES_PledgeMastery>,
      AsTableName<QVNAMES_PledgeMastery>}},
};

// The row of Type when Reader knows the type, else null.
const FSysMsgParamRule* FindParamRule(INT Type, ESysMsgReader Reader)
{
    for (const FSysMsgParamRule& Rule : ParamRules)
    {
        // The search ends at the first row with the type, even if this reader has no form for it.
        // A row that is returned has a form, so callers use Forms[Reader] without testing it.
        if (Rule.Type == Type)
            return Rule.Forms[Reader] ? &Rule : nullptr;
    }
    return nullptr;
}

// Takes exactly as many entries as the kind carries, in the order they were pushed. Taking too few
// or too many would make the next parameter read its type from the wrong entry.
FSysMsgValue ReadStackValue(QvParamStack& Stack, ESysMsgValue Kind)
{
    FSysMsgValue Value;
    switch (Kind)
    {
    case ESysMsgValue::Text:
        Value.Text = Stack.TopText();
        break;
    case ESysMsgValue::Int:
        Value.Number = TopInt(Stack);
        break;
    case ESysMsgValue::Int64:
        Value.Number = Stack.Top();
        break;
    case ESysMsgValue::Skill:
        // Separate statements fix the order id, level, sub-level; as arguments of one call, the
        // order of the three reads would be open.
        Value.Number = TopInt(Stack);
        Value.Second = TopInt(Stack);
        Value.Third = TopInt(Stack);
        break;
    case ESysMsgValue::RefineryItem:
        Value.Number = TopInt(Stack);
        Value.Second = TopInt(Stack);
        break;
    }
    return Value;
}

// The value in "param1" (a skill's level and sub-level in "param2" and "param3"); a missing key
// leaves it empty, which is not worth a warning.
FSysMsgValue ReadEventTextValue(const NCParam& Param, ESysMsgValue Kind)
{
    FSysMsgValue Value;
    if (Kind == ESysMsgValue::Skill)
    {
        INT SkillID = 0;
        Param.NCParamParse::GetValue(TEXT("param1"), SkillID);
        Param.NCParamParse::GetValue(TEXT("param2"), Value.Second);
        Param.NCParamParse::GetValue(TEXT("param3"), Value.Third);
        Value.Number = SkillID;
    }
    else if (Kind == ESysMsgValue::Text)
        Param.NCParamParse::GetValue(TEXT("param1"), Value.Text);
    else if (Kind == ESysMsgValue::Int64)
    {
        FINT64 Value64;
        Param.NCParamParse::GetValue(TEXT("param1"), Value64);
        Value.Number = Value64.Get();
    }
    else
    {
        // A refinery item would come here too, but no event-text form has that kind, so only plain
        // 32-bit values do.
        INT Value32 = 0;
        Param.NCParamParse::GetValue(TEXT("param1"), Value32);
        Value.Number = Value32;
    }
    return Value;
}

// A parameter from the stack: its type, then what the type carries.
FQvServerSysMsgParam ReadStackParam(QvParamStack& Stack, ESysMsgReader Reader)
{
    FQvServerSysMsgParam Param;
    if (const FSysMsgParamRule* Rule = FindParamRule(TopInt(Stack), Reader))
        Rule->Forms[Reader](Param, ReadStackValue(Stack, Rule->Value));
    return Param;
}

// A parameter from an event text: "Type", then "param1".
FQvServerSysMsgParam ReadEventTextParam(const NCParam& Text)
{
    FQvServerSysMsgParam Param;
    INT Type = -1;
    // Without a type the parameter stays empty, but the caller still adds it, so the parameters
    // after it keep their numbers.
    if (!Text.NCParamParse::GetValue(TEXT("Type"), Type))
        return Param;
    if (const FSysMsgParamRule* Rule = FindParamRule(Type, SMR_EventText))
        Rule->Forms[SMR_EventText](Param, ReadEventTextValue(Text, Rule->Value));
    return Param;
}
}

INT NSystemMessageManager::AddSystemMessageParam(QvParamStack& Stack)
{
    guard(NSystemMessageManager::AddSystemMessageParam);
    return m_Params.AddItem(ReadStackParam(Stack, SMR_Server));
    unguard;
}

void NSystemMessageManager::AddSystemMessageParam(const FString& ParamText)
{
    guard(NSystemMessageManager::AddSystemMessageParam);
    m_Params.AddItem(ReadEventTextParam(NCParam(ParamText)));
    unguard;
}

// Composing.

namespace
{
// A character name becomes the virtual name the data manager has for it, when it has one.
void UseVirtualName(FString& Name)
{
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const FString Virtual = Data ? Data->VirtualNameGet(Name) : FString();
    if (!Virtual.IsEmpty())
        Name = Virtual;
}
}

// Replaces placeholders by pending parameters and markers by the particle that fits the last
// placeholder's text. With "$s1%이 $s2" and the parameters 강 and 5 this gives "강이 5". When Param is
// given, each non-empty text is also stored there as Param1, Param2 and so on, for the UI event.
FString NSystemMessageManager::ComposeFull(const FString& Format, NCParam* Param)
{
    FString Out;
    INT LastParam = INDEX_NONE;
    UBOOL bSelected = 0;
    for (INT Index = 0; Index < Format.Len();)
    {
        const TCHAR Ch = Format[Index];
        if (Ch == u'$' && IsPlaceholder(Format, Index))
        {
            const TCHAR Digit = Format[Index + 2];
            // Placeholders count from 1 and the list from 0: "$s1" selects entry 0. "$s0" gives
            // -1, which IsValidIndex rejects, so nothing is written for it.
            LastParam = Digit - u'1';
            bSelected = 1;
            if (m_Params.IsValidIndex(LastParam) && !m_Params[LastParam].Text.IsEmpty())
            {
                // Only the letter c marks a character name. The virtual name replaces the pending
                // text itself, so the particle after it and a later AddGFxScrMsg use the same
                // name.
                if (Format[Index + 1] == u'c')
                    UseVirtualName(m_Params[LastParam].Text);
                Out += m_Params[LastParam].Text;
                if (Param)
                    Param->AddParam(*FString::Printf(TEXT("Param%d"), Digit - u'0'), m_Params[LastParam].Text);
            }
            Index += 3;
            continue;
        }
        // A "%" counts as a marker only before a known particle; otherwise it is written like
        // other characters, so "50%" stays whole.
        const FParticle* Particle = Ch == u'%' && Index + 1 < Format.Len() ? FindParticle(Format[Index + 1]) : nullptr;
        if (!Particle)
        {
            Out += Ch;
            ++Index;
            continue;
        }
        // Three cases: no usable parameter writes the form without a word, an empty parameter
        // writes the marker itself, and a text decides by its last character. For 을 these are 를,
        // then 을, then 을 or 를.
        if (!bSelected || !m_Params.IsValidIndex(LastParam))
            Out += Particle->WithoutWord;
        else if (m_Params[LastParam].Text.IsEmpty())
            Out += Particle->Marker;
        else
            Out += ParticleAfter(*Particle, m_Params[LastParam].Text);
        Index += 2;
    }
    return Out;
}

// Unlike ComposeFull, this changes no parameter, looks up no virtual name and collects nothing for
// an event. A particle after an empty parameter is treated like one after a missing parameter:
// both give the form without a word.
FString NSystemMessageManager::ComposeShort(const FString& Format) const
{
    FString Out;
    // Points into m_Params, which stays valid because nothing here adds to or removes from the
    // list.
    const FQvServerSysMsgParam* Last = nullptr;
    for (INT Index = 0; Index < Format.Len();)
    {
        const TCHAR Ch = Format[Index];
        if (Ch == u'$' && IsPlaceholder(Format, Index))
        {
            const INT Selected = Format[Index + 2] - u'1';
            // A placeholder without a parameter resets Last, so a particle after it does not take
            // its form from an earlier word.
            Last = m_Params.IsValidIndex(Selected) ? &m_Params[Selected] : nullptr;
            if (Last)
                Out += Last->Text;
            Index += 3;
            continue;
        }
        if (Ch != u'%')
        {
            Out += Ch;
            ++Index;
            continue;
        }
        // "%" and the next character are consumed together; only the four markers write a particle.
        if (Index + 1 < Format.Len())
        {
            if (const FParticle* Particle = FindParticle(Format[Index + 1], ShortFormParticles))
                Out += Last && !Last->Text.IsEmpty() ? ParticleAfter(*Particle, Last->Text) : FString(Particle->WithoutWord);
        }
        Index += 2;
    }
    return Out;
}

// Appends to Out, which may already hold text; Out must not be the Format object, whose length is
// read once at the start. Placeholders are "$s" or "$c" with a number that starts with 1 to 9.
// "%%" and "$$" give one character, and a "$" that fits no form is dropped while the text after it
// stays. The texts come from the caller's list, not from m_Params.
void NSystemMessageManager::MakeFullSystemMsg(FString& Out, const FString& Format, const TArray<FString>& Params,
                                              UBOOL bKoreanParticle)
{
    const INT Length = Format.Len();
    for (INT Index = 0; Index < Length;)
    {
        const TCHAR Ch = Format[Index];
        // 0 stands for the end of the format, so a last "%" is dropped and not paired.
        const TCHAR Next = Index + 1 < Length ? Format[Index + 1] : 0;
        if ((Ch == u'%' && Next == u'%') || (Ch == u'$' && Next == u'$'))
        {
            Out += Ch;
            Index += 2;
        }
        else if (Ch == u'$' && (Next == u's' || Next == u'c') && Index + 2 < Length && Format[Index + 2] >= u'1' &&
                 Format[Index + 2] <= u'9')
        {
            // The whole number; one too large for any list selects a missing parameter.
            INT End = Index + 2;
            // Growth stops once the number passes MAXINT, while the loop still skips the remaining
            // digits. The 64-bit type has room for the one step beyond that limit.
            SQWORD Number = 0;
            for (; End < Length && appIsDigit(Format[End]); ++End)
                Number = Number > MAXINT ? Number : Number * 10 + (Format[End] - u'0');
            // With two parameters, "a $s3 b" has one blank already written and another after the
            // placeholder; the second is skipped and the result is "a b". A parameter that exists
            // but is empty keeps both blanks.
            if (Number <= Params.Num())
                Out += Params[static_cast<INT>(Number) - 1];
            else if (Out.Len() > 0 && Out[Out.Len() - 1] == u' ' && End < Length && Format[End] == u' ')
                ++End; // no double blank where a missing parameter was
            Index = End;
        }
        else if (Ch == u'$')
            ++Index;
        else if (Ch == u'%')
        {
            if (bKoreanParticle && Next)
            {
                // Judged by the end of everything written so far, plain text included, not by the
                // last parameter as in the other two composers. An empty Out gives the form after
                // no final consonant. An unknown marker writes nothing, though both characters are
                // consumed.
                Out += MatchKoreanChongSungChar(Next, HasNoFinalConsonant(Out));
                Index += 2;
            }
            else
                ++Index;
        }
        else
        {
            Out += Ch;
            ++Index;
        }
    }
}

void NSystemMessageManager::MakeFullSystemMsg(FString& Out, const FString& Format, const FString& Param1,
                                              const FString& Param2, const FString& Param3, const FString& Param4,
                                              const FString& Param5)
{
    MakeFullSystemMsg(Out, Format, TArray<FString>{Param1, Param2, Param3, Param4, Param5}, 1);
}

FString NSystemMessageManager::MatchKoreanChongSungChar(TCHAR Marker, UBOOL bNoFinalConsonant)
{
    const FParticle* Particle = FindParticle(Marker);
    if (!Particle)
        return FString();
    return bNoFinalConsonant ? Particle->AfterNoFinal : Particle->AfterFinal;
}

// Showing.

void NSystemMessageManager::EndSystemMessageParam(QvParamStack& Stack, UBOOL bIntoText, FString* OutText,
                                                  UBOOL bConfirm)
{
    guard(NSystemMessageManager::EndSystemMessageParam);
    const INT Id = TopInt(Stack);
    // The server withdraws its confirmation; the pending parameters stay.
    if (bConfirm && Id == 0)
    {
        HideConfirmation();
        return;
    }
    NCParam Param;
    Param.AddParam(TEXT("Index"), Id);
    // An id above 9999 is not looked up and is treated like an id without a record: the console
    // shows the id, the parameters are cleared, and OutText keeps its old value.
    const FQvSystemMsgData* Record = Id <= MaxSystemMsgId ? GQvGameData->GetSystemMsgData(Id) : nullptr;
    if (!Record)
    {
        if (GConsoleWnd)
            GConsoleWnd->AddSystemMessage(FString::Printf(TEXT("Invalid System Message format : %d"), Id), -1, 0);
        ClearSystemMessageParam();
        return;
    }
    // Param is filled while the text is composed, so this must come before ShowComposed sends it.
    // "$c1 gave $s2" with two non-empty texts leaves Index, Param1 and Param2 in it.
    const FString Text = ComposeFull(Record->Format, &Param);
    // A confirmation can also hand its text to the caller. The ordinary display is used only when
    // neither flag is set.
    if (bConfirm)
        ShowConfirmation(Stack, Id, Text);
    if (bIntoText)
    {
        if (OutText)
            *OutText = Text;
    }
    else if (!bConfirm)
        ShowComposed(Id, Text, Param);
    // Clearing comes last because AddGFxScrMsg, reached through ShowComposed, still reads
    // m_Params. Without it, these parameters would stand before those of the next message.
    ClearSystemMessageParam();
    unguard;
}

// The confirmation is shown in the root window's first dialog box; hiding it unanswered answers
// Cancel.
void NSystemMessageManager::HideConfirmation()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    if (NCModalessDialogBox* Box = Root ? Root->GetModalessDialogBox(1) : nullptr)
        Box->HideWindow();
}

// The confirmation dialog: the gauge value and the reserved value follow the id on the stack.
void NSystemMessageManager::ShowConfirmation(QvParamStack& Stack, INT Id, const FString& Text)
{
    // The gauge must be taken before the reserved value. Both are taken even when no console
    // window exists to show the dialog.
    const INT Gauge = TopInt(Stack);
    const SQWORD Reserved = Stack.Top();
    NCDialogBoxInfo Info;
    Info.DialogID = NCDialogBoxInfo::ConfirmDialogID;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 0;
    if (Gauge > 0)
    {
        Info.bShowProgress = 1;
        Info.ProgressTime = Gauge;
    }
    Info.SetReserved(Id, 0, static_cast<INT>(Reserved));
    Info.SetComposedMessage(Text);
    if (GConsoleWnd)
        GConsoleWnd->ShowDialogBox(&Info);
}

void NSystemMessageManager::ShowComposed(INT Id, const FString& Text, const NCParam& Param)
{
    const FQvSystemMsgData* Record = GQvGameData->GetSystemMsgData(Id);
    if (!GConsoleWnd || !Record)
        return;
    if (Record->Kind == PopupOnlyKind || Record->Kind == PopupAndChatKind)
        GConsoleWnd->ShowSystemMsgPopupDialog(Text, Id);
    // Kind 4 ends here, without chat line, sound, voice or event. Kind 8 goes on, so it has both
    // the popup and the chat line.
    if (Record->Kind == PopupOnlyKind)
        return;
    GConsoleWnd->AddSystemMessage(Text, Id, Record->Kind);
    GConsoleWnd->PlayConsoleSound(*Record->SoundName, 0);
    GConsoleWnd->PlayConsoleVoice(*Record->VoiceName);
    ExecuteUIEvent(ScriptMessageEvent, Param.GetText());
    AddGFxScrMsg(Id);
}

// Shows the record's format as it stands, so placeholders in the chat line are not replaced.
// Pending parameters are not cleared here, and AddGFxScrMsg still puts them into the screen text.
void NSystemMessageManager::AddSystemMessage(INT Id)
{
    guard(NSystemMessageManager::AddSystemMessage);
    const FQvSystemMsgData* Record = Id <= MaxSystemMsgId ? GQvGameData->GetSystemMsgData(Id) : nullptr;
    if (!Record || !GConsoleWnd)
        return;
    if (Record->Kind == PopupOnlyKind || Record->Kind == PopupAndChatKind)
        GConsoleWnd->ShowSystemMsgPopupDialog(Id);
    if (Record->Kind == PopupOnlyKind)
        return;
    GConsoleWnd->AddSystemMessage(Record->Format, Id, Record->Kind);
    GConsoleWnd->PlayConsoleSound(*Record->SoundName, 0);
    GConsoleWnd->PlayConsoleVoice(*Record->VoiceName);
    NCParam Param;
    Param.AddParam(TEXT("Index"), Id);
    ExecuteUIEvent(ScriptMessageEvent, Param.GetText());
    AddGFxScrMsg(Id);
    unguard;
}

void NSystemMessageManager::AddGFxScrMsg(INT Id)
{
    guard(NSystemMessageManager::AddGFxScrMsg);
    const FQvSystemMsgData* Record = GQvGameData->GetSystemMsgData(Id);
    if (!Record || Record->ScreenMsg.IsEmpty())
        return;
    TArray<FString> Texts;
    for (const FQvServerSysMsgParam& Pending : m_Params)
        Texts.AddItem(Pending.Text);
    // With nothing pending the list still gets five entries, so "$s1" to "$s5" count as present
    // and do not swallow the blank after them.
    if (Texts.Num() == 0)
        Texts.Add(ScreenMessageParams);
    FString Message;
    MakeFullSystemMsg(Message, Record->ScreenMsg, Texts, 1);
    NCParam Param;
    Param.AddParam(TEXT("Index"), Id);
    Param.AddParam(TEXT("Msg"), Message);
    Param.AddParam(TEXT("Param"), Record->ScreenMsgParam);
    ExecuteUIEvent(ScreenMessageEvent, Param.GetText());
    unguard;
}

// Goes the same way as a server message, with the parameter on one stack and the id on another.
// The number is appended to m_Params, so it becomes "$s1" only while no other parameter is
// pending, and the whole list is cleared at the end.
void NSystemMessageManager::GetSystemMsgWithParamNumber(INT Id, INT Number, FString& OutText)
{
    guard(NSystemMessageManager::GetSystemMsgWithParamNumber);
    QvParamStack ParamStack;
    // The type goes in before the value because ReadStackParam takes them in that order. SMPT_Int
    // writes the number as plain digits.
    ParamStack.PushBack(static_cast<SQWORD>(SMPT_Int));
    ParamStack.PushBack(static_cast<SQWORD>(Number));
    AddSystemMessageParam(ParamStack);
    QvParamStack IdStack;
    IdStack.PushBack(static_cast<SQWORD>(Id));
    EndSystemMessageParam(IdStack, 1, &OutText, 0);
    unguard;
}

// Takes a whole message from one stack: the id, the count, then the parameters. Without a record
// OutText is left unchanged; the list is cleared either way.
void NSystemMessageManager::SetSystemMessageParam(QvParamStack& Stack, FString& OutText)
{
    guard(NSystemMessageManager::SetSystemMessageParam);
    const INT Id = TopInt(Stack);
    const INT Count = TopInt(Stack);
    // Every parameter takes at least its type from the stack: a count beyond what the stack
    // holds stops at its end.
    for (INT Read = 0; Read < Count && Stack.Remaining() > 0; ++Read)
        m_Params.AddItem(ReadStackParam(Stack, SMR_Short));
    const FQvSystemMsgData* Record =
        Id >= 0 && Id <= MaxSystemMsgId ? GQvGameData->GetSystemMsgData(Id) : nullptr;
    if (Record)
        OutText = ComposeShort(Record->Format);
    ClearSystemMessageParam();
    unguard;
}

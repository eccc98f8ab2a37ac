/*
 * Turns an item record into a line of name=value words and back. One table drives both directions:
 * each row joins a field's name and permitted range to a getter and a setter that templates
 * generate from a member pointer. Writing walks the table and puts out only what differs from a
 * default record; reading starts from a default record and sets the fields named in the text, so
 * an omitted field means its default. Reading stops at the first word it cannot accept and
 * describes it in the error text.
 */
#include "Handlers/NCItemRecordText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

namespace
{
// Every value passes through SQWORD, whatever the member's own type. Set narrows without checking,
// so a value must have been tested against Min and Max first, as ParseValue does.
struct FRecordField
{
    const char* Name;
    SQWORD Min;
    SQWORD Max;
    SQWORD (*Get)(const ItemSlotRecord&);
    void (*Set)(ItemSlotRecord&, SQWORD);
};

// With the member pointer as a template argument, each member gets its own pair of static
// functions, whose addresses fit the table's plain function pointers.
template <auto Member>
struct FMemberAccess
{
    using T = std::remove_cvref_t<decltype(std::declval<ItemSlotRecord&>().*Member)>;
    static SQWORD Get(const ItemSlotRecord& Record) { return static_cast<SQWORD>(Record.*Member); }
    static void Set(ItemSlotRecord& Record, SQWORD Value) { Record.*Member = static_cast<T>(Value); }
};

template <auto Member, INT Index>
struct FElementAccess
{
    using T = std::remove_cvref_t<decltype((std::declval<ItemSlotRecord&>().*Member)[0])>;
    static SQWORD Get(const ItemSlotRecord& Record) { return static_cast<SQWORD>((Record.*Member)[Index]); }
    static void Set(ItemSlotRecord& Record, SQWORD Value) { (Record.*Member)[Index] = static_cast<T>(Value); }
};

// The range defaults to that of the member's type; a row may raise only the lower end, as itemNum
// does with 0 to refuse negative numbers. The type must be an integer, since min() of a floating
// type is not its lowest value.
template <typename TAccess>
constexpr FRecordField Field(const char* Name, SQWORD Min = std::numeric_limits<typename TAccess::T>::min())
{
    return {Name, Min, std::numeric_limits<typename TAccess::T>::max(), &TAccess::Get, &TAccess::Set};
}

template <auto Member>
using M = FMemberAccess<Member>;
template <INT Index>
using Defense = FElementAccess<&ItemSlotRecord::DefenseAttributeValues, Index>;
template <INT Index>
using EnchantOption = FElementAccess<&ItemSlotRecord::EnchantOptions, Index>;

// The order of the rows is the order of the written words, while reading accepts any order. Names
// are compared exactly, including case, so renaming one makes text written earlier unreadable. The
// enchantOption names count from 1 but the array from 0.
const FRecordField Fields[] = {
    Field<M<&ItemSlotRecord::ServerID>>("serverID"),
    Field<M<&ItemSlotRecord::ClassID>>("classID"),
    Field<M<&ItemSlotRecord::ItemNum>>("itemNum", 0),
    Field<M<&ItemSlotRecord::ItemType>>("itemType"),
    Field<M<&ItemSlotRecord::SlotBitType>>("slotBitType"),
    Field<M<&ItemSlotRecord::Enchanted>>("enchanted"),
    Field<M<&ItemSlotRecord::Blessed>>("blessed"),
    Field<M<&ItemSlotRecord::Damaged>>("damaged"),
    Field<M<&ItemSlotRecord::Equipped>>("equipped"),
    Field<M<&ItemSlotRecord::Price>>("price", 0),
    Field<M<&ItemSlotRecord::Reserved>>("reserved"),
    Field<M<&ItemSlotRecord::Reserved64>>("reserved64"),
    Field<M<&ItemSlotRecord::DefaultPrice>>("defaultPrice", 0),
    Field<M<&ItemSlotRecord::RefineryOp1>>("refineryOp1"),
    Field<M<&ItemSlotRecord::RefineryOp2>>("refineryOp2"),
    Field<M<&ItemSlotRecord::CurrentDurability>>("currentDurability"),
    Field<M<&ItemSlotRecord::CurrentPeriod>>("currentPeriod"),
    Field<M<&ItemSlotRecord::Usable>>("usable"),
    Field<M<&ItemSlotRecord::SecurityLock>>("SecurityLock"),
    Field<EnchantOption<0>>("enchantOption1"),
    Field<EnchantOption<1>>("enchantOption2"),
    Field<EnchantOption<2>>("enchantOption3"),
    Field<M<&ItemSlotRecord::AttackAttributeType>>("AttackAttributeType"),
    Field<M<&ItemSlotRecord::AttackAttributeValue>>("AttackAttributeValue"),
    Field<Defense<0>>("DefenseAttributeValueFire"),
    Field<Defense<1>>("DefenseAttributeValueWater"),
    Field<Defense<2>>("DefenseAttributeValueWind"),
    Field<Defense<3>>("DefenseAttributeValueEarth"),
    Field<Defense<4>>("DefenseAttributeValueHoly"),
    Field<Defense<5>>("DefenseAttributeValueUnholy"),
    Field<M<&ItemSlotRecord::CurrentEnergy>>("ZB_CurrentEnergy"),
    Field<M<&ItemSlotRecord::MaxEnergy>>("ZB_MaxEnergy"),
    Field<M<&ItemSlotRecord::LookChangeItemID>>("LookChangeItemID"),
    Field<M<&ItemSlotRecord::Order>>("Order"),
    Field<M<&ItemSlotRecord::MultiSellProbability>>("multiSellProbability", 0),
};

const FRecordField* FindField(const std::string& Name)
{
    for (const FRecordField& Candidate : Fields)
    {
        if (Name == Candidate.Name)
            return &Candidate;
    }
    return nullptr;
}

// The word's value when it is a whole decimal number within the field's range.
bool ParseValue(const std::string& Text, const FRecordField& Target, SQWORD& Value)
{
    // Without this test strtoll would turn "itemNum=" into a valid 0, since it stops at the end of
    // the empty text.
    if (Text.empty())
        return false;
    char* End = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so an old error would spoil
    // the test below.
    errno = 0;
    Value = std::strtoll(Text.c_str(), &End, 10);
    // The end test refuses "12x". The errno test is needed because an overflowing number is
    // clamped to the 64-bit limit, which a 64-bit field's range would accept.
    return *End == '\0' && errno == 0 && Value >= Target.Min && Value <= Target.Max;
}
}

FString NCItemRecordText::Write(const ItemSlotRecord& Record)
{
    const ItemSlotRecord Fresh;
    std::string Text;
    for (const FRecordField& Each : Fields)
    {
        // A record equal to the default one gives an empty text, which Read accepts.
        if (Each.Get(Record) == Each.Get(Fresh))
            continue;
        if (!Text.empty())
            Text += ' ';
        Text.append(Each.Name).append("=").append(std::to_string(Each.Get(Record)));
    }
    return FString::FromUtf8(Text);
}

UBOOL NCItemRecordText::Read(const FString& Text, ItemSlotRecord& Out, FString& Error)
{
    // Nothing of the caller's old record survives. After a failure Out holds the fields set before
    // the bad word, so it is complete only when the result is 1.
    Out = ItemSlotRecord();
    std::istringstream Words(Text.ToUtf8());
    std::string Word;
    TArray<const FRecordField*> Seen;
    while (Words >> Word)
    {
        // The first equals sign splits the word, so "itemNum=5=6" fails on the value "5=6". A word
        // without one counts as unknown and appears whole in the message.
        const size_t Equals = Word.find('=');
        const FRecordField* Target = Equals == std::string::npos ? nullptr : FindField(Word.substr(0, Equals));
        SQWORD Value = 0;
        if (!Target)
            Error = FString::Printf(TEXT("the item field \"%s\" is not known"), *FString::FromUtf8(Word.substr(0, Equals)));
        else if (Seen.FindItemIndex(Target) != INDEX_NONE)
            Error = FString::Printf(TEXT("the item field \"%s\" is given twice"), *FString::FromUtf8(Target->Name));
        else if (!ParseValue(Word.substr(Equals + 1), *Target, Value))
            Error = FString::Printf(TEXT("the item field \"%s\" takes a whole number from %I64d to %I64d"),
                                    *FString::FromUtf8(Target->Name), Target->Min, Target->Max);
        else
        {
            Seen.AddItem(Target);
            Target->Set(Out, Value);
            continue;
        }
        return 0;
    }
    return 1;
}

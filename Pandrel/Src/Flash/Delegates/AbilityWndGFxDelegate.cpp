// The ability-point window's callback set.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameDatabase.h"
#include "GameEngine.h"
#include "ParamStack.h"
#include "Console/NConsoleWnd.h"
#include "Flash/AbilityUpgradeGFxDelegates.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// Answers the calls that the ability window's Flash movie makes into the game. Accept registers
// the callback table; most callbacks then only forward their own name as a network request through
// SendAbilityRequest. GetAbilityItem instead searches the "Ability" table through FAbilityRows and
// replies with an object, keeping its place in AbilityRowCursor between calls. RequestAbilityApply
// checks and flattens the arrays it is given before anything is sent.
#define ABILITY_DELEGATE_NAME(Callback) TEXT("AbilityWnd_GFxDelegate::" #Callback)

namespace
{
using AbilitySet = AbilityWnd_GFxDelegate;

// The strings are the names registered for Flash, so renaming one also means changing the movie's
// calls.
const FDelegateCallback AbilityCallbacks[] = {
    {"GetAbilityItem", &AbilitySet::GetAbilityItem},
    {"RequestAbilityList", &AbilitySet::RequestAbilityList},
    {"RequestAbilityApply", &AbilitySet::RequestAbilityApply},
    {"RequestChangeAbilityPoint", &AbilitySet::RequestChangeAbilityPoint},
    {"RequestResetAbilityPoint", &AbilitySet::RequestResetAbilityPoint},
    {"RequestAbilityWndOpen", &AbilitySet::RequestAbilityWndOpen},
    {"RequestAbilityWndClose", &AbilitySet::RequestAbilityWndClose},
};

// The row of the last cell found; the next search starts there.
INT AbilityRowCursor = 0;

// Gives null without a movie as well as without a network handler, so callers need to test only
// the one result.
UNetworkHandler* AbilityNetwork(const FxDelegateArgs& Params)
{
    return Params.GetMovie() ? ConsoleNetwork() : nullptr;
}

void SendAbilityRequest(const FxDelegateArgs& Params, const TCHAR* Operation)
{
    if (UNetworkHandler* Network = AbilityNetwork(Params))
        Network->Request(Operation);
}

// One row of the game database's "Ability" table, read by its field names.
class FAbilityRows
{
public:
    // The rows are selected once here and the table is kept by reference, so it must outlive this
    // object.
    explicit FAbilityRows(const QvGDB::TableBase& InTable) : Table(InTable), Rows(InTable.Select()) {}

    INT Num() const { return Rows.Num(); }
    INT Int(INT Row, const TCHAR* Field) const { return Cell(Row, Field).Int; }
    FString Text(INT Row, const TCHAR* Field) const { return Cell(Row, Field).Text; }
    TArray<FString> Texts(INT Row, const TCHAR* Field) const { return Cell(Row, Field).Texts; }

private:
    // An unknown field or a failed read yields a default Value, so a misspelt field name raises no
    // error and reads like a cell without data.
    QvGDB::Value Cell(INT Row, const TCHAR* Field) const
    {
        QvGDB::Value Out;
        const INT Index = Table.GetFieldIndex(Field);
        if (Index == INDEX_NONE || !Rows.Get(Index, Out, Row))
            return QvGDB::Value();
        return Out;
    }

    const QvGDB::TableBase& Table;
    QvGDB::Rows Rows;
};

Value AbilityObject(const FxDelegateArgs& Params, const FAbilityRows& Rows, INT Row)
{
    Value Descriptions;
    // The array is created through the movie, so the caller must have checked GetMovie first.
    TArrayToGFxArray(Rows.Texts(Row, TEXT("LevelDesc")), Params.GetMovie(), Descriptions);
    // The names on the left are what the movie reads and differ from the table's: SkillID becomes
    // AbilityID and SkillLev becomes AbilityLev.
    return MakeObject(Params, {
                                  {"AbilityID", Value(Rows.Int(Row, TEXT("SkillID")))},
                                  {"AbilityLev", Value(Rows.Int(Row, TEXT("SkillLev")))},
                                  {"RequireAbilityID", Value(Rows.Int(Row, TEXT("RequireSkillID")))},
                                  {"RequireCount", Value(Rows.Int(Row, TEXT("RequireCount")))},
                                  {"Name", Value(*Rows.Text(Row, TEXT("Name")))},
                                  {"Icon", Value(*Rows.Text(Row, TEXT("Icon")))},
                                  {"IconPanel", Value(*Rows.Text(Row, TEXT("IconPanel")))},
                                  {"LevelDesc", Descriptions},
                              });
}
}

void AbilityWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, AbilityCallbacks);
}

// Looks up the one cell given by type, depth and column. A search without a match replies with an
// empty Value, whereas a missing movie, bad arguments or an absent or empty table return without
// any reply.
void AbilityWnd_GFxDelegate::GetAbilityItem(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::GetAbilityItem);
    INT Type = 0;
    INT Depth = 0;
    INT Column = 0;
    if (!Params.GetMovie() || !ReadArgs(Params, Type, Depth, Column))
        return;
    const QvGDB::TableBase* Table = QvGDB::GetGameDataBase().GetTable(TEXT("Ability"));
    if (!Table)
        return;
    const FAbilityRows Rows(*Table);
    if (Rows.Num() == 0)
        return;
    // The remainder keeps a remembered row inside the table, and the check for no rows above
    // prevents a division by zero. With 10 rows and the cursor at 8 the search visits 8, 9, then 0
    // to 7.
    const INT Start = AbilityRowCursor % Rows.Num();
    for (INT Step = 0; Step < Rows.Num(); ++Step)
    {
        const INT Index = (Start + Step) % Rows.Num();
        if (Rows.Int(Index, TEXT("Type")) == Type && Rows.Int(Index, TEXT("Depth")) == Depth &&
            Rows.Int(Index, TEXT("Column")) == Column)
        {
            // Queries that follow the table's order find their row after a step or so instead of
            // scanning from the top.
            AbilityRowCursor = Index;
            Reply(Params, AbilityObject(Params, Rows, Index), ABILITY_DELEGATE_NAME(GetAbilityItem));
            return;
        }
    }
    Reply(Params, Value(), ABILITY_DELEGATE_NAME(GetAbilityItem));
    unguard;
}

void AbilityWnd_GFxDelegate::RequestAbilityList(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::RequestAbilityList);
    SendAbilityRequest(Params, TEXT("RequestAbilityList"));
    unguard;
}

// Sends each array as its length followed by its numbers, and either sends all of them or nothing.
// Arrays {11, 2} and {} give the stack 2, 11, 2, 0.
void AbilityWnd_GFxDelegate::RequestAbilityApply(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::RequestAbilityApply);
    UNetworkHandler* Network = AbilityNetwork(Params);
    if (!Network)
        return;
    QvParamStack Stack;
    INT Total = 0;
    INT Converted = 0;
    for (UINT Position = 0; Position < static_cast<UINT>(ApplyArrayCount) && Position < Params.GetArgCount(); ++Position)
    {
        const Value& Array = Params[Position];
        // An argument that is no array is passed over without even a length on the stack, so the
        // arrays after it move up.
        if (!Array.IsArray())
            continue;
        const INT Length = Array.GetArraySize();
        // The numbers must come in pairs; one array of odd length drops the whole request.
        if (Length % 2 != 0)
            return;
        Total += Length;
        Stack.PushBack(static_cast<SQWORD>(Length));
        for (INT Index = 0; Index < Length; ++Index)
        {
            Value Element;
            INT Number = 0;
            // An element that doesn't convert is not pushed, which leaves Converted below Total
            // and stops the send at the end.
            if (Array.GetElement(Index, &Element) && GFxValueToInt(Element, Number))
            {
                Stack.PushBack(static_cast<SQWORD>(Number));
                ++Converted;
            }
        }
    }
    // Requires every element to have been converted and at least one to exist, so a request with
    // only empty arrays is not sent.
    if (Total != 0 && Total == Converted)
        Network->RequestWithStack(TEXT("RequestAbilityApply"), Stack);
    unguard;
}

void AbilityWnd_GFxDelegate::RequestChangeAbilityPoint(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::RequestChangeAbilityPoint);
    SendAbilityRequest(Params, TEXT("RequestChangeAbilityPoint"));
    unguard;
}

void AbilityWnd_GFxDelegate::RequestResetAbilityPoint(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::RequestResetAbilityPoint);
    SendAbilityRequest(Params, TEXT("RequestResetAbilityPoint"));
    unguard;
}

void AbilityWnd_GFxDelegate::RequestAbilityWndOpen(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::RequestAbilityWndOpen);
    SendAbilityRequest(Params, TEXT("RequestAbilityWndOpen"));
    unguard;
}

void AbilityWnd_GFxDelegate::RequestAbilityWndClose(const FxDelegateArgs& Params)
{
    guard(AbilityWnd_GFxDelegate::RequestAbilityWndClose);
    SendAbilityRequest(Params, TEXT("RequestAbilityWndClose"));
    unguard;
}

/*
 * Holds game data as in-memory tables of typed cells, filled from tab-separated text. ImportTable
 * takes field names and types from the first record line, checks later lines against them and
 * installs the finished table under its name. The Select overloads scan a table in row order and
 * return the matching row indices as Rows, through which Get fetches cells of that same table.
 * Rows and table pointers do not own the table, so they must not be used once its name is imported
 * again.
 */
#include "GameDatabase.h"

#include "GameDataTsv.h"

#include <cmath>
#include <limits>

namespace QvGDB
{
namespace
{
constexpr SQWORD GameDatabaseMaxInt64 = std::numeric_limits<SQWORD>::max();

UBOOL IsFieldType(WORD Type)
{
    switch (Type)
    {
    case FT_Int:
    case FT_Float:
    case FT_Int64:
    case FT_String:
    case FT_IntList:
    case FT_StringList:
        return 1;
    default:
        return 0;
    }
}

// The field declarations of a table file's first record line: "name:type" each.
UBOOL ReadFieldDeclarations(const FQvTsvRow& Row, TableBase& Table)
{
    for (INT Index = 0; Index < Row.Num(); ++Index)
    {
        const FString Declaration = Row.Text(Index);
        const INT Colon = Declaration.InStr(TEXT(":"));
        // "Id:d" has its colon at 2 and a length of 4, so it passes; a missing colon, an empty
        // name or a type longer than one character does not.
        if (Colon <= 0 || Declaration.Len() != Colon + 2 || !IsFieldType(Declaration[Colon + 1]))
            return 0;
        Table.AddField(Declaration.Left(Colon), Declaration[Colon + 1]);
    }
    return Row.Num() > 0;
}

// One cell of a row line; an empty field holds no value.
UBOOL ReadCell(const FQvTsvRow& Row, INT Index, WORD Type, Value& Cell)
{
    const FString Text = Row.Text(Index);
    // Returns before Type is set, since GetCell treats a zero Type as no value.
    if (Text.IsEmpty())
        return 1;
    Cell.Type = Type;
    switch (Type)
    {
    case FT_Int:
        return Row.Int(Index, -MAXINT - 1, MAXINT, Cell.Int);
    case FT_Float:
        return Row.Double(Index, Cell.Float);
    case FT_Int64:
        return Row.Int64(Index, -GameDatabaseMaxInt64 - 1, GameDatabaseMaxInt64, Cell.Int64);
    case FT_String:
        Cell.Text = Text;
        return 1;
    case FT_IntList:
        return Row.IntList(Index, -MAXINT - 1, MAXINT, Cell.Ints);
    default:
        Text.ParseIntoArray(TEXT(","), &Cell.Texts);
        return 1;
    }
}
}

UBOOL Rows::Get(INT FieldIndex, Value& Out, INT RowIndex) const
{
    if (!Table || RowIndex < 0 || RowIndex >= Num())
        return 0;
    // RowIndex counts within the selection: with Indices {4, 9}, a RowIndex of 1 reads table row
    // 9.
    const Value* Cell = Table->GetCell(Indices[RowIndex], FieldIndex);
    if (!Cell)
        return 0;
    Out = *Cell;
    return 1;
}

const Field* TableBase::GetField(INT Index, INT) const
{
    return Index >= 0 && Index < GetFieldCount() ? &Fields[Index] : nullptr;
}

const Field* TableBase::GetField(const TCHAR* FieldName) const
{
    // An unknown name gives -1, which the index overload turns into nullptr.
    return GetField(GetFieldIndex(FieldName), 0);
}

INT TableBase::GetFieldIndex(const TCHAR* FieldName) const
{
    for (INT Index = 0; Index < GetFieldCount(); ++Index)
    {
        if (Fields[Index].Name == FieldName)
            return Index;
    }
    return -1;
}

const Value* TableBase::GetCell(INT Row, INT FieldIndex) const
{
    if (Row < 0 || Row >= static_cast<INT>(Cells.size()) || FieldIndex < 0 || FieldIndex >= GetFieldCount())
        return nullptr;
    const Value& Cell = Cells[Row][FieldIndex];
    return Cell.Type ? &Cell : nullptr;
}

void TableBase::AddRow(std::vector<Value> Row)
{
    // Pads or cuts the row to one cell per field, because GetCell checks a field index against the
    // field count and not the row's own size. Fields therefore have to be declared before rows are
    // added.
    Row.resize(Fields.size());
    Cells.push_back(std::move(Row));
}

template <typename FMatch>
Rows TableBase::SelectWhere(INT FieldIndex, WORD Type, FMatch&& Match) const
{
    std::vector<INT> Found;
    const Field* Selected = GetField(FieldIndex, 0);
    // A bad index or a type other than the declared one gives an empty selection, not an error.
    // Cells without a value never match.
    if (Selected && Selected->Type == Type)
    {
        for (INT Row = 0; Row < static_cast<INT>(Cells.size()); ++Row)
        {
            if (const Value* Cell = GetCell(Row, FieldIndex); Cell && Match(*Cell))
                Found.push_back(Row);
        }
    }
    return Rows(this, std::move(Found));
}

Rows TableBase::Select() const
{
    std::vector<INT> All(Cells.size());
    for (INT Row = 0; Row < static_cast<INT>(All.size()); ++Row)
        All[Row] = Row;
    return Rows(this, std::move(All));
}

Rows TableBase::Select(INT FieldIndex, INT Match) const
{
    return SelectWhere(FieldIndex, FT_Int, [&](const Value& Cell) { return Cell.Int == Match; });
}

Rows TableBase::Select(INT FieldIndex, FLOAT Match) const
{
    // The cell is a DOUBLE, and 0.1 as a DOUBLE differs from 0.1 as a FLOAT; narrowing it first
    // lets the two compare equal.
    return SelectWhere(FieldIndex, FT_Float, [&](const Value& Cell) { return static_cast<FLOAT>(Cell.Float) == Match; });
}

Rows TableBase::Select(INT FieldIndex, FLOAT Low, FLOAT High) const
{
    return SelectWhere(FieldIndex, FT_Float, [&](const Value& Cell) {
        const FLOAT Number = static_cast<FLOAT>(Cell.Float);
        return Number >= Low && Number <= High;
    });
}

Rows TableBase::Select(INT FieldIndex, SQWORD Match) const
{
    return SelectWhere(FieldIndex, FT_Int64, [&](const Value& Cell) { return Cell.Int64 == Match; });
}

Rows TableBase::Select(INT FieldIndex, const FString& Match) const
{
    return SelectWhere(FieldIndex, FT_String, [&](const Value& Cell) { return Cell.Text == Match; });
}

const TableBase* DataBase::GetTable(const TCHAR* TableName) const
{
    for (const std::unique_ptr<TableBase>& Table : Tables)
    {
        if (Table->GetName() == TableName)
            return Table.get();
    }
    return nullptr;
}

TableBase& DataBase::AddTable(const FString& TableName)
{
    for (std::unique_ptr<TableBase>& Table : Tables)
    {
        if (Table->GetName() == TableName)
        {
            // Destroys the old table and puts an empty one in its slot, so a name is held only
            // once.
            Table = std::make_unique<TableBase>(TableName);
            return *Table;
        }
    }
    Tables.push_back(std::make_unique<TableBase>(TableName));
    return *Tables.back();
}

INT DataBase::ImportTable(const FString& TableName, const FString& Text, const TCHAR* SourceName)
{
    // Rows gather in a separate table, so a text whose declarations fail leaves a table already
    // stored under this name untouched.
    auto Table = std::make_unique<TableBase>(TableName);
    UBOOL bFirstLine = 1;
    UBOOL bDeclared = 0;
    const INT Read = ImportTsvRows(Text, SourceName, 1, FQvTsvRow::MaxFields, [&](const FQvTsvRow& Row) -> const TCHAR* {
        if (bFirstLine)
        {
            // Cleared before the parse, so a bad first line is not made up for by the next one;
            // later lines are then refused below.
            bFirstLine = 0;
            bDeclared = ReadFieldDeclarations(Row, *Table);
            return bDeclared ? nullptr : TEXT("the field declarations are not name:type with a type of d, f, q, s, i or m");
        }
        if (!bDeclared)
            return TEXT("the table has no field declarations");
        // Empty cells at the end of a row still need their tabs: with three fields, "7" alone is
        // refused, while "7" followed by two tabs passes.
        if (Row.Num() != Table->GetFieldCount())
            return TEXT("a row has one field per declared field");
        std::vector<Value> Cells(Row.Num());
        for (INT Index = 0; Index < Row.Num(); ++Index)
        {
            if (!ReadCell(Row, Index, Table->GetField(Index, 0)->Type, Cells[Index]))
                return TEXT("a field does not hold a value of its declared type");
        }
        Table->AddRow(std::move(Cells));
        return nullptr;
    });
    if (!bDeclared)
        return 0;
    AddTable(TableName) = std::move(*Table);
    // Takes the declaration line off the count, so a table with declarations but no good rows
    // gives 0 and is still installed.
    return Read - 1;
}

// Never destroyed: the game data empties it from its own destructor at exit, which may run after
// the statics of this file are gone.
DataBase& GetGameDataBase()
{
    static DataBase* const GameDataBase = new DataBase;
    return *GameDataBase;
}
}

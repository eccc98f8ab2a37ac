// QvGDB: the game database of the engine's game data: tables by name, each with typed fields
// and rows. A field's type letter says what its cells hold: "d" an int, "f" a number, "q" a
// 64-bit int, "s" a text, "i" a list of ints, "m" a list of texts. A row may leave a cell empty
// (no value for that field). Selections answer the matching rows in table order.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

#include <memory>
#include <vector>

namespace QvGDB
{
enum EFieldType : WORD
{
    FT_Int = u'd',
    FT_Float = u'f',
    FT_Int64 = u'q',
    FT_String = u's',
    FT_IntList = u'i',
    FT_StringList = u'm',
};

// One cell: its type letter and the part its type uses.
struct CORE_API Value
{
    WORD Type = 0;
    INT Int = 0;
    DOUBLE Float = 0.0;
    SQWORD Int64 = 0;
    FString Text;
    TArray<INT> Ints;
    TArray<FString> Texts;
};

struct CORE_API Field
{
    FString Name;
    WORD Type = 0;
};

class TableBase;

// The rows a selection found: positions in their table.
class CORE_API Rows
{
public:
    Rows(const TableBase* InTable, std::vector<INT> InIndices) : Table(InTable), Indices(std::move(InIndices)) {}

    INT Num() const { return static_cast<INT>(Indices.size()); }
    const TableBase* GetTable() const { return Table; }
    // The cell of the field in the row; false when the row has no value for it.
    UBOOL Get(INT FieldIndex, Value& Out, INT RowIndex) const;

private:
    const TableBase* Table;
    std::vector<INT> Indices;
};

class CORE_API TableBase
{
public:
    explicit TableBase(const FString& InName) : Name(InName) {}

    const FString& GetName() const { return Name; }
    INT GetFieldCount() const { return static_cast<INT>(Fields.size()); }
    // The field at the index, or by name (letter case ignored); null when there is none.
    const Field* GetField(INT Index, INT) const;
    const Field* GetField(const TCHAR* FieldName) const;
    INT GetFieldIndex(const TCHAR* FieldName) const;

    // Every row; or the rows whose cell of the field holds the value: an int of a "d" field, a
    // number of an "f" field (compared as 32-bit floats), a 64-bit int of a "q" field, a text of
    // an "s" field (letter case ignored). The two-number form selects the "f" cells from the first
    // number to the second. A field of another type selects nothing.
    Rows Select() const;
    Rows Select(INT FieldIndex, INT Match) const;
    Rows Select(INT FieldIndex, FLOAT Match) const;
    Rows Select(INT FieldIndex, FLOAT Low, FLOAT High) const;
    Rows Select(INT FieldIndex, SQWORD Match) const;
    Rows Select(INT FieldIndex, const FString& Match) const;

    // Building: a field, then rows of one cell per field (a cell of type 0 holds no value).
    void AddField(const FString& FieldName, WORD Type) { Fields.push_back({FieldName, Type}); }
    void AddRow(std::vector<Value> Cells);
    const Value* GetCell(INT Row, INT FieldIndex) const;

private:
    template <typename FMatch>
    Rows SelectWhere(INT FieldIndex, WORD Type, FMatch&& Match) const;

    FString Name;
    std::vector<Field> Fields;
    std::vector<std::vector<Value>> Cells;
};

class CORE_API DataBase
{
public:
    // The table of that name (letter case ignored); null when there is none.
    const TableBase* GetTable(const TCHAR* TableName) const;
    // A new empty table, replacing one of the same name.
    TableBase& AddTable(const FString& TableName);
    // Reads a table from its file text: the first record line declares the fields ("name:type"
    // for each, tab-separated), each further line is a row. Lists are comma-separated. Refused
    // lines are logged and skipped; a text without a valid declaration makes no table. Returns
    // the number of rows read.
    INT ImportTable(const FString& TableName, const FString& Text, const TCHAR* SourceName);
    void Clear() { Tables.clear(); }

private:
    std::vector<std::unique_ptr<TableBase>> Tables;
};

// The game data's database.
CORE_API DataBase& GetGameDataBase();
}

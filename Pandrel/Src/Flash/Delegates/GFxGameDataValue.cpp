/*
 * Turns game database rows into Flash values. A row set becomes undefined, one object or an array
 * of objects depending on its size; a row becomes an object keyed by field name, and a cell a
 * number, text or array. The movie is handed down through these steps so that it creates the
 * arrays and objects when there is one.
 */
#include "Flash/GFxGameDataValue.h"

#include "GameDatabase.h"

using Scaleform::GFx::Value;

namespace
{
Value GameDataNewArray(Scaleform::GFx::Movie* Movie)
{
    return Movie ? Movie->CreateArray() : Value::CreateArray();
}

// The Flash value of one cell by its type letter; undefined for a letter the database lacks.
Value GameDataCellValue(Scaleform::GFx::Movie* Movie, const QvGDB::Value& Cell)
{
    switch (Cell.Type)
    {
    case QvGDB::FT_Int:
        return Value(Cell.Int);
    case QvGDB::FT_Float:
        return Value(Cell.Float);
    case QvGDB::FT_Int64:
        // Sent as decimal text because a Flash number is a double, exact for whole numbers only up
        // to 2^53: 9007199254740993 would arrive as 9007199254740992.
        return Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Cell.Int64)));
    case QvGDB::FT_String:
        return Value(*Cell.Text);
    case QvGDB::FT_IntList:
    {
        Value List = GameDataNewArray(Movie);
        for (INT Entry : Cell.Ints)
            List.PushBack(Value(Entry));
        return List;
    }
    case QvGDB::FT_StringList:
    {
        Value List = GameDataNewArray(Movie);
        for (const FString& Entry : Cell.Texts)
            List.PushBack(Value(*Entry));
        return List;
    }
    default:
        return Value();
    }
}
}

void QvGDBRowToGFxValue(Scaleform::GFx::Movie* Movie, Value& Out, const QvGDB::Rows& Rows, INT RowIndex)
{
    Out = Movie ? Movie->CreateObject() : Value::CreateObject();
    const QvGDB::TableBase* Table = Rows.GetTable();
    for (INT FieldIndex = 0; Table && FieldIndex < Table->GetFieldCount(); ++FieldIndex)
    {
        QvGDB::Value Cell;
        // A cell that cannot be read gets no member at all, and a row set without a table leaves
        // Out an empty object.
        if (Rows.Get(FieldIndex, Cell, RowIndex))
            Out.SetMember(Table->GetField(FieldIndex, 0)->Name.ToUtf8().c_str(), GameDataCellValue(Movie, Cell));
    }
}

void QvGDBRowsToGFxValue(Value& Out, Scaleform::GFx::Movie* Movie, const QvGDB::Rows& Rows)
{
    if (Rows.Num() == 0)
    {
        Out.SetUndefined();
        return;
    }
    // One row is answered as the bare object, not as an array of length one, so readers of Out
    // must handle both shapes.
    if (Rows.Num() == 1)
    {
        QvGDBRowToGFxValue(Movie, Out, Rows, 0);
        return;
    }
    Out = GameDataNewArray(Movie);
    for (INT RowIndex = 0; RowIndex < Rows.Num(); ++RowIndex)
    {
        Value Row;
        QvGDBRowToGFxValue(Movie, Row, Rows, RowIndex);
        Out.PushBack(Row);
    }
}

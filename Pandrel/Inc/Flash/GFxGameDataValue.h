// Flash values built from rows of the game database: each row an object with one member per field
// the row has a value for, named as the field: "d" an int, "f" a number, "q" the 64-bit value as
// decimal text, "s" a wide string, "i" an array of ints, "m" an array of wide strings.
#pragma once

#include "Core.h"
#include "GFxMovie.h"
#include "Binding/Package.h"

namespace QvGDB
{
class Rows;
}

// Undefined for no rows, the object of the row for one row, else an array of one object per row
// in row order.
PANDREL_API void QvGDBRowsToGFxValue(Scaleform::GFx::Value& Out, Scaleform::GFx::Movie* Movie, const QvGDB::Rows& Rows);
// One row as a new object.
PANDREL_API void QvGDBRowToGFxValue(Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out, const QvGDB::Rows& Rows,
                                    INT RowIndex);

#include "UserRecord.h"

namespace
{
// The store kind (1 sale, 2 buy, 3 workshop, 4 package sale) of a store mode; 0 for none.
INT StoreKindOf(SWORD StoreMode)
{
    switch (StoreMode)
    {
    case 1:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}
}

void User::IsMatchedStoreMsg(const TCHAR* Keyword)
{
    const INT Kind = StoreKindOf(StoreMode);
    if (!Keyword || !*Keyword || Kind == 0 || !Pawn)
    {
        StoreMark = 0;
        return;
    }
    StoreMark = Pawn->StoreMessages[Kind - 1].InStr(Keyword) != INDEX_NONE ? Kind : -1;
}

#include "UserRecord.h"

INT User::GetStoreKind() const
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

void User::IsMatchedStoreMsg(const TCHAR* Keyword)
{
    const INT Kind = GetStoreKind();
    if (!Keyword || !*Keyword || Kind == 0 || !Pawn)
    {
        StoreMark = 0;
        return;
    }
    StoreMark = Pawn->StoreMessages[Kind - 1].InStr(Keyword) != INDEX_NONE ? Kind : -1;
}

TArray<INT>& User::PrologueGrowClasses()
{
    static TArray<INT> Classes;
    return Classes;
}

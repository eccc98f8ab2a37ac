/*
 * Reads or writes a string list as a count followed by the strings.
 */
#include "Loader/XMLNameList.h"

void SerializeNameList(FArchive& Ar, TArray<FString>& Names)
{
    INT Count = Names.Num();
    Ar << Count;
    if (Ar.IsLoading())
    {
        // Every string takes at least one byte.
        if (Count < 0 || Count > Ar.TotalSize() - Ar.Tell())
        {
            // A rejected count fails the archive and leaves Names untouched.
            Ar.SetError();
            return;
        }
        Names.Empty();
        Names.AddZeroed(Count);
    }
    for (FString& Name : Names)
        Ar << Name;
}

// UGlobalTempObjects<T>: the host's list of objects made once and kept for the rest of the run.
// The list is never destroyed, so what it holds stays reachable until the process ends.
#pragma once

#include "Array.h"

template <typename T>
class UGlobalTempObjects
{
public:
    // Keeps Object for the rest of the run; its index in the list.
    static INT AddGlobalObject(T* Object) { return List().AddItem(Object); }
    static const TArray<T*>& GetGlobalObjects() { return List(); }

private:
    static TArray<T*>& List()
    {
        static TArray<T*>* Objects = new TArray<T*>;
        return *Objects;
    }
};

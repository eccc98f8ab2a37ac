// NCItemRequestCheck: what an item request must satisfy before it reaches the engine's network
// object: every amount is 1 or more (64-bit), ids fit their 32-bit fields, indexes are not
// negative, and a list's count is exactly the number of entries its stack holds. A refused
// request is logged once with its name and is not sent.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <initializer_list>

class PANDREL_API NCItemRequestCheck
{
public:
    enum EValue : BYTE
    {
        // A 32-bit id (merchant, character, server or class id).
        Id,
        // A list index, 0 or more.
        Index,
        // An item amount, 1 or more.
        Amount,
        // A 64-bit price, 0 or more.
        Price,
    };

    // The stack holds numbers only: the Lead values, a count n, then n entries of the Entry values.
    static UBOOL CheckList(const TCHAR* Request, const QvParamStack& Stack, std::initializer_list<EValue> Lead,
                           std::initializer_list<EValue> Entry);
    // A stack of exactly these values.
    static UBOOL CheckValues(const TCHAR* Request, const QvParamStack& Stack, std::initializer_list<EValue> Values);
    static UBOOL CheckAmount(const TCHAR* Request, SQWORD Value);

private:
    static UBOOL Fits(EValue Kind, SQWORD Value);
    static UBOOL Refuse(const TCHAR* Request, const FString& Reason);
};

// The module's natives reach the host in one fixed order: UGFxValue's first, as its setters and
// getters are listed below, then the other classes' by class name and, within a class, by native
// name, both compared as ASCII. The order follows from the names alone, so every build of the
// library registers the same sequence whatever order its initialisers run in.
#include "Binding/ScriptNative.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace
{
struct FQueuedNative
{
    const Native* Export;
    const ANSICHAR* ClassName;
    const ANSICHAR* NativeName;
    const ANSICHAR* ExportName;
};

constexpr std::string_view ValueClassName = "UGFxValue";
constexpr std::array<std::string_view, 13> ValueNativeOrder = {
    "SetFloat",        "SetInt",         "SetBool",       "SetMemberFloat", "SetMemberInt",
    "SetMemberString", "SetMemberValue", "SetMemberBool", "SetElement",     "GetString",
    "GetBool",         "GetInt",         "GetFloat",
};

// Where a UGFxValue native stands in its list; every other native after all of them.
size_t ValueRank(const FQueuedNative& Queued)
{
    if (Queued.ClassName != ValueClassName)
        return ValueNativeOrder.size();
    return static_cast<size_t>(std::find(ValueNativeOrder.begin(), ValueNativeOrder.end(), Queued.NativeName) -
                               ValueNativeOrder.begin());
}

bool RegistersBefore(const FQueuedNative& A, const FQueuedNative& B)
{
    const size_t RankA = ValueRank(A), RankB = ValueRank(B);
    if (RankA != RankB)
        return RankA < RankB;
    if (const int Classes = std::strcmp(A.ClassName, B.ClassName); Classes != 0)
        return Classes < 0;
    return std::strcmp(A.NativeName, B.NativeName) < 0;
}

void Register(const FQueuedNative& Queued)
{
    GKeepNativeExportName(*Queued.Export, Queued.ExportName);
    GRegisterNative(INDEX_NONE, *Queued.Export);
}

// The queue, made on first use: the queuing initialisers run in no known order.
std::vector<FQueuedNative>& Queue()
{
    static std::vector<FQueuedNative> Natives;
    return Natives;
}

bool bHandedOver = false;

// Runs after every queuing initialiser of the library (their priority is 200) and before its
// other initialisers.
[[gnu::constructor(201)]] void HandQueuedNativesOver()
{
    std::vector<FQueuedNative>& Natives = Queue();
    std::stable_sort(Natives.begin(), Natives.end(), RegistersBefore);
    for (const FQueuedNative& Queued : Natives)
        Register(Queued);
    Natives.clear();
    Natives.shrink_to_fit();
    bHandedOver = true;
}
}

FNativeRegistrar::FNativeRegistrar(const Native& Export, const ANSICHAR* ClassName, const ANSICHAR* NativeName,
                                   const ANSICHAR* ExportName)
{
    const FQueuedNative Queued{&Export, ClassName, NativeName, ExportName};
    if (bHandedOver)
        Register(Queued);
    else
        Queue().push_back(Queued);
}

// Utilities over Flash values: debug text of a value, a member found by a dotted name, 64-bit
// integers as text, and the member visitors behind them. The walks recurse through the value
// tree: they never enter an object that is already on their way, so a cyclic ActionScript graph
// ends, and they stop at a depth of GMaxReadNesting, short of the stack's end.
#pragma once

#include "Core.h"
#include "GFxValue.h"
#include "Binding/Package.h"
#include "Window/ReadNesting.h"

#include <set>
#include <string>

// The debug text of a value: "Undefined", "Null", "TRUE"/"FALSE", "%d", "%f", the text, "{...}"
// with the members of an object, an array's elements with bExpand ("{[0]=...}") or its size
// ("Array(N)") without; "..." where the walk stops.
PANDREL_API FString GFxValueToString(const Scaleform::GFx::Value& Value, bool bIncludeAS3Public, bool bExpand);
// The member named by the dotted path, each segment searched depth first through the whole tree
// below the previous find (the first match in visiting order wins); false, and Out untouched,
// when a segment is not found.
PANDREL_API bool GFxValueChildByName(Scaleform::GFx::Value* Out, const Scaleform::GFx::Value& Object,
                                     const TCHAR* Path);
// The same within a walk: Depth levels down, Path the objects being printed.
PANDREL_API FString GFxValueToString(const Scaleform::GFx::Value& Value, bool bIncludeAS3Public, bool bExpand,
                                     INT Depth, std::set<const void*>& Path);
// A wide-string value with the decimal text of the number.
PANDREL_API void Int64ToString(Scaleform::GFx::Value* Out, SQWORD Value);

// The text of an object's members: "name=value" joined by ","; nested objects as "Object" unless
// expanded.
class PANDREL_API GFxValueVisitor : public Scaleform::GFx::ObjectVisitor
{
public:
    // Depth and Path (the objects being printed) belong to an enclosing walk.
    GFxValueVisitor(bool bInIncludeAS3, bool bInExpand, INT InDepth = 0, std::set<const void*>* InPath = nullptr)
        : bIncludeAS3(bInIncludeAS3), bExpand(bInExpand), Depth(InDepth), Path(InPath ? InPath : &OwnPath)
    {
    }
    bool IncludeAS3PublicMembers() const override { return bIncludeAS3; }
    void Visit(const char* Name, const Scaleform::GFx::Value& Member) override;
    FString Text;

private:
    bool bIncludeAS3;
    bool bExpand;
    INT Depth;
    std::set<const void*> OwnPath;
    std::set<const void*>* Path;
};

// The member names of an object as one comma-separated list.
class PANDREL_API GFxValueNameVisitor : public Scaleform::GFx::ObjectVisitor
{
public:
    explicit GFxValueNameVisitor(bool bInIncludeAS3) : bIncludeAS3(bInIncludeAS3) {}
    bool IncludeAS3PublicMembers() const override { return bIncludeAS3; }
    void Visit(const char* Name, const Scaleform::GFx::Value& Member) override;
    FString Text;

private:
    bool bIncludeAS3;
};

// Finds the first member of a name, depth first through the whole tree.
class PANDREL_API GFxValueChildCollector : public Scaleform::GFx::ObjectVisitor
{
public:
    GFxValueChildCollector(std::string InWanted, bool bInIncludeAS3, std::set<const void*>* InVisited = nullptr,
                           INT InDepth = 0);
    bool IncludeAS3PublicMembers() const override { return bIncludeAS3; }
    void Visit(const char* Name, const Scaleform::GFx::Value& Member) override;
    bool bFound = false;
    Scaleform::GFx::Value Found;

private:
    std::string Wanted;
    bool bIncludeAS3;
    std::set<const void*> OwnVisited;
    std::set<const void*>* Visited;
    INT Depth;
};

/*
 * Turns movie values into readable text and finds members by a dotted path. GFxValueToString
 * prints plain values itself and passes objects and arrays to ObjectText, which comes back to it
 * for their elements and members when expanding. Depth and the set of open objects travel along
 * that recursion and end it for cyclic or very deep objects. The search uses its own visitor,
 * which walks into nested members until the wanted name turns up.
 */
#include "Flash/GFxValueUtil.h"

using Scaleform::GFx::Value;

namespace
{
const TCHAR CutText[] = TEXT("...");

FString ObjectText(const Value& Object, bool bIncludeAS3Public, bool bExpand, INT Depth, std::set<const void*>& Path)
{
    if (Object.IsArray() && !bExpand)
        return FString::Printf(TEXT("Array(%d)"), Object.GetArraySize());
    // Path holds only the objects that enclose this one, as each is erased again after printing.
    // An object inside itself prints as "...", while one that appears twice side by side prints in
    // full both times.
    if (Depth >= GMaxReadNesting || Path.contains(Object.GetObjectID()))
        return CutText;
    Path.insert(Object.GetObjectID());
    FString Text = TEXT("{");
    if (Object.IsArray())
    {
        for (INT Index = 0; Index < Object.GetArraySize(); ++Index)
        {
            Value Element;
            Object.GetElement(Index, &Element);
            // Elements follow each other without a comma: an expanded array of the integers 7 and
            // 8 prints as {[0]=7[1]=8}.
            Text += FString::Printf(TEXT("[%d]="), Index) +
                    GFxValueToString(Element, bIncludeAS3Public, bExpand, Depth + 1, Path);
        }
    }
    else
    {
        GFxValueVisitor Visitor(bIncludeAS3Public, bExpand, Depth + 1, &Path);
        Object.VisitMembers(&Visitor);
        Text += Visitor.Text;
    }
    Path.erase(Object.GetObjectID());
    return Text + TEXT("}");
}
}

FString GFxValueToString(const Value& Value, bool bIncludeAS3Public, bool bExpand, INT Depth,
                         std::set<const void*>& Path)
{
    switch (Value.GetType())
    {
    case Value::VT_Undefined:
        return TEXT("Undefined");
    case Value::VT_Null:
        return TEXT("Null");
    case Value::VT_Boolean:
        return Value.GetBool() ? TEXT("TRUE") : TEXT("FALSE");
    case Value::VT_Int:
    case Value::VT_UInt:
        return FString::Printf(TEXT("%d"), Value.GetInt());
    case Value::VT_Number:
        return FString::Printf(TEXT("%f"), Value.GetNumber());
    case Value::VT_String:
        return FString::FromUtf8(Value.GetString());
    case Value::VT_StringW:
        return Value.GetStringW();
    case Value::VT_Object:
    case Value::VT_DisplayObject:
    case Value::VT_Array:
        return ObjectText(Value, bIncludeAS3Public, bExpand, Depth, Path);
    default:
        return TEXT("Other");
    }
}

FString GFxValueToString(const Value& Value, bool bIncludeAS3Public, bool bExpand)
{
    std::set<const void*> Path;
    return GFxValueToString(Value, bIncludeAS3Public, bExpand, 0, Path);
}

void GFxValueVisitor::Visit(const char* Name, const Value& Member)
{
    if (Text.Len())
        Text += TEXT(",");
    Text += FString::FromUtf8(Name) + TEXT("=");
    if (bExpand || !Member.HasMembers())
        Text += bExpand ? GFxValueToString(Member, bIncludeAS3, bExpand, Depth, *Path)
                        : GFxValueToString(Member, false, false);
    else
        Text += TEXT("Object");
}

void GFxValueNameVisitor::Visit(const char* Name, const Value&)
{
    if (Text.Len())
        Text += TEXT(",");
    Text += FString::FromUtf8(Name);
}

GFxValueChildCollector::GFxValueChildCollector(std::string InWanted, bool bInIncludeAS3,
                                               std::set<const void*>* InVisited, INT InDepth)
    : Wanted(std::move(InWanted)), bIncludeAS3(bInIncludeAS3), Visited(InVisited ? InVisited : &OwnVisited),
      Depth(InDepth)
{
}

void GFxValueChildCollector::Visit(const char* Name, const Value& Member)
{
    if (bFound)
        return;
    if (Wanted == Name)
    {
        Found = Member;
        bFound = true;
        return;
    }
    // An earlier member is searched to the bottom before a later one is compared. If a is visited
    // before x in {a:{x:1}, x:2}, the search for x finds 1. The shared visited set lets each
    // object be entered once, which also ends cycles.
    if (!Member.HasMembers() || Depth >= GMaxReadNesting || !Visited->insert(Member.GetObjectID()).second)
        return;
    GFxValueChildCollector Nested(Wanted, bIncludeAS3, Visited, Depth + 1);
    Member.VisitMembers(&Nested);
    if (Nested.bFound)
    {
        Found = Nested.Found;
        bFound = true;
    }
}

bool GFxValueChildByName(Value* Out, const Value& Object, const TCHAR* Path)
{
    if (!Out || !Path || !Object.HasMembers())
        return false;
    Value Current = Object;
    FString Rest = Path;
    bool bFoundAny = false;
    while (Current.HasMembers())
    {
        // For "a.b" the first round looks for "a" and leaves "b", which the second round seeks
        // below what was found. A dot at the very start does not split, so ".a" is sought as one
        // name.
        const INT Dot = Rest.InStr(TEXT("."));
        const FString Segment = Dot > 0 ? Rest.Left(Dot) : Rest;
        GFxValueChildCollector Collector(Segment.ToUtf8(), false);
        Current.VisitMembers(&Collector);
        if (!Collector.bFound)
            return false;
        Current = Collector.Found;
        bFoundAny = true;
        if (Dot <= 0)
            break;
        Rest = Rest.Mid(Dot + 1);
    }
    if (!bFoundAny)
        return false;
    *Out = Current;
    return true;
}

void Int64ToString(Value* Out, SQWORD Number)
{
    // Text keeps every digit, where a DOUBLE would round a number such as 9007199254740993 to
    // 9007199254740992.
    if (Out)
        *Out = Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Number)));
}

// The Flash value conversions: a UI event's parameter text becomes a parameter object and then a
// movie's object, whose members must be exactly the converted ones; and a value tree built by the
// input (nesting, shared and cyclic objects) is printed and searched, which must end.
//
// Input: the first line is a UI event's parameter text (UTF-8, the byte 0x7F as the delimiter);
// the remaining bytes are instructions that build a tree: each byte's low three bits pick an
// action (new object, new array, number, text, link to an earlier object, close), the rest its
// argument.
#include "Core.h"
#include "GFxMovie.h"
#include "Flash/GFxParamObject.h"
#include "Flash/GFxValueUtil.h"
#include "Window/NCParam.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
void Fail(const char* What)
{
    std::fprintf(stderr, "FlashValueFuzzer: %s\n", What);
    std::abort();
}

void CheckParamText(const std::string& Text)
{
    const NCParam Param(FString::FromUtf8(Text));
    GFxParamObject Params;
    Params.ConvertFrom(&Param);
    GFxParamObject Nested;
    Nested.AddElement(Params);
    Params.AddElement(Nested);
    Scaleform::GFx::Movie Target;
    Value Object;
    Params.SetData(&Object, &Target);
    if (!Object.IsObject())
        Fail("no object was built");
    for (INT Index = 0; Index < Params.NumMembers(); ++Index)
    {
        Value Member;
        if (!Object.GetMember(Params.GetMember(Index).GetName(), &Member))
            Fail("a member went missing");
    }
    Value Elements;
    if (!Object.GetMember("Elements", &Elements) || Elements.GetArraySize() != 1)
        Fail("the elements went missing");
    if (Params.ToString().Len() == 0)
        Fail("an empty text");
    GFxValueToString(Object, false, true);
}

void CheckTree(const std::string& Bytes)
{
    std::vector<Value> Objects{Value::CreateObject()};
    std::vector<Value> Open{Objects[0]};
    INT Counter = 0;
    for (const unsigned char Byte : Bytes)
    {
        Value& Into = Open.back();
        std::string Name = "m";
        Name += std::to_string(Byte >> 3);
        Value Added;
        switch (Byte & 7)
        {
        case 0:
        case 1:
            Added = (Byte & 7) == 0 ? Value::CreateObject() : Value::CreateArray();
            Objects.push_back(Added);
            break;
        case 2:
            Added = Value(static_cast<DOUBLE>(Byte));
            break;
        case 3:
            Added = Value(*FString::Printf(TEXT("t%d"), ++Counter));
            break;
        case 4:
            Added = Objects[(Byte >> 3) % Objects.size()];
            break;
        default:
            if (Open.size() > 1)
                Open.pop_back();
            continue;
        }
        if (Into.IsArray())
            Into.PushBack(Added);
        else
            Into.SetMember(Name.c_str(), Added);
        if (Added.HasMembers() && (Byte & 7) != 4)
            Open.push_back(Added);
    }
    GFxValueToString(Objects[0], false, true);
    GFxValueToString(Objects[0], false, false);
    Value Found;
    GFxValueChildByName(&Found, Objects[0], TEXT("m1.m2.m3"));
    // Cycles would keep their objects alive: every link is cut.
    for (Value& Object : Objects)
    {
        for (const std::string& Name : Object.GetMemberNames())
            Object.SetMember(Name.c_str(), Value());
        for (INT Index = 0; Index < Object.GetArraySize(); ++Index)
            Object.SetElement(Index, Value());
    }
    Open.clear();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const size_t LineEnd = Input.find('\n');
    CheckParamText(Input.substr(0, LineEnd));
    if (LineEnd != std::string::npos)
        CheckTree(Input.substr(LineEnd + 1));
    return 0;
}

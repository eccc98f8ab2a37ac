// The parameter object both ways (from event texts and values to a movie's objects) and the value
// utilities.
#include "ExactText.h"
#include "GFxMovie.h"
#include "Printers.h"
#include "Flash/GFxParamObject.h"
#include "Flash/GFxValueUtil.h"
#include "Window/NCParam.h"

#include <gtest/gtest.h>

using Scaleform::GFx::Movie;
using Scaleform::GFx::Value;

namespace
{
// Prints nested objects in full, where the default shows them only as "Object".
FString Expanded(const Value& Object)
{
    return GFxValueToString(Object, false, true);
}

Value ObjectWith(const char* Name, const Value& Member)
{
    Value Object = Value::CreateObject();
    Object.SetMember(Name, Member);
    return Object;
}
}

TEST(ParamObjectTest, TextShowsMembersAndTheElementCount)
{
    // An object with neither members nor elements prints as "void", not as an empty text.
    GFxParamObject Empty;
    EXPECT_TEXT_EQ(Empty.ToString(), TEXT("void"));
    GFxParamObject Params;
    Params.AddMember("a", 1);
    Params.AddMember("b", TEXT("x"));
    for (INT Index = 0; Index < 3; ++Index)
        Params.AddElement(GFxParamObject());
    EXPECT_TEXT_EQ(Params.ToString(), TEXT("a=1,b=x,Elements(3)"));
    GFxParamObject OnlyElements;
    // Params has three elements of its own, yet the count is 1: only the direct elements are
    // counted, and nothing inside them is shown.
    OnlyElements.AddElement(Params);
    EXPECT_TEXT_EQ(OnlyElements.ToString(), TEXT("Elements(1)"));
}

// Digits, points and blanks travel as whole numbers; everything else, a minus sign too, as text.
TEST(ParamObjectTest, EventTextsBecomeNumbersOrTexts)
{
    // One parameter for each kind of text. "1.5" passes as a number but loses its fraction and
    // becomes 1, " 7 " becomes 7, and "-2" stays a text because of its minus sign.
    NCParam Text;
    Text.AddParam(TEXT("Count"), 3);
    Text.Add(TEXT("Name"), TEXT("abc"), 1);
    Text.AddParam(TEXT("Rate"), FString(TEXT("1.5")));
    Text.AddParam(TEXT("Delta"), -2);
    Text.AddParam(TEXT("Blank"), FString(TEXT(" 7 ")));
    GFxParamObject Params;
    Params.ConvertFrom(&Text);
    // A null source adds nothing and keeps what is there, so the count below is still five.
    Params.ConvertFrom(nullptr);
    const struct
    {
        const char* Name;
        Value::ValueType Type;
        const TCHAR* Shown;
    } Expected[] = {{"Count", Value::VT_Number, TEXT("3.000000")},
                    {"Name", Value::VT_StringW, TEXT("abc")},
                    {"Rate", Value::VT_Number, TEXT("1.000000")},
                    {"Delta", Value::VT_StringW, TEXT("-2")},
                    {"Blank", Value::VT_Number, TEXT("7.000000")}};
    // Stops the test here on a wrong count, since the loop reads members by index.
    ASSERT_EQ(Params.NumMembers(), 5);
    for (INT Index = 0; Index < 5; ++Index)
    {
        Value Member;
        Params.GetMember(Index).GetValue(Member);
        EXPECT_STREQ(Params.GetMember(Index).GetName(), Expected[Index].Name);
        EXPECT_EQ(Member.GetType(), Expected[Index].Type) << Expected[Index].Name;
        EXPECT_TEXT_EQ(GFxValueToString(Member, false, false), Expected[Index].Shown) << Expected[Index].Name;
    }
}

// Every overload's type; the unsigned one is always "colorValue"; 64-bit integers as numbers.
TEST(ParamObjectTest, MembersKeepTheirKitTypes)
{
    GFxParamObject Params;
    Params.AddMember("flag", true);
    Params.AddMember("ignored", static_cast<DWORD>(7));
    // 2 to the 40th is 1099511627776, too large for 32 bits but exact in a double, so a cut on the
    // way would show in the text.
    Params.AddMember("big", static_cast<SQWORD>(1) << 40);
    Params.AddMember("ratio", 0.5f);
    Movie Target;
    Value Out;
    Params.SetData(&Out, &Target);
    EXPECT_TEXT_EQ(Expanded(Out), TEXT("{flag=TRUE,colorValue=7,big=1099511627776.000000,ratio=0.500000}"));
    // The printed 7 would look the same for a signed integer, so the type is checked separately.
    Value Color;
    ASSERT_TRUE(Out.GetMember("colorValue", &Color));
    EXPECT_EQ(Color.GetType(), Value::VT_UInt);
    EXPECT_TRUE(Out.IsManagedValue()) << "an object of the movie";
}

// Elements become an "Elements" array of objects; without elements there is no such member, and
// without a movie nothing is built.
TEST(ParamObjectTest, ElementsBecomeAnArrayOfObjects)
{
    GFxParamObject Row;
    Row.AddMember("id", 4);
    GFxParamObject List;
    List.AddMember("Count", 2);
    List.AddElement(Row);
    // Adds a copy of Row as the second element, and both must come out as objects of their own.
    List.AddElement(GFxParamObject(Row));
    Movie Target;
    Value Out;
    List.SetData(&Out, &Target);
    EXPECT_TEXT_EQ(Expanded(Out), TEXT("{Count=2,Elements={[0]={id=4}[1]={id=4}}}"));
    Value Plain;
    Row.SetData(&Plain, &Target);
    EXPECT_FALSE(Plain.GetMember("Elements", &Out));
    // Without a movie the target is not even cleared: it keeps its 5.
    Value Untouched(5);
    Row.SetData(&Untouched, nullptr);
    EXPECT_EQ(Untouched.GetInt(), 5);
}

TEST(ValueTextTest, EveryTypeHasItsText)
{
    // The unsigned maximum prints as -1 because integers are shown signed, and narrow and wide
    // texts print alike.
    const struct
    {
        Value Shown;
        const TCHAR* Text;
    } Cases[] = {{Value(), TEXT("Undefined")},
                 {Value::Null(), TEXT("Null")},
                 {Value(false), TEXT("FALSE")},
                 {Value(-4), TEXT("-4")},
                 {Value::UInt(0xFFFFFFFFu), TEXT("-1")},
                 {Value(2.25), TEXT("2.250000")},
                 {Value("utf8"), TEXT("utf8")},
                 {Value(TEXT("wide")), TEXT("wide")}};
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(GFxValueToString(Case.Shown, false, false), Case.Text);

    Value Array = Value::CreateArray();
    Array.PushBack(Value(1));
    // Without expansion each nested value is just "Object", the array in "list" too. An array
    // given directly shows its length instead.
    Value Object = ObjectWith("inner", ObjectWith("n", Value(1)));
    Object.SetMember("list", Array);
    EXPECT_TEXT_EQ(GFxValueToString(Object, false, false), TEXT("{inner=Object,list=Object}"));
    EXPECT_TEXT_EQ(GFxValueToString(Object, false, true), TEXT("{inner={n=1},list={[0]=1}}"));
    EXPECT_TEXT_EQ(GFxValueToString(Array, false, false), TEXT("Array(1)"));
}

// A cyclic graph prints its repeated object as "..." instead of recursing without end; a tree is
// printed whole down to the depth every reader stops at, short of the stack's end.
TEST(ValueTextTest, CyclesAndDeepTreesEnd)
{
    Value Object = Value::CreateObject();
    // The smallest cycle: the object is its own member. Both the printing and the search for an
    // absent name have to come to an end on it.
    Object.SetMember("self", Object);
    EXPECT_TEXT_EQ(GFxValueToString(Object, false, true), TEXT("{self=...}"));
    Value Found;
    EXPECT_FALSE(GFxValueChildByName(&Found, Object, TEXT("missing")));
    // Breaks the cycle, so the object no longer holds itself.
    Object.SetMember("self", Value());
    // One depth well within the limit and one 40 levels past it. The checks compare with
    // GMaxReadNesting itself, so they follow a change of the limit.
    for (const INT Levels : {100, GMaxReadNesting + 40})
    {
        Value Deep = Value::CreateObject();
        // Cursor and Deep refer to the same object, so what is set through Cursor grows the tree
        // under Deep. Each round then moves Cursor one level down.
        Value Cursor = Deep;
        for (INT Level = 0; Level < Levels; ++Level)
        {
            Value Next = Value::CreateObject();
            Cursor.SetMember("d", Next);
            Cursor = Next;
        }
        Cursor.SetMember("n", Value(7));
        const FString Text = GFxValueToString(Deep, false, true);
        // Exactly one of the two marks appears: the innermost member when the tree fits, "..."
        // when it was cut. The search by name below has to stop at the same depth.
        EXPECT_EQ(Text.InStr(TEXT("n=7")) != INDEX_NONE, Levels < GMaxReadNesting) << Levels;
        EXPECT_EQ(Text.InStr(TEXT("...")) != INDEX_NONE, Levels >= GMaxReadNesting) << Levels;
        Value Found;
        EXPECT_EQ(GFxValueChildByName(&Found, Deep, TEXT("n")), Levels < GMaxReadNesting) << Levels;
    }
}

// Each segment is searched depth first through the whole tree below the last find.
TEST(ValueTextTest, MembersAreFoundByDottedPaths)
{
    Value Root = Value::CreateObject();
    // There are two members named list. The walk enters "a" before it comes to the root's own
    // list, so "list.count" finds the 3 inside "a" and not the 9.
    Root.SetMember("a", ObjectWith("list", ObjectWith("count", Value(3))));
    Root.SetMember("list", ObjectWith("count", Value(9)));
    Root.SetMember("n", Value(5));
    Value Found;
    ASSERT_TRUE(GFxValueChildByName(&Found, Root, TEXT("list.count")));
    EXPECT_EQ(Found.GetInt(), 3) << "the first list in visiting order";
    // "n" is the number 5 and has no members to search, so the rest of the path is dropped and the
    // number is the answer.
    ASSERT_TRUE(GFxValueChildByName(&Found, Root, TEXT("n.x")));
    EXPECT_EQ(Found.GetInt(), 5) << "a number stops the walk";
    // A failed search must leave the caller's value alone, whether a segment is missing or the
    // start is no object.
    Value Untouched(1);
    EXPECT_FALSE(GFxValueChildByName(&Untouched, Root, TEXT("list.missing")));
    EXPECT_EQ(Untouched.GetInt(), 1);
    EXPECT_FALSE(GFxValueChildByName(&Untouched, Value(2), TEXT("n")));

    GFxValueNameVisitor Names(false);
    Root.VisitMembers(&Names);
    // The visiting order that the search for "list" above depends on.
    EXPECT_TEXT_EQ(Names.Text, TEXT("a,list,n"));
    // Below the 32-bit range, so the digits have to be made from the full 64 bits.
    Int64ToString(&Found, -9000000000LL);
    EXPECT_TEXT_EQ(FString(Found.GetStringW()), TEXT("-9000000000"));
}

// Every script event calls the script function of its name on the script object with a block
// that holds its parameters in declared order, each where the script's layout puts it.
#include "ScriptEventsTest.h"

#include "Binding/UIScriptEvents.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
// The kinds of parameter an event can have. A new kind needs a case in SizeOf, AlignOf,
// FArgs::Describe and DescribeAt; without one it falls through to their final return and is laid
// out or described as nothing.
enum class EParm
{
    Int,
    Dword,
    Byte,
    Handle,
    Name,
    String,
    Item,
    ParamMap,
};

// The space a parameter takes in the block. Strings, items and maps count with their whole object,
// because the block holds the objects themselves and not pointers to them.
SIZE_T SizeOf(EParm Kind)
{
    switch (Kind)
    {
    case EParm::Int: return sizeof(INT);
    case EParm::Dword: return sizeof(DWORD);
    case EParm::Byte: return sizeof(BYTE);
    case EParm::Handle: return sizeof(UWindowHandle*);
    case EParm::Name: return sizeof(FName);
    case EParm::String: return sizeof(FString);
    case EParm::Item: return sizeof(FItemInfo);
    case EParm::ParamMap: return sizeof(FParamMap);
    }
    return 0;
}

SIZE_T AlignOf(EParm Kind)
{
    switch (Kind)
    {
    case EParm::Int: return alignof(INT);
    case EParm::Dword: return alignof(DWORD);
    case EParm::Byte: return alignof(BYTE);
    case EParm::Handle: return alignof(UWindowHandle*);
    case EParm::Name: return alignof(FName);
    case EParm::String: return alignof(FString);
    case EParm::Item: return alignof(FItemInfo);
    case EParm::ParamMap: return alignof(FParamMap);
    }
    // 1 and not 0, because LayoutOf divides by the alignment.
    return 1;
}

// Where the script expects each parameter: in declared order, each at the next offset its kind
// aligns to; the block ends at the next multiple of its widest alignment.
struct FLayout
{
    // One entry for each parameter, with the same index as in the list of kinds.
    std::vector<SIZE_T> Offsets;
    SIZE_T Size = 0;
};

// Works out the block from the kinds alone, independently of the event code, so that the two can
// be compared. With 8-byte pointers, a handle and a byte get offsets 0 and 8; the block ends at 9
// and is rounded up to 16. An empty list gives size 0.
FLayout LayoutOf(const std::vector<EParm>& Kinds)
{
    FLayout Layout;
    SIZE_T Widest = 1;
    for (const EParm Kind : Kinds)
    {
        // Rounds the end of the previous parameter up to the alignment of this one: after a 4-byte
        // integer, a kind aligned to 8 starts at (4 + 7) / 8 * 8 = 8.
        Layout.Size = (Layout.Size + AlignOf(Kind) - 1) / AlignOf(Kind) * AlignOf(Kind);
        Layout.Offsets.push_back(Layout.Size);
        Layout.Size += SizeOf(Kind);
        Widest = std::max(Widest, AlignOf(Kind));
    }
    // The padding at the end counts too, since the test compares this size with that of the block
    // the event passes.
    Layout.Size = (Layout.Size + Widest - 1) / Widest * Widest;
    return Layout;
}

// Turns an item into text that can be compared and printed. It takes the class id, the name and
// the two option counts, so it reads the string and both arrays as well as a plain number. The
// item for position 1 starts with "item 901" and ends with "ensoul 3+1".
std::string DescribeItem(const FItemInfo& Item)
{
    return "item " + std::to_string(Item.ClassID) + " " + Utf8(Item.Name) + " ensoul " +
           std::to_string(Item.EnsoulOption[0].OptionIDs.Num()) + "+" +
           std::to_string(Item.EnsoulOption[1].OptionIDs.Num());
}

std::string DescribeMap(const FParamMap& Map)
{
    // The same key that FArgs::Map sets. If it is absent the text shows "-", so a lost entry
    // appears as a difference and nothing is read through a null pointer.
    const FString* Value = Map.Find(FString(TEXT("Key")));
    return "map " + std::to_string(Map.Num()) + " " + (Value ? Utf8(*Value) : std::string("-"));
}

// The arguments the events are raised with: each value depends on its position, so that a
// parameter in the wrong place shows.
struct FArgs
{
    // Filled by the fixture's SetUp. There are two, and Handle uses the position as the index, so
    // a row of the table can have handles only at positions 0 and 1.
    UWindowHandle* Handles[2] = {};

    INT Int(INT Pos) const { return 1000 + Pos; }
    // The top bit is set, so a value that passes through a signed or narrower type gives a
    // different text.
    DWORD Dword(INT Pos) const { return 0xD0000000u + Pos; }
    BYTE Byte(INT Pos) const { return static_cast<BYTE>(0xB0 + Pos); }
    UWindowHandle* Handle(INT Pos) const { return Handles[Pos]; }
    FName Name(INT Pos) const { return FName(*FString::Printf(TEXT("EventState%d"), Pos)); }
    // The position is at the end of the text, so two strings of one event, as in OnCallUCFunction,
    // can't be swapped unnoticed.
    FString Str(INT Pos) const { return FString::Printf(TEXT("a long enough text at position %d"), Pos); }
    FItemInfo Item(INT Pos) const
    {
        FItemInfo Item;
        Item.ClassID = 900 + Pos;
        Item.Name = FString::Printf(TEXT("an item name long enough to live on the heap %d"), Pos);
        // Three options in one list and one in the other, so that exchanged lists show as 1+3.
        Item.EnsoulOption[0].OptionIDs = {1, 2, 3};
        Item.EnsoulOption[1].OptionIDs = {4};
        return Item;
    }
    FParamMap Map(INT Pos) const
    {
        FParamMap Map;
        Map.Set(FString(TEXT("Key")), Str(Pos));
        return Map;
    }

    // The text expected for a parameter. It builds the value with the same methods the table uses
    // to raise the event, and has to word it exactly as DescribeAt does, since the test compares
    // the two strings. An integer at position 1 gives "int 1001" on both sides.
    std::string Describe(EParm Kind, INT Pos) const
    {
        switch (Kind)
        {
        case EParm::Int: return "int " + std::to_string(Int(Pos));
        case EParm::Dword: return "dword " + std::to_string(Dword(Pos));
        // The byte is promoted to an integer and so printed as a number: position 1 gives 0xB1,
        // "byte 177".
        case EParm::Byte: return "byte " + std::to_string(Byte(Pos));
        // Compares the address, so it must be the same window object and not just an equal one.
        case EParm::Handle: return "handle " + std::to_string(reinterpret_cast<uintptr_t>(Handle(Pos)));
        case EParm::Name: return "name " + Utf8(*Name(Pos));
        case EParm::String: return "string " + Utf8(Str(Pos));
        case EParm::Item: return DescribeItem(Item(Pos));
        case EParm::ParamMap: return DescribeMap(Map(Pos));
        }
        return {};
    }
};

// Copies the bytes out of the block, which works at any offset, aligned or not. It suits only
// types that a plain byte copy duplicates properly; strings, items and maps own memory, so
// DescribeAt reads those in place.
template <typename T>
T ValueAt(const BYTE* At)
{
    T Value;
    std::memcpy(&Value, At, sizeof(T));
    return Value;
}

// What a script function finds in its block.
std::string DescribeAt(EParm Kind, const BYTE* At)
{
    switch (Kind)
    {
    case EParm::Int: return "int " + std::to_string(ValueAt<INT>(At));
    case EParm::Dword: return "dword " + std::to_string(ValueAt<DWORD>(At));
    case EParm::Byte: return "byte " + std::to_string(ValueAt<BYTE>(At));
    case EParm::Handle: return "handle " + std::to_string(reinterpret_cast<uintptr_t>(ValueAt<UWindowHandle*>(At)));
    case EParm::Name: return "name " + Utf8(*ValueAt<FName>(At));
    // Read through a reference to the object inside the block. A byte copy would be a second owner
    // of the same text and would release it when it went out of scope.
    case EParm::String: return "string " + Utf8(*reinterpret_cast<const FString*>(At));
    case EParm::Item: return DescribeItem(*reinterpret_cast<const FItemInfo*>(At));
    case EParm::ParamMap: return DescribeMap(*reinterpret_cast<const FParamMap*>(At));
    }
    return {};
}

using P = EParm;

// One event: its name, the kinds of its parameters in declared order, and a call that raises it.
// Parms and Raise must agree: the argument at index i has to come from the FArgs method of that
// kind with position i, because the expected text is built from exactly that pair.
struct FEventCase
{
    const TCHAR* Name;
    std::vector<EParm> Parms;
    // A plain function pointer, so the lambdas in the table can't capture; the script and the
    // arguments are passed in.
    void (*Raise)(UGFxUIScript* Script, const FArgs& A);
};

// The table does three jobs: EventScriptClass declares a script function for each row, the first
// test raises each row, and a later test compares the names with UI_SCRIPT_EVENT_NAMES. An event
// added to that list needs a row here, or that test fails.
const FEventCase EventCases[] = {
    {TEXT("OnLoad"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnLoad(); }},
    {TEXT("OnShow"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnShow(); }},
    {TEXT("OnHide"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnHide(); }},
    {TEXT("OnTick"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnTick(); }},
    {TEXT("OnEvent"), {P::Int, P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnEvent(A.Int(0), A.Str(1)); }},
    {TEXT("OnEventWithParamMap"), {P::Int, P::ParamMap},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnEventWithParamMap(A.Int(0), A.Map(1)); }},
    {TEXT("OnRegisterEvent"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnRegisterEvent(); }},
    {TEXT("OnEnterState"), {P::Name}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnEnterState(A.Name(0)); }},
    {TEXT("OnExitState"), {P::Name}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnExitState(A.Name(0)); }},
    {TEXT("OnMinimize"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnMinimize(); }},
    {TEXT("OnDefaultPosition"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnDefaultPosition(); }},
    {TEXT("OnSendPacketWhenHiding"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnSendPacketWhenHiding(); }},
    {TEXT("OnDrawerShowFinished"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnDrawerShowFinished(); }},
    {TEXT("OnDrawerHideFinished"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnDrawerHideFinished(); }},
    {TEXT("OnReceivedCloseUI"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnReceivedCloseUI(); }},
    {TEXT("OnTimer"), {P::Int}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnTimer(A.Int(0)); }},
    {TEXT("OnSetFocus"), {P::Handle, P::Dword},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnSetFocus(A.Handle(0), A.Dword(1)); }},
    {TEXT("OnKeyDown"), {P::Handle, P::Byte},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnKeyDown(A.Handle(0), A.Byte(1)); }},
    {TEXT("OnKeyUp"), {P::Handle, P::Byte},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnKeyUp(A.Handle(0), A.Byte(1)); }},
    {TEXT("OnLButtonDown"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnLButtonDown(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnLButtonUp"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnLButtonUp(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnLButtonDblClick"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnLButtonDblClick(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnRButtonDown"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRButtonDown(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnRButtonUp"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRButtonUp(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnRButtonDblClick"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRButtonDblClick(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnMButtonDown"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnMButtonDown(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnMButtonUp"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnMButtonUp(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnMouseMove"), {P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnMouseMove(A.Handle(0), A.Int(1), A.Int(2)); }},
    {TEXT("OnMouseOver"), {P::Handle}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnMouseOver(A.Handle(0)); }},
    {TEXT("OnMouseOut"), {P::Handle}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnMouseOut(A.Handle(0)); }},
    {TEXT("OnDragItemStart"), {P::String, P::Item},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDragItemStart(A.Str(0), A.Item(1)); }},
    {TEXT("OnDragItemEnd"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnDragItemEnd(A.Str(0)); }},
    {TEXT("OnDropItem"), {P::String, P::Item, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDropItem(A.Str(0), A.Item(1), A.Int(2), A.Int(3)); }},
    {TEXT("OnDropItemWithHandle"), {P::Handle, P::Item, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDropItemWithHandle(A.Handle(0), A.Item(1), A.Int(2), A.Int(3)); }},
    {TEXT("OnDropItemSource"), {P::String, P::Item},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDropItemSource(A.Str(0), A.Item(1)); }},
    {TEXT("OnDropWnd"), {P::Handle, P::Handle, P::Int, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDropWnd(A.Handle(0), A.Handle(1), A.Int(2), A.Int(3)); }},
    {TEXT("OnClickButton"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnClickButton(A.Str(0)); }},
    {TEXT("OnClickButtonWithHandle"), {P::Handle},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnClickButtonWithHandle(A.Handle(0)); }},
    {TEXT("OnRClickButton"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnRClickButton(A.Str(0)); }},
    {TEXT("OnButtonTimer"), {P::Dword}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnButtonTimer(A.Dword(0)); }},
    {TEXT("OnClickCheckBox"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnClickCheckBox(A.Str(0)); }},
    {TEXT("OnComboBoxItemSelected"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnComboBoxItemSelected(A.Str(0), A.Int(1)); }},
    {TEXT("OnChangeEditBox"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnChangeEditBox(A.Str(0)); }},
    {TEXT("OnCompleteEditBox"), {P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnCompleteEditBox(A.Str(0)); }},
    {TEXT("OnChatMarkedEditBox"), {P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnChatMarkedEditBox(A.Str(0)); }},
    {TEXT("OnClickItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnClickItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnDBClickItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDBClickItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnRClickItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRClickItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnRDBClickItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRDBClickItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnSelectItemWithHandle"), {P::Handle, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnSelectItemWithHandle(A.Handle(0), A.Int(1)); }},
    {TEXT("OnDBClickItemWithHandle"), {P::Handle, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDBClickItemWithHandle(A.Handle(0), A.Int(1)); }},
    {TEXT("OnRClickItemWithHandle"), {P::Handle, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRClickItemWithHandle(A.Handle(0), A.Int(1)); }},
    {TEXT("OnLButtonClickListBoxItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnLButtonClickListBoxItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnRButtonClickListBoxItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnRButtonClickListBoxItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnDBClickListBoxItem"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDBClickListBoxItem(A.Str(0), A.Int(1)); }},
    {TEXT("OnClickListCtrlRecord"), {P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnClickListCtrlRecord(A.Str(0)); }},
    {TEXT("OnDBClickListCtrlRecord"), {P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnDBClickListCtrlRecord(A.Str(0)); }},
    {TEXT("OnTabSplit"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnTabSplit(A.Str(0)); }},
    {TEXT("OnTabMerge"), {P::String}, [](UGFxUIScript* S, const FArgs& A) { S->eventOnTabMerge(A.Str(0)); }},
    {TEXT("OnProgressTimeUp"), {P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnProgressTimeUp(A.Str(0)); }},
    {TEXT("OnModifyCurrentTickSliderCtrl"), {P::String, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnModifyCurrentTickSliderCtrl(A.Str(0), A.Int(1)); }},
    {TEXT("OnTextureAnimEnd"), {P::Handle},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnTextureAnimEnd(A.Handle(0)); }},
    {TEXT("OnPropertyControllerResize"), {P::Handle, P::Int},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnPropertyControllerResize(A.Handle(0), A.Int(1)); }},
    {TEXT("OnHtmlMsgHideWindow"), {P::Handle},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnHtmlMsgHideWindow(A.Handle(0)); }},
    {TEXT("OnFlashCtrlMsg"), {P::Handle, P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnFlashCtrlMsg(A.Handle(0), A.Str(1)); }},
    {TEXT("OnCallUCFunction"), {P::String, P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnCallUCFunction(A.Str(0), A.Str(1)); }},
    {TEXT("OnFocus"), {P::Dword, P::Dword},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnFocus(A.Dword(0), A.Dword(1)); }},
    {TEXT("OnFlashLoaded"), {}, [](UGFxUIScript* S, const FArgs&) { S->eventOnFlashLoaded(); }},
    {TEXT("OnCallUCLogic"), {P::Int, P::String},
     [](UGFxUIScript* S, const FArgs& A) { S->eventOnCallUCLogic(A.Int(0), A.Str(1)); }},
};

// One call of a script function, as the function saw it.
struct FSeenCall
{
    // The object the function was called on, to be compared with the one that raised the event.
    UObject* Script = nullptr;
    std::string Function;
    std::vector<std::string> Parms;
};

// Global because the script functions are declared once and outlive a single test, so they can't
// refer to a fixture. The fixture empties it before and after each test.
std::vector<FSeenCall> GSeen;
// Runs inside the script function, before it reads its block.
std::function<void()> GDuringCall;

// A script class of the UI package that declares every event function with the block the
// event's parameters make.
UClass* EventScriptClass()
{
    // The lambda runs on the first call only; later calls return the same class, so each function
    // is declared just once however many tests run.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ScriptEventsTestWnd"), UGFxUIScript::StaticClass());
        for (const FEventCase& Case : EventCases)
        {
            // The handler captures copies of the name, kinds and layout, so it stays usable after
            // the loop has moved on.
            const std::string Function = Utf8(Case.Name);
            const std::vector<EParm> Kinds = Case.Parms;
            const FLayout Layout = LayoutOf(Kinds);
            const auto Handler = [Function, Kinds, Layout](UObject* Self, void* Parms) {
                // Called before anything is read or recorded. A change made here shows whether the
                // block depends on the caller's variables, and an exception thrown here leaves no
                // entry in GSeen.
                if (GDuringCall)
                    GDuringCall();
                const BYTE* Block = static_cast<const BYTE*>(Parms);
                FSeenCall Call{Self, Function, {}};
                // Reads each parameter at the offset worked out by LayoutOf. If the event put it
                // elsewhere, the text differs from the expected one.
                for (SIZE_T Index = 0; Index < Kinds.size(); ++Index)
                    Call.Parms.push_back(DescribeAt(Kinds[Index], Block + Layout.Offsets[Index]));
                GSeen.push_back(Call);
            };
            // The declared block size includes the end padding.
            Declared->DeclareScriptFunction(Case.Name, static_cast<INT>(Layout.Size), Handler);
        }
        return Declared;
    }();
    return Class;
}

class ScriptEventTest : public FScriptEventsTest
{
protected:
    // Declares the class before the UI scripts are initialised and creates the script object only
    // after that, so the class is already there when InitializeAllUIScript runs.
    void SetUp() override
    {
        FScriptEventsTest::SetUp();
        EventScriptClass();
        XMLUIManager::GetObj()->InitializeAllUIScript();
        Script = NewObject<UGFxUIScript>(EventScriptClass());
        // Two separate windows, so that OnDropWnd, which takes both, shows them if they are
        // exchanged.
        Args.Handles[0] = NewObject<UWindowHandle>(UWindowHandle::StaticClass());
        Args.Handles[1] = NewObject<UWindowHandle>(UWindowHandle::StaticClass());
        GSeen.clear();
        // No action is set by default; a test that needs one sets it itself.
        GDuringCall = nullptr;
    }
    void TearDown() override
    {
        GSeen.clear();
        // The action may hold a reference to a local variable of the test that has just ended, so
        // it must not remain callable.
        GDuringCall = nullptr;
        FScriptEventsTest::TearDown();
    }

    UGFxUIScript* Script = nullptr;
    FArgs Args;
};
}

// Raises each row once and checks the call from two sides: what the script function read from its
// block, and what the host was asked to call.
TEST_F(ScriptEventTest, EachEventCallsItsFunctionWithItsParameterBlock)
{
    for (const FEventCase& Case : EventCases)
    {
        const std::string Name = Utf8(Case.Name);
        GSeen.clear();
        // Created anew for each row, so its count covers this event alone.
        FObjectCapture Capture;
        Case.Raise(Script, Args);

        // Stops the test if the number is wrong, because the lines below read the first entry.
        ASSERT_EQ(GSeen.size(), 1u) << Name;
        EXPECT_EQ(GSeen[0].Function, Name);
        EXPECT_EQ(GSeen[0].Script, Script) << Name;
        std::vector<std::string> Expected;
        // The index is both the place in the list and the position passed to FArgs, just as in the
        // row's Raise.
        for (SIZE_T Index = 0; Index < Case.Parms.size(); ++Index)
            Expected.push_back(Args.Describe(Case.Parms[Index], static_cast<INT>(Index)));
        EXPECT_EQ(GSeen[0].Parms, Expected) << Name;

        ASSERT_EQ(Capture.Count(FObjectCapture::ECall::Event), 1) << Name;
        const FObjectCapture::FCall& Call = Capture.Calls()[0];
        EXPECT_EQ(Call.Object, Script) << Name;
        EXPECT_EQ(Utf8(*Call.Name), Name);
        // Catches a block of the wrong length even if every parameter is in its place, for example
        // one without the end padding. For an event without parameters the size is 0.
        EXPECT_EQ(static_cast<SIZE_T>(Call.Parms.Num()), LayoutOf(Case.Parms).Size) << Name;
    }
}

// Compares three things that have to stay in step: the list of event names, the global name object
// of each event, and the rows of the table.
TEST_F(ScriptEventTest, EveryEventHasItsOwnNameAndARow)
{
    struct FGlobal
    {
        const TCHAR* Text;
        const FName* Global;
    };
// Expands each listed name into its text and the address of its global: OnLoad gives the text
// "OnLoad" and the address of PANDREL_OnLoad.
#define UI_SCRIPT_EVENT_GLOBAL(Name) FGlobal{TEXT(#Name), &PANDREL_##Name},
    const FGlobal Globals[] = {UI_SCRIPT_EVENT_NAMES(UI_SCRIPT_EVENT_GLOBAL)};
#undef UI_SCRIPT_EVENT_GLOBAL
    std::set<std::string> FromGlobals;
    std::set<INT> Names;
    for (const FGlobal& Global : Globals)
    {
        EXPECT_EQ(Utf8(**Global.Global), Utf8(Global.Text));
        FromGlobals.insert(Utf8(Global.Text));
        // Equal names have equal indices, so two events sharing a name would leave this set
        // smaller than the list; the last check compares the sizes.
        Names.insert(Global.Global->GetIndex());
    }
    std::set<std::string> FromTable;
    for (const FEventCase& Case : EventCases)
        FromTable.insert(Utf8(Case.Name));
    // Works in both directions: a listed event without a row fails, and so does a row for an event
    // that isn't listed.
    EXPECT_EQ(FromTable, FromGlobals);
    EXPECT_EQ(Names.size(), std::size(Globals));
}

TEST_F(ScriptEventTest, TheBlockHoldsCopiesOfTheArguments)
{
    FString WindowName = Args.Str(0);
    // Changes the caller's string after the event has built its block but before the function
    // reads it. A block that referred to the caller's string would show the new text.
    GDuringCall = [&WindowName] { WindowName = TEXT("renamed while the script runs"); };
    Script->eventOnClickButton(WindowName);
    ASSERT_EQ(GSeen.size(), 1u);
    // The original text is built again from Args, because WindowName has changed by now.
    EXPECT_EQ(GSeen[0].Parms[0], "string " + Utf8(Args.Str(0)));
}

TEST_F(ScriptEventTest, AnErrorInTheScriptPassesThroughTheEvent)
{
    // Takes the place of an error raised by the script itself, in the middle of the call.
    GDuringCall = [] { throw QvException(TEXT("script failed")); };
    // Both events have parameters that own memory, an item with a string and a map, so the
    // exception passes through an event whose block holds such objects.
    EXPECT_THROW(Script->eventOnDropItem(Args.Str(0), Args.Item(1), 3, 4), QvException);
    EXPECT_THROW(Script->eventOnEventWithParamMap(5, Args.Map(1)), QvException);
    // The exception comes before the handler adds its record, so neither call may leave one.
    EXPECT_TRUE(GSeen.empty());
}

// Uses the plain UUIScript class, not the one from EventScriptClass. The event is raised all the
// same; the failed lookup is logged under the event's name, and no script function is called.
TEST_F(ScriptEventTest, AScriptWithoutTheFunctionIsLeftToTheHost)
{
    UUIScript* Plain = NewObject<UUIScript>(UUIScript::StaticClass());
    FLogCapture Log;
    FObjectCapture Capture;
    Plain->eventOnShow();
    EXPECT_TRUE(Log.Contains(TEXT("Failed to find function OnShow")));
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Event), 0);
}

TEST_F(ScriptEventTest, AnEventThatNoScriptDeclaresIsStillLookedUpAndLogged)
{
    // The global is shared with the other tests, so its value is kept and put back right after the
    // event, before the checks.
    const FName Declared = PANDREL_OnRButtonDblClick;
    // An empty name prints as "None", which is the name the log has to show.
    PANDREL_OnRButtonDblClick = FName();
    FLogCapture Log;
    FObjectCapture Capture;
    Script->eventOnRButtonDblClick(Args.Handles[0], 1, 2);
    PANDREL_OnRButtonDblClick = Declared;
    EXPECT_TRUE(Log.Contains(TEXT("Failed to find function None")));
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Event), 0);
    // The script's class does declare OnRButtonDblClick, yet it isn't called: the event finds its
    // function through the global name, not through a text of its own.
    EXPECT_TRUE(GSeen.empty());
}

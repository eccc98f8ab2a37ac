/*
 * Keeps requests in a list instead of sending them: each becomes an FNetworkRequest with its
 * arguments as text, its bytes, or both. Except for SendPacket, the request methods end in Record,
 * which answers with the result preset for the operation. SendPacket adds its own entry and
 * answers whether the packet could be written. The look-ups work from stored target lists and IDs
 * and turn to World for user records.
 */
#include "NetworkHandler.h"

#include "BuilderEngineOps.h"

#include "WorldView.h"

#include <algorithm>
#include <utility>

void UNetworkHandler::SetResult(const TCHAR* Operation, INT Result)
{
    // The result applies to every later request with this operation name, until it is set again.
    Results.Set(FString(Operation), Result);
}

INT UNetworkHandler::RequestWithStack(const TCHAR* Operation, const QvParamStack& Stack)
{
    // Reading uses the values up, so it is done on a copy and the caller's stack stays as it was.
    QvParamStack Values = Stack;
    Values.Restart();
    TArray<FString> Arguments;
    // Numbers become decimal text, so the number 5 and the text "5" look the same in the record.
    while (Values.Remaining() > 0)
        Arguments.AddItem(Values.IsNextText() ? Values.TopText() : FString::Printf(TEXT("%I64d"), Values.Top()));
    return Record(Operation, std::move(Arguments));
}

INT UNetworkHandler::RequestWithValuesAndStack(const TCHAR* Operation, std::initializer_list<SQWORD> Values,
                                               const QvParamStack& Stack)
{
    // The fixed values come first: 7 and 8 with a stack holding 9 are recorded as 7, 8, 9.
    QvParamStack All;
    for (SQWORD Value : Values)
        All.PushBack(Value);
    QvParamStack Rest = Stack;
    Rest.Restart();
    while (Rest.Remaining() > 0)
    {
        if (Rest.IsNextText())
            All.PushBack(Rest.TopText());
        else
            All.PushBack(Rest.Top());
    }
    return RequestWithStack(Operation, All);
}

INT UNetworkHandler::Record(const TCHAR* Operation, TArray<FString> Arguments)
{
    FNetworkRequest Request;
    Request.Operation = Operation;
    Request.Arguments = std::move(Arguments);
    Requests.AddItem(std::move(Request));
    // Without a preset result the answer is 1. The request is stored in either case, so refused
    // ones can be seen too.
    const INT* Result = Results.Find(FString(Operation));
    return Result ? *Result : 1;
}

INT UNetworkHandler::RequestSaveKeyMapping(const BYTE* Data, INT Size)
{
    return RequestUpload(TEXT("RequestSaveKeyMapping"), Size, Data);
}

INT UNetworkHandler::RequestUpload(const TCHAR* Operation, INT Size, const BYTE* Data)
{
    const INT Result = Record(Operation, {appItoa(Size)});
    if (Data && Size > 0)
    {
        // Record has just appended this request, so it is the last one. With null Data or no size
        // it keeps only the size argument.
        TArray<BYTE>& Bytes = Requests.Last().PacketBytes;
        Bytes.Add(Size);
        std::copy_n(Data, Size, Bytes.GetData());
    }
    return Result;
}

INT UNetworkHandler::SendPacket(const TCHAR* Operation, const network::IPacket& Packet)
{
    TArray<BYTE> Buffer;
    Buffer.AddZeroed(PacketCapacity);
    PacketStream Stream(Buffer.GetData(), PacketCapacity);
    const UBOOL bWritten = Packet.Write(Stream);
    FNetworkRequest Request;
    Request.Operation = Operation;
    // Only the bytes up to the stream's position are kept. If the write failed, that is the part
    // written before the failure, stored with bPacketWritten 0.
    Request.PacketBytes.Add(Stream.Tell());
    std::copy_n(Buffer.GetData(), Stream.Tell(), Request.PacketBytes.GetData());
    Request.bPacketWritten = bWritten;
    Requests.AddItem(std::move(Request));
    return bWritten;
}

INT UNetworkHandler::RequestCharacterCreate(FCharacterCreateRecord Character)
{
    FString Name;
    // Stops at the first zero or after NameLength characters, so a name that fills the field needs
    // no closing zero.
    for (INT Index = 0; Index < FCharacterCreateRecord::NameLength && Character.Name[Index]; ++Index)
        Name += Character.Name[Index];
    TArray<FString> Arguments = {Name};
    for (const INT Value : Character.Values)
        Arguments.AddItem(appItoa(Value));
    return Record(TEXT("RequestCharacterCreate"), std::move(Arguments));
}

namespace
{
// The position of the id in the target order; -1 when it is not there.
INT TargetIndex(const TArray<INT>& Order, INT ObjectID)
{
    for (INT Index = 0; Index < Order.Num(); ++Index)
    {
        if (Order[Index] == ObjectID)
            return Index;
    }
    return -1;
}
}

User* UNetworkHandler::FindNextTarget(FLOAT Range, INT CurrentID) const
{
    // The range is only remembered; it does not narrow the choice of target.
    LastLookUpRange = Range;
    if (!World || TargetOrder.Num() == 0)
        return nullptr;
    // An ID that is not in the order has index -1 and so leads to the first target. The remainder
    // wraps at the end: with 3 targets, index 2 gives 3 % 3 = 0.
    const INT Next = (TargetIndex(TargetOrder, CurrentID) + 1) % TargetOrder.Num();
    return World->FindUser(TargetOrder[Next]);
}

INT UNetworkHandler::FindPrevTarget(FLOAT Range, INT CurrentID) const
{
    LastLookUpRange = Range;
    if (TargetOrder.Num() == 0)
        return 0;
    const INT Current = TargetIndex(TargetOrder, CurrentID);
    // The first target and an unknown ID both lead to the last one: with 3 targets, index 0 or -1
    // gives 2.
    return TargetOrder[Current <= 0 ? TargetOrder.Num() - 1 : Current - 1];
}

const INT* UNetworkHandler::FindNearestObject(FLOAT Range) const
{
    LastLookUpRange = Range;
    // ID 0 stands for no object. The pointer refers to the handler's own field, so it sees later
    // changes and must not outlive the handler.
    return NearestObjectID ? &NearestObjectID : nullptr;
}

const INT* UNetworkHandler::FindNearestItem(FLOAT Range, INT) const
{
    LastLookUpRange = Range;
    return NearestItemID ? &NearestItemID : nullptr;
}

APawn* UNetworkHandler::FindObject(INT ObjectID) const
{
    // An entry in Objects wins over the user record even when its pawn is null, because the test
    // is on the entry.
    APawn* const* Found = Objects.Find(ObjectID);
    if (Found)
        return *Found;
    const User* Record = GetUserByID(ObjectID);
    return Record ? Record->Pawn : nullptr;
}

User* UNetworkHandler::GetUserByID(INT ObjectID) const
{
    return World ? World->FindUser(ObjectID) : nullptr;
}

User* UNetworkHandler::GetNearestUser(INT) const
{
    // Uses the same ID as FindNearestObject, so the two agree on what is nearest.
    return GetUserByID(NearestObjectID);
}

User* UNetworkHandler::GetNearestUser(const FString& Name) const
{
    return World ? World->FindUser(Name) : nullptr;
}

INT UNetworkHandler::RecordItem(const TCHAR* Operation, const ItemSlotRecord& Item)
{
    // The item count is 64 bits wide, so it is formatted separately instead of passing through
    // appItoa like the ID.
    return Record(Operation, {appItoa(Item.ServerID), FString::Printf(TEXT("%I64d"), Item.ItemNum)});
}

INT UNetworkHandler::RequestDropItem(ItemSlotRecord Item, FLOAT X, FLOAT Y, FLOAT Z)
{
    return Record(TEXT("RequestDropItem"), {appItoa(Item.ServerID), FString::Printf(TEXT("%I64d"), Item.ItemNum),
                                            FString::Printf(TEXT("%.1f"), X), FString::Printf(TEXT("%.1f"), Y),
                                            FString::Printf(TEXT("%.1f"), Z)});
}

INT UNetworkHandler::RequestWithInts(const TCHAR* Operation, std::initializer_list<INT> Values)
{
    TArray<FString> Arguments;
    for (const INT Value : Values)
        Arguments.AddItem(appItoa(Value));
    return Record(Operation, std::move(Arguments));
}

void UNetworkHandler::GetUsingCrestList(TArray<INT>& Out)
{
    // Noted among the builder engine calls, not in Requests; the previous contents of Out are
    // replaced.
    BuilderEngineCalls().AddItem(TEXT("GetUsingCrestList"));
    Out = UsingCrestList;
}

// The definition cache "Interface.xdat": the whole store as one stream of records, read back
// with every count bounded by the bytes left and every record checked.
#include "Loader/XMLDataManager.h"

#include "FileManager.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Elements/XMLDefaultPositionData.h"
#include "Elements/XMLFontDefinition.h"
#include "Elements/XMLHeadDisplayDefinition.h"
#include "Elements/XMLShortcutData.h"
#include "Elements/XMLStyleData.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"

#include <memory>

namespace
{
// The head of the file: a mark and the layout version of the records. A cache of another layout
// (also one written before the head existed) is refused and converted again from the documents.
// Raise the version whenever a record's layout changes.
constexpr INT XdatMark = 0x54414458; // "XDAT"
constexpr INT XdatLayoutVersion = 2;
// The memory reserved for writing a cache: a small UI's cache fits (about 0.4 kB per window); a
// larger one grows it a few times.
constexpr INT XdatReserve = 64 * 1024;

// Reads a count of records that take at least one byte each; a count the bytes left cannot
// hold sets the archive's error flag and reads as 0.
INT SerializeCount(FArchive& Ar, INT Count)
{
    Ar << Count;
    if (Ar.IsLoading() && (Count < 0 || Count > Ar.TotalSize() - Ar.Tell()))
    {
        Ar.SetError();
        return 0;
    }
    return Count;
}

UBOOL IsAtEnd(const FArchive& Ar)
{
    return Ar.Tell() >= Ar.TotalSize();
}

// A block from GMalloc, freed when it goes out of scope.
struct FXdatBlockFree
{
    void operator()(BYTE* Block) const { GMalloc->Free(Block); }
};
using FXdatBlock = std::unique_ptr<BYTE, FXdatBlockFree>;

// The whole file in one read, so that the records are taken from memory rather than value by
// value from the file; its bytes land in a block that is not cleared first. Size is 0 when the
// file is missing, empty or cannot be read.
FXdatBlock ReadWholeFile(const FString& FileName, INT& Size)
{
    std::unique_ptr<FArchive> Reader(GFileManager->CreateFileReader(*FileName, 0, GNull));
    Size = Reader ? Reader->TotalSize() : 0;
    if (Size <= 0)
    {
        Size = 0;
        return nullptr;
    }
    FXdatBlock Bytes(static_cast<BYTE*>(GMalloc->Malloc(static_cast<SIZE_T>(Size), EMallocTag::Std)));
    Reader->Serialize(Bytes.get(), Size);
    if (Reader->IsError())
        Size = 0;
    return Bytes;
}
}

FString XMLDataManager::GetXdatFileName()
{
    return FString::Printf(TEXT("%s.xdat"), TEXT("Interface"));
}

template <typename T>
void XMLDataManager::SerializeList(FArchive& Ar, TArray<T*>& List)
{
    const INT Count = SerializeCount(Ar, List.Num());
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        T* Item = Ar.IsLoading() ? new T : List[Index];
        if (Ar.IsLoading())
            List.AddItem(Item);
        Item->Serialize(Ar);
    }
}

// Writes the head, or reads and checks it; a head of another layout sets the archive's error flag.
UBOOL XMLDataManager::SerializeXdatHead(FArchive& Ar)
{
    INT Mark = XdatMark, Version = XdatLayoutVersion;
    Ar << Mark << Version;
    if (Ar.IsSaving() || Ar.IsError() || (Mark == XdatMark && Version == XdatLayoutVersion))
        return !Ar.IsError();
    m_bXdatOtherLayout = 1;
    XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:%s was written in another layout, not version %d!!"),
                                          *GetXdatFileName(), XdatLayoutVersion);
    Ar.SetError();
    return 0;
}

void XMLDataManager::Serialize(FArchive& Ar)
{
    if (!SerializeXdatHead(Ar))
        return;
    SerializeList(Ar, m_ShortcutList);
    SerializeWindows(Ar);
    SerializeList(Ar, m_DefaultPositionList);
    SerializeFontDefinition(Ar);
    SerializeList(Ar, m_StyleList);
    if (Ar.IsLoading())
    {
        delete m_XMLChatChannelDefinition;
        m_XMLChatChannelDefinition = new XMLChatChannelDefinition;
    }
    if (m_XMLChatChannelDefinition)
        m_XMLChatChannelDefinition->Serialize(Ar);
    else
    {
        INT NoChannels = 0;
        Ar << NoChannels;
    }
    SerializeHeadDisplay(Ar);
}

void XMLDataManager::SerializeWindows(FArchive& Ar)
{
    const INT Count = SerializeCount(Ar, m_WindowDataList.Num());
    if (Ar.IsLoading())
        m_WindowDataList.Reserve(m_WindowDataList.Num() + Count);
    const FString WindowType(TEXT("Window"));
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        if (Ar.IsSaving())
        {
            m_WindowDataList[Index]->Serialize(Ar);
            continue;
        }
        XMLWindowData* pWindowData = new XMLWindowData;
        m_WindowDataList.AddItem(pWindowData);
        pWindowData->Serialize(Ar);
        pWindowData->SetType(WindowType);
        m_WindowDataMap.Set(pWindowData->GetNameText(), pWindowData);
    }
}

void XMLDataManager::SerializeFontDefinition(FArchive& Ar)
{
    check(Ar.IsSaving() || !m_XMLFontDefinition);
    INT bHasFont = m_XMLFontDefinition != nullptr;
    Ar << bHasFont;
    if (!bHasFont || Ar.IsError())
        return;
    if (Ar.IsLoading())
        m_XMLFontDefinition = new XMLFontDefinition;
    m_XMLFontDefinition->Serialize(Ar);
}

void XMLDataManager::SerializeHeadDisplay(FArchive& Ar)
{
    if (Ar.IsSaving())
    {
        // Reading always gives a head display definition: a store without one writes the empty
        // record, so that an imported store writes the very same file again.
        XMLHeadDisplayDefinition NoHeadDisplay;
        (m_XMLHeadDisplayDefinition ? m_XMLHeadDisplayDefinition : &NoHeadDisplay)->Serialize(Ar);
        return;
    }
    delete m_XMLHeadDisplayDefinition;
    m_XMLHeadDisplayDefinition = new XMLHeadDisplayDefinition;
    // A file that ends before the record reads as an empty definition.
    if (!Ar.IsError() && !IsAtEnd(Ar))
        m_XMLHeadDisplayDefinition->Serialize(Ar);
}

void XMLDataManager::SerializeShortcuts(FArchive& Ar)
{
    SerializeList(Ar, m_ShortcutList);
}

UBOOL XMLDataManager::LoadXdat()
{
    INT Size = 0;
    const FXdatBlock Bytes = ReadWholeFile(GetXdatFileName(), Size);
    if (!Size)
        return 0;
    FMemoryReader Reader(Bytes.get(), Size);
    return LoadXdat(Reader);
}

UBOOL XMLDataManager::LoadXdat(TArray<BYTE> Bytes)
{
    FMemoryReader Reader(Bytes.GetData(), Bytes.Num());
    return LoadXdat(Reader);
}

UBOOL XMLDataManager::LoadXdat(FArchive& Reader)
{
    m_bXdatOtherLayout = 0;
    Serialize(Reader);
    const UBOOL bRead = !Reader.IsError() && IsAtEnd(Reader);
    if (!bRead && !m_bXdatOtherLayout)
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:%s is truncated or corrupt (byte %d of %d)!!"),
                                              *GetXdatFileName(), Reader.Tell(), Reader.TotalSize());
    if (!bRead)
        DestroyUIData();
    return bRead;
}

// The store is written to memory, then to the file in one go.
UBOOL XMLDataManager::SaveXdat(TArray<BYTE>* Written)
{
    FArrayWriter Memory(XdatReserve);
    Serialize(Memory);
    TArray<BYTE> Bytes = Memory.TakeWritten();
    FArchive* Writer = GFileManager->CreateFileWriter(*GetXdatFileName(), 4, GNull);
    if (!Writer)
        return 0;
    Writer->Serialize(Bytes.GetData(), Bytes.Num());
    const UBOOL bWritten = Writer->Close();
    delete Writer;
    if (bWritten && Written)
        *Written = std::move(Bytes);
    return bWritten;
}

void XMLDataManager::LoadShortcutUIDataInXDat()
{
    FArchive* Reader = GFileManager->CreateFileReader(*GetXdatFileName(), 0, GNull);
    if (Reader && Reader->TotalSize() >= 1 && Reader->IsLoading())
    {
        const INT Before = m_ShortcutList.Num();
        if (SerializeXdatHead(*Reader))
            SerializeShortcuts(*Reader);
        if (Reader->IsError())
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:%s is truncated or corrupt (byte %d of %d)!!"),
                                                  *GetXdatFileName(), Reader->Tell(), Reader->TotalSize());
            while (m_ShortcutList.Num() > Before)
            {
                delete m_ShortcutList.Last();
                m_ShortcutList.Remove(m_ShortcutList.Num() - 1);
            }
        }
    }
    delete Reader;
}

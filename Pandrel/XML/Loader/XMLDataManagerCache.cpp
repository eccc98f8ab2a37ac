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

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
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

// Reads a file archive through a window of its bytes held in memory: values are taken from the
// window without a call, and the window moves on in one read when they run out. Reading a large
// cache through the window keeps only a window's worth of the file in memory at once.
class FWindowedFileReader : public FArchive
{
public:
    static constexpr INT WindowBytes = 16 * 1024;

    explicit FWindowedFileReader(std::unique_ptr<FArchive> InFile)
        : File(std::move(InFile)), Size(File->TotalSize()),
          Window(static_cast<BYTE*>(GMalloc->Malloc(static_cast<SIZE_T>(std::min(Size, WindowBytes)), EMallocTag::Std)))
    {
        ArIsLoading = 1;
        ReadPos = ReadEnd = Window.get();
    }

    // Reached for what the window does not hold: a value that runs past its end, or past the file's
    // (an error, which reads as zero).
    void Serialize(void* Data, INT Length) override
    {
        if (Length < 0 || Length > Size - Tell())
        {
            SetError();
            if (Length > 0)
                std::memset(Data, 0, static_cast<SIZE_T>(Length));
            return;
        }
        BYTE* Out = static_cast<BYTE*>(Data);
        while (Length > 0 && !IsError())
        {
            if (ReadPos == ReadEnd)
                MoveWindow();
            const INT Taken = std::min(Length, static_cast<INT>(ReadEnd - ReadPos));
            std::memcpy(Out, ReadPos, static_cast<SIZE_T>(Taken));
            ReadPos += Taken;
            Out += Taken;
            Length -= Taken;
        }
        if (Length > 0)
            std::memset(Out, 0, static_cast<SIZE_T>(Length));
    }
    INT Tell() const override { return WindowStart + static_cast<INT>(ReadPos - Window.get()); }
    INT TotalSize() const override { return Size; }

private:
    struct FFree
    {
        void operator()(BYTE* Block) const { GMalloc->Free(Block); }
    };

    // The next bytes of the file, as many as the window holds; an error when the file cannot give them.
    void MoveWindow()
    {
        WindowStart = Tell();
        const INT Bytes = std::min(Size - WindowStart, WindowBytes);
        File->Serialize(Window.get(), Bytes);
        ReadPos = Window.get();
        ReadEnd = ReadPos + Bytes;
        if (File->IsError())
            SetError();
    }

    std::unique_ptr<FArchive> File;
    INT Size;
    std::unique_ptr<BYTE, FFree> Window;
    INT WindowStart = 0;
};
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

// The file has no head: its first value is the count of shortcut sets; the head display record
// ends it. Options and constants are not in the file: a store read from it has none.
void XMLDataManager::Serialize(FArchive& Ar)
{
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
    std::unique_ptr<FArchive> File(GFileManager->CreateFileReader(*GetXdatFileName(), 0, GNull));
    if (!File || File->TotalSize() <= 0)
        return 0;
    FWindowedFileReader Reader(std::move(File));
    return LoadXdat(Reader);
}

UBOOL XMLDataManager::LoadXdat(TArray<BYTE> Bytes)
{
    FMemoryReader Reader(Bytes.GetData(), Bytes.Num());
    return LoadXdat(Reader);
}

UBOOL XMLDataManager::LoadXdat(FArchive& Reader)
{
    Serialize(Reader);
    const UBOOL bRead = !Reader.IsError() && IsAtEnd(Reader);
    if (!bRead)
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:%s is truncated or corrupt (byte %d of %d)!!"),
                                              *GetXdatFileName(), Reader.Tell(), Reader.TotalSize());
    if (!bRead)
        DestroyUIData();
    return bRead;
}

// The store is written to memory, then to the file in one go. A conversion that gives the cache the
// bytes it already holds keeps the file and renews its time; other bytes replace it by a rename
// over the old file, which ext4 writes out before the rename takes effect.
UBOOL XMLDataManager::SaveXdat(TArray<BYTE>* Written)
{
    FArrayWriter Memory(XdatReserve);
    Serialize(Memory);
    TArray<BYTE> Bytes = Memory.TakeWritten();
    FArchive* Writer = GFileManager->CreateFileWriter(*GetXdatFileName(), 4 | FILEWRITE_Rebuildable, GNull);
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

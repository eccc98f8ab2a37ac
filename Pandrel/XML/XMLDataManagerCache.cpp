// The definition cache "Interface.xdat": the whole store as one stream of records, read back
// with every count bounded by the bytes left and every record checked.
#include "XMLDataManager.h"

#include "FileManager.h"
#include "XMLChatChannelDefinition.h"
#include "XMLDefaultPositionData.h"
#include "XMLFontDefinition.h"
#include "XMLHeadDisplayDefinition.h"
#include "XMLShortcutData.h"
#include "XMLStyleData.h"
#include "XMLUIManager.h"
#include "XMLWindowData.h"

namespace
{
// Reads a count of records that take at least one byte each; a count the bytes left cannot
// hold sets the archive's error flag and reads as 0.
INT SerializeCount(FArchive& Ar, INT Count)
{
    Ar << Count;
    // Tell already stands behind the count here: with 10 bytes left, a count of 10 passes and 11
    // is refused. This keeps a damaged count from driving a huge run of allocations.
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
}

FString XMLDataManager::GetXdatFileName()
{
    return FString::Printf(TEXT("%s.xdat"), TEXT("Interface"));
}

// One loop serves both directions: saving writes the items in List, loading appends new ones to
// whatever List already holds. A new item joins the list before it is read, so one whose record
// fails can still be found there and freed.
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

void XMLDataManager::Serialize(FArchive& Ar)
{
    // The order of these calls is the file layout. Shortcuts must stay first, because
    // LoadShortcutUIDataInXDat reads them from the start of the file and stops after them.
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
        // Loading has a definition by now, so this is saving without one: a count of 0 takes the
        // place of the record and keeps the head display where the loader looks for it.
        INT NoChannels = 0;
        Ar << NoChannels;
    }
    SerializeHeadDisplay(Ar);
}

void XMLDataManager::SerializeWindows(FArchive& Ar)
{
    const INT Count = SerializeCount(Ar, m_WindowDataList.Num());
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
        pWindowData->SetType(TEXT("Window"));
        // The map entry has to wait until the record is read, as the window's name comes from it.
        m_WindowDataMap.Set(pWindowData->GetName(), pWindowData);
    }
}

void XMLDataManager::SerializeFontDefinition(FArchive& Ar)
{
    // Loading makes a new definition and would lose track of an existing one, so none may be
    // present.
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
        if (m_XMLHeadDisplayDefinition)
            m_XMLHeadDisplayDefinition->Serialize(Ar);
        return;
    }
    // Loading leaves a definition in place even when the file has no record for it. Absence is
    // told by the end of the file alone, so nothing may be written after this record.
    delete m_XMLHeadDisplayDefinition;
    m_XMLHeadDisplayDefinition = new XMLHeadDisplayDefinition;
    // A store without head display definition wrote no record: the file ends here.
    if (!Ar.IsError() && !IsAtEnd(Ar))
        m_XMLHeadDisplayDefinition->Serialize(Ar);
}

void XMLDataManager::SerializeShortcuts(FArchive& Ar)
{
    SerializeList(Ar, m_ShortcutList);
}

UBOOL XMLDataManager::LoadXdat()
{
    FArchive* Reader = GFileManager->CreateFileReader(*GetXdatFileName(), 0, GNull);
    if (!Reader || Reader->TotalSize() < 1)
    {
        delete Reader;
        return 0;
    }
    Serialize(*Reader);
    // Bytes left over fail the load just as a read error does. The message still needs the reader,
    // so the reader is deleted after it.
    const UBOOL bRead = !Reader->IsError() && IsAtEnd(*Reader);
    if (!bRead)
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDataManager:%s is truncated or corrupt (byte %d of %d)!!"),
                                              *GetXdatFileName(), Reader->Tell(), Reader->TotalSize());
    delete Reader;
    if (!bRead)
        DestroyUIData();
    return bRead;
}

UBOOL XMLDataManager::SaveXdat()
{
    FArchive* Writer = GFileManager->CreateFileWriter(*GetXdatFileName(), 4, GNull);
    if (!Writer)
        return 0;
    Serialize(*Writer);
    // Success is what Close reports, so it has to be called before the writer is deleted.
    const UBOOL bWritten = Writer->Close();
    delete Writer;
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
            // Only items added by this call are removed: with 5 shortcuts before and 3 more added
            // up to the error, the list shrinks from 8 back to 5.
            while (m_ShortcutList.Num() > Before)
            {
                delete m_ShortcutList.Last();
                m_ShortcutList.Remove(m_ShortcutList.Num() - 1);
            }
        }
    }
    delete Reader;
}

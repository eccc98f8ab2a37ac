// The definition store's options and constants: read from the documents, applied when the
// windows are created and freed with the shared definitions.
#include "Loader/XMLDataManager.h"

#include "Console/NCConstantManager.h"
#include "Console/NConsoleWnd.h"
#include "Elements/XMLConstantData.h"
#include "Elements/XMLOptionData.h"
#include "Elements/XMLRecordList.h"
#include "Loader/XMLUIManager.h"

// The store is also freed while the UI manager that holds it is being destroyed: no message then.
void XMLDataManager::PrintFreeingMsg(const TCHAR* Text)
{
    if (XMLUIManager::Exists())
        XMLUIManager::GetObj()->PrintMsg(TEXT("%s"), Text);
}

UBOOL XMLDataManager::DestroyOptions()
{
    PrintFreeingMsg(TEXT("Starting to destroy Options..."));
    DeleteRecordList(m_OptionList);
    PrintFreeingMsg(TEXT("Finished destroying Options with no error."));
    return 1;
}

UBOOL XMLDataManager::CreateConstant()
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    Manager->PrintMsg(TEXT("Starting to create Constant..."));
    for (XMLConstantData* Constant : m_ConstantList)
    {
        if (!Constant)
        {
            Manager->PrintErrorMsg(TEXT("XMLDataManager:contains undefined Constant!!"));
            return 0;
        }
        if (!Constant->Create())
        {
            Manager->PrintErrorMsg(TEXT("XMLDataManager:Constant creation failed!!"));
            return 0;
        }
    }
    Manager->PrintMsg(TEXT("Finished creating Constant with no error."));
    return 1;
}

UBOOL XMLDataManager::DestroyConstant()
{
    PrintFreeingMsg(TEXT("Starting to destroy Constant..."));
    DeleteRecordList(m_ConstantList);
    if (NCConstantManager* Constants = GConsoleWnd ? GConsoleWnd->GetConstantManager() : nullptr)
        Constants->Clear();
    PrintFreeingMsg(TEXT("Finished destroying Constant with no error."));
    return 1;
}

/*
 * Creates and deletes the one parameter stack the class shares; a second Initialize keeps the
 * existing stack, and UIDataManagerDestroy allows a fresh one.
 */
#include "GameData/UIDataManager.h"

IMPLEMENT_SCRIPT_CLASS(UUIDataManager)

QvParamStack* UUIDataManager::ms_pParamStack = nullptr;

void UUIDataManager::Initialize()
{
    guard(UUIDataManager::Initialize);
    if (!ms_pParamStack)
        ms_pParamStack = new QvParamStack;
    unguard;
}

void UUIDataManager::UIDataManagerDestroy()
{
    guard(UUIDataManager::UIDataManagerDestroy);
    delete ms_pParamStack;
    ms_pParamStack = nullptr;
    unguard;
}

// The tutorial, UI definition and resource natives of UUIScript: the tutorial pages and list of
// the game data, the control-type codes of UI definitions, textures by name and the client's
// folder, and two natives that have nothing left to do.
#include "GameData.h"
#include "Texture.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"

#include <algorithm>

// The tutorial natives read the game data's page table: one builds a list with one entry per
// tutorial, the other fetches the body of a single page by its two-part key. Control types are
// translated between element name and byte code by XMLUIManager, and textures and the folder come
// from NWndUtil. The last two natives have no effect beyond consuming their call's parameters.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTutorialBody)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTutorialIndices)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetXMLControlIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetXMLControlString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSystemDir)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, InitCreditState)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, InitFishViewportWnd)

namespace
{
// Governs the list only: execGetTutorialBody looks a page up by key without this test, so a page
// with a nonzero Excluded can still be read.
UBOOL TutorialResourceNativesIsListedTutorialPage(const FQvTutorialName& Page)
{
    return Page.TutorialID >= 0 && Page.Excluded == 0;
}

// One entry per listed tutorial, in the order the tutorials are first met, each with the
// values of its first page and the highest page number of all its pages.
TArray<FTutorialIndex> TutorialResourceNativesIndices()
{
    TArray<FTutorialIndex> Indices;
    // Maps a tutorial id to its index in the array. An index stays valid when the array grows and
    // moves its elements, which a pointer to an entry would not.
    TMap<INT, INT> PositionOfTutorial;
    for (const auto& Pair : GQvGameData->GetTutorialTable())
    {
        const FQvTutorialName& Page = Pair.Value;
        if (!TutorialResourceNativesIsListedTutorialPage(Page))
            continue;
        if (const INT* Position = PositionOfTutorial.Find(Page.TutorialID))
        {
            FTutorialIndex& Entry = Indices[*Position];
            // Later pages can only raise the maximum. Pages met in the order 2, 5, 3 leave it at
            // 5, while the name and the two values stay those of page 2, the first met and not
            // necessarily the lowest.
            Entry.TutorialMaxValue = std::max(Entry.TutorialMaxValue, Page.Page);
            continue;
        }
        // The position has to be stored before the entry is added: Num() is then the index the
        // next line creates, 0 for the first tutorial.
        PositionOfTutorial.Set(Page.TutorialID, Indices.Num());
        FTutorialIndex& Entry = Indices[Indices.Add()];
        Entry.TutorialID = Page.TutorialID;
        Entry.TutorialValue1 = Page.Value1;
        Entry.TutorialMaxValue = Page.Page;
        Entry.TutorialName = Page.Name;
        Entry.TutorialValue2 = Page.Value2;
    }
    return Indices;
}
}

void UUIScript::execGetTutorialBody(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetTutorialBody);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    TOutParam<FTutorialBody> Body(Stack);
    FinishParams(Stack);
    const FQvTutorialName* Page = GQvGameData->GetTutorialTable().Find(FQvTutorialName::MakeKey(First, Second));
    // Without a page neither field of Body is assigned, so the script has to go by the returned
    // bool.
    if (Page)
    {
        Body->Body = Page->Body;
        Body->BodyValue = Page->BodyValue;
    }
    ReturnBool(Result, Page != nullptr);
    unguard;
}

void UUIScript::execGetTutorialIndices(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetTutorialIndices);
    TOutParam<TArray<FTutorialIndex>> Indices(Stack);
    FinishParams(Stack);
    *Indices = TutorialResourceNativesIndices();
    unguard;
}

void UUIScript::execGetXMLControlIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetXMLControlIndex);
    const FString ElementName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The narrowing keeps only the low eight bits, so codes must lie between 0 and 255 to survive
    // the trip and be usable in GetXMLControlString.
    ReturnValue<BYTE>(Result, static_cast<BYTE>(XMLUIManager::GetXMLControlIndex(ElementName)));
    unguard;
}

void UUIScript::execGetXMLControlString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetXMLControlString);
    const BYTE ControlType = ReadParam<BYTE>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, XMLUIManager::GetXMLControlString(ControlType));
    unguard;
}

void UUIScript::execGetTexture(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetTexture);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnValue<UTexture*>(Result, NWndUtil::LoadTexture(Name, 1));
    unguard;
}

void UUIScript::execGetSystemDir(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSystemDir);
    FinishParams(Stack);
    ReturnValue<FString>(Result, NWndUtil::GetSystemDir());
    unguard;
}

void UUIScript::execInitCreditState(FFrame& Stack, void* const)
{
    guard(UUIScript::execInitCreditState);
    // Still needed although nothing is done: the script continues after the call only once its
    // parameters are finished.
    FinishParams(Stack);
    unguard;
}

void UUIScript::execInitFishViewportWnd(FFrame& Stack, void* const)
{
    guard(UUIScript::execInitFishViewportWnd);
    // The value is dropped, but it has to be read so that FinishParams meets the end of the
    // parameter list.
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    unguard;
}

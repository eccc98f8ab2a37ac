// JavaScript components and their manager.
#include "Web/JavaScriptComponent.h"

#include "Web/WebBrowserString.h"

namespace inGameBrowser::awesomium
{
// Only the pointer is kept, so the array must outlive this object.
JavaScriptParameter::JavaScriptParameter(const awe_jsarray* InArguments)
    : Count(static_cast<INT>(awe_jsarray_get_size(InArguments))), Arguments(InArguments)
{
}

void JavaScriptParameter::GetString(FString& Out) const
{
    // Out keeps its former value when the index is out of range or the argument is not a string.
    if (Index < 0 || Index >= Count)
        return;
    const awe_jsvalue* Value = awe_jsarray_get_element(Arguments, static_cast<size_t>(Index));
    if (awe_jsvalue_get_type(Value) == JSVALUE_TYPE_STRING)
        Out = TakeAweString(awe_jsvalue_to_string(Value));
}

DWORD GetTypeHash(const JavaScriptComponentTag& Tag) { return Tag.Name ? ::GetTypeHash(*Tag.Name) : 0; }

// The map holds plain pointers, so deleting the components is the work of Destroy.
JavaScriptComponentManager::~JavaScriptComponentManager() = default;

// Takes the component into the map under its name. A different one that had the name is detached
// and handed back, and is deleted when the caller drops the result.
std::unique_ptr<JavaScriptComponent> JavaScriptComponentManager::Register(JavaScriptComponent* Component)
{
    if (!Component)
        return nullptr;
    Component->Attach(this);
    JavaScriptComponentTag Tag;
    Component->MakeTag(Tag);
    std::unique_ptr<JavaScriptComponent> Replaced;
    if (JavaScriptComponent* const* Former = Components.Find(Tag))
    {
        // The map's key points into the former's name: it goes with the entry.
        JavaScriptComponent* FormerComponent = *Former;
        Components.Remove(Tag);
        // Registering the same component again only renews its entry; detaching or returning it
        // would leave the map with a dead pointer.
        if (FormerComponent != Component)
        {
            FormerComponent->Detach();
            Replaced.reset(FormerComponent);
        }
    }
    Components.Set(Tag, Component);
    return Replaced;
}

JavaScriptComponent* JavaScriptComponentManager::FindComponent(const FString& Name) const
{
    return Components.FindRef(JavaScriptComponentTag(&Name));
}

void JavaScriptComponentManager::Run(const FString& Name, const awe_jsarray* Arguments)
{
    JavaScriptComponent* Component = FindComponent(Name);
    if (!Component)
        return;
    JavaScriptParameter Parameter(Arguments);
    Component->Run(Parameter);
}

void JavaScriptComponentManager::Destroy()
{
    // The pointers are gathered first and the map emptied before anything is deleted, because its
    // keys point into the names of the components.
    TArray<JavaScriptComponent*> Dying;
    for (const auto& Pair : Components)
        Dying.AddItem(Pair.Value);
    Components.Empty();
    for (JavaScriptComponent* Component : Dying)
    {
        Component->Detach();
        delete Component;
    }
}
} // namespace inGameBrowser::awesomium

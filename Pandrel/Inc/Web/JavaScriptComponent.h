// JavaScript components: game objects that pages call by name through members of the page
// object, kept by name (letter case ignored) in a manager that owns those it holds.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "WebViewLibrary.h"

#include <memory>

namespace inGameBrowser::awesomium
{
class JavaScriptComponentManager;

// A cursor over the arguments of one page call; valid only during that call.
class PANDREL_API JavaScriptParameter
{
public:
    JavaScriptParameter() = default;
    explicit JavaScriptParameter(const awe_jsarray* InArguments);

    INT Size() const { return Count; }
    // The argument at the cursor into Out when it is a string; Out is unchanged otherwise.
    void GetString(FString& Out) const;
    void Next() { ++Index; }

    INT Index = 0;
    INT Count = 0;
    const awe_jsarray* Arguments = nullptr;
};

class PANDREL_API JavaScriptComponentTag
{
public:
    JavaScriptComponentTag() = default;
    explicit JavaScriptComponentTag(const FString* InName) : Name(InName) {}

    UBOOL CompareEqual(const FString& Other) const { return Name && *Name == Other; }
    bool operator==(const JavaScriptComponentTag& Other) const { return Name && Other.Name && *Name == *Other.Name; }
    const FString* GetName() const { return Name; }

    const FString* Name = nullptr;
};

PANDREL_API DWORD GetTypeHash(const JavaScriptComponentTag& Tag);

class PANDREL_API JavaScriptComponent
{
public:
    virtual ~JavaScriptComponent() = default;
    virtual void Run(JavaScriptParameter& Parameter) = 0;

    void Initialize(const TCHAR* InName) { SetName(InName); }
    void SetName(const TCHAR* InName) { Name = InName; }
    const FString& GetName() const { return Name; }
    void Attach(JavaScriptComponentManager* InManager) { Manager = InManager; }
    void Detach() { Manager = nullptr; }
    JavaScriptComponentManager* GetManager() const { return Manager; }
    void MakeTag(JavaScriptComponentTag& Tag) const { Tag.Name = &Name; }

private:
    JavaScriptComponentManager* Manager = nullptr;
    FString Name;
};

class PANDREL_API JavaScriptComponentManager
{
public:
    JavaScriptComponentManager() = default;
    ~JavaScriptComponentManager();
    JavaScriptComponentManager(const JavaScriptComponentManager&) = delete;
    JavaScriptComponentManager& operator=(const JavaScriptComponentManager&) = delete;

    void Create() {}
    // Takes the component over. One under a name already held takes the former's place: the
    // former is handed back detached, and the caller owns it from then on (null when none).
    [[nodiscard]] std::unique_ptr<JavaScriptComponent> Register(JavaScriptComponent* Component);
    JavaScriptComponent* FindComponent(const FString& Name) const;
    void Run(const FString& Name, const awe_jsarray* Arguments);
    // Detaches and deletes every component.
    void Destroy();
    INT Num() const { return Components.Num(); }

private:
    TMap<JavaScriptComponentTag, JavaScriptComponent*> Components;
};
} // namespace inGameBrowser::awesomium

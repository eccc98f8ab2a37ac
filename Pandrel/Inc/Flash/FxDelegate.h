// FxDelegate: a movie's dispatcher of ActionScript external calls. Callback sets (handlers) register
// named static callbacks on it; an external call runs the callback registered last under its
// exact name with the call's arguments (FxDelegateArgs), and the callback answers ActionScript
// through SetRetVal. With GGFxDebugEnable the answer and the call are raised as the Flash debug
// events "Ret" and "Call"; the arguments of a callback registered as secret are never written out.
#pragma once

#include "Core.h"
#include "GFxMovie.h"
#include "Binding/Package.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FxDelegateArgs;

// One callback set. Concrete sets are stateless; Accept hands every (name, callback) pair to the
// processor, in the set's fixed order.
class PANDREL_API FxDelegateHandler : public Scaleform::RefCountBase
{
public:
    using CallbackFn = void (*)(const FxDelegateArgs& Params);
    // Callbacks whose arguments carry a secret (a password): the debug events show no argument.
    enum ECallbackFlags : DWORD
    {
        CF_None = 0,
        CF_SecretArgs = 1,
    };

    class PANDREL_API CallbackProcessor
    {
    public:
        virtual ~CallbackProcessor() = default;
        virtual void Process(const char* MethodName, CallbackFn Callback, DWORD Flags = CF_None) = 0;
    };

    virtual void Accept(CallbackProcessor& Processor) = 0;
};

// What one external call hands its callback. Argument i is GetArgs()[i]; callbacks test the count
// before they read.
class PANDREL_API FxDelegateArgs
{
public:
    FxDelegateArgs(FxDelegateHandler* InHandler, Scaleform::GFx::Movie* InMovie, const Scaleform::GFx::Value* InArgs,
                   UINT InArgCount, UBOOL bInSecret = 0)
        : pHandler(InHandler), pMovie(InMovie), pArgs(InArgs), ArgCount(InArgCount), bSecret(bInSecret)
    {
    }

    FxDelegateHandler* GetHandler() const { return pHandler; }
    Scaleform::GFx::Movie* GetMovie() const { return pMovie; }
    const Scaleform::GFx::Value* GetArgs() const { return pArgs; }
    UINT GetArgCount() const { return ArgCount; }
    const Scaleform::GFx::Value& operator[](UINT Index) const { return pArgs[Index]; }
    UBOOL IsSecret() const { return bSecret; }

    // Answers the external call; Name is the callback's qualified name for the debug event "Ret".
    void SetRetVal(const Scaleform::GFx::Value& RetVal, const TCHAR* Name) const;
    // The arguments as debug texts joined by the separator (a placeholder for secret arguments).
    FString ToString(const TCHAR* Separator) const;

private:
    FxDelegateHandler* pHandler;
    Scaleform::GFx::Movie* pMovie;
    const Scaleform::GFx::Value* pArgs;
    UINT ArgCount;
    UBOOL bSecret;
};

class PANDREL_API FxDelegate : public Scaleform::GFx::ExternalInterface
{
public:
    // What a secret argument list is written as.
    static constexpr const TCHAR* SecretArgsText = TEXT("(hidden)");

    struct CallbackEntry
    {
        Scaleform::Ptr<FxDelegateHandler> Handler;
        FxDelegateHandler::CallbackFn Function = nullptr;
        DWORD Flags = FxDelegateHandler::CF_None;
    };

    // Adds every callback of the handler; a name registered before is shadowed, not replaced.
    void RegisterHandler(FxDelegateHandler* Handler);
    void Callback(Scaleform::GFx::Movie* MovieView, const char* MethodName, const Scaleform::GFx::Value* Args,
                  UINT ArgCount) override;
    // The entry an external call of that name runs; null when none.
    const CallbackEntry* FindCallback(std::string_view MethodName) const;

    // The kit's string hash: from 5381, each byte from the last to the first, h = h * 33 ^ byte.
    struct KitStringHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view Text) const;
    };

private:
    // Entries of one name, the one registered last at the back.
    std::unordered_map<std::string, std::vector<CallbackEntry>, KitStringHash, std::equal_to<>> m_Callbacks;
};

// Guards, internal checks and the host exception: the guard of every method logs its
// qualified name through appUnwindf when an exception passes and throws it on; internal
// checks end in appFailAssert.
#pragma once

#include "CoreTypes.h"
#include "String.h"

// The host's exception object.
class CORE_API QvException
{
public:
    explicit QvException(const FString& InMessage) : Message(InMessage) {}
    FString Message;
};

// The unwind history: names appended by appUnwindf, separated by " <- ".
CORE_API extern FString GErrorHist;

CORE_API void appUnwindf(const TCHAR* Format, ...);
// A line about an exception that is not the host's own: logged as an unwind line, kept out of the
// history of names.
CORE_API void appUnwindMsgf(const TCHAR* Format, ...);
CORE_API void appHandleExceptionInfo(const QvException& Exception);

// Reports a failed internal check. Logs it, then calls the hook; the default hook aborts.
CORE_API void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line);
using FFailAssertHook = void (*)(const ANSICHAR* Expr, const ANSICHAR* File, INT Line);
// Installs a hook (null restores the default) and returns the previous one.
CORE_API FFailAssertHook appSetFailAssertHook(FFailAssertHook Hook);

#define check(expr)                                     \
    do                                                  \
    {                                                   \
        if (!(expr))                                    \
            appFailAssert(#expr, __FILE__, __LINE__);   \
    } while (0)

// guard(Class::Method) ... unguard; around a method body: a thrown error text passes unchanged,
// a QvException goes to appHandleExceptionInfo first, and every other exception only adds the
// method's name to the unwind history.
#define guard(Func)                                     \
    {                                                   \
        static const TCHAR* const GuardName_ = TEXT(#Func); \
        try                                             \
        {

// The end of a guard: HostDetail and OtherDetail run after the method's name is written, for the
// host's own exception and for any other.
#define PANDREL_GUARD_END(HostDetail, OtherDetail)      \
        }                                               \
        catch (const TCHAR*)                            \
        {                                               \
            throw;                                      \
        }                                               \
        catch (const QvException& GuardException_)      \
        {                                               \
            appHandleExceptionInfo(GuardException_);    \
            appUnwindf(TEXT("%s"), GuardName_);         \
            HostDetail;                                 \
            throw;                                      \
        }                                               \
        catch (...)                                     \
        {                                               \
            appUnwindf(TEXT("%s"), GuardName_);         \
            OtherDetail;                                \
            throw;                                      \
        }                                               \
    }

#define unguard PANDREL_GUARD_END(, )

// unguardf(Detail) ends a guard as unguard does and then writes one more line, the FString that
// Detail makes when an exception passes (from values declared before the guard): into the unwind
// history for the host's own exception, as an unwind message for any other.
#define unguardf(Detail)                                                                           \
    PANDREL_GUARD_END(appUnwindf(TEXT("%s"), *FString(Detail)), appUnwindMsgf(TEXT("%s"), *FString(Detail)))

// Warnings posted by other threads, shown on the game thread by appProcessPendingWarningMessage.
CORE_API void appQueueWarningMessage(const FString& Message);
CORE_API void appProcessPendingWarningMessage();

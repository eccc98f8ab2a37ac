// The ActionScript names a callback set registers, in its registration order.
#pragma once

#include "Flash/FxDelegate.h"

#include <string>
#include <vector>

inline std::vector<std::string> DelegateNames(FxDelegateHandler& Handler)
{
    class FNames : public FxDelegateHandler::CallbackProcessor
    {
    public:
        void Process(const char* MethodName, FxDelegateHandler::CallbackFn, DWORD) override { Names.push_back(MethodName); }
        std::vector<std::string> Names;
    } Recorder;
    Handler.Accept(Recorder);
    return Recorder.Names;
}

// The game functions a page in a browser control calls through the page object: "file" raises
// the file-registration event, "launchURLOutside" opens an address in the system's browser and
// "searchBBS" asks the server for a bulletin-board search. They hold nothing beyond their name.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Web/JavaScriptComponent.h"

namespace inGameBrowser
{
// "file": UI event 5740 with "CallBack" = the first argument.
class PANDREL_API FileRegisterWndComponent : public awesomium::JavaScriptComponent
{
public:
    void Run(awesomium::JavaScriptParameter& Parameter) override;
};

// "launchURLOutside": opens the first argument, an http or https address, outside the game.
class PANDREL_API ExternalBrowserComponent : public awesomium::JavaScriptComponent
{
public:
    void Run(awesomium::JavaScriptParameter& Parameter) override;
};

// "searchBBS": a bulletin-board search request for a board key and a search text.
class PANDREL_API BBSSearchComponent : public awesomium::JavaScriptComponent
{
public:
    void Run(awesomium::JavaScriptParameter& Parameter) override;

    // The board number the server knows for BoardKey in a release mode; empty when none.
    static FString BoardNumber(const FString& BoardKey, INT ReleaseMode);
};
} // namespace inGameBrowser

// A stand-in for the HTML viewer that takes every control a laid-out page registers and has no
// textures: for runs that lay pages out without a viewer (fuzzing, benchmarks).
#pragma once

#include "Html/NCHtmlControlHost.h"

class FHtmlNullControlHost : public NCHtmlControlHost
{
public:
    void RegisterLinker(const FHtmlRunPlace&, const FString&, const FString&, NCHtmlTagInfo*) override {}
    void RegisterAction(const FHtmlRunPlace&, const FString&, const FString&, NCHtmlTagInfo*) override {}
    void RegisterButton(INT, INT, INT, INT, const FString&, const FString&, const FString&, const FString&,
                        const FString&, const FString&, INT, NCHtmlTagInfo*) override
    {
    }
    void RegisterMultiEdit(INT, INT, INT, INT, const FString&) override {}
    void RegisterEdit(INT, INT, INT, INT, const FString&, INT, const FString&, INT) override {}
    void RegisterComboBox(INT, INT, INT, INT, const FString&, const FString&, const FString&) override {}
    UTexture* RegisterImage(const FString&) override { return nullptr; }
};

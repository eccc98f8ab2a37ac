// The peer framework's side of the side-by-side benchmark: a headless CEGUI system (null
// renderer, TaharezLook scheme, its log silenced) that loads a layout into a window tree,
// renders frames and routes mouse moves. The interface is plain C++ so that no CEGUI header
// meets the module's headers in one translation unit.
#pragma once

#include <memory>
#include <string>

class FCeguiSide
{
public:
    FCeguiSide();
    ~FCeguiSide();
    FCeguiSide(const FCeguiSide&) = delete;
    FCeguiSide& operator=(const FCeguiSide&) = delete;

    // Chooses the XML parser of the next loads: Xerces validating against the layout schema, or
    // Expat (CEGUI's fastest road, no validation).
    void SetValidating(bool bValidating);
    // Loads the layout text and makes its root the root of the default GUI context, replacing
    // the tree loaded before.
    void Load(const std::string& Layout);
    // Destroys the loaded tree.
    void Unload();
    void RenderFrame();
    // Drops the cached geometry of every window, so that the next frame rebuilds it all.
    void InvalidateAll();
    void MoveMouse(float X, float Y);
    // The windows of the loaded tree, auto-created children included.
    int CountWindows() const;

private:
    struct FState;
    std::unique_ptr<FState> State;
};

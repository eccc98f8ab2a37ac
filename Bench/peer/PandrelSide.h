// Our side of the side-by-side benchmark: the synthetic UI as definition documents in a game
// folder of its own, run through the console's real entry points as the host runs it (Init,
// Tick, ConsolePostRender on the recording canvas without rasterising, DispatchWndMsg).
#pragma once

#include <memory>
#include <string>

class FPandrelSide
{
public:
    // Writes the definition documents of FrameCount frame windows into a new game folder, which
    // becomes the current folder until the side is destroyed.
    explicit FPandrelSide(int FrameCount);
    // Opens the game folder another side wrote (RootFolder), in a process of its own; the folder
    // is left in place.
    explicit FPandrelSide(const std::string& ExistingRoot);
    ~FPandrelSide();
    FPandrelSide(const FPandrelSide&) = delete;
    FPandrelSide& operator=(const FPandrelSide&) = delete;

    // The game's packages hold the skins that controls load by name (frame pieces, check box
    // states ...); the sample data holds few of them. A warm-up start records the names asked for
    // in vain, and each gets a small stand-in texture, so that timed runs find every texture as
    // the game does instead of searching the folder and logging warnings for every control. Gives
    // the number of textures supplied.
    // The names are also kept in the game folder, for SupplyRecordedTextures.
    int SupplyMissingTextures();
    // Gives the textures that SupplyMissingTextures found missing, in the folder of this side,
    // their stand-ins again without a start (in a process that never ran one).
    void SupplyRecordedTextures();
    // Loads every texture of the data folder, as the game's packages are loaded at its start
    // before the UI's: a new process would otherwise decode inside its timed load the pictures
    // that the prepared process holds from its warm-up.
    void LoadDataTextures();
    const std::string& RootFolder() const;
    // Runs a small UI of its own (one frame window, from its own game folder) once from its cache
    // and tears it down: the code of a start and a load is then warm, as it is when a running
    // game loads its UI again, while the timed UI's own data stays untouched. The first call
    // converts the small UI's documents.
    void WarmUp();
    // Starts a console with Init: from the definition documents (validated, processed, exported
    // to "Interface.xdat" and imported) or from the cache that an earlier start exported.
    void Start(bool bFromDocuments);
    // Enters the state of the synthetic windows, which creates and shows them; throws when the
    // UI needs more windows than the registry holds.
    void ShowWindows();
    void Stop();
    // One frame as the host runs it: Tick, then the paint pass.
    void RunFrame();
    void MoveMouse(int X, int Y);
    // Makes the one script that listens to the benchmark's event and registers it (once).
    void PrepareListener();
    // Raises Count UI events with a five-pair parameter text to the one script listening.
    void RaiseEvents(int Count);
    // Windows registered below the root window, and windows made from the synthetic definitions.
    int CountWindows() const;
    int CountDefinedWindows() const;
    int CountEventsReceived() const;
    // The most the allocator's pool held at once since ResetPoolPeak, above what it held then
    // (the C heap is HeapCounter's).
    void ResetPoolPeak();
    long long PoolPeakSinceReset() const;

private:
    void Open();

    struct FState;
    std::unique_ptr<FState> State;
};

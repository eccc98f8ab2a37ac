// Runs a fuzz harness over every file of the folders (or files) given on the command line,
// so that the checked-in corpus and past crashers replay under plain g++ builds.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

static void ReplayFile(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(Bytes.data(), Bytes.size());
}

int main(int Argc, char** Argv)
{
    int Count = 0;
    for (int i = 1; i < Argc; ++i)
    {
        const std::filesystem::path Root(Argv[i]);
        if (std::filesystem::is_regular_file(Root))
        {
            ReplayFile(Root);
            ++Count;
            continue;
        }
        if (!std::filesystem::is_directory(Root))
            continue;
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Root))
        {
            if (Entry.is_regular_file())
            {
                ReplayFile(Entry.path());
                ++Count;
            }
        }
    }
    std::printf("replayed %d inputs\n", Count);
    return 0;
}

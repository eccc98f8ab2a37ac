#include "DefaultCharacters.h"

NPawnClassType GPawnClassType[DefaultCharacterCount];
FQvDefaultCharacterData GQvDefaultCharacters[DefaultCharacterCount];

namespace
{
// Start-up tables: the combinations in order (seven races, two sexes, classes counted on), every
// sample on the same spot before the camera in a plain outfit.
struct FDefaultCharactersAtStart
{
    FDefaultCharactersAtStart() { appResetDefaultCharacters(); }
} GDefaultCharactersAtStart;
}

void appResetDefaultCharacters()
{
    for (INT Index = 0; Index < DefaultCharacterCount; ++Index)
    {
        GPawnClassType[Index] = NPawnClassType{(Index / 2) % 7, Index % 2, Index};
        FQvDefaultCharacterData Data;
        Data.X = 200.f;
        Data.ItemA = 1101;
        Data.ItemB = 1104;
        GQvDefaultCharacters[Index] = Data;
    }
}

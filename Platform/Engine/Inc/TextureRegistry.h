// The engine's textures by name. A name is "Package.Group.Name" (or "Package.Name"), letter case
// ignored. The built-in "Default.BlackTexture", "Default.WhiteTexture" and "Default.GrayTexture"
// always exist; every other texture is the file <data>/Textures/Package/Group/Name.dds, of DXT1 or
// DXT3 blocks (compressed, as the engine keeps its item icons), else Name.png.
// The registry owns every texture it holds.
#pragma once

#include "CoreTypes.h"
#include "Texture.h"

#include <string_view>

// The texture of that name if it is loaded already, else null.
CORE_API UTexture* FindEngineTexture(const TCHAR* Name);
// The same for a name whose length is known, so that it is not measured again.
CORE_API UTexture* FindEngineTexture(std::u16string_view Name);
// Names no texture was found for are remembered, so that the textures folder is searched once per
// name; at most this many: the remembered names are forgotten together when one more comes.
constexpr INT MaxRememberedMissingTextures = 4096;

// The texture of that name, loaded on first use; null, with a warning in the log, when there is
// no such file or it cannot be read.
CORE_API UTexture* LoadEngineTexture(const TCHAR* Name);
// The host's load flags that a load may take: no warnings, and no log lines.
constexpr DWORD LOAD_NoWarn = 0x0002;
constexpr DWORD LOAD_Quiet = 0x2000;
// As LoadEngineTexture; a load with LOAD_NoWarn or LOAD_Quiet logs nothing when there is no such
// texture (a file that is there and cannot be read is still logged).
CORE_API UTexture* LoadEngineTexture(const TCHAR* Name, DWORD LoadFlags);
// As LoadEngineTexture, but a texture that cannot be loaded gives a visible placeholder of that
// name (UTexture::IsPlaceholder), made once per name; the warning is logged once too.
CORE_API UTexture* LoadEngineTextureOrPlaceholder(const TCHAR* Name);
// Adds a texture made in memory under its name (a texture of the same name is destroyed first)
// and takes ownership of it; returns it.
CORE_API UTexture* RegisterEngineTexture(UTexture* Texture);
// Texture packages: a texture registered in memory under "Package.Name" changes its package.
// Saving writes every texture of the package the registry holds as the file that loading reads
// (<data>/Textures/Package/.../Name.png) and leaves the package unchanged; false, with a warning,
// when a file cannot be written or a name cannot be a file's (an empty part, a path separator).
CORE_API UBOOL appIsEngineTexturePackageChanged(const TCHAR* Package);
CORE_API UBOOL appSaveEngineTexturePackage(const TCHAR* Package);
// Destroys every texture and placeholder the registry holds.
CORE_API void appResetEngineTextures();
// Changes whenever a texture the registry holds is replaced or destroyed: a texture found by name
// may be kept and used again while this stays the same.
CORE_API DWORD appEngineTextureGeneration();

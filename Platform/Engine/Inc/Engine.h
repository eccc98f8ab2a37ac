// Everything of the host's Engine module that the module uses.
#pragma once

#include "Canvas.h"
#include "CanvasRaster.h"
#include "DataDir.h"
#include "Font.h"
#include "FontFace.h"
#include "FontManager.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Image.h"
#include "Material.h"
#include "Png.h"
#include "TextLayout.h"
#include "Texture.h"
#include "TextureRegistry.h"

#include "VideoRecoder.h"

namespace
{
QvVideoRecoder TheVideoRecoder;
}

QvVideoRecoder* GQvVideoRecoder = &TheVideoRecoder;

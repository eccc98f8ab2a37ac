/*
 * Creates the global QvVideoRecoder on the heap during static initialisation.
 */
#include "VideoRecoder.h"

QvVideoRecoder* GQvVideoRecoder = new QvVideoRecoder;

// Must not compile: it links the plotting core alone, whose include root holds plot/ and
// nothing else, so a window header is out of its reach.
#include "ui/PlotImage.h"

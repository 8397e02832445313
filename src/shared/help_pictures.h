// The two pictures of the main window's help drawing: a letter on the line with a small index
// above it, and with one below it, the line drawn red.
#pragma once

#include "platform/toolkit/controls.h"

namespace zembrin {

// `upper`: the index stands above the line, otherwise below it. `width` x `height` pixels.
Picture HelpIndexPicture(bool upper, int width, int height);

}  // namespace zembrin

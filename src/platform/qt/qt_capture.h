// The picture of a screen area put on the clipboard, which the program then keeps serving.
#pragma once

#include "platform/desktop.h"

namespace zembrin {

void QtCaptureToClipboard(const ScreenRect& area);

}  // namespace zembrin

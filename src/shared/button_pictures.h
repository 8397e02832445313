// The pictures of the recording buttons: a diskette (save) and an open folder (open).
#pragma once

#include "platform/toolkit/controls.h"

namespace zembrin {

Picture DiskettePicture();
Picture OpenFolderPicture();

}  // namespace zembrin

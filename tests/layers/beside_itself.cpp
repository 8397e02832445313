// An engine file that names its own header beside it, and the layers below through their roots.
#include "queue_dispatcher.h"

#include <string>

#  include "shared/form1.h"
#include "platform/toolkit/timer.h"

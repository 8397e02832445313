// An engine file that reaches the program's options file by a path from its own folder.
#include "engine/queue_dispatcher.h"

#include "../app/options_file.h"

// An engine file that reaches the program's options file through a macro that names it by a path
// from its own folder.
#include "engine/queue_dispatcher.h"

#define UP "../app/options_file.h"
#include UP

// An engine file that reaches the program's files by paths from its own folder, in includes
// written as the compiler still reads them: a comment within the directive, "%:" for "#", and the
// header's name on a line joined to the directive's.
#include "engine/queue_dispatcher.h"

#/* the options */include "../app/options_file.h"
%:include "../app/program.h"
#include \
    "../app/board_watch.h"

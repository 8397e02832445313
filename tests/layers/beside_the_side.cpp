// An evaluator file that names the calculator side's header, which lies beside it in the folder
// the two layers share.
#include "calculator/evaluator.h"
#include "calculator_side.h"

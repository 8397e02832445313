// One header, named by the build, included from a layer: the checks of the layers' order.
#include ZEMBRIN_HEADER

/*
 * Hands out revisions from one program-wide counter; the first is 1.
 */
#include "platform/toolkit/revision.h"

namespace zembrin {

namespace {
Revision last_revision = 0;
}  // namespace

Revision NextRevision() { return ++last_revision; }

Revision LatestRevision() { return last_revision; }

}  // namespace zembrin

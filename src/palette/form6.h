// The stopwatch: a side window opened by the "Timer" button.
#pragma once

#include "platform/toolkit/form.h"

namespace zembrin {

class Form6 : public Form {
 public:
  Form6() : Form("Form6") {}
};

}  // namespace zembrin

// What the rest of the program asks of the palette: a symbol's picture, and the F-key row.
#pragma once

#include <string>

namespace zembrin {

class PaletteServices {
 public:
  virtual ~PaletteServices() = default;
  // Picture2 shows the picture of the palette button that carries the code, if one does.
  virtual void SmeniKartinka(const std::string& koibuton) = 0;
  // Shows an assignment on the F-key row: code, case flag and "F8", "F9" or "F10".
  virtual void ZapisNaznachen(const std::string& koe, const std::string& kol,
                              const std::string& koiB) = 0;
};

}  // namespace zembrin

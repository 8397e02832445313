// A small RGB raster for the development tools, written out as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zembrin {

struct Rgb {
  std::uint8_t r, g, b;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);
  int Width() const { return width_; }
  int Height() const { return height_; }

  void Set(int x, int y, Rgb colour);
  void FillRect(int x, int y, int w, int h, Rgb colour);
  // A line drawn with a round pen of the given diameter.
  void Line(double x0, double y0, double x1, double y1, double pen, Rgb colour);
  // A dotted line: dots of the given diameter every `gap` pixels.
  void DottedLine(double x0, double y0, double x1, double y1, double dot, double gap, Rgb colour);
  void Disc(double cx, double cy, double diameter, Rgb colour);
  // Text in a 3x5 pixel font (digits, capitals and a few signs), each font pixel `scale` wide.
  void Text(int x, int y, const std::string& text, int scale, Rgb colour);

  bool WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace zembrin

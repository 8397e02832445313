// Twips and points on the real windows. The program places and sizes everything in twips, 15 to a
// screen pixel; Qt places widgets in its own pixels, which are screen pixels divided by the device
// pixel ratio. This is the one place where the two meet.
#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>

namespace zembrin {

// The device pixel ratio of the screen the program writes on (1 unless Qt scales).
double ScreenPixelRatio();
// Twips as Qt pixels.
int WidgetPixels(int twips);
// Qt pixels as twips.
int WidgetTwips(int pixels);
// A font of `points` that is as many screen pixels high as it would be unscaled.
QFont ScreenFont(const QFont& base, double points, bool bold, bool smooth);
// A picture of screen pixels, shown one pixel to one screen pixel.
QPixmap ScreenPixmap(const QImage& image);

}  // namespace zembrin

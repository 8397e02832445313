// A board window for the end-to-end tests: titled like the real board, it draws while the left
// button is held, takes its last stroke away on Ctrl+Z, and after every change writes its strokes
// to a file, one stroke a line: "x,y x,y ...".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Strokes are kept in memory as lists of points, and the event loop in main changes them: a left
// press opens a stroke, motion extends the newest one, Ctrl+Z drops it. Each change repaints the
// whole window and passes the full list to Save, which rewrites the file from scratch.
struct Point {
  int x;
  int y;
};

void Save(const char* path, const std::vector<std::vector<Point>>& strokes) {
  // The text goes to a .part file that is renamed over the real path once closed, so a reader
  // polling the path doesn't meet a half-written line.
  const std::string temp = std::string(path) + ".part";
  FILE* f = std::fopen(temp.c_str(), "w");
  if (f == nullptr) return;
  for (const auto& stroke : strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      std::fprintf(f, "%s%d,%d", i == 0 ? "" : " ", stroke[i].x, stroke[i].y);
    }
    std::fprintf(f, "\n");
  }
  std::fclose(f);
  std::rename(temp.c_str(), path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: test-board STROKES-FILE [TITLE]\n");
    return 2;
  }
  const char* path = argv[1];
  const char* title = argc > 2 ? argv[2] : "Lesson - Jam - Google";
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(
      display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(DisplayWidth(display, screen)),
      static_cast<unsigned>(DisplayHeight(display, screen)), 0, BlackPixel(display, screen),
      WhitePixel(display, screen));
  XStoreName(display, window, title);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title),
                  static_cast<int>(std::string(title).size()));
  XSelectInput(display, window,
               ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                   ExposureMask);
  XMapRaised(display, window);
  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetForeground(display, gc, BlackPixel(display, screen));
  XSetLineAttributes(display, gc, 3, LineSolid, CapRound, JoinRound);

  std::vector<std::vector<Point>> strokes;
  bool drawing = false;
  Save(path, strokes);
  auto redraw = [&] {
    XClearWindow(display, window);
    for (const auto& s : strokes) {
      for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        XDrawLine(display, window, gc, s[i].x, s[i].y, s[i + 1].x, s[i + 1].y);
      }
      // A click without movement has one point and no segment, so a 3-pixel dot stands for it. X
      // measures arcs in 64ths of a degree, making 360 * 64 a full circle.
      if (s.size() == 1) XFillArc(display, window, gc, s[0].x - 1, s[0].y - 1, 3, 3, 0, 360 * 64);
    }
    XFlush(display);
  };
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case ButtonPress:
        if (event.xbutton.button == Button1) {
          drawing = true;
          // Root coordinates are stored, but redraw uses them as window coordinates; they agree
          // while the window sits at the screen's origin.
          strokes.push_back({{event.xbutton.x_root, event.xbutton.y_root}});
          redraw();
          Save(path, strokes);
        }
        break;
      case MotionNotify:
        if (drawing && (event.xmotion.state & Button1Mask) != 0) {
          const Point p{event.xmotion.x_root, event.xmotion.y_root};
          auto& stroke = strokes.back();
          // Repeated positions are dropped: after 400,300 another 400,300 adds nothing, while
          // 401,300 is kept.
          if (stroke.back().x != p.x || stroke.back().y != p.y) stroke.push_back(p);
          redraw();
          Save(path, strokes);
        }
        break;
      case ButtonRelease:
        if (event.xbutton.button == Button1) drawing = false;
        break;
      case KeyPress: {
        // Index 0 is the key's unshifted symbol, so Shift or Caps Lock doesn't affect the match.
        const KeySym sym = XLookupKeysym(&event.xkey, 0);
        if (sym == XK_z && (event.xkey.state & ControlMask) != 0) {
          if (!strokes.empty()) strokes.pop_back();
          // Undo can come in mid-stroke. Were drawing still true, the next motion would extend the
          // previous stroke, or call back() on an empty list.
          drawing = false;
          redraw();
          Save(path, strokes);
        }
        break;
      }
      case Expose:
        redraw();
        break;
      default:
        break;
    }
  }
}

#include "engine/cursor_readers.h"

#include "app/program.h"

namespace zembrin {

void CursorReaders::Query() { p_.desktop.GetCursorPos(p_.g.CursorPoint); }

void CursorReaders::ReadPen() {
  Query();
  p_.g.CurX = ToInt16(p_.g.CursorPoint.x);
  p_.g.CurY = ToInt16(p_.g.CursorPoint.y);
}

void CursorReaders::ReadCheck() {
  Query();
  p_.g.CheckX = ToInt16(p_.g.CursorPoint.x);
  p_.g.CheckY = ToInt16(p_.g.CursorPoint.y);
}

void CursorReaders::ReadHover() {
  Query();
  p_.g.HoverX = ToInt16(p_.g.CursorPoint.x);
  p_.g.HoverY = ToInt16(p_.g.CursorPoint.y);
}

void CursorReaders::MoveAndClick(int x, int y) {
  p_.desktop.SetCursorPos(x, y);
  p_.desktop.LeftButtonDown();
  p_.desktop.LeftButtonUp();
}

}  // namespace zembrin

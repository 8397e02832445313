/*
 * Looks a handle up among this process's Qt widgets and judges its window by the state of its
 * widgets at each call.
 */
#include "platform/qt/qt_text_windows.h"

#include <QDialog>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace zembrin {

bool TakesTypedText(WindowId window) {
  const QWidget* widget = QWidget::find(static_cast<WId>(window));
  if (widget == nullptr) return false;
  const QWidget* top = widget->window();
  if (qobject_cast<const QDialog*>(top) != nullptr) return true;
  const QList<QLineEdit*> edits = top->findChildren<QLineEdit*>();
  return std::any_of(edits.begin(), edits.end(), [top](const QLineEdit* edit) {
    // Visibility relative to the window: a box in a hidden container fails, one in a window not
    // yet shown can pass.
    return edit->isVisibleTo(top) && edit->isEnabled() && !edit->isReadOnly();
  });
}

bool IsOwnWindow(WindowId window) { return QWidget::find(static_cast<WId>(window)) != nullptr; }

}  // namespace zembrin

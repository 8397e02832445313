#include "platform/qt/qt_dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "platform/qt/qt_stacking.h"
#include "platform/qt/qt_timer_host.h"

namespace zembrin {

namespace {

// Keeps a modal dialog above the board with the keyboard: once it is shown, it is brought to the
// front, again while it has not become the active window yet (the window manager may still be
// mapping it).
class InFront : public QObject {
 public:
  explicit InFront(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      for (int wait : {0, 100, 300, 700}) {
        QTimer::singleShot(wait, this, [this] {
          if (dialog_.isVisible() && !dialog_.isActiveWindow()) BringToFront(dialog_);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog& dialog_;
};

// Runs a dialog modally in front, the program's timers waiting meanwhile.
int RunInFront(QDialog& dialog, QtTimerHost& timers) {
  new InFront(dialog);
  timers.HoldTicks(true);
  const int result = dialog.exec();
  timers.HoldTicks(false);
  return result;
}

}  // namespace

std::optional<FileDialogChoice> QtDialogs::ShowFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog;
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A typed name of a file that does not exist is taken, and an existing one is replaced
  // without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
  QStringList filters;
  for (const auto& [description, pattern] : request.filters) {
    const QString d = QString::fromStdString(description);
    filters << (d.contains('(') ? d : d + " (" + QString::fromStdString(pattern) + ")");
  }
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (request.filter_index >= 1 && request.filter_index <= filters.size()) {
    dialog.selectNameFilter(filters[request.filter_index - 1]);
  }
  const QString dir = QString::fromStdString(request.initial_dir);
  if (!dir.isEmpty() && QDir(dir).exists()) dialog.setDirectory(dir);
  if (!request.default_ext.empty()) {
    dialog.setDefaultSuffix(QString::fromStdString(request.default_ext));
  }
  if (!request.file_name.empty()) dialog.selectFile(QString::fromStdString(request.file_name));
  if (RunInFront(dialog, timers_) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  FileDialogChoice choice;
  choice.path = dialog.selectedFiles().first().toStdString();
  const auto index = filters.indexOf(dialog.selectedNameFilter());
  choice.filter_index = index >= 0 ? static_cast<int>(index) + 1 : request.filter_index;
  return choice;
}

void QtDialogs::MessageBox(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Ok);
  RunInFront(box, timers_);
}

}  // namespace zembrin

/*
 * Turns the dialog's public fields into a QMessageBox, runs it and maps the clicked button back to
 * one of the dialog's own button members. A set hook replaces all of this. Without a hook, the
 * returned pointer refers into the dialog object and is valid only while that object lives.
 */
#include "platform/services/MessageDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
Zafo::MessageDialogHook& hook() {
  static Zafo::MessageDialogHook h;
  return h;
}
}  // namespace

namespace Zafo {
void SetMessageDialogHook(MessageDialogHook h) { hook() = std::move(h); }
}  // namespace Zafo

MessageDialog::MessageDialog() {
  ActionButton.Caption = QStringLiteral("OK");
  ActionButton.Visible = true;
  CancelButton.Caption = QStringLiteral("Abbrechen");
  CancelButton.Visible = false;
  AlternateButton.Visible = false;
}

MessageDialogButton* MessageDialog::ShowModal() {
  if (hook()) {
    MessageDialogButton* answer = hook()(*this);
    return answer ? answer : &CancelButton;
  }
  if (!qApp) return &CancelButton;

  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (Icon) {
    case IconNote:
      icon = QMessageBox::Information;
      break;
    case IconWarning:
      icon = QMessageBox::Warning;
      break;
    case IconStop:
      icon = QMessageBox::Critical;
      break;
    case IconQuestion:
      icon = QMessageBox::Question;
      break;
    default:
      break;
  }
  QMessageBox box(icon, Title, Message, QMessageBox::NoButton);
  box.setTextFormat(Qt::PlainText);
  QPushButton* action = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* alternate = nullptr;
  // A hidden button is not added here and its pointer stays null, which the steps below test.
  if (ActionButton.Visible) action = box.addButton(ActionButton.Caption, QMessageBox::AcceptRole);
  if (AlternateButton.Visible)
    alternate = box.addButton(AlternateButton.Caption, QMessageBox::ActionRole);
  if (CancelButton.Visible) cancel = box.addButton(CancelButton.Caption, QMessageBox::RejectRole);
  if (action) box.setDefaultButton(action);
  if (cancel) box.setEscapeButton(cancel);
  // With all three hidden, the cancel button is added although its Visible is false.
  if (!action && !cancel && !alternate)  // a dialog always offers a way out
    cancel = box.addButton(CancelButton.Caption, QMessageBox::RejectRole);
  box.exec();

  QAbstractButton* clicked = box.clickedButton();
  // Without the null test, a null clicked would equal the null pointer of a hidden action button
  // and count as the action.
  if (clicked && clicked == action) return &ActionButton;
  if (clicked && clicked == alternate) return &AlternateButton;
  return &CancelButton;
}

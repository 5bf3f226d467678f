#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The buttons at a dialog's foot: one that accepts it, the dialog's default
// button, and one that rejects it, found by their object names. Return in
// any field of the dialog that does not take it itself presses the
// accepting button, whichever other buttons the dialog has or makes first.
QDialogButtonBox* AcceptRejectButtons(QDialog& dialog, const QString& acceptText = QStringLiteral("확인"),
                                      const QString& rejectText = QStringLiteral("취소"),
                                      const QString& acceptName = QStringLiteral("btOK"),
                                      const QString& rejectName = QStringLiteral("btCancel"));

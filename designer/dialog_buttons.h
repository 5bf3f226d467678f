#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The buttons at a dialog's foot: one that accepts it (the default button)
// and one that rejects it, found by their object names.
QDialogButtonBox* AcceptRejectButtons(QDialog& dialog, const QString& acceptText = QStringLiteral("확인"),
                                      const QString& rejectText = QStringLiteral("취소"),
                                      const QString& acceptName = QStringLiteral("btOK"),
                                      const QString& rejectName = QStringLiteral("btCancel"));

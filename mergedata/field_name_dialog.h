#pragma once

#include <QDialog>

class QLineEdit;

// "필드 이름 바꾸기": asks for a new name of a field in the data-file
// wizard's list. The caller fills the edit and reads it back on OK.
class TfmModifyFieldName : public QDialog {
    Q_OBJECT
public:
    explicit TfmModifyFieldName(QWidget* parent = nullptr);

    QLineEdit* edFieldName;
};

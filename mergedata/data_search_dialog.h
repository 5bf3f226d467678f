#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;

// The data search of the main window: a field of the member table and the
// beginning of the value to find in it.
class TfmDataSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfmDataSearch(QWidget* parent = nullptr);

    // The fields offered; the first is chosen.
    void SetFieldNames(const QStringList& names);
    QString FieldName() const;
    QString Keyword() const;

private:
    QComboBox* cbFieldName_;
    QLineEdit* edKeyword_;
};

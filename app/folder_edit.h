#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A folder typed as text, with a button that picks one through the file
// dialogs' folder choice. The text stays as typed; a picked folder replaces
// it.
class FolderEdit : public QWidget {
    Q_OBJECT
public:
    // `title` is the folder picker's.
    FolderEdit(const QString& title, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QLineEdit& Edit() const { return *edit_; }
    QToolButton& Button() const { return *button_; }

private:
    QString title_;
    QLineEdit* edit_;
    QToolButton* button_;
};

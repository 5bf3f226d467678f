#pragma once

#include "support_pictures.h"
#include "system_info.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class TInterLink;

// What the about box shows; its caller gathers it.
struct AboutContent {
    QString PageCaption;     // the edition's page
    QString Version;         // the running program's file version
    QString DBVersion;       // the catalogue's version line
    QString HomePageAddress;
    QString MailAddress;     // the maker's service e-mail
    // The edition's pictures, drawn to their place's size with the page
    // caption (the small one without), and its copyright line.
    std::function<QPixmap(int width, int height, const QString& title)> Picture = AboutPicture;
    QString Copyright = kCopyrightLine;
};

// The about box: the program's picture, its build and the catalogue's
// version, and a page with the maker's links.
class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(const AboutContent& content, QWidget* parent = nullptr);

    QLabel* lbVersion = nullptr;
    QLabel* lbDBVersion = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TInterLink* InterLink1 = nullptr;  // home page
    TInterLink* InterLink2 = nullptr;  // e-mail
    QPushButton* btnClose = nullptr;
};

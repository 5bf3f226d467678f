// The desktop's open and save dialogs: the filters in the Windows form as
// Qt's, each showing its patterns once.

#include "tests/qt_printers.h"

#include "platform/file_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(QtFilter, ShowsEachFiltersPatternsOnce)
{
    const struct {
        const char* windows;
        const char* qt;
    } cases[] = {
        {"Kestrin Design File(*.dgn)|*.dgn|Kestrin Design Template File(*.dgt)|*.dgt",
         "Kestrin Design File(*.dgn);;Kestrin Design Template File(*.dgt)"},
        // Qt takes the patterns apart by blanks.
        {"All Supported Files(*.dgn;*.dgm;*.dgt)|*.dgn;*.dgm;*.dgt", "All Supported Files(*.dgn *.dgm *.dgt)"},
        {"All Supported Files (*.mdb;*.xls;*.dbf ...)|*.mdb;*.xls;*.db;*.dbf;*.csv",
         "All Supported Files (*.mdb *.xls *.db *.dbf *.csv)"},
        {"Bitmap file|*.bmp|SVG file|*.svg", "Bitmap file (*.bmp);;SVG file (*.svg)"},
        // Parentheses that hold no patterns stay part of the name.
        {"주소록 (엑셀)|*.xls", "주소록 (엑셀) (*.xls)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFilter(QString::fromUtf8(c.windows)), QString::fromUtf8(c.qt)) << c.windows;
}

// The save dialog a design is saved with, as the desktop shows it.
TEST(DesktopFileDialogs, TheFileTypeListShowsEachPatternOnce)
{
    QTemporaryDir folder;
    const FileDialogSpec spec{QStringLiteral("sdDesign"), QStringLiteral("다른 이름으로 저장"),
                              QStringLiteral("Kestrin Design File(*.dgn)|*.dgn|"
                                             "Kestrin Design Template File(*.dgt)|*.dgt"),
                              QStringLiteral("dgn")};
    QStringList shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                shown << types->itemText(i);
        dialog->reject();
    });
    look.start(10);
    EXPECT_TRUE(FileDialogs().SaveFileName(nullptr, spec, folder.path()).isEmpty());
    EXPECT_EQ(shown, (QStringList{"Kestrin Design File(*.dgn)", "Kestrin Design Template File(*.dgt)"}));
}

}  // namespace

// HelpDeck's guides, as the build ships them, send the user only to what
// QuillMark has: each "<title> 메뉴" is a menu of its menu bar, and each
// name in double quotes is a command its menus show or an option of its
// print windows, as QuillMark captions it.

#include "tests/qt_printers.h"
#include "main_window_account.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/print_range_dialog.h"
#include "app/printer_offset_dialog.h"
#include "app/printer_setup.h"
#include "designer/sheet_info.h"
#include "mergedata/data_range_dialog.h"
#include "platform/profile_file.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A caption as the user reads it: without its accelerator and dots.
QString Plain(QString caption)
{
    static const QRegularExpression decorations(QStringLiteral("\\(&.\\)|&|\\.\\.\\.$"));
    return caption.remove(decorations).trimmed();
}

QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator())
            captions << Plain(action->text());
    }
    return captions;
}

QStringList ButtonCaptions(const QWidget& window)
{
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions << Plain(button->text());
    return captions;
}

TEST(HelpDeckGuides, NameOnlyMenusCommandsAndOptionsQuillMarkHas)
{
    Account account;
    ScriptedMessages messages;
    const std::unique_ptr<TfmMain> window = account.Start();
    const QStringList menus = Captions(window->menuBar()->actions());
    QStringList known;
    // The menu bar's menus, their submenus and the pop-up menus.
    for (const QMenu* menu : window->findChildren<QMenu*>())
        known << Captions(menu->actions());
    const TfmPrintRange range(TmcSheetInfo{}, QImage(), true);
    QPrinter printer{QPrinter::HighResolution};
    const TfmSetMargin offsets(printer, 0.1);
    known << ButtonCaptions(range) << ButtonCaptions(offsets);

    // HelpDeck's guide file beside the programs, read as HelpDeck reads it.
    const QString guide = QStringLiteral(QUILL_BIN_DIR "/HelpQuillMarkSimul.ini");
    const auto read = [&guide](const QString& section, const QString& key) {
        return platform::ReadProfileString(guide, section, key);
    };
    static const QRegularExpression menuName(QStringLiteral("(\\S+) 메뉴")), quoted(QStringLiteral("\"([^\"]+)\""));
    int steps = 0, named = 0;
    for (int tag = 1; tag <= 6; ++tag) {
        const QString section = read(QStringLiteral("HOW_PROG"), QString::number(tag));
        const int count = read(section, QStringLiteral("Step_Cnt")).toInt();
        for (int step = 1; step <= count; ++step, ++steps) {
            // Two lines where a grave accent splits it, as HelpDeck shows it.
            const QString caption = read(section, QStringLiteral("Step%1").arg(step)).replace(u'`', u'\n');
            SCOPED_TRACE(caption.toStdString());
            for (const QRegularExpressionMatch& match : menuName.globalMatch(caption)) {
                EXPECT_TRUE(menus.contains(match.captured(1))) << match.captured(1).toStdString();
                ++named;
            }
            for (const QRegularExpressionMatch& match : quoted.globalMatch(caption)) {
                EXPECT_TRUE(known.contains(match.captured(1))) << match.captured(1).toStdString();
                ++named;
            }
        }
    }
    EXPECT_EQ(steps, 20);
    EXPECT_GT(named, steps) << "the guides name what they send the user to";
}

// HelpDeck's FAQ pages, as the build ships them: every name an answer puts
// in double quotes, but for HelpDeck's own guides ("도우미의 ..."), is a
// command of QuillMark's menus, a choice of the data window's print range
// or a printer the printer set-up offers, as the program captions it.
TEST(HelpDeckFaq, AnswersNameOnlyWhatTheProgramShows)
{
    Account account;
    ScriptedMessages messages;
    const std::unique_ptr<TfmMain> window = account.Start();
    QStringList known;
    for (const QMenu* menu : window->findChildren<QMenu*>())
        known << Captions(menu->actions());
    const TfmDataRange range;
    known << ButtonCaptions(range);
    QPrinter printer;
    ScriptedModals modals;
    modals.Scripts[QStringLiteral("PrinterSetupDialog1")] = [&known](QDialog& dialog) {
        for (const QComboBox* list : dialog.findChildren<QComboBox*>())
            for (int i = 0; i < list->count(); ++i)
                known << list->itemText(i);
    };
    RunPrinterSetup(nullptr, printer, false);

    static const QRegularExpression tags(QStringLiteral("<[^>]*>")), quoted(QStringLiteral("(도우미의 )?\"([^\"]+)\""));
    const struct {
        const char* page;
        QStringList answers;  // names the answers must give
    } pages[] = {
        {"QMarkFAQ.htm", {"선택된 구성원"}},
        {"SWFAQ.htm", {"프린터 설정", "파일로 인쇄(PDF)"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        QFile file(QStringLiteral(QUILL_BIN_DIR "/Data/") + QString::fromLatin1(page.page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll()).remove(tags);
        QStringList named;
        for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
            if (match.captured(1).isEmpty())
                named << match.captured(2);
        }
        for (const QString& name : named)
            EXPECT_TRUE(known.contains(name)) << name.toStdString();
        for (const QString& answer : page.answers)
            EXPECT_TRUE(named.contains(answer)) << answer.toStdString();
    }
}

}  // namespace

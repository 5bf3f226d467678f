// Conversion into new data files through the data module's tasks, with the
// mapping and conversion windows run for real and the results read back
// from the files.

#include "tests/qt_printers.h"
#include "tests/mergedata/data_module_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/hidden_modals.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/sized_books.h"
#include "tests/support/wide_tables.h"
#include "tests/support/write_failures.h"

#include "mergedata/convert_db_window.h"
#include "mergedata/convert_file_window.h"
#include "mergedata/data_conversion.h"
#include "mergedata/data_file_conversion.h"
#include "mergedata/data_schema.h"
#include "mergedata/message_sink.h"
#include "platform/abort.h"
#include "platform/cp949.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Tests that the data module turns foreign sources (an older address book, CSV text, an Excel
// workbook, HTML tables, another SQLite database, dBase tables and an in-memory original-format
// source) into new data files, then read the result back with SQL on the written file. The
// Conversions fixture sets the module's seams before any test opens a file: the save question
// always answers with `target`, the window that would open afterwards is only recorded, and modal
// dialogs are scripted by object name, with `mapping` as each test's hook into the mapping window.
// Failure tests compare file hashes and folder listings before and after, and the last test runs
// each conversion in a child process under file-size or permission limits. HeldReturn shows every
// dialog for real and drives it from a timer.
QByteArray fileHash(const QString& fileName)
{
    QFile file(fileName);
    // A file that can't be opened hashes to an empty array, so two checks of an absent target
    // compare equal; an existing file gives its SHA-256 digest of all its bytes.
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// The tasks with the conversion connected and every window scripted: the
// conversion window runs its job and closes itself; the mapping window is
// accepted as it opens unless a test scripts it.
class Conversions : public DataModuleTest {
protected:
    // A fatal ASSERT here ends SetUp early, and gtest then skips the test body, so a failed
    // DataModuleCreate never reaches a test with its seams unset.
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
        module->Seams.ConvertDataFile = ConvertDataFileWithWindows;
        // The window that would follow a successful open is not shown; only its kind is recorded,
        // so an empty `windows` means no data file was opened.
        module->Seams.RunDataWindow = [this](DataWindowKind kind) {
            windows.append(kind);
            return DataWindowChoice{};
        };
        // Every save question gets `target`, whatever form and proposed name are passed, so a test
        // that changes `target` before opening redirects the output.
        module->Seams.AskConvertedFileName = [this](ConvertedFileForm, const QString&) { return target; };
        modals.Scripts[QStringLiteral("TfmConvertDB")] = [this](QDialog& dialog) {
            // The script runs while the conversion window is shown: it waits up to 20 seconds for
            // the window to hide itself when its job ends, then keeps the last text of three
            // labels for the tests to compare.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
            auto& window = static_cast<TfmConvertDB&>(dialog);
            progress = {window.Label1->text(), window.Label5->text(), window.Label6->text()};
        };
        modals.Scripts[QStringLiteral("TfmConvertFile")] = [this](QDialog& dialog) {
            // The test's hook runs first and may change or reject the window; the window is
            // accepted only if it is still visible, so a reject in the hook stands.
            if (mapping)
                mapping(static_cast<TfmConvertFile&>(dialog));
            if (dialog.isVisible())
                dialog.accept();
        };
        // Each test gets a fresh fixture, so `target` starts at this path in the test folder
        // unless the test sets another.
        target = path(QStringLiteral("new.mdb"));
    }

    void writeText(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A SQLite database of the given statements, made from "empty.mdb".
    void writeDatabase(const QString& name, const QStringList& statements)
    {
        // A failed copy ends only this helper, so the statements are then not run and the failure
        // is reported against the test.
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("empty.mdb")), path(name)));
        execOn(path(name), statements);
    }

    // The first column of each row the statement returns, read from the converted file rather than
    // through the module.
    QStringList targetRows(const QString& statement) const { return firstColumn(target, statement); }

    ScriptedMessages messages;
    ScriptedModals modals;
    QString target;
    QList<DataWindowKind> windows;
    // Empty by default, in which case the mapping window is accepted with what it proposes.
    std::function<void(TfmConvertFile&)> mapping;
    // Filled only when the conversion window was shown and closed within the wait.
    QStringList progress;
};

TEST_F(Conversions, OldAddressBookBecomesAnAddressBookWithOneGroupPerTable)
{
    // The template's 26 fields become the columns of both source tables, so the rows can be
    // written to the first field by name.
    const TmcFieldList fields = TemplateFields(TfmDM::connKestrin, kAddressBookTemplate);
    ASSERT_EQ(fields.size(), 26u);
    QStringList statements;
    for (const QString& table : {QStringLiteral("친구"), QStringLiteral("회사")})
        statements.append(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, FieldListColumns(fields)));
    const QString name = fields.front().Name;
    statements << QStringLiteral("INSERT INTO 친구 ([%1]) VALUES ('홍길동')").arg(name)
               << QStringLiteral("INSERT INTO 친구 ([%1]) VALUES ('김철수')").arg(name)
               << QStringLiteral("INSERT INTO 회사 ([%1]) VALUES ('한빛상사')").arg(name);
    writeDatabase(QStringLiteral("old.mdb"), statements);
    // One yes, for the single question asking to convert an older file.
    sink->answers = {true};

    module->OpenAddressBook(path(QStringLiteral("old.mdb")));

    EXPECT_EQ(sink->questions, QStringList{QStringLiteral("이전버젼의 자료파일입니다. 새로운 버젼으로 변환하시겠습니까?")});
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("자료변환작업이 성공적으로 완료되었습니다.")});
    EXPECT_EQ(progress, QStringList({QStringLiteral("그룹[회사]"), QStringLiteral("1/1"), QStringLiteral("3/3")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 그룹이름 FROM 그룹 ORDER BY 그룹일련번호")),
              QStringList({QStringLiteral("친구"), QStringLiteral("회사")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT g.그룹이름 || ':' || m.[%1] || ':' || m.선택 FROM 구성원 m "
                                        "JOIN 그룹 g USING (그룹일련번호) ORDER BY m.구성원일련번호")
                             .arg(name)),
              QStringList({QStringLiteral("친구:홍길동:0"), QStringLiteral("친구:김철수:0"),
                           QStringLiteral("회사:한빛상사:0")}));
    EXPECT_EQ(columns(TfmDM::connData1, kMemberTable).size(), 29) << "the 26 fields behind the reserved three";
    // The converted file, not the old one, is the data file the module now links to.
    EXPECT_EQ(module->Link.DataFileName, target);
    EXPECT_EQ(windows, QList<DataWindowKind>{DataWindowKind::Full});
}

TEST_F(Conversions, CsvFileIsMappedThenImportedAsWritten)
{
    // The text is written in CP949 and the postal code "007" has leading zeros, which must survive
    // as text.
    writeText(QStringLiteral("list.csv"), platform::toCp949(QStringLiteral("이름,전화,우편번호,선택\r\n"
                                                                           "홍길동,010-1234-5678,007,예\r\n"
                                                                           "김철수,02-555-0000,12345,아니오\r\n")));
    QStringList entries;
    mapping = [&](TfmConvertFile& window) {
        for (int i = 0; i < window.cbTable->count(); ++i)
            entries << window.cbTable->itemText(i);
        // A text file offers one table, so the table choice is disabled.
        EXPECT_FALSE(window.cbTable->isEnabled());
        EXPECT_EQ(window.SourceTableName(), QStringLiteral("list#csv"));
        ASSERT_EQ(window.lbFieldList->count(), 4);
        EXPECT_EQ(window.lbFieldList->item(3)->text(), QStringLiteral("선택_"));
        EXPECT_EQ(window.lbFieldList->item(3)->checkState(), Qt::Unchecked);
    };
    sink->answers = {true};

    module->OpenDataFile(path(QStringLiteral("list.csv")));

    EXPECT_EQ(entries, QStringList{QStringLiteral("list")});
    // The mapping window comes first, then the conversion window, each shown once.
    EXPECT_EQ(modals.Shown, QStringList({QStringLiteral("TfmConvertFile"), QStringLiteral("TfmConvertDB")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 그룹이름 FROM 그룹")), QStringList{QStringLiteral("list")});
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 이름 || '|' || 전화 || '|' || 우편번호 FROM 구성원")),
              QStringList({QStringLiteral("홍길동|010-1234-5678|007"), QStringLiteral("김철수|02-555-0000|12345")}));
    EXPECT_FALSE(columns(TfmDM::connData1, kMemberTable).contains(QStringLiteral("선택_")));
    EXPECT_EQ(windows, QList<DataWindowKind>{DataWindowKind::Full});
}

TEST_F(Conversions, WorkbookSheetBecomesAGroupWithTypedColumns)
{
    // QUILL_FIXTURES is pasted as a string literal, so the fixture path is fixed at build time.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_FIXTURES "/conversion/people.xls"), path(QStringLiteral("people.xls"))));
    QStringList entries;
    mapping = [&](TfmConvertFile& window) {
        for (int i = 0; i < window.cbTable->count(); ++i)
            entries << window.cbTable->itemText(i);
        // A workbook can hold more than one sheet, so here the table choice is enabled; the sheet
        // name is listed without the trailing $ that the source table name keeps.
        EXPECT_TRUE(window.cbTable->isEnabled());
        EXPECT_EQ(window.SourceTableName(), QStringLiteral("Sheet1$"));
        // A column left out and one renamed.
        window.lbFieldList->item(4)->setCheckState(Qt::Unchecked);
        window.lbFieldList->setCurrentRow(3);
        window.edFieldName->setText(QStringLiteral("우편"));
        // QLineEdit::setText does not emit textEdited, so the signal is sent by hand for the
        // window to take the new name before Apply is clicked.
        emit window.edFieldName->textEdited(QStringLiteral("우편"));
        window.btApply->click();
    };
    sink->answers = {true};

    module->OpenDataFile(path(QStringLiteral("people.xls")));

    EXPECT_EQ(entries, QStringList({QStringLiteral("Sheet1"), QStringLiteral("회사")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 그룹이름 FROM 그룹")), QStringList{QStringLiteral("Sheet1")});
    // Numbers arrive as doubles ("31.0"), dates with a time part, and the renamed postal column
    // keeps "007" as text.
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 이름 || '|' || 나이 || '|' || 가입일 || '|' || 우편 FROM 구성원")),
              QStringList({QStringLiteral("홍길동|31.0|2024-03-01 00:00:00|007"),
                           QStringLiteral("김철수|42.5|1999-12-31 00:00:00|12345")}));
    // The column types are compared with what the platform maps DOUBLE and VARCHAR(255) to,
    // ordered by column position.
    EXPECT_EQ(targetRows(QStringLiteral("SELECT type FROM pragma_table_info('구성원') WHERE name IN ('나이', '우편') "
                                        "ORDER BY cid")),
              QStringList({platform::SqliteColumnType(QStringLiteral("DOUBLE"), 0),
                           platform::SqliteColumnType(QStringLiteral("VARCHAR"), 255)}));
    EXPECT_FALSE(columns(TfmDM::connData1, kMemberTable).contains(QStringLiteral("비고")));
}

TEST_F(Conversions, HtmlPageOffersEveryTable)
{
    // The first table has a caption and is listed under it; the second has none and is listed as
    // "Table2".
    writeText(QStringLiteral("page.htm"), "<table><caption>친구</caption><tr><td>이름</td></tr><tr><td>홍길동</td></tr>"
                                          "</table><table><tr><td>회사</td></tr><tr><td>한빛</td></tr></table>");
    QStringList entries;
    mapping = [&](TfmConvertFile& window) {
        for (int i = 0; i < window.cbTable->count(); ++i)
            entries << window.cbTable->itemText(i);
        // Choosing the second table refills the field list from that table's first row, so its
        // first field is 회사.
        window.cbTable->setCurrentIndex(1);
        EXPECT_EQ(window.lbFieldList->item(0)->text(), QStringLiteral("회사"));
    };
    sink->answers = {true};
    module->OpenDataFile(path(QStringLiteral("page.htm")));
    // Only the chosen table is imported, and it becomes the one group.
    EXPECT_EQ(entries, QStringList({QStringLiteral("친구"), QStringLiteral("Table2")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 그룹이름 || ':' || 회사 FROM 구성원 JOIN 그룹 USING (그룹일련번호)")),
              QStringList{QStringLiteral("Table2:한빛")});
}

TEST_F(Conversions, ForeignDatabaseGivesOneGroupPerTable)
{
    writeDatabase(QStringLiteral("shop.mdb"), {QStringLiteral("CREATE TABLE 고객 (이름 VARCHAR(20), 선택 TEXT, 금액 DOUBLE)"),
                                                 QStringLiteral("CREATE TABLE 거래처 (상호 VARCHAR(20))"),
                                                 QStringLiteral("INSERT INTO 고객 VALUES ('홍길동', '예', 1.5)"),
                                                 QStringLiteral("INSERT INTO 거래처 VALUES ('한빛')")});
    sink->answers = {true};
    module->OpenDataFile(path(QStringLiteral("shop.mdb")));
    // A database that isn't a data file gets a different question from an older data file.
    EXPECT_EQ(sink->questions, QStringList{QStringLiteral("Quill Mark 자료파일이 아닙니다. 변환 하시겠습니까?")});
    // The source column 선택 lands in 선택_, and the table without it leaves NULL there, shown as '-'
    // by ifnull.
    EXPECT_EQ(targetRows(QStringLiteral("SELECT g.그룹이름 || ':' || m.이름 || ':' || ifnull(m.선택_, '-') FROM 구성원 m "
                                        "JOIN 그룹 g USING (그룹일련번호) ORDER BY m.구성원일련번호")),
              QStringList({QStringLiteral("고객:홍길동:예"), QStringLiteral("거래처:한빛:-")}));
}

// Nothing is written unless the conversion has run to its end: an existing
// target stays byte for byte as it was.
TEST_F(Conversions, FailuresLeaveTheTargetAsItWas)
{
    // Table b has more columns than a, the first table, which fails the conversion after the
    // conversion window has opened.
    writeDatabase(QStringLiteral("wide.mdb"), {QStringLiteral("CREATE TABLE a (x TEXT)"),
                                                 QStringLiteral("CREATE TABLE b (x TEXT, y TEXT)"),
                                                 QStringLiteral("INSERT INTO a VALUES ('1')"),
                                                 QStringLiteral("INSERT INTO b VALUES ('2', '3')")});
    // A database with no tables at all.
    writeDatabase(QStringLiteral("none.mdb"), {});
    writeText(QStringLiteral("list.csv"), "이름\n홍길동\n");
    // Arbitrary bytes stand for an existing target; only its hash matters.
    writeText(QStringLiteral("new.mdb"), "the target the user agreed to replace");
    const QByteArray before = fileHash(target);
    struct Case {
        QString source;
        QStringList shown;
        QStringList windows;
    };
    const Case cases[] = {
        {QStringLiteral("wide.mdb"),
         {QStringLiteral("자료변환작업이 실패하였습니다.\n'b' 테이블의 필드가 첫 테이블보다 많습니다.")},
         {QStringLiteral("TfmConvertDB")}},
        {QStringLiteral("none.mdb"), {QStringLiteral("변환할 테이블이 없습니다.")}, {QStringLiteral("TfmConvertDB")}},
        {QStringLiteral("list.csv"), {}, {QStringLiteral("TfmConvertFile")}},
    };
    // Rejecting the mapping window cancels the CSV conversion without any message.
    mapping = [](TfmConvertFile& window) { window.reject(); };
    for (const Case& c : cases) {
        messages.Shown.clear();
        modals.Shown.clear();
        // Two yes answers: one to convert and one to replace the existing target.
        sink->answers = {true, true};
        module->OpenDataFile(path(c.source));
        EXPECT_EQ(messages.Texts(), c.shown) << c.source.toStdString();
        EXPECT_EQ(modals.Shown, c.windows) << c.source.toStdString();
        EXPECT_EQ(fileHash(target), before) << c.source.toStdString();
        EXPECT_TRUE(sink->errors.isEmpty()) << sink->errors.join(u'\n').toStdString();
        // No data file was opened in any case.
        EXPECT_TRUE(windows.isEmpty());
    }
    // The filter keeps only names containing new.mdb, so a leftover temporary file with that name
    // in it would show up here.
    EXPECT_EQ(folderEntries().filter(QStringLiteral("new.mdb")), QStringList{QStringLiteral("new.mdb")})
        << "no half-made file beside it";
}

// A text file, a page or a dBase table with more columns than a data file
// holds, a text file of two encodings or a page not in the charset it names
// is refused with its cause, with no window shown.
TEST_F(Conversions, UnreadableFilesAreRefusedBeforeAnyQuestion)
{
    // Only a ZIP signature, which the refusal answers by naming .xls.
    writeText(QStringLiteral("book.xlsx"), QByteArray("PK\x03\x04", 4));
    writeText(QStringLiteral("noise.db"), QByteArray(4096, '\x11'));
    ASSERT_TRUE(WriteWideTable(path(QStringLiteral("wide.csv")), 3000));
    for (const QString& name : {QStringLiteral("one over.csv"), QStringLiteral("one over.htm"), QStringLiteral("one over.dbf")})
        ASSERT_TRUE(WriteWideTable(path(name), kMostImportedColumns + 1));
    writeText(QStringLiteral("mixed.csv"), platform::toCp949(QStringLiteral("이름\r\n김철수\r\n")) +
                                               QStringLiteral("홍길동\r\n").toUtf8());
    writeText(QStringLiteral("page.htm"), QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>"
                                                         "<tr><td>이름</td></tr></table></body></html>")
                                              .toUtf8()
                                              .replace("utf-8", "euc-kr"));
    const QStringList before = folderEntries();
    struct Case {
        QString file;
        QString reason;
    };
    const Case cases[] = {
        {QStringLiteral("book.xlsx"), QStringLiteral(".xls")},
        {QStringLiteral("noise.db"), QStringLiteral("Paradox")},
        {QStringLiteral("wide.csv"), QStringLiteral("열이 3000개입니다. 자료 파일에는 열을 1996개까지만")},
        {QStringLiteral("one over.csv"), QStringLiteral("열이 1997개입니다. 자료 파일에는 열을 1996개까지만 가져올 수 있습니다.")},
        {QStringLiteral("one over.htm"), QStringLiteral("열이 1997개입니다. 자료 파일에는 열을 1996개까지만 가져올 수 있습니다.")},
        {QStringLiteral("one over.dbf"), QStringLiteral("열이 1997개입니다. 자료 파일에는 열을 1996개까지만 가져올 수 있습니다.")},
        {QStringLiteral("mixed.csv"), QStringLiteral("3번째 줄이 이 파일의 인코딩(CP949)에 맞지 않습니다. 이 줄은 UTF-8")},
        {QStringLiteral("page.htm"), QStringLiteral("1번째 줄이 문서에 적힌 인코딩(euc-kr)에 맞지 않습니다.")},
    };
    for (const Case& c : cases) {
        try {
            module->OpenDataFile(path(c.file));
            // OpenDataFile must throw; returning normally counts as a failure for that file.
            ADD_FAILURE() << c.file.toStdString();
        } catch (const DataConnectionError& error) {
            const QString message = QString::fromUtf8(error.what());
            // Every refusal starts with the same sentence naming the file, followed by its cause.
            EXPECT_TRUE(message.startsWith(QStringLiteral("'%1' 파일을 읽을 수 없습니다.").arg(c.file)))
                << message.toStdString();
            EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        }
    }
    EXPECT_TRUE(sink->questions.isEmpty());
    EXPECT_TRUE(modals.Shown.isEmpty());
    // Nothing was created, changed or deleted in the folder by any refusal.
    EXPECT_EQ(folderEntries(), before);
}

// As many columns as a data file holds are imported, every one of them,
// from a text file, a page or a dBase table.
TEST_F(Conversions, TheWidestTableADataFileHoldsIsImported)
{
    for (const QString& name : {QStringLiteral("wide.csv"), QStringLiteral("wide.htm"), QStringLiteral("wide.dbf")}) {
        SCOPED_TRACE(name.toStdString());
        // Exactly the widest table a data file holds; one more column is refused in the test
        // above.
        ASSERT_TRUE(WriteWideTable(path(name), kMostImportedColumns));
        messages.Shown.clear();
        modals.Shown.clear();
        sink->answers = {true};
        // A target per source, so each pass writes a fresh file and no replace question is asked.
        target = path(name + QStringLiteral(".mdb"));

        module->OpenDataFile(path(name));

        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("자료변환작업이 성공적으로 완료되었습니다.")});
        EXPECT_EQ(modals.Shown, QStringList({QStringLiteral("TfmConvertFile"), QStringLiteral("TfmConvertDB")}));
        // The imported columns plus the three reserved ones, 1996 + 3 = 1999.
        EXPECT_EQ(columns(TfmDM::connData1, kMemberTable).size(), kMostImportedColumns + 3);
        // The first and last columns both arrive, named 열1 and 열1996.
        EXPECT_EQ(targetRows(QStringLiteral("SELECT 열1 || '|' || 열1996 FROM 구성원")), QStringList{QStringLiteral("1|1996")});
    }
}

// A foreign file converted with every window for real: the question, the
// save dialog, the mapping window and the success box. A user holds Return
// on each: the presses the keyboard repeats for the held key reach the
// window and answer nothing; only the window's own press answers it, so no
// window is passed over.
class HeldReturn : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        ASSERT_TRUE(module->DataModuleCreate());
        // A real message box sink, so questions and notices appear as dialogs for the timer to
        // answer.
        module->SetMessageSink(std::make_unique<MessageBoxSink>());
        module->Seams.ConvertDataFile = ConvertDataFileWithWindows;
        // After the conversion the next window is not run, so OpenDataFile returns once the
        // success box is answered.
        module->Seams.RunDataWindow = [](DataWindowKind) { return DataWindowChoice{}; };
    }

    // Presses Return on the window as a held key does: a press marked as
    // repeated, then releases and presses at one time, as X repeats a key.
    static void holdReturn(QWidget& window)
    {
        // Key events go to the focused widget, as the keyboard would send them; a window with no
        // focus gets them itself.
        QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
        QKeyEvent marked(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(focus, &marked);
        // Both pairs share one timestamp each, 5000 and then 5040, as repeats of a key still held
        // down.
        for (const quint64 time : {5000, 5040}) {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                key.setTimestamp(time);
                QApplication::sendEvent(focus, &key);
            }
        }
        // Any close the presses caused is handled here, so the caller's isVisible check sees its
        // result.
        QCoreApplication::processEvents();
    }

    // One entry per dialog the timer answered: its title and whether it stayed open through the
    // repeated presses.
    struct Answer {
        QString title;
        bool waited;  // still open after the repeated presses
    };
    QList<Answer> answers;
};

TEST_F(HeldReturn, EveryConversionWindowWaitsForItsOwnPress)
{
    QFile csv(path(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(platform::toCp949(QStringLiteral("이름,우편번호\r\n홍길동,123-456\r\n")));
    csv.close();

    // The dialogs run nested event loops inside OpenDataFile, and this timer keeps firing in them
    // every 20 ms.
    QTimer driver;
    // A QPointer becomes null when its window is deleted, so a dialog that closed and was freed is
    // not mistaken for the current one.
    QPointer<QWidget> last;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        // Each dialog is handled once, and only once it is shown with a native window, which
        // keyClick needs.
        if (window == nullptr || window == last || !window->isVisible() || window->windowHandle() == nullptr)
            return;
        last = window;
        // The conversion window takes no keys; it closes itself.
        if (window->objectName() == QStringLiteral("TfmConvertDB"))
            return;
        holdReturn(*window);
        answers.append({window->windowTitle(), window->isVisible()});
        // The real press comes after the repeats and is expected to answer the dialog.
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    });
    driver.start(20);
    module->OpenDataFile(path(QStringLiteral("list.csv")));
    driver.stop();

    QStringList titles;
    for (const Answer& answer : answers) {
        titles << answer.title;
        EXPECT_TRUE(answer.waited) << answer.title.toStdString();
    }
    EXPECT_EQ(titles, QStringList({QStringLiteral("질의"), QStringLiteral("다른 이름으로 자료 저장"),
                                   QStringLiteral("변환 테이블 설정"), QStringLiteral("안내")}));
    EXPECT_EQ(firstColumn(path(QStringLiteral("list.mdb")), QStringLiteral("SELECT 이름 || ' ' || 우편번호 FROM 구성원")),
              QStringList{QStringLiteral("홍길동 123-456")});
}

TEST(GroupNames, FollowTheSourceKind)
{
    struct Case {
        const char* extension;
        QString table;
        QString group;
    };
    // The trailing $ of a sheet and the #csv suffix are stripped only for their own kinds; a
    // database table named with $ keeps it.
    const Case cases[] = {
        {"xls", QStringLiteral("Sheet1$"), QStringLiteral("Sheet1")},
        {"csv", QStringLiteral("my#csv"), QStringLiteral("my")},
        {"dbf", QStringLiteral("people"), QStringLiteral("people")},
        {"mdb", QStringLiteral("고객$"), QStringLiteral("고객$")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupNameOfTable(QString::fromLatin1(c.extension), c.table), c.group) << c.extension;
}

// A source shaped like the original program's data files: keys, groups and
// the easy-data marker arrive as they were.
TEST_F(Conversions, OriginalDataFileIsCopiedWithItsKeys)
{
    // Two groups keyed 1 and 2; members refer to them by key.
    ConversionTable groups{{{kGroupKey, DataFieldType::Integer}, {kGroupName, DataFieldType::String, 30}},
                           {{1, QStringLiteral("친구")}, {2, QStringLiteral("회사")}}};
    // Member keys 10, 11 and 15 are not consecutive, so keeping them shows the keys are copied
    // rather than renumbered.
    ConversionTable members{{{kSelectionField, DataFieldType::Boolean},
                             {kMemberKey, DataFieldType::Integer},
                             {kGroupKey, DataFieldType::Integer},
                             {QStringLiteral("이름"), DataFieldType::String, 50},
                             {QStringLiteral("주소"), DataFieldType::String, 255}},
                            {{true, 10, 2, QStringLiteral("한빛상사"), QStringLiteral("서울")},
                             {false, 11, 1, QStringLiteral("홍길동"), QStringLiteral("부산")},
                             {false, 15, 2, QStringLiteral("누리"), QVariant()}}};
    // A table named 구분 with the marker value; after the copy the file opens in the Easy window.
    ConversionTable marker{{{QStringLiteral("구분"), DataFieldType::String, 30}}, {{QStringLiteral("쉬운주소")}}};
    const auto source = MemoryConversionSource(
        {{kGroupTable, groups}, {kMemberTable, members}, {QStringLiteral("구분"), marker}});
    ConversionJob job(*module, *source, ConversionMode::OriginalDataFile, QStringLiteral("mdb"),
                      ConversionTables(ConversionMode::OriginalDataFile, *source));
    bool succeeded = false;
    // The callback runs on the new file's connection; here the conversion window runs directly,
    // and the fixture's script still records its progress.
    ASSERT_TRUE(module->BuildDataFile(target, [&](const QString& connection) {
        TfmConvertDB window;
        succeeded = window.Execute(job, connection, target, path(QStringLiteral("original.mdb")));
    }));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(progress, QStringList({QStringLiteral("그룹[회사]"), QStringLiteral("2/2"), QStringLiteral("3/3")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 그룹일련번호 || ':' || 그룹이름 FROM 그룹 ORDER BY 1")),
              QStringList({QStringLiteral("1:친구"), QStringLiteral("2:회사")}));
    // Group 2 keeps members 10 and 15, and the selection true arrives as 1.
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 구성원일련번호 || ':' || 그룹일련번호 || ':' || 선택 || ':' || 이름 "
                                        "FROM 구성원 WHERE 그룹일련번호 = 2 ORDER BY 1")),
              QStringList({QStringLiteral("10:2:1:한빛상사"), QStringLiteral("15:2:0:누리")}));
    EXPECT_EQ(targetRows(QStringLiteral("SELECT 구분 FROM 구분")), QStringList{QStringLiteral("쉬운주소")});

    module->OpenDataFile(target);
    EXPECT_EQ(windows, QList<DataWindowKind>{DataWindowKind::Easy});

    // A member whose group is missing fails the copy rather than vanish.
    members.Rows.push_back({false, 16, 3, QStringLiteral("길잃은"), QVariant()});
    const auto orphaned = MemoryConversionSource({{kGroupTable, groups}, {kMemberTable, members}});
    ConversionJob failing(*module, *orphaned, ConversionMode::OriginalDataFile, QStringLiteral("mdb"),
                          ConversionTables(ConversionMode::OriginalDataFile, *orphaned));
    const QString other = path(QStringLiteral("other.mdb"));
    EXPECT_FALSE(module->BuildDataFile(other, [&](const QString& connection) {
        TfmConvertDB window;
        if (!window.Execute(failing, connection, other, path(QStringLiteral("original.mdb"))))
            throw platform::Abort();
    }));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("자료변환작업이 실패하였습니다.\n그룹이 없는 구성원이 있습니다."));
}

// A conversion over an existing data file that runs out of room (the
// file-size limit is the room left on the disk, which SQLite meets as an I/O
// error) or goes to a folder the user may not write: the old file stays
// whole and readable, nothing is left beside it, the cause is named in
// Korean and no success is told. One that fits is made.
TEST_F(Conversions, AConversionThatDoesNotFitLeavesTheTargetAndSaysWhy)
{
    const QString sizeLimit = QStringLiteral("파일 크기 제한을 넘었습니다.");
    // Text files under and over 16 KB.
    const auto writeList = [&](const QString& name, int rows) {
        QString text = QStringLiteral("이름,주소\r\n");
        for (int i = 0; i < rows; ++i)
            text += QStringLiteral("회원%1,%2\r\n").arg(i).arg(QString(100, QChar(u'가' + i % 50)));
        writeText(name, platform::toCp949(text));
        return QFileInfo(path(name)).size();
    };
    ASSERT_LT(writeList(QStringLiteral("small.csv"), 40), 16'384);
    ASSERT_GT(writeList(QStringLiteral("large.csv"), 100), 16'384);
    struct Row {
        QString source;
        qint64 limit;
        bool targetExists;
        bool readOnlyFolder;
        QString shown;  // after the target's name; empty: converted
    };
    // The file is built in memory and written when made: a new one whole,
    // an existing one through SQLite, whose own words follow.
    const QString failed = QStringLiteral("자료변환작업이 실패하였습니다.\n'%1' 파일을 저장하지 못했습니다. ");
    // An existing target is written through SQLite, whose words follow in parentheses; a new one
    // is written whole and gets only the size-limit sentence.
    const QString built = failed + sizeLimit + QStringLiteral("\n(disk I/O error)");
    const QString noPermission = failed + QStringLiteral("쓰기 권한이 없습니다.");
    // The same small source fails under limits of 0 and 16,384 when a target exists, and converts
    // under 1,000,000.
    const Row rows[] = {
        {QStringLiteral("small.csv"), 0, true, false, built},
        {QStringLiteral("small.csv"), 16'384, true, false, built},
        {QStringLiteral("large.csv"), 16'384, true, false, built},
        {QStringLiteral("large.csv"), 16'384, false, false, failed + sizeLimit},
        {QStringLiteral("large.csv"), -1, true, true,
         noPermission + QStringLiteral("\n(attempt to write a readonly database)")},
        {QStringLiteral("large.csv"), -1, false, true, noPermission},
        {QStringLiteral("small.csv"), 1'000'000, true, false, {}},
    };
    // The base folder is open to the plain user a read-only folder needs.
    QFile::setPermissions(base.path(), QFileDevice::Permissions(0x7755));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.source.toStdString() << ", limit " << row.limit << ", target exists "
                                        << row.targetExists << ", read-only folder " << row.readOnlyFolder);
        // A fresh folder per row, so the folder check sees only that row's files.
        QTemporaryDir targetFolder;
        target = targetFolder.filePath(QStringLiteral("변환.mdb"));
        // An existing target is a book of about 8,192 bytes whose names are read back afterwards
        // to show it is still readable.
        const QStringList oldNames =
            row.targetExists ? WriteSizedBook(target, 8'192, QStringLiteral("옛회원")) : QStringList();
        const QByteArray before = FileHash(target);
        const ChildLimits limits = ChildLimits::For(row.limit, row.readOnlyFolder, targetFolder.path());
        // The limits apply only to the child, so the sink and answers are set inside it, and its
        // result comes back as text.
        const ChildResult child = RunInChild(limits, [&] {
            module->SetMessageSink(std::make_unique<MessageBoxSink>());
            messages.Shown.clear();
            messages.Answers = {MessageAnswer::Yes, MessageAnswer::Yes};  // convert; replace
            // The questions, captioned 질의, are dropped; each remaining box becomes "caption:text".
            const auto told = [&] {
                QStringList shown;
                for (const ShownMessage& message : messages.Shown)
                    if (message.Caption != QStringLiteral("질의"))
                        shown << message.Caption + u':' + message.Text;
                return shown;
            };
            HiddenModals hidden;
            hidden.Accepted = {QStringLiteral("TfmConvertFile")};
            // Hidden dialogs are answered until a result box has appeared; if none comes, the
            // child reports "no box".
            hidden.Done = [&] { return !told().isEmpty(); };
            module->OpenDataFile(path(row.source));
            return hidden.TimedOut ? QStringLiteral("no box") : told().join(u'|');
        });
        // The child must finish on its own before its text is compared.
        ASSERT_TRUE(child.Finished);
        if (row.shown.isEmpty()) {
            EXPECT_EQ(child.Text, QStringLiteral("안내:자료변환작업이 성공적으로 완료되었습니다."));
            // All 40 rows of the small source arrive.
            EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT count(*) FROM 구성원")), QStringList{QStringLiteral("40")});
            EXPECT_EQ(FolderFiles(targetFolder.path()), QStringList{QStringLiteral("변환.mdb")});
            continue;
        }
        // The expected message carries the target's path in place of %1.
        EXPECT_EQ(child.Text, QStringLiteral("오류:") + row.shown.arg(target));
        EXPECT_FALSE(child.Text.contains(QStringLiteral("성공"))) << child.Text.toStdString();
        EXPECT_EQ(FileHash(target), before) << "the old file is byte for byte as it was";
        EXPECT_EQ(ReadBookNames(target), oldNames);
        // A failure leaves either the old file alone or an empty folder.
        EXPECT_EQ(FolderFiles(targetFolder.path()),
                  row.targetExists ? QStringList{QStringLiteral("변환.mdb")} : QStringList())
            << "nothing beside it";
    }
}

}  // namespace

#pragma once

// What the benchmarks that run QuillMark's own commands share: a made-up
// address book of any size, QuillMark set up as it sets itself up, on
// folders of its own, with the book in its data pane, and the processor
// time a run took. The including target defines QUILL_BIN_DIR (the built
// programs and their databases) and QUILL_FIXTURES.

#include "app/main_window.h"
#include "app/sample_sheet.h"
#include "mergedata/data_module.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

// Processor time, user and system, seconds, of this process so far
// (RUSAGE_SELF) or of its children that have ended (RUSAGE_CHILDREN): on a
// busy machine the wall-clock time says more about the others.
inline double ProcessorSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A copy of the fixture book `fixture` (a file name in the fixtures folder)
// whose members are those `insert` makes: a statement that takes their
// number as its one value.
inline bool MakeAddressBook(const QString& fixture, const QString& fileName, const QString& insert, int members)
{
    if (!QFile::copy(QStringLiteral(QUILL_FIXTURES "/") + fixture, fileName) ||
        !QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    const QString connection = QStringLiteral("bench_address_book");
    bool made = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(fileName);
        QSqlQuery query(database);
        made = database.open() && query.exec(QStringLiteral("DELETE FROM 구성원")) && query.prepare(insert);
        if (made) {
            query.addBindValue(members);
            made = query.exec();
        }
        if (!made)
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return made;
}

// QuillMark with its folders below `root`: its installation with the
// catalogue and the empty database, and a home of its own.
struct QuillMarkWithBook {
    explicit QuillMarkWithBook(const QString& root)
    {
        environment.ExecutablePath = root + QStringLiteral("/inst/bin/QuillMark");
        environment.BaseFolder = root + QStringLiteral("/inst/bin/");
        environment.PersonalFolder = root + QStringLiteral("/home/Documents");
        environment.SettingsPath = root + QStringLiteral("/home/.config/Kestrin/Quill Mark.ini");
        environment.RecentPath = root + QStringLiteral("/home/.config/Kestrin/QuillMark.ini");
        environment.DataHome = root + QStringLiteral("/home/.local/share");
        QDir().mkpath(environment.BaseFolder);
        for (const QString& database : {QStringLiteral("empty.mdb"), QStringLiteral("Kestrin.mdb")})
            QFile::copy(QStringLiteral(QUILL_BIN_DIR "/") + database, environment.BaseFolder + database);
        dm = std::make_unique<TfmDM>(environment.BaseFolder);
    }

    // The data module connected and the main window made on the sample
    // sheet, for a design to be laid out on it.
    bool Start()
    {
        if (!dm->DataModuleCreate())
            return false;
        window = std::make_unique<TfmMain>(environment, sheets, *dm);
        ApplySampleSheet(window->Designer);
        return true;
    }

    // The window shown and the book opened as the user opens it: the data
    // window goes on to label work with every member, in the data pane.
    // False, said on the error output, unless the pane holds `members`.
    bool OpenBook(const QString& book, int members)
    {
        window->show();
        dm->Seams.RunDataWindow = [](DataWindowKind) {
            DataWindowChoice choice;
            choice.GoToLabelWork = 1;
            choice.RangeMode = MemberRange::All;
            return choice;
        };
        dm->OpenAddressBook(book);
        if (window->Members.Table().RecordCount() == members)
            return true;
        std::fprintf(stderr, "the data pane holds %d members\n", window->Members.Table().RecordCount());
        return false;
    }

    MainWindowEnvironment environment;
    SampleSheetSelection sheets;
    std::unique_ptr<TfmDM> dm;
    std::unique_ptr<TfmMain> window;
};

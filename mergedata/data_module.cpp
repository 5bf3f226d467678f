/*
 * Sets up the data module that owns three named SQLite connections and the catalogue tables read
 * through one of them. The constructor only registers the connections and configures the tables.
 * DataModuleCreate must connect the catalogue before those tables open. TA220 is kept filtered to
 * the current TA210 row through signal connections. The destructor closes the tables with their
 * signals blocked and then removes the connections. The small helpers that follow run a statement
 * or inspect which tables a connection's database holds.
 */
#include "data_module.h"

#include "platform/database_hold.h"
#include "platform/dataset.h"
#include "platform/sql_dialect.h"
#include "platform/sql_errors.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

TfmDM::TfmDM(const QString& baseDirectory, QObject* parent)
    : QObject(parent), baseDirectory_(baseDirectory), messages_(std::make_unique<MessageBoxSink>())
{
    setObjectName(QStringLiteral("fmDM"));
    // Each name is only registered with the SQLite driver here; nothing is opened.
    for (const QString& name : {connKestrin, connData1, connData2})
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);

    tbTA210->setObjectName(QStringLiteral("tbTA210"));
    tbTA210->SetConnection(connKestrin);
    tbTA210->SetTableName(QStringLiteral("TA210"));
    tbTA210->SetOrder({QStringLiteral("SORT_ORDR")});
    tbTA220->setObjectName(QStringLiteral("tbTA220"));
    tbTA220->SetConnection(connKestrin);
    tbTA220->SetTableName(QStringLiteral("TA220"));
    tbTA220->SetOrder({QStringLiteral("TABL_NOXX")});
    // TA220 shows the fields of the current template only.
    connect(tbTA210, &platform::DataSet::dataChanged, this, &TfmDM::FollowTemplate);
    // A move or reopen of TA210 re-filters TA220; TA220 itself re-filters only when it becomes
    // active, not when it closes.
    connect(tbTA210, &platform::DataSet::activeChanged, this, &TfmDM::FollowTemplate);
    connect(tbTA220, &platform::DataSet::activeChanged, this, [this](bool active) {
        if (active)
            FollowTemplate();
    });
    tbAbout->setObjectName(QStringLiteral("tbAbout"));
    tbAbout->SetConnection(connKestrin);
    tbAbout->SetTableName(QStringLiteral("About"));
    Q->setObjectName(QStringLiteral("Q"));
    Q->SetConnection(connKestrin);
}

TfmDM::~TfmDM()
{
    for (platform::DataSet* table : {tbTA210, tbTA220, tbAbout, Q}) {
        // Blocked signals keep the closing of TA210 from re-filtering TA220 during teardown, and
        // the tables close before their connections are removed.
        table->blockSignals(true);
        table->Close();
    }
    for (const QString& name : {connKestrin, connData1, connData2}) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

platform::DataSet* TfmDM::newTable()
{
    return new platform::DataSet(this);
}

void TfmDM::SetMessageSink(std::unique_ptr<MessageSink> sink)
{
    // A null sink falls back to message boxes, so messages_ is never null.
    messages_ = sink ? std::move(sink) : std::make_unique<MessageBoxSink>();
}

void TfmDM::FollowTemplate()
{
    if (!tbTA220->Active())
        return;
    // An inactive TA210 filters TA220 on a null key.
    const QVariant key = tbTA210->Active() ? tbTA210->FieldValue(QStringLiteral("TABL_NOXX")) : QVariant();
    tbTA220->SetFilter({{QStringLiteral("TABL_NOXX"), key}});
}

bool TfmDM::DataModuleCreate()
{
    // An open catalogue answers true at once, and nothing is checked again.
    if (QSqlDatabase::database(connKestrin, false).isOpen())
        return true;
    const QString catalogue = QStringLiteral("Kestrin.mdb");
    try {
        // A missing file, a failed open, and any std::exception from OpenDataConnection all end in
        // the same message and false.
        if (!QFileInfo::exists(baseDirectory_ + catalogue))
            throw DataConnectionError(catalogue);
        if (!OpenDataConnection(connKestrin, baseDirectory_ + catalogue))
            throw DataConnectionError(catalogue);
        return true;
    } catch (const std::exception&) {
        messages_->Error(QStringLiteral("'%1' 파일에 연결할 수 없습니다. ").arg(catalogue) +
                         QStringLiteral("확인 후 다시 실행하십시요."));
        return false;
    }
}

void TfmDM::ExecuteSql(const QString& connection, const QString& statement)
{
    // false keeps the lookup from opening a closed connection; that case throws instead.
    QSqlDatabase database = QSqlDatabase::database(connection, false);
    if (!database.isOpen())
        throw std::runtime_error(
            QStringLiteral("데이터베이스 연결 '%1'이(가) 열려 있지 않습니다.").arg(connection).toStdString());
    QSqlQuery query(database);
    if (!query.exec(statement))
        throw std::runtime_error(platform::DatabaseErrorText(connection, query.lastError()).toStdString());
}

bool TfmDM::NeedsConversion(const QString& connection) const
{
    // Any source that is not a database needs conversion; both table names are compared without
    // case.
    if (ConnectedSource(connection).kind != DataSourceKind::Database)
        return true;
    const QStringList tables = platform::UserTableNames(QSqlDatabase::database(connection, false));
    return !(tables.contains(QStringLiteral("그룹"), Qt::CaseInsensitive) &&
             tables.contains(QStringLiteral("구성원"), Qt::CaseInsensitive));
}

bool TfmDM::IsEasyData() const
{
    if (ConnectedSource(connData1).kind != DataSourceKind::Database)
        return false;
    const QStringList tables = platform::UserTableNames(QSqlDatabase::database(connData1, false));
    // Names are trimmed before the exact comparison with 구분.
    return std::any_of(tables.begin(), tables.end(),
                       [](const QString& name) { return name.trimmed() == QStringLiteral("구분"); });
}

QString TfmDM::AboutText(const QString& item)
{
    // The About table is opened on first use and then stays open.
    if (!tbAbout->Active())
        tbAbout->Open();
    if (!tbAbout->Locate({QStringLiteral("ITEM")}, {item}, platform::DataSet::CaseInsensitive))
        return {};
    return tbAbout->FieldValue(QStringLiteral("DESCRIPTION")).toString();
}

#pragma once

#include "report_renderer.h"

#include "platform/dataset.h"
#include "shell/data_link.h"

#include <QString>

// The report's own member table: 구성원 of the data file on a connection,
// narrowed to a range and sorted like the data window that opened the
// report.
class ReportMembers : public ReportRecords {
public:
    explicit ReportMembers(const QString& connection);

    platform::DataSet& Table() { return table_; }

    // Reopens the table: the selected members, those of group `groupNo`, or
    // all; sorted by the names of `indexFieldNames` the table has (a stored
    // order is outside input, so anything else is dropped). Throws
    // platform::DataSetError when the table cannot be read.
    void Open(MemberRange range, int groupNo, const QString& indexFieldNames);

    bool IsOpen() const override { return table_.Active(); }
    int RecordCount() const override { return table_.Active() ? table_.RecordCount() : 0; }
    int RecordNumber() const override { return table_.Active() && !table_.IsEmpty() ? table_.RecNo() + 1 : 0; }
    void First() override { table_.First(); }
    void Next() override { table_.Next(); }
    void MoveTo(int number) override { table_.SetRecNo(number - 1); }
    QString FieldText(const QString& field) const override;

private:
    platform::DataSet table_;
};

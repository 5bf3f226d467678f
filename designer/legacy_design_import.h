#pragma once

// Design files of the older 5.0 program, read whole from their bytes into a
// design of their own: the sheet, the data link, the objects and their
// groups. The file is only read; the design is saved in the current format.

#include "design_document.h"
#include "object_records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <stdexcept>

// Whether a file's first bytes are those of a 5.0 design file.
bool IsLegacyDesignFile(const QByteArray& bytes);

// A 5.0 file whose sheet cannot be read whole, cannot be laid out or cannot
// be stored: there is no design worth keeping. The message says so in
// Korean, with what was wrong.
class LegacyDesignError : public std::runtime_error {
public:
    explicit LegacyDesignError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// How the import makes objects: the record of a new object of a kind, with
// the values such an object starts with, and the object a record describes,
// put into the content's objects.
struct LegacyObjectFactory {
    std::function<ObjectRecord(TObjectType kind)> Fresh;
    std::function<TMCGraphic&(DesignContent& content, const ObjectRecord& record)> Make;
};

struct LegacyDesign {
    DesignContent Content;
    QString MakerName, TypeName, ProductCode;
    // False when the records stopped before the end of the file (a read
    // error, an unknown kind, a value the current format cannot hold, groups
    // nested too deep or never completed): the content then holds what was
    // read up to there, and StopReason names the record, its first byte and
    // what was wrong.
    bool Complete = true;
    QString StopReason;
    // Values brought within what the current format holds, each naming its
    // record and first byte.
    QStringList Adjusted;
    // The most lines the design's pictures keep together, and what they
    // left out (BoundDesignLines), each naming its record and first byte.
    std::size_t LinesKept = 0;
    QStringList LinesLeftOut;
};

// Throws LegacyDesignError when the sheet header cannot be read or used.
LegacyDesign ImportOldDesignFile(const QByteArray& bytes, const LegacyObjectFactory& factory);

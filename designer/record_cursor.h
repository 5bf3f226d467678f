#pragma once

// The data set page generation prints one label per record of: the main
// window's member table, or a stand-in in tests.
class TmcRecordCursor {
public:
    virtual ~TmcRecordCursor() = default;

    virtual bool IsOpen() const = 0;
    virtual int RecordCount() const = 0;
    // Number of the current record, from 1 (0 when there is none).
    virtual int RecordNumber() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    // Makes record `number` (from 1) current.
    virtual void MoveTo(int number) = 0;
};

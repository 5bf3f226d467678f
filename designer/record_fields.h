#pragma once

// A stored record described once, as a list of its fields in stream order:
// each field names the record member it holds, how it is stored, the name a
// refusal gives it and, through `since`, the first stream version whose
// layout holds it. Reading, writing and the length check all walk the same
// list, so the layout of a record stands in one place.
//
//     std::tuple{length(&R::Left, "왼쪽"), since(143, boolean(&R::Locked, "잠금"))}
//
// Readers follow the layout of the stream version they are given and leave
// the fields a gate leaves out at the record's defaults; writers always write
// the newest layout.

#include "object_records.h"

#include "platform/binary_reader.h"
#include "platform/binary_writer.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace record_fields {

// Throws RecordFormatError with `detail`.
[[noreturn]] void fail(const QString& detail);
// Refuses `what` (a count with its unit), which the `left` bytes of the
// stream cannot hold.
[[noreturn]] void failToFit(const QString& what, qint64 left);

// A number as it was read: as many digits as tell it from its neighbours.
QString numberAsRead(long double value);

// Runs `read`; a read that runs past the end of the stream is refused
// naming the field.
template <class Read>
auto field(const char* name, Read read)
{
    try {
        return read();
    } catch (const RecordFormatError&) {
        throw;
    } catch (const platform::StreamReadError& error) {
        fail(QStringLiteral("%1: %2").arg(QString::fromUtf8(name), QString::fromUtf8(error.what())));
    }
}

// Runs `read` and names `what` was being read in any refusal.
template <class Read>
auto within(const QString& what, Read read)
{
    try {
        return read();
    } catch (const RecordFormatError& error) {
        fail(what + QStringLiteral(": ") + error.Detail());
    }
}

// A finite Extended value.
long double readNumber(platform::BinaryReader& reader, const char* name);
// An enumeration byte whose values the program knows, up to `max`.
std::uint8_t readChoice(platform::BinaryReader& reader, std::uint8_t max, const char* name);
// Refuses a length in millimetres beyond the farthest a design reaches.
void checkLength(long double mm, const char* name);
// Refuses a size below zero, or of zero where `zeroAllowed` is false.
void checkSize(long double mm, const char* name, bool zeroAllowed);
// Refuses a font size the byte does not hold or that draws nothing.
void checkPoints(int points, const char* name);

// How a field is stored.
enum class Stored {
    Boolean,  // one byte, any non-zero value true
    Byte,     // one byte; a larger value is written as its low byte
    Choice,   // one byte of an enumeration, refused beyond its last value
    Int32,
    Text,     // counted code page 949 string
    Number,   // finite Extended
    Length,   // finite Extended in millimetres, within the farthest length
    Size,     // a length that is not negative
    Points,   // a font size, one byte like Byte, 1 to 255 points
};

template <Stored How, class Record, class Member>
struct Field {
    Member Record::*Of;
    const char* Name;
    std::uint8_t Max = 0;  // the last value of a choice

    void read(platform::BinaryReader& reader, Record& record, int /*version*/) const
    {
        Member& value = record.*Of;
        if constexpr (How == Stored::Boolean)
            value = field(Name, [&] { return reader.readBoolean(); });
        else if constexpr (How == Stored::Byte || How == Stored::Points)
            value = static_cast<Member>(field(Name, [&] { return reader.readByte(); }));
        else if constexpr (How == Stored::Choice)
            value = static_cast<Member>(readChoice(reader, Max, Name));
        else if constexpr (How == Stored::Int32)
            value = static_cast<Member>(field(Name, [&] { return reader.readInt32(); }));
        else if constexpr (How == Stored::Text)
            value = field(Name, [&] { return reader.readString(); });
        else
            value = readNumber(reader, Name);
    }

    void write(platform::BinaryWriter& writer, const Record& record) const
    {
        const Member& value = record.*Of;
        if constexpr (How == Stored::Boolean)
            writer.writeBoolean(value);
        else if constexpr (How == Stored::Byte || How == Stored::Choice || How == Stored::Points)
            writer.writeByte(static_cast<std::uint8_t>(value));
        else if constexpr (How == Stored::Int32)
            writer.writeInt32(static_cast<std::int32_t>(value));
        else if constexpr (How == Stored::Text)
            writer.writeString(value);
        else
            writer.writeExtended(value);
    }

    void checkLengths(const Record& record) const
    {
        if constexpr (How == Stored::Length || How == Stored::Size)
            checkLength(record.*Of, Name);
        if constexpr (How == Stored::Size)
            checkSize(record.*Of, Name, true);
        if constexpr (How == Stored::Points)
            checkPoints(record.*Of, Name);
    }
};

// Makes a field stored as `How`: `int32(&R::GroupId, "그룹 번호")`.
template <Stored How>
struct FieldMaker {
    template <class Record, class Member>
    constexpr auto operator()(Member Record::*of, const char* name) const
    {
        return Field<How, Record, Member>{of, name};
    }
};
inline constexpr FieldMaker<Stored::Boolean> boolean;
inline constexpr FieldMaker<Stored::Byte> byte;
inline constexpr FieldMaker<Stored::Int32> int32;
inline constexpr FieldMaker<Stored::Text> text;
inline constexpr FieldMaker<Stored::Number> number;
inline constexpr FieldMaker<Stored::Length> length;
inline constexpr FieldMaker<Stored::Size> size;
inline constexpr FieldMaker<Stored::Points> points;

// An enumeration byte whose last value is `max`.
template <class Record, class Member>
constexpr auto choice(Member Record::*of, std::uint8_t max, const char* name)
{
    return Field<Stored::Choice, Record, Member>{of, name, max};
}

// --- walking a layout (a tuple of fields) ------------------------------------

template <class Layout, class Record>
void readFields(const Layout& layout, platform::BinaryReader& reader, Record& record, int version)
{
    std::apply([&](const auto&... fields) { (fields.read(reader, record, version), ...); }, layout);
}

template <class Layout, class Record>
void writeFields(const Layout& layout, platform::BinaryWriter& writer, const Record& record)
{
    std::apply([&](const auto&... fields) { (fields.write(writer, record), ...); }, layout);
}

template <class Layout, class Record>
void checkLengths(const Layout& layout, const Record& record)
{
    std::apply([&](const auto&... fields) { (fields.checkLengths(record), ...); }, layout);
}

// --- fields made of fields ------------------------------------------------------

// A member that is a record of its own, stored in place by its layout.
template <class Record, class Member, class Layout>
struct Part {
    Member Record::*Of;
    Layout Fields;

    void read(platform::BinaryReader& reader, Record& record, int version) const
    {
        readFields(Fields, reader, record.*Of, version);
    }
    void write(platform::BinaryWriter& writer, const Record& record) const { writeFields(Fields, writer, record.*Of); }
    void checkLengths(const Record& record) const { record_fields::checkLengths(Fields, record.*Of); }
};

template <class Record, class Member, class Layout>
constexpr auto part(Member Record::*of, Layout fields)
{
    return Part<Record, Member, Layout>{of, fields};
}

// Fields that streams of `From` and later hold.
template <class Layout>
struct Since {
    int From;
    Layout Fields;

    template <class Record>
    void read(platform::BinaryReader& reader, Record& record, int version) const
    {
        if (version >= From)
            readFields(Fields, reader, record, version);
    }
    template <class Record>
    void write(platform::BinaryWriter& writer, const Record& record) const
    {
        writeFields(Fields, writer, record);
    }
    template <class Record>
    void checkLengths(const Record& record) const
    {
        record_fields::checkLengths(Fields, record);
    }
};

template <class... Fields>
constexpr auto since(int from, Fields... fields)
{
    return Since<std::tuple<Fields...>>{from, std::tuple{fields...}};
}

// The fields that follow depend on a choice read before them: the layout at
// the choice's value follows, the last one for any value beyond.
template <class Record, class Member, class... Layouts>
struct ByChoice {
    Member Record::*Choice;
    std::tuple<Layouts...> Alternatives;

    template <class Visit>
    void chosen(const Record& record, Visit visit) const
    {
        const std::size_t pick = std::min<std::size_t>(static_cast<std::size_t>(record.*Choice), sizeof...(Layouts) - 1);
        std::size_t index = 0;
        std::apply([&](const auto&... layouts) { ((index++ == pick ? visit(layouts) : void()), ...); }, Alternatives);
    }
    void read(platform::BinaryReader& reader, Record& record, int version) const
    {
        chosen(record, [&](const auto& layout) { readFields(layout, reader, record, version); });
    }
    void write(platform::BinaryWriter& writer, const Record& record) const
    {
        chosen(record, [&](const auto& layout) { writeFields(layout, writer, record); });
    }
    void checkLengths(const Record& record) const
    {
        chosen(record, [&](const auto& layout) { record_fields::checkLengths(layout, record); });
    }
};

template <class Record, class Member, class... Layouts>
constexpr auto byChoice(Member Record::*choice, Layouts... alternatives)
{
    return ByChoice<Record, Member, Layouts...>{choice, std::tuple{alternatives...}};
}

// Int32 slots the program does not keep: written as 0, skipped when read.
struct Unkept {
    int Slots;

    template <class Record>
    void read(platform::BinaryReader& reader, Record&, int) const
    {
        reader.skip(qint64{Slots} * 4);
    }
    template <class Record>
    void write(platform::BinaryWriter& writer, const Record&) const
    {
        for (int slot = 0; slot < Slots; ++slot)
            writer.writeInt32(0);
    }
    template <class Record>
    void checkLengths(const Record&) const
    {
    }
};

}  // namespace record_fields

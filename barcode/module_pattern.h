#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <cstring>
#include <string_view>

// The bars of a linear symbol, one character per module, left to right:
// '0' space, '1' bar, '2' guard bar (may be drawn longer than data bars),
// 'M' short bar (PostNet), 'X' space where a supplement starts (bars after
// it may start lower), ' ' space for the quiet zone or a human-readable
// digit. Every encoder produces one and the renderer draws it.
struct ModulePattern {
    QByteArray Modules;
    // Text positions P1..P6, 1-based module indices (0 = not set): first and
    // last module of the left digit group, of the right digit group, the
    // module where the supplement's digits begin, and the module after which
    // a trailing digit is written.
    std::array<int, 6> Positions{};

    int P(int n) const { return Positions.at(static_cast<std::size_t>(n - 1)); }
    void SetP(int n, int value) { Positions.at(static_cast<std::size_t>(n - 1)) = value; }
    int Length() const { return static_cast<int>(Modules.size()); }
    bool operator==(const ModulePattern&) const = default;
};

// Fills a pattern's modules left to right into one buffer of the length the
// encoder worked out before writing, so a symbol costs a single allocation
// however many characters it has.
class ModuleWriter {
public:
    ModuleWriter(ModulePattern& pattern, qsizetype length)
    {
        pattern.Modules = QByteArray(length, Qt::Uninitialized);
        begin_ = pattern.Modules.data();
        next_ = begin_;
        end_ = begin_ + length;
    }

    void Put(char module, qsizetype count = 1)
    {
        Q_ASSERT(count <= end_ - next_);
        std::memset(next_, module, static_cast<std::size_t>(count));
        next_ += count;
    }
    void Put(const char* modules, qsizetype count)
    {
        Q_ASSERT(count <= end_ - next_);
        std::memcpy(next_, modules, static_cast<std::size_t>(count));
        next_ += count;
    }
    void Put(std::string_view modules) { Put(modules.data(), static_cast<qsizetype>(modules.size())); }
    // Modules written so far: the 1-based index of the last one.
    int Written() const { return static_cast<int>(next_ - begin_); }
    // Written modules stay changeable, for bars drawn longer afterwards.
    char* At(qsizetype index) { return begin_ + index; }
    bool Complete() const { return next_ == end_; }

private:
    char* begin_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

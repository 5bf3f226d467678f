#include "image_undo.h"

#include <QFile>

#include <algorithm>

TImageUndoInfo::TImageUndoInfo(QString folder, QString suffix) : folder_(std::move(folder)), suffix_(std::move(suffix)) {}

TImageUndoInfo::~TImageUndoInfo()
{
    QFile::remove(Path());
}

ImageUndoList::ImageUndoList(QString folder, int depth) : folder_(std::move(folder)), depth_(std::max(depth, 1)) {}

QString ImageUndoList::PushUndo(const EditorPicture& picture)
{
    const int number = counter_ >= depth_ ? 1 : counter_ + 1;
    const QString suffix = QStringLiteral("$.%1").arg(number, 3, 10, QLatin1Char('0'));
    // The snapshot is written before any step is freed: once the list is
    // full, the oldest step owns this very file, which a failed write leaves
    // whole and a good one replaces.
    const QString failure = WriteSnapshot(folder_ + suffix, picture);
    if (!failure.isEmpty())
        return failure;
    counter_ = number;
    if (!entries_.empty() && entries_.front()->Suffix() == suffix) {
        // The oldest step's entry and file now hold the newest step.
        entries_.push_back(std::move(entries_.front()));
        entries_.pop_front();
    } else {
        entries_.push_back(std::make_unique<TImageUndoInfo>(folder_, suffix));
    }
    Trim();
    return {};
}

std::optional<EditorPicture> ImageUndoList::PopUndo(bool restore)
{
    if (entries_.empty())
        return std::nullopt;
    std::optional<EditorPicture> picture;
    if (restore)
        picture = ReadSnapshot(entries_.back()->Path());
    counter_ = counter_ <= 1 ? depth_ : counter_ - 1;
    entries_.pop_back();
    if (entries_.empty())
        counter_ = 0;
    return picture;
}

void ImageUndoList::Trim()
{
    while (static_cast<int>(entries_.size()) > depth_)
        entries_.pop_front();
}

void ImageUndoList::Clear()
{
    entries_.clear();
    counter_ = 0;
}

#include "image_undo.h"

#include <QFile>

#include <algorithm>

TImageUndoInfo::TImageUndoInfo(QString folder, QString suffix) : folder_(std::move(folder)), suffix_(std::move(suffix)) {}

TImageUndoInfo::~TImageUndoInfo()
{
    QFile::remove(Path());
}

ImageUndoList::ImageUndoList(QString folder, int depth) : folder_(std::move(folder)), depth_(std::max(depth, 1)) {}

bool ImageUndoList::PushUndo(const EditorPicture& picture)
{
    const int previous = counter_;
    counter_ = counter_ >= depth_ ? 1 : counter_ + 1;
    // The entry freed below may own this very file name: it goes first.
    entries_.push_back(std::make_unique<TImageUndoInfo>(folder_, QStringLiteral("$.%1").arg(counter_, 3, 10, QLatin1Char('0'))));
    Trim();
    if (!WriteSnapshot(entries_.back()->Path(), picture)) {
        counter_ = previous;
        entries_.pop_back();
        return false;
    }
    return true;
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

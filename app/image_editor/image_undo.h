#pragma once

#include "picture_files.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>

// One undo step of the image editor (the design canvas has its own
// TUndoInfo): the snapshot file "$.001", "$.002", ...
// in the temporary folder. Freeing the entry deletes its file.
class TImageUndoInfo {
public:
    TImageUndoInfo(QString folder, QString suffix);
    ~TImageUndoInfo();
    TImageUndoInfo(const TImageUndoInfo&) = delete;
    TImageUndoInfo& operator=(const TImageUndoInfo&) = delete;

    const QString& Suffix() const { return suffix_; }
    QString Path() const { return folder_ + suffix_; }

private:
    QString folder_;
    QString suffix_;
};

// The editor's undo steps, oldest first, never more than the undo depth.
// Snapshot numbers run from 1 to the depth and start again at 1, so the
// files are reused in turn. Snapshots keep the exact pixels whatever the
// picture's format.
class ImageUndoList {
public:
    // `folder` with a trailing "/"; a depth below 1 counts as 1.
    ImageUndoList(QString folder, int depth);

    // Writes the picture as the newest step, freeing the oldest steps
    // beyond the depth. Empty when written; else what the user is told, and
    // every step stays as it was, the oldest one's file too.
    QString PushUndo(const EditorPicture& picture);
    // Ends the newest step; with `restore`, answers its picture (nothing
    // when its file cannot be read).
    std::optional<EditorPicture> PopUndo(bool restore);
    bool IsEmpty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    // The number of the newest snapshot file, 0 before the first.
    int Counter() const { return counter_; }
    int Depth() const { return depth_; }
    // Frees every step, deleting every snapshot file.
    void Clear();

private:
    void Trim();

    QString folder_;
    int depth_;
    int counter_ = 0;
    std::deque<std::unique_ptr<TImageUndoInfo>> entries_;
};

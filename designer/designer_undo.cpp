// The undo steps of the design: recording them and taking them back.

#include "design_document.h"
#include "mc_designer.h"

#include "drawing/mc_custom_label.h"

#include <QBuffer>

#include <algorithm>

// A negative level is kept as 0, which keeps no steps. The signal goes out only when trimming
// dropped some: ten steps and a new level of 3 drop the seven oldest.
void TmcDesign::SetMaxUndoLevel(int value)
{
    if (value == maxUndoLevel_)
        return;
    maxUndoLevel_ = std::max(value, 0);
    const std::size_t before = undoStack_.size();
    trimUndo();
    if (undoStack_.size() != before)
        emit UndoStepsChanged(undoStack_);
}

// The oldest steps sit at the front: with five steps and a level of 2, the first three are erased
// and the newest two stay.
void TmcDesign::trimUndo()
{
    const auto keep = static_cast<std::size_t>(maxUndoLevel_);
    if (undoStack_.size() > keep)
        undoStack_.erase(undoStack_.begin(), undoStack_.end() - static_cast<std::ptrdiff_t>(keep));
}

void TmcDesign::pushUndo(TUndoList step)
{
    // Pushed before trimming, so at a level of 0 the step is dropped at once, though the signal
    // still goes out.
    undoStack_.push_back(std::move(step));
    trimUndo();
    emit UndoStepsChanged(undoStack_);
}

void TmcDesign::ClearUndo()
{
    undoStack_.clear();
    emit UndoStepsChanged(undoStack_);
}

void TmcDesign::PushCreateUndo(const TMCGraphic& object)
{
    TUndoInfo entry;
    entry.Target = object.InstanceId;
    // Only the id is kept, and taking the step back removes whatever object still has it.
    pushUndo({TUndoKind::Creation, {std::move(entry)}});
}

void TmcDesign::PushSnapshotUndo(const std::vector<SelectionItem>& items)
{
    TUndoInfo entry;
    {
        // The buffer writes into entry.Snapshot and closes at the end of the block, before the
        // entry is moved into the step.
        QBuffer stream(&entry.Snapshot);
        stream.open(QIODevice::WriteOnly);
        WriteObjects(stream, items);
    }
    // The stream holds the objects in drawing order; their ids go in the
    // same order, so each restored object takes the id of the one it
    // replaces.
    for (const TMCGraphic* object : inDrawingOrder(items))
        entry.SnapshotObjects.push_back(object->InstanceId);
    pushUndo({TUndoKind::Snapshot, {std::move(entry)}});
}

void TmcDesign::PushGeometryUndo(const std::vector<TMCGraphic*>& objects)
{
    // Each entry keeps the object's position and size in millimetres.
    TUndoList step{TUndoKind::Geometry, {}};
    for (const TMCGraphic* object : objects) {
        TUndoInfo entry;
        entry.Target = object->InstanceId;
        entry.Left = object->LeftMM();
        entry.Top = object->TopMM();
        entry.Width = object->WidthMM();
        entry.Height = object->HeightMM();
        step.Entries.push_back(std::move(entry));
    }
    pushUndo(std::move(step));
}

void TmcDesign::PushAttributeUndo(const std::vector<TMCGraphic*>& objects, int code)
{
    // A text-only code skips objects that are not labels. An unknown code records no entries but
    // still pushes an empty step.
    const bool textOnly = code == uaFont || code == uaAlignment || code == uaLayout || code == uaFontColor;
    const bool known = textOnly || code == uaFill || code == uaLine;
    TUndoList step{TUndoKind::Attribute, {}};
    for (const TMCGraphic* object : objects) {
        const auto* text = dynamic_cast<const TMCCustomLabel*>(object);
        if (!known || (textOnly && !text))
            continue;
        TUndoInfo entry;
        entry.Target = object->InstanceId;
        entry.Code = code;
        if (text) {
            entry.Font = text->Font();
            entry.Alignment = text->Alignment();
            entry.Layout = text->Layout();
            entry.Transparent = text->Transparent();
            entry.Color = text->Color();
        }
        // A fill on anything but a text saves what the line does.
        if (code == uaFill && !text)
            entry.Code = uaLine;
        // Brush and pen colour are saved for every entry, whatever the code.
        entry.Brush = object->Brush();
        entry.PenColor = object->Pen().Color;
        step.Entries.push_back(std::move(entry));
    }
    pushUndo(std::move(step));
}

// The newest step is applied by its kind. finish runs on success and on an exception alike, so the
// modified flag and the signal never miss a popped step. Only snapshot steps return objects, the
// ones brought back, for the caller to select.
std::vector<TMCGraphic*> TmcDesign::Undo()
{
    if (undoStack_.empty())
        return {};
    // Off the stack before it is applied, so that a step that cannot be
    // taken back never blocks the ones below it.
    const TUndoList step = std::move(undoStack_.back());
    undoStack_.pop_back();
    const auto finish = [this] {
        SetModified(true);
        emit UndoStepsChanged(undoStack_);
    };
    std::vector<TMCGraphic*> restored;
    try {
        switch (step.Kind) {
        case TUndoKind::Creation:
            for (const TUndoInfo& entry : step.Entries) {
                if (TMCGraphic* object = FindObject(entry.Target))
                    Remove(*object);
            }
            break;
        case TUndoKind::Snapshot:
            for (const TUndoInfo& entry : step.Entries) {
                const std::vector<TMCGraphic*> back = undoSnapshot(entry);
                restored.insert(restored.end(), back.begin(), back.end());
            }
            break;
        case TUndoKind::Geometry:
            // Entries run newest first, so an object listed twice in one step ends with the values
            // of its earliest entry.
            for (auto entry = step.Entries.rbegin(); entry != step.Entries.rend(); ++entry) {
                TMCGraphic* object = FindObject(entry->Target);
                if (!object)
                    continue;
                object->SetObjectBounds(entry->Left, entry->Top, entry->Width, entry->Height);
                // A text breaks its lines again for the width it has back.
                if (auto* text = dynamic_cast<TMCCustomLabel*>(object))
                    text->WrapLines();
                object->Designer().UpdateGrabHandles(*object);
                NotifyObjectsChanged({object});
            }
            break;
        case TUndoKind::Attribute:
            for (auto entry = step.Entries.rbegin(); entry != step.Entries.rend(); ++entry) {
                if (TMCGraphic* object = FindObject(entry->Target))
                    undoAttribute(*object, *entry);
            }
            break;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return restored;
}

std::vector<TMCGraphic*> TmcDesign::undoSnapshot(const TUndoInfo& entry)
{
    // Copied because the entry is const and QBuffer needs a byte array it can point to. The stream
    // starts with a 16-bit version, which is read before the body.
    QByteArray bytes = entry.Snapshot;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    platform::BinaryReader reader(stream);
    const int version = reader.readInt16();
    const ParsedObjectStream parsed = ReadObjectStreamBody(reader, version, false);
    const std::vector<TMCGraphic*> restored = attachRecords(*this, parsed.Objects, parsed.Groups);
    // Each object keeps the layer its record holds: a common object deleted
    // while a label position is shown comes back common.
    for (std::size_t i = 0; i < restored.size() && i < entry.SnapshotObjects.size(); ++i) {
        const std::uint64_t id = entry.SnapshotObjects[i];
        // If another live object already has the old id, the restored object keeps the id it has.
        if (FindObject(id) == nullptr)
            restored[i]->InstanceId = id;
    }
    ShowObjects(restored);
    SetModified(true);
    return restored;
}

void TmcDesign::undoAttribute(TMCGraphic& object, const TUndoInfo& entry)
{
    // A line code restores the brush and the pen colour only, and leaves the pen's other settings
    // as they are now.
    if (entry.Code == uaLine) {
        object.SetBrush(entry.Brush);
        TPen pen = object.Pen();
        pen.Color = entry.PenColor;
        object.SetPen(pen);
    } else if (auto* text = dynamic_cast<TMCCustomLabel*>(&object)) {
        switch (entry.Code) {
        case uaFont: text->SetFont(entry.Font); break;
        case uaAlignment: text->SetAlignment(entry.Alignment); break;
        case uaLayout: text->SetLayout(entry.Layout); break;
        // The font colour comes back from the colour of the saved font.
        case uaFontColor: text->SetFontColor(entry.Font.Color); break;
        case uaFill:
            text->SetTransparent(entry.Transparent);
            text->SetColor(entry.Color);
            break;
        default: break;
        }
    }
    object.Designer().UpdateGrabHandles(object);
    NotifyObjectsChanged({&object});
}

// The top step is looked at before the design pops it. A creation step about to be taken back
// clears the selection, so the selection holds no removed object. Objects that a snapshot brings
// back become the selection.
void TmcDesigner::Undo()
{
    // An object taken back by its creation step leaves the selection whole.
    const std::vector<TUndoList>& steps = design_->UndoStack();
    if (!steps.empty() && steps.back().Kind == TUndoKind::Creation)
        ClearSelection();
    const std::vector<TMCGraphic*> restored = design_->Undo();
    if (!restored.empty())
        selectObjects(restored);
    RenderCurrentThumbnail();
}

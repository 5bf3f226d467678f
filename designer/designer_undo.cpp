// The undo steps of the canvas: recording them and taking them back.

#include "mc_designer.h"

#include "drawing/mc_custom_label.h"

#include <QBuffer>

#include <algorithm>

void TmcDesigner::SetMaxUndoLevel(int value)
{
    if (value == maxUndoLevel_)
        return;
    maxUndoLevel_ = std::max(value, 0);
    const std::size_t before = undoStack_.size();
    trimUndo();
    if (undoStack_.size() != before)
        emit AfterUndoInfoChange(undoStack_, static_cast<int>(undoStack_.size()));
}

void TmcDesigner::trimUndo()
{
    const auto keep = static_cast<std::size_t>(maxUndoLevel_);
    if (undoStack_.size() > keep)
        undoStack_.erase(undoStack_.begin(), undoStack_.end() - static_cast<std::ptrdiff_t>(keep));
}

void TmcDesigner::pushUndo(TUndoList step)
{
    undoStack_.push_back(std::move(step));
    trimUndo();
    emit AfterUndoInfoChange(undoStack_, static_cast<int>(undoStack_.size()));
}

void TmcDesigner::ClearUndo()
{
    undoStack_.clear();
    emit AfterUndoInfoChange(undoStack_, 0);
}

void TmcDesigner::PushCreateUndo(const TMCGraphic& object)
{
    TUndoInfo entry;
    entry.Target = object.InstanceId;
    pushUndo({TUndoKind::Creation, {std::move(entry)}});
}

void TmcDesigner::PushSnapshotUndo()
{
    TUndoInfo entry;
    {
        QBuffer stream(&entry.Snapshot);
        stream.open(QIODevice::WriteOnly);
        WriteSelection(stream);
    }
    // The stream holds the objects in drawing order; their ids go in the
    // same order, so each restored object takes the id of the one it
    // replaces.
    for (const TMCGraphic* object : selectedInDrawingOrder())
        entry.SnapshotObjects.push_back(object->InstanceId);
    pushUndo({TUndoKind::Snapshot, {std::move(entry)}});
}

void TmcDesigner::PushGeometryUndo(const std::vector<TMCGraphic*>& objects)
{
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

void TmcDesigner::PushAttributeUndo(const std::vector<TMCGraphic*>& objects, int code)
{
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
        entry.Brush = object->Brush();
        entry.PenColor = object->Pen().Color;
        step.Entries.push_back(std::move(entry));
    }
    pushUndo(std::move(step));
}

void TmcDesigner::Undo()
{
    if (undoStack_.empty())
        return;
    // Off the stack before it is applied, so that a step that cannot be
    // taken back never blocks the ones below it.
    const TUndoList step = std::move(undoStack_.back());
    undoStack_.pop_back();
    const auto finish = [this] {
        SetModified(true);
        RenderCurrentThumbnail();
        emit AfterUndoInfoChange(undoStack_, static_cast<int>(undoStack_.size()));
    };
    try {
        switch (step.Kind) {
        case TUndoKind::Creation:
            for (const TUndoInfo& entry : step.Entries) {
                ClearSelection();
                if (TMCGraphic* object = FindObject(entry.Target))
                    DeleteObject(*object);
            }
            break;
        case TUndoKind::Snapshot:
            for (const TUndoInfo& entry : step.Entries)
                undoSnapshot(entry);
            break;
        case TUndoKind::Geometry:
            for (auto entry = step.Entries.rbegin(); entry != step.Entries.rend(); ++entry) {
                TMCGraphic* object = FindObject(entry->Target);
                if (!object)
                    continue;
                object->SetObjectBounds(entry->Left, entry->Top, entry->Width, entry->Height);
                // A text breaks its lines again for the width it has back.
                if (auto* text = dynamic_cast<TMCCustomLabel*>(object))
                    text->WrapLines();
                UpdateGrabHandles(*object);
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
}

void TmcDesigner::undoSnapshot(const TUndoInfo& entry)
{
    QByteArray bytes = entry.Snapshot;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    platform::BinaryReader reader(stream);
    const int version = reader.readInt16();
    const ParsedObjectStream parsed = ReadObjectStreamBody(reader, version, false);
    const std::vector<TMCGraphic*> restored = attachRecords(*design_, parsed.Objects, parsed.Groups);
    // Each object keeps the layer its record holds: a common object deleted
    // while a label position is shown comes back common.
    for (std::size_t i = 0; i < restored.size() && i < entry.SnapshotObjects.size(); ++i) {
        const std::uint64_t id = entry.SnapshotObjects[i];
        if (FindObject(id) == nullptr)
            restored[i]->InstanceId = id;
    }
    placeReadObjects(restored, true);
}

void TmcDesigner::undoAttribute(TMCGraphic& object, const TUndoInfo& entry)
{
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
        case uaFontColor: text->SetFontColor(entry.Font.Color); break;
        case uaFill:
            text->SetTransparent(entry.Transparent);
            text->SetColor(entry.Color);
            break;
        default: break;
        }
    }
    UpdateGrabHandles(object);
}

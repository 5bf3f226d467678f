// Groups, alignment, drawing order, lock, and fitting objects to the label.

#include "mc_designer.h"

#include <algorithm>
#include <unordered_set>

void TmcDesigner::GroupSelection()
{
    if (selection_.size() < 2)
        return;
    auto group = std::make_unique<TGroupInfo>(++design_->GroupCounter);
    for (const SelectionItem& item : selection_) {
        if (item.Group != nullptr)
            group->AddMember(*item.Group);
        else
            group->AddMember(*item.Object);
    }
    // Registered after the groups it contains, so that the newest group
    // holding an object is its top-level one.
    TGroupInfo& made = design_->Groups.Register(std::move(group));
    ClearSelection();
    SelectGroup(made);
    // The design file keeps its groups: closing now must ask to save.
    SetModified(true);
}

void TmcDesigner::UngroupSelection()
{
    if (selection_.size() != 1 || selection_.front().Group == nullptr)
        return;
    TGroupInfo& group = *selection_.front().Group;
    const std::vector<GroupMember> members = group.Members;
    // The group's handles go before the group does.
    ClearSelection();
    for (const GroupMember& member : members) {
        if (auto* const* object = std::get_if<TMCGraphic*>(&member))
            (*object)->SetGroupId(0);
        else
            std::get<TGroupInfo*>(member)->ParentId = 0;
    }
    design_->Groups.Unregister(group);  // and freed with the pointer it hands back
    for (const GroupMember& member : members) {
        if (auto* const* object = std::get_if<TMCGraphic*>(&member))
            SelectItem({*object, nullptr});
        else
            SelectItem({nullptr, std::get<TGroupInfo*>(member)});
    }
    SetModified(true);
}

void TmcDesigner::AlignSelection(AlignMode alignMode)
{
    const int mode = static_cast<int>(alignMode);
    const bool across = mode >= 11 && mode <= 14;
    const bool down = mode >= 21 && mode <= 24;
    const int edge = mode % 10;  // 1 start, 2 centre, 3 end, 4 spread
    const std::vector<TMCGraphic*> objects = ExpandSelection();
    const std::size_t n = objects.size();
    // Spreading needs objects between the two ends.
    if ((!across && !down) || n == 0 || (edge == 4 && n < 3))
        return;
    PushGeometryUndo(objects);

    const auto start = [across](const TMCGraphic& object) { return across ? object.LeftMM() : object.TopMM(); };
    const auto extent = [across](const TMCGraphic& object) { return across ? object.WidthMM() : object.HeightMM(); };
    const TMCGraphic& reference = *objects.front();
    const long double spread =
        edge == 4 ? (start(*objects.back()) - start(reference)) / static_cast<long double>(n - 1) : 0;
    const std::size_t movers = edge == 4 ? n - 1 : n;  // a spread keeps the last where it is
    for (std::size_t i = 1; i < movers; ++i) {
        TMCGraphic& object = *objects[i];
        long double position = start(reference);
        switch (edge) {
        case 2: position = start(reference) + extent(reference) / 2 - extent(object) / 2; break;
        case 3: position = start(reference) + extent(reference) - extent(object); break;
        case 4: position = start(reference) + spread * static_cast<long double>(i); break;
        default: break;
        }
        // Locked objects are aligned too: the lock holds against the mouse
        // and the keys only.
        if (across)
            object.SetObjectBounds(position, object.TopMM(), object.WidthMM(), object.HeightMM());
        else
            object.SetObjectBounds(object.LeftMM(), position, object.WidthMM(), object.HeightMM());
    }
    updateAllGrabHandles();
    SetModified(true);
    RenderCurrentThumbnail();
    Repaint();
}

void TmcDesigner::moveSelectionInDrawingOrder(bool toFront)
{
    const std::vector<TMCGraphic*> selected = ExpandSelection();
    if (selected.empty())
        return;
    const std::unordered_set<const TMCGraphic*> chosen(selected.begin(), selected.end());
    // The label background is no object of this list: it stays below all.
    auto& objects = design_->Objects;
    std::stable_partition(objects.begin(), objects.end(),
                          [&](const auto& object) { return chosen.contains(object.get()) != toFront; });
    SetModified(true);
    RenderCurrentThumbnail();
    design_->NotifyChanged();
}

void TmcDesigner::BringToFront()
{
    moveSelectionInDrawingOrder(true);
}

void TmcDesigner::SendToBack()
{
    moveSelectionInDrawingOrder(false);
}

bool TmcDesigner::LockSelection(bool value)
{
    if (selection_.empty())
        return false;
    for (TMCGraphic* object : ExpandSelection())
        object->Locked = value;
    SetModified(true);
    return true;
}

void TmcDesigner::placeOnLabel(const std::vector<TMCGraphic*>& objects, void (TMCGraphic::*place)())
{
    if (objects.empty())
        return;
    PushGeometryUndo(objects);
    for (TMCGraphic* object : objects)
        (object->*place)();
    SetModified(true);
    RenderCurrentThumbnail();
}

void TmcDesigner::FitToLabel(const std::vector<TMCGraphic*>& objects)
{
    placeOnLabel(objects, &TMCGraphic::FitToSheet);
}

void TmcDesigner::CenterOnLabel(const std::vector<TMCGraphic*>& objects)
{
    placeOnLabel(objects, &TMCGraphic::CenterOnSheet);
}

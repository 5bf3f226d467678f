// Groups, alignment, drawing order, lock, and fitting objects to the label.

#include "design_document.h"
#include "mc_designer.h"

#include <algorithm>
#include <unordered_set>

TGroupInfo* TmcDesign::Group(const std::vector<SelectionItem>& items)
{
    if (items.size() < 2)
        return nullptr;
    auto group = std::make_unique<TGroupInfo>(++GroupCounter);
    for (const SelectionItem& item : items) {
        if (item.Group != nullptr)
            group->AddMember(*item.Group);
        else
            group->AddMember(*item.Object);
    }
    // Registered after the groups it contains, so that the newest group
    // holding an object is its top-level one.
    TGroupInfo& made = Groups.Register(std::move(group));
    // The design file keeps its groups: closing now must ask to save.
    SetModified(true);
    return &made;
}

std::vector<SelectionItem> TmcDesign::Ungroup(TGroupInfo& group)
{
    const std::vector<GroupMember> members = group.Members;
    std::vector<SelectionItem> released;
    for (const GroupMember& member : members) {
        if (auto* const* object = std::get_if<TMCGraphic*>(&member)) {
            (*object)->SetGroupId(0);
            released.push_back({*object, nullptr});
        } else {
            std::get<TGroupInfo*>(member)->ParentId = 0;
            released.push_back({nullptr, std::get<TGroupInfo*>(member)});
        }
    }
    Groups.Unregister(group);  // and freed with the pointer it hands back
    SetModified(true);
    return released;
}

void TmcDesign::Align(const std::vector<TMCGraphic*>& objects, AlignMode alignMode)
{
    const int mode = static_cast<int>(alignMode);
    const bool across = mode >= 11 && mode <= 14;
    const bool down = mode >= 21 && mode <= 24;
    const int edge = mode % 10;  // 1 start, 2 centre, 3 end, 4 spread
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
    std::vector<TMCGraphic*> moved;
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
        moved.push_back(&object);
    }
    SetModified(true);
    NotifyObjectsChanged(moved);
}

void TmcDesign::moveInDrawingOrder(const std::vector<TMCGraphic*>& selected, bool toFront)
{
    if (selected.empty())
        return;
    const std::unordered_set<const TMCGraphic*> chosen(selected.begin(), selected.end());
    // The label background is no object of this list: it stays below all.
    std::stable_partition(Objects.begin(), Objects.end(),
                          [&](const auto& object) { return chosen.contains(object.get()) != toFront; });
    SetModified(true);
    emit ObjectsReordered(selected);
    emit Changed();
}

void TmcDesign::BringToFront(const std::vector<TMCGraphic*>& objects)
{
    moveInDrawingOrder(objects, true);
}

void TmcDesign::SendToBack(const std::vector<TMCGraphic*>& objects)
{
    moveInDrawingOrder(objects, false);
}

void TmcDesign::Lock(const std::vector<TMCGraphic*>& objects, bool value)
{
    for (TMCGraphic* object : objects)
        object->Locked = value;
    SetModified(true);
    NotifyObjectsChanged(objects);
}

void TmcDesign::placeOnLabel(const std::vector<TMCGraphic*>& objects, void (TMCGraphic::*place)())
{
    if (objects.empty())
        return;
    PushGeometryUndo(objects);
    for (TMCGraphic* object : objects)
        (object->*place)();
    SetModified(true);
    NotifyObjectsChanged(objects);
}

void TmcDesign::FitToLabel(const std::vector<TMCGraphic*>& objects)
{
    placeOnLabel(objects, &TMCGraphic::FitToSheet);
}

void TmcDesign::CenterOnLabel(const std::vector<TMCGraphic*>& objects)
{
    placeOnLabel(objects, &TMCGraphic::CenterOnSheet);
}

// The canvas's commands: the design does the work on the selection, the
// canvas keeps its selection and handles in step.

void TmcDesigner::GroupSelection()
{
    TGroupInfo* made = design_->Group(selection_);
    if (made == nullptr)
        return;
    ClearSelection();
    SelectGroup(*made);
}

void TmcDesigner::UngroupSelection()
{
    if (selection_.size() != 1 || selection_.front().Group == nullptr)
        return;
    TGroupInfo& group = *selection_.front().Group;
    // The group's handles go before the group does.
    ClearSelection();
    for (const SelectionItem& item : design_->Ungroup(group))
        SelectItem(item);
}

void TmcDesigner::AlignSelection(AlignMode mode)
{
    design_->Align(ExpandSelection(), mode);
    updateAllGrabHandles();
    Repaint();
}

bool TmcDesigner::LockSelection(bool value)
{
    if (selection_.empty())
        return false;
    design_->Lock(ExpandSelection(), value);
    return true;
}

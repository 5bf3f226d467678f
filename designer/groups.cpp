#include "groups.h"

#include "drawing/mc_graphic.h"

#include <algorithm>

void TGroupInfo::AddMember(TMCGraphic& object)
{
    Members.emplace_back(&object);
    object.SetGroupId(Id);
}

void TGroupInfo::AddMember(TGroupInfo& group)
{
    Members.emplace_back(&group);
    group.ParentId = Id;
}

bool TGroupInfo::RemoveObject(const TMCGraphic& object)
{
    for (auto it = Members.begin(); it != Members.end(); ++it) {
        if (auto* const* member = std::get_if<TMCGraphic*>(&*it); member && *member == &object) {
            Members.erase(it);
            return true;
        }
        if (auto* const* nested = std::get_if<TGroupInfo*>(&*it); nested && (*nested)->RemoveObject(object))
            return true;
    }
    return false;
}

std::vector<TMCGraphic*> TGroupInfo::GetMembers() const
{
    std::vector<TMCGraphic*> objects;
    for (const GroupMember& member : Members) {
        if (auto* const* object = std::get_if<TMCGraphic*>(&member)) {
            objects.push_back(*object);
        } else {
            const auto nested = std::get<TGroupInfo*>(member)->GetMembers();
            objects.insert(objects.end(), nested.begin(), nested.end());
        }
    }
    return objects;
}

std::vector<TGroupInfo*> TGroupInfo::GetNestedGroups() const
{
    std::vector<TGroupInfo*> groups;
    for (const GroupMember& member : Members) {
        if (auto* const* nested = std::get_if<TGroupInfo*>(&member)) {
            const auto inner = (*nested)->GetNestedGroups();
            groups.insert(groups.end(), inner.begin(), inner.end());
            groups.push_back(*nested);
        }
    }
    return groups;
}

bool TGroupInfo::Contains(const TMCGraphic& object) const
{
    const auto objects = GetMembers();
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

QRect TGroupInfo::Bounds() const
{
    QRect bounds;
    for (const TMCGraphic* object : GetMembers())
        bounds |= object->GetSelectBounds();
    return bounds;
}

TGroupInfo& TGroups::Register(std::unique_ptr<TGroupInfo> group)
{
    groups_.push_back(std::move(group));
    return *groups_.back();
}

std::unique_ptr<TGroupInfo> TGroups::Unregister(TGroupInfo& group)
{
    const auto found = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.get() == &group; });
    if (found == groups_.end())
        return nullptr;
    std::unique_ptr<TGroupInfo> owned = std::move(*found);
    groups_.erase(found);
    return owned;
}

TGroupInfo* TGroups::FindById(int id) const
{
    for (const auto& group : groups_) {
        if (group->Id == id)
            return group.get();
    }
    return nullptr;
}

TGroupInfo* TGroups::FindGroupOf(const TMCGraphic& object) const
{
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        if ((*it)->Contains(object))
            return it->get();
    }
    return nullptr;
}

void TGroups::ForgetObject(const TMCGraphic& object)
{
    for (const auto& group : groups_)
        group->RemoveObject(object);
    // A group with no objects left is no group; drop it from its container
    // and from the design, innermost first.
    bool removed = true;
    while (removed) {
        removed = false;
        for (const auto& group : groups_) {
            if (!group->GetMembers().empty())
                continue;
            for (const auto& other : groups_)
                std::erase(other->Members, GroupMember(group.get()));
            Unregister(*group);
            removed = true;
            break;
        }
    }
}

QRect SelectionItem::Bounds() const
{
    return Group != nullptr ? Group->Bounds() : Object->GetSelectBounds();
}

std::vector<TMCGraphic*> SelectionItem::Objects() const
{
    return Group != nullptr ? Group->GetMembers() : std::vector<TMCGraphic*>{Object};
}

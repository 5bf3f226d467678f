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

namespace {

// Walks the members of `top` depth first in member order. Groups nest as
// deep as a file says, so the walk keeps its own stack instead of
// recursing. `onObject(owner, index, object)` sees every object and stops
// the walk by returning true; `onLeave(group)` sees every nested group once
// its members are done.
template <class Group, class OnObject, class OnLeave>
void walkMembers(Group& top, OnObject onObject, OnLeave onLeave)
{
    struct Place {
        Group* Owner;
        std::size_t Next;
        TGroupInfo* Nested;  // the owner as its container lists it; none for `top`
    };
    std::vector<Place> path{{&top, 0, nullptr}};
    while (!path.empty()) {
        Place& place = path.back();
        if (place.Next == place.Owner->Members.size()) {
            TGroupInfo* done = place.Nested;
            path.pop_back();
            if (done != nullptr)
                onLeave(done);
            continue;
        }
        const std::size_t at = place.Next++;
        const GroupMember& member = place.Owner->Members[at];
        if (auto* const* object = std::get_if<TMCGraphic*>(&member)) {
            if (onObject(*place.Owner, at, *object))
                return;
        } else {
            TGroupInfo* nested = std::get<TGroupInfo*>(member);
            path.push_back({nested, 0, nested});
        }
    }
}

}  // namespace

bool TGroupInfo::RemoveObject(const TMCGraphic& object)
{
    bool removed = false;
    walkMembers(
        *this,
        [&](TGroupInfo& owner, std::size_t at, const TMCGraphic* member) {
            if (member != &object)
                return false;
            owner.Members.erase(owner.Members.begin() + static_cast<std::ptrdiff_t>(at));
            removed = true;
            return true;
        },
        [](TGroupInfo*) {});
    return removed;
}

std::vector<TMCGraphic*> TGroupInfo::GetMembers() const
{
    std::vector<TMCGraphic*> objects;
    walkMembers(
        *this,
        [&](const TGroupInfo&, std::size_t, TMCGraphic* object) {
            objects.push_back(object);
            return false;
        },
        [](TGroupInfo*) {});
    return objects;
}

std::vector<TGroupInfo*> TGroupInfo::GetNestedGroups() const
{
    std::vector<TGroupInfo*> groups;
    walkMembers(
        *this, [](const TGroupInfo&, std::size_t, TMCGraphic*) { return false; },
        [&](TGroupInfo* group) { groups.push_back(group); });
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

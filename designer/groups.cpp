#include "groups.h"

#include "drawing/mc_graphic.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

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
    // Each group's members from the last to the first: the walk in member
    // order, turned round.
    std::reverse(objects.begin(), objects.end());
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
    // An object is a direct member of one group at most; nested groups are
    // on this list too.
    for (const auto& group : groups_)
        std::erase(group->Members, GroupMember(const_cast<TMCGraphic*>(&object)));

    // A group with no objects left anywhere inside it is no group: drop it
    // from its container and from the design. Objects are counted per group,
    // inner groups first, so deep nesting costs no more than wide.
    std::unordered_set<const TGroupInfo*> nestedSomewhere;
    for (const auto& group : groups_) {
        for (const GroupMember& member : group->Members) {
            if (auto* const* nested = std::get_if<TGroupInfo*>(&member))
                nestedSomewhere.insert(*nested);
        }
    }
    std::unordered_map<const TGroupInfo*, std::size_t> objectsInside;
    for (const auto& top : groups_) {
        if (nestedSomewhere.contains(top.get()))
            continue;
        std::vector<TGroupInfo*> innerFirst = top->GetNestedGroups();
        innerFirst.push_back(top.get());
        for (const TGroupInfo* group : innerFirst) {
            std::size_t count = 0;
            for (const GroupMember& member : group->Members) {
                if (auto* const* nested = std::get_if<TGroupInfo*>(&member))
                    count += objectsInside[*nested];
                else
                    ++count;
            }
            objectsInside[group] = count;
        }
    }
    const auto empty = [&](const TGroupInfo* group) { return objectsInside[group] == 0; };
    for (const auto& group : groups_) {
        std::erase_if(group->Members, [&](const GroupMember& member) {
            auto* const* nested = std::get_if<TGroupInfo*>(&member);
            return nested != nullptr && empty(*nested);
        });
    }
    std::erase_if(groups_, [&](const auto& group) { return empty(group.get()); });
}

QRect SelectionItem::Bounds() const
{
    return Group != nullptr ? Group->Bounds() : Object->GetSelectBounds();
}

std::vector<TMCGraphic*> SelectionItem::Objects() const
{
    return Group != nullptr ? Group->GetMembers() : std::vector<TMCGraphic*>{Object};
}

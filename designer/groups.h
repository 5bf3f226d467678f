#pragma once

#include <QRect>

#include <memory>
#include <variant>
#include <vector>

class TMCGraphic;
class TGroupInfo;

// A member of a group: a drawing object or a nested group.
using GroupMember = std::variant<TMCGraphic*, TGroupInfo*>;

// Objects bound together; groups nest. An object in a group holds the id of
// its immediate group; a nested group holds its container's id as parent.
class TGroupInfo {
public:
    explicit TGroupInfo(int id, int parentId = 0) : Id(id), ParentId(parentId) {}

    int Id;
    int ParentId;  // 0 = top level
    std::vector<GroupMember> Members;

    void AddMember(TMCGraphic& object);
    void AddMember(TGroupInfo& group);
    // Removes an object wherever it sits in this group or a nested one.
    bool RemoveObject(const TMCGraphic& object);
    // The drawing objects, nested groups expanded, each group's members from
    // the last to the first.
    std::vector<TMCGraphic*> GetMembers() const;
    // The nested groups, depth first, each after its own nested groups.
    std::vector<TGroupInfo*> GetNestedGroups() const;
    bool Contains(const TMCGraphic& object) const;
    // Union of the members' select bounds; empty for an empty group.
    QRect Bounds() const;
};

// Every group of a design, top-level and nested, in registration order; a
// group is registered after the groups it contains.
class TGroups {
public:
    TGroupInfo& Register(std::unique_ptr<TGroupInfo> group);
    std::unique_ptr<TGroupInfo> Unregister(TGroupInfo& group);
    void Clear() { groups_.clear(); }
    int Count() const { return static_cast<int>(groups_.size()); }
    TGroupInfo& Item(int index) const { return *groups_.at(static_cast<std::size_t>(index)); }
    TGroupInfo* FindById(int id) const;
    // The newest registered group that contains the object: its top-level
    // group.
    TGroupInfo* FindGroupOf(const TMCGraphic& object) const;
    // Takes an object out of every group; groups left empty go away.
    void ForgetObject(const TMCGraphic& object);

private:
    std::vector<std::unique_ptr<TGroupInfo>> groups_;
};

// One selected item: an object in no group, or a top-level group.
struct SelectionItem {
    TMCGraphic* Object = nullptr;
    TGroupInfo* Group = nullptr;

    QRect Bounds() const;
    std::vector<TMCGraphic*> Objects() const;
    bool operator==(const SelectionItem&) const = default;
};

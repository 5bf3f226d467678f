#pragma once

#include <QString>

class DataWindowTables;

// Where a bulk selection or copy shows how far it has got: a title (the
// group's name), a count of rows and the caption of the window ("자료선택"
// while selecting, "자료선택 해제" while clearing, or the one given).
class SelectProgress {
public:
    virtual ~SelectProgress() = default;
    virtual void Start(const QString& title, int maximum, const QString& caption, bool selecting) = 0;
    virtual void Step() = 0;
};

// The data window's commands on many members at once. Each runs in one
// transaction; a failure stores nothing of it and passes the error on.

// Sets the selection mark of every member of the current group to the
// opposite of the current member's (selected when there is none).
void ToggleGroupMembers(DataWindowTables& tables, SelectProgress& progress);
// The same for every member of every group, the new mark taken once from
// the current member.
void ToggleAllGroups(DataWindowTables& tables, SelectProgress& progress);

enum class MergeOperation { Copy = 0, Move = 1 };
// Moves every selected member, in any group, into the target group, and
// clears their marks when asked.
void MoveSelectedMembers(DataWindowTables& tables, int targetGroup, bool unselect);
// Copies every selected member, in any group, into the target group: new
// keys, no selection mark; the sources keep theirs.
void CopySelectedMembers(DataWindowTables& tables, int targetGroup, SelectProgress& progress);

enum class FindChoice { Select = 0, Deselect = 1, Invert = 2 };
// How the members stand after a find: sorted by their marks, or in the
// order they had.
enum class FoundOrder { ByMark, Kept };
// Marks, unmarks or inverts the members whose field holds the keyword
// anywhere (a LIKE pattern of the keyword between two "%", so "%" and "_"
// in it act as wildcards; an empty keyword matches every value that is not
// null), in the current group or in all groups.
void FindAndSelect(DataWindowTables& tables, const QString& field, const QString& keyword, bool allGroups,
                   FindChoice choice, FoundOrder order = FoundOrder::ByMark);

// An address book's sending fields of every member of the current group
// made to follow the home ("집") or company ("회사") fields; any other type
// changes nothing.
void SyncSendingFields(DataWindowTables& tables, const QString& sendingType);

#pragma once

#include <functional>

class QWidget;

namespace platform {

// How a write of a record's values ended.
enum class WriteOutcome {
    Stored,      // the values are stored
    KeptStored,  // another copy had changed them; the user kept its values
    NotStored,   // another copy had deleted the record; nothing was stored
};

// Runs a write of a record's values (DataSet::SetRecordValues, or one built
// on it) the way every editing window does. When another copy of the
// program changed the same values since they were read, the user is told
// what is stored now and asked whether their own values replace it: yes
// writes them again over what is now shown, no keeps what is stored. When
// another copy deleted the record, the user is told that nothing was stored.
// Every other error passes on. Ask it outside any transaction, so that no
// lock is held while the user decides.
WriteOutcome WriteResolvingConflicts(QWidget* owner, const std::function<void()>& write);

}  // namespace platform

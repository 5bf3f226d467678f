#include "dataset_conflicts.h"

#include "dataset.h"
#include "message_helpers.h"

namespace platform {

WriteOutcome WriteResolvingConflicts(QWidget* owner, const std::function<void()>& write)
{
    // Each try checks against what the record shows after the last refusal,
    // so a yes stores over the values the user was just shown and nothing
    // stored after them.
    for (;;) {
        try {
            write();
            return WriteOutcome::Stored;
        } catch (const DataSetConflict& conflict) {
            const QString text = QString::fromStdString(conflict.what());
            if (conflict.ConflictKind() == DataSetConflict::Kind::Deleted) {
                ShowWarningBox(owner, text);
                return WriteOutcome::NotStored;
            }
            if (!AskYesNo(owner, text + QStringLiteral("\n\n입력한 값으로 바꾸어 저장하시겠습니까? "
                                                       "(아니오: 지금 저장된 값을 그대로 둡니다.)")))
                return WriteOutcome::KeptStored;
        }
    }
}

}  // namespace platform

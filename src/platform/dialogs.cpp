#include "platform/dialogs.h"

std::optional<QString> askPupilName(Dialogs &dialogs, const QString &question, const QString &prefill)
{
    QString name = prefill.left(PupilNameMaxLength);
    for (;;) {
        if (dialogs.askWithName(question, name) != dialogresult::Yes)
            return std::nullopt;
        // The text as typed, blanks included; only an empty box asks again.
        const QString kept = name.left(PupilNameMaxLength);
        if (!kept.isEmpty())
            return kept;
    }
}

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

int RecordingDialogs::askYesNo(const QString &question)
{
    asked.append({QStringLiteral("yesno"), question, QString()});
    return answers.isEmpty() ? dialogresult::Cancel : answers.takeFirst();
}

int RecordingDialogs::askWithName(const QString &question, QString &name)
{
    asked.append({QStringLiteral("name"), question, name});
    if (!typedNames.isEmpty())
        name = typedNames.takeFirst();
    return answers.isEmpty() ? dialogresult::Cancel : answers.takeFirst();
}

bool RecordingDialogs::confirm(const QString &caption, const QString &text)
{
    asked.append({QStringLiteral("confirm"), text, caption});
    return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
}

void RecordingDialogs::inform(const QString &text)
{
    asked.append({QStringLiteral("inform"), text, QString()});
}

#include "platform/dialogs.h"

static QString trimRight(QString text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

std::optional<QString> askPupilName(Dialogs &dialogs, const QString &question, const QString &prefill)
{
    QString name = prefill.left(PupilNameMaxLength);
    for (;;) {
        if (dialogs.askWithName(question, name) != dialogresult::Yes)
            return std::nullopt;
        const QString kept = trimRight(name.left(PupilNameMaxLength));
        if (!kept.trimmed().isEmpty())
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

#include "platform/shortcuts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace shortcuts {
namespace {

// Escapes of a string value: backslash and the control characters that
// would break the line.
QString escapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QLatin1String("\\s"));
    return out;
}

// One Exec argument in double quotes; inside them '"', '`', '$' and '\'
// take a backslash. Field codes start with '%', so a literal one is doubled.
QString quoteArgument(const QString &arg)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace

QString execValue(const QString &program, const QStringList &arguments)
{
    QStringList parts{quoteArgument(program)};
    for (const QString &arg : arguments)
        parts.append(quoteArgument(arg));
    return escapeString(parts.join(QLatin1Char(' ')));
}

QString desktopEntry(const QString &name, const QString &program, const QStringList &arguments,
    const QString &workingFolder, const EntryLook &look)
{
    QString text;
    text += QLatin1String("[Desktop Entry]\n");
    text += QLatin1String("Type=Application\n");
    text += QLatin1String("Version=1.0\n");
    text += QLatin1String("Name=") + escapeString(name) + QLatin1Char('\n');
    text += QLatin1String("Exec=") + execValue(program, arguments) + QLatin1Char('\n');
    text += QLatin1String("Path=") + escapeString(workingFolder) + QLatin1Char('\n');
    if (!look.icon.isEmpty())
        text += QLatin1String("Icon=") + escapeString(look.icon) + QLatin1Char('\n');
    if (!look.comment.isEmpty())
        text += QLatin1String("Comment=") + escapeString(look.comment) + QLatin1Char('\n');
    if (!look.categories.isEmpty())
        text += QLatin1String("Categories=") + escapeString(look.categories) + QLatin1Char('\n');
    text += QLatin1String("Terminal=false\n");
    return text;
}

QString createShellLink(const QString &target, const QStringList &arguments, const QString &workingFolder,
    const QString &linkName, const QString &linkFolder, QString *error, const EntryLook &look)
{
    const QString path = QDir(linkFolder).filePath(linkName + QLatin1String(".desktop"));
    auto fail = [&](const QString &why) {
        if (error)
            *error = path + QLatin1String(": ") + why;
        return QString();
    };
    if (linkFolder.isEmpty())
        return fail(QStringLiteral("carpeta desconocida"));
    if (!QDir().mkpath(linkFolder))
        return fail(QStringLiteral("no se puede crear la carpeta"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("no se puede escribir"));
    file.write(desktopEntry(linkName, target, arguments, workingFolder, look).toUtf8());
    if (!file.commit())
        return fail(QStringLiteral("no se puede escribir"));
    // Desktops only start entries that may be executed.
    QFile::setPermissions(path,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return path;
}

} // namespace shortcuts

#include "university/hostsetting.h"

#include <QRegularExpression>

namespace hostsetting {

QUrl address(const QString &setting, Path path, const QString &fixedPath)
{
    // A name of dot-separated labels (an IPv4 address is one), then a port.
    static const QRegularExpression authorityPattern(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*"
                       "(?::([0-9]{1,5}))?$"));
    // Plain path segments: no "%", "?", "#", "@", "\" or blanks.
    static const QRegularExpression pathPattern(QStringLiteral("^(?:/[A-Za-z0-9._~-]*)*$"));

    const QString value = setting.trimmed();
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    const QString authority = slash < 0 ? value : value.left(slash);
    QString settingPath = slash < 0 ? QString() : value.mid(slash);
    if (authority.isEmpty() || (!settingPath.isEmpty() && path == Path::Refused))
        return QUrl();
    const QRegularExpressionMatch match = authorityPattern.match(authority);
    if (!match.hasMatch() || !pathPattern.match(settingPath).hasMatch())
        return QUrl();
    if (match.hasCaptured(1) && match.captured(1).toInt() > 65535)
        return QUrl();
    while (settingPath.endsWith(QLatin1Char('/')))
        settingPath.chop(1);

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(authority, QUrl::StrictMode);
    url.setPath(settingPath + fixedPath, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

} // namespace hostsetting

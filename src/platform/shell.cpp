#include "platform/shell.h"

QUrl webAddressUrl(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid() || url.scheme().isEmpty())
        return QUrl();
    // Only web pages: anything else (file:, javascript:, ...) is refused.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QUrl();
    return url;
}

#pragma once

#include <QStringList>

// Host settings from tramvel.ini that must give no address at all: each
// would send the pupil elsewhere or change the guide's path.
inline QStringList badHostSettings()
{
    return {
        QStringLiteral("good.es@evil.example"), // a user: the host is evil.example
        QStringLiteral("me@info.example"),
        QStringLiteral("user:pw@info.example"),
        QStringLiteral("info.example?q=1"), // a query swallows the path
        QStringLiteral("info.example#f"),   // so does a fragment
        QStringLiteral("info.example/a?b"),
        QStringLiteral("info.example/a#b"),
        QStringLiteral("info example"),
        QStringLiteral("http://info.example"), // a scheme of its own
        QStringLiteral("//evil.example"),
        QStringLiteral("info.example\\evil.example"),
        QStringLiteral("info.example:99999"),
        QStringLiteral("info.example:http"),
        QStringLiteral(":8080"),
        QStringLiteral("info.example/%2e%2e/x"),
        QStringLiteral("-info.example"),
        QStringLiteral("info..example"),
    };
}

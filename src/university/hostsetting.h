#pragma once

#include <QString>
#include <QUrl>

// The guide's web addresses are made of a host taken from tramvel.ini and a
// path of the guide's own. The setting may name a host, optionally a port
// and (where allowed) a path below which the guide's pages lie; nothing
// else: a user ("good.es@evil.example"), a query or a fragment would send
// the pupil somewhere else or swallow the guide's path.
namespace hostsetting {

enum class Path { Refused, Allowed };

// "http://" + host[:port] + the setting's path + `fixedPath` (which starts
// with "/"). An empty URL when the setting is empty or is anything more
// than the parts above; blanks around it are ignored.
QUrl address(const QString &setting, Path path, const QString &fixedPath);

} // namespace hostsetting

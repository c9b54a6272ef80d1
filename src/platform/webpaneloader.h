#pragma once

#include "platform/webpane.h"

#include <QString>

#include <memory>

class QWidget;

// The real web pane, from the web module (libtramvel_web.so, Qt WebEngine)
// next to the running program, which is loaded the first time a pane is
// asked for; so the start never pays for the web engine.
namespace webpaneloader {

inline constexpr char kModuleFileName[] = "libtramvel_web.so";

// A pane on `parent`, or null when the module cannot be loaded (said once on
// standard error, with the reason). `modulePath`, absolute, replaces the
// file next to the program; a relative one is refused.
std::unique_ptr<WebPane> create(QWidget *parent, const QString &modulePath = QString());

// Why the last load failed; empty when the module is loaded or was not tried.
QString problem();

} // namespace webpaneloader

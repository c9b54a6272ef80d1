#pragma once

// What the web engine needs before the application object exists: the web
// viewer's main() runs it first thing.
//  - OpenGL contexts shared between windows (Qt::AA_ShareOpenGLContexts).
//  - As root, and only when QTWEBENGINE_DISABLE_SANDBOX is not set, the
//    engine's sandbox switched off: it cannot start as root. Other users
//    keep it.
void prepareWebEngine();

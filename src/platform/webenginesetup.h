#pragma once

// What the web engine needs before the application object exists; main()
// runs it first thing, and so does any program that loads the web module.
// The engine itself is loaded later, with the web module, on first use.
//  - OpenGL contexts shared between windows (Qt::AA_ShareOpenGLContexts).
//  - As root, and only when QTWEBENGINE_DISABLE_SANDBOX is not set, the
//    engine's sandbox switched off: it cannot start as root. Other users
//    keep it.
void prepareWebEngine();

#pragma once

#include "screenkit/screencontext.h"

#include <QWidget>

struct NavigationState;

// A screen not built yet: a 1024 x 768 window with its name and a back button
// that goes where the section's own back goes.
class PlaceholderScreen : public QWidget
{
    Q_OBJECT
public:
    PlaceholderScreen(const QString &name, ScreenContext &context, QWidget *parent = nullptr);

public slots:
    void goBack();

protected:
    void closeEvent(QCloseEvent *event) override;

    ScreenContext &m_context;
    NavigationState *m_flags;
};

// The home screen until the main menu is built: showing it closes the splash;
// Escape and the close box ask text line 49 and yes runs the exit protocol.
class HomePlaceholder : public PlaceholderScreen
{
    Q_OBJECT
public:
    HomePlaceholder(const QString &name, ScreenContext &context, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool askExit();
};

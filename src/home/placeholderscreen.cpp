#include "home/placeholderscreen.h"
#include "screenkit/screenkit.h"

#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/navigationstate.h"
#include "platform/screenhelpers.h"
#include "screenkit/screennames.h"
#include "store/datastore.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

PlaceholderScreen::PlaceholderScreen(const QString &name, ScreenContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_flags(&context.flags)
{
    setUpScreen(this, name);
    setWindowTitle(context.centreName());

    auto *label = new QLabel(name, this);
    label->setGeometry(0, 300, 1024, 80);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);
    font.setBold(true);
    label->setFont(font);

    auto *back = new QPushButton(QStringLiteral("<<"), this);
    back->setObjectName(QStringLiteral("BotRetroceder"));
    back->setGeometry(20, 700, 80, 40);
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QPushButton::clicked, this, &PlaceholderScreen::goBack);
}

void PlaceholderScreen::goBack()
{
    Navigator *navigator = m_context.navigator;
    if (!navigator)
        return;
    const QString name = objectName();
    navigator->hideScreen(name);
    // The degrees screen's two companion windows only hide themselves.
    if (name == screens::UniversityAccess || name == screens::StarMap)
        return;
    if (name == screens::Statistics) {
        navigator->showScreen(screens::HigherTraining);
        return;
    }
    // Opened over the itinerary diagram, which is still shown below.
    const bool diagramView = name == screens::Certificates || name == screens::InitialTraining
        || name == screens::Intermediate;
    if (diagramView && m_flags->OpenedFromDiagram) {
        m_flags->OpenedFromDiagram = false;
        return;
    }
    if (m_flags->FromAssistant && name != screens::Lomce) {
        navigator->showScreen(screens::Assistant);
        return;
    }
    navigator->showScreen(m_context.homeScreen());
}

void PlaceholderScreen::closeEvent(QCloseEvent *event)
{
    // The close box of a section only goes back home.
    event->ignore();
    goBack();
}

HomePlaceholder::HomePlaceholder(const QString &name, ScreenContext &context, QWidget *parent)
    : PlaceholderScreen(name, context, parent)
{
    if (QPushButton *back = findChild<QPushButton *>(QStringLiteral("BotRetroceder")))
        back->hide();
}

void HomePlaceholder::showEvent(QShowEvent *event)
{
    PlaceholderScreen::showEvent(event);
    if (m_context.closeSplash)
        m_context.closeSplash();
}

bool HomePlaceholder::askExit()
{
    return m_context.dialogs
        && m_context.dialogs->askYesNo(m_context.text(49)) == dialogresult::Yes;
}

void HomePlaceholder::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (askExit() && m_context.exitProgram)
            m_context.exitProgram();
        return;
    }
    PlaceholderScreen::keyPressEvent(event);
}

void HomePlaceholder::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (askExit() && m_context.exitProgram)
        m_context.exitProgram();
}

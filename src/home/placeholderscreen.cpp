#include "home/placeholderscreen.h"

#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/navigationstate.h"
#include "platform/screenhelpers.h"
#include "store/datastore.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

void setUpScreen(QWidget *screen, const QString &name)
{
    screen->setObjectName(name);
    // Closing a screen never ends the program: the exit protocol does.
    screen->setAttribute(Qt::WA_QuitOnClose, false);
    screen->setFixedSize(1024, 768);
    screen->setAutoFillBackground(true);
    QPalette pal = screen->palette();
    pal.setColor(QPalette::Window, colours::Form);
    screen->setPalette(pal);
    if (const QScreen *display = QGuiApplication::primaryScreen()) {
        const QRect area = display->geometry();
        screen->move(area.x() + qMax(0, (area.width() - 1024) / 2),
                     area.y() + qMax(0, (area.height() - 768) / 2));
    }
}

PlaceholderScreen::PlaceholderScreen(const QString &name, ScreenContext &context, NavigationState *flags,
                                     QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_flags(flags ? flags : &NavigationState::shared())
{
    setUpScreen(this, name);
    setWindowTitle(context.centreName ? context.centreName() : QString());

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
    if (name == QLatin1String("Form6") || name == QLatin1String("Form7"))
        return;
    if (name == QLatin1String("Estadisticas")) {
        navigator->showScreen(QStringLiteral("Form8"));
        return;
    }
    // Opened over the itinerary diagram, which is still shown below.
    DataStore *store = m_context.store;
    const bool diagramView = name == QLatin1String("Certifica") || name == QLatin1String("FIniPro")
        || name == QLatin1String("Form3");
    if (diagramView && store && store->OpenedFromDiagram) {
        store->OpenedFromDiagram = false;
        return;
    }
    if (m_flags->FromAssistant && name != QLatin1String("Flomce")) {
        navigator->showScreen(QStringLiteral("Form5"));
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

HomePlaceholder::HomePlaceholder(const QString &name, ScreenContext &context, NavigationState *flags,
                                 QWidget *parent)
    : PlaceholderScreen(name, context, flags, parent)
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

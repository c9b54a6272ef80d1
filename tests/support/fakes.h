#pragma once

// Recording stand-ins for the seams to the outside world: scripted answers
// in, a record of every call out. Only tests compile them.

#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "platform/navigation.h"
#include "platform/screenrequests.h"
#include "platform/shell.h"
#include "platform/sounds.h"
#include "platform/webpane.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Scripted answers and a record of every question.
class RecordingDialogs : public Dialogs
{
public:
    struct Asked
    {
        QString kind;
        QString text;
        QString nameShown;
    };

    QList<int> answers;         // results handed out in order; Cancel when used up
    QStringList typedNames;     // names "typed" into the name box, in order
    QList<bool> confirmAnswers; // answers of confirm(); false when used up
    QList<Asked> asked;

    int askYesNo(const QString &question) override
    {
        asked.append({QStringLiteral("yesno"), question, QString()});
        return answers.isEmpty() ? dialogresult::Cancel : answers.takeFirst();
    }
    int askWithName(const QString &question, QString &name) override
    {
        asked.append({QStringLiteral("name"), question, name});
        if (!typedNames.isEmpty())
            name = typedNames.takeFirst();
        return answers.isEmpty() ? dialogresult::Cancel : answers.takeFirst();
    }
    bool confirm(const QString &caption, const QString &text) override
    {
        asked.append({QStringLiteral("confirm"), text, caption});
        return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
    }
    void inform(const QString &text) override { asked.append({QStringLiteral("inform"), text, QString()}); }
};

// Scripted file names and a record of every question.
class RecordingFileDialogs : public FileDialogs
{
public:
    struct Asked
    {
        QString fileName;
        QString defaultSuffix;
    };

    QList<QString> answers; // handed out in order; empty (cancelled) when used up
    QList<Asked> asked;

    QString getSaveFileName(const QString &fileName, const QString &defaultSuffix) override
    {
        asked.append({fileName, defaultSuffix});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

class RecordingNavigator : public Navigator
{
public:
    QList<QString> calls; // "show:Form1", "hide:form0"
    QList<QString> visible;
    void showScreen(const QString &name) override
    {
        calls.append(QStringLiteral("show:") + name);
        if (!visible.contains(name))
            visible.append(name);
    }
    void hideScreen(const QString &name) override
    {
        calls.append(QStringLiteral("hide:") + name);
        visible.removeAll(name);
    }
    bool isScreenVisible(const QString &name) const override { return visible.contains(name); }
};

class RecordingScreenRequests : public ScreenRequests
{
public:
    QStringList calls; // "call:Form1.botinformacionClick", "call:Form6.ShowInfoPage(2)", "visible:Form8.PanelFP=1", ...
    void call(const QString &screen, const QString &handler) override
    {
        calls.append(QStringLiteral("call:%1.%2").arg(screen, handler));
    }
    void callWith(const QString &screen, const QString &handler, int value) override
    {
        calls.append(QStringLiteral("call:%1.%2(%3)").arg(screen, handler).arg(value));
    }
    void setComponentVisible(const QString &screen, const QString &component, bool visible) override
    {
        calls.append(QStringLiteral("visible:%1.%2=%3").arg(screen, component).arg(int(visible)));
    }
    void clientAlign(const QString &screen, const QString &component) override
    {
        calls.append(QStringLiteral("align:%1.%2").arg(screen, component));
    }
    void setTimerRunning(const QString &screen, const QString &timer, bool running) override
    {
        calls.append(QStringLiteral("timer:%1.%2=%3").arg(screen, timer).arg(int(running)));
    }
};

class RecordingShellOpener : public ShellOpener
{
public:
    QList<QUrl> opened;
    bool result = true;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return result;
    }
    bool openDocument(const QString &path) override
    {
        opened.append(QUrl::fromLocalFile(path));
        return result;
    }
};

class RecordingSoundPlayer : public SoundPlayer
{
public:
    QList<QString> played;
    void play(const QString &fileName) override { played.append(fileName); }
    // A warning beep is recorded as "beep".
    void warningBeep() override { played.append(QStringLiteral("beep")); }
};

// Records what a screen asks of its pane; its widget is the one given, if any.
class RecordingWebPane : public WebPane
{
public:
    explicit RecordingWebPane(QWidget *view = nullptr)
        : m_view(view)
    {
    }

    QList<QUrl> navigated;
    QStringList notices;
    int focusCount = 0;

    QWidget *widget() override { return m_view; }
    void navigate(const QUrl &url) override
    {
        navigated.append(url);
        m_notice = false;
    }
    void showNotice(const QString &text) override
    {
        notices.append(text);
        m_notice = true;
    }
    void focus() override { ++focusCount; }
    QUrl address() const override { return navigated.isEmpty() ? QUrl() : navigated.last(); }
    QString title() const override { return QString(); }
    bool noticeShown() const override { return m_notice; }
    void setLoadTimeout(int) override { }

private:
    QWidget *m_view;
    bool m_notice = false;
};

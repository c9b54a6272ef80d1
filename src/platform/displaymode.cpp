/*
 * Decides when to offer 1024 x 768 and makes the switch with the xrandr program. XRandrDisplay
 * runs "xrandr --query" once and keeps the primary output, or else the first connected one, with
 * its modes and current mode. It switches with --output and --mode and remembers the mode that was
 * in use before the first switch. DisplayModeControl asks through Dialogs and keeps the changed
 * flag, so that RestoreDisplayMode restores only after a switch.
 */
#include "platform/displaymode.h"

#include "platform/dialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

static const QSize GuideSize(1024, 768);

bool displayModeQuestionNeeded(int mode, QSize screen, int depth)
{
    // For example, 800x600 at 8 bits asks, while 800x600 at 24 bits does not.
    if (mode == 0)
        return screen.height() < 768 && depth < 16;
    // Every mode other than 0 follows this rule: 1280x1024 at 32 bits asks, and 1024x768 at 16
    // bits does not.
    return !(screen == GuideSize && depth >= 16);
}

XRandrDisplay *XRandrDisplay::create()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (program.isEmpty())
        return nullptr;
    return new XRandrDisplay(program);
}

XRandrDisplay::Output XRandrDisplay::parseQuery(const QString &text)
{
    static const QRegularExpression outputLine(QStringLiteral("^(\\S+) connected( primary)?"));
    static const QRegularExpression modeLine(QStringLiteral("^\\s+(\\d+)x(\\d+)\\S*\\s+(.*)$"));
    Output first;
    Output primary;
    Output *reading = nullptr;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const auto out = outputLine.match(line);
        if (out.hasMatch()) {
            // Only the first primary output and the first connected output are read; any later
            // output sets reading to null, so its mode lines are skipped.
            if (!out.captured(2).isEmpty() && primary.name.isEmpty())
                reading = &primary;
            else if (first.name.isEmpty())
                reading = &first;
            else
                reading = nullptr;
            if (reading)
                reading->name = out.captured(1);
            continue;
        }
        // A line that is neither an output header nor indented, such as a "Screen 0:" line or a
        // disconnected output, ends the current mode list.
        if (!line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1Char('\t'))) {
            reading = nullptr;
            continue;
        }
        const auto mode = modeLine.match(line);
        if (reading && mode.hasMatch()) {
            // "   1024x768i     60.00*+" gives 1024x768; the \S* skips the "i", and the '*' in the
            // rest marks it as the current mode.
            const QSize size(mode.captured(1).toInt(), mode.captured(2).toInt());
            // One size listed at several refresh rates is stored once.
            if (!reading->modes.contains(size))
                reading->modes.append(size);
            if (mode.captured(3).contains(QLatin1Char('*')))
                reading->current = size;
        }
    }
    // The primary output is preferred even when another connected output comes before it.
    return primary.name.isEmpty() ? first : primary;
}

bool XRandrDisplay::query()
{
    // The result of the first attempt is kept, failure included; a failed run leaves m_output
    // empty, so later calls return false without running xrandr again.
    if (m_queried)
        return !m_output.name.isEmpty();
    m_queried = true;
    QProcess process;
    process.start(m_program, {QStringLiteral("--query")});
    // Waits at most 3000 ms; a hung xrandr counts as failure.
    if (!process.waitForFinished(3000) || process.exitCode() != 0)
        return false;
    m_output = parseQuery(QString::fromLocal8Bit(process.readAllStandardOutput()));
    return !m_output.name.isEmpty();
}

bool XRandrDisplay::DisplayModeAvailable(QSize size)
{
    return query() && m_output.modes.contains(size);
}

bool XRandrDisplay::switchTo(QSize size)
{
    if (!DisplayModeAvailable(size))
        return false;
    // Only the first switch records the user's mode, so restore goes back to it even after several
    // switches.
    if (!m_userMode.isValid())
        m_userMode = m_output.current;
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return QProcess::execute(m_program, {QStringLiteral("--output"), m_output.name, QStringLiteral("--mode"), mode}) ==
        0;
}

void XRandrDisplay::restore()
{
    if (!m_userMode.isValid() || m_output.name.isEmpty())
        return;
    const QString mode = QStringLiteral("%1x%2").arg(m_userMode.width()).arg(m_userMode.height());
    QProcess::execute(m_program, {QStringLiteral("--output"), m_output.name, QStringLiteral("--mode"), mode});
}

void DisplayModeControl::OfferDisplayMode(int mode, QSize screen, int depth, const QString &question)
{
    if (!displayModeQuestionNeeded(mode, screen, depth) || !m_modes.DisplayModeAvailable(GuideSize))
        return;
    // The flag is reset here; it is true afterwards only when the user agreed and the size is
    // still listed.
    const bool yes = m_dialogs.confirm(QString(), question);
    *m_changed = false;
    if (yes && m_modes.DisplayModeAvailable(GuideSize)) {
        *m_changed = true;
        m_modes.switchTo(GuideSize);
    }
}

void DisplayModeControl::RestoreDisplayMode()
{
    // The flag is cleared after restoring, so a second call does nothing.
    if (*m_changed)
        m_modes.restore();
    *m_changed = false;
}

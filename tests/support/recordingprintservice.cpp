#include "support/recordingprintservice.h"

#include <QTextDocument>

PrintService::Outcome RecordingPrintService::answer()
{
    ++m_dialogs;
    m_confirmed = m_confirm;
    if (!m_confirm)
        return Outcome::Cancelled;
    return m_fail ? Outcome::Failed : Outcome::Printed;
}

PrintService::Outcome RecordingPrintService::print(const PrintJob &job)
{
    m_offered.append(job);
    const Outcome outcome = answer();
    if (outcome == Outcome::Printed)
        m_printed.append(job);
    return outcome;
}

PrintService::Outcome RecordingPrintService::printDocument(const QTextDocument &document, const QString &title)
{
    const Outcome outcome = answer();
    if (outcome == Outcome::Printed)
        m_documents.append(Document{title, document.toPlainText()});
    return outcome;
}

PrintService::Outcome RecordingPrintService::printFollowing(const PrintJob &job)
{
    if (!m_confirmed)
        return print(job);
    m_offered.append(job);
    if (m_fail)
        return Outcome::Failed;
    m_printed.append(job);
    return Outcome::Printed;
}

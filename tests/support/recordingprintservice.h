#pragma once

#include "print/printservice.h"

#include <QList>

// A PrintService for tests: no window, answers the dialog as told and keeps
// what reached it.
class RecordingPrintService : public PrintService
{
public:
    struct Document
    {
        QString title;
        QString plainText;
    };

    // How the dialog answers: true confirms, false cancels.
    void setConfirm(bool confirm) { m_confirm = confirm; }
    // When confirmed, the outcome reported (Printed unless a failure is wanted).
    void setFailPrinting(bool fail) { m_fail = fail; }

    Outcome print(const PrintJob &job) override;
    Outcome printDocument(const QTextDocument &document, const QString &title) override;
    Outcome printFollowing(const PrintJob &job) override;
    // As if printed into this file (no printer installed); empty: a printer.
    void setOutputFile(const QString &file) { m_outputFile = file; }
    QString lastOutputFile() const override { return m_printed.isEmpty() ? QString() : m_outputFile; }

    // How many times the dialog was shown.
    int dialogCount() const { return m_dialogs; }
    // Every job handed over, and those printed (confirmed and not failed).
    const QList<PrintJob> &offered() const { return m_offered; }
    const QList<PrintJob> &printed() const { return m_printed; }
    const QList<Document> &documents() const { return m_documents; }

private:
    Outcome answer();

    bool m_confirm = true;
    bool m_confirmed = false; // a dialog has been confirmed
    bool m_fail = false;
    QString m_outputFile;
    int m_dialogs = 0;
    QList<PrintJob> m_offered;
    QList<PrintJob> m_printed;
    QList<Document> m_documents;
};

#pragma once

#include "print/printjob.h"

#include <QString>

class QTextDocument;

// What screens print through: runs the print dialog and, when the user
// confirms, prints. A test gives screens a recording one instead.
class PrintService
{
public:
    enum class Outcome {
        Cancelled, // the user closed the dialog without printing
        Printed,   // printed (or written to the chosen file)
        Failed,    // confirmed, but the printer could not print; already reported
    };

    virtual ~PrintService() = default;

    // The print dialog, then PrintList or PrintListColumns by job.layout.
    virtual Outcome print(const PrintJob &job) = 0;
    // The print dialog, then a rich-text document prints itself under the
    // given document title.
    virtual Outcome printDocument(const QTextDocument &document, const QString &title) = 0;
    // A job that belongs to the printout just confirmed (the second part of a
    // report): printed where the last confirmed print went, without asking
    // again. With nothing confirmed before, it is asked for like print().
    virtual Outcome printFollowing(const PrintJob &job) = 0;
    // The file the last print was written to; empty when it went to a
    // printer or nothing was printed.
    virtual QString lastOutputFile() const { return QString(); }
};

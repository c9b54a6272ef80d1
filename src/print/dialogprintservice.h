#pragma once

#include "print/printservice.h"

#include <QString>

class QPrinter;
class QWidget;

// The print dialog of the screens. With a printer installed it shows the
// platform's print dialog (printing to a file allowed); without one it asks
// for a PDF file, by default in the user's documents folder named after the
// title, and tells the user where the printout went. A printer that cannot
// be opened is reported, never ignored.
//
// The dialogs sit in protected virtual functions so that a test can answer
// them without opening a window.
class DialogPrintService : public PrintService
{
public:
    explicit DialogPrintService(QWidget *parent = nullptr, PrintHeaderInfo header = {});

    void setHeader(const PrintHeaderInfo &header) { m_header = header; }
    const PrintHeaderInfo &header() const { return m_header; }

    Outcome print(const PrintJob &job) override;
    Outcome printDocument(const QTextDocument &document, const QString &title) override;
    Outcome printFollowing(const PrintJob &job) override;
    QString lastOutputFile() const override;

    // Where a following part goes when the first went to `path`: the same
    // name with " (2)", " (3)" ... before the extension.
    static QString followingPath(const QString &path, int part);

    // The PDF file suggested for a title, in `folder`.
    static QString suggestedPdfPath(const QString &folder, const QString &title);

protected:
    virtual bool hasPrinters() const;
    // Shows the print dialog for `printer`; true when confirmed.
    virtual bool askPrinter(QPrinter &printer);
    // Asks where to save the PDF; empty when cancelled.
    virtual QString askPdfPath(const QString &suggested);
    virtual void tellSaved(const QString &path);
    virtual void reportFailure(const QString &message);

private:
    enum class Target { Cancelled, Printer, PdfFile };
    Target prepare(QPrinter &printer, const QString &title);
    Outcome finish(bool ok, Target target, const QPrinter &printer);

    // Where the last confirmed print went, for printFollowing().
    struct LastTarget
    {
        Target target = Target::Cancelled;
        QString printerName;
        QString outputFile;
        int parts = 0;
    };
    void remember(Target target, const QPrinter &printer);

    QWidget *m_parent;
    PrintHeaderInfo m_header;
    LastTarget m_last;
};

#include "print/dialogprintservice.h"

#include "print/listprint.h"
#include "print/paintersurface.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTextDocument>

DialogPrintService::DialogPrintService(QWidget *parent, PrintHeaderInfo header)
    : m_parent(parent)
    , m_header(std::move(header))
{
}

QString DialogPrintService::suggestedPdfPath(const QString &folder, const QString &title)
{
    QString name = title.simplified();
    // Characters that file systems (or the user's other machines) refuse.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    if (name.isEmpty())
        name = QString::fromLatin1(PrintDocumentTitle);
    return QDir(folder).filePath(name.left(100) + QStringLiteral(".pdf"));
}

bool DialogPrintService::hasPrinters() const
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool DialogPrintService::askPrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

QString DialogPrintService::askPdfPath(const QString &suggested)
{
    // The dialog adds ".pdf" itself, so that its question before replacing a
    // file is asked about the file that is really written.
    QFileDialog dialog(m_parent, QStringLiteral("Guardar como PDF"), QFileInfo(suggested).path(),
        QStringLiteral("Documentos PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void DialogPrintService::tellSaved(const QString &path)
{
    QMessageBox::information(m_parent, QString::fromLatin1(PrintDocumentTitle),
        QStringLiteral("No hay ninguna impresora instalada.\nEl documento se ha guardado en:\n%1")
            .arg(QDir::toNativeSeparators(path)));
}

void DialogPrintService::reportFailure(const QString &message)
{
    QMessageBox::warning(m_parent, QString::fromLatin1(PrintDocumentTitle), message);
}

DialogPrintService::Target DialogPrintService::prepare(QPrinter &printer, const QString &title)
{
    if (hasPrinters())
        return askPrinter(printer) ? Target::Printer : Target::Cancelled;

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = askPdfPath(suggestedPdfPath(documents.isEmpty() ? QDir::homePath() : documents, title));
    if (path.isEmpty())
        return Target::Cancelled;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
    return Target::PdfFile;
}

namespace {

// Whether a PDF file was written to its end: a disk that fills up while the
// document is written leaves an empty or cut file, which nothing reports.
bool writtenWhole(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(qMax<qint64>(0, file.size() - 32));
    return file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

PrintService::Outcome DialogPrintService::finish(bool ok, Target target, const QPrinter &printer)
{
    const QString file = printer.outputFileName();
    if (ok && !file.isEmpty() && !writtenWhole(file)) {
        // A cut document is of no use to anyone: it does not stay behind.
        if (QFileInfo(file).isFile())
            QFile::remove(file);
        QString why = QStringLiteral("no se ha podido escribir entero");
        const QStorageInfo disk(QFileInfo(file).absolutePath());
        if (disk.isValid() && disk.bytesAvailable() < 1024 * 1024)
            why = QStringLiteral("no queda espacio libre en el disco");
        reportFailure(QStringLiteral("No se ha podido guardar el documento en el archivo:\n%1\n(%2).")
                          .arg(QDir::toNativeSeparators(file), why));
        return Outcome::Failed;
    }
    if (!ok) {
        QString message = QStringLiteral("No se ha podido imprimir.");
        if (!file.isEmpty())
            message += QStringLiteral("\nNo se ha podido escribir el archivo:\n%1").arg(QDir::toNativeSeparators(file));
        reportFailure(message);
        return Outcome::Failed;
    }
    if (target == Target::PdfFile)
        tellSaved(file);
    return Outcome::Printed;
}

QString DialogPrintService::lastOutputFile() const
{
    if (m_last.target == Target::Cancelled || m_last.outputFile.isEmpty())
        return QString();
    return m_last.parts > 1 ? followingPath(m_last.outputFile, m_last.parts) : m_last.outputFile;
}

QString DialogPrintService::followingPath(const QString &path, int part)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    QString name = base + QStringLiteral(" (%1)").arg(part);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return info.dir().filePath(name);
}

void DialogPrintService::remember(Target target, const QPrinter &printer)
{
    m_last = LastTarget{target, printer.printerName(), printer.outputFileName(), 1};
}

PrintService::Outcome DialogPrintService::print(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    const Target target = prepare(printer, job.title);
    m_last = LastTarget{};
    if (target == Target::Cancelled)
        return Outcome::Cancelled;
    remember(target, printer);
    PainterSurface surface(printer);
    return finish(printJob(surface, job, m_header), target, printer);
}

PrintService::Outcome DialogPrintService::printFollowing(const PrintJob &job)
{
    if (m_last.target == Target::Cancelled)
        return print(job);
    QPrinter printer(QPrinter::HighResolution);
    if (!m_last.outputFile.isEmpty()) {
        // A file is never overwritten by the next part: it gets a name of its
        // own, the first of " (2)", " (3)" ... that nothing in the folder has.
        QString path;
        do {
            path = followingPath(m_last.outputFile, ++m_last.parts);
        } while (QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(path);
    } else {
        printer.setPrinterName(m_last.printerName);
    }
    PainterSurface surface(printer);
    return finish(printJob(surface, job, m_header), m_last.target, printer);
}

PrintService::Outcome DialogPrintService::printDocument(const QTextDocument &document, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    const Target target = prepare(printer, title);
    if (target == Target::Cancelled)
        return Outcome::Cancelled;
    printer.setDocName(title);
    if (target == Target::PdfFile)
        QFile::remove(printer.outputFileName());
    document.print(&printer);
    // QTextDocument::print reports nothing itself: read the device's state;
    // finish() checks a file.
    const bool ok = printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    return finish(ok, target, printer);
}

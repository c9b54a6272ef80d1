#include "datac/datacompiler.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>

namespace datac {

namespace {

// The sports-centres document is opened by this exact name; every other
// document is listed by its upper-case ".PDF" extension.
const QString sportsDocument = QStringLiteral("DeportesCentros");

// Documents the guide opens or lists, by source base name.
const char *const expectedDocuments[] = {
    "DeportesCentros",
    "Ponderaciones_Andalucia",
    "Ponderaciones_Aragon",
    "Ponderaciones_Asturias",
    "Ponderaciones_Canarias",
    "Ponderaciones_Cantabria",
    "Ponderaciones_Castilla-La_Mancha",
    "Ponderaciones_Castilla_y_Leon",
    "Ponderaciones_Catalunya",
    "Ponderaciones_Comunitat_Valenciana",
    "Ponderaciones_Extremadura",
    "Ponderaciones_Galicia",
    "Ponderaciones_Illes_Balears",
    "Ponderaciones_La_Rioja",
    "Ponderaciones_Madrid",
    "Ponderaciones_Murcia",
    "Ponderaciones_Navarra",
    "Ponderaciones_Pais_Vasco",
};

QFont titleFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(14);
    f.setBold(true);
    return f;
}

QFont bodyFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(9);
    return f;
}

bool blank(const QString &s)
{
    return s.trimmed().isEmpty();
}

// Splits a body line that is wider than the page at its last blank that
// fits; continuation lines keep the line's indentation. A word longer than
// the whole width is cut.
QStringList wrapLine(const QString &line, int width)
{
    if (line.size() <= width)
        return {line};
    int indent = 0;
    while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
        ++indent;
    if (indent > width / 2)
        indent = 0;
    QStringList parts;
    QString rest = line;
    while (rest.size() > width) {
        int cut = int(rest.lastIndexOf(QLatin1Char(' '), width));
        int skip = 1;
        // No blank after the indentation: cut the word.
        if (cut <= indent) {
            cut = width;
            skip = 0;
        }
        parts.append(rest.left(cut));
        QString next = rest.mid(cut + skip);
        while (next.startsWith(QLatin1Char(' ')))
            next.remove(0, 1);
        rest = QString(indent, QLatin1Char(' ')) + next;
    }
    if (!blank(rest))
        parts.append(rest);
    return parts;
}

// QPdfWriter stamps each document with the time it was written; a fixed
// date of the same length keeps the cross-reference offsets valid and makes
// every build write the same bytes.
QByteArray withFixedDate(QByteArray pdf)
{
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:(\\d{14})"));
    const QRegularExpressionMatch m = stamp.match(QString::fromLatin1(pdf));
    if (m.hasMatch())
        pdf.replace(m.capturedStart(1), m.capturedLength(1), "20130901000000");
    return pdf;
}

} // namespace

QString installedDocumentName(const QString &baseName)
{
    return QStringLiteral("pdf/") + baseName +
        (baseName == sportsDocument ? QStringLiteral(".pdf") : QStringLiteral(".PDF"));
}

bool readDocument(const QByteArray &bytes, const QString &rel, Report &report, DocumentText *doc)
{
    const int before = int(report.errors().size());
    // The glyphs of the fonts themselves: a character that only a fallback
    // font has would come out in another face or as a box.
    const QRawFont titleGlyphs = QRawFont::fromFont(titleFont());
    const QRawFont bodyGlyphs = QRawFont::fromFont(bodyFont());
    QStringList lines = utf8Lines(bytes, rel, report, [&](int i, const QString &line) {
        const QRawFont &glyphs = i == 0 ? titleGlyphs : bodyGlyphs;
        int column = 0;
        for (const char32_t c : line.toUcs4()) {
            ++column;
            const QString code = QString::number(quint32(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            if (!QChar::isPrint(c))
                report.error(
                    rel, i + 1, QStringLiteral("column %1: character U+%2 cannot be printed").arg(column).arg(code));
            else if (c != U' ' && !glyphs.supportsCharacter(uint(c)))
                report.error(rel, i + 1,
                    QStringLiteral("column %1: character U+%2 is not in the document's font").arg(column).arg(code));
        }
        // No document line comes from a cited source.
        const QRegularExpressionMatch phone = telephonePattern().match(line);
        if (phone.hasMatch())
            report.error(rel, i + 1,
                QStringLiteral("\"%1\" looks like a telephone number; a document may give none").arg(phone.captured()));
    });
    while (!lines.isEmpty() && blank(lines.constLast()))
        lines.removeLast();
    if (lines.isEmpty()) {
        report.error(rel, 0, QStringLiteral("is empty"));
        return false;
    }
    if (blank(lines.first()))
        report.error(rel, 1, QStringLiteral("the first line must hold the title"));
    QStringList body = lines.mid(1);
    while (!body.isEmpty() && blank(body.first()))
        body.removeFirst();
    if (body.isEmpty())
        report.error(rel, 0, QStringLiteral("has a title but no text"));
    if (int(report.errors().size()) != before)
        return false;
    doc->title = lines.first().trimmed();
    doc->body = body;
    return true;
}

QByteArray renderDocument(const DocumentText &doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        writer.setResolution(720);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("Tramvel 2013/14"));

        QPainter p(&writer);
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        const qreal width = page.width();
        const qreal height = page.height();

        const QFont title = titleFont();
        const QFont body = bodyFont();
        const QFontMetricsF bodyMetrics(body, &writer);
        const qreal step = bodyMetrics.lineSpacing();
        const int columns = std::max(20, int(width / bodyMetrics.horizontalAdvance(QLatin1Char('M'))));

        p.setPen(Qt::black);
        p.setFont(title);
        const QRectF titleRect = p.boundingRect(QRectF(0, 0, width, height), Qt::TextWordWrap, doc.title);
        p.drawText(QRectF(0, 0, width, titleRect.height()), Qt::TextWordWrap, doc.title);
        qreal y = titleRect.height() + step;

        p.setFont(body);
        QStringList lines;
        for (const QString &source : doc.body)
            lines += wrapLine(source, columns);
        const auto indented = [](const QString &line) { return line.startsWith(QLatin1Char(' ')) && !blank(line); };
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            // A heading (a line not indented, followed by indented lines)
            // does not stay alone at the foot of a page.
            const bool heading = !blank(line) && !indented(line) && i + 1 < lines.size() && indented(lines[i + 1]);
            if (y + step * (heading ? 2 : 1) > height && y > 0) {
                writer.newPage();
                y = 0;
            }
            // A page does not start with a blank line.
            if (y == 0 && blank(line))
                continue;
            if (!blank(line))
                p.drawText(QPointF(0, y + bodyMetrics.ascent()), line);
            y += step;
        }
    }
    return withFixedDate(buffer.data());
}

void buildDocuments(const QString &dataDir, Report &report, Output &out)
{
    const QDir sources(dataDir + QStringLiteral("/pdf"));
    for (const QString &name : sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const QString rel = QStringLiteral("pdf/") + name;
        const QString installed = installedDocumentName(QFileInfo(name).completeBaseName());
        if (out.contains(installed)) {
            report.error(rel, 0,
                QStringLiteral("\"%1\" is also shipped as it is in files/pdf; keep one of the two").arg(installed));
            continue;
        }
        QFile f(sources.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            report.error(rel, 0, QStringLiteral("cannot be read"));
            continue;
        }
        DocumentText doc;
        if (readDocument(f.readAll(), rel, report, &doc))
            out.insert(installed, renderDocument(doc));
    }
    for (const char *base : expectedDocuments) {
        const QString installed = installedDocumentName(QLatin1String(base));
        if (!out.contains(installed))
            report.error(QStringLiteral("pdf/%1.txt").arg(QLatin1String(base)), 0,
                QStringLiteral("is missing, so the guide has no \"%1\"").arg(installed));
    }
}

} // namespace datac

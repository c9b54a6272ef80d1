#include "platform/shortcuts.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads Exec back as a desktop launcher does: string escapes first, then the
// quoting rules, then '%%'. Kept deliberately naive and separate from the
// writer so that the two check each other.
QStringList parseExec(const QString &value)
{
    QString s;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            s += n == 'n' ? QChar('\n') : n == 't' ? QChar('\t') : n == 's' ? QChar(' ') : n;
        } else {
            s += value[i];
        }
    }
    QStringList args;
    QString cur;
    bool inQuotes = false, any = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < s.size())
                cur += s[++i];
            else if (c == '"')
                inQuotes = false;
            else
                cur += c;
        } else if (c == '"') {
            inQuotes = any = true;
        } else if (c == ' ') {
            if (any)
                args << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any)
        args << cur;
    for (QString &a : args)
        a.replace("%%", "%");
    return args;
}

QString keyValue(const QString &entry, const QString &key)
{
    for (const QString &line : entry.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

QString unescape(const QString &value)
{
    QString s;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            s += n == 'n' ? QChar('\n') : n == 's' ? QChar(' ') : n;
        } else {
            s += value[i];
        }
    }
    return s;
}

} // namespace

class ShortcutsTest : public QObject
{
    Q_OBJECT
private slots:
    void entryStartsProgramInFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/home/ana/Documentos/Tramvel13_14";
        QTest::newRow("blanks and accents") << "/home/ana/Mis documentos/Orientación";
        QTest::newRow("shell characters") << "/tmp/a \"b\" $HOME `x` ';&|<>*?#()~";
        QTest::newRow("percent") << "/tmp/100% %f";
        QTest::newRow("backslash") << "/tmp/back\\slash";
        QTest::newRow("newline") << "/tmp/two\nlines";
    }
    void entryStartsProgramInFolder()
    {
        QFETCH(QString, folder);
        const QString program = folder + "/tramvel13_14";
        QTemporaryDir tmp;
        QString error;
        shortcuts::EntryLook look;
        look.icon = folder + "/tramvel13_14.svg";
        look.comment = "Guía de orientación";
        look.categories = "Education;";
        const QString path =
            shortcuts::createShellLink(program, {}, folder, "Tramvel13_14", tmp.filePath("menu/apps"), &error, look);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        QCOMPARE(path, tmp.filePath("menu/apps/Tramvel13_14.desktop"));
        QVERIFY(QFileInfo(path).isExecutable());

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(f.readAll());
        QCOMPARE(keyValue(entry, "Name"), QString("Tramvel13_14"));
        QCOMPARE(parseExec(keyValue(entry, "Exec")), QStringList{program});
        QCOMPARE(unescape(keyValue(entry, "Path")), folder);
        QCOMPARE(unescape(keyValue(entry, "Icon")), look.icon);
        QCOMPARE(keyValue(entry, "Comment"), look.comment);
        QCOMPARE(keyValue(entry, "Categories"), look.categories);

        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess validate;
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished());
        const QByteArray out = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && out.trimmed().isEmpty(), out.constData());
    }

    void argumentsAreQuotedOneByOne()
    {
        QCOMPARE(
            parseExec(shortcuts::execValue("/opt/g", {"a b", "", "$x"})), (QStringList{"/opt/g", "a b", "", "$x"}));
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir tmp;
        QFile blocker(tmp.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(shortcuts::createShellLink("/x/p", {}, "/x", "T", tmp.filePath("file/sub"), &error).isEmpty());
        QVERIFY(error.contains(tmp.filePath("file/sub")));
        QVERIFY(shortcuts::createShellLink("/x/p", {}, "/x", "T", QString(), &error).isEmpty());
    }
};

QTEST_APPLESS_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"

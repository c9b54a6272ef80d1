#include "platform/uitranslation.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// The guide speaks Spanish: Qt's standard buttons must too (the exit question
// is a plain Yes/No message box).
class UiTranslationTest : public QObject
{
    Q_OBJECT
private slots:
    void standardButtonsAreSpanish()
    {
        QVERIFY(uitranslation::installSpanishTranslations());
        QVERIFY(uitranslation::installSpanishTranslations()); // once is enough
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sí"));
        QCOMPARE(box.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("No"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
    }
};

QTEST_MAIN(UiTranslationTest)
#include "tst_ui_translation.moc"

#include <QTest>
class LoadersTest : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_APPLESS_MAIN(LoadersTest)
#include "tst_loaders.moc"

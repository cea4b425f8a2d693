#include "WindowTesting.h"

#include "ui/Application.h"

// What the application object gives every window of the program.
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void qtSpeaksCzech();
};

void ApplicationTest::qtSpeaksCzech()
{
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Vybrat vše"));
}

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"

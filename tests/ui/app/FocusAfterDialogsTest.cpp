// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/output/PictureFileDialog.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <functional>

using namespace testing;

namespace {

const QStringList StartUp = {"1.5", "-3", "3", "-10", "10"};

// What is done in one modal window, inside its own loop.
using Step = std::function<void(QWidget &modal)>;
// What opens the first modal window, from the control with the focus.
using Opening = std::function<void(TForm1 &form, QWidget &focused)>;

// Answers the modal windows as they open, each with the next step, in the order they open. A
// modal window still open a while after the last step is closed, so that a failure cannot hang.
class ModalAnswers : public QObject
{
public:
    explicit ModalAnswers(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::poll);
        m_poll.start();
    }

    bool allAnswered() const { return m_steps.isEmpty() && !m_leftOpen; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal == m_answered || m_steps.isEmpty()) {
            if (++m_pollsSinceStep > 300) {
                m_leftOpen = true;
                modal->close();
            }
            return;
        }
        m_answered = modal;
        m_pollsSinceStep = 0;
        // Outside this timer's slot: a step that opens the next modal window runs its loop,
        // where the polling goes on.
        QTimer::singleShot(0, modal, [modal, step = m_steps.takeFirst()] { step(*modal); });
    }

    QList<Step> m_steps;
    QPointer<QWidget> m_answered;
    int m_pollsSinceStep = 0;
    bool m_leftOpen = false;
    QTimer m_poll;
};

void pressIn(QWidget &modal, Qt::Key key)
{
    QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, key);
}

Step keyPress(Qt::Key key)
{
    return [key](QWidget &modal) {
        pressIn(modal, key);
    };
}

Step clickBoxButton(QMessageBox::StandardButton which)
{
    return [which](QWidget &modal) {
        if (auto *box = qobject_cast<QMessageBox *>(&modal))
            box->button(which)->click();
    };
}

// A name typed in the save dialog, in `folder`, and Enter.
Step typeName(const QString &folder, const QString &name)
{
    return [folder, name](QWidget &modal) {
        auto *dialog = qobject_cast<PictureFileDialog *>(&modal);
        if (!dialog)
            return;
        dialog->setDirectory(folder);
        auto *edit = control<QLineEdit>(*dialog, "fileNameEdit");
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

Opening keys(QKeySequence sequence)
{
    return [sequence](TForm1 &, QWidget &focused) {
        QTest::keySequence(&focused, sequence);
    };
}

} // namespace

Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(QList<Step>)

// After every dialog the main window is active again, with the focus in the control that had
// it, whatever the dialog and however it closed.
class FocusAfterDialogsTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusIsBackWhereItWas_data();
    void focusIsBackWhereItWas();

private:
    QTemporaryDir m_folder;
};

void FocusAfterDialogsTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QFile earlier(m_folder.filePath(QStringLiteral("nahrazeny.png")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
}

void FocusAfterDialogsTest::focusIsBackWhereItWas_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<QList<Step>>("steps");

    const QString folder = m_folder.path();
    const Opening save = keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    QTest::newRow("a file replaced: the question and the dialog close at once")
        << "Edit5" << save
        << QList<Step>{typeName(folder, "nahrazeny.png"), clickBoxButton(QMessageBox::Yes)};
    QTest::newRow("the question answered No, then the dialog cancelled")
        << "Edit5" << save
        << QList<Step>{typeName(folder, "nahrazeny.png"), clickBoxButton(QMessageBox::No),
                       keyPress(Qt::Key_Escape)};
    QTest::newRow("saving under a new name")
        << "Edit1" << save << QList<Step>{typeName(folder, "novy.svg")};
    QTest::newRow("the save dialog cancelled")
        << "Button4" << save << QList<Step>{keyPress(Qt::Key_Escape)};
    QTest::newRow("a failed save, then its message box")
        << "Edit7" << save
        << QList<Step>{typeName(folder, "chybi/obrazek.png"), keyPress(Qt::Key_Return)};
    QTest::newRow("the print dialog cancelled")
        << "Edit6" << keys(QKeySequence(Qt::CTRL | Qt::Key_P))
        << QList<Step>{keyPress(Qt::Key_Escape)};
    QTest::newRow("the about window, from the menu bar")
        << "Edit4" << Opening([](TForm1 &form, QWidget &focused) {
               QTest::keyClick(&focused, Qt::Key_F10);
               QTest::keyClick(form.menuBar(), Qt::Key_Right);
               QTest::keyClick(form.menuBar(), Qt::Key_Return);
           })
        << QList<Step>{keyPress(Qt::Key_Escape)};
    QTest::newRow("the close confirmation answered No")
        << "Edit1" << Opening([](TForm1 &form, QWidget &) { form.windowHandle()->close(); })
        << QList<Step>{clickBoxButton(QMessageBox::No)};
}

void FocusAfterDialogsTest::focusIsBackWhereItWas()
{
    QFETCH(QString, focused);
    QFETCH(Opening, opening);
    QFETCH(QList<Step>, steps);

    draw(StartUp); // the picture's commands need a picture
    QWidget *control = testing::control(form(), focused);
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);

    ModalAnswers answers(steps);
    opening(form(), *control);
    QVERIFY(answers.allAnswered());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &form());
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(form().isVisible());
}

KRIVKOMER_TEST_MAIN(FocusAfterDialogsTest)
#include "FocusAfterDialogsTest.moc"

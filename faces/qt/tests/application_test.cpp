// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_recorder.h"
#include "widget_test_main.h"

#include "base/conversion_failure.h"
#include "controls/control_failures.h"
#include "controls/failure_box_content.h"
#include "controls/failure_box_look.h"
#include "controls/tbutton.h"
#include "controls/tform.h"
#include "faces/qt/widget_of.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>

Q_DECLARE_METATYPE(std::function<void()>)

// The application object: its title, Qt's German texts, the creation of a
// form, and how a failure that ends a handler is shown.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void dispatchShowsFailure_data();
    void dispatchShowsFailure();
    void realFailureBox();
    void createFormRunsOnCreateOnce();
    void initializeLoadsGermanTexts();
};

void ApplicationTest::dispatchShowsFailure_data()
{
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("text");

    QTest::newRow("conversion failure gets a full stop")
        << std::function<void()>([] { throw ConversionFailure(""); }) << "'' ist kein gültiger Integerwert.";
    QTest::newRow("focus failure gets a full stop")
        << std::function<void()>([] { throw FocusFailure(); })
        << "Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten.";
    QTest::newRow("refusal ends in a full stop already")
        << std::function<void()>([] { throw EditMaskFailure(); })
        << "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.";
    QTest::newRow("message ending in a blank stays") << std::function<void()>([] { throw Failure("Fehler "); })
                                                     << "Fehler ";
    QTest::newRow("empty message stays empty") << std::function<void()>([] { throw Failure(""); }) << "";
    QTest::newRow("unexpected exception") << std::function<void()>([] { throw std::bad_alloc(); })
                                          << "Bei der Ausführung ist ein unerwarteter Fehler aufgetreten.";
}

void ApplicationTest::dispatchShowsFailure()
{
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, text);

    const FailureRecorder failures;
    bool afterFailure = false;
    TApplication::Instance().Dispatch(nullptr, [&](TObject*) {
        handler();
        afterFailure = true;
    });

    QVERIFY(!afterFailure);
    QCOMPARE(failures.Texts(), QStringList{text});
    QCOMPARE(failures.Titles(), QStringList{QString::fromStdString(TApplication::Instance().Title())});
}

void ApplicationTest::realFailureBox()
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int fontPixels = 0;
    int okWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        fontPixels = box->font().pixelSize();
        okWidth = box->button(QMessageBox::Ok)->width();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });

    TApplication::Instance().Dispatch(nullptr, [](TObject*) { throw ConversionFailure("x"); });

    QCOMPARE(title, QString::fromStdString(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())));
    QCOMPARE(title, QString::fromStdString(TApplication::Instance().Title()));
    QCOMPARE(text, QStringLiteral("'x' ist kein gültiger Integerwert."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    // In the failure box's own look, as the page shows it.
    QCOMPARE(fontPixels, FailureBoxFont.pixelHeight);
    QVERIFY2(okWidth >= FailureBox.buttonWidth, qPrintable(QString::number(okWidth)));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ApplicationTest::createFormRunsOnCreateOnce()
{
    // A form whose OnCreate sees every control it built.
    class BuiltForm : public TForm {
    public:
        BuiltForm()
            : child(new TButton(this))
        {
            OnCreate = [this](TObject*) {
                ++created;
                childExisted = child != nullptr;
                shownBefore = WidgetOf(this)->isVisible();
            };
        }
        // cppcheck-suppress unsafeClassCanLeak ; the form owns the controls built inside it
        TButton* child;
        int created = 0;
        bool childExisted = false;
        bool shownBefore = true;
    };

    const BuiltForm& form = TApplication::Instance().CreateForm<BuiltForm>();

    QCOMPARE(form.created, 1);
    QVERIFY(form.childExisted);
    QVERIFY(!form.shownBefore);
}

void ApplicationTest::initializeLoadsGermanTexts()
{
    TApplication::Instance().Initialize();

    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Einf&ügen"));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<ApplicationTest>(argc, argv);
}

#include "application_test.moc"

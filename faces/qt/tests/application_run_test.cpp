// SPDX-License-Identifier: GPL-3.0-or-later
// The run of the application object: the user closes the main window as the
// window system does, the event loop returns, and the window and Qt's
// application end before Run returns, as the program's main expects.

#include "controls/tapplication.h"
#include "controls/tform.h"
#include "faces/qt/control_widget.h"
#include "faces/qt/qt_application.h"
#include "faces/qt/widget_of.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// A main window that tells when it is destroyed.
class WatchedForm : public TForm {
public:
    explicit WatchedForm(bool& destroyed)
        : destroyed_(destroyed)
    {
    }
    ~WatchedForm() override { destroyed_ = true; }
    WatchedForm(const WatchedForm&) = delete;
    WatchedForm& operator=(const WatchedForm&) = delete;

private:
    bool& destroyed_;
};

} // namespace

class ApplicationRunTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsRunTheWindowAndQt();
};

void ApplicationRunTest::closingTheMainWindowEndsRunTheWindowAndQt()
{
    int argc = 1;
    char programName[] = "application_run_test";
    char* argv[] = {programName, nullptr};
    TApplication application(MakeQtApplicationFace(argc, argv));
    bool formDestroyed = false;
    QWidget& window = *WidgetOf(&application.CreateForm<WatchedForm>(formDestroyed));
    // Both timers go with the window, which ends inside Run.
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(1); });
    bool closedTheForm = false;
    QTimer::singleShot(0, &window, [&closedTheForm] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); });
        if (shown != windows.end()) {
            closedTheForm = dynamic_cast<TForm*>(ControlWidget::ControlOf(*shown)) != nullptr;
            (*shown)->windowHandle()->close();
        }
    });

    const int result = application.Run();

    QCOMPARE(result, 0);
    QVERIFY(closedTheForm);
    QVERIFY(formDestroyed);
    QCOMPARE(QCoreApplication::instance(), nullptr);
}

QTEST_APPLESS_MAIN(ApplicationRunTest)

#include "application_run_test.moc"

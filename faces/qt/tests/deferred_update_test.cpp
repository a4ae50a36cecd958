// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_name.h"
#include "widget_test_main.h"

#include "base/failure.h"
#include "faces/qt/failure_box.h"
#include "faces/qt/widget_of.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tstatictext.h"

#include <QFontMetrics>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

// Within a handler the program reads back every change at once, while Qt's
// side, which is painted and which assistive technology reads, keeps the value
// from before and follows once, when the handler ends, with the last value.
class DeferredUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void labelsShowTheLastCaptionWhenTheHandlerEnds();
    void memoShowsTheLastTextWhenTheHandlerEnds();
    void memoReadsBackLineBreaksAsItsDocumentGivesThem_data();
    void memoReadsBackLineBreaksAsItsDocumentGivesThem();
    void failureBoxSeesTheStateTheFailureLeft_data();
    void failureBoxSeesTheStateTheFailureLeft();
    void controlDestroyedBeforeTheHandlerEnds();
};

namespace {

void RunHandler(const std::function<void()>& handler)
{
    TApplication::Instance().Dispatch(nullptr, [&handler](TObject*) { handler(); });
}

} // namespace

void DeferredUpdateTest::labelsShowTheLastCaptionWhenTheHandlerEnds()
{
    TForm parent;
    TLabel value(&parent);
    value.SetMeaning("p");
    TStaticText list(&parent);
    WidgetOf(&list)->setGeometry(0, 20, 313, 129);
    list.SetMeaning("Chiffre C");
    WidgetOf(&parent)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(&parent)));
    const QFontMetrics metrics(WidgetOf(&value)->font());
    const int emptyWidth = WidgetOf(&value)->width();

    std::vector<std::string> readBack;
    QStringList namesWhileRunning;
    std::vector<int> widthsWhileRunning;
    RunHandler([&] {
        for (const std::string caption : {"2", "23", "237"}) {
            value.SetCaption(caption);
            readBack.push_back(value.Caption());
            list.SetCaption(list.Caption() + " " + caption);
            namesWhileRunning << ReadName(*WidgetOf(&value)) << ReadName(*WidgetOf(&list));
            widthsWhileRunning.push_back(WidgetOf(&value)->width());
        }
    });

    QCOMPARE(readBack, (std::vector<std::string>{"2", "23", "237"}));
    QCOMPARE(list.Caption(), std::string(" 2 23 237"));
    const QStringList namesBefore{QStringLiteral("p: leer"), QStringLiteral("Chiffre C: leer")};
    QCOMPARE(namesWhileRunning, namesBefore + namesBefore + namesBefore);
    QCOMPARE(widthsWhileRunning, std::vector<int>(3, emptyWidth));
    QCOMPARE(ReadName(*WidgetOf(&value)), QStringLiteral("p: 237"));
    QCOMPARE(ReadName(*WidgetOf(&list)), QStringLiteral("Chiffre C: 2 23 237"));
    QCOMPARE(WidgetOf(&value)->text(), QStringLiteral("237"));
    QCOMPARE(WidgetOf(&list)->text(), QStringLiteral(" 2 23 237"));
    QCOMPARE(WidgetOf(&value)->width(), metrics.horizontalAdvance(QStringLiteral("237")));
}

void DeferredUpdateTest::memoShowsTheLastTextWhenTheHandlerEnds()
{
    TMemo memo(nullptr);
    WidgetOf(&memo)->resize(313, 129);
    WidgetOf(&memo)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(&memo)));
    std::vector<std::string> seenByOnChange;
    QStringList shownWhileRunning;
    memo.OnChange = [&](TObject*) {
        seenByOnChange.push_back(memo.Text());
        shownWhileRunning << WidgetOf(&memo)->toPlainText();
    };

    RunHandler([&] {
        for (const char symbol : std::string("ab\ncd")) {
            memo.SetText(memo.Text() + symbol);
        }
        // Setting the text it holds raises no change.
        memo.SetText("ab\r\ncd");
    });

    // Each change ran its handler at once and read its own text back.
    QCOMPARE(seenByOnChange, (std::vector<std::string>{"a", "ab", "ab\r\n", "ab\r\nc", "ab\r\ncd"}));
    QCOMPARE(shownWhileRunning, QStringList(5, QString()));
    QCOMPARE(WidgetOf(&memo)->toPlainText(), QStringLiteral("ab\ncd"));
    QCOMPARE(WidgetOf(&memo)->blockCount(), 2);
    QCOMPARE(memo.Text(), std::string("ab\r\ncd"));

    // The user's typing goes on from the shown text.
    seenByOnChange.clear();
    shownWhileRunning.clear();
    WidgetOf(&memo)->moveCursor(QTextCursor::End);
    QTest::keyClicks(WidgetOf(&memo), "e");
    QCOMPARE(seenByOnChange, std::vector<std::string>{"ab\r\ncde"});
    QCOMPARE(shownWhileRunning, QStringList{QStringLiteral("ab\ncde")});
}

void DeferredUpdateTest::memoReadsBackLineBreaksAsItsDocumentGivesThem_data()
{
    QTest::addColumn<std::string>("text");

    QTest::newRow("carriage return alone") << std::string("a\rb");
    QTest::newRow("line feed alone") << std::string("a\nb");
    QTest::newRow("both") << std::string("a\r\nb");
    QTest::newRow("mixed, at the ends") << std::string("\r\r\n\n\ra\r");
    QTest::newRow("none") << std::string("ab");
}

// While the document does not show it yet, the text reads back as the
// document will give it.
void DeferredUpdateTest::memoReadsBackLineBreaksAsItsDocumentGivesThem()
{
    QFETCH(std::string, text);
    TMemo memo(nullptr);
    std::string readWhileRunning;

    RunHandler([&] {
        memo.SetText(text);
        readWhileRunning = memo.Text();
    });

    QCOMPARE(WidgetOf(&memo)->toPlainText(), QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    QCOMPARE(readWhileRunning, memo.Text());
}

void DeferredUpdateTest::failureBoxSeesTheStateTheFailureLeft_data()
{
    QTest::addColumn<bool>("nested");

    QTest::newRow("the handler fails") << false;
    // A handler run from inside another, such as a change event that a step raises.
    QTest::newRow("a nested handler fails") << true;
}

void DeferredUpdateTest::failureBoxSeesTheStateTheFailureLeft()
{
    QFETCH(bool, nested);
    TForm parent;
    TLabel value(&parent);
    TMemo memo(&parent);
    QString labelShown;
    QString memoShown;
    TApplication::Instance().SetFailureDisplay([&](const std::string&, const std::string&) {
        labelShown = WidgetOf(&value)->text();
        memoShown = WidgetOf(&memo)->toPlainText();
    });

    const std::function<void()> failing = [&] {
        memo.SetText("Hallo");
        throw Failure("kaputt");
    };
    RunHandler([&] {
        value.SetCaption("1516");
        if (nested) {
            RunHandler(failing);
        } else {
            failing();
        }
    });
    TApplication::Instance().SetFailureDisplay(ShowFailureBox);

    QCOMPARE(labelShown, QStringLiteral("1516"));
    QCOMPARE(memoShown, QStringLiteral("Hallo"));
}

void DeferredUpdateTest::controlDestroyedBeforeTheHandlerEnds()
{
    TForm parent;
    TLabel kept(&parent);

    RunHandler([&] {
        auto* const dropped = new TLabel(&parent);
        dropped->SetCaption("weg");
        kept.SetCaption("da");
        delete dropped;
    });

    QCOMPARE(WidgetOf(&kept)->text(), QStringLiteral("da"));
    QCOMPARE(parent.Controls().size(), 1U);
    QCOMPARE(WidgetOf(&parent)->findChildren<QLabel*>().size(), 1);
}

int main(int argc, char** argv)
{
    return RunWidgetTest<DeferredUpdateTest>(argc, argv);
}

#include "deferred_update_test.moc"

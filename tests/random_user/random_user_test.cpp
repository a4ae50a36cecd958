// SPDX-License-Identifier: GPL-3.0-or-later
// A user who clicks everything in every order, pastes anything and types any
// D, checked after every action against what the steps allow.
//
// Every run prints its seed. To replay a run, or to run longer:
//   RSA_RANDOM_USER_SEED=<seed>       run only this seed
//   RSA_RANDOM_USER_SEEDS=<count>     run the seeds 1 to count (default 20)
//   RSA_RANDOM_USER_ACTIONS=<count>   actions per seed (default 2000)
//   RSA_RANDOM_USER_TRACE=1           print every action
//   QTEST_FUNCTION_TIMEOUT=<ms>       time for each test function (default:
//                                     enough for the whole run, however long)
// for example, from the build directory:
//   RSA_RANDOM_USER_SEEDS=200 ctest -R random_user_test --output-on-failure

#include "popup_dismisser.h"
#include "random_user.h"
#include "seeded_random_source.h"
#include "step_rules.h"
#include "window_invariants.h"

#include "demo/demo_state.h"
#include "faces/qt/cp1252_text.h"
#include "controls/tapplication.h"
#include "controls/tbutton.h"
#include "faces/qt/tests/failure_recorder.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tmemo.h"
#include "ui/tform1.h"
#include "faces/qt/widget_of.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <set>

namespace {

constexpr std::uint64_t DefaultSeedCount = 20;
constexpr int DefaultActionCount = 2000;
constexpr std::size_t TrailLength = 30;
constexpr int ActionsInTheRealBoxRun = 1500;
// What the watchdog allows a test function: a start, and for each action many
// times what one takes under the sanitizers.
constexpr std::chrono::milliseconds WatchdogStart = std::chrono::minutes(5);
constexpr std::chrono::milliseconds WatchdogPerAction{50};

[[nodiscard]] std::optional<std::uint64_t> FromEnvironment(const char* name)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// RSA_RANDOM_USER_TRACE=1 prints every action.
[[nodiscard]] bool Traced()
{
    return FromEnvironment("RSA_RANDOM_USER_TRACE").value_or(0) != 0;
}

[[nodiscard]] int ActionCount()
{
    return static_cast<int>(FromEnvironment("RSA_RANDOM_USER_ACTIONS").value_or(DefaultActionCount));
}

// RSA_RANDOM_USER_SEED replays one seed; otherwise the seeds run from 1 to
// RSA_RANDOM_USER_SEEDS.
[[nodiscard]] std::optional<std::uint64_t> ReplayedSeed()
{
    return FromEnvironment("RSA_RANDOM_USER_SEED");
}

[[nodiscard]] std::uint64_t SeedCount()
{
    return ReplayedSeed() ? 1 : FromEnvironment("RSA_RANDOM_USER_SEEDS").value_or(DefaultSeedCount);
}

// QtTest's watchdog ends a test function after QTEST_FUNCTION_TIMEOUT
// milliseconds, five minutes unless set, and Qt 6.4's can miss the start of a
// seed and time several seeds as one. Unless the user set the timeout, every
// test function is given what all seeds of the run may take, so that only a
// run that hangs is ended.
void AllowTheWholeRunToTheWatchdog()
{
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    const double actions = std::max(static_cast<double>(SeedCount()) * ActionCount(),
                                    static_cast<double>(ActionsInTheRealBoxRun));
    const double milliseconds = static_cast<double>(WatchdogStart.count())
                                + actions * static_cast<double>(WatchdogPerAction.count());
    // The watchdog reads an int.
    const double longest = std::numeric_limits<int>::max();
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<int>(std::min(milliseconds, longest))));
}

// The program's window as at start-up, with a key step that draws from the seed.
class WindowOfARun {
public:
    explicit WindowOfARun(std::uint64_t seed)
        : random_(seed)
        , form_(std::make_unique<TForm1>(random_, demo_))
    {
        TApplication::Instance().Dispatch(form_.get(), form_->OnCreate);
        WidgetOf(form_.get())->show();
        KeepActive();
    }

    [[nodiscard]] TForm1& Form() { return *form_; }
    [[nodiscard]] const DemoState& Demo() const { return demo_; }

    // A user clicks into the window before working in it again.
    void KeepActive()
    {
        if (QApplication::activeWindow() == WidgetOf(form_.get()))
            return;
        WidgetOf(form_.get())->activateWindow();
        if (!QTest::qWaitForWindowActive(WidgetOf(form_.get())))
            qWarning("the window did not become active");
    }

private:
    SeededRandomSource random_;
    DemoState demo_;
    std::unique_ptr<TForm1> form_;
};

// One run of actions, checked after each; the failure names the seed, the
// action and the actions that led to it.
class Run {
public:
    Run(std::uint64_t seed, WindowOfARun& window, PopupDismisser& dismisser)
        : seed_(seed)
        , window_(window)
        , dismisser_(dismisser)
        , user_(window.Form(), seed)
        , state_(StepStateOf(window.Form()))
    {
        // What an earlier run copied must not change this one.
        QGuiApplication::clipboard()->clear();
        // The text boxes time a triple click on the wall clock; so short a
        // time keeps a replay from depending on the speed of the machine.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
        qInfo("seed %llu (replay: RSA_RANDOM_USER_SEED=%llu)", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(seed));
    }

    // Performs one action; the texts the failure display showed meanwhile
    // come from failuresShown. Returns what broke.
    [[nodiscard]] QStringList Step(const QStringList& failuresShown)
    {
        const TForm1& form = window_.Form();
        window_.KeepActive();
        const std::string memoBefore = form.memo_Klartext->Text();
        const bool memoHadFocus = QApplication::focusWidget() == WidgetOf(form.memo_Klartext);

        // A context menu stays open until the user closes it or picks an entry.
        const QString dismissed = dismisser_.Dismiss();
        const UserAction action = dismissed.isEmpty() ? user_.Act() : UserAction{dismissed, 1};
        trail_.push_back(action.description);
        if (Traced())
            qInfo("%d: %s", actions_ + 1, qPrintable(action.description));
        if (trail_.size() > TrailLength)
            trail_.pop_front();
        ++actions_;

        QStringList broken = BrokenInvariants(form, window_.Demo());
        const StepState state = StepStateOf(form);
        if (!WithinPresses(state_, state, PageOf(form), action.presses))
            broken << QStringLiteral("%1 presses led from {%2} to {%3} on page %4")
                          .arg(action.presses)
                          .arg(QString::fromStdString(Describe(state_)), QString::fromStdString(Describe(state)))
                          .arg(static_cast<int>(PageOf(form)) + 1);
        state_ = state;
        visited_.insert(state.to_ullong());

        // The memo's text changes only by the user's hand in it or by the reset.
        const std::string memo = form.memo_Klartext->Text();
        const bool memoInFocus = QApplication::focusWidget() == WidgetOf(form.memo_Klartext);
        if (memo != memoBefore && !memoHadFocus && !memoInFocus && !(memo.empty() && state == StartState()))
            broken << QStringLiteral("the memo's text changed from '%1' to '%2' without the user")
                          .arg(Cp1252ToQString(memoBefore), Cp1252ToQString(memo));

        for (qsizetype i = failuresSeen_; i < failuresShown.size(); ++i) {
            if (!IsFailureTheUserCanMeet(failuresShown[i], form))
                broken << QStringLiteral("the failure box showed: ") + failuresShown[i];
        }
        failuresSeen_ = failuresShown.size();
        return broken;
    }

    // How much of the walk-through the run reached.
    void Summarise(qsizetype failuresShown) const
    {
        qInfo("%d actions reached %zu of the %zu reachable states; %lld failure boxes",
              actions_, visited_.size(), ReachableStates().size(), static_cast<long long>(failuresShown));
    }

    // Prints the actions that led to a failure and returns its message.
    [[nodiscard]] QString Report(const QStringList& broken) const
    {
        qInfo("the last actions of seed %llu:", static_cast<unsigned long long>(seed_));
        for (const QString& action : trail_)
            qInfo("  %s", qPrintable(action));
        return QStringLiteral("seed %1, action %2 (replay with RSA_RANDOM_USER_SEED=%1): %3")
            .arg(seed_)
            .arg(actions_)
            .arg(broken.join(QStringLiteral("; ")));
    }

private:
    std::uint64_t seed_;
    WindowOfARun& window_;
    PopupDismisser& dismisser_;
    RandomUser user_;
    StepState state_;
    std::deque<QString> trail_;
    int actions_ = 0;
    qsizetype failuresSeen_ = 0;
    std::set<unsigned long long> visited_;
};

} // namespace

class RandomUserTest : public QObject {
    Q_OBJECT

private slots:
    void modelKeepsTheOrderOfTheSteps();
    void acceleratorRunsItsStepBeforeTheNextInput();
    void randomUser_data();
    void randomUser();
    void randomUserMeetsTheRealFailureBox();
};

// The model, built from the step rules alone, agrees with what follows from
// the chain of steps; otherwise it would be no measure of the window.
void RandomUserTest::modelKeepsTheOrderOfTheSteps()
{
    const auto enabled = [](const StepState& state, StepMark mark) { return state.test(static_cast<std::size_t>(mark)); };
    using M = StepMark;
    QVERIFY(ReachableStates().size() > 10);
    for (const unsigned long long bits : ReachableStates()) {
        const StepState state(bits);
        const QString shown = QString::fromStdString(Describe(state));
        // The key step runs only right after a reset.
        QVERIFY2(!enabled(state, M::btn_pqEn) || state == StartState(), qPrintable(shown));
        // The memo can be edited from the key step until the encode step, the
        // D field from the send step until the decryption step.
        QVERIFY2(!enabled(state, M::memo_Klartext) || !enabled(state, M::btn_Teilen), qPrintable(shown));
        QVERIFY2(!enabled(state, M::edtD2) || !enabled(state, M::btn_Senden), qPrintable(shown));
        QVERIFY2(!enabled(state, M::btn_Klartext) || !enabled(state, M::edtD2), qPrintable(shown));
        // A step's button is enabled only after the step before it showed its heading.
        QVERIFY2(!enabled(state, M::btn_Verschlusseln) || enabled(state, M::Label29), qPrintable(shown));
        QVERIFY2(!enabled(state, M::btn_Klartext) || enabled(state, M::Label39), qPrintable(shown));
    }
}

// A user who presses Alt+N and clicks at once gets the reset before the click.
void RandomUserTest::acceleratorRunsItsStepBeforeTheNextInput()
{
    WindowOfARun window(1);
    const TForm1& form = window.Form();
    QWindow* const handle = WidgetOf(&form)->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, WidgetOf(form.btn_pqEn)->mapTo(WidgetOf(&form), WidgetOf(form.btn_pqEn)->rect().center()));
    QCOMPARE(StepStateOf(form), Apply(StepRules().front(), StartState()));
    QTest::keyClick(handle, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(StepStateOf(form), StartState());
}

void RandomUserTest::randomUser_data()
{
    QTest::addColumn<quint64>("seed");
    if (const auto seed = ReplayedSeed()) {
        QTest::addRow("seed %llu", static_cast<unsigned long long>(*seed)) << quint64{*seed};
        return;
    }
    const std::uint64_t seeds = SeedCount();
    for (std::uint64_t seed = 1; seed <= seeds; ++seed)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64{seed};
}

void RandomUserTest::randomUser()
{
    QFETCH(quint64, seed);

    const FailureRecorder failures;
    PopupDismisser dismisser(seed);
    WindowOfARun window(seed);
    Run run(seed, window, dismisser);
    for (int action = 0; action < ActionCount(); ++action) {
        const QStringList broken = run.Step(failures.Texts());
        if (!broken.isEmpty())
            QFAIL(qPrintable(run.Report(broken)));
    }
    run.Summarise(failures.Texts().size());
}

// The failure box itself, closed by the user: by its button, Enter or Esc.
void RandomUserTest::randomUserMeetsTheRealFailureBox()
{
    constexpr std::uint64_t Seed = 7;
    PopupDismisser dismisser(Seed);
    WindowOfARun window(Seed);
    Run run(Seed, window, dismisser);
    for (int action = 0; action < ActionsInTheRealBoxRun; ++action) {
        const QStringList broken = run.Step(dismisser.BoxTexts());
        if (!broken.isEmpty())
            QFAIL(qPrintable(run.Report(broken)));
    }
    run.Summarise(dismisser.BoxTexts().size());
    QVERIFY2(!dismisser.BoxTexts().isEmpty(), "no failure box was met");
}

int main(int argc, char** argv)
{
    AllowTheWholeRunToTheWatchdog();
    return RunWidgetTest<RandomUserTest>(argc, argv);
}

#include "random_user_test.moc"

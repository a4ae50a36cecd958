// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scenarios on the Qt face: real key and mouse events on the
// program's window.
#include "faces/qt/tests/widget_test_main.h"
#include "tests/scenarios/qt_window_driver.h"
#include "tests/scenarios/scenario_run.h"
#include "tests/scenarios/scenario_table.h"

#include <QObject>
#include <QTest>

namespace {

// Runs the scenario table as a data-driven Qt test. Qt Test calls the _data slot first to add one
// row per scenario, then the test slot once for each row. Each run gets its own driver and window,
// and Judge turns the difference into a pass or a failure.
constexpr const char* Face = "qt";

class QtScenarioTest : public QObject {
    Q_OBJECT

private slots:
    void OutcomeAsTheTableSays_data()
    {
        // The column holds only an index, so Scenario need not be registered as a Qt metatype; the
        // tag carries the line and title for the log.
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < scenarios_.size(); ++row) {
            const Scenario& scenario = scenarios_[row];
            QTest::addRow("line %d: %s", scenario.line, scenario.title.c_str()) << static_cast<int>(row);
        }
    }

    void OutcomeAsTheTableSays()
    {
        QFETCH(int, row);
        const Scenario& scenario = scenarios_[static_cast<std::size_t>(row)];
        if (const auto skip = scenario.skippedOn.find(Face); skip != scenario.skippedOn.end())
            QSKIP(skip->second.c_str());
        QtWindowDriver driver;
        std::string difference;
        try {
            difference = RunScenario(scenario, driver);
        } catch (const ActionImpossibleHere& impossible) {
            QSKIP(impossible.what());
        }
        const ScenarioVerdict verdict = Judge(scenario, Face, difference);
        if (!verdict.passed)
            QFAIL(verdict.message.c_str());
        if (!verdict.message.empty())
            qInfo("%s", verdict.message.c_str());
    }

private:
    // Both slots index this one list, so it must not change between them.
    std::vector<Scenario> scenarios_ = ProjectScenarios();
};

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetTest<QtScenarioTest>(argc, argv);
}

#include "qt_scenarios_test.moc"

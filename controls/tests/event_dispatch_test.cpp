// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_failures.h"
#include "controls/deferred_view_update.h"
#include "controls/event_dispatch.h"
#include "controls/focus_exit.h"
#include "controls/focus_holder.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

// Records what the failure box and the views are asked to do, in order.
class DispatchFixture : public testing::Test {
protected:
    // The box, the end of the capture and the recording views write into this one list, so a test
    // can compare their order across all of them.
    std::vector<std::string> events_;
    EventDispatch dispatch_{"Rsa",
                            [this](const std::string& title, const std::string& text) {
                                events_.push_back("box " + title + ": " + text);
                            },
                            [this] { events_.emplace_back("capture ended"); }};
};

// Stands for a control with a deferred view. It keeps a reference to the fixture's list, which
// must outlive it.
class RecordingView : public DeferredViewUpdate {
public:
    explicit RecordingView(std::vector<std::string>& events)
        : events_(events)
    {
    }
    // Within a handler the request waits until the outermost one ends; outside any handler the
    // view is shown before this call returns.
    void Change() { RequestViewUpdate(); }

private:
    void ApplyViewUpdate() override { events_.emplace_back("view shown"); }
    std::vector<std::string>& events_;
};

TEST_F(DispatchFixture, HandlerRunsWithItsSenderAndNothingIsShown)
{
    TObject sender;
    const TObject* received = nullptr;
    dispatch_.Dispatch(&sender, [&](TObject* from) { received = from; });
    EXPECT_EQ(received, &sender);
    EXPECT_TRUE(events_.empty());
}

TEST_F(DispatchFixture, NoHandlerRunsNothing)
{
    // The braces give an empty handler, as for an event that nothing was assigned to.
    dispatch_.Dispatch(nullptr, {});
    EXPECT_TRUE(events_.empty());
}

TEST_F(DispatchFixture, FailureEndsTheHandlerAndIsShownWithTheTitle)
{
    bool ranOn = false;
    dispatch_.Dispatch(nullptr, [&](TObject*) {
        throw FocusFailure();
        ranOn = true;
    });
    EXPECT_FALSE(ranOn);
    // The capture ends before the box opens, and the sender may be null without changing what is
    // shown.
    EXPECT_EQ(events_, (std::vector<std::string>{
                           "capture ended",
                           "box Rsa: Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten."}));
}

TEST_F(DispatchFixture, UnexpectedExceptionIsShownInGerman)
{
    dispatch_.Dispatch(nullptr, [](TObject*) { throw std::bad_alloc(); });
    // Asserted, not expected, because the next line reads index 1 and would run past a shorter
    // list. Index 0 is the end of the capture.
    ASSERT_EQ(events_.size(), 2U);
    EXPECT_EQ(events_[1], "box Rsa: Bei der Ausführung ist ein unerwarteter Fehler aufgetreten.");
}

TEST_F(DispatchFixture, ViewsFollowOnceWhenTheOutermostHandlerEnds)
{
    RecordingView view(events_);
    dispatch_.Dispatch(nullptr, [&](TObject*) {
        view.Change();
        dispatch_.Dispatch(nullptr, [&](TObject*) { view.Change(); });
        // The inner dispatch has ended with a request pending, yet the view must wait, since the
        // outer handler may still change it. The three requests together give one "view shown".
        EXPECT_TRUE(events_.empty());
        view.Change();
    });
    EXPECT_EQ(events_, std::vector<std::string>{"view shown"});
}

TEST_F(DispatchFixture, WindowShowsTheFailedStateBeforeTheBox)
{
    RecordingView view(events_);
    dispatch_.Dispatch(nullptr, [&](TObject*) {
        view.Change();
        throw EditMaskFailure();
    });
    // The third entry is the box. The view comes first, so the window behind the box already shows
    // the state the handler left when it failed.
    ASSERT_EQ(events_.size(), 3U);
    EXPECT_EQ(events_[0], "view shown");
    EXPECT_EQ(events_[1], "capture ended");
}

TEST_F(DispatchFixture, OutsideAHandlerAViewFollowsAtOnce)
{
    RecordingView view(events_);
    view.Change();
    EXPECT_EQ(events_, std::vector<std::string>{"view shown"});
}

// A control holding the focus, with or without a change it refuses.
class Holder : public FocusHolder {
public:
    bool refuses = false;
    bool discarded = false;

    void CheckFocusExit() override
    {
        if (refuses) {
            throw EditMaskFailure();
        }
    }
    void DiscardRefusedChange() override
    {
        // Notes whether there was a change to drop before the flag is cleared; in the other order
        // discarded would stay false.
        discarded = refuses;
        refuses = false;
    }
};

// The first two values after the name are the input, the other four the expected outcome.
struct FocusCase {
    const char* name;
    FocusRequest request;
    bool refuses;
    bool mayLeave;
    bool thrown;
    bool shown;
    bool discarded;
};

// Built on the dispatch fixture because a refusal shown to the user reaches its box. That base is
// already a test class, so the parameter comes through WithParamInterface.
class FocusExitTest : public DispatchFixture, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusExitTest, OneDecisionForEveryRequest)
{
    const FocusCase& row = GetParam();
    Holder holder;
    holder.refuses = row.refuses;
    // Stays false when FocusMayLeave throws, so the row with a thrown refusal expects false here.
    bool mayLeave = false;
    bool thrown = false;
    try {
        mayLeave = FocusMayLeave(&holder, row.request);
    } catch (const EditMaskFailure&) {
        thrown = true;
    }
    EXPECT_EQ(mayLeave, row.mayLeave);
    EXPECT_EQ(thrown, row.thrown);
    // An entry of either kind counts as shown; the rows don't compare the text.
    EXPECT_EQ(!events_.empty(), row.shown);
    EXPECT_EQ(holder.discarded, row.discarded);
}

// The request matters only when the holder refuses: the user gets false and a box, SetFocus gets
// the exception and no box, and a step gets true after the holder dropped its change.
INSTANTIATE_TEST_SUITE_P(
    Requests, FocusExitTest,
    testing::Values(
        // name, request, refuses, may leave, thrown, shown, discarded
        FocusCase{"UserLeavesAnAcceptedField", FocusRequest::ByUser, false, true, false, false, false},
        FocusCase{"UserIsRefusedAndSeesWhy", FocusRequest::ByUser, true, false, false, true, false},
        FocusCase{"SetFocusLeavesAnAcceptedField", FocusRequest::BySetFocus, false, true, false, false, false},
        FocusCase{"SetFocusEndsTheStepWithTheRefusal", FocusRequest::BySetFocus, true, false, true, false, false},
        FocusCase{"StepLeavesAnAcceptedFieldAsItIs", FocusRequest::ByStep, false, true, false, false, false},
        FocusCase{"StepMakesTheFieldDropItsChange", FocusRequest::ByStep, true, true, false, false, true}),
    [](const testing::TestParamInfo<FocusCase>& row) { return std::string(row.param.name); });

TEST_F(DispatchFixture, NoControlOfOursHoldsTheFocus)
{
    for (const FocusRequest request : {FocusRequest::ByUser, FocusRequest::BySetFocus, FocusRequest::ByStep}) {
        // A null holder has nothing to refuse, so all three kinds of request may go ahead.
        EXPECT_TRUE(FocusMayLeave(nullptr, request));
    }
    EXPECT_TRUE(events_.empty());
}

} // namespace

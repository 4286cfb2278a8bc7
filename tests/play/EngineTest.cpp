/*
 * Checks component hooks, node lifetime, widgets made ahead, fault logging, sliders and coroutine
 * tasks on one small scene, and the rich text converter without a scene. The fixture launches the
 * game, then puts a list box under the root and a formation row into its content node, so hiding
 * the outer box reaches the row through its parents. Probes, handlers and tasks write into one
 * shared string, which a test compares at its end, so the order and number of events both count.
 */
#include "engine/Engine.h"

#include <QThread>
#include <QThreadPool>

#include "engine/Worker.h"
#include "platform/qt/QuickScene.h"
#include "platform/qt/Stage.h"
#include "play/PlayTest.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

// The using lines make the inherited EverySecond and StartTask public, so that a test can call
// them on the probe from outside.
class Probe : public Component {
public:
    explicit Probe(std::string& trace) : trace_(trace) {}

    using Component::EverySecond;
    using Component::StartTask;

private:
    void OnCreated() override { trace_ += "created "; }
    void OnShown() override { trace_ += "shown "; }
    void OnHidden() override { trace_ += "hidden "; }
    void OnFirstFrame() override { trace_ += "first "; }

    // Refers to the string of the fixture, so the test reads the words without asking the
    // component.
    std::string& trace_;
};

class EngineLayer : public PlayTest {
protected:
    EngineLayer() {
        Launch();
        holder = game->Root().Instantiate("widgets/ListBox");
        rows = holder.Find("视图/Viewport/Content");
        row = rows.Instantiate("fleet/FormationRow");
    }

    Node holder, rows, row;
    std::string trace;
};

TEST_F(EngineLayer, HooksFollowTheParentAndHidingStopsRoutines) {
    holder.Hide();
    auto& probe = row.AddComponent<Probe>(trace);
    holder.Show();
    probe.EverySecond([&] { trace += "tick "; });
    game->Wait(2);
    // Hiding ends the routine for good: the five seconds after the next Show add no tick. "first"
    // is not repeated either, though "shown" is.
    holder.Hide();
    holder.Show();
    game->Wait(5);
    EXPECT_EQ(trace, "created shown first tick tick hidden shown ");
}

TEST_F(EngineLayer, ADestroyedObjectIsAbsentAtOnceEvenInsideItsOwnHandler) {
    const Node label = row.Find("名称");
    // A routine that outlived the row would tick during the two seconds waited below and fail the
    // test.
    row.AddComponent<Probe>(trace).EverySecond([] { ADD_FAILURE(); });
    row.Find("max按钮").OnClick([&] {
        // The click comes from a child of the row, so the row goes away while that child's handler
        // is still running.
        row.Destroy();
        EXPECT_FALSE(label);
        EXPECT_THAT(rows.Children(), IsEmpty());
        label.SetText("nothing happens");
    });
    game->Tap(row.Find("max按钮"));
    game->Wait(2);
    EXPECT_FALSE(row);
}

// Two buttons are made ahead in the frames, and a third is new: all three behave alike and belong to the
// list.
TEST_F(EngineLayer, ObjectsMadeAheadAreTakenLikeNewOnes) {
    // An unknown widget is refused by this call itself, not later when an object is taken.
    EXPECT_THROW(game->Root().MakeAhead("widgets/NoSuchButton", 1), std::runtime_error);
    game->Root().MakeAhead("widgets/Button", 2);
    game->Wait(1);
    std::vector<QObject*> owners;
    int taps = 0;
    for (int i = 0; i < 3; ++i) {
        const Node button = rows.Instantiate("widgets/Button");
        owners.push_back(QuickScene::ItemOf(button)->parent());
        GameHelper::AddListener(button, [&] { ++taps; });
        game->Tap(button);
        EXPECT_TRUE(button.Find("文本").IsActive());
    }
    EXPECT_THAT(owners, testing::Each(QuickScene::ItemOf(rows)));
    EXPECT_EQ(taps, 3);
    // The fixture's own row and the three buttons.
    EXPECT_EQ(rows.Children().size(), 4);
}

TEST_F(EngineLayer, AMistypedNameIsLoggedAsAFaultUnlessAbsenceIsExpected) {
    row.TryFind("typo").Find("名称").Show();
    EXPECT_THAT(TakeExceptions(), IsEmpty());

    // One fault is logged for the whole chain: the Find and Show called on the absent node add
    // none.
    row.Find("max按钮/typo").Find("名称").Show();
    row.Child(99).Show();
    row.Play("slip");
    GameHelper::AddListener(row.Find("名称"), [] {});
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("max按钮/typo"), HasSubstr("#99"), HasSubstr("slip"),
                                              HasSubstr("no button")));
}

TEST_F(EngineLayer, AChangeHandlerRunsOnlyForANewValue) {
    const Node slider = row.Find("数量滚动条");
    slider.SetRange(0, 10);
    slider.OnChange([&] { trace += std::to_string(static_cast<int>(slider.Value())) + " "; });
    // From 0, the first value is no change, 4 is reported once, 99 is clamped to 10, and the last
    // 10 is no change. The tap then hits the middle, 5.
    for (const double value : {0, 4, 4, 99, 10}) slider.SetValue(value);
    game->Tap(slider);
    EXPECT_EQ(trace, "4 10 5 ");
}

TEST_F(EngineLayer, AWorkersFailureIsThrownInTheTaskThatAwaitsIt) {
    Worker worker;
    // Worker and log are parameters, not captures, because a coroutine's frame keeps its
    // parameters but not the lambda object.
    const auto task = [](Worker& thread, std::string& log) -> Task<> {
        const auto answer = thread.Run([] { return 42; });
        log += std::to_string(co_await answer);
        const auto failure = thread.Run([] { throw std::runtime_error("broken"); });
        // The exception is rethrown here and ends the task, so the log stays at "42".
        co_await failure;
        log += " not reached";
    };
    holder.Hide();
    row.AddComponent<Probe>(trace).StartTask(task(worker, trace));
    game->Settle();
    EXPECT_EQ(trace, "42");
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
}

TEST_F(EngineLayer, SettlingOutlastsAChainOfCallsThatAnswerAtOnce) {
    const auto task = [](std::string& log) -> Task<> {
        for (int call = 0; call < 20; ++call) {
            Promise<> promise;
            // Fulfilled before it is awaited, so the task has an answer ready in each of the 20
            // rounds.
            promise.Fulfil();
            const Future<> answer = promise.GetFuture();
            co_await answer;
        }
        log = "done";
    };
    Engine::Current().Start(task(trace));
    game->Settle();
    EXPECT_EQ(trace, "done");
}

// Painting is kept serial through Qt's public calls alone, so Qt's own pool still answers for its threads.
TEST_F(EngineLayer, QtsThreadPoolIsLeftTruthfulAndPaintsOnOneThread) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    EXPECT_FALSE(pool.contains(QThread::currentThread()));
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    EXPECT_EQ(pool.maxThreadCount(), 1);
#endif
}

TEST(RichText, OnlyBoldAndColourAreMarkup) {
    // A colour tag with a quoted value is not recognised and is escaped like the image tag.
    EXPECT_EQ(Stage::styled("<b><color=red>1</color></b>\n<img src=x><color=\"x\">&").toStdString(),
              "<b><font color=\"red\">1</font></b><br>&lt;img src=x&gt;&lt;color=&quot;x&quot;&gt;&amp;");
}

}  // namespace
}  // namespace tolmira

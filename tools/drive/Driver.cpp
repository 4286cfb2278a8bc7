/*
 * Runs the game inside this process on Qt's offscreen platform and steers it through its scene.
 * The constructor starts Qt, sets the clock, the seed and the tables, and only then builds Parts,
 * which owns the window, the platform and the game. An action such as Tap finds a node, sends
 * events or sets a value, and ends in Settle, which runs frames of no duration until no promise is
 * pending. Wait passes game time frame by frame, while Away and Stall move the clock in one jump.
 */
#include "drive/Driver.h"

#include <QGuiApplication>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <thread>

#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/ProcessSettings.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"
#include "drive/Pointer.h"
#include "engine/Future.h"
#include "engine/Resources.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QuickScene.h"
#include "platform/qt/Utf8Locale.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

// Quiet frames needed in a row before the game counts as settled.
constexpr int kSettlingFrames = 4;
// Measured in real time, since the game's clock stands still while it settles.
constexpr std::chrono::seconds kLongestSettling{90};

// A warning from QML is a fault in the scene, so it counts as an exception.
void LogQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    const bool isSceneFault = type != QtDebugMsg && text.contains(".qml");
    Log::Write(isSceneFault ? Log::Level::Exception : Log::Level::Info, text.toStdString());
}

// Qt is started once and stays until the process ends.
void StartQt() {
    // A second Driver in the same process reuses the application made for the first.
    if (QCoreApplication::instance()) return;
    ProcessSettings::Make(ProcessSettings::Signals::Kill);
    // Qt chooses its platform while the application object is built, so the environment has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QUICK_BACKEND");
    UseUtf8Characters();
    qInstallMessageHandler(LogQtMessage);
    // QGuiApplication keeps referring to argc and argv for as long as it lives, hence the statics.
    static int argc = 1;
    static char name[] = "tolmira-drive";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    QuickScene::Prepare();
}

// Notes sounds and links instead of playing and opening them.
class RecordingPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;

    void PlaySound(std::string_view path, double /*volume*/) override {
        // The sounds a, a, b, a are noted as a, b, a. Once the list has been collected it is
        // empty, so the same sound is noted again.
        if (Sounds.empty() || Sounds.back() != path) Sounds.emplace_back(path);
    }
    void OpenUrl(std::string_view url) override { Urls.emplace_back(url); }

    std::vector<std::string> Sounds;  // a run of one sound is noted once
    std::vector<std::string> Urls;
};

class RecordingToaster : public Toaster {
public:
    // Takes the place of the current root and passes messages on to it. It needs a root to be
    // there already, so Parts must build it after the game.
    RecordingToaster() : real_(*std::exchange(Context().GameRoot, this)) {}

    void Msg(const std::string& text) override {
        Toasts.push_back(text);
        real_.Msg(text);
    }

    std::vector<std::string> Toasts;

private:
    Toaster& real_;
};

class HiddenWindow : public QQuickWindow {
public:
    HiddenWindow(QQuickRenderControl& control, QSize size)
        : QQuickWindow(&control), Picture(size, QImage::Format_RGB32) {
        resize(size);
        contentItem()->setSize(size);
        // The window keeps drawing into Picture through this pointer, so the image must stay a
        // member and not be moved.
        setRenderTarget(QQuickRenderTarget::fromPaintDevice(&Picture));
    }

    QImage Picture;
};

// Searches depth first, a node before its children, so the first match in scene order wins when
// names repeat. An empty node means no match.
Node FindAnywhere(const Node& node, std::string_view name) {
    if (node.Name() == name) return node;
    for (const Node& child : node.Children()) {
        if (Node found = FindAnywhere(child, name)) return found;
    }
    return {};
}

}  // namespace

// The order of the members matters. The window takes the renderer, the platform takes the folder's
// path and the game takes folder, window and platform; destruction runs the other way, so the game
// goes before what it uses.
struct Driver::Parts {
    Parts(const Options& options, const Settings& settings)
        : Folder(options.DataDir),
          Window(Renderer, {options.Width, options.Height}),
          Device(Folder.Path()),
          Running(settings, Folder, Window, Device) {}

    // Where a tap would reach the object.
    std::optional<QPointF> Aim(const Node& node) {
        if (!node.IsActive()) return std::nullopt;
        // Pending layout is applied first, or scrolling and aiming would work with old positions.
        // Scrolling comes before aiming because a point outside the window is refused.
        Renderer.polishItems();
        Pointer::ScrollIntoView(*QuickScene::ItemOf(node));
        return Pointer::Aim(*QuickScene::ItemOf(node));
    }

    QPointF Reach(const Node& node) {
        if (const std::optional<QPointF> point = Aim(node)) return *point;
        throw std::runtime_error(node.Name() + (node.IsActive() ? " is covered" : " is hidden"));
    }

    DataFolder Folder;
    QQuickRenderControl Renderer;
    HiddenWindow Window;
    RecordingPlatform Device;
    Game Running;
    RecordingToaster Toaster;
};

Driver::Driver(const Options& options) {
    const Settings settings = Game::LoadSettings(options.SettingsFile);
    StartQt();
    // Clock, seed and tables are set before Parts builds the game, so that it starts with them.
    Clock::Set(options.Now.value_or(Clock::Now()));
    if (options.Seed) Random::Seed(*options.Seed);
    Resources::OverrideTables(options.TablesDir);
    parts_ = std::make_unique<Parts>(options, settings);
    Settle();
}

Driver::~Driver() {
    parts_->Running.Close();
}

void Driver::Tap(std::string_view path) {
    Tap(Find(path));
}

void Driver::Tap(const Node& node) {
    TapWithoutSettling(node);
    Settle();
}

void Driver::TapWithoutSettling(const Node& node) {
    Pointer::Click(parts_->Window, parts_->Reach(node));
}

void Driver::DoubleClick(const Node& node) {
    // The point is worked out once. The second click goes to the same spot even if the first has
    // moved or closed the object.
    const QPointF point = parts_->Reach(node);
    Pointer::Click(parts_->Window, point);
    Settle();
    // Lays out what the first click brought up, so that the second meets it in its final place.
    parts_->Renderer.polishItems();
    Pointer::ClickAgain(parts_->Window, point);
    Settle();
}

void Driver::Drag(const Node& node, Point by) {
    const QPointF from = parts_->Reach(node);
    Pointer::Drag(parts_->Window, from, from + QPointF(by.X, by.Y));
    Settle();
}

bool Driver::CanTap(const Node& node) {
    return parts_->Aim(node).has_value();
}

// The property tells the kind of widget: "placeholder" for Type, "wholeNumbers" for Slide. The
// kind is checked first, so a wrong widget is reported as such even when it is hidden.
Node Driver::FindShown(std::string_view path, const char* property) const {
    Node node = Find(path);
    if (!node.HasProperty(property))
        throw std::runtime_error(std::string(path) + " is not that kind of widget");
    if (!node.IsActive()) throw std::runtime_error(std::string(path) + " is hidden");
    return node;
}

void Driver::Type(std::string_view path, std::string_view text) {
    // The text is set on the widget without key or pointer events, so a field that is covered but
    // active still takes it.
    FindShown(path, "placeholder").SetText(text);
    Settle();
}

void Driver::Slide(std::string_view path, double value) {
    // Rounds to a whole number, halves to the even one by default: 2.5 becomes 2 and 3.5 becomes
    // 4.
    FindShown(path, "wholeNumbers").SetValue(std::nearbyint(value));
    Settle();
}

void Driver::Wait(double seconds) {
    // Cuts the time into frames no longer than the game allows. If that were 100 ms, 250 ms would
    // run as 100, 100 and 50. Zero seconds run no timed frame and only settle.
    for (Duration left = FromSeconds(seconds); left > Duration::zero() && !HasQuit();
         left -= Game::kLongestFrame) {
        const Duration frame = std::min(left, Game::kLongestFrame);
        const std::uint64_t madeBefore = promisesMade;
        Clock::Advance(frame);
        parts_->Running.Advance(frame);
        // However fast game time runs, each write is over before the next frame.
        SaveStore().FinishWrite();
        QCoreApplication::sendPostedEvents();
        // Settles within the wait, so that an answer arrives at the game time of its request and
        // not after the whole wait. The counter also catches a promise that was made and fulfilled
        // within this one frame.
        if (pendingPromises > 0 || promisesMade != madeBefore) Settle();
    }
    Settle();
}

void Driver::Away(double seconds) {
    // The clock jumps while the game is paused, so no frame is run for the time away.
    parts_->Running.SetPaused(true);
    Clock::Advance(FromSeconds(seconds));
    parts_->Running.SetPaused(false);
    Settle();
}

void Driver::Stall(double awake, double asleep) {
    Clock::Advance(FromSeconds(awake + asleep));
    // The tick gets the time awake and the total separately: 2 seconds awake and 3 asleep are
    // passed as 2 and 5.
    parts_->Running.Tick(FromSeconds(awake), FromSeconds(awake + asleep), Clock::Now());
    Settle();
}

void Driver::Frame() {
    parts_->Running.Advance({});
    SaveStore().FinishWrite();
    QCoreApplication::processEvents();
    // Without a running event loop, processEvents leaves objects given to deleteLater alone, so
    // their deletion is asked for explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts frames in which no promise was pending at the start and none was made. Any other frame
// sets the count back to 0, so work that starts further work is followed to its end. It stops
// early when the game quits.
void Driver::Settle() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestSettling;
    for (int quietFrames = 0; quietFrames < kSettlingFrames && !HasQuit();) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the game does not settle");
        const std::uint64_t madeBefore = promisesMade;
        const bool isWaiting = pendingPromises > 0;
        // Gives other threads time to finish instead of spinning through frames.
        if (isWaiting) std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frame();
        quietFrames = isWaiting || promisesMade != madeBefore ? 0 : quietFrames + 1;
    }
}

Node Driver::Root() const {
    return parts_->Running.Root();
}

Node Driver::Find(std::string_view path) const {
    Node node;
    // For "Shop/List/#2", Shop is searched for in the whole scene, List below it, and #2 is the
    // child at index 2, counted from 0. A miss is only checked after the loop, so the error names
    // the whole path.
    for (std::size_t start = 0; start <= path.size();) {
        const std::string_view segment = path.substr(start, path.find('/', start) - start);
        if (start == 0) {
            node = FindAnywhere(Root(), segment);
        } else if (segment.starts_with('#') && IsAllDigits(segment.substr(1))) {
            // A number too large for an int becomes kMaxInt, which lies past the end of any list
            // of children and so counts as not found.
            const int index = ParseInt(segment.substr(1)).value_or(kMaxInt);
            node = index < std::ssize(node.Children()) ? node.Child(index) : Node();
        } else {
            node = node.TryFind(segment);
        }
        start += segment.size() + 1;
    }
    if (!node) throw std::runtime_error("no object " + std::string(path));
    return node;
}

std::string Driver::Text(std::string_view path) const {
    const Node node = Find(path);
    if (!node.HasProperty("text")) throw std::runtime_error(std::string(path) + " has no text");
    return node.Text();
}

std::vector<std::string> Driver::Children(std::string_view path) const {
    std::vector<std::string> names;
    for (const Node& child : Find(path).Children()) names.push_back(child.Name());
    return names;
}

bool Driver::HasQuit() const {
    return parts_->Running.HasQuit();
}

std::vector<std::string> Driver::Toasts() {
    return std::exchange(parts_->Toaster.Toasts, {});
}

std::vector<std::string> Driver::Sounds() {
    return std::exchange(parts_->Device.Sounds, {});
}

std::vector<std::string> Driver::OpenedUrls() {
    return std::exchange(parts_->Device.Urls, {});
}

void Driver::Draw() {
    // Layout has to be finished before sync hands the items to the scene graph, and render draws
    // what sync handed over.
    parts_->Renderer.polishItems();
    parts_->Renderer.sync();
    parts_->Renderer.render();
}

void Driver::Shot(const std::string& file) {
    Draw();
    if (!parts_->Window.Picture.save(ToQString(file), "PNG"))
        throw std::runtime_error("cannot write " + file);
}

}  // namespace tolmira

#include "app/StartFailure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include "app/ProcessSettings.h"
#include "core/Log.h"
#include "platform/qt/Utf8Locale.h"

namespace tolmira {
namespace {

constexpr int kWidth = 440;
constexpr int kMargin = 24;
constexpr int kGap = 12;
constexpr int kHeadlineSize = 20;
constexpr int kReasonSize = 16;
constexpr int kDetailSize = 13;
constexpr int kButtonRadius = 8;
// Above the 44 pixels that a finger needs.
constexpr QSize kButtonSize{120, 48};
// The scene's colours of a panel, its text and muted text, and its first button, pressed or not.
constexpr QRgb kPanel = 0xFF151F3D;
constexpr QRgb kText = 0xFFEAF0FF;
constexpr QRgb kMuted = 0xFF98A7CE;
constexpr QRgb kButton = 0xFF1F6FDB;
constexpr QRgb kPressedButton = 0xFF1857AD;

// How soon the window sees that a signal has asked the game to end.
constexpr std::chrono::milliseconds kEndCheck{100};

constexpr const char* kReasonOfAnyOtherFailure = "游戏遇到错误，无法启动。";

QFont FontOf(int pixels, bool isBold = false) {
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(pixels);
    font.setBold(isBold);
    return font;
}

// The reason in Chinese, the line of standard error below it for a report, and one button that closes it.
// It paints itself, so that it needs nothing of the game's scene.
class FailureWindow : public QRasterWindow {
public:
    FailureWindow(const QString& reason, const QString& detail)
        : texts_{{"Tolmira 无法启动", FontOf(kHeadlineSize, true), kText},
                 {reason, FontOf(kReasonSize), kText},
                 {detail, FontOf(kDetailSize), kMuted}} {
        setTitle("Tolmira：无法启动");
        setIcon(QIcon(":/sprites/图标/应用.svg"));
        int top = kMargin;
        for (Block& text : texts_) {
            text.Area = QFontMetrics(text.Font).boundingRect(QRect(kMargin, top, kWidth - 2 * kMargin, 0),
                                                             Qt::TextWordWrap, text.Words);
            top = text.Area.bottom() + kGap;
        }
        button_ = QRect(QPoint(kWidth - kMargin - kButtonSize.width(), top + kGap), kButtonSize);
        const QSize size(kWidth, button_.bottom() + kMargin);
        setMinimumSize(size);
        setMaximumSize(size);
        resize(size);
    }

private:
    struct Block {
        QString Words;
        QFont Font;
        QRgb Ink;
        QRect Area;
    };

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRect(QPoint(), size()), QColor(kPanel));
        for (const Block& text : texts_) {
            painter.setFont(text.Font);
            painter.setPen(QColor(text.Ink));
            painter.drawText(text.Area, Qt::TextWordWrap, text.Words);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(isPressed_ ? kPressedButton : kButton));
        painter.drawRoundedRect(button_, kButtonRadius, kButtonRadius);
        painter.setFont(FontOf(kReasonSize, true));
        painter.setPen(QColor(kText));
        painter.drawText(button_, Qt::AlignCenter, "关闭");
    }

    void mousePressEvent(QMouseEvent* event) override {
        SetPressed(event->button() == Qt::LeftButton && IsOnButton(*event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool isClick = isPressed_ && IsOnButton(*event);
        SetPressed(false);
        if (isClick) close();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            close();
        }
    }

    bool IsOnButton(const QMouseEvent& event) const { return button_.contains(event.position().toPoint()); }

    void SetPressed(bool isPressed) {
        isPressed_ = isPressed;
        update();
    }

    Block texts_[3];
    QRect button_;
    bool isPressed_ = false;
};

// The reason is on standard error already; a display that cannot be reached has nothing to add to it.
void ExitQuietlyOnFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type == QtFatalMsg) std::_Exit(1);
}

bool MayHaveDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

void ShowStartFailure(const std::exception& error, char* program) noexcept {
    if (!MayHaveDisplay()) return;
    try {
        const auto* failure = dynamic_cast<const StartFailure*>(&error);
        int argc = 1;
        char* argv[] = {program, nullptr};
        UseUtf8Characters();
        qInstallMessageHandler(ExitQuietlyOnFatal);
        const QGuiApplication application(argc, argv);
        qInstallMessageHandler(nullptr);
        // Nobody could close a window there, and tests and scripts must not wait for one.
        const QString platform = QGuiApplication::platformName();
        if (platform == "offscreen" || platform == "minimal") return;

        FailureWindow window(
            QString::fromStdString(failure ? failure->ForPlayer() : kReasonOfAnyOtherFailure),
            QString::fromStdString(error.what()));
        window.show();
        QTimer ending;
        QObject::connect(&ending, &QTimer::timeout, [] {
            if (ProcessSettings::IsEndRequested()) QCoreApplication::quit();
        });
        ending.start(kEndCheck);
        QGuiApplication::exec();
    } catch (...) {
        // Standard error holds the reason already.
        Log::Error("the window that says why could not be shown");
    }
}

}  // namespace tolmira

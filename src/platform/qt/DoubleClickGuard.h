#pragma once

#include <QPointerEvent>
#include <QQuickWindow>
#include <optional>

namespace tolmira {

// Keeps the second click of a double click from pressing what the first one brought up or uncovered, anywhere
// in the window.
//
// A click that follows another at once, on the same spot, counts only if it is on the same button. Buttons
// are told apart by their paths and `purpose`, so one that the first click rebuilt is still the same.
class DoubleClickGuard : public QObject {
public:
    explicit DoubleClickGuard(QQuickWindow& window) { window.installEventFilter(this); }

private:
    struct Click {
        QString Button;
        QPointF Place;
        quint64 ReleasedAt = 0;
    };

    bool eventFilter(QObject* window, QEvent* event) override;
    void OnRelease(QPointerEvent& release);
    bool Doubles(const Click& earlier, QPointF place) const;

    quint64 pressedAt_ = 0;
    std::optional<Click> lastCounted_;
};

}  // namespace tolmira

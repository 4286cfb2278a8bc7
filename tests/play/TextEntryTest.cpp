/*
 * Sends Qt key, focus and input method events to the window, and checks what the input boxes make
 * of them. SetUp opens the page, activates the window and taps the code box, so events for the
 * focus object reach that box from the first line of a test on. Key events go to the window, and
 * composed text goes to the object that has the focus.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickWindow>

#include "platform/qt/QuickScene.h"
#include "play/SettingsPlayTest.h"

namespace tolmira {
namespace {

// Enters a gift code with the events that a keyboard and an input method send.
class TextEntry : public SettingsPlayTest {
protected:
    void SetUp() override {
        SettingsPlayTest::SetUp();
        OpenPage();
        // The driver's window is never on a screen, so nothing else activates it.
        QFocusEvent activation(QEvent::FocusIn);
        QCoreApplication::sendEvent(Window(), &activation);
        game->Tap(input);
    }

    QQuickWindow* Window() const { return QuickScene::ItemOf(game->Root())->window(); }

    // A whole stroke, press and then release. The text is given apart from the key, as a real
    // keyboard event carries both.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) const {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(Window(), &event);
        }
    }

    void Compose(const QString& pending, const QString& committed) const {
        QInputMethodEvent event(pending, {});
        // The commit string is final text, while the pending text is only shown as being composed.
        event.setCommitString(committed);
        QCoreApplication::sendEvent(Window()->focusObject(), &event);
    }

    const std::string input = Control("兑换码/兑换码输入框");
    const std::string redeem = Control("兑换码/兑换按钮");
};

TEST_F(TextEntry, TakesWhatAnInputMethodCommits) {
    // Asks the focused box what an input method asks before it sends anything. Without a yes here,
    // the events below would prove nothing about real use.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(Window()->focusObject(), &query);
    ASSERT_TRUE(query.value(Qt::ImEnabled).toBool());

    Compose("chun feng", "");
    EXPECT_EQ(game->Text(input), "");
    // One event commits the first word and already starts composing the next. Only the committed
    // part may stay in the box.
    Compose("xi yu", "春风");
    Compose("", "细雨");
    Press(Qt::Key_2, Qt::NoModifier, "2");
    EXPECT_EQ(game->Text(input), "春风细雨2");
    EXPECT_THAT(ToastsOfTap(redeem), ElementsAre("获得星币：500"));
}

TEST_F(TextEntry, TakesAPasteAlsoAfterTheGameHasClearedIt) {
    for (const char* code : {"春风细雨", "秋月清辉"}) {
        QGuiApplication::clipboard()->setText(code);
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(game->Text(input), code);
        EXPECT_THAT(ToastsOfTap(redeem), ElementsAre("获得星币：500"));
    }
}

TEST_F(TextEntry, TypingReplacesACountButAddsToACode) {
    const std::string count = "宝石页面/批量出售/其他/等级/输入框";
    // Leaves "4" in the box, taps it again and types 2. A count box then holds "2", as the new
    // digit takes the old one's place, and the code box holds "42".
    const auto append = [&](const std::string& box) {
        game->Type(box, "4");
        game->Tap(box);
        Press(Qt::Key_2, Qt::NoModifier, "2");
        return game->Text(box);
    };
    game->Tap("宝石按钮");
    game->Tap("宝石页面/按钮框/批量出售按钮");
    EXPECT_EQ(append(count), "2");
    game->Tap("系统按钮");
    EXPECT_EQ(append(input), "42");
}

}  // namespace
}  // namespace tolmira

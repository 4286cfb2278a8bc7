/*
 * Plays the game through a Driver by drawing random actions. Each Act restarts, goes away, waits,
 * or uses a widget found by walking down the active nodes of the scene, and then compares the
 * player's ledger with the last one. One generator supplies the draws, the seed of each new game
 * included, so adding or moving a draw changes the rest of a run.
 */
#include "monkey/Monkey.h"

#include <array>
#include <cmath>

#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr std::array kTexts{"",         "1",        "3",          "25",        "99999",
                            "-4",       "2.5",      "nan",        "1e999",     "2147483648",
                            " 7 ",      "abc",      "<b>\"%s{0}", "星河灿烂",  "晨钟暮鼓",
                            "青松翠柏", "流星赶月", "tolmira",    "tolm-wrong"};
// 1.1 stands twice to be drawn twice as often.
constexpr std::array kWaits{0.1, 0.5, 1.1, 1.1, 2.0, 6.0, 32.0};
constexpr std::array kAbsences{5.0, 61.0, 900.0, 5 * 3600.0, 26 * 3600.0, -3600.0};

// The root adds nothing, so a child A of it has the path "/A" and a node B below that "/A/B".
std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(node.Parent()) + "/" + node.Name() : "";
}

bool IsWidget(const Node& node) {
    return node.HasProperty("pressed") || node.HasProperty("checked") || node.HasProperty("placeholder") ||
           node.HasProperty("wholeNumbers");
}

}  // namespace

Monkey::Monkey(Driver::Options options, std::uint64_t seed) : options_(std::move(options)), dice_(seed) {
    Restart();
}

void Monkey::Restart() {
    // The old game is destroyed first, so that two never run on the same data folder.
    game_.reset();
    options_.Seed = dice_();
    game_ = std::make_unique<Driver>(options_);
}

void Monkey::Act() {
    std::string tapped;
    // Of 1000 outcomes, 4 restart, 8 go away, 108 wait and 880 look for a widget. When none is
    // found, the last branch waits instead.
    const int roll = Roll(1000);
    if (roll < 4) {
        // The ledger is kept, so the next check also compares what the restarted game loaded with
        // what was owned before.
        lastAction_ = "restart";
        Restart();
    } else if (roll < 12) {
        lastAction_ = "away";
        game_->Away(kAbsences.at(Roll(kAbsences.size())));
    } else if (const Node widget = roll < 120 ? Node() : ChooseWidget(ChooseArea())) {
        tapped = Use(widget);
    } else {
        lastAction_ = "wait";
        game_->Wait(game_->Shown("广告界面") ? 5 : kWaits.at(Roll(kWaits.size())));
    }

    if (game_->HasQuit()) {
        // These quits put another save in place on purpose.
        if (!tapped.ends_with("退出游戏")) ledger_.reset();
        Restart();
    } else if (game_->Shown("游戏主页")) {
        Check(tapped);
    }
}

void Monkey::Check(const std::string& tapped) {
    Ledger ledger(CurrentPlayer());
    // After a reset there is nothing to compare with, but building the ledger has still checked
    // the record by itself.
    if (ledger_) ledger.CheckSince(*ledger_, tapped);
    ledger_ = std::move(ledger);
}

Node Monkey::ChooseArea() {
    const Node root = game_->Root();
    // What lies on top is asked for first, since it covers the rest. An empty node stands for no
    // area.
    if (root.Find("广告界面").IsActive()) return Roll(5) == 0 ? root.Find("广告界面") : Node();
    if (root.Find("弹出层").IsActive()) return root.Find("弹出层");
    if (Node start = root.Find("开始界面"); start.IsActive()) {
        // Deleting the save too often would leave only the first minutes of the game to try.
        if (Roll(40) == 0) return start;
        for (const char* path : {"公告弹出框", "删除确认框/取消按钮btn", "回滚确认框"}) {
            if (start.Find(path).IsActive()) return start.Find(path);
        }
        return start.Find("按钮/开始游戏");
    }
    if (Roll(12) == 0) return root.Find(Roll(6) == 0 ? "游戏主页/主页" : "游戏主页/底部按钮框");
    const Node pages = root.Find("游戏主页/页面容器");
    return pages.Find(pages.TextProperty("currentPage"));
}

Node Monkey::ChooseWidget(const Node& node) {
    if (!node.IsActive()) return {};
    const bool isBackdrop = node.Name().ends_with("弹出框") && Roll(12) == 0;
    // A widget that cannot be tapped ends the search in its branch; its children are not tried.
    if (IsWidget(node) || isBackdrop) return game_->CanTap(node) ? node : Node();

    std::vector<Node> children = node.Children();
    // A box that lies over its neighbours is the only one worth trying.
    for (const Node& child : children) {
        if (child.IsActive() && child.Name().ends_with("弹出框")) return ChooseWidget(child);
    }
    // The first branch in shuffled order that holds a usable widget wins, so the odds go by branch
    // and not by widget. A button beside a list of nine is picked half the time, and each of the
    // nine once in 18.
    std::shuffle(children.begin(), children.end(), dice_);
    for (const Node& child : children) {
        if (Node widget = ChooseWidget(child)) return widget;
    }
    return {};
}

std::string Monkey::Use(const Node& widget) {
    std::string path = PathOf(widget);
    lastAction_ = path;
    std::string kind = path;
    // Without digits, the same button in rows 3 and 12 counts as one kind.
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    reached_.insert(kind);

    if (widget.HasProperty("placeholder")) {
        widget.SetText(Roll(20) == 0 ? std::string(1000, '9') : kTexts.at(Roll(kTexts.size())));
    } else if (widget.HasProperty("wholeNumbers")) {
        // Picks a tenth step of the range and rounds down: a maximum of 25 and a draw of 5 give
        // 12.
        widget.SetValue(std::floor(widget.NumberProperty("maximum") * Roll(11) / 10));
    } else {
        game_->Tap(widget);
        return path;
    }
    game_->Settle();
    // An empty path tells the ledger that this was no tap, so neither a sale nor a purchase can
    // explain a change.
    return "";
}

}  // namespace tolmira

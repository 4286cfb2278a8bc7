#pragma once

#include "engine/Node.h"
#include "game/rules/GemDrops.h"

namespace tolmira {

// The form in which the player puts a sale rule together, for a bulk sale or for the auto-sale. A panel
// without threshold boxes gives rules without thresholds.
class GemSalePanel {
public:
    enum class Use { BulkSale, AutoSale };

    explicit GemSalePanel(Node panel) : panel_(std::move(panel)) {}

    void Open(Use use, const GemSaleRule& rule) const;
    void Close() const { panel_.Hide(); }
    // A box that holds no 32-bit integer sets no threshold.
    GemSaleRule Rule() const;

private:
    Node LevelBox() const { return panel_.TryFind("其他").Find("等级/输入框"); }
    Node SameAttributesBox() const { return panel_.TryFind("其他").Find("同词条数量/输入框"); }

    Node panel_;
};

}  // namespace tolmira

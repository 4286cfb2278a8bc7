/*
 * Sets up small tables with simple numbers and loads a new player from them, so that a test can
 * work out expected fight values by hand. The tables must be in place before the load, and both
 * happen while the fixture is constructed, as the initializer of player_ calls Start. A test then
 * changes player_ or calls SetLevels and reads the results through battle_.
 */
#pragma once

#include "game/rules/AttackHelper.h"
#include "game/rules/Rules.h"
#include "support/GameTest.h"

namespace tolmira {

// A new player on small tables. The flagship has no attributes, and each tech's code is its type and gives 1
// a level.
class RulesTest : public GameTest {
protected:
    // Replaces the player's levels in one tech tree.
    template <class Tech>
    static void SetLevels(std::vector<Tech>& techs,
                          std::initializer_list<std::pair<int, int>> typesAndLevels) {
        techs.clear();
        // The code is the type written out, as in the tables, so {3, 5} becomes a record with code
        // "3" at level 5.
        for (const auto& [type, level] : typesAndLevels) techs.push_back({std::to_string(type), level});
        RefreshFightValues();
    }

    GameFileModel2& player_ = Start();
    const AttackHelper& battle_ = AttackHelper::Instance();

private:
    GameFileModel2& Start() const {
        std::string techs;
        for (int type = 1; type <= 13; ++type) {
            const std::string number = std::to_string(type);
            techs += R"(,{"Value":1,"RelationValue":"7","Code":")" + number + R"(","Type":)" + number + "}";
        }
        // Each row was added with a comma before it; substr(1) drops the first one, which leaves a
        // valid JSON array.
        for (const char* table : {"kj2", "lhkj", "swkj"}) UseTable(table, "[" + techs.substr(1) + "]");
        UseTable("qijian", R"([{"Code":"1001","Type":1}])");
        UseTable("ship", R"([{"Code":"5001","Type":1,"Attack":5,"JB":100},{"Code":"5002","Type":3}])");
        UseTable("shipType", R"([{"Type":1,"BJRate":2,"BJDamageRate":10,"JB":100}])");
        UseTable("fuben", R"([{"Code":"f","Type":1,"LimitLevel":10}])");
        UseTable("ckship", R"([{"Code":"slow","CKRate":1.5},{"Code":"fast","CKRate":2}])");
        UseTable("xq", R"([{"Code":"copper","Type":1,"Num":100,"Rate":9},{"Type":2},{"Type":3},
                           {"Code":"mystery","Type":4,"Num":100,"Rate":9}])");
        return LoadPlayer();
    }
};

}  // namespace tolmira

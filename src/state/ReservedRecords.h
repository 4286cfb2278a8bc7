/*
 * Plain value records with defaults; only the attack record computes anything, deriving its
 * figures on each call from its base attack and attribute values, so nothing needs refreshing
 * after a change.
 */
#pragma once

#include <string>
#include <vector>

#include "state/save/PlayerRecords.h"
#include "state/tables/QiJianModel.h"

// Records of the game's vocabulary that no feature uses yet.
namespace tolmira {

struct FightModel {};

struct PlayerAttackModel {
    double BaseAttack = 0;
    PlayerQJModel2 QJ;
    QJAttributeValueModel QJAttributeValue;

    // AttackRate is a percentage added on top of the base: a BaseAttack of 200 with an AttackRate
    // of 50 gives 200 * (0.5 + 1) = 300.
    double LastTotalAttack() const { return BaseAttack * (LastAttackRate() + 1); }
    double LastAttackRate() const { return QJAttributeValue.AttackRate / 100; }
    // Returned as stored, while the other rates here are divided by 100.
    double LastAttackBJRate() const { return QJAttributeValue.AttackBJRate; }
    double LastAttackBJDamageRate() const { return QJAttributeValue.AttackBJDamageRate / 100; }
    double LastJBRate() const { return QJAttributeValue.JBRate / 100; }
    static constexpr double LastRoundEnemyCount = 10;
    static constexpr double LastBossTime = 30;
    static constexpr double LastZBRate = 0;
};

struct TaskModel {
    std::string Code, Name;
    double Value = 0;
    int ShowType = 0, TaskType = 0, AwardType = 0;
    double AwardValue = 0;
    int Status = 1;
    double ProcessValue = 0;
};

struct ChannelModel {
    std::string Channel, PackageName, Version;
    int Code = 0;
    std::string ScriptDefine, Keystore, Keyalias, Pw;
};

struct ApkBuildModel {
    std::string Path;
    std::vector<ChannelModel> Channels;
};

}  // namespace tolmira

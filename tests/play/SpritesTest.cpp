#include <fmt/format.h>

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <set>

#include "platform/qt/SpriteProvider.h"
#include "play/PlayTest.h"
#include "state/Kinds.h"
#include "state/RuntimeRecords.h"

namespace tolmira {
namespace {

constexpr int kGemQualities = 10;

std::set<std::string> SpritesLoadedByPath(const GameTables& tables) {
    std::set<std::string> paths;
    for (const auto& row : tables.ShipList) paths.insert("飞船4/" + row.Code);
    for (const auto& row : tables.CKShipList) paths.insert("矿船/" + row.Code);
    for (const auto& row : tables.ShipTypeList) paths.insert(fmt::format("舰种/{}", row.Type));
    for (const auto& row : tables.XqList) paths.insert(fmt::format("星球/{}", row.Type));
    for (const auto& row : tables.ProductList) paths.insert(fmt::format("商品/{}", row.Type));
    for (const auto& row : tables.FwList) paths.insert(fmt::format("符文/{}", row.Type));
    for (const auto& row : tables.FbList)
        paths.insert({fmt::format("副本/{}", row.Type), fmt::format("碎片/{}", row.Type)});
    for (const auto& row : tables.QJList)
        paths.insert({"旗舰/" + row.Code, fmt::format("旗舰/旗舰{}", row.TypeImage())});
    for (const auto& row : tables.ComponentList)
        paths.insert(fmt::format("装备2/{}{}", row.ComponentTypeName(), row.Type));

    EquipmentModel2 gem;
    for (gem.QualityType = 1; gem.QualityType <= kGemQualities; ++gem.QualityType)
        paths.insert("装备/" + gem.GetQualityTypeName());
    MonsterModel enemy;
    for (enemy.Type = MonsterType::Minion; enemy.Type < MonsterType::DimensionBoss; ++enemy.Type)
        paths.insert("怪物/" + enemy.GetTypeImage());
    paths.insert("怪物/升维怪物");  // the scene's choice for the one enemy that has no sprite name
    return paths;
}

using Sprites = PlayTest;

// The game draws nothing for a missing or broken sprite and plays nothing for such a sound, without
// complaint.
TEST_F(Sprites, EveryRowAndEnemyHasAPictureAndEverySoundIsSixteenBitMono) {
    Play();
    SpriteProvider provider;
    QImage blank(32, 32, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    for (const std::string& path : SpritesLoadedByPath(Context())) {
        const QString id = QString::fromStdString("ffffffff/" + path);
        EXPECT_FALSE(provider.requestImage(id, nullptr, blank.size()) == blank) << path;
    }

    constexpr qsizetype kWavHeaderBytes = 44;
    for (const char* name : {"attack", "buttonClick", "pageSwitch"}) {
        SCOPED_TRACE(name);
        QFile file(QString(":/sounds/音效/%1.wav").arg(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        ASSERT_GT(wav.size(), kWavHeaderBytes);
        const auto field = [&](int offset) { return qFromLittleEndian<quint16>(wav.data() + offset); };
        EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
        EXPECT_EQ(field(20), 1) << "the PCM format tag";
        EXPECT_EQ(field(22), 1) << "channels";
        EXPECT_EQ(field(24), 44100) << "samples a second";
        EXPECT_EQ(field(34), 16) << "bits a sample";
        EXPECT_EQ(qFromLittleEndian<quint32>(wav.data() + 40), wav.size() - kWavHeaderBytes)
            << "sample bytes";
    }
}

// The software renderer paints nothing beneath a picture without alpha, such as the battle's backdrop under
// its fleet of moving sprites.
TEST_F(Sprites, OnlyAPictureOpaqueThroughoutComesWithoutAlpha) {
    Play();
    SpriteProvider provider;
    const struct {
        const char* id;
        bool opaque;
    } cases[] = {{"ffffffff/背景/战场", true}, {"80ffffff/背景/战场", false}, {"ffffffff/特效/光环", false}};
    for (const auto& [id, opaque] : cases)
        EXPECT_EQ(provider.requestImage(id, nullptr, {54, 26}).hasAlphaChannel(), !opaque) << id;
}

}  // namespace
}  // namespace tolmira

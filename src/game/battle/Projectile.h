#pragma once

#include "core/BigValue.h"
#include "engine/Component.h"

namespace tolmira {

// A shot in flight. It hits at most once, and removes itself when it does or when its time is up.
//
// Its template sets `speed`, `lifeTime`, `distance` (the length of its hit test) and `whatIsSolid`.
class Projectile : public Component {
public:
    // `world` holds the colliders; `degrees` is the flagship's heading.
    Projectile(Node world, double degrees) : world_(std::move(world)), degrees_(degrees) {}

    void DestoryProjectile();

    BigValue damage;
    bool isBj = false;
    int sbLevel = 0;
    bool isStart = false;

private:
    void OnCreated() override;
    void OnFrame(double seconds) override;
    Task<> Expire();

    Node world_;
    double degrees_;
    // Read from the template once: a lookup by name each frame costs more than the flight.
    double speed_ = 0;
    double distance_ = 0;
    unsigned solid_ = 0;
};

}  // namespace tolmira

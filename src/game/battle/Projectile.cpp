/*
 * Flies a shot along a fixed heading and ends it at the first solid object or when its lifetime is
 * over. OnCreated reads the template's numbers and starts the lifetime clock; OnFrame tests for a
 * hit before it moves. Both endings go through DestoryProjectile, which leaves an impact effect
 * behind.
 */
#include "game/battle/Projectile.h"

#include <cmath>
#include <numbers>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/RayCast.h"
#include "game/battle/Enemy.h"

namespace tolmira {
namespace {

constexpr double kImpactSeconds = 0.15;

}  // namespace

void Projectile::OnCreated() {
    const Node self = Self();
    speed_ = self.NumberProperty("speed");
    distance_ = self.NumberProperty("distance");
    solid_ = static_cast<unsigned>(self.NumberProperty("whatIsSolid"));
    self.SetProperty("rotation", degrees_);
    StartRoutine(Expire());
}

Task<> Projectile::Expire() {
    const double lifeTime = Self().NumberProperty("lifeTime");
    co_await WaitSeconds(lifeTime);
    DestoryProjectile();
}

void Projectile::OnFrame(double seconds) {
    if (!isStart) return;
    const Node self = Self();
    const Point place = self.Centre();
    const double angle = degrees_ * std::numbers::pi / 180;
    const Point up{std::sin(angle), -std::cos(angle)};

    if (const Node hit = RayCast(world_, place, up, distance_, solid_)) {
        // Anything the ray meets ends the shot, but only an object tagged as the enemy takes
        // damage.
        if (hit.TextProperty("tag") == "enemy")
            Log::Guarded([&] { hit.GetComponent<Enemy>().TakeDamage(damage, isBj, sbLevel); });
        return DestoryProjectile();
    }
    // The step is taken in the projectile's own axes, so its heading counts twice.
    const double step = speed_ * seconds;
    // At a heading of 30 degrees, a step of 10 adds 5 to X and about 8.66 to Y.
    self.SetCentre({place.X + std::cos(2 * angle) * step, place.Y + std::sin(2 * angle) * step});
}

// The effect hangs on the root, not on the projectile, so it outlives it. Its place has to be
// copied before the projectile is destroyed.
void Projectile::DestoryProjectile() {
    const Node impact = Engine::Current().Root().Instantiate("battle/Impact");
    impact.SetCentre(Self().Centre());
    impact.DestroyAfter(kImpactSeconds);
    Self().Destroy();
}

}  // namespace tolmira

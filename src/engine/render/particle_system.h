#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/listed.h"

namespace engine {

enum class ParticleShape {
    /// A lit, tumbling solid.
    Chunk,
    /// A fluttering slip of paper.
    Confetti,
    /// A four-pointed star that faces the camera.
    Spark,
    /// A soft line along the particle's motion.
    Streak,
};

/// Each particle draws its own value from between the two.
struct Between {
    float min = 0;
    float max = min;
};

/// Emits particles from its object's position. Only their births are simulated: where one is follows from
/// its age. It rolls its own dice, and allocates only when it is created.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        /// Its own axis, and how far it has tumbled about it, in radians.
        Vec3 axis;
        float angle;
    };

    /// Plays whenever its object is switched on.
    bool playOnEnable = false;
    /// How many `Play` emits at once.
    int burst = 0;
    /// How many follow each second, for `duration` seconds; with a duration of 0, until `Stop`.
    float rate = 0;
    float duration = 0;

    ParticleShape shape = ParticleShape::Spark;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    /// Seconds. Toward the end streaks fade, and the others shrink away.
    Between lifetime{0.6f, 0.9f};
    /// The width, in world units.
    Between size{0.03f, 0.05f};
    /// A streak's length, in widths.
    float stretch = 12;

    /// The size of the box about the object in which they are born. Like `direction`, it turns with the
    /// object.
    Vec3 area{0};
    Vec3 direction{0, 1, 0};
    /// Degrees away from `direction`, at most; 180 is every way.
    float spread = 30;
    Between speed{1, 2};
    /// Downward, in units a second squared.
    float gravity = 0;
    /// How quickly the air slows them, for each second.
    float drag = 0;
    /// The particles travel with the object, instead of staying behind in the world.
    bool localSpace = false;

    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop();
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const;

    /// Visits each particle in the air, as it is now, in world space.
    template <class Visitor>
    void ForEachParticle(Visitor&& visit) const {
        if (!IsPlaying()) return;
        for (const Birth& birth : births_) {
            if (IsAlive(birth)) visit(Aged(birth));
        }
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Birth {
        Particle particle;
        double time;
        float lifetime;
    };

    void Emit(int count);
    Birth Roll();
    Vec3 RollDirection(Vec3 around, float degrees);
    static bool IsAlive(const Birth& birth);
    Particle Aged(const Birth& birth) const;

    Dice dice_{0};
    /// A ring: once it is full, a new particle takes the place of the oldest.
    std::vector<Birth> births_;
    std::size_t nextSlot_ = 0;
    bool emitting_ = false;
    float secondsEmitted_ = 0;
    float owed_ = 0;
    double lastDeath_ = 0;
};

}  // namespace engine

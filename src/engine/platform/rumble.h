#pragma once

namespace engine {

/// The motors of the first game controller that has any. Having none is not an error.
class Rumble {
public:
    Rumble();
    Rumble(const Rumble&) = delete;
    ~Rumble();

    /// The frequency, from 0 to 1, shares the amplitude between the slow motor and the fast one.
    void Play(float amplitude, float frequency, float seconds);

private:
    bool available_;
};

}  // namespace engine

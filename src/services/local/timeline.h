#pragma once

#include <functional>
#include <map>

namespace services {

/// The stand-ins' clock. It follows the real time that the engine is told of, not the wall's, so that a
/// playtest repeats exactly; and it runs on while the game is covered or minimised.
class Timeline {
public:
    /// Runs the work in a later `Advance`, earliest first.
    void After(float seconds, std::function<void()> work);
    void Advance(float realSeconds);

private:
    double now_ = 0;
    std::multimap<double, std::function<void()>> due_;
};

/// Runs the work on a thread of its own, as an outside service would. It waits for that thread, so what the
/// work hands to the main thread always arrives in the next frame.
void OnServiceThread(const std::function<void()>& work);

}  // namespace services

/*
 * Edits the stops in place. `Slice` counts on there being just two, and `CutAt` gives a new end
 * full coverage, so they run in the order `Slice`, `CutAt`, `Feather`.
 */
#include "engine/ui/paint/stops.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {

void Stops::Slice(float length, float share) {
    // The far stop goes in first, while index 1 is still the end. From 0 to 100, a length of 20
    // and a share of 0.25 add 20 at 0.25 and 80 at 0.75.
    Insert(1, {stops_[1].position - length, 1 - share});
    Insert(1, {stops_[0].position + length, share});
}

void Stops::CutAt(float position) {
    while (count_ > 2 && stops_[count_ - 2].position >= position) --count_;
    const Stop& before = stops_[count_ - 2];
    Stop& last = stops_[count_ - 1];
    if (position >= last.position) return;
    // Cutting stops at 0, 20, 80 and 100 at 50 first makes 80 the end, then moves it to 50. With
    // shares of 0.25 and 0.75 around it, it gets 0.5.
    const float kept = (position - before.position) / (last.position - before.position);
    last = {position, std::lerp(before.share, last.share, kept)};
}

void Stops::Feather(float pixel) {
    const Stop first = stops_[0];
    const Stop last = stops_[count_ - 1];
    // On an image thinner than a pixel, both ends meet in the middle instead of crossing.
    const float inset = std::min(pixel, last.position - first.position) / 2;
    stops_[0].position += inset;
    stops_[count_ - 1].position -= inset;
    Insert(0, {first.position - pixel / 2, first.share, 0});
    Insert(count_, {last.position + pixel / 2, last.share, 0});
}

void Stops::Insert(std::size_t index, Stop stop) {
    // The array holds six: the first two, two from `Slice` and two from `Feather`.
    for (std::size_t i = count_++; i > index; --i) stops_[i] = stops_[i - 1];
    stops_[index] = stop;
}

}  // namespace engine::paint

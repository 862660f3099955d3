#include "content/models/shards.h"

#include "content/models/digits.h"
#include "content/models/obstacles.h"
#include "content/models/parts/broken.h"

namespace content {
using namespace models;
namespace {

/// A digit is strokes and holes, so its shards do not fill its box.
constexpr float kDigitFill = 0.95f;

}  // namespace

void DressDigitShards(SceneObject& object, ShardLook look) {
    static const std::vector<Piece> pieces = BreakBox(kDigitSize, {3, 4, 1}, kDigitFill, Stuff::Solid);
    AddPieces(object, pieces, DigitMaterial(look == ShardLook::Red ? DigitLook::Red : DigitLook::Blue),
              false);
}

void DressRedBlockShards(SceneObject& object) {
    static const std::vector<Piece> pieces = BreakBox(kRedBlockSize, {3, 3, 2}, 1, Stuff::Solid);
    AddPieces(object, pieces, DigitMaterial(DigitLook::Red), true);
}

}  // namespace content

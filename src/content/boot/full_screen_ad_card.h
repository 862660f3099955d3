#pragma once

#include "content/boot/ad_products.h"
#include "services/local/ad_format.h"

namespace content {

/// A page that covers the canvas while a stand-in ad of that format is up, with the button "ad.close".
void AddFullScreenAdCard(engine::SceneObject& canvas, services::AdFormat format, const AdProduct& product);

}  // namespace content

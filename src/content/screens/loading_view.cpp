#include "content/screens/loading_view.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"

namespace content {

View& AddLoadingView(engine::SceneObject& canvas) {
    View& view = AddView(canvas, "Loading");
    AddBackdrop(view.Object());
    AddRays(view.Object(), Center(0, 200, 1500, 1500));
    AddImage(view.Object(), Center(0, 200, 800, 507), engine::Sprite("logo"));
    AddHeading(view.Object(), Center(0, -400, 600, 80), "Loading...", 60);
    return view;
}

}  // namespace content

/*
 * Reads the level list and the level files it names into plans at construction, so a mistake in a
 * late level shows at once and not when it is played. AddRoots then gives each plan a switched-off
 * root with a component that builds the track on demand. Those components keep pointers into the
 * plans, so the Levels object must outlive the roots.
 */
#include "content/levels/levels.h"

#include <filesystem>

#include "content/levels/level_builder.h"
#include "content/levels/level_reader.h"
#include "content/levels/track_numbers.h"
#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/storage/files.h"

namespace content {
namespace {

using engine::AssetNode;

/// Nothing, and the reason in `problem`, when the file cannot be read.
std::optional<AssetNode> Open(const std::filesystem::path& path, std::string& problem) {
    const engine::FileContent file = engine::ReadFile(path);
    // Filled in even when the read succeeds, so it means something only if nothing is returned.
    problem = file.problem.empty() ? "it is missing" : file.problem;
    if (!file.bytes) return std::nullopt;
    return AssetNode::Parse(*file.bytes, path);
}

/// Builds the level when its root is first active, so that the other nineteen cost a load nothing.
class BuildOnDemand : public engine::Component {
public:
    const LevelPlan* plan = nullptr;
    int levelNumber = 1;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CameraShake> shake;

protected:
    void OnCreate() override {
        const Palette& palette = PaletteOfLevel(levelNumber);
        PaintSky(*camera, palette);
        // Seeding with the level number gives a level the same seed each time it is built.
        const auto seed = static_cast<unsigned>(levelNumber);
        // BuildLevel wants a root that is not active yet, so the track is filled inside the
        // callback. The lambda borrows the local seed and must not be kept beyond this call.
        Object().Instantiate(
            [&](engine::SceneObject& track) {
                BuildLevel({track, *plan, palette, *shake}, seed);
            },
            "Track");
    }
};

}  // namespace

Levels::Levels(const std::string& listPath) {
    const std::filesystem::path path = listPath.empty() ? engine::AssetPath("levels/levels.json") : listPath;
    std::string problem;
    const std::optional<AssetNode> list = Open(path, problem);
    if (!list) {
        throw engine::FatalError(
            engine::Format("{}: the level list cannot be read ({})", path.string(), problem));
    }
    list->AllowOnly({"levels", "only"});

    for (const AssetNode& name : (*list)["levels"].Items()) {
        // Names are taken relative to the folder of the list, not to the working directory.
        const std::optional<AssetNode> file = Open(path.parent_path() / name.String(), problem);
        if (!file) name.Fail(engine::Format("\"{}\" cannot be read ({})", name.String(), problem));
        plans_.push_back(ReadLevel(*file));
    }
    if (plans_.empty()) (*list)["levels"].Fail("must name at least one level");
    // Has to follow the loop, since the number of levels read is the upper limit: with 20 levels,
    // 1 to 20 are accepted.
    if (const auto only = list->Find("only")) specificLevel_ = only->Int(1, static_cast<int>(plans_.size()));
    AddPickables(resources_);
}

std::vector<engine::SceneObject*> Levels::AddRoots(engine::SceneObject& parent, engine::Camera& camera,
                                                   engine::CameraShake& shake) const {
    std::vector<engine::SceneObject*> roots;
    for (const LevelPlan& plan : plans_) {
        const int number = static_cast<int>(roots.size()) + 1;
        engine::SceneObject& root = parent.AddChild(engine::Format("Level {}", number));
        // Switched off before the builder is added, so that OnCreate waits for the first
        // activation and finds the fields below already set.
        root.SetActive(false);
        auto& builder = root.Add<BuildOnDemand>();
        builder.plan = &plan;
        builder.levelNumber = number;
        builder.camera = camera;
        builder.shake = shake;
        roots.push_back(&root);
    }
    return roots;
}

}  // namespace content

/*
 * Builds the runner's digit models up front and hands them out by tag. The skin's material and the
 * NumberBehaviour are looked up before the pools are filled, because each digit is given both as
 * it is made. Every renderer is also kept in a list, so that equipping another skin repaints all
 * the digits, whether in use or not.
 */
#include "gameplay/pools/object_pooler.h"

#include "catalogue/skin_so.h"
#include "core/data/data_handler.h"
#include "gameplay/player/number_behaviour.h"

using KestrumPlugin::EventManager;

void ObjectPooler::OnCreate() {
    SkinsDataDB& skins = KestrumStudio::Plugin::DataHandler::Instance().GetAllSkinsData();
    _skinIdSO = skins.GetSelectedSkinIdByType(SkinType::Flags);
    _skinMaterialToApply = GetSkinMaterialToApply(_skinIdSO);
    _numberBehaviour = Object().Get<NumberBehaviour>();
    for (const Pool& pool : pools) {
        // Three copies of "7" are enough for 777; a fourth request would pull the first of them
        // out of its place.
        for (int i = 0; i < pool.size; ++i) _poolDictionary.Add(pool.tag, MakeDigit(pool));
    }
    EventManager::AddListener(this, &ObjectPooler::OnSkinEquippedEventReceived);
}

void ObjectPooler::OnDestroy() {
    EventManager::RemoveListener(this, &ObjectPooler::OnSkinEquippedEventReceived);
}

PlayerNumber& ObjectPooler::MakeDigit(const Pool& pool) {
    engine::SceneObject& copy = Object().Instantiate(pool.prefab, pool.tag);
    auto& renderer = copy.Require<engine::MeshRenderer>();
    renderer.material = _skinMaterialToApply;
    _playerNumberRenderersList.emplace_back(renderer);
    copy.Require<CheckTriggerPlayerNumber>().Init(_numberBehaviour);

    auto& digit = copy.Require<PlayerNumber>();
    digit.Init();
    // Has to follow Init, which fetches the renderer and collider that Hide switches off.
    digit.Hide();
    copy.SetLocalPosition(engine::Vec3{0});
    return digit;
}

PlayerNumber* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation,
                                          engine::SceneObject* parent) {
    PlayerNumber* digit = PlaceNext(_poolDictionary, tag, position, rotation, parent);
    // Replaces the world rotation that PlaceNext has just set, so the digit leans relative to its
    // parent whatever rotation was passed.
    if (digit) digit->Object().SetLocalRotation(engine::FromEuler(kDigitTilt));
    return digit;
}

engine::MaterialRef ObjectPooler::GetSkinMaterialToApply(const SkinIdSO* skinIdSO) const {
    engine::MaterialRef material;
    for (const SkinSO* skin : _skinsSO) {
        if (skin->SkinIdSO == skinIdSO) material = skin->Material;
    }
    return material;
}

void ObjectPooler::OnSkinEquippedEventReceived(const SkinEquippedEvent& e) {
    _skinMaterialToApply = GetSkinMaterialToApply(e.SkinIdSO);
    for (const auto& renderer : _playerNumberRenderersList) renderer->material = _skinMaterialToApply;
}

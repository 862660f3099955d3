/*
 * Passes a renderer's switching on to other parts: both hooks run the base class first, then
 * SwitchParts sets followers alike and remains opposite, skipping empty references.
 */
#include "content/models/parts/lead_renderer.h"

namespace content::models {

void LeadRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    SwitchParts();
}

void LeadRenderer::OnDisable() {
    MeshRenderer::OnDisable();
    SwitchParts();
}

void LeadRenderer::SwitchParts() {
    for (const auto& part : followers) {
        if (part) part->SetEnabled(IsEnabled());
    }
    for (const auto& part : remains) {
        if (part) part->SetEnabled(!IsEnabled());
    }
}

}  // namespace content::models

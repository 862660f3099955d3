/*
 * Sets off the disc's animation and sound at the first touch of a digit.
 */
#include "gameplay/track/disc_button.h"

#include "gameplay/player/player_number.h"

void DiscButton::OnTriggerEnter(engine::Collider& other) {
    if (_isInteracting || !other.Object().Get<PlayerNumber>()) return;
    // Several digits can enter together; only the first gets through.
    _isInteracting = true;
    Interact();
}

void DiscButton::Interact() {
    _discAnimation->Play();
    _discCollider->SetEnabled(false);
    _audioSource->Play();
    _collider->SetEnabled(false);
    _canvas->SetActive(false);
}

/*
 * Turns a held object into a free falling body, detaching it before physics takes over.
 */
#include "game/battle/ReleaseHeldPiece.hpp"

#include "engine/physics/rigidbody2d.hpp"

namespace game {

void ReleaseHeldPiece(engine::GameObject* piece, engine::GameObject* holder) {
  if (!piece) return;
  piece->transform().SetParent(nullptr, true);
  auto* body = piece->GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  body->SetBodyType(engine::BodyType::kDynamic);
  body->SetSimulated(true);
  // With no holder, or one without a rigid body, the piece's velocity is not set here.
  if (auto* holder_body = holder ? holder->GetComponent<engine::Rigidbody2D>() : nullptr) {
    body->SetVelocity(holder_body->velocity());
  }
}

}  // namespace game

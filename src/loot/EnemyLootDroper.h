#pragma once

#include "platform/objects/Component.h"

class Enemie;

// Scatters an enemy's loot when it dies: its kind's drop table, from `lootDropTransform`, with the
// disappearance timer.
class EnemyLootDroper : public Component {
  public:
    Transform* lootDropTransform = nullptr;
    Enemie* enemie = nullptr;

    void Start() override;

  private:
    void DropLoot();
};
